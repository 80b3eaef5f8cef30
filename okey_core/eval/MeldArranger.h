#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The hand evaluator's core, on plain byte vectors: it splits the tiles of one rack into
// runs and same-number sets by trying five candidate splits, scores each, keeps the best
// and lays the winner out on the rack's cells. The rack model's ArrangeRackBestMelds
// (okey/HandEvaluator.h) reads a rack into these types and moves its tiles as told.
namespace okeyeval {

// Run descriptions as bytes: each number as its value, 0 for the one missing number of a
// run (the gap), kRunSeparator between two runs (3 4 5, then 9, the gap, 11 and 12).
constexpr uint8_t kRunGap = 0;
constexpr uint8_t kRunSeparator = 100;
using RunBytes = std::vector<uint8_t>;

// One tile as the evaluator sees it.
struct EvalTile {
    uint8_t rakam = 0; // raw number as dealt, 0 for a false joker
    uint8_t renk = 0;  // raw colour as dealt, 0 for a false joker
    bool seen = false; // the piles list this tile among the seen tiles
};

// What the evaluator reads of the piles: the okey value (100, 100 while no indicator is
// known) and the values of the seen tiles (raw pairs; a false joker counts as the okey).
struct EvalPiles {
    uint8_t okeyRakam = 100;
    uint8_t okeyRenk = 100;
    std::vector<std::array<uint8_t, 2>> seen;
};

// A rack: two rows of `cellsPerRow` cells, row 1 first; a cell holds a tile index into
// `tiles` or -1. Tiles not in any cell are not on the rack.
struct EvalRack {
    int cellsPerRow = 0;
    std::vector<int> cells;
    std::vector<EvalTile> tiles;
    bool pointMode = true; // OT101 / OT51

    EvalRack() = default;
    EvalRack(int perRow, bool point) : cellsPerRow(perRow), cells(size_t(2 * perRow), -1), pointMode(point) {}
    int &cell(int row, int col) { return cells[size_t((row - 1) * cellsPerRow + col)]; }
    int cell(int row, int col) const { return cells[size_t((row - 1) * cellsPerRow + col)]; }
    // Adds a tile to the tile table (not to a cell) and returns its index.
    int addTile(uint8_t rakam, uint8_t renk, bool seen = false)
    {
        tiles.push_back({rakam, renk, seen});
        return int(tiles.size()) - 1;
    }
    // Puts a tile of the table into the first empty cell (row 1 left to right, then row 2), as
    // the rack's BosYereTasEkle does; false when the rack is full.
    bool BosYereTasEkle(int tile);
};

// Everything one call decides.
struct ArrangeOutcome {
    double score = 0.0;            // the winner's score
    bool complete = true;          // no laid meld lacks a tile
    std::vector<int> leftovers;    // tile indices, in the order they were put back
    uint8_t incompleteMelds = 0;   // melds laid with a missing tile
    int winner = 1;                // candidate 1..5
    std::array<double, 5> candidateScores{};
    std::vector<int> unplaced;     // tiles that found no free cell (cannot happen: the rack
                                   // had room for every tile before)
    bool leftoversInOneStretch = true; // false: the leftovers went in cell by cell
};

// Weight of the unseen copies of a tile value (1: 0.125, 2: 0.25, 3: 0.5, 4: 0.75, else 0),
// in eighths: 1, 2, 4, 6, 0.
int UnseenCopyWeightEighths(int unseenCopies);

// Per-call facts about one rack: tile values, okeys, counts and the weight table.
class RackFacts
{
public:
    RackFacts(const EvalRack &rack, const EvalPiles &piles);

    bool isOkey(int tile) const { return m_okey[size_t(tile)]; }
    uint8_t number(int tile) const { return m_number[size_t(tile)]; }
    uint8_t colour(int tile) const { return m_colour[size_t(tile)]; }
    // Non-okey tiles of value (number, colour) on the rack.
    int nonOkeyCount(int number, int colour) const;
    // How many copies of (number, colour) can still come (never below 0).
    int unseenCopies(int number, int colour) const;
    // The copy weight in eighths of (number, colour); colour 1..4, number 0..13. The scores
    // take the weight of an unseen copy from here (the rack's and the piles' counts as they
    // stood when the facts were read).
    int weightEighths(int colour, int number) const;

private:
    std::vector<bool> m_okey;
    std::vector<uint8_t> m_number, m_colour;
    uint8_t m_okeyRakam, m_okeyRenk;
    std::array<std::array<int8_t, 14>, 5> m_count{};    // non-okey tiles by [colour][number]
    std::array<std::array<int8_t, 14>, 5> m_unseen{};   // unseen copies by [colour][number]
};

// The score of one description of `colour`; the weights come from `facts`.
double ScoreRunDescription(int colour, const RunBytes &bytes, const RackFacts &facts, bool pointMode);

// The description of `colour` the arranger keeps. `numbers` are the numbers of the colour's
// non-okey tiles in rack order (a number held twice listed twice). The descriptions are the
// chains of run windows (every stretch of three or more slots with at most one missing number,
// a stretch of four or more never starting or ending on its gap), completed in the order of
// their first window; among them, in that order, the first of the highest ScoreRunDescription
// above zero is kept, else the first one. Found while walking the chains, without building
// every description (each run window is scored once).
struct BestColourRunsResult {
    bool any = false;    // the colour has a description
    bool scored = false; // one scores above zero (score is its score)
    double score = 0.0;
    RunBytes bytes;
};
BestColourRunsResult BestColourRuns(int colour, const std::vector<uint8_t> &numbers, const RackFacts &facts,
                                    bool pointMode);

// The whole evaluation on an EvalRack: `extraTile` (an index into rack.tiles that is in no
// cell, or -1) is put into the first free cell first; outside point mode it is taken off
// again at the end. The rack's cells hold the new layout afterwards.
ArrangeOutcome ArrangeRackBestMelds(EvalRack &rack, const EvalPiles &piles, int extraTile = -1);

// Room for a group of `perBoy` cells (the rack's PerIcinBosYerVer): true with the row and
// the first column.
bool PerIcinBosYerVer(const EvalRack &rack, int perBoy, bool soluBosOlsun, bool sagiBosOlsun,
                      int &satir, int &perSutun);

} // namespace okeyeval
