/*
 * Builds the registered-login form, fills it from the host, the open session or the saved
 * settings, and turns a confirmed form into a hand-over to the host. The OK picture, Return in the
 * password field and the automatic-login timer all end in TamamaBas, which writes the fields to
 * the host first and asks it to send only when the checks pass. Mouse events of the pictures
 * arrive through eventFilter, which calls the same handlers as the accessibility actions. The two
 * remember flags are kept here and copied to the host whenever they change.
 */
#include "shell/frTabKayitliGiris.h"
#include "shell/Yuvarla.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/frGriZemin.h"
#include "shell/frNicklerim.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

using kabukolcu::R;

// The ticked and the clear picture, shared by both remember checks; hatirlaResimleri picks between
// them.
const QString kCbAcik = QStringLiteral("cbc_sozlesme_960_640");
const QString kCbKapali = QStringLiteral("cbu_sozlesme_960_640");

} // namespace

// Bands come first, then rows in their order from the top, then the edits inside the rows; the
// accessibility and tab-order steps need all of these controls. A refused login (hata) outranks
// geciciAutoGiris: that branch leaves m_auto false, so a refused login is not repeated by itself.
TfrTabKayitliGiris::TfrTabKayitliGiris(TfrGriZemin &griZ, TfrOyunAltYapi &kabuk, QWidget *zemin, bool hata,
                                       bool guncelleme, bool geciciAutoGiris)
    : QWidget(&griZ), frGriZ(griZ), frAltYapi(kabuk)
{
    // 1. Name and flags.
    setObjectName(QStringLiteral("frTabKayitliGiris%1").arg(frAltYapi.TekilIsimNumaraVer()));
    kayitGucellemeGirisi = guncelleme;
    tamambasili = false;
    digerNickBasili = false;
    // A single shot of zero length fires when the event loop runs again, so an automatic login
    // starts only after the constructor has returned.
    TamamaBasTimer.setSingleShot(true);
    TamamaBasTimer.setInterval(0);
    connect(&TamamaBasTimer, &QTimer::timeout, this, [this] { TamamaBasTimerTimer(); });

    // X scales widths and side gaps, Y scales heights and fonts. Picture widths are derived from
    // the already rounded height instead, which keeps their proportions when X and Y differ.
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();

    // The bands and rows, top to bottom.
    LayoutUst = new QWidget(this);
    LayoutUst->setObjectName(QStringLiteral("LayoutUst"));
    LayoutUst->resize(10, R(42 * Y));
    ui::DockLayout::place(LayoutUst, this, ui::Align::MostTop);
    LayoutSol = new QWidget(this);
    LayoutSol->setObjectName(QStringLiteral("LayoutSol"));
    LayoutSol->resize(R(25 * X), 10);
    ui::DockLayout::place(LayoutSol, this, ui::Align::MostLeft);
    LayoutSag = new QWidget(this);
    LayoutSag->setObjectName(QStringLiteral("LayoutSag"));
    LayoutSag->resize(R(21 * X), 10);
    ui::DockLayout::place(LayoutSag, this, ui::Align::MostRight);

    // Half of a 73-high picture, scaled: Y = 2 gives a row of 73 and, by the 72:73 ratio below, a
    // picture 72 wide.
    const int digerH = R(73 * Y / 2);
    LayoutDigerNickler = satir("LayoutDigerNickler", digerH, R(4 * Y));
    iDigerNickler = new ui::ImageWidget(LayoutDigerNickler);
    iDigerNickler->setObjectName(QStringLiteral("iDigerNickler"));
    iDigerNickler->resize(R(72.0 * digerH / 73.0), digerH);
    ui::DockLayout::place(iDigerNickler, LayoutDigerNickler, ui::Align::Left);
    resimYukle(iDigerNickler, QStringLiteral("pro_p_960_640"));
    // The picture has no click handling of its own here; its mouse events reach the tab through
    // this filter.
    iDigerNickler->installEventFilter(this);

    const int satirH = R(34 * Y);
    // Both remember pictures keep a 68:72 ratio to the row height: a row of 34 gives 34 * 68 / 72,
    // about 32.
    const int cbW = R(68.0 * satirH / 72.0);
    LayoutNick = satir("LayoutNick", satirH, R(4 * Y));
    Cb1 = new ui::ImageWidget(LayoutNick);
    Cb1->setObjectName(QStringLiteral("Cb1"));
    Cb1->setWrapMode(ui::ImageWidget::WrapMode::Fit);
    Cb1->resize(cbW, satirH);
    // The check takes the right end of the row with a gap on its left; the edit made in step 2 is
    // docked as Client and gets the rest.
    ui::DockLayout::place(Cb1, LayoutNick, ui::Align::MostRight, QMarginsF(R(4 * X), 0, 0, 0));
    Cb1->installEventFilter(this);

    LayoutSifre = satir("LayoutSifre", satirH, R(10 * Y));
    cb2 = new ui::ImageWidget(LayoutSifre);
    cb2->setObjectName(QStringLiteral("cb2"));
    cb2->setWrapMode(ui::ImageWidget::WrapMode::Fit);
    cb2->resize(cbW, satirH);
    ui::DockLayout::place(cb2, LayoutSifre, ui::Align::MostRight, QMarginsF(R(4 * X), 0, 0, 0));
    cb2->installEventFilter(this);

    LayoutSifremiUnuttum = satir("LayoutSifremiUnuttum", R(25 * Y), R(10 * Y));
    // An empty spacer as wide as a remember check plus its gap, so the forgot-password text ends
    // at the same right edge as the edits above it.
    Layout2 = new QWidget(LayoutSifremiUnuttum);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    Layout2->resize(cbW + R(4 * X), 10);
    ui::DockLayout::place(Layout2, LayoutSifremiUnuttum, ui::Align::Right);
    LSifremiUnuttum = new ui::LabelWidget(GetUiText(270), LayoutSifremiUnuttum);
    LSifremiUnuttum->setObjectName(QStringLiteral("LSifremiUnuttum"));
    LSifremiUnuttum->setFontSize(R(12 * Y));
    LSifremiUnuttum->setColor(0xFF353232);
    LSifremiUnuttum->setHitTest(true);
    LSifremiUnuttum->setCursor(Qt::PointingHandCursor);
    ui::DockLayout::place(LSifremiUnuttum, LayoutSifremiUnuttum, ui::Align::Client, QMarginsF(R(9 * X), 0, 0, 0));
    LSifremiUnuttum->installEventFilter(this);

    const int tamamH = R(50 * Y);
    LayoutTamam = satir("LayoutTamam", tamamH, 0);
    iTamam = new ui::ImageWidget(LayoutTamam);
    iTamam->setObjectName(QStringLiteral("iTamam"));
    iTamam->resize(R(211.0 * tamamH / 100.0), tamamH);
    ui::DockLayout::place(iTamam, LayoutTamam, ui::Align::Left);
    resimYukle(iTamam, QStringLiteral("tamam_960_640"));
    iTamam->installEventFilter(this);

    // 2. The edits.
    ENick = new TMyEdit(LayoutNick, ui::Align::Client, true, QStringLiteral("Nick"), kEnUzunNick, R(14 * Y));
    ENick->setObjectName(QStringLiteral("ENick"));
    // Return moves on to the password and never sends the form. The keyboard frame does the move
    // when there is one; otherwise focus is set directly. A signal that arrives while the field
    // has no focus is ignored.
    connect(ENick, &QLineEdit::returnPressed, this, [this] {
        if (ENick->hasFocus() && frAltYapi.MyKlavyeYokEtFrame())
            frAltYapi.MyKlavyeYokEtFrame()->sonrakiEditSetFocus(EParola);
        else if (ENick->hasFocus())
            EParola->setFocus(Qt::OtherFocusReason);
    });
    EParola = new TMyEdit(LayoutSifre, ui::Align::Client, true, GetUiText(9), kEnUzunSifre, R(14 * Y));
    EParola->setObjectName(QStringLiteral("EParola"));
    EParola->setEchoMode(QLineEdit::Password);
    // Return in the password field confirms, as a desktop form is expected to. While a message
    // stands over the form (the refusal of the last try), Return answers the message only: the
    // emptied form is never sent again by the key that closes it.
    connect(EParola, &QLineEdit::returnPressed, this, [this] {
        if (!EParola->hasFocus())
            return;
        if (TDmMyDialog *d = frAltYapi.MyDialog(); d && d->kilitleyenUstFrame()) {
            // One key press closes one layer, the topmost. TamamaBas is reached only by a press
            // that finds no such layer.
            d->frYokEt(d->EnUsttekiKatmanNo());
            return;
        }
        TamamaBas();
    });

    // 3. Parent and place.
    if (zemin && zemin != parentWidget())
        setParent(zemin);
    // Done once the parent is final, since the lines above may have moved the tab from the host to
    // zemin.
    frGriZ.FrameYerlestir(this);

    // 5. Build kinds other than the plain one do not remember passwords.
    const bool duz = frAltYapi.exeSurumu() == TExeSDegil;
    if (!duz) {
        // Clears the host's flag as well as disabling the check, because the refused-login branch
        // below reads hatirla2 back from the host.
        frGriZ.TutSifreHatirla = false;
        cb2->setEnabled(false);
    }

    // 6. Fill the edits.
    m_auto = false;
    if (hata) {
        // Only the nick comes back after a refusal; the password field is left empty, so step 7
        // puts the focus there.
        if (!frGriZ.TutNick.isEmpty())
            ENick->setText(frGriZ.TutNick);
        hatirla1 = frGriZ.TutNickHatirla;
        hatirla2 = frGriZ.TutSifreHatirla;
    } else {
        // A fresh form starts with both checks ticked, whatever the host held before.
        hatirla1 = true;
        hatirla2 = true;
        IGirisIstekleri &oturum = frGriZ.GirisIstekleri();
        // An update login is never automatic, even when geciciAutoGiris is set: it goes to the
        // saved-login branch, which then fills the nick alone.
        if (!kayitGucellemeGirisi && geciciAutoGiris) {
            ENick->setText(oturum.Nickim());
            EParola->setText(oturum.Sifrem());
            m_auto = true;
        } else {
            QString nick, parola;
            frAltYapi.Ayarlar().InidenSonGirilenNickiVer(nick, parola);
            ENick->setText(nick);
            if (!kayitGucellemeGirisi) {
                EParola->setText(parola);
                // Automatic login needs all three: a saved nick, a saved password and the setting
                // at 1. A missing setting reads as 0, so the default is to wait for the user.
                if (!nick.isEmpty() && !parola.isEmpty()
                    && frAltYapi.DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0) == 1) {
                    m_auto = true;
                } else if (!duz && parola.isEmpty() && nick == oturum.Nickim() && !oturum.Sifrem().isEmpty()) {
                    // A build that is not the plain one may have no saved password, so the
                    // session's password is used if the saved nick is exactly the session's nick.
                    // This only fills the field; m_auto stays false and the user still confirms.
                    EParola->setText(oturum.Sifrem());
                }
            }
        }
    }

    // 7. Focus on the first empty field.
    if (!duz)
        hatirla2 = false;
    // The nick is looked at first, so an entirely empty form starts there. With both fields filled
    // the focus is not touched.
    if (ENick->text().isEmpty())
        ENick->setFocus(Qt::OtherFocusReason);
    else if (EParola->text().isEmpty())
        EParola->setFocus(Qt::OtherFocusReason);

    // 8. The host's flags follow the checks.
    frGriZ.TutNickHatirla = hatirla1;
    // In a build other than the plain one hatirla2 has just been forced to false, because step 6
    // may have set it to true after step 5 cleared the host's flag.
    frGriZ.TutSifreHatirla = hatirla2;
    hatirlaResimleri();

    // Both calls use the finished controls by pointer, so they must stay below the steps that
    // create them.
    erisimiTanimla();
    sekmeSirasiniKur();

    // 9. Automatic login on the next turn; the banner without its close bar.
    if (m_auto)
        TamamaBasTimer.start();
    if (IKabukReklamlar *r = frAltYapi.Reklamlar())
        r->ReklamGosterGosterme(true, false);
    // An explicit show is needed: Qt hides a widget when its parent changes, and a child added to
    // a visible parent does not appear by itself.
    show();
}

// Stops a pending automatic login and empties the password field. The edits are child widgets, so
// they are still alive here; the QWidget destructor deletes them afterwards.
TfrTabKayitliGiris::~TfrTabKayitliGiris()
{
    TamamaBasTimer.stop();
    if (EParola)
        EParola->clear();
}

// Assistive technology reads the tab's pictures as what they are: the saved-nicks and OK pictures
// and the forgot-password text as buttons, the two remember pictures as check boxes. Their
// actions run what a tap runs.
void TfrTabKayitliGiris::erisimiTanimla()
{
    // The actions are stored outside the tab's own members, so they hold a guarded pointer that
    // turns null when the tab is destroyed, and test it before each use.
    QPointer<TfrTabKayitliGiris> tab(this);
    // Down has to run before Up: it sets the pressed flag without which Up returns at once. The
    // pointer is tested again between the two.
    ui::erisimDugmesi(iDigerNickler, TfrNicklerim::Baslik(), [tab] {
        if (tab)
            tab->iDigerNicklerMouseDown();
        if (tab)
            tab->iDigerNicklerMouseUp();
    });
    ui::erisimDugmesi(iTamam, GetUiText(10), [tab] {
        if (tab)
            tab->iTamamMouseDown();
        if (tab)
            tab->iTamamMouseUp();
    });
    // The text acts on the press alone, so one call is the whole tap.
    ui::erisimDugmesi(LSifremiUnuttum, GetUiText(270), [tab] {
        if (tab)
            tab->LSifremiUnuttumMouseDown();
    });
    // One builder for both checks; ikinci selects the flag and the click method, true meaning the
    // password check.
    const auto onay = [tab](ui::ImageWidget *resim, const QString &ad, bool ikinci) {
        resim->setAccessibleName(ad);
        ui::ErisimTanimi t;
        t.rol = QAccessible::CheckBox;
        t.yaprak = true;
        t.degistir = [tab, ikinci] {
            if (tab)
                ikinci ? tab->cb2Click() : tab->Cb1Click();
        };
        // The state is computed from the live flag at each query, so nothing has to be updated
        // here when a click changes it. Without a tab it reads as unchecked.
        t.durum = [tab, ikinci](QAccessible::State &d) {
            d.checkable = true;
            d.checked = tab && (ikinci ? tab->hatirla2 : tab->hatirla1);
        };
        ui::erisimTanimla(resim, std::move(t));
    };
    onay(Cb1, QStringLiteral("Nicki Hatırla"), false);
    onay(cb2, QStringLiteral("Şifreyi Hatırla"), true);
    // Return on a remember check logs in, as it does in the password field; Space ticks it.
    ui::erisimVarsayilanDugmesi(this, iTamam);
}

// Tab follows the form as it is filled in: nick, password, the two remember checks, OK,
// "Şifremi Unuttum", the host's back button, and last the saved-nicks picture above the form
// (the controls were made in the order of their rows, the saved-nicks picture first).
void TfrTabKayitliGiris::sekmeSirasiniKur()
{
    // Each setTabOrder call puts the second widget right after the first, so the pairs must be
    // linked from front to back. A null entry makes the loop skip the pairs it belongs to.
    const QList<QWidget *> sira{ENick, EParola, Cb1, cb2, iTamam, LSifremiUnuttum, frGriZ.iGeri, iDigerNickler};
    for (qsizetype i = 1; i < sira.size(); ++i)
        if (sira[i - 1] && sira[i])
            QWidget::setTabOrder(sira[i - 1], sira[i]);
}

// Makes one row docked to the top, with altBosluk as the gap below it. The starting y is 1000 plus
// the tab's child count, which already includes the new row: a fifth child starts at 1005, the
// next at 1006 or later. The docking order of the rows rests on these rising values, so moving a
// satir call moves its row.
QWidget *TfrTabKayitliGiris::satir(const char *ad, int yukseklik, int altBosluk)
{
    auto *w = new QWidget(this);
    w->setObjectName(QLatin1String(ad));
    // Rows stack in the order they are made: each starts below the previous one.
    w->setGeometry(0, 1000 + children().size(), 10, yukseklik);
    ui::DockLayout::place(w, this, ui::Align::Top, QMarginsF(0, 0, 0, altBosluk));
    return w;
}

void TfrTabKayitliGiris::resimYukle(ui::ImageWidget *resim, const QString &ad)
{
    resim->loadByName(ad, true, &frAltYapi.ResimOnbellegi());
}

// Redraws both checks from the flags. Call it after any change to either flag, since the pictures
// do not follow them by themselves.
void TfrTabKayitliGiris::hatirlaResimleri()
{
    resimYukle(Cb1, hatirla1 ? kCbAcik : kCbKapali);
    resimYukle(cb2, hatirla2 ? kCbAcik : kCbKapali);
}

// ---------------------------------------------------------------- remember checks

void TfrTabKayitliGiris::Cb1Click()
{
    hatirla1 = !hatirla1;
    // Clearing the nick check takes the password check with it: from true/true one click gives
    // false/false. Ticking the nick again does not bring the password check back.
    if (!hatirla1 && hatirla2)
        hatirla2 = false;
    frGriZ.TutNickHatirla = hatirla1;
    frGriZ.TutSifreHatirla = hatirla2;
    hatirlaResimleri();
}

void TfrTabKayitliGiris::cb2Click()
{
    // The event filter and the accessibility action call this method directly, so the disabled
    // state set for some builds has to be tested here.
    if (!cb2->isEnabled())
        return;
    hatirla2 = !hatirla2;
    frGriZ.TutNickHatirla = hatirla1;
    frGriZ.TutSifreHatirla = hatirla2;
    hatirlaResimleri();
}

// ---------------------------------------------------------------- OK picture

void TfrTabKayitliGiris::iTamamMouseDown()
{
    // A second press before the release or leave changes nothing and does not load the picture
    // again.
    if (tamambasili)
        return;
    tamambasili = true;
    resimYukle(iTamam, QStringLiteral("tamam_p_960_640"));
}

// Cancels the press: with the flag cleared, a later release does nothing, and moving back onto the
// picture does not arm it again.
void TfrTabKayitliGiris::iTamamMouseLeave()
{
    if (!tamambasili)
        return;
    tamambasili = false;
    resimYukle(iTamam, QStringLiteral("tamam_960_640"));
}

void TfrTabKayitliGiris::iTamamMouseUp()
{
    if (!tamambasili)
        return;
    tamambasili = false;
    resimYukle(iTamam, QStringLiteral("tamam_960_640"));
    // Comes last, after the flag and picture are reset, because a successful check leads to this
    // tab being replaced.
    TamamaBas();
}

// The automatic login passes through the same checks as a typed one.
void TfrTabKayitliGiris::TamamaBasTimerTimer()
{
    TamamaBasTimer.stop();
    TamamaBas();
}

// The host's fields are written before the checks, so they hold the latest input even when this
// returns false. TutNick is also what the constructor restores when the login is refused.
bool TfrTabKayitliGiris::TamamaBas()
{
    // 1. The hand-over.
    frGriZ.TutNick = TrimControl(ENick->text());
    // The password is handed over in upper case: "ab12" becomes "AB12". The nick keeps the case it
    // was typed in; only the local copy used for the checks is converted.
    frGriZ.Tutsifre = AsciiUpperCase(TrimControl(EParola->text()));
    frGriZ.TutkayitGucellemeGirisiMi = kayitGucellemeGirisi;

    // 2. Checks, first failure wins.
    const QString nick = AsciiUpperCase(frGriZ.TutNick);
    const QString &sifre = frGriZ.Tutsifre;
    // Empty means that every check passed. The messages spell out the limit as the text "15", so
    // they must be changed together with kEnUzunNick and kEnUzunSifre.
    QString hata;
    if (nick.isEmpty() || sifre.isEmpty())
        hata = GetUiText(76) + QStringLiteral("..");
    else if (nick.size() > kEnUzunNick)
        hata = GetUiText(77) + QStringLiteral("15 ") + GetUiText(78);
    else if (sifre.size() > kEnUzunSifre)
        hata = GetUiText(79) + QStringLiteral("15 ") + GetUiText(78);
    if (!hata.isEmpty()) {
        if (TDmMyDialog *d = frAltYapi.MyDialog())
            d->MyShowMessage(hata, 4000, 1, true);
        return false;
    }
    // 3. The host sends it on the next turn; the message tab then replaces this tab.
    frGriZ.KayitliGirisTamamBaslat();
    // Reports the hand-over only, not a successful login.
    return true;
}

// ---------------------------------------------------------------- forgot password

void TfrTabKayitliGiris::LSifremiUnuttumMouseDown()
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return;
    // The lambda drops its first argument and passes the dialog result and the text to
    // SifremiUnuttumCevap, which decides what is requested.
    d->MyInputDialog(GetUiText(275), 90000, QStringLiteral("1"), 35, false, true, this,
                     [this](const QString &, TDialogResult_ sonuc, const QString &deger) {
                         SifremiUnuttumCevap(sonuc, deger);
                     },
                     1);
}

// Chooses the request by the form of the answer: text with both '@' and '.' is taken as a mail
// address, everything else as a nick. A cancelled, empty or badly sized answer ends without a
// message.
void TfrTabKayitliGiris::SifremiUnuttumCevap(TDialogResult_ sonuc, const QString &deger)
{
    if (sonuc != drTamam || deger.isEmpty())
        return;
    const QString v = TrimControl(AsciiUpperCase(deger));
    IGirisIstekleri &oturum = frGriZ.GirisIstekleri();
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (v.contains(QLatin1Char('@')) && v.contains(QLatin1Char('.'))) {
        if (v.size() < 7)
            return;
        if (d)
            d->MyShowHint(GetUiText(271), 1);
        oturum.NickiMaileGonder(v);
        return;
    }
    // A nick of 3 to 19 characters goes on; "AB" is dropped.
    if (v.size() < 3 || v.size() > 19)
        return;
    if (d)
        d->MyShowHint(GetUiText(271), 1);
    oturum.SifreyiTekrarGonder(v);
}

// ---------------------------------------------------------------- saved nicks

void TfrTabKayitliGiris::iDigerNicklerMouseDown()
{
    if (digerNickBasili)
        return;
    digerNickBasili = true;
    // The naming is the reverse of the OK picture: here the name with "_p" is the resting picture
    // and the one without it the pressed picture.
    resimYukle(iDigerNickler, QStringLiteral("pro_960_640"));
}

void TfrTabKayitliGiris::iDigerNicklerMouseLeave()
{
    if (!digerNickBasili)
        return;
    digerNickBasili = false;
    resimYukle(iDigerNickler, QStringLiteral("pro_p_960_640"));
}

void TfrTabKayitliGiris::iDigerNicklerMouseUp()
{
    if (!digerNickBasili)
        return;
    digerNickBasili = false;
    resimYukle(iDigerNickler, QStringLiteral("pro_p_960_640"));
    frAltYapi.KlavyeYokEtOrtak();
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return;
    QString nick, parola;
    frAltYapi.Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    // Only the nick is needed, to learn whether a saved login exists, so the password copy is
    // emptied at once.
    parola.clear();
    // Without a saved nick there is nothing to list, so a message is shown in place of the dialog.
    if (nick.isEmpty()) {
        d->MyShowMessage(GetUiText(276), 5000, 1, true);
        return;
    }
    d->MyFrameDialog(new TfrNicklerim(nullptr, frAltYapi, frGriZ), 50000, 2.0 / 3.0, true, 1);
}

// Overwrites what was typed, also with empty text when nothing is saved. In an update login the
// password field keeps its content. It starts no login.
void TfrTabKayitliGiris::SonGirilenleDoldur()
{
    QString nick, parola;
    frAltYapi.Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    ENick->setText(nick);
    if (!kayitGucellemeGirisi)
        EParola->setText(parola);
}

// ---------------------------------------------------------------- pointer

void TfrTabKayitliGiris::FrameMouseDown() { frAltYapi.KlavyeYokEtOrtak(); }

// A press on the bare tab closes the keyboard. Presses that eventFilter answers with true do not
// get this far.
void TfrTabKayitliGiris::mousePressEvent(QMouseEvent *e)
{
    FrameMouseDown();
    QWidget::mousePressEvent(e);
}

bool TfrTabKayitliGiris::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    // The cast is valid only for mouse events, so each use must stay behind a test of the event
    // type. The position is relative to the watched widget, which is why it is compared with that
    // widget's own rect.
    auto iceride = [&](QWidget *w) {
        return QRectF(w->rect()).contains(static_cast<QMouseEvent *>(e)->position());
    };
    if (o == iTamam || o == iDigerNickler) {
        const bool tamam = o == iTamam;
        if (t == QEvent::MouseButtonPress) {
            tamam ? iTamamMouseDown() : iDigerNicklerMouseDown();
            return true;
        }
        // Qt keeps sending moves to the pressed widget while the button is held, so dragging off
        // the picture is noticed here and cancels the press.
        if (t == QEvent::MouseMove && !iceride(static_cast<QWidget *>(o))) {
            tamam ? iTamamMouseLeave() : iDigerNicklerMouseLeave();
            return true;
        }
        // Passed on with false, so the picture still gets its own leave event.
        if (t == QEvent::Leave) {
            tamam ? iTamamMouseLeave() : iDigerNicklerMouseLeave();
            return false;
        }
        if (t == QEvent::MouseButtonRelease) {
            // A release outside the picture is a leave.
            if (!iceride(static_cast<QWidget *>(o)))
                tamam ? iTamamMouseLeave() : iDigerNicklerMouseLeave();
            else
                tamam ? iTamamMouseUp() : iDigerNicklerMouseUp();
            return true;
        }
        return false;
    }
    if (o == Cb1 || o == cb2) {
        // Swallowed so that it does not travel up to mousePressEvent; the check changes on a
        // release inside the picture.
        if (t == QEvent::MouseButtonPress)
            return true;
        if (t == QEvent::MouseButtonRelease) {
            if (iceride(static_cast<QWidget *>(o)))
                o == Cb1 ? Cb1Click() : cb2Click();
            return true;
        }
        return false;
    }
    if (o == LSifremiUnuttum && t == QEvent::MouseButtonPress) {
        LSifremiUnuttumMouseDown();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
