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
#include "okey_core/model/MovePackets.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace okeyyonetici {

constexpr int kRetBalonMs = 2500;     // refusals of the game manager
constexpr int kCiftTiklamaMs = 390;   // a double tap's steps lie at most this far apart
constexpr int kDesteTas101 = 21;      // draw-pile tiles of a 101 deal (indicator included)
constexpr int kElTas101 = 21;         // tiles per seat (the starter gets one more)
constexpr int kDesteTasDiger = 49;    // draw-pile tiles of an Okey, VAT or 51 deal
constexpr int kElTasDiger = 14;       // their tiles per seat (the starter gets one more)
constexpr int desteTasSayisi(TOkeyOyunTur t) { return t == OT101 ? kDesteTas101 : kDesteTasDiger; }
constexpr int elTasSayisi(TOkeyOyunTur t) { return t == OT101 ? kElTas101 : kElTasDiger; }
// The tiles of a full rack (the starter's before his first discard, or after a draw).
constexpr int tamElTasSayisi(TOkeyOyunTur t) { return elTasSayisi(t) + 1; }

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

private:
    bool uzak(float x, float y, int64_t simdiMs, float yarimW, float yarimH) const;
    int m_say = 0;
    int64_t m_son = 0;
    float m_x = 0, m_y = 0;
};

// What the facade knows of a seat's nick for the rating figures of a finished Okey game.
struct DereceBilgisi
{
    int32_t puan = 0;      // the nick's rating points
    bool misafir = true;   // a guest always gets 0
    bool ucretliUye = false;
};

// The balloons of the end of a hand.
constexpr int kGostergeBalonMs = 2500;
constexpr int kYeniElBekleBalonMs = 9000; // text 2: 10000 less 1000

// What the manager asks of the table around it: the frame's permissions and balloon, the
// server connection, the own seat, the turn, and under the Okey and VAT rules the table's
// options, the badges' scores and what follows the end of a hand. Implemented by whoever runs
// the table (the table frame's manager widget, the offline game, the headless variant game,
// the simulator; tests use a fake) and set on the model with setBaglam; a model without one
// answers the defaults named here and does nothing else. Main thread only.
class IYoneticiBaglami
{
public:
    // The player may move now (default true).
    virtual bool hamleYapabilirmiyim() const = 0;
    // The player may discard this tile (default true; 101: the frame's rule).
    virtual bool yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove) = 0;
    // The table plays with the indicator show (Okey rules only; default false).
    virtual bool gostergeli() const = 0;
    // The table's alert balloon (text, ms).
    virtual void balon(const QString &mesaj, int ms) = 0;
    // A move packet for the server (only an online model sends).
    virtual void paketGonder(TStreamPtr paket) = 0;
    // The own real seat (default 0).
    virtual uint8_t benimYerim() const = 0;
    // Okey rules: the turn passes after the own discard.
    virtual void sirayiGecir() = 0;

    // --- the end of a hand under the Okey and VAT rules
    // A hand ended by a finish, or offline by an empty draw pile: (game over, or the VAT
    // points; deal the next hand at once).
    virtual void elimiActimEkIslemler(uint8_t deger, bool hemenDagit) = 0;
    // After an own Okey/VAT discard (the rack penalty).
    virtual void yanaAttimEkIslem(int32_t ceza) = 0;
    // VAT indicator show (seat, points).
    virtual void gostergeEkIslem(uint8_t seat, uint8_t puan) = 0;
    // The table plays in pairs (default false).
    virtual bool esli() const = 0;
    // A badge's score (default 0).
    virtual int32_t skoruVer(uint8_t seat) const = 0;
    // Adds to a badge (with sifirAltinaInmez never below 0).
    virtual void skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez) = 0;
    // A seat's nick (default empty).
    virtual QString nick(uint8_t seat) const = 0;
    // The game is over (the facade's SetOyunBitti).
    virtual void oyunBittiIsaretle() = 0;
    // Lights a badge (5: none).
    virtual void skorNickIsiklandir(uint8_t seat) = 0;
    virtual void yeniEliBekliyorumSureBariniDurdur() = 0;
    // The rating figure of a seat's nick and whether it is a guest or a paid member.
    virtual DereceBilgisi dereceBilgisi(uint8_t seat) const = 0;
    // The game-length option (default 0).
    virtual uint8_t bitisleIlgili() const = 0;

protected:
    ~IYoneticiBaglami() = default;
};

// The manager without a table (a model just made, or one whose table let it go): every
// permission granted, seat 0, no options, no scores, and nothing shown or sent. A table that
// lacks most of a table's parts (the offline game without a frame) starts from it.
class MasasizYonetici : public IYoneticiBaglami
{
public:
    bool hamleYapabilirmiyim() const override { return true; }
    bool yanaAtabilirmiyim(uint8_t, uint8_t, bool) override { return true; }
    bool gostergeli() const override { return false; }
    void balon(const QString &, int) override {}
    void paketGonder(TStreamPtr) override {}
    uint8_t benimYerim() const override { return 0; }
    void sirayiGecir() override {}
    void elimiActimEkIslemler(uint8_t, bool) override {}
    void yanaAttimEkIslem(int32_t) override {}
    void gostergeEkIslem(uint8_t, uint8_t) override {}
    bool esli() const override { return false; }
    int32_t skoruVer(uint8_t) const override { return 0; }
    void skoraEkle(uint8_t, int32_t, bool) override {}
    QString nick(uint8_t) const override { return QString(); }
    void oyunBittiIsaretle() override {}
    void skorNickIsiklandir(uint8_t) override {}
    void yeniEliBekliyorumSureBariniDurdur() override {}
    DereceBilgisi dereceBilgisi(uint8_t) const override { return DereceBilgisi{}; }
    uint8_t bitisleIlgili() const override { return 0; }
};

enum class TasKaynak : uint8_t { Cekilecek, Soldaki };

class OkeyYoneticiModel
{
public:
    // baglam: the table around the model (outlives it, or is taken back with setBaglam(nullptr)
    // first); none: the defaults until a table sets its own.
    OkeyYoneticiModel(TOkeyOyunTur tur, bool onlineMi, IstakaModel &istaka, CekilecekVeAtilanTaslarModel &piles,
                      IYoneticiBaglami *baglam = nullptr);

    TOkeyOyunTur getOyunTur() const { return m_tur; }
    bool onlineMi() const { return m_online; }
    // The table around the model; null puts the model back on the defaults (logged).
    void setBaglam(IYoneticiBaglami *baglam);
    bool baglamVar() const { return m_baglamVar; }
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
    bool HamleYapabilirmiyim() const { return m_b->hamleYapabilirmiyim(); }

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
    // The rest of the own discard under the Okey rules, once the tile lies on the own discard
    // pile: the indicator can no longer be shown, the turn's flags are reset; online the
    // discard packet goes to the server, offline the tile is recorded as out of play and as
    // the own seat's discard; then the turn passes (the table's sirayiGecir).
    void DiscardTileOkey(const OkeyTile &tas);

    // --- the end of a hand under the Okey and VAT rules
    // A rack tile dropped on the draw pile: the indicator show (table option gostergeli,
    // first circuit, the indicator's twin) or a finish (the rack without the tile finishes).
    // Online the packet (32 or 30) goes to the server. False when the drop is neither (the
    // caller snaps the tile back); true when it was taken (the indicator's twin also goes back
    // to its cell, as the rules say). seat: the dropping seat (the own seat at a table; any
    // seat in a headless game, with `raf` its rack).
    enum class PileDrop : uint8_t { Yok, Gosterge, Bitis };
    PileDrop DropOnPile(const OkeyTile &tas) { return DropOnPile(benimYerim(), m_istaka, tas); }
    PileDrop DropOnPile(uint8_t seat, IstakaModel &raf, const OkeyTile &tas);
    // The indicator show of a seat: Okey: the others (not the partner) lose 1 point, result 1;
    // VAT: 50 points for a coloured indicator, else 25, to GostergeEkIslem, result the points;
    // 0 under 101 and 51. With its balloon.
    uint8_t GostergeGosterOrtak(uint8_t siragercekYerno);
    // Every seat other than `seat` and its partner whose score is not 0 loses `puan` points
    // (never below 0).
    void DeductFromOthers(uint8_t seat, int32_t puan);
    // The finisher's hand shown to all (finisher's rack built from `istaka` without `bitilenTas`,
    // each meld in a free stretch with a free cell on each side, then the finishing tile in a
    // free cell with free cells on both sides); Okey: the others lose `kazanilacakPuan`, the
    // game is over when a seat other than the finisher and the partner is at 0 or below; then
    // elimiActimEkIslemler (Okey: game over; VAT: the points). Returns the finishing tile.
    OkeyTile EliniAcOrtak(uint8_t bitirenGercekYerNo, const IstakaModel &istk, const OkeyTile &tas, uint8_t &oyunbitti,
                          int32_t kazanilacakPuan);
    OkeyTile BitisiGoster(uint8_t gercekYerNo, const IstakaModel &istaka, const OkeyTile &bitilenTas);
    // The finisher's rack (null when none is shown).
    bool BitisiGosterenIstakaEkrandaMi() const { return m_bitisIstaka != nullptr; }
    const IstakaModel *BitisGosterenIstakayiVer() const { return m_bitisIstaka.get(); }
    // The finishing tile on the finisher's rack (drawn smaller than the others).
    TileId BitisTasiId() const { return m_bitisTasId; }
    void BitisGosterenIstakayiYokEt()
    {
        m_bitisIstaka.reset();
        m_bitisTasId = kNoTileId;
    }
    // The rating figure and win flag of each seat for packet 30 of a finished Okey game.
    std::array<OkeyPaket::Derece, 4> OkeyDereceleri(uint8_t bitiren) const;

    // The partner's real seat when the table plays in pairs, else 0xFF.
    uint8_t EsininGercekYeri(uint8_t seat) const { return esi(seat); }

private:
    void balon(int metin, int ms);
    void gonder(TStreamPtr s);
    uint8_t benimYerim() const { return m_b->benimYerim(); }
    bool esliMi() const { return m_b->esli(); }
    int32_t skor(uint8_t seat) const { return m_b->skoruVer(seat); }
    QString nick(uint8_t seat) const { return m_b->nick(seat); }
    // The partner of a seat when partners play (the table's partner rule), else a value no seat has.
    uint8_t esi(uint8_t seat) const { return esliMi() && seat < 4 ? EsininGercekYerNosu(seat) : uint8_t(0xFF); }
    TileId m_bitisTasId = kNoTileId;
    std::unique_ptr<IstakaModel> m_bitisIstaka;

    TOkeyOyunTur m_tur;
    bool m_online;
    IstakaModel &m_istaka;
    CekilecekVeAtilanTaslarModel &m_piles;
    IYoneticiBaglami *m_b; // never null: the table's, or the defaults
    bool m_baglamVar = false;
    bool m_yandanCektim = false;
    bool m_yerdenCektim = false;
    TRakamRenk m_soldanAlinan = kTasYok;
    bool m_elinIlkturu = true;
};

} // namespace okeyyonetici
