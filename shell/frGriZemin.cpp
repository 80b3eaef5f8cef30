#include "shell/frGriZemin.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/LobiIstekleri.h"
#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabMisafirChatGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

using kabukolcu::R;

// Where the host was given no session module: every request is refused with a warning in the
// log (the screens stay usable and the user can go back).
class TOturumsuzIstekler : public IGirisIstekleri, public ILobiIstekleri
{
public:
    void KayitliGirisiGonder(bool, const QString &, const QString &) override { uyar("registered login"); }
    void MisafirGirisiGonder(uint8_t, uint8_t, const QString &) override { uyar("guest login"); }
    void SifreyiTekrarGonder(const QString &) override { uyar("password reminder"); }
    void NickiMaileGonder(const QString &) override { uyar("nick reminder"); }
    void HemenOynaPaketiGonder() override { uyar("quick play"); }
    QString Nickim() const override { return QString(); }
    QString Sifrem() const override { return QString(); }
    // With no session the user counts as registered, so iGeriClick picks code 2 rather than 3 for
    // an Okey game.
    bool BenMisafirmiyim() const override { return false; }
    void BaglantiyiUcur() override { uyar("drop"); }
    TServerlarBilgi GetServerlarBilgi() const override { return {}; }
    void SetServerIsmicaption(const QString &) override {}
    uint8_t ParaliCesitNom() const override { return 0; }
    QString OdaGirisKontroller(uint8_t, const QString &) override { return QString(); }
    void OdayaGirisGonder(const QString &, uint8_t) override { uyar("room entry"); }
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() override { return false; }
    void DusupGeriGelmeyiUnut() override {}
    TSosyalProfil SosyalProfil() const override { return {}; }
    QString YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur, const QString &, const QString &, const QString &,
                                               int, const QString &, const QString &, const QString &,
                                               const QString &, const QString &, bool) override
    {
        uyar("registration form");
        return GetUiText(57);
    }

private:
    // Callers pass a fixed label and leave their arguments unnamed, so no nick, password or mail
    // text reaches the log from here.
    static void uyar(const char *ne) { qCWarning(lcShell) << "login host has no session module;" << ne << "not sent"; }
};

// The shell as the lobby tabs see it.
class TGriZeminLobiKabuk : public ILobiKabuk
{
public:
    // Keeps references to the shell and to the lobby requests, so both must outlive the adapter.
    TGriZeminLobiKabuk(TfrOyunAltYapi &kabuk, ILobiIstekleri &istekler) : k(kabuk), istekler(istekler) {}
    double XCarpanVer() const override { return k.XCarpanVer(); }
    double YCarpanVer() const override { return k.YCarpanVer(); }
    int DikeyEkranWVer() const override { return k.DikeyEkranWVer(); }
    int DikeyEkranHVer() const override { return k.DikeyEkranHVer(); }
    int TekilIsimNumaraVer() override { return k.TekilIsimNumaraVer(); }
    TOyunNo oyunNo() const override { return k.oyunNo(); }
    TPlatForm MyPlatForm() const override { return k.MyPlatForm(); }
    TDmMyDialog *MyDialog() const override { return k.MyDialog(); }
    // The shell may have no advertising module; the call then does nothing.
    void ReklamGosterGosterme(bool goster, bool kapatma) override { if (IKabukReklamlar *r = k.Reklamlar()) r->ReklamGosterGosterme(goster, kapatma); }
    // This and the next two methods share the shell's one target field. iGeriClick resets it to
    // ekrYok, after which both questions answer false until a new target is set.
    bool MisafirGirisiHedefte() const override { return k.AmacHangiEkranaGitmek == ekrMisafirGirisi; }
    bool OtomatikKayitliGirisHedefte() const override { return k.AmacHangiEkranaGitmek == ekrKayitliGirisAuto; }
    void OtomatikKayitliGirisiHedefle() override { k.AmacHangiEkranaGitmek = ekrKayitliGirisAuto; }
    // Social sign-in has no entry point in this build.
    bool facebookAppdanGirdim() const override { return false; }
    bool iOsCikisButonuOlsun() const override { return k.WebdenAyar.iOsCikisButonuOlsun; }
    void SeciliSunucuyaBaglan(const QString &host, int port) override { k.SeciliSunucuyaBaglan(host, port); }
    // Writes the same shell field that iGeriClick fills in before it drops the connection; the
    // last writer wins.
    void SetKopuncaSunucuListesiniTekrarAl(uint8_t kod) override { k.kopuncaSunucuListesiniTekrarAl = kod; }
    void BaglanmayaBaslaTimerBaslat() override { k.BaglanmayaBasla(0); }
    ILobiIstekleri &LobiIstekleri() override { return istekler; }

private:
    TfrOyunAltYapi &k;
    ILobiIstekleri &istekler;
};

} // namespace

// The order in here matters: the requests are settled before the lobby adapter that refers to
// them, and the sizes before the pictures and buttons placed by them.
TfrGriZemin::TfrGriZemin(TfrOyunAltYapi &kabuk, QWidget *zemin, TGirisZeminiServisleri servisler)
    : QWidget(zemin), frAltYapi(kabuk), m_navigasyon(servisler.navigasyon)
{
    // Services first: the tabs reach the session through the host.
    m_girisIstekleri = servisler.girisIstekleri;
    m_lobiIstekleri = servisler.lobiIstekleri;
    // The session module only fills gaps; a service that was handed in is kept. Given a module and
    // login requests but no lobby requests, the host builds and owns just the lobby one.
    if (servisler.dmb) {
        if (!m_girisIstekleri) {
            m_kendiGirisIstekleri = std::make_unique<TGirisIstekleri>(*servisler.dmb);
            m_girisIstekleri = m_kendiGirisIstekleri.get();
        }
        if (!m_lobiIstekleri) {
            m_kendiLobiIstekleri = std::make_unique<TLobiIstekleri>(*servisler.dmb);
            m_lobiIstekleri = m_kendiLobiIstekleri.get();
        }
    }
    // One object implements both interfaces, so it can fill either gap or both. The raw pointers
    // are taken before the unique_ptr is moved into m_oturumsuz; the move changes the owner and
    // not the object's address, so they stay valid.
    if (!m_girisIstekleri || !m_lobiIstekleri) {
        auto yok = std::make_unique<TOturumsuzIstekler>();
        if (!m_girisIstekleri)
            m_girisIstekleri = yok.get();
        if (!m_lobiIstekleri)
            m_lobiIstekleri = yok.get();
        m_oturumsuz = std::move(yok);
        qCWarning(lcShell) << "login host created without a session module";
    }
    if (!m_navigasyon)
        qCWarning(lcShell) << "login host created without the navigation";
    // Dereferences m_lobiIstekleri, which is certain to be set only after the fallback above.
    m_lobiKabuk = std::make_unique<TGriZeminLobiKabuk>(frAltYapi, *m_lobiIstekleri);

    // A single shot of 0 ms fires on the next event loop round, after the handler that started it
    // has returned. A tab can therefore start it from its own click and be replaced without being
    // torn down in the middle of that click.
    KayitliGirisTamamtimer.setSingleShot(true);
    KayitliGirisTamamtimer.setInterval(0);
    connect(&KayitliGirisTamamtimer, &QTimer::timeout, this, [this] { KayitliGirisTamamtimerTimer(); });
    UyeolGuncelleGeriTimer.setSingleShot(true);
    UyeolGuncelleGeriTimer.setInterval(0);
    connect(&UyeolGuncelleGeriTimer, &QTimer::timeout, this, [this] { UyeolGuncelleGeriTimerTimer(); });

    setObjectName(QStringLiteral("frGriZemin%1").arg(frAltYapi.TekilIsimNumaraVer()));
    m_aktifFrame = nullptr;
    // The shell reports portrait sizes and this screen lies on its side, so the two are swapped: a
    // portrait 320 x 480 gives TW 480 and TH 320.
    TW = frAltYapi.DikeyEkranHVer();
    TH = frAltYapi.DikeyEkranWVer();
    setGeometry(0, 0, TW, TH);
    if (zemin)
        ui::DockLayout::place(this, zemin, ui::Align::Client);

    ibackground = new ui::ImageWidget(this);
    ibackground->setObjectName(QStringLiteral("ibackground"));
    ibackground->setGeometry(0, 0, TW, TH);
    ui::DockLayout::place(ibackground, this, ui::Align::Client);
    frAltYapi.KaynaktanImageyeYukle(QStringLiteral("gray_background"), ibackground, true);
    ibackground->installEventFilter(this);

    // The artwork: the start screen's rule for its left picture, in a column sanalCizgix wide.
    sanalCizgix = R(TW * 224.0 / 480.0);
    isol = new ui::ImageWidget(this);
    isol->setObjectName(QStringLiteral("isol"));
    const int L = sanalCizgix;
    // Fits a 224 x 320 picture (ratio 0.7) into the column without distorting it. A narrower
    // column sets the width and centres the picture vertically; otherwise the height sets the size
    // and it is centred sideways. With TW 480 and TH 400 the column is 224 wide, 224 / 400 is
    // 0.56, so the picture is 320 high and starts at y 40.
    if (double(L) / TH < 0.7) {
        const double hh = L * 320.0 / 224.0;
        isol->setGeometry(0, R((TH - hh) / 2), L, int(hh));
    } else {
        const double ww = TH * 224.0 / 320.0;
        isol->setGeometry(R((L - ww) / 2), 0, int(ww), TH);
    }
    const QString S = frAltYapi.KaynakStrVer();
    frAltYapi.KaynaktanImageyeYukle(QStringLiteral("oyun_gray") + S, isol, true);
    isol->installEventFilter(this);

    // The back button.
    const int s = R(TW * 40.0 / 480.0);
    // The height follows the width at 40 to 31. On a 480 x 320 screen the button is 40 x 31 at
    // (419, 268), 21 units from the right and bottom edges.
    const int h = R(s * 31.0 / 40.0);
    iGeri = new TMyImageButton(QStringLiteral("iGeri"), this, &frAltYapi.ResimOnbellegi(), TW - R(TW * 21.0 / 480.0) - s,
                               TH - R(TH * 21.0 / 320.0) - h, s, h, QStringLiteral("geri_i") + S,
                               QStringLiteral("geri_i_p") + S, [this](const QString &id) { iGeriClick(id); });
    iGeri->setObjectName(QStringLiteral("iGeri"));
    iGeri->setAccessibleName(QStringLiteral("Geri")); // a picture-only button, named by what it does
    ui::odakSonda(iGeri); // on every tab: never a tab's first focus
    // Stays hidden until FrameYerlestir or GeriGoster shows it for a tab.
    iGeri->setVisible(false);

    // The quick-play button (classic table games only).
    if (IsClassicTableGame(frAltYapi.oyunNo())) {
        const double X = frAltYapi.XCarpanVer();
        const double Y = frAltYapi.YCarpanVer();
        const int w = R(120 * X);
        // Only these games get the widget, so the other methods test LyHemenOyna for null before
        // they touch it.
        LyHemenOyna = new QWidget(this);
        LyHemenOyna->setObjectName(QStringLiteral("LyHemenOyna"));
        // Centres the button between the artwork column and the right margin, then shifts it by 6
        // units. With TW 960 and X 2 the column is 448, the margin 42 and the button 240 wide: 470
        // / 2 + 448 - 120 + 12 gives 575.
        const int sol = (TW - sanalCizgix - R(TW * 21.0 / 480.0)) / 2 + sanalCizgix - w / 2 + R(6 * X);
        LyHemenOyna->setGeometry(sol, iGeri->y(), w, iGeri->height());
        MyBHemenOyna = new TMyButtonRect(GetUiText(526), QStringLiteral("MyBHemenOyna"), 0, TMyButtonRectTur::brtButton,
                                         LyHemenOyna, ui::Align::Client, Qt::AlignCenter, R(15 * Y), 0, 0xFFF7F7C3,
                                         0xFF67B7E7, 0xFFFFC038,
                                         [this](QObject *, int, const QString &) { HemenOynaTiklandi(); }, false, true,
                                         QString());
        MyBHemenOyna->setObjectName(QStringLiteral("MyBHemenOyna"));
        LyHemenOyna->setVisible(false);
    }
    // An empty nick makes GirisiCihazaKaydet refuse, so nothing can be saved before a login has
    // filled these fields.
    TutNick.clear();
    TutNickHatirla = true;
    TutSifreHatirla = true;
}

TfrGriZemin::~TfrGriZemin()
{
    // Both timer handlers use the services and the navigation, so neither may fire once teardown
    // has begun.
    KayitliGirisTamamtimer.stop();
    UyeolGuncelleGeriTimer.stop();
    // The tabs refer to the services below; they go first (also those waiting to be freed).
    const QObjectList cocuklar = children();
    // Walks a copy, because each delete takes the tab out of the live child list. Left to the
    // QWidget destructor, the tabs would be freed only after this class's members, the owned
    // services among them, were gone.
    for (QObject *c : cocuklar) {
        if (qobject_cast<TfrTabMesaj *>(c) || qobject_cast<TfrTabSunucuOdaListesi *>(c)
            || qobject_cast<TfrTabKayitliGiris *>(c) || qobject_cast<TfrTabMisafirChatGiris *>(c)
            || qobject_cast<TfrTabUyeOlGuncelle *>(c))
            delete c;
    }
    Tutsifre.fill(QLatin1Char(' '));
    Tutsifre.clear();
}

// Can dereference without a test: the constructor leaves the pointer set in every case.
IGirisIstekleri &TfrGriZemin::GirisIstekleri() { return *m_girisIstekleri; }

// ---------------------------------------------------------------- placing tabs and buttons

void TfrGriZemin::FrameYerlestir(QWidget *frm)
{
    if (!frm)
        return;
    // On iOS the tab starts 8 design units lower; elsewhere it starts at the top edge.
    const int ust = frAltYapi.MyPlatForm() == xxIOS ? R(8 * frAltYapi.YCarpanVer()) : 0;
    // The message tab has no back button of its own kind; it shows it only with its reconnect
    // button. The sign-up tab has its own in its button row. Every other tab shows it.
    iGeri->setVisible(!qobject_cast<TfrTabMesaj *>(frm) && !qobject_cast<TfrTabUyeOlGuncelle *>(frm));
    // isHidden tells what was asked of the button itself. isVisible would also be false while the
    // host is not yet on screen, and the tab would then be laid out over the button.
    const int alt = !iGeri->isHidden() ? iGeri->y() : TH;
    // The tab fills what is right of the artwork and ends 2 pixels above the back button or the
    // bottom edge. At 480 x 320 with no top gap that is 256 x 266 with the button at y 268, and
    // 256 x 318 without it.
    frm->setGeometry(sanalCizgix, ust, TW - sanalCizgix, alt - ust - 2);
    iGeri->raise();
    if (LyHemenOyna)
        LyHemenOyna->raise();
    // The tab starts at its first control once it is on show (unless it chose one itself).
    QTimer::singleShot(0, frm, [frm] { ui::ilkKontroleOdaklan(frm); });
}

void TfrGriZemin::GeriGoster(QWidget *frm, bool goster)
{
    iGeri->setVisible(goster);
    // Only the height changes, so a tab already laid out keeps its place and width. A null tab
    // switches just the button.
    if (frm)
        frm->resize(frm->width(), (goster ? iGeri->y() : TH) - 2);
    if (goster)
        iGeri->raise();
}

bool TfrGriZemin::GeriEkrandaMi() const { return !iGeri->isHidden(); }

void TfrGriZemin::HemenOynaGoster(bool goster)
{
    if (!LyHemenOyna)
        return;
    LyHemenOyna->setVisible(goster);
    if (goster)
        LyHemenOyna->raise();
}

void TfrGriZemin::HemenOynaTiklandi()
{
    // Hidden before the request goes out, so a second tap finds no button to press.
    HemenOynaGoster(false);
    // The hint is optional, the request is not: it is sent even when the shell has no dialog
    // object.
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(GetUiText(271), 1);
    m_girisIstekleri->HemenOynaPaketiGonder();
}

bool TfrGriZemin::eventFilter(QObject *o, QEvent *e)
{
    // A press beside the tab puts the keyboard away. The press is not consumed; it goes on to the
    // picture through the base class's answer.
    if ((o == ibackground || o == isol) && e->type() == QEvent::MouseButtonPress && m_aktifFrame)
        frAltYapi.KlavyeYokEtOrtak();
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- hosted tab

TfrTabMesaj *TfrGriZemin::MesajTabi() const { return qobject_cast<TfrTabMesaj *>(m_aktifFrame.data()); }

// Like the other getters of this group, returns null when a different kind of tab, or none, is
// current, so callers must test the result.
TfrTabSunucuOdaListesi *TfrGriZemin::SunucuOdaListesi() const
{
    return qobject_cast<TfrTabSunucuOdaListesi *>(m_aktifFrame.data());
}

TfrTabKayitliGiris *TfrGriZemin::KayitliGiris() const
{
    return qobject_cast<TfrTabKayitliGiris *>(m_aktifFrame.data());
}

TfrTabMisafirChatGiris *TfrGriZemin::MisafirChatGiris() const
{
    return qobject_cast<TfrTabMisafirChatGiris *>(m_aktifFrame.data());
}

TfrTabUyeOlGuncelle *TfrGriZemin::UyeOlGuncelle() const
{
    return qobject_cast<TfrTabUyeOlGuncelle *>(m_aktifFrame.data());
}

// Until it is freed the tab remains a child of the host, which is why the destructor searches the
// children and does not rely on m_aktifFrame.
void TfrGriZemin::tabiBirak(QWidget *tab)
{
    // A tab may be freed from inside one of its own handlers: it is hidden now and freed once
    // the event loop comes round.
    tab->hide();
    tab->deleteLater();
}

// Retires the current tab to make room for the next. A turno of 1 spares a message tab so that its
// text can be changed in place; other values retire that one too. Whichever way it ends, the
// quick-play button is hidden.
void TfrGriZemin::EskiFrameUcur(uint8_t turno)
{
    QWidget *tab = m_aktifFrame.data();
    if (!tab) {
        HemenOynaGoster(false);
        return;
    }
    if (qobject_cast<TfrTabMesaj *>(tab)) {
        if (turno == 1) {
            HemenOynaGoster(false);
            return;
        }
    } else if (qobject_cast<TfrTabKayitliGiris *>(tab) || qobject_cast<TfrTabMisafirChatGiris *>(tab)
               || qobject_cast<TfrTabUyeOlGuncelle *>(tab)) {
        frAltYapi.KlavyeYokEtOrtak(); // only when the on-screen keyboard is shown
    }
    // Cleared before the tab is hidden, so whatever the hiding sets off already finds no current
    // tab.
    m_aktifFrame = nullptr;
    tabiBirak(tab);
    HemenOynaGoster(false);
}

void TfrGriZemin::tabiKoy(QWidget *tab)
{
    qCInfo(lcShell) << "login host tab:" << tab->metaObject()->className();
    // Set before show(), so code that runs while the tab appears can already find it through the
    // getters.
    m_aktifFrame = tab;
    tab->show();
    // A newly created child lies on top of its siblings and would cover the shared buttons.
    iGeri->raise();
    if (LyHemenOyna)
        LyHemenOyna->raise();
}

TfrTabMesaj *TfrGriZemin::MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan)
{
    // After this call MesajTabi() is non-null only if a message tab was already showing.
    // Consecutive messages thus reuse one tab, while any other tab has been retired and a new
    // message tab is built below.
    EskiFrameUcur(1);
    if (TfrTabMesaj *m = MesajTabi()) {
        m->MesajDegistir(Mesaj, tekrarbaglan);
        // On iOS with the reconnect button the back button stays as it is, unless the game
        // can be played alone.
        const bool iosIstisna = tekrarbaglan && frAltYapi.MyPlatForm() == xxIOS
            && !HasSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm());
        if (!iosIstisna)
            GeriGoster(m, tekrarbaglan);
        return m;
    }
    auto *m = new TfrTabMesaj(*this, *m_lobiKabuk, this, Mesaj, tekrarbaglan);
    tabiKoy(m);
    return m;
}

// Passing 0 to EskiFrameUcur retires even a message tab, so each call builds a fresh tab, as in
// the three creators that follow. A pointer kept to the earlier tab goes stale once the event loop
// comes round.
TfrTabSunucuOdaListesi *TfrGriZemin::SunucuOdaListesiOlustur(uint8_t turno)
{
    EskiFrameUcur(0);
    auto *t = new TfrTabSunucuOdaListesi(*this, *m_lobiKabuk, this, turno);
    tabiKoy(t);
    return t;
}

TfrTabKayitliGiris *TfrGriZemin::KayitliGirisOlustur(bool hata, bool kayitGucellemeGirisi, bool geciciAutoGiris)
{
    EskiFrameUcur(0);
    // The login, sign-up and guest tabs get the shell itself; the message and list tabs see it
    // only through the lobby adapter.
    auto *t = new TfrTabKayitliGiris(*this, frAltYapi, this, hata, kayitGucellemeGirisi, geciciAutoGiris);
    tabiKoy(t);
    return t;
}

TfrTabUyeOlGuncelle *TfrGriZemin::UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur)
{
    EskiFrameUcur(0);
    auto *t = new TfrTabUyeOlGuncelle(*this, frAltYapi, this, kayitTur);
    tabiKoy(t);
    return t;
}

TfrTabMisafirChatGiris *TfrGriZemin::MisafirChatGirisOlustur()
{
    EskiFrameUcur(0);
    auto *t = new TfrTabMisafirChatGiris(*this, frAltYapi, this);
    tabiKoy(t);
    return t;
}

// ---------------------------------------------------------------- back

void TfrGriZemin::iGeriClick(const QString &)
{
    QWidget *tab = m_aktifFrame.data();
    if (!tab)
        return;
    // Cleared before anything else, so a target chosen earlier, such as the automatic login, no
    // longer holds after the user has gone back.
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    if (auto *liste = qobject_cast<TfrTabSunucuOdaListesi *>(tab)) {
        // A list with turno 1 returns to the start screen and leaves the connection alone; any
        // other list shows a message and then drops it.
        if (liste->turno == 1) {
            if (m_navigasyon)
                m_navigasyon->GirisEkraninaGec();
            else
                frAltYapi.GirisEkraninaGec2(true);
        } else {
            const QString m = GetUiText(271) + QStringLiteral("...");
            if (m_navigasyon)
                m_navigasyon->MesajTabindaGoster(m, false);
            else
                MesajTabindaGoster(m, false);
            // The code is 1 for games outside the Okey family; within it, 3 for a guest and 2 for
            // a registered user.
            uint8_t kod = 1;
            if (IsOkeyFamily(frAltYapi.oyunNo()))
                kod = m_girisIstekleri->BenMisafirmiyim() ? 3 : 2;
            // Stored before the drop, so the code is in place for whatever the drop sets off.
            frAltYapi.kopuncaSunucuListesiniTekrarAl = kod;
            m_girisIstekleri->BaglantiyiUcur();
        }
    } else if (qobject_cast<TfrTabKayitliGiris *>(tab)) {
        if (m_navigasyon)
            m_navigasyon->GirisEkraninaDonOrtak(1);
    } else if (qobject_cast<TfrTabMesaj *>(tab)) {
        // Where the game can be played alone, back from a message leads to the start screen.
        // Otherwise there is nothing to return to, and the user is asked whether to leave the
        // application.
        if (HasSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm())) {
            frAltYapi.GirisEkraninaGec2(false);
        } else if (TDmMyDialog *d = frAltYapi.MyDialog()) {
            // The answer comes later, when the shell may be gone. The callback holds only this
            // guarded pointer and does not capture the host.
            QPointer<TfrOyunAltYapi> kabuk(&frAltYapi);
            d->MyMsgdialog(GetUiText(274), 10000, QStringLiteral("UygulamadanCikis"), this,
                           [kabuk](const QString &, TDialogResult_ sonuc) {
                               if (sonuc == drTamam && kabuk)
                                   kabuk->UygulamayiKapat();
                           },
                           1);
            IptalOdakli(d, 1);
        }
    } else if (qobject_cast<TfrTabMisafirChatGiris *>(tab)) {
        if (m_navigasyon)
            m_navigasyon->GirisEkraninaGec();
        else
            frAltYapi.GirisEkraninaGec2(true);
    }
    // Every kind of tab arrives here, also one with no branch above, such as the sign-up tab; for
    // that one only the target is reset and quick play hidden.
    HemenOynaGoster(false);
}

// ---------------------------------------------------------------- saving the login

bool TfrGriZemin::GirisiCihazaKaydet()
{
    // Guest nicks and an empty nick are never stored; the caller gets false and the device
    // settings stay untouched.
    if (TutNick.isEmpty() || IsGuestNick(TutNick))
        return false;
    // The two flags go along and the settings decide by them whether to store or delete. A result
    // of true therefore means the login was handed over, not that it was kept.
    frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(TutNickHatirla, TutSifreHatirla, TutNick, Tutsifre);
    return true;
}

// ---------------------------------------------------------------- timers

void TfrGriZemin::KayitliGirisTamamBaslat() { KayitliGirisTamamtimer.start(); }

// Starting a timer that is already running restarts it, so several calls within one handler lead
// to a single return.
void TfrGriZemin::UyeolGuncelleGeriBaslat() { UyeolGuncelleGeriTimer.start(); }

// Reads the Tut fields when the timer fires, not when it is started, so they must be filled in by
// then and left unchanged in between.
void TfrGriZemin::KayitliGirisTamamtimerTimer()
{
    KayitliGirisTamamtimer.stop();
    const QString m =
        TutkayitGucellemeGirisiMi ? GetUiText(271) : GetUiText(80) + QStringLiteral("...");
    if (m_navigasyon)
        m_navigasyon->MesajTabindaGoster(m, false);
    else
        MesajTabindaGoster(m, false);
    // Sent after the message tab is up, so a quick answer finds that tab and not the login form.
    // The nick is upper-cased only for sending, for example "ali" as "ALI"; TutNick and the
    // password stay as they were.
    m_girisIstekleri->KayitliGirisiGonder(TutkayitGucellemeGirisiMi, AsciiUpperCase(TutNick), Tutsifre);
}

void TfrGriZemin::UyeolGuncelleGeriTimerTimer()
{
    UyeolGuncelleGeriTimer.stop();
    if (m_navigasyon)
        m_navigasyon->GirisEkraninaDonOrtak(1);
}

// Lists the picture names for one suffix, and must follow the constructor: a picture loaded there
// belongs here too.
QStringList TfrGriZemin::KaynakAdlari(const QString &S)
{
    QStringList l{QStringLiteral("gray_background")};
    // These names depend on the suffix, so with S "_x" the first becomes "oyun_gray_x"; the next
    // group has fixed names.
    for (const char *a : {"oyun_gray", "geri_i", "geri_i_p"})
        l.append(QLatin1String(a) + S);
    for (const char *a : {"pro_p_960_640", "pro_960_640", "tamam_960_640", "tamam_p_960_640", "cbc_sozlesme_960_640",
                          "cbu_sozlesme_960_640", "delete_960_640", "cins_c_960_640", "cins_unc_960_640"})
        l.append(QLatin1String(a));
    l.append(TfrTabUyeOlGuncelle::KaynakAdlari(S));
    // The sign-up tab's own list may repeat names from above; each is kept once, at its first
    // place.
    l.removeDuplicates();
    return l;
}
