/*
 * Keeps a small live picture of the user's camera with keys floating over it. `acik` is the state
 * everything turns on: opening registers the widget with the manager, whose samples then arrive
 * through KareKopyala and can be read back as a bitmap or a JPEG, and closing takes it off the
 * list and blanks the picture. Key presses, taps and the hide timer all end in ButonlariGoster,
 * which picks the keys to show from `acik` and the manager's answers. Showing or hiding a key in
 * turn moves the state line through the event filter.
 */
#include "camera/frKameraGosterici.h"

#include "camera/CameraLog.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "common/KameraMetinleri.h"
#include "common/UiTexts.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/PlatformServices.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The state line: the size of the camera views' words, and the height it stands in.
constexpr int kDurumYaziPx = 16;
constexpr int kDurumYaziH = 30;

} // namespace

// Both callbacks may be null, as each is tested before it is called. The background comes first
// because the picture, the state line and the keys are laid over it, and yerlestir may run only
// once all of them exist.
TfrKameraGosterici::TfrKameraGosterici(QWidget *zemin, const QString &TekilIsim, TKameraYonetici *yonetici,
                                       ui::AlphaColor zeminrenk_, uint8_t dilindis_, const QString &KarsininNicki_,
                                       TKamerailetisimiKopartClickProc kopart, TKameraActimKapattimProc actim,
                                       bool iletisimiKapatButonuGosterme_, ui::Clock &clock)
    : QWidget(zemin), m_yonetici(yonetici), iletisimiKapatButonuGosterme(iletisimiKapatButonuGosterme_),
      zeminrenk(zeminrenk_), dilindis(dilindis_), KarsininNicki(KarsininNicki_),
      KamerailetisimiKopartClickProc(std::move(kopart)), KameraActimKapattimProc(std::move(actim))
{
    setObjectName(TekilIsim.isEmpty() ? QStringLiteral("frKameraGosterici") : TekilIsim);
    DonanimHizlandirmaVar = [] { return IsHardwareAccelerationOn(); };
    // The box deletes itself when closed, so no pointer to it is kept.
    ModalMesaj = [this](const QString &m) {
        auto *kutu = new QMessageBox(QMessageBox::Information, QString(), m, QMessageBox::Ok, window());
        kutu->setAttribute(Qt::WA_DeleteOnClose);
        kutu->open(); // window-modal, never a nested event loop
    };
    resize(GetW(), GetH());
    const TKameraZemini z = KameraZeminiOlustur(this, zeminrenk, GetUiText(111), [this] { imageMouseDown(); });
    recZemin = z.recZemin;
    image = z.image;
    LDurum = KameraYazisiOlustur(recZemin, GetUiText(145), QStringLiteral("LDurum"));
    LDurum->hide();
    m_gizleTimer = clock.createTimer(this);
    m_gizleTimer->setHandler([this] { GizleTimerTimer(); });
    // Handed to all three keys beside their click handlers: it stops the hide countdown, which the
    // next ButonlariGoster(true) starts afresh.
    auto bas = [this] { m_gizleTimer->stop(); };
    BFrontBack = KameraButonuOlustur(recZemin, GetCameraUiText(1, dilindis), QStringLiteral("BFrontBack"), 80,
                                     [this] { BFrontBackClick(); }, bas);
    BAcKapat = KameraButonuOlustur(recZemin, GetCameraUiText(2, dilindis), QStringLiteral("BAcKapat"), 80,
                                   [this] { BAcKapatClick(); }, bas);
    BiletisimiKapat = KameraButonuOlustur(recZemin, GetCameraUiText(4, dilindis), QStringLiteral("BiletisimiKapat"),
                                          120, [this] { BiletisimiKapatClick(); }, bas);
    // True means the key stays hidden: it is hidden here, and ButonlariGoster then leaves it
    // alone.
    if (iletisimiKapatButonuGosterme)
        BiletisimiKapat->hide();
    for (TMyButtonRect *b : {BFrontBack, BAcKapat, BiletisimiKapat})
        b->installEventFilter(this);
    yerlestir();
    acik = false;
    ButonlariGoster(false);
    // A machine without a camera says so from the start, not with a plain black frame.
    LDurum->setVisible(KameraYok());
}

bool TfrKameraGosterici::KameraYok() const { return !m_yonetici || !m_yonetici->cihazdaKameraVarmi(); }

TfrKameraGosterici::~TfrKameraGosterici()
{
    // Leaves the manager's list before the members go, so that no further sample is copied into a
    // preview being destroyed. The pointer is a QPointer and reads as null if the manager went
    // first.
    if (m_yonetici)
        m_yonetici->GostericiCikart(this);
    KamerailetisimiKopartClickProc = nullptr;
    KameraActimKapattimProc = nullptr;
}

// The frame size comes from the manager, with 160 x 120 when there is none. It sets the widget's
// first size and also the size of the bitmap and JPEG given out, whatever size the widget has by
// then.
int TfrKameraGosterici::GetW() const { return m_yonetici ? m_yonetici->GetW() : 160; }
int TfrKameraGosterici::GetH() const { return m_yonetici ? m_yonetici->GetH() : 120; }

void TfrKameraGosterici::resizeEvent(QResizeEvent *) { yerlestir(); }

void TfrKameraGosterici::yerlestir()
{
    // A resize event may come before the constructor has built the children.
    if (!recZemin)
        return;
    recZemin->setGeometry(rect());
    image->setGeometry(recZemin->rect());
    const int w = width(), h = height();
    BFrontBack->move((w - BFrontBack->width()) / 2, 3);
    BAcKapat->move((w - BAcKapat->width()) / 2, (h - BAcKapat->height()) / 2);
    BiletisimiKapat->move((w - BiletisimiKapat->width()) / 2, h - 3 - BiletisimiKapat->height());
    durumYazisiniYerlestir();
}

bool TfrKameraGosterici::eventFilter(QObject *o, QEvent *e)
{
    // These two events follow a key's own hidden flag even while the whole preview is off screen,
    // which matches the isHidden() test in durumYazisiniYerlestir. The event is passed on, not
    // consumed.
    if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        && (o == BAcKapat || o == BFrontBack || o == BiletisimiKapat))
        durumYazisiniYerlestir();
    return QWidget::eventFilter(o, e);
}

// The state line goes in the tallest band across the picture that no key on show covers, the
// upper one of equals (the state reads before "Aç" under it): centred while no key is on show.
// A band lower than a line of the font (all three keys on show) takes a font that fits it.
void TfrKameraGosterici::durumYazisiniYerlestir()
{
    if (!LDurum)
        return;
    const int h = height();
    std::vector<std::pair<int, int>> tuslar; // the rows the keys on show take, top to bottom
    for (TMyButtonRect *b : {BFrontBack, BAcKapat, BiletisimiKapat})
        if (!b->isHidden())
            tuslar.emplace_back(b->y(), b->y() + b->height());
    std::sort(tuslar.begin(), tuslar.end());
    // The height starts at -1 so that even an empty band is accepted, and the strict comparison
    // keeps the upper of equal bands. Say the frame is 120 high and one key takes rows 45 to 75:
    // the bands 0-45 and 75-120 tie, the upper wins, and the 30 px line stands at y = (45 - 30) /
    // 2 = 7.
    int bandUst = 0, bandH = -1, y = 0;
    const auto aday = [&](int ust, int alt) {
        if (alt - ust > bandH) {
            bandUst = ust;
            bandH = alt - ust;
        }
    };
    for (const auto &[ust, alt] : tuslar) {
        aday(y, ust);
        // The maximum matters when keys overlap in a low frame: the next band starts below the
        // lowest key so far.
        y = std::max(y, alt);
    }
    aday(y, h);
    bandH = std::max(0, bandH);
    QFont f = LDurum->labelFont();
    // Measured at full size each time, not at the last shrunken size, so the text grows back when
    // keys go away.
    f.setPixelSize(kDurumYaziPx);
    const int satir = QFontMetrics(f).height();
    // The size shrinks in proportion to the band: with a line height of 20 and a band of 10 it is
    // 16 * 10 / 20 = 8 px. It does not drop below 1, even for an empty band.
    LDurum->setFontSize(bandH >= satir ? kDurumYaziPx : std::max(1, kDurumYaziPx * bandH / std::max(1, satir)));
    const int yH = std::min(bandH, kDurumYaziH);
    LDurum->setGeometry(0, bandUst + (bandH - yH) / 2, width(), yH);
}

void TfrKameraGosterici::WindowsIcinButonFontRenkAyar()
{
    KameraButonlariSiyahYap({BAcKapat, BFrontBack, BiletisimiKapat});
}

// ---------------------------------------------------------------- buttons

void TfrKameraGosterici::ButonlariGoster(bool deger)
{
    if (deger) {
        BAcKapat->show();
        BAcKapat->raise();
        if (acik) {
            if (m_yonetici && !m_yonetici->GetYonYok()) {
                BFrontBack->show();
                BFrontBack->raise();
            }
        } else {
            BFrontBack->hide();
        }
        if (!iletisimiKapatButonuGosterme) {
            // Asked anew at each showing: the key appears only if the manager reports a link of
            // this kind with the peer at that moment.
            const bool izliyor = m_yonetici && m_yonetici->GetiletisimdeMiyim(iTizleyenler, KarsininNicki);
            BiletisimiKapat->setVisible(izliyor);
            if (izliyor)
                BiletisimiKapat->raise();
        }
        // Each call with true starts the countdown again, also when the keys are already on show.
        m_gizleTimer->setSingleShot(true);
        m_gizleTimer->start(kGizleMs);
    } else {
        // After AcKapatHepGorunsun(true) the open key survives the hiding while the preview is
        // closed; once open, it hides with the others.
        BAcKapat->setVisible(m_acKapatHepGorunur && !acik);
        BFrontBack->hide();
        BiletisimiKapat->hide();
        m_gizleTimer->stop();
    }
}

void TfrKameraGosterici::AcKapatHepGorunsun(bool deger)
{
    m_acKapatHepGorunur = deger;
    if (deger && !acik) {
        BAcKapat->show();
        BAcKapat->raise();
    }
}

void TfrKameraGosterici::KameraAcikDegilseButonlariGoster()
{
    if (!acik)
        ButonlariGoster(true);
}

void TfrKameraGosterici::imageMouseDown()
{
    m_gizleTimer->stop();
    // BAcKapat stands for the whole set: hidden means show, on show means hide. Where it is kept
    // up while closed, a tap takes the hiding branch and leaves just that key.
    ButonlariGoster(BAcKapat->isHidden());
}

void TfrKameraGosterici::GizleTimerTimer()
{
    m_gizleTimer->stop();
    // A button with the keyboard focus stays: the keyboard user is about to press it.
    for (TMyButtonRect *b : {BAcKapat, BFrontBack, BiletisimiKapat})
        if (b->hasFocus() && b->isVisible()) {
            // One focused key keeps the whole set up, and the focus is tested again after another
            // kGizleMs.
            m_gizleTimer->start(kGizleMs);
            return;
        }
    ButonlariGoster(false);
}

void TfrKameraGosterici::SetPreviewButtonsEnabled(bool deger)
{
    KameraButonlariEtkin({BAcKapat, BFrontBack, BiletisimiKapat}, deger);
}

// ---------------------------------------------------------------- open and close

bool TfrKameraGosterici::ToggleLocalPreview(bool user)
{
    // `user` separates a key press from an automatic switch: only a press goes through the
    // hardware check and is reported to KameraActimKapattimProc. A refusal here leaves the preview
    // closed and the callback uncalled.
    if (user && !acik && DonanimHizlandirmaVar && !DonanimHizlandirmaVar()) {
        if (ModalMesaj)
            ModalMesaj(GetCameraUiText(9, dilindis));
        return false;
    }
    // The keys are off during the switch, so a second press cannot toggle `acik` halfway through.
    SetPreviewButtonsEnabled(false);
    acik = !acik;
    bool sonuc = true;
    if (acik) {
        // The result reports the registration only. `acik` is true either way, so the next toggle
        // closes.
        sonuc = m_yonetici && m_yonetici->GostericiEkle(this);
        BAcKapat->SetMyText(GetCameraUiText(3, dilindis));
        // A machine without camera says so at once; a silent one after the manager's check.
        LDurum->setVisible(KameraYok());
    } else {
        CloseLocalPreview();
    }
    ButonlariGoster(false);
    SetPreviewButtonsEnabled(true);
    // Told last, when the state and the keys have settled, and only if the machine has a camera.
    if (user && KameraActimKapattimProc && m_yonetici && m_yonetici->cihazdaKameraVarmi())
        KameraActimKapattimProc(acik);
    return sonuc;
}

void TfrKameraGosterici::CloseLocalPreview()
{
    // Leaving the list comes before blanking, or a late sample could paint over the background
    // again. Clearing the picture flag makes callers of GetBmpSetEdildi wait for a new frame after
    // the next opening.
    acik = false;
    if (m_yonetici)
        m_yonetici->GostericiCikart(this);
    BAcKapat->SetMyText(GetCameraUiText(2, dilindis));
    PaintPreviewBackground();
    SetBmpSetEdildi(false);
    LDurum->setVisible(KameraYok());
}

void TfrKameraGosterici::PaintPreviewBackground()
{
    QMutexLocker k(&Kritik);
    image->temizle();
}

bool TfrKameraGosterici::KapaliiseOtomatikAc()
{
    // True if the preview is already open, false if there is no camera; otherwise the result of
    // the registration. It shows no message and does not call the callback.
    if (acik)
        return true;
    if (m_yonetici && m_yonetici->cihazdaKameraVarmi())
        return ToggleLocalPreview(false);
    return false;
}

void TfrKameraGosterici::AciksaOtomatikKapat()
{
    if (acik)
        ToggleLocalPreview(false);
}

void TfrKameraGosterici::GostericiListesindenCikart()
{
    if (m_yonetici)
        m_yonetici->GostericiCikart(this);
}

void TfrKameraGosterici::BAcKapatClick() { ToggleLocalPreview(true); }

void TfrKameraGosterici::BFrontBackClick()
{
    // Changing cameras needs an open preview and at least two cameras.
    if (!acik || !m_yonetici || m_yonetici->cihazKameraAdet() <= 1)
        return;
    SetPreviewButtonsEnabled(false);
    m_yonetici->KameraDegis(this);
    SetPreviewButtonsEnabled(true);
    ButonlariGoster(false);
}

void TfrKameraGosterici::BiletisimiKapatClick()
{
    // Closes the preview first and then names the peer to the owner; with an empty nick it just
    // closes. KameraActimKapattimProc is not called on this path. Members are used after the
    // callback, so the callback must not delete the preview directly.
    SetPreviewButtonsEnabled(false);
    CloseLocalPreview();
    if (!KarsininNicki.isEmpty() && KamerailetisimiKopartClickProc)
        KamerailetisimiKopartClickProc(KarsininNicki);
    SetPreviewButtonsEnabled(true);
    ButonlariGoster(false);
}

// ---------------------------------------------------------------- the picture

bool TfrKameraGosterici::GetBmpSetEdildi() const
{
    // The flag has a lock of its own, so asking for it does not wait for a frame being copied or
    // encoded under Kritik.
    QMutexLocker k(&bmpSetKritik);
    return bmpSetEdildimi;
}

void TfrKameraGosterici::SetBmpSetEdildi(bool deger)
{
    QMutexLocker k(&bmpSetKritik);
    bmpSetEdildimi = deger;
}

void TfrKameraGosterici::KareKopyala(const QImage &ornek)
{
    // A delivered sample proves that the camera works, so the state line goes. The picture flag is
    // not touched here; it is set separately through SetBmpSetEdildi.
    QMutexLocker k(&Kritik);
    image->setResim(ornek);
    LDurum->hide();
}

void TfrKameraGosterici::KameraDurumu(bool varmis)
{
    // Ignored while closed, when the line tells whether the machine has a camera at all.
    if (acik)
        LDurum->setVisible(!varmis);
}

bool TfrKameraGosterici::BirKareBuBmpyeCiz(QImage &bmp)
{
    if (!acik)
        return false;
    QMutexLocker k(&Kritik);
    // The picture is stretched to the full frame without keeping its proportions. Before the first
    // sample the result is plain background colour and still counts as success, so a caller that
    // needs a real picture asks GetBmpSetEdildi first.
    QImage hedef(GetW(), GetH(), QImage::Format_RGB32);
    hedef.fill(QColor::fromRgba(zeminrenk));
    if (!image->resim().isNull()) {
        QPainter p(&hedef);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(hedef.rect(), image->resim());
    }
    bmp = hedef;
    return true;
}

QByteArray TfrKameraGosterici::BirKareJpgStreamVer()
{
    // Unlike BirKareBuBmpyeCiz this also answers while closed: with no picture it encodes a black
    // frame, whatever the background colour.
    QMutexLocker k(&Kritik);
    QImage kaynak = image->resim();
    if (kaynak.isNull()) {
        kaynak = QImage(GetW(), GetH(), QImage::Format_RGB32);
        kaynak.fill(Qt::black);
    }
    return KareJpegKodla(kaynak, GetW(), GetH(), kamera::kJpegKalite);
}
