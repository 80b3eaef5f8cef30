// The local service's table referee: the deal of each seat, the relay of every move to the
// other three seats, refused moves that change nothing, the end of a hand with its scores
// and the next deal, and whole games played through it to the end.

#include "okey_core/model/TurnOrder.h"
#include "tools/local_service/OkeyHakem.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace hakem;
using Bytes = std::vector<uint8_t>;

namespace {

std::vector<TRakamRenk> butunDegerler()
{
    std::vector<TRakamRenk> r;
    for (uint8_t renk = 1; renk <= 4; ++renk)
        for (uint8_t rakam = 1; rakam <= 13; ++rakam)
            r.push_back({rakam, renk});
    return r;
}

int tasSayisi(const OkeyHakem &h)
{
    int n = int(h.deste().size()) + h.alanTasSayisi();
    for (uint8_t s = 0; s < 4; ++s)
        n += int(h.raf(s).size() + h.atilanlar(s).size());
    return n;
}

TEST(OkeyHakem, DealsEachSeatItsOwnRackAndThePile)
{
    for (TOkeyOyunTur tur : {OT101, OT51}) {
        OkeyHakem h({tur, 7, 3, true});
        const std::vector<Giden> g = h.OyunuBaslat();
        ASSERT_EQ(g.size(), 4u);
        const int el = tur == OT101 ? 21 : 14, deste = tur == OT101 ? 21 : 49;
        for (const Giden &x : g) {
            const size_t n = x.seat == h.sirakimde() ? size_t(el + 1) : size_t(el);
            ASSERT_EQ(x.paket[0], 22);
            EXPECT_EQ(x.paket[1], h.sirakimde());
            ASSERT_EQ(x.paket[2], n);
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ((TRakamRenk{x.paket[3 + 2 * i], x.paket[4 + 2 * i]}), h.raf(x.seat)[i]);
            EXPECT_EQ(x.paket[3 + 2 * n], deste);
            EXPECT_EQ(x.paket.size(), 4 + 2 * n + 2 * size_t(deste));
        }
        EXPECT_EQ(tasSayisi(h), 106);
    }
}

TEST(OkeyHakem, RelaysMovesAndRefusesBadOnesWithoutAChange)
{
    OkeyHakem h({OT101, 11, 3, true});
    h.OyunuBaslat();
    const uint8_t s = h.sirakimde();
    const TRakamRenk tas = h.raf(s).front();
    // Refused: another seat, a take by the starter (he holds the extra tile), a tile he does
    // not hold, a short packet, an unknown code.
    TRakamRenk yok{1, 1};
    for (TRakamRenk v : butunDegerler()) {
        int k = 0;
        for (TRakamRenk r : h.raf(s))
            k += r == v ? 1 : 0;
        if (k == 0) {
            yok = v;
            break;
        }
    }
    const std::vector<std::pair<uint8_t, Bytes>> kotu = {
        {uint8_t(BirSonrasiVer(s)), Bytes{24, tas.rakam, tas.renk, 0, 0, 0}},
        {s, Bytes{23}},
        {s, Bytes{24, yok.rakam, yok.renk, 0, 0, 0}},
        {s, Bytes{24, tas.rakam}},
        {s, Bytes{144, 0, 1, 1, 40, tas.rakam, tas.renk, 0}},
        {s, Bytes{158}},
        {s, Bytes{99}},
        {7, Bytes{23}},
    };
    for (const auto &[seat, p] : kotu) {
        const auto raf = h.raf(s);
        const auto deste = h.deste();
        EXPECT_FALSE(h.Hamle(seat, p).has_value()) << int(p[0]);
        EXPECT_EQ(h.raf(s), raf);
        EXPECT_EQ(h.deste(), deste);
        EXPECT_EQ(h.sirakimde(), s);
    }
    // A lay, then its relay to the three others; a lay on the same cell is refused.
    const auto lay = h.Hamle(s, {144, 0, 1, 1, 5, tas.rakam, tas.renk, 0});
    ASSERT_TRUE(lay.has_value());
    ASSERT_EQ(lay->size(), 3u);
    for (const Giden &g : *lay)
        EXPECT_NE(g.seat, s);
    const TRakamRenk ikinci = h.raf(s).front();
    EXPECT_FALSE(h.Hamle(s, {144, 0, 1, 1, 5, ikinci.rakam, ikinci.renk, 0}).has_value());
    ASSERT_TRUE(h.Hamle(s, {158}).has_value()); // taken back
    // The discard passes the turn; the next seat must take before it discards.
    const auto at = h.Hamle(s, {24, tas.rakam, tas.renk, 0, 0, 0});
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->size(), 3u);
    EXPECT_EQ(at->front().paket, (Bytes{24, tas.rakam, tas.renk, 0, 0, 0}));
    const uint8_t n = BirSonrasiVer(s);
    EXPECT_EQ(h.sirakimde(), n);
    const TRakamRenk nt = h.raf(n).front();
    EXPECT_FALSE(h.Hamle(n, {24, nt.rakam, nt.renk, 0, 0, 0}).has_value());
    ASSERT_TRUE(h.Hamle(n, {25}).has_value()); // the left discard: s's tile
    EXPECT_EQ(h.raf(n).back(), tas);
    EXPECT_FALSE(h.Hamle(n, {23}).has_value());
    ASSERT_TRUE(h.Hamle(n, {153, tas.rakam, tas.renk, 1}).has_value()); // put back
    EXPECT_EQ(h.atilanlar(s).back(), tas);
    EXPECT_EQ(tasSayisi(h), 106);
}

// Whole games through the referee: each seat draws and discards its first tile until the pile
// runs out; every hand ends with scores for all four and the next deal, and the game ends
// after its hands.
TEST(OkeyHakem, WholeGamesEndWithScoresAndNewDeals)
{
    for (TOkeyOyunTur tur : {OT101, OT51}) {
        OkeyHakem h({tur, 3, 3, true});
        h.OyunuBaslat();
        int eller = 0, hamle = 0;
        while (!h.oyunBitti() && hamle < 10000) {
            const uint8_t s = h.sirakimde();
            if (!h.cekti()) {
                ASSERT_TRUE(h.Hamle(s, {23}).has_value());
            }
            const TRakamRenk t = h.raf(s).front();
            Bytes p{24, t.rakam, t.renk, 0, 0, 0};
            if (tur == OT51)
                p.push_back(0);
            const auto r = h.Hamle(s, p);
            ASSERT_TRUE(r.has_value()) << h.sonHata().toStdString();
            ++hamle;
            if (r->size() > 3) {
                ++eller;
                // The hand's end: every seat gets the relay with the scores, the discarding
                // seat's own without the tile (end kind 1).
                size_t sonuc = 0;
                for (const Giden &g : *r)
                    if (g.paket[0] == 24) {
                        ++sonuc;
                        const size_t o = tur == OT51 ? 7 : 6;
                        EXPECT_EQ(g.paket[o], g.seat == s ? 1 : 0);
                        EXPECT_EQ(g.paket.size(), o + 1 + 16);
                        EXPECT_EQ(g.paket[4], h.oyunBitti() ? 2 : 1);
                    }
                EXPECT_EQ(sonuc, 4u);
                if (!h.oyunBitti()) {
                    EXPECT_EQ(r->size(), 8u); // and the next deal
            }
            if (!h.oyunBitti()) {
                ASSERT_EQ(tasSayisi(h), 106);
                }
            }
        }
        EXPECT_TRUE(h.oyunBitti());
        EXPECT_EQ(eller, 3);
        EXPECT_EQ(h.puanlar().size(), 3u);
        // Nobody opened and nobody finished: every seat pays in every hand.
        for (const auto &el : h.puanlar())
            for (int32_t v : el)
                EXPECT_GT(v, 0);
    }
}

// A table played with penalties: a penalised discard in the middle of a hand counts at once
// (the relay carries the flag, the totals and a seated table's score grid hold it); the
// penalised discard that ends the hand reaches the three others with the penalty in the hand
// scores and the discarding seat without it, since its own table booked it when it discarded.
TEST(OkeyHakem, APenaltyCountsOnceWhereverTheDiscardFalls)
{
    OkeyHakem h({OT101, 5, 3, true});
    h.OyunuBaslat();
    std::array<std::vector<TRakamRenk>, 4> raflar;
    for (uint8_t s = 0; s < 4; ++s)
        for (uint8_t rakam = 1; rakam <= 7; ++rakam)
            for (uint8_t renk = 1; renk <= 3; ++renk)
                raflar[s].push_back({uint8_t(rakam + (s % 2) * 6), renk});
    h.ElKur(0, raflar, {{13, 4}, {12, 4}, {11, 4}}); // the indicator first, drawn from the back
    auto hamle = [&](uint8_t seat, const Bytes &p) {
        const auto out = h.Hamle(seat, p);
        EXPECT_TRUE(out.has_value()) << int(p[0]) << " " << h.sonHata().toStdString();
        return out.value_or(std::vector<Giden>{});
    };

    // Seat 0 draws the blue 11 and discards it with the penalty flag.
    hamle(0, {23});
    const std::vector<Giden> ilk = hamle(0, {24, 11, 4, 0, 0, 1});
    ASSERT_EQ(ilk.size(), 3u);
    for (const Giden &g : ilk)
        EXPECT_EQ(g.paket, (Bytes{24, 11, 4, 0, 0, 1}));
    EXPECT_TRUE(h.puanlar().empty());
    EXPECT_EQ(h.toplamlar(), (std::array<int32_t, 4>{101, 0, 0, 0}));
    // A watcher's table: the pile (the indicator and the blue 12), the discard piles
    // (seat 0: the blue 11), two skipped bytes, one hand row holding the penalty so far.
    const Bytes izleyici = h.izleyiciDurumu();
    const Bytes bas{2, 13, 4, 12, 4, 1, 11, 4, 0, 0, 0, 0, 0, 1, 101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_GE(izleyici.size(), bas.size());
    EXPECT_EQ(Bytes(izleyici.begin(), izleyici.begin() + std::ptrdiff_t(bas.size())), bas);

    // The next seat draws the blue 12 and discards it; the one after draws the indicator, the
    // pile's last tile, and discards it with the flag: the hand is over.
    const uint8_t n = h.sirakimde();
    hamle(n, {23});
    hamle(n, {24, 12, 4, 0, 0, 0});
    const uint8_t m = h.sirakimde();
    hamle(m, {23});
    const std::vector<Giden> son = hamle(m, {24, 13, 4, 0, 0, 1});
    std::array<Bytes, 4> sonlar;
    for (const Giden &g : son)
        if (g.paket.front() == 24)
            sonlar[g.seat] = g.paket;
    auto puan = [](const Bytes &p, uint8_t seat) {
        const size_t o = 7 + size_t(seat) * 4;
        return int32_t(uint32_t(p[o]) | uint32_t(p[o + 1]) << 8 | uint32_t(p[o + 2]) << 16 | uint32_t(p[o + 3]) << 24);
    };
    for (uint8_t s = 0; s < 4; ++s) {
        ASSERT_EQ(sonlar[s].size(), 7u + 16u) << int(s);
        // The tile, not opened, hand over, the penalty flag, the end kind (1: the discarder's own).
        EXPECT_EQ(Bytes(sonlar[s].begin(), sonlar[s].begin() + 7), (Bytes{24, 13, 4, 0, 1, 1, uint8_t(s == m ? 1 : 0)}))
            << int(s);
    }
    const uint8_t baska = BirSonrasiVer(m);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(puan(sonlar[m], s), puan(sonlar[baska], s) - (s == m ? 101 : 0)) << int(s);
    // The grid: the hand's scores as the others got them, seat 0's earlier penalty added.
    ASSERT_EQ(h.puanlar().size(), 1u);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(h.puanlar()[0][s], puan(sonlar[baska], s) + (s == 0 ? 101 : 0)) << int(s);
    EXPECT_EQ(h.toplamlar(), h.puanlar()[0]);
}

// The referee's view of the tables' penalty rule: a tile fits when it could be added to a meld
// laid on the area (a run grows at either end in its colour, a set of three takes a fourth
// colour); the service's computer seats flag their discards by it.
TEST(OkeyHakem, ATileFitsWhenItExtendsALaidMeld)
{
    OkeyHakem h({OT101, 5, 3, true});
    h.OyunuBaslat();
    std::array<std::vector<TRakamRenk>, 4> raflar;
    raflar[0] = {{5, 1}, {6, 1}, {7, 1}, {9, 2}, {9, 3}, {9, 4}, {1, 1}};
    for (uint8_t s = 1; s < 4; ++s)
        raflar[s] = {{2, 2}, {3, 3}};
    h.ElKur(0, raflar, {{13, 4}, {12, 4}});
    EXPECT_FALSE(h.islenebilirMi({4, 1})); // nothing laid yet
    // Seat 0 (it holds the extra tile) lays red 5-6-7 in row 1 and the set of nines in row 2.
    for (const Bytes &p : {Bytes{144, 0, 1, 1, 5, 5, 1, 0}, Bytes{144, 0, 1, 1, 6, 6, 1, 0},
                           Bytes{144, 0, 1, 1, 7, 7, 1, 0}, Bytes{144, 0, 1, 2, 9, 9, 2, 0},
                           Bytes{144, 0, 1, 2, 10, 9, 3, 0}, Bytes{144, 0, 1, 2, 11, 9, 4, 0}})
        ASSERT_TRUE(h.Hamle(0, p).has_value()) << h.sonHata().toStdString();
    const std::vector<std::pair<TRakamRenk, bool>> durumlar = {
        {{4, 1}, true}, {{8, 1}, true}, {{9, 1}, true}, {{3, 1}, false},
        {{4, 2}, false}, {{10, 1}, false}, {{9, 2}, false}, {{12, 3}, false},
    };
    for (const auto &[tas, uyar] : durumlar)
        EXPECT_EQ(h.islenebilirMi(tas), uyar) << int(tas.rakam) << "/" << int(tas.renk);
}

} // namespace
