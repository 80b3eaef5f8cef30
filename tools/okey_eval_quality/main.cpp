// okey_eval_quality --racks N --seed S [--cells C]
//
// Quality report of the hand evaluator against the exact optimum: over N seeded random racks
// (alternately 21 and 22 tiles, the indicator seen), the meld total of the arranged rack
// (every accepted group of three or more, as the value display reads it) against the largest
// meld value the rack can lay. Exits non-zero when an arranged total exceeds the optimum.

#include "tests/support/ExactSolver.h"
#include "tests/support/RackMeldTotal.h"
#include "tests/support/RandomRacks.h"

#include "okey_core/eval/MeldArranger.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects the results of one group of racks: add takes one rack at a time, print reports the
// whole group. Each rack leaves exactly one entry in gaps, so racks and gaps.size() stay equal.
struct Tally {
    long racks = 0, exact = 0, openable = 0, missedOpening = 0, arrangedOpens = 0;
    double gapSum = 0;
    std::vector<int> gaps;
    void add(int arranged, int optimum)
    {
        ++racks;
        const int gap = optimum - arranged;
        // A comparison adds 0 or 1. An arranged total above the optimum gives a negative gap,
        // which is not counted as exact and pulls the mean down.
        exact += gap == 0;
        gapSum += gap;
        gaps.push_back(gap);
        // An opening is missed when the optimum reaches 101 but the arranged total does not: 95
        // against 104 counts, 95 against 99 does not.
        if (optimum >= 101) {
            ++openable;
            missedOpening += arranged < 101;
        }
        // Counted whatever the optimum is, so this can't be derived from openable and
        // missedOpening once an arranged total exceeds the optimum.
        arrangedOpens += arranged >= 101;
    }
    // Sorts gaps in place, so the order in which the racks were added is lost.
    int p95()
    {
        if (gaps.empty())
            return 0;
        std::sort(gaps.begin(), gaps.end());
        // nearest rank
        const size_t rank = size_t((95 * gaps.size() + 99) / 100);
        // Ranks count from 1, hence the minus one. With 10 gaps the rank is (950 + 99) / 100 = 10,
        // which reads index 9; with 1000 it is 950, index 949.
        return gaps[std::max<size_t>(rank, 1) - 1];
    }
    void print(const char *name)
    {
        // A group can be empty: with --racks 1 no 22-tile rack is dealt. Dividing by at least 1
        // then prints zeros instead of NaN.
        const double n = double(std::max(racks, 1L));
        const int p95gap = p95(); // sorts the gaps
        // The last entry is the largest only because p95() has just sorted the list.
        const int maxGap = gaps.empty() ? 0 : gaps.back();
        std::printf("%-10s racks %ld  exact %ld (%.2f%%)  gap mean %.3f  gap p95 %d  gap max %d\n", name, racks,
                    exact, 100.0 * exact / n, gapSum / n, p95gap, maxGap);
        // Missed openings get two shares: 10 missed among 200 openable racks out of 1000 print as
        // 5.00% and 1.00%.
        std::printf("%-10s optimum >= 101: %ld (%.2f%%)  arranged >= 101: %ld (%.2f%%)  missed openings %ld "
                    "(%.2f%% of openable racks, %.2f%% of all)\n",
                    "", openable, 100.0 * openable / n, arrangedOpens, 100.0 * arrangedOpens / n, missedOpening,
                    openable ? 100.0 * missedOpening / double(openable) : 0.0, 100.0 * missedOpening / n);
    }
};

void usage()
{
    std::fprintf(stderr, "usage: okey_eval_quality --racks N --seed S [--cells C]\n");
}

} // namespace

int main(int argc, char **argv)
{
    long racks = 1000;
    unsigned long long seed = 1;
    int cells = 18;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value falls through to the usage text and exit code 2.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--racks") && hasValue)
            racks = std::strtol(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seed") && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--cells") && hasValue)
            cells = int(std::strtol(argv[++i], nullptr, 10));
        else {
            usage();
            return 2;
        }
    }
    // strtol returns 0 for text that is no number, so such a value for --racks or --cells is
    // turned away here.
    if (racks <= 0 || cells < 12 || cells > 64) {
        usage();
        return 2;
    }

    // One generator deals every rack in turn, so a rack named in the report comes back only when
    // the racks before it are dealt first, with the same seed.
    std::mt19937_64 rng(seed);
    Tally all, t21, t22;
    long violations = 0;
    // Starts below zero so that a first rack with gap 0 is already recorded and the report line
    // has a rack to show.
    int largestGap = -1;
    long cellByCell = 0;
    double cellByCellGap = 0;
    std::string largestGapText;
    double arrangeSeconds = 0, solveSeconds = 0, worstArrangeUs = 0;
    using Clock = std::chrono::steady_clock;
    for (long i = 0; i < racks; ++i) {
        const int size = 21 + int(i % 2);
        const okeyquality::DealtRack d = okeyquality::dealRack(rng, size);
        okeyeval::EvalRack rack(cells, true);
        for (auto [n, c] : d.tiles)
            rack.BosYereTasEkle(rack.addTile(n, c));
        okeyeval::EvalPiles piles;
        piles.okeyRakam = d.okeyRakam;
        piles.okeyRenk = d.okeyRenk;
        piles.seen.push_back({d.indicatorRakam, d.indicatorRenk});

        // Timing: the first run counts for the mean; for the worst case each rack keeps the
        // fastest of three runs, so a moment of load on a shared machine is not taken for a
        // slow rack.
        const okeyeval::EvalRack dealt = rack;
        const auto a0 = Clock::now();
        // Arranges rack in place; the meld total further down is read from this rack, so the
        // repeat runs must work on copies.
        const okeyeval::ArrangeOutcome outcome = okeyeval::ArrangeRackBestMelds(rack, piles);
        const auto a1 = Clock::now();
        double us = std::chrono::duration<double, std::micro>(a1 - a0).count();
        arrangeSeconds += us / 1e6;
        // Each repeat starts from the rack as dealt, since an already arranged one would be
        // different input. The copy is made before the clock starts.
        for (int again = 0; again < 2; ++again) {
            okeyeval::EvalRack copy = dealt;
            const auto b0 = Clock::now();
            okeyeval::ArrangeRackBestMelds(copy, piles);
            us = std::min(us, std::chrono::duration<double, std::micro>(Clock::now() - b0).count());
        }
        // Runs of 900, 210 and 205 us add 900 to the sum for the mean but offer only 205 as the
        // worst case.
        worstArrangeUs = std::max(worstArrangeUs, us);
        const auto s0 = Clock::now();
        // Converting the tiles into the solver's hand falls inside the timed span and counts
        // towards the solver's mean.
        const int optimum = okeyexact::MaxMeldValue(okeyexact::handFromTiles(d.tiles, d.okeyRakam, d.okeyRenk));
        solveSeconds += std::chrono::duration<double>(Clock::now() - s0).count();

        const int arranged = okeyquality::RackMeldTotal(rack, {d.okeyRakam, d.okeyRenk});
        if (arranged > optimum) {
            // The counter goes up before the test, so the first ten cases are printed in full and
            // later ones are still counted.
            if (++violations <= 10) {
                std::fprintf(stderr, "rack %ld: arranged %d exceeds optimum %d; okey %d-%d; tiles", i, arranged,
                             optimum, d.okeyRakam, d.okeyRenk);
                for (auto [n, c] : d.tiles)
                    std::fprintf(stderr, " %d-%d", n, c);
                std::fprintf(stderr, "\n");
            }
        }
        // The strict comparison keeps the earliest rack among those with an equal gap.
        if (optimum - arranged > largestGap) {
            largestGap = optimum - arranged;
            largestGapText = "rack " + std::to_string(i) + ": arranged " + std::to_string(arranged) + ", optimum "
                             + std::to_string(optimum) + ", okey " + std::to_string(d.okeyRakam) + "-"
                             + std::to_string(d.okeyRenk) + ", tiles";
            for (auto [n, c] : d.tiles)
                largestGapText += " " + std::to_string(n) + "-" + std::to_string(c);
        }
        if (!outcome.leftoversInOneStretch) {
            ++cellByCell;
            cellByCellGap += optimum - arranged;
        }
        all.add(arranged, optimum);
        (size == 21 ? t21 : t22).add(arranged, optimum);
    }
    std::printf("okey_eval_quality: %ld racks, seed %llu, %d cells a row\n", racks, seed, cells);
    all.print("all");
    t21.print("21 tiles");
    t22.print("22 tiles");
    std::printf("leftovers put in cell by cell (no single free stretch, so they fill the blanks between melds): "
                "%ld racks (%.2f%%), mean gap there %.3f\n",
                cellByCell, 100.0 * double(cellByCell) / double(racks), cellByCell ? cellByCellGap / double(cellByCell) : 0.0);
    std::printf("largest gap: %s\n", largestGapText.c_str());
    std::printf("arranger: mean %.1f us, worst %.0f us (fastest of 3 runs); exact solver: mean %.1f us\n",
                arrangeSeconds * 1e6 / double(racks), worstArrangeUs, solveSeconds * 1e6 / double(racks));
    std::printf("arranged total above optimum: %ld\n", violations);
    // Only a total above the optimum fails the run; gaps below it, however large, still exit with
    // 0. Code 2 is kept for bad arguments.
    return violations ? 1 : 0;
}
