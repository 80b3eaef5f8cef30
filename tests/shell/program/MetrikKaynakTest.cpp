// Screen metrics, resource suffixes, unique names, the kicked-table list, our pictures and the
// image cache.

#include "common/TekilIsimSayaci.h"
#include "shell/EkranMetrikleri.h"
#include "shell/KabukKaynaklari.h"
#include "shell/ResimOnbellegi.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>

#include <vector>

#include <cstdlib>

namespace {

TEST(EkranMetrikleri, ThisClientIsHdpiWithTheLargeSet)
{
    TEkranMetrikleri m;
    ComputeScreenMetrics(m, xxMac, TExeSDegil, wtHDPI, QSize(1920, 1080));
    EXPECT_EQ(m.DikeyEkranW, 480);
    EXPECT_EQ(m.DikeyEkranH, 800);
    EXPECT_DOUBLE_EQ(m.XCarpan, 1.6666);
    EXPECT_DOUBLE_EQ(m.YCarpan, 1.5);
    ChooseResourceSuffix(m);
    EXPECT_EQ(m.kaynakStr, QStringLiteral("_960_640"));
    EXPECT_EQ(m.kaynakStr2, QStringLiteral("_480_320"));
    EXPECT_EQ(m.KaynakWH.x, 960);
    EXPECT_EQ(m.KaynakWH.y, 640);
    EXPECT_DOUBLE_EQ(OyunFontBoyutu(m, 14), 21.0);
}

// The device font size for the screen's proportions: the long screens take factor x size, the
// squarer ones factor x 0.73 kept in single precision (0.73f is a little above 0.73, so 50 x
// 0.73 = 36.5 rounds up to 37).
TEST(EkranMetrikleri, SizesForTheScreensProportions)
{
    struct Durum
    {
        int a, b, boyut;
        double carpan;
        int beklenen;
    };
    for (const Durum &d : std::vector<Durum>{
             {1920, 1080, 14, 1.5, 21},
             {1080, 1920, 15, 1.0, 15},
             {1024, 768, 50, 1.0, 37},
             {768, 1024, 50, 1.0, 37},
             {1024, 768, 14, 1.5, 15},
             {800, 600, 10, 1.0, 7},
             {0, 0, 50, 1.0, 37},
         })
        EXPECT_EQ(ScaleForAspectRatio(d.a, d.b, d.boyut, d.carpan), d.beklenen) << d.a << "x" << d.b << " " << d.boyut;
    TEkranMetrikleri m;
    m.DikeyEkranW = 768;
    m.DikeyEkranH = 1024;
    m.YCarpan = 1.0;
    EXPECT_DOUBLE_EQ(OyunFontBoyutu(m, 50), 37.0);
}

// The main window with its window manager's frame stands in the middle of the work area: the
// frame's corner goes where the framed window's centring puts it (with no frame yet, the client
// area's centring), so the client area sits the frame's top below the frame's corner and not a
// title bar's height below the middle.
TEST(EkranMetrikleri, TheFramedWindowIsCentred)
{
    struct Durum
    {
        QRect alan;
        QMargins cerceve; // left, top, right, bottom
        QPoint kose;      // the frame's top-left corner
    };
    const QSize istemci(800, 480);
    const Durum durumlar[] = {
        {QRect(0, 0, 1280, 800), QMargins(), QPoint(240, 160)},             // not framed yet
        {QRect(0, 0, 1280, 800), QMargins(0, 20, 0, 0), QPoint(240, 150)},  // a title bar alone
        {QRect(0, 0, 1280, 800), QMargins(4, 24, 4, 4), QPoint(236, 146)},  // title bar and borders
        {QRect(0, 0, 1280, 800), QMargins(1, 25, 1, 1), QPoint(239, 147)},
        {QRect(0, 0, 1280, 800), QMargins(0, 30, 2, 0), QPoint(239, 145)},  // 239.0 and 145.0
        {QRect(0, 0, 1281, 800), QMargins(0, 21, 0, 0), QPoint(240, 150)},  // 240.5 and 149.5: halves to even
        {QRect(0, 0, 1283, 800), QMargins(0, 23, 0, 0), QPoint(242, 148)},  // 241.5 and 148.5
        {QRect(0, 32, 1920, 1048), QMargins(0, 20, 0, 0), QPoint(560, 306)}, // a panel above the work area
        {QRect(1920, 0, 1280, 1024), QMargins(3, 28, 3, 3), QPoint(2157, 256)}, // a second screen on the right
        {QRect(0, 0, 640, 400), QMargins(0, 20, 0, 0), QPoint(0, 0)},       // larger than the area
    };
    for (const Durum &d : durumlar) {
        const QPoint k = CerceveliPencereYeri(d.alan, istemci, d.cerceve);
        EXPECT_EQ(k, d.kose) << d.alan.width() << "x" << d.alan.height() << " top " << d.cerceve.top();
        // The framed window's middle is the area's middle, within half a pixel, where it fits.
        const QRect cerceveli(k, istemci.grownBy(d.cerceve));
        if (cerceveli.width() <= d.alan.width() && cerceveli.height() <= d.alan.height()) {
            EXPECT_LE(std::abs(2 * (cerceveli.x() - d.alan.x()) + cerceveli.width() - d.alan.width()), 1);
            EXPECT_LE(std::abs(2 * (cerceveli.y() - d.alan.y()) + cerceveli.height() - d.alan.height()), 1);
        }
    }
}

TEST(EkranMetrikleri, SuffixTable)
{
    struct Durum
    {
        int W, H;
        const char *s1, *s2;
    };
    const Durum durumlar[] = {
        {320, 480, "_480_320", "_480_320"},
        {480, 800, "_960_640", "_480_320"},
        {640, 960, "_960_640", "_480_320"},
        {1080, 1920, "_960_640", "_960_640"},
        {240, 360, "_480_320", "_480_320"},
    };
    for (const Durum &d : durumlar) {
        TEkranMetrikleri m;
        m.DikeyCozunurlukW = d.W;
        m.DikeyCozunurlukH = d.H;
        ChooseResourceSuffix(m);
        EXPECT_EQ(m.kaynakStr, QLatin1String(d.s1)) << d.W << "x" << d.H;
        EXPECT_EQ(m.kaynakStr2, QLatin1String(d.s2)) << d.W << "x" << d.H;
    }
}

TEST(EkranMetrikleri, ReleaseBuildsFollowTheScreen)
{
    TEkranMetrikleri m;
    ComputeScreenMetrics(m, xxMac, TExeSGercek, wtYok, QSize(1920, 1080));
    EXPECT_EQ(m.DikeyEkranW, 640);
    EXPECT_EQ(m.DikeyEkranH, 960);
    EXPECT_DOUBLE_EQ(m.XCarpan, 2.0);
    EXPECT_DOUBLE_EQ(m.YCarpan, 2.0);
    TEkranMetrikleri a;
    ComputeScreenMetrics(a, xxAndroid, TExeSDegil, wtYok, QSize(360, 640), 3.0);
    EXPECT_EQ(a.DikeyEkranW, 360);
    EXPECT_EQ(a.DikeyEkranH, 640);
    EXPECT_EQ(a.DikeyCozunurlukW, 1080);
    EXPECT_EQ(a.DikeyCozunurlukH, 1920);
    EXPECT_DOUBLE_EQ(a.XCarpan, 640.0 / 480.0);
}

TEST(EkranMetrikleri, TableMenuFactorCap)
{
    double x = 1.6666, y = 1.5;
    EXPECT_FALSE(ExeMasaMenuCarpanKucult(1.6666, xxMac, TExeSDegil, x, y, false));
    EXPECT_TRUE(ExeMasaMenuCarpanKucult(1.6666, xxMac, TExeSTest, x, y, false));
    EXPECT_DOUBLE_EQ(x, 1.2);
    EXPECT_DOUBLE_EQ(y, 1.5 * 1.2 / 1.6666);
    x = 1.3;
    y = 1.3;
    EXPECT_TRUE(ExeMasaMenuCarpanKucult(1.3, xxMac, TExeSDegil, x, y, true));
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_FALSE(ExeMasaMenuCarpanKucult(1.2, xxMac, TExeSTest, x, y, true));
}

TEST(EkranMetrikleri, UniqueCounterWraps)
{
    TTekilIsimSayaci s(100000, 0);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 1);
    s.setDeger(99999);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 100000);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 0);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 1);
}

TEST(EkranMetrikleri, KickedTablesCountTwice)
{
    TAtildigimMasalar l;
    l.MasadanAtildiklarimaEkle(QStringLiteral("S1"), QStringLiteral("O1"), 5);
    l.MasadanAtildiklarimaEkle(QStringLiteral("S1"), QStringLiteral("O1"), 5);
    l.AtildigimMasalardanCikart(QStringLiteral("S1"), QStringLiteral("O1"), 5);
    EXPECT_TRUE(l.BuMasadanAtilmismiyim(QStringLiteral("S1"), QStringLiteral("O1"), 5));
    EXPECT_FALSE(l.BuMasadanAtilmismiyim(QStringLiteral("S1"), QStringLiteral("O2"), 5));
    l.AtildigimMasalardanCikart(QStringLiteral("S1"), QStringLiteral("O1"), 5);
    EXPECT_FALSE(l.BuMasadanAtilmismiyim(QStringLiteral("S1"), QStringLiteral("O1"), 5));
}

TEST(KabukKaynaklari, EveryNameAskedForResolvesToOurPicture)
{
    const QStringList adlar = KabukKaynakAdlari(xx101) + KabukKaynakAdlari(xxChat);
    EXPECT_GE(adlar.size(), 215);
    for (const QString &ad : adlar) {
        const QString yol = KabukKaynakYolu(ad);
        ASSERT_FALSE(yol.isEmpty()) << ad.toStdString();
        const QImage img = KabukKaynakResmi(ad);
        EXPECT_FALSE(img.isNull()) << ad.toStdString();
    }
    // The preload list of this client, in order.
    const QList<TOnbellekAdi> l = OnbellekKaynakAdlari(xx101, QStringLiteral("_960_640"));
    ASSERT_GE(l.size(), 10);
    EXPECT_EQ(l.first().ad, QStringLiteral("color_point_gray"));
    EXPECT_EQ(l.last().ad, QStringLiteral("menu_960_640"));
    EXPECT_TRUE(std::any_of(l.cbegin(), l.cend(), [](const TOnbellekAdi &a) {
        return a.ad == QStringLiteral("kucuk_istaka_2_960_640") || a.ad == QStringLiteral("kucuk_istaka_960_640");
    }));
}

TEST(KabukKaynaklari, NamesIgnoreCaseAndMissingGivesNull)
{
    EXPECT_FALSE(KabukKaynakYolu(QStringLiteral("OYUN_960_640")).isEmpty());
    EXPECT_EQ(KabukKaynakYolu(QStringLiteral("Oyun_480_320")), KabukKaynakYolu(QStringLiteral("oyun")));
    EXPECT_TRUE(KabukKaynakYolu(QStringLiteral("boyle_bir_resim_yok")).isEmpty());
    EXPECT_TRUE(KabukKaynakResmi(QStringLiteral("boyle_bir_resim_yok")).isNull());
    const QImage buyuk = KabukKaynakResmi(QStringLiteral("i1"), QSize(128, 128));
    EXPECT_EQ(buyuk.size(), QSize(128, 128));
    EXPECT_TRUE(KabukKaynakResmi(QStringLiteral("i1"), QSize(20000, 10)).isNull());
}

TEST(ResimOnbellegi, PreloadAndCaseSensitiveLookup)
{
    TResimOnbellegi c;
    c.PreloadImageCache(xx101, QStringLiteral("_960_640"), 2);
    EXPECT_EQ(c.adet(), OnbellekKaynakAdlari(xx101, QStringLiteral("_960_640")).size());
    EXPECT_TRUE(c.iceriyor(QStringLiteral("masa_otur_960_640")));
    const int once = c.kaynaktanYuklenen();
    EXPECT_FALSE(c.KaynaktanBitmapeYukle(QStringLiteral("masa_otur_960_640"), true).isNull());
    EXPECT_EQ(c.kaynaktanYuklenen(), once);
    // Differs only in case: misses the cache, found in the resources.
    EXPECT_FALSE(c.KaynaktanBitmapeYukle(QStringLiteral("MASA_OTUR_960_640"), true).isNull());
    EXPECT_EQ(c.kaynaktanYuklenen(), once + 1);
    EXPECT_TRUE(c.KaynaktanBitmapeYukle(QStringLiteral("yok_boyle"), true).isNull());
    // Avatars 1..135 and animation buttons 1..27.
    EXPECT_FALSE(c.NickIkonu(1).isNull());
    EXPECT_FALSE(c.NickIkonu(135).isNull());
    EXPECT_TRUE(c.NickIkonu(0).isNull());
    EXPECT_TRUE(c.NickIkonu(136).isNull());
    EXPECT_FALSE(c.GifButonResim(27).isNull());
    EXPECT_TRUE(c.GifButonResim(28).isNull());
    // Chat has no avatars; its four chat icons lose their corner colour.
    TResimOnbellegi chat;
    chat.PreloadImageCache(xxChat, QStringLiteral("_960_640"), 1);
    EXPECT_TRUE(chat.NickIkonu(1).isNull());
    const QImage kamera = chat.KaynaktanBitmapeYukle(QStringLiteral("chatkamera"), true);
    ASSERT_FALSE(kamera.isNull());
    EXPECT_EQ(qAlpha(kamera.pixel(0, 0)), 0);
}

} // namespace

// The name index reads the compiled-in resource tree: every picture file a directory iterator
// finds under :/images is found by its name without extension in any letter case, the shell's
// own folder first.
TEST(KabukKaynaklari, TheIndexNamesEveryPictureOfTheResources)
{
    QStringList kabuktakiler;
    int dosya = 0;
    QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        ++dosya;
        const QString ad = QFileInfo(yol).completeBaseName();
        const QString bulunan = KabukKaynakYolu(ad.toUpper());
        ASSERT_FALSE(bulunan.isEmpty()) << yol.toStdString();
        EXPECT_EQ(QFileInfo(bulunan).completeBaseName().toLower(), ad.toLower()) << yol.toStdString();
        if (yol.startsWith(QLatin1String(":/images/shell/")) || !bulunan.startsWith(QLatin1String(":/images/shell/"))) {
            EXPECT_EQ(bulunan, yol);
        }
    }
    EXPECT_GE(dosya, 500);
}
