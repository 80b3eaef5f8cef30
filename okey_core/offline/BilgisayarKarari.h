#pragma once

// The computer player's decisions of a turn, one road for every computer seat. The offline
// game's seats decide on the table's own models with the functions of the first block, in the
// order of the offline game's turn (OfflineOyun). A seat whose table is not an offline game's
// models plays its turn on its view (the second block): under 101 and 51 (BilgisayarTuruOyna,
// the local service's computer seats) the view (its rack, the draw pile, every discard pile,
// the tiles seen leaving play, the opening area and every seat's opening) is laid into an
// offline game's own models and that game's computer turn plays it, step for step as at the
// offline table: the take-left decision, the arrangement, the opening with runs, the floor
// okey, adding to laid melds, laying pairs and the discard; the opening area's moves come back
// as the wire's packets. A seat makes only the moves a person's rules allow: each move that
// lays tiles is tried first on copies (AtisIzniKalir) and made only when the discard
// permission a person's discard goes through still lets a tile go. Under the Okey and VAT
// rules the seat shows the indicator in its first circuit, takes from the left by the same
// take-left decision as the variant game's seats (BilgisayarSoldanAlsinMi) and finishes as
// soon as its rack allows it (BilgisayarBitisi); the online simulator's players open on their
// view with BilgisayarAcilisi. No state between calls; the first block runs on the thread of
// the models it is given, the second on any thread.

#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/Tile.h"
#include "okey_core/table/MasaModeli.h"
#include "okey_core/table/OyunOrtakModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace offline {

// ---- The decisions on a table's models: the offline game's computer seats play these, and
// the functions on a seat's view below lay the view into scratch models and ask the same.

// The take-left decision's outcome: taken when puan2 > puan1.
struct SolKarari
{
    double puan1 = 0;
    double puan2 = 0;
    bool alinsin() const { return puan2 > puan1; }
};

// Discard candidates of a computer seat's rack.
std::optional<OkeyTile> HighestSafeDiscard(const std::vector<OkeyTile> &liste, const IstakaModel &raf,
                                           const acma::AcmaAlaniModel &alan);
// Neither chooses a tile of the value `yasak` (the discard permission refuses it).
std::optional<OkeyTile> AticakDuzgunTasKaliyormu(const std::vector<OkeyTile> &artanlar, const IstakaModel &raf,
                                                 const acma::AcmaAlaniModel &alan, TRakamRenk yasak = kTasYok);
std::optional<OkeyTile> TumTaslardanUygunOlaniBul(const IstakaModel &raf, const acma::AcmaAlaniModel &alan,
                                                  TRakamRenk yasak = kTasYok);
// The discard of a computer seat after its rack was arranged: the highest safe leftover still on
// the rack (kademe 0), else the highest safe tile (1), else the first tile (2); none for an
// empty rack. A tile of the value `yasak` (the discard permission refuses it: the tile taken
// from the left) is chosen only when the rack holds nothing else.
struct AtisSecimi
{
    std::optional<OkeyTile> tas;
    int kademe = 0;
};
AtisSecimi AtilacakTasiSec(const std::vector<OkeyTile> &artanlar, const IstakaModel &raf, const acma::AcmaAlaniModel &alan,
                           TRakamRenk yasak = kTasYok);
bool BuTastanBuListedeBaskaVarMi(const OkeyTile &tas, const std::vector<OkeyTile> &liste);
// Lays the rack out as pairs for laying pairs: each pair (two tiles of one value, or an okey
// with a tile) in a stretch of two cells with a free cell on each side, every other tile apart
// from the pairs, so that each pair is a group of its own and the pairs' laying takes them all.
// The rack keeps a tile to discard: when every tile would stand in a pair, the last pair of two
// tiles (an okey pair only when there is no other) is not laid out, its tiles stay apart.
// True when at least one pair was laid.
bool CiftDiz(IstakaModel &raf);
// A move of a computer seat that lays tiles or swaps them with the opening area (the opening
// with runs, the floor okey, adding to laid melds, laying pairs) played first on copies of its
// rack and of the opening area, on a table that answers as the seat's own (its opening state
// `acti`, its take `alis`, and the area's table for whether somebody opened with pairs) and
// shows, sends and books nothing. True when after it the seat holds a tile the 101 discard
// permission lets a person discard (OyunOrtakModel::DiscardRefusal101): the seat makes the move
// on the table only then, so that it never lays what the rules refuse nor keeps only a tile it
// may not discard.
// The move returns whether it did anything (the trial does not read it).
using AlanHamlesi = std::function<bool(IstakaModel &, acma::AcmaAlaniModel &)>;
bool AtisIzniKalir(const IstakaModel &raf, const acma::AcmaAlaniModel &alan, uint8_t acti, const AlisDurumu &alis,
                   const AlanHamlesi &hamle);

// The opening with runs as a computer seat's move (SeriAcProc on its rack): true when it laid
// tiles in this turn. The opening lays the rack's runs and sets one after another and the area
// refuses the rack's last tile; SeriAcProc then answers false while the groups laid before that
// tile stay on the area. The seat has opened with them (its discard records the opening, as a
// person's does), so the turn goes by what was laid, as the trial of the move does.
bool SeriAcHamlesi(IstakaModel &raf, acma::AcmaAlaniModel &alan);

// The take-left decision of a seat (opened: its opening state). The rack keeps the trial
// arrangement without the trial tile. artanlar1 receives the leftovers without the tile.
// A seat that has not opened takes the tile only when it then opens with it in the same turn
// (SoldanAlipAcar), as the discard permission holds a person to.
SolKarari DecideTakeLeftDiscard(IstakaModel &raf, CekilecekVeAtilanTaslarModel &piles, acma::AcmaAlaniModel &alan, uint8_t seat,
                                uint8_t opened, std::vector<OkeyTile> &artanlar1);

// The turn of a seat that has not opened, played ahead on its rack: the left neighbour's tile
// `soldaki` taken into the first free cell, the rack arranged as the turn arranges it, and the
// opening decision with that tile (SeriAcmaKarari) and its trial (AtisIzniKalir). The rack is
// left as it was.
bool SoldanAlipAcar(IstakaModel &raf, const CekilecekVeAtilanTaslarModel &piles, acma::AcmaAlaniModel &alan,
                    const OkeyTile &soldaki);

// The opening decision of a seat that has not opened, on its rack as just
// arranged (tamam, eksik, artanlar: that arrangement's complete flag, incomplete melds and
// leftovers): the meld total reaches the opening limit, or every meld is complete with exactly
// one tile left over; and a safe discard remains. A seat that took `soldan` from its left in
// this turn opens only when a meld it lays holds that tile.
bool SeriAcmaKarari(IstakaModel &raf, acma::AcmaAlaniModel &alan, bool tamam, uint8_t eksik,
                    const std::vector<OkeyTile> &artanlar, TRakamRenk soldan = kTasYok);

// ---- The decisions on a seat's view (the local service's seats, the online simulator's players)

// One tile at a cell of the opening area (or of a rack: column from 0, row 1 or 2): column,
// row, tile.
struct AlanTasi
{
    uint8_t sutun = 0;
    uint8_t satir = 0;
    TRakamRenk tas;
    bool operator==(const AlanTasi &) const = default;
};

struct BilgisayarGorusu
{
    TOkeyOyunTur tur = OT101;
    uint8_t seat = 0;
    // The indicator first, then the draw pile from the bottom to the top.
    std::vector<TRakamRenk> deste;
    std::vector<TRakamRenk> raf;
    // Where the rack's tiles stood when the seat last arranged it; a tile of `raf` found there
    // goes back to its cell, the others into the first free cells.
    std::vector<AlanTasi> rafDuzeni;
    std::array<std::vector<TRakamRenk>, 4> atilanlar; // by real seat, oldest first
    uint8_t acti = 0;                                 // the seat's opening (0 none, 1 runs, 2 pairs)
    // The rest of the table under 101 and 51 (BilgisayarTuruOyna):
    std::array<uint8_t, 4> actilar{}; // every seat's opening
    // The tiles seen leaving play in this hand, in order: the indicator, then every discard.
    std::vector<TRakamRenk> gorulenler;
    // Tiles of the rack the seat took from its left (seen before).
    std::vector<TRakamRenk> soldanAlinanlar;
    std::vector<AlanTasi> alan;           // the opening area
    std::vector<AlanTasi> buTurAcilanlar; // of those, the ones laid in this turn
    bool cekti = false;                   // the seat took a tile in this turn
    TRakamRenk soldan = kTasYok;          // the tile it took from the left, if it did
    bool cezali = false;                  // the table plays with the classic penalty
    int seriLimit = 0;                    // 51: the run total an opening must pass (0: the rules')
};

// A computer seat's turn under 101 and 51 as the offline game's computer player plays it.
struct BilgisayarTuru
{
    enum class Alis : uint8_t { Yok, Deste, Sol };
    Alis alis = Alis::Yok;
    // The opening area's moves in order, as the wire carries them (144, 154, 152, 158).
    std::vector<std::vector<uint8_t>> alanPaketleri;
    std::optional<TRakamRenk> atilan; // the discard (none: the rack ran empty)
    uint8_t acti = 0;                 // opened with runs in this turn
    bool ceza = false;                // the discard fits a laid meld at a table with the penalty
    int seriToplam = 0;               // 51: the run total of a new opening
    std::vector<AlanTasi> raf;        // the seat's rack as the turn left it
};

// Plays the turn of the view's seat (holding the tiles it holds: it takes first when it has
// not taken yet). Nothing for a seat above 3 or a view that is no table.
BilgisayarTuru BilgisayarTuruOyna(const BilgisayarGorusu &g);

// Lays the seat's view into a table's models (emptied before): the draw pile, the discard
// piles, the seen tiles, the seat's rack, the opening area and, under 101 and 51, the given
// game manager's take flags; false when a value is no tile.
bool GorusuKur(MasaModeli &m, const BilgisayarGorusu &g);

// The tile the seat discards (its rack holds the tile it took); nullopt for an empty rack.
std::optional<TRakamRenk> BilgisayarAtacagiTas(const BilgisayarGorusu &g);

// ---- 101: the opening

// The runs and sets a 101 seat that has not opened lays out to open: the groups of its rack as
// the hand evaluator arranges it that count for an opening, when their total reaches the
// opening limit and a tile is left to discard. nullopt otherwise (and under the other rules).
std::optional<std::vector<std::vector<TRakamRenk>>> BilgisayarAcilisi(const BilgisayarGorusu &g);

// Where the melds go: each into the first empty run half of a row (a run half with no occupied
// cell), tile after tile from its first column. `dolu`: the area's occupied cells (column,
// row). nullopt when the area has too few empty run halves for all of them.
std::optional<std::vector<AlanTasi>> AcilisYerleri(const std::vector<std::vector<TRakamRenk>> &perler,
                                                   std::vector<std::pair<uint8_t, uint8_t>> dolu);

// ---- Okey and VAT rules

// The seat takes its left neighbour's discard: the take-left decision of a seat that has
// opened (these rules have no opening), as the variant game's seats decide it.
bool BilgisayarSoldanAlsinMi(const BilgisayarGorusu &g);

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
