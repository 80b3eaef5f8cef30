#pragma once

// Exact largest meld value of a 101 rack, for the evaluator's quality report and benchmark
// (test side only; the client never links it).
//
// Melds: runs of 3..13 consecutive numbers of one colour (1 only as the low end: no 13 -> 1
// wrap) and sets of 3 or 4 tiles of one number in different colours. An okey is wild and
// counts the number it stands for; a false joker is an ordinary tile of the okey's value.
// The value of a lay is the sum of the numbers of its tiles.
//
// Dynamic programme over the numbers 1..13 (after van Rijn, Takes and Vis, "The Complexity of
// Rummikub Problems", 2015), extended with wild tiles: the state holds, per colour, how many
// runs are open with length 1, 2 and 3 or more, and the wild tiles left. At each number every
// colour continues its open runs of length 1 and 2 (they cannot end there), may continue any
// of its longer runs and start new ones, and puts tiles into that number's sets; wild tiles
// fill any of these places. With wild tiles a colour may hold more than two open runs, so the
// counts go up to 4.

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace okeyexact {

// Tiles of a rack by value: count[colour 1..4][number 1..13] of non-wild tiles, and the wild
// tiles (okeys).
struct Hand {
    std::array<std::array<uint8_t, 14>, 5> count{};
    int wild = 0;
};

// A rack's tiles (raw pairs) with the okey value: okeys become wild, false jokers (0, 0) take
// the okey's value.
inline Hand handFromTiles(const std::vector<std::pair<uint8_t, uint8_t>> &tiles, uint8_t okeyRakam, uint8_t okeyRenk)
{
    Hand h;
    for (auto [r, c] : tiles) {
        if (r == okeyRakam && c == okeyRenk) {
            ++h.wild;
            continue;
        }
        if (r == 0 || c == 0) {
            r = okeyRakam;
            c = okeyRenk;
        }
        if (r >= 1 && r <= 13 && c >= 1 && c <= 4)
            ++h.count[c][r];
    }
    return h;
}

namespace detail {

// State bits: per colour 9 bits (open runs of length 1, 2, 3+: 3 bits each), then the wild
// tiles left (2 bits), then the sets of the current number: real tiles put in so far (4 bits)
// and the most from one colour (2 bits).
constexpr int kColourBits = 9;
inline int field(uint64_t s, int colour, int which) { return int((s >> ((colour - 1) * kColourBits + which * 3)) & 7); }
inline uint64_t setColour(uint64_t s, int colour, int n1, int n2, int n3)
{
    const int sh = (colour - 1) * kColourBits;
    s &= ~(uint64_t(0x1FF) << sh);
    return s | (uint64_t(n1) << sh) | (uint64_t(n2) << (sh + 3)) | (uint64_t(n3) << (sh + 6));
}
constexpr int kWildShift = 36;
constexpr int kSumShift = 38;
constexpr int kMaxShift = 42;
inline int wildLeft(uint64_t s) { return int((s >> kWildShift) & 3); }
inline int setSum(uint64_t s) { return int((s >> kSumShift) & 15); }
inline int setMax(uint64_t s) { return int((s >> kMaxShift) & 3); }
inline uint64_t withWild(uint64_t s, int j) { return (s & ~(uint64_t(3) << kWildShift)) | (uint64_t(j) << kWildShift); }
inline uint64_t withSets(uint64_t s, int sum, int mx)
{
    s &= ~((uint64_t(15) << kSumShift) | (uint64_t(3) << kMaxShift));
    return s | (uint64_t(sum) << kSumShift) | (uint64_t(mx) << kMaxShift);
}

using StateMap = std::unordered_map<uint64_t, int>;

inline void keep(StateMap &m, uint64_t s, int v)
{
    auto [it, fresh] = m.emplace(s, v);
    if (!fresh && it->second < v)
        it->second = v;
}

} // namespace detail

// The largest meld value the hand can lay (0 when nothing can be laid).
inline int MaxMeldValue(const Hand &hand)
{
    using namespace detail;
    const int wild = std::min(hand.wild, 3);
    StateMap cur, next;
    cur.reserve(256);
    next.reserve(256);
    cur.emplace(withWild(0, wild), 0);
    for (int v = 1; v <= 13; ++v) {
        for (int k = 1; k <= 4; ++k) {
            next.clear();
            const int c = hand.count[k][v];
            for (const auto &[s, val] : cur) {
                const int n1 = field(s, k, 0), n2 = field(s, k, 1), n3 = field(s, k, 2);
                const int j = wildLeft(s);
                const int sum = setSum(s), mx = setMax(s);
                for (int a = 0; a <= std::min(c, 2); ++a) {         // real tiles into sets
                    for (int x = 0; x <= n3; ++x) {                 // long runs carried on
                        for (int y = 0; y + n1 + n2 + x <= 4; ++y) { // runs started here
                            const int runs = n1 + n2 + x + y;
                            const int real = std::min(runs, c - a);
                            const int jr = runs - real;
                            if (jr > j)
                                break;
                            uint64_t t = setColour(s, k, y, n1, std::min(n2 + x, 7));
                            t = withWild(t, j - jr);
                            t = withSets(t, sum + a, std::max(mx, a));
                            keep(next, t, val + v * (runs + a));
                        }
                    }
                }
            }
            std::swap(cur, next);
        }
        // Resolve this number's sets: real tiles `sum` (at most `mx` of one colour) plus wild
        // tiles must split into sets of 3 or 4 different colours. With S sets that holds
        // exactly when mx <= S and 3S <= total <= 4S (deal the tiles colour by colour round
        // the S sets: no set gets a colour twice and the sizes differ by at most one).
        next.clear();
        for (const auto &[s, val] : cur) {
            const int sum = setSum(s), mx = setMax(s), j = wildLeft(s);
            const uint64_t base = withSets(s, 0, 0);
            if (sum == 0)
                keep(next, base, val);
            for (int w = 0; w <= j; ++w) {
                const int total = sum + w;
                if (total == 0)
                    continue;
                bool ok = false;
                for (int sets = std::max(1, mx); 3 * sets <= total && !ok; ++sets)
                    ok = 3 * sets <= total && total <= 4 * sets;
                if (ok)
                    keep(next, withWild(base, j - w), val + v * w);
            }
        }
        std::swap(cur, next);
    }
    int best = 0;
    for (const auto &[s, val] : cur) {
        bool closed = true;
        for (int k = 1; k <= 4 && closed; ++k)
            closed = field(s, k, 0) == 0 && field(s, k, 1) == 0;
        if (closed)
            best = std::max(best, val);
    }
    return best;
}

} // namespace okeyexact
