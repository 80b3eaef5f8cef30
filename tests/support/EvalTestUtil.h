#pragma once

#include "okey_core/eval/MeldArranger.h"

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
        r.addToFirstFreeCell(uint8_t(n), uint8_t(c));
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
