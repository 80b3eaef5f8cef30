// The computer player's decisions on plain values (the local service's computer seats): the
// discard is the offline player's choice on the arranged rack (a leftover, never the okey nor
// a tile of a meld it keeps), the take from the left only for a seat that opened and only when
// the tile helps, and nothing for an empty rack or values that are no tiles.

#include "okey_core/offline/BilgisayarKarari.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace offline;

namespace {

// Indicator yellow 5 (colour 1): the okey is yellow 6.
BilgisayarGorusu gorus(std::vector<TRakamRenk> raf)
{
    BilgisayarGorusu g;
    g.seat = 1;
    g.deste = {{5, 1}, {9, 4}, {8, 4}, {2, 2}};
    g.raf = std::move(raf);
    return g;
}

struct AtisDurumu
{
    const char *ad;
    std::vector<TRakamRenk> raf;
    TRakamRenk beklenen;
};

TEST(BilgisayarKarari, TheDiscardIsTheHighestLeftoverOfTheArrangedRack)
{
    const std::vector<AtisDurumu> durumlar = {
        {"a run and a set kept, the highest lone tile goes",
         {{1, 3}, {2, 3}, {3, 3}, {7, 1}, {7, 2}, {7, 4}, {13, 4}, {10, 2}}, {13, 4}},
        {"the okey stays, the highest lone tile goes",
         {{1, 3}, {2, 3}, {3, 3}, {6, 1}, {9, 2}, {4, 4}, {11, 1}, {11, 3}}, {9, 2}},
        {"a long run is kept whole",
         {{8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {3, 4}, {1, 1}}, {3, 4}},
    };
    for (const AtisDurumu &d : durumlar) {
        const std::optional<TRakamRenk> t = BilgisayarAtacagiTas(gorus(d.raf));
        ASSERT_TRUE(t) << d.ad;
        EXPECT_EQ(*t, d.beklenen) << d.ad << ": " << int(t->rakam) << "/" << int(t->renk);
        EXPECT_NE(std::find(d.raf.begin(), d.raf.end(), *t), d.raf.end()) << d.ad;
    }
}

TEST(BilgisayarKarari, NothingToDiscardFromAnEmptyRackAndNoTileIsMadeUp)
{
    EXPECT_FALSE(BilgisayarAtacagiTas(gorus({})).has_value());
    BilgisayarGorusu kotu = gorus({{1, 1}, {2, 1}});
    kotu.seat = 9;
    EXPECT_FALSE(BilgisayarAtacagiTas(kotu).has_value());
    // A value that is no tile in the view: the seat still discards a tile it holds.
    BilgisayarGorusu bozuk = gorus({{4, 2}, {12, 3}});
    bozuk.atilanlar[0] = {{0, 9}};
    const auto t = BilgisayarAtacagiTas(bozuk);
    ASSERT_TRUE(t);
    EXPECT_TRUE((*t == TRakamRenk{4, 2}) || (*t == TRakamRenk{12, 3}));
}

TEST(BilgisayarKarari, TheLeftDiscardIsTakenOnlyByAnOpenedSeatWhenItHelps)
{
    // Seat 1 takes from the seat before it in turn order (seat 3). A run of 9, 10, 11 waits for the 12.
    BilgisayarGorusu g = gorus({{9, 3}, {10, 3}, {11, 3}, {1, 1}, {4, 2}, {13, 4}, {7, 2}});
    g.atilanlar[3] = {{2, 4}, {12, 3}};
    EXPECT_FALSE(BilgisayarSoldanAlsinMi(g)) << "a seat that has not opened draws from the pile";
    g.acti = 1;
    EXPECT_TRUE(BilgisayarSoldanAlsinMi(g));
    g.atilanlar[3] = {{12, 3}, {2, 4}};
    EXPECT_FALSE(BilgisayarSoldanAlsinMi(g)) << "a tile that helps nothing";
    g.atilanlar[3].clear();
    g.atilanlar[0] = {{12, 3}}; // the pile of the seat after it is no left pile
    EXPECT_FALSE(BilgisayarSoldanAlsinMi(g)) << "an empty left pile";
}

} // namespace
