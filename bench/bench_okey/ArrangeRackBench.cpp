// Timing of the hand evaluator (ArrangeRackBestMelds on the evaluator's byte-vector core) over
// a fixed corpus of dealt racks and over worst cases, and of the exact solver the quality
// report compares it with.

#include "okey_core/eval/MeldArranger.h"
#include "tests/support/ExactSolver.h"
#include "tests/support/RandomRacks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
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
        c.rack.BosYereTasEkle(c.rack.addTile(n, col));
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

double nsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void arrange(const Case &c)
{
    okeyeval::EvalRack rack = c.rack; // a copy of 36 cells and 22 tiles
    benchmark::DoNotOptimize(okeyeval::ArrangeRackBestMelds(rack, c.piles));
}

void solveExactly(const Case &c) { benchmark::DoNotOptimize(okeyexact::MaxMeldValue(c.hand)); }

// The cases in turn, one per iteration.
void casesInTurn(benchmark::State &state, const std::vector<Case> &cases, void (*run)(const Case &))
{
    size_t i = 0;
    for (auto _ : state) {
        run(cases[i]);
        if (++i == cases.size())
            i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_ArrangeRackBestMelds(benchmark::State &state) { casesInTurn(state, corpus(), arrange); }
BENCHMARK(BM_ArrangeRackBestMelds);

void BM_ArrangeRackBestMelds_FullColour(benchmark::State &state) { casesInTurn(state, {fullColour()}, arrange); }
BENCHMARK(BM_ArrangeRackBestMelds_FullColour);

void BM_ArrangeRackBestMelds_FullColourTwice(benchmark::State &state) { casesInTurn(state, {fullColourTwice()}, arrange); }
BENCHMARK(BM_ArrangeRackBestMelds_FullColourTwice);

void BM_ArrangeRackBestMelds_TwoOkeys(benchmark::State &state) { casesInTurn(state, {twoOkeys()}, arrange); }
BENCHMARK(BM_ArrangeRackBestMelds_TwoOkeys);

using Routine = void (*)(const Case &);

// A routine's own slowest racks of the corpus (its slowest 32, about the slowest 3 %), by their
// place in the corpus: the evaluator's and the exact solver's are not the same racks. Each rack
// is timed in five passes over the whole corpus, its fastest run kept: between two runs of one
// rack the others run, as in play, and a moment of load on a shared machine does not pick the
// wrong racks. Worked out once per routine.
const std::vector<bool> &corpusWorst(Routine run)
{
    static std::map<Routine, std::vector<bool>> known;
    if (auto it = known.find(run); it != known.end())
        return it->second;
    const auto &c = corpus();
    std::vector<std::pair<double, size_t>> times(c.size(), {1e18, 0});
    for (int pass = 0; pass < 5; ++pass) {
        for (size_t i = 0; i < c.size(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            run(c[i]);
            times[i] = {std::min(times[i].first, nsSince(t0)), i};
        }
    }
    const size_t k = std::min<size_t>(32, times.size());
    std::partial_sort(times.begin(), times.begin() + long(k), times.end(), std::greater<>());
    std::vector<bool> v(c.size(), false);
    for (size_t j = 0; j < k; ++j)
        v[times[j].second] = true;
    return known.emplace(run, std::move(v)).first->second;
}

// The slowest racks timed in play: each iteration is one pass over the whole corpus in order,
// every rack timed, and its time (manual) is the mean time of one of the slowest racks within
// that pass. Repeating a few racks on their own would time them hot (their data in the caches,
// their branches learnt: one rack repeated ran faster than the corpus's mean). The counter
// corpus_mean_us is the mean of every rack in the same passes, the like-for-like comparison.
void worstInPlay(benchmark::State &state, Routine run)
{
    const auto &c = corpus();
    const std::vector<bool> &worst = corpusWorst(run);
    const double worstCount = double(std::count(worst.begin(), worst.end(), true));
    double allNs = 0;
    for (auto _ : state) {
        double worstNs = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            run(c[i]);
            const double ns = nsSince(t0);
            allNs += ns;
            if (worst[i])
                worstNs += ns;
        }
        state.SetIterationTime(worstNs / worstCount / 1e9);
    }
    state.counters["corpus_mean_us"] = allNs / 1000.0 / double(c.size()) / double(std::max<int64_t>(1, state.iterations()));
}

void BM_ArrangeRackBestMelds_CorpusWorst(benchmark::State &state) { worstInPlay(state, arrange); }
// A set number of passes: an iteration's own time is a thousandth of the pass it takes, so
// Google Benchmark would otherwise run tens of thousands of passes to fill its minimal time.
BENCHMARK(BM_ArrangeRackBestMelds_CorpusWorst)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

// One colour held from 1 to 13: the most chains a colour's walk has to consider.
void BM_BestColourRuns_FullColour(benchmark::State &state)
{
    std::vector<uint8_t> nums;
    okeyeval::EvalRack rack(18, true);
    for (uint8_t n = 1; n <= 13; ++n) {
        nums.push_back(n);
        rack.BosYereTasEkle(rack.addTile(n, 1));
    }
    okeyeval::EvalPiles piles;
    piles.okeyRakam = 5;
    piles.okeyRenk = 2;
    const okeyeval::RackFacts facts(rack, piles);
    for (auto _ : state)
        benchmark::DoNotOptimize(okeyeval::BestColourRuns(1, nums, facts, true));
}
BENCHMARK(BM_BestColourRuns_FullColour);

void BM_ExactSolver(benchmark::State &state) { casesInTurn(state, corpus(), solveExactly); }
BENCHMARK(BM_ExactSolver);

// The exact solver on its own slowest racks, timed in play the same way: its time is above the
// solver's mean (BM_ExactSolver), as the evaluator's worst is above the evaluator's.
void BM_ExactSolver_CorpusWorst(benchmark::State &state) { worstInPlay(state, solveExactly); }
BENCHMARK(BM_ExactSolver_CorpusWorst)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

} // namespace
