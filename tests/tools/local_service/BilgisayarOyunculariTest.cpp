// The service's computer players and the tables a person can play at alone: a member's table
// fills with computer players after the wait unless people sit; every room keeps a table with
// three computer players and a free seat, where a guest's sitting down brings the deal; quick
// play names a table the user can sit at; a game a player leaves waits for his seat, goes on
// when somebody takes it and resets when one player is left; a scripted user who accepted an
// invitation stays at the table; and the penalty packets of a table played with penalties, byte
// by byte as the referee relays and books them; a seat kept for an invited client while the
// invitation is open; the new scores at a game's end and the next game on the player's request.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "okey_core/offline/OfflineScoring.h"
#include "tools/local_service/OkeyHakem.h"

namespace {

using Bytes = std::vector<uint8_t>;

class BilgisayarOyunculari : public ServisOturumu
{
protected:
    // The computer players on, with the given fill wait; the kept tables as asked.
    static ServiceOptions secenekler(int doldurMs, int masa = 0)
    {
        ServiceOptions o;
        o.computerFillMs = doldurMs;
        o.keptTables = masa;
        o.computerStartMs = 1000;
        o.nextGameMs = 100000;
        o.computerMoveMs = 5;
        return o;
    }
    QStringList koltuklar(uint8_t masa = 1) { return ikinciSunucu().tableSeats(0, masa); }
    bool bilgisayarMi(const QString &nick) { return ikinciSunucu().isComputer(nick); }
    // The room events the client got for a nick sitting down (49) or leaving a table (46).
    bool oturduGordu(const QString &nick) const
    {
        return std::any_of(alici.olaylar.begin(), alici.olaylar.end(),
                           [&](const ServisOlayi &o) { return o.kod == 49 && o.str(0) == nick; });
    }
    // DENEME (dmb) and AYSE (ikinci) in the first room, DENEME's table open (number 1).
    void ikisiOdadaMasaAcik(ServiceOptions o)
    {
        ASSERT_NO_FATAL_FAILURE(ikisiOdada(std::move(o)));
        ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim), 1);
        ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 1; }));
    }
    // DENEME invites AYSE; her client hears of it.
    void ayseDavetli()
    {
        const int once = ikinciAlici.sayi(63);
        DavetTeklifGonder(*dmb, QStringLiteral("AYSE"));
        ASSERT_TRUE(bekle([&] { return ikinciAlici.sayi(63) == once + 1; }));
    }
    int bilgisayarSayisi()
    {
        const QStringList k = koltuklar();
        return int(std::count_if(k.begin(), k.end(), [&](const QString &n) { return bilgisayarMi(n); }));
    }
};

TEST_F(BilgisayarOyunculari, AMembersTableFillsWithComputerPlayersAfterTheWaitUnlessPeopleSit)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(secenekler(5000)));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim), 1);
    ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 1; }));

    // Before the wait is over nobody comes; a member who sits starts the wait again.
    saat.advance(4000);
    EXPECT_EQ(koltuklar(), (QStringList{"DENEME", "", "", ""}));
    ASSERT_TRUE(ikinciSunucu().crowdArrives(0, QStringLiteral("ALI"), 1000));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 1));
    saat.advance(4000);
    EXPECT_EQ(koltuklar(), (QStringList{"DENEME", "ALI", "", ""}));
    saat.advance(1000);
    const QStringList dolu = koltuklar();
    ASSERT_EQ(dolu.size(), 4);
    EXPECT_TRUE(bilgisayarMi(dolu[2]) && bilgisayarMi(dolu[3])) << dolu.join(',').toStdString();
    EXPECT_FALSE(bilgisayarMi(QStringLiteral("ALI")));
    EXPECT_TRUE(ikinciSunucu().roomNicks(0).contains(dolu[2]));
    // The client saw them come and sit.
    ASSERT_TRUE(bekle([&] { return oturduGordu(dolu[2]) && oturduGordu(dolu[3]); }));

    // The owner starts; the computer plays the computer players' seats (and the member's
    // without a client).
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    EXPECT_TRUE(oyun->bilgisayarMi(1) && oyun->bilgisayarMi(2) && oyun->bilgisayarMi(3));
    EXPECT_FALSE(oyun->bilgisayarMi(0));

    // The last person leaves mid-game: the game resets, the computer players stand up and leave
    // the room; the member stays, now the owner.
    masadanAyriliyorumGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 0; }));
    EXPECT_EQ(koltuklar(), (QStringList{"", "ALI", "", ""}));
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), nullptr);
    EXPECT_FALSE(ikinciSunucu().roomNicks(0).contains(dolu[2]));
    EXPECT_FALSE(ikinciSunucu().roomNicks(0).contains(dolu[3]));
    // Without a person the table gets no computer players.
    saat.advance(10000);
    EXPECT_EQ(koltuklar(), (QStringList{"", "ALI", "", ""}));
}

// The owner puts a computer player off his full table and invites a client: the seat stays free
// for her past the fill wait (and past more of them) until she comes to watch and sits there.
TEST_F(BilgisayarOyunculari, AComputerPutOffForAnInvitedClientIsNotReplacedBeforeSheSits)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdadaMasaAcik(secenekler(5000)));
    saat.advance(5000);
    ASSERT_EQ(bilgisayarSayisi(), 3) << koltuklar().join(',').toStdString();
    const QString giden = koltuklar().at(2);
    MasadanAtGonder(*dmb, giden);
    ASSERT_TRUE(bekle([&] { return koltuklar().at(2).isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(ayseDavetli());
    for (int i = 0; i < 5; ++i) {
        saat.advance(5000);
        ASSERT_EQ(koltuklar().at(2), QString()) << "after " << (i + 1) * 5 << " s";
    }
    // She accepts: she watches first, then takes the seat from inside the table.
    izleyeBastimGonder(*ikinci, 1);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableWatchers(0, 1).contains(QStringLiteral("AYSE")); }));
    saat.advance(5000);
    ASSERT_EQ(koltuklar().at(2), QString());
    OyunMasasindaOturaBastimGonder(*ikinci, 1, 2);
    ASSERT_TRUE(bekle([&] { return koltuklar().at(2) == QStringLiteral("AYSE"); }));
    saat.advance(10000);
    EXPECT_EQ(bilgisayarSayisi(), 2);
}

// While an invitation is open the computer players take every free seat but one; when it ends
// (refused, lapsed, the invited client gone) that seat is theirs after the fill wait too.
enum class DavetSonu { Red, Sure, Gitti };

class DavetBitisi : public BilgisayarOyunculari, public ::testing::WithParamInterface<DavetSonu>
{
};

TEST_P(DavetBitisi, ComputersLeaveASeatForAnOpenInvitationUntilItEnds)
{
    ServiceOptions o = secenekler(5000);
    o.invitationWaitMs = 60000;
    ASSERT_NO_FATAL_FAILURE(ikisiOdadaMasaAcik(o));
    ASSERT_NO_FATAL_FAILURE(ayseDavetli());
    saat.advance(5000);
    ASSERT_EQ(bilgisayarSayisi(), 2) << koltuklar().join(',').toStdString();
    saat.advance(20000);
    ASSERT_EQ(bilgisayarSayisi(), 2);
    switch (GetParam()) {
    case DavetSonu::Red:
        DavetRedGonder(*ikinci, QStringLiteral("DENEME"));
        break;
    case DavetSonu::Sure:
        saat.advance(35000);
        break;
    case DavetSonu::Gitti:
        ikinci.reset();
        break;
    }
    ASSERT_TRUE(bekle([&] {
        saat.advance(1000);
        return bilgisayarSayisi() == 3;
    })) << koltuklar().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Davet, DavetBitisi, ::testing::Values(DavetSonu::Red, DavetSonu::Sure, DavetSonu::Gitti),
                         [](const ::testing::TestParamInfo<DavetSonu> &i) {
                             return std::string(i.param == DavetSonu::Red    ? "Refused"
                                                : i.param == DavetSonu::Sure ? "Lapsed"
                                                                             : "ClientGone");
                         });

// A game a player leaves waits: nobody moves (the user's own move is refused) until somebody
// takes the seat with the rack it left; then the game goes on. When one player is left the
// game is reset.
TEST_F(BilgisayarOyunculari, AGameAPlayerLeavesWaitsForHisSeatAndResetsWhenOnePlayerIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(secenekler(-1)));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<Bytes> gelen;
    oyunPaketi = toplayici(gelen);
    ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim), 1);
    for (const char *n : {"ALI", "VELI", "ZEYNEP", "AYHAN"})
        ASSERT_TRUE(ikinciSunucu().crowdArrives(0, QString::fromLatin1(n), 1000));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 1));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("VELI"), 1, 2));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ZEYNEP"), 1, 3));
    ikinciSunucu().holdComputers(true);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr && !gelen.empty(); }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);

    // ALI leaves: three players are left, the game waits.
    ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("ALI")));
    ikinciSunucu().holdComputers(false);
    const uint8_t sira = oyun->hakem().sirakimde();
    const auto raf = oyun->hakem().raf(1);
    const bool cekti = oyun->hakem().cekti();
    QTest::qWait(150); // thirty computer pauses: none of them may move
    EXPECT_EQ(oyun->hakem().sirakimde(), sira);
    EXPECT_EQ(oyun->hakem().cekti(), cekti);
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), oyun);
    if (sira == 0 && !cekti) {
        dmb->Gonder(std::make_shared<TMemoryStream>(Bytes{23}));
        QTest::qWait(100);
        EXPECT_FALSE(oyun->hakem().cekti()) << "a move while the game waits";
    }

    // AYHAN takes the seat with ALI's rack; the game goes on up to the user's turn.
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("AYHAN"), 1, 1));
    EXPECT_EQ(oyun->hakem().raf(1), raf);
    EXPECT_TRUE(oyun->bilgisayarMi(1));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    if (!oyun->hakem().cekti())
        dmb->Gonder(std::make_shared<TMemoryStream>(Bytes{23}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));

    // Two leave: with the user alone the game is reset and the table waits for players.
    ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("AYHAN")));
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), oyun) << "three players wait";
    ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("VELI")));
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), oyun) << "two players wait";
    ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("ZEYNEP")));
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), nullptr);
    EXPECT_EQ(koltuklar(), (QStringList{"DENEME", "", "", ""}));
    // The owner may start again once players come.
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 1));
    gelen.clear();
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr && !gelen.empty(); }));
    EXPECT_EQ(gelen.front().front(), 22);
}

// Every room keeps a table with three computer players and a free seat; a guest who sits there
// gets the deal after the pause, and another such table opens. When he leaves mid-game the
// game resets and the spare table goes.
TEST_F(BilgisayarOyunculari, AGuestSitsAtAKeptTableAndTheServiceDeals)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(secenekler(5000, 1)));
    for (int s = 0; s < 2; ++s)
        for (int oda = 0; oda < 4; ++oda)
            EXPECT_EQ(servis->gameServer(s).keptTables(oda).size(), 1u) << s << " " << oda;
    ASSERT_EQ(ikinciSunucu().keptTables(0), QList<uint8_t>{1});
    const QStringList bas = koltuklar();
    ASSERT_EQ(bas.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bilgisayarMi(bas[i])) << bas[i].toStdString();
        EXPECT_TRUE(ikinciSunucu().roomNicks(0).contains(bas[i]));
    }
    EXPECT_EQ(bas[3], QString());

    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<Bytes> gelen;
    oyunPaketi = toplayici(gelen);
    MasaYuzeyiniBagla(*dmb, &yuzey);
    MasayaOturmaPaketiGonder(*dmb, 1, 3);
    ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 1 && dmb->MasadakiYerim == 3; }));
    // Another kept table keeps a seat free; the deal comes after the pause.
    ASSERT_EQ(ikinciSunucu().keptTables(0).size(), 2u);
    const uint8_t yedek = ikinciSunucu().keptTables(0).at(1);
    EXPECT_EQ(ikinciSunucu().tableSeats(0, yedek).value(3), QString());
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), nullptr);
    saat.advance(1000);
    ASSERT_NE(ikinciSunucu().tableGame(0, 1), nullptr);
    ASSERT_TRUE(bekle([&] { return !gelen.empty(); }));
    EXPECT_EQ(gelen.front().front(), 22);
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    EXPECT_FALSE(oyun->bilgisayarMi(3));
    EXPECT_TRUE(oyun->bilgisayarMi(0) && oyun->bilgisayarMi(1) && oyun->bilgisayarMi(2));
    // The computers play up to the guest's turn.
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 3; }));

    // He leaves: the game resets; two kept tables wait, so his goes.
    masadanAyriliyorumGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 0; }));
    EXPECT_EQ(ikinciSunucu().keptTables(0), QList<uint8_t>{yedek});
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1), QStringList());
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), nullptr);
}

// Alone at his table with three computer players, DENEME plays a game to its end; his requests
// for a new game while it runs, and AYSE's from outside the table, change nothing. At the end
// both sessions get the table's new scores (his own as the service keeps it, each seat's won
// flag as the game ranks them); then his one request deals the next game at once (the computer
// seats are ready). Logged in again, he keeps his new score.
TEST_F(BilgisayarOyunculari, AloneWithComputersTheNewGameRequestDealsAtOnceAndTheRoomHearsTheScores)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdadaMasaAcik(secenekler(5000)));
    saat.advance(5000);
    ASSERT_EQ(bilgisayarSayisi(), 3) << koltuklar().join(',').toStdString();
    const int32_t once = ikinciSunucu().client(QStringLiteral("DENEME"))->user.points;
    std::vector<Bytes> gelen;
    oyunPaketi = toplayici(gelen);
    MasaYuzeyiniBagla(*dmb, &yuzey);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    auto oyun = [&] { return ikinciSunucu().tableGame(0, 1); };
    YeniOyunaBastimGonder(*dmb);
    YeniOyunaBastimGonder(*ikinci);

    // DENEME draws and discards his first tile at each of his turns.
    for (int n = 0;; ++n) {
        ASSERT_LT(n, 2000);
        ASSERT_TRUE(bekle([&] { return oyun()->hakem().oyunBitti() || oyun()->hakem().sirakimde() == 0; }));
        const hakem::OkeyHakem &h = oyun()->hakem();
        if (h.oyunBitti())
            break;
        if (!h.cekti()) {
            dmb->Gonder(std::make_shared<TMemoryStream>(Bytes{23}));
            ASSERT_TRUE(bekle([&] { return oyun()->hakem().cekti(); }));
        }
        const TRakamRenk t = oyun()->hakem().raf(0).front();
        const int el = oyun()->hakem().kacinciEl();
        dmb->Gonder(std::make_shared<TMemoryStream>(Bytes{24, t.rakam, t.renk, 0, 0, 0}));
        ASSERT_TRUE(bekle([&] {
            const hakem::OkeyHakem &k = oyun()->hakem();
            return k.oyunBitti() || k.kacinciEl() != el || k.sirakimde() != 0;
        }));
    }
    EXPECT_EQ(ikinciSunucu().readyForNextGame(0, 1), QStringList());

    // The new scores, to the player and to the room.
    const auto sonuc = oyun()->sonuc(true);
    ASSERT_TRUE(sonuc);
    const int32_t simdi = ikinciSunucu().client(QStringLiteral("DENEME"))->user.points;
    EXPECT_EQ(simdi, once + sonuc->fark[0]);
    for (const ServisAlicisi *a : {&alici, &ikinciAlici}) {
        ASSERT_TRUE(bekle([&] { return !yeniPuanlar[a].empty(); }));
        ASSERT_EQ(yeniPuanlar[a].size(), 1u);
        const YeniPuan &y = yeniPuanlar[a].front();
        EXPECT_EQ(y.masa, 1);
        EXPECT_EQ(y.yp[0], simdi);
        for (size_t s = 0; s < 4; ++s)
            EXPECT_EQ(y.kd[s], sonuc->kazandi[s] ? 1 : 0) << s;
    }

    // AYSE is not at the table: her request changes nothing; his deals the next game at once.
    YeniOyunaBastimGonder(*ikinci);
    const size_t onceGelen = gelen.size();
    YeniOyunaBastimGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return !oyun()->hakem().oyunBitti(); }));
    EXPECT_TRUE(oyun()->hakem().puanlar().empty());
    EXPECT_EQ(oyun()->hakem().kacinciEl(), 1);
    EXPECT_EQ(ikinciSunucu().readyForNextGame(0, 1), QStringList());
    ASSERT_TRUE(bekle([&] { return gelen.size() > onceGelen; }));
    EXPECT_EQ(gelen[onceGelen].front(), 22);

    // The score the game gave him outlives his login: logged in anew (which ends the old
    // login), his own record in the room carries it, less the penalty of the next game his old
    // login dropped out of half-played (as every client of the room took it).
    ServisAlicisi yeniAlici;
    std::unique_ptr<TDMBaglantiIsleri> yeni = oturumKur(yeniAlici);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*yeni, yeniAlici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    OdayaGirisGonder(*yeni, yeniAlici.odalar().at(0), 0);
    ASSERT_TRUE(bekle([&] { return yeniAlici.var(18); }));
    EXPECT_EQ(yeni->Puanim, simdi - GameServer::kLeavePenalty);
    EXPECT_EQ(ikinciSunucu().client(QStringLiteral("DENEME"))->user.points, simdi - GameServer::kLeavePenalty);
    yeni.reset();
}

// Alone with three computer players, DENEME's connection drops at his turn: the table stays for
// his window, its game waiting for him (no computer plays his seat). Back in time, his program
// sits him there again with his rack and his points back, and he plays on; once the time is up
// nobody is left to play against: the computer players stand up and the table closes, and he
// keeps the penalty.
class BilgisayarlaDusme : public BilgisayarOyunculari, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BilgisayarlaDusme, TheTableWaitsForTheDroppedPersonForHisWindowOnly)
{
    const bool zamaninda = GetParam();
    oturumSaati = [this] { return saat.nowMs(); }; // the clients count their window on the service's clock
    ASSERT_NO_FATAL_FAILURE(ikisiOdadaMasaAcik(secenekler(5000)));
    saat.advance(5000);
    const QStringList dolu = koltuklar();
    ASSERT_EQ(bilgisayarSayisi(), 3) << dolu.join(',').toStdString();
    MasaYuzeyiniBagla(*dmb, &yuzey);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    auto oyun = [&] { return ikinciSunucu().tableGame(0, 1); };
    ASSERT_TRUE(bekle([&] { return oyun()->hakem().sirakimde() == 0; }));
    const int32_t once = ikinciSunucu().client(QStringLiteral("DENEME"))->user.points;
    const auto raf = oyun()->hakem().raf(0);

    ServisAlicisi donenAlici;
    TKayitliMasaYuzeyi donenYuzey;
    std::vector<Bytes> donenPaket;
    TPaketIsleProc donenOyun = toplayici(donenPaket);
    std::unique_ptr<TDMBaglantiIsleri> donen = oturumKur(donenAlici, 3000, &donenOyun);
    dmb.reset();
    donen->DusupGeriGelmeHatirla(1, 0, true);
    ASSERT_TRUE(bekle([&] { return !ikinciSunucu().client(QStringLiteral("DENEME")); }));
    EXPECT_EQ(koltuklar(), (QStringList{"", dolu[1], dolu[2], dolu[3]}));
    saat.advance(GameServer::kDroppedSeatKeptMs - 1);
    EXPECT_EQ(koltuklar(), (QStringList{"", dolu[1], dolu[2], dolu[3]}));
    EXPECT_EQ(oyun()->hakem().sirakimde(), 0);
    EXPECT_EQ(oyun()->hakem().raf(0), raf);
    if (!zamaninda)
        saat.advance(1);

    ASSERT_NO_FATAL_FAILURE(uyeGir(*donen, donenAlici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    OdayaGirisGonder(*donen, donenAlici.odalar().at(0), 0);
    ASSERT_TRUE(bekle([&] { return donenAlici.var(18); }));
    MasaYuzeyiniBagla(*donen, &donenYuzey);
    EXPECT_EQ(donen->Puanim, once - GameServer::kLeavePenalty);
    if (!zamaninda) {
        EXPECT_EQ(koltuklar(), QStringList());
        for (int i = 1; i < 4; ++i)
            EXPECT_FALSE(ikinciSunucu().roomNicks(0).contains(dolu[i])) << dolu[i].toStdString();
        EXPECT_EQ(ikinciSunucu().client(QStringLiteral("DENEME"))->user.points, once - GameServer::kLeavePenalty);
        return;
    }
    MasayaOturmaPaketiGonder(*donen, 1, 0);
    ASSERT_TRUE(bekle([&] { return donen->OyuncuMuyum == 1 && !donenPaket.empty(); }));
    EXPECT_EQ(donen->Puanim, once);
    EXPECT_EQ(ikinciSunucu().client(QStringLiteral("DENEME"))->user.points, once);
    // He plays on with his rack.
    EXPECT_EQ(oyun()->hakem().raf(0), raf);
    if (!oyun()->hakem().cekti())
        donen->Gonder(std::make_shared<TMemoryStream>(Bytes{23}));
    ASSERT_TRUE(bekle([&] { return oyun()->hakem().cekti(); }));
    const TRakamRenk t = oyun()->hakem().raf(0).front();
    donen->Gonder(std::make_shared<TMemoryStream>(Bytes{24, t.rakam, t.renk, 0, 0, 0}));
    ASSERT_TRUE(bekle([&] { return oyun()->hakem().sirakimde() != 0 || oyun()->hakem().kacinciEl() != 1; }));
    donen.reset();
}

INSTANTIATE_TEST_SUITE_P(Donus, BilgisayarlaDusme, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &i) {
    return std::string(i.param ? "BackInTime" : "WhenTheTimeIsUp");
});

// Quick play names a room and a table there: the not-started public table with a free seat
// and the most players; none without one (and without kept tables).
TEST_F(BilgisayarOyunculari, QuickPlayNamesATableTheUserCanSitAt)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(secenekler(-1)));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    GameServer &g = ikinciSunucu();
    for (const char *n : {"ALI", "VELI", "ZEYNEP", "AYHAN", "CEM"})
        ASSERT_TRUE(g.crowdArrives(2, QString::fromLatin1(n), 1000));
    TableOptions ozel;
    ozel.privateTable = 1;
    ASSERT_EQ(g.openTable(2, QStringLiteral("ALI"), ozel), 1); // private: never offered
    ASSERT_TRUE(g.sitsAt(2, QStringLiteral("VELI"), 1, 1));
    ASSERT_EQ(g.openTable(2, QStringLiteral("ZEYNEP")), 2);
    ASSERT_EQ(g.openTable(2, QStringLiteral("AYHAN")), 3);
    ASSERT_TRUE(g.sitsAt(2, QStringLiteral("CEM"), 3, 2));
    auto sor = [&] {
        const int once = alici.sayi(73);
        HemenOynaPaketiGonder(*dmb);
        EXPECT_TRUE(bekle([&] { return alici.sayi(73) == once + 1; }));
        return std::pair{dmb->HemenOynaOda, dmb->HemenOynaMasa};
    };
    EXPECT_EQ(sor(), (std::pair<int32_t, int32_t>{2, 3}));
    // Full tables are not offered.
    for (const char *n : {"ALI2", "VELI2"}) {
        ASSERT_TRUE(g.crowdArrives(2, QString::fromLatin1(n), 1000));
        ASSERT_TRUE(g.sitsAt(2, QString::fromLatin1(n), 3, n[0] == 'A' ? 1 : 3));
    }
    EXPECT_EQ(sor(), (std::pair<int32_t, int32_t>{2, 2}));
    ASSERT_TRUE(g.leavesTable(2, QStringLiteral("ZEYNEP")));
    EXPECT_EQ(sor(), (std::pair<int32_t, int32_t>{-1, -1}));
}

TEST_F(BilgisayarOyunculari, QuickPlayFindsTheFirstRoomsKeptTable)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(secenekler(-1, 1)));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    HemenOynaPaketiGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return alici.var(73); }));
    // The kept table of the first room (three players, the most of any).
    EXPECT_EQ(dmb->HemenOynaOda, 0);
    EXPECT_EQ(dmb->HemenOynaMasa, 1);
}

// A scripted user who accepts an invitation sits and stays: the script's steps never take him
// out of the room while he sits.
TEST_F(BilgisayarOyunculari, AScriptedUserWhoAcceptedAnInvitationStaysForTheGame)
{
    ServiceOptions o = secenekler(-1);
    o.usersPerServer = 12;
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    GameServer &g = ikinciSunucu();
    // Scripted users in the room who accept (even points).
    QString gelen;
    ASSERT_NO_FATAL_FAILURE(senaryoyuYurut([&] {
        for (const QString &n : g.script().nicks())
            if (g.script().roomOf(n) == 0 && g.script().user(n)->points % 2 == 0)
                gelen = n;
        return !gelen.isEmpty();
    }));
    ASSERT_EQ(g.openTable(0, dmb->Nickim), 1);
    DavetTeklifGonder(*dmb, gelen);
    ASSERT_TRUE(bekle([&] { return koltuklar().contains(gelen); }));
    const int adim = g.script().steps();
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(saat.runNext());
    EXPECT_GT(g.script().steps(), adim + 50);
    EXPECT_TRUE(koltuklar().contains(gelen));
    EXPECT_EQ(g.script().roomOf(gelen), 0);
    // Others came and went meanwhile.
    bool gitti = false;
    for (const ScriptStep &s : g.script().history())
        gitti = gitti || s.kind == ScriptStep::Kind::Leave;
    EXPECT_TRUE(gitti);
}

// The penalty packets at a table played with penalties and at one without, byte by byte: the
// collect-back's flag, the put-back's penalty byte and the discard's flag as the other seats
// get them, and the points booked in the hand's scores.
TEST(CezaliMasa, PenaltyPacketsAreRelayedAndBookedOnlyAtAPenaltyTable)
{
    struct Sonuc
    {
        std::vector<Bytes> geriTopla, geriBirak, atis;
        std::array<int32_t, 4> el{};
        uint8_t sonraki = 0;
    };
    auto oyna = [](bool cezali) {
        Sonuc r;
        hakem::OkeyHakem h({OT101, 5, 3, cezali});
        h.OyunuBaslat();
        std::array<std::vector<TRakamRenk>, 4> raflar;
        for (uint8_t s = 0; s < 4; ++s)
            for (uint8_t rakam = 1; rakam <= 7; ++rakam)
                for (uint8_t renk = 1; renk <= 3; ++renk)
                    raflar[s].push_back({uint8_t(rakam + (s % 2) * 6), renk});
        h.ElKur(0, raflar, {{13, 4}, {12, 4}});
        auto oynat = [&](uint8_t seat, const Bytes &p, std::vector<Bytes> *baskalari = nullptr) {
            const auto out = h.Hamle(seat, p);
            EXPECT_TRUE(out.has_value()) << int(p[0]) << " " << h.sonHata().toStdString();
            if (out && baskalari)
                for (const hakem::Giden &g : *out)
                    if (g.seat != seat && g.paket.front() == p.front()) // the next deal aside
                        baskalari->push_back(g.paket);
        };
        oynat(0, {23});
        for (uint8_t k = 1; k <= 3; ++k)
            oynat(0, {144, 0, 1, 1, k, k, 1, 0});
        oynat(0, {152, 1}, &r.geriTopla);
        oynat(0, {24, 12, 4, 0, 0, 0});
        const uint8_t n = h.sirakimde(); // seat 0 is on its left
        r.sonraki = n;
        oynat(n, {25});
        oynat(n, {153, 12, 4, uint8_t(cezali ? 1 : 0)}, &r.geriBirak);
        oynat(n, {23}); // the indicator, the last tile of the pile
        oynat(n, {24, 7, 1, 0, 0, 1}, &r.atis);
        EXPECT_EQ(h.puanlar().size(), 1u);
        if (!h.puanlar().empty())
            r.el = h.puanlar().front();
        return r;
    };
    const Sonuc cezali = oyna(true), cezasiz = oyna(false);
    EXPECT_EQ(cezali.geriTopla, (std::vector<Bytes>(3, Bytes{152, 1})));
    EXPECT_EQ(cezasiz.geriTopla, (std::vector<Bytes>(3, Bytes{152, 0})));
    EXPECT_EQ(cezali.geriBirak, (std::vector<Bytes>(3, Bytes{153, 12, 4, 1})));
    EXPECT_EQ(cezasiz.geriBirak, (std::vector<Bytes>(3, Bytes{153, 12, 4, 0})));
    // The last discard ends the hand: the tile, not opened, hand over (1), its penalty flag, the
    // end kind (0 for the others) and the four hand scores.
    ASSERT_EQ(cezali.atis.size(), 3u);
    ASSERT_EQ(cezasiz.atis.size(), 3u);
    EXPECT_EQ(Bytes(cezali.atis[0].begin(), cezali.atis[0].begin() + 7), (Bytes{24, 7, 1, 0, 1, 1, 0}));
    EXPECT_EQ(Bytes(cezasiz.atis[0].begin(), cezasiz.atis[0].begin() + 7), (Bytes{24, 7, 1, 0, 1, 0, 0}));
    // Seat 0's collect-back and the next seat's discard cost the penalty each, only with
    // penalties.
    const int32_t ceza = offline::cezaPuani(OT101);
    EXPECT_EQ(ceza, 101);
    const uint8_t n = cezali.sonraki;
    ASSERT_TRUE(n == 1 || n == 3);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(cezali.el[s] - cezasiz.el[s], s == 0 || s == n ? ceza : 0) << int(s);
}

} // namespace
