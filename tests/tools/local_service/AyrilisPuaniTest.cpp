// The points a player's leave costs, at the service and in the clients' views: the service takes
// the leave penalty exactly when the leave notices tell every client to take it (a member who
// leaves a running game half-played at a table with points), so the leaver's own points, the
// room's view of him and the service's books stay equal; a drop costs the same and the return
// to the seat gives it back. And one rule for a free seat of a half-played game, whether taken
// from the table list or by a watcher inside the table.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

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

// DENEME's connection drops mid-game: it costs him the penalty, at the service and in the
// room's view, as a leave does. Logged in again (his client remembers the game it dropped out
// of) he sits at his seat: his client, the room's and the service give the penalty back.
TEST_F(AyrilisPuani, ADropCostsThePenaltyAndTheReturnToTheSeatGivesItBack)
{
    ASSERT_NO_FATAL_FAILURE(masaKur(TableOptions{}, {"ALI", "VELI"}, true));
    const QString ben = QStringLiteral("DENEME");
    const RoomUser once = kayit(ben);

    dmb.reset();
    ASSERT_TRUE(bekle([&] { return ayrilisi(ikinciAlici, ben) && !ikinciSunucu().client(ben); }));
    EXPECT_EQ(ayrilisi(ikinciAlici, ben)->str(3).toInt(), GameServer::kLeavePenalty);

    TKayitliMasaYuzeyi yeniYuzey;
    ServisAlicisi yeniAlici;
    std::vector<Bytes> geri;
    TPaketIsleProc geriPaket = toplayici(geri);
    std::unique_ptr<TDMBaglantiIsleri> yeni = oturumKur(yeniAlici, 3000, &geriPaket);
    MasaYuzeyiniBagla(*yeni, &yeniYuzey);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*yeni, yeniAlici, ben, QStringLiteral("DENEME1")));
    OdayaGirisGonder(*yeni, yeniAlici.odalar().at(0), 0);
    ASSERT_TRUE(bekle([&] { return yeniAlici.var(18); }));
    EXPECT_EQ(yeni->Puanim, once.points - GameServer::kLeavePenalty);
    EXPECT_EQ(yeni->KacilanSayim, once.fled + 1);
    ASSERT_TRUE(bekle([&] { return ikinci->NickListesi()->GetPuan(ben) == yeni->Puanim; }));

    yeni->DusupGeriGelmeHatirla(1, 0);
    MasayaOturmaPaketiGonder(*yeni, 1, 0);
    ASSERT_TRUE(bekle([&] { return yeni->OyuncuMuyum == 1 && !geri.empty(); }));
    EXPECT_EQ(kayit(ben).points, once.points);
    EXPECT_EQ(kayit(ben).played, once.played);
    EXPECT_EQ(kayit(ben).fled, once.fled);
    EXPECT_EQ(yeni->Puanim, once.points);
    EXPECT_EQ(yeni->KacilanSayim, once.fled);
    ASSERT_TRUE(bekle([&] { return ikinci->NickListesi()->GetPuan(ben) == once.points; }));
    yeni.reset();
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
