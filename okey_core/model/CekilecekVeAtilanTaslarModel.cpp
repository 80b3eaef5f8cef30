/*
 * Keeps the table's tiles in vectors whose back is the top tile: m_cekilen[0] holds the indicator,
 * m_cekilen[1] the draw pile and m_atilan the discards by screen position. The first tile added
 * fixes the indicator value, and the okey value is worked out from it on demand, so comparisons
 * that translate tiles need that tile to be there first. Piles are found by screen position, but
 * the last tiles taken and discarded are kept by real seat. When the draw pile runs out, the
 * indicator moves into it as the final tile to draw.
 */
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"

#include "okey_core/OkeyCoreLog.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/TurnOrder.h"

#include <algorithm>

namespace {
// Takes the last tile of a pile and puts it in the first free place of the rack; returns the tile
// as the rack holds it (or as it was taken when the rack is full), nothing for an empty pile.
std::optional<OkeyTile> sonTasiIstakayaKoy(std::vector<OkeyTile> &p, IstakaModel &istaka)
{
    if (p.empty())
        return std::nullopt;
    OkeyTile t = p.back();
    p.pop_back();
    // The kind is switched before the insertion so that the rack receives the tile already marked
    // as its own.
    t.setTuru(TTIstaka);
    const TSatirSutun h = istaka.BosYereTasEkle(t);
    if (h.gecerli())
        t = *istaka.TasVer(h.satir, h.sutun);
    return t;
}
} // namespace

CekilecekVeAtilanTaslarModel::CekilecekVeAtilanTaslarModel(TOkeyOyunTur tur) : m_tur(tur) {}

void CekilecekVeAtilanTaslarModel::setEkranYeriCevirici(const IEkranYeriCevirici *cevirici)
{
    // Only dropping an installed converter is logged; setting null over null stays silent.
    if (!cevirici && m_ekranYeri)
        qCDebug(lcOkeyCore) << "piles: the screen positions' converter let go; real seats are screen positions";
    m_ekranYeri = cevirici;
}

uint8_t CekilecekVeAtilanTaslarModel::ekranYeri(uint8_t gercekYer) const
{
    const uint8_t e = m_ekranYeri ? m_ekranYeri->GercekYeriEkranaCevir(gercekYer) : gercekYer;
    // Folding larger values to 0 keeps the result a valid index into the four discard piles.
    return e <= 3 ? e : 0;
}

TRakamRenk CekilecekVeAtilanTaslarModel::GostergeRakamRenkVer() const
{
    // With no indicator both fields are -1 and the mask yields (255, 255), not (0, 0), so ask
    // gostergeVar() first.
    return {uint8_t(m_gostergeRakam & 0xFF), uint8_t(m_gostergeRenk & 0xFF)};
}

TRakamRenk CekilecekVeAtilanTaslarModel::OkeyRakamRenkVer() const { return okeyDegeriVer(m_gostergeRakam, m_gostergeRenk); }

bool CekilecekVeAtilanTaslarModel::BuGostergeMi(TRakamRenk raw) const
{
    return gostergeVar() && raw.rakam == m_gostergeRakam && raw.renk == m_gostergeRenk;
}

const OkeyTile *CekilecekVeAtilanTaslarModel::GostergeTasiniVer() const
{
    if (!m_cekilen[0].empty())
        return &m_cekilen[0].front();
    // Finds the indicator after it has moved into the emptied draw pile, where it lies alone.
    if (m_cekilen[1].size() == 1)
        return &m_cekilen[1].front();
    return nullptr;
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::YerdekiCekilecekTaslaraEkle(TRakamRenk v, bool sonuncu, TileId id)
{
    if (!isGecerliTas(v))
        return std::nullopt;
    OkeyTile t;
    // The test is on the slot, not on the stored value. Once the indicator has moved to the draw
    // pile the slot is free again, and another tile added would replace the indicator value, so
    // the pile has to be built before drawing starts.
    if (m_cekilen[0].empty()) {
        t = OkeyTile::make(v, TTCekilecek, false, id);
        m_cekilen[0].push_back(t);
        m_gostergeRakam = v.rakam;
        m_gostergeRenk = v.renk;
    } else {
        t = OkeyTile::make(v, TTCekilecek, true, id);
        m_cekilen[1].push_back(t);
    }
    if (sonuncu) {
        // The extra one is the indicator: with 20 face-down tiles the label shows 21.
        m_adetDegeri = int(m_cekilen[1].size()) + 1;
        m_adetGorunur = true;
        // A pile may consist of the indicator alone; it then becomes drawable at once and the
        // label switched on just above is hidden again.
        gostergeyiCekileceklereTasi();
    }
    return t;
}

void CekilecekVeAtilanTaslarModel::gostergeyiCekileceklereTasi()
{
    // Acts only when the indicator is the last tile left, so callers need not check first. The
    // stored indicator number and colour are not touched, which keeps the okey value valid after
    // the move and even after that tile is drawn.
    if (m_cekilen[0].size() == 1 && m_cekilen[1].empty()) {
        m_adetGorunur = false;
        OkeyTile g = m_cekilen[0].front();
        m_cekilen[0].clear();
        g.ters = false;
        m_cekilen[1].push_back(g);
    }
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::YerdekiCekilecekTaslardanCikart(TileId id)
{
    auto &p = m_cekilen[1];
    if (p.empty())
        return std::nullopt;
    // A given id that is not on top leaves both the pile and the label untouched.
    if (id != kNoTileId && p.back().id != id)
        return std::nullopt;
    OkeyTile t = p.back();
    p.pop_back();
    if (!p.empty()) {
        m_adetDegeri = int(p.size()) + 1;
    } else {
        // If the tile just taken was the moved indicator itself, the slot is already empty and
        // this does nothing.
        gostergeyiCekileceklereTasi();
    }
    return t;
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::YerdekiCekilecekTaslardanCikartIstakayaEkle(IstakaModel &istaka)
{
    auto &p = m_cekilen[1];
    const std::optional<OkeyTile> alinan = sonTasiIstakayaKoy(p, istaka);
    if (!alinan)
        return std::nullopt;
    const OkeyTile t = *alinan;
    if (!p.empty()) {
        m_adetDegeri = int(p.size()) + 1;
    } else {
        m_adetGorunur = false;
        // p is m_cekilen[1] itself, so the indicator refills the pile just emptied and the next
        // call draws it. After that the slot is empty too, the pile stays empty and
        // YerdenCekilecekTasKalmadiMi turns true.
        if (!m_cekilen[0].empty()) {
            OkeyTile g = m_cekilen[0].front();
            m_cekilen[0].clear();
            g.ters = false;
            p.push_back(g);
        }
    }
    return t;
}

uint8_t CekilecekVeAtilanTaslarModel::CekilecekTasAdetVer() const
{
    // The indicator is counted wherever it lies, so moving it between the lists does not change
    // the result.
    return uint8_t((m_cekilen[0].size() + m_cekilen[1].size()) & 0xFF);
}

const OkeyTile *CekilecekVeAtilanTaslarModel::cekilecekUstTas() const
{
    return m_cekilen[1].empty() ? nullptr : &m_cekilen[1].back();
}

const std::vector<OkeyTile> &CekilecekVeAtilanTaslarModel::atilanlar(int ekranYer) const
{
    // Static, so that the reference returned for a position out of range stays valid after the
    // call.
    static const std::vector<OkeyTile> bos;
    return (ekranYer >= 0 && ekranYer <= 3) ? m_atilan[ekranYer] : bos;
}

// Works on a copy, so the caller's tile keeps its own kind and face; the identity is carried over
// unchanged.
OkeyTile CekilecekVeAtilanTaslarModel::yereHazirla(OkeyTile t)
{
    t.setTuru(TTYereAtilan);
    t.ters = false;
    return t;
}

OkeyTile CekilecekVeAtilanTaslarModel::TasiIstakadanYanaAttim(const OkeyTile &tasRef, IstakaModel *istaka)
{
    const OkeyTile tas = tasRef; // the reference may be the rack's own cell, emptied below
    if (istaka) {
        const TSatirSutun h = istaka->TasOncekiKonumdanSatirSutunVer(tas);
        // When the rack gives no valid place no cell is emptied, but the discard still goes ahead.
        if (h.gecerli())
            istaka->BuSatirSutunuNilYap(h.satir, h.sutun);
    }
    OkeyTile t = yereHazirla(tas);
    // Pile 0 is fixed, so the converter is not asked. Unlike TasiIstakasindanYanaAtti, this adds
    // nothing to the seen tiles or to the seat's last discards.
    m_atilan[0].push_back(t);
    return t;
}

OkeyTile CekilecekVeAtilanTaslarModel::TasiSolYanaGeriBirak(const OkeyTile &tas)
{
    OkeyTile t = yereHazirla(tas);
    m_atilan[2].push_back(t);
    return t;
}

OkeyTile CekilecekVeAtilanTaslarModel::TasiIstakasindanYanaAtti(uint8_t seat, IstakaModel &istaka, const OkeyTile &tasRef)
{
    const OkeyTile tas = tasRef; // the reference may be the rack's own cell, emptied below
    istaka.buTasiIstakadanCikart(tas.id);
    OkeyTile t = yereHazirla(tas);
    // The pile goes by screen position, the record below by real seat: if seat 2 is shown at
    // position 3, the tile lands in m_atilan[3] and its value in m_yanaAttigi[2].
    m_atilan[ekranYeri(seat)].push_back(t);
    cikanTaslaraEkle(t);
    yanaAttigiTaslaraEkle(seat, t.deger());
    return t;
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::OlusturAtilanTaslaraEkle(uint8_t seat, TRakamRenk v, TileId id)
{
    // The seat is checked here because ekranYeri would turn a bad one into 0 and drop the tile on
    // the own pile.
    if (!isGecerliTas(v) || seat > 3)
        return std::nullopt;
    OkeyTile t = OkeyTile::make(v, TTYereAtilan, false, id);
    m_atilan[ekranYeri(seat)].push_back(t);
    return t;
}

const OkeyTile *CekilecekVeAtilanTaslarModel::SolundakiAtilanTasiVer(uint8_t seat) const
{
    // Turn order belongs to real seats, so the step back comes first and the conversion to a
    // screen position second.
    const auto &p = m_atilan[ekranYeri(BirOncesiVer(seat))];
    return p.empty() ? nullptr : &p.back();
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::SolundakiAtilanTaslardanCikart(uint8_t seat)
{
    auto &p = m_atilan[ekranYeri(BirOncesiVer(seat))];
    if (p.empty())
        return std::nullopt;
    OkeyTile t = p.back();
    p.pop_back();
    yandanAldigiTaslaraEkle(seat, t.deger());
    return t;
}

std::optional<OkeyTile> CekilecekVeAtilanTaslarModel::SolundakiAtilanTaslardanCikartIstakayaEkle(uint8_t seat, IstakaModel &istaka)
{
    const std::optional<OkeyTile> t = sonTasiIstakayaKoy(m_atilan[ekranYeri(BirOncesiVer(seat))], istaka);
    // An empty pile records nothing; a full rack does not prevent the record, as the tile has left
    // the pile.
    if (t)
        yandanAldigiTaslaraEkle(seat, t->deger());
    return t;
}

void CekilecekVeAtilanTaslarModel::SolumdakiAtilanTaslardanCikart(const OkeyTile &tasRef, uint8_t benimGercekYerim)
{
    const OkeyTile tas = tasRef; // may be the pile's own entry, removed below
    auto &p = m_atilan[2];
    // An empty pile ends the call before the record below is made.
    if (p.empty())
        return;
    if (p.back().id == tas.id)
        p.pop_back();
    yandanAldigiTaslaraEkle(benimGercekYerim, tas.deger());
}

uint8_t CekilecekVeAtilanTaslarModel::SolumdakininAttigiTasSayisiVer() const { return uint8_t(m_atilan[2].size() & 0xFF); }

const OkeyTile *CekilecekVeAtilanTaslarModel::BuOyuncununYanaEnSonAttigiTasiVer(uint8_t gercekYerNo) const
{
    if (gercekYerNo > 3)
        return nullptr;
    const auto &p = m_atilan[ekranYeri(gercekYerNo)];
    return p.empty() ? nullptr : &p.back();
}

void CekilecekVeAtilanTaslarModel::cikanTaslaraEkle(const OkeyTile &tas)
{
    // Each id is counted once; a repeat would be subtracted twice in buTastanKactaneDahaVar. Tiles
    // therefore need distinct ids to be counted separately.
    if (tas.bos() || cikanTaslardanMi(tas.id))
        return;
    m_cikan.push_back({tas.id, tas.deger()});
}

bool CekilecekVeAtilanTaslarModel::cikanTaslardanMi(TileId id) const
{
    return std::any_of(m_cikan.begin(), m_cikan.end(), [&](const SeenTile &s) { return s.id == id; });
}

int CekilecekVeAtilanTaslarModel::buTastanKactaneDahaVar(TRakamRenk v, const IstakaModel &istaka) const
{
    const TRakamRenk okey = OkeyRakamRenkVer();
    // An ordinary value stands for two tiles; the okey value and tiles numbered 0 are counted as
    // one group of four. For an ordinary value with one tile seen and none counted in the rack,
    // the result is 2 - 0 - 1 = 1.
    const int toplam = (v.rakam == 0 || v == okey) ? 4 : 2;
    const TRakamRenk aranan = RakamRenkDegeriniVer(v);
    int gorulen = 0;
    for (const SeenTile &s : m_cikan)
        if (RakamRenkDegeriniVer(s.deger) == aranan)
            ++gorulen;
    const int kalan = toplam - istaka.CikanTaslardanOlmayanBuRakamRenkDegerindenKacTaneVar(v) - gorulen;
    return kalan < 0 ? 0 : kalan;
}

// Keeps the last two different values, with number 0 marking a free slot. Adding (5,1), (7,2),
// (5,1), (9,0) in turn gives (5,1) and (7,2) after three steps, because the repeat is ignored and
// does not become the newest, then (7,2) and (9,0).
void CekilecekVeAtilanTaslarModel::sonIkiyeEkle(std::array<TRakamRenk, 2> &s, TRakamRenk v)
{
    if (s[0].rakam == 0) {
        s[0] = v;
        return;
    }
    if (s[0] == v)
        return;
    if (s[1].rakam == 0) {
        s[1] = v;
        return;
    }
    if (s[1] == v)
        return;
    s[0] = s[1];
    s[1] = v;
}

void CekilecekVeAtilanTaslarModel::yandanAldigiTaslaraEkle(uint8_t gercekYer, TRakamRenk v)
{
    if (gercekYer <= 3)
        sonIkiyeEkle(m_yandanAldigi[gercekYer], v);
}

void CekilecekVeAtilanTaslarModel::yanaAttigiTaslaraEkle(uint8_t gercekYer, TRakamRenk v)
{
    if (gercekYer <= 3)
        sonIkiyeEkle(m_yanaAttigi[gercekYer], v);
}

TRakamRenk CekilecekVeAtilanTaslarModel::yandanAldigiSonTas(uint8_t g, int slot) const
{
    // Slots count from 1; once both are filled, slot 1 is the older entry and the first to be
    // pushed out.
    return (g <= 3 && (slot == 1 || slot == 2)) ? m_yandanAldigi[g][slot - 1] : TRakamRenk{};
}

TRakamRenk CekilecekVeAtilanTaslarModel::yanaAttigiSonTas(uint8_t g, int slot) const
{
    return (g <= 3 && (slot == 1 || slot == 2)) ? m_yanaAttigi[g][slot - 1] : TRakamRenk{};
}

namespace {
// Whether one of the last two tiles kept for the player after `sirakimde` (taken from or thrown
// to the side) has the number (or the colour) of `tas`; empty slots count for nothing.
bool sonrakininIkilisindeVarMi(const CekilecekVeAtilanTaslarModel &m,
                               const std::array<std::array<TRakamRenk, 2>, 4> &ikililer, uint8_t sirakimde,
                               TRakamRenk tas, bool rakamda)
{
    const uint8_t s = BirSonrasiVer(sirakimde);
    if (s > 3)
        return false;
    // The lists store raw values, so both sides are translated through the current okey before
    // comparing. A change of indicator changes the answer without any change to the lists.
    const TRakamRenk v = m.RakamRenkDegeriniVer(tas);
    for (const TRakamRenk &x : ikililer[s]) {
        if (x.rakam == 0)
            continue;
        const TRakamRenk d = m.RakamRenkDegeriniVer(x);
        if (rakamda ? d.rakam == v.rakam : d.renk == v.renk)
            return true;
    }
    return false;
}
} // namespace

bool CekilecekVeAtilanTaslarModel::bendenSonrakiYandanBuRakamdaTasAlmisMi(uint8_t sirakimde, TRakamRenk tas) const
{
    return sonrakininIkilisindeVarMi(*this, m_yandanAldigi, sirakimde, tas, true);
}

bool CekilecekVeAtilanTaslarModel::bendenSonrakiYandanBuRenkteTasAlmisMi(uint8_t sirakimde, TRakamRenk tas) const
{
    return sonrakininIkilisindeVarMi(*this, m_yandanAldigi, sirakimde, tas, false);
}

bool CekilecekVeAtilanTaslarModel::bendenSonrakiYanaBuRakamdaTasAtmisMi(uint8_t sirakimde, TRakamRenk tas) const
{
    return sonrakininIkilisindeVarMi(*this, m_yanaAttigi, sirakimde, tas, true);
}

bool CekilecekVeAtilanTaslarModel::bendenSonrakiYanaBuRenkteTasAtmisMi(uint8_t sirakimde, TRakamRenk tas) const
{
    return sonrakininIkilisindeVarMi(*this, m_yanaAttigi, sirakimde, tas, false);
}

void CekilecekVeAtilanTaslarModel::TasListeleriniTemizle()
{
    m_cikan.clear();
    m_yandanAldigi = {};
    m_yanaAttigi = {};
    for (auto &p : m_atilan)
        p.clear();
    for (auto &p : m_cekilen)
        p.clear();
    m_adetGorunur = false;
    m_adetDegeri = 0;
    // -1 makes gostergeVar() false until the first tile of the next pile is added. The converter
    // is not reset and keeps serving.
    m_gostergeRakam = -1;
    m_gostergeRenk = -1;
}

bool CekilecekVeAtilanTaslarModel::tasiGuncelle(const OkeyTile &tas)
{
    // Ids are taken to be unique across the piles: the first match is overwritten in place and the
    // search stops. Seen tiles and the last-two lists keep their old values.
    for (auto *liste : {&m_cekilen[0], &m_cekilen[1], &m_atilan[0], &m_atilan[1], &m_atilan[2], &m_atilan[3]})
        for (OkeyTile &t : *liste)
            if (t.id == tas.id) {
                t = tas;
                return true;
            }
    return false;
}

std::vector<OkeyTile> CekilecekVeAtilanTaslarModel::tumTaslar() const
{
    // Seen tiles are left out, since a discarded tile can be in m_cikan and in its pile at once
    // and would be counted twice.
    std::vector<OkeyTile> r;
    for (const auto &p : m_cekilen)
        r.insert(r.end(), p.begin(), p.end());
    for (const auto &p : m_atilan)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}
