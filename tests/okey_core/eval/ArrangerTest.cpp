/*
 * Pins how the arranger splits a rack into melds, lays them out and scores them. Nearly every test
 * builds a small rack, passes it with the shared piles to ArrangeRackBestMelds, and then checks
 * two results: the returned outcome and the rack itself, which the call rearranges in place.
 * Leftovers are tile indices in the order the tiles were added, while the layout is compared as
 * number-colour text with a dot for a blank cell. The last test skips the arranger and asks the
 * free-space search directly.
 */
#include "tests/support/EvalTestUtil.h"

#include "okey_core/eval/MeldArranger.h"

#include <gtest/gtest.h>

using namespace okeyeval;

namespace {

// Okey 2 of colour 4 (indicator yellow 1) unless a test says otherwise.
const EvalPiles kPiles = makePiles(2, 4);

// Cuts the text of row 1 after the given number of cells by stepping from one separating space to
// the next. With 2 cells, "9-1 9-2 . ." stops at the second space and gives "9-1 9-2". If the row
// runs out of spaces first, the whole text comes back.
std::string row1Prefix(const EvalRack &r, int cells)
{
    std::string s = rackRow(r, 1);
    size_t pos = 0;
    for (int i = 0; i < cells && pos != std::string::npos; ++i)
        pos = s.find(' ', pos + 1);
    return pos == std::string::npos ? s : s.substr(0, pos);
}

} // namespace

TEST(Arranger, OneCompleteRunTiesAllCandidatesAndCandidateOneWins)
{
    EvalRack r = makeRack({{6, 1}, {9, 2}, {3, 1}, {5, 1}, {4, 1}});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    for (double s : o.candidateScores)
        EXPECT_EQ(s, 14.0); // 2 x 4 + 6
    EXPECT_EQ(o.winner, 1);
    EXPECT_EQ(o.score, 14.0);
    EXPECT_TRUE(o.complete);
    EXPECT_EQ(o.incompleteMelds, 0);
    // The blank after 6-1 separates the run from the leftover 9-2, which is tile index 1 below.
    EXPECT_EQ(row1Prefix(r, 7), "3-1 4-1 5-1 6-1 . 9-2 .");
    EXPECT_EQ(o.leftovers, (std::vector<int>{1}));
}

TEST(Arranger, OnlyOkeysScoreNothingAndComeBackAsLeftovers)
{
    EvalRack r = makeRack({{2, 4}, {2, 4}});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    for (double s : o.candidateScores)
        EXPECT_EQ(s, 0.0);
    EXPECT_EQ(o.winner, 1);
    EXPECT_EQ(o.score, 0.0);
    // Nothing was melded, so no meld is incomplete and the outcome still counts as complete.
    EXPECT_TRUE(o.complete);
    EXPECT_EQ(o.leftovers, (std::vector<int>{1, 0})); // equal keys: the later tile first
    EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"2-4 2-4"}));
}

TEST(Arranger, EmptyRackGivesCandidateOne)
{
    EvalRack r = makeRack({});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    EXPECT_EQ(o.winner, 1);
    EXPECT_EQ(o.score, 0.0);
    EXPECT_TRUE(o.leftovers.empty());
}

TEST(Arranger, TwoTileSetTakesThreeCellsAndTheOkeyWhenThereIsOne)
{
    {
        EvalRack r = makeRack({{9, 1}, {9, 2}});
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
        EXPECT_EQ(o.winner, 2);
        EXPECT_FALSE(o.complete);
        EXPECT_EQ(o.incompleteMelds, 1);
        // The third cell is held open for the tile the set lacks; the next case puts the okey
        // there.
        EXPECT_EQ(row1Prefix(r, 4), "9-1 9-2 . .");
        EXPECT_TRUE(o.leftovers.empty());
    }
    {
        EvalRack r = makeRack({{2, 4}, {9, 1}, {9, 2}});
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
        EXPECT_EQ(o.winner, 2);
        EXPECT_TRUE(o.complete);
        EXPECT_EQ(o.incompleteMelds, 0);
        EXPECT_EQ(row1Prefix(r, 4), "9-1 9-2 2-4 .");
    }
}

// With one okey, the gapped run 5-0-7 (total -88) gets it only when no two-tile set of the
// winner is worth more (2 x n - 100 > -88, so n of 7 or above).
TEST(Arranger, OkeyGoesToTheGapOnlyWhenNoTwoTileSetIsWorthMore)
{
    {
        EvalRack r = makeRack({{5, 1}, {7, 1}, {2, 4}, {8, 2}, {8, 3}});
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
        // Either candidate may win here; the exact layout below is what matters. The set of 8s is
        // worth 2 x 8 - 100 = -84, more than -88, so it takes the okey and the gap at 6 stays
        // blank.
        EXPECT_TRUE(o.winner == 2 || o.winner == 3) << o.winner;
        EXPECT_FALSE(o.complete);
        EXPECT_EQ(o.incompleteMelds, 1);
        EXPECT_EQ(row1Prefix(r, 8), "5-1 . 7-1 . 8-2 8-3 2-4 .");
    }
    {
        EvalRack r = makeRack({{5, 1}, {7, 1}, {2, 4}, {6, 2}, {6, 3}});
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
        // The 6s give 2 x 6 - 100 = -88, a tie with the run. A tie is not enough to take the okey,
        // so it fills the gap and the set keeps its blank third cell.
        EXPECT_TRUE(o.winner == 2 || o.winner == 3) << o.winner;
        EXPECT_FALSE(o.complete);
        EXPECT_EQ(o.incompleteMelds, 1);
        EXPECT_EQ(row1Prefix(r, 8), "5-1 2-4 7-1 . 6-2 6-3 . .");
    }
}

TEST(Arranger, PointModeLaysHighTotalsFirstAndTheLaterRunOfEqualTotals)
{
    {
        EvalRack r = makeRack({{1, 1}, {2, 1}, {3, 1}, {10, 2}, {11, 2}, {12, 2}});
        ArrangeRackBestMelds(r, kPiles);
        // The number sums are 33 and 6, so the higher run leads although its tiles were added
        // last.
        EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"10-2 11-2 12-2", "1-1 2-1 3-1"}));
    }
    {
        EvalRack r = makeRack({{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}});
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
        EXPECT_EQ(o.winner, 1);
        EXPECT_EQ(o.score, 24.0); // 2 x (2 x 3 + 6)
        EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"4-2 5-2 6-2", "4-1 5-1 6-1"}));
    }
    {
        // Outside point mode runs go in colour order.
        EvalRack r = makeRack({{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}, false);
        ArrangeRackBestMelds(r, kPiles);
        EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"4-1 5-1 6-1", "4-2 5-2 6-2"}));
    }
}

TEST(Arranger, LeftoversAreSortedByColourAndNumberLaterTileFirst)
{
    EvalRack r = makeRack({{9, 2}, {3, 1}, {9, 2}});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    EXPECT_EQ(o.score, 0.0);
    // Colour 1 comes first, so 3-1 (index 1) leads; of the two equal 9-2 tiles, index 2 precedes
    // index 0.
    EXPECT_EQ(o.leftovers, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"3-1 9-2 9-2"}));
}

TEST(Arranger, ExtraTileCountsAndStaysOnlyInPointMode)
{
    for (bool point : {true, false}) {
        EvalRack r = makeRack({{5, 1}, {6, 1}}, point);
        // addTile returns the tile's index without putting it in a cell, so the extra tile reaches
        // the arranger through the argument below.
        const int extra = r.addTile(7, 1);
        const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles, extra);
        // 13 is 2 x 3 + 7. The 6 matches 2 x 3 with no number added, so the extra tile still
        // completes the run even though its cell ends up blank.
        EXPECT_EQ(o.score, point ? 13.0 : 6.0);
        EXPECT_TRUE(o.complete);
        if (point)
            EXPECT_EQ(row1Prefix(r, 4), "5-1 6-1 7-1 .");
        else
            EXPECT_EQ(row1Prefix(r, 4), "5-1 6-1 . .");
    }
}

TEST(Arranger, FalseJokerPlaysAsTheOkeyValueAndOkeyFillsTheGap)
{
    // Okey 2-4; false joker = yellow 2. Yellow 1, false joker, yellow 3 is a run.
    EvalRack r = makeRack({{1, 4}, {0, 0}, {3, 4}, {2, 4}, {9, 1}, {11, 1}});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    EXPECT_EQ(o.winner, 1);
    EXPECT_TRUE(o.complete);
    // Runs by total: 9-0-11 is -80, 1-2-3 is 6.
    EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"1-4 0-0 3-4", "9-1 2-4 11-1"}));
    EXPECT_TRUE(o.leftovers.empty());
}

TEST(Arranger, SecondCopyOfANumberServesTheSetWhileTheFirstServesTheRun)
{
    // Red 5 6 7 and a second red 7; black 7 and blue 7: candidate 3 keeps the run and makes
    // the set 7-1 7-2 7-3 from the copy the run does not need.
    EvalRack r = makeRack({{5, 1}, {6, 1}, {7, 1}, {7, 1}, {7, 2}, {7, 3}});
    const ArrangeOutcome o = ArrangeRackBestMelds(r, kPiles);
    EXPECT_EQ(o.score, 26.0); // run 2 x 3 + 7, set 2 x 3 + 7
    EXPECT_TRUE(o.complete);
    // The run is laid first even though its numbers add up to 18 and those of the set to 21.
    EXPECT_EQ(rackGroups(r), (std::vector<std::string>{"5-1 6-1 7-1", "7-1 7-2 7-3"}));
    EXPECT_TRUE(o.leftovers.empty());
}

TEST(Arranger, RoomForAGroupNeedsABlankOnEachSideExceptAtTheRowEnds)
{
    // For a case that is not found, row and col are not compared.
    struct Case {
        std::vector<int> filledRow1; // occupied cells of row 1
        int perBoy;
        bool found;
        int row, col;
    };
    std::vector<int> first14;
    for (int c = 0; c < 14; ++c)
        first14.push_back(c);
    const Case cases[] = {
        {{}, 3, true, 1, 0},           // the row start needs no blank before
        {{0}, 3, true, 1, 2},          // blank at 1, group 2..4, blank at 5
        {first14, 3, true, 1, 15},     // blank at 14, group 15..17 at the row end
        {first14, 4, true, 2, 0},      // no room left in row 1
        {{}, 0, false, 0, 0},
        {{}, 17, false, 0, 0},         // 17 + 2 blanks > 18 cells
        {{}, 16, true, 1, 0},
    };
    for (const Case &c : cases) {
        EvalRack r(18, true);
        // The same tile value is repeated because the search is being tested on which cells are
        // occupied, not on what they hold.
        for (int col : c.filledRow1)
            r.cell(1, col) = r.addTile(5, 1);
        int row = 0, col = 0;
        EXPECT_EQ(PerIcinBosYerVer(r, c.perBoy, true, true, row, col), c.found) << c.perBoy;
        if (c.found) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(col, c.col);
        }
    }
}
