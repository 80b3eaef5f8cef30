#pragma once

// A player's rack as plain data: two rows of n cells, each empty or holding one tile, with the
// layout that maps surface points to cells, the placing and shifting rules, the queries the
// game, the opening area and the hand evaluator ask, the checks of groups of adjacent tiles
// and the encoding for the server. The visible rack (TIstaka) mirrors this model.
//
// Rows are 1 and 2, cells 0..n-1. Anything outside does nothing and answers nothing.
// Values: a false joker counts as the okey's value; the okey comes from the piles model
// (without one, or before an indicator, the okey is (100, 100)).

#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/RackLayout.h"
#include "okey_core/model/Tile.h"

#include <array>
#include <cstdint>
#include <vector>

// A cell of the rack or the opening area; (-1, -1) is no cell.
struct TSatirSutun
{
    int32_t satir = -1;
    int32_t sutun = -1;
    bool gecerli() const { return satir >= 0 && sutun >= 0; }
    bool operator==(const TSatirSutun &) const = default;
};

struct TNoktaSingle
{
    float X = -1;
    float Y = -1;
    bool operator==(const TNoktaSingle &) const = default;
};

// The two end cells of a group; (-1, -1) is none.
struct TBasSonIndis
{
    int32_t bas = -1;
    int32_t son = -1;
    bool operator==(const TBasSonIndis &) const = default;
};

// One group of adjacent tiles: row, first and last cell.
struct TPerlerBaslangicBitis
{
    uint8_t kat = 0;
    uint8_t baslangic = 0;
    uint8_t bitis = 0;
    bool operator==(const TPerlerBaslangicBitis &) const = default;
};

class IstakaModel
{
public:
    explicit IstakaModel(TOkeyOyunTur tur = OT101, const CekilecekVeAtilanTaslarModel *piles = nullptr);

    TOkeyOyunTur getOyunTur() const { return m_tur; }
    void setPiles(const CekilecekVeAtilanTaslarModel *piles) { m_piles = piles; }
    TRakamRenk okeyDegeri() const;
    TRakamRenk degerVer(const OkeyTile &t) const { return rakamRenkDegeri(t.deger(), okeyDegeri()); }
    bool okeyMi(const OkeyTile &t) const { return buOkeyMi(t.deger(), okeyDegeri()); }

    // --- layout. Builds both rows with n empty cells (the cell count never changes after).
    void yerlesimAyarla(const RackGeometry &g);
    // The rack laid out again (the table's size changed) over the same cells: every tile keeps
    // its cell. A geometry with another cell count keeps each tile whose cell is still there and
    // puts the others, in rack order, in the first empty cells; false, and nothing changes,
    // when the tiles would not all fit.
    bool yerlesimiDegistir(const RackGeometry &g);
    const RackGeometry &geometri() const { return m_g; }
    int hucreSayisi() const { return m_g.n; }
    bool satirlarVar() const { return m_g.n > 0 && !m_katlar[0].empty(); }

    // --- coordinates (surface coordinates; rack coordinates start at the cells' origin)
    TNoktaSingle EkranToIstaka(float ekrX, float ekrY) const;
    bool IstakaninTasAlaniIcindeMi(float ekrX, float ekrY) const;
    // The cell under a point or (-1, -1). A point in the last half unit of the centre width
    // (which would round to cell n) is outside.
    TSatirSutun EkranToSatirSutun(float ekrX, float ekrY) const;
    TNoktaSingle SatirSutunToEkranTasXY(int satir, int sutun) const;

    // --- cells
    const OkeyTile *TasVer(int satir, int sutun) const;
    OkeyTile *TasVer(int satir, int sutun);
    // Where a tile (by identity) rests, or (-1, -1).
    TSatirSutun hucresiniBul(TileId id) const;
    // The cell a rack tile came from; (-1, -1) for a tile whose kind is not TTIstaka.
    TSatirSutun TasOncekiKonumdanSatirSutunVer(const OkeyTile &tas) const;

    // --- placing and removing
    bool BuSatirSutunaTasiKoy(int satir, int sutun, const OkeyTile &tas);
    bool BuSatirSutunuNilYap(int satir, int sutun);
    // Takes new flags and value of a tile already on the rack (same identity, same cell).
    bool tasiGuncelle(const OkeyTile &tas);
    TSatirSutun buTasiIstakadanCikart(TileId id);
    // First empty cell, row 1 then row 2; an okey is turned face down; (-1,-1) when full.
    TSatirSutun BosYereTasEkle(OkeyTile tas);
    // First empty cell whose neighbours are empty (or the row's ends), else the first empty.
    TSatirSutun SoluSagiBosYereTasEkle(OkeyTile tas);
    bool PerIcinBosYerVer(int perBoy, bool soluBosOlsun, bool sagiBosOlsun, int &satir, int &perSutun) const;
    // Drops a dragged tile at a surface point: shifts tiles as needed; false when refused.
    bool TasinanTasiBiraktimIstakayaKoy(const OkeyTile &tas, float ekrX, float ekrY);
    // The tap on an empty cell: which group would slide into it.
    TBasSonIndis BoslugaTikladimKaydirilacagiBul(int satir, int sutun) const;
    int perinDigerSutununuBul(int satir, int basVeyaSonSutun) const;
    bool BasilanBoslugaKaydir(int satir, int boslukSutun, int sutun1, int sutun2);
    // Empties every cell; returns the tiles that were on the rack.
    std::vector<OkeyTile> TaslariTemizle();
    void OkeyVarsaTersCevir();

    // --- queries (row 1 then row 2, each left to right)
    int TasSayisiVer() const;
    int TumTaslarinRakamDegerleriToplaminiVer() const;
    int BuTastanKacTaneVar(TRakamRenk raw) const;
    const OkeyTile *BuTastanVer(TRakamRenk raw) const;
    int BuRakamRenginDegerindenKacTasVar(TRakamRenk raw, bool okeyharic) const;
    int CikanTaslardanOlmayanBuRakamRenkDegerindenKacTaneVar(TRakamRenk raw) const;
    std::vector<OkeyTile> OkeyleriVer() const;
    const OkeyTile *BuldugunIlkOkeyiVer() const;
    const OkeyTile *BuldugunIlkTasiVer() const;
    const OkeyTile *okeyOlmayanBuldugunIlkTasiVer() const;
    bool GostergeOlanTasVarMi() const;
    // All tiles; sirali orders by colour x 100 + number of the value (a tile goes before the
    // first listed tile with an equal or higher key); istakayiTemizle empties the cells.
    std::vector<OkeyTile> TumTaslariVer(bool istakayiTemizle, bool sirali);
    std::vector<OkeyTile> TumTaslariVer(bool sirali) const;
    // Four lists by the value's colour (index 0 = colour 1), in rack order.
    std::array<std::vector<OkeyTile>, 4> RenklereGoreTasGruplariVer() const;
    std::vector<OkeyTile> UctenKucukPerleriVer() const;
    const OkeyTile *UctenBuyukIlkPerinSonTasiniVer() const;
    const OkeyTile *tekDuranOkeyOlmayanilkTasiVer() const;
    const OkeyTile *ilkIkiliPeriBulOkeyOlmayanTasiVer() const;
    bool BuTasinRengindeRakamiBirveyaIkiFarkliTasVarMi(const OkeyTile &tas) const;

    // --- the encoding for the server: nothing unless a row has exactly 14 cells; then row 1
    // and row 2, cells 0..13: 15 for an empty cell or the cell of `haric`, else number, colour.
    std::vector<uint8_t> IstakayiServeraGoreBaytlar(TileId haric) const;

    // --- groups and meld checks (the cell holding `haric` counts as empty)
    std::vector<std::vector<TRakamRenk>> TumPerleriListeOlarakVer(TileId haric = kNoTileId) const;
    std::vector<TPerlerBaslangicBitis> TumPerleriBaslangicBitisListeOlarakVer(TileId haric = kNoTileId) const;
    // Whether cells bas..son of a row form a valid group, and its kind (1..6, see MeldChecks.h).
    bool GrupMu2(int satir, int basindis, int sonindis, int &xx) const;
    // Okey and VAT rules: whether the rack without `tasinan` finishes the hand, and the points.
    bool TumPerlerUygunMu(TileId tasinan, int &puan) const;
    // VAT rules: the penalty points of the rack.
    int KdvliCezaHesapla() const;

private:
    bool hucreGecerli(int satir, int sutun) const;
    std::vector<OkeyTile> &kat(int satir) { return m_katlar[satir - 1]; }
    const std::vector<OkeyTile> &kat(int satir) const { return m_katlar[satir - 1]; }
    std::vector<TRakamRenk> hamDegerler(int satir, int bas, int son) const;
    template <typename F> void grupTara(TileId haric, F &&f) const;

    TOkeyOyunTur m_tur;
    const CekilecekVeAtilanTaslarModel *m_piles;
    RackGeometry m_g;
    std::array<std::vector<OkeyTile>, 2> m_katlar; // Katlar[1..2]; an empty cell has bos()
};
