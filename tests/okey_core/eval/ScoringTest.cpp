#include "tests/support/EvalTestUtil.h"

#include "okey_core/eval/ExtendedArithmetic.h"
#include "okey_core/eval/MeldArranger.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace okeyeval;

// 0.125, 0.25, 0.5 and 0.75 for one to four copies, in eighths; none (or any other count) 0.
TEST(Scoring, UnseenCopyWeightTable)
{
    const int eighths[] = {0, 1, 2, 4, 6, 0};
    for (int copies = 0; copies < 6; ++copies)
        EXPECT_EQ(UnseenCopyWeightEighths(copies), eighths[copies]) << copies;
    EXPECT_EQ(UnseenCopyWeightEighths(-1), 0);
}

TEST(Scoring, UnseenCopiesCountRackAndSeenTiles)
{
    // Okey: 7 of colour 3. Rack: one red 6, an okey, a false joker; seen: red 6, 7-3 (an okey
    // face), the false joker's twin.
    EvalRack r = makeRack({{6, 1}, {7, 3}, {0, 0}, {9, 2}});
    const EvalPiles p = makePiles(7, 3, {{6, 1}, {0, 0}});
    const RackFacts f(r, p);
    EXPECT_EQ(f.unseenCopies(6, 1), 0);   // 2 - 1 on the rack - 1 seen
    EXPECT_EQ(f.unseenCopies(7, 3), 1);   // 4 - okey - false joker - seen false joker
    EXPECT_EQ(f.unseenCopies(9, 2), 1);
    EXPECT_EQ(f.unseenCopies(9, 4), 2);
    EXPECT_EQ(f.nonOkeyCount(7, 3), 1);   // the false joker only
    EXPECT_TRUE(f.isOkey(1));
    EXPECT_FALSE(f.isOkey(2));
    EXPECT_EQ(f.number(2), 7);
    EXPECT_EQ(f.colour(2), 3);
    // A rack tile that is itself listed as seen is counted once, through the seen list.
    EvalRack r2 = makeRack({});
    ASSERT_TRUE(r2.BosYereTasEkle(r2.addTile(6, 1, true)));
    EXPECT_EQ(RackFacts(r2, makePiles(7, 3, {{6, 1}})).unseenCopies(6, 1), 1);
}

TEST(Scoring, CompleteAndGappedRuns)
{
    EvalRack r = makeRack({{5, 1}, {7, 1}});
    const RackFacts f(r, makePiles(1, 4));
    EXPECT_EQ(ScoreRunDescription(1, ParseRunText("5 6 7"), f, false), 6.0);
    EXPECT_EQ(ScoreRunDescription(1, ParseRunText("5 6 7"), f, true), 13.0);
    EXPECT_EQ(ScoreRunDescription(1, ParseRunText("5 0 7"), f, false), 0.75);
    const double gapped = ScoreRunDescription(1, ParseRunText("5 0 7"), f, true);
    EXPECT_NEAR(gapped, 1.24, 1e-12);
    // Two runs add up: 1.24 + 17.
    EXPECT_NEAR(ScoreRunDescription(1, ParseRunText("5 0 7 - 9 10 11"), f, true), 1.24 + 17, 1e-12);
    // A gap at a run's end: 12 13 0 outside point mode is 12 13 1 with the 1 missing.
    EXPECT_EQ(ScoreRunDescription(1, ParseRunText("12 13 0"), f, false), 0.75);
}

TEST(Scoring, TwoTileSetOfNinesWithEveryOtherCopySeen)
{
    const EvalPiles seen = makePiles(1, 4, {{9, 3}, {9, 3}, {9, 4}, {9, 4}});
    {
        EvalRack r = makeRack({{9, 1}, {9, 2}}, false);
        const ArrangeOutcome o = ArrangeRackBestMelds(r, seen);
        for (double s : o.candidateScores)
            EXPECT_EQ(s, 0.0);
        EXPECT_EQ(o.winner, 1);
    }
    {
        EvalRack r = makeRack({{9, 1}, {9, 2}}, true);
        const ArrangeOutcome o = ArrangeRackBestMelds(r, seen);
        EXPECT_NEAR(o.candidateScores[1], 0.63, 1e-12);
        EXPECT_EQ(o.winner, 2);
        EXPECT_NEAR(o.score, 0.63, 1e-12);
    }
}

// The extended-precision emulation agrees with the machine's own 80-bit arithmetic where the
// compiler has it (x86-64 GCC and Clang).
TEST(Scoring, EmulationMatchesEightyBitArithmetic)
{
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "no 80-bit long double here";
    } else {
        std::mt19937_64 rng(12345);
        std::uniform_real_distribution<double> start(0.0, 400.0);
        volatile long double c007 = 0.07L, c19 = 1.9L;
        for (int i = 0; i < 200000; ++i) {
            double s = start(rng);
            if (i % 3 == 0)
                s = double(rng() % 4000) / 8.0 + double(rng() % 100) * 0.07; // near-tie sums
            const int tiles = 3 + int(rng() % 11);
            const int q = int(rng() % 7);
            const int last = 1 + int(rng() % 13);
            // tiles * w + 0.07 * last
            const long double nativeTerm = (long double)tiles * ((long double)q / 8.0L) + c007 * (long double)last;
            const double native = double((long double)s + nativeTerm);
            const ext::Fixed term = ext::roundExtended(ext::fromEighths(int64_t(tiles) * q)
                                                       + ext::mulInt(ext::k007(), last));
            ASSERT_EQ(ext::addStore(s, term), native) << s << " " << tiles << " " << q << " " << last;
            // 1.9 * w
            const int w = (int[]){0, 1, 2, 4, 6}[rng() % 5];
            const double native19 = double((long double)s + c19 * ((long double)w / 8.0L));
            ASSERT_EQ(ext::addStore(s, ext::mulEighths(ext::k19(), w)), native19) << s << " " << w;
            // double + double
            const double t = start(rng);
            ASSERT_EQ(ext::addStore(s, ext::fromDouble(t)), double((long double)s + (long double)t));
        }
        EXPECT_EQ(ext::toDouble(ext::k007()), 0.07);
        EXPECT_EQ(ext::toDouble(ext::k19()), 1.9);
        EXPECT_EQ(ext::toDouble(ext::mulInt(ext::k007(), 9)), double(c007 * 9));
    }
}
