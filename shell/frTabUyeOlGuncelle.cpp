/*
 * Builds and runs the account form in three modes held in m_kayitTur: a plain sign-up, a sign-up
 * from a social profile and an update of an existing record. The constructor lays rows of edits,
 * pictures and labels inside a scroll box and covers them with a transparent overlay, which tells
 * a tap from a scroll and finds the tapped part in the tap list filled near the constructor's end.
 * Keyboard and assistive technology reach the same handlers through the descriptions set in
 * erisimiTanimla. Saving gathers the fields by mode and hands them to the host's login requests,
 * which answer at once with an error text or an empty string. butonbasildi is the latch shared by
 * both buttons: raised by a save or a step back, and lowered when a save fails its checks.
 */
#include "shell/frTabUyeOlGuncelle.h"
#include "shell/Yuvarla.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/ServisSayfalari.h"
#include "shell/ShellLog.h"
#include "shell/frFaceConnectUyelik.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabMisafirChatGiris.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/AcilirListe.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

using kabukolcu::R;

const QString kSecili = QStringLiteral("cins_c_960_640");
const QString kSecilmemis = QStringLiteral("cins_unc_960_640");
const QString kKabulEdildi = QStringLiteral("cbc_sozlesme_960_640");
const QString kKabulEdilmedi = QStringLiteral("cbu_sozlesme_960_640");
const QString kKontrolKarakteri = QStringLiteral("Alanlarda görünmeyen (kontrol) karakter kullanmayınız!");
constexpr int kYasIpucuMs = 3000; // how long the age hint shows

// True for a character below U+0020, for DEL (U+007F) and for Unicode format characters such as
// the zero-width joiner U+200D, which the code-range tests alone would let through. A tab (0x09)
// is caught, Turkish letters pass, and an empty string gives false.
bool KontrolKarakteriVarMi(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format)
            return true;
    return false;
}

// The y given to the new widget is a sort key, not a place. The widget is already among its
// parent's children when they are counted, so in an empty parent the first one gets 1001 and the
// next 1002, and callers set the stacking simply by the order of their calls.
QWidget *katman(QWidget *ebeveyn, const char *ad, ui::Align hiza, int en, int boy, const QMarginsF &kenar = QMarginsF())
{
    auto *w = new QWidget(ebeveyn);
    w->setObjectName(QLatin1String(ad));
    // Rows stack in the order they are made: each starts below the previous one.
    w->setGeometry(0, 1000 + ebeveyn->children().size(), en, boy);
    ui::DockLayout::place(w, ebeveyn, hiza, kenar);
    return w;
}

// The label comes back undocked and without a set size; the caller docks it and, for a left-docked
// one, sets the width first.
ui::LabelWidget *etiket(QWidget *ebeveyn, const char *ad, const QString &metin, int font, ui::AlphaColor renk)
{
    auto *l = new ui::LabelWidget(metin, ebeveyn);
    l->setObjectName(QLatin1String(ad));
    l->setFontSize(font);
    l->setColor(renk);
    return l;
}

// The overlay over the scroll box's content: it takes every press and hands it to the tab.
class TUstYuzey : public QWidget
{
public:
    TUstYuzey(TfrTabUyeOlGuncelle &tab, QWidget *ebeveyn) : QWidget(ebeveyn), m_tab(tab)
    {
        setObjectName(QStringLiteral("LyEnUstYuzey"));
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // The base handlers are not called, so the event stays accepted here and does not travel on to
    // the parent. Positions are in the overlay's own coordinates, which are also those of
    // SBIcerik, since the overlay fills it.
    void mousePressEvent(QMouseEvent *e) override { m_tab.LyEnUstYuzeyMouseDown(e->position()); }
    void mouseMoveEvent(QMouseEvent *e) override { m_tab.LyEnUstYuzeyMouseMove(e->position()); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_tab.LyEnUstYuzeyMouseUp(e->position()); }
    void leaveEvent(QEvent *) override { m_tab.LyEnUstYuzeyMouseLeave(); }

private:
    TfrTabUyeOlGuncelle &m_tab;
};

// The hidden city list: on show only while its list is open; the tab hears when it closes.
class TSehirKutusu : public QComboBox
{
public:
    TSehirKutusu(QWidget *ebeveyn, std::function<void()> kapandi) : QComboBox(ebeveyn), m_kapandi(std::move(kapandi)) {}
    // Every close of the list passes through here, whatever caused it. The visibility test lets
    // the callback run once per opening: the callback hides the box, and a further hidePopup, such
    // as the one a combo box makes while being hidden, then reports nothing.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (m_kapandi && isVisible())
            m_kapandi();
    }

private:
    std::function<void()> m_kapandi;
};

} // namespace

// The mode and the platform are fixed for the life of the form. All parts are built in every mode
// and the unwanted ones are hidden afterwards, so the other methods can use the members without
// asking which mode is on.
TfrTabUyeOlGuncelle::TfrTabUyeOlGuncelle(TfrGriZemin &griZ, TfrOyunAltYapi &kabuk, QWidget *zemin,
                                         TKayitYapGuncelleTur tur)
    : QWidget(&griZ), frGriZ(griZ), frAltYapi(kabuk), m_kayitTur(tur)
{
    // 1.
    setObjectName(QStringLiteral("frTabUyeOlGuncelle%1").arg(frAltYapi.TekilIsimNumaraVer()));
    m_uyeOlunanNick.clear();
    m_uyeOlunanSifre.clear();
    ustyuzeyBasili = false;
    butonbasildi = false;
    sozlesmekabul = false;
    // Starts with Bay chosen, unlike the guest tab, whose value 2 means not chosen; a save from
    // this form therefore always carries a gender.
    cinsiyet = 0;
    if (m_kayitTur == ktYeniKayitFace)
        m_profil = frGriZ.GirisIstekleri().SosyalProfil();

    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    const bool guncelleme = m_kayitTur == ktGuncelle;
    const bool yeniKayit = !guncelleme;
    const bool mobil = IsMobilePlatform(frAltYapi.MyPlatForm());
    // True only on iOS while UygulamaOnaybekliyor is set. It hides the name, gender, age and city
    // rows further down and keeps them out of the tap list.
    const bool inceleme = mobil && frAltYapi.MyPlatForm() == xxIOS && frAltYapi.WebdenAyar.UygulamaOnaybekliyor;

    // 2. Bands, the button row and the terms lines (bottom), the scroll box (the rest).
    LayoutUst = katman(this, "LayoutUst", ui::Align::MostTop, 10, R(12 * Y));
    LayoutSag = katman(this, "LayoutSag", ui::Align::MostRight, R(21 * X), 10);
    LayoutSol = katman(this, "LayoutSol", ui::Align::MostLeft, R(25 * X), 10);
    LyKaydetGeri = katman(this, "LyKaydetGeri", ui::Align::Bottom, 10, R(49 * Y));
    const int terimFont = R(frAltYapi.CihazaGoreFontVer(11));
    lyGenelKullanimGizlilik2 = katman(this, "lyGenelKullanimGizlilik2", ui::Align::Bottom, 10, R(16 * Y));
    lyGenelKullanimGizlilik1 = katman(this, "lyGenelKullanimGizlilik1", ui::Align::Bottom, 10, R(16 * Y));
    L1 = etiket(lyGenelKullanimGizlilik1, "L1", QStringLiteral("Kaydete basarak "), terimFont, 0xFF353232);
    L2 = etiket(lyGenelKullanimGizlilik1, "L2", QStringLiteral("Genel Kullanım"), terimFont, 0xFF1E64C8);
    L3 = etiket(lyGenelKullanimGizlilik1, "L3", QStringLiteral(" ve"), terimFont, 0xFF353232);
    L4 = etiket(lyGenelKullanimGizlilik1, "L4", QStringLiteral("Gizlilik"), terimFont, 0xFF1E64C8);
    // Each piece is as wide as its own text plus one pixel, so the four, docked side by side, read
    // as one sentence in which two words can be pressed separately.
    for (ui::LabelWidget *l : {L1, L2, L3, L4}) {
        l->resize(l->textWidth() + 1, R(16 * Y));
        ui::DockLayout::place(l, lyGenelKullanimGizlilik1, ui::Align::Left);
    }
    // These lines lie outside the scroll box, so the tap overlay never sees them; their presses
    // come through eventFilter instead.
    for (ui::LabelWidget *l : {L2, L4}) {
        l->setHitTest(true);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    Label1 = etiket(lyGenelKullanimGizlilik2, "Label1", QStringLiteral("politikasını kabul etmiş olursunuz."), terimFont,
                    0xFF353232);
    ui::DockLayout::place(Label1, lyGenelKullanimGizlilik2, ui::Align::Client);

    SB = new QScrollArea(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setFrameShape(QFrame::NoFrame);
    SB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not size the content itself: icerikYuksekliginiAyarla computes the
    // height from the visible rows.
    SB->setWidgetResizable(false);
    SB->viewport()->setAutoFillBackground(false);
    SB->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    ui::DockLayout::place(SB, this, ui::Align::Client, QMarginsF(0, 0, 0, R(4 * Y)));
    SBIcerik = new QWidget;
    SBIcerik->setObjectName(QStringLiteral("SBIcerik"));
    SBIcerik->setAutoFillBackground(false);
    SBIcerik->resize(300, 600);
    // SBIcerik was made without a parent; setWidget passes it to the scroll area, which deletes
    // it.
    SB->setWidget(SBIcerik);
    // The viewport can change width while the form does not, for instance when the vertical scroll
    // bar appears; eventFilter then fits the rows to the new width.
    SB->viewport()->installEventFilter(this);

    // 3, 4. The rows and their edits.
    const int satirH = R(34 * Y);
    const int alt = R(4 * Y);
    const int font = R(16 * Y);
    const QMarginsF altKenar(0, 0, 0, alt);
    LyAd = katman(SBIcerik, "LyAd", ui::Align::Top, 10, satirH, altKenar);
    LySoyad = katman(SBIcerik, "LySoyad", ui::Align::Top, 10, satirH, altKenar);
    LyNick = katman(SBIcerik, "LyNick", ui::Align::Top, 10, satirH, altKenar);
    const int cinsH = R(72 * Y / 2);
    LyCinsiyet = katman(SBIcerik, "LyCinsiyet", ui::Align::Top, 10, cinsH);
    LyYas = katman(SBIcerik, "LyYas", ui::Align::Top, 10, satirH, altKenar);
    LySehir = katman(SBIcerik, "LySehir", ui::Align::Top, 10, satirH, altKenar);
    LyEmail = katman(SBIcerik, "LyEmail", ui::Align::Top, 10, satirH, altKenar);
    LyTekrarEmail = katman(SBIcerik, "LyTekrarEmail", ui::Align::Top, 10, satirH, altKenar);

    EAd = new TMyEdit(LyAd, ui::Align::Client, true, GetUiText(18), 30, font);
    EAd->setObjectName(QStringLiteral("EAd"));
    Esoyad = new TMyEdit(LySoyad, ui::Align::Client, true, GetUiText(19), 30, font);
    Esoyad->setObjectName(QStringLiteral("Esoyad"));
    ENick = new TMyEdit(LyNick, ui::Align::Client, true, QStringLiteral("Nick"), 15, font);
    ENick->setObjectName(QStringLiteral("ENick"));
    EYas = new TMyEdit(LyYas, ui::Align::Client, true, GetUiText(16), 2, font);
    EYas->setObjectName(QStringLiteral("EYas"));
    ESehirler = new TMyEdit(LySehir, ui::Align::Client, true, GetUiText(17), 35, font);
    ESehirler->setObjectName(QStringLiteral("ESehirler"));
    // The city is never typed: its text comes from the list, from the registered record or from
    // the fixed value set while inceleme holds.
    ESehirler->setReadOnly(true);
    ESehirler->setFocusPolicy(Qt::NoFocus);
    CbSehirgizli = new TSehirKutusu(LySehir, [this] { SehirListesiKapandi(); });
    CbSehirgizli->setObjectName(QStringLiteral("CbSehirgizli"));
    CbSehirgizli->addItems(TfrTabMisafirChatGiris::SehirListesi());
    // A filled combo box would otherwise start on its first entry, which would look like a city
    // already chosen.
    CbSehirgizli->setCurrentIndex(-1);
    CbSehirgizli->setMaxVisibleItems(12);
    ui::AcilirListeyiPenceredeTut(CbSehirgizli);
    CbSehirgizli->setAccessibleName(GetUiText(17));
    CbSehirgizli->setVisible(false);
    // activated reports a choice by the user, also when the same city is picked again, and stays
    // silent for the setCurrentIndex calls made from code.
    connect(CbSehirgizli, &QComboBox::activated, this, [this](int i) { CbSehirgizliChange(i); });

    // The last two edits change their meaning with the mode. In an update EEMail holds the
    // password and EEMailTekrar the e-mail; in a plain sign-up they are the e-mail and its repeat;
    // in a social sign-up they are the password and its repeat. KaydetTiklandi, the destructor and
    // KayitlariDoldur rely on this same mapping and must change together with it.
    switch (m_kayitTur) {
    case ktGuncelle:
        EEMail = new TMyEdit(LyEmail, ui::Align::Client, true, GetUiText(9), 15, font);
        EEMail->setEchoMode(QLineEdit::Password);
        EEMail->setReadOnly(true);
        EEMail->setFocusPolicy(Qt::NoFocus);
        EEMailTekrar = new TMyEdit(LyTekrarEmail, ui::Align::Client, true, GetUiText(20), 35, font);
        break;
    case ktYeniKayitNormal:
        EEMail = new TMyEdit(LyEmail, ui::Align::Client, true, GetUiText(20), 35, font);
        EEMailTekrar = new TMyEdit(LyTekrarEmail, ui::Align::Client, true, GetUiText(21), 35, font);
        break;
    case ktYeniKayitFace:
        EEMail = new TMyEdit(LyEmail, ui::Align::Client, true, GetUiText(9), 15, font);
        EEMail->setEchoMode(QLineEdit::Password);
        EEMailTekrar = new TMyEdit(LyTekrarEmail, ui::Align::Client, true, GetUiText(545), 15, font);
        EEMailTekrar->setEchoMode(QLineEdit::Password);
        break;
    }
    EEMail->setObjectName(QStringLiteral("EEMail"));
    EEMailTekrar->setObjectName(QStringLiteral("EEMailTekrar"));

    // Return moves on through the form; the last field drops the focus.
    auto sonraki = [this](TMyEdit *e, QWidget *hedef) {
        connect(e, &QLineEdit::returnPressed, this, [e, hedef] {
            if (!e->hasFocus())
                return;
            // Tested at the moment of the key press, not when the link is made. In an update ENick
            // is disabled, so Return in Esoyad drops the focus just as a null target does.
            if (hedef && hedef->isEnabled() && hedef->focusPolicy() != Qt::NoFocus)
                hedef->setFocus(Qt::OtherFocusReason);
            else
                e->clearFocus();
        });
    };
    sonraki(EAd, Esoyad);
    sonraki(Esoyad, ENick);
    sonraki(ENick, nullptr);
    sonraki(EEMail, EEMailTekrar);
    sonraki(EEMailTekrar, nullptr);
    // After the age comes a list, not an edit: the keyboard is put away first so that it does not
    // stand over the list, and SehirListesiKapandi later leaves the focus on the city field.
    connect(EYas, &QLineEdit::returnPressed, this, [this] {
        if (!EYas->hasFocus())
            return;
        frAltYapi.KlavyeYokEtOrtak();
        EYas->clearFocus();
        SehirListesiniAc();
    });
    // The age is digits only: a letter (a desktop keyboard has them, assistive technology or voice
    // input may set one) never stays in the field, and the age hint says why for 3 s. The hint is
    // the field's own, under it and never taking a press (a toast would lie over the field and
    // take the clicks meant for it); the typing goes on. Queued: shown once the field holds its
    // new text.
    EYas->setKarakterKurali([](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); },
                            [this] {
                                // EYas is the context object of the queued call, so the call is
                                // dropped if the field is destroyed before it runs.
                                QMetaObject::invokeMethod(
                                        EYas, [this] { EYas->IpucuGoster(GetUiText(48), kYasIpucuMs); },
                                        Qt::QueuedConnection);
                            });

    // The nick and the e-mail are shown but cannot be changed in an update. The agreement row is
    // hidden in this mode, so nothing could tick it, and acceptance is set here for the value that
    // KaydetTiklandi passes on.
    if (guncelleme) {
        ENick->setEnabled(false);
        EEMailTekrar->setEnabled(false);
        sozlesmekabul = true;
    }

    // 5. Gender row.
    lycinsiyetsag = katman(LyCinsiyet, "lycinsiyetsag", ui::Align::Right, 10, cinsH);
    Lycinsiyetsol = katman(LyCinsiyet, "Lycinsiyetsol", ui::Align::Client, 10, cinsH);
    const int cinsFont = R(frAltYapi.CihazaGoreFontVer(14));
    // Keeps the picture's proportion of 69 to 72: a row 72 high gives a width of 69.
    const int cinsResimW = R(69.0 * cinsH / 72.0);
    auto cinsiyetParcasi = [&](QWidget *yer, ui::ImageWidget *&resim, ui::LabelWidget *&yazi, const QString &metin,
                               const char *resimAd, const char *etiketAd) {
        resim = new ui::ImageWidget(yer);
        resim->setObjectName(QLatin1String(resimAd));
        resim->setWrapMode(ui::ImageWidget::WrapMode::Fit);
        resim->resize(cinsResimW, cinsH);
        ui::DockLayout::place(resim, yer, ui::Align::Left);
        yazi = etiket(yer, etiketAd, metin, cinsFont, 0xFF353232);
        ui::DockLayout::place(yazi, yer, ui::Align::Client, QMarginsF(R(4 * X), 0, 0, 0));
    };
    cinsiyetParcasi(Lycinsiyetsol, iBay, LBay, GetUiText(283), "iBay", "LBay");
    cinsiyetParcasi(lycinsiyetsag, iBayan, Lbayan, GetUiText(15), "iBayan", "Lbayan");
    // Only the profile value 1 moves the choice to Bayan; any other value leaves Bay.
    if (m_kayitTur == ktYeniKayitFace && m_profil.gender == 1)
        cinsiyet = 1;
    resimYukle(iBay, cinsiyet == 0 ? kSecili : kSecilmemis);
    resimYukle(iBayan, cinsiyet == 1 ? kSecili : kSecilmemis);

    // 6. Agreement row.
    const int h = R(72 * Y / 2);
    // The height is the title line plus the picture below it: with Y at 1 that is 17 + 36 = 53,
    // with a gap of 4 above and below.
    Lysozlesme = katman(SBIcerik, "Lysozlesme", ui::Align::Top, 10, R(17 * Y) + h, QMarginsF(0, alt, 0, alt));
    LysozlesmeUst = katman(Lysozlesme, "LysozlesmeUst", ui::Align::Top, 10, R(17 * Y));
    const int sozFont = R(frAltYapi.CihazaGoreFontVer(10));
    LsozlesmeLink = etiket(LysozlesmeUst, "LsozlesmeLink", GetUiText(27), sozFont, 0xFF1E64C8);
    LsozlesmeLink->setCursor(Qt::PointingHandCursor);
    ui::DockLayout::place(LsozlesmeLink, LysozlesmeUst, ui::Align::Client);
    isozlesme = new ui::ImageWidget(Lysozlesme);
    isozlesme->setObjectName(QStringLiteral("isozlesme"));
    isozlesme->setWrapMode(ui::ImageWidget::WrapMode::Fit);
    isozlesme->resize(R(h * 68.0 / 72.0), h);
    ui::DockLayout::place(isozlesme, Lysozlesme, ui::Align::Left);
    resimYukle(isozlesme, kKabulEdilmedi);
    LsozlesmeAciklama = etiket(Lysozlesme, "LsozlesmeAciklama", GetUiText(26), sozFont, 0xFF353232);
    LsozlesmeAciklama->setWordWrap(true);
    ui::DockLayout::place(LsozlesmeAciklama, Lysozlesme, ui::Align::Client, QMarginsF(R(4 * X), 0, 0, 0));
    if (guncelleme)
        Lysozlesme->setVisible(false);

    // The tap overlay over the rows.
    LyEnUstYuzey = new TUstYuzey(*this, SBIcerik);
    ui::DockLayout::place(LyEnUstYuzey, SBIcerik, ui::Align::Contents);

    // 7. Parent and place (the host hides its own back button for this tab).
    if (zemin && zemin != parentWidget())
        setParent(zemin);
    frGriZ.FrameYerlestir(this);

    // 8. The button row.
    iGeri = new TMyImageButton(QStringLiteral("iGeri"), LyKaydetGeri, &frAltYapi.ResimOnbellegi(), 0, 0, 10,
                               LyKaydetGeri->height(), QStringLiteral("geri") + frAltYapi.KaynakStrVer(),
                               QStringLiteral("geri_p") + frAltYapi.KaynakStrVer(), [this](const QString &) {
                                   if (!butonbasildi)
                                       GeriOrtak();
                               });
    iGeri->setObjectName(QStringLiteral("iGeri"));
    iGeri->setAccessibleName(QStringLiteral("Geri"));
    iKaydet = new TMyImageButton(QStringLiteral("iKaydet"), LyKaydetGeri, &frAltYapi.ResimOnbellegi(), 0, 0, 10,
                                 LyKaydetGeri->height(), QStringLiteral("kaydet") + frAltYapi.KaynakStrVer(),
                                 QStringLiteral("kaydet_p") + frAltYapi.KaynakStrVer(), [this](const QString &) {
                                     if (!butonbasildi)
                                         KaydetTiklandi();
                                 });
    iKaydet->setObjectName(QStringLiteral("iKaydet"));
    iKaydet->setAccessibleName(QStringLiteral("Kaydet"));
    // Both buttons were created 10 wide at x = 0; this call gives them their real width and puts
    // them at the two ends of the row.
    butonlariYerlestir();

    // 9. The right half of the gender row; no banner over the form.
    frAltYapi.ReklamGosterGosterme(false, false);

    // 10. Platform adjustments.
    const bool terimler = mobil && yeniKayit;
    lyGenelKullanimGizlilik1->setVisible(terimler);
    lyGenelKullanimGizlilik2->setVisible(terimler);
    if (mobil && yeniKayit) {
        LyAd->setVisible(false);
        LySoyad->setVisible(false);
        const bool face = m_kayitTur == ktYeniKayitFace;
        // The name rows are hidden here, so the user cannot fill them. The profile's names or an
        // underscore go in instead, and KaydetTiklandi reads them like typed text.
        EAd->setText(face ? m_profil.first_name : QStringLiteral("_"));
        Esoyad->setText(face ? m_profil.last_name : QStringLiteral("_"));
    }
    if (mobil) {
        // On mobile a new account accepts by pressing "Kaydet", as the two terms lines say, so the
        // tick row is hidden and acceptance counts as given.
        Lysozlesme->setVisible(false);
        sozlesmekabul = true;
    }
    if (inceleme) {
        for (QWidget *w : {LyAd, LySoyad, LyCinsiyet, LyYas, LySehir})
            w->setVisible(false);
        // The hidden age and city rows still take part in the save, so a new account gets fixed
        // values for them. An update is left alone, as KayitlariDoldur fills its fields.
        if (yeniKayit) {
            EYas->setText(QStringLiteral("25"));
            ESehirler->setText(QStringLiteral("İstanbul"));
        }
    }
    // On the desktop the rows stay on show, so the profile's names are only a starting text that
    // the user may change.
    if (!mobil && m_kayitTur == ktYeniKayitFace) {
        EAd->setText(m_profil.first_name);
        Esoyad->setText(m_profil.last_name);
    }

    // 11. The tap list.
    if (!inceleme && (!mobil || guncelleme)) {
        liste.emplace_back(EAd);
        liste.emplace_back(Esoyad);
    }
    // The nick is listed in an update too; it is disabled there, and LyEnUstYuzeyMouseUp ignores a
    // tap on a disabled edit.
    liste.emplace_back(ENick);
    if (!inceleme)
        liste.emplace_back(EYas);
    liste.emplace_back(EEMail);
    liste.emplace_back(EEMailTekrar);
    if (!inceleme) {
        liste.emplace_back(ESehirler);
        liste.emplace_back(LBay);
        liste.emplace_back(Lbayan);
    }
    if (yeniKayit && !mobil) {
        // The order matters, because the first match wins. A label or picture answers for its
        // whole parent, and the parent of LsozlesmeAciklama and isozlesme also contains the title
        // line. With the link listed after them, a tap on the title would toggle the tick instead
        // of opening the page.
        liste.emplace_back(LsozlesmeLink);
        liste.emplace_back(LsozlesmeAciklama);
        liste.emplace_back(isozlesme);
    }
    if (!inceleme) {
        liste.emplace_back(iBay);
        liste.emplace_back(iBayan);
    }

    erisimiTanimla();

    icerikYuksekliginiAyarla();
    show();
    // Only a desktop sign-up without a name gets here: on mobile the name row of a new account is
    // hidden, and an update waits for its record.
    if (EAd->isVisibleTo(this) && EAd->text().isEmpty() && !guncelleme)
        EAd->setFocus(Qt::OtherFocusReason);
}

TfrTabUyeOlGuncelle::~TfrTabUyeOlGuncelle()
{
    liste.clear();
    // The passwords typed here go with the form.
    if (EEMail && m_kayitTur != ktYeniKayitNormal)
        EEMail->clear();
    // EEMailTekrar is a password field only in the social mode; in the other two it holds an
    // e-mail.
    if (EEMailTekrar && m_kayitTur == ktYeniKayitFace)
        EEMailTekrar->clear();
    ilksifre.clear();
    m_uyeOlunanSifre.clear();
}

// Gives eight names: the four gender and agreement pictures as they are, and the four button
// pictures with S added, so that "geri" becomes "geri" + S. S has to equal KaynakStrVer() for the
// names to match those the constructor loads.
QStringList TfrTabUyeOlGuncelle::KaynakAdlari(const QString &S)
{
    QStringList l{kSecili, kSecilmemis, kKabulEdildi, kKabulEdilmedi};
    for (const char *a : {"geri", "geri_p", "kaydet", "kaydet_p"})
        l.append(QLatin1String(a) + S);
    return l;
}

void TfrTabUyeOlGuncelle::resimYukle(ui::ImageWidget *resim, const QString &ad)
{
    resim->loadByName(ad, true, &frAltYapi.ResimOnbellegi());
}

// Fits the scroll content to the viewport's width and to the rows on show. It must run again after
// any change of width or of a row's visibility, or the scroll range no longer matches the rows.
void TfrTabUyeOlGuncelle::icerikYuksekliginiAyarla()
{
    if (!SB || !SBIcerik)
        return;
    const int w = SB->viewport()->width();
    // A height of 2000 gives the rows room to stack freely while they are measured; the real
    // height is set below.
    SBIcerik->resize(w, 2000);
    ui::DockLayout::realign(SBIcerik);
    int enAlt = 0;
    for (QWidget *r : {LyAd, LySoyad, LyNick, LyCinsiyet, LyYas, LySehir, LyEmail, LyTekrarEmail, Lysozlesme}) {
        // isHidden asks about the row's own flag. isVisible would be false for every row until the
        // form itself is shown, and the height would come out as 0.
        if (r->isHidden())
            continue;
        enAlt = std::max(enAlt, r->geometry().bottom() + 1 + int(ui::DockLayout::marginsOf(r).bottom()));
    }
    // QRect::bottom() is one less than y + height, hence the + 1 in the loop. A row at y = 100
    // that is 34 high with a bottom margin of 4 ends at 133 + 1 + 4 = 138. The realign that
    // follows also brings the overlay down to the final size.
    SBIcerik->resize(w, enAlt);
    ui::DockLayout::realign(SBIcerik);
    // Half of what remains after taking off half of LayoutSol's width: a row of 300 with a
    // LayoutSol of 20 gives (300 - 10) / 2 = 145. It needs the row's new width, so it comes after
    // the realign above, and the next call lets the left half take the rest.
    if (lycinsiyetsag && LayoutSol)
        lycinsiyetsag->resize(R((LyCinsiyet->width() - LayoutSol->width() / 2.0) / 2.0), lycinsiyetsag->height());
    ui::DockLayout::realign(LyCinsiyet);
}

void TfrTabUyeOlGuncelle::butonlariYerlestir()
{
    // The form can be resized during construction, when it is put in place before the buttons
    // exist.
    if (!iGeri || !iKaydet)
        return;
    // The row's width is read just below, so the docking has to be brought up to date first.
    ui::DockLayout::realign(this);
    const int satirW = LyKaydetGeri->width();
    const int h = LyKaydetGeri->height();
    // The width follows the height at 104 to 49. When two such buttons would not leave 5 pixels
    // between them, they share the row: at a height of 49 and a row of 205, 2 * 104 = 208 is more
    // than 200, so each becomes 100 wide.
    int w = R(104.0 * h / 49.0);
    if (2 * w > satirW - 5)
        w = R((satirW - 5) / 2.0);
    iGeri->setGeometry(0, 0, w, h);
    iKaydet->setGeometry(satirW - w, 0, w, h);
}

// What the keyboard and assistive technology reach. The form's pictures and labels are drawn
// under the tap overlay, so each part a user must fill is described where it is drawn: the
// city field is a list that opens with Return or Space, the two halves of the gender row are
// the choices "Bay" and "Bayan", the agreement picture is its check box (Space ticks it, Return
// saves) and the agreement's title a link. Tab follows the form from the top down, then the
// bottom row as it is seen: the back button on the left, "Kaydet" on the right.
void TfrTabUyeOlGuncelle::erisimiTanimla()
{
    // The callbacks hold a weak pointer, so one that is called after the form is gone gives an
    // empty text or does nothing.
    QPointer<TfrTabUyeOlGuncelle> ben(this);
    {
        ui::ErisimTanimi t;
        t.rol = QAccessible::ComboBox;
        t.ad = [] { return GetUiText(17); };
        t.deger = [ben] { return ben ? ben->ESehirler->text() : QString(); };
        // While the list is open it stands over the field and is the one city list on show.
        t.durum = [ben](QAccessible::State &s) {
            if (ben && ben->CbSehirgizli->isVisible())
                s.invisible = true;
        };
        t.bas = [ben] {
            if (ben && !ben->CbSehirgizli->isVisible())
                ben->SehirListesiniAc();
        };
        ui::erisimTanimla(ESehirler, std::move(t));
    }
    const auto secenek = [ben](QWidget *yarim, bool bay, const QString &ad) {
        yarim->setAccessibleName(ad);
        ui::ErisimTanimi t;
        t.rol = QAccessible::RadioButton;
        t.yaprak = true;
        t.durum = [ben, bay](QAccessible::State &s) {
            s.checkable = true;
            s.checked = ben && ben->cinsiyet == (bay ? 0 : 1);
        };
        // Takes the same path as a tap, so the value, the pictures and the change notices stay in
        // step; choosing the half that is already chosen changes nothing.
        t.degistir = [ben, bay] {
            if (ben)
                ben->CinsiyetClickOrtak(bay);
        };
        ui::erisimTanimla(yarim, std::move(t));
    };
    secenek(Lycinsiyetsol, true, GetUiText(283));
    secenek(lycinsiyetsag, false, GetUiText(15));
    {
        isozlesme->setAccessibleName(GetUiText(26));
        ui::ErisimTanimi t;
        t.rol = QAccessible::CheckBox;
        t.durum = [ben](QAccessible::State &s) {
            s.checkable = true;
            s.checked = ben && ben->sozlesmekabul;
        };
        t.degistir = [ben] {
            if (ben)
                ben->isozlesmeClick();
        };
        ui::erisimTanimla(isozlesme, std::move(t));
    }
    {
        ui::ErisimTanimi t;
        t.rol = QAccessible::Link;
        t.yaprak = true;
        t.bas = [ben] {
            if (ben)
                ben->LsozlesmeLinkClick();
        };
        ui::erisimTanimla(LsozlesmeLink, std::move(t));
    }
    if (m_kayitTur == ktGuncelle) {
        // The update's password field is not typed into: Return or Space starts the new
        // password's pair of questions, as a tap does.
        ui::ErisimTanimi t;
        t.rol = QAccessible::PushButton;
        t.ad = [] { return GetUiText(9); };
        t.bas = [ben] {
            if (ben)
                ben->SifreDegistirBaslat();
        };
        ui::erisimTanimla(EEMail, std::move(t));
    }
    ui::erisimVarsayilanDugmesi(this, iKaydet);

    const QList<QWidget *> sira{EAd,     Esoyad,       ENick,         Lycinsiyetsol, lycinsiyetsag,
                                EYas,    ESehirler,    EEMail,        EEMailTekrar,  LsozlesmeLink,
                                isozlesme, iGeri,      iKaydet};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back: EAd to Esoyad, then Esoyad to ENick. Qt passes over hidden and disabled
    // widgets, so one list serves every mode.
    for (qsizetype i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
    // The form's scroll area is no stop of its own: the fields inside take the keyboard, and
    // the area scrolls to the one that has it.
    SB->setFocusPolicy(Qt::NoFocus);
}

void TfrTabUyeOlGuncelle::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The buttons come first: that step docks the whole form again, and the content is then
    // measured against the scroll box's new width.
    butonlariYerlestir();
    icerikYuksekliginiAyarla();
}

// ---------------------------------------------------------------- the tap overlay

void TfrTabUyeOlGuncelle::LyEnUstYuzeyMouseDown(const QPointF &p)
{
    FrameMouseDown();
    // Two positions are kept on purpose. yy is in overlay coordinates and serves the tap test
    // while the content is still at rest. m_sonY is global, because the overlay moves with the
    // content during a scroll and its local coordinates would shift under a resting pointer.
    yy = p.y();
    m_sonY = LyEnUstYuzey->mapToGlobal(p).y();
    ustyuzeyBasili = true;
    m_suruklemeVar = true;
}

void TfrTabUyeOlGuncelle::LyEnUstYuzeyMouseMove(const QPointF &p)
{
    if (!m_suruklemeVar)
        return;
    // Once the pointer has moved kKaydirmaEsigi or more up or down, the gesture stays a scroll
    // until release, even if the pointer returns to where it started.
    if (std::abs(p.y() - yy) >= kKaydirmaEsigi)
        ustyuzeyBasili = false;
    if (ustyuzeyBasili)
        return;
    // The gesture is a scroll: the content follows the pointer.
    const double g = LyEnUstYuzey->mapToGlobal(p).y();
    QScrollBar *b = SB->verticalScrollBar();
    // Moving the pointer up by 12 makes the difference -12 and raises the scroll value by 12; the
    // scroll bar keeps the value within its range. On the first step m_sonY is still the press
    // position, so the distance covered before the threshold is made up at once.
    b->setValue(b->value() - int(std::lround(g - m_sonY)));
    m_sonY = g;
}

void TfrTabUyeOlGuncelle::LyEnUstYuzeyMouseLeave()
{
    // Leaving the overlay ends both the possible tap and the scroll; a new press is needed to go
    // on.
    ustyuzeyBasili = false;
    m_suruklemeVar = false;
}

QWidget *TfrTabUyeOlGuncelle::DokunulanKontrol(const QPointF &p) const
{
    // Returns the first entry in list order whose area holds p, or null when none does. Parts that
    // were destroyed or are hidden are skipped, so a tap cannot reach a row the mode has put away.
    for (const QPointer<QWidget> &k : liste) {
        QWidget *w = k.data();
        if (!w || !w->isVisibleTo(SBIcerik))
            continue;
        // Labels and images answer for the layout that holds them.
        QWidget *alan = qobject_cast<TMyEdit *>(w) ? w : w->parentWidget();
        const QRect r(alan->mapTo(SBIcerik, QPoint(0, 0)), alan->size());
        // The right and bottom edges count as inside, so a point on the border of two touching
        // areas belongs to the one listed earlier; between the gender halves that is Bay.
        if (p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height())
            return w;
    }
    return nullptr;
}

void TfrTabUyeOlGuncelle::LyEnUstYuzeyMouseUp(const QPointF &p)
{
    m_suruklemeVar = false;
    // ustyuzeyBasili is false here after a scroll or after the pointer has left, and the release
    // then does nothing.
    if (!ustyuzeyBasili || liste.empty())
        return;
    ustyuzeyBasili = false;
    QWidget *w = DokunulanKontrol(p);
    if (!w)
        return;
    // This case and the next must come before the general edit case: ESehirler and EEMail are
    // TMyEdit objects as well and would merely receive the focus.
    if (w == ESehirler) {
        frAltYapi.KlavyeYokEtOrtak();
        SehirListesiniAc();
        return;
    }
    if (w == EEMail && m_kayitTur == ktGuncelle) {
        SifreDegistirBaslat();
        return;
    }
    if (auto *e = qobject_cast<TMyEdit *>(w)) {
        if (e->isEnabled()) {
            e->setFocus(Qt::MouseFocusReason);
            e->setCursorPosition(e->text().size());
        }
        return;
    }
    if (w == LBay || w == iBay)
        CinsiyetClickOrtak(true);
    else if (w == Lbayan || w == iBayan)
        CinsiyetClickOrtak(false);
    else if (w == LsozlesmeLink)
        LsozlesmeLinkClick();
    else if (w == LsozlesmeAciklama || w == isozlesme)
        isozlesmeClick();
}

// ---------------------------------------------------------------- rows

void TfrTabUyeOlGuncelle::CinsiyetClickOrtak(bool BayTiklandi)
{
    frAltYapi.KlavyeYokEtOrtak();
    const uint8_t secim = BayTiklandi ? 0 : 1;
    // Without a change there is no picture to reload and no notice to send to assistive
    // technology.
    if (cinsiyet == secim)
        return;
    cinsiyet = secim;
    resimYukle(iBay, cinsiyet == 0 ? kSecili : kSecilmemis);
    resimYukle(iBayan, cinsiyet == 1 ? kSecili : kSecilmemis);
    // The flag names which state changed, not its new value; isozlesmeClick sets it in the same
    // way when the tick is removed. Both halves are told, since choosing one clears the other.
    QAccessible::State degisen;
    degisen.checked = true;
    ui::erisimDurumuDegisti(Lycinsiyetsol, degisen);
    ui::erisimDurumuDegisti(lycinsiyetsag, degisen);
}

void TfrTabUyeOlGuncelle::isozlesmeClick()
{
    sozlesmekabul = !sozlesmekabul;
    resimYukle(isozlesme, sozlesmekabul ? kKabulEdildi : kKabulEdilmedi);
    QAccessible::State degisen;
    degisen.checked = true;
    ui::erisimDurumuDegisti(isozlesme, degisen);
}

void TfrTabUyeOlGuncelle::LsozlesmeLinkClick()
{
    // The agreement page in the browser; over https (the page is the same on both).
    const bool mobil = IsMobilePlatform(frAltYapi.MyPlatForm());
    const QString adres = ServisSayfasiAdresi(mobil ? QStringLiteral("/zqmobil/genelsozlesme.htm")
                                                    : QStringLiteral("/genelsozlesme.htm"),
                                              true);
    if (!OpenUrlInBrowser(adres))
        AdresAcilamadiBildir(frAltYapi.MyDialog());
}

void TfrTabUyeOlGuncelle::L2Click()
{
    const QString adres = ServisSayfasiAdresi(QStringLiteral("/genelsozlesme.htm"), true);
    // When sayfaGoster is set it receives the address and the built-in page window stays closed;
    // L4Click follows the same rule.
    if (sayfaGoster)
        sayfaGoster(adres);
    else
        TfrFaceConnectUyelik::Goster(frAltYapi, adres, {}, L2->text());
}

void TfrTabUyeOlGuncelle::L4Click()
{
    const QString adres = ServisSayfasiAdresi(QStringLiteral("/gizlilik2.htm"), true);
    if (sayfaGoster)
        sayfaGoster(adres);
    else
        TfrFaceConnectUyelik::Goster(frAltYapi, adres, {}, L4->text());
}

void TfrTabUyeOlGuncelle::CbSehirgizliChange(int indis)
{
    // An index outside the list, such as -1, leaves the city as it was but still closes the list.
    if (indis >= 0 && indis < CbSehirgizli->count()) {
        ESehirler->setText(CbSehirgizli->itemText(indis));
        ui::erisimAdiDegisti(ESehirler);
    }
    // Must come before the box is hidden: the close is reported to SehirListesiKapandi only while
    // the box is visible, and that method takes care of the focus.
    CbSehirgizli->hidePopup();
    CbSehirgizli->setVisible(false);
}

void TfrTabUyeOlGuncelle::SehirListesiniAc()
{
    // Both widgets are children of LySehir, so the field's geometry fits the box unchanged. The
    // box has to be visible before its list opens, because the list is placed by it and its
    // closing is reported only for a visible box.
    CbSehirgizli->setGeometry(ESehirler->geometry());
    CbSehirgizli->setVisible(true);
    CbSehirgizli->raise();
    CbSehirgizli->showPopup();
}

void TfrTabUyeOlGuncelle::SehirListesiKapandi()
{
    // The box is on show only while its list is open, however the list closed (a city chosen,
    // Escape, a press outside). A list opened from the age field's Return, which left the
    // form without a focused field, leaves the keyboard on the city field.
    CbSehirgizli->setVisible(false);
    QWidget *odak = window()->focusWidget();
    // A focus that already sits on another part of this form is left there; one that is missing,
    // on the box or outside the form moves to the city field.
    if (isVisible() && (!odak || odak == CbSehirgizli || !isAncestorOf(odak)))
        ESehirler->setFocus(Qt::OtherFocusReason);
}

void TfrTabUyeOlGuncelle::FrameMouseDown() { frAltYapi.KlavyeYokEtOrtak(); }

void TfrTabUyeOlGuncelle::mousePressEvent(QMouseEvent *e)
{
    FrameMouseDown();
    QWidget::mousePressEvent(e);
}

bool TfrTabUyeOlGuncelle::eventFilter(QObject *o, QEvent *e)
{
    if (SB && o == SB->viewport() && e->type() == QEvent::Resize) {
        // Setting the content's height can show or hide the scroll bar and so resize the viewport
        // again; comparing the widths ends that round as soon as they agree. Returning false lets
        // the scroll area handle the event as well.
        if (SBIcerik && SBIcerik->width() != SB->viewport()->width())
            icerikYuksekliginiAyarla();
        return false;
    }
    if ((o == L2 || o == L4) && e->type() == QEvent::MouseButtonRelease) {
        auto *w = static_cast<QWidget *>(o);
        // A press that is dragged off the words and released outside does not open the page,
        // though the release is consumed either way.
        if (w->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
            if (o == L2)
                L2Click();
            else
                L4Click();
        }
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- change password (update)

void TfrTabUyeOlGuncelle::SifreDegistirBaslat()
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return;
    // Asks for the new password under the Id "1"; the answer comes later in SifreCevabi, which
    // asks the second question under "2".
    d->MyInputDialog(GetUiText(92), 0, QStringLiteral("1"), 15, true, true, this,
                     [this](const QString &Id, TDialogResult_ sonuc, const QString &deger) {
                         SifreCevabi(Id, sonuc == drTamam, deger);
                     },
                     1);
}

void TfrTabUyeOlGuncelle::SifreCevabi(const QString &Id, bool tamam, const QString &deger)
{
    // Cancelling or leaving either question empty ends the change, and EEMail keeps the password
    // it had.
    if (!tamam || deger.isEmpty())
        return;
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (Id == QLatin1String("1")) {
        ilksifre = deger;
        if (d)
            d->MyInputDialog(GetUiText(93), 0, QStringLiteral("2"), 15, true, true, this,
                             [this](const QString &Id2, TDialogResult_ sonuc, const QString &deger2) {
                                 SifreCevabi(Id2, sonuc == drTamam, deger2);
                             },
                             1);
    } else if (Id == QLatin1String("2")) {
        // Only two equal answers reach EEMail, from where the next save reads the password;
        // nothing is sent at this point. Unequal answers bring up a hint and the user has to start
        // again. The first answer is dropped in both cases.
        if (deger == ilksifre) {
            EEMail->setText(deger);
        } else if (d) {
            d->TimerMyShowHint(GetUiText(94), 6000, ztZemineTiklanincaBeniYokEt, 1);
        }
        ilksifre.clear();
    }
}

// ---------------------------------------------------------------- buttons

void TfrTabUyeOlGuncelle::GeriOrtak()
{
    if (butonbasildi)
        return;
    // KaydetTiklandi leaves the new nick and password with the host; going back discards them.
    frGriZ.TutNick.clear();
    frGriZ.Tutsifre.clear();
    butonbasildi = true;
    frGriZ.UyeolGuncelleGeriBaslat();
}

void TfrTabUyeOlGuncelle::ipucu(const QString &metin, int sure)
{
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(metin, sure, ztZemineTiklanincaBeniYokEt, 1);
}

// True means the checks passed and the request went out, not that the account was accepted; the
// outcome comes later through the sink methods below.
bool TfrTabUyeOlGuncelle::KaydetTiklandi()
{
    if (butonbasildi)
        return false;
    frAltYapi.KlavyeYokEtOrtak();
    // 1.
    butonbasildi = true;
    // 2.
    QString sifre, email, tekrar;
    switch (m_kayitTur) {
    case ktGuncelle:
        sifre = EEMail->text();
        // The form has one e-mail field in this mode, so its text serves as both the e-mail and
        // the repeat.
        email = tekrar = EEMailTekrar->text();
        break;
    case ktYeniKayitNormal:
        email = EEMail->text();
        tekrar = EEMailTekrar->text();
        break;
    case ktYeniKayitFace:
        // The two passwords are compared here because the request takes only one of them. The
        // e-mail comes from the profile, as this mode has no field for it.
        if (EEMail->text() != EEMailTekrar->text()) {
            ipucu(GetUiText(94), 5000);
            butonbasildi = false;
            return false;
        }
        sifre = EEMail->text();
        email = tekrar = m_profil.email;
        break;
    }
    // Control characters (pasted in) never reach the checks or the server.
    for (TMyEdit *e : {EAd, Esoyad, ENick, EYas, ESehirler, EEMail, EEMailTekrar}) {
        // Hidden rows are checked too, so a profile name with such a character stops a mobile
        // sign-up as well.
        if (KontrolKarakteriVarMi(e->text())) {
            ipucu(kKontrolKarakteri, 5000);
            butonbasildi = false;
            return false;
        }
    }
    // 3.
    if (m_kayitTur != ktGuncelle) {
        // Only the copies kept for the host go through TrimControl and AsciiUpperCase; the request
        // below gets the texts as they stand in the fields. In the plain sign-up sifre is empty at
        // this point, because that form has no password field.
        m_uyeOlunanNick = AsciiUpperCase(TrimControl(ENick->text()));
        m_uyeOlunanSifre = AsciiUpperCase(TrimControl(sifre));
        frGriZ.TutNick = m_uyeOlunanNick;
        frGriZ.Tutsifre = m_uyeOlunanSifre;
    }
    // 4.
    const QString hata = frGriZ.GirisIstekleri().YeniKayitUpdateAlanKontrolVeGonder(
        m_kayitTur, EAd->text(), Esoyad->text(), ENick->text(), cinsiyet, EYas->text(), ESehirler->text(), email,
        tekrar, sifre, sozlesmekabul);
    // An empty string is the sign of success; any other text is the message for the user, who can
    // correct the form and press again.
    if (!hata.isEmpty()) {
        ipucu(hata, 5000);
        butonbasildi = false;
        return false;
    }
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(GetUiText(89), 1);
    return true;
}

// ---------------------------------------------------------------- the event sink

void TfrTabUyeOlGuncelle::EEMailTekrarBosalt()
{
    if (EEMailTekrar)
        EEMailTekrar->clear();
}

void TfrTabUyeOlGuncelle::MyShowOkProc(const QString &Id)
{
    // The Id says which message was confirmed. "1" leads straight back; "2" brings up a second
    // message, whose confirmation returns here as "3" and then leads back.
    if (Id == QLatin1String("1") || Id == QLatin1String("3")) {
        frGriZ.UyeolGuncelleGeriBaslat();
    } else if (Id == QLatin1String("2")) {
        if (TDmMyDialog *d = frAltYapi.MyDialog())
            d->MyShowMessage(QStringLiteral("3"), this, [this](const QString &i) { MyShowOkProc(i); }, GetUiText(69),
                             9000, 1);
    }
}

// Follows the field mapping of the update mode, in which EEMail is the password and EEMailTekrar
// the e-mail. A password the user does not change is therefore read back from EEMail and sent
// again with the save.
void TfrTabUyeOlGuncelle::KayitlariDoldur(const TKayitGucellemeKayitlar &k)
{
    EAd->setText(k.Ad);
    Esoyad->setText(k.Soyad);
    ENick->setText(k.Nick);
    EYas->setText(QString::number(k.yas));
    ESehirler->setText(k.sehir);
    // The list opens on the registered city: Return in it keeps that city.
    CbSehirgizli->setCurrentIndex(CbSehirgizli->findText(k.sehir));
    // Any value other than 0 counts as Bayan. The form starts on Bay, so a record with 0 reloads
    // no pictures.
    CinsiyetClickOrtak(k.cinsiyet == 0);
    EEMail->setText(k.sifre);
    EEMailTekrar->setText(k.email);
}
