#include "okey_core/model/MeldChecks.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tiles written as "n-c", "X" (the okey) or "J" (false joker); okey = indicator + 1.
std::vector<TRakamRenk> grup(const std::string &s, TRakamRenk okey)
{
    std::vector<TRakamRenk> r;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i >= s.size())
            break;
        size_t j = s.find(' ', i);
        if (j == std::string::npos)
            j = s.size();
        const std::string t = s.substr(i, j - i);
        if (t == "X")
            r.push_back(okey);
        else if (t == "J")
            r.push_back({0, 0});
        else {
            const size_t d = t.find('-');
            r.push_back({uint8_t(std::stoi(t.substr(0, d))), uint8_t(std::stoi(t.substr(d + 1)))});
        }
        i = j;
    }
    return r;
}

struct KindCase
{
    const char *tiles;
    bool valid;
    int kind;
};

} // namespace

// The group kinds with the okey 7 of colour 3.
TEST(MeldChecks, GroupKindsWithOkeySevenBlue)
{
    const TRakamRenk okey{7, 3};
    const KindCase cases[] = {
        {"5-1 X 7-1", true, 5},
        {"9-1 8-1 X", true, 6},
        {"5-1 5-2 X 5-4", true, 4},
        {"5-1 5-1", true, 2},
        {"X 9-3", true, 3},
        {"X", true, 1},
        {"9-3", false, 1},
        {"X X 5-1", true, 4},
        {"X X", true, 2},
        {"J J", true, 2},
        {"5-1 6-1", false, 0},
        {"5-1 6-1 7-1", true, 5},
        {"5-1 6-2 7-1", false, 0},
        {"5-1 6-1 8-1", false, 0},
        {"5-1 5-2 5-1", false, 0},
        {"J 8-3 9-3", true, 5},        // the false joker is a plain 7 of colour 3
        {"7-1 7-2 J 7-4", true, 4},
        {"8-3 J 6-3", true, 6},
    };
    for (const KindCase &c : cases) {
        int xx = -1;
        const auto g = grup(c.tiles, okey);
        EXPECT_EQ(grupTuruVer(g, okey, OT101, xx), c.valid) << c.tiles;
        EXPECT_EQ(xx, c.kind) << c.tiles;
    }
}

TEST(MeldChecks, FiveCellSetWithOkeyPasses)
{
    const TRakamRenk okey{3, 2};
    const auto g = grup("7-1 7-2 7-3 7-4 X", okey);
    EXPECT_TRUE(setTesti(g, okey));
    int xx = 0;
    EXPECT_TRUE(grupTuruVer(g, okey, OT101, xx));
    EXPECT_EQ(xx, 4);
}

// Runs that go round the ends, tile by tile. Every forbidden pattern is given as a group that
// the number trackers alone would accept; the plain runs next to them must stay legal.
TEST(MeldChecks, WrapAroundTable)
{
    const TRakamRenk okey{7, 3}; // X below stands for any number
    struct Case
    {
        const char *tiles;
        int under101; // 0 refused, 5 or 6 the run kind
        int underOkey;
    };
    const Case cases[] = {
        // forbidden under every variant
        {"X 1-1 13-1", 0, 0},
        {"13-1 1-1 X", 0, 0},
        {"2-1 X 13-1", 0, 0},
        {"13-1 X 2-1", 0, 0},
        {"2-1 1-1 X", 0, 0},
        {"X 1-1 2-1", 0, 0},
        {"2-1 1-1 13-1", 0, 0},
        {"13-1 1-1 2-1", 0, 0},
        // forbidden under the point rules only (1 after 13 as the high end)
        {"1-1 13-1 X", 0, 6},
        {"12-1 13-1 X", 0, 5},
        {"12-1 X 1-1", 0, 5},
        {"X 13-1 1-1", 0, 5},
        {"1-1 13-1 12-1", 0, 6},
        {"12-1 13-1 1-1", 0, 5},
        {"X 13-1 12-1", 0, 6},
        // legal runs, among them those a text search for "1 X 13" / "12 X 1" would refuse
        {"11-1 12-1 13-1", 5, 5},
        {"11-1 X 13-1", 5, 5},
        {"12-1 X 10-1", 6, 6},
        {"9-1 10-1 11-1 X 13-1", 5, 5},
        {"10-1 11-1 X 13-1", 5, 5},
        {"13-1 12-1 X 10-1", 6, 6},
        {"X 12-1 13-1", 5, 5},
        {"13-1 X 11-1", 6, 6},
        {"1-1 2-1 X", 5, 5},
        {"1-1 X 3-1", 5, 5},
        {"X 2-1 1-1", 6, 6},
        {"3-1 2-1 1-1", 6, 6},
        {"X 11-1 12-1 13-1", 5, 5},
    };
    for (const Case &c : cases) {
        const auto g = grup(c.tiles, okey);
        EXPECT_EQ(int(seriTesti(g, okey, OT101)), c.under101) << "101: " << c.tiles;
        EXPECT_EQ(int(seriTesti(g, okey, OT51)), c.under101) << "51: " << c.tiles;
        EXPECT_EQ(int(seriTesti(g, okey, OTOkey)), c.underOkey) << "Okey: " << c.tiles;
    }
}

// The wrapping groups the run rule refuses, counted over every group of three or four cells of
// one colour (numbers 1 to 13, okeys; at least one numbered tile): the plain text search of the
// wrap patterns, followed by the number trackers, is written out here as the rule it replaces;
// the groups it takes for a run that ours refuses are the runs no value of their okeys makes
// without wrapping past 13 (the figure stands in the README), and the groups ours takes that it
// refused are those its text search finds inside a longer number (11-X-13, 12-X-10 ...).
TEST(MeldChecks, TheWrappingGroupsTheTextSearchLetThroughAreCounted)
{
    const TRakamRenk okey{7, 3};
    const auto sonraki = [](int n) { return n == 13 ? 1 : n + 1; };
    const auto onceki = [](int n) { return n == 1 ? 13 : n - 1; };
    const auto metinAramasi = [&](const std::vector<int> &g, bool puanli) {
        std::string t;
        for (int n : g)
            t += (t.empty() ? "" : " ") + (n == 0 ? std::string("X") : std::to_string(n));
        std::vector<const char *> yasak{"X 1 13", "13 1 X", "2 X 13", "13 X 2", "2 1 X", "X 1 2", "2 1 13", "13 1 2"};
        if (puanli)
            yasak.insert(yasak.end(), {"1 13 X", "1 X 13", "12 13 X", "12 X 1", "X 13 1", "1 13 12", "12 13 1"});
        for (const char *y : yasak)
            if (t.find(y) != std::string::npos)
                return false;
        size_t i = 0;
        while (i + 1 < g.size() && g[i] == 0)
            ++i;
        if (i + 1 == g.size())
            return false;
        int yukari = g[i], asagi = g[i];
        int yon = 0;
        for (size_t k = i + 1; k < g.size(); ++k) {
            if (g[k] == 0) {
                yukari = sonraki(yukari);
                asagi = onceki(asagi);
                continue;
            }
            if (yon == 0)
                yon = sonraki(yukari) == g[k] ? 1 : (onceki(asagi) == g[k] ? -1 : 2);
            else if ((yon == 1 && sonraki(yukari) != g[k]) || (yon == -1 && onceki(asagi) != g[k]))
                yon = 2;
            if (yon == 2)
                return false;
            yukari = asagi = g[k];
        }
        return true;
    };
    struct Sayim
    {
        TOkeyOyunTur tur;
        int yalnizMetin; // taken by the text search, refused by ours
        int yalnizBizim; // taken by ours, refused by the text search
    };
    for (const Sayim &s : {Sayim{OT101, 23, 8}, Sayim{OT51, 23, 8}, Sayim{OTOkey, 15, 0}}) {
        int yalnizMetin = 0, yalnizBizim = 0;
        for (size_t n : {size_t(3), size_t(4)}) {
            std::vector<int> g(n, 0);
            for (int kod = 0; kod < (n == 3 ? 14 * 14 * 14 : 14 * 14 * 14 * 14); ++kod) {
                int k = kod;
                bool sayiVar = false;
                for (size_t j = 0; j < n; ++j, k /= 14) {
                    g[j] = k % 14;
                    sayiVar |= g[j] != 0;
                }
                if (!sayiVar)
                    continue;
                std::vector<TRakamRenk> taslar;
                for (int v : g)
                    taslar.push_back(v == 0 ? okey : TRakamRenk{uint8_t(v), 1});
                const bool bizim = seriTesti(taslar, okey, s.tur) != 0;
                const bool metin = metinAramasi(g, s.tur != OTOkey);
                yalnizMetin += metin && !bizim;
                yalnizBizim += bizim && !metin;
            }
        }
        EXPECT_EQ(yalnizMetin, s.yalnizMetin) << int(s.tur);
        EXPECT_EQ(yalnizBizim, s.yalnizBizim) << int(s.tur);
    }
}

// A false joker standing for 13: 12, false joker, 1 reads 12 13 1.
TEST(MeldChecks, FalseJokerStandingForThirteenCannotWrap)
{
    const TRakamRenk okey{13, 1}; // indicator 12 of colour 1
    EXPECT_EQ(seriTesti(grup("12-1 J 1-1", okey), okey, OT101), GrupYok);
    EXPECT_EQ(seriTesti(grup("11-1 12-1 J", okey), okey, OT101), GrupSeriYukari);
    EXPECT_EQ(seriTesti(grup("12-1 J 1-1", okey), okey, OTOkey), GrupSeriYukari);
}

namespace {
struct RackFixture
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel rack;
    explicit RackFixture(TOkeyOyunTur tur, int n, TRakamRenk gosterge) : piles(tur), rack(tur, &piles)
    {
        piles.YerdekiCekilecekTaslaraEkle(gosterge, false);
        rack.yerlesimAyarla(rackGeometrySabit(n));
    }
    OkeyTile koy(int s, int c, TRakamRenk v)
    {
        OkeyTile t = OkeyTile::make(v);
        rack.BuSatirSutunaTasiKoy(s, c, t);
        return t;
    }
};
} // namespace

TEST(MeldChecks, GrupMu2OnTheRackAndGroupLists)
{
    RackFixture f(OT101, 14, {6, 3});
    f.koy(1, 0, {5, 1});
    f.koy(1, 1, {7, 3}); // okey
    f.koy(1, 2, {7, 1});
    const OkeyTile h = f.koy(1, 4, {9, 1});
    f.koy(1, 5, {9, 2});
    f.koy(1, 6, {9, 4});
    f.koy(2, 13, {7, 3});
    int xx = 0;
    EXPECT_TRUE(f.rack.GrupMu2(1, 0, 2, xx));
    EXPECT_EQ(xx, 5);
    EXPECT_TRUE(f.rack.GrupMu2(1, 4, 6, xx));
    EXPECT_EQ(xx, 4);
    EXPECT_TRUE(f.rack.GrupMu2(2, 13, 13, xx));
    EXPECT_EQ(xx, 1);
    EXPECT_FALSE(f.rack.GrupMu2(1, 3, 4, xx)); // first cell empty
    EXPECT_FALSE(f.rack.GrupMu2(3, 0, 1, xx));
    EXPECT_FALSE(f.rack.GrupMu2(1, 12, 14, xx));

    const auto gruplar = f.rack.TumPerleriBaslangicBitisListeOlarakVer(h.id);
    ASSERT_EQ(gruplar.size(), 3u);
    EXPECT_EQ(gruplar[0], (TPerlerBaslangicBitis{1, 0, 2}));
    EXPECT_EQ(gruplar[1], (TPerlerBaslangicBitis{1, 5, 6})); // the excluded tile splits nothing here
    EXPECT_EQ(gruplar[2], (TPerlerBaslangicBitis{2, 13, 13}));
    const auto listeler = f.rack.TumPerleriListeOlarakVer();
    ASSERT_EQ(listeler.size(), 3u);
    EXPECT_EQ(listeler[1], (std::vector<TRakamRenk>{{9, 1}, {9, 2}, {9, 4}}));
}

TEST(MeldChecks, OkeyFinishTally)
{
    // Seven pairs, then the finishing tile: 4 points (8 with an okey); VAT halves them.
    for (TOkeyOyunTur tur : {OTOkey, OTVirovIzud}) {
        for (bool okeyle : {false, true}) {
            RackFixture f(tur, 14, {6, 3});
            int c = 0, s = 1;
            for (int i = 0; i < 7; ++i) {
                if (c + 1 >= 14) {
                    s = 2;
                    c = 0;
                }
                f.koy(s, c, {uint8_t(i + 1), 1});
                f.koy(s, c + 1, {uint8_t(i + 1), 1});
                c += 3;
            }
            const OkeyTile biten = f.koy(2, 13, okeyle ? TRakamRenk{7, 3} : TRakamRenk{12, 4});
            int puan = -1;
            EXPECT_TRUE(f.rack.TumPerlerUygunMu(biten.id, puan));
            const int beklenen = tur == OTVirovIzud ? (okeyle ? 4 : 2) : (okeyle ? 8 : 4);
            EXPECT_EQ(puan, beklenen);
        }
    }
    // A meld of three and a pair: refused.
    {
        RackFixture f(OTOkey, 14, {6, 3});
        f.koy(1, 0, {1, 1});
        f.koy(1, 1, {2, 1});
        f.koy(1, 2, {3, 1});
        f.koy(1, 4, {5, 2});
        f.koy(1, 5, {5, 2});
        int puan = 0;
        EXPECT_FALSE(f.rack.TumPerlerUygunMu(kNoTileId, puan));
    }
    // Pairs with a lone okey: refused.
    {
        RackFixture f(OTOkey, 14, {6, 3});
        f.koy(1, 0, {5, 2});
        f.koy(1, 1, {5, 2});
        f.koy(1, 3, {7, 3});
        int puan = 0;
        EXPECT_FALSE(f.rack.TumPerlerUygunMu(kNoTileId, puan));
    }
    // Melds only: 2 points.
    {
        RackFixture f(OTOkey, 14, {6, 3});
        f.koy(1, 0, {1, 1});
        f.koy(1, 1, {2, 1});
        f.koy(1, 2, {3, 1});
        const OkeyTile b = f.koy(1, 5, {9, 4});
        int puan = 0;
        EXPECT_TRUE(f.rack.TumPerlerUygunMu(b.id, puan));
        EXPECT_EQ(puan, 2);
    }
}

TEST(MeldChecks, VatPenalty)
{
    RackFixture f(OTVirovIzud, 14, {6, 3}); // okey 7 of colour 3
    f.koy(1, 0, {1, 1});
    f.koy(1, 1, {2, 1});
    f.koy(1, 2, {3, 1});   // meld: 6
    f.koy(1, 4, {9, 2});
    f.koy(1, 5, {4, 3});   // invalid: 13
    f.koy(1, 7, {8, 4});
    f.koy(1, 8, {8, 4});   // pair: 16
    // Fewer than three pairs: invalid + pairs; the meld sum is not 0, so no okey terms.
    EXPECT_EQ(f.rack.KdvliCezaHesapla(), 13 + 16);
}
