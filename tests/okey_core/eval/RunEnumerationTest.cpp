#include "okey_core/eval/MeldArranger.h"
#include "tests/support/EvalTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace okeyeval;

// A colour's descriptions as the rules list them (the reference the arranger's walk is compared
// with below), then the description the arranger keeps.

namespace {

std::vector<std::string> texts(const std::vector<uint8_t> &numbers, bool point)
{
    return ReferenceColourRuns(numbers, point);
}

// The arranger's pick for red tiles `numbers` with both copies of every value seen, so a gap
// weighs nothing: outside point mode only complete runs score.
BestColourRunsResult best(const std::vector<uint8_t> &numbers, bool point)
{
    TileList tiles, seen;
    for (uint8_t n : numbers)
        tiles.push_back({n, 1});
    for (int n = 1; n <= 13; ++n)
        for (int c = 1; c <= 4; ++c)
            seen.insert(seen.end(), 2, {n, c});
    const EvalRack rack = makeRack(tiles, point, 18);
    const RackFacts facts(rack, makePiles(7, 3, seen));
    return BestColourRuns(1, numbers, facts, point);
}

} // namespace

TEST(RunEnumeration, OneToThreeAndTwelveThirteenOutsidePointMode)
{
    EXPECT_EQ(texts({1, 2, 3, 12, 13}, false),
              (std::vector<std::string>{"1 2 3 - 0 12 13", "12 13 1", "2 3 0 - 0 12 13", "2 3 0 - 12 13 1"}));
}

TEST(RunEnumeration, TwoOnesLetTheWrappedRunFollowOneTwoThree)
{
    EXPECT_EQ(texts({1, 2, 3, 12, 13, 1}, false),
              (std::vector<std::string>{"1 2 3 - 0 12 13", "1 2 3 - 12 13 1", "2 3 0 - 0 12 13", "2 3 0 - 12 13 1"}));
}

TEST(RunEnumeration, PointModeNeverWraps)
{
    EXPECT_EQ(texts({1, 2, 3, 12, 13}, true), (std::vector<std::string>{"1 2 3 - 0 12 13", "2 3 0 - 0 12 13"}));
    // Rack order and a repeated number do not change the result.
    EXPECT_EQ(texts({13, 2, 12, 3, 1, 2}, true), texts({1, 2, 3, 12, 13}, true));
}

TEST(RunEnumeration, LongWindowsNeverStartOrEndWithTheirGap)
{
    const auto all = texts({5, 6, 7}, true);
    ASSERT_FALSE(all.empty());
    bool sawShortGap = false;
    for (const std::string &t : all) {
        EXPECT_EQ(t.find("0 5 6 7"), std::string::npos) << t;
        EXPECT_EQ(t.find("5 6 7 0"), std::string::npos) << t;
        if (t.find("0 5 6") == 0)
            sawShortGap = true;
    }
    EXPECT_TRUE(sawShortGap);
    // Windows 0 5 6, 5 6 7, 6 7 0 all overlap, so each stands alone.
    EXPECT_EQ(all, (std::vector<std::string>{"0 5 6", "5 6 7", "6 7 0"}));
}

TEST(RunEnumeration, FewerThanTwoNumbersGiveNothing)
{
    for (bool point : {true, false}) {
        EXPECT_TRUE(texts({}, point).empty());
        EXPECT_TRUE(texts({7}, point).empty());
        EXPECT_FALSE(best({}, point).any);
        EXPECT_FALSE(best({7}, point).any);
    }
}

// The arranger's pick follows the same chains: a single 1 cannot end 12 13 1 after starting
// 1 2 3, two 1s can; point mode never wraps (and a gapped run still scores its number term);
// equal scores keep the first description; a colour without a complete run keeps its first
// description unscored.
TEST(RunEnumeration, TheArrangersPickWalksTheSameChains)
{
    struct Durum {
        std::vector<uint8_t> numbers;
        bool point;
        bool scored;
        double score;
        std::string bytes;
    };
    const Durum durumlar[] = {
        {{1, 2, 3, 12, 13}, false, true, 6, "1 2 3 - 0 12 13"},
        {{1, 2, 3, 12, 13, 1}, false, true, 12, "1 2 3 - 12 13 1"},
        {{13, 2, 12, 3, 1}, true, true, 9 + 0.07 * 13, "1 2 3 - 0 12 13"},
        {{5, 6, 7}, true, true, 13, "5 6 7"},
        {{5, 7}, false, false, 0, "5 0 7"},
    };
    for (const Durum &d : durumlar) {
        const BestColourRunsResult r = best(d.numbers, d.point);
        ASSERT_TRUE(r.any) << d.bytes;
        EXPECT_EQ(r.scored, d.scored) << d.bytes;
        EXPECT_NEAR(r.score, d.score, 1e-12) << d.bytes;
        EXPECT_EQ(RunBytesText(r.bytes), d.bytes);
    }
}

TEST(RunEnumeration, GapsAndSeparatorsAsBytes)
{
    EXPECT_EQ(ParseRunText(" 3 4 5 - 9 0 11 12 "), (RunBytes{3, 4, 5, kRunSeparator, 9, kRunGap, 11, 12}));
    EXPECT_EQ(RunBytesText(RunBytes{3, 4, 5, kRunSeparator, 9, kRunGap, 11, 12}), "3 4 5 - 9 0 11 12");
}

TEST(RunEnumeration, FullColourStaysBounded)
{
    std::vector<uint8_t> all;
    for (uint8_t n = 1; n <= 13; ++n)
        all.push_back(n);
    const auto point = texts(all, true);
    const auto other = texts(all, false);
    EXPECT_GT(point.size(), 1u);
    EXPECT_LE(point.size(), 400u);
    EXPECT_LE(other.size(), 600u);
    // The first description is the run through the first overlapping windows.
    EXPECT_EQ(point.front(), "1 2 3 - 4 5 6 - 7 8 9 - 10 11 12");
}

// The arranger's pick of one colour's description (found without listing them) is the one
// listing every description and scoring each would keep: the first of the highest score above
// zero, else the first. Random colours of up to 18 numbers (numbers held twice, ones held
// twice, both modes), random seen tiles for the gap weights.
TEST(RunEnumeration, BestDescriptionMatchesScoringEveryDescription)
{
    std::mt19937 rng(44);
    int compared = 0, unscored = 0;
    for (int round = 0; round < 3000; ++round) {
        const bool point = round % 2 == 0;
        const int colour = 1 + round % 4;
        std::vector<uint8_t> numbers;
        const int count = 2 + int(rng() % 17);
        for (int i = 0; i < count; ++i)
            numbers.push_back(uint8_t(1 + rng() % 13));
        TileList tiles, seen;
        for (uint8_t n : numbers)
            tiles.push_back({n, colour});
        for (int i = int(rng() % 30); i > 0; --i)
            seen.push_back({1 + int(rng() % 13), 1 + int(rng() % 4)});
        const EvalRack rack = makeRack(tiles, point, 18);
        const EvalPiles piles = makePiles(1 + int(rng() % 13), 1 + int(rng() % 4), seen);
        const RackFacts facts(rack, piles);

        const std::vector<std::string> all = ReferenceColourRuns(numbers, point);
        double top = 0.0;
        int chosen = -1;
        for (size_t i = 0; i < all.size(); ++i) {
            const double s = ScoreRunDescription(colour, ParseRunText(all[i]), facts, point);
            if (s > top) {
                top = s;
                chosen = int(i);
            }
        }
        const BestColourRunsResult r = BestColourRuns(colour, numbers, facts, point);
        ASSERT_EQ(r.any, !all.empty()) << round;
        if (all.empty())
            continue;
        ASSERT_EQ(r.scored, chosen >= 0) << round;
        EXPECT_EQ(RunBytesText(r.bytes), all[size_t(chosen >= 0 ? chosen : 0)]) << round;
        if (chosen >= 0)
            EXPECT_EQ(r.score, top) << round;
        else
            ++unscored;
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}
