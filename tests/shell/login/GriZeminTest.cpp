// The login host on the real shell: its layout, the back button's action for each hosted tab,
// freeing and reusing tabs, the quick-play button, and the screenshots of the message tab, the
// server list and the room list as the user sees them.

#include "tests/shell/login/GirisFixture.h"

#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/frGirisEkrani.h"
#include "shell/KabukKaynaklari.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabMisafirChatGiris.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyVertScrollBox.h"

namespace {

using GriZeminTest = GirisTest;

// Checks the host as kur() leaves it: the shell is on tab 1, no tab is hosted yet, and the back
// and quick-play buttons already have their places although both are hidden. The geometry is in
// pixels of the 800 x 480 window.
TEST_F(GriZeminTest, LayoutOfTheHost)
{
    kur();
    EXPECT_EQ(kabuk->GetSanalTabindis(), 1);
    EXPECT_EQ(zemin->TW, 800);
    EXPECT_EQ(zemin->TH, 480);
    EXPECT_EQ(zemin->sanalCizgix, 373);
    EXPECT_EQ(zemin->geometry(), QRect(0, 0, 800, 480));
    EXPECT_EQ(zemin->isol->geometry(), QRect(18, 0, 336, 480));
    EXPECT_TRUE(zemin->ibackground->hasImage());
    EXPECT_TRUE(zemin->isol->hasImage());
    // Back button: 67 x 52 at the bottom right; quick play: 200 wide, centred in the tab area.
    EXPECT_EQ(zemin->iGeri->geometry(), QRect(698, 396, 67, 52));
    EXPECT_FALSE(zemin->GeriEkrandaMi());
    // Fatal, because the lines below read through the pointer.
    ASSERT_TRUE(zemin->LyHemenOyna);
    EXPECT_EQ(zemin->LyHemenOyna->geometry(), QRect(479, 396, 200, 52));
    EXPECT_FALSE(zemin->LyHemenOyna->isVisible());
    EXPECT_EQ(zemin->MyBHemenOyna->GetMyText(), QStringLiteral("Hemen Oyna"));
    EXPECT_TRUE(zemin->TutNick.isEmpty());
    EXPECT_TRUE(zemin->TutNickHatirla);
    EXPECT_TRUE(zemin->TutSifreHatirla);
    EXPECT_EQ(zemin->aktifFrame(), nullptr);
    // Every picture of the host and its tabs exists.
    for (const QString &S : {QStringLiteral("_480_320"), QStringLiteral("_960_640")})
        for (const QString &ad : TfrGriZemin::KaynakAdlari(S))
            EXPECT_TRUE(KabukKaynakVarMi(ad)) << ad.toStdString();
}

// One message tab serves both states: the second call changes its text and back button in place,
// so m stays valid for the checks after it.
TEST_F(GriZeminTest, MessageTabConnectingThenFailedIsReused)
{
    kur();
    TfrTabMesaj *m = zemin->MesajTabindaGoster(GetUiText(50) + QStringLiteral("..."), false);
    ASSERT_TRUE(m);
    EXPECT_EQ(zemin->aktifFrame(), m);
    // The tab area starts at sanalCizgix, so its width is 800 - 373 = 427. With no back button the
    // tab ends 2 px above the window's bottom edge, 480 - 2 = 478.
    EXPECT_EQ(m->geometry(), QRect(373, 0, 427, 478));
    EXPECT_FALSE(zemin->GeriEkrandaMi());
    EXPECT_EQ(m->LMesaj->text(), QStringLiteral("Ana Bilgisayara Bağlanılıyor..."));
    resimKaydet("login_message_connecting.png");

    TfrTabMesaj *m2 = zemin->MesajTabindaGoster(GetUiText(52), true);
    EXPECT_EQ(m2, m);
    EXPECT_TRUE(m->TekrarBaglanGorunur());
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    // With the back button shown the tab ends 2 px above the button's top: 396 - 2 = 394.
    EXPECT_EQ(m->height(), 394);
    resimKaydet("login_message_failed.png");

    // The way back from the failure: the start screen in its offline face.
    kabuk->AmacHangiEkranaGitmek = ekrKayitliGiris;
    QTest::mouseClick(zemin->iGeri, Qt::LeftButton);
    // The target was set to another screen before the click, so ekrYok here shows that the back
    // button cleared it.
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok);
    ASSERT_TRUE(kabuk->frGirisEkrani());
    EXPECT_EQ(kabuk->GetSanalTabindis(), 0);
    EXPECT_FALSE(kabuk->frGirisEkrani()->onlineMod());
}

TEST_F(GriZeminTest, MessageTabBackWithoutOfflinePlayAsksBeforeClosing)
{
    kur(xxChat);
    zemin->MesajTabindaGoster(GetUiText(52), true);
    zemin->iGeriClick(QStringLiteral("iGeri"));
    EXPECT_EQ(dialogMetni(), QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"));
}

// Runs the same click over each hosted tab and compares the navigation steps, the shell's
// reconnect value and the number of dropped connections. Only the room list drops the connection;
// the others just navigate.
TEST_F(GriZeminTest, BackButtonByHostedTab)
{
    kur();
    struct Durum
    {
        const char *ad;
        // A function and not a ready tab, since creating a tab replaces the hosted one; it runs
        // after the state of the previous case is reset.
        std::function<void()> goster;
        bool misafir;
        QStringList adimlar;
        // Expected kopuncaSunucuListesiniTekrarAl: from the room list 2 for a registered user and
        // 3 for a guest, otherwise 0.
        int kopunca;
        int ucur;
    };
    // The recording double writes "Mesaj", the text and the flag, so the closing 0 means the
    // message is shown without a back button. The six dots belong to the expected text; the
    // quick-play dialog has three.
    const QString isleniyor = QStringLiteral("Mesaj İşleminiz yapılıyor...... 0");
    const std::vector<Durum> durumlar = {
        {"server list", [&] { zemin->SunucuOdaListesiOlustur(1); }, false, {QStringLiteral("GirisEkraninaGec")}, 0, 0},
        {"room list, registered", [&] { zemin->SunucuOdaListesiOlustur(2); }, false, {isleniyor}, 2, 1},
        {"room list, guest", [&] { zemin->SunucuOdaListesiOlustur(2); }, true, {isleniyor}, 3, 1},
        {"registered login", [&] { zemin->KayitliGirisOlustur(false, false, false); }, false,
         {QStringLiteral("GirisEkraninaDonOrtak 1")}, 0, 0},
        {"guest", [&] { zemin->MisafirChatGirisOlustur(); }, false, {QStringLiteral("GirisEkraninaGec")}, 0, 0},
    };
    for (const Durum &d : durumlar) {
        // A case that goes to the start screen leaves the shell on tab 0, so the host's tab is
        // brought back before the next click.
        kabuk->SanalTabDegistir(1);
        kabuk->kopuncaSunucuListesiniTekrarAl = 0;
        istekler.ucur = 0;
        istekler.benMisafir = d.misafir;
        nav.adimlar.clear();
        d.goster();
        EXPECT_TRUE(zemin->GeriEkrandaMi()) << d.ad;
        // Shown first, so that finding it hidden after the click proves the back button hid it.
        zemin->HemenOynaGoster(true);
        kabuk->AmacHangiEkranaGitmek = ekrMisafirGirisi;
        QTest::mouseClick(zemin->iGeri, Qt::LeftButton);
        EXPECT_EQ(nav.adimlar, d.adimlar) << d.ad;
        EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, d.kopunca) << d.ad;
        EXPECT_EQ(istekler.ucur, d.ucur) << d.ad;
        EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok) << d.ad;
        EXPECT_FALSE(zemin->LyHemenOyna->isVisible()) << d.ad;
        // Lets the replaced tabs be freed and pending timers run before the next case starts.
        tur();
    }
}

TEST_F(GriZeminTest, OldTabsAreFreedAndTheMessageTabStaysWhenAsked)
{
    kur();
    QPointer<TfrTabMesaj> m = zemin->MesajTabindaGoster(QStringLiteral("x"), false);
    // With 1 a hosted message tab is kept; with 0, below, it is let go as well.
    zemin->EskiFrameUcur(1);
    EXPECT_EQ(zemin->aktifFrame(), m.data());
    zemin->EskiFrameUcur(0);
    EXPECT_EQ(zemin->aktifFrame(), nullptr);
    // The tab is already detached and hidden but not yet deleted, so it can still be read here;
    // the QPointer turns null after tur().
    EXPECT_FALSE(m->isVisible());
    tur();
    EXPECT_TRUE(m.isNull());

    QPointer<TfrTabSunucuOdaListesi> l = zemin->SunucuOdaListesiOlustur(1);
    // Creating the login tab pushes out the server list, which is freed on the next turn.
    QPointer<TfrTabKayitliGiris> g = zemin->KayitliGirisOlustur(false, false, false);
    EXPECT_EQ(zemin->aktifFrame(), g.data());
    tur();
    EXPECT_TRUE(l.isNull());
    // The message tab replaces the login tab (a new one: a login tab is never kept).
    QPointer<TfrTabMesaj> m2 = zemin->MesajTabindaGoster(QStringLiteral("y"), false);
    tur();
    EXPECT_TRUE(g.isNull());
    EXPECT_EQ(zemin->aktifFrame(), m2.data());
    // Freeing the host takes its tab with it.
    delete zemin.data();
    // No tur() is needed, as the tab is destroyed together with the host. This comes last because
    // the steps above all go through zemin.
    EXPECT_TRUE(m2.isNull());
}

TEST_F(GriZeminTest, QuickPlay)
{
    kur();
    zemin->SunucuOdaListesiOlustur(2);
    zemin->HemenOynaGoster(true);
    ASSERT_TRUE(zemin->LyHemenOyna->isVisible());
    QTest::mouseClick(zemin->MyBHemenOyna, Qt::LeftButton);
    // The button hides on the first click, and the request is counted once.
    EXPECT_FALSE(zemin->LyHemenOyna->isVisible());
    EXPECT_EQ(istekler.hemenOyna, 1);
    EXPECT_EQ(dialogMetni(), QStringLiteral("İşleminiz yapılıyor..."));
}

TEST_F(GriZeminTest, ServerAndRoomListsInTheHost)
{
    kur();
    // Filled before the tab is created, because the row count is checked straight after creation
    // with no refresh in between.
    lobi.sunucular = {Tserver{QStringLiteral("Sunucu 1"), QStringLiteral("127.0.0.1"), 4000, 1, 12, 500},
                      Tserver{QStringLiteral("Sunucu 2"), QStringLiteral("127.0.0.1"), 4001, 1, 347, 500},
                      Tserver{QStringLiteral("Çayırova"), QStringLiteral("127.0.0.1"), 4002, 0, 500, 500}};
    TfrTabSunucuOdaListesi *s = zemin->SunucuOdaListesiOlustur(1);
    ASSERT_EQ(s->SatirAdet(), 3);
    EXPECT_EQ(s->geometry(), QRect(373, 0, 427, 394));
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    resimKaydet("login_server_list.png");

    // A tap on a server: the shell stores it and connects on the next turn.
    s->BuindisliyeTikla(1);
    EXPECT_TRUE(s->secildiMi());

    // Replaces the server list before the event loop has turned. From the tur() below on, s must
    // not be used, since that call frees replaced tabs.
    TfrTabSunucuOdaListesi *o = zemin->SunucuOdaListesiOlustur(2);
    for (const char *oda : {"Oda 1 - Acemiler", "Oda 2 - Ustalar", "---- Özel ----", "Gençler Salonu",
                            "Şampiyonlar Ligi"})
        o->OdaStrEkle(QString::fromUtf8(oda));
    // Called once the names are in, before any row is tapped.
    o->ListeyiEtkinlestir();
    zemin->HemenOynaGoster(true);
    tur();
    resimKaydet("login_room_list.png");
    o->BuindisliyeTikla(3);
    // Rows count from 0 and the "---- Özel ----" line takes index 2, so index 3 is "Gençler
    // Salonu". The request goes out within the tap, without a turn of the event loop.
    EXPECT_EQ(lobi.girilen, QStringList{QStringLiteral("Gençler Salonu")});
    EXPECT_FALSE(zemin->LyHemenOyna->isVisible());
}

} // namespace
