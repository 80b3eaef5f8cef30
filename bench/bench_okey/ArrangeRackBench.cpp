// Timing of the hand evaluator (ArrangeRackBestMelds on the evaluator's byte-vector core) over
// a fixed corpus of dealt racks and over worst cases, and of the exact solver the quality
// report compares it with.

#include "okey_core/eval/MeldArranger.h"
#include "tests/support/ExactSolver.h"
#include "tests/support/RandomRacks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct Case {
    okeyeval::EvalRack rack;
    okeyeval::EvalPiles piles;
    okeyexact::Hand hand;
};

Case makeCase(const std::vector<std::pair<uint8_t, uint8_t>> &tiles, uint8_t okeyN, uint8_t okeyC,
              std::pair<uint8_t, uint8_t> indicator)
{
    Case c;
    c.rack = okeyeval::EvalRack(18, true);
    for (auto [n, col] : tiles)
        c.rack.addToFirstFreeCell(n, col);
    c.piles.okeyRakam = okeyN;
    c.piles.okeyRenk = okeyC;
    c.piles.seen.push_back({indicator.first, indicator.second});
    c.hand = okeyexact::handFromTiles(tiles, okeyN, okeyC);
    return c;
}

// 1000 racks of 21 and 22 tiles, seed 1.
const std::vector<Case> &corpus()
{
    static const std::vector<Case> cases = [] {
        std::vector<Case> v;
        std::mt19937_64 rng(1);
        for (int i = 0; i < 1000; ++i) {
            const auto d = okeyquality::dealRack(rng, 21 + i % 2);
            v.push_back(makeCase(d.tiles, d.okeyRakam, d.okeyRenk, {d.indicatorRakam, d.indicatorRenk}));
        }
        return v;
    }();
    return cases;
}

std::vector<std::pair<uint8_t, uint8_t>> fullRed()
{
    std::vector<std::pair<uint8_t, uint8_t>> t;
    for (uint8_t n = 1; n <= 13; ++n)
        t.push_back({n, 1});
    return t;
}

// Red 1..13 and black 1..9 (okey yellow 2: none on the rack).
Case fullColour()
{
    auto t = fullRed();
    for (uint8_t n = 1; n <= 9; ++n)
        t.push_back({n, 2});
    return makeCase(t, 2, 4, {1, 4});
}

// Red 1..13 twice over 1..9: every number held twice, no sets, so candidates 1 and 2 both
// enumerate the whole colour.
Case fullColourTwice()
{
    auto t = fullRed();
    for (uint8_t n = 1; n <= 9; ++n)
        t.push_back({n, 1});
    return makeCase(t, 2, 4, {1, 4});
}

// Red 1..13, both okeys (yellow 2), a false joker and black 3..8.
Case twoOkeys()
{
    auto t = fullRed();
    t.push_back({2, 4});
    t.push_back({2, 4});
    t.push_back({0, 0});
    for (uint8_t n = 3; n <= 8; ++n)
        t.push_back({n, 2});
    return makeCase(t, 2, 4, {1, 4});
}

void arrangeLoop(benchmark::State &state, const std::vector<Case> &cases)
{
    size_t i = 0;
    for (auto _ : state) {
        okeyeval::EvalRack rack = cases[i].rack; // a copy of 36 cells and 22 tiles
        benchmark::DoNotOptimize(okeyeval::ArrangeRackBestMelds(rack, cases[i].piles));
        if (++i == cases.size())
            i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_ArrangeRackBestMelds(benchmark::State &state) { arrangeLoop(state, corpus()); }
BENCHMARK(BM_ArrangeRackBestMelds);

void BM_ArrangeRackBestMelds_FullColour(benchmark::State &state) { arrangeLoop(state, {fullColour()}); }
BENCHMARK(BM_ArrangeRackBestMelds_FullColour);

void BM_ArrangeRackBestMelds_FullColourTwice(benchmark::State &state) { arrangeLoop(state, {fullColourTwice()}); }
BENCHMARK(BM_ArrangeRackBestMelds_FullColourTwice);

void BM_ArrangeRackBestMelds_TwoOkeys(benchmark::State &state) { arrangeLoop(state, {twoOkeys()}); }
BENCHMARK(BM_ArrangeRackBestMelds_TwoOkeys);

// The slowest rack of the corpus: each rack timed five times, its fastest run kept (so a
// moment of load on a shared machine does not pick the wrong rack).
void BM_ArrangeRackBestMelds_CorpusWorst(benchmark::State &state)
{
    static const Case worst = [] {
        const auto &c = corpus();
        size_t slowest = 0;
        double slowestNs = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            double best = 1e18;
            for (int r = 0; r < 5; ++r) {
                okeyeval::EvalRack rack = c[i].rack;
                const auto t0 = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(okeyeval::ArrangeRackBestMelds(rack, c[i].piles));
                best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
            }
            if (best > slowestNs) {
                slowestNs = best;
                slowest = i;
            }
        }
        return c[slowest];
    }();
    arrangeLoop(state, {worst});
}
BENCHMARK(BM_ArrangeRackBestMelds_CorpusWorst);

void BM_EnumerateColourRuns_FullColour(benchmark::State &state)
{
    std::vector<uint8_t> nums;
    for (uint8_t n = 1; n <= 13; ++n)
        nums.push_back(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(okeyeval::EnumerateColourRuns(nums, true));
}
BENCHMARK(BM_EnumerateColourRuns_FullColour);

void BM_ExactSolver(benchmark::State &state)
{
    const auto &c = corpus();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(okeyexact::MaxMeldValue(c[i].hand));
        if (++i == c.size())
            i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_ExactSolver);

} // namespace
