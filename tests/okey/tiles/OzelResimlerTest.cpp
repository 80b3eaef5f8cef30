// The 101 table's opened marks, score icon and side buttons: every picture exists and renders,
// the buttons are indexed 1..6 x 1..2.

#include "tests/support/FakeOkeyFacade.h"

#include "okey/OzelResimler.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {
// The share of pixels that are not fully transparent.
double doluOran(const QImage &img)
{
    int dolu = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            dolu += qAlpha(img.pixel(x, y)) != 0;
    return double(dolu) / double(img.width() * img.height());
}
} // namespace

TEST(OzelResimler, EveryPictureRendersThroughTheFacade)
{
    FakeOkeyFacade f;
    const T101_51_OzelResimler r(&f);
    EXPECT_EQ(r.seriActi.ad(), QStringLiteral("seriacti"));
    EXPECT_EQ(r.ciftActi.ad(), QStringLiteral("ciftacti"));
    EXPECT_FALSE(r.seriActi.ciz(QSize(32, 17)).isNull());
    EXPECT_FALSE(r.ciftActi.ciz(QSize(21, 17)).isNull());
    EXPECT_FALSE(r.seriActi.ciz(QSize(60, 35)).isNull());
    EXPECT_FALSE(r.ciftActi.ciz(QSize(60, 35)).isNull());

    const QStringList adlar = okeyKaynakAdlari();
    int sayi = 2;
    for (int n = 1; n <= 6; ++n) {
        for (int d = 1; d <= 2; ++d) {
            const OkeyResim &b = r.buton(n, d);
            EXPECT_EQ(&b, &r.butonlar[size_t(n)][size_t(d)]);
            EXPECT_EQ(b.ad(), QStringLiteral("b%1_%2").arg(n).arg(d));
            EXPECT_TRUE(adlar.contains(b.ad())) << b.ad().toStdString();
            const QImage img = b.ciz(QSize(60, 35));
            ASSERT_FALSE(img.isNull()) << b.ad().toStdString();
            EXPECT_EQ(img.size(), QSize(60, 35));
            // A whole button face, not a stray mark.
            EXPECT_GT(doluOran(img), 0.9) << b.ad().toStdString();
            ++sayi;
        }
        // The pressed state looks different from the normal one.
        EXPECT_NE(r.buton(n, 1).ciz(QSize(60, 35)), r.buton(n, 2).ciz(QSize(60, 35))) << n;
    }
    EXPECT_EQ(sayi, 14);
    // Every picture of the set was asked of the facade and is in the checked name list.
    for (const QString &ad : T101_51_OzelResimler::kaynakAdlari()) {
        EXPECT_TRUE(f.istenenler.contains(ad)) << ad.toStdString();
        EXPECT_TRUE(adlar.contains(ad)) << ad.toStdString();
    }
    EXPECT_EQ(T101_51_OzelResimler::kaynakAdlari().size(), 14);
    EXPECT_TRUE(adlar.contains(QStringLiteral("puandurumu")));
    EXPECT_FALSE(okeyKaynakResmi(QStringLiteral("puandurumu"), QSize(40, 43)).isNull());
}

TEST(OzelResimler, ButtonsOutOfRangeAreEmpty)
{
    FakeOkeyFacade f;
    const T101_51_OzelResimler r(&f);
    for (auto [n, d] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 3}, {0, 0}, {-1, 2}, {6, -1}, {100, 100}}) {
        const OkeyResim &b = r.buton(n, d);
        EXPECT_TRUE(b.bos()) << n << "," << d;
        EXPECT_TRUE(b.ciz(QSize(60, 35)).isNull()) << n << "," << d;
        EXPECT_TRUE(T101_51_OzelResimler::butonResimAdi(n, d).isEmpty());
    }
    // The unused row and column of the table stay empty too.
    EXPECT_TRUE(r.butonlar[0][1].bos());
    EXPECT_TRUE(r.butonlar[1][0].bos());
    // Without a facade the pictures come straight from the resources.
    const T101_51_OzelResimler yalniz(nullptr);
    EXPECT_FALSE(yalniz.buton(3, 2).ciz(QSize(60, 35)).isNull());
    EXPECT_FALSE(yalniz.ciftActi.ciz(QSize(21, 17)).isNull());
}
