#pragma once

// The middle of the table as plain data: the indicator and the draw pile, the four discard
// piles (by screen position of the seat that discards onto them), the tiles seen leaving play
// and the last two tiles each seat took and discarded. The okey value follows from the
// indicator. The pile view (TCekilecekVeAtilanTaslar) mirrors this model.

#include "okey_core/model/Tile.h"

#include <array>
#include <optional>
#include <vector>

class IstakaModel;

// A tile seen leaving play: its identity and its value, kept even when the tile object goes
// away (a discard taken by another seat online), so the counts stay sound.
struct SeenTile
{
    TileId id = kNoTileId;
    TRakamRenk deger;
};

// Real seat -> screen position (0 own, 1 top, 2 left, 3 right) around the own seat: the online
// table's view of its seats. Implemented by the pile view over the game facade and by the
// online table's packet logic (tests use a fake); the piles model asks it where a seat's
// discards lie. Main thread only.
class IEkranYeriCevirici
{
public:
    virtual uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const = 0;

protected:
    ~IEkranYeriCevirici() = default;
};

class CekilecekVeAtilanTaslarModel
{
public:
    explicit CekilecekVeAtilanTaslarModel(TOkeyOyunTur tur = OT101);

    // Real seat -> screen position (0 own, 1 top, 2 left, 3 right). Without a converter (the
    // offline table, or null set back: logged) a real seat is its screen position; the online
    // view installs the facade's mapping (it outlives the model or sets null first). Values
    // above 3 give 0.
    void setEkranYeriCevirici(const IEkranYeriCevirici *cevirici);
    const IEkranYeriCevirici *ekranYeriCevirici() const { return m_ekranYeri; }
    uint8_t ekranYeri(uint8_t gercekYer) const;

    // --- values
    bool gostergeVar() const { return m_gostergeRakam >= 0; }
    TRakamRenk GostergeRakamRenkVer() const;
    TRakamRenk OkeyRakamRenkVer() const;
    TRakamRenk RakamRenkDegeriniVer(TRakamRenk raw) const { return rakamRenkDegeri(raw, OkeyRakamRenkVer()); }
    bool BuOkeyMi(TRakamRenk raw) const { return buOkeyMi(raw, OkeyRakamRenkVer()); }
    bool BuGostergeMi(TRakamRenk raw) const;
    bool gostergeRenkliMi() const { return m_gostergeRenk < 3; }
    // The indicator tile: the indicator slot's tile, else the draw pile's only tile, else null.
    const OkeyTile *GostergeTasiniVer() const;

    // --- draw pile
    const std::vector<OkeyTile> &gostergeListesi() const { return m_cekilen[0]; }
    const std::vector<OkeyTile> &cekilecekler() const { return m_cekilen[1]; }
    // The count label: shown or hidden, and its number (face-down tiles + 1).
    bool adetGorunur() const { return m_adetGorunur; }
    int adetDegeri() const { return m_adetDegeri; }

    // Adds a tile to the pile; the first into an empty indicator list becomes the face-up
    // indicator. A value that is no tile is refused (nothing added, returns nullopt).
    std::optional<OkeyTile> YerdekiCekilecekTaslaraEkle(TRakamRenk v, bool sonuncu, TileId id = kNoTileId);
    // Removes the top tile (or nothing when id is given and is not the top). Returns the
    // removed tile.
    std::optional<OkeyTile> YerdekiCekilecekTaslardanCikart(TileId id = kNoTileId);
    // Takes the top tile into the first empty cell of a rack (a computer seat's hidden rack).
    std::optional<OkeyTile> YerdekiCekilecekTaslardanCikartIstakayaEkle(IstakaModel &istaka);
    uint8_t CekilecekTasAdetVer() const;
    bool YerdenCekilecekTasKalmadiMi() const { return m_cekilen[1].empty(); }
    const OkeyTile *cekilecekUstTas() const;

    // --- discard piles (ekranYer 0..3)
    const std::vector<OkeyTile> &atilanlar(int ekranYer) const;
    // The local player's discard onto pile 0 (the rack cell is emptied when a rack is given).
    OkeyTile TasiIstakadanYanaAttim(const OkeyTile &tas, IstakaModel *istaka);
    // The local player puts the taken left tile back onto pile 2.
    OkeyTile TasiSolYanaGeriBirak(const OkeyTile &tas);
    // Another seat discards from its own rack: pile of its screen position, seen, recorded.
    OkeyTile TasiIstakasindanYanaAtti(uint8_t sirakimdeGercekYerno, IstakaModel &istaka, const OkeyTile &tas);
    // A relayed or restored discard. Refused (nullopt) for a value that is no tile.
    std::optional<OkeyTile> OlusturAtilanTaslaraEkle(uint8_t kiminAttigiGercekYerNo, TRakamRenk v,
                                                    TileId id = kNoTileId);
    // The top tile of the pile the seat takes from (the seat before it in turn order).
    const OkeyTile *SolundakiAtilanTasiVer(uint8_t sirakimdeGercekYerno) const;
    // Removes that top tile and records it as taken by the seat.
    std::optional<OkeyTile> SolundakiAtilanTaslardanCikart(uint8_t sirakimdeGercekYerno);
    // The same, into the first empty cell of the rack.
    std::optional<OkeyTile> SolundakiAtilanTaslardanCikartIstakayaEkle(uint8_t sirakimdeGercekYerno,
                                                                       IstakaModel &istaka);
    // The local player takes a tile from pile 2 (removed when it is the top; recorded anyway).
    void SolumdakiAtilanTaslardanCikart(const OkeyTile &tas, uint8_t benimGercekYerim);
    uint8_t SolumdakininAttigiTasSayisiVer() const;
    const OkeyTile *BuOyuncununYanaEnSonAttigiTasiVer(uint8_t gercekYerNo) const;

    // --- seen tiles and last tiles
    void cikanTaslaraEkle(const OkeyTile &tas);
    bool cikanTaslardanMi(TileId id) const;
    const std::vector<SeenTile> &cikanTaslar() const { return m_cikan; }
    int buTastanKactaneDahaVar(TRakamRenk v, const IstakaModel &istaka) const;
    void yandanAldigiTaslaraEkle(uint8_t gercekYer, TRakamRenk v);
    void yanaAttigiTaslaraEkle(uint8_t gercekYer, TRakamRenk v);
    // slot 1..2 of a seat ((0,0) when empty); seat above 3 gives (0,0)
    TRakamRenk yandanAldigiSonTas(uint8_t gercekYer, int slot) const;
    TRakamRenk yanaAttigiSonTas(uint8_t gercekYer, int slot) const;
    bool bendenSonrakiYandanBuRakamdaTasAlmisMi(uint8_t sirakimde, TRakamRenk tas) const;
    bool bendenSonrakiYandanBuRenkteTasAlmisMi(uint8_t sirakimde, TRakamRenk tas) const;
    bool bendenSonrakiYanaBuRakamdaTasAtmisMi(uint8_t sirakimde, TRakamRenk tas) const;
    bool bendenSonrakiYanaBuRenkteTasAtmisMi(uint8_t sirakimde, TRakamRenk tas) const;

    // Takes new flags and value of a tile already in a pile (same identity, same place).
    bool tasiGuncelle(const OkeyTile &tas);

    // --- clearing: everything emptied, indicator (-1, -1), count label hidden.
    void TasListeleriniTemizle();

    // Every tile the model holds (indicator, draw pile, discard piles), for conservation checks.
    std::vector<OkeyTile> tumTaslar() const;

private:
    void gostergeyiCekileceklereTasi();
    static void sonIkiyeEkle(std::array<TRakamRenk, 2> &slots, TRakamRenk v);
    static OkeyTile yereHazirla(OkeyTile t);

    TOkeyOyunTur m_tur;
    const IEkranYeriCevirici *m_ekranYeri = nullptr; // none: real seats are screen positions
    std::array<std::vector<OkeyTile>, 4> m_atilan;
    std::array<std::vector<OkeyTile>, 2> m_cekilen;
    int m_gostergeRakam = -1;
    int m_gostergeRenk = -1;
    std::vector<SeenTile> m_cikan;
    std::array<std::array<TRakamRenk, 2>, 4> m_yandanAldigi{};
    std::array<std::array<TRakamRenk, 2>, 4> m_yanaAttigi{};
    bool m_adetGorunur = false;
    int m_adetDegeri = 0;
};
