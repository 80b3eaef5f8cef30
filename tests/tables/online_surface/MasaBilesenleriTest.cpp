// The online table's components (the chat panel, the move timer, the badges, the table menu, the
// player menu)
// talk to their table only through their narrow interfaces: fakes of those interfaces get the
// calls the surface used to make to itself.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"
#include "tests/support/GeciciBelgeKlasoru.h"

#include "common/UiTexts.h"
#include "tables/MasaHamleSuresi.h"
#include "tables/MasaMenusu.h"
#include "tables/MasaOyuncuMenusu.h"
#include "tables/MasaRozetleri.h"
#include "tables/MasaSohbetPaneli.h"
#include "tables/NickListesi.h"
#include "ui/base/Clock.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Stands in for the table behind the chat panel: calls from the panel are kept in lists and
// counters, and its questions are answered from fields the test can change midway.
struct KayitliSohbetSahibi : IMasaSohbetPaneliSahibi
{
    KayitliBaglanti *baglanti = nullptr;
    QStringList ipuclari, onaylar, nickMenuleri, oturanlar;
    int masaMenusu = 0, masaMenusuGizle = 0;
    std::vector<int> animasyonlar;
    // The answer to OyuncuMuyum; setting it to false makes the user a watcher for the same open
    // panel.
    bool oyuncu = true;

    // Mutable because Resim is const in the interface and still has to record the request.
    mutable QStringList resimler; // the pictures asked for by name

    // A picture of its own for every name: a 2 x 2 square of a shade the name gives.
    static QImage resimOf(const QString &ad)
    {
        QImage i(2, 2, QImage::Format_ARGB32);
        // The colour depends only on the name, so a test can call resimOf again and compare whole
        // images. The fill is opaque whatever the hash is, which keeps alpha out of the
        // comparison.
        i.fill(QColor::fromRgb(QRgb(qHash(ad) | 0xFF000000u)));
        return i;
    }
    IMasaYuzeyBaglantisi *sohbetBaglantisi() const override { return baglanti; }
    // The requested size is ignored. The name is noted first, so a test can also prove that a
    // picture was never asked for here.
    QImage Resim(const QString &ad, const QSize &) const override
    {
        resimler << ad;
        return resimOf(ad);
    }
    void Ipucu(const QString &mesaj, int, int) override { ipuclari << mesaj; }
    // Only the question's id is kept and no answer comes back by itself; the test plays the user
    // by calling SikayetCevabi.
    void Onayla(const QString &, int, const QString &id, int) override { onaylar << id; }
    bool OyuncuMuyum() const override { return oyuncu; }
    bool GetOyunBasladi() const override { return false; }
    bool sohbetNickOturuyor(const QString &nick) const override { return oturanlar.contains(nick); }
    void ShowNickMenu(const QString &nick) override { nickMenuleri << nick; }
    void sohbetMasaMenusu() override { ++masaMenusu; }
    void sohbetMasaMenusunuGizle() override { ++masaMenusuGizle; }
    void AnimasyonSecildi(int n) override { animasyonlar.push_back(n); }
};

// A chat panel, already opened, with what it depends on. Member order matters: p comes last and is
// therefore destroyed first, while the clock, the connection, the owner and the parent widget it
// refers to still exist.
struct SohbetPaneli
{
    ui::FakeClock saat;
    KayitliBaglanti b;
    KayitliSohbetSahibi sahip;
    QWidget zemin;
    std::unique_ptr<TMasaSohbetPaneli> p;

    // The owner gets its connection before the panel is built, so the panel cannot meet a null one
    // in its constructor or in Ac. The shell is optional; without one the panel has no picture
    // cache to ask.
    explicit SohbetPaneli(IAltYapiKabuk *kabuk = nullptr)
    {
        sahip.baglanti = &b;
        zemin.resize(720, 400);
        zemin.show();
        TMasaSohbetPaneli::TOlcu olcu;
        olcu.ekrW = 720;
        olcu.ekrH = 400;
        olcu.masano = 5;
        p = std::make_unique<TMasaSohbetPaneli>(&zemin, sahip, kabuk, nullptr, saat, olcu);
        p->Ac();
    }
    // Searches by object name through all descendants of zemin and gives null when there is none,
    // which is why callers assert the result before clicking.
    QWidget *dugme(const char *ad) const { return zemin.findChild<QWidget *>(QLatin1String(ad)); }
};

// Stands in for the table behind the move timer. The timer only decides; warning, playing
// automatically and leaving the table are calls to the owner, counted here without any effect.
struct KayitliSureSahibi : IMasaHamleSuresiSahibi
{
    int barKaldir = 0, otomatik = 0, cikar = 0;
    QStringList uyarilar;
    bool bende = true;

    // No badge is on turn, so the timer is exercised with nothing to draw its bar on.
    TSkorNick *siradakiRozet() const override { return nullptr; }
    void sureBarlariniKaldir() override { ++barKaldir; }
    bool hamleSirasiBende() const override { return bende; }
    void hamleSuresiOtomatikOyna(TOynamaSureTur) override { ++otomatik; }
    void hamleSuresiMasadanCikar() override { ++cikar; }
    void hamleSuresiUyarisi(const QString &mesaj, bool) override { uyarilar << mesaj; }
};

struct KayitliRozetSahibi : IMasaRozetleriSahibi
{
    std::vector<uint8_t> tiklananlar;
    void HandleBadgeClick(uint8_t ekranYerNo) override { tiklananlar.push_back(ekranYerNo); }
    // Deliberately differs from the screen seat: 3 becomes (3 + 1) % 4 = 0. If a click were
    // reported with the real seat, the badge test would record 0 instead of 3.
    uint8_t RozetinGercekYeri(uint8_t ekranYerNo) const override { return uint8_t((ekranYerNo + 1) % 4); }
};

// Stands in for the table behind the menu. The sound setting lives here and not in the menu, so
// the menu must ask again after a switch to show the right mark.
struct KayitliMenuSahibi : IMasaMenusuSahibi
{
    std::vector<int> satirlar;
    bool sesli = true;
    void HandleSurfaceButtonClick(int indis) override { satirlar.push_back(indis); }
    bool masaMenusuSesliSira() const override { return sesli; }
    void masaMenusuSesliSirayiDegistir() override { sesli = !sesli; }
};

} // namespace

// With nobody else at the table a line ends as a hint and nothing goes to the connection. Once
// Veli is there, the same line is sent and the hint count stays at 1.
TEST(MasaSohbetPaneli, RefusesALineToAnEmptyTableThroughItsTable)
{
    SohbetPaneli m;
    m.p->SendTableChatLine(QStringLiteral("selam"));
    ASSERT_EQ(m.sahip.ipuclari.size(), 1);
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(409) + QLatin1Char('!'));
    EXPECT_TRUE(m.b.giden.empty());

    m.p->MasaNickleriniAyarla({QStringLiteral("Veli")});
    m.p->SendTableChatLine(QStringLiteral("selam"));
    EXPECT_EQ(m.b.giden.size(), 1u);
    EXPECT_EQ(m.sahip.ipuclari.size(), 1);
}

TEST(MasaSohbetPaneli, ItsKeysReachTheTableMenuThePlayerMenuAndTheAnimations)
{
    SohbetPaneli m;
    QWidget *ayar = m.dugme("iRSohbetAlaniAyar");
    ASSERT_TRUE(ayar);
    QTest::mouseClick(ayar, Qt::LeftButton, {}, ayar->rect().center());
    EXPECT_EQ(m.sahip.masaMenusu, 1);

    // A pop-up of the panel sends the table menu away.
    const int gizle = m.sahip.masaMenusuGizle;
    // Compared with the count taken just before, since earlier steps may already have hidden the
    // table menu; only this one extra call matters.
    m.p->ToggleAnimationMenu();
    EXPECT_TRUE(m.p->animasyonMenusuAcik());
    EXPECT_EQ(m.sahip.masaMenusuGizle, gizle + 1);
    QWidget *anim = m.dugme("iRXAnm8");
    ASSERT_TRUE(anim);
    QTest::mouseClick(anim, Qt::LeftButton, {}, anim->rect().center());
    // The number at the end of the button's name is what reaches the owner: iRXAnm8 reports 8.
    EXPECT_EQ(m.sahip.animasyonlar, std::vector<int>{8});

    m.p->HandleTableNickListAction(QStringLiteral("Veli"));
    EXPECT_EQ(m.sahip.nickMenuleri, QStringList{QStringLiteral("Veli")});

    // A watcher's animation key: a hint, no pop-up.
    m.p->ToggleAnimationMenu();
    // The role is asked for at the key press and not remembered from when the panel was built, so
    // changing the owner's answer is enough.
    m.sahip.oyuncu = false;
    m.p->ToggleAnimationMenu();
    EXPECT_FALSE(m.p->animasyonMenusuAcik());
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(418));
}

// The row's picture keys show their pressed picture while held down and their own again when let
// go, the settings key as the close key.
TEST(MasaSohbetPaneli, ThePictureKeysShowTheirPressedPictureWhileHeld)
{
    SohbetPaneli m;
    // Each pair is a key's object name and its picture's base name; the pressed picture is the
    // base name plus "_p", for example ayar and ayar_p.
    for (const auto &[ad, resim] : {std::pair{"iRSohbetAlaniAyar", "ayar"}, std::pair{"iRCikis", "kapat"}}) {
        auto *d = qobject_cast<ui::ImageWidget *>(m.dugme(ad));
        ASSERT_TRUE(d) << ad;
        // QImage equality also compares the pixel format, and a pixmap may hand back another one
        // than it was given, so the shown picture is brought to the format of resimOf first.
        const auto gosterilen = [d] { return d->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };
        const QImage duz = KayitliSohbetSahibi::resimOf(QLatin1String(resim));
        const QImage basili = KayitliSohbetSahibi::resimOf(QLatin1String(resim) + QStringLiteral("_p"));
        EXPECT_EQ(gosterilen(), duz) << ad;
        // Press and release are sent separately, as a single click would leave no moment to look
        // at the held state.
        QTest::mousePress(d, Qt::LeftButton, {}, d->rect().center());
        EXPECT_EQ(gosterilen(), basili) << ad;
        QTest::mouseRelease(d, Qt::LeftButton, {}, d->rect().center());
        EXPECT_EQ(gosterilen(), duz) << ad;
    }
    // Swapping pictures must not swallow the click: the settings key opened the table menu once,
    // and the close key added nothing to that count.
    EXPECT_EQ(m.sahip.masaMenusu, 1);
}

// A shell whose image cache holds the buttons' pictures of every animation but the last: a
// 5 x 5 picture in a shade of its number.
struct GifOnbellekliKabuk : FakeKabuk
{
    // Every request is noted, including the one for 27 that the cache cannot serve.
    std::vector<int> istenen;

    static QImage resim(int n)
    {
        QImage i(5, 5, QImage::Format_ARGB32);
        // The highest cached number gives 26 * 9 = 234, still within 0 to 255, so each picture has
        // a valid red of its own.
        i.fill(QColor(n * 9, 0, 0));
        return i;
    }
    void GifButonResimYule(ui::ImageWidget *image, int gifNo) override
    {
        istenen.push_back(gifNo);
        // For 27 the widget is left untouched, and the panel has to notice the missing picture and
        // find it elsewhere.
        if (image && gifNo >= 1 && gifNo < 27)
            image->setImage(resim(gifNo));
    }
};

// The shell is asked first for every button, and the owner's Resim is only the fallback. The shell
// is declared before the panel so that it outlives it.
TEST(MasaSohbetPaneli, TheAnimationButtonsShowTheShellsCachedPictures)
{
    GifOnbellekliKabuk kabuk;
    SohbetPaneli m(&kabuk);
    std::vector<int> sirali = kabuk.istenen;
    // Sorted because the order of the requests is free; comparing with 1 to 27 then proves that
    // each number was asked for exactly once.
    std::sort(sirali.begin(), sirali.end());
    std::vector<int> hepsi(27);
    std::iota(hepsi.begin(), hepsi.end(), 1);
    EXPECT_EQ(sirali, hepsi);
    // The first and the last cached number and one between them, so a range that is off by one at
    // either end shows up.
    for (int n : {1, 5, 26}) {
        // The temporary byte array lives until the end of the full expression, so the pointer is
        // valid for the whole of the lookup.
        auto *b = qobject_cast<ui::ImageWidget *>(m.dugme(QStringLiteral("iRXAnm%1").arg(n).toLatin1().constData()));
        ASSERT_TRUE(b) << n;
        EXPECT_EQ(b->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), GifOnbellekliKabuk::resim(n)) << n;
        EXPECT_FALSE(m.sahip.resimler.contains(QStringLiteral("gg%1_0").arg(n))) << n;
    }
    // A picture the cache lacks is read from the resources.
    EXPECT_TRUE(m.sahip.resimler.contains(QStringLiteral("gg27_0")));
}

// Without a line in the chat there is nothing to complain about and only a hint appears. With one,
// the panel asks through the owner, and the complaint leaves only when SikayetCevabi brings a yes.
TEST(MasaSohbetPaneli, TheComplaintIsAskedForThroughTheTableAndSentOnItsAnswer)
{
    SohbetPaneli m;
    m.p->SikayetTiklandi();
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(205));
    m.p->SatirGeldi(QStringLiteral("Veli> naber"), 0xFF000000, false, false, false);
    m.p->SikayetTiklandi();
    // Exactly one id: the first try, on the empty chat, asked no question.
    EXPECT_EQ(m.sahip.onaylar, QStringList{QStringLiteral("MyBROSikayet")});
    m.p->SikayetCevabi(true);
    EXPECT_EQ(m.b.sikayetSayisi, 1);
    EXPECT_EQ(m.p->sikayetSay(), 1);
}

TEST(MasaSohbetPaneli, KeepsThePeopleOtherThanTheUser)
{
    SohbetPaneli m;
    m.p->MasaNickleriniAyarla({QStringLiteral("Veli"), QStringLiteral("Can"), QStringLiteral("Ali")});
    // The user himself is not among the others, but the list shows him.
    EXPECT_EQ(m.p->masaNickleri(), (QStringList{QStringLiteral("Veli"), QStringLiteral("Can")}));
    ASSERT_TRUE(m.p->masaNickListesi());
    EXPECT_EQ(m.p->masaNickListesi()->ListeAdetVer(), 3);
}

// Each round starts the timer and lets 60 s of fake time run out. The first two time-outs warn
// with texts 459 and 460, and the third asks the owner to leave the table. The count survives a
// new Baslat, otherwise the third would warn again.
TEST(MasaHamleSuresi, TellsItsTableWhatTheTimeOutRuleDecided)
{
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    TMasaHamleSuresi s(sahip, saat, nullptr, xx101, nullptr, QStringLiteral("-"));
    for (int u : {459, 460}) {
        s.Baslat(osHamle, nullptr);
        EXPECT_TRUE(s.sayiyor());
        saat.advance(60000);
        EXPECT_EQ(sahip.uyarilar.last(), GetUiText(u) + QLatin1Char('!'));
        EXPECT_EQ(sahip.cikar, 0);
    }
    s.Baslat(osHamle, nullptr);
    saat.advance(60000);
    EXPECT_EQ(sahip.cikar, 1);
    EXPECT_FALSE(s.sayiyor());
    EXPECT_GT(sahip.barKaldir, 0);
    // In this game a time-out never asks the owner to play for the user.
    EXPECT_EQ(sahip.otomatik, 0);
}

// Before the user chooses, the own-turn sound is on for every game but Pisti (and off on Android).
TEST(MasaHamleSuresi, TheOwnTurnSoundStartsOnExceptForPisti)
{
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    for (TOyunNo oyun : {xx101, xxOkey, xxPisti}) {
        TMasaHamleSuresi s(sahip, saat, nullptr, oyun, nullptr, QStringLiteral("-"));
        EXPECT_EQ(s.sesliSira(), oyun != xxPisti) << int(oyun);
    }
}

// A sound needs both a signal with true and the setting switched on: the first signal is false and
// plays nothing, the second plays once, and the third comes after the switch-off and leaves the
// count at 1.
TEST(MasaHamleSuresi, TheOwnTurnSoundFollowsItsSetting)
{
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    TMasaHamleSuresi s(sahip, saat, nullptr, xx101, nullptr, QStringLiteral("-"));
    s.SiraSinyali(false);
    EXPECT_EQ(s.sesCalmaSayisi(), 0);
    s.SiraSinyali(true);
    EXPECT_EQ(s.sesCalmaSayisi(), 1);
    s.SesliSirayiAyarla(false);
    s.SiraSinyali(true);
    EXPECT_EQ(s.sesCalmaSayisi(), 1);
}

// The own-turn sound is written, when missing, into the program's documents folder (where
// DEDO_DOCUMENTS_DIR or the settings' folder points), never into the platform's own.
TEST(MasaHamleSuresi, TheOwnTurnSoundFileGoesIntoTheProgramsDocumentsFolder)
{
    // Must exist before the timer is built, because it decides which documents folder the timer's
    // constructor sees.
    GeciciBelgeKlasoru belgeler;
    const QString yol = QDir(belgeler.dir.path()).filePath(QStringLiteral("start.wav"));
    // If the file were there already, finding it later would prove nothing.
    ASSERT_FALSE(QFile::exists(yol));
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    {
        // Building the timer with no sound name is enough to write the file; no turn has to be
        // signalled. The inner scope ends the timer before the file is read back.
        TMasaHamleSuresi s(sahip, saat, nullptr, xx101, nullptr, QString());
    }
    ASSERT_TRUE(QFile::exists(yol));
    QFile kaynak(QStringLiteral(":/data/sirases.wav"));
    QFile yazilan(yol);
    ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_EQ(yazilan.readAll(), kaynak.readAll());
}

// Four badges have the indices 0 to 3, so rozet(4) gives null instead of reading past the end.
// Seating, finding and removing a player then work on the badges alone, without a call to the
// owner.
TEST(MasaRozetleri, ATapOnABadgeReachesItsSurfaceWithTheScreenSeat)
{
    QWidget zemin;
    zemin.resize(720, 400);
    zemin.show();
    KayitliRozetSahibi sahip;
    const std::array<QPointF, 4> yerler{QPointF(10, 300), QPointF(300, 10), QPointF(10, 100), QPointF(600, 100)};
    TMasaRozetleri r(&zemin, sahip, nullptr, 4, 1.0f, {}, yerler);
    ASSERT_TRUE(r.rozet(3));
    EXPECT_FALSE(r.rozet(4));
    QTest::mouseClick(r.rozet(3), Qt::LeftButton);
    EXPECT_EQ(sahip.tiklananlar, std::vector<uint8_t>{3});

    r.rozet(1)->AdamiOturt(QStringLiteral("Veli"), 3, QStringLiteral("12"));
    EXPECT_EQ(r.NickYeri(QStringLiteral("Veli")), 1);
    // The score was given as the text "12" and is read back as a number.
    EXPECT_EQ(r.SkoruVer(1), 12);
    EXPECT_EQ(r.OyuncuSayisi(), 1);
    EXPECT_TRUE(r.AdamiKaldir(QStringLiteral("Veli"), true));
    // A marker of its own is needed, since 0 is a valid seat and cannot mean "not found".
    EXPECT_EQ(r.NickYeri(QStringLiteral("Veli")), TMasaRozetleri::kYerYok);
    EXPECT_EQ(r.SkoruVer(1), 12); // the score stays when asked to
}

// Goster may be called again while the menu is open and then only changes whether the hide row is
// there. Ordinary rows report a number to the owner, while the sound row goes through its own pair
// of owner calls.
TEST(MasaMenusu, ItsRowsReachTheTableAndTheSoundSwitchShowsTheTablesSetting)
{
    QWidget zemin;
    zemin.resize(720, 400);
    zemin.show();
    KayitliMenuSahibi sahip;
    TMasaMenusu menu(&zemin, sahip, nullptr, 1.0, 1.0, 720);
    EXPECT_FALSE(menu.acik());
    menu.Goster(false);
    EXPECT_TRUE(menu.acik());
    EXPECT_FALSE(menu.gizleSatiriVar());
    menu.Goster(true);
    EXPECT_TRUE(menu.gizleSatiriVar());

    auto *ayril = zemin.findChild<TMyButtonRect *>(QStringLiteral("MyBRAyril"));
    ASSERT_TRUE(ayril);
    QTest::mouseClick(ayril, Qt::LeftButton, {}, ayril->rect().center());
    EXPECT_EQ(sahip.satirlar, std::vector<int>{6});

    auto *ses = zemin.findChild<TMyButtonRect *>(QStringLiteral("iRSesliSira"));
    ASSERT_TRUE(ses);
    EXPECT_TRUE(ses->GetMyText().startsWith(QStringLiteral("☑")));
    QTest::mouseClick(ses, Qt::LeftButton, {}, ses->rect().center());
    EXPECT_FALSE(sahip.sesli);
    // The mark follows the owner's new value: the click flipped sesli there, and the row's text
    // was set from it again.
    EXPECT_TRUE(ses->GetMyText().startsWith(QStringLiteral("☐")));
    // Still only the 6 from the leave row; the sound row does not go through
    // HandleSurfaceButtonClick.
    EXPECT_EQ(sahip.satirlar, std::vector<int>{6});
    menu.Gizle();
    EXPECT_FALSE(menu.acik());
}

// Up and Down move the keyboard between the table menu's rows as in every list (its hidden
// "Gizle" row passed over), Home and End to the first and the last; no row runs on the way.
TEST(MasaMenusu, UpDownHomeAndEndMoveOverItsRows)
{
    QWidget zemin;
    zemin.resize(720, 400);
    zemin.show();
    // Qt reports a focus widget only within the active window, and the keys below are sent to that
    // widget.
    QApplication::setActiveWindow(&zemin);
    KayitliMenuSahibi sahip;
    TMasaMenusu menu(&zemin, sahip, nullptr, 1.0, 1.0, 720);
    const auto satir = [&](const char *ad) { return zemin.findChild<TMyButtonRect *>(QLatin1String(ad)); };
    // The key goes to whatever has the focus now, not to a fixed row, so a wrong move also
    // misleads the steps after it. A failed ASSERT leaves only this lambda, not the test.
    const auto tus = [](Qt::Key k) {
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), k);
    };
    // The rows from top to bottom. Only the first can be hidden, so the walk starts at index 0
    // with it and at index 1 without it.
    const char *sira[] = {"MyBRGizle", "MyBRAyril", "iRSesliSira", "MyBROyunOzellikleri", "MyBRMasaOzellikleri",
                          "MyBRDavetEt"};
    for (bool gizleSatiri : {true, false}) {
        SCOPED_TRACE(gizleSatiri ? "with its hide row" : "without its hide row");
        menu.Goster(gizleSatiri);
        const int ilk = gizleSatiri ? 0 : 1;
        satir(sira[ilk])->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir(sira[ilk]));
        // Five steps down with the hide row and four without it, ending on the last row either
        // way.
        for (int i = ilk + 1; i < 6; ++i) {
            tus(Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), satir(sira[i])) << sira[i];
        }
        // The list does not wrap: Down on the last row stays there, and so does Up on the first
        // one further below.
        tus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), satir("MyBRDavetEt"));
        tus(Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), satir("MyBRMasaOzellikleri"));
        tus(Qt::Key_Home);
        EXPECT_EQ(QApplication::focusWidget(), satir(sira[ilk]));
        // Without the hide row this also shows that Up does not slip onto the hidden row above.
        tus(Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), satir(sira[ilk]));
        tus(Qt::Key_End);
        EXPECT_EQ(QApplication::focusWidget(), satir("MyBRDavetEt"));
        menu.Gizle();
    }
    EXPECT_TRUE(sahip.satirlar.empty());
    EXPECT_TRUE(sahip.sesli);
}

// The player menu's rows reach the table through its owner interface; the vote to put a player off
// counts only the answers inside its 30 s and sends the verdict on the second "yes".
struct KayitliOyuncuMenusuSahibi : IMasaOyuncuMenusuSahibi
{
    KayitliBaglanti *baglanti = nullptr;
    // The menu's clock in milliseconds. It moves only when the test adds to it, so the edge of the
    // vote's window can be hit exactly.
    qint64 simdi = 1000;
    // A nick's index here is its seat, and screen and real seats are the same in this fake. Four
    // names make the table full.
    QStringList ipuclari, onaylar, balonlar, ozelSohbetler, oturanlar{"Ali", "Can", "Ece", "Veli"};
    int puanim = 0, ikon = 0, superOl = 0;
    bool oyunBasladi = true;

    IMasaYuzeyBaglantisi *oyuncuMenusuBaglantisi() const override { return baglanti; }
    // With no parent widget and no dialog the menu is never shown; the test enters its choices
    // through Secildi.
    QWidget *oyuncuMenusuEbeveyni() override { return nullptr; }
    TDmMyDialog *oyuncuMenusuDialogu() const override { return nullptr; }
    qint64 oyuncuMenusuSimdi() const override { return simdi; }
    QImage Resim(const QString &, const QSize &) const override { return {}; }
    void Ipucu(const QString &mesaj, int, int) override { ipuclari << mesaj; }
    void Onayla(const QString &, int, const QString &id, int) override { onaylar << id; }
    void BalonUyariGoster(const QString &mesaj, int) override { balonlar << mesaj; }
    bool OyuncuMuyum() const override { return true; }
    bool GetOyunBasladi() const override { return oyunBasladi; }
    bool OyuncuSayisiTamMi() const override { return oturanlar.size() == 4; }
    uint8_t oyuncuMenusuEkranYeri(const QString &nick) const override
    {
        const auto i = oturanlar.indexOf(nick);
        // indexOf gives -1 for an unknown nick, which must become the menu's own marker before the
        // cast to an unsigned byte.
        return i < 0 ? TMasaOyuncuMenusu::kYerYok : uint8_t(i);
    }
    uint8_t EkraniGercekYereCevir(uint8_t ekranYerNo) const override { return ekranYerNo; }
    QString NickVer(uint8_t gercekYerNo) const override { return oturanlar.value(gercekYerNo); }
    bool SeatHasGift(uint8_t) const override { return false; }
    void oyuncuMenusuOzelSohbet(const QString &nick) override { ozelSohbetler << nick; }
    void oyuncuMenusuPuanim() override { ++puanim; }
    void oyuncuMenusuIkon() override { ++ikon; }
    void oyuncuMenusuSuperOl() override { ++superOl; }
};

TEST(MasaOyuncuMenusu, ItsRowsReachTheTableAndAVoteCountsTwoYesAnswersInsideItsWindow)
{
    KayitliBaglanti b;
    b.sahip = 1;
    KayitliOyuncuMenusuSahibi sahip;
    sahip.baglanti = &b;
    TMasaOyuncuMenusu menu(sahip, xx101, 4, 1.0, 1.0, 320);

    // Rows 1, 4 and 5 leave the table's screen through the owner; the chosen row waits for the
    // next turn of the event loop.
    menu.Secildi(1, QStringLiteral("Can"));
    EXPECT_TRUE(sahip.ozelSohbetler.isEmpty());
    // Runs the event loop until the postponed row has done its work, or gives up after 5 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sahip.ozelSohbetler.isEmpty(); }, 5000));
    EXPECT_EQ(sahip.ozelSohbetler, QStringList{"Can"});
    menu.Secildi(4, QStringLiteral("Ali"));
    // Carries out the pending choice at once, so the remaining steps need no waiting.
    menu.SecileniYap();
    menu.Secildi(5, QStringLiteral("Ali"));
    menu.SecileniYap();
    EXPECT_EQ(sahip.puanim, 1);
    EXPECT_EQ(sahip.ikon, 1);

    // A free member is offered the paying membership instead of a vote.
    b.parali = 0;
    menu.Secildi(3, QStringLiteral("Can"));
    menu.SecileniYap();
    EXPECT_EQ(sahip.superOl, 1);
    EXPECT_TRUE(b.giden.empty());

    // The vote: sent once, a second within 30 s refused; answers after the window are ignored.
    b.parali = 1;
    menu.Secildi(3, QStringLiteral("Can"));
    menu.SecileniYap();
    EXPECT_EQ(b.giden, std::vector<QByteArray>{H("3A0343616E")});
    // One millisecond short of the 30000 of the window: a second vote is still refused with a
    // hint, and answers to the first still count.
    sahip.simdi += 29999;
    menu.Secildi(3, QStringLiteral("Can"));
    menu.SecileniYap();
    EXPECT_EQ(sahip.ipuclari, QStringList{GetUiText(478)});
    menu.OylamaCevabiGeldi(QStringLiteral("0"));
    // A "0" is shown as a balloon but adds nothing to the yes count, so two more answers are
    // needed.
    EXPECT_EQ(sahip.balonlar, QStringList{GetUiText(481)});
    menu.OylamaCevabiGeldi(QStringLiteral("1"));
    menu.OylamaCevabiGeldi(QStringLiteral("1"));
    // The first "1" sends nothing; the second brings the total to two messages, the vote and its
    // verdict.
    EXPECT_EQ(b.giden.size(), 2u);
    EXPECT_EQ(b.son(), H("3B0343616E"));
    // Now exactly 30000 ms after the vote began, and another yes must not send anything more.
    sahip.simdi += 1;
    menu.OylamaCevabiGeldi(QStringLiteral("1"));
    EXPECT_EQ(b.giden.size(), 2u);

    // Asked about a nick without a seat: no question; the answer to one goes back as a byte.
    menu.OylamaSor(QStringLiteral("Kimse"));
    EXPECT_TRUE(sahip.onaylar.isEmpty());
    menu.OylamaSor(QStringLiteral("Ece"));
    EXPECT_EQ(sahip.onaylar, QStringList{TMasaOyuncuMenusu::kOylamaOnayi});
    // Called by hand because the fake owner only records the question; a refusal is sent to the
    // server too.
    menu.OylamaOnayi(false);
    EXPECT_EQ(b.son(), H("3C00"));
}
