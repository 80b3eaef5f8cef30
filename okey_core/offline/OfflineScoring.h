#pragma once

// The offline table's arithmetic as plain functions: the score of each seat at the end of a
// hand, the ranking of the four seats at the end of a game (the table's exchange sort decides
// ties) and what the human earns or loses in the offline record (the record itself is kept by
// the offline surface). Nothing here includes a widget header.

#include "okey_core/model/Tile.h"

#include <QString>

#include <array>
#include <cstdint>

namespace offline {

constexpr int kHandRows = 11;              // rows of the score grid
constexpr int kSeatCount = 4;
constexpr uint8_t kNoSeat = 7;             // "nobody's turn"

// The penalty of the variant: 51 under OT51, else 101.
constexpr int cezaPuani(TOkeyOyunTur tur) { return tur == OT51 ? 51 : 101; }

// What one seat brings to the scoring of a hand.
struct SeatHandState
{
    int rackSum = 0;       // sum of the value numbers on the rack (a false joker counts as the okey's)
    int tileCount = 0;     // tiles left on the rack
    uint8_t opened = 0;    // 0 not opened, 1 runs, 2 pairs
    bool holdsOkey = false;
};

struct HandEndInput
{
    std::array<SeatHandState, 4> seats{};
    uint8_t lastSeat = 0;            // the seat that made the last discard (the seat on turn)
    bool lastDiscardWasOkey = false; // the last tile that seat discarded is an okey
    bool partners = false;
    TOkeyOyunTur tur = OT101;
};

// The score of every seat for the hand that just ended (added to the grid cell of the hand).
// A seat that emptied its rack finishes with -P, doubled when its last discard was an okey
// and when it opened with pairs; the others pay their rack sum, 2P when unopened, +P for an
// okey kept after opening, doubled after opening with pairs, and multiplied by 2 for an okey
// finish, 2 when nobody else opened and 2 for a pairs finish. A hand that ends at an empty pile
// has no finisher. lastSeat above 3 is treated as no finisher.
std::array<int32_t, 4> ScoreOfflineHandEnd(const HandEndInput &in);

// The four seats ordered by score, lowest first, by the table's exchange sort: for i 0..2 and
// j i+1..3 positions i and j are swapped when the score at j is lower than at i. The sort is
// not stable: equal scores may change order, and the exact swaps decide where ties land.
struct Ranking
{
    std::array<uint8_t, 4> seat{};
    std::array<int32_t, 4> score{};
};
Ranking RankOfflineSeats(const std::array<int32_t, 4> &scores);

// The human's (seat 0) result of a finished game.
struct GameResult
{
    bool won = false;
    int recordPoints = 0; // +9, +6 or -5: what the offline record gains (negative: loses)
    QString balloon;      // the text shown for 6000 ms
    Ranking ranking;      // without partners
};
// shown: the score shown on each badge (with partners each badge shows its side's sum).
GameResult OfflineGameResult(const std::array<int32_t, 4> &shown, bool partners, uint8_t dilIndis = 1);

constexpr int kResultBalloonMs = 6000;
constexpr int kNewHandBalloonMs = 1490;

// Totals of the score grid as the badges show them: each seat's sum; with partners the badges
// of seats 0 and 1 both show the sum of theirs, and those of seats 2 and 3 the sum of theirs.
std::array<int32_t, 4> BadgeTotals(const std::array<int32_t, 4> &seatTotals, bool partners);

// The number of hands of a game from the table option: one of 3, 5, 7, 9, 11. A value the
// grid cannot hold or that the 101 rules do not offer is clamped to the nearest allowed one
// (even values go up; below 3 gives 3, above 11 gives 11).
uint8_t ClampHandCount(int bitisleIlgili);

} // namespace offline
