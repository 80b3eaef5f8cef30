#pragma once

// The computer player's decisions of a turn on plain values, for a seat whose table is not an
// offline game's models: the local service's computer seats. The seat's view (its rack, the
// indicator and the draw pile, every discard pile) is laid into scratch table models and the
// offline computer player's own steps decide on them: the rack is arranged into melds by the
// hand evaluator, the take from the left follows DecideTakeLeftDiscard, the discard is the
// offline player's choice (AtilacakTasiSec: the highest safe leftover, else the highest safe
// tile, else the first). Pure functions; any thread, no state between calls.

#include "okey_core/model/Tile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace offline {

struct BilgisayarGorusu
{
    TOkeyOyunTur tur = OT101;
    uint8_t seat = 0;
    // The indicator first, then the draw pile from the bottom to the top.
    std::vector<TRakamRenk> deste;
    std::vector<TRakamRenk> raf;
    std::array<std::vector<TRakamRenk>, 4> atilanlar; // by real seat, oldest first
    uint8_t acti = 0;                                 // the seat's opening (0 none, 1 runs, 2 pairs)
};

// The seat takes its left neighbour's last discard instead of drawing from the pile. A seat
// that has not opened never takes (the rules then want the tile laid in the same turn, which
// this player does not do).
bool BilgisayarSoldanAlsinMi(const BilgisayarGorusu &g);

// The tile the seat discards (its rack holds the tile it took); nullopt for an empty rack.
std::optional<TRakamRenk> BilgisayarAtacagiTas(const BilgisayarGorusu &g);

} // namespace offline
