// Short runs of the online simulator: four headless clients at each of a few tables of the
// in-process local service play whole 101 and 51 games; every client keeps the invariants,
// the four clients of a table agree after every move and the referee's racks and score grid
// match each client's at every game's end.

#include "tools/okey_online_sim/OnlineSim.h"

#include <gtest/gtest.h>

namespace {

struct Durum
{
    TOkeyOyunTur tur;
    int masalar;
    int oyunlar;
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
    ay.tohum = 11;
    ay.zamanAsimiSn = 300;
    ay.sessiz = true;
    const onlinesim::SimSonuc r = onlinesim::Calistir(ay);
    for (const std::string &h : r.hatalar)
        ADD_FAILURE() << h;
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ(r.oyunlar, ay.masalar * ay.oyunlar);
    EXPECT_EQ(r.eller, r.oyunlar * ay.eller);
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
                         ::testing::Values(Durum{OT101, 3, 2}, Durum{OT51, 2, 1}),
                         [](const auto &i) { return i.param.tur == OT51 ? std::string("Elli1") : std::string("Yuz1"); });

} // namespace
