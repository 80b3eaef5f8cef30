/*
 * Rebuilds, searches and rearranges the two rows of a rack, and judges what lies on them.
 * yerlesimAyarla has to run first: until then the rows have no cells, so drops are refused and
 * searches come back empty. A dropped tile goes from a surface point to a cell through
 * EkranToSatirSutun, and then into the cell or into a space made by shifting its neighbours. The
 * group queries and both scoring methods share one scan, grupTara, which reports each unbroken run
 * of tiles. Wherever a value or an okey matters, the okey is asked from the piles model at that
 * moment, so the same cells can answer differently once it changes.
 */
#include "okey_core/model/IstakaModel.h"

#include "okey_core/model/MeldChecks.h"
#include "common/Rounding.h"

#include <cstdlib>

// The piles pointer is only borrowed: the piles model has to outlive this one or be replaced
// through setPiles.
IstakaModel::IstakaModel(TOkeyOyunTur tur, const CekilecekVeAtilanTaslarModel *piles) : m_tur(tur), m_piles(piles) {}

// Read afresh on each call and not cached, so a change of okey in the piles needs no notice to the
// rack.
TRakamRenk IstakaModel::okeyDegeri() const
{
    return m_piles ? m_piles->OkeyRakamRenkVer() : kOkeyBilinmiyor;
}

// Drops whatever the cells held. To lay out a rack that already has tiles, use yerlesimiDegistir,
// which carries them over. A negative n gives empty rows.
void IstakaModel::yerlesimAyarla(const RackGeometry &g)
{
    m_g = g;
    const int n = g.n > 0 ? g.n : 0;
    for (auto &k : m_katlar)
        k.assign(size_t(n), OkeyTile{});
}

// With an unchanged cell count only the geometry is replaced. Otherwise tiles past the new end are
// collected, the rows are resized and the collected tiles refill the gaps. Going from 14 to 12
// cells, for instance, moves only the tiles of cells 12 and 13 in each row.
bool IstakaModel::yerlesimiDegistir(const RackGeometry &g)
{
    const size_t n = size_t(g.n > 0 ? g.n : 0);
    if (n != m_katlar[0].size()) {
        // Tested before anything is touched, which is what leaves the rack unchanged on false. It
        // also guarantees that each displaced tile finds an empty cell below.
        if (size_t(TasSayisiVer()) > 2 * n)
            return false;
        // Must be filled before resize cuts the cells off, or their tiles would be lost.
        std::vector<OkeyTile> tasan;
        for (auto &k : m_katlar) {
            for (size_t c = n; c < k.size(); ++c)
                if (!k[c].bos())
                    tasan.push_back(k[c]);
            k.resize(n);
        }
        auto bos = tasan.begin();
        for (auto &k : m_katlar)
            for (OkeyTile &h : k)
                if (bos != tasan.end() && h.bos())
                    h = *bos++;
    }
    // Stored together with the resized rows: other methods use m_g.n as the row length, so the two
    // must agree.
    m_g = g;
    return true;
}

// Checks against the real row size, not m_g.n. The row number is tested first because it indexes
// m_katlar.
bool IstakaModel::hucreGecerli(int satir, int sutun) const
{
    return (satir == 1 || satir == 2) && sutun >= 0 && sutun < int(m_katlar[satir - 1].size());
}

// ---------------------------------------------------------------------------- coordinates

TNoktaSingle IstakaModel::EkranToIstaka(float ekrX, float ekrY) const
{
    return {ekrX - m_g.X - float(m_g.solsagW), ekrY - m_g.Y};
}

// Covers the centre only, without the side strip of width solsagW. All four borders count as
// inside.
bool IstakaModel::IstakaninTasAlaniIcindeMi(float ekrX, float ekrY) const
{
    const float sol = m_g.X + float(m_g.solsagW);
    return sol <= ekrX && ekrX <= sol + m_g.ortaW && m_g.Y <= ekrY && ekrY <= m_g.Y + m_g.ortaH;
}

// Works in rack coordinates: the height selects the row, the distance from the left selects the
// cell. The TasW guard also protects the division further down.
TSatirSutun IstakaModel::EkranToSatirSutun(float ekrX, float ekrY) const
{
    if (!satirlarVar() || m_g.TasW <= 0 || !IstakaninTasAlaniIcindeMi(ekrX, ekrY))
        return {};
    const TNoktaSingle p = EkranToIstaka(ekrX, ekrY);
    const float k = m_g.TasIstakaSatirindanNekadarKucuk;
    const float m = m_g.istakaOrtaCizgiH;
    if (p.X < 0 || p.Y < 0)
        return {};
    // Each row starts with a strip of height k that belongs to no cell. With k = 5 and m = 60,
    // heights 0 to 5 (5 excluded) and those between 60 and 65 give no cell.
    if (!((k <= p.Y && p.Y <= m) || (m + k <= p.Y && p.Y <= m_g.ortaH)))
        return {};
    const int satir = p.Y < m ? 1 : 2;
    // Rounds to a whole unit before dividing, so a cell begins half a unit early: with TasW = 50,
    // X = 99.4 gives cell 1 and X = 99.6 gives cell 2.
    const int sutun = RoundToInt(p.X) / m_g.TasW;
    if (sutun >= m_g.n)
        return {}; // the last half unit of the centre would round to cell n: outside
    return {satir, sutun};
}

// The way back from EkranToSatirSutun, giving the tile's top left corner. With X = 10, solsagW =
// 20 and TasW = 50, cell 3 starts at 180. An invalid cell gives the default point (-1, -1), which
// the drop code tests for.
TNoktaSingle IstakaModel::SatirSutunToEkranTasXY(int satir, int sutun) const
{
    if (!hucreGecerli(satir, sutun))
        return {};
    const float x = float(sutun * m_g.TasW) + m_g.X + float(m_g.solsagW);
    const float k = m_g.TasIstakaSatirindanNekadarKucuk;
    const float y = satir == 1 ? m_g.Y + k : m_g.Y + m_g.istakaOrtaCizgiH + k;
    return {x, y};
}

// ---------------------------------------------------------------------------- cells

const OkeyTile *IstakaModel::TasVer(int satir, int sutun) const
{
    // Null stands for both an invalid and an empty cell. The pointer refers to the cell, not to
    // the tile: after a shift it may show another tile, and a new layout can leave it dangling.
    if (!hucreGecerli(satir, sutun))
        return nullptr;
    const OkeyTile &t = kat(satir)[size_t(sutun)];
    return t.bos() ? nullptr : &t;
}

OkeyTile *IstakaModel::TasVer(int satir, int sutun)
{
    if (!hucreGecerli(satir, sutun))
        return nullptr;
    OkeyTile &t = kat(satir)[size_t(sutun)];
    return t.bos() ? nullptr : &t;
}

TSatirSutun IstakaModel::hucresiniBul(TileId id) const
{
    // kNoTileId names no tile, so it must not be matched against the cells.
    if (id == kNoTileId)
        return {};
    for (int s = 1; s <= 2; ++s)
        for (size_t c = 0; c < kat(s).size(); ++c)
            if (kat(s)[c].id == id)
                return {s, int(c)};
    return {};
}

TSatirSutun IstakaModel::TasOncekiKonumdanSatirSutunVer(const OkeyTile &tas) const
{
    // A tile of another kind did not come from a cell, so there is nothing to clear when it is
    // placed.
    if (tas.turu != TTIstaka)
        return {};
    return hucresiniBul(tas.id);
}

// ---------------------------------------------------------------------------- placing

bool IstakaModel::BuSatirSutunaTasiKoy(int satir, int sutun, const OkeyTile &tas)
{
    // Overwrites whatever the cell holds, so the caller must have moved that tile away first. An
    // empty tile is refused; clearing is done by BuSatirSutunuNilYap.
    if (!hucreGecerli(satir, sutun) || tas.bos())
        return false;
    kat(satir)[size_t(sutun)] = tas;
    return true;
}

bool IstakaModel::BuSatirSutunuNilYap(int satir, int sutun)
{
    if (!hucreGecerli(satir, sutun))
        return false;
    kat(satir)[size_t(sutun)] = OkeyTile{};
    return true;
}

bool IstakaModel::tasiGuncelle(const OkeyTile &tas)
{
    const TSatirSutun h = hucresiniBul(tas.id);
    if (!h.gecerli())
        return false;
    kat(h.satir)[size_t(h.sutun)] = tas;
    return true;
}

// Returns the cell that was emptied, or (-1, -1) when the tile was not on the rack. The other
// tiles stay where they are.
TSatirSutun IstakaModel::buTasiIstakadanCikart(TileId id)
{
    const TSatirSutun h = hucresiniBul(id);
    if (h.gecerli())
        BuSatirSutunuNilYap(h.satir, h.sutun);
    return h;
}

TSatirSutun IstakaModel::BosYereTasEkle(OkeyTile tas)
{
    if (tas.bos())
        return {};
    for (int s = 1; s <= 2; ++s)
        for (size_t c = 0; c < kat(s).size(); ++c)
            if (kat(s)[c].bos()) {
                // tas is a copy, so the caller's tile is not turned, only the one stored on the
                // rack.
                if (okeyMi(tas))
                    tas.ters = true;
                kat(s)[c] = tas;
                return {s, int(c)};
            }
    return {};
}

// Looks for a place where the new tile joins no group. With tiles on cells 0 to 2 and the rest of
// row 1 empty, cell 3 touches a tile and cell 4 is taken.
TSatirSutun IstakaModel::SoluSagiBosYereTasEkle(OkeyTile tas)
{
    if (tas.bos())
        return {};
    for (int s = 1; s <= 2; ++s) {
        const auto &k = kat(s);
        const int n = int(k.size());
        for (int c = 0; c < n; ++c) {
            if (!k[size_t(c)].bos())
                continue;
            const bool solBos = c == 0 || k[size_t(c - 1)].bos();
            const bool sagBos = c == n - 1 || k[size_t(c + 1)].bos();
            if (solBos && sagBos) {
                if (okeyMi(tas))
                    tas.ters = true;
                kat(s)[size_t(c)] = tas;
                return {s, c};
            }
        }
    }
    // Reached only after both rows had no isolated cell, so an isolated cell in row 2 is preferred
    // to a touching one in row 1.
    return BosYereTasEkle(tas);
}

// Finds the first run of empty cells long enough for perBoy tiles plus the requested empty
// margins. The output arguments are written only on true.
bool IstakaModel::PerIcinBosYerVer(int perBoy, bool soluBosOlsun, bool sagiBosOlsun, int &satir,
                                 int &perSutun) const
{
    const int n = m_g.n;
    const int need = perBoy + (soluBosOlsun ? 1 : 0) + (sagiBosOlsun ? 1 : 0);
    if (perBoy <= 0 || need > n || !satirlarVar())
        return false;
    for (int s = 1; s <= 2; ++s) {
        // bas is where the current empty run starts and boy its length so far; a tile resets the
        // run.
        int bas = 0, boy = 0;
        for (int c = 0; c < n; ++c) {
            if (!kat(s)[size_t(c)].bos()) {
                boy = 0;
                continue;
            }
            if (boy == 0)
                bas = c;
            ++boy;
            // A row end can stand in for one margin. For three tiles with both margins need is 5,
            // yet the four empty cells 0..3 are enough: the tiles take 0..2 and cell 3 is the
            // right margin. Likewise 10..13 in a row of 14 puts them on 11..13.
            const bool bulundu = boy >= need || (boy == need - 1 && sagiBosOlsun && c == n - 1) ||
                                 (boy == need - 1 && soluBosOlsun && bas == 0);
            if (bulundu) {
                satir = s;
                // Skips the left margin cell, unless the run starts at the row's end and needs
                // none.
                perSutun = (soluBosOlsun && bas != 0) ? bas + 1 : bas;
                return true;
            }
        }
    }
    return false;
}

// On an occupied cell the neighbours are shifted towards the nearest suitable free cell of the
// same row. All refusals come before the first change, so false leaves the rack as it was.
bool IstakaModel::TasinanTasiBiraktimIstakayaKoy(const OkeyTile &tas, float ekrX, float ekrY)
{
    if (!satirlarVar() || tas.bos())
        return false;
    // A drop at or below this height is lifted to 3 units above it, so that it can still reach the
    // rack.
    const float alt = float(m_g.ekranH - m_g.altH);
    if (ekrY >= alt)
        ekrY = alt - 3;
    const TSatirSutun h = EkranToSatirSutun(ekrX, ekrY);
    if (!h.gecerli())
        return false;
    // Taken before any shift, because shifting may overwrite the tile's old cell.
    const TSatirSutun once = TasOncekiKonumdanSatirSutunVer(tas);
    auto &k = kat(h.satir);
    const int n = int(k.size());
    const int col = h.sutun;
    OkeyTile &hedef = k[size_t(col)];

    // The stored copy becomes a rack tile, which lets the next drag find the cell it came from.
    OkeyTile yeni = tas;
    yeni.setTuru(TTIstaka);

    if (hedef.bos()) {
        if (!(SatirSutunToEkranTasXY(h.satir, col) != TNoktaSingle{}))
            return false;
        if (once.gecerli())
            BuSatirSutunuNilYap(once.satir, once.sutun);
        BuSatirSutunaTasiKoy(h.satir, col, yeni);
        return true;
    }
    if (hedef.id == tas.id)
        return true; // dropped on its own cell: it goes back where it was

    // The dragged tile's own cell counts as free, since the tile is about to leave it.
    const auto serbest = [&](int c) { return k[size_t(c)].bos() || k[size_t(c)].id == tas.id; };
    const auto doluBaska = [&](int c) { return !k[size_t(c)].bos() && k[size_t(c)].id != tas.id; };

    int sag = -1;
    bool sagKapatan = false;
    for (int c = col + 1; c < n; ++c)
        if (serbest(c)) {
            sag = c;
            break;
        }
    // True when filling this empty cell would push the shifted tiles against another group. The
    // dragged tile's own cell does not count as such a gap.
    if (sag >= 0)
        sagKapatan = k[size_t(sag)].bos() && sag != n - 1 && doluBaska(sag + 1);

    int sol = -1;
    bool solKapatan = false;
    // The left side matters only if the right has no free cell or would join two groups.
    if (sag < 0 || sagKapatan) {
        for (int c = col - 1; c >= 0; --c)
            if (serbest(c)) {
                sol = c;
                break;
            }
        if (sol >= 0)
            solKapatan = k[size_t(sol)].bos() && sol != 0 && doluBaska(sol - 1);
    }

    // Right is preferred, except when it closes a gap and left does not. Dropping X on cell 4 with
    // A B C on 3..5, D on 7 and the rest empty: right would push C against D, so A and B move to 2
    // and 3 and X lands on 4.
    bool sagaKaydir;
    if (sag < 0 && sol < 0)
        return false;
    if (sag < 0)
        sagaKaydir = false;
    else if (sol < 0)
        sagaKaydir = true;
    else
        sagaKaydir = !(sagKapatan && !solKapatan);

    if (SatirSutunToEkranTasXY(h.satir, col) == TNoktaSingle{})
        return false;
    // Copying starts at the free cell and works back to the target, so no tile is overwritten
    // before it has been copied. The target still holds its old tile afterwards and is overwritten
    // below.
    if (sagaKaydir) {
        for (int c = sag; c > col; --c)
            k[size_t(c)] = k[size_t(c - 1)];
    } else {
        for (int c = sol; c < col; ++c)
            k[size_t(c)] = k[size_t(c + 1)];
    }
    // The identity is checked again because the shift may have filled the old cell with another
    // tile; clearing it blindly would lose that tile.
    if (once.gecerli()) {
        const OkeyTile *o = TasVer(once.satir, once.sutun);
        if (o && o->id == tas.id && !(once.satir == h.satir && once.sutun == col))
            BuSatirSutunuNilYap(once.satir, once.sutun);
    }
    BuSatirSutunaTasiKoy(h.satir, col, yeni);
    return true;
}

// Returns the group's near end in bas and its far end in son, so bas is the larger one for a group
// on the left. BasilanBoslugaKaydir expects its two cells in that order.
TBasSonIndis IstakaModel::BoslugaTikladimKaydirilacagiBul(int satir, int sutun) const
{
    if (!hucreGecerli(satir, sutun) || TasVer(satir, sutun))
        return {};
    const auto &k = kat(satir);
    const int n = int(k.size());

    // Looks one way from the tapped cell, allowing at most one more empty cell before the group.
    // Gives the group's near cell, or -1, and reports the gap (0 or 1) and the group's length.
    const auto aday = [&](int yon, int &mesafe, int &boy) -> int {
        int c = sutun + yon;
        mesafe = 0;
        if (c >= 0 && c < n && k[size_t(c)].bos()) {
            mesafe = 1;
            c += yon;
        }
        if (c < 0 || c >= n || k[size_t(c)].bos())
            return -1;
        boy = 0;
        for (int j = c; j >= 0 && j < n && !k[size_t(j)].bos(); j += yon)
            ++boy;
        return c;
    };
    int dr = 0, sr = 0, dl = 0, sl = 0;
    const int sag = aday(+1, dr, sr);
    const int sol = aday(-1, dl, sl);
    // The nearer group wins, then the longer one, and on a full tie the right one.
    int bas;
    if (sag < 0 && sol < 0)
        return {};
    if (sag < 0)
        bas = sol;
    else if (sol < 0)
        bas = sag;
    else if (dr != dl)
        bas = dr < dl ? sag : sol;
    else if (sr != sl)
        bas = sr > sl ? sag : sol;
    else
        bas = sag;
    // A single tile on cell 0 has no other end and gives -1; it is then its own far end.
    int son = perinDigerSutununuBul(satir, bas);
    if (son < 0)
        son = bas;
    return {bas, son};
}

// From a group's right end this walks to its left end; from any other tile of the group it walks
// to the right end. A single tile gives its own cell, except on cell 0, where the answer is -1.
int IstakaModel::perinDigerSutununuBul(int satir, int e) const
{
    if (!hucreGecerli(satir, e))
        return -1;
    const auto &k = kat(satir);
    const int n = int(k.size());
    if (e == n - 1 || k[size_t(e + 1)].bos()) {
        if (e == 0)
            return -1;
        int c = e;
        while (c - 1 >= 0 && !k[size_t(c - 1)].bos())
            --c;
        return c;
    }
    int c = e;
    while (c + 1 < n && !k[size_t(c + 1)].bos())
        ++c;
    return c;
}

// Moves the group one cell towards the gap. s1 is the end next to the gap and s2 the far end; the
// opposite order is refused.
bool IstakaModel::BasilanBoslugaKaydir(int satir, int bosluk, int s1, int s2)
{
    if (!hucreGecerli(satir, bosluk) || !hucreGecerli(satir, s1) || !hucreGecerli(satir, s2))
        return false;
    auto &k = kat(satir);
    if (bosluk < s1) {
        // A tap further away is pulled to the cell beside the group. With a tap on 5 and a group
        // on 7..9, the gap becomes 6, the tiles end on 6..8 and cell 9 is emptied.
        if (s1 - bosluk > 1)
            bosluk = s1 - 1;
        if (!k[size_t(bosluk)].bos() || s2 < s1)
            return false;
        int sonKaynak = -1;
        for (int c = bosluk; c <= s2 - 1; ++c) {
            if (k[size_t(c + 1)].bos())
                break;
            k[size_t(c)] = k[size_t(c + 1)];
            sonKaynak = c + 1;
        }
        // Empty the last cell a tile left (s2 when the group was whole), never leaving a copy.
        k[size_t(sonKaynak >= 0 ? sonKaynak : s2)] = OkeyTile{};
        return true;
    }
    // The mirror case, for a gap on the right: a tap on 5 with s1 = 3 and s2 = 1 moves the tiles
    // from 1..3 to 2..4.
    if (bosluk > s1) {
        if (bosluk - s1 > 1)
            bosluk = s1 + 1;
        if (!k[size_t(bosluk)].bos() || s1 < s2)
            return false;
        int sonKaynak = -1;
        for (int c = bosluk; c >= s2 + 1; --c) {
            if (k[size_t(c - 1)].bos())
                break;
            k[size_t(c)] = k[size_t(c - 1)];
            sonKaynak = c - 1;
        }
        k[size_t(sonKaynak >= 0 ? sonKaynak : s2)] = OkeyTile{};
        return true;
    }
    return false;
}

std::vector<OkeyTile> IstakaModel::TaslariTemizle()
{
    std::vector<OkeyTile> r;
    for (auto &k : m_katlar)
        for (auto &t : k)
            if (!t.bos()) {
                r.push_back(t);
                t = OkeyTile{};
            }
    return r;
}

// Sets the flag and does not toggle it, so repeated calls change nothing more.
void IstakaModel::OkeyVarsaTersCevir()
{
    for (auto &k : m_katlar)
        for (auto &t : k)
            if (!t.bos() && okeyMi(t))
                t.ters = true;
}

// ---------------------------------------------------------------------------- queries

namespace {
// The result points into the rack, so it shares the limits of the pointers from TasVer. Null means
// that no tile matched.
template <typename K, typename F>
const OkeyTile *ilkBul(const K &katlar, F f)
{
    for (const auto &k : katlar)
        for (const auto &t : k)
            if (!t.bos() && f(t))
                return &t;
    return nullptr;
}
} // namespace

int IstakaModel::TasSayisiVer() const
{
    int n = 0;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            n += t.bos() ? 0 : 1;
    return n;
}

// Adds values, not faces, so a false joker contributes the okey's number.
int IstakaModel::TumTaslarinRakamDegerleriToplaminiVer() const
{
    int s = 0;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            if (!t.bos())
                s += degerVer(t).rakam;
    return s;
}

// Compares the faces as printed. For a count in which a false joker stands for the okey's value,
// use BuRakamRenginDegerindenKacTasVar.
int IstakaModel::BuTastanKacTaneVar(TRakamRenk raw) const
{
    int n = 0;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            n += (!t.bos() && t.deger() == raw) ? 1 : 0;
    return n;
}

const OkeyTile *IstakaModel::BuTastanVer(TRakamRenk raw) const
{
    return ilkBul(m_katlar, [&](const OkeyTile &t) { return t.deger() == raw; });
}

// raw is turned into its value as well, so asking with a false joker's face is the same as asking
// for the okey's value. okeyharic leaves out the tiles that okeyMi accepts.
int IstakaModel::BuRakamRenginDegerindenKacTasVar(TRakamRenk raw, bool okeyharic) const
{
    const TRakamRenk v = rakamRenkDegeri(raw, okeyDegeri());
    int n = 0;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            if (!t.bos() && degerVer(t) == v && !(okeyharic && okeyMi(t)))
                ++n;
    return n;
}

// The piles are asked by tile identity, not by value, so two equal tiles can be judged
// differently. Without piles each tile of that value counts.
int IstakaModel::CikanTaslardanOlmayanBuRakamRenkDegerindenKacTaneVar(TRakamRenk raw) const
{
    const TRakamRenk v = rakamRenkDegeri(raw, okeyDegeri());
    int n = 0;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            if (!t.bos() && degerVer(t) == v && !(m_piles && m_piles->cikanTaslardanMi(t.id)))
                ++n;
    return n;
}

std::vector<OkeyTile> IstakaModel::OkeyleriVer() const
{
    std::vector<OkeyTile> r;
    for (const auto &k : m_katlar)
        for (const auto &t : k)
            if (!t.bos() && okeyMi(t))
                r.push_back(t);
    return r;
}

const OkeyTile *IstakaModel::BuldugunIlkOkeyiVer() const
{
    return ilkBul(m_katlar, [&](const OkeyTile &t) { return okeyMi(t); });
}

const OkeyTile *IstakaModel::BuldugunIlkTasiVer() const
{
    return ilkBul(m_katlar, [](const OkeyTile &) { return true; });
}

const OkeyTile *IstakaModel::okeyOlmayanBuldugunIlkTasiVer() const
{
    return ilkBul(m_katlar, [&](const OkeyTile &t) { return !okeyMi(t); });
}

bool IstakaModel::GostergeOlanTasVarMi() const
{
    if (!m_piles)
        return false;
    return ilkBul(m_katlar, [&](const OkeyTile &t) { return m_piles->BuGostergeMi(t.deger()); }) != nullptr;
}

std::vector<OkeyTile> IstakaModel::TumTaslariVer(bool sirali) const
{
    std::vector<OkeyTile> r;
    // The factor 100 keeps colours apart, as numbers stay below it: colour 2 number 11 gives 211
    // and sorts after colour 1 number 13 with 113.
    const auto anahtar = [&](const OkeyTile &t) {
        const TRakamRenk v = degerVer(t);
        return int(v.renk) * 100 + int(v.rakam);
    };
    for (const auto &k : m_katlar)
        for (const auto &t : k) {
            if (t.bos())
                continue;
            if (!sirali) {
                r.push_back(t);
                continue;
            }
            // Going in front of equal keys means that tiles of the same value end up in reverse
            // rack order.
            const int a = anahtar(t);
            auto it = r.begin();
            while (it != r.end() && anahtar(*it) < a)
                ++it;
            r.insert(it, t);
        }
    return r;
}

// Take care with the arguments: here the first flag empties the rack, while in the overload with a
// single flag it asks for sorting.
std::vector<OkeyTile> IstakaModel::TumTaslariVer(bool istakayiTemizle, bool sirali)
{
    // The copy must be made before the cells are emptied.
    std::vector<OkeyTile> r = static_cast<const IstakaModel *>(this)->TumTaslariVer(sirali);
    if (istakayiTemizle)
        TaslariTemizle();
    return r;
}

std::array<std::vector<OkeyTile>, 4> IstakaModel::RenklereGoreTasGruplariVer() const
{
    std::array<std::vector<OkeyTile>, 4> r;
    for (const auto &k : m_katlar)
        for (const auto &t : k) {
            if (t.bos())
                continue;
            const TRakamRenk v = degerVer(t);
            // Keeps the index within the four lists. A value with another colour, such as the
            // (100, 100) of an unknown okey, goes into none of them.
            if (v.renk >= 1 && v.renk <= 4)
                r[v.renk - 1].push_back(t);
        }
    return r;
}

// Calls f(row, first, last) for each run of adjacent tiles, row 1 first. The tile haric splits a
// run as an empty cell would: with tiles on 0..4 and haric on 2, f gets 0..1 and 3..4. The scan
// cannot be stopped by f, so callers wanting the first match must ignore later calls.
template <typename F>
void IstakaModel::grupTara(TileId haric, F &&f) const
{
    for (int s = 1; s <= 2; ++s) {
        const auto &k = kat(s);
        const int n = int(k.size());
        int bas = -1;
        // Runs one step past the row, where dolu is false, so that a group touching the right end
        // is closed too.
        for (int c = 0; c <= n; ++c) {
            const bool dolu = c < n && !k[size_t(c)].bos() && k[size_t(c)].id != haric;
            if (dolu && bas < 0)
                bas = c;
            if (!dolu && bas >= 0) {
                f(s, bas, c - 1);
                bas = -1;
            }
        }
    }
}

std::vector<OkeyTile> IstakaModel::UctenKucukPerleriVer() const
{
    std::vector<OkeyTile> r;
    // Groups come in rack order, but the tiles inside each one from right to left.
    grupTara(kNoTileId, [&](int s, int bas, int son) {
        if (son - bas + 1 <= 2)
            for (int c = son; c >= bas; --c)
                r.push_back(kat(s)[size_t(c)]);
    });
    return r;
}

const OkeyTile *IstakaModel::UctenBuyukIlkPerinSonTasiniVer() const
{
    const OkeyTile *r = nullptr;
    // Needs at least four tiles, so the group still has three when its last tile is taken away.
    grupTara(kNoTileId, [&](int s, int bas, int son) {
        if (!r && son - bas + 1 > 3)
            r = &kat(s)[size_t(son)];
    });
    return r;
}

const OkeyTile *IstakaModel::tekDuranOkeyOlmayanilkTasiVer() const
{
    const OkeyTile *r = nullptr;
    grupTara(kNoTileId, [&](int s, int bas, int son) {
        if (!r && bas == son && !okeyMi(kat(s)[size_t(bas)]))
            r = &kat(s)[size_t(bas)];
    });
    return r;
}

// Prefers the right tile of the pair and takes the left one if the right is an okey. A pair of two
// okeys is passed over and the scan goes on to the next pair.
const OkeyTile *IstakaModel::ilkIkiliPeriBulOkeyOlmayanTasiVer() const
{
    const OkeyTile *r = nullptr;
    grupTara(kNoTileId, [&](int s, int bas, int son) {
        if (r || son - bas + 1 != 2)
            return;
        const OkeyTile &sol = kat(s)[size_t(bas)];
        const OkeyTile &sag = kat(s)[size_t(son)];
        if (!okeyMi(sag))
            r = &sag;
        else if (!okeyMi(sol))
            r = &sol;
    });
    return r;
}

// Tells whether another tile of the same colour lies one or two numbers away, by value. The tile
// itself is skipped by identity, so it may be on the rack or not.
bool IstakaModel::BuTasinRengindeRakamiBirveyaIkiFarkliTasVarMi(const OkeyTile &tas) const
{
    const TRakamRenk v = degerVer(tas);
    const bool sarmal = !isPuanliTur(m_tur);
    for (const auto &k : m_katlar)
        for (const auto &t : k) {
            if (t.bos() || t.id == tas.id)
                continue;
            const TRakamRenk w = degerVer(t);
            if (w.renk != v.renk)
                continue;
            const int d = std::abs(int(w.rakam) - int(v.rakam));
            if (d == 1 || d == 2)
                return true;
            // In the variants where isPuanliTur is false, 1 also follows 13. 12 and 1 differ by 11
            // and count as near; 13 and 2 also differ by 11 but contain no 1, so they do not.
            if (sarmal && (d == 12 || d == 11) && (w.rakam == 1 || v.rakam == 1))
                return true;
        }
    return false;
}

// ---------------------------------------------------------------------------- server encoding

std::vector<uint8_t> IstakaModel::IstakayiServeraGoreBaytlar(TileId haric) const
{
    // The length varies, as an empty cell takes one byte and a tile two: 14 tiles on the 28 cells
    // give 14 x 2 + 14 = 42 bytes. The faces are sent, not the values.
    std::vector<uint8_t> r;
    if (m_katlar[0].size() != 14 || m_katlar[1].size() != 14)
        return r;
    for (const auto &k : m_katlar)
        for (size_t c = 0; c < 14; ++c) {
            const OkeyTile &t = k[c];
            if (t.bos() || (haric != kNoTileId && t.id == haric)) {
                r.push_back(kBosHucreBayti);
            } else {
                r.push_back(t.rakam);
                r.push_back(t.renk);
            }
        }
    return r;
}

// ---------------------------------------------------------------------------- groups

std::vector<TRakamRenk> IstakaModel::hamDegerler(int satir, int bas, int son) const
{
    // Does no checks of its own: bas..son must be valid cells with bas not above son, or the
    // reserved size would wrap around.
    std::vector<TRakamRenk> r;
    r.reserve(size_t(son - bas + 1));
    for (int c = bas; c <= son; ++c)
        r.push_back(kat(satir)[size_t(c)].deger());
    return r;
}

std::vector<std::vector<TRakamRenk>> IstakaModel::TumPerleriListeOlarakVer(TileId haric) const
{
    std::vector<std::vector<TRakamRenk>> r;
    grupTara(haric, [&](int s, int bas, int son) { r.push_back(hamDegerler(s, bas, son)); });
    return r;
}

std::vector<TPerlerBaslangicBitis> IstakaModel::TumPerleriBaslangicBitisListeOlarakVer(TileId haric) const
{
    std::vector<TPerlerBaslangicBitis> r;
    grupTara(haric, [&](int s, int bas, int son) {
        r.push_back({uint8_t(s), uint8_t(bas & 0xFF), uint8_t(son & 0xFF)});
    });
    return r;
}

// Judges exactly the given span, even if more tiles adjoin it. An empty cell inside it refuses the
// group.
bool IstakaModel::GrupMu2(int satir, int bas, int son, int &xx) const
{
    // Set first, so that the early refusals also leave a defined kind.
    xx = GrupYok;
    if (!hucreGecerli(satir, bas) || !hucreGecerli(satir, son) || bas > son)
        return false;
    for (int c = bas; c <= son; ++c)
        if (kat(satir)[size_t(c)].bos())
            return false;
    const std::vector<TRakamRenk> ham = hamDegerler(satir, bas, son);
    return grupTuruVer(ham, okeyDegeri(), m_tur, xx);
}

// Each group must pass bitisGrubuUygunMu, and the groups must fit together: either pairs or longer
// groups, not both. On false puan keeps the starting amount set here.
bool IstakaModel::TumPerlerUygunMu(TileId tasinan, int &puan) const
{
    puan = m_tur == OTVirovIzud ? 1 : 0;
    if (!satirlarVar())
        return false;
    const TRakamRenk okey = okeyDegeri();
    // Fixed by the first pair or longer group; later groups have to agree with it.
    enum { Yok, Perler, Ciftler } mod = Yok;
    bool tekVar = false;
    bool uygun = true;
    grupTara(tasinan, [&](int s, int bas, int son) {
        if (!uygun)
            return;
        const std::vector<TRakamRenk> ham = hamDegerler(s, bas, son);
        if (!bitisGrubuUygunMu(ham, okey, m_tur)) {
            uygun = false;
            return;
        }
        const size_t boy = ham.size();
        if (boy == 2 && buOkeyMi(ham[0], okey) && buOkeyMi(ham[1], okey))
            return; // an okey pair stays out of the tally
        // A single tile is only noted here, because whether it is allowed depends on groups that
        // may come later.
        if (boy == 1) {
            tekVar = true;
        } else if ((boy == 2 && mod == Perler) || (boy >= 3 && mod == Ciftler)) {
            uygun = false;
            return;
        } else {
            mod = boy == 2 ? Ciftler : Perler;
        }
        // Checked after each counted group, so a single tile next to pairs is refused whichever of
        // them comes first.
        if (mod == Ciftler && tekVar)
            uygun = false;
    });
    if (!uygun)
        return false;
    // The scan left this tile out, but it still has to be in its cell here: the points double when
    // it is an okey, and a tile no longer on the rack counts as an ordinary one.
    const TSatirSutun h = hucresiniBul(tasinan);
    const OkeyTile *t = h.gecerli() ? TasVer(h.satir, h.sutun) : nullptr;
    const bool okeyle = t && okeyMi(*t);
    // Pairs give 4, or 8 with an okey; otherwise 2, or 4 with an okey. OTVirovIzud halves these
    // amounts.
    int p = mod == Ciftler ? (okeyle ? 8 : 4) : (okeyle ? 4 : 2);
    if (m_tur == OTVirovIzud)
        p = RoundToInt(p / 2.0);
    puan = p;
    return true;
}

// Sorts the groups into refused tiles, pairs, longer groups and okeys, then adds them up in one of
// two ways depending on the number of pairs.
int IstakaModel::KdvliCezaHesapla() const
{
    const TRakamRenk okey = okeyDegeri();
    const int okeyRakam = okey.rakam;
    int gecersiz = 0, okeyEk = 0, ciftToplam = 0, perToplam = 0;
    int tekOkey = 0, ciftSayisi = 0;
    bool okeyCifti = false;
    grupTara(kNoTileId, [&](int s, int bas, int son) {
        const std::vector<TRakamRenk> ham = hamDegerler(s, bas, son);
        const size_t boy = ham.size();
        // Okeys in a refused group are summed apart, since only one of the two ways of counting
        // uses them.
        if (!bitisGrubuUygunMu(ham, okey, m_tur)) {
            for (TRakamRenk h : ham) {
                if (buOkeyMi(h, okey))
                    okeyEk += h.rakam;
                else
                    gecersiz += rakamRenkDegeri(h, okey).rakam;
            }
            return;
        }
        // A single tile that passed the check is charged below with the okey's number.
        if (boy == 1) {
            ++tekOkey;
        } else if (boy == 2 && buOkeyMi(ham[0], okey) && buOkeyMi(ham[1], okey)) {
            okeyCifti = true;
            ++ciftSayisi;
        } else if (boy == 2) {
            ciftToplam += rakamRenkDegeri(ham[0], okey).rakam + rakamRenkDegeri(ham[1], okey).rakam;
            ++ciftSayisi;
        } else {
            for (TRakamRenk h : ham)
                perToplam += rakamRenkDegeri(h, okey).rakam;
        }
    });
    int ceza;
    // With fewer than three pairs, the pairs are charged and the longer groups are free. A refused
    // 5 and one pair of sevens cost 5 + 14 = 19.
    if (ciftSayisi < 3) {
        ceza = gecersiz + ciftToplam;
        // Okeys are charged only when no longer group brought in any value. Lone okeys come first;
        // an okey pair is charged only if there are none.
        if (perToplam == 0) {
            if (tekOkey > 0)
                ceza += tekOkey * okeyRakam;
            else if (okeyCifti)
                ceza += 2 * okeyRakam;
            ceza += okeyEk;
        }
    } else {
        // From three pairs on it is reversed: the pairs are free, the longer groups are charged
        // and the total is doubled. Three pairs and a refused 5 cost 5 x 2 = 10.
        ceza = gecersiz + perToplam;
        if (tekOkey == 1)
            ceza += okeyRakam;
        ceza *= 2;
    }
    return ceza;
}
