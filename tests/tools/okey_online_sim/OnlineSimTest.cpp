// Short runs of the online simulator: four headless clients at each of a few tables of the
// in-process local service play whole 101, 51, Okey and VAT games; every client keeps the
// invariants, the four clients of a table agree after every move and the referee's racks and
// score grid (Okey and VAT: badges) match each client's at every game's end. Under the Okey
// and VAT rules the clients show the indicator and finish, and the referee takes both.

#include "tools/okey_online_sim/OnlineSim.h"

#include <gtest/gtest.h>

namespace {

struct Durum
{
    TOkeyOyunTur tur;
    int masalar;
    int oyunlar;
    int eller; // the game length (Okey: the badges' start points)
};

class OnlineSim : public ::testing::TestWithParam<Durum>
{
};

TEST_P(OnlineSim, EveryTableFinishesItsGamesWithTheFourClientsAgreeing)
{
    onlinesim::SimAyarlar ay;
    ay.tur = GetParam().tur;
    ay.masalar = GetParam().masalar;
    ay.oyunlar = GetParam().oyunlar;
    ay.eller = GetParam().eller;
    ay.tohum = 11;
    ay.zamanAsimiSn = 300;
    ay.sessiz = true;
    const onlinesim::SimSonuc r = onlinesim::Calistir(ay);
    for (const std::string &h : r.hatalar)
        ADD_FAILURE() << h;
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ(r.oyunlar, ay.masalar * ay.oyunlar);
    // An Okey game lasts until a badge is empty: at least one finish a game.
    if (ay.tur == OTOkey)
        EXPECT_GE(r.bitisler, r.oyunlar);
    else
        EXPECT_EQ(r.eller, r.oyunlar * ay.eller);
    if (ay.tur == OTOkey || ay.tur == OTVirovIzud) {
        EXPECT_GT(r.bitisler, 0);
        EXPECT_GT(r.gostergeler, 0);
    } else {
        EXPECT_EQ(r.bitisler + r.gostergeler, 0);
    }
    // 101: the clients open, and their laid tiles reach the three others.
    if (ay.tur == OT101) {
        EXPECT_GT(r.acilanTaslar, 0);
    }
    // Every move and every deal was compared across the four clients; every move reached the
    // three other clients.
    EXPECT_EQ(r.karsilastirmalar, r.hamleler + r.eller);
    EXPECT_EQ(long(r.aktarimMs.size()), 3 * r.hamleler);
    EXPECT_GT(r.yuzdelik(50), 0.0);
}

// A client whose table lost a tile is caught: its record differs from the three others' and
// its tiles no longer add up.
TEST(OnlineSimKontrol, AClientThatDivergesIsCaught)
{
    onlinesim::SimAyarlar ay;
    ay.masalar = 2;
    ay.bozulanMasa = 1;
    ay.zamanAsimiSn = 300;
    const onlinesim::SimSonuc r = onlinesim::Calistir(ay);
    EXPECT_FALSE(r.tamam());
    bool farkli = false, sayi = false;
    for (const std::string &h : r.hatalar) {
        farkli = farkli || (h.find("table 1 move") == 0 && h.find("shows another table") != std::string::npos);
        sayi = sayi || (h.find("table 1 seat 3") == 0 && h.find("tiles not conserved") != std::string::npos);
    }
    EXPECT_TRUE(farkli);
    EXPECT_TRUE(sayi);
}

INSTANTIATE_TEST_SUITE_P(Turler, OnlineSim,
                         ::testing::Values(Durum{OT101, 3, 2, 3}, Durum{OT51, 2, 1, 3}, Durum{OTOkey, 3, 1, 3},
                                           Durum{OTVirovIzud, 3, 1, 3}),
                         [](const auto &i) {
                             switch (i.param.tur) {
                             case OT51:
                                 return std::string("Elli1");
                             case OTOkey:
                                 return std::string("Okey");
                             case OTVirovIzud:
                                 return std::string("Kdv");
                             default:
                                 return std::string("Yuz1");
                             }
                         });

} // namespace
