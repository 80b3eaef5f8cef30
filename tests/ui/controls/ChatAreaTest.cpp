#include "ui/base/ImageSource.h"
#include "ui/controls/YazismaAlani.h"

#include <gtest/gtest.h>

#include <QScrollBar>

using namespace ui;

namespace {

struct ChatRig {
    FakeClock clock;
    QWidget parent;
    TYazismaAlani *area = nullptr;
    QStringList clicks;
    explicit ChatRig(double y = 1, int maxsatir = 50, bool bosAlan = false)
    {
        parent.resize(400, 300);
        area = new TYazismaAlani(&parent, nullptr, 1, y, [this](const QString &t) { clicks << t; }, maxsatir, false,
                                 bosAlan, ChatMetrics{}, clock);
        area->resize(400, 300);
        parent.show();
    }
};

} // namespace

TEST(TYazismaAlani, EvictionAtTheLineLimit)
{
    ChatRig r(1, 50);
    for (int i = 1; i <= 50; ++i)
        r.area->YaziEkle(QStringLiteral("satır %1").arg(i), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->GetSatirAdet(), 50);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 50 * 23 + 3);
    r.area->YaziEkle(QStringLiteral("satır 51"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->GetSatirAdet(), 50);
    const QStringList all = r.area->TumYazilariVer();
    EXPECT_EQ(all.first(), QStringLiteral("satır 2"));
    EXPECT_EQ(all.last(), QStringLiteral("satır 51"));
    EXPECT_DOUBLE_EQ(r.area->model().lastAddedTop(), 49 * 23 + 3);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 50 * 23 + 3);
    // Always scrolled to the newest line.
    EXPECT_EQ(r.area->scrollY(), r.area->verticalScrollBar()->maximum());
    EXPECT_GT(r.area->scrollY(), 0);
}

TEST(TYazismaAlani, EvictedLineHandleIsSafe)
{
    ChatRig r(1, 3);
    TYaziSatir first = r.area->YaziEkle(true, QStringLiteral("ilk"), true, 0xFF000000, false, false);
    ASSERT_TRUE(first.isValid());
    for (int i = 0; i < 3; ++i)
        r.area->YaziEkle(QStringLiteral("x"), true, 0xFF000000, false, false);
    EXPECT_FALSE(first.isValid());
    r.area->YaziEkle(first, QStringLiteral("sonra"), true, 0xFF0000FF, true, false); // does nothing
    first.ikonEkle(makePlaceholderImage(4, 4, 0xFF00FF00));
    first.SetIsaretli(3);
    EXPECT_EQ(first.GetIsaretli(), 0);
    EXPECT_EQ(first.GetilkLabel(), nullptr);
    EXPECT_EQ(first.GetText(), QString());
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("sonra")), 0);
    // A handle outliving its area is safe too.
    TYaziSatir last = r.area->YaziEkle(true, QStringLiteral("son"), true, 0xFF000000, false, false);
    delete r.area;
    r.area = nullptr;
    EXPECT_FALSE(last.isValid());
    last.YaziEkle(QStringLiteral("z"), 10, 0, false, false);
}

TEST(TYazismaAlani, LineHeightsAndFontsAtTwoScales)
{
    {
        ChatRig r(2);
        EXPECT_DOUBLE_EQ(r.area->satirH(), 46);
        EXPECT_DOUBLE_EQ(r.area->imageH(), 17);
        EXPECT_DOUBLE_EQ(r.area->model().iconMarginY(), 14.5);
        EXPECT_DOUBLE_EQ(r.area->model().iconMarginX(), 4);
        TYaziSatir a = r.area->YaziEkle(true, QStringLiteral("A"), true, 0xFF000000, true, false);
        r.area->YaziEkle(a, QStringLiteral("b"), false, 0xFFFF0000, false, true);
        const ChatLine &l = r.area->model().at(0);
        EXPECT_EQ(r.area->runFont(l.runs[0]).pixelSize(), 20);
        EXPECT_TRUE(r.area->runFont(l.runs[0]).bold());
        EXPECT_EQ(r.area->runFont(l.runs[1]).pixelSize(), 16);
        EXPECT_TRUE(r.area->runFont(l.runs[1]).italic());
    }
    {
        ChatRig r(3);
        EXPECT_DOUBLE_EQ(r.area->model().fontSize(true), 24); // capped
        EXPECT_DOUBLE_EQ(r.area->model().fontSize(false), 18);
        EXPECT_DOUBLE_EQ(r.area->satirH(), 69);
    }
    {
        // The messenger's metrics: other line height and icon size.
        ChatMetrics m;
        m.lineHeight = 27;
        m.iconSize = 19;
        ChatModel model(1, 2, 10, m);
        EXPECT_DOUBLE_EQ(model.satirH(), 54);
        EXPECT_DOUBLE_EQ(model.imageH(), 19);
    }
}

TEST(TYazismaAlani, LineTextMarksAndCounting)
{
    ChatRig r;
    TYaziSatir l = r.area->YaziEkle(true, QStringLiteral("A"), true, 0xFF000000, false, false);
    r.area->YaziEkle(l, QStringLiteral("b"), true, 0xFF000000, false, false);
    r.area->ikonEkle(l, makePlaceholderImage(17, 17, 0xFFFFAA00));
    EXPECT_EQ(l.GetText(), QStringLiteral("A b"));
    TYaziSatir icon = r.area->ikonEkle(makePlaceholderImage(17, 17, 0xFF00AA00));
    icon.YaziEkle(QStringLiteral("ikonlu"), 10, 0xFF000000, false, false);
    EXPECT_EQ(icon.GetText(), QStringLiteral("ikonlu"));
    EXPECT_FALSE(r.area->YaziEkle(false, QStringLiteral("tek"), true, 0xFF000000, false, false).isValid());

    r.area->YaziEkle(QStringLiteral("MERHABA DÜNYA"), true, 0xFF000000, false, false);
    r.area->YaziEkle(QStringLiteral("IRMAK"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("merhaba")), 1);
    // Only a to z are upper-cased: the dotless ı stays different from I.
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("ırmak")), 0);
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("rmak")), 1);

    l.SetIsaretli(2);
    icon.SetIsaretli(2);
    r.area->isaretlileriSil(2);
    EXPECT_EQ(r.area->GetSatirAdet(), 3);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 3 * 23 + 3);
    EXPECT_EQ(r.area->TumYazilariVer(), (QStringList{"tek", "MERHABA DÜNYA", "IRMAK"}));
    r.area->AlanClear();
    EXPECT_EQ(r.area->GetSatirAdet(), 0);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 23);
}

TEST(TYazismaAlani, TapTimingOnLines)
{
    ChatRig r(1, 50, true);
    r.area->YaziEkle(QStringLiteral("birinci"), true, 0xFF000000, false, false);
    r.area->YaziEkle(QStringLiteral("ikinci"), true, 0xFF000000, false, false);
    const QPointF onSecond(20, 3 + 23 + 10);
    // 30 ms: nothing.
    r.area->pointerDown(onSecond);
    r.clock.advance(30);
    r.area->pointerUp(onSecond);
    EXPECT_TRUE(r.clicks.isEmpty());
    // 80 ms: the line's text.
    r.area->pointerDown(onSecond);
    r.clock.advance(80);
    r.area->pointerUp(onSecond);
    EXPECT_EQ(r.clicks, QStringList{QStringLiteral("ikinci")});
    // A 10 px drag: nothing.
    r.area->pointerDown(onSecond);
    r.area->pointerMove(onSecond + QPointF(0, 10));
    r.clock.advance(80);
    r.area->pointerUp(onSecond + QPointF(0, 10));
    EXPECT_EQ(r.clicks.size(), 1);
    // Below the last line: the area itself reports an empty text at once.
    r.area->pointerDown(QPointF(20, 200));
    EXPECT_EQ(r.clicks.size(), 2);
    EXPECT_EQ(r.clicks.last(), QString());
    r.area->pointerUp(QPointF(20, 200));
    EXPECT_EQ(r.clicks.size(), 2);
}

TEST(TYazismaAlani, NetworkTextIsPaintedPlain)
{
    ChatRig r;
    r.area->YaziEkle(QStringLiteral("<b>kalın</b><img src=x>"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->TumYazilariVer().first(), QStringLiteral("<b>kalın</b><img src=x>"));
    QImage shot = r.area->grab().toImage();
    EXPECT_FALSE(shot.isNull());
}
