/*
 * Exercises tap recognition and the pressable controls built around it, by feeding in a press,
 * moves and a release and then checking callbacks, colours, pictures and geometry. The first test
 * runs the classifier alone over a table of gestures; the later ones repeat chosen gestures on
 * real widgets, either through their mouse handlers or through Qt events. Where hold time matters,
 * a fake clock is handed to the control and advanced between press and release, so limits such as
 * 70 ms are tested exactly and without waiting. Callbacks write into locals of the test, which
 * must stay alive while the control can still report.
 */
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace ui;

namespace {

// One gesture and its expected verdict. The move and the release are separate offsets, so a row
// can pass a limit on the way and still let go at the starting point, as "list 8px cancels" does.
struct TapCase {
    const char *name;
    TapKind kind;
    QPointF moveTo;  // one move before the release, relative to the press point
    QPointF upAt;    // release point relative to the press point
    // Time between press and release; the loop adds it after the move, so the move is judged at 0
    // ms.
    qint64 heldMs;
    TapResult expected;
};

} // namespace

TEST(TapClassifier, TableOfKindMovementAndHoldTime)
{
    const TapCase cases[] = {
        // list elements: Y only; 8 px cancels; > 70 ms or < 5 px is a tap
        {"list still quick", TapKind::ListElement, {0, 0}, {0, 0}, 10, TapResult::Tap},
        {"list 4px quick", TapKind::ListElement, {0, 4}, {0, 4}, 10, TapResult::Tap},
        {"list 6px quick", TapKind::ListElement, {0, 6}, {0, 6}, 60, TapResult::NoTap},
        {"list 6px at 70ms", TapKind::ListElement, {0, 6}, {0, 6}, 70, TapResult::NoTap},
        {"list 6px at 71ms", TapKind::ListElement, {0, 6}, {0, 6}, 71, TapResult::Tap},
        {"list 6px held", TapKind::ListElement, {0, 6}, {0, 6}, 100, TapResult::Tap},
        {"list 8px cancels", TapKind::ListElement, {0, 8}, {0, 0}, 100, TapResult::Cancelled},
        {"list -9px cancels", TapKind::ListElement, {0, -9}, {0, 0}, 100, TapResult::Cancelled},
        {"list 30px sideways", TapKind::ListElement, {30, 0}, {30, 0}, 10, TapResult::Tap},
        // buttons: no test at all
        {"button 20px quick", TapKind::Button, {0, 20}, {0, 20}, 5, TapResult::Tap},
        {"button held", TapKind::Button, {0, 0}, {0, 0}, 2000, TapResult::Tap},
        // two-state pictures in a scrolling area: either axis
        {"pic 6px right 2px down", TapKind::ScrollPicture, {6, 2}, {6, 2}, 10, TapResult::Tap},
        {"pic 6px both", TapKind::ScrollPicture, {6, 6}, {6, 6}, 10, TapResult::NoTap},
        {"pic 6px both held", TapKind::ScrollPicture, {6, 6}, {6, 6}, 80, TapResult::Tap},
        {"pic 8px x cancels", TapKind::ScrollPicture, {8, 0}, {0, 0}, 80, TapResult::Cancelled},
        // chat lines: held > 50 ms only
        {"chat 30ms", TapKind::ChatLine, {0, 0}, {0, 0}, 30, TapResult::NoTap},
        {"chat 50ms", TapKind::ChatLine, {0, 0}, {0, 0}, 50, TapResult::NoTap},
        {"chat 80ms", TapKind::ChatLine, {0, 0}, {0, 0}, 80, TapResult::Tap},
        {"chat 10px drag", TapKind::ChatLine, {0, 10}, {0, 10}, 80, TapResult::Cancelled},
        // rows of a dragged list: more than 5 px along Y cancels, whatever the time
        {"scroll row 5px quick", TapKind::ScrollRow, {0, 5}, {0, 5}, 5, TapResult::Tap},
        {"scroll row 5px up held", TapKind::ScrollRow, {0, -5}, {0, -5}, 900, TapResult::Tap},
        {"scroll row 6px held cancels", TapKind::ScrollRow, {0, 6}, {0, 0}, 900, TapResult::Cancelled},
        {"scroll row 30px sideways", TapKind::ScrollRow, {30, 0}, {30, 0}, 10, TapResult::Tap},
    };
    // Each gesture as a control runs it: a press, one move, the release after the hold time.
    for (const TapCase &c : cases) {
        const QPointF down(50, 50);
        // A new clock and classifier for each row keep one gesture's press state and time from
        // reaching the next.
        FakeClock clock;
        TapClassifier tap(c.kind, clock);
        tap.press(down);
        // The move returns true just when it cancels. A row expecting NoTap must therefore get
        // false here and be refused only at the release: "list 6px quick" passes the move and
        // fails at 60 ms.
        EXPECT_EQ(tap.move(down + c.moveTo), c.expected == TapResult::Cancelled) << c.name;
        clock.advance(c.heldMs);
        // A cancelled gesture is released too, and the verdict must still be Cancelled even when
        // the release point is back at the press and the hold was long enough for a tap.
        EXPECT_EQ(tap.release(down + c.upAt), c.expected) << c.name;
        EXPECT_FALSE(tap.pressed()) << c.name;
    }
}

namespace {

// Records what a control reports. The callback captures this, so the object must not move or go
// away while a button can still call it.
struct Taps {
    int count = 0;
    // Starts at -1, a value no button here uses as its index, so an unreported tap can't pass for
    // index 7.
    int lastIndex = -1;
    QString lastText;
    TLbChange cb()
    {
        return [this](QObject *, int i, const QString &s) {
            ++count;
            lastIndex = i;
            lastText = s;
        };
    }
};

// Builds the button the tests share: caption "Satır", index 7, and three fills in the order
// normal, selected, message mark. The parent owns it, so tests don't delete it; the clock and taps
// are used by the button later and belong to the caller.
TMyButtonRect *makeRect(QWidget *parent, TMyButtonRectTur tur, Taps &taps, const Clock &clock,
                        bool transparan = false)
{
    auto *r = new TMyButtonRect(QStringLiteral("Satır"), QStringLiteral("MyBR1"), 7, tur, parent, Align::Top,
                                Qt::AlignLeft, 12, 5, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038, taps.cb(), transparan,
                                true, QStringLiteral("id7"), clock);
    r->resize(200, 40);
    DockLayout::realign(parent);
    return r;
}

} // namespace

// Applies the list rule through the widget. The counter is never reset, so each expected count
// includes the earlier gestures: 0 after the quick drag, 1 after the held one, and still 1 after
// the cancelled one.
TEST(TMyButtonRect, ListElementTapRulesWithFakeClock)
{
    FakeClock clock;
    QWidget parent;
    parent.resize(200, 100);
    Taps taps;
    TMyButtonRect *r = makeRect(&parent, TMyButtonRectTur::brtListeElamani, taps, clock);
    ASSERT_EQ(parent.findChild<TMyButtonRect *>(QStringLiteral("MyBR1")), r);

    // 6 px drag, released within 70 ms: no tap.
    r->MyMouseDown(Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(r->fillColor(), 0xFF36B8E8u); // pressed shows the selected colour
    // From y 10 to 16 is 6 px: too little to cancel at 8, too much for a quick tap under 5, so the
    // hold time decides. At 50 ms the answer is no.
    r->MyMouseMove({}, 10, 16);
    clock.advance(50);
    r->MyMouseUp(Qt::LeftButton, {}, 10, 16);
    EXPECT_EQ(taps.count, 0);
    EXPECT_EQ(r->fillColor(), 0xFFF8F8F8u);

    // The same drag held 100 ms: a tap with the index and caption.
    r->MyMouseDown(Qt::LeftButton, {}, 10, 10);
    r->MyMouseMove({}, 10, 16);
    clock.advance(100);
    r->MyMouseUp(Qt::LeftButton, {}, 10, 16);
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(taps.lastIndex, 7);
    EXPECT_EQ(taps.lastText, QStringLiteral("Satır"));

    // Moving 8 px on the way cancels, however long it is held.
    r->MyMouseDown(Qt::LeftButton, {}, 10, 10);
    // 18 - 10 = 8 px reaches the cancel limit, so the press is dropped during the move. The
    // release then returns to the start after 200 ms, which would be a tap if the press were still
    // alive.
    r->MyMouseMove({}, 10, 18);
    EXPECT_FALSE(r->isPressed());
    clock.advance(200);
    r->MyMouseUp(Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(taps.count, 1);
}

TEST(TMyButtonRect, ButtonIgnoresDistanceAndRealEventsReachIt)
{
    FakeClock clock;
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    Taps taps;
    TMyButtonRect *r = makeRect(&parent, TMyButtonRectTur::brtButton, taps, clock);
    r->resize(200, 60);
    // Dragged 20 px and released over itself: still a tap.
    QTest::mousePress(r, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(r, QPoint(10, 25));
    QTest::mouseRelease(r, Qt::LeftButton, {}, QPoint(10, 25));
    EXPECT_EQ(taps.count, 1);
    // Leaving the rectangle while held cancels the press (Qt sends no leave while held).
    r->MyMouseDown(Qt::LeftButton, {}, 10, 5);
    // Built by hand because a move carries the held button in the buttons set, with NoButton as
    // its cause. At y 300 the point is far below the 60 px high button.
    QMouseEvent mv(QEvent::MouseMove, QPointF(10, 300), QPointF(10, 300), r->mapToGlobal(QPointF(10, 300)),
                   Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(r, &mv);
    EXPECT_FALSE(r->isPressed());
    // Back inside the button, but the press is already gone, so the count stays at 1.
    r->MyMouseUp(Qt::LeftButton, {}, 10, 5);
    EXPECT_EQ(taps.count, 1);
}

// Checks which colour wins when several states hold: disabled over message mark, message mark over
// selected, selected over normal.
TEST(TMyButtonRect, ColourStates)
{
    FakeClock clock;
    QWidget parent;
    parent.resize(200, 100);
    Taps taps;
    TMyButtonRect *r = makeRect(&parent, TMyButtonRectTur::brtListeElamani, taps, clock);
    EXPECT_EQ(r->fillColor(), 0xFFF8F8F8u);

    // Disabled grey wins; the message mark cannot be set while disabled.
    r->SetEnable(false);
    EXPECT_EQ(r->fillColor(), TMyButtonRect::DisabledColor);
    r->SetMesajGeldi(true);
    EXPECT_FALSE(r->GetMesajGeldi());
    EXPECT_EQ(r->fillColor(), TMyButtonRect::DisabledColor);
    r->SetEnable(true);
    // The mark refused while disabled is dropped, not kept for later: enabling brings back the
    // normal colour, not the mark's.
    EXPECT_EQ(r->fillColor(), 0xFFF8F8F8u);

    // Message mark over selected; a tap clears the mark and shows the selected colour.
    r->SetSeciliyim(true);
    r->SetMesajGeldi(true);
    EXPECT_EQ(r->fillColor(), 0xFFFFC038u);
    // Press and release share a point and a time. Zero distance is under 5 px, so the list rule
    // accepts it without any hold.
    r->MyMouseDown(Qt::LeftButton, {}, 5, 5);
    r->MyMouseUp(Qt::LeftButton, {}, 5, 5);
    EXPECT_EQ(taps.count, 1);
    EXPECT_FALSE(r->GetMesajGeldi());
    EXPECT_EQ(r->fillColor(), 0xFF36B8E8u);

    // setRenk paints at once whatever the marks.
    r->setRenk(0xFF123456);
    EXPECT_EQ(r->fillColor(), 0xFF123456u);
}

TEST(TMyButtonRect, TransparentAndTabHeaderAndNoLabel)
{
    FakeClock clock;
    QWidget parent;
    parent.resize(200, 100);
    Taps taps;
    // With the transparent flag set, the fill is off at rest and on only between press and
    // release.
    TMyButtonRect *t = makeRect(&parent, TMyButtonRectTur::brtButton, taps, clock, true);
    EXPECT_FALSE(t->fillEnabled());
    t->MyMouseDown(Qt::LeftButton, {}, 5, 5);
    EXPECT_TRUE(t->fillEnabled());
    t->MyMouseUp(Qt::LeftButton, {}, 5, 5);
    EXPECT_FALSE(t->fillEnabled());

    // A tab header that is neither selected nor marked selects itself when tapped.
    TMyButtonRect *h = makeRect(&parent, TMyButtonRectTur::brtTabBaslik, taps, clock);
    EXPECT_EQ(h->corners(), int(RectWidget::TopCorners));
    h->MyMouseDown(Qt::LeftButton, {}, 5, 5);
    h->MyMouseUp(Qt::LeftButton, {}, 5, 5);
    EXPECT_TRUE(h->GetSeciliyim());
    EXPECT_EQ(h->fillColor(), 0xFF36B8E8u);

    // The leading false asks for no label. The caption must then be kept by the button itself,
    // since GetMyText and SetMyText have to work while GetMyLabel is null.
    TMyButtonRect nolabel(false, QStringLiteral("gizli"), QStringLiteral("nl"), 0, TMyButtonRectTur::brtButton,
                          nullptr, Align::None, Qt::AlignCenter, 10, 0, 1, 2, 3, nullptr, false, false, {}, clock);
    EXPECT_EQ(nolabel.GetMyLabel(), nullptr);
    EXPECT_EQ(nolabel.GetMyText(), QStringLiteral("gizli"));
    nolabel.SetMyText(QStringLiteral("x"));
    EXPECT_EQ(nolabel.GetMyText(), QStringLiteral("x"));
}

TEST(TMyButtonRect, CaptionIsPlainText)
{
    FakeClock clock;
    QWidget parent;
    Taps taps;
    TMyButtonRect *r = makeRect(&parent, TMyButtonRectTur::brtButton, taps, clock);
    // The tags must reach the label character for character, neither stripped nor escaped.
    r->SetMyText(QStringLiteral("<img src=x><b>nick</b>"));
    ASSERT_NE(r->GetMyLabel(), nullptr);
    EXPECT_EQ(r->GetMyLabel()->text(), QStringLiteral("<img src=x><b>nick</b>"));
}

TEST(TIsikliResim, TapReportsNameAndPictureDoesNotTakePresses)
{
    FakeClock clock;
    QWidget parent;
    parent.resize(300, 40);
    QString gotId;
    QObject *gotSender = nullptr;
    auto *ir = new TIsikliResim(&parent, QStringLiteral("Ses"), QStringLiteral("iSes3"), 12, 6,
                                TMyButtonRectTur::brtButton, Align::Top, 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038, 2, 3,
                                [&](const QString &id, QObject *s) {
                                    gotId = id;
                                    gotSender = s;
                                },
                                false, false, 3, clock);
    parent.show();
    ir->resize(300, 40);
    DockLayout::realign(&parent);
    // The order matters: the parent first settles the control's own rectangle, then the control
    // places its picture inside it.
    DockLayout::realign(ir);
    EXPECT_FALSE(ir->Checked);
    ASSERT_NE(ir->image, nullptr);
    // The picture takes no hits, so a press on top of it belongs to the control, which runs the
    // tap rule.
    EXPECT_FALSE(ir->image->hitTest());
    // The margins are 2 and 3: 40 - 2 * 3 leaves 34 px of height, and the picture is a square of
    // that side at (2, 3).
    EXPECT_EQ(ir->image->geometry(), QRect(2, 3, 34, 34));
    ir->MyMouseDown(Qt::LeftButton, {}, 1, 1);
    ir->MyMouseUp(Qt::LeftButton, {}, 1, 1);
    // The callback gets the control's name, not its caption "Ses".
    EXPECT_EQ(gotId, QStringLiteral("iSes3"));
    EXPECT_EQ(gotSender, ir);
    TIsikliResim picOnly(nullptr, QStringLiteral("iP"), TMyButtonRectTur::brtButton, Align::None, 1, 2, 3, 0, 0,
                         nullptr, false, false, 0, clock);
    EXPECT_EQ(picOnly.GetMyLabel(), nullptr);
}

// Checks that the press swaps the fill and turns the caption white, and that the quick-tap limit
// holds: 6 px in 20 ms is refused, 2 px in 20 ms is accepted.
TEST(MyRoundRect, PressColoursAndTapRule)
{
    FakeClock clock;
    QWidget zemin;
    zemin.resize(200, 40);
    int taps = 0;
    QString text;
    auto *rr = new MyRoundRect(QStringLiteral("Oda 1"), 4, &zemin, 12,
                               [&](QObject *, int, const QString &s) {
                                   ++taps;
                                   text = s;
                               },
                               clock);
    EXPECT_EQ(rr->fillColor(), 0xFFFFFFFFu);
    rr->MyMouseDown(5, 5);
    EXPECT_EQ(rr->fillColor(), MyRoundRect::PressedFill);
    EXPECT_EQ(rr->GetMyLabel()->color(), 0xFFFFFFFFu);
    rr->MyMouseMove(5, 11);
    clock.advance(20);
    rr->MyMouseUp(5, 11);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(rr->fillColor(), 0xFFFFFFFFu);
    rr->MyMouseDown(5, 5);
    clock.advance(20);
    rr->MyMouseUp(5, 7);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(text, QStringLiteral("Oda 1"));
}

TEST(MyRoundRectImageli, PictureClickReportsIndexAndCaption)
{
    QWidget zemin;
    zemin.resize(300, 40);
    zemin.show();
    int got = -1;
    // The row's own callback is null and the picture has a separate one, so index 9 can only
    // arrive through the picture.
    auto *rr = new MyRoundRectImageli(QStringLiteral("Kişi"), 9, &zemin, 12, nullptr,
                                      [&](QObject *, int i, const QString &) { got = i; },
                                      makePlaceholderImage(20, 20, 0xFF00AA00), 30);
    DockLayout::realign(&zemin);
    EXPECT_EQ(rr->image->width(), 30);
    // QRect::right() is the last pixel inside, x + width - 1. With a 3 px margin in a 300 px row
    // that gives 296, so the picture starts at 267.
    EXPECT_EQ(rr->image->geometry().right(), 300 - 3 - 1);
    QTest::mouseClick(rr->image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(got, 9);
}

TEST(TMyImageButton, SwapsPictureWhilePressedAndKeepsParentPosition)
{
    // The button is given a pointer to this source. Declared before zemin, it is destroyed after
    // zemin and the button it owns.
    MapImageSource src;
    src.insert(QStringLiteral("b1"), makePlaceholderImage(10, 10, 0xFF0000FF));
    src.insert(QStringLiteral("b2"), makePlaceholderImage(10, 10, 0xFFFF0000));
    QWidget zemin;
    zemin.resize(200, 200);
    QString got;
    auto *b = new TMyImageButton(QStringLiteral("kapat"), &zemin, &src, -1, -1, 30, 20, QStringLiteral("b1"),
                                 QStringLiteral("b2"), [&](const QString &id) { got = id; });
    // -1, -1 leaves the position alone, so the button stays at the parent's origin.
    EXPECT_EQ(b->pos(), QPoint(0, 0));
    EXPECT_EQ(b->size(), QSize(30, 20));
    EXPECT_EQ(b->imageName(), QStringLiteral("b1"));
    EXPECT_EQ(src.cachedRequestCount(), 1);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(b->imageName(), QStringLiteral("b2"));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(b->imageName(), QStringLiteral("b1"));
    EXPECT_EQ(got, QStringLiteral("kapat"));
    // A stack widget with a parent is fine here because it is destroyed before zemin and leaves
    // its child list first. The second picture name is empty and there is no callback, as only the
    // position is checked.
    TMyImageButton placed(QStringLiteral("x"), &zemin, &src, 15, 25, 10, 10, QStringLiteral("b1"), {}, nullptr);
    EXPECT_EQ(placed.pos(), QPoint(15, 25));
}

// Follows one control through a tap, a cancelled press and a reset. Clicks and state reports go to
// separate lists, since a press reports a state without being a click.
TEST(TikidurumluResim, StatesTapsAndCaption)
{
    FakeClock clock;
    QWidget zemin;
    MapImageSource src;
    src.insert(QStringLiteral("n"), makePlaceholderImage(8, 8, 0xFF00FF00));
    src.insert(QStringLiteral("p"), makePlaceholderImage(8, 8, 0xFFFF00FF));
    // The control is given picture names but no source, so they are looked up in this global
    // default. It points to a local and is set back to null at the end, so later tests don't see
    // it.
    setDefaultImageSource(&src);
    std::vector<std::pair<int, bool>> clicks, states;
    auto *r = new TikidurumluResim(
        5, &zemin, false, QStringLiteral("n"), QStringLiteral("p"), 40, 30, 10, 20,
        [&](int i, bool b) { clicks.push_back({i, b}); }, nullptr, QImage(), QImage(), QStringLiteral("Hazır"), 12.5,
        true, [&](int i, bool b) { states.push_back({i, b}); }, false, clock);
    EXPECT_EQ(r->geometry(), QRect(10, 20, 40, 30));
    ASSERT_NE(r->getLabel(), nullptr);
    EXPECT_EQ(r->getLabel()->fontSize(), 12); // 12.5 rounds to even
    EXPECT_EQ(r->shownState(), 1);
    EXPECT_EQ(r->imageName(), QStringLiteral("n"));

    // A quick release after 6 px right and 2 px down is a tap (Y moved under 5 px).
    r->MyMouseDown(0, 0);
    EXPECT_EQ(r->shownState(), 2);
    // X is past 5 px but under 8, so it doesn't cancel, and Y at 2 px is enough for a quick tap.
    // The clock shows only 10 ms.
    r->MyMouseMove(6, 2);
    clock.advance(10);
    r->MyMouseUp(6, 2);
    ASSERT_EQ(clicks.size(), 1u);
    // The bool is the state the control was set up with, not the press: false from the constructor
    // here, true after the reset further down.
    EXPECT_EQ(clicks[0], std::make_pair(5, false));
    EXPECT_EQ(r->shownState(), 1);
    ASSERT_EQ(states.size(), 1u); // only the press reported its state; the release does not
    EXPECT_EQ(states[0], std::make_pair(5, true));

    // A move of 8 px along X acts as leave.
    r->MyMouseDown(0, 0);
    r->MyMouseMove(8, 0);
    EXPECT_FALSE(r->isPressed());
    // Leaving reports false, unlike an ordinary release, which adds nothing to the list.
    EXPECT_EQ(states.back(), std::make_pair(5, false));

    // Reset into the pressed state: the first down is ignored, the release still counts, and
    // the picture does not change on its own.
    r->resimBastanAyarla(true, QStringLiteral("n"), QStringLiteral("p"));
    EXPECT_EQ(r->shownState(), 2);
    r->MyMouseDown(0, 0);
    r->MyMouseUp(0, 30);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], std::make_pair(5, true));
    EXPECT_EQ(r->shownState(), 2);
    setDefaultImageSource(nullptr);
}

// Picture 1 has a bitmap and picture 2 a null one, so the loader must stay unused until the press
// shows picture 2, and then be asked for "p" alone.
TEST(TikidurumluResim, BitmapsWinOverNamesAndLoaderIsUsed)
{
    QWidget zemin;
    QStringList loaded;
    QImage b1 = makePlaceholderImage(4, 4, 0xFF000000);
    TikidurumluResim r(
        1, &zemin, false, QStringLiteral("n"), QStringLiteral("p"), 10, 10, 0, 0, nullptr,
        [&](const QString &name, ImageWidget *, bool cache) {
            loaded << name;
            EXPECT_TRUE(cache);
        },
        b1, QImage(), QString(), 0, false, nullptr);
    EXPECT_TRUE(loaded.isEmpty()); // picture 1 came from its bitmap
    EXPECT_EQ(r.getLabel(), nullptr);
    r.MyMouseDown(1, 1);
    EXPECT_EQ(loaded, QStringList{QStringLiteral("p")});
}
