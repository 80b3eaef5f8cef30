#include "tests/support/FakeOkeyFacade.h"

#include "okey/IstakaDegerGosterici.h"
#include "okey/OkeyResources.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

TEST(TileResources, EveryNameTheCodeAsksForResolves)
{
    const QStringList adlar = okeyKaynakAdlari();
    EXPECT_EQ(adlar.size(), 4 + 1 + 2 + 52 + 2 + 52 + 2 + 4 + 1 + 10 + 2 + 12 + 1);
    for (const QString &ad : adlar) {
        EXPECT_TRUE(okeyKaynakVarMi(ad)) << ad.toStdString();
        const QImage img = okeyKaynakResmi(ad, QSize(40, 40));
        EXPECT_FALSE(img.isNull()) << ad.toStdString();
    }
    // Every name a tile can show, from the model's own naming, is in the set.
    for (bool kucuk : {false, true})
        for (int renk = 0; renk <= 4; ++renk)
            for (int rakam = 0; rakam <= 13; ++rakam)
                for (bool ters : {false, true})
                    for (bool isler : {false, true}) {
                        OkeyTile t = OkeyTile::make({uint8_t(renk == 0 ? 0 : rakam), uint8_t(renk)}, TTIstaka, ters);
                        t.isler = isler;
                        if (renk != 0 && rakam == 0)
                            continue;
                        const TasGorunumu g = tasGorunumuVer(t, kucuk);
                        EXPECT_TRUE(adlar.contains(QString::fromStdString(g.zemin))) << g.zemin;
                        if (!g.ust.empty()) {
                            EXPECT_TRUE(adlar.contains(QString::fromStdString(g.ust))) << g.ust;
                        }
                    }
    // A missing name gives an empty picture, never a crash.
    EXPECT_TRUE(okeyKaynakResmi(QStringLiteral("yok_boyle_bir_resim"), QSize(10, 10)).isNull());
    EXPECT_TRUE(okeyKaynakResmi(QStringLiteral("s1_1_960_640"), QSize(100000, 10)).isNull());
}

TEST(TileResources, PicturesAreCrispAtAnyScale)
{
    const QImage kucuk = okeyKaynakResmi(QStringLiteral("s1_7_960_640"), QSize(34, 49));
    const QImage buyuk = okeyKaynakResmi(QStringLiteral("s1_7_960_640"), QSize(340, 490));
    EXPECT_EQ(buyuk.size(), QSize(340, 490));
    EXPECT_EQ(kucuk.size(), QSize(34, 49));
}

TEST(TileFaces, TwoLayerComposition)
{
    struct Case
    {
        TRakamRenk v;
        bool ters, isler, kucuk;
        const char *zemin, *ust;
    };
    const Case cases[] = {
        {{7, 2}, false, false, false, "z2_960_640", "s2_7_960_640"},
        {{7, 2}, false, true, false, "isler_960_640", "s2_7_960_640"},
        {{0, 0}, false, false, false, "z1_960_640", "s0_0_960_640"},   // false joker on the red ground
        {{0, 0}, false, true, false, "isler_960_640", "s0_0_960_640"},
        {{7, 2}, true, false, false, "bos_tas_960_640", ""},
        {{13, 4}, false, false, true, "aa4_13", ""},
        {{13, 4}, false, true, true, "aa4_13", ""},                   // no warning ground in the small set
        {{0, 0}, false, false, true, "aa0_0", ""},
        {{1, 1}, true, false, true, "kucuk_bos_tas", ""},
        {{14, 1}, false, false, false, "", ""},                        // not a tile: nothing indexed
        {{3, 9}, false, false, false, "", ""},
    };
    for (const Case &c : cases) {
        OkeyTile t = OkeyTile::make(c.v, TTIstaka, c.ters);
        t.isler = c.isler;
        const TasGorunumu g = tasGorunumuVer(t, c.kucuk);
        EXPECT_EQ(g.zemin, c.zemin);
        EXPECT_EQ(g.ust, c.ust);
    }
}

TEST(TileWidget, SizesFlagsAndRedraws)
{
    FakeOkeyFacade f;
    QWidget yuzey;
    yuzey.resize(400, 300);
    TTasResimler buyuk(&f, false), kucuk(&f, true);

    TTas a(&yuzey, TTIstaka, 49, 10, 20, 5, 1, false, &buyuk, 0);
    EXPECT_FLOAT_EQ(a.genislik(), 34);
    EXPECT_FLOAT_EQ(a.yukseklik(), 49);
    EXPECT_EQ(a.geometry(), QRect(10, 20, 34, 49));
    EXPECT_TRUE(a.testAttribute(Qt::WA_TransparentForMouseEvents));
    TTas b(&yuzey, TTAcmaAlani, 39, 0, 0, 5, 1, false, &kucuk, 0);
    EXPECT_FLOAT_EQ(b.genislik(), 32);
    TTas w(&yuzey, TTIstaka, 49, 0, 0, 5, 1, false, &buyuk, 40);
    EXPECT_FLOAT_EQ(w.genislik(), 40);

    // The game changes a tile on its container's model; the tile takes the new record. A record
    // of another tile changes nothing.
    const auto ile = [](const TTas &t, auto degistir) {
        OkeyTile k = t.model();
        degistir(k);
        return k;
    };
    // False joker: red ground under the false-joker face; with isler the warning ground.
    TTas j(&yuzey, TTIstaka, 49, 0, 0, 0, 0, false, &buyuk, 0);
    EXPECT_EQ(j.zeminAdi(), QStringLiteral("z1_960_640"));
    EXPECT_EQ(j.ustAdi(), QStringLiteral("s0_0_960_640"));
    j.modeldenGuncelle(ile(j, [](OkeyTile &k) { k.isler = true; }));
    EXPECT_EQ(j.zeminAdi(), QStringLiteral("isler_960_640"));
    j.modeldenGuncelle(ile(a, [](OkeyTile &k) { k.isler = false; }));
    EXPECT_TRUE(j.model().isler);

    // A record that changes nothing does not redraw; one that does, once; SetTers always does.
    const int n0 = a.cizimSayisi();
    a.modeldenGuncelle(a.model());
    EXPECT_EQ(a.cizimSayisi(), n0);
    a.modeldenGuncelle(ile(a, [](OkeyTile &k) { k.isler = true; }));
    EXPECT_EQ(a.cizimSayisi(), n0 + 1);
    EXPECT_TRUE(a.model().isler);
    a.SetTers(false);
    EXPECT_EQ(a.cizimSayisi(), n0 + 2);
    a.SetTers(true);
    EXPECT_EQ(a.zeminAdi(), QStringLiteral("bos_tas_960_640"));
    EXPECT_FALSE(a.ustGorunur());
    a.SetTers(false);
    EXPECT_TRUE(a.ustGorunur());

    // Leaving the rack clears isler; moving between two other places keeps it.
    a.setTuru(TTYereAtilan);
    EXPECT_FALSE(a.model().isler);
    EXPECT_EQ(a.zeminAdi(), QStringLiteral("z1_960_640"));
    TTas c(&yuzey, TTYereAtilan, 49, 0, 0, 5, 1, false, &buyuk, 0);
    c.modeldenGuncelle(ile(c, [](OkeyTile &k) { k.isler = true; }));
    c.setTuru(TTCekilecek);
    EXPECT_TRUE(c.model().isler);

    // Values replaced (a rack tile swapped for a laid okey becomes the okey, face down); a laid
    // okey shown face up as the tile it stands for.
    c.modeldenGuncelle(ile(c, [](OkeyTile &k) {
        k.rakam = 9;
        k.renk = 3;
        k.isler = false;
    }));
    EXPECT_EQ(c.ustAdi(), QStringLiteral("s3_9_960_640"));
    EXPECT_FALSE(c.model().isler);
    c.modeldenGuncelle(ile(c, [](OkeyTile &k) { k.ters = true; }));
    EXPECT_FALSE(c.ustGorunur());
    c.modeldenGuncelle(ile(c, [](OkeyTile &k) {
        k.ters = false;
        k.rakam = 4;
        k.renk = 4;
    }));
    EXPECT_FALSE(c.model().ters);
    EXPECT_TRUE(c.ustGorunur());
    EXPECT_EQ(c.deger(), (TRakamRenk{4, 4}));
    EXPECT_EQ(c.ustAdi(), QStringLiteral("s4_4_960_640"));
}

// What a screen reader says for a tile: its value face up; face down on the own rack or in the
// opening area it is the okey (a rack turns its okeys over), which must not sound like the draw
// pile's hidden tiles; a tile turned face up again reads its value.
TEST(TileWidget, AnOkeyFaceDownIsAnnouncedAsTheOkey)
{
    FakeOkeyFacade f;
    QWidget yuzey;
    TTasResimler buyuk(&f, false), kucuk(&f, true);
    struct Durum
    {
        const char *ne;
        TTasTuru turu;
        uint8_t rakam, renk;
        bool ters;
        const char16_t *ad;
    };
    const Durum durumlar[] = {
        {"a tile on the rack", TTIstaka, 7, 1, false, u"kırmızı 7"},
        {"the okey on the rack", TTIstaka, 7, 1, true, u"okey"},
        {"the okey in the opening area", TTAcmaAlani, 12, 3, true, u"okey"},
        {"a hidden tile of the draw pile", TTCekilecek, 4, 2, true, u"kapalı taş"},
        {"the indicator", TTCekilecek, 6, 1, false, u"kırmızı 6"},
        {"a false joker on the rack", TTIstaka, 0, 0, false, u"sahte okey"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        TTas t(&yuzey, d.turu, 49, 0, 0, d.rakam, d.renk, d.ters, d.turu == TTAcmaAlani ? &kucuk : &buyuk, 0);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&t);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf16(d.ad));
        EXPECT_EQ(i->text(QAccessible::Description), TasYeriAdi(d.turu));
    }
    TTas okey(&yuzey, TTIstaka, 49, 0, 0, 3, 4, true, &buyuk, 0);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&okey);
    EXPECT_EQ(i->text(QAccessible::Name), OkeyAdi());
    okey.SetTers(false);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("sarı 3"));
}

TEST(TileWidget, PositionsHitsAndHighlight)
{
    FakeOkeyFacade f;
    QWidget yuzey;
    TTasResimler buyuk(&f, false);
    TTas a(&yuzey, TTIstaka, 49, 10, 20, 5, 1, false, &buyuk, 0);
    // Inclusive bounds, right and bottom edges included.
    EXPECT_TRUE(a.IcindeMi(10, 20));
    EXPECT_TRUE(a.IcindeMi(44, 69));
    EXPECT_FALSE(a.IcindeMi(44.01f, 69));
    EXPECT_FALSE(a.IcindeMi(9.99f, 30));
    float x = 0, y = 0;
    a.EkranaGoreOrtaNoktaVer(x, y);
    EXPECT_FLOAT_EQ(x, 27);
    EXPECT_FLOAT_EQ(y, 44.5f);
    // A drag step keeps the previous resting position.
    a.SetPozisyon(100, 100, true);
    EXPECT_FLOAT_EQ(a.getOncekiX(), 10);
    a.OncekiKonumunaGit();
    EXPECT_FLOAT_EQ(a.posX(), 10);
    EXPECT_FLOAT_EQ(a.posY(), 20);
    a.SetPozisyon(50, 60, false);
    EXPECT_FLOAT_EQ(a.getOncekiY(), 60);

    // The highlight cover: only on opening-area tiles, one cover however often it is set.
    a.setAcmaIsikli(true);
    EXPECT_TRUE(a.getAcmaIsikli());
    EXPECT_FALSE(a.acmaIsikVar());
    TTasResimler kucuk(&f, true);
    TTas b(&yuzey, TTAcmaAlani, 39, 0, 0, 5, 1, false, &kucuk, 0);
    b.setAcmaIsikli(true);
    b.setAcmaIsikli(true);
    EXPECT_TRUE(b.acmaIsikVar());
    EXPECT_EQ(b.findChildren<QWidget *>().size(), 2); // the face layer and one cover
    b.setAcmaIsikli(false);
    EXPECT_FALSE(b.acmaIsikVar());
}

TEST(ValueDisplay, DigitsAndSize)
{
    EXPECT_EQ(istakaDegerMetni(0), QStringLiteral("000"));
    EXPECT_EQ(istakaDegerMetni(7), QStringLiteral("007"));
    EXPECT_EQ(istakaDegerMetni(101), QStringLiteral("101"));
    EXPECT_EQ(istakaDegerMetni(-5), QStringLiteral("000"));
    EXPECT_EQ(istakaDegerMetni(1234), QStringLiteral("999"));

    FakeOkeyFacade f;
    QWidget yuzey;
    TIstakaDegerGosterici d(&yuzey, &f, 0.75f);
    EXPECT_FLOAT_EQ(d.genislik(), 44.25f);
    EXPECT_FLOAT_EQ(d.yukseklik(), 23.25f);
    EXPECT_EQ(d.gosterilen(), QStringLiteral("000"));
    d.RakamYaz(7);
    EXPECT_EQ(d.rakamAdlari(), (QStringList{"grakam0", "grakam0", "grakam7"}));
    d.RakamYaz(101);
    EXPECT_EQ(d.rakamAdlari(), (QStringList{"grakam1", "grakam0", "grakam1"}));
}

TEST(TileResources, ALaidOkeyInTheOpeningAreaIsNeverABlankFace)
{
    // The small set's face-down tile (a laid okey) carries a mark in its middle: its centre is
    // not the plain face colour of a blank tile.
    const QImage okey = okeyKaynakResmi(QStringLiteral("kucuk_bos_tas"), QSize(64, 78));
    ASSERT_FALSE(okey.isNull());
    int renkli = 0;
    for (int y = 20; y < 46; ++y)
        for (int x = 20; x < 44; ++x) {
            const QColor c = okey.pixelColor(x, y);
            renkli += (c.saturation() > 90 && c.value() > 60) ? 1 : 0;
        }
    EXPECT_GT(renkli, 100);
}
