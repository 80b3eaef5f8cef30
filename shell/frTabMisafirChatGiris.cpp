/*
 * Builds the guest form of gender, age and city and sends it through the host's login requests.
 * The gender is a number that stays 2 until a picture or caption is tapped; the city is the text
 * of a read-only field, filled from a combo box that is hidden until the field is tapped.
 * TamamaBas checks the three in that order and stops at the first gap. When
 * WebdenAyar.UygulamaOnaybekliyor is set, it fills gaps with defaults instead, and the constructor
 * submits the form by itself.
 */
#include "shell/frTabMisafirChatGiris.h"
#include "shell/Yuvarla.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/AcilirListe.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>

namespace {

using kabukolcu::R;

// The array order is the order in the list, and the chosen text is sent exactly as it is written
// here, so a changed spelling also changes what the server receives.
const char16_t *const kIller[] = {
    u"Adana", u"Adıyaman", u"Afyon", u"Ağrı", u"Aksaray", u"Amasya", u"Ankara", u"Antalya", u"Ardahan",
    u"Artvin", u"Aydın", u"Balıkesir", u"Bartın", u"Batman", u"Bayburt", u"Bilecik", u"Bingöl", u"Bitlis",
    u"Bolu", u"Burdur", u"Bursa", u"Çanakkale", u"Çankırı", u"Çorum", u"Denizli", u"Diyarbakır", u"Düzce",
    u"Edirne", u"Elazığ", u"Erzincan", u"Erzurum", u"Eskişehir", u"Gaziantep", u"Giresun", u"Gümüşhane",
    u"Hakkari", u"Hatay", u"Iğdır", u"Isparta", u"İçel", u"İstanbul", u"İzmir", u"Kahramanmaraş", u"Karabük",
    u"Karaman", u"Kars", u"Kastamonu", u"Kayseri", u"Kırklareli", u"Kırıkkale", u"Kırşehir", u"Kilis",
    u"Kocaeli(izmit)", u"Konya", u"Kütahya", u"Malatya", u"Manisa", u"Mardin", u"Muğla", u"Muş", u"Nevşehir",
    u"Niğde", u"Ordu", u"Osmaniye", u"Rize", u"Sakarya(Adapazarı)", u"Samsun", u"Siirt", u"Sinop", u"Sivas",
    u"Şanlıurfa", u"Şırnak", u"Tekirdağ", u"Tokat", u"Trabzon", u"Tunceli", u"Uşak", u"Van", u"Yalova",
    u"Yozgat", u"Zonguldak",
};

// Makes a docked layer. The starting y is 1000 plus the parent's child count, the new layer
// included: the first child gets 1001, the second 1002. Layers docked to the same side therefore
// keep the order in which they are created.
QWidget *misafirKatman(QWidget *ebeveyn, const char *ad, ui::Align hiza, int en, int boy,
                const QMarginsF &kenar = QMarginsF())
{
    auto *w = new QWidget(ebeveyn);
    w->setObjectName(QLatin1String(ad));
    w->setGeometry(0, 1000 + ebeveyn->children().size(), en, boy);
    ui::DockLayout::place(w, ebeveyn, hiza, kenar);
    return w;
}

} // namespace

QStringList TfrTabMisafirChatGiris::SehirListesi()
{
    // Three entries stand before the array, so list index i from 3 on is kIller[i - 3]: index 3 is
    // Adana, index 9 Ankara. İstanbul appears both at index 0 and in its place in the array; both
    // give the same text.
    QStringList l{QStringLiteral("İstanbul"), QStringLiteral("Almanya"), QStringLiteral("Yurt Dışı")};
    for (const char16_t *il : kIller)
        l.append(QString::fromUtf16(il));
    return l;
}

// Creation order matters: the layers come before their contents, and the accessibility step needs
// the gender pictures and the city field. The submit at the end reads the age and city fields, so
// it must stay behind all of them.
TfrTabMisafirChatGiris::TfrTabMisafirChatGiris(TfrGriZemin &griZ, TfrOyunAltYapi &kabuk, QWidget *zemin)
    : QWidget(&griZ), frGriZ(griZ), frAltYapi(kabuk)
{
    // 1.
    setObjectName(QStringLiteral("frTabMisafirChatG%1").arg(frAltYapi.TekilIsimNumaraVer()));
    if (zemin && zemin != parentWidget())
        setParent(zemin);
    frGriZ.FrameYerlestir(this);
    // 2 means that nothing is chosen yet; 0 and 1 are the two choices. With 2 neither radio button
    // reads as checked and TamamaBas refuses the form.
    cinsiyet = 2;
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    const int font = R(14 * Y);
    const int alt = R(4 * Y);

    // 2. Bands and the client layout.
    LayoutUst = misafirKatman(this, "LayoutUst", ui::Align::MostTop, 10, R(42 * Y));
    LayoutSol = misafirKatman(this, "LayoutSol", ui::Align::MostLeft, R(25 * X), 10);
    LayoutSag = misafirKatman(this, "LayoutSag", ui::Align::MostRight, R(21 * X), 10);
    // The rows below are children of this layer and not of the tab, so their stacking is
    // independent of the three bands.
    LyZemin = misafirKatman(this, "LyZemin", ui::Align::Client, 10, 10);

    // 3. Gender row.
    const int cinsH = R(72 * Y / 2);
    LyCinsiyet = misafirKatman(LyZemin, "LyCinsiyet", ui::Align::Top, 10, cinsH, QMarginsF(0, 0, 0, alt));
    // The right half has a width of its own, set in step 7 and in resizeEvent; the left half is
    // docked as Client and takes what remains.
    lycinsiyetsag = misafirKatman(LyCinsiyet, "lycinsiyetsag", ui::Align::Right, 10, cinsH);
    Lycinsiyetsol = misafirKatman(LyCinsiyet, "Lycinsiyetsol", ui::Align::Client, 10, cinsH);
    // Keeps the 69:72 ratio of the picture: a row of 72 gives a width of 69.
    const int resimW = R(69.0 * cinsH / 72.0);
    // Builds picture and caption for one half. The pointers are taken by reference, so the call
    // fills the members themselves. Both parts get the event filter, which makes a tap on the
    // caption count like one on the picture.
    auto cinsiyetParcasi = [&](QWidget *yer, ui::ImageWidget *&resim, ui::LabelWidget *&etiket, const QString &yazi,
                               const char *resimAd, const char *etiketAd) {
        resim = new ui::ImageWidget(yer);
        resim->setObjectName(QLatin1String(resimAd));
        resim->setWrapMode(ui::ImageWidget::WrapMode::Fit);
        resim->resize(resimW, cinsH);
        ui::DockLayout::place(resim, yer, ui::Align::Left);
        resim->loadByName(QStringLiteral("cins_unc_960_640"), true, &frAltYapi.ResimOnbellegi());
        resim->installEventFilter(this);
        etiket = new ui::LabelWidget(yazi, yer);
        etiket->setObjectName(QLatin1String(etiketAd));
        etiket->setFontSize(font);
        etiket->setColor(0xFF353232);
        etiket->setHitTest(true);
        ui::DockLayout::place(etiket, yer, ui::Align::Client, QMarginsF(R(4 * X), 0, 0, 0));
        etiket->installEventFilter(this);
    };
    cinsiyetParcasi(Lycinsiyetsol, iBay, LBay, GetUiText(283), "iBay", "LBay");
    cinsiyetParcasi(lycinsiyetsag, iBayan, Lbayan, GetUiText(15), "iBayan", "Lbayan");

    // 4. Age row.
    const int satirH = R(34 * Y);
    LyYas = misafirKatman(LyZemin, "LyYas", ui::Align::Top, 10, satirH, QMarginsF(0, 0, 0, alt));
    EYas = new TMyEdit(LyYas, ui::Align::Client, true, GetUiText(16), 2, font);
    EYas->setObjectName(QStringLiteral("EYas"));
    // Return ends the typing of the age: it closes the keyboard and drops the focus, and does not
    // send the form.
    connect(EYas, &QLineEdit::returnPressed, this, [this] {
        if (!EYas->hasFocus())
            return;
        frAltYapi.KlavyeYokEtOrtak();
        EYas->clearFocus();
    });

    // 5. City row: the field only opens the list.
    LySehir = misafirKatman(LyZemin, "LySehir", ui::Align::Top, 10, satirH, QMarginsF(0, 0, 0, alt));
    ESehirler = new TMyEdit(LySehir, ui::Align::Client, true, GetUiText(17), 35, font);
    ESehirler->setObjectName(QStringLiteral("ESehirler"));
    ESehirler->setFocusPolicy(Qt::NoFocus);
    // Typing cannot enter a city; the text comes from CbSehirgizliChange.
    ESehirler->setReadOnly(true);
    ESehirler->installEventFilter(this);
    CbSehirgizli = new QComboBox(LySehir);
    CbSehirgizli->setObjectName(QStringLiteral("CbSehirgizli"));
    CbSehirgizli->addItems(SehirListesi());
    // Adding items to an empty combo box selects the first one. Resetting to -1 leaves no city
    // preselected.
    CbSehirgizli->setCurrentIndex(-1);
    CbSehirgizli->setMaxVisibleItems(12);
    ui::AcilirListeyiPenceredeTut(CbSehirgizli);
    CbSehirgizli->setAccessibleName(GetUiText(17));
    CbSehirgizli->setVisible(false);
    // The activated signal comes only from a choice by the user, and also when the current entry
    // is chosen again. The box is therefore hidden after a repeated choice too, and
    // setCurrentIndex above does not trigger the handler.
    connect(CbSehirgizli, &QComboBox::activated, this, [this](int i) { CbSehirgizliChange(i); });

    // 6. OK row.
    const int tamamH = R(100 * Y / 2);
    LayoutTamam = misafirKatman(LyZemin, "LayoutTamam", ui::Align::Top, 10, tamamH);
    iTamam = new TMyImageButton(QStringLiteral("iTamam"), LayoutTamam, &frAltYapi.ResimOnbellegi(), 0, 0,
                                R(tamamH * 211.0 / 100.0), tamamH, QStringLiteral("tamam_960_640"),
                                QStringLiteral("tamam_p_960_640"), [this](const QString &) { TamamaBas(); });
    iTamam->setObjectName(QStringLiteral("iTamam"));
    iTamam->setAccessibleName(GetUiText(10));
    erisimiTanimla();

    // 7. The right half of the gender row.
    lycinsiyetsag->resize(R((width() - LayoutSol->width() / 2.0) / 2.0), cinsH);
    // The width just set is (tab width - half the left band) / 2: a tab of 300 with a band of 20
    // gives (300 - 10) / 2 = 145. The row was laid out with a starting width of 10, so the docking
    // has to run again.
    ui::DockLayout::realign(this);

    // 8, 9.
    if (IKabukReklamlar *r = frAltYapi.Reklamlar())
        r->ReklamGosterGosterme(true, false);
    show();
    // The form is still untouched at this point, so the call sends the defaults: gender 0, age 0
    // and İstanbul.
    if (frAltYapi.WebdenAyar.UygulamaOnaybekliyor)
        TamamaBas();
}

TfrTabMisafirChatGiris::~TfrTabMisafirChatGiris() = default;

// Assistive technology reads the two gender pictures as radio buttons named by their captions
// and the city field as a list box that opens with its action; each runs what a tap runs.
void TfrTabMisafirChatGiris::erisimiTanimla()
{
    // Guarded pointer for the stored actions: it turns null when the tab is destroyed, and each
    // lambda tests it first.
    QPointer<TfrTabMisafirChatGiris> tab(this);
    // secim is the value that cinsiyet takes, 0 for iBay and 1 for iBayan. It selects the click
    // method and is compared with the live field for the checked state, so the two buttons cannot
    // both read as checked.
    const auto cins = [tab](ui::ImageWidget *resim, const QString &ad, uint8_t secim) {
        resim->setAccessibleName(ad);
        ui::ErisimTanimi t;
        t.rol = QAccessible::RadioButton;
        t.yaprak = true;
        t.bas = [tab, secim] {
            if (tab)
                secim == 0 ? tab->iBayClick() : tab->iBayanClick();
        };
        t.durum = [tab, secim](QAccessible::State &d) {
            d.checkable = true;
            d.checked = tab && tab->cinsiyet == secim;
        };
        ui::erisimTanimla(resim, std::move(t));
    };
    cins(iBay, GetUiText(283), 0);
    cins(iBayan, GetUiText(15), 1);
    ui::ErisimTanimi sehir;
    sehir.rol = QAccessible::ComboBox;
    sehir.ad = [] { return GetUiText(17); };
    // Read from the field at each query, so a newly chosen city needs no update here.
    sehir.deger = [tab] { return tab ? tab->ESehirler->text() : QString(); };
    // While the list is open it stands over the field and is the one city list on show.
    sehir.durum = [tab](QAccessible::State &s) {
        if (tab && tab->CbSehirgizli->isVisible())
            s.invisible = true;
    };
    sehir.bas = [tab] {
        if (tab)
            tab->ESehirlerMouseUp();
    };
    sehir.yaprak = true;
    // Tab reaches the field and Enter or Space opens the list; a tap still never focuses it.
    ui::erisimTanimla(ESehirler, std::move(sehir));
}

// Repeats the width formula of step 7 for the new size; change both together. The test skips the
// work while either part does not exist yet.
void TfrTabMisafirChatGiris::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (lycinsiyetsag && LayoutSol)
        lycinsiyetsag->resize(R((width() - LayoutSol->width() / 2.0) / 2.0), lycinsiyetsag->height());
}

// Closes the keyboard even when the choice stays the same, but loads pictures only on a change.
// Both are loaded then, one as chosen and the other as clear, so the old choice never stays lit. A
// tap cannot lead back to 2.
void TfrTabMisafirChatGiris::cinsiyetSec(uint8_t secim)
{
    frAltYapi.KlavyeYokEtOrtak();
    if (cinsiyet == secim)
        return;
    cinsiyet = secim;
    const QString secili = QStringLiteral("cins_c_960_640");
    const QString bos = QStringLiteral("cins_unc_960_640");
    iBay->loadByName(secim == 0 ? secili : bos, true, &frAltYapi.ResimOnbellegi());
    iBayan->loadByName(secim == 1 ? secili : bos, true, &frAltYapi.ResimOnbellegi());
}

void TfrTabMisafirChatGiris::iBayClick() { cinsiyetSec(0); }

void TfrTabMisafirChatGiris::iBayanClick() { cinsiyetSec(1); }

void TfrTabMisafirChatGiris::ESehirlerMouseUp()
{
    frAltYapi.KlavyeYokEtOrtak();
    EYas->clearFocus();
    // Field and box have the same parent, LySehir, so the field's geometry can be used directly to
    // lay the box over it. The box is shown and raised before its list is opened.
    CbSehirgizli->setGeometry(ESehirler->geometry());
    CbSehirgizli->setVisible(true);
    CbSehirgizli->raise();
    CbSehirgizli->showPopup();
}

void TfrTabMisafirChatGiris::CbSehirgizliChange(int indis)
{
    // An index outside the list leaves the city as it was; the box is hidden in either case.
    if (indis >= 0 && indis < CbSehirgizli->count())
        ESehirler->setText(CbSehirgizli->itemText(indis));
    CbSehirgizli->hidePopup();
    CbSehirgizli->setVisible(false);
}

// Without a dialog module no hint appears, but TamamaBas still returns false after calling this.
void TfrTabMisafirChatGiris::ipucu(const QString &metin)
{
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(metin, 4000, ztZemineTiklanincaBeniYokEt, 1);
}

// Returns false at the first missing field and true once the request has been passed on; true says
// nothing about the server's answer.
bool TfrTabMisafirChatGiris::TamamaBas()
{
    frAltYapi.KlavyeYokEtOrtak();
    // While this is set no field can stop the form: missing values are replaced by the defaults
    // below.
    const bool inceleme = frAltYapi.WebdenAyar.UygulamaOnaybekliyor;
    // Gender.
    if (cinsiyet == 2) {
        if (!inceleme) {
            ipucu(GetUiText(72) + QStringLiteral("!"));
            return false;
        }
        cinsiyet = 0;
    }
    // Age: one or two decimal digits; anything else is refused like an empty age.
    const QString yasMetni = EYas->text();
    // toInt also accepts a sign or surrounding blanks, so "+5" would convert to 5; the tests of
    // the first and last character refuse it. "7" and "42" pass, "-5" fails on the range. The
    // empty test must stay in front, because at(0) and back() need at least one character.
    bool sayi = false;
    const int yas = yasMetni.toInt(&sayi, 10);
    const bool gecerli = !yasMetni.isEmpty() && !yasMetni.contains(QLatin1Char('_')) && sayi && yas >= 0
        && yas <= 99 && yasMetni.size() <= 2 && yasMetni.at(0).isDigit() && yasMetni.back().isDigit();
    if (!gecerli && !inceleme) {
        ipucu(GetUiText(73) + QStringLiteral("!"));
        return false;
    }
    // City.
    QString sehir = ESehirler->text();
    if (sehir.isEmpty()) {
        if (!inceleme) {
            ipucu(GetUiText(74) + QStringLiteral("!"));
            return false;
        }
        // Only the local copy gets the default; the field on screen stays empty.
        sehir = QStringLiteral("İstanbul");
    }
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(GetUiText(75) + QStringLiteral("..."), 1);
    // Here the gender is 0 or 1 and a valid age lies between 0 and 99, so it fits in uint8_t. An
    // invalid age gets this far only with inceleme set and is sent as 0.
    frGriZ.GirisIstekleri().MisafirGirisiGonder(cinsiyet, uint8_t(gecerli ? yas : 0), sehir);
    return true;
}

void TfrTabMisafirChatGiris::FrameMouseDown() { frAltYapi.KlavyeYokEtOrtak(); }

void TfrTabMisafirChatGiris::mousePressEvent(QMouseEvent *e)
{
    FrameMouseDown();
    QWidget::mousePressEvent(e);
}

// Acts on a release inside the watched widget and keeps no pressed state, so a press dragged
// outside does nothing when let go.
bool TfrTabMisafirChatGiris::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        // The cast relies on the type test just above; the position is relative to the watched
        // widget.
        const bool iceride = QRectF(static_cast<QWidget *>(o)->rect()).contains(static_cast<QMouseEvent *>(e)->position());
        if (o == iBay || o == LBay) {
            if (iceride)
                iBayClick();
            return true;
        }
        if (o == iBayan || o == Lbayan) {
            if (iceride)
                iBayanClick();
            return true;
        }
        if (o == ESehirler) {
            if (iceride)
                ESehirlerMouseUp();
            return true;
        }
    }
    // Swallowed so that the press does not reach mousePressEvent or the read-only field. The
    // keyboard is closed on release instead, by cinsiyetSec or ESehirlerMouseUp.
    if (e->type() == QEvent::MouseButtonPress && (o == iBay || o == LBay || o == iBayan || o == Lbayan || o == ESehirler))
        return true;
    return QWidget::eventFilter(o, e);
}
