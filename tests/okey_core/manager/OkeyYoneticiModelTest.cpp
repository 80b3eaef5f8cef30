// The game manager's rules: the offline deal, take and discard permissions, the per-turn
// flags, the packets of drawing and taking the left tile, turn order and the double tap.

#include "okey_core/OkeyTexts.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "tests/support/FakeYoneticiBaglami.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

using namespace okeyyonetici;

namespace {

using Bytes = std::vector<uint8_t>;

// The piles are declared before the racks because each rack is built with their address.
struct Masa
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    std::array<IstakaModel, 4> raflar{IstakaModel{OT101, &piles}, IstakaModel{OT101, &piles}, IstakaModel{OT101, &piles},
                                    IstakaModel{OT101, &piles}};
    Masa()
    {
        // A rack has no cells until it is laid out, and then refuses every tile. Two rows of 20
        // give 40 cells, more than the 22 tiles a starter holds.
        for (IstakaModel &r : raflar)
            r.yerlesimAyarla(rackGeometrySabit(20));
    }
    // The pointers lead into this object, so they are good only while it lives and stays in place.
    std::array<IstakaModel *, 4> ptr() { return {&raflar[0], &raflar[1], &raflar[2], &raflar[3]}; }
};

TEST(OfflineDagitim, CountsAndIndicatorOverManySeeds)
{
    for (uint64_t seed = 0; seed < 4000; ++seed) {
        Masa m;
        OkeyRandom rnd(seed);
        // The starter cycles with the seed, so each seat opens 1000 of the 4000 deals.
        const uint8_t baslayan = uint8_t(seed % 4);
        // Arranging is the hand evaluator's (tested there): a few seeds below arrange too.
        const DagitimSonucu d = OfflineTaslariDagit(rnd, baslayan, m.piles, m.ptr(), OT101, seed % 500 == 0);
        ASSERT_FALSE(isSahteOkey(d.sira[0])) << seed;
        ASSERT_TRUE(isRenkliTas(m.piles.GostergeRakamRenkVer())) << seed;
        // The starter gets 22 tiles and the others 21 each: 22 + 3 x 21 = 85 dealt, which leaves
        // 106 - 85 = 21 for the indicator and the pile together.
        ASSERT_EQ(m.piles.gostergeListesi().size() + m.piles.cekilecekler().size(), 21u) << seed;
        for (uint8_t y = 0; y < 4; ++y)
            ASSERT_EQ(m.raflar[y].TasSayisiVer(), y == baslayan ? 22 : 21) << seed;
        // All 106 tiles exactly once.
        std::set<TileId> ids;
        // The set drops repeated identities. As the counts above already add up to 106 tiles, 106
        // distinct identities mean that none was dealt twice or lost.
        int sahte = 0;
        for (const OkeyTile &t : m.piles.tumTaslar())
            ids.insert(t.id);
        for (const IstakaModel &r : m.raflar)
            for (const OkeyTile &t : r.TumTaslariVer(false)) {
                ids.insert(t.id);
                sahte += isSahteOkey(t.deger()) ? 1 : 0;
                // Okeys, and no other tiles, must lie face down on a rack.
                ASSERT_EQ(t.ters, buOkeyMi(t.deger(), d.okey));
                ASSERT_EQ(t.turu, TTIstaka);
            }
        ASSERT_EQ(ids.size(), 106u) << seed;
        ASSERT_EQ(d.okey, okeyDegeriVer(m.piles.GostergeRakamRenkVer().rakam, m.piles.GostergeRakamRenkVer().renk));
    }
}

TEST(OfflineDagitim, ReproducibleFromTheSeed)
{
    // Each deal fills its own table, so the two runs with seed 42 share nothing but the seed.
    Masa a, b, c;
    OkeyRandom ra(42), rb(42), rc(43);
    const DagitimSonucu da = OfflineTaslariDagit(ra, 1, a.piles, a.ptr());
    const DagitimSonucu db = OfflineTaslariDagit(rb, 1, b.piles, b.ptr());
    const DagitimSonucu dc = OfflineTaslariDagit(rc, 1, c.piles, c.ptr());
    EXPECT_EQ(da.sira, db.sira);
    EXPECT_NE(da.sira, dc.sira);
    EXPECT_EQ(a.raflar[2].TumTaslariVer(false).size(), b.raflar[2].TumTaslariVer(false).size());
    // A fixed seed gives a fixed order on every standard library (our own distribution).
    OkeyRandom r(7);
    std::vector<int> ilk;
    for (int i = 0; i < 5; ++i)
        ilk.push_back(r.between(1, 106));
    // A new generator is needed here, since r has already moved on by five draws.
    OkeyRandom r2(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r2.between(1, 106), ilk[size_t(i)]);
    // Both ends of the range are allowed results.
    for (int i = 0; i < 1000; ++i) {
        const int x = r.between(1, 106);
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 106);
    }
}

// A manager with its rack, piles and fake table. The references alias the fake's own fields, so
// setting y.hamle in a test changes what the manager is told, and y.paketler shows what it sent.
struct Yonetici
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel raf{OT101, &piles};
    FakeYoneticiBaglami masa; // the permissions, the balloons and the packets
    bool &hamle = masa.hamle;
    bool &yanaAtilir = masa.yanaAtilir;
    bool online = true;
    std::vector<QString> &balonlar = masa.balonlar;
    std::vector<int> &sureler = masa.sureler;
    std::vector<Bytes> &paketler = masa.paketler;
    // Declared last so that it is destroyed first, while the rack, piles and table it was given
    // still exist.
    std::unique_ptr<OkeyYoneticiModel> m;

    explicit Yonetici(bool onlineMi = true)
    {
        raf.yerlesimAyarla(rackGeometrySabit(20));
        // The first tile added becomes the indicator, so 2-2 makes 3-2 the okey. The next two form
        // the draw pile with 9-4 on top, and one draw still leaves a face-down tile.
        piles.YerdekiCekilecekTaslaraEkle({2, 2}, false);
        piles.YerdekiCekilecekTaslaraEkle({3, 2}, false);
        piles.YerdekiCekilecekTaslaraEkle({9, 4}, true);
        m = std::make_unique<OkeyYoneticiModel>(OT101, onlineMi, raf, piles, &masa);
    }
    void doldur(int n)
    {
        // Values run through one colour and then the next: i = 0 gives 1-1, i = 12 gives 13-1 and
        // i = 13 gives 1-2. With 21 tiles the last is 8-2.
        for (int i = 0; i < n; ++i)
            raf.BosYereTasEkle(OkeyTile::make({uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)}));
    }
    // Needs a filled rack, as the result is dereferenced unchecked. It returns a copy, so changing
    // it leaves the rack alone.
    OkeyTile ilkTas() const { return *raf.BuldugunIlkTasiVer(); }
};

TEST(YoneticiIzin, PermissionTable)
{
    struct D {
        const char *ad;
        int tas;
        bool yerden, yandan, hamle, mousemove;
        bool alabilir, atabilir;
        int balon; // 0 none, else text 8
    };
    // Having 21 tiles on one's own move means a draw is still due: taking is allowed and
    // discarding is not. The refusal shows a balloon only when the tile is not being dragged.
    const D tablo[] = {
        {"starter with 22 tiles", 22, false, false, true, false, false, true, 0},
        {"21 tiles, not drawn", 21, false, false, true, false, true, false, 8},
        {"21 tiles, not drawn, while dragging", 21, false, false, true, true, true, false, 0},
        {"drew from the pile", 22, true, false, true, false, false, true, 0},
        {"took the left tile", 22, false, true, true, false, false, true, 0},
        {"not his move", 21, false, false, false, false, false, false, 0},
    };
    for (const D &d : tablo) {
        // A new manager for each row keeps balloons and flags from carrying over.
        Yonetici y;
        y.doldur(d.tas);
        y.hamle = d.hamle;
        y.m->setYerdenCektim(d.yerden);
        y.m->setYandanCektim(d.yandan);
        EXPECT_EQ(y.m->CanTakeTile(), d.alabilir) << d.ad;
        EXPECT_EQ(y.m->CanDiscardTile(y.ilkTas(), d.mousemove), d.atabilir) << d.ad;
        if (d.balon) {
            // Comparing whole lists also proves that the balloon was shown just once.
            EXPECT_EQ(y.balonlar, std::vector<QString>{QStringLiteral("Taş çekmemişsiniz!")}) << d.ad;
            EXPECT_EQ(y.sureler, std::vector<int>{2500}) << d.ad;
        } else {
            EXPECT_TRUE(y.balonlar.empty()) << d.ad;
        }
        EXPECT_FALSE(y.m->CanDropOnPile(y.ilkTas(), false)) << d.ad; // never under 101
    }
}

TEST(YoneticiIzin, FrameRuleDecidesAfterTheDrawCheck)
{
    Yonetici y;
    // With 22 tiles the draw check passes, so the refusal below can come only from the table's
    // answer.
    y.doldur(22);
    y.yanaAtilir = false;
    EXPECT_FALSE(y.m->CanDiscardTile(y.ilkTas(), false));
    OkeyTile yerde = y.ilkTas();
    // A tile of this kind is refused even though the table now allows the discard.
    yerde.turu = TTYereAtilan;
    y.yanaAtilir = true;
    EXPECT_FALSE(y.m->CanDiscardTile(yerde, false));
}

TEST(YoneticiBayrak, FlagsAndLeftTile)
{
    Yonetici y;
    EXPECT_EQ(y.m->getSoldanAlinan(), kTasYok);
    // Setting the left tile also raises the flag, and lowering the flag forgets the tile, so the
    // two cannot disagree here.
    y.m->setSoldanAlinan({7, 3});
    EXPECT_TRUE(y.m->getYandanCektim());
    EXPECT_EQ(y.m->getSoldanAlinan(), (TRakamRenk{7, 3}));
    y.m->setYandanCektim(false);
    EXPECT_EQ(y.m->getSoldanAlinan(), kTasYok);
    y.m->setYerdenCektim(true);
    y.m->setGostergeGostereBilirim(false);
    // Passing the turn clears the draw flag and ends the first turn of the hand; the full reset
    // further down brings the first turn back.
    y.m->siraGecinceDegiskenleriSifirla();
    EXPECT_FALSE(y.m->getYerdenCektim());
    EXPECT_FALSE(y.m->getElinIlkturu());
    y.m->degiskenleriSifirla();
    EXPECT_TRUE(y.m->getElinIlkturu());
}

TEST(YoneticiCekme, DrawAndTakeLeftPackets)
{
    Yonetici y;
    y.doldur(21);
    // Copied before the take, which removes the tile from the pile.
    const OkeyTile ust = *y.piles.cekilecekUstTas();
    const size_t once = y.piles.cekilecekler().size();
    const OkeyTile alinan = y.m->TakeTile(TasKaynak::Cekilecek, ust);
    EXPECT_EQ(alinan.turu, TTIstaka);
    EXPECT_EQ(y.piles.cekilecekler().size(), once - 1);
    EXPECT_TRUE(y.m->getYerdenCektim());
    EXPECT_FALSE(y.m->getElinIlkturu());
    EXPECT_EQ(y.paketler, std::vector<Bytes>{Bytes{23}});

    Yonetici z;
    z.doldur(21);
    // Turn order runs 0, 3, 1, 2, so the tile seat 0 may take is the one seat 2 discarded.
    const auto sol = z.piles.OlusturAtilanTaslaraEkle(2, {3, 2}); // the okey (indicator black 2)
    ASSERT_TRUE(sol.has_value());
    const OkeyTile t = z.m->TakeTile(TasKaynak::Soldaki, *sol);
    EXPECT_TRUE(t.ters); // marked as the okey
    EXPECT_TRUE(z.m->getYandanCektim());
    EXPECT_EQ(z.m->getSoldanAlinan(), (TRakamRenk{3, 2}));
    EXPECT_EQ(z.paketler, std::vector<Bytes>{Bytes{25}});
    EXPECT_EQ(z.piles.SolumdakininAttigiTasSayisiVer(), 0);

    // The fake table is still attached here, so the empty list shows that an offline manager does
    // not send at all.
    Yonetici offline(false);
    offline.doldur(21);
    offline.m->TakeTile(TasKaynak::Cekilecek, *offline.piles.cekilecekUstTas());
    EXPECT_TRUE(offline.paketler.empty());
}

// The manager asks its table what the hooks used to answer; given back (null) it answers the
// defaults: every move and discard allowed, seat 0, and nothing sent.
TEST(YoneticiBaglami, AsksItsTableAndWithoutOneAnswersTheDefaults)
{
    Yonetici y;
    EXPECT_TRUE(y.m->baglamVar());
    // Set to the opposite of the default, so each answer below tells whether the table or the
    // default gave it.
    y.hamle = false;
    EXPECT_FALSE(y.m->HamleYapabilirmiyim());
    y.m->setBaglam(nullptr);
    EXPECT_FALSE(y.m->baglamVar());
    EXPECT_TRUE(y.m->HamleYapabilirmiyim());
    y.m->TakeTile(TasKaynak::Cekilecek, *y.piles.cekilecekUstTas());
    EXPECT_TRUE(y.paketler.empty());
    y.m->setBaglam(&y.masa);
    EXPECT_FALSE(y.m->HamleYapabilirmiyim());
}

TEST(CiftTiklama, BoundaryOf390ms)
{
    // The step is used for all three gaps: press at 5000, release at 5390, press at 5780, release
    // at 6170. That is 1170 ms in total, so the limit of 390 applies to single gaps. A shift of
    // 17, equal to the width passed in, still counts.
    struct D { int adim; float dx; bool beklenen; } tablo[] = {
        {390, 0, true}, {391, 0, false}, {100, 17, true}, {100, 17.5f, false},
    };
    for (const auto &d : tablo) {
        CiftTiklamaSayaci c;
        const float yw = 17, yh = 24.5f;
        int64_t t = 5000;
        c.basildi(false, 10, 10, t, yw, yh);
        c.setSonNokta(10, 10);
        EXPECT_FALSE(c.birakildi(true, 10, 10, t += d.adim, yw, yh));
        c.basildi(false, 10 + d.dx, 10, t += d.adim, yw, yh);
        c.setSonNokta(10 + d.dx, 10);
        const bool oldu = c.birakildi(true, 10 + d.dx, 10, t += d.adim, yw, yh);
        EXPECT_EQ(oldu, d.beklenen) << d.adim << " " << d.dx;
        if (oldu) {
            // A completed double tap resets the count, so a third tap starts afresh.
            EXPECT_EQ(c.sayi(), 0);
        }
    }
    CiftTiklamaSayaci c;
    // A press with true as its first argument does not start a tap.
    c.basildi(true, 0, 0, 0, 17, 24);
    EXPECT_EQ(c.sayi(), 0);
}

} // namespace
