/*
 * Drives the scrolling physics and the list box built on it with a hand-advanced clock, so that
 * flings, drags and taps play out exactly and without waiting. The first half feeds presses, moves
 * and releases to the physics alone and reads back position, speed and fling ticks. The second
 * half sends the same gestures through a box with rows and checks that the physics position, the
 * content layer, the bar and the pressed row agree. Positions are zero at the top and negative
 * further down, while the bar shows the same distance as a positive value. Moves take effect when
 * the clock passes the 40 ms window, so a test must advance it before reading the position.
 */
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

using namespace ui;

namespace {

// One fling tick: the clock's time when it fired and the step it asked for.
struct Tick {
    qint64 at;
    int step;
};

// A physics object over a 300 px box and 3000 px of content.
struct PhysicsRig {
    FakeClock clock{0};
    ScrollPhysics phys{clock};
    std::vector<Tick> ticks;
    PhysicsRig()
    {
        phys.SetYCarpan(2.5);
        phys.setBoxHeight(300);
        phys.setContentHeight(3000);
        ScrollPhysics::Hooks h;
        // The hook captures this rig's address, so a rig must stay where it was built and not be
        // copied.
        h.flingTick = [this](int step, int) { ticks.push_back({clock.nowMs(), step}); };
        phys.setHooks(h);
    }
    // Swipe from y0 to y1 over ms milliseconds, then release.
    ScrollPhysics::ReleaseOutcome swipe(double y0, double y1, qint64 ms)
    {
        phys.press(y0);
        clock.advance(ms / 2);
        phys.move(5, y1);
        // The second half is taken as the remainder, so that an odd number of milliseconds is not
        // cut short. It also gives the queued move time to be applied before the release, if it is
        // 40 ms or more.
        clock.advance(ms - ms / 2);
        return phys.release(y1, false);
    }
};

} // namespace

TEST(ScrollPhysics, ThresholdAndUnitFollowTheFactor)
{
    FakeClock clock;
    ScrollPhysics p(clock);
    EXPECT_EQ(p.threshold(), 145); // 58 x 2.5
    p.SetYCarpan(1.5);
    EXPECT_EQ(p.threshold(), 87);
    p.SetYCarpan(2.25);
    EXPECT_EQ(p.threshold(), 130); // 130.5 rounds to even
}

TEST(ScrollPhysics, SpeedIndex)
{
    PhysicsRig r;
    struct Case {
        int d, index, increment;
    } cases[] = {{150, 1, 17}, {204, 1, 17}, {205, 2, 10}, {250, 2, 10}, {265, 3, 7}, {325, 4, 5}, {1000, 4, 5},
                 {100, 1, 17}, {0, 3, 7}};
    for (const Case &c : cases) {
        r.phys.chooseSpeed(c.d);
        EXPECT_EQ(r.phys.speedIndex(), c.index) << c.d;
        EXPECT_EQ(r.phys.intervalIncrement(), c.increment) << c.d;
    }
}

TEST(ScrollPhysics, FlingStepSequenceOfTheWorkedExample)
{
    PhysicsRig r;
    ASSERT_EQ(r.swipe(280, 30, 300), ScrollPhysics::ReleaseOutcome::FlingStarted);
    EXPECT_EQ(r.phys.speedIndex(), 2);
    EXPECT_EQ(r.phys.intervalIncrement(), 10);
    EXPECT_EQ(r.phys.flingDirection(), 1);
    const qint64 start = r.clock.nowMs();
    // One long advance runs the whole fling. Each tick still sees the time at which it was due,
    // which is why the recorded times can be compared one by one.
    r.clock.advance(2000);
    // The steps fall from 175 by 17.5 a tick, with halves rounded to even: 157.5 gives 158, 122.5
    // gives 122. The gaps start at 5 ms and grow by the increment of 10.
    const int steps[] = {175, 158, 140, 122, 105, 88, 70, 52, 35, 18};
    const int gaps[] = {5, 15, 25, 35, 45, 55, 65, 75, 85, 95};
    ASSERT_EQ(r.ticks.size(), 11u);
    qint64 t = start;
    for (int i = 0; i < 10; ++i) {
        t += gaps[i];
        EXPECT_EQ(r.ticks[i].step, steps[i]) << i;
        EXPECT_EQ(r.ticks[i].at, t) << i;
    }
    // The eleventh tick comes 100 ms later (105 capped) and ends the fling.
    EXPECT_EQ(r.ticks[10].at, t + 100);
    EXPECT_EQ(r.ticks[10].step, 0);
    EXPECT_FALSE(r.phys.flinging());
}

TEST(ScrollPhysics, TwoFlingPointsInOneWindowMoveOnlyByTheLaterStep)
{
    PhysicsRig r;
    ASSERT_EQ(r.swipe(280, 30, 300), ScrollPhysics::ReleaseOutcome::FlingStarted);
    const double before = r.phys.position();
    // Ticks at +5 (175) and +20 (158) fall into the move timer's first 40 ms window (+5..+45).
    r.clock.advance(44);
    EXPECT_EQ(r.phys.position(), before);
    EXPECT_EQ(r.phys.queuedPoints(), 2);
    // The third tick is due at +45 as well (5 + 15 + 25), but its step of 140 is not part of this
    // move.
    r.clock.advance(1);
    EXPECT_EQ(r.phys.position(), before - 158);
}

TEST(ScrollPhysics, DragMovesInRunsAndSkipsTheDeadZone)
{
    PhysicsRig r;
    r.phys.press(200);
    r.phys.move(5, 197); // 3 px: queued, not applied
    r.clock.advance(40);
    // The 3 px are held back, not lost: the next run still starts at 200, so it moves the full 80
    // px.
    EXPECT_EQ(r.phys.position(), 0);
    // Same-direction points coalesce: the run goes from the first anchor to the last point.
    r.phys.move(5, 190);
    r.phys.move(5, 150);
    r.phys.move(5, 120);
    r.clock.advance(40);
    EXPECT_EQ(r.phys.position(), -80); // 200 -> 120
    // A turn splits the run.
    r.phys.move(5, 100); // anchor 120
    r.phys.move(5, 130); // back down, anchor 100
    r.clock.advance(40);
    // Both runs fall into one window and are added up: 20 px up the screen, then 30 px down, from
    // -80 to -70.
    EXPECT_EQ(r.phys.position(), -80 - 20 + 30);
}

TEST(ScrollPhysics, PauseRestartsTheFlickMeasurement)
{
    PhysicsRig r;
    r.phys.press(280);
    r.phys.move(5, 260);
    r.clock.advance(40);
    r.clock.advance(600); // pause
    r.phys.move(5, 30);
    r.clock.advance(40);  // applied: the measurement restarts 550 ms in the past
    // The same 250 px swiped in 300 ms start a fling in the tests above. Here the finger rested
    // for 600 ms in between, so the release ends the gesture quietly.
    EXPECT_EQ(r.phys.release(30, false), ScrollPhysics::ReleaseOutcome::None);
    EXPECT_FALSE(r.phys.flinging());
}

TEST(ScrollPhysics, ContentThatFitsNeitherMovesNorFlings)
{
    PhysicsRig r;
    // 250 px of content in a 300 px box leaves no range to scroll, however long or fast the swipe.
    r.phys.setContentHeight(250);
    r.phys.press(280);
    r.phys.move(5, 30);
    r.clock.advance(40);
    EXPECT_EQ(r.phys.position(), 0);
    EXPECT_EQ(r.phys.release(30, false), ScrollPhysics::ReleaseOutcome::None);
    EXPECT_FALSE(r.phys.flinging());
}

TEST(ScrollPhysics, FlingTowardsTheTopStopsAtZero)
{
    PhysicsRig r;
    r.phys.setPosition(-100);
    ASSERT_EQ(r.swipe(30, 280, 300), ScrollPhysics::ReleaseOutcome::FlingRefused); // drag itself reached 0
    // The refused swipe left the view at 0, so it is put back to give the next fling room above.
    r.phys.setPosition(-100);
    r.phys.press(100);
    r.clock.advance(100);
    r.phys.move(5, 170); // 70 px down
    r.clock.advance(40);
    EXPECT_EQ(r.phys.position(), -30);
    r.clock.advance(10);
    // Release 200 px below the press: a fling towards the top with 30 px left above.
    EXPECT_EQ(r.phys.release(300, false), ScrollPhysics::ReleaseOutcome::FlingStarted);
    // The first tick comes at +5 and its window closes at +45. Its step is cut to the 30 px that
    // are left, and reaching the end stops the fling.
    r.clock.advance(45);
    EXPECT_EQ(r.phys.position(), 0);
    EXPECT_FALSE(r.phys.flinging());
}

TEST(ScrollPhysics, WheelAccumulatesSmallSteps)
{
    PhysicsRig r;
    r.phys.setPosition(-500);
    r.phys.wheel(-120); // one notch: 60 px further down the list
    EXPECT_EQ(r.phys.position(), -560);
    r.phys.wheel(120);
    EXPECT_EQ(r.phys.position(), -500);
    // Each 15 units are worth 7.5 px. Rounding every step by itself would give 56 or 64 px instead
    // of 60, so the fractions have to be carried over.
    for (int i = 0; i < 8; ++i) // a touchpad: 8 x 15 units = one notch
        r.phys.wheel(15);
    EXPECT_EQ(r.phys.position(), -440);
    // Two units come to 1 px, too little to move the view.
    r.phys.wheel(2);
    EXPECT_EQ(r.phys.position(), -440);
}

// ---------------------------------------------------------------------------------------------

namespace {

struct BoxRig {
    // Declared before the parent, so it is destroyed after the box and rows that use it; the
    // parent owns the box and, through it, the rows still in it.
    FakeClock clock{0};
    QWidget parent;
    TMyVertScrollBox *box = nullptr;
    int emptyTaps = 0;
    std::vector<int> rowTaps;
    std::vector<TMyButtonRect *> rows;

    explicit BoxRig(int n, int rowH = 40)
    {
        parent.resize(200, 300);
        box = new TMyVertScrollBox(&parent, [this] { ++emptyTaps; }, clock);
        DockLayout::realign(&parent);
        box->GorunurOlduBarlariAyarla();
        for (int i = 0; i < n; ++i) {
            auto *r = new TMyButtonRect(QStringLiteral("Satır %1").arg(i), QStringLiteral("row%1").arg(i), i,
                                        TMyButtonRectTur::brtListeElamani, nullptr, Align::None, Qt::AlignLeft, 12,
                                        4, 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038,
                                        [this](QObject *, int idx, const QString &) { rowTaps.push_back(idx); },
                                        false, false, {}, clock);
            r->resize(100, rowH);
            box->AddObj(r, 1);
            rows.push_back(r);
        }
        // Adding a row does not place it at once, so the layout is run here to let the tests read
        // row positions straight away.
        DockLayout::realign(box->GetLyZemin());
    }
    // A quick swipe up from near the bottom: the box flings on after the release.
    void fling()
    {
        // These points are in the box's coordinates. The swipe covers 250 px in 200 ms and needs
        // content taller than the box to fling.
        box->surfaceDown(Qt::LeftButton, {}, QPointF(20, 280));
        clock.advance(100);
        box->surfaceMove({}, QPointF(20, 30));
        clock.advance(100);
        box->surfaceUp(Qt::LeftButton, {}, QPointF(20, 30));
    }
    void tap(QPointF p, qint64 ms)
    {
        box->surfaceDown(Qt::LeftButton, {}, p);
        clock.advance(ms);
        box->surfaceUp(Qt::LeftButton, {}, p);
    }
};

} // namespace

TEST(TMyVertScrollBox, AddModesAndRemove)
{
    BoxRig r(3);
    EXPECT_EQ(r.box->contentHeight(), 120);
    EXPECT_FALSE(r.box->barShown());
    EXPECT_EQ(r.rows[0]->y(), 0);
    EXPECT_EQ(r.rows[2]->y(), 80);
    // The bar's width stays reserved although the bar is hidden, so rows do not change width when
    // it appears.
    EXPECT_EQ(r.rows[0]->width(), 200 - TMyVertScrollBox::BarWidth);

    // Mode 2 puts a row above the others and mode 1 below them: the three rows move to 30..150 and
    // the last one starts at 150.
    auto *top = new QWidget;
    top->resize(10, 30);
    r.box->AddObj(top, 2);
    auto *bottom = new QWidget;
    bottom->resize(10, 30);
    r.box->AddObj(bottom, 1);
    DockLayout::realign(r.box->GetLyZemin());
    EXPECT_EQ(top->y(), 0);
    EXPECT_EQ(r.rows[0]->y(), 30);
    EXPECT_EQ(bottom->y(), 150);
    EXPECT_EQ(r.box->contentHeight(), 180);

    // Removing a widget that is not in the list must leave the height and the rows alone.
    QWidget stranger;
    r.box->RemoveObj(&stranger);
    EXPECT_EQ(r.box->contentHeight(), 180);
    EXPECT_EQ(r.box->rows().size(), 5);
    r.box->RemoveObj(top);
    EXPECT_EQ(r.box->contentHeight(), 150);
    EXPECT_EQ(r.box->rows().size(), 4);
    // A removed row loses its parent and is not deleted, so whoever removed it has to delete it.
    EXPECT_EQ(top->parentWidget(), nullptr);
    delete top;
}

TEST(TMyVertScrollBox, TapsGoToRowsOrToTheEmptyArea)
{
    BoxRig r(3);
    r.tap(QPointF(20, 50), 20); // row 1
    EXPECT_EQ(r.rowTaps, std::vector<int>{1});
    EXPECT_EQ(r.emptyTaps, 0);
    r.tap(QPointF(20, 200), 20); // below the rows
    EXPECT_EQ(r.emptyTaps, 1);
    EXPECT_EQ(r.rowTaps.size(), 1u);
}

TEST(TMyVertScrollBox, DragScrollsAndLeavesTheRow)
{
    BoxRig r(30); // 1200 px of content in 300
    EXPECT_TRUE(r.box->barShown());
    r.box->surfaceDown(Qt::LeftButton, {}, QPointF(20, 250));
    // Row 6 covers 240 to 280, so y 250 lands in it.
    EXPECT_EQ(r.box->pressedRow(), r.rows[6]);
    EXPECT_TRUE(r.rows[6]->isPressed());
    r.clock.advance(300);
    r.box->surfaceMove({}, QPointF(20, 150));
    EXPECT_FALSE(r.rows[6]->isPressed()); // the press became a scroll: the row let it go
    r.clock.advance(40);
    EXPECT_EQ(r.box->contentPosition(), -100);
    EXPECT_EQ(r.box->GetLyZemin()->y(), -100);
    EXPECT_EQ(r.box->bar()->value(), 100);
    // After the scroll the pointer is over row 6 again (150 + 100 = 250), yet the press is not
    // given back to it, so the release below runs nothing.
    EXPECT_EQ(r.box->pressedRow(), nullptr); // the point left the row
    r.clock.advance(600);
    r.box->surfaceUp(Qt::LeftButton, {}, QPointF(20, 150));
    EXPECT_TRUE(r.rowTaps.empty());
    EXPECT_EQ(r.emptyTaps, 0);
    // Rows are hit in content coordinates after scrolling.
    r.tap(QPointF(20, 10), 20);
    EXPECT_EQ(r.rowTaps, std::vector<int>{2}); // 100 + 10 = 110 -> row 2
}

TEST(TMyVertScrollBox, PressThatStopsAFlingIsNoTap)
{
    BoxRig r(0);
    // With no rows, the content height is set directly, to give the fling somewhere to go and make
    // every tap an empty-area tap.
    r.box->ZeminYukseklikYenidenSetEt(3000);
    r.fling();
    ASSERT_TRUE(r.box->physics().flinging());
    r.clock.advance(30);
    // This press is spent on stopping the fling. The next one finds the list at rest and counts.
    r.tap(QPointF(20, 100), 10);
    EXPECT_FALSE(r.box->physics().flinging());
    EXPECT_EQ(r.emptyTaps, 0);
    r.tap(QPointF(20, 100), 10);
    EXPECT_EQ(r.emptyTaps, 1);
}

TEST(TMyVertScrollBox, WheelEventsAndToTop)
{
    BoxRig r(30);
    r.box->show();
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(r.box->surface(), &down);
    EXPECT_EQ(r.box->contentPosition(), -60);
    r.box->EnBasaKaydir();
    EXPECT_EQ(r.box->contentPosition(), 0);
    EXPECT_EQ(r.box->GetLyZemin()->y(), 0);
    EXPECT_EQ(r.box->bar()->value(), 0);
    // A fling under way stops at the top.
    r.fling();
    ASSERT_TRUE(r.box->physics().flinging());
    r.box->EnBasaKaydir();
    EXPECT_FALSE(r.box->physics().flinging());
    EXPECT_EQ(r.box->contentPosition(), 0);
    // Time is run on to show that no tick or queued step from the stopped fling moves the view
    // afterwards.
    r.clock.advance(200);
    EXPECT_EQ(r.box->contentPosition(), 0);
    // Content shrinking below the view moves it back into range.
    r.box->physics().setPosition(-900);
    r.box->ZeminYukseklikYenidenSetEt(1000);
    EXPECT_EQ(r.box->contentPosition(), -700);
    r.box->ZeminYukseklikYenidenSetEt(100);
    EXPECT_EQ(r.box->contentPosition(), 0);
    EXPECT_FALSE(r.box->barShown());
}

TEST(TMyVertScrollBox, AddingManyRowsToAShownBoxLaysThemOutOnce)
{
    FakeClock clock(0);
    QWidget top;
    top.resize(300, 400);
    auto *box = new TMyVertScrollBox(&top, nullptr, clock);
    DockLayout::realign(&top);
    top.show();
    auto *layout = qobject_cast<DockLayout *>(box->GetLyZemin()->layout());
    ASSERT_NE(layout, nullptr);
    // The count is taken after the window is shown, so the layouts that showing causes are left
    // out of the comparison.
    const quint64 before = layout->layoutCount();
    for (int i = 0; i < 500; ++i) {
        auto *row = new TMyButtonRect(QStringLiteral("r%1").arg(i), QStringLiteral("r%1").arg(i), i,
                                      TMyButtonRectTur::brtListeElamani, nullptr, Align::None, Qt::AlignLeft, 12, 4,
                                      0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038, nullptr, false, false, {}, clock);
        row->resize(100, 30);
        box->AddObj(row, 1);
    }
    EXPECT_LE(layout->layoutCount() - before, 2u);
    EXPECT_EQ(box->contentHeight(), 500 * 30);
    // Laid out before it is used: a press lands on the right row.
    box->surfaceDown(Qt::LeftButton, {}, QPointF(10, 95));
    EXPECT_EQ(box->pressedRow()->objectName(), QStringLiteral("r3"));
    box->surfaceUp(Qt::LeftButton, {}, QPointF(10, 95));
}

TEST(TMyVertScrollBox, ARowReachedWithTheKeyboardComesIntoView)
{
    // 20 rows of 40 px in a 300 px box; the focus walks down and back up.
    BoxRig r(20);
    r.parent.show();
    r.parent.activateWindow();
    // Keyboard focus is delivered to an active window, so the focus changes below would do nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.parent));
    const auto gorunur = [&](QWidget *w) {
        // Measured in the box's coordinates, so the scroll offset is already included; a row
        // counts as in view when all of its height is.
        const int ust = w->mapTo(r.box, QPoint(0, 0)).y();
        return ust >= 0 && ust + w->height() <= r.box->height();
    };
    ASSERT_FALSE(gorunur(r.rows[12]));
    r.rows[12]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(gorunur(r.rows[12]));
    // Row 12 ends at 13 x 40 = 520, so the view has to move 520 - 300 = 220 px.
    EXPECT_EQ(r.box->contentPosition(), -(13 * 40 - 300)); // the least scroll: the row at the bottom
    EXPECT_EQ(r.box->bar()->value(), 13 * 40 - 300);
    // A row already in view does not move the list.
    r.rows[10]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(r.box->contentPosition(), -(13 * 40 - 300));
    // Back up: the row comes in at the top.
    r.rows[1]->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(gorunur(r.rows[1]));
    EXPECT_EQ(r.box->contentPosition(), -40);
}
