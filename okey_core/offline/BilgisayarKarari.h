#pragma once

// The computer player's decisions of a turn on plain values, for a seat whose table is not an
// offline game's models: the local service's computer seats and the online simulator's
// players. The seat's view (its rack, the indicator and the draw pile, every discard pile) is
// laid into scratch table models and the offline computer player's own steps decide on them:
// the rack is arranged into melds by the hand evaluator, the take from the left follows
// DecideTakeLeftDiscard, the discard is the offline player's choice (AtilacakTasiSec: the
// highest safe leftover, else the highest safe tile, else the first). Under 101 a seat that
// has not opened lays its runs and sets once they reach the opening limit (BilgisayarAcilisi,
// each meld in an empty run half of a row); under the Okey and VAT rules it shows the
// indicator in its first circuit and finishes as soon as its rack allows it
// (BilgisayarBitisi). Pure functions; any thread, no state between calls.

#include "okey_core/model/Tile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class IstakaModel;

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

// ---- 101: the opening

// The runs and sets a 101 seat that has not opened lays out to open: the groups of its rack as
// the hand evaluator arranges it that count for an opening, when their total reaches the
// opening limit and a tile is left to discard. nullopt otherwise (and under the other rules).
std::optional<std::vector<std::vector<TRakamRenk>>> BilgisayarAcilisi(const BilgisayarGorusu &g);

// One tile of an opening on the area: column, row, tile.
struct AlanTasi
{
    uint8_t sutun = 0;
    uint8_t satir = 0;
    TRakamRenk tas;
    bool operator==(const AlanTasi &) const = default;
};
// Where the melds go: each into the first empty run half of a row (a run half with no occupied
// cell), tile after tile from its first column. `dolu`: the area's occupied cells (column,
// row). nullopt when the area has too few empty run halves for all of them.
std::optional<std::vector<AlanTasi>> AcilisYerleri(const std::vector<std::vector<TRakamRenk>> &perler,
                                                   std::vector<std::pair<uint8_t, uint8_t>> dolu);

// ---- Okey and VAT rules

// The seat shows the indicator: the rules' table option on, its first circuit, and it holds
// the indicator's twin.
bool BilgisayarGostergeGostersinMi(const BilgisayarGorusu &g, bool gostergeli, bool ilkTur);

// A finish: the tile that goes on the draw pile, the finishing points (VAT: doubled for a
// coloured indicator, as the game manager counts them) and the rest of the rack as the finish
// packet carries it (two rows of 14 cells, each meld with an empty cell after it).
struct Bitis
{
    TRakamRenk tas;
    int puan = 0;
    std::vector<uint8_t> rafBaytlari;
};
// The seat (holding the tile it took) finishes when one tile out leaves a rack of melds only:
// runs and sets, else seven pairs; a plain tile is tried before an okey.
std::optional<Bitis> BilgisayarBitisi(const BilgisayarGorusu &g);

// The finisher's rack for the finish packet: the melds of `kaynak` without `bitisTasi` laid
// into `hedef` (a rack of 14 cells a row, emptied first) from the left, an empty cell after
// each, then the finishing tile in a free cell. False when they do not fit.
bool BitisIstakasiDiz(const IstakaModel &kaynak, TileId bitisTasi, IstakaModel &hedef);

// VAT: the rack penalty the seat reports with its discard (the arranged rack without the
// tile); 0 under the other rules or for a tile the seat does not hold.
int32_t BilgisayarKdvCezasi(const BilgisayarGorusu &g, TRakamRenk atilan);

} // namespace offline
