#pragma once

// The hand evaluator and rack arranger shared by the Arrange button, the offline deal and the
// computer player: it splits a rack's tiles into runs and same-number sets (five candidate
// splits, each scored), lays the best split out on the rack's cells with okeys filling gaps
// where allowed, and hands the rest back as leftovers. The work is done on plain byte vectors
// (okey/eval/MeldArranger.h); this entry point reads the rack and piles models and moves the
// rack's tiles to their new cells. Main thread only; no state survives between calls.

#include "okey_core/eval/MeldArranger.h"
#include "okey_core/model/Tile.h"

#include <cstdint>
#include <vector>

class IstakaModel;
class CekilecekVeAtilanTaslarModel;

// Arranges `rack` and returns the winning score.
//   complete      true when no laid meld lacks a tile
//   leftovers     a new list (replaced on every call) of the tiles laid as leftovers, in the
//                 order they were put back
//   incomplete    the number of melds laid with a missing tile
//   extra         a tile not yet on the rack (the computer player's copy of the left
//                 neighbour's discard): it goes into the first free cell before anything else
//                 so that the arrangement counts it; in point mode (101, 51) it stays on the
//                 rack and the caller takes it off, otherwise it is taken off again here.
// Every tile keeps its identity and its face-down state; an okey that goes in cell by cell
// through the rack's first-free-cell rule is turned face down, as that rule does.
double ArrangeRackBestMelds(IstakaModel &rack, const CekilecekVeAtilanTaslarModel &piles, bool &complete,
                            std::vector<OkeyTile> &leftovers, uint8_t &incomplete,
                            const OkeyTile *extra = nullptr);

// The same, also giving the evaluator's full outcome (winner, candidate scores).
double ArrangeRackBestMelds(IstakaModel &rack, const CekilecekVeAtilanTaslarModel &piles, bool &complete,
                            std::vector<OkeyTile> &leftovers, uint8_t &incomplete,
                            const OkeyTile *extra, okeyeval::ArrangeOutcome *outcome);
