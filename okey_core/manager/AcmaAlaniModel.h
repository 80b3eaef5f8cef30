#pragma once

// The 101 opening area as plain data and rules: a grid of 34 columns and 13 rows holding the
// laid tiles of every seat, the list of tiles the turn seat laid this turn, the opening rules
// (limits, runs total, validity of an opening, laying a rack's runs or pairs), the placement
// rules for one tile, adding to laid melds, the floor okey and taking tiles back.
//
// Columns 1..13 are the first run half, 14..26 the second run half, 27..34 four pair slots of
// two cells (27-28, 29-30, 31-32, 33-34). A tile of a run lies in the column of its number
// within its half. Cells are (sutun, satir), 1-based; anything outside is no cell.
//
// The area works on rack models directly (the own rack or a computer seat's hidden rack), so a
// whole game runs without a widget. What it needs of the table comes through IAcmaAlaniBaglam;
// refusals are Okey message numbers (okey/OkeyTexts.h), 0 meaning none. Totals are plain ints.
// Main thread only.

#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/Tile.h"
#include "common/MemoryStream.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace acma {

constexpr int kSutun = 34;
constexpr int kSatir = 13;
constexpr int kIlkYariBas = 1, kIlkYariSon = 13;
constexpr int kIkinciYariBas = 14, kIkinciYariSon = 26;
constexpr int kCiftBas = 27;
constexpr int kSeriLimit101 = 101;
constexpr int kCiftLimit101 = 10;
constexpr int kKlasikCeza101 = 101;

// Balloon times (ms) of the area's own messages.
constexpr int kBalonKisa = 3000;      // texts 8, 22, 27, 52, 53, 21, the total balloon
constexpr int kBalonToplam = 3500;    // the total after laying runs
constexpr int kBalonRet = 5000;       // a refused drop, a refused tile while laying, add-to-melds
constexpr int kBalonOkeyBasma = 4000; // pressing a laid okey of an earlier turn
constexpr int kOkeyIsleSoruMs = 5000; // the okey question's time-out

inline bool hucreGecerli(int sutun, int satir) { return sutun >= 1 && sutun <= kSutun && satir >= 1 && satir <= kSatir; }
inline bool ciftBolgesi(int sutun) { return sutun >= kCiftBas && sutun <= kSutun; }

// One segment: a run half of a row or one pair slot of a row.
struct Segment
{
    int ilk = 0;  // first column
    int son = 0;  // last column
    int satir = 0;
    bool cift() const { return ilk >= kCiftBas; }
};
// The segment of a cell (the cell must be a grid cell).
Segment segmentVer(int sutun, int satir);

// What the area asks of its table: the turn's state, the table's options, and where its
// balloons, packets, penalty and okey question go. Owned by okey_core; implemented by whoever
// connects the area to a table: the table frame's area widget (okey/AcmaAlani.h) for the tables
// on screen, the offline game (okey_core/offline/OfflineOyun.h) for a game without a frame, and
// the tests' fakes. The implementer outlives its connection (or cuts it first). Main thread only.
class IAcmaAlaniBaglam
{
public:
    // The turn seat's opened state: 0 not opened, 1 with runs, 2 with pairs.
    virtual uint8_t seriCiftActi() const = 0;
    // Some seat opened with pairs.
    virtual bool ciftAcmisBiriVarMi() const = 0;
    // The own player plays and has the turn (checked for the own rack's moves and the okey
    // answer; a table without such a check answers true).
    virtual bool oyuncuyumVeSiraBende() const = 0;
    // The turn seat drew from the pile or took the left neighbour's discard.
    virtual bool cektimMi() const = 0;
    // The tile the turn seat took from the left (kTasYok: none).
    virtual TRakamRenk soldanAlinan() const = 0;
    // The table plays with the classic penalty.
    virtual bool cezaliMi() const = 0;
    // The table is online: the area's moves go out as packets.
    virtual bool onlineMi() const = 0;
    // The turn seat pays the classic penalty.
    virtual void klasikCezaYedi() = 0;
    // A move packet (asked only while onlineMi()).
    virtual void paketGonder(TStreamPtr paket) = 0;
    // The table's alert balloon (text, ms).
    virtual void balon(const QString &metin, int ms) = 0;
    // The area's own total balloon (text, ms).
    virtual void kacActiBalonu(const QString &metin, int ms) = 0;
    // The own player is asked whether his okey should be added (text 51, 5000 ms, id
    // "okeyiisle", layer 8); the answer comes back through AcmaAlaniModel::OkeyAddConfirmed.
    virtual void okeyIsleSor() = 0;

protected:
    ~IAcmaAlaniBaglam() = default;
};

// One cell's content.
struct AlanHucre
{
    OkeyTile tas;         // tas.bos(): empty
    bool isikli = false;  // laid during the current turn
};

struct PerBilgi
{
    int tur = 0;   // 0 undecided, 1 set, 2 run
    int ilkRakam = 0;
    int ilkRenk = 0;
};

class AcmaAlaniModel
{
public:
    // Without a table (the rules alone: the computer's trials, the referee, a table's models
    // before their frame connects): see baglantiyiKes.
    AcmaAlaniModel(TOkeyOyunTur tur, const CekilecekVeAtilanTaslarModel *piles);
    // Connected to `baglam` from the start (it outlives the model or cuts the connection).
    AcmaAlaniModel(TOkeyOyunTur tur, const CekilecekVeAtilanTaslarModel *piles, IAcmaAlaniBaglam &baglam);

    // The table the area asks from now on.
    void baglan(IAcmaAlaniBaglam &baglam);
    // No table from now on: the area answers as a table where nobody opened or drew, without
    // the penalty, offline and with no turn check; its balloons, penalty and okey question go
    // nowhere (the first one dropped is logged).
    void baglantiyiKes();
    // The connected table; null without one.
    IAcmaAlaniBaglam *baglam() const { return m_b; }
    // The own player's rack: messages other than 8, 22 and 27 are shown only for it, and only
    // it is ever asked a question.
    void setBenimIstakam(const IstakaModel *istaka) { m_benim = istaka; }

    TRakamRenk okeyDegeri() const;
    bool okeyMi(TRakamRenk raw) const;
    TRakamRenk deger(TRakamRenk raw) const;

    // --- cells
    const AlanHucre *hucre(int sutun, int satir) const;
    const OkeyTile *TasVer(int sutun, int satir) const;
    // The cell of a tile by identity, or (-1, -1) (satir, sutun).
    TSatirSutun hucresiniBul(TileId id) const;
    int tasSayisi() const;
    std::vector<OkeyTile> tumTaslar() const;

    // --- model operations
    void AlaniTemizle();
    void OTurAcilanlarListesiniTemizle() { m_oTur.clear(); }
    void OTurAcilanlaraEkle(TileId id);
    int OTurAcilanlarinSayisi() const { return int(m_oTur.size()); }
    const std::vector<TileId> &OTurActiklari() const { return m_oTur; }
    bool YereActiklarimicindemi(TileId id) const;
    bool YereActiklarimicindemi(TRakamRenk raw) const;
    // Frees the listed tiles' cells and empties the list; returns the tiles removed.
    std::vector<OkeyTile> OTurAcilanlariYokEt();
    void OTurAtilanEnSonTasiYokEt();
    // A tile created at a cell (lit when isikli; face down when ters). Returns nullptr for a
    // cell outside the grid or a value that is no tile. An occupied cell is replaced.
    const OkeyTile *AcmaAlaniTasiOlustur(bool isikli, int sutun, int satir, TRakamRenk raw, bool ters,
                                         TileId id = kNoTileId);
    // A relayed group move in a row (packet 144, group form).
    struct GrupTasi
    {
        uint8_t sutun = 0;
        TRakamRenk tas;
    };
    void satirDegisimi(int satir, const std::vector<GrupTasi> &aT);
    // Rebuilds this turn's list from cells (a snapshot). Cells outside or empty are skipped.
    void OElActiklariniDiziVeAcmaAlanindanOlustur(const std::vector<std::pair<uint8_t, uint8_t>> &sutunSatir);
    void yerdekiOkeyiNormalTasYap(int sutun, int satir, TRakamRenk raw);
    void IsikliOlanTaslariSondur();

    // --- segment queries
    int SegmentTileCount(const Segment &s) const;
    bool SegmentOkeylerdenMi(const Segment &s) const; // holds tiles, all okeys
    bool SegmentErkenPerVar(const Segment &s) const;  // holds a tile not laid this turn
    int NumberColumn(const Segment &s, TRakamRenk raw) const;
    int FreeColumnRightOfBlock(const Segment &s) const;
    int FreeColumnLeftOfBlock(const Segment &s) const;
    bool SegmentIsSet(const Segment &s) const;
    bool FitsSetInSegment(const Segment &s, TRakamRenk deger) const;
    PerBilgi SegmentKind(const Segment &s) const;
    int SegmentRunColour(const Segment &s) const;
    int GrupTasSayisi(const Segment &s) const; // tiles of the segment's (first) group
    bool PairsLaidThisTurn() const;

    // --- opening rules
    bool AcmaLimitineUygunMu(int sayi, bool ciftLimit) const;
    int ActiklariminToplaminiver() const;
    int CiftActiklariminSayisi() const;
    bool RunSegmentsComplete() const;
    bool PairSlotsComplete() const;
    bool RunOpeningComplete() const;
    bool PairOpeningComplete() const;
    bool YereActigimTaslarUygunmu(bool okeyalma, const IstakaModel &istaka) const;
    int KacActiBalonundaGoster(bool limitKontrol);
    int OpeningLimitShown() const;
    void SeriAcmaLimitiniSifirla() { m_sonAcilanToplam = 0; }
    void SetSeriAcmaLimit(int deger);
    int sonAcilanToplam() const { return m_sonAcilanToplam; }
    // The first free row for a new meld, 0 when none; baslangicsutun gets the first column.
    int AcmaAlanindaBossatirVer(bool cift, int &baslangicsutun) const;
    bool SeriAcProc(IstakaModel &istaka);
    bool CiftAcProc(IstakaModel &istaka);
    int PerToplamHesapla(IstakaModel &istaka);

    // --- placement
    // Lays rack tile `id` at cell (sutun, satir): the cell under the tile's top-left corner.
    // A cell of (-1, -1) means the corner is not inside the area (refused without a text);
    // a cell inside the area but outside the grid (column 35, row 14) is refused after the
    // draw and last-tile checks. hata: the refusal's Okey text number (0 none).
    bool AcmaAlaninaAtProc(IstakaModel &istaka, TileId id, int sutun, int satir, int &hata);
    bool BuTasislertasti(TRakamRenk raw, int &tassay, int &bolgeno, int &satirno, int tassaykosul) const;
    bool CanAddToSegment(TRakamRenk raw, const Segment &s, int &tassay) const;
    void MarkAddableRackTiles(IstakaModel &istaka) const;
    // Add-to-melds button on the own rack: true when something changed. Shows its balloons.
    bool IsleButonu();
    bool IsleProc(IstakaModel &istaka, int &hata, bool &okeyiSordumVeyaIsledim, bool sadeceOkeyIslerseHepsiniIsle);
    // The player's answer to the okey question (accepted: OK for the id "okeyiisle").
    bool OkeyAddConfirmed(bool tamam, const QString &id);
    bool YerdekiOkeyiAl(IstakaModel &istaka, int &hata);
    // Collects this turn's tiles back into `istaka` (the turn seat's rack).
    bool GeriToplaOrtak(IstakaModel &istaka);
    bool GeriAlProc(IstakaModel &istaka, bool &mesajgosterdi);
    // The own player presses the area at a cell: true when the press is consumed (a laid okey
    // of an earlier turn; the balloon tells to use the add-to-melds button).
    bool AcmaAlaniOkeyMouseDownMu(int sutun, int satir);

    // The cell a tile of `istaka` may be requested at when laying a group (for the views).
private:
    AlanHucre &h(int sutun, int satir) { return m_alan[size_t((sutun - 1) * kSatir + (satir - 1))]; }
    const AlanHucre &h(int sutun, int satir) const { return m_alan[size_t((sutun - 1) * kSatir + (satir - 1))]; }
    bool dolu(int sutun, int satir) const { return !h(sutun, satir).tas.bos(); }
    uint8_t acti() const { return m_b ? m_b->seriCiftActi() : uint8_t(0); }
    bool cektim() const { return m_b && m_b->cektimMi(); }
    bool ciftAcmisVar() const { return m_b && m_b->ciftAcmisBiriVarMi(); }
    bool online() const { return m_b && m_b->onlineMi(); }
    bool siraBende() const { return !m_b || m_b->oyuncuyumVeSiraBende(); }
    // The table for an action; null (logged the first time since the cut) without one.
    IAcmaAlaniBaglam *masa(const char *ne);
    void gonder(TStreamPtr s);
    void balon(int metin, int ms);
    void balonMetin(const QString &m, int ms);
    bool benimMi(const IstakaModel &r) const { return &r == m_benim; }
    // The group: first occupied column of the segment and the column after the group (or -1).
    bool grupSinirlari(const Segment &s, int &bas, int &sonraki) const;
    int PlaceTileInSegment(IstakaModel &istaka, const OkeyTile &tas, const Segment &seg, int c, bool bolgeKontrol,
                           uint8_t eklendi);
    bool PackOkeysAround(const Segment &s, int t);
    void tasiTasi(int eskiSutun, int satir, int yeniSutun);
    bool TileHasNeighbourInSegment(int sutun, int satir) const;
    bool SwapFloorOkey(IstakaModel &istaka, int sutun, int satir, int &hata);
    bool ExtendRunFromRack(IstakaModel &istaka, std::vector<OkeyTile> &liste, bool sol, const Segment &s);
    bool AddRackTileToMeld(IstakaModel &istaka, const OkeyTile &tas);
    bool grubuLaY(IstakaModel &istaka, const TPerlerBaslangicBitis &g, int tur, int satir, int s, bool &birSeyKoydu,
                  bool cift);

    TOkeyOyunTur m_tur;
    const CekilecekVeAtilanTaslarModel *m_piles;
    IAcmaAlaniBaglam *m_b = nullptr;
    bool m_bagsizBildirildi = false;
    const IstakaModel *m_benim = nullptr;
    std::array<AlanHucre, size_t(kSutun * kSatir)> m_alan{};
    std::vector<TileId> m_oTur;
    int m_sonAcilanToplam = 0;
};

} // namespace acma
