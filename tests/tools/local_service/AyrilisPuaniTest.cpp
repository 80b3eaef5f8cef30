// The points a player's leave costs, at the service and in the clients' views: the service takes
// the leave penalty exactly when the leave notices tell every client to take it (a member who
// leaves a running game half-played at a table with points), so the leaver's own points, the
// room's view of him and the service's books stay equal; a drop costs the same (nothing when it
// leaves one player: the game is reset), keeps the seat for the dropped player for his client's
// window where the game goes on, and gives the points back on a return to that kept seat (and
// only then), as his client does; an open invitation never holds a seat the running
// game waits for. And one rule for a free seat of a half-played game, whether taken from the
// table list or by a watcher inside the table.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "tools/local_service/OkeyHakem.h"

namespace {

using Bytes = std::vector<uint8_t>;

class AyrilisPuani : public ServisOturumu
{
protected:
    static ServiceOptions secenekler()
    {
        ServiceOptions o;
        o.computerFillMs = -1;
        o.keptTables = 0;
        return o;
    }
    // DENEME (dmb) and AYSE (ikinci) in the first room; DENEME's table 1 with the options given
    // and the room's members given sitting from seat 1 on; the game started when asked (the
    // computer seats held, so it runs as it was dealt).
    void masaKur(const TableOptions &o, const QStringList &oturanlar, bool baslat)
    {
        ASSERT_NO_FATAL_FAILURE(ikisiOdada(secenekler()));
        for (const QString &n : {QStringLiteral("ALI"), QStringLiteral("VELI"), QStringLiteral("ZEYNEP")})
            ASSERT_TRUE(ikinciSunucu().crowdArrives(0, n, 1000));
        ASSERT_EQ(ikinciSunucu().openTable(0, QStringLiteral("DENEME"), o), 1);
        ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 1; }));
        for (int i = 0; i < oturanlar.size(); ++i)
            ASSERT_TRUE(ikinciSunucu().sitsAt(0, oturanlar[i], 1, uint8_t(i + 1)));
        ikinciSunucu().holdComputers(true);
        if (baslat) {
            OyunuBaslatGonder(*dmb);
            ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
        }
    }
    const RoomUser &kayit(const QString &nick) { return ikinciSunucu().client(nick)->user; }
    // The last leave of a table of nick that a session's room heard (event 46).
    static const ServisOlayi *ayrilisi(const ServisAlicisi &a, const QString &nick)
    {
        for (auto it = a.olaylar.rbegin(); it != a.olaylar.rend(); ++it)
            if (it->kod == 46 && it->str(0) == nick)
                return &*it;
        return nullptr;
    }
    // The room leave of nick that tells a session's room his connection dropped in his table's
    // running game (event 20 with the game left half-played); a drop is no leave of the table.
    static const ServisOlayi *dususu(const ServisAlicisi &a, const QString &nick)
    {
        for (auto it = a.olaylar.rbegin(); it != a.olaylar.rend(); ++it)
            if (it->kod == 20 && it->str(1) == QStringLiteral("0") + nick && it->str(2) == QStringLiteral("1"))
                return &*it;
        return nullptr;
    }
};

struct AyrilisDurumu
{
    const char *ad;
    bool puanli;
    bool baslamis;
    int oturan; // players besides DENEME
    int32_t ceza;
};

void PrintTo(const AyrilisDurumu &d, std::ostream *os) { *os << d.ad; }

class AyrilisDurumlari : public AyrilisPuani, public ::testing::WithParamInterface<AyrilisDurumu>
{
};

// DENEME leaves his table by the menu. Whatever the case, the service keeps what his own client
// and the room's clients take: his client takes the penalty on the leave notice's flags, another
// client on the points the room's notice gives (when he sat at a table with points).
TEST_P(AyrilisDurumlari, TheServiceKeepsWhatTheLeaversAndTheRoomsClientsTake)
{
    const AyrilisDurumu d = GetParam();
    TableOptions o;
    o.scored = d.puanli ? 1 : 0;
    const QStringList oturanlar = QStringList{"ALI", "VELI", "ZEYNEP"}.mid(0, d.oturan);
    ASSERT_NO_FATAL_FAILURE(masaKur(o, oturanlar, d.baslamis));
    const QString ben = QStringLiteral("DENEME");
    const RoomUser once = kayit(ben);
    ASSERT_EQ(dmb->Puanim, once.points);

    masadanAyriliyorumGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 0 && ayrilisi(ikinciAlici, ben); }));
    const RoomUser &simdi = kayit(ben);
    EXPECT_EQ(simdi.points, once.points - d.ceza);
    EXPECT_EQ(simdi.played, once.played + (d.ceza ? 1u : 0u));
    EXPECT_EQ(simdi.fled, once.fled + (d.ceza ? 1u : 0u));
    // His own client.
    EXPECT_EQ(dmb->Puanim, simdi.points);
    EXPECT_EQ(dmb->OynananSayim, simdi.played);
    EXPECT_EQ(dmb->KacilanSayim, simdi.fled);
    // The room's clients: the points the notice gives them, taken at a table with points.
    const int32_t oda = ayrilisi(ikinciAlici, ben)->str(3).toInt();
    EXPECT_EQ(d.puanli ? oda : 0, d.ceza);
}

INSTANTIATE_TEST_SUITE_P(
        Masalar, AyrilisDurumlari,
        ::testing::Values(AyrilisDurumu{"HalfPlayedWithThreePlayers", true, true, 2, GameServer::kLeavePenalty},
                          AyrilisDurumu{"HalfPlayedWithFourPlayers", true, true, 3, GameServer::kLeavePenalty},
                          AyrilisDurumu{"TwoPlayersTheGameResets", true, true, 1, 0},
                          AyrilisDurumu{"BeforeTheStart", true, false, 3, 0},
                          AyrilisDurumu{"ATableWithoutPoints", false, true, 3, 0}),
        [](const ::testing::TestParamInfo<AyrilisDurumu> &i) { return std::string(i.param.ad); });

// AYSE's connection drops in a running game at DENEME's table with points (ALI and VELI, members
// of the room, play through the service's computer). Her seat is hers for the window her client
// counts (DusupKaldigiYerdenDevamEtmeDurumuVarmi): the drop costs her the penalty at the service
// and in the room's view, the game waits, the computer players' wait passing in the window
// fills nothing, and MEHMET at the door is told from the table list and from inside the table
// that the table waits for the player who dropped. DENEME's move is refused while the game
// waits, as his table (a player short) refuses it. Then, by the case: she comes back in time
// (the penalty and the counts come back at the service, in her client and in the room's view),
// or when the time is up (nothing comes back anywhere) to her free seat or to a computer player
// announced on it, or MEHMET takes it; in every case the game goes on and DENEME moves.
enum class Donus { Zamaninda, SureBitince, BilgisayarOturdu, KapidakiOturdu };

constexpr int kDoldurma = 10000; // the computer players' fill wait

struct DusmeDurumu
{
    const char *ad;
    Donus donus;
    int64_t gecen; // on the service's clock, from the drop
};

void PrintTo(const DusmeDurumu &d, std::ostream *os) { *os << d.ad; }

class DusenOyuncuOrtami : public AyrilisPuani
{
protected:
    static constexpr uint8_t kAyseninYeri = 3;

    // The first table seed whose deal gives DENEME (seat 0) the first move.
    static uint64_t denemeBaslarTohumu()
    {
        for (uint64_t t = 1;; ++t) {
            hakem::HakemAyarlar a;
            a.tohum = t;
            hakem::OkeyHakem h(a);
            h.OyunuBaslat();
            if (h.sirakimde() == 0)
                return t;
        }
    }
    // DENEME's table 1 (with points) with ALI and VELI, AYSE's client at seat 3, MEHMET's client
    // in the room; the game started with DENEME to move.
    void oyunKur(bool puanli = true)
    {
        ServiceOptions o = secenekler();
        o.computerFillMs = kDoldurma;
        // The clients count their window on the service's clock: a test's moment is the same
        // moment on both sides.
        oturumSaati = [this] { return saat.nowMs(); };
        ASSERT_NO_FATAL_FAILURE(ikisiOdada(o));
        for (const QString &n : {QStringLiteral("ALI"), QStringLiteral("VELI")})
            ASSERT_TRUE(ikinciSunucu().crowdArrives(0, n, 1000));
        TableOptions m;
        m.seed = denemeBaslarTohumu();
        m.scored = puanli ? 1 : 0;
        ASSERT_EQ(ikinciSunucu().openTable(0, QStringLiteral("DENEME"), m), 1);
        ASSERT_TRUE(bekle([&] { return dmb->BenimMasaNo == 1; }));
        MasaYuzeyiniBagla(*dmb, &yuzey);
        ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 1));
        ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("VELI"), 1, 2));
        MasaYuzeyiniBagla(*ikinci, &ikinciYuzey);
        MasayaOturmaPaketiGonder(*ikinci, 1, kAyseninYeri);
        ASSERT_TRUE(bekle([&] { return ikinci->OyuncuMuyum == 1; }));
        kapidaki = oturumKur(kapidakiAlici);
        ASSERT_NO_FATAL_FAILURE(uyeGir(*kapidaki, kapidakiAlici, QStringLiteral("MEHMET"), QStringLiteral("MEHMET101")));
        OdayaGirisGonder(*kapidaki, kapidakiAlici.odalar().at(0), 0);
        ASSERT_TRUE(bekle([&] { return kapidakiAlici.var(18); }));
        MasaYuzeyiniBagla(*kapidaki, &kapidakiYuzey);
        OyunuBaslatGonder(*dmb);
        ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
        ASSERT_EQ(oyun().sirakimde(), 0);
    }
    const hakem::OkeyHakem &oyun() { return ikinciSunucu().tableGame(0, 1)->hakem(); }
    // DENEME discards the first tile of his rack; a table chat line of his behind it comes back
    // once the service has handled both. True when the discard went through.
    bool denemeAtar()
    {
        const TRakamRenk t = oyun().raf(0).front();
        const size_t satir = yuzey.satirlar.size();
        dmb->Gonder(std::make_shared<TMemoryStream>(Bytes{24, t.rakam, t.renk, 0, 0, 0}));
        QString hata;
        EXPECT_TRUE(MasayaMesajKontrolEtGonder(*dmb, QStringLiteral("sira"), 0, 0, 0xFF000000, hata)) << hata.toStdString();
        EXPECT_TRUE(bekle([&] { return yuzey.satirlar.size() > satir; }));
        return oyun().sirakimde() != 0;
    }
    // The screen event of a sit-down answer MEHMET's (or another) session last got: its text.
    static QString oturmaCevabi(const ServisAlicisi &a)
    {
        for (auto it = a.olaylar.rbegin(); it != a.olaylar.rend(); ++it)
            if (it->kod == 56)
                return it->str(0);
        return QStringLiteral("(none)");
    }
    static bool oturduGordu(const ServisAlicisi &a, const QString &nick)
    {
        return std::any_of(a.olaylar.begin(), a.olaylar.end(), [&](const ServisOlayi &o) {
            return (o.kod == 49 || o.kod == 50) && o.str(0) == nick;
        });
    }
    // AYSE's client again, remembering the drop it saw (as her program does): logged in anew and
    // in the room.
    void ayseDoner()
    {
        ASSERT_NO_FATAL_FAILURE(uyeGir(*donen, donenAlici, QStringLiteral("AYSE"), QStringLiteral("AYSE2024")));
        OdayaGirisGonder(*donen, donenAlici.odalar().at(0), 0);
        ASSERT_TRUE(bekle([&] { return donenAlici.var(18); }));
        MasaYuzeyiniBagla(*donen, &donenYuzey);
    }
    // AYSE back in the room: the service keeps `puan` points and `kacis` flights for her, her own
    // client the service's points and counts, and DENEME's and MEHMET's nick lists her points.
    void kitaplarTutar(const GameConnection &c, int32_t puan, uint32_t kacis)
    {
        const QString ayse = QStringLiteral("AYSE");
        EXPECT_EQ(c.user.points, puan);
        EXPECT_EQ(c.user.fled, kacis);
        EXPECT_EQ(donen->Puanim, puan);
        EXPECT_EQ(donen->KacilanSayim, c.user.fled);
        EXPECT_EQ(donen->OynananSayim, c.user.played);
        EXPECT_TRUE(bekle([&] { return dmb->NickListesi()->GetPuan(ayse) == puan; }));
        EXPECT_TRUE(bekle([&] { return kapidaki->NickListesi()->GetPuan(ayse) == puan; }));
    }
    void TearDown() override
    {
        donen.reset();
        kapidaki.reset();
        AyrilisPuani::TearDown();
    }

    TKayitliMasaYuzeyi kapidakiYuzey, donenYuzey;
    ServisAlicisi kapidakiAlici, donenAlici;
    std::unique_ptr<TDMBaglantiIsleri> kapidaki, donen;
};

class DusenOyuncu : public DusenOyuncuOrtami, public ::testing::WithParamInterface<DusmeDurumu>
{
};

TEST_P(DusenOyuncu, TheSeatIsTheDroppedPlayersForHerWindowThenAnybodysAndTheGameGoesOn)
{
    const DusmeDurumu d = GetParam();
    ASSERT_NO_FATAL_FAILURE(oyunKur());
    const QString ayse = QStringLiteral("AYSE");
    const RoomUser once = kayit(ayse);
    const int32_t ceza = GameServer::kLeavePenalty;

    // Her connection drops; her program remembers the table and the seat.
    donen = oturumKur(donenAlici);
    ikinci.reset();
    donen->DusupGeriGelmeHatirla(1, kAyseninYeri, true);
    ASSERT_TRUE(bekle([&] { return dususu(alici, ayse) && dususu(kapidakiAlici, ayse) && !ikinciSunucu().client(ayse); }));
    EXPECT_EQ(ayrilisi(alici, ayse), nullptr);
    EXPECT_EQ(ayrilisi(kapidakiAlici, ayse), nullptr);
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1).value(kAyseninYeri), QString());

    // MEHMET tries her seat from the table list, then from inside the table he watches.
    MasayaOturmaPaketiGonder(*kapidaki, 1, kAyseninYeri);
    ASSERT_TRUE(bekle([&] { return kapidakiAlici.var(56); }));
    EXPECT_EQ(oturmaCevabi(kapidakiAlici).toStdString(), GetUiText(445).toStdString());
    izleyeBastimGonder(*kapidaki, 1);
    ASSERT_TRUE(bekle([&] { return kapidaki->BenimMasaNo == 1; }));
    OyunMasasindaOturaBastimGonder(*kapidaki, 1, kAyseninYeri);
    ASSERT_TRUE(bekle([&] { return kapidakiAlici.sayi(56) == 2; }));
    EXPECT_EQ(oturmaCevabi(kapidakiAlici).toStdString(), GetUiText(445).toStdString());
    EXPECT_EQ(kapidaki->OyuncuMuyum, 0);

    // The computer players' wait passes: the seat stays hers, the game waits, DENEME may not move.
    saat.advance(kDoldurma);
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1).value(kAyseninYeri), QString());
    EXPECT_FALSE(denemeAtar());
    EXPECT_EQ(oyun().raf(0).size(), 22u);

    saat.advance(d.gecen - kDoldurma);
    std::optional<int32_t> geriGelen; // the points the case gives back (none: she is not seated)
    switch (d.donus) {
    case Donus::Zamaninda:
    case Donus::SureBitince: {
        ASSERT_NO_FATAL_FAILURE(ayseDoner());
        EXPECT_EQ(donen->Puanim, once.points - ceza);
        EXPECT_EQ(donen->KacilanSayim, once.fled + 1);
        MasayaOturmaPaketiGonder(*donen, 1, kAyseninYeri);
        ASSERT_TRUE(bekle([&] { return donen->OyuncuMuyum == 1; }));
        EXPECT_EQ(oturmaCevabi(donenAlici).toStdString(), "");
        ASSERT_TRUE(bekle([&] { return oturduGordu(alici, ayse) && oturduGordu(kapidakiAlici, ayse); }));
        geriGelen = d.donus == Donus::Zamaninda ? ceza : 0;
        break;
    }
    case Donus::BilgisayarOturdu: {
        const QString yeni = ikinciSunucu().tableSeats(0, 1).value(kAyseninYeri);
        EXPECT_TRUE(ikinciSunucu().isComputer(yeni)) << yeni.toStdString();
        ASSERT_TRUE(bekle([&] { return oturduGordu(alici, yeni) && oturduGordu(kapidakiAlici, yeni); }));
        ASSERT_NO_FATAL_FAILURE(ayseDoner());
        MasayaOturmaPaketiGonder(*donen, 1, kAyseninYeri);
        ASSERT_TRUE(bekle([&] { return donenAlici.var(56); }));
        EXPECT_EQ(oturmaCevabi(donenAlici).toStdString(), GetUiText(444).toStdString());
        EXPECT_EQ(donen->OyuncuMuyum, 0);
        break;
    }
    case Donus::KapidakiOturdu:
        OyunMasasindaOturaBastimGonder(*kapidaki, 1, kAyseninYeri);
        ASSERT_TRUE(bekle([&] { return kapidaki->OyuncuMuyum == 1; }));
        ASSERT_TRUE(bekle([&] { return oturduGordu(alici, QStringLiteral("MEHMET")); }));
        break;
    }

    // The game goes on: DENEME's move goes through.
    EXPECT_TRUE(denemeAtar());

    // Back in the room, her points and counts: the service's, her client's and the room's view
    // (what her login and her sitting down told it) agree.
    const GameConnection *c = ikinciSunucu().client(ayse);
    if (!c)
        return; // she did not come back
    const int32_t geri = geriGelen.value_or(0);
    EXPECT_EQ(c->user.played, once.played + (geri ? 0u : 1u));
    kitaplarTutar(*c, once.points - ceza + geri, once.fled + (geri ? 0u : 1u));
}

INSTANTIATE_TEST_SUITE_P(
        Donusler, DusenOyuncu,
        ::testing::Values(
                DusmeDurumu{"BackInTime", Donus::Zamaninda, GameServer::kDroppedSeatKeptMs - 1},
                DusmeDurumu{"BackWhenTheTimeIsUp", Donus::SureBitince, GameServer::kDroppedSeatKeptMs},
                DusmeDurumu{"AComputerPlayerTookTheSeat", Donus::BilgisayarOturdu,
                            GameServer::kDroppedSeatKeptMs + kDoldurma},
                DusmeDurumu{"TheOneAtTheDoorSits", Donus::KapidakiOturdu, GameServer::kDroppedSeatKeptMs}),
        [](const ::testing::TestParamInfo<DusmeDurumu> &i) { return std::string(i.param.ad); });

// One book for every drop, at the service and in every client: a drop costs what a leave at
// that moment would (the leave penalty, at a table with points, where the game goes on without
// her: two or three players stay) and keeps her seat while it goes on; a drop that leaves one
// player resets the game, costs nothing and keeps no seat. Her sitting down at the seat still
// kept for her gives back what the drop took, and nothing else does: not a seat the game kept
// but lost when it was reset meanwhile, not a seat free once her time is up. Her program knows
// her seat is kept from the room's list at her room entry (a new run of it that saw no drop
// too); the room's clients hear it from her sitting down. Whoever takes the seat after (a person
// or a computer player) gets nothing of hers.
enum class DususSonrasi
{
    Donus,            // she comes back at once to the seat she left
    SifirlanincaDonus, // the game is reset before she comes back (the others leave)
    KapidakiOturur,    // MEHMET takes the seat (once it is anybody's)
    BilgisayarOturur,  // a computer player takes it after the wait (once it is anybody's)
};

struct DususDurumu
{
    const char *ad;
    int kalan;   // players at the table after her drop
    bool puanli; // DENEME's table plays for points
    DususSonrasi sonra;
};

void PrintTo(const DususDurumu &d, std::ostream *os) { *os << d.ad; }

class DusenOyuncuKitabi : public DusenOyuncuOrtami, public ::testing::WithParamInterface<DususDurumu>
{
};

TEST_P(DusenOyuncuKitabi, WhatADropTakesAndGivesBackIsTheSameAtTheServiceAndInEveryClient)
{
    const DususDurumu d = GetParam();
    ASSERT_NO_FATAL_FAILURE(oyunKur(d.puanli));
    const QString ayse = QStringLiteral("AYSE"), mehmet = QStringLiteral("MEHMET");
    const RoomUser once = kayit(ayse);
    const int32_t mehmetOnce = kayit(mehmet).points;
    if (d.kalan <= 2)
        ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("ALI")));
    if (d.kalan <= 1)
        ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("VELI")));
    ASSERT_NE(ikinciSunucu().tableGame(0, 1), nullptr) << "the game waits for the seats left";

    ikinci.reset();
    ASSERT_TRUE(bekle([&] {
        return !ikinciSunucu().client(ayse) && std::any_of(alici.olaylar.begin(), alici.olaylar.end(), [&](const ServisOlayi &o) {
                   return o.kod == 20 && o.str(1) == QStringLiteral("0") + ayse;
               });
    }));
    const bool tutuldu = d.kalan >= 2;
    const int32_t ceza = tutuldu && d.puanli ? GameServer::kLeavePenalty : 0;
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1) != nullptr, tutuldu);
    // The room hears the game left half-played (and keeps her seat) only where it goes on.
    EXPECT_EQ(dususu(alici, ayse) != nullptr, tutuldu);
    EXPECT_EQ(ayrilisi(alici, ayse), nullptr);
    // Her points as the service keeps them while she is away (no record: nothing was booked).
    const auto kayitta = [&] {
        const auto k = servis->context().lobby().gameRecord(ayse);
        return k ? k->points : once.points;
    };
    EXPECT_EQ(kayitta(), once.points - ceza);

    int32_t geri = 0;
    switch (d.sonra) {
    case DususSonrasi::Donus:
    case DususSonrasi::SifirlanincaDonus: {
        if (d.sonra == DususSonrasi::SifirlanincaDonus) {
            for (const QString &n : {QStringLiteral("ALI"), QStringLiteral("VELI")})
                ikinciSunucu().leavesTable(0, n);
            ASSERT_EQ(ikinciSunucu().tableGame(0, 1), nullptr) << "one player left: the game is reset";
        }
        // A new run of her program: it knows of her drop only from the room's list.
        donen = oturumKur(donenAlici);
        ASSERT_NO_FATAL_FAILURE(ayseDoner());
        const bool listede = donen->listedeTutulanMasano == 1 && donen->listedeTutulanYerNo == kAyseninYeri;
        EXPECT_EQ(listede, tutuldu && d.sonra == DususSonrasi::Donus);
        if (listede)
            donen->DusupGeriGelmeHatirla(1, kAyseninYeri, d.puanli);
        EXPECT_EQ(donen->Puanim, once.points - ceza);
        MasayaOturmaPaketiGonder(*donen, 1, kAyseninYeri);
        ASSERT_TRUE(bekle([&] { return donen->OyuncuMuyum == 1; })) << oturmaCevabi(donenAlici).toStdString();
        ASSERT_TRUE(bekle([&] { return oturduGordu(alici, ayse) && oturduGordu(kapidakiAlici, ayse); }));
        geri = listede ? ceza : 0;
        break;
    }
    case DususSonrasi::KapidakiOturur:
    case DususSonrasi::BilgisayarOturur: {
        if (tutuldu)
            saat.advance(GameServer::kDroppedSeatKeptMs);
        if (d.sonra == DususSonrasi::KapidakiOturur) {
            MasayaOturmaPaketiGonder(*kapidaki, 1, kAyseninYeri);
            ASSERT_TRUE(bekle([&] { return kapidaki->OyuncuMuyum == 1; })) << oturmaCevabi(kapidakiAlici).toStdString();
            ASSERT_TRUE(bekle([&] { return oturduGordu(alici, mehmet); }));
            EXPECT_EQ(kayit(mehmet).points, mehmetOnce);
            EXPECT_EQ(kapidaki->Puanim, mehmetOnce);
            EXPECT_EQ(dmb->NickListesi()->GetPuan(mehmet), mehmetOnce);
        } else {
            saat.advance(kDoldurma);
            const QString yeni = ikinciSunucu().tableSeats(0, 1).value(kAyseninYeri);
            EXPECT_TRUE(ikinciSunucu().isComputer(yeni)) << yeni.toStdString();
            ASSERT_TRUE(bekle([&] { return oturduGordu(alici, yeni); }));
        }
        EXPECT_EQ(kayitta(), once.points - ceza) << "nothing of hers goes to the one who sat";
        return;
    }
    }

    // Back at the table: her points and counts at the service, in her client and in the room's
    // view of her agree.
    const GameConnection *c = ikinciSunucu().client(ayse);
    ASSERT_TRUE(c);
    const uint32_t kacti = ceza != 0 && geri == 0 ? 1u : 0u;
    kitaplarTutar(*c, once.points - ceza + geri, once.fled + kacti);
}

INSTANTIATE_TEST_SUITE_P(
        Duser, DusenOyuncuKitabi,
        ::testing::Values(DususDurumu{"OneLeftSheComesBack", 1, true, DususSonrasi::Donus},
                          DususDurumu{"OneLeftWithoutPointsSheComesBack", 1, false, DususSonrasi::Donus},
                          DususDurumu{"OneLeftAPersonSits", 1, true, DususSonrasi::KapidakiOturur},
                          DususDurumu{"OneLeftAComputerSits", 1, true, DususSonrasi::BilgisayarOturur},
                          DususDurumu{"TwoLeftSheComesBack", 2, true, DususSonrasi::Donus},
                          DususDurumu{"TwoLeftResetBeforeSheComesBack", 2, true, DususSonrasi::SifirlanincaDonus},
                          DususDurumu{"TwoLeftAPersonSitsAfterHerTime", 2, true, DususSonrasi::KapidakiOturur},
                          DususDurumu{"ThreeLeftSheComesBack", 3, true, DususSonrasi::Donus},
                          DususDurumu{"ThreeLeftWithoutPointsSheComesBack", 3, false, DususSonrasi::Donus},
                          DususDurumu{"ThreeLeftAComputerSitsAfterHerTime", 3, true, DususSonrasi::BilgisayarOturur}),
        [](const ::testing::TestParamInfo<DususDurumu> &i) { return std::string(i.param.ad); });

// DENEME's running game waits for a seat: AYSE's, free once the window of her dropped connection
// is over, or ALI's, who left. DENEME invites MEHMET, who watches the table, and the invitation is
// still open when the computer players' wait for the seat ends: a computer player takes the seat
// all the same, announced to the room, and the game goes on. An invitation keeps a seat only
// where no game waits for it: nobody waits on the invited.
class DavetAcikken : public DusenOyuncuOrtami, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DavetAcikken, AnOpenInvitationDoesNotHoldASeatTheRunningGameWaitsFor)
{
    const bool dustu = GetParam();
    ASSERT_NO_FATAL_FAILURE(oyunKur());
    const QString ayse = QStringLiteral("AYSE");
    uint8_t yer = 1;
    int64_t serbest = 0; // from now until the seat is anybody's
    if (dustu) {
        ikinci.reset();
        ASSERT_TRUE(bekle([&] { return dususu(alici, ayse) && !ikinciSunucu().client(ayse); }));
        yer = kAyseninYeri;
        serbest = GameServer::kDroppedSeatKeptMs;
    } else {
        ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("ALI")));
    }
    ASSERT_NE(ikinciSunucu().tableGame(0, 1), nullptr);
    izleyeBastimGonder(*kapidaki, 1);
    ASSERT_TRUE(bekle([&] { return kapidaki->BenimMasaNo == 1; }));

    // The invitation opens a fill wait before the seat is anybody's (at once after a leave).
    const int64_t davet = std::max<int64_t>(0, serbest - kDoldurma);
    saat.advance(davet);
    DavetTeklifGonder(*dmb, QStringLiteral("MEHMET"));
    ASSERT_TRUE(bekle([&] { return kapidakiAlici.sayi(63) == 1; }));
    saat.advance(serbest - davet + kDoldurma - 1);
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1).value(yer), QString());
    EXPECT_FALSE(denemeAtar()) << "the game waits";

    // The computer players' wait is over; the invitation has most of its minute to run.
    saat.advance(1);
    const QString yeni = ikinciSunucu().tableSeats(0, 1).value(yer);
    EXPECT_TRUE(ikinciSunucu().isComputer(yeni)) << yeni.toStdString();
    ASSERT_TRUE(bekle([&] { return oturduGordu(alici, yeni) && oturduGordu(kapidakiAlici, yeni); }));
    EXPECT_TRUE(denemeAtar());
}

INSTANTIATE_TEST_SUITE_P(Koltuklar, DavetAcikken, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &i) {
    return std::string(i.param ? "ADroppedPlayersSeat" : "ASeatAPlayerLeft");
});

// The only free seat of DENEME's running game is kept for AYSE, whose connection dropped.
// ZEYNEP, a member of the room without a client, invited meanwhile, says at once that she does
// not come (she may not take that seat): the inviter is not left without an answer.
TEST_F(DusenOyuncuOrtami, AMemberInvitedWhileTheOnlyFreeSeatIsKeptRefusesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(oyunKur());
    const QString zeynep = QStringLiteral("ZEYNEP");
    ASSERT_TRUE(ikinciSunucu().crowdArrives(0, zeynep, 1000)); // even points: she comes when she can
    ikinci.reset();
    ASSERT_TRUE(bekle([&] { return !ikinciSunucu().client(QStringLiteral("AYSE")); }));
    DavetTeklifGonder(*dmb, zeynep);
    ASSERT_TRUE(bekle([&] {
        return std::any_of(alici.olaylar.begin(), alici.olaylar.end(),
                           [&](const ServisOlayi &o) { return o.kod == 65 && o.str(0) == zeynep; });
    }));
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1).value(kAyseninYeri), QString());
}

// A player left a running game of four: the game waits for his seat. AYSE takes it, from the
// table list or, watching the table, by a tap on the free seat inside it: one rule, the same
// outcome. She plays the seat with the rack it left.
class YarimOyunKoltugu : public AyrilisPuani, public ::testing::WithParamInterface<bool>
{
};

TEST_P(YarimOyunKoltugu, AFreeSeatOfAHalfPlayedGameIsTakenByEitherRoad)
{
    const bool icerden = GetParam();
    ASSERT_NO_FATAL_FAILURE(masaKur(TableOptions{}, {"ALI", "VELI", "ZEYNEP"}, true));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    ASSERT_TRUE(ikinciSunucu().leavesTable(0, QStringLiteral("ALI")));
    ASSERT_EQ(ikinciSunucu().tableGame(0, 1), oyun) << "the game waits";
    const auto raf = oyun->hakem().raf(1);
    std::vector<Bytes> gelen;
    oyunPaketi = toplayici(gelen);
    MasaYuzeyiniBagla(*ikinci, &ikinciYuzey);
    if (icerden) {
        izleyeBastimGonder(*ikinci, 1);
        ASSERT_TRUE(bekle([&] { return ikinci->BenimMasaNo == 1; }));
        OyunMasasindaOturaBastimGonder(*ikinci, 1, 1);
    } else {
        MasayaOturmaPaketiGonder(*ikinci, 1, 1);
    }
    const uint8_t kod = icerden ? 10 : 7;
    const auto cevap = [&] {
        return std::find_if(gelen.begin(), gelen.end(), [&](const Bytes &b) { return b.front() == kod; });
    };
    ASSERT_TRUE(bekle([&] { return ikinci->OyuncuMuyum == 1 && cevap() != gelen.end(); }));
    EXPECT_EQ(ikinci->MasadakiYerim, 1);
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1).value(1), QStringLiteral("AYSE"));
    EXPECT_FALSE(oyun->bilgisayarMi(1));
    TMemoryStream s(Bytes(cevap()->begin() + 1, cevap()->end()));
    const std::optional<OkeyPaket::OyunDurumu> d = OkeyPaket::OturCevabiOku(s, OT101, icerden);
    ASSERT_TRUE(d.has_value());
    ASSERT_TRUE(d->istaka.has_value());
    EXPECT_EQ(sirali(d->istaka->taslar), sirali(raf));
    EXPECT_EQ(s.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Yollar, YarimOyunKoltugu, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "FromInsideTheTable" : "FromTheTableList");
                         });

} // namespace
