#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A rack of n cells without a screen: TasW 34, TasH 49, rows at y 1 and 51, centre 100 high.
struct Raf
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel rack{OT101, &piles};
    std::map<char, OkeyTile> harf; // letter -> tile
    explicit Raf(int n)
    {
        piles.YerdekiCekilecekTaslaraEkle({6, 3}, false); // okey 7 of colour 3
        rack.yerlesimAyarla(rackGeometrySabit(n));
    }
    // Fills a row from a picture: a letter a tile, '.' an empty cell.
    void satir(int s, const std::string &p)
    {
        for (size_t c = 0; c < p.size(); ++c)
            if (p[c] != '.') {
                OkeyTile t = OkeyTile::make({uint8_t(p[c] - 'A' + 1 > 13 ? 13 : p[c] - 'A' + 1), 1});
                harf[p[c]] = t;
                rack.BuSatirSutunaTasiKoy(s, int(c), t);
            }
    }
    std::string resim(int s) const
    {
        std::string r;
        for (int c = 0; c < rack.hucreSayisi(); ++c) {
            const OkeyTile *t = rack.TasVer(s, c);
            char ch = '.';
            if (t)
                for (const auto &[k, v] : harf)
                    if (v.id == t->id)
                        ch = k;
            r += ch;
        }
        return r;
    }
    static float x(int c) { return float(c * 34 + 17); }
    static float y(int s) { return s == 1 ? 25.f : 75.f; }
};

} // namespace

TEST(IstakaModel, DropAndShiftTable)
{
    struct Case
    {
        const char *once;
        char surukle; // a letter on the row, or '*' a tile from a pile
        int hedef;
        bool kabul;
        const char *sonra;
    };
    const Case cases[] = {
        {"A.......", '*', 1, true, "A*......"},
        {"AB......", '*', 0, true, "*AB....."},
        {"AB.CD...", '*', 1, true, "A*BCD..."},  // right joins two groups, nothing on the left: right
        {".AB.CD..", '*', 2, true, "AB*.CD.."},  // right would join two groups, left not: left
        {"ABCDEFGH", '*', 3, false, "ABCDEFGH"}, // full row
        {"ABCDEFGH", 'C', 5, true, "ABDEFCGH"},  // its own cell counts as free
        {"ABC.....", 'B', 1, true, "ABC....."},  // onto its own cell
        {"AB......", 'A', 5, true, ".B...A.."},  // onto an empty cell
        {"ABC.D...", '*', 1, true, "A*BCD..."},  // right free cell (3) closes; left none: right
        {".ABC.F..", 'F', 2, true, ".AFBC..."},  // the dragged tile's own cell does not close
    };
    for (const Case &c : cases) {
        Raf r(8);
        r.satir(1, c.once);
        OkeyTile t;
        if (c.surukle == '*') {
            t = OkeyTile::make({12, 2}, TTCekilecek);
            r.harf['*'] = t;
        } else {
            t = r.harf.at(c.surukle);
        }
        EXPECT_EQ(r.rack.TasinanTasiBiraktimIstakayaKoy(t, Raf::x(c.hedef), Raf::y(1)), c.kabul) << c.once;
        EXPECT_EQ(r.resim(1), c.sonra) << c.once << " " << c.surukle << "->" << c.hedef;
        int adet = 0;
        for (char ch : std::string(c.sonra))
            adet += ch != '.';
        EXPECT_EQ(r.rack.TasSayisiVer(), adet) << c.once;
    }
}

TEST(IstakaModel, DropAcrossRowsAndOnTheEdges)
{
    Raf r(8);
    r.satir(1, "AB......");
    r.satir(2, "CD......");
    // A from row 1 onto C (row 2): shifts row 2 right, empties its own cell.
    EXPECT_TRUE(r.rack.TasinanTasiBiraktimIstakayaKoy(r.harf['A'], Raf::x(0), Raf::y(2)));
    EXPECT_EQ(r.resim(1), ".B......");
    EXPECT_EQ(r.resim(2), "ACD.....");
    // The bottom strip (y at or below the screen height less the strip) lands in row 2.
    const float alt = float(r.rack.geometri().ekranH - r.rack.geometri().altH);
    EXPECT_TRUE(r.rack.TasinanTasiBiraktimIstakayaKoy(r.harf['B'], Raf::x(6), alt + 2));
    EXPECT_EQ(r.resim(2), "ACD...B.");
    // The middle line belongs to row 2.
    const float m = r.rack.geometri().istakaOrtaCizgiH;
    EXPECT_EQ(r.rack.EkranToSatirSutun(Raf::x(3), m), (TSatirSutun{2, 3}));
    EXPECT_EQ(r.rack.EkranToSatirSutun(Raf::x(3), m - 0.5f), (TSatirSutun{1, 3}));
    // Above the first row's tiles (y < k): no cell.
    EXPECT_EQ(r.rack.EkranToSatirSutun(Raf::x(3), 0.5f), TSatirSutun{});
    // The last half unit of the centre would round to cell n: outside.
    EXPECT_EQ(r.rack.EkranToSatirSutun(8 * 34 - 0.4f, Raf::y(1)), TSatirSutun{});
    EXPECT_EQ(r.rack.EkranToSatirSutun(8 * 34 - 17.f, Raf::y(1)), (TSatirSutun{1, 7}));
    EXPECT_FALSE(r.rack.TasinanTasiBiraktimIstakayaKoy(r.harf['C'], 8 * 34 - 0.4f, Raf::y(1)));
    // Cell <-> resting position.
    EXPECT_EQ(r.rack.SatirSutunToEkranTasXY(2, 3), (TNoktaSingle{102, 51}));
    EXPECT_EQ(r.rack.SatirSutunToEkranTasXY(3, 0), TNoktaSingle{});
    EXPECT_EQ(r.rack.SatirSutunToEkranTasXY(1, 8), TNoktaSingle{});
}

TEST(IstakaModel, TapToSlideTable)
{
    struct Case
    {
        const char *once;
        int tik;
        TBasSonIndis grup;
        const char *sonra;
    };
    const Case cases[] = {
        {"AB..CD..", 2, {1, 0}, ".AB.CD.."}, // left adjacent beats right one away
        {"AB..CD..", 3, {4, 5}, "AB.CD..."}, // right adjacent beats left one away
        {"ABC.DE..", 3, {2, 0}, ".ABCDE.."}, // both adjacent: the larger group
        {"AB.CD...", 2, {3, 4}, "ABCD...."}, // equal: the right one
        {"A....B..", 2, {0, 0}, ".A...B.."}, // one away on the left only
        {"A...B...", 2, {4, 4}, "A..B...."}, // both one away, equal size: right
        {"A......B", 3, {-1, -1}, "A......B"}, // nothing within reach
        {"AB......", 1, {-1, -1}, "AB......"}, // not an empty cell
    };
    for (const Case &c : cases) {
        Raf r(8);
        r.satir(1, c.once);
        const TBasSonIndis g = r.rack.BoslugaTikladimKaydirilacagiBul(1, c.tik);
        EXPECT_EQ(g, c.grup) << c.once << " tap " << c.tik;
        if (g.bas >= 0) {
            EXPECT_TRUE(r.rack.BasilanBoslugaKaydir(1, c.tik, g.bas, g.son));
        }
        EXPECT_EQ(r.resim(1), c.sonra) << c.once << " tap " << c.tik;
    }
    Raf r(8);
    r.satir(1, "AB.C....");
    EXPECT_FALSE(r.rack.BasilanBoslugaKaydir(1, 2, 9, 9));
    EXPECT_FALSE(r.rack.BasilanBoslugaKaydir(3, 2, 3, 3));
}

TEST(IstakaModel, AddingTiles)
{
    Raf r(4);
    r.satir(1, "A.B.");
    r.satir(2, "C.D.");
    // Every empty cell touches a tile: the first empty cell.
    OkeyTile t = OkeyTile::make({9, 2});
    EXPECT_EQ(r.rack.SoluSagiBosYereTasEkle(t), (TSatirSutun{1, 1}));
    Raf q(5);
    q.satir(1, "A.B..");
    EXPECT_EQ(q.rack.SoluSagiBosYereTasEkle(OkeyTile::make({9, 2})), (TSatirSutun{1, 4}));
    // An okey added to an empty cell turns face down; another tile keeps its face.
    Raf o(3);
    const TSatirSutun h1 = o.rack.BosYereTasEkle(OkeyTile::make({7, 3}));
    EXPECT_TRUE(o.rack.TasVer(h1.satir, h1.sutun)->ters);
    const TSatirSutun h2 = o.rack.BosYereTasEkle(OkeyTile::make({7, 2}));
    EXPECT_EQ(h2, (TSatirSutun{1, 1}));
    EXPECT_FALSE(o.rack.TasVer(h2.satir, h2.sutun)->ters);
    // Full rack.
    Raf f(1);
    EXPECT_TRUE(f.rack.BosYereTasEkle(OkeyTile::make({1, 1})).gecerli());
    EXPECT_TRUE(f.rack.BosYereTasEkle(OkeyTile::make({1, 1})).gecerli());
    EXPECT_FALSE(f.rack.BosYereTasEkle(OkeyTile::make({1, 1})).gecerli());
}

// A rack laid out again keeps its tiles: in their cells under a geometry of the same cell count;
// with another count each tile whose cell is still there stays, the others fill the first
// empty cells in rack order; a count too small for the tiles changes nothing.
TEST(IstakaModel, LaidOutAgainTheTilesKeepTheirCells)
{
    struct Durum
    {
        const char *ad;
        int n;
        bool kabul;
        const char *satir1, *satir2;
    };
    const Durum durumlar[] = {
        {"same count, larger tiles", 6, true, "A.BC.D", "E....F"},
        {"more cells", 8, true, "A.BC.D..", "E....F.."},
        {"fewer cells", 5, true, "ADBCF", "E...."},
        {"no room", 2, false, "A.BC.D", "E....F"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Raf r(6);
        r.satir(1, "A.BC.D");
        r.satir(2, "E....F");
        RackGeometry g = rackGeometrySabit(d.n, 40, 58);
        g.X = 12;
        EXPECT_EQ(r.rack.yerlesimiDegistir(g), d.kabul);
        EXPECT_EQ(r.resim(1), d.satir1);
        EXPECT_EQ(r.resim(2), d.satir2);
        EXPECT_EQ(r.rack.TasSayisiVer(), 6);
        EXPECT_EQ(r.rack.geometri().TasW, d.kabul ? 40 : 34);
        if (d.kabul) {
            EXPECT_EQ(r.rack.SatirSutunToEkranTasXY(1, 2).X, 12 + 2 * 40);
        }
    }
}

TEST(IstakaModel, RoomForAGroup)
{
    Raf r(8);
    r.satir(1, "AB......");
    int s = 0, c = 0;
    EXPECT_TRUE(r.rack.PerIcinBosYerVer(3, true, true, s, c));
    EXPECT_EQ(s, 1);
    EXPECT_EQ(c, 3);
    Raf e(8);
    e.satir(1, "AB.C....");
    EXPECT_TRUE(e.rack.PerIcinBosYerVer(3, true, true, s, c)); // no blank needed at the right edge
    EXPECT_EQ(s, 1);
    EXPECT_EQ(c, 5);
    Raf f(8);
    f.satir(1, "ABCDEFG.");
    f.satir(2, "...D....");
    EXPECT_TRUE(f.rack.PerIcinBosYerVer(2, true, true, s, c)); // row 2 from its first cell
    EXPECT_EQ(s, 2);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(f.rack.PerIcinBosYerVer(0, false, false, s, c));
    EXPECT_FALSE(f.rack.PerIcinBosYerVer(8, true, false, s, c));
}

TEST(IstakaModel, ServerEncoding)
{
    // A full 2 x 14 rack with the finishing tile in it: 27 tiles x 2 + 1 = 55 bytes.
    Raf r(14);
    TileId haric = kNoTileId;
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < 14; ++c) {
            OkeyTile t = OkeyTile::make({uint8_t(c % 13 + 1), uint8_t(s)});
            r.rack.BuSatirSutunaTasiKoy(s, c, t);
            if (s == 2 && c == 5)
                haric = t.id;
        }
    EXPECT_EQ(r.rack.IstakayiServeraGoreBaytlar(haric).size(), 55u);

    // Layout by hand: row 1 cell 0 5-1, cell 1 the excluded tile, cell 13 a false joker;
    // row 2 cell 0 13-4.
    Raf p(14);
    p.rack.BuSatirSutunaTasiKoy(1, 0, OkeyTile::make({5, 1}));
    OkeyTile h = OkeyTile::make({9, 2});
    p.rack.BuSatirSutunaTasiKoy(1, 1, h);
    p.rack.BuSatirSutunaTasiKoy(1, 13, OkeyTile::make({0, 0}));
    p.rack.BuSatirSutunaTasiKoy(2, 0, OkeyTile::make({13, 4}));
    std::vector<uint8_t> beklenen{5, 1, 15};
    beklenen.insert(beklenen.end(), 11, 15);
    beklenen.insert(beklenen.end(), {0, 0, 13, 4});
    beklenen.insert(beklenen.end(), 13, 15);
    EXPECT_EQ(p.rack.IstakayiServeraGoreBaytlar(h.id), beklenen);

    // A rack whose rows are not 14 cells writes nothing.
    for (int n : {13, 15, 18}) {
        Raf q(n);
        q.rack.BuSatirSutunaTasiKoy(1, 0, OkeyTile::make({5, 1}));
        EXPECT_TRUE(q.rack.IstakayiServeraGoreBaytlar(kNoTileId).empty()) << n;
    }
}

TEST(IstakaModel, Queries)
{
    Raf r(8);
    auto koy = [&](int s, int c, TRakamRenk v) {
        OkeyTile t = OkeyTile::make(v);
        r.rack.BuSatirSutunaTasiKoy(s, c, t);
        return t;
    };
    koy(1, 0, {5, 1});
    koy(1, 1, {7, 3}); // okey
    koy(1, 3, {0, 0}); // false joker = 7-3
    koy(1, 5, {9, 4});
    koy(1, 6, {9, 4});
    koy(2, 2, {1, 2});
    koy(2, 3, {2, 2});
    koy(2, 4, {3, 2});
    koy(2, 5, {4, 2});
    EXPECT_EQ(r.rack.TasSayisiVer(), 9);
    EXPECT_EQ(r.rack.TumTaslarinRakamDegerleriToplaminiVer(), 5 + 7 + 7 + 9 + 9 + 1 + 2 + 3 + 4);
    EXPECT_EQ(r.rack.BuTastanKacTaneVar({9, 4}), 2);
    EXPECT_EQ(r.rack.BuRakamRenginDegerindenKacTasVar({0, 0}, false), 2);
    EXPECT_EQ(r.rack.BuRakamRenginDegerindenKacTasVar({0, 0}, true), 1);
    EXPECT_EQ(r.rack.OkeyleriVer().size(), 1u);
    EXPECT_EQ(r.rack.okeyOlmayanBuldugunIlkTasiVer()->deger(), (TRakamRenk{5, 1}));
    EXPECT_EQ(r.rack.tekDuranOkeyOlmayanilkTasiVer()->deger(), (TRakamRenk{0, 0}));
    EXPECT_EQ(r.rack.ilkIkiliPeriBulOkeyOlmayanTasiVer()->deger(), (TRakamRenk{5, 1}));
    EXPECT_EQ(r.rack.UctenBuyukIlkPerinSonTasiniVer()->deger(), (TRakamRenk{4, 2}));
    const auto kucuk = r.rack.UctenKucukPerleriVer();
    ASSERT_EQ(kucuk.size(), 5u); // (okey, 5-1), (J), (9-4, 9-4)
    EXPECT_EQ(kucuk[0].deger(), (TRakamRenk{7, 3}));
    EXPECT_EQ(kucuk[1].deger(), (TRakamRenk{5, 1}));
    const auto sirali = r.rack.TumTaslariVer(true);
    ASSERT_EQ(sirali.size(), 9u);
    EXPECT_EQ(sirali.front().deger(), (TRakamRenk{5, 1}));
    EXPECT_EQ(sirali[1].deger(), (TRakamRenk{1, 2}));
    EXPECT_EQ(sirali.back().deger(), (TRakamRenk{9, 4}));
    const auto renkler = r.rack.RenklereGoreTasGruplariVer();
    EXPECT_EQ(renkler[2].size(), 2u); // the okey and the false joker are both colour 3
    EXPECT_TRUE(r.rack.BuTasinRengindeRakamiBirveyaIkiFarkliTasVarMi(*r.rack.TasVer(2, 2)));
    EXPECT_FALSE(r.rack.BuTasinRengindeRakamiBirveyaIkiFarkliTasVarMi(*r.rack.TasVer(1, 0)));
    // The seen list takes copies out of the count.
    EXPECT_EQ(r.rack.CikanTaslardanOlmayanBuRakamRenkDegerindenKacTaneVar({9, 4}), 2);
    r.piles.cikanTaslaraEkle(*r.rack.TasVer(1, 5));
    EXPECT_EQ(r.rack.CikanTaslardanOlmayanBuRakamRenkDegerindenKacTaneVar({9, 4}), 1);
    // A rack without rows answers nothing.
    IstakaModel bos;
    EXPECT_EQ(bos.TasSayisiVer(), 0);
    EXPECT_FALSE(bos.BosYereTasEkle(OkeyTile::make({1, 1})).gecerli());
    EXPECT_EQ(bos.TasVer(1, 0), nullptr);
    int xx;
    EXPECT_FALSE(bos.GrupMu2(1, 0, 0, xx));
}
