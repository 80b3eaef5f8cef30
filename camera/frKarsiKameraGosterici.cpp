/*
 * Puts decoded frames into an image widget and decides which of three buttons float over it. The
 * first frame calls ButonlariGoster, which sets each button's visibility from the owner's options,
 * resimcizildi, izlemeyeActim and the camera manager's answer, and starts or stops the hide timer.
 * A press on the picture toggles the buttons, and the timer hides them again. The button handlers
 * disable all three buttons, do their work, enable them and hide them. A description text takes
 * the place of the buttons and makes presses on the picture do nothing.
 */
#include "camera/frKarsiKameraGosterici.h"

#include "camera/CameraLog.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "common/KameraMetinleri.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QMutexLocker>
#include <QPainter>

TfrKarsiKameraGosterici::TfrKarsiKameraGosterici(QWidget *zemin, const QString &TekilIsim,
                                                 TKameraYonetici *yonetici, int w, int h, ui::AlphaColor zeminrenk_,
                                                 uint8_t dilindis_, const QString &KarsininNicki_,
                                                 const QString &Aciklama, TKamerailetisimiKopartIzleClickProc izle,
                                                 TGoruntuSikayetProc sikayet, bool filtreOlayiVar_,
                                                 bool SikayetOlayiVar_, bool izlebutonuVar_, ui::Clock &clock)
    : QWidget(zemin), KarsininNicki(KarsininNicki_), iletisimiKopartIzleClickProc(std::move(izle)),
      GoruntuSikayetProc(std::move(sikayet)), dilindis(dilindis_), zeminrenk(zeminrenk_),
      filtreOlayiVar(filtreOlayiVar_), SikayetOlayiVar(SikayetOlayiVar_), izlebutonuVar(izlebutonuVar_),
      KameraYonetici(yonetici)
{
    setObjectName(TekilIsim.isEmpty() ? QStringLiteral("frKarsiKameraGosterici") : TekilIsim);
    resize(w, h);
    const TKameraZemini z = KameraZeminiOlustur(this, zeminrenk, KarsininNicki, [this] { imageMouseDown(); });
    recZemin = z.recZemin;
    image = z.image;
    m_gizleTimer = clock.createTimer(this);
    m_gizleTimer->setHandler([this] { GizleTimerTimer(); });
    auto bas = [this] { m_gizleTimer->stop(); };
    BSikayet = KameraButonuOlustur(recZemin, GetCameraUiText(7, dilindis), QStringLiteral("BSikayet"), 80,
                                   [this] { BSikayetClick(); }, bas);
    filtreli = true;
    Bfiltre = KameraButonuOlustur(recZemin, GetCameraUiText(6, dilindis), QStringLiteral("Bfiltre"), 80,
                                  [this] { BfiltreClick(); }, bas);
    BiletisimiKapat = KameraButonuOlustur(recZemin, GetCameraUiText(4, dilindis), QStringLiteral("BiletisimiKapat"),
                                          120, [this] { BiletisimiKapatClick(); }, bas);
    izlemeyeActim = false;
    resimcizildi = false;
    image->setOpaklik(filtreOlayiVar ? qreal(kFiltreOpaklik) : 1.0);
    LAciklama = KameraYazisiOlustur(recZemin, Aciklama, QStringLiteral("LAciklama"));
    // Placing and hiding use the label and all three buttons, so both calls must follow the
    // creation of the last one.
    yerlestir();
    ButonlariGoster(false);
    if (!Aciklama.isEmpty()) {
        LAciklama->show();
        LAciklama->raise();
    } else {
        LAciklama->hide();
    }
}

TfrKarsiKameraGosterici::~TfrKarsiKameraGosterici()
{
    // The button handlers test these callbacks before calling them, so once they are empty nothing
    // that happens during the rest of the destruction reaches the owner.
    iletisimiKopartIzleClickProc = nullptr;
    GoruntuSikayetProc = nullptr;
}

void TfrKarsiKameraGosterici::resizeEvent(QResizeEvent *) { yerlestir(); }

void TfrKarsiKameraGosterici::yerlestir()
{
    // The constructor calls resize before the children exist; a layout at that point has nothing
    // to place.
    if (!recZemin)
        return;
    recZemin->setGeometry(rect());
    image->setGeometry(recZemin->rect());
    const int w = width(), h = height();
    LAciklama->setGeometry(0, (h - 30) / 2, w, 30);
    BSikayet->move((w - BSikayet->width()) / 2, 3);
    Bfiltre->move((w - Bfiltre->width()) / 2, (h - Bfiltre->height()) / 2);
    BiletisimiKapat->move((w - BiletisimiKapat->width()) / 2, h - 3 - BiletisimiKapat->height());
}

void TfrKarsiKameraGosterici::WindowsIcinButonFontRenkAyar()
{
    KameraButonlariSiyahYap({BSikayet, Bfiltre, BiletisimiKapat});
}

bool TfrKarsiKameraGosterici::Getiletisimde() const
{
    // KameraYonetici is a guarded pointer: once the manager is destroyed it reads as null and the
    // answer is false.
    return KameraYonetici && KameraYonetici->GetiletisimdeMiyim(iTizlediklerim, KarsininNicki);
}

// ---------------------------------------------------------------- frames

bool TfrKarsiKameraGosterici::JpgStreamGoster(const TMemoryStream &stream)
{
    if (GoruntuSikayeti)
        return false;
    const QImage r = KameraKaresiniCoz(stream);
    if (r.isNull()) {
        qCWarning(lcCamera) << "a camera frame that is not a usable JPEG dropped," << stream.size() << "bytes";
        return false;
    }
    // Only the first picture brings the buttons up; later frames leave them and the timer alone,
    // so the buttons can stay hidden while frames keep coming. The flag is set before
    // ButonlariGoster, which reads it for the complaint button.
    const bool ilk = !resimcizildi;
    resimcizildi = true;
    image->setResim(r);
    if (ilk)
        ButonlariGoster(true);
    return true;
}

void TfrKarsiKameraGosterici::ZeminRengineGec(bool resimCizildiFalseYap)
{
    {
        QMutexLocker k(&Kritik);
        image->temizle();
    }
    // With false the flag stays as it was, and the next frame counts as the first one only if the
    // caller resets the flag itself, as BiletisimiKapatClick does.
    if (resimCizildiFalseYap)
        resimcizildi = false;
}

QImage TfrKarsiKameraGosterici::BirKareBmpVer()
{
    QMutexLocker k(&Kritik);
    // A side of 0 is raised to 1, since a QImage without area is null and cannot be painted on.
    // Without a picture the result is a plain image in the background colour.
    QImage bmp(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    bmp.fill(QColor::fromRgba(zeminrenk));
    if (!image->resim().isNull()) {
        QPainter p(&bmp);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Stretches the picture over the whole view without keeping its proportions.
        p.drawImage(bmp.rect(), image->resim());
    }
    return bmp;
}

// ---------------------------------------------------------------- buttons

void TfrKarsiKameraGosterici::ButonlariGoster(bool deger)
{
    const bool izliyor = Getiletisimde();
    // Without izlebutonuVar the button keeps the text 4 that the constructor gave it.
    if (izlebutonuVar)
        BiletisimiKapat->SetMyText(GetCameraUiText(izliyor ? 3 : 8, dilindis));
    if (deger) {
        ButonlarGozuksunDurumunda = true;
        BSikayet->setVisible(SikayetOlayiVar && resimcizildi);
        Bfiltre->setVisible(filtreOlayiVar);
        // While the peer is not watched, the button appears only as an offer, which needs both
        // izlebutonuVar and izlemeyeActim.
        BiletisimiKapat->setVisible(izlebutonuVar ? (izliyor || izlemeyeActim) : izliyor);
        BringPeerButtonsToFront();
        m_gizleTimer->setSingleShot(true);
        m_gizleTimer->start(kGizleMs);
    } else {
        ButonlarGozuksunDurumunda = false;
        BSikayet->hide();
        Bfiltre->hide();
        // The offer to watch outlives the hiding of the other buttons; once watching has begun,
        // the button hides with them.
        if (izlebutonuVar && !izliyor && izlemeyeActim) {
            BiletisimiKapat->show();
            BiletisimiKapat->raise();
        } else {
            BiletisimiKapat->hide();
        }
        m_gizleTimer->stop();
    }
}

void TfrKarsiKameraGosterici::BringPeerButtonsToFront()
{
    // isHidden tells only whether the button itself was hidden, so the order is also set while the
    // whole view is not on screen.
    for (TMyButtonRect *b : {BSikayet, Bfiltre, BiletisimiKapat})
        if (!b->isHidden())
            b->raise();
}

void TfrKarsiKameraGosterici::SetIzleIstegiBekliyor(bool deger)
{
    izleIstegiBekliyor = deger;
    BiletisimiKapat->SetEnable(!deger);
}

void TfrKarsiKameraGosterici::SetPeerButtonsEnabled(bool deger)
{
    // Enabling also ends the wait for a watch request; disabling leaves that flag alone, which
    // BiletisimiKapatClick relies on.
    if (deger)
        izleIstegiBekliyor = false;
    KameraButonlariEtkin({BSikayet, Bfiltre, BiletisimiKapat}, deger);
}

void TfrKarsiKameraGosterici::imageMouseDown()
{
    if (!LAciklama->text().isEmpty())
        return;
    m_gizleTimer->stop();
    ButonlariGoster(!ButonlarGozuksunDurumunda);
}

void TfrKarsiKameraGosterici::GizleTimerTimer()
{
    m_gizleTimer->stop();
    ButonlariGoster(false);
    // The call above hid the filter button too. It comes back while a picture is dimmed, so that
    // there is still a button to lift the filter with.
    if (filtreOlayiVar && filtreli && resimcizildi) {
        Bfiltre->show();
        Bfiltre->raise();
    }
}

void TfrKarsiKameraGosterici::BfiltreClick()
{
    SetPeerButtonsEnabled(false);
    filtreli = !filtreli;
    Bfiltre->SetMyText(GetCameraUiText(filtreli ? 6 : 5, dilindis));
    {
        QMutexLocker k(&Kritik);
        image->setOpaklik(filtreli ? qreal(kFiltreOpaklik) : 1.0);
        if (filtreli)
            BringPeerButtonsToFront();
    }
    SetPeerButtonsEnabled(true);
    ButonlariGoster(false);
}

void TfrKarsiKameraGosterici::BSikayetClick()
{
    if (!resimcizildi)
        return;
    SetPeerButtonsEnabled(false);
    // Taken before the owner is called, so frames that arrive during the call do not change the
    // complaint's picture.
    const QImage bmp = BirKareBmpVer();
    if (GoruntuSikayetProc)
        GoruntuSikayetProc(KarsininNicki, bmp);
    SetPeerButtonsEnabled(true);
    ButonlariGoster(false);
}

void TfrKarsiKameraGosterici::BiletisimiKapatClick()
{
    if (!LAciklama->isHidden())
        return;
    SetPeerButtonsEnabled(false);
    // The state before the call tells the owner what is wanted: true to break off, false to start
    // watching.
    const bool w = Getiletisimde();
    if (iletisimiKopartIzleClickProc)
        iletisimiKopartIzleClickProc(KarsininNicki, w);
    // The callback may have set the waiting flag. Enabling all three buttons clears it, so it is
    // saved first and put back afterwards, which leaves just the watch button disabled.
    const bool bekliyor = izleIstegiBekliyor;
    SetPeerButtonsEnabled(true);
    if (bekliyor)
        SetIzleIstegiBekliyor(true);
    // Asked again because the callback may have changed the connection. If the peer is not being
    // watched now, the old picture goes and the next frame counts as the first.
    if (!Getiletisimde()) {
        ZeminRengineGec(false);
        resimcizildi = false;
    }
    ButonlariGoster(false);
}

void TfrKarsiKameraGosterici::SetIzlemeyeActim(bool deger)
{
    if (!izlebutonuVar || deger == izlemeyeActim)
        return;
    // During watching the new value is not stored; only the text is renewed.
    if (Getiletisimde()) {
        BiletisimiKapat->SetMyText(GetCameraUiText(3, dilindis));
        return;
    }
    izlemeyeActim = deger;
    BiletisimiKapat->SetMyText(GetCameraUiText(8, dilindis));
    if (deger) {
        BiletisimiKapat->show();
        BiletisimiKapat->raise();
    } else {
        BiletisimiKapat->hide();
    }
}

void TfrKarsiKameraGosterici::SetAciklama(const QString &Aciklama)
{
    LAciklama->setText(Aciklama);
    if (!Aciklama.isEmpty()) {
        ButonlariGoster(false);
        // ButonlariGoster(false) can leave the watch button standing as an offer, so the buttons
        // are hidden here once more before the label covers the view.
        BSikayet->hide();
        Bfiltre->hide();
        BiletisimiKapat->hide();
        LAciklama->show();
        LAciklama->raise();
        m_gizleTimer->stop();
    } else {
        LAciklama->hide();
        ButonlariGoster(true);
    }
}
