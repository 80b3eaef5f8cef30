// Keyboard avoidance without dialog layers: the messenger's panel slides up over a keyboard.

#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <vector>

namespace {

class KlavyeDialogsuzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->resize(320, 480);
        panel = new QWidget(form.get());
        ui::DockLayout::place(panel, form.get(), ui::Align::Client);
        alt = new QLineEdit(panel);
        alt->setGeometry(10, 400, 200, 30); // bottom at 430
        ust = new QLineEdit(panel);
        ust->setGeometry(10, 100, 200, 30); // bottom at 130
        form->show();
        QApplication::setActiveWindow(form.get());
        ui::DockLayout::realign(form.get());
        k = std::make_unique<TMyKlavyeYokEtFrameDialogsuz>(
            form.get(), panel, 0, 1, [this](bool g) { raporlar.push_back(g); }, nullptr, clock);
        k->setAnimasyonMs(0);
    }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> form;
    QWidget *panel = nullptr;
    QLineEdit *alt = nullptr;
    QLineEdit *ust = nullptr;
    std::unique_ptr<TMyKlavyeYokEtFrameDialogsuz> k;
    std::vector<bool> raporlar;
};

} // namespace

TEST_F(KlavyeDialogsuzTest, LiftsTheFocusedEditAboveTheKeyboardAndPutsItBack)
{
    alt->setFocus();
    // A keyboard 100 high on a 480 screen is taken as 168 high: visible 312, lift 312 - 430 + 2.
    k->KlavyeGosterildi(QRectF(0, 380, 320, 100));
    EXPECT_TRUE(k->KlavyeGosterimdeMi());
    EXPECT_EQ(panel->y(), -116);
    EXPECT_EQ(ui::DockLayout::alignOf(panel), ui::Align::None);
    k->KlavyeGizlendi();
    EXPECT_FALSE(k->KlavyeGosterimdeMi());
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(ui::DockLayout::alignOf(panel), ui::Align::Client);
    EXPECT_EQ(raporlar, (std::vector<bool>{true, false}));
}

TEST_F(KlavyeDialogsuzTest, AnEditAboveTheKeyboardMovesNothing)
{
    ust->setFocus();
    k->KlavyeGosterildi(QRectF(0, 280, 320, 200));
    EXPECT_EQ(panel->y(), 0);
    // Moving on to the lower edit lifts for it, from the resting place.
    k->sonrakiEditSetFocus(alt);
    EXPECT_TRUE(alt->hasFocus());
    EXPECT_EQ(panel->y(), 280 - 430 + 2);
    // Hiding on demand: the edit lets go and the panel comes back.
    EXPECT_TRUE(k->KlavyeYokEtFrame());
    EXPECT_FALSE(alt->hasFocus());
    EXPECT_EQ(panel->y(), 0);
    EXPECT_FALSE(k->KlavyeYokEtFrame()); // nothing to do now
}

TEST_F(KlavyeDialogsuzTest, WithoutAFocusedControlItReportsButMovesNothing)
{
    form->setFocus();
    panel->setFocusPolicy(Qt::NoFocus);
    alt->clearFocus();
    ust->clearFocus();
    k->KlavyeGosterildi(QRectF(0, 380, 320, 100));
    EXPECT_EQ(panel->y(), 0);
    k->KlavyeGizlendi();
    k->KlavyeGizlendi(); // every hidden report reaches the owner
    EXPECT_EQ(raporlar, (std::vector<bool>{true, false, false}));
}

TEST_F(KlavyeDialogsuzTest, LetGoControlsAreFreedLater)
{
    auto *gecici = new QWidget(panel);
    QPointer<QWidget> p(gecici);
    k->SonraFreeEt(gecici);
    EXPECT_FALSE(p.isNull());
    EXPECT_TRUE(gecici->isHidden());
    clock.advance(TMyKlavyeYokEtFrameDialogsuz::kSonraFreeMs + TMyKlavyeYokEtFrameDialogsuz::kSupurmeMs);
    EXPECT_TRUE(p.isNull());
}
