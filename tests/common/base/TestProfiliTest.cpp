// The desktop test-screen profiles: one table read in both orientations.

#include "common/TestProfili.h"

#include <gtest/gtest.h>

TEST(TestProfili, LandscapeRowsAsStored)
{
    struct Satir {
        TWindowsTestCozunurluk profil;
        int W, H;
        double X, Y;
    };
    // In these rows X follows H / 480 and Y follows W / 320, some cut short: wtHDPI has 800 / 480
    // as 1.6666 and 480 / 320 as 1.5. The comparison is near exact, so the stored digits count,
    // not the full quotient.
    const Satir satirlar[] = {
        {wtLDPI, 240, 360, 0.75, 0.75},
        {wtHDPI, 480, 800, 1.6666, 1.5},
        {wtiPhone5, 640, 1136, 2.366, 2.0},
        {wtiPadAirEkranaSig, 1080, 1440, 3.0, 3.375},
        {wtiPadPro, 2048, 2732, 5.691, 6.4},
        {TWindowsTestCozunurluk(200), 720, 1280, 2.6666, 2.25}, // outside the catalogue: wtYok
    };
    for (const Satir &s : satirlar) {
        const TTestProfili p = YatayTestProfili(s.profil);
        EXPECT_EQ(p.W, s.W) << int(s.profil);
        EXPECT_EQ(p.H, s.H) << int(s.profil);
        EXPECT_DOUBLE_EQ(p.XCarpan, s.X) << int(s.profil);
        EXPECT_DOUBLE_EQ(p.YCarpan, s.Y) << int(s.profil);
    }
}

TEST(TestProfili, PortraitIsLandscapeTurned)
{
    // Steps through the enum by value, so a profile added between these two is checked as well.
    // Turning swaps only the factors, while W and H stay: wtLDPI remains 240 by 360.
    for (int i = wtLDPI; i <= wtiPadAirEkranaSig; ++i) {
        const auto t = TWindowsTestCozunurluk(i);
        const TTestProfili y = YatayTestProfili(t);
        const TTestProfili d = DikeyTestProfili(t);
        EXPECT_EQ(d.W, y.W) << i;
        EXPECT_EQ(d.H, y.H) << i;
        EXPECT_DOUBLE_EQ(d.XCarpan, y.YCarpan) << i;
        EXPECT_DOUBLE_EQ(d.YCarpan, y.XCarpan) << i;
    }
    // The messenger side does not know the iPad Pro profiles: they read as wtYok.
    EXPECT_EQ(DikeyTestProfili(wtiPadPro).W, 720);
    // The wtYok row has 2.25 as its landscape YCarpan, which turning makes the XCarpan.
    EXPECT_DOUBLE_EQ(DikeyTestProfili(wtiPadProEkranaSig).XCarpan, 2.25);
}
