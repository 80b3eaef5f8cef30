#include "tools/local_service/MasaOyunu.h"

#include "tools/local_service/ServiceLog.h"

namespace localsvc {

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
        const uint8_t kod = offline::BilgisayarSoldanAlsinMi(gorus(s)) ? 25 : 23;
        auto r = m_hakem.Hamle(s, {kod});
        if (!r && kod == 25)
            r = m_hakem.Hamle(s, {23});
        if (!r) {
            qCWarning(lcLocalService).noquote() << "computer seat" << s << "could not draw:" << m_hakem.sonHata();
            return out;
        }
        out = std::move(*r);
    }
    const std::vector<TRakamRenk> &raf = m_hakem.raf(s);
    if (raf.empty())
        return out;
    const TRakamRenk at = offline::BilgisayarAtacagiTas(gorus(s)).value_or(raf.front());
    std::vector<uint8_t> p{24, at.rakam, at.renk, 0, 0, 0};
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
