// Sizes, fonts and layer numbers of the layered dialogs, and the keyboard lift, as arithmetic.

#include "ui/KeyboardAvoidLift.h"
#include "ui/dialogs/DialogMetrics.h"

#include <gtest/gtest.h>

using namespace DialogMetrics;

namespace {

// An 800 x 480 landscape window: factors 800/480 and 480/320, portrait sizes 480 x 800.
Screen window800x480()
{
    Screen s;
    s.xcarpan = 800.0 / 480.0;
    s.ycarpan = 480.0 / 320.0;
    s.DikeyEkranW = 480;
    s.DikeyEkranH = 800;
    s.yataycalis = true;
    return s;
}

} // namespace

TEST(DialogLayer, ClampsIntoOneToTen)
{
    const struct { int in, out; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {10, 10}, {11, 10}, {255, 10}, {-3, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(ClampDialogLayer(c.in), c.out) << c.in;
}

TEST(DialogMetrics, MessageBoxIn800x480Window)
{
    const Bands b = MessageBox(window800x480(), 0, 0);
    EXPECT_NEAR(b.panelW, 571.43, 0.01);
    EXPECT_NEAR(b.panelH, 205.71, 0.01);
    EXPECT_NEAR(b.sideMargin, 114.29, 0.01);
    // Bands: 8, 70, 8, 36 and 4 units at a vertical factor of 1.5.
    EXPECT_DOUBLE_EQ(b.ust, 12);
    EXPECT_DOUBLE_EQ(b.mesaj, 105);
    EXPECT_DOUBLE_EQ(b.ara, 12);
    EXPECT_DOUBLE_EQ(b.buton, 54);
    EXPECT_DOUBLE_EQ(b.alt, 6);
    EXPECT_NEAR(b.okW, 116.67, 0.01);
    EXPECT_EQ(b.fontSize, 21);
}

TEST(DialogMetrics, MessageBoxOnReferenceScreenAndGivenFractions)
{
    Screen s; // 320 x 480 portrait sizes, landscape, factors 1
    Bands b = MessageBox(s, 0, 0);
    EXPECT_NEAR(b.panelW, 342.86, 0.01);
    EXPECT_NEAR(b.panelH, 137.14, 0.01);
    b = MessageBox(s, 0.5, 0.25);
    EXPECT_DOUBLE_EQ(b.panelW, 240);
    EXPECT_DOUBLE_EQ(b.panelH, 80);
    s.yataycalis = false; // portrait: width from the portrait width, height from the portrait height
    b = MessageBox(s, 0, 0);
    EXPECT_NEAR(b.panelW, 228.57, 0.01);
    EXPECT_NEAR(b.panelH, 205.71, 0.01);
}

TEST(DialogMetrics, FontsAtTwoScales)
{
    struct Case { double y; int mesaj, ipucu, onay, input, edit; };
    // y = 2: 28 capped to 26, 26, 28 capped, 28 not capped, 32.
    // y = 1.5: 21, 19.5 -> 20 (half to even), 21, 21, 24.
    const Case cases[] = {{2.0, 26, 26, 26, 28, 32}, {1.5, 21, 20, 21, 21, 24}};
    for (const Case &c : cases) {
        Screen s;
        s.ycarpan = c.y;
        EXPECT_EQ(MessageBox(s, 0, 0).fontSize, c.mesaj) << c.y;
        EXPECT_EQ(Hint(s, 0).fontSize, c.ipucu) << c.y;
        EXPECT_EQ(Confirmation(s, 0).fontSize, c.onay) << c.y;
        EXPECT_EQ(Input(s, 0).fontSize, c.input) << c.y;
        EXPECT_EQ(Input(s, 0).editFontSize, c.edit) << c.y;
    }
}

TEST(DialogMetrics, ConfirmationAndInputHeightsAreTheirBandsPlusTen)
{
    Screen s;
    s.ycarpan = 2;
    s.xcarpan = 1.5;
    const Bands c = Confirmation(s, 0);
    EXPECT_DOUBLE_EQ(c.panelH, (5 + 70 + 5 + 36 + 4 + 10) * 2.0);
    EXPECT_NEAR(c.panelW, 480 * 0.71428573, 1e-6);
    EXPECT_DOUBLE_EQ(c.pairW, 270);
    EXPECT_DOUBLE_EQ(c.okW, 105);
    const Bands i = Input(s, 0);
    EXPECT_DOUBLE_EQ(i.panelH, (5 + 70 + 34 + 5 + 36 + 4 + 10) * 2.0);
    EXPECT_NEAR(i.panelW, 480 * 0.5714286, 1e-6);
    s.yataycalis = false;
    EXPECT_NEAR(Confirmation(s, 0).panelW, 320 * 0.8, 1e-9);
    EXPECT_NEAR(Input(s, 0).panelW, 320 * 0.6, 1e-9);
}

TEST(DialogMetrics, ToastIs45UnitsHigh)
{
    Screen s;
    s.ycarpan = 1.5;
    const Bands h = Hint(s, 0);
    EXPECT_DOUBLE_EQ(h.panelH, 67.5);
    EXPECT_DOUBLE_EQ(h.labelMargin, 10);
}

TEST(DialogMetrics, FrameDialogHeightRules)
{
    const Screen s = window800x480(); // screen 800 x 480 in landscape
    // sabitH above the screen height becomes the screen height minus 4.
    EXPECT_DOUBLE_EQ(FrameDialog(s, 480, 0, 0, 0, 600).height, 476);
    EXPECT_DOUBLE_EQ(FrameDialog(s, 480, 0, 0, 0, 300).height, 300);
    // A ratio wins over sabitH; nothing given: 0.6 of the dialog's height.
    EXPECT_DOUBLE_EQ(FrameDialog(s, 480, 0.5, 0, 0, 300).height, 240);
    EXPECT_DOUBLE_EQ(FrameDialog(s, 480, 0, 0, 0, 0).height, 288);
    // Width: sabitW centres a fixed width; otherwise 0.7714286 of the screen width.
    EXPECT_DOUBLE_EQ(FrameDialog(s, 480, 0, 0, 600, 0).sideMargin, 100);
    EXPECT_NEAR(FrameDialog(s, 480, 0, 0, 0, 0).sideMargin, (800 - 800 * 0.7714286) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(NormalizeHeightRatio(-0.1), 0.5);
    EXPECT_DOUBLE_EQ(NormalizeHeightRatio(1.5), 0.5);
    EXPECT_DOUBLE_EQ(NormalizeHeightRatio(0), 0);
    EXPECT_DOUBLE_EQ(NormalizeHeightRatio(0.8), 0.8);
}

TEST(KeyboardLift, SmallKeyboardCountsAs35PercentAndFieldsAboveStay)
{
    using namespace KeyboardAvoid;
    // A keyboard 100 high on a screen 480 high is taken as 168 (480 / 3 > 100).
    EXPECT_DOUBLE_EQ(EffectiveKeyboardHeight(800, 100, 480), 168);
    EXPECT_DOUBLE_EQ(EffectiveKeyboardHeight(800, 200, 480), 200);
    EXPECT_DOUBLE_EQ(EffectiveKeyboardHeight(200, 800, 480), 200); // the smaller side
    const struct { double bottom; bool focus; double lift; } cases[] = {
        {300, true, 0},    // 480 - 168 - 300 + 2 = 14 >= 0: no move
        {400, true, -86},  // 312 - 400 + 2
        {314, true, 0},    // exactly at rest 2 below the keyboard's top
        {315, true, -1},
        {400, false, 0},   // no focused control
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ComputeKeyboardLift(800, 100, 480, c.focus, c.bottom), c.lift) << c.bottom;
}
