#include "tests/support/TestMasa.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/Tas.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>

TEST(RackView, MirrorsTheModel)
{
    Masa m;
    const RackGeometry &g = m.istaka->geometri();
    EXPECT_EQ(m.istaka->geometry(), QRect(4, 480, 951, 160));
    EXPECT_GE(g.n, 18);
    m.cekilecekEkle({6, 3}, false); // okey 7-3

    QList<TTas *> taslar;
    for (int i = 0; i < 10; ++i) {
        TTas *t = m.rafTasi({uint8_t(i + 1), 1});
        ASSERT_TRUE(m.istaka->BosYereTasEkle(t));
        taslar << t;
    }
    TTas *okey = m.rafTasi({7, 3});
    ASSERT_TRUE(m.istaka->BosYereTasEkle(okey));
    EXPECT_TRUE(okey->model().ters); // an okey added to a cell shows as a blank tile
    EXPECT_EQ(okey->zeminAdi(), QStringLiteral("bos_tas_960_640"));
    m.yerlerTutarli();

    // Drag the first tile onto the third: the tiles between shift.
    ASSERT_TRUE(m.istaka->TasinanTasiBiraktimIstakayaKoy(taslar[0], m.hucreX(2), m.hucreY(1)));
    EXPECT_EQ(m.istaka->TasVer(1, 2), taslar[0]);
    EXPECT_EQ(m.istaka->TasVer(1, 0), nullptr);
    EXPECT_EQ(m.istaka->TasVer(1, 1), taslar[1]);
    m.yerlerTutarli();
    // Into row 2, then tap the gap it left to pull the neighbour group in.
    const TSatirSutun eski = m.istaka->TasOncekiKonumdanSatirSutunVer(taslar[5]);
    ASSERT_TRUE(m.istaka->TasinanTasiBiraktimIstakayaKoy(taslar[5], m.hucreX(3), m.hucreY(2)));
    EXPECT_EQ(m.istaka->TasVer(2, 3), taslar[5]);
    const TBasSonIndis grup = m.istaka->BoslugaTikladimKaydirilacagiBul(1, eski.sutun);
    ASSERT_NE(grup.bas, -1);
    EXPECT_TRUE(m.istaka->BasilanBoslugaKaydir(1, eski.sutun, grup.bas, grup.son));
    EXPECT_NE(m.istaka->TasVer(1, eski.sutun), nullptr);
    m.yerlerTutarli();
    // A refused drop leaves everything where it was.
    EXPECT_FALSE(m.istaka->TasinanTasiBiraktimIstakayaKoy(taslar[1], 2, 2));
    m.yerlerTutarli();

    // Discard: the cell empties and the tile lies face up in the own discard area.
    const TSatirSutun h = m.istaka->TasOncekiKonumdanSatirSutunVer(okey);
    m.yer->TasiIstakadanYanaAttim(okey);
    EXPECT_EQ(m.istaka->TasVer(h.satir, h.sutun), nullptr);
    EXPECT_EQ(m.istaka->TasSayisiVer(), 10);
    EXPECT_EQ(okey->getTuru(), TTYereAtilan);
    EXPECT_FALSE(okey->model().ters);
    EXPECT_EQ(m.yer->BuOyuncununYanaEnSonAttigiTasiVer(0), okey);
    const QWidget *alan0 = m.yer->AtilanlarAlan(0);
    EXPECT_NEAR(okey->posX() + okey->genislik() / 2, alan0->x() + alan0->width() / 2.0, 1.0);
    EXPECT_TRUE(m.yer->YanaAtilanAlanIcindeMi(alan0->x() + 3, alan0->y() - m.yer->getTasH() / 2 + 1));
    EXPECT_FALSE(m.yer->YanaAtilanAlanIcindeMi(alan0->x() + 3, alan0->y() - m.yer->getTasH() / 2 - 1));
    EXPECT_FALSE(m.yer->YanaAtilanAlanIcindeMi(alan0->x() + 3, alan0->y() + alan0->height() + 1));
    m.yerlerTutarli();

    // Clearing frees the tiles.
    QPointer<TTas> izle = taslar[3];
    m.istaka->TaslariTemizle();
    EXPECT_TRUE(izle.isNull());
    EXPECT_EQ(m.istaka->TasSayisiVer(), 0);
}

TEST(PilesView, DealDrawAndTheIndicatorMove)
{
    Masa m;
    for (int i = 0; i < 21; ++i)
        m.cekilecekEkle({uint8_t(i % 13 + 1), uint8_t(i % 4 + 1)}, i == 20);
    EXPECT_TRUE(m.yer->adetGorunur());
    EXPECT_EQ(m.yer->adetMetni(), QStringLiteral("21"));
    // The count: plain black digits centred over the slot, clear of its bottom sixth.
    QLabel *adet = nullptr;
    for (QLabel *l : m.yuzey.findChildren<QLabel *>())
        if (l->text() == QLatin1String("21"))
            adet = l;
    ASSERT_TRUE(adet);
    EXPECT_FALSE(adet->font().bold());
    EXPECT_EQ(adet->alignment(), Qt::AlignCenter);
    TTas *gosterge = m.yer->GostergeTasiniVer();
    ASSERT_NE(gosterge, nullptr);
    EXPECT_FALSE(gosterge->model().ters);
    EXPECT_NEAR(gosterge->posX(), m.yer->CekilenlerAlan(0)->x(), 0.5);
    // The top tile goes into a rack's model (as the game draws for a seat): the piles let its
    // object go and count one less.
    const OkeyTile *ust = m.yer->model().cekilecekUstTas();
    ASSERT_NE(ust, nullptr);
    const TileId cekilenId = ust->id;
    QPointer<TTas> cekilen = m.yer->tasById(cekilenId);
    ASSERT_FALSE(cekilen.isNull());
    ASSERT_TRUE(m.yer->model().YerdekiCekilecekTaslardanCikartIstakayaEkle(m.istaka->model()));
    m.yer->modeldenYenile(&m.resimler);
    EXPECT_EQ(m.istaka->TasSayisiVer(), 1);
    EXPECT_TRUE(m.istaka->model().hucresiniBul(cekilenId).gecerli());
    EXPECT_EQ(m.yer->tasById(cekilenId), nullptr);
    EXPECT_FALSE(cekilen->sahipliMi());
    EXPECT_EQ(m.yer->adetMetni(), QStringLiteral("20"));
    delete cekilen.data(); // the table frame frees a tile no container holds
    for (int i = 0; i < 19; ++i)
        m.yer->YerdekiCekilecekTaslardanCikart(nullptr);
    EXPECT_FALSE(m.yer->adetGorunur());
    EXPECT_EQ(m.yer->GostergeTasiniVer(), gosterge);
    EXPECT_NEAR(gosterge->posX(), m.yer->CekilenlerAlan(1)->x(), 0.5); // now on the draw-pile slot
    EXPECT_FALSE(m.yer->model().YerdenCekilecekTasKalmadiMi());
    // Pick-up: the draw pile's top under the slot.
    const QWidget *s1 = m.yer->CekilenlerAlan(1);
    EXPECT_EQ(m.yer->EkranXYdenTasVer(s1->x() + 5, s1->y() + 5), gosterge);
    m.yer->YerdekiCekilecekTaslardanCikart(gosterge);
    EXPECT_TRUE(m.yer->model().YerdenCekilecekTasKalmadiMi());
    delete gosterge; // given back to the caller
}

TEST(PilesView, LeftPileTakeAndDrawZones)
{
    for (TOkeyOyunTur tur : {OT101, OTOkey}) {
        Masa m(tur);
        m.cekilecekEkle({6, 3}, false);
        m.cekilecekEkle({2, 2}, true);
        const QWidget *s1 = m.yer->CekilenlerAlan(1);
        const float alt = s1->y() + s1->height();
        // Under 101 the zone ends at the slot's bottom; under the Okey rules half a tile lower.
        EXPECT_TRUE(m.yer->XYCekilenlerAlanIcindeMi(s1->x() + 5, alt - 0.5f));
        EXPECT_EQ(m.yer->XYCekilenlerAlanIcindeMi(s1->x() + 5, alt + m.yer->getTasH() / 4), tur != OT101);

        m.atilanEkle(2, {9, 1});
        m.atilanEkle(2, {10, 1});
        const QWidget *a2 = m.yer->AtilanlarAlan(2);
        TTas *ust = m.yer->SolundakiAtilanTasiVer(0);
        ASSERT_NE(ust, nullptr);
        EXPECT_EQ(ust->deger(), (TRakamRenk{10, 1}));
        EXPECT_EQ(m.yer->EkranXYdenTasVer(a2->x() + 2, a2->y() + 2), ust);
        EXPECT_EQ(m.yer->model().SolumdakininAttigiTasSayisiVer(), 2);
        // Taken by drag: off the pile, recorded as taken by the own seat, then into the rack.
        m.yer->SolumdakiAtilanTaslardanCikart(ust);
        EXPECT_EQ(m.yer->model().SolumdakininAttigiTasSayisiVer(), 1);
        EXPECT_EQ(m.yer->model().yandanAldigiSonTas(0, 1), (TRakamRenk{10, 1}));
        ust->setTuru(TTIstaka);
        ASSERT_TRUE(m.istaka->BosYereTasEkle(ust));
        // Another seat (3) takes from seat 0's pile (as the table's model relays it): off the
        // pile, its object let go.
        m.atilanEkle(0, {4, 4});
        QPointer<TTas> p = m.yer->SolundakiAtilanTasiVer(3);
        ASSERT_FALSE(p.isNull());
        ASSERT_TRUE(m.yer->model().SolundakiAtilanTaslardanCikart(3));
        m.yer->modeldenYenile(&m.resimler);
        EXPECT_EQ(m.yer->SolundakiAtilanTasiVer(3), nullptr);
        EXPECT_EQ(m.yer->tasById(p->id()), nullptr);
        EXPECT_FALSE(p->sahipliMi());
        delete p.data(); // the table frame frees a tile no container holds
        EXPECT_EQ(m.yer->model().yandanAldigiSonTas(3, 1), (TRakamRenk{4, 4}));
    }
}

TEST(PilesView, DropTargetFrames)
{
    Masa m;
    int tasSayim = 21;
    bool cektim = false;
    m.yer->benimTasSayim = [&] { return tasSayim; };
    m.yer->cektimMi = [&] { return cektim; };
    m.yer->HedefIsikRecAyarla(0);
    EXPECT_TRUE(m.yer->hedefGorunur(1));
    EXPECT_TRUE(m.yer->hedefGorunur(2));
    EXPECT_FALSE(m.yer->hedefGorunur(3));
    tasSayim = 22; // the starter under 101: may discard before any draw
    m.yer->HedefIsikRecAyarla(0);
    EXPECT_FALSE(m.yer->hedefGorunur(1));
    EXPECT_TRUE(m.yer->hedefGorunur(3));
    tasSayim = 21;
    cektim = true;
    m.yer->HedefIsikRecAyarla(0);
    EXPECT_TRUE(m.yer->hedefGorunur(3));
    m.yer->HedefIsikRecAyarla(2); // not the own turn
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(m.yer->hedefGorunur(i));
    m.f.basladi = false;
    m.yer->HedefIsikRecAyarla(0);
    EXPECT_FALSE(m.yer->hedefGorunur(3));
    EXPECT_FLOAT_EQ(m.yer->cizgiKalinligi(), 2);
    EXPECT_FLOAT_EQ(m.yer->getMaxHeight(true), m.yer->getMaxHeight(false) + 4);
}

TEST(PilesView, SurfaceMayGoFirst)
{
    FakeOkeyFacade f;
    auto *yuzey = new QWidget;
    TTasResimler r(&f, false);
    TCekilecekVeAtilanZeminler z(&f);
    TCekilecekVeAtilanTaslar yer(OT101, yuzey, &f, 30, 40, &z, 0.8f);
    yer.model().YerdekiCekilecekTaslaraEkle({3, 3}, true);
    yer.modeldenYenile(&r);
    delete yuzey; // the piles object is freed later; it must not touch the freed widgets
}

// Two equal tiles of a rack are two items a screen reader tells apart: each tile's name carries
// its place on the rack (row and cell), follows the tile when it moves and goes when it leaves.
TEST(RackView, EachTileIsNamedWithItsPlace)
{
    Masa m;
    TTas *bir = m.rafTasi({5, 3});
    TTas *iki = m.rafTasi({5, 3});
    m.istaka->BuSatirSutunaTasiKoy(1, 0, bir);
    m.istaka->BuSatirSutunaTasiKoy(2, 4, iki);
    ASSERT_EQ(m.istaka->TasVer(1, 0), bir);
    ASSERT_EQ(m.istaka->TasVer(2, 4), iki);
    const auto ad = [](TTas *t) { return QAccessible::queryAccessibleInterface(t)->text(QAccessible::Name); };
    EXPECT_EQ(ad(bir), QStringLiteral("mavi 5, üst sıra, 1. yer"));
    EXPECT_EQ(ad(iki), QStringLiteral("mavi 5, alt sıra, 5. yer"));

    // The rack's list reads its items in rack order, every name once.
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(m.istaka.get());
    QStringList adlar;
    for (int k = 0; k < liste->childCount(); ++k)
        adlar << liste->child(k)->text(QAccessible::Name);
    EXPECT_EQ(adlar, QStringList({QStringLiteral("mavi 5, üst sıra, 1. yer"), QStringLiteral("mavi 5, alt sıra, 5. yer")}));

    // Moved, the tile takes its new place's name.
    ASSERT_TRUE(m.istaka->TasinanTasiBiraktimIstakayaKoy(iki, m.hucreX(7), m.hucreY(1)));
    EXPECT_EQ(ad(iki), QStringLiteral("mavi 5, üst sıra, 8. yer"));
    // Discarded, it is a tile of the discard area, named by its value alone.
    m.yer->TasiIstakadanYanaAttim(iki);
    EXPECT_EQ(ad(iki), QStringLiteral("mavi 5"));
}
