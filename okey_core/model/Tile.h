#pragma once

// The tile of the Okey table as plain data: the value that travels between all parts of the
// game and over the wire, the identity of one physical tile, where a tile lies, and the okey
// rule. Nothing here includes a widget header; the visible tile (TTas) mirrors an OkeyTile.

#include <cstdint>
#include <string>

// A tile value: the number then the colour, as the server sends it.
//   rakam 1..13, renk 1..4 (1 red, 2 black, 3 blue, 4 yellow);
//   (0, 0)     a false joker (stands for the okey's value wherever a value counts);
//   (15, 15)   no tile (tile fields of the game manager and the opening area);
//   (100, 100) the okey value while no indicator is known; it matches no tile.
struct TRakamRenk
{
    uint8_t rakam = 0;
    uint8_t renk = 0;

    constexpr bool operator==(const TRakamRenk &o) const = default;
};

constexpr TRakamRenk kSahteOkey{0, 0};    // false joker
constexpr TRakamRenk kTasYok{15, 15};     // no tile
constexpr TRakamRenk kOkeyBilinmiyor{100, 100}; // okey value without an indicator
constexpr uint8_t kBosHucreBayti = 15;    // an empty cell in the rack's server encoding

constexpr int kRenkSayisi = 4;
constexpr int kRakamSayisi = 13;
constexpr int kElTasSayisi = 106;         // 13 numbers x 4 colours x 2 + 2 false jokers

// A real coloured tile (1..13, 1..4).
constexpr bool isRenkliTas(TRakamRenk v) { return v.rakam >= 1 && v.rakam <= 13 && v.renk >= 1 && v.renk <= 4; }
// A false joker as the server writes it.
constexpr bool isSahteOkey(TRakamRenk v) { return v.rakam == 0 && v.renk == 0; }
// A value that can be a tile of the set: a coloured tile or a false joker. Every tile pair
// read from the network is checked with this before it indexes an image or an array.
constexpr bool isGecerliTas(TRakamRenk v) { return isRenkliTas(v) || isSahteOkey(v); }

// Where a tile lies.
enum TTasTuru : uint8_t {
    TTIstaka = 0,     // on a rack
    TTYereAtilan = 1, // on a discard pile
    TTCekilecek = 2,  // on the draw pile or as the indicator
    TTAcmaAlani = 3,  // in the opening area
};

// The rule variant. This client plays OT101; the others are kept for the shared code path.
enum TOkeyOyunTur : uint8_t {
    OTOkey = 0,
    OTVirovIzud = 1,
    OT101 = 2,
    OT51 = 3,
};

// Rules with point mode: no 13 -> 1 wrap in runs, a taller rack with at least 18 cells.
constexpr bool isPuanliTur(TOkeyOyunTur t) { return t == OT101 || t == OT51; }

// The identity of one physical tile. A deal numbers its 106 tiles; tiles made from server
// bytes take fresh numbers from nextTileId(). Two tiles with equal values are different tiles.
using TileId = uint32_t;
constexpr TileId kNoTileId = 0xFFFFFFFFu;
// A fresh identity (main thread; never returns kNoTileId).
TileId nextTileId();

// One tile with its state. Rack cells, piles and the opening area hold these by value; the
// visible tile keeps the same record and identity.
struct OkeyTile
{
    TileId id = kNoTileId;
    uint8_t rakam = 0;       // raw value as dealt (a false joker keeps 0, 0)
    uint8_t renk = 0;
    bool ters = false;       // shown face down (a hidden okey on a rack)
    bool isler = false;      // shown on the warning ground (fits a laid meld)
    TTasTuru turu = TTIstaka;

    bool bos() const { return id == kNoTileId; }
    TRakamRenk deger() const { return {rakam, renk}; }

    static OkeyTile make(TRakamRenk v, TTasTuru turu = TTIstaka, bool ters = false,
                         TileId id = kNoTileId);

    // Changes the kind; leaving the rack clears the warning flag.
    void setTuru(TTasTuru deger);
};

// The okey rule, from the indicator.
//   okey = indicator + 1 in the indicator's colour, 13 -> 1; no indicator -> (100, 100).
TRakamRenk okeyDegeriVer(int gostergeRakam, int gostergeRenk);
// A tile's value for melds, sums and counts: a false joker (number or colour 0) takes the
// okey's value.
constexpr TRakamRenk rakamRenkDegeri(TRakamRenk raw, TRakamRenk okey)
{
    return (raw.rakam == 0 || raw.renk == 0) ? okey : raw;
}
// Whether a raw pair is an okey (a false joker never is).
constexpr bool buOkeyMi(TRakamRenk raw, TRakamRenk okey) { return raw == okey && isRenkliTas(raw); }

// Which pictures make up a tile's face (the two-layer composition). The full-size set draws
// a ground (colour emblem, or the warning ground) with the number face over it; the small set
// shows one whole-tile picture. Names are the resource names; an empty name is no layer.
struct TasGorunumu
{
    std::string zemin; // the tile's own picture (ground, whole small tile, or blank tile)
    std::string ust;   // the face layer over it (full-size set only)
};
// acmaAlani: the small set of the opening area. An invalid value gives empty names.
TasGorunumu tasGorunumuVer(const OkeyTile &tas, bool acmaAlani);

// Resource names of the two sets (c colour 1..4, n number 1..13).
std::string tasZeminAdi(int renk);            // "z<c>_960_640"
std::string islerZeminAdi();                  // "isler_960_640"
std::string tersTasAdi(bool acmaAlani);       // "bos_tas_960_640" / "kucuk_bos_tas"
std::string sahteTasAdi(bool acmaAlani);      // "s0_0_960_640" / "aa0_0"
std::string tasYuzuAdi(bool acmaAlani, int renk, int rakam); // "s<c>_<n>_960_640" / "aa<c>_<n>"
