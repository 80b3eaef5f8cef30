// The computer player's decisions on plain values (the local service's computer seats): the
// discard is the offline player's choice on the arranged rack (a leftover, never the okey nor
// a tile of a meld it keeps), the take from the left only for a seat that opened and only when
// the tile helps, and nothing for an empty rack or values that are no tiles. The 101 opening
// and where its melds go on the area; under the Okey and VAT rules the indicator show, the
// finish with the rack as its packet carries it, and the VAT rack penalty.

#include "okey_core/offline/BilgisayarKarari.h"

#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/RackLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace offline;

namespace {

// Indicator yellow 5 (colour 1): the okey is yellow 6.
BilgisayarGorusu gorus(std::vector<TRakamRenk> raf)
{
    BilgisayarGorusu g;
    g.seat = 1;
    g.deste = {{5, 1}, {9, 4}, {8, 4}, {2, 2}};
    g.raf = std::move(raf);
    return g;
}

struct AtisDurumu
{
    const char *ad;
    std::vector<TRakamRenk> raf;
    TRakamRenk beklenen;
};

TEST(BilgisayarKarari, TheDiscardIsTheHighestLeftoverOfTheArrangedRack)
{
    const std::vector<AtisDurumu> durumlar = {
        {"a run and a set kept, the highest lone tile goes",
         {{1, 3}, {2, 3}, {3, 3}, {7, 1}, {7, 2}, {7, 4}, {13, 4}, {10, 2}}, {13, 4}},
        {"the okey stays, the highest lone tile goes",
         {{1, 3}, {2, 3}, {3, 3}, {6, 1}, {9, 2}, {4, 4}, {11, 1}, {11, 3}}, {9, 2}},
        {"a long run is kept whole",
         {{8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {3, 4}, {1, 1}}, {3, 4}},
    };
    for (const AtisDurumu &d : durumlar) {
        const std::optional<TRakamRenk> t = BilgisayarAtacagiTas(gorus(d.raf));
        ASSERT_TRUE(t) << d.ad;
        EXPECT_EQ(*t, d.beklenen) << d.ad << ": " << int(t->rakam) << "/" << int(t->renk);
        EXPECT_NE(std::find(d.raf.begin(), d.raf.end(), *t), d.raf.end()) << d.ad;
    }
}

TEST(BilgisayarKarari, NothingToDiscardFromAnEmptyRackAndNoTileIsMadeUp)
{
    EXPECT_FALSE(BilgisayarAtacagiTas(gorus({})).has_value());
    BilgisayarGorusu kotu = gorus({{1, 1}, {2, 1}});
    kotu.seat = 9;
    EXPECT_FALSE(BilgisayarAtacagiTas(kotu).has_value());
    // A value that is no tile in the view: the seat still discards a tile it holds.
    BilgisayarGorusu bozuk = gorus({{4, 2}, {12, 3}});
    bozuk.atilanlar[0] = {{0, 9}};
    const auto t = BilgisayarAtacagiTas(bozuk);
    ASSERT_TRUE(t);
    EXPECT_TRUE((*t == TRakamRenk{4, 2}) || (*t == TRakamRenk{12, 3}));
}

// ---- 101: the opening

TEST(BilgisayarKarari, ASeatOpensWithItsRunsAndSetsOnceTheyReachTheLimit)
{
    // Runs of 9..13 in two colours (55 + 55 over 101) and lone tiles to spare.
    BilgisayarGorusu g = gorus({{9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {9, 3}, {10, 3}, {11, 3}, {12, 3},
                                {13, 3}, {1, 4}, {3, 1}, {2, 2}, {4, 4}, {7, 2}, {12, 4}, {5, 3}, {1, 2},
                                {8, 1}, {10, 4}, {3, 3}});
    const auto perler = BilgisayarAcilisi(g);
    ASSERT_TRUE(perler.has_value());
    size_t tas = 0;
    for (const auto &p : *perler) {
        EXPECT_GE(p.size(), 3u);
        tas += p.size();
        for (TRakamRenk v : p)
            EXPECT_NE(std::find(g.raf.begin(), g.raf.end(), v), g.raf.end());
    }
    EXPECT_LT(tas, g.raf.size()) << "a tile is left to discard";

    // Not under the other rules, not twice, not below the limit.
    for (TOkeyOyunTur t : {OT51, OTOkey, OTVirovIzud}) {
        BilgisayarGorusu d = g;
        d.tur = t;
        EXPECT_FALSE(BilgisayarAcilisi(d).has_value()) << int(t);
    }
    BilgisayarGorusu acmis = g;
    acmis.acti = 1;
    EXPECT_FALSE(BilgisayarAcilisi(acmis).has_value());
    EXPECT_FALSE(BilgisayarAcilisi(gorus({{1, 1}, {2, 1}, {3, 1}, {9, 4}, {13, 2}, {4, 3}})).has_value());
}

TEST(BilgisayarKarari, ASeatThatTakesTheLeftTileOpensWithItEvenWhenItsLastTileIsRefused)
{
    // Indicator blue 3: the okey is blue 4. The left neighbour's last discard, blue 2, makes a
    // set of 2s; with it every tile of the rack stands in a run or a set, the second set of 2s
    // (red, black and both okeys) too, so the opening lays all but the rack's last tile,
    // which the area refuses. The groups before it stand (the set of 2s with one okey): the
    // seat has opened with the tile it took, and its last tile, the other okey, is its discard.
    BilgisayarGorusu g;
    g.seat = 1;
    g.deste = {{3, 3}, {11, 4}};
    g.rafDuzeni = {{0, 1, {10, 4}}, {1, 1, {11, 4}}, {2, 1, {12, 4}}, {4, 1, {4, 1}},  {5, 1, {5, 1}},
                   {6, 1, {6, 1}},  {7, 1, {7, 1}},  {9, 1, {1, 4}},  {10, 1, {2, 4}}, {11, 1, {3, 4}},
                   {12, 1, {4, 4}}, {13, 1, {5, 4}}, {15, 1, {2, 1}}, {16, 1, {2, 2}}, {17, 1, {4, 3}},
                   {0, 2, {6, 1}},  {1, 2, {6, 2}},  {2, 2, {6, 3}},  {4, 2, {2, 1}},  {6, 2, {2, 2}},
                   {7, 2, {4, 3}}};
    for (const AlanTasi &h : g.rafDuzeni)
        g.raf.push_back(h.tas);
    g.atilanlar[0] = {{13, 2}, {8, 4}, {5, 2}, {13, 4}};
    g.atilanlar[1] = {{9, 2}, {6, 2}, {7, 3}, {9, 3}, {4, 1}};
    g.atilanlar[2] = {{13, 1}, {7, 2}, {11, 1}, {5, 1}, {1, 2}};
    g.atilanlar[3] = {{13, 3}, {12, 2}, {9, 1}, {8, 2}, {13, 3}, {2, 3}};
    g.gorulenler = {{3, 3}, {13, 3}, {9, 2}, {13, 1}, {13, 2}, {12, 2}, {6, 2}, {7, 2}, {8, 4}, {9, 1}, {7, 3},
                    {11, 1}, {7, 1}, {8, 2}, {9, 3}, {5, 1}, {5, 2}, {13, 3}, {4, 1}, {1, 2}, {13, 4}, {2, 3}};
    // The right neighbour opened with runs in an earlier turn.
    g.actilar = {0, 0, 0, 1};
    g.alan = {{5, 1, {5, 4}},   {6, 1, {6, 4}},   {7, 1, {7, 4}},   {8, 2, {8, 1}},  {9, 2, {8, 2}},
              {10, 2, {8, 3}},  {10, 3, {10, 1}}, {11, 3, {10, 2}}, {12, 3, {10, 3}}, {11, 4, {12, 3}},
              {12, 4, {12, 1}}, {13, 4, {12, 2}}, {7, 5, {7, 1}},   {8, 5, {7, 3}},  {9, 5, {7, 4}}};
    const BilgisayarTuru tur = BilgisayarTuruOyna(g);
    // The blue 2 comes from the left, every tile but one goes onto the area as the wire's
    // packets, the seat's opening is told with its total, and the okey left over is the discard.
    EXPECT_EQ(tur.alis, BilgisayarTuru::Alis::Sol);
    EXPECT_EQ(tur.acti, 1);
    EXPECT_EQ(tur.seriToplam, 100) << "all but one tile laid: an opening under the limit stands";
    EXPECT_EQ(tur.alanPaketleri.size(), g.raf.size());
    ASSERT_TRUE(tur.atilan.has_value());
    EXPECT_EQ(*tur.atilan, (TRakamRenk{4, 3}));
    EXPECT_TRUE(tur.raf.empty());
}

TEST(BilgisayarKarari, EachMeldGoesIntoTheFirstEmptyRunHalf)
{
    const std::vector<std::vector<TRakamRenk>> perler = {{{1, 1}, {2, 1}, {3, 1}}, {{7, 2}, {7, 3}, {7, 4}}};
    struct Durum
    {
        const char *ad;
        std::vector<std::pair<uint8_t, uint8_t>> dolu;
        std::vector<AlanTasi> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"an empty area: both halves of row 1",
         {},
         {{1, 1, {1, 1}}, {2, 1, {2, 1}}, {3, 1, {3, 1}}, {14, 1, {7, 2}}, {15, 1, {7, 3}}, {16, 1, {7, 4}}}},
        {"row 1's first half taken, a pair on row 2's pair zone",
         {{5, 1}, {27, 2}},
         {{14, 1, {1, 1}}, {15, 1, {2, 1}}, {16, 1, {3, 1}}, {1, 2, {7, 2}}, {2, 2, {7, 3}}, {3, 2, {7, 4}}}},
    };
    for (const Durum &d : durumlar) {
        const auto r = AcilisYerleri(perler, d.dolu);
        ASSERT_TRUE(r.has_value()) << d.ad;
        EXPECT_EQ(*r, d.beklenen) << d.ad;
    }
    // Every run half taken: nowhere to go.
    std::vector<std::pair<uint8_t, uint8_t>> hepsi;
    for (uint8_t satir = 1; satir <= 13; ++satir)
        hepsi.insert(hepsi.end(), {{1, satir}, {20, satir}});
    EXPECT_FALSE(AcilisYerleri(perler, hepsi).has_value());
}

// ---- Okey and VAT rules

namespace {

// Okey rules, indicator yellow 5: the okey is yellow 6. Four runs and a lone 13 black.
BilgisayarGorusu okeyGorusu(TOkeyOyunTur tur, std::vector<TRakamRenk> raf)
{
    BilgisayarGorusu g = gorus(std::move(raf));
    g.tur = tur;
    return g;
}

const std::vector<TRakamRenk> kBitenRaf = {{1, 3},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {6, 3},  {7, 4}, {8, 4},
                                           {9, 4},  {10, 4}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {13, 4}};
const std::vector<TRakamRenk> kCiftRaf = {{1, 1},  {1, 1},  {3, 2},  {3, 2}, {5, 3},  {5, 3},  {7, 4}, {7, 4},
                                          {9, 1},  {9, 1},  {11, 2}, {11, 2}, {13, 3}, {13, 3}, {2, 4}};

// The tiles of a finish packet's rack (two rows of 14 cells, 15 for an empty one).
std::vector<TRakamRenk> raftakiler(const std::vector<uint8_t> &b, int &hucre)
{
    std::vector<TRakamRenk> r;
    hucre = 0;
    for (size_t i = 0; i < b.size(); ++hucre) {
        if (b[i] == 15) {
            ++i;
            continue;
        }
        if (i + 1 >= b.size())
            break;
        r.push_back({b[i], b[i + 1]});
        i += 2;
    }
    return r;
}

std::vector<TRakamRenk> siralaVer(std::vector<TRakamRenk> v)
{
    std::sort(v.begin(), v.end(), [](TRakamRenk a, TRakamRenk b) { return std::pair(a.renk, a.rakam) < std::pair(b.renk, b.rakam); });
    return v;
}

} // namespace

TEST(BilgisayarKarari, TheIndicatorIsShownInTheFirstCircuitWithItsTwinOnly)
{
    const BilgisayarGorusu g = okeyGorusu(OTOkey, {{5, 1}, {9, 2}, {1, 3}});
    EXPECT_TRUE(BilgisayarGostergeGostersinMi(g, true, true));
    EXPECT_FALSE(BilgisayarGostergeGostersinMi(g, false, true)) << "a table without the show";
    EXPECT_FALSE(BilgisayarGostergeGostersinMi(g, true, false)) << "after the first circuit";
    EXPECT_TRUE(BilgisayarGostergeGostersinMi(okeyGorusu(OTVirovIzud, g.raf), true, true));
    EXPECT_FALSE(BilgisayarGostergeGostersinMi(okeyGorusu(OTOkey, {{5, 2}, {9, 2}}), true, true)) << "no twin";
    EXPECT_FALSE(BilgisayarGostergeGostersinMi(okeyGorusu(OT101, g.raf), true, true)) << "101 has no show";
}

TEST(BilgisayarKarari, ARackOfMeldsFinishesWithItsLeftoverAndThePacketsRack)
{
    struct Durum
    {
        const char *ad;
        TOkeyOyunTur tur;
        std::vector<TRakamRenk> raf;
        TRakamRenk tas;
        int puan;
    };
    // Okey: 2 for runs and sets, 4 for pairs; VAT: halved, doubled for this coloured indicator.
    const std::vector<Durum> durumlar = {
        {"Okey, four runs", OTOkey, kBitenRaf, {13, 4}, 2},
        {"VAT, four runs", OTVirovIzud, kBitenRaf, {13, 4}, 2},
        {"Okey, seven pairs", OTOkey, kCiftRaf, {2, 4}, 4},
        {"VAT, seven pairs", OTVirovIzud, kCiftRaf, {2, 4}, 4},
    };
    for (const Durum &d : durumlar) {
        const auto b = BilgisayarBitisi(okeyGorusu(d.tur, d.raf));
        ASSERT_TRUE(b.has_value()) << d.ad;
        EXPECT_EQ(b->tas, d.tas) << d.ad;
        EXPECT_EQ(b->puan, d.puan) << d.ad;
        // The packet's rack: 28 cells holding exactly the other 14 tiles.
        int hucre = 0;
        std::vector<TRakamRenk> kalan = d.raf;
        kalan.erase(std::find(kalan.begin(), kalan.end(), d.tas));
        EXPECT_EQ(siralaVer(raftakiler(b->rafBaytlari, hucre)), siralaVer(kalan)) << d.ad;
        EXPECT_EQ(hucre, 28) << d.ad;
    }
    // No finish: a rack that does not finish, a rack without the taken tile, 101.
    std::vector<TRakamRenk> bozuk = kBitenRaf;
    bozuk[0] = {9, 1};
    EXPECT_FALSE(BilgisayarBitisi(okeyGorusu(OTOkey, bozuk)).has_value());
    EXPECT_FALSE(BilgisayarBitisi(okeyGorusu(OTOkey, std::vector<TRakamRenk>(kBitenRaf.begin(), kBitenRaf.end() - 1))));
    EXPECT_FALSE(BilgisayarBitisi(okeyGorusu(OT101, kBitenRaf)).has_value());
}

TEST(BilgisayarKarari, TheFinishersRackIsLaidIntoFourteenCellsAMeldApart)
{
    IstakaModel kaynak(OTOkey);
    kaynak.yerlesimAyarla(rackGeometrySabit(20));
    // Two runs of six far apart on row 1, a run of four on row 2, the finishing tile after it.
    TileId id = 1;
    auto koy = [&](int satir, int sutun, TRakamRenk v) {
        kaynak.BuSatirSutunaTasiKoy(satir, sutun, OkeyTile::make(v, TTIstaka, false, id++));
    };
    for (uint8_t r = 1; r <= 6; ++r)
        koy(1, r - 1, {r, 3});
    for (uint8_t r = 8; r <= 13; ++r)
        koy(1, r + 5, {r, 1});
    for (uint8_t r = 2; r <= 5; ++r)
        koy(2, r, {r, 4});
    const TileId son = id;
    koy(2, 6, {9, 2});
    IstakaModel hedef(OTOkey);
    ASSERT_TRUE(BitisIstakasiDiz(kaynak, son, hedef));
    EXPECT_EQ(hedef.hucreSayisi(), 14);
    EXPECT_EQ(hedef.TasSayisiVer(), 17);
    // Row 1: the first run, a gap, the second run; row 2: the run of four; the tile elsewhere.
    EXPECT_EQ(hedef.TasVer(1, 0)->deger(), (TRakamRenk{1, 3}));
    EXPECT_EQ(hedef.TasVer(1, 6), nullptr);
    EXPECT_EQ(hedef.TasVer(1, 7)->deger(), (TRakamRenk{8, 1}));
    EXPECT_EQ(hedef.TasVer(2, 0)->deger(), (TRakamRenk{2, 4}));
    EXPECT_TRUE(hedef.hucresiniBul(son).gecerli());
    // Row 1 is full with its two runs and their gaps; a run of eleven more no longer fits.
    for (uint8_t r = 1; r <= 6; ++r)
        koy(2, r + 8, {r, 2});
    for (uint8_t r = 8; r <= 12; ++r)
        koy(2, r + 7, {r, 2});
    EXPECT_FALSE(BitisIstakasiDiz(kaynak, son, hedef));
}

TEST(BilgisayarKarari, TheVatPenaltyIsTheRacksWithoutTheDiscard)
{
    const BilgisayarGorusu g = okeyGorusu(OTVirovIzud, kBitenRaf);
    EXPECT_EQ(BilgisayarKdvCezasi(g, {13, 4}), 0) << "melds only";
    EXPECT_GT(BilgisayarKdvCezasi(g, {1, 3}), 0) << "the lone 13 stays";
    EXPECT_EQ(BilgisayarKdvCezasi(g, {9, 2}), 0) << "a tile it does not hold";
    EXPECT_EQ(BilgisayarKdvCezasi(okeyGorusu(OTOkey, kBitenRaf), {1, 3}), 0) << "Okey has no penalty";
}

} // namespace
