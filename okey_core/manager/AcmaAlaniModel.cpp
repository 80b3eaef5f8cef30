/*
 * Holds the grid of melds on the table and applies the rules for opening, adding to melds,
 * swapping an okey out and taking tiles back. A laid tile passes AcmaAlaninaAtProc, which checks
 * turn, draw and opening state, and then PlaceTileInSegment, which picks the column, moves the
 * tile off the rack and sends the packet. The shared state is the grid m_alan and m_oTur, the
 * ordered ids of the tiles laid this turn, from which opening totals, take-back and the line
 * between new and older melds are worked out. Balloons, packets and questions go through the
 * connected table object, and without one they are dropped.
 */
#include "okey_core/manager/AcmaAlaniModel.h"

#include "okey_core/OkeyCoreLog.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/MovePackets.h"

#include <algorithm>

namespace acma {

// Splits a row into two run halves and, after them, two-cell pair slots. Columns are not checked
// here: whatever lies past the second half is treated as a pair slot, so callers pass a column
// that exists.
Segment segmentVer(int sutun, int satir)
{
    if (sutun <= kIlkYariSon)
        return {kIlkYariBas, kIlkYariSon, satir};
    if (sutun <= kIkinciYariSon)
        return {kIkinciYariBas, kIkinciYariSon, satir};
    // Integer division rounds down to the slot's first cell: an offset of 3 from kCiftBas gives 3
    // / 2 * 2 = 2, so the slot covers offsets 2 and 3.
    const int ilk = kCiftBas + ((sutun - kCiftBas) / 2) * 2;
    return {ilk, ilk + 1, satir};
}

AcmaAlaniModel::AcmaAlaniModel(TOkeyOyunTur tur, const CekilecekVeAtilanTaslarModel *piles)
    : m_tur(tur), m_piles(piles)
{
}

AcmaAlaniModel::AcmaAlaniModel(TOkeyOyunTur tur, const CekilecekVeAtilanTaslarModel *piles, IAcmaAlaniBaglam &baglam)
    : m_tur(tur), m_piles(piles), m_b(&baglam)
{
}

// Stores a plain pointer, so the table must outlive the model or be cut off with baglantiyiKes
// first. Clearing the flag lets masa log again after the next disconnect.
void AcmaAlaniModel::baglan(IAcmaAlaniBaglam &baglam)
{
    m_b = &baglam;
    m_bagsizBildirildi = false;
}

void AcmaAlaniModel::baglantiyiKes()
{
    if (m_b)
        qCDebug(lcOkeyCore) << "opening area: disconnected from its table";
    m_b = nullptr;
    m_bagsizBildirildi = false;
}

// Hands out the table or null, so callers must test the result. The log line is written once per
// disconnected spell and names just the first dropped request, which keeps repeated balloons from
// flooding the log.
IAcmaAlaniBaglam *AcmaAlaniModel::masa(const char *ne)
{
    if (!m_b && !m_bagsizBildirildi) {
        m_bagsizBildirildi = true;
        qCDebug(lcOkeyCore) << "opening area without a table: dropped" << ne << "(and any later ones until connected)";
    }
    return m_b;
}

// Without piles the okey counts as unknown instead of failing.
TRakamRenk AcmaAlaniModel::okeyDegeri() const { return m_piles ? m_piles->OkeyRakamRenkVer() : kOkeyBilinmiyor; }
bool AcmaAlaniModel::okeyMi(TRakamRenk raw) const { return buOkeyMi(raw, okeyDegeri()); }
// The number and colour a tile counts as in play. Meld rules compare this value, while okeyMi and
// the packets take the raw pair; mixing the two would misjudge a false joker.
TRakamRenk AcmaAlaniModel::deger(TRakamRenk raw) const { return rakamRenkDegeri(raw, okeyDegeri()); }

// Callers change the grid before they send, so offline play behaves the same and merely loses the
// packet. m_b is used without a test here, so online() may hold only while a table is connected.
void AcmaAlaniModel::gonder(TStreamPtr s)
{
    if (online())
        m_b->paketGonder(std::move(s));
}

void AcmaAlaniModel::balon(int metin, int ms) { balonMetin(OkeyMessageText(metin, 1), ms); }

void AcmaAlaniModel::balonMetin(const QString &m, int ms)
{
    if (IAcmaAlaniBaglam *b = masa("a balloon"))
        b->balon(m, ms);
}

// ------------------------------------------------------------------------------------ cells

const AlanHucre *AcmaAlaniModel::hucre(int sutun, int satir) const
{
    return hucreGecerli(sutun, satir) ? &h(sutun, satir) : nullptr;
}

// The pointer aims into the grid: it shows whatever the cell holds later, so copy the tile before
// moving or clearing anything.
const OkeyTile *AcmaAlaniModel::TasVer(int sutun, int satir) const
{
    const AlanHucre *c = hucre(sutun, satir);
    return c && !c->tas.bos() ? &c->tas : nullptr;
}

// Searches the whole grid on each call, so the answer stays right after tiles were shifted. The
// result is row first, column second, the reverse of the argument order used by h and TasVer. An
// id without a cell gives a result that fails gecerli().
TSatirSutun AcmaAlaniModel::hucresiniBul(TileId id) const
{
    if (id == kNoTileId)
        return {};
    for (int c = 1; c <= kSutun; ++c)
        for (int r = 1; r <= kSatir; ++r)
            if (h(c, r).tas.id == id)
                return {r, c};
    return {};
}

int AcmaAlaniModel::tasSayisi() const
{
    int n = 0;
    for (const AlanHucre &c : m_alan)
        n += c.tas.bos() ? 0 : 1;
    return n;
}

std::vector<OkeyTile> AcmaAlaniModel::tumTaslar() const
{
    std::vector<OkeyTile> r;
    for (const AlanHucre &c : m_alan)
        if (!c.tas.bos())
            r.push_back(c.tas);
    return r;
}

// Empties the cells but leaves m_oTur alone; lookups by id then find no cell for its entries and
// skip them.
void AcmaAlaniModel::AlaniTemizle()
{
    for (AlanHucre &c : m_alan)
        c = AlanHucre{};
}

// Order matters in this list: its last id is the tile GeriAlProc takes back and the one grubuLaY
// looks up to learn where a tile landed.
void AcmaAlaniModel::OTurAcilanlaraEkle(TileId id)
{
    if (id != kNoTileId)
        m_oTur.push_back(id);
}

bool AcmaAlaniModel::YereActiklarimicindemi(TileId id) const
{
    return id != kNoTileId && std::find(m_oTur.begin(), m_oTur.end(), id) != m_oTur.end();
}

// Goes by raw value, so it cannot tell two copies of a tile apart; use the id form when the exact
// tile matters. Ids whose tile has left the grid are passed over.
bool AcmaAlaniModel::YereActiklarimicindemi(TRakamRenk raw) const
{
    for (TileId id : m_oTur) {
        const TSatirSutun ss = hucresiniBul(id);
        if (ss.gecerli() && h(ss.sutun, ss.satir).tas.deger() == raw)
            return true;
    }
    return false;
}

// Returns copies in the order of laying, taken before each cell is emptied. Ids that have no cell
// any more are dropped without a trace in the result.
std::vector<OkeyTile> AcmaAlaniModel::OTurAcilanlariYokEt()
{
    std::vector<OkeyTile> r;
    for (TileId id : m_oTur) {
        const TSatirSutun ss = hucresiniBul(id);
        if (!ss.gecerli())
            continue;
        r.push_back(h(ss.sutun, ss.satir).tas);
        h(ss.sutun, ss.satir) = AlanHucre{};
    }
    m_oTur.clear();
    return r;
}

void AcmaAlaniModel::OTurAtilanEnSonTasiYokEt()
{
    if (m_oTur.empty())
        return;
    const TSatirSutun ss = hucresiniBul(m_oTur.back());
    if (ss.gecerli())
        h(ss.sutun, ss.satir) = AlanHucre{};
    m_oTur.pop_back();
}

// Writes a tile straight into a cell with no meld rule applied, and does not list it as laid this
// turn; that takes a separate OTurAcilanlaraEkle. Passing kNoTileId draws a fresh id, any other id
// is kept. An invalid cell or tile changes nothing and gives null.
const OkeyTile *AcmaAlaniModel::AcmaAlaniTasiOlustur(bool isikli, int sutun, int satir, TRakamRenk raw, bool ters,
                                                     TileId id)
{
    if (!hucreGecerli(sutun, satir) || !isGecerliTas(raw))
        return nullptr;
    AlanHucre &c = h(sutun, satir);
    // The tile being overwritten disappears, so its id must leave the turn list too, or it would
    // remain there without a cell.
    if (!c.tas.bos())
        m_oTur.erase(std::remove(m_oTur.begin(), m_oTur.end(), c.tas.id), m_oTur.end());
    c.tas = OkeyTile::make(raw, TTAcmaAlani, ters, id == kNoTileId ? nextTileId() : id);
    c.isikli = isikli;
    return &c.tas;
}

// Overwrites the target, so callers pick an empty one. The id and the light travel with the tile,
// which keeps m_oTur valid after a shift.
void AcmaAlaniModel::tasiTasi(int eskiSutun, int satir, int yeniSutun)
{
    if (eskiSutun == yeniSutun)
        return;
    h(yeniSutun, satir) = h(eskiSutun, satir);
    h(eskiSutun, satir) = AlanHucre{};
}

namespace {
// Counts all pair slots as one zone, unlike segmentVer, so a match may cross from one slot to
// another but not from one run half to the next.
int bolgeNo(int sutun) { return sutun <= kIlkYariSon ? 1 : sutun <= kIkinciYariSon ? 2 : 3; }
} // namespace

// Brings the tiles laid this turn in one row to the columns listed in aT, matching by raw value
// within the same zone. With X in column 5, Y in 6 and the entries X to 6 and Y to 7, the first
// entry swaps X and Y, and the second finds Y in 5 and moves it to 7.
void AcmaAlaniModel::satirDegisimi(int satir, const std::vector<GrupTasi> &aT)
{
    if (m_oTur.empty() || aT.empty() || satir < 1 || satir > kSatir)
        return;
    // Up to 26 list entries take part in matching.
    const size_t n = std::min<size_t>(m_oTur.size(), 26);
    std::vector<bool> eslesti(n, false);
    for (const GrupTasi &g : aT) {
        if (!hucreGecerli(g.sutun, satir))
            continue;
        for (size_t i = 0; i < n; ++i) {
            if (eslesti[i])
                continue;
            // Looked up anew for each entry, because a swap for an earlier entry may have moved
            // this tile.
            const TSatirSutun ss = hucresiniBul(m_oTur[i]);
            if (!ss.gecerli() || ss.satir != satir || bolgeNo(ss.sutun) != bolgeNo(g.sutun))
                continue;
            if (h(ss.sutun, ss.satir).tas.deger() != g.tas)
                continue;
            // Marked even when the tile already stands in the right column, so that a second entry
            // of equal value has to take another copy.
            eslesti[i] = true;
            if (ss.sutun != g.sutun) {
                AlanHucre tasinan = h(ss.sutun, satir);
                h(ss.sutun, satir) = AlanHucre{};
                AlanHucre &hedef = h(g.sutun, satir);
                if (!hedef.tas.bos()) {
                    // The target still holds a tile of the same move that has not moved yet:
                    // swap, so nothing is lost (it is matched by a later entry).
                    h(ss.sutun, satir) = hedef;
                }
                hedef = tasinan;
            }
            break;
        }
    }
}

// Rebuilds the turn list from cells given as column, row; their order becomes the take-back order.
// Empty cells and repeats are skipped, and an empty list leaves the existing one as it was.
void AcmaAlaniModel::OElActiklariniDiziVeAcmaAlanindanOlustur(const std::vector<std::pair<uint8_t, uint8_t>> &ss)
{
    if (ss.empty())
        return;
    m_oTur.clear();
    for (const auto &[sutun, satir] : ss)
        if (const OkeyTile *t = TasVer(sutun, satir))
            if (!YereActiklarimicindemi(t->id))
                m_oTur.push_back(t->id);
}

// Rewrites number and colour in place and keeps the id, so the tile's standing in m_oTur does not
// change.
void AcmaAlaniModel::yerdekiOkeyiNormalTasYap(int sutun, int satir, TRakamRenk raw)
{
    if (!TasVer(sutun, satir) || !isGecerliTas(raw))
        return;
    AlanHucre &c = h(sutun, satir);
    c.tas.rakam = raw.rakam;
    c.tas.renk = raw.renk;
    c.tas.ters = false;
    c.isikli = true;
}

void AcmaAlaniModel::IsikliOlanTaslariSondur()
{
    for (AlanHucre &c : m_alan)
        c.isikli = false;
}

// ---------------------------------------------------------------------------- segment queries

int AcmaAlaniModel::SegmentTileCount(const Segment &s) const
{
    int n = 0;
    for (int c = s.ilk; c <= s.son; ++c)
        n += dolu(c, s.satir) ? 1 : 0;
    return n;
}

// An empty segment answers false, not true, so callers can read true as "okeys are here and
// nothing else".
bool AcmaAlaniModel::SegmentOkeylerdenMi(const Segment &s) const
{
    bool var = false;
    for (int c = s.ilk; c <= s.son; ++c)
        if (dolu(c, s.satir)) {
            if (!okeyMi(h(c, s.satir).tas.deger()))
                return false;
            var = true;
        }
    return var;
}

// True as soon as one tile is not in m_oTur, meaning the meld was there before this turn.
// AcmaAlaninaAtProc uses this to tell adding to a meld from building one.
bool AcmaAlaniModel::SegmentErkenPerVar(const Segment &s) const
{
    for (int c = s.ilk; c <= s.son; ++c)
        if (dolu(c, s.satir) && !YereActiklarimicindemi(h(c, s.satir).tas.id))
            return true;
    return false;
}

// In a run half the column is the number: a 5 belongs in s.ilk + 4. A false joker has raw number 0
// and takes the okey's number. The result is not clamped, so callers compare it with the segment
// bounds before using it.
int AcmaAlaniModel::NumberColumn(const Segment &s, TRakamRenk raw) const
{
    const int rakam = raw.rakam == 0 ? okeyDegeri().rakam : raw.rakam;
    return s.ilk + rakam - 1;
}

// Describes only the first block of adjacent tiles. With tiles at offsets 2, 3, 4 and 8, bas is
// offset 2 and sonraki offset 5, and the tile at 8 is not seen. sonraki stays -1 when the block
// reaches the last column; an empty segment gives false.
bool AcmaAlaniModel::grupSinirlari(const Segment &s, int &bas, int &sonraki) const
{
    bas = -1;
    sonraki = -1;
    for (int c = s.ilk; c <= s.son; ++c)
        if (dolu(c, s.satir)) {
            bas = c;
            break;
        }
    if (bas < 0)
        return false;
    for (int c = bas; c <= s.son; ++c)
        if (!dolu(c, s.satir)) {
            sonraki = c;
            break;
        }
    return true;
}

// -1 covers two cases, an empty segment and a block that touches the right edge.
int AcmaAlaniModel::FreeColumnRightOfBlock(const Segment &s) const
{
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki))
        return -1;
    return sonraki; // -1 when the group reaches the last column
}

int AcmaAlaniModel::FreeColumnLeftOfBlock(const Segment &s) const
{
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki) || bas == s.ilk)
        return -1;
    return bas - 1;
}

// Length of the first block alone, whereas SegmentTileCount also counts tiles beyond a gap. A
// block at offsets 2 to 4 gives 5 - 2 = 3.
int AcmaAlaniModel::GrupTasSayisi(const Segment &s) const
{
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki))
        return 0;
    return (sonraki < 0 ? s.son + 1 : sonraki) - bas;
}

// Answers whether anything speaks against a set, not whether one is proven: an empty segment,
// okeys alone, or a single real tile among okeys all give true.
bool AcmaAlaniModel::SegmentIsSet(const Segment &s) const
{
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki))
        return true;
    const int bitis = sonraki < 0 ? s.son : sonraki - 1;
    bool ilkVar = false;
    TRakamRenk ilk;
    for (int c = bas; c <= bitis; ++c) {
        const TRakamRenk raw = h(c, s.satir).tas.deger();
        if (okeyMi(raw))
            continue;
        const TRakamRenk v = deger(raw);
        if (!ilkVar) {
            ilk = v;
            ilkVar = true;
        } else if (v.rakam != ilk.rakam || v.renk == ilk.renk) {
            return false;
        }
    }
    return true;
}

// Expects v already passed through deger. Against a block of (7, 1) and (7, 3), the value (7, 2)
// fits, (7, 3) fails as a repeat and (8, 2) fails on its number. Okeys never object.
bool AcmaAlaniModel::FitsSetInSegment(const Segment &s, TRakamRenk v) const
{
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki))
        return true;
    const int bitis = sonraki < 0 ? s.son : sonraki - 1;
    for (int c = bas; c <= bitis; ++c) {
        const TRakamRenk raw = h(c, s.satir).tas.deger();
        if (okeyMi(raw))
            continue;
        const TRakamRenk w = deger(raw);
        if (w.rakam != v.rakam || w == v)
            return false;
    }
    return true;
}

// Classifies the first block by its first two real tiles: tur 1 for equal numbers, 2 for equal
// colours, 0 when undecided. A 5, an okey and a 7 of one colour give tur 2 with ilkRakam 5.
// Callers read tur 0 together with ilkRakam 0 as a block that has no real tile.
PerBilgi AcmaAlaniModel::SegmentKind(const Segment &s) const
{
    PerBilgi r;
    int bas, sonraki;
    if (!grupSinirlari(s, bas, sonraki))
        return r;
    const int bitis = sonraki < 0 ? s.son : sonraki - 1;
    bool ilkVar = false;
    for (int c = bas; c <= bitis; ++c) {
        const TRakamRenk raw = h(c, s.satir).tas.deger();
        if (okeyMi(raw))
            continue;
        const TRakamRenk v = deger(raw);
        if (!ilkVar) {
            r.ilkRakam = v.rakam;
            r.ilkRenk = v.renk;
            ilkVar = true;
            continue;
        }
        if (v.rakam == r.ilkRakam)
            r.tur = 1;
        else if (v.renk == r.ilkRenk)
            r.tur = 2;
        else
            r.tur = 0;
        break;
    }
    return r;
}

int AcmaAlaniModel::SegmentRunColour(const Segment &s) const { return SegmentKind(s).ilkRenk; }

bool AcmaAlaniModel::PairsLaidThisTurn() const
{
    for (TileId id : m_oTur) {
        const TSatirSutun ss = hucresiniBul(id);
        if (ss.gecerli() && ciftBolgesi(ss.sutun))
            return true;
    }
    return false;
}

// ------------------------------------------------------------------------------ opening rules

bool AcmaAlaniModel::AcmaLimitineUygunMu(int sayi, bool ciftLimit) const
{
    if (m_tur == OT101)
        return ciftLimit ? sayi >= kCiftLimit101 : sayi >= kSeriLimit101;
    // Pairs are counted in tiles, as CiftActiklariminSayisi does, so 8 means four pairs.
    if (ciftLimit)
        return sayi >= 8;
    // A stored total of 0 means there is no earlier opening to beat; otherwise an equal total is
    // not enough.
    return m_sonAcilanToplam == 0 ? sayi >= 51 : sayi > m_sonAcilanToplam;
}

// Adds up the run halves made purely of tiles laid this turn; one older tile makes its whole half
// count nothing. Okeys need no special case, since the place they fill gives their worth. A set of
// 7s with one okey gives 3 * 7 = 21 and a run in columns 4 to 6 gives 15, together 36.
int AcmaAlaniModel::ActiklariminToplaminiver() const
{
    if (m_oTur.empty())
        return 0;
    int toplam = 0;
    for (int satir = 1; satir <= kSatir; ++satir)
        for (int ilk : {kIlkYariBas, kIkinciYariBas}) {
            const Segment s{ilk, ilk + 12, satir};
            const PerBilgi k = SegmentKind(s);
            int yari = 0;
            bool say = true;
            for (int c = s.ilk; c <= s.son && say; ++c) {
                if (!dolu(c, satir))
                    continue;
                if (!YereActiklarimicindemi(h(c, satir).tas.id)) {
                    say = false;
                    break;
                }
                // Tiles of a set sit side by side whatever their number, so their columns say
                // nothing and the common number is used; in a run the column is the number.
                yari += k.tur == 1 ? k.ilkRakam : c - s.ilk + 1;
            }
            if (say)
                toplam += yari;
        }
    return toplam;
}

// Counts tiles, not pairs, so an odd result shows a pair that is still half laid.
int AcmaAlaniModel::CiftActiklariminSayisi() const
{
    int n = 0;
    for (TileId id : m_oTur) {
        const TSatirSutun ss = hucresiniBul(id);
        if (ss.gecerli() && ss.sutun > kIkinciYariSon)
            ++n;
    }
    return n;
}

bool AcmaAlaniModel::RunSegmentsComplete() const
{
    // Every block of adjacent tiles in a run half holds 3 or more tiles.
    for (int satir = 1; satir <= kSatir; ++satir)
        for (int ilk : {kIlkYariBas, kIkinciYariBas}) {
            int blok = 0;
            // Runs one step past the half so that a block touching its right edge is closed and
            // judged too. The bound test comes before dolu, because that extra column belongs to
            // the next zone.
            for (int c = ilk; c <= ilk + 13; ++c) {
                if (c <= ilk + 12 && dolu(c, satir)) {
                    ++blok;
                    continue;
                }
                if (blok == 1 || blok == 2)
                    return false;
                blok = 0;
            }
        }
    return true;
}

bool AcmaAlaniModel::PairSlotsComplete() const
{
    // The two cells are added as 0 or 1: a sum of 1 is half a pair, while 0 and 2 are both fine.
    for (int satir = 1; satir <= kSatir; ++satir)
        for (int ilk = kCiftBas; ilk < kSutun; ilk += 2)
            if (int(dolu(ilk, satir)) + int(dolu(ilk + 1, satir)) == 1)
                return false;
    return true;
}

// The total looks at this turn's tiles, the completeness check at the whole area, so a short block
// from any source blocks the opening.
bool AcmaAlaniModel::RunOpeningComplete() const
{
    return AcmaLimitineUygunMu(ActiklariminToplaminiver(), false) && RunSegmentsComplete();
}

bool AcmaAlaniModel::PairOpeningComplete() const
{
    const int p = CiftActiklariminSayisi();
    return AcmaLimitineUygunMu(p, true) && p % 2 == 0 && PairSlotsComplete();
}

// Judges whether the area may stand as it is. Once the seat has opened, just the shape of the
// melds counts; before that the opening limit applies as well.
bool AcmaAlaniModel::YereActigimTaslarUygunmu(bool okeyalma, const IstakaModel &istaka) const
{
    if (acti() == 0) {
        // With fewer than two tiles left on the rack the limit is waived, except when the check is
        // made for taking an okey from the area.
        const bool seriOk =
            AcmaLimitineUygunMu(ActiklariminToplaminiver(), false) || (!okeyalma && istaka.TasSayisiVer() < 2);
        const int p = CiftActiklariminSayisi();
        if (p == 0) {
            if (!seriOk)
                return false;
        } else {
            // When pairs were laid, either limit will do, but the number of pair tiles must be
            // even in both cases.
            if (!AcmaLimitineUygunMu(p, true) && !seriOk)
                return false;
            if (p % 2 != 0)
                return false;
        }
    }
    return RunSegmentsComplete() && PairSlotsComplete();
}

// The lowest total that AcmaLimitineUygunMu accepts: after an opening of 60 that test wants
// strictly more, so 61 is shown.
int AcmaAlaniModel::OpeningLimitShown() const
{
    if (m_tur == OT101)
        return kSeriLimit101;
    return m_sonAcilanToplam != 0 ? m_sonAcilanToplam + 1 : 51;
}

// Returns the total whether or not the balloon appears. With limitKontrol it appears once the
// limit is met, without it for any total but 0.
int AcmaAlaniModel::KacActiBalonundaGoster(bool limitKontrol)
{
    const int t = ActiklariminToplaminiver();
    const bool goster = limitKontrol ? AcmaLimitineUygunMu(t, false) : t != 0;
    if (goster)
        if (IAcmaAlaniBaglam *b = masa("the total balloon"))
            b->kacActiBalonu(QString::number(t), kBalonKisa);
    return t;
}

// Zero is ignored because a stored 0 stands for "not opened yet", which would bring the limit back
// to 51.
void AcmaAlaniModel::SetSeriAcmaLimit(int deger)
{
    if (deger != 0 && m_tur == OT51)
        m_sonAcilanToplam = deger;
}

// Returns the row of the first empty place and sets its first column. Rows are tried within one
// half or slot before moving to the next. Row 0 means no room, and baslangicsutun then keeps the
// caller's value.
int AcmaAlaniModel::AcmaAlanindaBossatirVer(bool cift, int &baslangicsutun) const
{
    if (cift) {
        for (int ilk = kCiftBas; ilk < kSutun; ilk += 2)
            for (int satir = 1; satir <= kSatir; ++satir)
                if (!dolu(ilk, satir) && !dolu(ilk + 1, satir)) {
                    baslangicsutun = ilk;
                    return satir;
                }
        return 0;
    }
    for (int ilk : {kIlkYariBas, kIkinciYariBas})
        for (int satir = 1; satir <= kSatir; ++satir)
            if (SegmentTileCount({ilk, ilk + 12, satir}) == 0) {
                baslangicsutun = ilk;
                return satir;
            }
    return 0;
}

// Lays one rack group tile by tile and stops at the first refusal. Tiles already laid stay in the
// area, and birSeyKoydu tells the caller about them.
bool AcmaAlaniModel::grubuLaY(IstakaModel &istaka, const TPerlerBaslangicBitis &g, int tur, int satir, int s,
                              bool &birSeyKoydu, bool cift)
{
    // Cells of the group, left to right, with their tiles taken before anything moves.
    std::vector<OkeyTile> taslar;
    for (int c = g.baslangic; c <= g.bitis; ++c)
        if (const OkeyTile *t = istaka.TasVer(g.kat, c))
            taslar.push_back(*t);
    // Starts one step outside the half, since the loop steps before it lays: with s = 1 a
    // descending group (tur 6) begins at 14 and asks for 13 first, the others begin at 0 and ask
    // for 1.
    int c = cift ? 0 : (tur == 6 ? s + 13 : s - 1);
    int j = 0;
    for (const OkeyTile &t : taslar) {
        int istenen;
        int istenenSatir = satir;
        if (cift) {
            istenen = s + j;
            ++j;
        } else {
            c = tur == 6 ? c - 1 : c + 1;
            c = std::clamp(c, s, s + 12);
            istenen = c;
        }
        int hata = 0;
        // No free row: the tile would land above the grid, outside the area.
        const bool alanda = istenenSatir >= 1;
        // Passing -1 makes AcmaAlaninaAtProc refuse with hata still 0, so a full area ends the
        // group without a balloon from here.
        if (!AcmaAlaninaAtProc(istaka, t.id, alanda ? istenen : -1, alanda ? istenenSatir : -1, hata)) {
            if (benimMi(istaka) && hata != 0)
                balon(hata, kBalonRet);
            return false;
        }
        birSeyKoydu = true;
        // The tile may have landed elsewhere than asked, as numbered tiles go to their own column.
        // Reading back the real column lets a following okey be asked for next to it: after 5 and
        // 6, the okey is asked for at 7.
        if (!cift && !m_oTur.empty()) {
            const TSatirSutun ss = hucresiniBul(m_oTur.back());
            if (ss.gecerli())
                c = ss.sutun;
        }
    }
    return true;
}

// Lays the rack's groups of three or more as new melds. A refused tile ends the call with false
// even if earlier groups were laid, so false does not mean the area is unchanged.
bool AcmaAlaniModel::SeriAcProc(IstakaModel &istaka)
{
    const uint8_t s0 = acti();
    if (s0 == 2) {
        balon(22, kBalonKisa);
        return false;
    }
    if (!cektim()) {
        balon(8, kBalonKisa);
        return false;
    }
    bool koydu = false;
    const auto gruplar = istaka.TumPerleriBaslangicBitisListeOlarakVer();
    for (const TPerlerBaslangicBitis &g : gruplar) {
        if (g.bitis - g.baslangic + 1 < 3)
            continue;
        int xx = 0;
        // Judging by PerToplamHesapla, 4 is a set, 5 a rising run and 6 a falling one.
        if (!istaka.GrupMu2(g.kat, g.baslangic, g.bitis, xx) || xx < 4 || xx > 6)
            continue;
        int s = 1;
        // Searched again for each group, because the one before has just filled a row.
        const int satir = AcmaAlanindaBossatirVer(false, s);
        if (!grubuLaY(istaka, g, xx, satir, s, koydu, false))
            return false;
    }
    if (koydu) {
        // Uses the opening state read on entry; the total and the missing limit are told only to a
        // player who had not opened yet.
        if (s0 == 0 && benimMi(istaka)) {
            const int t = ActiklariminToplaminiver();
            QString m = OkeyMessageText(24, 1) + QLatin1Char(' ') + QString::number(t);
            if (!AcmaLimitineUygunMu(t, false))
                m += QStringLiteral("  ") + OkeyMessageText(25, 1) + QLatin1Char(' ') +
                     QString::number(OpeningLimitShown()) + QLatin1Char(' ') + OkeyMessageText(26, 1);
            balonMetin(m, kBalonToplam);
        }
        return true;
    }
    if (benimMi(istaka))
        balon(52, kBalonKisa);
    return false;
}

// The pair counterpart of SeriAcProc, for groups of exactly two. A seat that opened with runs may
// come here once ciftAcmisVar() holds. Unlike SeriAcProc, a refusal after something was laid still
// returns true.
bool AcmaAlaniModel::CiftAcProc(IstakaModel &istaka)
{
    if (acti() == 1 && !ciftAcmisVar()) {
        balon(27, kBalonKisa);
        return false;
    }
    if (!cektim()) {
        balon(8, kBalonKisa);
        return false;
    }
    bool koydu = false;
    const auto gruplar = istaka.TumPerleriBaslangicBitisListeOlarakVer();
    for (const TPerlerBaslangicBitis &g : gruplar) {
        if (g.bitis - g.baslangic + 1 != 2)
            continue;
        int xx = 0;
        if (!istaka.GrupMu2(g.kat, g.baslangic, g.bitis, xx) || (xx != 2 && xx != 3))
            continue;
        int s = kCiftBas;
        const int satir = AcmaAlanindaBossatirVer(true, s);
        if (!grubuLaY(istaka, g, xx, satir, s, koydu, true))
            return koydu;
    }
    if (!koydu && benimMi(istaka))
        balon(53, kBalonKisa);
    return koydu;
}

// Adds up what the rack's runs and sets would be worth, without laying them. Each group is rated
// from its first real tile, p being its place counted from 1 and n its number; groups of okeys
// alone count nothing. For the player's own rack the addable marks are refreshed as well.
int AcmaAlaniModel::PerToplamHesapla(IstakaModel &istaka)
{
    int toplam = 0;
    const auto gruplar = istaka.TumPerleriBaslangicBitisListeOlarakVer();
    for (const TPerlerBaslangicBitis &g : gruplar) {
        const int L = g.bitis - g.baslangic + 1;
        if (L < 3)
            continue;
        int xx = 0;
        if (!istaka.GrupMu2(g.kat, g.baslangic, g.bitis, xx) || xx < 4 || xx > 6)
            continue;
        int p = 0, n = 0;
        for (int c = g.baslangic, i = 1; c <= g.bitis; ++c, ++i) {
            const OkeyTile *t = istaka.TasVer(g.kat, c);
            if (t && !okeyMi(t->deger())) {
                p = i;
                n = deger(t->deger()).rakam;
                break;
            }
        }
        if (p == 0)
            continue;
        if (xx == 4) {
            toplam += n * L;
            continue;
        }
        // Okeys can leave the direction open, so one that would leave the range 1 to 13 is turned
        // round. A 13 followed by two okeys would rise to 15, so it is taken as falling: 13 + 12 +
        // 11 = 36.
        if (xx == 5 && n + (L - p) > 13)
            xx = 6;
        else if (xx == 6 && n - (L - p) <= 0)
            xx = 5;
        if (xx == 5) {
            // Counts back to the first place: okey, 6, 7 has p = 2 and n = 6, so the run starts at
            // 5 and gives 5 + 6 + 7 = 18.
            const int ilk = n - p + 1;
            for (int i = 0; i < L; ++i)
                toplam += ilk + i;
        } else {
            const int ilk = n + p - 1;
            for (int i = 0; i < L; ++i)
                toplam += ilk - i;
        }
    }
    if (benimMi(istaka))
        MarkAddableRackTiles(istaka);
    return toplam;
}

// ---------------------------------------------------------------------------------- placement

bool AcmaAlaniModel::AcmaAlaninaAtProc(IstakaModel &istaka, TileId id, int sutun, int satir, int &hata)
{
    // False with hata still 0 means refused without a reason for the caller to show. The checks
    // for drawing and for the last tile show their own balloon here and also leave it at 0.
    hata = 0;
    const TSatirSutun raf = istaka.hucresiniBul(id);
    if (!raf.gecerli())
        return false;
    // A copy, because placing the tile takes it off the rack while its data is still needed.
    const OkeyTile tas = *istaka.TasVer(raf.satir, raf.sutun);
    if (tas.turu != TTIstaka)
        return false;
    // The turn is tested just for the player's own rack; other seats are expected to be moved at
    // the right time by their caller.
    if (benimMi(istaka) && !siraBende())
        return false;
    if (sutun < 1 || satir < 1)
        return false; // the tile's corner is not inside the area
    if (!cektim()) {
        balon(8, kBalonKisa);
        return false;
    }
    if (istaka.TasSayisiVer() == 1) {
        balon(23, kBalonKisa);
        return false;
    }
    if (!hucreGecerli(sutun, satir))
        return false;
    const Segment seg = segmentVer(sutun, satir);
    const bool erken = SegmentErkenPerVar(seg);
    const uint8_t s = acti();
    int sonuc = -1; // -1 not tried, 0 placed, else a text
    uint8_t eklendi = 0;
    // Before opening, tiles may join older melds only when this turn's own opening is complete.
    // Elsewhere the zone check keeps runs and pairs from being mixed, and is lifted on a second
    // try if ciftAcmisVar() holds and the run opening is complete.
    if (s == 0) {
        if (erken) {
            if (RunOpeningComplete() || PairOpeningComplete())
                sonuc = PlaceTileInSegment(istaka, tas, seg, sutun, false, 0);
            else
                sonuc = 48;
        } else {
            sonuc = PlaceTileInSegment(istaka, tas, seg, sutun, true, 0);
            if (sonuc != 0 && ciftAcmisVar() && RunOpeningComplete())
                sonuc = PlaceTileInSegment(istaka, tas, seg, sutun, false, 0);
        }
    } else if (erken) {
        // Added to an older meld by a seat that has already opened: the packet carries this flag
        // and the tile stays out of m_oTur, so it cannot be taken back.
        eklendi = 1;
        sonuc = PlaceTileInSegment(istaka, tas, seg, sutun, false, 1);
    } else if (s == 1 && seg.cift() && !ciftAcmisVar()) {
        sonuc = 45;
    } else if (s == 2 && !seg.cift()) {
        sonuc = 46;
    } else {
        sonuc = PlaceTileInSegment(istaka, tas, seg, sutun, false, 0);
    }
    if (sonuc != 0) {
        hata = sonuc;
        return false;
    }
    if (eklendi == 0)
        m_oTur.push_back(tas.id);
    return true;
}

// Picks the column, lays the tile and returns 0, or returns the number of the text explaining the
// refusal with nothing laid. A numbered tile in a run half goes by its own number; the requested
// column c matters for okeys alone.
int AcmaAlaniModel::PlaceTileInSegment(IstakaModel &istaka, const OkeyTile &tas, const Segment &seg, int c,
                                       bool bolgeKontrol, uint8_t eklendi)
{
    const int satir = seg.satir;
    const int n = SegmentTileCount(seg);
    const TRakamRenk raw = tas.deger();
    const bool okey = okeyMi(raw);
    const uint8_t s = acti();
    if (!seg.cift() && n == 13)
        return 36;
    if (seg.cift() && n == 2)
        return 36;
    // The first tile of a turn is free to choose between runs and pairs, so an empty list skips
    // the check; later tiles must follow that choice.
    if (bolgeKontrol && !m_oTur.empty()) {
        const bool ciftler = PairsLaidThisTurn();
        const bool ret = (s == 1 && seg.cift()) || (s == 2 && !seg.cift()) || (s == 0 && ciftler && !seg.cift()) ||
                         (s == 0 && !ciftler && seg.cift());
        if (ret)
            return seg.cift() ? 37 : 38;
    }
    int hedef = -1;
    bool grupFormu = false;
    if (n == 0) {
        if (seg.cift())
            hedef = seg.ilk;
        else
            hedef = okey ? c : NumberColumn(seg, raw);
    } else if (seg.cift()) {
        const OkeyTile &ilk = h(seg.ilk, satir).tas;
        if (ilk.bos()) {
            // Only the slot's second cell holds a tile (a relayed or restored area): the same
            // rule with the first cell as the target.
            const OkeyTile &ikinci = h(seg.son, satir).tas;
            // An okey on either side makes any pair valid; otherwise both values must be equal.
            if (okey || okeyMi(ikinci.deger()) || deger(ikinci.deger()) == deger(raw))
                hedef = seg.ilk;
            else
                return 39;
        } else if (okey || okeyMi(ilk.deger()) || deger(ilk.deger()) == deger(raw)) {
            hedef = seg.son;
        } else {
            return 39;
        }
    } else if (okey) {
        // A set holds one tile per colour, so four is its limit, and an okey cannot be a fifth.
        if (n == 4 && SegmentIsSet(seg))
            return 40;
        const int R = FreeColumnRightOfBlock(seg), L = FreeColumnLeftOfBlock(seg);
        if (!SegmentOkeylerdenMi(seg)) {
            if (R < 0 && L < 0)
                return 41;
            // The okey goes to the free end nearer to the requested column, and a tie goes right.
            // With free ends 3 and 7, column 4 leads to 3 and column 5 to 7.
            if (R < 0)
                hedef = L;
            else if (L < 0)
                hedef = R;
            else
                hedef = std::abs(c - L) < std::abs(R - c) ? L : R;
        } else if (!dolu(c, satir)) {
            // Okeys alone stand for no number yet, so they may be drawn to the requested column.
            // The result decides whether the packet must list the shifted tiles.
            grupFormu = PackOkeysAround(seg, c);
            hedef = c;
        } else {
            if (R >= 0)
                hedef = R;
            else if (L >= 0)
                hedef = L;
            else
                return 41;
            grupFormu = true;
        }
    } else {
        const int T = NumberColumn(seg, raw);
        if (T < seg.ilk || T > seg.son)
            return 43;
        const bool okeyler = SegmentOkeylerdenMi(seg);
        // The first real tile fixes where a group of okeys belongs: it takes its number's column
        // and the okeys are pulled next to it.
        if (!dolu(T, satir) && okeyler) {
            grupFormu = PackOkeysAround(seg, T);
            hedef = T;
        } else if (!dolu(T, satir)) {
            const PerBilgi k = SegmentKind(seg);
            const TRakamRenk v = deger(raw);
            if (k.tur != 0 || k.ilkRakam != 0) {
                // With one real tile known, the newcomer must share its number or its colour. A
                // set wants the same number in another colour than the first tile, a run the same
                // colour with another number.
                bool ret = false;
                if (k.tur == 0)
                    ret = v.renk != k.ilkRenk && v.rakam != k.ilkRakam;
                else if (k.tur == 1)
                    ret = v.rakam != k.ilkRakam || v.renk == k.ilkRenk;
                else
                    ret = v.renk != k.ilkRenk || v.rakam == k.ilkRakam;
                if (ret)
                    return 43;
            }
            // The tile must touch a neighbour, or it would start a second block in the same half.
            // At the edges just the inner side is looked at, as the outer column belongs to
            // another zone.
            bool dokunur;
            if (T == seg.ilk)
                dokunur = dolu(T + 1, satir);
            else if (T == seg.son)
                dokunur = dolu(T - 1, satir);
            else
                dokunur = dolu(T - 1, satir) || dolu(T + 1, satir);
            if (!dokunur)
                return 44;
            hedef = T;
        } else {
            if (!okeyler && !FitsSetInSegment(seg, deger(raw)))
                return 42;
            if (n == 4)
                return 40;
            // The number's own column is taken, so the tile joins at an end of the block. A set of
            // 7s grows this way: the first lies in column 7, the next in 8, then 9. A set of 13s
            // has no room on the right and grows left to 12 and 11.
            const int R = FreeColumnRightOfBlock(seg), L = FreeColumnLeftOfBlock(seg);
            if (R >= 0)
                hedef = R;
            else if (L >= 0)
                hedef = L;
            else
                return 41;
        }
    }
    if (hedef < seg.ilk || hedef > seg.son || dolu(hedef, satir))
        return 41; // never lay over a tile or outside the segment

    // Place: the rack tile becomes an area tile of the same identity.
    AlanHucre &hc = h(hedef, satir);
    hc.tas = tas;
    hc.tas.turu = TTAcmaAlani;
    hc.tas.isler = false;
    hc.tas.ters = okey;
    hc.isikli = true;
    istaka.buTasiIstakadanCikart(tas.id);

    if (online()) {
        // The short packet names one tile; when okeys were shifted, the long form also gives the
        // columns of the rest of the block.
        if (!grupFormu) {
            gonder(OkeyPaket::AcmaAlaninaTekKoy(uint8_t(satir), uint8_t(hedef), raw, eklendi));
        } else {
            std::vector<OkeyPaket::SutunTas> digerleri;
            bool basladi = false;
            // Skips the empty cells before the block and stops at the first gap after it, leaving
            // out the newly laid tile, which the packet names separately.
            for (int k = seg.ilk; k <= seg.son; ++k) {
                if (!dolu(k, satir)) {
                    if (basladi)
                        break;
                    continue;
                }
                basladi = true;
                if (k != hedef)
                    digerleri.push_back({uint8_t(k), h(k, satir).tas.deger()});
            }
            gonder(OkeyPaket::AcmaAlaninaKaydirarakKoy(uint8_t(satir), uint8_t(hedef), raw, digerleri));
        }
    }
    return 0;
}

// Closes the gap between the tiles of a segment and the empty column t, keeping their order. The
// right side is tried only if nothing moved on the left. An okey in the first column with t at 6
// is moved to 5, so the new 6 touches it. Returns whether a tile moved.
bool AcmaAlaniModel::PackOkeysAround(const Segment &s, int t)
{
    bool tasindi = false;
    const int satir = s.satir;
    // Nothing can be drawn closer when t has no cell or a single cell on its left, or when the
    // left neighbour is filled. Testing the edge first keeps dolu from reading the zone before it.
    if (!(t == s.ilk || t - 1 == s.ilk || dolu(t - 1, satir))) {
        int hedef = t - 1;
        // Walks from t outward, so hedef never falls behind k and a moved tile lands in a cell
        // that is empty or was just vacated.
        for (int k = t - 1; k >= s.ilk; --k)
            if (dolu(k, satir)) {
                if (k != hedef) {
                    tasiTasi(k, satir, hedef);
                    tasindi = true;
                }
                --hedef;
            }
    }
    if (!tasindi && !(t == s.son || t + 1 == s.son || dolu(t + 1, satir))) {
        int hedef = t + 1;
        for (int k = t + 1; k <= s.son; ++k)
            if (dolu(k, satir)) {
                if (k != hedef) {
                    tasiTasi(k, satir, hedef);
                    tasindi = true;
                }
                ++hedef;
            }
    }
    return tasindi;
}

// A trial run of PlaceTileInSegment for run halves; change the rules in both places together, or
// tiles get marked as addable and then refused. An empty half gives false, since this is about
// joining a meld. tassay is filled in even when the answer is false.
bool AcmaAlaniModel::CanAddToSegment(TRakamRenk raw, const Segment &s, int &tassay) const
{
    const int n = SegmentTileCount(s);
    tassay = n;
    if (n == 0 || n == 13)
        return false;
    if (okeyMi(raw))
        return !(n == 4 && SegmentIsSet(s));
    const int T = NumberColumn(s, raw);
    if (T < s.ilk || T > s.son)
        return false;
    const TRakamRenk v = deger(raw);
    if (dolu(T, s.satir)) {
        if (!SegmentOkeylerdenMi(s) && !FitsSetInSegment(s, v))
            return false;
        if (n == 4)
            return false;
        return FreeColumnRightOfBlock(s) >= 0 || FreeColumnLeftOfBlock(s) >= 0;
    }
    if (SegmentOkeylerdenMi(s))
        return true;
    const PerBilgi k = SegmentKind(s);
    if (k.tur != 0 || k.ilkRakam != 0) {
        if (k.tur == 0 && v.renk != k.ilkRenk && v.rakam != k.ilkRakam)
            return false;
        if (k.tur == 1 && (v.rakam != k.ilkRakam || v.renk == k.ilkRenk))
            return false;
        if (k.tur == 2 && (v.renk != k.ilkRenk || v.rakam == k.ilkRakam))
            return false;
    }
    if (T == s.ilk)
        return dolu(T + 1, s.satir);
    if (T == s.son)
        return dolu(T - 1, s.satir);
    return dolu(T - 1, s.satir) || dolu(T + 1, s.satir);
}

// Reports the first half row that takes the tile and already holds at least tassaykosul tiles,
// going through the first half's rows before the second's. The three outputs are written only on
// success.
bool AcmaAlaniModel::BuTasislertasti(TRakamRenk raw, int &tassay, int &bolgeno, int &satirno, int tassaykosul) const
{
    for (int bolge = 1; bolge <= 2; ++bolge) {
        const int ilk = bolge == 1 ? kIlkYariBas : kIkinciYariBas;
        for (int satir = 1; satir <= kSatir; ++satir) {
            int say = 0;
            if (CanAddToSegment(raw, {ilk, ilk + 12, satir}, say) && say >= tassaykosul) {
                tassay = say;
                bolgeno = bolge;
                satirno = satir;
                return true;
            }
        }
    }
    return false;
}

void AcmaAlaniModel::MarkAddableRackTiles(IstakaModel &istaka) const
{
    for (const TPerlerBaslangicBitis &g : istaka.TumPerleriBaslangicBitisListeOlarakVer())
        for (int c = g.baslangic; c <= g.bitis; ++c) {
            const OkeyTile *t = istaka.TasVer(g.kat, c);
            if (!t || t->ters)
                continue;
            int say = 0, bolge = 0, satir = 0;
            OkeyTile yeni = *t;
            // Three outcomes: no place switches the mark off, a meld of three or more switches it
            // on, and a first match of one or two tiles leaves the mark as it was.
            if (!BuTasislertasti(t->deger(), say, bolge, satir, 0))
                yeni.isler = false;
            else if (say >= 3)
                yeni.isler = true;
            if (yeni.isler != t->isler)
                istaka.tasiGuncelle(yeni);
        }
}

// Joins melds of three or more tiles only. The column passed on is a free end, left if possible:
// an okey lands there, while a numbered tile is sent to its own place by PlaceTileInSegment.
bool AcmaAlaniModel::AddRackTileToMeld(IstakaModel &istaka, const OkeyTile &tas)
{
    int say = 0, bolge = 0, satir = 0;
    if (!BuTasislertasti(tas.deger(), say, bolge, satir, 3))
        return false;
    const int ilk = bolge == 1 ? kIlkYariBas : kIkinciYariBas;
    const Segment s{ilk, ilk + 12, satir};
    int sutun = FreeColumnLeftOfBlock(s);
    if (sutun < 0)
        sutun = FreeColumnRightOfBlock(s);
    if (sutun < 0)
        return false;
    int hata = 0;
    return AcmaAlaninaAtProc(istaka, tas.id, sutun, satir, hata);
}

// Grows a run outward from one end until the next number is missing on the rack: for 4, 5, 6 and
// sol it looks for a 3, then a 2. liste mirrors the rack and must be shortened with each laid
// tile; the loop ends at one remaining tile, so the last one stays. Okeys are not spent here.
bool AcmaAlaniModel::ExtendRunFromRack(IstakaModel &istaka, std::vector<OkeyTile> &liste, bool sol, const Segment &s)
{
    const int renk = SegmentRunColour(s);
    int x = sol ? FreeColumnLeftOfBlock(s) : FreeColumnRightOfBlock(s);
    if (x < 0)
        return false;
    bool ekledi = false;
    while (liste.size() >= 2 && x >= s.ilk && x <= s.son) {
        bool koydu = false;
        for (size_t i = 0; i < liste.size(); ++i) {
            const OkeyTile t = liste[i];
            if (okeyMi(t.deger()))
                continue;
            const TRakamRenk v = deger(t.deger());
            if (v.renk != renk || v.rakam != x - s.ilk + 1)
                continue;
            int hata = 0;
            if (AcmaAlaninaAtProc(istaka, t.id, x, s.satir, hata)) {
                liste.erase(liste.begin() + long(i));
                koydu = true;
                ekledi = true;
                break;
            }
        }
        if (!koydu)
            break;
        x = sol ? x - 1 : x + 1;
    }
    return ekledi;
}

// Adds rack tiles to the melds in three steps: runs are extended first, then each remaining
// numbered tile is tried anywhere, and okeys come up only if both steps added nothing. The out
// flag says that an okey was added or that a decision about one is due.
bool AcmaAlaniModel::IsleProc(IstakaModel &istaka, int &hata, bool &okeyiSordumVeyaIsledim,
                              bool sadeceOkeyIslerseHepsiniIsle)
{
    hata = 0;
    okeyiSordumVeyaIsledim = false;
    if (!cektim()) {
        hata = 8;
        return false;
    }
    int seriTas = 0;
    for (int c = 1; c <= kIkinciYariSon; ++c)
        for (int r = 1; r <= kSatir; ++r)
            seriTas += dolu(c, r) ? 1 : 0;
    if (seriTas < 3) {
        hata = 49;
        return false;
    }
    if (acti() == 0 && !RunOpeningComplete() && !PairOpeningComplete()) {
        // Tells apart a player who has laid nothing from one whose opening is not complete yet.
        hata = m_oTur.empty() ? 30 : 15;
        return false;
    }
    if (istaka.TasSayisiVer() == 1) {
        hata = 23;
        return false;
    }
    std::vector<OkeyTile> liste = istaka.TumTaslariVer(false);
    bool ekledi = false;
    for (int ilk : {kIlkYariBas, kIkinciYariBas})
        for (int satir = 1; satir <= kSatir && liste.size() >= 2; ++satir) {
            const Segment s{ilk, ilk + 12, satir};
            // SegmentIsSet also holds for one real tile among okeys, so such groups are passed
            // over here and left to the tile by tile step below.
            if (GrupTasSayisi(s) < 3 || SegmentIsSet(s))
                continue;
            ekledi |= ExtendRunFromRack(istaka, liste, true, s);
            if (liste.size() >= 2)
                ekledi |= ExtendRunFromRack(istaka, liste, false, s);
        }
    // After an erase the next tile slides into index i, so i advances only when a tile is passed
    // over.
    for (size_t i = 0; i < liste.size() && liste.size() >= 2;) {
        if (okeyMi(liste[i].deger()) || !AddRackTileToMeld(istaka, liste[i])) {
            ++i;
            continue;
        }
        liste.erase(liste.begin() + long(i));
        ekledi = true;
    }
    if (!ekledi && istaka.BuldugunIlkOkeyiVer() && istaka.TasSayisiVer() >= 2) {
        if (!benimMi(istaka)) {
            // A computer seat never asks and never touches the player's rack.
            if (sadeceOkeyIslerseHepsiniIsle) {
                for (const OkeyTile &ok : istaka.OkeyleriVer()) {
                    if (istaka.TasSayisiVer() < 2 || !AddRackTileToMeld(istaka, ok))
                        break;
                    okeyiSordumVeyaIsledim = true;
                    ekledi = true;
                }
            } else {
                okeyiSordumVeyaIsledim = true;
            }
        } else {
            // The answer arrives later through OkeyAddConfirmed. This call still ends with text 50
            // in hata, so callers must look at the flag before showing it.
            okeyiSordumVeyaIsledim = true;
            if (IAcmaAlaniBaglam *b = masa("the okey question"))
                b->okeyIsleSor();
        }
    }
    if (!ekledi)
        hata = 50;
    return ekledi;
}

// Handles the answer to the question asked in IsleProc. The rack and the turn may have changed
// meanwhile, so the conditions are tested again and the okey is looked up anew.
bool AcmaAlaniModel::OkeyAddConfirmed(bool tamam, const QString &id)
{
    if (!tamam || id != QLatin1String("okeyiisle") || !m_benim)
        return false;
    // The answer may come after the turn moved on: only the player's own turn, after drawing.
    if (!siraBende())
        return false;
    if (!cektim())
        return false;
    IstakaModel &istaka = const_cast<IstakaModel &>(*m_benim);
    if (istaka.TasSayisiVer() < 2)
        return false;
    const OkeyTile *ok = istaka.BuldugunIlkOkeyiVer();
    if (!ok)
        return false;
    const OkeyTile kopya = *ok;
    return AddRackTileToMeld(istaka, kopya);
}

// Tries to win an okey from the area first, and adds rack tiles only if that fails. When a
// question was put, no error is shown; otherwise both reasons are joined if the swap had one too.
bool AcmaAlaniModel::IsleButonu()
{
    if (!m_benim)
        return false;
    IstakaModel &istaka = const_cast<IstakaModel &>(*m_benim);
    int a = 0;
    if (YerdekiOkeyiAl(istaka, a))
        return true;
    int b = 0;
    bool soruldu = false;
    if (IsleProc(istaka, b, soruldu, false))
        return true;
    if (!soruldu) {
        if (a != 0)
            balonMetin(OkeyMessageText(b, 1) + QStringLiteral(" / ") + OkeyMessageText(a, 1), kBalonRet);
        else if (b != 0)
            balon(b, kBalonRet);
    }
    return false;
}

bool AcmaAlaniModel::YerdekiOkeyiAl(IstakaModel &istaka, int &hata)
{
    hata = 0;
    for (int c = 1; c <= kSutun; ++c)
        for (int r = 1; r <= kSatir; ++r) {
            const AlanHucre &hc = h(c, r);
            if (hc.tas.bos() || !okeyMi(hc.tas.deger()))
                continue;
            // hata is not cleared between okeys, so a reason found at one survives when a later
            // one fails without giving its own.
            if (SwapFloorOkey(istaka, c, r, hata)) {
                hata = 0;
                return true;
            }
        }
    return false;
}

// Exchanges an okey from an earlier meld for the rack tile it stands for. The values that could
// take its place are gathered in adaylar, then the rack is searched for the first tile that
// matches.
bool AcmaAlaniModel::SwapFloorOkey(IstakaModel &istaka, int sutun, int satir, int &hata)
{
    const OkeyTile okeyTas = h(sutun, satir).tas;
    if (okeyTas.turu != TTAcmaAlani || !okeyMi(okeyTas.deger()))
        return false;
    if (!cektim()) {
        hata = 8;
        return false;
    }
    const bool acmamis = acti() == 0;
    if (acmamis) {
        if (m_oTur.empty()) {
            hata = 30;
            return false;
        }
        // Passing true keeps the opening limit in force even with a nearly empty rack.
        if (!YereActigimTaslarUygunmu(true, istaka)) {
            hata = 15;
            return false;
        }
    }
    if (YereActiklarimicindemi(okeyTas.id))
        return false;

    const Segment seg = segmentVer(sutun, satir);
    std::vector<TRakamRenk> adaylar;
    int tur = 0;
    if (seg.cift()) {
        const int es = sutun == seg.ilk ? seg.son : seg.ilk;
        if (dolu(es, satir))
            adaylar.push_back(deger(h(es, satir).tas.deger()));
        tur = 3;
    } else {
        const PerBilgi k = SegmentKind(seg);
        tur = k.tur;
        // Adds the set's number in each colour not present in the block and returns how many are
        // missing; 4 means no real tile was found.
        auto eksikRenkler = [&]() {
            std::array<bool, 5> var{};
            int bas, sonraki;
            if (grupSinirlari(seg, bas, sonraki)) {
                const int bitis = sonraki < 0 ? seg.son : sonraki - 1;
                for (int c = bas; c <= bitis; ++c) {
                    const TRakamRenk raw = h(c, satir).tas.deger();
                    if (!okeyMi(raw)) {
                        const TRakamRenk v = deger(raw);
                        if (v.renk >= 1 && v.renk <= 4)
                            var[v.renk] = true;
                    }
                }
            }
            int eksik = 0;
            for (int renk = 1; renk <= 4; ++renk)
                if (!var[renk]) {
                    ++eksik;
                    if (k.ilkRakam != 0)
                        adaylar.push_back({uint8_t(k.ilkRakam), uint8_t(renk)});
                }
            return eksik;
        };
        const int hucreRakam = sutun - seg.ilk + 1;
        if (k.tur == 1) {
            eksikRenkler();
        } else if (k.tur == 0) {
            const int eksik = eksikRenkler();
            // One real tile among okeys may be a set or a run, so both readings are offered. For a
            // 5 of colour 2 in column 5 and an okey in column 6, the candidates are 5 in colours
            // 1, 3 and 4, and 6 in colour 2.
            if (eksik < 4 && k.ilkRenk != 0)
                adaylar.push_back({uint8_t(hucreRakam), uint8_t(k.ilkRenk)});
        } else {
            adaylar.push_back({uint8_t(hucreRakam), uint8_t(k.ilkRenk)});
        }
        // Three tiles leave the okey's identity open: 7s in colours 1 and 3 could be joined by
        // colour 2 or 4. A run is exempt, as the column settles the number.
        if ((tur == 0 || tur == 1) && GrupTasSayisi(seg) == 3) {
            hata = 31;
            return false;
        }
    }
    if (adaylar.empty())
        return false;
    if (adaylar.size() > 4)
        adaylar.resize(4);

    const TRakamRenk soldan = m_b ? m_b->soldanAlinan() : kTasYok;
    for (const OkeyTile &t : istaka.TumTaslariVer(false)) {
        if (okeyMi(t.deger()))
            continue;
        const TRakamRenk v = deger(t.deger());
        if (std::find(adaylar.begin(), adaylar.end(), v) == adaylar.end())
            continue;
        // Before opening, the tile reported by soldanAlinan() may not be given away when the rack
        // has no second copy. The search goes on, so another candidate can still succeed and clear
        // the reason.
        if (t.deger() == soldan && acmamis && istaka.BuTastanKacTaneVar(t.deger()) <= 1) {
            hata = 29;
            continue;
        }
        // Swap: the rack tile goes to the okey's cell, the okey to the rack tile's cell.
        const TSatirSutun raf = istaka.hucresiniBul(t.id);
        OkeyTile yeniAlan = t;
        yeniAlan.turu = TTAcmaAlani;
        yeniAlan.ters = false;
        yeniAlan.isler = false;
        OkeyTile yeniRaf = okeyTas;
        yeniRaf.turu = TTIstaka;
        yeniRaf.ters = true;
        yeniRaf.isler = false;
        // The okey takes over the exact rack cell of the tile given away, so that cell is emptied
        // first and the rest of the rack keeps its layout.
        istaka.BuSatirSutunuNilYap(raf.satir, raf.sutun);
        istaka.BuSatirSutunaTasiKoy(raf.satir, raf.sutun, yeniRaf);
        // The cell keeps its light: the tile that now stands there was not laid this turn.
        AlanHucre &hc = h(sutun, satir);
        hc.tas = yeniAlan;
        gonder(OkeyPaket::YerOkeyiDegistir(uint8_t(sutun), uint8_t(satir), t.deger()));
        hata = 0;
        return true;
    }
    if (hata == 0)
        hata = 32;
    return false;
}

// Takes back everything laid this turn, with a penalty when cezaliMi() holds and three or more
// tiles were down. Okeys swapped in from the area are not part of this, since swaps never enter
// m_oTur.
bool AcmaAlaniModel::GeriToplaOrtak(IstakaModel &istaka)
{
    if (m_oTur.empty())
        return false;
    const bool cezali = m_b && m_b->cezaliMi();
    const uint8_t ceza = (m_oTur.size() >= 3 && cezali) ? 1 : 0;
    // The rack gets copies while the cells still hold the tiles; OTurAcilanlariYokEt then empties
    // those cells and the list, so it has to come last.
    for (TileId id : m_oTur) {
        const TSatirSutun ss = hucresiniBul(id);
        if (!ss.gecerli())
            continue;
        OkeyTile t = h(ss.sutun, ss.satir).tas;
        t.turu = TTIstaka;
        t.isler = false;
        t.ters = okeyMi(t.deger());
        istaka.BosYereTasEkle(t);
    }
    OTurAcilanlariYokEt();
    if (ceza)
        if (IAcmaAlaniBaglam *b = masa("the classic penalty"))
            b->klasikCezaYedi();
    gonder(OkeyPaket::GeriTopla(ceza));
    return true;
}

// Looks at the whole segment, so a tile beyond a gap counts as well.
bool AcmaAlaniModel::TileHasNeighbourInSegment(int sutun, int satir) const
{
    const Segment s = segmentVer(sutun, satir);
    for (int c = s.ilk; c <= s.son; ++c)
        if (c != sutun && dolu(c, satir))
            return true;
    return false;
}

// Takes back the last laid tile, and only while it stands alone in its segment; otherwise text 21
// is shown and mesajgosterdi tells the caller so. An id whose tile has left the grid is just
// removed from the list, with no packet and a false result.
bool AcmaAlaniModel::GeriAlProc(IstakaModel &istaka, bool &mesajgosterdi)
{
    mesajgosterdi = false;
    if (m_oTur.empty())
        return false;
    const TSatirSutun ss = hucresiniBul(m_oTur.back());
    if (!ss.gecerli()) {
        m_oTur.pop_back();
        return false;
    }
    if (TileHasNeighbourInSegment(ss.sutun, ss.satir)) {
        balon(21, kBalonKisa);
        mesajgosterdi = true;
        return false;
    }
    OkeyTile t = h(ss.sutun, ss.satir).tas;
    t.turu = TTIstaka;
    t.isler = false;
    t.ters = okeyMi(t.deger());
    istaka.SoluSagiBosYereTasEkle(t);
    h(ss.sutun, ss.satir) = AlanHucre{};
    m_oTur.pop_back();
    gonder(OkeyPaket::BirTasGeriAl());
    return true;
}

// True means the press was on an okey from an earlier meld and has been answered with a balloon.
// Okeys laid this turn and ordinary tiles give false, as does a press out of turn or before
// drawing.
bool AcmaAlaniModel::AcmaAlaniOkeyMouseDownMu(int sutun, int satir)
{
    if (!siraBende())
        return false;
    if (!cektim())
        return false;
    const OkeyTile *t = TasVer(sutun, satir);
    if (!t || !okeyMi(t->deger()) || YereActiklarimicindemi(t->id))
        return false;
    balon(28, kBalonOkeyBasma);
    return true;
}

} // namespace acma
