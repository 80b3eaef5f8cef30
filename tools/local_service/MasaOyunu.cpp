/*
 * Runs the game of one table of four seats, with m_hakem as the referee that holds the state and
 * accepts or refuses each move packet. hamle() passes on a client's packet, bilgisayarOyna() plays
 * a computer seat's whole turn on the view from gorus() through the same referee, and both return
 * the packets to deliver. izleyiciPaketleri() reworks such output for spectators, and sonuc()
 * gives the result once the game is over. Both kinds of move count in m_hamle, which kEnFazlaHamle
 * caps.
 */
#include "tools/local_service/MasaOyunu.h"

#include "tools/local_service/ServiceLog.h"

#include <algorithm>

namespace localsvc {


MasaOyunu::MasaOyunu(hakem::HakemAyarlar ayar, std::array<bool, 4> bilgisayar)
    : MasaOyunu(hakem::OkeyHakem(ayar), bilgisayar, {})
{
}

MasaOyunu::MasaOyunu(hakem::OkeyHakem hakem, std::array<bool, 4> bilgisayar,
                     const std::array<std::vector<offline::AlanTasi>, 4> &rafDuzeni)
    : m_hakem(std::move(hakem)), m_bilgisayar(bilgisayar), m_tur(m_hakem.ayarlar().tur)
{
    // Each layout is kept with the number of its hand, so gorus() leaves it out once the next hand
    // begins.
    for (size_t s = 0; s < 4; ++s)
        m_rafDuzeni[s] = {m_hakem.kacinciEl(), rafDuzeni[s]};
}

std::optional<std::vector<hakem::Giden>> MasaOyunu::hamle(uint8_t seat, const std::vector<uint8_t> &paket)
{
    // The count goes up last, so packets for a wrong seat or after the end cost nothing, while one
    // that the referee refuses still counts.
    if (seat > 3 || m_bilgisayar[seat] || m_hakem.oyunBitti() || ++m_hamle > kEnFazlaHamle)
        return std::nullopt;
    return m_hakem.Hamle(seat, paket);
}

std::optional<MasaOyunu::Sonuc> MasaOyunu::sonuc(bool puanli) const
{
    if (!m_hakem.oyunBitti())
        return std::nullopt;
    // Each seat's result, lower is better.
    std::array<int64_t, 4> sonucu{};
    const std::array<int32_t, 4> toplam = m_hakem.toplamlar();
    // Under okey rules the higher score is better, so the sign is turned: scores 6 and 4 become -6
    // and -4, and the smaller one is again the better.
    for (size_t s = 0; s < 4; ++s)
        sonucu[s] = m_hakem.okeyKurallari() ? -int64_t(m_hakem.skorlar()[s]) : int64_t(toplam[s]);
    Sonuc r;
    if (m_hakem.ayarlar().esli) {
        // Seats 0 and 1 are summed against 2 and 3. Both comparisons are strict, so equal sums
        // give no winner.
        const int64_t a = sonucu[0] + sonucu[1], b = sonucu[2] + sonucu[3];
        for (size_t s = 0; s < 4; ++s)
            r.kazandi[s] = s < 2 ? a < b : b < a;
    } else {
        for (size_t s = 0; s < 4; ++s) {
            // The place: how many seats did better.
            const auto yer = std::count_if(sonucu.begin(), sonucu.end(), [&](int64_t x) { return x < sonucu[s]; });
            // Equal results share a place: 10, 20, 20, 40 gives places 0, 1, 1, 3, so three seats
            // win, the middle two with kIkinciPuani.
            r.kazandi[s] = yer <= 1;
            if (puanli)
                r.fark[s] = yer == 0 ? kKazananPuani : yer == 1 ? kIkinciPuani : -kKaybedenPuani;
        }
        return r;
    }
    if (puanli)
        for (size_t s = 0; s < 4; ++s)
            r.fark[s] = r.kazandi[s] ? kKazananPuani : -kKaybedenPuani;
    return r;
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
    if (m_rafDuzeni[seat & 3].first == m_hakem.kacinciEl())
        g.rafDuzeni = m_rafDuzeni[seat & 3].second;
    for (uint8_t s = 0; s < 4; ++s)
        g.atilanlar[s] = m_hakem.atilanlar(s);
    g.acti = m_hakem.acti(seat);
    for (uint8_t s = 0; s < 4; ++s)
        g.actilar[s] = m_hakem.acti(s);
    g.gorulenler = m_hakem.gorulenler();
    g.soldanAlinanlar = m_hakem.soldanAlinanlar(seat);
    for (const auto &[hucre, tas] : m_hakem.alan()) {
        const offline::AlanTasi a{hucre.first, hucre.second, tas};
        g.alan.push_back(a);
        const auto &buTur = m_hakem.buTurAcilanlar();
        if (std::find(buTur.begin(), buTur.end(), hucre) != buTur.end())
            g.buTurAcilanlar.push_back(a);
    }
    g.cekti = m_hakem.cekti();
    g.soldan = m_hakem.soldan();
    g.cezali = m_hakem.ayarlar().cezali;
    g.seriLimit = m_hakem.seriLimit();
    return g;
}

std::vector<hakem::Giden> MasaOyunu::bilgisayarOyna()
{
    std::vector<hakem::Giden> out;
    if (!bilgisayarSirada())
        return out;
    const uint8_t s = m_hakem.sirakimde();
    // A whole computer turn counts as one move, however many packets it sends.
    ++m_hamle;
    // One move through the referee like a client's; false (logged) when it is refused.
    auto hamle = [&](const std::vector<uint8_t> &p, const char *ne) {
        auto r = m_hakem.Hamle(s, p);
        if (!r) {
            qCWarning(lcLocalService).noquote() << "computer seat" << s << "could not" << ne << ":" << m_hakem.sonHata();
            return false;
        }
        out.insert(out.end(), r->begin(), r->end());
        return true;
    };
    if (m_hakem.okeyKurallari()) {
        okeyTuru(s, hamle);
        return out;
    }
    // The offline game's computer turn on the seat's view; its moves go through the referee.
    const offline::BilgisayarTuru t = offline::BilgisayarTuruOyna(gorus(s));
    // Kept for the seat's next view in this hand. The plan t is complete before any packet is
    // sent, so the code below follows it only as far as the referee accepts the steps.
    m_rafDuzeni[s] = {m_hakem.kacinciEl(), t.raf};
    if (!m_hakem.cekti()) {
        const bool sol = t.alis == offline::BilgisayarTuru::Alis::Sol;
        if (!hamle({uint8_t(sol ? 25 : 23)}, sol ? "take the left tile" : "draw"))
            return out;
    }
    // One refused lay spoils the rest of the plan: no more are sent, 152 asks for the tiles back,
    // and the turn goes on to a plain discard of the first tile.
    bool yerde = true;
    for (const std::vector<uint8_t> &p : t.alanPaketleri)
        if (!hamle(p, "lay")) {
            yerde = false;
            break;
        }
    if (!yerde)
        hamle({152, 0}, "collect its tiles back");
    const std::vector<TRakamRenk> &raf = m_hakem.raf(s);
    if (raf.empty()) {
        qCWarning(lcLocalService).noquote() << "computer seat" << s << "has no tile to discard";
        return out;
    }
    // The planned tile is used only if it is set and still in the referee's rack; this test also
    // guards the read of *t.atilan below.
    const bool tutuyor = t.atilan && std::find(raf.begin(), raf.end(), *t.atilan) != raf.end();
    if (!yerde || !tutuyor)
        qCWarning(lcLocalService).noquote() << "computer seat" << s << "discards its first tile";
    const TRakamRenk at = yerde && tutuyor ? *t.atilan : raf.front();
    const uint8_t acti = yerde ? t.acti : 0;
    // At a table played with penalties a discard that fits a laid meld costs the penalty, as at
    // the offline table, unless it is the last tile.
    const uint8_t ceza = yerde && tutuyor ? uint8_t(t.ceza ? 1 : 0)
                                          : uint8_t(m_hakem.ayarlar().cezali && raf.size() > 1 && m_hakem.islenebilirMi(at));
    if (ceza)
        qCInfo(lcLocalService).noquote() << "computer seat" << s << "discards a tile that fits a laid meld: penalty";
    std::vector<uint8_t> p{24, at.rakam, at.renk, acti, 0, ceza};
    // The extra byte must fit 0 to 255: a total of 300 goes out as 255, and without acti it is 0.
    if (m_tur == OT51)
        p.push_back(uint8_t(std::clamp(acti ? t.seriToplam : 0, 0, 255)));
    hamle(p, "discard");
    return out;
}

template <typename Hamle>
void MasaOyunu::okeyTuru(uint8_t s, Hamle &hamle)
{
    const bool kdv = m_tur == OTVirovIzud;
    const hakem::HakemAyarlar &ayar = m_hakem.ayarlar();
    // The indicator show in the first circuit (VAT: with its points).
    if (offline::BilgisayarGostergeGostersinMi(gorus(s), ayar.gostergeli, m_hakem.ilkTur(s))) {
        if (kdv)
            hamle({32, uint8_t(m_hakem.gosterge().renk < 3 ? 50 : 25)}, "show the indicator");
        else
            hamle({32}, "show the indicator");
    }
    if (!m_hakem.cekti()) {
        const bool sol = offline::BilgisayarSoldanAlsinMi(gorus(s));
        if (!hamle({uint8_t(sol ? 25 : 23)}, sol ? "take the left tile" : "draw"))
            return;
    }
    // A finish as soon as the rack allows it.
    if (const auto b = offline::BilgisayarBitisi(gorus(s))) {
        std::vector<uint8_t> p{30};
        if (kdv) {
            p.push_back(uint8_t(std::clamp(b->puan, 0, 255)));
        } else {
            // The badges after the finish as the finisher's client works them out: every seat
            // but the finisher's side loses the points, never below 0; the game is over when
            // one of them is at 0.
            std::array<int32_t, 4> yeni = m_hakem.skorlar();
            // With scores 6, 6, 6, 2, seat 0 finishing for 2 points and no partner, yeni becomes
            // 6, 4, 4, 0 and bitti is set, which makes the flag 1 and adds twenty zero bytes.
            bool bitti = false;
            for (uint8_t i = 0; i < 4; ++i)
                if (!m_hakem.esMi(i, s)) {
                    yeni[i] = std::max(0, yeni[i] - b->puan);
                    bitti = bitti || yeni[i] <= 0;
                }
            p.push_back(bitti ? 1 : 0);
            for (int32_t x : yeni)
                p.push_back(uint8_t(std::max(0, x) & 0xFF));
            if (bitti)
                p.insert(p.end(), 4 * 5, 0); // the rating figures: the service keeps none
        }
        p.push_back(b->tas.rakam);
        p.push_back(b->tas.renk);
        p.insert(p.end(), b->rafBaytlari.begin(), b->rafBaytlari.end());
        // A refused finish falls through to an ordinary discard.
        if (hamle(p, "finish"))
            return;
    }
    const std::vector<TRakamRenk> &raf = m_hakem.raf(s);
    if (raf.empty())
        return;
    const offline::BilgisayarGorusu g = gorus(s);
    const TRakamRenk at = offline::BilgisayarAtacagiTas(g).value_or(raf.front());
    std::vector<uint8_t> p{24, at.rakam, at.renk};
    if (kdv) {
        // Sent low byte first: 300 becomes 44, 1, 0, 0.
        const uint32_t ceza = uint32_t(offline::BilgisayarKdvCezasi(g, at));
        for (int i = 0; i < 4; ++i)
            p.push_back(uint8_t(ceza >> (8 * i)));
    }
    hamle(p, "discard");
}

std::vector<std::vector<uint8_t>> MasaOyunu::izleyiciPaketleri(const std::vector<hakem::Giden> &out, uint8_t hamleYapan)
{
    std::vector<std::vector<uint8_t>> r;
    // One seat's copies stand for the table, so a packet addressed to all four is taken once. The
    // seat after the mover is used (3 gives 0), because it sees the move as another player does.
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
        // p[2] counts the rack's tiles at two bytes each: with 2 tiles the draw pile block starts
        // at 3 + 4 = 7. Four zero bytes take the rack's place, so spectators do not get its tiles;
        // a packet that ends before the block is dropped.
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
    // The codes spelled out above for computer moves (23, 24, 25, 30, 32 and 152) are among these;
    // 22 and 26, which go out to players and spectators, are not.
    switch (kod) {
    case 23:
    case 24:
    case 25:
    case 144:
    case 152:
    case 153:
    case 154:
    case 158:
    case 30: // Okey and VAT rules: the finish
    case 32: // and the indicator show
        return true;
    default:
        return false;
    }
}

} // namespace localsvc
