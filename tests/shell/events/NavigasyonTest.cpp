// The shell's navigation: the server choice, the targets, the reconnect actions, the room
// list's end marker, the membership gate and the change-or-exit dialog's size.

#include "tests/shell/events/OlayOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/GameCatalogue.h"
#include "shell/frGirisEkrani.h"
#include "shell/Navigasyon.h"

namespace {


Tserver sunucu(const char *isim, int32_t baglanti, int port = 1)
{
    return Tserver{QString::fromLatin1(isim), QStringLiteral("127.0.0.1"), port, 1, baglanti, 5000};
}

class NavigasyonTest : public OlayOrtami
{
};

} // namespace

TEST(NavigasyonSecim, TheLeastLoadedServerBelowTheLimitWins)
{
    struct Durum
    {
        std::vector<int32_t> sayilar;
        int beklenen;
    };
    const Durum durumlar[] = {
            {{3999, 3999, 12}, 2}, {{5000, 4000}, -1}, {{}, -1}, {{4000, 3999}, 1},
            {{7, 7, 7}, 0},        {{0}, 0},           {{-5, 3}, 0}, {{3999}, 0},
    };
    for (const Durum &d : durumlar) {
        TServerlarBilgi l;
        for (int32_t s : d.sayilar)
            l.push_back(sunucu("s", s));
        EXPECT_EQ(TNavigasyon::SunucuSec(l), d.beklenen);
    }
    // The change-or-exit dialog: three buttons 198 units high, two 158 (times the factor).
    EXPECT_EQ(TNavigasyon::DegistirCikisYuksekligi(3, 1.5), 297);
    EXPECT_EQ(TNavigasyon::DegistirCikisYuksekligi(2, 1.5), 237);
    EXPECT_EQ(TNavigasyon::DegistirCikisYuksekligi(3, 1.0), 198);
}

TEST_F(NavigasyonTest, NoServerBelowTheLimitShowsTheOnlineStartScreen)
{
    kur();
    dmb->StoreServerList({sunucu("A", 5000), sunucu("B", 4000)});
    // The sign-up target of the Okey family connects to a server first.
    kabuk->Navigasyon().AmaclananEkranaGit(ekrSunucuyaBaglanUyeOl);
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok);
    ASSERT_TRUE(kabuk->frGirisEkrani());
    EXPECT_TRUE(kabuk->frGirisEkrani()->onlineMod());
    EXPECT_EQ(kabuk->GetSanalTabindis(), 0);
    // A server below the limit: the target waits for the connection, which starts next turn.
    dmb->StoreServerList({sunucu("A", 5000), sunucu("B", 10, 9)});
    kabuk->Navigasyon().AmaclananEkranaGit(ekrSunucuyaBaglanEmailiKontrolEt);
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrEmailiKontrolEt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak && konak->MesajTabiMetni().startsWith(S("Ana Bilgisayara")); }, 2000));
}

TEST_F(NavigasyonTest, OnlyTheLastOfTwoTargetsInOneTurnIsCarriedOut)
{
    kur();
    kabuk->AmaclananEkranaGitTimer(ekrKayitGuncelle);
    kabuk->AmaclananEkranaGitTimer(ekrKayitliGiris);
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak && !konak->kayit.filter(QStringLiteral("kayitli:")).isEmpty(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(konak->kayit.filter(QStringLiteral("kayitli:")), QStringList{QStringLiteral("kayitli:000")});
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok);
    // Other values than 0 to 2 change nothing.
    const int once = kabuk->GetSanalTabindis();
    kabuk->SanalTabDegistir(3);
    EXPECT_EQ(kabuk->GetSanalTabindis(), once);
}

TEST_F(NavigasyonTest, ReconnectActionsOpenTheirTargetsOnTheStartScreen)
{
    kur();
    dmb->StoreServerList({sunucu("A", 10), sunucu("B", 20)});
    struct Durum
    {
        uint8_t kod;
        TGidilecekEkran hedef;
    };
    for (const Durum d : {Durum{2, ekrKayitliGiris}, Durum{3, ekrMisafirGirisi}, Durum{4, ekrKayitliGirisAuto}}) {
        kabuk->kopuncaSunucuListesiniTekrarAl = d.kod;
        kabuk->Navigasyon().GirisEkraninaGec();
        EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, 0);
        EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, d.hedef);
        // For the Okey family the server list follows at once.
        ASSERT_TRUE(konak);
        EXPECT_EQ(konak->AktifTab(), TGirisTabi::SunucuListesi);
        EXPECT_EQ(konak->satirlar.size(), 2);
    }
    // Code 5: the already-a-member message names the nick and never shows the password.
    dmb->GKullaniciAdi = QStringLiteral("UYE");
    dmb->GParola = QStringLiteral("GIZLI");
    dmb->GEmailAdresiniElleGirdim = false;
    kabuk->kopuncaSunucuListesiniTekrarAl = 5;
    kabuk->Navigasyon().GirisEkraninaGec();
    EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, 0);
    const QString m = katmanMetni(1);
    EXPECT_TRUE(m.startsWith(S("Daha önce zaten üye olmuşsunuz. Nick: UYE  "))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("GIZLI")));
    // The login is remembered for the registered-login tab (in the protected store).
    QString nick, parola;
    kabuk->Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    EXPECT_EQ(nick, QStringLiteral("UYE"));
    EXPECT_EQ(parola, QStringLiteral("GIZLI"));
}

TEST_F(NavigasyonTest, SignUpChoiceConnectsForTheOkeyFamily)
{
    kur();
    kabuk->AmacHangiEkranaGitmek = ekrUyeOlSecim;
    kabuk->OkTuslarinaBastimTimerIle();
    // ekrUyeOlSecim -> ekrSunucuyaBaglanUyeOl -> a server is chosen with the sign-up pending.
    dmb->StoreServerList({sunucu("A", 10, 9)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk->AmacHangiEkranaGitmek == ekrUyeOl; }, 2000));
}

TEST_F(NavigasyonTest, SingleServerAndDroppedTableAreChosenAtOnce)
{
    kur();
    dmb->StoreServerList({sunucu("Tek", 10, 9)});
    // The online choice of an Okey family game shows the server list.
    kabuk->Navigasyon().StartScreenProceed(ekrKayitliGiris);
    ASSERT_TRUE(konak);
    EXPECT_TRUE(dmb->TekSunucuVarmis);
    EXPECT_TRUE(konak->kayit.contains(QStringLiteral("indis:0")));
    EXPECT_EQ(dmb->GetServerOdaIsmicaption(1), QStringLiteral("Tek"));

    // A dropped table waits on a server: that one is chosen by its caption.
    dmb->TekSunucuVarmis = false;
    dmb->StoreServerList({sunucu("Bir", 10, 9), sunucu("Iki", 20, 9)});
    dmb->Nickim = QStringLiteral("ALI");
    dmb->SetServerIsmicaption(QStringLiteral("Iki"));
    dmb->DusupGeriGelmeHatirla(5, 2, true);
    kabuk->Navigasyon().StartScreenProceed(ekrKayitliGiris);
    EXPECT_TRUE(konak->kayit.contains(QStringLiteral("str:Iki")));
    EXPECT_FALSE(dmb->TekSunucuVarmis);
}

TEST_F(NavigasyonTest, TheRoomListEndCompletesTheLogin)
{
    kur();
    // A registered login: saved with its remember flags at the end marker.
    kabuk->Navigasyon().OdaListesiEkraninaGec(QStringLiteral("Oda 1"), true);
    ASSERT_TRUE(konak);
    konak->devir.TutNick = QStringLiteral("veli");
    konak->devir.Tutsifre = QStringLiteral("PAROLA");
    konak->devir.TutNickHatirla = true;
    konak->devir.TutSifreHatirla = false;
    kabuk->Navigasyon().OdaListesiEkraninaGec(QStringLiteral("Oda 2"), false);
    EXPECT_FALSE(konak->listeEtkin);
    // The host saves the login (its rule, guests included, is tested with the real host) only
    // once the list is whole.
    EXPECT_FALSE(konak->kayit.contains(QStringLiteral("kaydet:veli")));
    kabuk->Navigasyon().OdaListesiEkraninaGec(QStringLiteral("?"), false);
    EXPECT_EQ(konak->satirlar, (QStringList{QStringLiteral("Oda 1"), QStringLiteral("Oda 2")}));
    EXPECT_TRUE(konak->listeEtkin);
    EXPECT_TRUE(konak->hemenOyna);
    EXPECT_EQ(konak->kayit.count(QStringLiteral("kaydet:veli")), 1);
    // The device number exists once it was reported.
    EXPECT_FALSE(kabuk->Ayarlar().GetDeviceNumber().isEmpty());
}

TEST_F(NavigasyonTest, MembershipGate)
{
    kur();
    dmb->Nickim = QStringLiteral("M1234");
    EXPECT_TRUE(IsGuestNick(dmb->Nickim));
    EXPECT_FALSE(kabuk->Navigasyon().SuperlikVeMisafirKontrol(1, false));
    EXPECT_EQ(katmanMetni(1), S("Misafirler bu seçeneği kullanamazlar"));
    dmb->Nickim = QStringLiteral("ALI");
    dmb->ParaliCesitNom = 2;
    EXPECT_TRUE(kabuk->Navigasyon().SuperlikVeMisafirKontrol(1, false));
    dmb->ParaliCesitNom = 0;
    EXPECT_FALSE(kabuk->Navigasyon().SuperlikVeMisafirKontrol(2, true));
    EXPECT_EQ(katmanMetni(2), S("Bu özelliği sadece süper kullanıcılar kullanabilir"));
    EXPECT_FALSE(kabuk->Navigasyon().GizliOpMuyum());
}

TEST_F(NavigasyonTest, LeavingTheRoomForAnotherServer)
{
    kur();
    dmb->Nickim = QStringLiteral("M5555");
    kabuk->Navigasyon().OdadaIkenSunucuDegistir();
    EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, 3);
    dmb->Nickim = QStringLiteral("ALI");
    kabuk->Navigasyon().OdadaIkenSunucuDegistir();
    EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, 4);

    // Back to the start screen from a 101 room list: drop with code 1 after the status text.
    kabuk->Navigasyon().GirisEkraninaDonOrtak(1);
    EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, 1);
    EXPECT_EQ(konak->MesajTabiMetni(), S("İşleminiz yapılıyor......"));
}

TEST_F(NavigasyonTest, ChangeOrExitDialogAndItsCameraRule)
{
    kur();
    kabuk->AmacHangiEkranaGitmek = ekrDegistirCikis;
    kabuk->Navigasyon().AmaclananEkranaGit(ekrDegistirCikis);
    TMyDialogFrame *f = kabuk->MyDialog()->GetFrame(1, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok);
}
