/*
 * Checks ArrangeRackBestMelds on the rack and pile models: the score it returns, its output
 * arguments and the cells it rewrites. Each test lists an indicator in the piles, builds a rack on
 * those piles, places tiles and then calls the arranger, so the okey and the seen copies are fixed
 * before scoring. Results are read back as row text and through tile ids. The last test feeds the
 * same random deals to the okeyeval core and requires equal results.
 */
#include "tests/support/EvalTestUtil.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/RackLayout.h"
#include "tests/support/RandomRacks.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Piles whose indicator is (n, c); the indicator is listed as seen.
void setIndicator(CekilecekVeAtilanTaslarModel &piles, TRakamRenk indicator)
{
    const auto t = piles.YerdekiCekilecekTaslaraEkle(indicator, false);
    // A failed ASSERT returns from this helper only; the calling test goes on without an
    // indicator, though the failure is still reported.
    ASSERT_TRUE(t.has_value());
    piles.cikanTaslaraEkle(*t);
}

// Columns start at 0 and cells are joined by single spaces, so the text pins positions as well as
// tiles. A null cell and an empty tile both print as a dot.
std::string modelRow(const IstakaModel &rack, int row, int cells)
{
    std::string s;
    for (int col = 0; col < cells; ++col) {
        if (col)
            s += ' ';
        const OkeyTile *t = rack.TasVer(row, col);
        s += (!t || t->bos()) ? std::string(".") : std::to_string(t->rakam) + "-" + std::to_string(t->renk);
    }
    return s;
}

} // namespace

TEST(HandEvaluatorModel, ArrangesTheRackModelKeepingEveryTile)
{
    CekilecekVeAtilanTaslarModel piles;
    setIndicator(piles, {1, 4}); // okey: yellow 2
    IstakaModel rack(OT101, &piles);
    rack.yerlesimAyarla(rackGeometrySabit(18));
    const TRakamRenk tiles[] = {{6, 1}, {9, 2}, {3, 1}, {2, 4}, {5, 1}, {4, 1}};
    // Rows count from 1, columns from 0. The tiles start scattered over both rows, with 9-2 and
    // the okey among the reds, so the expected layout needs real moves.
    const int cells[][2] = {{1, 10}, {1, 3}, {2, 0}, {2, 5}, {1, 17}, {2, 9}};
    std::vector<TileId> ids;
    for (size_t i = 0; i < std::size(tiles); ++i) {
        const OkeyTile t = OkeyTile::make(tiles[i], TTIstaka, tiles[i] == TRakamRenk{2, 4});
        ids.push_back(t.id);
        ASSERT_TRUE(rack.BuSatirSutunaTasiKoy(cells[i][0], cells[i][1], t));
    }
    bool complete = false;
    std::vector<OkeyTile> leftovers{OkeyTile::make({1, 1})}; // replaced by the call
    // The 9, like the stale leftover above, differs from the expected result, so the checks below
    // show that the call writes its outputs.
    uint8_t incomplete = 9;
    const double score = ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete);
    // Red 3 4 5 6 scores two per tile plus its last number: 4 x 2 + 6 = 14. The 9 and the okey add
    // nothing.
    EXPECT_EQ(score, 14.0);
    EXPECT_TRUE(complete);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(modelRow(rack, 1, 8), "3-1 4-1 5-1 6-1 . 9-2 2-4 .");
    EXPECT_EQ(modelRow(rack, 2, 3), ". . .");
    ASSERT_EQ(leftovers.size(), 2u);
    EXPECT_EQ(leftovers[0].id, ids[1]);
    EXPECT_EQ(leftovers[1].id, ids[3]);
    EXPECT_TRUE(leftovers[1].ters); // the okey stays face down
    for (TileId id : ids)
        EXPECT_TRUE(rack.hucresiniBul(id).gecerli());
    EXPECT_EQ(rack.TasSayisiVer(), 6);
}

TEST(HandEvaluatorModel, ExtraTileStaysOnThePointRackWithItsIdentity)
{
    CekilecekVeAtilanTaslarModel piles;
    setIndicator(piles, {1, 4});
    IstakaModel rack(OT101, &piles);
    rack.yerlesimAyarla(rackGeometrySabit(18));
    rack.BosYereTasEkle(OkeyTile::make({5, 1}));
    rack.BosYereTasEkle(OkeyTile::make({6, 1}));
    // The extra starts with type TTYereAtilan; once it stays on the rack its type must be TTIstaka
    // while its id is unchanged.
    const OkeyTile extra = OkeyTile::make({7, 1}, TTYereAtilan);
    bool complete = false;
    std::vector<OkeyTile> leftovers;
    uint8_t incomplete = 0;
    EXPECT_EQ(ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete, &extra), 13.0);
    const TSatirSutun at = rack.hucresiniBul(extra.id);
    ASSERT_TRUE(at.gecerli());
    EXPECT_EQ(rack.TasVer(at.satir, at.sutun)->turu, TTIstaka);
    EXPECT_EQ(modelRow(rack, 1, 4), "5-1 6-1 7-1 .");
}

TEST(HandEvaluatorModel, ExtraTileLeavesARackWithoutPointMode)
{
    CekilecekVeAtilanTaslarModel piles(OTOkey);
    setIndicator(piles, {1, 4});
    IstakaModel rack(OTOkey, &piles);
    rack.yerlesimAyarla(rackGeometrySabit(14));
    rack.BosYereTasEkle(OkeyTile::make({5, 1}));
    rack.BosYereTasEkle(OkeyTile::make({6, 1}));
    const OkeyTile extra = OkeyTile::make({7, 1});
    bool complete = false;
    std::vector<OkeyTile> leftovers;
    uint8_t incomplete = 0;
    // Without point mode the number term drops out: 3 x 2 = 6, where the 101 rack scored 13. The
    // extra counts in the score although it is not on the rack afterwards.
    EXPECT_EQ(ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete, &extra), 6.0);
    EXPECT_FALSE(rack.hucresiniBul(extra.id).gecerli());
    EXPECT_EQ(rack.TasSayisiVer(), 2);
}

// A gap's weight counts the copies still to come as the models hold them: the piles' seen
// tiles and the okey's four copies.
TEST(HandEvaluatorModel, GapWeightsComeFromThePilesSeenTiles)
{
    struct Durum {
        TRakamRenk a, b;  // two red tiles on the rack
        double beklenen;  // the winner: the better of the two three-slot windows
    };
    const Durum durumlar[] = {
        // 0 4 5: 3 x 0.25 (two red 3s to come) + 0.07 x 5 beats 4 5 0, whose red 6 has one copy
        // left beside the seen indicator: 3 x 0.125 + 0.07 x 6 (with two it would be 1.17).
        {{4, 1}, {5, 1}, 1.10},
        // 0 8 9: the gap is the okey's value, four copies: 3 x 0.75 + 0.07 x 9.
        {{8, 1}, {9, 1}, 2.88},
    };
    for (const Durum &d : durumlar) {
        CekilecekVeAtilanTaslarModel piles;
        setIndicator(piles, {6, 1}); // the indicator red 6 is seen; okey red 7
        IstakaModel rack(OT101, &piles);
        rack.yerlesimAyarla(rackGeometrySabit(18));
        rack.BosYereTasEkle(OkeyTile::make(d.a));
        rack.BosYereTasEkle(OkeyTile::make(d.b));
        bool complete = true;
        std::vector<OkeyTile> leftovers;
        uint8_t incomplete = 0;
        // Multiples of 0.07 have no exact binary form, hence the tolerance. In the second case 8 9
        // 0 would wait for red 10 with two copies: 3 x 0.25 + 0.07 x 10 = 1.45, below 2.88.
        EXPECT_NEAR(ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete), d.beklenen, 1e-12)
            << int(d.a.rakam);
        EXPECT_FALSE(complete);
        EXPECT_EQ(incomplete, 1);
    }
}

// The model entry point and the byte-vector core agree rack for rack.
TEST(HandEvaluatorModel, MatchesTheCoreOnDealtRacks)
{
    std::mt19937_64 rng(99);
    for (int i = 0; i < 200; ++i) {
        const auto d = okeyquality::dealRack(rng, 21 + i % 2);
        CekilecekVeAtilanTaslarModel piles;
        setIndicator(piles, {d.indicatorRakam, d.indicatorRenk});
        IstakaModel rack(OT101, &piles);
        rack.yerlesimAyarla(rackGeometrySabit(18));
        okeyeval::EvalRack core(18, true);
        for (auto [n, c] : d.tiles) {
            rack.BosYereTasEkle(OkeyTile::make({n, c}));
            core.BosYereTasEkle(core.addTile(n, c));
        }
        // The core is told the okey directly, while the model side gets only the indicator, so
        // agreement also covers the step from one to the other.
        okeyeval::EvalPiles cp;
        cp.okeyRakam = d.okeyRakam;
        cp.okeyRenk = d.okeyRenk;
        cp.seen.push_back({d.indicatorRakam, d.indicatorRenk});
        bool complete = false;
        std::vector<OkeyTile> leftovers;
        uint8_t incomplete = 0;
        const double score = ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete);
        const okeyeval::ArrangeOutcome o = okeyeval::ArrangeRackBestMelds(core, cp);
        // Exact equality on doubles: the two sides have to arrive at the same value, not merely a
        // close one.
        ASSERT_EQ(score, o.score) << i;
        ASSERT_EQ(complete, o.complete) << i;
        ASSERT_EQ(incomplete, o.incompleteMelds) << i;
        ASSERT_EQ(leftovers.size(), o.leftovers.size()) << i;
        for (int row = 1; row <= 2; ++row)
            ASSERT_EQ(modelRow(rack, row, 18), rackRow(core, row)) << i;
    }
}
