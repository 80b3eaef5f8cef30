#include "tools/local_service/OkeyHakem.h"

#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/offline/OfflineScoring.h"
#include "tools/local_service/ServiceLog.h"

#include <algorithm>

namespace hakem {

namespace {
void ekle(std::vector<uint8_t> &b, TRakamRenk v)
{
    b.push_back(v.rakam);
    b.push_back(v.renk);
}
void i32(std::vector<uint8_t> &b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
} // namespace

OkeyHakem::OkeyHakem(HakemAyarlar ayar) : m_ayar(ayar), m_rndDurum(ayar.tohum)
{
    if (m_ayar.tur != OT51)
        m_ayar.tur = OT101;
    m_ayar.bitisleIlgili = offline::ClampHandCount(m_ayar.bitisleIlgili);
}

bool OkeyHakem::hata(const QString &m)
{
    m_hata = m;
    qCWarning(lcLocalService) << "table referee refused a move:" << m;
    return false;
}

TRakamRenk OkeyHakem::okey() const
{
    if (m_deste.empty() && m_gosterge.rakam == 0)
        return {100, 100};
    return okeyDegeriVer(m_gosterge.rakam, m_gosterge.renk);
}

int OkeyHakem::alanTasSayisi() const { return int(m_alan.size()); }

std::vector<std::pair<uint8_t, uint8_t>> OkeyHakem::alanHucreleri() const
{
    std::vector<std::pair<uint8_t, uint8_t>> h;
    for (const auto &a : m_alan)
        h.push_back(a.first);
    return h;
}

std::array<int32_t, 4> OkeyHakem::toplamlar() const
{
    std::array<int32_t, 4> t{};
    for (const auto &el : m_puan)
        for (int i = 0; i < 4; ++i)
            t[size_t(i)] += el[size_t(i)];
    return t;
}

bool OkeyHakem::raftaVar(uint8_t seat, TRakamRenk v) const
{
    const auto &r = m_raf[seat & 3];
    return std::find(r.begin(), r.end(), v) != r.end();
}

void OkeyHakem::raftanCikar(uint8_t seat, TRakamRenk v)
{
    auto &r = m_raf[seat & 3];
    const auto it = std::find(r.begin(), r.end(), v);
    if (it != r.end())
        r.erase(it);
}

void OkeyHakem::herkeseAktar(uint8_t kimden, const std::vector<uint8_t> &paket, std::vector<Giden> &out) const
{
    for (uint8_t s = 0; s < 4; ++s)
        if (s != kimden)
            out.push_back({s, paket});
}

std::vector<Giden> OkeyHakem::OyunuBaslat()
{
    std::vector<Giden> out;
    m_bitti = false;
    m_el = 1;
    m_puan.clear();
    okeyyonetici::OkeyRandom rnd(m_rndDurum);
    m_baslayan = uint8_t(rnd.between(0, 3));
    m_rndDurum = uint64_t(rnd.between(0, INT32_MAX)) * 2654435761u + m_ayar.tohum;
    eliDagit(out);
    return out;
}

void OkeyHakem::eliDagit(std::vector<Giden> &out)
{
    okeyyonetici::OkeyRandom rnd(m_rndDurum + uint64_t(m_el));
    const std::array<OkeyTile, 106> taslar = okeyyonetici::KaristirilmisTaslar(rnd);
    const int deste = okeyyonetici::desteTasSayisi(m_ayar.tur);
    const int elTas = okeyyonetici::elTasSayisi(m_ayar.tur);
    m_deste.clear();
    for (int i = 0; i < deste; ++i)
        m_deste.push_back(taslar[size_t(i)].deger());
    m_gosterge = m_deste.front();
    int sonraki = 105;
    for (uint8_t s = 0; s < 4; ++s) {
        m_raf[s].clear();
        const int adet = elTas + (s == m_baslayan ? 1 : 0);
        for (int i = 0; i < adet; ++i)
            m_raf[s].push_back(taslar[size_t(sonraki--)].deger());
        m_atilan[s].clear();
    }
    m_alan.clear();
    m_buTur.clear();
    m_acti = {};
    m_elCeza = {};
    m_sira = m_baslayan;
    m_cekti = true; // the starter holds the extra tile
    m_soldan = kTasYok;
    for (uint8_t s = 0; s < 4; ++s) {
        std::vector<uint8_t> p{22, m_baslayan, uint8_t(m_raf[s].size())};
        for (TRakamRenk v : m_raf[s])
            ekle(p, v);
        p.push_back(uint8_t(m_deste.size()));
        for (TRakamRenk v : m_deste)
            ekle(p, v);
        out.push_back({s, std::move(p)});
    }
}

std::array<int32_t, 4> OkeyHakem::elPuanlari(uint8_t sonSeat, TRakamRenk sonAtilan) const
{
    offline::HandEndInput in;
    in.tur = m_ayar.tur;
    in.lastSeat = sonSeat;
    in.lastDiscardWasOkey = buOkeyMi(sonAtilan, okey());
    for (uint8_t s = 0; s < 4; ++s) {
        offline::SeatHandState &st = in.seats[s];
        for (TRakamRenk v : m_raf[s]) {
            st.rackSum += rakamRenkDegeri(v, okey()).rakam;
            st.holdsOkey = st.holdsOkey || buOkeyMi(v, okey());
        }
        st.tileCount = int(m_raf[s].size());
        st.opened = m_acti[s];
    }
    return offline::ScoreOfflineHandEnd(in);
}

std::vector<uint8_t> OkeyHakem::oyuncuDurumu(uint8_t seat) const
{
    std::vector<uint8_t> b;
    if (m_bitti || m_el == 0 || seat > 3)
        return b;
    b.push_back(uint8_t(m_raf[seat].size()));
    for (TRakamRenk v : m_raf[seat])
        ekle(b, v);
    const std::vector<uint8_t> masa = izleyiciDurumu();
    b.insert(b.end(), masa.begin(), masa.end());
    return b;
}

std::vector<uint8_t> OkeyHakem::izleyiciDurumu() const
{
    std::vector<uint8_t> b;
    if (m_bitti || m_el == 0)
        return b;
    b.push_back(uint8_t(m_deste.size()));
    for (TRakamRenk v : m_deste)
        ekle(b, v);
    for (uint8_t s = 0; s < 4; ++s) {
        b.push_back(uint8_t(m_atilan[s].size()));
        for (TRakamRenk v : m_atilan[s])
            ekle(b, v);
    }
    if (m_ayar.tur == OT51)
        b.push_back(0); // the run limit: the tables keep their own
    b.push_back(0);
    b.push_back(0);
    // The score grid holds the hands played; the running hand's row is still empty.
    b.push_back(uint8_t(m_puan.size() + 1));
    for (const auto &el : m_puan)
        for (int32_t x : el)
            i32(b, x);
    for (int i = 0; i < 4; ++i)
        i32(b, 0);
    if (!m_cekti) {
        b.push_back(0);
    } else if (m_soldan == kTasYok) {
        b.push_back(1);
    } else {
        b.push_back(2);
        ekle(b, m_soldan);
    }
    for (uint8_t a : m_acti)
        b.push_back(a);
    b.push_back(uint8_t(m_buTur.size()));
    for (const auto &c : m_buTur) {
        b.push_back(c.first);
        b.push_back(c.second);
    }
    b.push_back(uint8_t(m_alan.size()));
    for (const auto &h : m_alan) {
        b.push_back(h.first.first);
        b.push_back(h.first.second);
        ekle(b, h.second);
    }
    return b;
}

std::optional<std::vector<Giden>> OkeyHakem::Hamle(uint8_t seat, const std::vector<uint8_t> &p)
{
    std::vector<Giden> out;
    if (p.empty() || seat > 3)
        return hata(QStringLiteral("empty packet or no seat")), std::nullopt;
    if (m_bitti || m_el == 0)
        return hata(QStringLiteral("no game runs")), std::nullopt;
    if (seat != m_sira)
        return hata(QStringLiteral("seat %1 moved out of turn").arg(seat)), std::nullopt;
    auto boy = [&](size_t n) { return p.size() >= n; };
    const uint8_t kod = p[0];
    switch (kod) {
    case 23: {
        if (m_cekti)
            return hata(QStringLiteral("a second take")), std::nullopt;
        if (m_deste.empty())
            return hata(QStringLiteral("the draw pile is empty")), std::nullopt;
        m_raf[seat].push_back(m_deste.back());
        m_deste.pop_back();
        m_cekti = true;
        herkeseAktar(seat, {23}, out);
        return out;
    }
    case 25: {
        if (m_cekti)
            return hata(QStringLiteral("a second take")), std::nullopt;
        auto &sol = m_atilan[BirOncesiVer(seat)];
        if (sol.empty())
            return hata(QStringLiteral("the left discard pile is empty")), std::nullopt;
        m_soldan = sol.back();
        m_raf[seat].push_back(sol.back());
        sol.pop_back();
        m_cekti = true;
        herkeseAktar(seat, {25}, out);
        return out;
    }
    case 24: {
        const bool elli = m_ayar.tur == OT51;
        if (!boy(6 + (elli ? 1 : 0)))
            return hata(QStringLiteral("a short discard")), std::nullopt;
        const TRakamRenk v{p[1], p[2]};
        const uint8_t acti = p[3], ceza = p[5];
        const uint8_t seriToplam = elli ? p[6] : 0;
        if (!m_cekti)
            return hata(QStringLiteral("a discard before a take")), std::nullopt;
        if (!raftaVar(seat, v))
            return hata(QStringLiteral("a discard of a tile the seat does not hold")), std::nullopt;
        if (acti > 2)
            return hata(QStringLiteral("an opening the rules do not have")), std::nullopt;
        raftanCikar(seat, v);
        m_atilan[seat].push_back(v);
        if (acti != 0 && m_acti[seat] == 0)
            m_acti[seat] = acti;
        const int32_t cezaPuani = m_ayar.cezali && ceza == 1 ? offline::cezaPuani(m_ayar.tur) : 0;
        // The referee decides the end of the hand itself: an empty rack or an empty pile.
        const bool elBitti = m_raf[seat].empty() || m_deste.empty();
        const uint8_t durum = elBitti ? (m_el >= m_ayar.bitisleIlgili ? 2 : 1) : 0;
        std::vector<uint8_t> r{24, v.rakam, v.renk, acti, durum, uint8_t(cezaPuani ? 1 : 0)};
        if (elli)
            r.push_back(seriToplam);
        if (!elBitti) {
            m_elCeza[seat] += cezaPuani;
            herkeseAktar(seat, r, out);
            m_sira = BirSonrasiVer(seat);
            m_cekti = false;
            m_soldan = kTasYok;
            m_buTur.clear();
            return out;
        }
        // Hand over: the scores of the hand (the penalty of this last discard included; the
        // earlier ones the tables booked when they were relayed).
        std::array<int32_t, 4> el = elPuanlari(seat, v);
        el[seat] += cezaPuani;
        std::array<int32_t, 4> kayit = el;
        for (int i = 0; i < 4; ++i)
            kayit[size_t(i)] += m_elCeza[size_t(i)];
        m_puan.push_back(kayit);
        // The others see the tile; the discarding seat gets the scores without it (end kind 1).
        for (uint8_t s = 0; s < 4; ++s) {
            std::vector<uint8_t> q = r;
            q.push_back(s == seat ? 1 : 0);
            for (int32_t x : el)
                i32(q, x);
            out.push_back({s, std::move(q)});
        }
        if (durum == 2) {
            m_bitti = true;
            return out;
        }
        ++m_el;
        m_baslayan = BirSonrasiVer(m_baslayan);
        eliDagit(out);
        return out;
    }
    case 144: {
        if (!boy(7))
            return hata(QStringLiteral("a short lay")), std::nullopt;
        const uint8_t tur = p[1], adet = p[2], satir = p[3], sutun = p[4];
        const TRakamRenk v{p[5], p[6]};
        if (tur > 1 || satir < 1 || satir > 13 || sutun < 1 || sutun > 34)
            return hata(QStringLiteral("a lay off the area")), std::nullopt;
        if (!raftaVar(seat, v))
            return hata(QStringLiteral("a lay of a tile the seat does not hold")), std::nullopt;
        std::vector<std::pair<uint8_t, TRakamRenk>> grup;
        if (tur == 1) {
            if (!boy(7 + size_t(adet) * 3))
                return hata(QStringLiteral("a short group move")), std::nullopt;
            for (size_t i = 0; i < adet; ++i)
                grup.push_back({p[7 + i * 3], {p[8 + i * 3], p[9 + i * 3]}});
        }
        // The group moves first (its tiles were laid this turn), then the tile goes in; worked
        // out on copies so that a refused move changes nothing.
        auto alan = m_alan;
        auto buTur = m_buTur;
        std::vector<bool> tasindi(alan.size(), false);
        for (const auto &[c, t] : grup) {
            bool bulundu = false;
            for (size_t i = 0; i < alan.size(); ++i) {
                auto &h = alan[i];
                if (tasindi[i] || h.first.second != satir || !(h.second == t) ||
                    std::find(buTur.begin(), buTur.end(), h.first) == buTur.end())
                    continue;
                std::replace(buTur.begin(), buTur.end(), h.first, std::make_pair(c, satir));
                h.first = {c, satir};
                tasindi[i] = true;
                bulundu = true;
                break;
            }
            if (!bulundu)
                return hata(QStringLiteral("a group move of tiles that are not there")), std::nullopt;
        }
        std::vector<std::pair<uint8_t, uint8_t>> hucreler;
        for (const auto &h : alan)
            hucreler.push_back(h.first);
        hucreler.push_back({sutun, satir});
        std::sort(hucreler.begin(), hucreler.end());
        if (std::adjacent_find(hucreler.begin(), hucreler.end()) != hucreler.end())
            return hata(QStringLiteral("a lay or a group move onto an occupied cell")), std::nullopt;
        m_alan = std::move(alan);
        m_buTur = std::move(buTur);
        raftanCikar(seat, v);
        m_alan.push_back({{sutun, satir}, v});
        m_buTur.push_back({sutun, satir});
        herkeseAktar(seat, p, out);
        return out;
    }
    case 152: {
        if (!boy(2))
            return hata(QStringLiteral("a short collect-back")), std::nullopt;
        for (const auto &c : m_buTur) {
            auto it = std::find_if(m_alan.begin(), m_alan.end(), [&](const auto &h) { return h.first == c; });
            if (it != m_alan.end()) {
                m_raf[seat].push_back(it->second);
                m_alan.erase(it);
            }
        }
        m_buTur.clear();
        if (p[1] == 1 && m_ayar.cezali)
            m_elCeza[seat] += offline::cezaPuani(m_ayar.tur);
        herkeseAktar(seat, {152, uint8_t(p[1] == 1 && m_ayar.cezali ? 1 : 0)}, out);
        return out;
    }
    case 158: {
        if (m_buTur.empty())
            return hata(QStringLiteral("a take-back with nothing laid")), std::nullopt;
        const auto c = m_buTur.back();
        m_buTur.pop_back();
        auto it = std::find_if(m_alan.begin(), m_alan.end(), [&](const auto &h) { return h.first == c; });
        if (it != m_alan.end()) {
            m_raf[seat].push_back(it->second);
            m_alan.erase(it);
        }
        herkeseAktar(seat, {158}, out);
        return out;
    }
    case 153: {
        if (!boy(3))
            return hata(QStringLiteral("a short put-back")), std::nullopt;
        const TRakamRenk v{p[1], p[2]};
        if (!(v == m_soldan) || !raftaVar(seat, v))
            return hata(QStringLiteral("a put-back of a tile that was not taken")), std::nullopt;
        raftanCikar(seat, v);
        m_atilan[BirOncesiVer(seat)].push_back(v);
        m_cekti = false;
        m_soldan = kTasYok;
        herkeseAktar(seat, {153, v.rakam, v.renk, 0}, out);
        return out;
    }
    case 154: {
        if (!boy(5))
            return hata(QStringLiteral("a short floor okey swap")), std::nullopt;
        const uint8_t sutun = p[1], satir = p[2];
        const TRakamRenk v{p[3], p[4]};
        auto it = std::find_if(m_alan.begin(), m_alan.end(),
                               [&](const auto &h) { return h.first == std::make_pair(sutun, satir); });
        if (it == m_alan.end() || !buOkeyMi(it->second, okey()))
            return hata(QStringLiteral("a floor okey swap without an okey")), std::nullopt;
        if (!raftaVar(seat, v))
            return hata(QStringLiteral("a swap with a tile the seat does not hold")), std::nullopt;
        raftanCikar(seat, v);
        m_raf[seat].push_back(it->second);
        it->second = v;
        herkeseAktar(seat, p, out);
        return out;
    }
    default:
        return hata(QStringLiteral("code %1 is no move").arg(kod)), std::nullopt;
    }
}

} // namespace hakem
