#pragma once

// Helpers of the hand evaluator's tests: racks and piles from tile lists, the text form of a
// run description, and the full list of a colour's descriptions built straight from the
// arranger's rules (the reference the arranger's pruned walk is compared with). Test threads
// only; no state.

#include "okey_core/eval/MeldArranger.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Tiles are written number-colour; (0, 0) is a false joker.
using TileList = std::vector<std::pair<int, int>>;

// A rack of `perRow` cells a row with the tiles in the first cells, row 1 then row 2.
inline okeyeval::EvalRack makeRack(const TileList &tiles, bool point = true, int perRow = 18)
{
    okeyeval::EvalRack r(perRow, point);
    for (auto [n, c] : tiles)
        r.BosYereTasEkle(r.addTile(uint8_t(n), uint8_t(c)));
    return r;
}

// Piles with the okey (number, colour) and the seen tiles.
inline okeyeval::EvalPiles makePiles(int okeyN, int okeyC, const TileList &seen = {})
{
    okeyeval::EvalPiles p;
    p.okeyRakam = uint8_t(okeyN);
    p.okeyRenk = uint8_t(okeyC);
    for (auto [n, c] : seen)
        p.seen.push_back({uint8_t(n), uint8_t(c)});
    return p;
}

// The rack's groups of adjacent tiles, each as "n-c n-c ..." ("X" for an empty cell inside
// the text is never produced: groups end at empty cells), row 1 then row 2.
inline std::vector<std::string> rackGroups(const okeyeval::EvalRack &r)
{
    std::vector<std::string> out;
    for (int row = 1; row <= 2; ++row) {
        std::string g;
        for (int col = 0; col <= r.cellsPerRow; ++col) {
            const int t = col < r.cellsPerRow ? r.cell(row, col) : -1;
            if (t >= 0) {
                if (!g.empty())
                    g += ' ';
                g += std::to_string(r.tiles[size_t(t)].rakam) + "-" + std::to_string(r.tiles[size_t(t)].renk);
            } else if (!g.empty()) {
                out.push_back(g);
                g.clear();
            }
        }
    }
    return out;
}

// Row `row` of the rack as text: "." for an empty cell, "n-c" for a tile, cells separated by
// blanks.
inline std::string rackRow(const okeyeval::EvalRack &r, int row)
{
    std::string s;
    for (int col = 0; col < r.cellsPerRow; ++col) {
        if (col)
            s += ' ';
        const int t = r.cell(row, col);
        s += t < 0 ? std::string(".")
                   : std::to_string(r.tiles[size_t(t)].rakam) + "-" + std::to_string(r.tiles[size_t(t)].renk);
    }
    return s;
}

// Text form of a description: numbers and gaps (0) separated by blanks, "-" between runs, as in
// "1 2 3 - 0 12 13".
inline std::string RunBytesText(const okeyeval::RunBytes &bytes)
{
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            s += ' ';
        s += bytes[i] == okeyeval::kRunSeparator ? std::string("-") : std::to_string(int(bytes[i]));
    }
    return s;
}

// The text form read back: trimmed, split at single blanks, "-" the separator, every other token a
// decimal number.
inline okeyeval::RunBytes ParseRunText(const std::string &text)
{
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    okeyeval::RunBytes out;
    size_t start = b;
    for (size_t i = b; i <= e; ++i) {
        if (i == e || text[i] == ' ') {
            const std::string tok = text.substr(start, i - start);
            out.push_back(tok == "-" ? okeyeval::kRunSeparator : uint8_t(std::strtol(tok.c_str(), nullptr, 10)));
            start = i + 1;
        }
    }
    return out;
}

// Every run description of one colour, in the order the chains are completed, as texts:
// `numbers` are the numbers of the colour's non-okey tiles in rack order.
//  - Slots: 13 in point mode, 14 otherwise (the 14th repeats the 1, so a 1 can follow the 13).
//  - Windows: from each start, ends moving right until a second empty slot; each window of 3 or
//    more slots is kept unless it is 4 or more long and starts or ends empty.
//  - Chains: one starts at every window up to the last one overlapping the first; a chain is
//    extended by each later window starting above its last run's last number (a run ending at 1
//    ends the chain), once one was taken only those overlapping it; a chain that starts at 1
//    drops its first run before a run ending at the 1 when the colour holds at most one 1.
inline std::vector<std::string> ReferenceColourRuns(const std::vector<uint8_t> &numbers, bool pointMode)
{
    std::vector<std::string> out;
    if (numbers.size() < 2)
        return out;
    const int L = pointMode ? 13 : 14;
    int slot[14] = {};
    int ones = 0;
    for (uint8_t n : numbers) {
        if (n >= 1 && n <= 13)
            slot[n - 1] = n;
        ones += n == 1 ? 1 : 0;
    }
    if (!pointMode)
        slot[13] = slot[0];
    std::vector<std::vector<int>> w;
    for (int s = 0; s <= L - 3; ++s) {
        int g = 0;
        for (int e = s; e <= L - 1; ++e) {
            g += slot[e] == 0 ? 1 : 0;
            if (g == 2)
                break;
            const int n = e - s + 1;
            if (n >= 3 && !(n >= 4 && (slot[s] == 0 || slot[e] == 0)))
                w.emplace_back(slot + s, slot + e + 1);
        }
    }
    if (w.empty())
        return out;
    const auto first = [&](size_t i) { return w[i][0] != 0 ? w[i][0] : w[i][1] - 1; };
    const auto last = [&](size_t i) {
        const auto &v = w[i];
        return v.back() != 0 ? v.back() : (v[v.size() - 2] == 13 ? 1 : v[v.size() - 2] + 1);
    };
    const auto overlapLimit = [&](size_t i) {
        for (size_t k = i + 1; k < w.size(); ++k)
            if (first(k) > last(i))
                return k - 1;
        return w.size() - 1;
    };
    std::function<void(size_t, const std::string &)> extend = [&](size_t i, const std::string &P) {
        std::string T = P.empty() ? std::string() : P + " -";
        for (int v : w[i])
            T += (T.empty() ? "" : " ") + std::to_string(v);
        if (i == w.size() - 1) {
            out.push_back(T);
            return;
        }
        const bool startsAt1 = T.rfind("1 ", 0) == 0 || T.rfind("0 2", 0) == 0;
        std::string A = T;
        if (startsAt1 && ones <= 1) {
            const size_t sep = T.find(" - ");
            A = sep == std::string::npos ? std::string() : T.substr(sep + 3);
        }
        size_t limit = w.size() - 1;
        bool extended = false;
        for (size_t k = i + 1; k <= limit; ++k) {
            if (last(i) < first(k) && last(i) != 1) {
                extend(k, ones <= 1 && last(k) == 1 && startsAt1 ? A : T);
                if (!extended) {
                    extended = true;
                    limit = overlapLimit(k);
                }
            }
        }
        if (!extended)
            out.push_back(T);
    };
    for (size_t i = 0; i <= overlapLimit(0); ++i)
        extend(i, std::string());
    return out;
}
