#pragma once

// The game manager's rules as plain data: the per-turn flags (drew from the pile, took the
// left neighbour's discard and which tile), the first-circuit flag, who may take a tile from a
// pile, discard or drop on the draw pile, taking a tile and discarding on the models, the
// move packets of drawing and taking the left tile, the offline deal from a seeded random
// source, and the double-tap counter on an injected monotonic time. The table's widgets
// (TOkeyYonetici) mirror it; the offline simulator drives it directly.

#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/Tile.h"
#include "okey_core/model/TurnOrder.h"
#include "common/MemoryStream.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace okeyyonetici {

constexpr int kRetBalonMs = 2500;     // refusals of the game manager
constexpr int kCiftTiklamaMs = 390;   // a double tap's steps lie at most this far apart
constexpr int kDesteTas101 = 21;      // draw-pile tiles of a 101 deal (indicator included)
constexpr int kElTas101 = 21;         // tiles per seat (the starter gets one more)

// A seeded, portable random source: the same seed gives the same numbers with any standard
// library (the distribution is ours, not the library's).
class OkeyRandom
{
public:
    explicit OkeyRandom(uint64_t seed = 0x101DED0u) : m_gen(seed) {}
    void seed(uint64_t s) { m_gen.seed(s); }
    // A uniform integer in lo..hi (inclusive).
    int between(int lo, int hi);

private:
    std::mt19937_64 m_gen;
};

// The offline deal. Builds the 106 tiles (numbers 1..13, colours 1..4, two copies each, then
// the two false jokers), shuffles them in 5 passes, keeps a false joker off the first place,
// hands the first 21 to the draw pile (the first becomes the indicator) and deals from the end
// 21 tiles to each seat 0..3, one more to `sirakimde`. racks[0..3] receive their tiles into
// their first free cells; the tiles are numbered 1..106 by their place before the shuffle.
// With diz every rack, seat 0 first, is then arranged by the hand evaluator.
struct DagitimSonucu
{
    std::array<TRakamRenk, 106> sira{}; // the shuffled order (place 1 first)
    TRakamRenk okey;
};
// The shuffled 106 tiles (places 1..106 as indices 0..105), identities 1..106 by their place
// before the shuffle, kind TTCekilecek. The first is never a false joker.
std::array<OkeyTile, 106> KaristirilmisTaslar(OkeyRandom &rnd);
DagitimSonucu OfflineTaslariDagit(OkeyRandom &rnd, uint8_t sirakimde, CekilecekVeAtilanTaslarModel &piles,
                                  const std::array<IstakaModel *, 4> &racks, TOkeyOyunTur tur = OT101,
                                  bool diz = true);

// Press, release, press, release within 390 ms steps and half a tile of the last press.
class CiftTiklamaSayaci
{
public:
    // A press. basili: a tile is being dragged.
    void basildi(bool basili, float x, float y, int64_t simdiMs, float yarimW, float yarimH);
    // A release; true when it completes a double tap (the counter returns to 0).
    bool birakildi(bool basili, float x, float y, int64_t simdiMs, float yarimW, float yarimH);
    int sayi() const { return m_say; }
    float sonX() const { return m_x; }
    float sonY() const { return m_y; }
    void setSonNokta(float x, float y)
    {
        m_x = x;
        m_y = y;
    }
    void sifirla() { m_say = 0; }

private:
    bool uzak(float x, float y, int64_t simdiMs, float yarimW, float yarimH) const;
    int m_say = 0;
    int64_t m_son = 0;
    float m_x = 0, m_y = 0;
};

// What the manager asks of its table. Unset functions answer the defaults named here.
struct YoneticiBaglam
{
    std::function<bool()> hamleYapabilirmiyim;                     // true
    std::function<bool(uint8_t, uint8_t, bool)> yanaAtabilirmiyim; // true (101: the frame's rule)
    std::function<bool()> gostergeli;                              // Okey rules only; false
    std::function<void(const QString &, int)> balon;
    std::function<void(TStreamPtr)> paketGonder;
    std::function<uint8_t()> benimYerim;                           // the own real seat; 0
    std::function<void()> sirayiGecir;                             // Okey rules: the turn passes
};

enum class TasKaynak : uint8_t { Cekilecek, Soldaki };

class OkeyYoneticiModel
{
public:
    OkeyYoneticiModel(TOkeyOyunTur tur, bool onlineMi, IstakaModel &istaka, CekilecekVeAtilanTaslarModel &piles, YoneticiBaglam b = {});

    TOkeyOyunTur getOyunTur() const { return m_tur; }
    bool onlineMi() const { return m_online; }
    YoneticiBaglam &baglam() { return m_b; }
    IstakaModel &istaka() { return m_istaka; }
    CekilecekVeAtilanTaslarModel &piles() { return m_piles; }

    // --- flags
    bool getYandanCektim() const { return m_yandanCektim; }
    bool getYerdenCektim() const { return m_yerdenCektim; }
    bool cektimMi() const { return m_yandanCektim || m_yerdenCektim; }
    void setYandanCektim(bool d);
    void setYerdenCektim(bool d) { m_yerdenCektim = d; }
    void setSoldanAlinan(TRakamRenk t);
    TRakamRenk getSoldanAlinan() const { return m_soldanAlinan; }
    bool getElinIlkturu() const { return m_elinIlkturu; }
    void setGostergeGostereBilirim(bool d) { m_elinIlkturu = d; }
    void siraGecinceDegiskenleriSifirla();
    void degiskenleriSifirla();
    bool HamleYapabilirmiyim() const { return !m_b.hamleYapabilirmiyim || m_b.hamleYapabilirmiyim(); }

    static uint8_t BirSonrasiVer(uint8_t yer) { return ::BirSonrasiVer(yer); }
    static uint8_t BirOncesiVer(uint8_t yer) { return ::BirOncesiVer(yer); }

    // --- permissions
    bool CanTakeTile() const;
    bool CanDiscardTile(const OkeyTile &tas, bool mousemove);
    bool CanDropOnPile(const OkeyTile &tas, bool mousemove);

    // --- moves on the models
    // The tile taken into the rack: kind, okey face, flags, packet 23 or 25. The tile must be
    // the draw pile's top or the left neighbour's last discard; it is removed from its pile.
    // Returns the tile as it now is (the caller puts it into a rack cell, or has done so:
    // then the rack's record is updated here).
    OkeyTile TakeTile(TasKaynak kaynak, const OkeyTile &tas);
    // The same without touching the piles (the pile view has removed the tile already).
    OkeyTile TakeTileKayit(TasKaynak kaynak, const OkeyTile &tas);
    // The own discard under the 101 rules: the tile leaves the rack for the own discard pile.
    // The rest (opening, penalty, packet 24) is the table frame's.
    OkeyTile DiscardTileToPile(const OkeyTile &tas);
    // The rest of the own discard under the Okey rules, once the tile lies on the own discard
    // pile: the indicator can no longer be shown, the turn's flags are reset; online the
    // discard packet goes to the server, offline the tile is recorded as out of play and as
    // the own seat's discard; then the turn passes (the table's sirayiGecir).
    void DiscardTileOkey(const OkeyTile &tas);

private:
    void balon(int metin, int ms);
    void gonder(TStreamPtr s);

    TOkeyOyunTur m_tur;
    bool m_online;
    IstakaModel &m_istaka;
    CekilecekVeAtilanTaslarModel &m_piles;
    YoneticiBaglam m_b;
    bool m_yandanCektim = false;
    bool m_yerdenCektim = false;
    TRakamRenk m_soldanAlinan = kTasYok;
    bool m_elinIlkturu = true;
};

} // namespace okeyyonetici
