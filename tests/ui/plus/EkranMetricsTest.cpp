// The screen context's and the Plus dialogs' arithmetic, without widgets.

#include "common/TekilIsimSayaci.h"
#include "common/TestProfili.h"
#include "ui/plus/EkranMetrics.h"
#include "ui/plus/PlusMetrics.h"

#include <gtest/gtest.h>

using namespace EkranMetrics;

// A row holds the portrait size, the desktop, alternative-rule and pc flags, the asked size and
// the expected whole number. MsnFontBoyutu rounds only at the end, to the nearest integer with
// ties to even, so 50.4 gives 50, 24.53 gives 25 and 12.5 gives 12.
TEST(EkranMetrics, DeviceFontRuleWorkedValues)
{
    struct Durum {
        double X;
        int w, h;
        bool masaustu, farkli, pc;
        int size, beklenen;
    };
    // The factor 1.752 is 2.4 x 0.73, which applies when the portrait height is at most 1.5 times
    // the width. The three 800 x 480 rows take the desktop form rule instead: 2.5 x 1.2 = 3, so
    // 14, 13 and 16 become 42, 39 and 48. With no portrait size, 10 x 1 x 0.73 = 7.3 gives 7.
    const Durum durumlar[] = {
        {3, 960, 640, true, false, true, 14, 50},     // 14 x 3 x 1.2 = 50.4
        {1.5, 480, 800, false, false, false, 14, 21}, // ratio 1.667 > 1.5: 14 x 1.5
        {2.4, 768, 1024, false, false, false, 14, 25},// ratio 1.333: 14 x 1.752 = 24.53
        {2.4, 768, 1024, true, false, false, 14, 25}, // a desktop non-form caller takes the same branch
        {2.5, 480, 800, false, false, false, 5, 12},  // 12.5: half to even
        {2.5, 800, 480, true, false, true, 14, 42},   // the Plus dialogs on an 800 x 480 window
        {2.5, 800, 480, true, false, true, 13, 39},
        {2.5, 800, 480, true, false, true, 16, 48},
        {3, 960, 640, true, true, true, 14, 21},      // alternative rule: 14 x 3 x 0.5
        {3, 960, 640, true, true, false, 14, 29},     // 0.7 x 3 x 14 = 29.4
        {1, 0, 0, false, false, false, 10, 7},        // no portrait size: the 0.73 branch
    };
    for (const Durum &d : durumlar) {
        FontGirdisi g;
        g.X = d.X;
        g.dikeyEkranW = d.w;
        g.dikeyEkranH = d.h;
        g.masaustu = d.masaustu;
        g.farkliFontAyari = d.farkli;
        // Rows can share both X and size, as the three with 3 and 14 do; the expected value in the
        // failure text tells those apart.
        EXPECT_EQ(MsnFontBoyutu(g, d.size, d.pc), d.beklenen) << d.X << " " << d.size;
    }
}

// The factors belong to the table and are not worked out from the sizes, so editing a size does
// not move them.
TEST(EkranMetrics, TestProfiles)
{
    EXPECT_EQ(DikeyTestProfili(wtYok).W, DikeyTestProfili(wtXHDPI).W);
    EXPECT_EQ(DikeyTestProfili(wtYok).H, DikeyTestProfili(wtXHDPI).H);
    EXPECT_EQ(DikeyTestProfili(wtiPhone3).W, 320);
    EXPECT_EQ(DikeyTestProfili(wtiPhone3).H, 480);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a computed 800 / 480 would
    // fail against the stored 1.6666.
    EXPECT_DOUBLE_EQ(DikeyTestProfili(wtHDPI).YCarpan, 1.6666); // stored, not 5/3
    EXPECT_DOUBLE_EQ(DikeyTestProfili(wtiPhone6).XCarpan, 2.343);
    EXPECT_EQ(DikeyTestProfili(wtiPadAirEkranaSig).H, 1440);
    // Values the context does not know take the wtYok row.
    EXPECT_EQ(DikeyTestProfili(wtiPadPro).W, 720);
}

TEST(EkranMetrics, PlatformTables)
{
    // The index is the build code. Codes 0 and 6 both end at xxHepsi.
    const TPlatForm beklenen[] = {xxHepsi, xxWindows, xxMac, xxIOS, xxAndroid, xxLinux, xxHepsi};
    for (int kod = 0; kod <= 6; ++kod)
        EXPECT_EQ(PlatformFromBuildCode(kod), beklenen[kod]) << kod;
    EXPECT_FALSE(PlatFormMobilMi(xxMac));
    EXPECT_FALSE(PlatFormMobilMi(xxHepsi));
    EXPECT_TRUE(PlatFormMobilMi(xxAndroid));
    // xxWinPhone counts as mobile although OsNoVer has no number for it and returns 0, so a 0
    // there does not mean a desktop.
    EXPECT_TRUE(PlatFormMobilMi(xxWinPhone));
    EXPECT_TRUE(LinuxVeyaMacMi(xxLinux));
    EXPECT_FALSE(LinuxVeyaMacMi(xxWindows));
    EXPECT_EQ(OsNoVer(xxWindows), 1);
    EXPECT_EQ(OsNoVer(xxLinux), 5);
    EXPECT_EQ(OsNoVer(xxWinPhone), 0);
    // The device class is compared without regard to case, and an empty class is not a tablet.
    EXPECT_TRUE(IsTabletDevice(QStringLiteral("Tablet")));
    EXPECT_TRUE(IsTabletDevice(QStringLiteral("tablet")));
    EXPECT_FALSE(IsTabletDevice(QStringLiteral("Phone")));
    EXPECT_FALSE(IsTabletDevice(QString()));
}

TEST(EkranMetrics, UniqueNumbersWrapAfter900001)
{
    // The first argument is the last number handed out before the wrap, the second the number
    // counting starts from. 900001 itself is still given, and 1 follows it.
    TTekilIsimSayaci s(900001, 1); // the screen context's range
    EXPECT_EQ(s.TekilIsimNumaraVer(), 1);
    int son = 1;
    // The first call was made above, so the loop makes calls 2 to 900000 and call n must return n.
    for (int i = 2; i <= 900000; ++i)
        son = s.TekilIsimNumaraVer();
    EXPECT_EQ(son, 900000); // the 900000th call
    EXPECT_EQ(s.TekilIsimNumaraVer(), 900001);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 1);
    EXPECT_EQ(s.TekilIsimNumaraVer(), 2);
}

TEST(EkranMetrics, DateText)
{
    const QDateTime t(QDate(2026, 3, 5), QTime(7, 4, 9));
    // Day comes before month and no part is padded with zeros. The text stops at whole seconds, so
    // only a time without milliseconds survives the round trip below.
    EXPECT_EQ(TarihYazisi(t), QStringLiteral("5/3/2026 7:4:9"));
    EXPECT_EQ(TarihOku(TarihYazisi(t), QDateTime()), t);
    const QDateTime t2(QDate(2025, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(TarihOku(TarihYazisi(t2), QDateTime()), t2);
    const QDateTime def(QDate(2000, 1, 1), QTime(0, 0));
    // Empty text, words and an impossible day all hand back the caller's default; 31 February is
    // not rolled over into March.
    EXPECT_EQ(TarihOku(QString(), def), def);
    EXPECT_EQ(TarihOku(QStringLiteral("dün akşam"), def), def);
    EXPECT_EQ(TarihOku(QStringLiteral("31/2/2026 1:2:3"), def), def); // no such day
}

TEST(EkranMetrics, IniPaths)
{
    // The arguments are the base folder, an optional subfolder, the file name and an optional full
    // name. A full name replaces the other three, and an empty subfolder leaves no doubled slash.
    EXPECT_EQ(IniYolu(QStringLiteral("/b"), {}, QStringLiteral("K.ini"), {}), QStringLiteral("/b/K.ini"));
    EXPECT_EQ(IniYolu(QStringLiteral("/b"), QStringLiteral("alt"), QStringLiteral("K.ini"), {}),
              QStringLiteral("/b/alt/K.ini"));
    EXPECT_EQ(IniYolu(QStringLiteral("/b"), QStringLiteral("alt"), QStringLiteral("K.ini"), QStringLiteral("/x/y.ini")),
              QStringLiteral("/x/y.ini"));
    EXPECT_EQ(IniDizini(QStringLiteral("/b"), {}, {}), QStringLiteral("/b"));
}

TEST(PlusMetrics, MessageBoxOnADesktopSurfaceIsCapped)
{
    // Uncapped, the box would be 714.29 x 342.86, as the second call shows. The last argument set
    // to true limits it to 450 x 250, and the side gap follows from the capped width: (1000 - 450)
    // / 2 = 275.
    const auto k = PlusMetrics::MesajKutusuOlc(1000, 800, PlusMetrics::kDarWOran, PlusMetrics::kMesajHOran, true);
    EXPECT_DOUBLE_EQ(k.w, 450);
    EXPECT_DOUBLE_EQ(k.h, 250);
    EXPECT_NEAR(k.mesajH, 91.575, 0.001);
    EXPECT_DOUBLE_EQ(k.yanBosluk, 275);
    const auto m = PlusMetrics::MesajKutusuOlc(1000, 800, PlusMetrics::kDarWOran, PlusMetrics::kMesajHOran, false);
    EXPECT_NEAR(m.w, 714.2857, 0.001);
    EXPECT_NEAR(m.h, 342.857, 0.001);
}

TEST(PlusMetrics, ConfirmationAndInputBands)
{
    // The 50 is the message height before scaling, so the box is 110 x 2 = 220 high. A button
    // width of 0 means the default 70, which is scaled: 140 + 140 + 80 = 360.
    const auto o = PlusMetrics::Onay(2, 50, 0, 0);
    EXPECT_DOUBLE_EQ(o.kutuH, (5 + 50 + 5 + 36 + 4 + 10) * 2.0);
    EXPECT_DOUBLE_EQ(o.grupW, 70 * 2 + 70 * 2 + 40 * 2);
    const auto o2 = PlusMetrics::Onay(2, 50, 100, 0); // a given width is used unscaled
    EXPECT_DOUBLE_EQ(o2.okW, 100);
    EXPECT_DOUBLE_EQ(o2.grupW, 100 + 140 + 80);
    const auto g = PlusMetrics::Girdi(2.5, true);
    EXPECT_DOUBLE_EQ(g.kutuH, 164 * 2.5);
    // The 180 is two buttons of 70 and the 40 between them; at 2.5 that makes 450, against 175 for
    // OK alone.
    EXPECT_DOUBLE_EQ(g.grupW, 180 * 2.5);
    EXPECT_DOUBLE_EQ(PlusMetrics::Girdi(2.5, false).grupW, 70 * 2.5); // read-only: OK alone
}

TEST(PlusMetrics, ColourGrid)
{
    // A surface 300 wide, X = 1: the box is 231.4 wide at first.
    const double kutuW = 300 - 2 * PlusMetrics::YanBosluk(300, PlusMetrics::kRenkWOran);
    EXPECT_NEAR(kutuW, 231.43, 0.01);
    const auto g = PlusMetrics::RenkIzgarasiOlc(kutuW, 1);
    // Swatches are 60 wide with gaps of 4, so three columns take 4 + 3 x 64 = 196. A fourth would
    // need 260, more than the 231.43 there is, and the 12 colours therefore fill 4 rows.
    EXPECT_EQ(g.sutun, 3);
    EXPECT_EQ(g.satir, 4);
    EXPECT_DOUBLE_EQ(g.izgaraW, 196);
    ASSERT_EQ(g.x.size(), 12);
    const double xs[] = {4, 68, 132};
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(g.x[i], xs[i % 3]) << i;
        EXPECT_DOUBLE_EQ(g.y[i], 60 * (i / 3) + 4 * (i / 3 + 1)) << i;
    }
    // Too narrow for one swatch: still one column, never zero.
    EXPECT_EQ(PlusMetrics::RenkIzgarasiOlc(10, 1).sutun, 1);
    EXPECT_EQ(PlusMetrics::RenkIzgarasiOlc(10, 1).satir, 12);
}

TEST(PlusMetrics, CaptionsAndChoiceHeight)
{
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(1, 1), QStringLiteral("Tamam"));
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(2, 1), QStringLiteral("İptal"));
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(4, 1), QStringLiteral("Aç"));
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(3, 2), QStringLiteral("Close"));
    // An unknown button or language gives an empty caption, not a fallback in another language.
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(5, 1), QString());
    EXPECT_EQ(PlusMetrics::GetPlusDialogCaption(1, 3), QString());
    // Three choices need 32 + 36 + 108 = 176, and a single choice gets the same 176, so a short
    // list does not shrink the box below three rows. Twenty choices would need 788 and are held at
    // the first argument, 320.
    EXPECT_DOUBLE_EQ(PlusMetrics::CoktanSecimYuksekligi(320, 32, 36, 3, 36), 32 + 36 + 3 * 36);
    EXPECT_DOUBLE_EQ(PlusMetrics::CoktanSecimYuksekligi(320, 32, 36, 1, 36), 32 + 36 + 36 + 2 * 36);
    EXPECT_DOUBLE_EQ(PlusMetrics::CoktanSecimYuksekligi(320, 32, 36, 20, 36), 320);
}
