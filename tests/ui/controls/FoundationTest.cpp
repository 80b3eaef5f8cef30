/*
 * Exercises docking, the fake clock and the simple controls directly, comparing results with
 * numbers worked out by hand. No test shows a window: geometry is read after a call to realign,
 * and painted output comes from grab(), which renders a widget into a pixmap. Time in the clock
 * tests moves when advance() is called, so they never wait. Each test builds its own widgets and
 * clocks. The exception is the default image source, which is shared, so the check on it holds
 * while no other source is installed.
 */
#include "ui/base/Base.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace ui;

TEST(DockLayout, TopBottomLeftRightClientAndMargins)
{
    QWidget parent;
    parent.resize(400, 300);
    auto *top = new QWidget;
    top->resize(10, 40);
    auto *bottom = new QWidget;
    bottom->resize(10, 30);
    auto *left = new QWidget;
    left->resize(50, 10);
    auto *right = new QWidget;
    right->resize(60, 10);
    auto *client = new QWidget;
    // Top and bottom take the full width first, so left and right share just the height between
    // them and the client gets the remainder.
    DockLayout::place(top, &parent, Align::Top, QMarginsF(2, 3, 4, 5));
    DockLayout::place(bottom, &parent, Align::Bottom);
    DockLayout::place(left, &parent, Align::Left);
    DockLayout::place(right, &parent, Align::Right);
    DockLayout::place(client, &parent, Align::Client, QMarginsF(1, 1, 1, 1));
    DockLayout::realign(&parent);
    // The margins narrow the width to 400 - 2 - 4 = 394, while the height stays the widget's own
    // 40.
    EXPECT_EQ(top->geometry(), QRect(2, 3, 394, 40));
    EXPECT_EQ(bottom->geometry(), QRect(0, 270, 400, 30));
    // Free area after top (3+40+5 = 48) and bottom: y 48..270.
    EXPECT_EQ(left->geometry(), QRect(0, 48, 50, 222));
    EXPECT_EQ(right->geometry(), QRect(340, 48, 60, 222));
    // Between left and right 400 - 50 - 60 = 290 px remain. The margin of 1 on each side makes
    // that 288 wide, starting at x 51, and 222 - 2 = 220 high.
    EXPECT_EQ(client->geometry(), QRect(51, 49, 288, 220));
    EXPECT_EQ(DockLayout::alignOf(client), Align::Client);
}

TEST(DockLayout, OrderByPositionAndHiddenChildren)
{
    QWidget parent;
    parent.resize(100, 200);
    QWidget *a = new QWidget, *b = new QWidget, *c = new QWidget;
    for (QWidget *w : {a, b, c}) {
        w->resize(100, 20);
        DockLayout::place(w, &parent, Align::Top);
    }
    // No row has been moved yet, so they stack in the order they were placed.
    DockLayout::realign(&parent);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 20);
    EXPECT_EQ(c->y(), 40);
    c->move(0, -4); // before every other row
    DockLayout::realign(&parent);
    EXPECT_EQ(c->y(), 0);
    EXPECT_EQ(a->y(), 20);
    EXPECT_EQ(b->y(), 40);
    // A hidden row gives up its space: c stays at 0 and b moves up from 40 to 20.
    a->hide();
    DockLayout::realign(&parent);
    EXPECT_EQ(b->y(), 20);
}

TEST(DockLayout, NegativeMarginReachesOverAndContentsIgnoresPadding)
{
    QWidget parent;
    parent.resize(200, 50);
    DockLayout::of(&parent)->setPadding(QMarginsF(10, 10, 10, 10));
    auto *tab = new QWidget;
    tab->resize(60, 10);
    DockLayout::place(tab, &parent, Align::Left, QMarginsF(4, 4, 2, -4));
    auto *cover = new QWidget;
    DockLayout::place(cover, &parent, Align::Contents);
    DockLayout::realign(&parent);
    // The bottom margin of -4 lets the tab end at y 44, 4 px into the padding that begins at 40.
    EXPECT_EQ(tab->geometry(), QRect(14, 14, 60, 30)); // 50-20 padding = 30 high, -4+4 margins
    EXPECT_EQ(cover->geometry(), QRect(0, 0, 200, 50));
}

TEST(FakeClock, TimersFireInDueOrderWithTheirOwnTime)
{
    FakeClock clock(0);
    auto t1 = clock.createTimer();
    auto t2 = clock.createTimer();
    std::vector<std::pair<int, qint64>> fired;
    t1->setHandler([&] { fired.push_back({1, clock.nowMs()}); });
    t2->setHandler([&] {
        fired.push_back({2, clock.nowMs()});
        // Stopping from inside its own handler must hold; otherwise t2 would fire again at 100,
        // within the same advance.
        t2->stop();
    });
    t1->start(40);
    t2->start(50);
    // One jump of 100 ms, yet each handler must read its own due time (40, 50, 80) from the clock
    // and not the end of the jump.
    clock.advance(100);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], std::make_pair(1, qint64(40)));
    EXPECT_EQ(fired[1], std::make_pair(2, qint64(50)));
    EXPECT_EQ(fired[2], std::make_pair(1, qint64(80)));
    EXPECT_EQ(clock.nowMs(), 100);
    t1->setSingleShot(true);
    // Started at 100, it is due at 105, so the advance to 120 passes it and leaves the timer
    // inactive.
    t1->start(5);
    clock.advance(20);
    EXPECT_FALSE(t1->isActive());
}

TEST(FakeClock, TimerWithGoneContextDoesNotFire)
{
    FakeClock clock(0);
    auto *ctx = new QObject;
    auto t = clock.createTimer(ctx);
    int n = 0;
    t->setHandler([&] { ++n; });
    t->start(10);
    // The timer outlives its context here, and the 50 ms that follow would otherwise cover several
    // 10 ms periods.
    delete ctx;
    clock.advance(50);
    EXPECT_EQ(n, 0);
}

TEST(LabelWidget, PaintsMarkupAsPlainText)
{
    LabelWidget l(QStringLiteral("<b>bold</b>"));
    l.resize(300, 30);
    l.setFontSize(12.5);
    // The fraction is dropped, not rounded up to 13.
    EXPECT_EQ(l.fontSize(), 12);
    EXPECT_EQ(l.text(), QStringLiteral("<b>bold</b>"));
    EXPECT_FALSE(l.hitTest());
    // The label's width is that of the raw text, tags included.
    LabelWidget plain(QStringLiteral("bold"));
    // Same size as the first label reports, so the widths differ by the text alone.
    plain.setFontSize(12);
    EXPECT_GT(l.textWidth(), plain.textWidth());
}

TEST(ImageSource, MapSourceAndMissingName)
{
    MapImageSource src;
    src.insert(QStringLiteral("a"), makePlaceholderImage(10, 10, 0xFFFF0000));
    ImageWidget w;
    EXPECT_TRUE(w.loadByName(QStringLiteral("a"), true, &src));
    EXPECT_TRUE(w.hasImage());
    // A failed load also clears the picture that was there before.
    EXPECT_FALSE(w.loadByName(QStringLiteral("nothere"), true, &src));
    EXPECT_FALSE(w.hasImage());
    EXPECT_EQ(src.requestCount(QStringLiteral("a")), 1);
    // The default source without an installed one: a missing resource is an empty image.
    EXPECT_TRUE(defaultImageSource().image(QStringLiteral("no_such_picture_xyz"), false).isNull());
}

TEST(RectWidget, CornersAndFill)
{
    RectWidget r;
    r.resize(40, 20);
    r.setFillColor(0xFF112233);
    r.setCornerRadius(10, 10, RectWidget::TopCorners);
    QImage img = r.grab().toImage();
    // The centre of the 40 x 20 area, well away from the rounded corners.
    EXPECT_EQ(img.pixel(20, 10), 0xFF112233u);
    EXPECT_EQ(qAlpha(img.pixel(39, 19)), 255); // bottom corners stay square
    r.setFillEnabled(false);
    EXPECT_EQ(r.visibleFill(), colors::Null);
}

// A picture given as a drawer is drawn on the control's first paint (or when its picture is first
// asked for), once, at the control's size then in device pixels; until then the control counts as
// having a picture. A picture set directly drops a waiting drawer.
TEST(ImageWidget, ADrawerDrawsOnTheFirstPaintAtTheShownSize)
{
    ImageWidget w;
    w.resize(30, 20);
    QList<QSize> istenen;
    w.setImageDrawer([&istenen](const QSize &piksel) {
        istenen << piksel;
        return makePlaceholderImage(piksel.width(), piksel.height(), 0xFF00FF00);
    });
    EXPECT_TRUE(istenen.isEmpty());
    EXPECT_TRUE(w.hasImage());
    // Resized before any paint, so the drawer must be asked for this size and never for 30 x 20.
    w.resize(40, 24);
    const QImage resim = w.grab().toImage();
    const qreal oran = w.devicePixelRatioF();
    ASSERT_EQ(istenen.size(), 1);
    // At a device pixel ratio of 2, for example, the drawer is asked for 80 x 48.
    EXPECT_EQ(istenen.first(), (QSizeF(40, 24) * oran).toSize());
    EXPECT_EQ(resim.pixel(resim.width() / 2, resim.height() / 2), 0xFF00FF00u);
    EXPECT_EQ(w.pixmap().size(), istenen.first());
    w.grab();
    EXPECT_EQ(istenen.size(), 1);

    // Asked for before any paint; a null drawing leaves no picture.
    ImageWidget bos;
    bos.resize(10, 10);
    bos.setImageDrawer([](const QSize &) { return QImage(); });
    EXPECT_TRUE(bos.hasImage());
    // Asking for the pixmap runs the waiting drawer, which is why hasImage() is true before this
    // line and false after it.
    EXPECT_TRUE(bos.pixmap().isNull());
    EXPECT_FALSE(bos.hasImage());

    // Replaced before it was drawn: the drawer never runs.
    int cizilen = 0;
    ImageWidget yeni;
    yeni.resize(10, 10);
    yeni.setImageDrawer([&cizilen](const QSize &s) {
        ++cizilen;
        return makePlaceholderImage(s.width(), s.height(), 0xFFFF0000);
    });
    yeni.setImage(makePlaceholderImage(5, 5, 0xFF0000FF));
    yeni.grab();
    EXPECT_EQ(cizilen, 0);
    // The pixmap keeps the given picture's own size, not the control's 10 x 10.
    EXPECT_EQ(yeni.pixmap().size(), QSize(5, 5));
}
