#include "okey_core/model/RackLayout.h"
#include "common/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RackLayout, PointRackHoldsAtLeastEighteenCellsOnManyScreens)
{
    struct Ekran
    {
        int W, H;
        double xc, yc;
    };
    const Ekran ekranlar[] = {
        {960, 640, 1.0, 1.0},     {1280, 800, 1.3333, 1.25}, {1024, 768, 1.0667, 1.2},
        {800, 480, 0.8333, 0.75}, {2560, 1440, 2.6667, 2.25}, {1366, 768, 1.4229, 1.2},
        {1136, 640, 1.0, 1.0},    {640, 480, 0.6667, 0.75},   {480, 320, 0.5, 0.5},
        {1920, 1080, 2.0, 1.6875}, {700, 700, 0.73, 1.09},
    };
    for (const Ekran &e : ekranlar) {
        RackLayoutInput in;
        in.ekranW = e.W;
        in.ekranH = e.H;
        in.xc = e.xc;
        in.yc = e.yc;
        in.tur = OT101;
        const RackGeometry g = rackGeometryHesapla(in);
        SCOPED_TRACE(testing::Message() << e.W << "x" << e.H);
        ASSERT_TRUE(g.gecerli());
        EXPECT_GE(g.n, 18);
        // The centre is a whole number of cells, and the rack is centred by half the rest.
        EXPECT_EQ(RoundToInt(g.ortaW) % g.TasW, 0);
        EXPECT_EQ(g.intOrtaW, g.n * g.TasW);
        EXPECT_LE(std::fabs(2 * g.X - (e.W - g.Width)), 1.0);
        EXPECT_LT(e.W - g.Width, g.TasW);
        // It sits on the bottom edge; tiles keep the 34:49 shape.
        EXPECT_FLOAT_EQ(g.Y + g.Height, float(e.H));
        EXPECT_EQ(g.TasW, RoundToInt(g.TasH * 34.0 / 49.0));
        EXPECT_EQ(g.TasH, RoundToInt(g.istakaOrtaCizgiH - e.yc));
    }
}

TEST(RackLayout, ReferenceScreenNumbers)
{
    RackLayoutInput in;
    in.ekranW = 960;
    in.ekranH = 640;
    in.tur = OT101;
    const RackGeometry g = rackGeometryHesapla(in);
    // H / 3.89 = 164.52 (below the limit 640 - 42 - 16.66 - 75 - 23.25 - 27 = 456.09) gives
    // 53-wide tiles and 927 / 53 = 17 cells: lowered once by 5 to 159.52.
    EXPECT_NEAR(g.Height, 640 / 3.89 - 5, 1e-3);
    EXPECT_EQ(g.altH, 10);  // nearest(159.52 x 7 / 107 = 10.44)
    EXPECT_EQ(g.TasH, 74);  // nearest(149.52 / 2 - 1 = 73.76)
    EXPECT_EQ(g.TasW, 51);  // nearest(74 x 34 / 49 = 51.35)
    EXPECT_EQ(g.solsagW, 16); // nearest(149.52 x 11 / 101 = 16.28)
    // centre nearest(960 - 32.57) = 927 = 18 x 51 + 9: 9 cut, X = nearest(4.5) = 4 (half to even)
    EXPECT_FLOAT_EQ(g.Width, 951);
    EXPECT_FLOAT_EQ(g.X, 4);
    EXPECT_EQ(g.n, 18);
    EXPECT_EQ(g.intOrtaW, 918);
}

TEST(RackLayout, NarrowScreenIsLoweredInStepsOfFive)
{
    RackLayoutInput in;
    in.ekranW = 800;
    in.ekranH = 640;
    in.tur = OT101;
    const RackGeometry g = rackGeometryHesapla(in);
    EXPECT_GE(g.n, 18);
    // H / 3.89 would give 52-wide tiles: 800 wide holds only 14 of them, so it went lower.
    EXPECT_LT(g.Height, 640 / 3.89 - 4);
    const double adim = (640 / 3.89 - g.Height) / 5;
    EXPECT_NEAR(adim, std::round(adim), 1e-3);
    // Lowered once less, a row would not hold 18.
    const float body = g.Height + 5 - RoundToInt((g.Height + 5) * 7.0 / 107.0);
    const int t = RoundToInt(body / 2.0 - 1);
    const int w = RoundToInt(t * 34.0 / 49.0);
    EXPECT_LT(RoundToInt(800 - body * 22.0 / 101.0) / w, 18);
}

TEST(RackLayout, FloorOnATinyScreen)
{
    RackLayoutInput in;
    in.ekranW = 100;
    in.ekranH = 640;
    in.tur = OT101;
    const RackGeometry g = rackGeometryHesapla(in); // cannot reach 18: stops at the floor
    EXPECT_GE(g.Height, kMinIstakaH - 5);
    EXPECT_LT(g.n, 18);
}

TEST(RackLayout, OkeyRulesAndDisplayRack)
{
    RackLayoutInput in;
    in.ekranW = 960;
    in.ekranH = 640;
    in.tur = OTOkey;
    const RackGeometry g = rackGeometryHesapla(in);
    EXPECT_FLOAT_EQ(g.Height, 107);
    EXPECT_FLOAT_EQ(g.Y, 640 - 107);

    in.biteniGoster = true;
    in.solUstResimW = 60;
    in.dikeySkorW = 80;
    in.yataySkorH = 40;
    const RackGeometry d = rackGeometryHesapla(in);
    EXPECT_EQ(d.n, 14);
    EXPECT_FLOAT_EQ(d.Y, 42);
    EXPECT_GE(d.X, 62);
}

// A rack laid out again at a new table height keeps its cell count: on a lower table the cells
// are narrowed to the count and centred; on a taller one, where the count would not fit at the
// larger tile size, the tiles shrink to fit and the rack still sits on the bottom edge.
TEST(RackLayout, AKeptCellCountFitsEveryHeight)
{
    for (int H : {420, 480, 540, 640}) {
        RackLayoutInput in;
        in.ekranW = 800;
        in.ekranH = 480;
        in.xc = 800 / 960.0;
        in.yc = 0.75;
        const RackGeometry ilk = rackGeometryHesapla(in);
        ASSERT_TRUE(ilk.gecerli());
        in.ekranH = H;
        in.hucre = ilk.n;
        const RackGeometry g = rackGeometryHesapla(in);
        SCOPED_TRACE(testing::Message() << "height " << H << ", " << ilk.n << " cells");
        ASSERT_TRUE(g.gecerli());
        EXPECT_EQ(g.n, ilk.n);
        EXPECT_LE(g.n * g.TasW, RoundToInt(g.ortaW) + 1);
        EXPECT_LE(g.X + g.Width, 800.5f);
        EXPECT_GE(g.X, 0.0f);
        EXPECT_LE(std::fabs(2 * g.X - (800 - g.Width)), 1.0);
        EXPECT_FLOAT_EQ(g.Y + g.Height, float(H));
        EXPECT_EQ(g.TasW, RoundToInt(g.TasH * 34.0 / 49.0));
    }
}
