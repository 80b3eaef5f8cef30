// Positioning a scroll box's view from code: to the top and to a vertical position, kept within
// the content, with the bar and the content layer following.

#include "ui/base/DockLayout.h"
#include "ui/controls/ScrollBoxKonumu.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QWidget>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(ScrollBoxKonumu, ToYAndToTopKeepTheViewWithinTheContent)
{
    QWidget parent;
    parent.resize(200, 300);
    auto *box = new TMyVertScrollBox(&parent);
    ui::DockLayout::realign(&parent);
    for (int i = 0; i < 20; ++i) {
        auto *r = new QWidget;
        r->resize(100, 50);
        box->AddObj(r, 1);
    }
    box->GorunurOlduBarlariAyarla();
    ASSERT_DOUBLE_EQ(box->contentHeight(), 1000.0);
    ASSERT_EQ(box->height(), 300);

    struct Durum
    {
        double y;
        double beklenen; // the view's position afterwards
    };
    const Durum durumlar[] = {
            {120, 120}, {0, 0}, {700, 700}, {5000, 700}, {-40, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Durum &d : durumlar) {
        ScrollBoxToY(box, d.y);
        EXPECT_DOUBLE_EQ(box->contentPosition(), -d.beklenen) << d.y;
        EXPECT_EQ(box->GetLyZemin()->y(), -int(d.beklenen)) << d.y;
        EXPECT_TRUE(box->barShown());
        EXPECT_EQ(box->bar()->value(), int(d.beklenen)) << d.y;
    }
    ScrollBoxToY(box, 450);
    ScrollBoxToTop(box);
    EXPECT_DOUBLE_EQ(box->contentPosition(), 0.0);
    EXPECT_EQ(box->GetLyZemin()->y(), 0);
    // No box: nothing.
    ScrollBoxToTop(nullptr);
    ScrollBoxToY(nullptr, 10);
}
