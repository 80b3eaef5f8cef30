#include "tools/local_service/MasaOyunu.h"

#include "tools/local_service/ServiceLog.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/model/RackLayout.h"
#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/MasaModeli.h"

#include <algorithm>

namespace localsvc {

namespace {

// The runs and sets a seat that has not opened lays out to open (101 only): the groups of its
// rack as the hand evaluator arranges it that count for an opening, when their total reaches
// the opening limit and a tile is left to discard. The same arrangement and totals as the
// offline computer player and the own rack's meld total.
std::optional<std::vector<std::vector<TRakamRenk>>> acilacakPerler(const offline::BilgisayarGorusu &g)
{
    if (g.tur != OT101 || g.acti != 0 || g.seat > 3 || g.raf.size() < 4)
        return std::nullopt;
    MasaModeli m(OT101, false);
    CekilecekVeAtilanTaslarModel &p = m.piles();
    for (size_t i = 0; i < g.deste.size(); ++i)
        if (!p.YerdekiCekilecekTaslaraEkle(g.deste[i], i + 1 == g.deste.size()))
            return std::nullopt;
    for (uint8_t s = 0; s < 4; ++s)
        for (TRakamRenk v : g.atilanlar[s])
            if (!p.OlusturAtilanTaslaraEkle(s, v))
                return std::nullopt;
    IstakaModel &raf = m.raf(g.seat);
    raf.yerlesimAyarla(rackGeometrySabit(offline::kBilgisayarRafHucre));
    const TRakamRenk okey = p.OkeyRakamRenkVer();
    for (TRakamRenk v : g.raf)
        if (!raf.BosYereTasEkle(OkeyTile::make(v, TTIstaka, buOkeyMi(v, okey))).gecerli())
            return std::nullopt;
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artan;
    ArrangeRackBestMelds(raf, p, tamam, artan, eksik);
    if (!m.alan().AcmaLimitineUygunMu(m.alan().PerToplamHesapla(raf), false))
        return std::nullopt;
    std::vector<std::vector<TRakamRenk>> perler;
    size_t kalan = g.raf.size();
    for (const TPerlerBaslangicBitis &b : raf.TumPerleriBaslangicBitisListeOlarakVer()) {
        const int uzunluk = b.bitis - b.baslangic + 1;
        int xx = 0;
        if (uzunluk < 3 || uzunluk > acma::kIlkYariSon || !raf.GrupMu2(b.kat, b.baslangic, b.bitis, xx) || xx < 4 ||
            xx > 6)
            continue;
        std::vector<TRakamRenk> per;
        for (int c = b.baslangic; c <= b.bitis; ++c)
            if (const OkeyTile *t = raf.TasVer(b.kat, c))
                per.push_back(t->deger());
        if (int(per.size()) != uzunluk || std::all_of(per.begin(), per.end(), [&](TRakamRenk v) { return buOkeyMi(v, okey); }))
            continue;
        kalan -= per.size();
        perler.push_back(std::move(per));
    }
    if (perler.empty() || kalan < 1)
        return std::nullopt;
    return perler;
}

// The first empty run half of a row of the opening area (column, row): every meld gets one.
std::optional<std::pair<uint8_t, uint8_t>> bosYariSatir(const std::vector<std::pair<uint8_t, uint8_t>> &dolu)
{
    for (int satir = 1; satir <= acma::kSatir; ++satir)
        for (const auto &[ilk, son] : {std::pair{acma::kIlkYariBas, acma::kIlkYariSon},
                                      std::pair{acma::kIkinciYariBas, acma::kIkinciYariSon}}) {
            const bool bos = std::none_of(dolu.begin(), dolu.end(), [&](const auto &h) {
                return h.second == satir && h.first >= ilk && h.first <= son;
            });
            if (bos)
                return std::pair{uint8_t(ilk), uint8_t(satir)};
        }
    return std::nullopt;
}

} // namespace

MasaOyunu::MasaOyunu(hakem::HakemAyarlar ayar, std::array<bool, 4> bilgisayar)
    : m_hakem(ayar), m_bilgisayar(bilgisayar), m_tur(ayar.tur)
{
}

std::optional<std::vector<hakem::Giden>> MasaOyunu::hamle(uint8_t seat, const std::vector<uint8_t> &paket)
{
    if (seat > 3 || m_bilgisayar[seat] || m_hakem.oyunBitti() || ++m_hamle > kEnFazlaHamle)
        return std::nullopt;
    return m_hakem.Hamle(seat, paket);
}

bool MasaOyunu::bilgisayarSirada() const
{
    return !m_hakem.oyunBitti() && m_bilgisayar[m_hakem.sirakimde() & 3] && m_hamle <= kEnFazlaHamle;
}

offline::BilgisayarGorusu MasaOyunu::gorus(uint8_t seat) const
{
    offline::BilgisayarGorusu g;
    g.tur = m_tur;
    g.seat = seat;
    g.deste = m_hakem.deste();
    g.raf = m_hakem.raf(seat);
    for (uint8_t s = 0; s < 4; ++s)
        g.atilanlar[s] = m_hakem.atilanlar(s);
    g.acti = m_hakem.acti(seat);
    return g;
}

std::vector<hakem::Giden> MasaOyunu::bilgisayarOyna()
{
    std::vector<hakem::Giden> out;
    if (!bilgisayarSirada())
        return out;
    const uint8_t s = m_hakem.sirakimde();
    ++m_hamle;
    if (!m_hakem.cekti()) {
        // Always the pile: a tile taken from the left must be laid in the same turn, and this
        // player lays only its opening.
        auto r = m_hakem.Hamle(s, {23});
        if (!r) {
            qCWarning(lcLocalService).noquote() << "computer seat" << s << "could not draw:" << m_hakem.sonHata();
            return out;
        }
        out = std::move(*r);
    }
    // An opening when the arranged rack reaches the limit: each meld in an empty run half of
    // a row, tile by tile through the referee like a client's lays.
    uint8_t acti = 0;
    if (const auto perler = acilacakPerler(gorus(s))) {
        auto dolu = m_hakem.alanHucreleri();
        std::vector<std::pair<std::pair<uint8_t, uint8_t>, const std::vector<TRakamRenk> *>> yerler;
        for (const auto &per : *perler) {
            const auto yer = bosYariSatir(dolu);
            if (!yer)
                break;
            yerler.push_back({*yer, &per});
            for (size_t i = 0; i < per.size(); ++i)
                dolu.push_back({uint8_t(yer->first + i), yer->second});
        }
        if (yerler.size() == perler->size()) {
            bool hepsi = true;
            for (const auto &[yer, per] : yerler)
                for (size_t i = 0; i < per->size() && hepsi; ++i) {
                    const TRakamRenk v = (*per)[i];
                    auto r = m_hakem.Hamle(s, {144, 0, 0, yer.second, uint8_t(yer.first + i), v.rakam, v.renk, 0});
                    if (!r) {
                        qCWarning(lcLocalService).noquote() << "computer seat" << s << "could not lay:" << m_hakem.sonHata();
                        hepsi = false;
                        break;
                    }
                    out.insert(out.end(), r->begin(), r->end());
                }
            if (hepsi) {
                acti = 1;
            } else if (auto r = m_hakem.Hamle(s, {152, 0})) {
                out.insert(out.end(), r->begin(), r->end());
            }
        }
    }
    const std::vector<TRakamRenk> &raf = m_hakem.raf(s);
    if (raf.empty())
        return out;
    const TRakamRenk at = offline::BilgisayarAtacagiTas(gorus(s)).value_or(raf.front());
    std::vector<uint8_t> p{24, at.rakam, at.renk, acti, 0, 0};
    if (m_tur == OT51)
        p.push_back(0);
    auto r = m_hakem.Hamle(s, p);
    if (!r) {
        qCWarning(lcLocalService).noquote() << "computer seat" << s << "could not discard:" << m_hakem.sonHata();
        return out;
    }
    out.insert(out.end(), r->begin(), r->end());
    return out;
}

std::vector<std::vector<uint8_t>> MasaOyunu::izleyiciPaketleri(const std::vector<hakem::Giden> &out, uint8_t hamleYapan)
{
    std::vector<std::vector<uint8_t>> r;
    const uint8_t gozcu = uint8_t((hamleYapan + 1) & 3);
    for (const hakem::Giden &g : out) {
        if (g.seat != gozcu || g.paket.empty())
            continue;
        if (g.paket[0] != 22) {
            r.push_back(g.paket);
            continue;
        }
        // 22: starter, rack block, draw pile block -> 26: starter, four bytes, draw pile block.
        const std::vector<uint8_t> &p = g.paket;
        if (p.size() < 3)
            continue;
        const size_t deste = 3 + size_t(p[2]) * 2;
        if (deste >= p.size())
            continue;
        std::vector<uint8_t> q{26, p[1], 0, 0, 0, 0};
        q.insert(q.end(), p.begin() + std::ptrdiff_t(deste), p.end());
        r.push_back(std::move(q));
    }
    return r;
}

bool MasaOyunuHamleKoduMu(uint8_t kod)
{
    switch (kod) {
    case 23:
    case 24:
    case 25:
    case 144:
    case 152:
    case 153:
    case 154:
    case 158:
        return true;
    default:
        return false;
    }
}

} // namespace localsvc
