#include "messenger/LyOzel.h"

#include "common/Rounding.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerDurumMetinleri.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frRenkSecimPlus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <utility>

namespace {

// The chats speak Turkish: the shared status texts in language 1.
QString durumYazisi(int n) { return GetMessengerStatusText(n, 1); }

QLabel *etiket(QWidget *parent, const QString &ad, int px, ui::AlphaColor renk)
{
    auto *l = new QLabel(parent);
    l->setObjectName(ad); // a screen reader reads the label's text
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(std::max(1, px));
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::toQColor(renk));
    l->setPalette(p);
    return l;
}

QWidget *dolgu(QWidget *parent, const QString &ad, ui::AlphaColor renk)
{
    auto *w = new QWidget(parent);
    w->setObjectName(ad); // a strip with no name of its own to read
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ui::toQColor(renk));
    w->setPalette(p);
    return w;
}

} // namespace

QString TLyOzel::StatusCaption(int n)
{
    // Only the online states (1 to 5) go in the status strip.
    const QString t = n >= 1 && n <= 5 ? durumYazisi(n) : QString();
    return t.isEmpty() ? QStringLiteral("[ ]") : QLatin1Char('[') + t + QLatin1Char(']');
}

TLyOzel::TLyOzel(const QString &id_, const QString &kullaniciadi_, const QString &aciklama, QWidget *zemin,
                 TLyOzeller *ozeller, const TLyOzelOrtam &ortam, int maxMesajBoyu, ILyOzelSahibi &sahip)
    : QWidget(zemin), Ozeller(ozeller), m_ortam(ortam), ekran(ortam.ekran), m_sahip(sahip), id(id_),
      kullaniciadi(kullaniciadi_), m_durum(ortam.durum), m_parali(ortam.parali)
{
    setObjectName(QStringLiteral("LyOzel"));
    setAccessibleName(kullaniciadi);
    const double s = m_ortam.s;

    // Title bar.
    recUst = dolgu(this, QStringLiteral("recUst"), 0xFFF8F8F8);
    recUst->installEventFilter(this);
    iRmenu = new TMsnIkonDugmesi(QStringLiteral("msnmenu"), QStringLiteral("Menü"), recUst);
    iRmenu->setObjectName(QStringLiteral("iRMenu"));
    iRmenu->setCheckable(true);
    connect(iRmenu, &QAbstractButton::clicked, this, [this] {
        klavyeGizle();
        if (iRmenu->isChecked())
            genel(TLyOzelGenelProcTur::lyOPopUpGoster, -1);
        else
            PopUpYokEt();
    });
    iRKapat = new TMsnIkonDugmesi(QStringLiteral("msnkapat"), GetMessengerText(56), recUst);
    iRKapat->setObjectName(QStringLiteral("iRKapat"));
    iRKapat->setVisible(m_ortam.mobil);
    connect(iRKapat, &QAbstractButton::clicked, this, [this] {
        KameraKopartOrtak(true, false);
        klavyeGizle();
        genel(TLyOzelGenelProcTur::lyOKapat, -1);
    });
    LAciklama = etiket(recUst, QStringLiteral("LAciklama"), RoundToInt(14 * s), 0xFF000000);
    m_aciklama = aciklama;

    if (ekran)
        yazirengim = ui::AlphaColor(uint32_t(ekran->DosyadanOkuInt(QStringLiteral("Renkler"), QStringLiteral("Ozel"),
                                                                    int(0xFF000000u))));

    // Input bar: edit, send button, colour button.
    LyMesajYaz = new QWidget(this);
    LyMesajYaz->setObjectName(QStringLiteral("LyMesajYaz"));
    LyRenk = dolgu(LyMesajYaz, QStringLiteral("LyRenk"), yazirengim);
    iRRenk = new TMsnIkonDugmesi(QStringLiteral("msncolor_p"), QStringLiteral("Renk"), LyRenk);
    iRRenk->setObjectName(QStringLiteral("iRRenk"));
    connect(iRRenk, &QAbstractButton::clicked, this, [this] {
        klavyeGizle();
        if (!ekran)
            return;
        auto *r = new TfrRenkSecimPlus(this, QStringLiteral("renksec1"), ekran, 0,
                                       [this](const QString &, ui::AlphaColor c) { ColourChosen(c); }, false, 0, 0,
                                       this);
        r->SonradanAyarla();
    });
    iRGonder = new TMsnIkonDugmesi(QStringLiteral("msngonder"), QStringLiteral("Gönder"), LyMesajYaz);
    iRGonder->setObjectName(QStringLiteral("iRGonder"));
    connect(iRGonder, &QAbstractButton::clicked, this, [this] { SendTypedMessage(); });
    EMesaj = new TMyEdit(LyMesajYaz, ui::Align::None, true, QString(), maxMesajBoyu, RoundToInt(16 * s));
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    EMesaj->setAccessibleName(QStringLiteral("Mesaj"));
    EMesaj->installEventFilter(this);
    {
        QPalette p = EMesaj->palette();
        p.setColor(QPalette::Text, ui::toQColor(yazirengim));
        EMesaj->setPalette(p);
    }

    // Status strip.
    reciletiYaziyor = dolgu(this, QStringLiteral("reciletiYaziyor"), 0xFFF8F8F8);
    reciletiYaziyor->setAttribute(Qt::WA_TransparentForMouseEvents);
    paraliImage = new QLabel(reciletiYaziyor);
    paraliImage->setObjectName(QStringLiteral("paraliImage"));
    paraliImage->setAccessibleName(QStringLiteral("Süper"));
    paraliImage->setScaledContents(true);
    onlineImage = new QLabel(reciletiYaziyor);
    onlineImage->setObjectName(QStringLiteral("onlineImage"));
    onlineImage->setAccessibleName(QStringLiteral("Durum"));
    onlineImage->setScaledContents(true);
    LDurumYazi = etiket(reciletiYaziyor, QStringLiteral("LDurumYazi"), RoundToInt(12 * s), 0xFF808080);
    LiletiYaziyor = etiket(reciletiYaziyor, QStringLiteral("LiletiYaziyor"), RoundToInt(13 * s), 0xFF000000);
    LiletiYaziyor->setText(QStringLiteral(" "));

    // Camera strip (hidden while no link is up).
    LyKameralar = new QWidget(this);
    LyKameralar->setObjectName(QStringLiteral("LyKameralar"));
    LyKameralar->setAccessibleName(QStringLiteral("Kameralar"));
    LyOnunKamera = new QWidget(LyKameralar);
    LyOnunKamera->setObjectName(QStringLiteral("LyOnunKamera"));
    LyOnunKamera->setAccessibleName(QStringLiteral("Onun kamerası"));
    LyBenimKamera = new QWidget(LyKameralar);
    LyBenimKamera->setObjectName(QStringLiteral("LyBenimKamera"));
    LyBenimKamera->setAccessibleName(QStringLiteral("Benim kameram"));
    LyKameralar->hide();

    // Message area.
    LyMesajlar = new QWidget(this);
    LyMesajlar->setObjectName(QStringLiteral("LyMesajlar"));
    const double alanS = m_ortam.mobil ? s : 1.3 * s;
    m_yazismaAlani = new UYazismaAlaniDmDialogsuz::TYazismaAlani(
        LyMesajlar, ekran ? ekran->getKlavyeYokEtFrame() : nullptr, alanS, alanS,
        [this](const QString &txt) {
            PopUpYokEt();
            genel(TLyOzelGenelProcTur::lyOYazismaAlaninaTikladi, 0, txt);
        },
        70, true, true);
    // Tab goes down the form as it is seen: the lines, then along the bar below them, the edit,
    // "Gönder", the colour at the right end.
    setTabOrder(m_yazismaAlani, EMesaj);
    setTabOrder(EMesaj, iRGonder);
    setTabOrder(iRGonder, iRRenk);
    // The keyboard a greyed line left on "Gönder" comes back to the line (setEMesajEnabled).
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        m_odakBaglantisi = connect(app, &QApplication::focusChanged, this,
                                   [this](QWidget *, QWidget *simdi) { odakDegisti(simdi); });

    // The star and the state icon of his row in the contact list.
    paraliIkonDegistir(m_parali);
    OnlineIkonDegistir(m_durum, QString());

    MesajYaziyomuTimer.setInterval(2000);
    connect(&MesajYaziyomuTimer, &QTimer::timeout, this, [this] { TypingTimerTick(); });
    MesajYaziyomuTimer.start();
    popupYokEtTimer.setSingleShot(true);
    popupYokEtTimer.setInterval(1);
    connect(&popupYokEtTimer, &QTimer::timeout, this, [this] { PopUpYokEt(); });
    iletisimikoparttimer.setSingleShot(true);
    iletisimikoparttimer.setInterval(kCameraCutMs);
    connect(&iletisimikoparttimer, &QTimer::timeout, this, [this] { CameraCutTimerTick(); });

    if (m_ortam.kamera)
        m_ortam.kamera->GostericileriKur(
            kullaniciadi, LyOnunKamera, LyBenimKamera, [this] { KameraKopartOrtak(true, true); },
            [this](int acik) { genel(TLyOzelGenelProcTur::lyOActimKapattim, acik ? 1 : 0); });

    if (zemin)
        setGeometry(zemin->rect());
    yerlesim();
    if (m_ortam.mobil) {
        hide();
    } else {
        auto *f = new TfrmOzel(this, kullaniciadi);
        OzelForm = f;
        f->setAttribute(Qt::WA_ShowWithoutActivating, m_ortam.etkinlestirmeden);
        f->setOzeller(Ozeller);
        f->show();
        EMesaj->setFocus();
    }
}

TfrmOzel *TLyOzel::Form() const { return qobject_cast<TfrmOzel *>(OzelForm.data()); }

void TLyOzel::setForm(TfrmOzel *f) { OzelForm = f; }

TLyOzel::~TLyOzel()
{
    disconnect(m_odakBaglantisi); // the parts go before this object does
    iletisimikoparttimer.stop();
    popupYokEtTimer.stop();
    MesajYaziyomuTimer.stop();
    if (EMesaj->isEnabled())
        yazmayiBitir(true);
    if (ekran && ekran->getDialogYonetici()) {
        if (ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGeldi") + kullaniciadi))
            genel(TLyOzelGenelProcTur::lyOiptalGonder, 0);
        ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGonder") + kullaniciadi);
    }
    if (m_ortam.kamera) {
        m_ortam.kamera->iletisimdekilerdenCikart(kullaniciadi);
        m_ortam.kamera->GostericileriBirak(kullaniciadi);
    }
    PopUpYokEt();
    if (TfrmOzel *f = Form()) {
        OzelForm = nullptr;
        f->LyOzeliBirak();
        f->close();
    }
    if (!listedenCikarttim) {
        listedenCikarttim = true;
        if (Ozeller)
            Ozeller->Kapat(id, false);
    }
}

bool TLyOzel::genel(TLyOzelGenelProcTur tur, int deger, const QString &str)
{
    return m_sahip.HandleChatWindowEvent(this, tur, deger, str);
}

void TLyOzel::klavyeGizle()
{
    if (ekran)
        ekran->KlavyeYokEtOrtak();
}

void TLyOzel::resizeEvent(QResizeEvent *) { yerlesim(); }

void TLyOzel::yerlesim()
{
    const double s = m_ortam.s;
    const int W = width(), H = height();
    const int ust = RoundToInt(36 * s);
    recUst->setGeometry(0, 0, W, ust);
    iRmenu->setGeometry(0, 0, ust, ust);
    iRKapat->setGeometry(W - ust, 0, ust, ust);
    const int m2 = RoundToInt(2 * s);
    LAciklama->setGeometry(ust + m2, 0, std::max(0, W - ust - m2 - (iRKapat->isHidden() ? 0 : ust)), ust);
    aciklamaSigdir();

    // Bottom parts stack upwards: input bar, status strip, camera strip.
    const int m3 = RoundToInt(3 * s);
    const int bar = RoundToInt(36 * s);
    int alt = H - bar - 2 * m3;
    LyMesajYaz->setGeometry(m3, alt + m3, std::max(0, W - 2 * m3), bar);
    const int bw = LyMesajYaz->width();
    LyRenk->setGeometry(bw - bar, 0, bar, bar);
    iRRenk->setGeometry(LyRenk->rect().adjusted(3, 3, -3, -3));
    iRGonder->setGeometry(bw - 2 * bar + RoundToInt(s), 0, bar - 2 * RoundToInt(s), bar);
    EMesaj->setGeometry(0, 0, std::max(0, bw - 2 * bar), bar);

    const int serit = RoundToInt(16 * s);
    alt -= serit;
    reciletiYaziyor->setGeometry(0, alt, W, serit);
    int x = m3;
    if (paraliImage->isVisibleTo(reciletiYaziyor)) {
        paraliImage->setGeometry(x, 0, serit, serit);
        x += serit;
    }
    x += m3;
    onlineImage->setGeometry(x, 0, serit, serit);
    x += serit + m3;
    LDurumYazi->setGeometry(x, 0, RoundToInt(100 * s), serit);
    x += RoundToInt(100 * s) + RoundToInt(4 * s);
    LiletiYaziyor->setGeometry(x, 0, std::max(0, W - x), serit);

    if (!LyKameralar->isHidden()) {
        alt -= 120;
        LyKameralar->setGeometry(0, alt, W, 120);
        LyOnunKamera->setGeometry(0, 0, 160, 120);
        LyBenimKamera->setGeometry(160 + RoundToInt(4 * s), 0, 160, 120);
    }
    LyMesajlar->setGeometry(0, ust, W, std::max(0, alt - ust));
    m_yazismaAlani->setGeometry(LyMesajlar->rect());
}

bool TLyOzel::eventFilter(QObject *o, QEvent *e)
{
    if (o == EMesaj && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SendTypedMessage();
            return !m_ortam.mobil;
        }
        // The text as it stands when the key is handled, as the typing rule reads it.
        NoteTyping();
        return false;
    }
    if (o == recUst && e->type() == QEvent::MouseButtonPress)
        PopUpYokEt();
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- lines and notices

void TLyOzel::kendiSatiri(const QString &yazi) { m_yazismaAlani->YaziEkle(yazi, true, yazirengim, false, false); }

void TLyOzel::gelenMesajiEkle(const QString &mesaj, ui::AlphaColor renk, bool kullaniciOlsun)
{
    if (kullaniciOlsun) {
        m_yazismaAlani->YaziEkle(kullaniciadi + QStringLiteral(" > ") + mesaj, true, renk, false, false);
        SoniletiZamani = QDateTime::currentDateTime();
        setIletiYazmaStr(QString(), 0);
    } else {
        m_yazismaAlani->YaziEkle(mesaj, true, renk, false, false);
    }
}

void TLyOzel::setIletiYazmaStr(const QString &str, int durum)
{
    if (durum == 1)
        LiletiYaziyor->setText(str);
    else if (SoniletiZamani.isValid())
        LiletiYaziyor->setText(SoniletiZamani.toString(QStringLiteral("hh:mm:ss")));
    else
        LiletiYaziyor->setText(QStringLiteral(" "));
}

void TLyOzel::OnlineIkonDegistir(uint8_t Onlineno, const QString &aciklama)
{
    m_durum = Onlineno;
    const int b = std::max(1, RoundToInt(16 * m_ortam.s));
    onlineImage->setPixmap(QPixmap::fromImage(MsnIkonlari::Ikon(MsnIkonlari::DurumIkonAdi(Onlineno), b)));
    LDurumYazi->setText(StatusCaption(Onlineno));
    if (!aciklama.isEmpty())
        AciklamaYazisiDegistir(aciklama);
    if (Onlineno == 2) {
        setIletiYazmaStr(QString(), 0);
        klavyeGizle();
        if (ekran && ekran->getDialogYonetici()) {
            ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGonder") + kullaniciadi);
            ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGeldi") + kullaniciadi);
        }
        KameraKopartOrtak(false, true);
    }
}

void TLyOzel::paraliIkonDegistir(uint8_t parali)
{
    m_parali = parali;
    const int b = std::max(1, RoundToInt(16 * m_ortam.s));
    paraliImage->setPixmap(QPixmap::fromImage(MsnIkonlari::Ikon(QStringLiteral("msnyildiz"), b)));
    paraliImage->setVisible(parali == 1);
    yerlesim();
}

void TLyOzel::AciklamaYazisiDegistir(const QString &aciklama)
{
    m_aciklama = aciklama;
    aciklamaSigdir();
}

void TLyOzel::aciklamaSigdir()
{
    // A long description ends in an ellipsis rather than being cut.
    LAciklama->setText(LAciklama->fontMetrics().elidedText(m_aciklama, Qt::ElideRight, std::max(0, LAciklama->width())));
    LAciklama->setToolTip(m_aciklama);
}

void TLyOzel::setEMesajEnabled(bool deger)
{
    if (EMesaj->isEnabled() == deger)
        return;
    if (deger) {
        EMesaj->setEnabled(true);
        satiraGeriDon();
        return;
    }
    // Qt hands the keyboard of a line that goes grey on to the next key, "Gönder", where typing
    // is lost: the line takes it back once it is usable again.
    if (window()->focusWidget() == EMesaj)
        m_klavyeSatiraDonecek = true;
    EMesaj->clear();
    EMesaj->setEnabled(false);
}

// The keyboard that waited in the chat while its line was grey goes back to the line: from
// "Gönder" (where Qt left it), from the chat itself or from nowhere in its window, and only while
// no dialog lies over the line. Where the user took it meanwhile it stays; a dialog over the chat
// that holds it now gives it back later, and it comes on from there (odakDegisti).
void TLyOzel::satiraGeriDon()
{
    if (!m_klavyeSatiraDonecek || m_ortam.mobil || !EMesaj->isEnabled() || ui::erisimdeOrtulu(EMesaj))
        return;
    const QWidget *odak = window()->focusWidget();
    if (odak && odak != iRGonder && odak != this)
        return;
    m_klavyeSatiraDonecek = false;
    EMesaj->setFocus(Qt::OtherFocusReason);
}

void TLyOzel::odakDegisti(QWidget *simdi)
{
    if (!m_klavyeSatiraDonecek || !simdi || simdi->window() != window())
        return;
    if (simdi == EMesaj)
        m_klavyeSatiraDonecek = false;
    else if (simdi == iRGonder || simdi == this)
        satiraGeriDon();
    else if (kendiParcasi(simdi))
        m_klavyeSatiraDonecek = false; // the user went on to another control of the chat
}

// A control of the chat's own parts (not of a dialog that lies over it).
bool TLyOzel::kendiParcasi(const QWidget *w) const
{
    for (const QWidget *p : {recUst, LyMesajYaz, LyMesajlar, LyKameralar, reciletiYaziyor})
        if (p == w || p->isAncestorOf(w))
            return true;
    return false;
}

void TLyOzel::setMenuEnabled(bool deger)
{
    if (!deger)
        PopUpYokEt();
    iRmenu->setEnabled(deger);
}

void TLyOzel::setMenuVisible(bool deger)
{
    if (!deger)
        PopUpYokEt();
    iRmenu->setVisible(deger);
}

void TLyOzel::TuttugunOfflineYaz(const QString &Nickim)
{
    kendiSatiri(Nickim + QStringLiteral(" : ") + OfflineMesaj);
    OfflineMesaj.clear();
}

void TLyOzel::OfflineMesajiGeriVer()
{
    // The keyboard that stayed in the line while the input waited goes back to it, to send the
    // line again or change it (never taken from where the user went meanwhile).
    setEMesajEnabled(true);
    if (EMesaj->text().isEmpty())
        EMesaj->setText(OfflineMesaj);
    OfflineMesaj.clear();
}

QString TLyOzel::IletiYaziyorYazisi() const { return LiletiYaziyor->text(); }
QString TLyOzel::DurumYazisi() const { return LDurumYazi->text(); }
QString TLyOzel::AciklamaYazisi() const { return m_aciklama; }
bool TLyOzel::YildizGorunur() const
{
    // What the strip shows: the star's slot shown and a picture in it.
    return !paraliImage->isHidden() && !paraliImage->pixmap().isNull();
}

// ---------------------------------------------------------------- sending and typing

void TLyOzel::SendTypedMessage()
{
    if (!EMesaj->isEnabled())
        return;
    const QString text = EMesaj->text();
    if (text.isEmpty()) {
        klavyeGizle();
        return;
    }
    QString benimNick;
    const bool gitti = m_sahip.SendChatMessage(this, id, kullaniciadi, text, yazirengim, benimNick);
    if (gitti)
        kendiSatiri(benimNick + QStringLiteral(" : ") + text);
    // A line that went ends the typing at the contact's side by itself; a refused one is followed
    // by the stop, when the start went out.
    yazmayiBitir(!gitti);
    EMesaj->clear();
}

void TLyOzel::yazmayiBitir(bool duraklamaGonder)
{
    YazmayaBasladim = false;
    m_yaziyorum = false;
    const bool baslamaGitmisti = std::exchange(m_baslamaGitti, false);
    if (duraklamaGonder && baslamaGitmisti)
        genel(TLyOzelGenelProcTur::lyOIletiDurumGonder, 0);
}

void TLyOzel::NoteTyping()
{
    if (!m_yaziyorum) {
        const QString t = EMesaj->text();
        if (t.isEmpty() || t == QLatin1String(" "))
            return;
        YazmayaBasladim = true;
        m_yaziyorum = true;
    }
    MesajYaziyomuSure = QDateTime::currentDateTime();
}

void TLyOzel::TypingTimerTick()
{
    if (!m_yaziyorum)
        return;
    if (YazmayaBasladim) {
        YazmayaBasladim = false;
        m_baslamaGitti = true;
        genel(TLyOzelGenelProcTur::lyOIletiDurumGonder, 1);
    } else if (MesajYaziyomuSure.msecsTo(QDateTime::currentDateTime()) >= 3000) {
        yazmayiBitir(true);
    }
}

void TLyOzel::ColourChosen(ui::AlphaColor renk)
{
    yazirengim = renk;
    QPalette p = LyRenk->palette();
    p.setColor(QPalette::Window, ui::toQColor(renk));
    LyRenk->setPalette(p);
    QPalette e = EMesaj->palette();
    e.setColor(QPalette::Text, ui::toQColor(renk));
    EMesaj->setPalette(e);
    if (ekran && !ekran->DosyayaYazInt(QStringLiteral("Renkler"), QStringLiteral("Ozel"), int(uint32_t(renk))))
        qCWarning(lcMessenger) << "The chat colour could not be saved";
    if (!m_ortam.mobil)
        EMesaj->setFocus();
}

// ---------------------------------------------------------------- menu

void TLyOzel::popUpOlusturGoster(const QStringList &secenekler)
{
    PopUpYokEt();
    iRmenu->setChecked(true);
    const double s = m_ortam.s;
    QWidget *pencere = window();
    MyPopup = new TMyPopUp(this, QStringLiteral("popupMenu"), 200, 3.0 * 320 * s / 5, pencere->width(),
                           pencere->height(), s, s,
                           [this](QObject *, int indis, const QString &yazi) {
                               // The keyboard leaves the list before it hides (a hidden entry
                               // would hand it on along the Tab order).
                               menudenSatiraDon();
                               if (MyPopup)
                                   MyPopup->Gizle();
                               genel(TLyOzelGenelProcTur::lyOPopUpSecildi, indis, yazi);
                               popupYokEtTimer.start();
                           },
                           true, 34, 12);
    for (const QString &sec : secenekler)
        MyPopup->Ekle(sec, false);
    // The keyboard stays on "Menü"; Tab goes on into the list (not past the whole chat first).
    MyPopup->SekmeSirasinaKoy(iRmenu);
    // Escape closes the list as "Menü" does, and only the list (never the chat).
    ui::menuKatmani(MyPopup, [this] { PopUpYokEt(); }, iRmenu);
    MyPopup->Goster(iRmenu->x() + iRmenu->width(), 0, false, false);
}

// A choice of the menu ends in the conversation: the keyboard that was on "Menü" or in its list
// goes back to the line, before the choice opens anything over the chat (a note or a question
// then gives it back to the line when it goes, as it gives back what it found).
void TLyOzel::menudenSatiraDon()
{
    if (m_ortam.mobil || !EMesaj->isEnabled())
        return;
    const QWidget *odak = window()->focusWidget();
    if (odak && odak != iRmenu && odak != this && !(MyPopup && MyPopup->isAncestorOf(odak)))
        return; // the user's keyboard is elsewhere: it stays there
    EMesaj->setFocus(Qt::OtherFocusReason);
}

bool TLyOzel::PopUpYokEt()
{
    if (!MyPopup)
        return false;
    iRmenu->setChecked(false);
    // A list that goes with the keyboard in it gives it back to "Menü", as Escape does.
    if (MyPopup->isAncestorOf(QApplication::focusWidget()))
        iRmenu->setFocus(Qt::OtherFocusReason);
    MyPopup->hide();
    MyPopup->deleteLater();
    MyPopup = nullptr;
    return true;
}

void TLyOzel::yazismaAlaniSonaKaydir() { m_yazismaAlani->SonaKaydir(); }

void TLyOzel::FormActiveCalistir()
{
    if (TfrmOzel *f = Form(); f && f->EnUsttekiFormBenMiyim())
        f->FormActiveCalistir(false);
}

void TLyOzel::GosterGizle(bool goster)
{
    if (!OzelForm) {
        setVisible(goster);
        return;
    }
    if (goster) {
        OzelForm->show();
        OzelForm->raise();
    }
}

void TLyOzel::OneGetir()
{
    if (!OzelForm) {
        show();
        return;
    }
    if (OzelForm->isMinimized())
        OzelForm->showNormal();
    else
        OzelForm->show();
    OzelForm->raise();
    OzelForm->activateWindow();
}

void TLyOzel::MinimizeEt()
{
    if (OzelForm)
        OzelForm->showMinimized();
}

// ---------------------------------------------------------------- camera link

bool TLyOzel::KameraSeridiGorunur() const { return !LyKameralar->isHidden(); }

void TLyOzel::SetCameraStripVisible(bool goster)
{
    if (goster == KameraSeridiGorunur())
        return;
    if (OzelForm)
        OzelForm->setFixedSize(OzelForm->width(), OzelForm->height() + (goster ? 125 : -125));
    LyKameralar->setVisible(goster);
    yerlesim();
    if (!goster)
        m_yazismaAlani->OnceBasaSonraSonaGit();
}

void TLyOzel::KameraTeklifiGoster()
{
    if (!ekran)
        return;
    QPointer<TLyOzel> ben(this);
    auto *soru = new TfrMsgDialogPlus(
        this, QStringLiteral("camTeklifGeldi") + kullaniciadi, ekran, durumYazisi(6), kOfferTimeoutMs,
        [ben](const QString &, TDialogResult sonuc) {
            if (!ben)
                return;
            if (sonuc == drTamam)
                ben->KameraliIletisimKurulsunOrtak(true);
            else
                ben->genel(TLyOzelGenelProcTur::lyOiptalGonder, 0);
        },
        0, 70, {}, {}, 0, 0, 2, false, this);
    // A yes sends his picture: no key he meant for the chat answers it (SorulmamisSoru.h).
    ui::sorulmamisSoru(soru, soru->LMesaj, ekran->getSeciliDilIndis());
}

void TLyOzel::KameraliIletisimKurulsunOrtak(bool kabulgonder)
{
    IMsnKameraBaglantisi *k = m_ortam.kamera;
    if (!k || k->iletisimdeMiyim(kullaniciadi))
        return;
    if (kabulgonder)
        genel(TLyOzelGenelProcTur::lyOKabulGonder, 0);
    k->iletisimdekilereEkle(kullaniciadi);
    qCInfo(lcMessenger).noquote() << "The messenger camera link with" << kullaniciadi << "is up";
    SetCameraStripVisible(true);
    k->LinkBasladi(kullaniciadi);
    m_yazismaAlani->YaziEkle(durumYazisi(7) + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("hh:mm")),
                             true, 0xFF0000FF, false, false);
    if (genel(TLyOzelGenelProcTur::lyOSuperDegilmiyiz, 0) && !iletisimikoparttimer.isActive())
        iletisimikoparttimer.start();
}

void TLyOzel::CameraCutTimerTick()
{
    iletisimikoparttimer.stop();
    genel(TLyOzelGenelProcTur::lyOSetTeklifGonderemem, 0);
    if (m_ortam.kamera && m_ortam.kamera->iletisimdeMiyim(kullaniciadi)) {
        qCInfo(lcMessenger).noquote() << "The messenger camera link with" << kullaniciadi << "reaches its 40 s limit";
        KameraKopartOrtak(true, true);
    }
}

void TLyOzel::KameraKopartOrtak(bool paketgonder, bool yaziekle)
{
    IMsnKameraBaglantisi *k = m_ortam.kamera;
    if (!k)
        return;
    const bool vardi = k->iletisimdeMiyim(kullaniciadi);
    k->iletisimdekilerdenCikart(kullaniciadi);
    if (vardi)
        qCInfo(lcMessenger).noquote() << "The messenger camera link with" << kullaniciadi << "ended:"
                                      << (paketgonder ? "cut on this side" : "cut by the other side");
    if (vardi) {
        if (paketgonder)
            genel(TLyOzelGenelProcTur::lyOKopartGonder, 0);
        if (yaziekle)
            m_yazismaAlani->YaziEkle(durumYazisi(8) + QLatin1Char(' ') +
                                         QTime::currentTime().toString(QStringLiteral("hh:mm")),
                                     true, 0xFFFF0000, false, false);
        SetCameraStripVisible(false);
    }
    k->LinkBitti(kullaniciadi);
}

bool TLyOzel::JpgStreamGoster(const QByteArray &stream, bool iletisimde)
{
    IMsnKameraBaglantisi *k = m_ortam.kamera;
    if (!k || (iletisimde && !k->iletisimdeMiyim(kullaniciadi)))
        return false;
    return k->KareGoster(kullaniciadi, stream);
}

void TLyOzel::KarsiKameraZeminRengineGec()
{
    if (m_ortam.kamera)
        m_ortam.kamera->KarsiZeminRengineGec(kullaniciadi);
}
