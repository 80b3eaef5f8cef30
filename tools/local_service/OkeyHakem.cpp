/*
 * Referees a four-seat tile game: it deals the hands, checks each move a seat sends against its
 * own copy of racks, pile, discards and area, and relays accepted moves to the other seats as byte
 * packets. OyunuBaslat must run first, or ElKur with an optional MasaKur after it to set up a
 * given position. Hamle then takes the moves, does the draws itself and hands the others to
 * okeyHamlesi when okeyKurallari() holds. A turn is a take, then lays where the rules have them,
 * then a discard; m_sira, m_cekti, m_soldan and m_buTur tell how far it has got. A refused move
 * gives nullopt, leaves its reason in m_hata and changes nothing else. The move that ends a hand
 * books the scores and either deals the next hand into the same reply or sets m_bitti.
 */
#include "tools/local_service/OkeyHakem.h"

#include "common/Rounding.h"
#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/MeldChecks.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/offline/OfflineScoring.h"

#include <algorithm>

namespace hakem {

namespace {
// On the wire a tile is two bytes, rakam before renk; Hamle and okeyHamlesi read it back in the
// same order.
void ekle(std::vector<uint8_t> &b, TRakamRenk v)
{
    b.push_back(v.rakam);
    b.push_back(v.renk);
}
// Low byte first. The cast to uint32_t lets negative scores shift as plain bits: -2 goes out as FE
// FF FF FF.
void i32(std::vector<uint8_t> &b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
} // namespace

OkeyHakem::OkeyHakem(HakemAyarlar ayar) : m_ayar(ayar), m_rndDurum(ayar.tohum)
{
    // Other types fall back to OT101, so the rest of the class has four rule sets to tell apart.
    if (m_ayar.tur != OT51 && m_ayar.tur != OTOkey && m_ayar.tur != OTVirovIzud)
        m_ayar.tur = OT101;
    // With 255 as the top, an OTOkey score, which only falls from here, fits the one byte per seat
    // that a finish packet carries.
    m_ayar.baslangicPuan = std::clamp(m_ayar.baslangicPuan, 1, 255);
    m_ayar.bitisleIlgili = okeyKurallari() ? std::clamp(m_ayar.bitisleIlgili, 1, 99)
                                           : offline::ClampHandCount(m_ayar.bitisleIlgili);
}

// Keeps the reason for the caller to fetch. Callers write "return hata(...), std::nullopt": the
// comma operator drops the false and the empty optional becomes the refusal.
bool OkeyHakem::hata(const QString &m)
{
    // Not logged here: a client repeats refused moves at will; the game server logs them (rate
    // limited per connection) with this text.
    m_hata = m;
    return false;
}

TRakamRenk OkeyHakem::okey() const
{
    // Both tests are needed. The pile also runs empty at the end of a hand, and the indicator must
    // still give the okey while that hand is scored. Only with no indicator at all does this
    // return 100/100, which lies outside the tile values BitisPuani accepts.
    if (m_deste.empty() && m_gosterge.rakam == 0)
        return {100, 100};
    return okeyDegeriVer(m_gosterge.rakam, m_gosterge.renk);
}

int OkeyHakem::alanTasSayisi() const { return int(m_alan.size()); }

// Adds the booked hands in m_puan to the penalties of the running hand. Nothing counts twice,
// because Hamle folds m_elCeza into the hand's row and zeroes it in the same step.
std::array<int32_t, 4> OkeyHakem::toplamlar() const
{
    // The penalties of the running hand count at once, as the tables book them.
    std::array<int32_t, 4> t = m_elCeza;
    for (const auto &el : m_puan)
        for (int i = 0; i < 4; ++i)
            t[size_t(i)] += el[size_t(i)];
    return t;
}

// Builds a throwaway model from m_alan on each call, so the question cannot disturb the referee's
// own state.
bool OkeyHakem::islenebilirMi(TRakamRenk v) const
{
    // The area as the tables hold it, on the tables' own model, with this hand's indicator.
    CekilecekVeAtilanTaslarModel yer(m_ayar.tur);
    yer.YerdekiCekilecekTaslaraEkle(m_gosterge, false);
    acma::AcmaAlaniModel alan(m_ayar.tur, &yer);
    for (const auto &[hucre, tas] : m_alan)
        alan.AcmaAlaniTasiOlustur(false, hucre.first, hucre.second, tas, buOkeyMi(tas, okey()));
    // The call takes these three by name, but only its yes or no is used here.
    int tassay = 0, bolge = 0, satir = 0;
    return alan.BuTasislertasti(v, tassay, bolge, satir, 0);
}

bool OkeyHakem::raftaVar(uint8_t seat, TRakamRenk v) const
{
    const auto &r = m_raf[seat & 3];
    return std::find(r.begin(), r.end(), v) != r.end();
}

// Removes one copy of the face and does nothing if the seat holds none, so callers check raftaVar
// first. It also keeps m_soldanRafta from listing more copies of a face than the rack has.
void OkeyHakem::raftanCikar(uint8_t seat, TRakamRenk v)
{
    auto &r = m_raf[seat & 3];
    const auto it = std::find(r.begin(), r.end(), v);
    if (it != r.end())
        r.erase(it);
    // A tile of that face goes; a copy that came from the left is the one kept the shortest.
    auto &sol = m_soldanRafta[seat & 3];
    const auto s = std::find(sol.begin(), sol.end(), v);
    // With two equal tiles in the rack, one of them from the left, the first removal leaves 1
    // against 1 and the record stays; the second leaves 0 against 1 and the record goes.
    if (s != sol.end() && std::count(r.begin(), r.end(), v) < std::count(sol.begin(), sol.end(), v))
        sol.erase(s);
}

// The sender gets no copy of its own move; for it, acceptance shows only in Hamle returning a
// value.
void OkeyHakem::herkeseAktar(uint8_t kimden, const std::vector<uint8_t> &paket, std::vector<Giden> &out) const
{
    for (uint8_t s = 0; s < 4; ++s)
        if (s != kimden)
            out.push_back({s, paket});
}

// Resets what spans a whole game, then deals. The starter has to be chosen before eliDagit, which
// gives that seat the extra tile and the first turn.
std::vector<Giden> OkeyHakem::OyunuBaslat()
{
    std::vector<Giden> out;
    m_bitti = false;
    m_el = 1;
    m_puan.clear();
    // OTOkey scores count down from the starting points; under the other rules m_skor starts at
    // zero.
    m_skor.fill(m_ayar.tur == OTOkey ? m_ayar.baslangicPuan : 0);
    m_kdvCeza = {};
    m_bitisSayisi = 0;
    m_gostergeSayisi = 0;
    okeyyonetici::OkeyRandom rnd(m_rndDurum);
    m_baslayan = uint8_t(rnd.between(0, 3));
    // The next game's state comes out of this generator, so a second call on the same object does
    // not begin from the old seed again. eliDagit adds the hand number to it, which gives
    // consecutive hands different seeds.
    m_rndDurum = uint64_t(rnd.between(0, INT32_MAX)) * 2654435761u + m_ayar.tohum;
    eliDagit(out);
    return out;
}

// Deals one hand out of a single shuffled array taken from both ends: the pile from index 0 up,
// the racks from index 105 down. The two parts must not meet, so the pile size plus four racks
// plus the extra tile may not exceed 106, or a tile would be dealt twice.
void OkeyHakem::eliDagit(std::vector<Giden> &out)
{
    okeyyonetici::OkeyRandom rnd(m_rndDurum + uint64_t(m_el));
    const std::array<OkeyTile, 106> taslar = okeyyonetici::KaristirilmisTaslar(rnd);
    const int deste = okeyyonetici::desteTasSayisi(m_ayar.tur);
    const int elTas = okeyyonetici::elTasSayisi(m_ayar.tur);
    m_deste.clear();
    for (int i = 0; i < deste; ++i)
        m_deste.push_back(taslar[size_t(i)].deger());
    // The indicator stays in the pile as its first element. Draws pop from the back, so it is the
    // last tile that can be drawn.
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
    // The list of seen tiles starts with the indicator. Discards are added as they fall and stay
    // listed even when the next seat takes them.
    m_gorulen = {m_gosterge};
    for (auto &sol : m_soldanRafta)
        sol.clear();
    m_seriLimit = 0;
    m_sira = m_baslayan;
    m_cekti = true; // the starter holds the extra tile
    m_soldan = kTasYok;
    m_ilkTur.fill(true);
    // okeyElSonu subtracts this snapshot from m_skor to get what the hand changed.
    m_elBasiSkor = m_skor;
    // Each seat gets its own packet: code 22, the starter, its rack with a count, then the pile
    // with a count. The other racks are not in it, but the whole pile is, in order.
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

// Must run after the last discard has left the rack: a seat that went out then shows a tile count
// of 0, and the discarded tile does not add to its rack sum.
std::array<int32_t, 4> OkeyHakem::elPuanlari(uint8_t sonSeat, TRakamRenk sonAtilan) const
{
    offline::HandEndInput in;
    in.tur = m_ayar.tur;
    in.lastSeat = sonSeat;
    in.lastDiscardWasOkey = buOkeyMi(sonAtilan, okey());
    for (uint8_t s = 0; s < 4; ++s) {
        offline::SeatHandState &st = in.seats[s];
        for (TRakamRenk v : m_raf[s]) {
            // Summed through rakamRenkDegeri with the current okey, not by the printed number.
            st.rackSum += rakamRenkDegeri(v, okey()).rakam;
            st.holdsOkey = st.holdsOkey || buOkeyMi(v, okey());
        }
        st.tileCount = int(m_raf[s].size());
        st.opened = m_acti[s];
    }
    return offline::ScoreOfflineHandEnd(in);
}

// The state a returning player needs: its own rack first, then the same bytes a spectator gets.
// Empty when no hand runs or the seat is above 3.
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

// Writes the visible table as one byte string without field tags, so the order of the writes is
// the format: a reader can find a field only by walking the counts before it.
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
    // The score grid holds the hands played; the running hand's row holds its penalties so far,
    // as the seated tables booked them.
    b.push_back(uint8_t(m_puan.size() + 1));
    for (const auto &el : m_puan)
        for (int32_t x : el)
            i32(b, x);
    for (int32_t x : m_elCeza)
        i32(b, x);
    // How the turn stands: 0 for no take yet, 1 for a take from the pile, 2 for a take from the
    // left followed by that tile. A starter who has not discarded yet also reports 1, since its
    // extra tile counts as the take.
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
    // Sent in the order of laying, which matters because a take-back (158) starts from the last
    // entry.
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

// Entry point for a seat's move. On success it returns the packets to send, each with its target
// seat; an empty optional means the move was refused and toldable through m_hata. Running game,
// seat range and turn are checked here once, so okeyHamlesi relies on them.
std::optional<std::vector<Giden>> OkeyHakem::Hamle(uint8_t seat, const std::vector<uint8_t> &p)
{
    std::vector<Giden> out;
    if (p.empty() || seat > 3)
        return hata(QStringLiteral("empty packet or no seat")), std::nullopt;
    if (m_bitti || m_el == 0)
        return hata(QStringLiteral("no game runs")), std::nullopt;
    if (seat != m_sira)
        return hata(QStringLiteral("seat %1 moved out of turn").arg(seat)), std::nullopt;
    // Each case has to check its length with this before reading past p[0].
    auto boy = [&](size_t n) { return p.size() >= n; };
    const uint8_t kod = p[0];
    // Taking from the pile (23) and from the left (25) works the same under both families of
    // rules, so only the other codes branch off.
    if (okeyKurallari() && kod != 23 && kod != 25)
        return okeyHamlesi(seat, p);
    switch (kod) {
    case 23: {
        if (m_cekti)
            return hata(QStringLiteral("a second take")), std::nullopt;
        if (m_deste.empty())
            return hata(QStringLiteral("the draw pile is empty")), std::nullopt;
        m_raf[seat].push_back(m_deste.back());
        m_deste.pop_back();
        m_cekti = true;
        // A take ends the seat's chance to show the indicator (code 32). The starter, who begins
        // with the take done, keeps that chance until its first discard.
        m_ilkTur[seat] = false;
        // The drawn tile is not named: the receivers got the pile in the deal packet and can pop
        // the same one.
        herkeseAktar(seat, {23}, out);
        return out;
    }
    case 25: {
        if (m_cekti)
            return hata(QStringLiteral("a second take")), std::nullopt;
        auto &sol = m_atilan[BirOncesiVer(seat)];
        if (sol.empty())
            return hata(QStringLiteral("the left discard pile is empty")), std::nullopt;
        // Remembered for the rest of the turn, because a put-back (153) accepts only this tile.
        m_soldan = sol.back();
        m_raf[seat].push_back(sol.back());
        m_soldanRafta[seat].push_back(sol.back());
        sol.pop_back();
        m_cekti = true;
        m_ilkTur[seat] = false;
        herkeseAktar(seat, {25}, out);
        return out;
    }
    // Tile in p[1] and p[2], opening in p[3], penalty flag in p[5] and, under OT51 only, the run
    // total in p[6]. p[4] is not read; in the relayed packet that place holds the referee's own
    // hand state.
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
        m_gorulen.push_back(v);
        // The first opening sticks for the hand; a different value in a later discard does not
        // replace it.
        if (acti != 0 && m_acti[seat] == 0)
            m_acti[seat] = acti;
        if (elli && seriToplam != 0)
            m_seriLimit = seriToplam;
        // The seat only flags the penalty. The amount comes from the rules, and the flag counts
        // for nothing at a table without penalties.
        const int32_t cezaPuani = m_ayar.cezali && ceza == 1 ? offline::cezaPuani(m_ayar.tur) : 0;
        // The referee decides the end of the hand itself: an empty rack or an empty pile.
        const bool elBitti = m_raf[seat].empty() || m_deste.empty();
        // 0 means the hand goes on, 1 that it is over, 2 that the game is over too. With
        // bitisleIlgili at 3, the ends of hands 1 and 2 give 1 and the end of hand 3 gives 2.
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
        // Two sums are kept apart. Take a penalty of 10, one booked earlier and one on this
        // discard, and a hand score of 50: el becomes 60, the row stored in m_puan is 70, the
        // other seats are sent 60 and the discarding seat 50.
        std::array<int32_t, 4> kayit = el;
        for (int i = 0; i < 4; ++i)
            kayit[size_t(i)] += m_elCeza[size_t(i)];
        m_puan.push_back(kayit);
        m_elCeza = {};
        // The others see the tile; the discarding seat gets the scores without it (end kind 1),
        // and without the penalty of this discard: its table booked that when it discarded.
        for (uint8_t s = 0; s < 4; ++s) {
            std::vector<uint8_t> q = r;
            q.push_back(s == seat ? 1 : 0);
            std::array<int32_t, 4> gonderilen = el;
            if (s == seat)
                gonderilen[seat] -= cezaPuani;
            for (int32_t x : gonderilen)
                i32(q, x);
            out.push_back({s, std::move(q)});
        }
        if (durum == 2) {
            m_bitti = true;
            return out;
        }
        // Hand number and starter must move on before the deal, which uses both for the seed, the
        // extra tile and the first turn. The deal packets follow the score packets in the same
        // reply.
        ++m_el;
        m_baslayan = BirSonrasiVer(m_baslayan);
        eliDagit(out);
        return out;
    }
    // Header: kind, number of group entries, row, column and the tile to lay. With kind 1, that
    // many three-byte entries follow: new column, rakam, renk.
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
        // As the tables apply it: an entry moves a tile of this turn of that face in the same
        // part of the row; an entry for a tile laid earlier moves nothing.
        auto bolge = [](uint8_t c) { return c <= acma::kIlkYariSon ? 1 : c <= acma::kIkinciYariSon ? 2 : 3; };
        for (const auto &[c, t] : grup) {
            // An entry with a column off the area is skipped and does not refuse the whole lay.
            if (c < 1 || c > acma::kSutun)
                continue;
            // tasindi lets a tile move at most once per packet. With two equal tiles and entries
            // for columns 5 and 6, the first entry moves one tile and the second has to pick the
            // other, instead of moving the first one again.
            for (size_t i = 0; i < alan.size(); ++i) {
                auto &h = alan[i];
                if (tasindi[i] || h.first.second != satir || !(h.second == t) || bolge(h.first.first) != bolge(c) ||
                    std::find(buTur.begin(), buTur.end(), h.first) == buTur.end())
                    continue;
                std::replace(buTur.begin(), buTur.end(), h.first, std::make_pair(c, satir));
                h.first = {c, satir};
                tasindi[i] = true;
                break;
            }
        }
        // Checks the finished layout, not each step, so a group may shift over cells its own tiles
        // are about to leave. Sorting brings equal cells together, and one adjacent_find then
        // catches a lay on a taken cell as well as two tiles ending on the same one.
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
    // Returns the tiles laid this turn to the rack at once. The penalty goes to m_elCeza, so it
    // shows in toplamlar straight away; the relayed flag is set only if a penalty was really
    // booked.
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
    // Undoes just the latest lay; repeating it walks back through the turn one tile at a time.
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
    // Returns the tile taken from the left to the pile it came from. The turn stays with the seat,
    // but m_cekti is cleared, so it has to take again before it can discard.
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
        // The put-back carries the table's penalty option, as the seat sent it.
        herkeseAktar(seat, {153, v.rakam, v.renk, uint8_t(m_ayar.cezali ? 1 : 0)}, out);
        return out;
    }
    // The okey in the named cell comes to the rack and the seat's tile takes over that cell, so
    // rack and area both keep their tile counts.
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

// Sets up a hand from given racks and pile without sending packets. Scores and booked hands are
// left as they are. It clears discards, area and openings, so MasaKur has to come after it.
void OkeyHakem::ElKur(uint8_t baslayan, const std::array<std::vector<TRakamRenk>, 4> &raflar,
                      const std::vector<TRakamRenk> &deste)
{
    if (m_el == 0)
        m_el = 1;
    m_bitti = false;
    m_baslayan = baslayan & 3;
    m_sira = m_baslayan;
    m_raf = raflar;
    m_deste = deste;
    // Same convention as the deal: the front of the pile is the indicator. An empty pile gives
    // 0/0, for which okey() answers 100/100.
    m_gosterge = m_deste.empty() ? TRakamRenk{0, 0} : m_deste.front();
    for (auto &a : m_atilan)
        a.clear();
    m_alan.clear();
    m_buTur.clear();
    m_acti = {};
    m_elCeza = {};
    // The rack size tells whether the starter has already taken: a full rack means it must discard
    // next, a smaller one that it must take.
    m_cekti = int(m_raf[m_sira].size()) >= okeyyonetici::tamElTasSayisi(m_ayar.tur);
    m_soldan = kTasYok;
    m_ilkTur.fill(true);
    m_elBasiSkor = m_skor;
    m_gorulen = {m_gosterge};
    for (auto &sol : m_soldanRafta)
        sol.clear();
    m_seriLimit = 0;
}

// Lays the middle of a hand over what ElKur set up. Nothing counts as laid this turn afterwards,
// so the given area cannot be collected back.
void OkeyHakem::MasaKur(const MasaDurumu &d)
{
    m_atilan = d.atilanlar;
    m_gorulen = d.gorulenler;
    m_alan = d.alan;
    m_buTur.clear();
    m_acti = d.acti;
    m_soldanRafta = d.soldanAlinanlar;
    m_seriLimit = d.seriLimit;
    // A seat with a discard on its pile or an opening has already played, so it may no longer show
    // the indicator.
    for (uint8_t s = 0; s < 4; ++s)
        if (m_ilkTur[s] && (!m_atilan[s].empty() || m_acti[s] != 0))
            m_ilkTur[s] = false;
}

// With esli set, the halved seat number pairs 0 with 1 and 2 with 3. Without it a seat is
// partnered only with itself.
bool OkeyHakem::esMi(uint8_t a, uint8_t b) const
{
    return a == b || (m_ayar.esli && (a >> 1) == (b >> 1));
}

// Reads a shown rack of two rows with 14 cells each and returns its points, or nullopt if it is
// cut short, holds an impossible tile or does not finish. An empty cell takes one byte and a tile
// two, so the length varies and okunan reports how many bytes were used. The tiles are appended to
// taslar for the caller to compare with the real rack; after a nullopt that list may be half
// filled.
std::optional<int> OkeyHakem::BitisPuani(TOkeyOyunTur tur, TRakamRenk okey, TRakamRenk gosterge, const uint8_t *p,
                                         size_t n, size_t &okunan, TRakamRenk bitisTasi,
                                         std::vector<TRakamRenk> &taslar)
{
    constexpr uint8_t kBos = 15;
    constexpr size_t kHucre = 14;
    size_t i = 0;
    std::vector<std::vector<TRakamRenk>> gruplar;
    for (int satir = 0; satir < 2; ++satir) {
        std::vector<TRakamRenk> grup;
        for (size_t c = 0; c < kHucre; ++c) {
            if (i >= n)
                return std::nullopt;
            if (p[i] == kBos) {
                ++i;
                if (!grup.empty())
                    gruplar.push_back(std::move(grup));
                grup.clear();
                continue;
            }
            if (i + 1 >= n)
                return std::nullopt;
            const TRakamRenk v{p[i], p[i + 1]};
            i += 2;
            // 0/0 is the one value accepted outside 1 to 13 and 1 to 4.
            const bool sahte = v.rakam == 0 && v.renk == 0;
            if (!sahte && (v.rakam < 1 || v.rakam > 13 || v.renk < 1 || v.renk > 4))
                return std::nullopt;
            grup.push_back(v);
            taslar.push_back(v);
        }
        // A row end closes the group just as an empty cell does, so no group runs on from the
        // first row into the second.
        if (!grup.empty())
            gruplar.push_back(std::move(grup));
    }
    okunan = i;
    // Every group a valid one, and all of one kind: runs and sets, or pairs; a lone okey and an
    // okey pair go with either.
    enum { Yok, Perler, Ciftler } mod = Yok;
    bool tekVar = false;
    for (const auto &g : gruplar) {
        if (!bitisGrubuUygunMu(g, okey, tur))
            return std::nullopt;
        if (g.size() == 2 && buOkeyMi(g[0], okey) && buOkeyMi(g[1], okey))
            continue;
        // tekVar carries a lone tile over to later groups, so it is refused beside ordinary pairs
        // whichever of them comes first. A pair of two okeys was passed over above and does not
        // decide the kind.
        if (g.size() == 1) {
            tekVar = true;
        } else if ((g.size() == 2 && mod == Perler) || (g.size() >= 3 && mod == Ciftler)) {
            return std::nullopt;
        } else {
            mod = g.size() == 2 ? Ciftler : Perler;
        }
        if (mod == Ciftler && tekVar)
            return std::nullopt;
    }
    const bool okeyle = buOkeyMi(bitisTasi, okey);
    // Runs and sets give 2, pairs 4, and finishing with the okey doubles either. Under OTVirovIzud
    // this is halved, then doubled again if the indicator's renk is 1 or 2: pairs finished with
    // the okey go 8, 4, 8, or stay at 4 with renk 3 or 4.
    int puan = mod == Ciftler ? (okeyle ? 8 : 4) : (okeyle ? 4 : 2);
    if (tur == OTVirovIzud) {
        puan = RoundToInt(puan / 2.0);
        if (gosterge.renk < 3)
            puan *= 2;
    }
    return puan;
}

// Closes a hand under okey rules. The row stored is the change since the deal, so 20 falling to 18
// is booked as -2 and toplamlar yields changes over the game, not the scores themselves. m_skor
// must be up to date before the call.
void OkeyHakem::okeyElSonu(std::vector<Giden> &out, bool oyunBitti)
{
    std::array<int32_t, 4> fark{};
    for (size_t i = 0; i < 4; ++i)
        fark[i] = m_skor[i] - m_elBasiSkor[i];
    m_puan.push_back(fark);
    constexpr int kElSiniri = 400; // hands after which a game is given up
    // OTOkey normally ends by score through oyunBitti, OTVirovIzud by number of hands. The last
    // test stops a game that neither of them ends.
    if (oyunBitti || (m_ayar.tur == OTVirovIzud && m_el >= m_ayar.bitisleIlgili) || m_el >= kElSiniri) {
        m_bitti = true;
        return;
    }
    ++m_el;
    m_baslayan = BirSonrasiVer(m_baslayan);
    eliDagit(out);
}

// Indicator show, discard and finish under okey rules; kdv marks the OTVirovIzud variants, which
// add points to the acting seat where OTOkey takes them from its opponents.
std::optional<std::vector<Giden>> OkeyHakem::okeyHamlesi(uint8_t seat, const std::vector<uint8_t> &p)
{
    std::vector<Giden> out;
    const bool kdv = m_ayar.tur == OTVirovIzud;
    switch (p[0]) {
    case 32: {
        if (!m_ayar.gostergeli)
            return hata(QStringLiteral("an indicator show at a table without it")), std::nullopt;
        if (!m_ilkTur[seat])
            return hata(QStringLiteral("an indicator show after the first circuit")), std::nullopt;
        if (!raftaVar(seat, m_gosterge))
            return hata(QStringLiteral("an indicator show without the indicator's twin")), std::nullopt;
        // Under kdv the seat sends the points along and they must match this value; otherwise the
        // show costs each opponent one point.
        const uint8_t puan = kdv ? uint8_t(m_gosterge.renk < 3 ? 50 : 25) : 1;
        if (kdv && (p.size() < 2 || p[1] != puan))
            return hata(QStringLiteral("an indicator show with the wrong points")), std::nullopt;
        // Cleared so that the same tile cannot be shown twice in a hand. The turn itself does not
        // move.
        m_ilkTur[seat] = false;
        ++m_gostergeSayisi;
        if (kdv) {
            m_skor[seat] += puan;
            herkeseAktar(seat, {32, puan}, out);
        } else {
            for (uint8_t s = 0; s < 4; ++s)
                if (!esMi(s, seat) && m_skor[s] != 0)
                    m_skor[s] = std::max(0, m_skor[s] - 1);
            herkeseAktar(seat, {32}, out);
        }
        return out;
    }
    case 24: {
        if (p.size() < (kdv ? 7u : 3u))
            return hata(QStringLiteral("a short discard")), std::nullopt;
        const TRakamRenk v{p[1], p[2]};
        if (!m_cekti)
            return hata(QStringLiteral("a discard before a take")), std::nullopt;
        if (!raftaVar(seat, v))
            return hata(QStringLiteral("a discard of a tile the seat does not hold")), std::nullopt;
        int32_t ceza = 0;
        if (kdv) {
            // Four bytes, low one first, put together unsigned so that the shifts stay clear of
            // the sign bit. A value with the top bit set turns negative and falls to the range
            // check.
            ceza = int32_t(uint32_t(p[3]) | uint32_t(p[4]) << 8 | uint32_t(p[5]) << 16 | uint32_t(p[6]) << 24);
            if (ceza < 0 || ceza > 10000)
                return hata(QStringLiteral("a rack penalty out of range")), std::nullopt;
        }
        raftanCikar(seat, v);
        m_atilan[seat].push_back(v);
        m_gorulen.push_back(v);
        // Adds up over the whole game: a new deal leaves it alone and only OyunuBaslat resets it.
        m_kdvCeza[seat] += ceza;
        m_ilkTur[seat] = false;
        herkeseAktar(seat, std::vector<uint8_t>(p.begin(), p.begin() + (kdv ? 7 : 3)), out);
        // Tested after the discard, so the seat that drew the last tile still completes its turn.
        if (m_deste.empty()) {
            okeyElSonu(out, false); // the pile ran out: a hand without a finisher
            return out;
        }
        m_sira = BirSonrasiVer(seat);
        m_cekti = false;
        m_soldan = kTasYok;
        return out;
    }
    // A finish carries its own result, which is worked out again here and must agree. After the
    // code comes one points byte under kdv, otherwise the game state and four scores; then the
    // finishing tile and the two rack rows.
    case 30: {
        if (!m_cekti)
            return hata(QStringLiteral("a finish before a take")), std::nullopt;
        size_t i = 1;
        uint8_t oyunBitti = 0, kdvPuan = 0;
        std::array<uint8_t, 4> skorBaytlari{};
        if (kdv) {
            if (p.size() < 2)
                return hata(QStringLiteral("a short finish")), std::nullopt;
            kdvPuan = p[i++];
        } else {
            if (p.size() < 6)
                return hata(QStringLiteral("a short finish")), std::nullopt;
            oyunBitti = p[i++];
            for (size_t s = 0; s < 4; ++s)
                skorBaytlari[s] = p[i++];
            if (oyunBitti > 1)
                return hata(QStringLiteral("a finish with an unknown game state")), std::nullopt;
            // These 20 bytes are stepped over unread; the length test that follows uses the moved
            // index, so it covers them too.
            if (oyunBitti == 1)
                i += 4 * 5; // the rating figures and win flags: the service keeps its own
        }
        if (p.size() < i + 2)
            return hata(QStringLiteral("a short finish")), std::nullopt;
        const TRakamRenk tas{p[i], p[i + 1]};
        i += 2;
        std::vector<TRakamRenk> taslar;
        size_t okunan = 0;
        const std::optional<int> puan =
            BitisPuani(m_ayar.tur, okey(), m_gosterge, p.data() + i, p.size() - i, okunan, tas, taslar);
        if (!puan)
            return hata(QStringLiteral("a finish with a rack that does not finish")), std::nullopt;
        // The rack as shown and the finishing tile are exactly the tiles the seat holds.
        taslar.push_back(tas);
        std::vector<TRakamRenk> elde = m_raf[seat];
        auto kucuk = [](TRakamRenk a, TRakamRenk b) { return std::pair(a.rakam, a.renk) < std::pair(b.rakam, b.renk); };
        std::sort(taslar.begin(), taslar.end(), kucuk);
        std::sort(elde.begin(), elde.end(), kucuk);
        // Both lists are sorted, so this compares them as multisets: the order on the rack does
        // not matter, but the number of copies of each tile does.
        if (taslar != elde)
            return hata(QStringLiteral("a finish with tiles the seat does not hold")), std::nullopt;
        // Worked out on a copy, since the comparisons below can still refuse the finish.
        std::array<int32_t, 4> yeni = m_skor;
        bool bitti = false;
        if (kdv) {
            if (kdvPuan != *puan)
                return hata(QStringLiteral("a finish with the wrong points")), std::nullopt;
            yeni[seat] += *puan;
        } else {
            for (uint8_t s = 0; s < 4; ++s)
                if (!esMi(s, seat))
                    yeni[s] = std::max(0, yeni[s] - *puan);
            // One opponent at zero ends the game. With 4 points against a score of 3, the score
            // stops at 0, so the packet must carry game state 1 and a score byte of 0 for that
            // seat.
            for (uint8_t s = 0; s < 4; ++s)
                bitti = bitti || (!esMi(s, seat) && yeni[s] <= 0);
            if (uint8_t(bitti ? 1 : 0) != oyunBitti)
                return hata(QStringLiteral("a finish with the wrong game state")), std::nullopt;
            for (size_t s = 0; s < 4; ++s)
                if (skorBaytlari[s] != uint8_t(std::max(0, yeni[s]) & 0xFF))
                    return hata(QStringLiteral("a finish with the wrong scores")), std::nullopt;
        }
        m_skor = yeni;
        ++m_bitisSayisi;
        // Only the bytes that were understood are relayed; whatever trails the rack is cut off.
        herkeseAktar(seat, std::vector<uint8_t>(p.begin(), p.begin() + std::ptrdiff_t(i + okunan)), out);
        okeyElSonu(out, bitti);
        return out;
    }
    default:
        return hata(QStringLiteral("code %1 is no move under these rules").arg(p[0])), std::nullopt;
    }
}

} // namespace hakem
