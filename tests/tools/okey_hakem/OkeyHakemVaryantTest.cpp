// The local service's table referee under the Okey and VAT rules: the deal, the indicator
// show, the discard with the VAT rack penalty, the finish with the finisher's rack checked
// meld by meld, the scores, and the refused packets that change nothing. Every packet is
// written out byte by byte.

#include "okey_core/model/TurnOrder.h"
#include "tools/local_service/OkeyHakem.h"

#include <gtest/gtest.h>

using namespace hakem;
using Bytes = std::vector<uint8_t>;

namespace {

// The indicator red 5 (colour 1): the okey is red 6.
const std::vector<TRakamRenk> kDeste = {{5, 1}, {1, 1}, {2, 1}};

// The starter's 15 tiles: four runs of 14 tiles and the finishing tile, black 9.
std::vector<TRakamRenk> bitecekRaf()
{
    return {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 4}, {8, 4},
            {9, 4}, {10, 4}, {10, 3}, {11, 3}, {12, 3}, {13, 3}, {9, 1}};
}

// The finisher's rack as the client writes it: two rows of 14 cells, 15 for an empty one.
Bytes rafBaytlari()
{
    return {1, 2, 2, 2, 3, 2, 15, 4, 3, 5, 3, 6, 3, 15, 7, 4, 8, 4, 9, 4, 10, 4, 15, 15,
            10, 3, 11, 3, 12, 3, 13, 3, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
}

Bytes ekle(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Seat 0 starts and can finish; seat 3 (the next) holds the indicator's twin.
std::array<std::vector<TRakamRenk>, 4> raflar()
{
    std::array<std::vector<TRakamRenk>, 4> r;
    r[0] = bitecekRaf();
    r[3] = {{5, 1}, {1, 4}, {2, 4}};
    r[1] = {{3, 4}, {4, 4}};
    r[2] = {{5, 4}, {6, 4}};
    return r;
}

} // namespace

TEST(OkeyHakemVaryant, DealsTheVariantCounts)
{
    for (TOkeyOyunTur tur : {OTOkey, OTVirovIzud}) {
        OkeyHakem h({tur, 5, 3, true});
        const std::vector<Giden> g = h.OyunuBaslat();
        ASSERT_EQ(g.size(), 4u);
        int toplam = int(h.deste().size());
        EXPECT_EQ(h.deste().size(), 49u);
        for (const Giden &x : g) {
            EXPECT_EQ(x.paket[2], x.seat == h.sirakimde() ? 15 : 14);
            toplam += int(h.raf(x.seat).size());
        }
        EXPECT_EQ(toplam, 106);
        EXPECT_TRUE(h.cekti());
    }
}

TEST(OkeyHakemVaryant, IndicatorShowInTheFirstCircuitOnly)
{
    OkeyHakem h({OTOkey, 1, 3, true});
    h.OyunuBaslat();
    h.ElKur(0, raflar(), kDeste);
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{20, 20, 20, 20}));
    // The starter holds no twin; out of turn is refused too.
    EXPECT_FALSE(h.Hamle(0, {32}).has_value());
    EXPECT_FALSE(h.Hamle(3, {32}).has_value());
    ASSERT_TRUE(h.Hamle(0, {24, 9, 1}).has_value());
    ASSERT_EQ(h.sirakimde(), 3);
    const auto g = h.Hamle(3, {32});
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->size(), 3u);
    for (const Giden &x : *g) {
        EXPECT_NE(x.seat, 3);
        EXPECT_EQ(x.paket, Bytes{32});
    }
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{19, 19, 19, 20}));
    EXPECT_EQ(h.gostergeSayisi(), 1);
    EXPECT_FALSE(h.Hamle(3, {32}).has_value()); // a second show
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{19, 19, 19, 20}));
}

TEST(OkeyHakemVaryant, VatIndicatorShowCarriesItsPoints)
{
    OkeyHakem h({OTVirovIzud, 1, 3, true});
    h.OyunuBaslat();
    h.ElKur(3, raflar(), kDeste);
    EXPECT_FALSE(h.Hamle(3, {32}).has_value());     // no points byte
    EXPECT_FALSE(h.Hamle(3, {32, 25}).has_value()); // a red indicator is worth 50
    const auto g = h.Hamle(3, {32, 50});
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->front().paket, (Bytes{32, 50}));
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{0, 0, 0, 50}));
}

TEST(OkeyHakemVaryant, FinishChecksTheRackAndScores)
{
    // Okey: runs without the okey are worth 2, taken from the three others.
    const Bytes basari = ekle({30, 0, 20, 18, 18, 18, 9, 1}, rafBaytlari());
    Bytes kisa = rafBaytlari();
    kisa.resize(kisa.size() - 3);
    struct Durum
    {
        const char *ad;
        Bytes paket;
    };
    Bytes baska = rafBaytlari();
    baska[0] = 2; // a tile the seat does not hold
    Bytes bozuk = rafBaytlari();
    std::swap(bozuk[0], bozuk[2]); // 2 1 3 is no run
    const std::vector<Durum> kotu = {
        {"wrong scores", ekle({30, 0, 20, 20, 18, 18, 9, 1}, rafBaytlari())},
        {"game over claimed", ekle({30, 1, 20, 18, 18, 18, 9, 1}, rafBaytlari())},
        {"a tile not held", ekle({30, 0, 20, 18, 18, 18, 9, 1}, baska)},
        {"no finish", ekle({30, 0, 20, 18, 18, 18, 9, 1}, bozuk)},
        {"short rack", ekle({30, 0, 20, 18, 18, 18, 9, 1}, kisa)},
        {"finishing tile not held", ekle({30, 0, 20, 18, 18, 18, 9, 2}, rafBaytlari())},
        {"short", Bytes{30, 0, 20}},
    };
    OkeyHakem h({OTOkey, 1, 3, true});
    h.OyunuBaslat();
    h.ElKur(0, raflar(), kDeste);
    for (const Durum &d : kotu) {
        EXPECT_FALSE(h.Hamle(0, d.paket).has_value()) << d.ad;
        EXPECT_EQ(h.raf(0), bitecekRaf()) << d.ad;
        EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{20, 20, 20, 20})) << d.ad;
        EXPECT_EQ(h.kacinciEl(), 1) << d.ad;
    }
    const auto g = h.Hamle(0, basari);
    ASSERT_TRUE(g.has_value()) << h.sonHata().toStdString();
    // The relay to the three others, then the next hand's deal to all four.
    ASSERT_EQ(g->size(), 7u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*g)[i].paket, basari);
    for (size_t i = 3; i < 7; ++i)
        EXPECT_EQ((*g)[i].paket[0], 22);
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{20, 18, 18, 18}));
    EXPECT_EQ(h.kacinciEl(), 2);
    EXPECT_EQ(h.bitisSayisi(), 1);
    ASSERT_EQ(h.puanlar().size(), 1u);
    EXPECT_EQ(h.puanlar()[0], (std::array<int32_t, 4>{0, -2, -2, -2}));
}

TEST(OkeyHakemVaryant, OkeyFinishThatEmptiesABadgeEndsTheGame)
{
    OkeyHakem h({OTOkey, 1, 3, true, true, false, 2});
    h.OyunuBaslat();
    h.ElKur(0, raflar(), kDeste);
    EXPECT_FALSE(h.Hamle(0, ekle({30, 0, 2, 0, 0, 0, 9, 1}, rafBaytlari())).has_value());
    // Game over: the rating figures and win flags follow the scores.
    Bytes p{30, 1, 2, 0, 0, 0};
    p.resize(p.size() + 20, 0);
    const auto g = h.Hamle(0, ekle(ekle(p, {9, 1}), rafBaytlari()));
    ASSERT_TRUE(g.has_value()) << h.sonHata().toStdString();
    EXPECT_EQ(g->size(), 3u); // no next deal
    EXPECT_TRUE(h.oyunBitti());
}

TEST(OkeyHakemVaryant, VatDiscardPenaltyAndTheFinishPoints)
{
    OkeyHakem h({OTVirovIzud, 1, 1, true});
    h.OyunuBaslat();
    h.ElKur(0, raflar(), kDeste);
    // The penalty is a 32-bit little-endian figure; a negative one is refused.
    EXPECT_FALSE(h.Hamle(0, {24, 9, 1, 0xFF, 0xFF, 0xFF, 0xFF}).has_value());
    EXPECT_FALSE(h.Hamle(0, {24, 9, 1, 7}).has_value());
    // Runs are worth 1 under VAT, doubled by the red indicator.
    EXPECT_FALSE(h.Hamle(0, ekle({30, 1, 9, 1}, rafBaytlari())).has_value());
    const auto g = h.Hamle(0, ekle({30, 2, 9, 1}, rafBaytlari()));
    ASSERT_TRUE(g.has_value()) << h.sonHata().toStdString();
    EXPECT_EQ(h.skorlar(), (std::array<int32_t, 4>{2, 0, 0, 0}));
    EXPECT_TRUE(h.oyunBitti()); // a game of one hand

    OkeyHakem k({OTVirovIzud, 1, 3, true});
    k.OyunuBaslat();
    k.ElKur(0, raflar(), kDeste);
    const auto at = k.Hamle(0, {24, 9, 1, 12, 1, 0, 0, 99});
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->front().paket, (Bytes{24, 9, 1, 12, 1, 0, 0}));
    EXPECT_EQ(k.cezalar()[0], 268);
    EXPECT_EQ(k.sirakimde(), 3);
}

TEST(OkeyHakemVaryant, MovesOfTheOpeningAreaAreRefused)
{
    OkeyHakem h({OTOkey, 1, 3, true});
    h.OyunuBaslat();
    h.ElKur(0, raflar(), kDeste);
    for (const Bytes &p : {Bytes{144, 0, 1, 1, 1, 1, 2, 0}, Bytes{152, 0}, Bytes{158}, Bytes{153, 9, 1, 0},
                           Bytes{154, 1, 1, 9, 1}, Bytes{99}}) {
        EXPECT_FALSE(h.Hamle(0, p).has_value()) << int(p[0]);
        EXPECT_EQ(h.raf(0), bitecekRaf());
    }
}

// Whole hands: each seat draws and discards its first tile until the pile runs out; under VAT
// the game ends after its hands.
TEST(OkeyHakemVaryant, HandsWithoutAFinisherEndWhenThePileRunsOut)
{
    OkeyHakem h({OTVirovIzud, 9, 2, true});
    h.OyunuBaslat();
    int hamle = 0;
    while (!h.oyunBitti() && hamle < 1000) {
        const uint8_t s = h.sirakimde();
        if (!h.cekti()) {
            ASSERT_TRUE(h.Hamle(s, {23}).has_value());
        }
        const TRakamRenk t = h.raf(s).front();
        ASSERT_TRUE(h.Hamle(s, {24, t.rakam, t.renk, 0, 0, 0, 0}).has_value());
        ++hamle;
    }
    EXPECT_TRUE(h.oyunBitti());
    EXPECT_EQ(h.kacinciEl(), 2);
    EXPECT_EQ(h.puanlar().size(), 2u);
}
