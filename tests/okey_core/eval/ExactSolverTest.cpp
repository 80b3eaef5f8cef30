#include "tests/support/EvalTestUtil.h"

#include "okey_core/eval/MeldArranger.h"
#include "tests/support/ExactSolver.h"
#include "tests/support/RackMeldTotal.h"
#include "tests/support/RandomRacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using okeyexact::Hand;
using okeyexact::MaxMeldValue;

namespace {

// Brute force: every subset of the tiles that is a valid meld, then the best split of the
// rack into disjoint melds (a dynamic programme over subsets). Independent of the solver.
struct BruteTile {
    int n = 0, c = 0;
    bool wild = false;
};

int meldValue(const std::vector<BruteTile> &t, unsigned mask)
{
    std::vector<BruteTile> real;
    int wild = 0, L = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!(mask >> i & 1))
            continue;
        ++L;
        if (t[i].wild)
            ++wild;
        else
            real.push_back(t[i]);
    }
    if (L < 3 || real.empty())
        return 0;
    int best = 0;
    // Set: one number, distinct colours, at most four tiles.
    bool set = L <= 4;
    for (size_t i = 0; i < real.size() && set; ++i)
        for (size_t j = i + 1; j < real.size() && set; ++j)
            set = real[i].n == real[j].n && real[i].c != real[j].c;
    if (set)
        best = real[0].n * L;
    // Run: one colour, distinct numbers, inside 1..13 with no wrap.
    bool run = L <= 13;
    int lo = 14, hi = 0;
    for (size_t i = 0; i < real.size() && run; ++i) {
        run = real[i].c == real[0].c;
        for (size_t j = i + 1; j < real.size() && run; ++j)
            run = real[i].n != real[j].n;
        lo = std::min(lo, real[i].n);
        hi = std::max(hi, real[i].n);
    }
    if (run) {
        const int a = std::min(lo, 13 - L + 1); // the highest start that holds every tile
        if (a >= 1 && a + L - 1 >= hi)
            best = std::max(best, L * a + L * (L - 1) / 2);
    }
    return best;
}

int bruteForce(const std::vector<BruteTile> &t)
{
    const unsigned full = (1u << t.size()) - 1;
    std::vector<int> value(full + 1, 0), best(full + 1, 0);
    for (unsigned m = 1; m <= full; ++m)
        value[m] = meldValue(t, m);
    for (unsigned m = 1; m <= full; ++m) {
        const unsigned low = m & (~m + 1);
        int b = best[m & ~low]; // the lowest tile stays out
        for (unsigned s = m; s; s = (s - 1) & m) {
            if ((s & low) && value[s] > 0)
                b = std::max(b, value[s] + best[m & ~s]);
        }
        best[m] = b;
    }
    return best[full];
}

Hand handOf(const std::vector<BruteTile> &t)
{
    Hand h;
    for (const auto &x : t) {
        if (x.wild)
            ++h.wild;
        else
            ++h.count[size_t(x.c)][size_t(x.n)];
    }
    return h;
}

std::vector<BruteTile> tilesOf(const TileList &list, int wild = 0)
{
    std::vector<BruteTile> t;
    for (auto [n, c] : list)
        t.push_back({n, c, false});
    for (int i = 0; i < wild; ++i)
        t.push_back({0, 0, true});
    return t;
}

} // namespace

TEST(ExactSolver, HandWorkedRacks)
{
    struct Case {
        TileList tiles;
        int wild;
        int expected;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{{5, 1}, {6, 1}}, 0, 0},
        {{{5, 1}, {6, 1}, {7, 1}}, 0, 18},
        {{{12, 1}, {13, 1}, {1, 1}}, 0, 0},                  // no wrap
        {{{12, 1}, {13, 1}}, 1, 36},                         // 11 12 13
        {{{1, 1}, {2, 1}}, 1, 6},                            // 1 2 3
        {{{7, 1}, {7, 2}, {7, 3}, {7, 4}}, 0, 28},
        {{{7, 1}, {7, 2}, {7, 3}, {7, 4}}, 1, 28 + 0},      // a set holds at most four
        {{{7, 1}, {7, 2}}, 1, 21},
        {{{7, 1}}, 2, 24},                                   // 7 8 9 beats the set 7 7 7
        {{{4, 1}, {5, 1}, {6, 1}, {4, 1}, {5, 1}, {6, 1}}, 0, 30},
        // 11 12 13, 10 11 12 and a set of 13 with both okeys: 36 + 33 + 39.
        {{{10, 1}, {11, 1}, {11, 1}, {12, 1}, {12, 1}, {13, 1}, {13, 1}}, 2, 108},
        // 5 6 7 8 9 with both okeys as 8 9, and 4 5 6 7.
        {{{4, 2}, {5, 2}, {5, 2}, {6, 2}, {6, 2}, {7, 2}, {7, 2}}, 2, 57},
    };
    for (const Case &c : cases) {
        const auto t = tilesOf(c.tiles, c.wild);
        EXPECT_EQ(bruteForce(t), c.expected);
        EXPECT_EQ(MaxMeldValue(handOf(t)), c.expected);
    }
    // A full colour: 1 + ... + 13.
    TileList full;
    for (int n = 1; n <= 13; ++n)
        full.push_back({n, 3});
    EXPECT_EQ(MaxMeldValue(handOf(tilesOf(full))), 91);
}

TEST(ExactSolver, AgreesWithBruteForceOnSmallRacks)
{
    std::mt19937_64 rng(20150101);
    constexpr int kRacks = 600;
    int checked = 0;
    for (int i = 0; i < kRacks; ++i) {
        // Crowd the tiles into few numbers and colours so that melds are common.
        const int lo = 1 + int(okeyquality::uniformBelow(rng, 8));
        const int span = 3 + int(okeyquality::uniformBelow(rng, 6));
        const int colours = 1 + int(okeyquality::uniformBelow(rng, 4));
        const int room = 2 * colours * (std::min(13, lo + span - 1) - lo + 1); // distinct copies
        const int size = std::min(room, 3 + int(okeyquality::uniformBelow(rng, 10))); // 3..12
        std::vector<BruteTile> t;
        int copies[5][14] = {};
        int wild = 0;
        while (int(t.size()) < size) {
            if (okeyquality::uniformBelow(rng, 10) == 0 && wild < 2) {
                t.push_back({0, 0, true});
                ++wild;
                continue;
            }
            const int n = std::min(13, lo + int(okeyquality::uniformBelow(rng, uint64_t(span))));
            const int c = 1 + int(okeyquality::uniformBelow(rng, uint64_t(colours)));
            if (copies[c][n] >= 2)
                continue;
            ++copies[c][n];
            t.push_back({n, c, false});
        }
        ASSERT_EQ(MaxMeldValue(handOf(t)), bruteForce(t)) << "rack " << i;
        ++checked;
    }
    EXPECT_EQ(checked, kRacks);
}

TEST(ExactSolver, HandFromTilesMakesOkeysWildAndFalseJokersTheOkeyValue)
{
    const Hand h = okeyexact::handFromTiles({{2, 4}, {0, 0}, {2, 4}, {5, 1}}, 2, 4);
    EXPECT_EQ(h.wild, 2);
    EXPECT_EQ(h.count[4][2], 1);
    EXPECT_EQ(h.count[1][5], 1);
}

// Racks where the arranger lays less than the optimum, and never more.
TEST(ExactSolver, ArrangerMissesWhatTheOptimumLays)
{
    const TRakamRenk okey{2, 4};
    struct Case {
        TileList tiles;
        int arranged;
        int optimum;
    };
    const Case cases[] = {
        // Copies collapse into one slot: only one red 4 5 6 is laid (the leftovers 4 5 6 9
        // make no group).
        {{{4, 1}, {5, 1}, {6, 1}, {4, 1}, {5, 1}, {6, 1}, {9, 2}}, 15, 30},
        // At most one set per number (the leftovers 8-1 1-2 8-2 8-3 make no group).
        {{{8, 1}, {8, 2}, {8, 3}, {8, 1}, {8, 2}, {8, 3}, {1, 2}}, 24, 48},
        // An okey never extends a run: 10 11 12 + okey could be 10 11 12 13.
        {{{10, 1}, {11, 1}, {12, 1}, {2, 4}}, 33, 46},
    };
    for (const Case &c : cases) {
        okeyeval::EvalRack r = makeRack(c.tiles);
        okeyeval::ArrangeRackBestMelds(r, makePiles(2, 4));
        std::vector<std::pair<uint8_t, uint8_t>> raw;
        for (auto [n, col] : c.tiles)
            raw.push_back({uint8_t(n), uint8_t(col)});
        EXPECT_EQ(okeyquality::RackMeldTotal(r, okey), c.arranged);
        EXPECT_EQ(MaxMeldValue(okeyexact::handFromTiles(raw, 2, 4)), c.optimum);
    }
}

TEST(ExactSolver, ArrangedTotalNeverExceedsTheOptimumOnDealtRacks)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 300; ++i) {
        const auto d = okeyquality::dealRack(rng, 21 + i % 2);
        okeyeval::EvalRack r(18, true);
        for (auto [n, c] : d.tiles)
            r.BosYereTasEkle(r.addTile(n, c));
        okeyeval::EvalPiles p;
        p.okeyRakam = d.okeyRakam;
        p.okeyRenk = d.okeyRenk;
        p.seen.push_back({d.indicatorRakam, d.indicatorRenk});
        okeyeval::ArrangeRackBestMelds(r, p);
        int placed = 0;
        for (int cell : r.cells)
            placed += cell >= 0;
        ASSERT_EQ(placed, int(d.tiles.size()));
        ASSERT_LE(okeyquality::RackMeldTotal(r, {d.okeyRakam, d.okeyRenk}),
                  MaxMeldValue(okeyexact::handFromTiles(d.tiles, d.okeyRakam, d.okeyRenk)))
            << "rack " << i;
    }
}
