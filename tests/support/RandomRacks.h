#pragma once

// Seeded random racks for the evaluator's quality report, benchmark and tests: a shuffled
// set of 106 tiles (13 numbers x 4 colours x 2, and two false jokers), an indicator (the
// first tile that is not a false joker; the okey is the next number of its colour, 13 -> 1)
// and a rack of the next 21 or 22 tiles. The indicator is listed among the seen tiles, as the
// offline deal does. The generator is std::mt19937_64 with plain modulo-free draws, so a seed
// gives the same racks on every compiler.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace okeyquality {

struct DealtRack {
    std::vector<std::pair<uint8_t, uint8_t>> tiles; // raw pairs, rack order
    uint8_t indicatorRakam = 0, indicatorRenk = 0;
    uint8_t okeyRakam = 0, okeyRenk = 0;
};

// A uniform draw in [0, bound) by rejection (no implementation-defined distribution).
inline uint64_t uniformBelow(std::mt19937_64 &rng, uint64_t bound)
{
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do
        x = rng();
    while (x >= limit);
    return x % bound;
}

inline DealtRack dealRack(std::mt19937_64 &rng, int tileCount)
{
    std::vector<std::pair<uint8_t, uint8_t>> set;
    set.reserve(106);
    for (int copy = 0; copy < 2; ++copy)
        for (uint8_t c = 1; c <= 4; ++c)
            for (uint8_t n = 1; n <= 13; ++n)
                set.push_back({n, c});
    set.push_back({0, 0});
    set.push_back({0, 0});
    for (size_t i = set.size() - 1; i > 0; --i)
        std::swap(set[i], set[size_t(uniformBelow(rng, i + 1))]);
    DealtRack d;
    size_t pos = 0;
    while (set[pos].first == 0)
        ++pos;
    d.indicatorRakam = set[pos].first;
    d.indicatorRenk = set[pos].second;
    d.okeyRakam = d.indicatorRakam == 13 ? 1 : uint8_t(d.indicatorRakam + 1);
    d.okeyRenk = d.indicatorRenk;
    set.erase(set.begin() + long(pos));
    d.tiles.assign(set.begin(), set.begin() + tileCount);
    return d;
}

} // namespace okeyquality
