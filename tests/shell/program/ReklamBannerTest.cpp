// The banner advert's text label: it is made when the first advert arrives (a label sizes itself
// by its font when shown, so making it at start would load the font database before the first
// window), placed beside the picture and sized with the banner as before.

#include "shell/ReklamBanner.h"
#include "ui/base/LabelWidget.h"

#include <gtest/gtest.h>

TEST(ReklamBanner, TheTextLabelIsMadeWhenTheFirstAdvertArrives)
{
    TReklamBanner banner(nullptr, 1.0, 1.0);
    EXPECT_EQ(banner.findChild<ui::LabelWidget *>(), nullptr);
    // Nothing to show: still no label.
    banner.Yukle({}, std::nullopt);
    EXPECT_FALSE(banner.yuklendi());
    EXPECT_EQ(banner.findChild<ui::LabelWidget *>(), nullptr);

    banner.Yukle({TDigerUygulamalar{QStringLiteral("xxBatak"), QStringLiteral("https://magaza.example/batak"),
                                    QStringLiteral("Batak oyna")}},
                 std::nullopt);
    ASSERT_TRUE(banner.yuklendi());
    auto *yazi = banner.findChild<ui::LabelWidget *>(QStringLiteral("ReklamYazisi"));
    ASSERT_TRUE(yazi);
    EXPECT_EQ(yazi->text(), QStringLiteral("Batak oyna"));
    const int h = banner.height();
    EXPECT_EQ(yazi->geometry(), QRect(h + 4, 0, banner.width() - h - 8, h));
    EXPECT_TRUE(yazi->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A later advert and a new size reuse the one label.
    banner.Yukle({TDigerUygulamalar{QStringLiteral("xxTavla"), QStringLiteral("https://magaza.example/tavla"),
                                    QStringLiteral("Tavla oyna")}},
                 std::nullopt);
    banner.setBoyut(TReklamBanner::Boyut::Large);
    banner.show(); // a hidden widget gets its resize event when shown
    EXPECT_EQ(banner.findChildren<ui::LabelWidget *>().size(), 1);
    EXPECT_EQ(yazi->text(), QStringLiteral("Tavla oyna"));
    EXPECT_EQ(yazi->geometry(), QRect(banner.height() + 4, 0, banner.width() - banner.height() - 8, banner.height()));
}
