#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/model/TurnOrder.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

TEST(CekilecekVeAtilanTaslarModel, OkeyFromTheIndicator)
{
    struct Case
    {
        TRakamRenk gosterge, okey;
    };
    const Case cases[] = {{{13, 2}, {1, 2}}, {{5, 4}, {6, 4}}, {{1, 1}, {2, 1}}, {{12, 3}, {13, 3}}};
    for (const Case &c : cases) {
        CekilecekVeAtilanTaslarModel p;
        p.YerdekiCekilecekTaslaraEkle(c.gosterge, false);
        EXPECT_EQ(p.OkeyRakamRenkVer(), c.okey);
        EXPECT_EQ(p.GostergeRakamRenkVer(), c.gosterge);
        EXPECT_TRUE(p.BuOkeyMi(c.okey));
        EXPECT_FALSE(p.BuOkeyMi({0, 0}));              // a false joker is never an okey
        EXPECT_EQ(p.RakamRenkDegeriniVer({0, 0}), c.okey); // but stands for the okey's value
        EXPECT_TRUE(p.BuGostergeMi(c.gosterge));
    }
    EXPECT_EQ(okeyDegeriVer(13, 2), (TRakamRenk{1, 2}));
}

TEST(CekilecekVeAtilanTaslarModel, NoIndicator)
{
    CekilecekVeAtilanTaslarModel p;
    EXPECT_EQ(p.OkeyRakamRenkVer(), (TRakamRenk{100, 100}));
    EXPECT_EQ(p.RakamRenkDegeriniVer({0, 0}), (TRakamRenk{100, 100}));
    for (int c = 1; c <= 4; ++c)
        for (int n = 1; n <= 13; ++n)
            EXPECT_FALSE(p.BuOkeyMi({uint8_t(n), uint8_t(c)}));
    EXPECT_EQ(p.GostergeTasiniVer(), nullptr);
    EXPECT_TRUE(p.gostergeRenkliMi()); // -1 < 3, as the server's rule reads it
    EXPECT_FALSE(p.YerdekiCekilecekTaslaraEkle({14, 1}, false)); // not a tile
    EXPECT_FALSE(p.YerdekiCekilecekTaslaraEkle({15, 15}, false));
}

TEST(CekilecekVeAtilanTaslarModel, DealingAndDrawingTheLastTiles)
{
    CekilecekVeAtilanTaslarModel p;
    for (int i = 0; i < 21; ++i)
        p.YerdekiCekilecekTaslaraEkle({uint8_t(i % 13 + 1), uint8_t(i % 4 + 1)}, i == 20);
    EXPECT_EQ(p.gostergeListesi().size(), 1u);
    EXPECT_EQ(p.cekilecekler().size(), 20u);
    EXPECT_TRUE(p.adetGorunur());
    EXPECT_EQ(p.adetDegeri(), 21);
    EXPECT_EQ(p.CekilecekTasAdetVer(), 21);
    EXPECT_TRUE(p.cekilecekUstTas()->ters);
    const TileId gostergeId = p.gostergeListesi().front().id;
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(p.YerdekiCekilecekTaslardanCikart());
    EXPECT_EQ(p.adetDegeri(), 2);
    EXPECT_TRUE(p.adetGorunur());
    // The last face-down tile: the count goes, the indicator moves onto the pile.
    ASSERT_TRUE(p.YerdekiCekilecekTaslardanCikart());
    EXPECT_FALSE(p.adetGorunur());
    EXPECT_TRUE(p.gostergeListesi().empty());
    ASSERT_EQ(p.cekilecekler().size(), 1u);
    EXPECT_EQ(p.cekilecekler().front().id, gostergeId);
    EXPECT_FALSE(p.cekilecekler().front().ters);
    ASSERT_NE(p.GostergeTasiniVer(), nullptr);
    EXPECT_EQ(p.GostergeTasiniVer()->id, gostergeId);
    EXPECT_FALSE(p.YerdenCekilecekTasKalmadiMi());
    EXPECT_EQ(p.OkeyRakamRenkVer(), (TRakamRenk{2, 1})); // the okey stays known
    ASSERT_TRUE(p.YerdekiCekilecekTaslardanCikart(gostergeId));
    EXPECT_TRUE(p.YerdenCekilecekTasKalmadiMi());
    EXPECT_FALSE(p.YerdekiCekilecekTaslardanCikart());
    // A tile that is not the top is not removed.
    CekilecekVeAtilanTaslarModel q;
    q.YerdekiCekilecekTaslaraEkle({1, 1}, false);
    const auto a = q.YerdekiCekilecekTaslaraEkle({2, 1}, false);
    q.YerdekiCekilecekTaslaraEkle({3, 1}, true);
    EXPECT_FALSE(q.YerdekiCekilecekTaslardanCikart(a->id));
}

TEST(CekilecekVeAtilanTaslarModel, SeenTilesAndLastTwo)
{
    CekilecekVeAtilanTaslarModel p;
    p.YerdekiCekilecekTaslaraEkle({6, 3}, false); // okey 7-3
    const OkeyTile t = OkeyTile::make({5, 1});
    p.cikanTaslaraEkle(t);
    p.cikanTaslaraEkle(t);
    EXPECT_EQ(p.cikanTaslar().size(), 1u);
    EXPECT_TRUE(p.cikanTaslardanMi(t.id));

    const TRakamRenk A{1, 1}, B{2, 2}, C{3, 3};
    p.yandanAldigiTaslaraEkle(2, A);
    p.yandanAldigiTaslaraEkle(2, B);
    p.yandanAldigiTaslaraEkle(2, A);
    EXPECT_EQ(p.yandanAldigiSonTas(2, 1), A);
    EXPECT_EQ(p.yandanAldigiSonTas(2, 2), B);
    p.yandanAldigiTaslaraEkle(2, C);
    EXPECT_EQ(p.yandanAldigiSonTas(2, 1), B);
    EXPECT_EQ(p.yandanAldigiSonTas(2, 2), C);
    p.yandanAldigiTaslaraEkle(9, C); // no such seat: nothing
    // Seat 1 plays after seat 3: what seat 1 took is asked from seat 3.
    p.yandanAldigiTaslaraEkle(1, {9, 4});
    EXPECT_TRUE(p.bendenSonrakiYandanBuRakamdaTasAlmisMi(3, {9, 1}));
    EXPECT_TRUE(p.bendenSonrakiYandanBuRenkteTasAlmisMi(3, {2, 4}));
    EXPECT_FALSE(p.bendenSonrakiYandanBuRakamdaTasAlmisMi(0, {9, 1}));
}

TEST(CekilecekVeAtilanTaslarModel, UnseenCopiesStaySoundWhenTilesGo)
{
    CekilecekVeAtilanTaslarModel p;
    p.YerdekiCekilecekTaslaraEkle({6, 3}, false); // okey 7-3
    IstakaModel r(OT101, &p);
    r.yerlesimAyarla(rackGeometrySabit(10));
    EXPECT_EQ(p.buTastanKactaneDahaVar({5, 1}, r), 2);
    EXPECT_EQ(p.buTastanKactaneDahaVar({7, 3}, r), 4); // two okeys and two false jokers
    EXPECT_EQ(p.buTastanKactaneDahaVar({0, 0}, r), 4);
    r.BosYereTasEkle(OkeyTile::make({5, 1}));
    EXPECT_EQ(p.buTastanKactaneDahaVar({5, 1}, r), 1);
    // Seat 2 discards a 5-1 (seen); seat 0 takes it back off that pile: the tile is gone
    // from the piles but its value stays counted as seen.
    IstakaModel sol(OT101, &p);
    sol.yerlesimAyarla(rackGeometrySabit(10));
    const TSatirSutun h = sol.BosYereTasEkle(OkeyTile::make({5, 1}));
    const OkeyTile atilan = p.TasiIstakasindanYanaAtti(2, sol, *sol.TasVer(h.satir, h.sutun));
    EXPECT_EQ(sol.TasSayisiVer(), 0);
    EXPECT_EQ(p.atilanlar(2).size(), 1u);
    EXPECT_EQ(p.yanaAttigiSonTas(2, 1), (TRakamRenk{5, 1}));
    EXPECT_EQ(p.buTastanKactaneDahaVar({5, 1}, r), 0);
    ASSERT_EQ(p.SolundakiAtilanTasiVer(0)->id, atilan.id); // seat 0 takes from seat 2
    ASSERT_TRUE(p.SolundakiAtilanTaslardanCikart(0));
    EXPECT_TRUE(p.atilanlar(2).empty());
    EXPECT_EQ(p.buTastanKactaneDahaVar({5, 1}, r), 0);
    EXPECT_EQ(p.yandanAldigiSonTas(0, 1), (TRakamRenk{5, 1}));
    EXPECT_FALSE(p.SolundakiAtilanTaslardanCikart(0));
}

// Online: real seat 2 sits at screen position 3, say, and seat 3 at 2.
struct IkiIleUcYerDegisir final : IEkranYeriCevirici
{
    uint8_t GercekYeriEkranaCevir(uint8_t g) const override { return g == 2 ? 3 : g == 3 ? 2 : g; }
};

TEST(CekilecekVeAtilanTaslarModel, DiscardsByScreenPosition)
{
    CekilecekVeAtilanTaslarModel p;
    const IkiIleUcYerDegisir cevirici;
    p.setEkranYeriCevirici(&cevirici);
    ASSERT_TRUE(p.OlusturAtilanTaslaraEkle(2, {4, 4}));
    EXPECT_EQ(p.atilanlar(3).size(), 1u);
    EXPECT_FALSE(p.OlusturAtilanTaslaraEkle(4, {4, 4}));
    EXPECT_FALSE(p.OlusturAtilanTaslaraEkle(1, {0, 2}));
    EXPECT_EQ(p.BuOyuncununYanaEnSonAttigiTasiVer(2)->deger(), (TRakamRenk{4, 4}));
    // Seat 0 takes from seat 2 (its screen position 3 here).
    EXPECT_EQ(p.SolundakiAtilanTasiVer(0)->deger(), (TRakamRenk{4, 4}));
    EXPECT_EQ(p.atilanlar(7).size(), 0u);
    p.TasListeleriniTemizle();
    EXPECT_TRUE(p.tumTaslar().empty());
    EXPECT_EQ(p.OkeyRakamRenkVer(), (TRakamRenk{100, 100}));
}

// The local service deals with the same models on its own thread while the table makes tiles
// from the server's bytes: fresh identities never repeat across threads.
TEST(CekilecekVeAtilanTaslarModel, TilesMadeOnTwoThreadsKeepDistinctIdentities)
{
    constexpr int kAdet = 20000;
    std::vector<TileId> a(kAdet), b(kAdet);
    std::thread yan([&] {
        for (TileId &id : a)
            id = OkeyTile::make({5, 1}, TTCekilecek, false).id;
    });
    for (TileId &id : b)
        id = OkeyTile::make({7, 2}, TTCekilecek, false).id;
    yan.join();
    std::set<TileId> hepsi(a.begin(), a.end());
    hepsi.insert(b.begin(), b.end());
    EXPECT_EQ(hepsi.size(), size_t(2 * kAdet));
    EXPECT_EQ(hepsi.count(kNoTileId), 0u);
}

TEST(TurnOrder, NextAndPrevious)
{
    for (uint8_t s = 0; s < 4; ++s) {
        uint8_t x = s;
        for (int i = 0; i < 4; ++i)
            x = BirSonrasiVer(x);
        EXPECT_EQ(x, s);
        EXPECT_EQ(BirOncesiVer(BirSonrasiVer(s)), s);
    }
    EXPECT_EQ(BirSonrasiVer(0), 3);
    EXPECT_EQ(BirSonrasiVer(3), 1);
    EXPECT_EQ(BirSonrasiVer(1), 2);
    EXPECT_EQ(BirSonrasiVer(2), 0);
    EXPECT_EQ(BirSonrasiVer(7), 7);
    EXPECT_EQ(BirOncesiVer(7), 7);
}
