// The frame animation and the speech balloon on a virtual clock: frame order, the end wait, the
// total time, stretched sizes; the balloon's time, replacement and width.

#include "ui/base/Clock.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/base/LabelWidget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <vector>

namespace {

QImage kare(int w, int h)
{
    QImage i(w, h, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::blue);
    return i;
}

} // namespace

TEST(MyAnimImage, FramesCycleAndTheRunEndsAtItsTotalTime)
{
    QWidget zemin;
    ui::FakeClock saat;
    std::vector<QString> istenen;
    ui::TMyAnimImage a(&zemin, 10, 20, QStringLiteral("gg1_"), 200, 10000, 0, false, 1.0, 1.8f,
                       [&](const QString &ad) {
                           istenen.push_back(ad);
                           return kare(8, 8);
                       },
                       saat);
    EXPECT_FALSE(a.gosterimdeMi());
    EXPECT_EQ(a.pos(), QPoint(10, 20));
    a.baslat(0, 4, QString(), 0, 0);
    EXPECT_TRUE(a.gosterimdeMi());
    std::vector<int> sira{a.mevcutKare()};
    for (int i = 0; i < 7; ++i) {
        saat.advance(200);
        sira.push_back(a.mevcutKare());
    }
    EXPECT_EQ(sira, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2}));
    EXPECT_EQ(istenen[1], QStringLiteral("gg1_1"));
    // Hidden at the first tick at or after 10 s.
    saat.advance(10000 - 7 * 200 - 200);
    EXPECT_TRUE(a.gosterimdeMi());
    saat.advance(200);
    EXPECT_FALSE(a.gosterimdeMi());
    const size_t n = istenen.size();
    saat.advance(1000);
    EXPECT_EQ(istenen.size(), n); // nothing runs after the end
}

TEST(MyAnimImage, EndWaitHoldsTheLastFrameAndOneKeepsThePreviousWait)
{
    QWidget zemin;
    ui::FakeClock saat;
    ui::TMyAnimImage a(&zemin, 0, 0, QStringLiteral("gg24_"), 200, 10000, 0, false, 1.0, 1.8f,
                       [](const QString &) { return kare(8, 8); }, saat);
    a.baslat(0, 2, QString(), 200, 1000);
    saat.advance(400);
    EXPECT_EQ(a.mevcutKare(), 2);
    saat.advance(200); // past the last frame: the wait begins, the last frame stays
    EXPECT_TRUE(a.bekliyor());
    saat.advance(800);
    EXPECT_TRUE(a.bekliyor());
    saat.advance(200); // 1000 ms waited
    EXPECT_FALSE(a.bekliyor());
    EXPECT_EQ(a.mevcutKare(), 0);
    a.baslat(0, 2, QString(), 0, 1);
    EXPECT_EQ(a.sonundaBeklemeZamani(), 1000);
    a.Durdur();
    EXPECT_FALSE(a.gosterimdeMi());
}

TEST(MyAnimImage, StretchedFrameSizeAndMissingFrames)
{
    QWidget zemin;
    ui::FakeClock saat;
    // 100 x 50 with the factor 2 and the limit 1.5: 150 x 75.
    ui::TMyAnimImage a(&zemin, 0, 0, QStringLiteral("x_"), 200, 10000, 0, true, 2.0, 1.5f,
                       [](const QString &ad) { return ad == QLatin1String("x_0") ? kare(100, 50) : QImage(); }, saat);
    a.baslat(0, 1, QString(), 0, 0);
    EXPECT_EQ(a.size(), QSize(150, 75));
    saat.advance(200); // a missing frame draws nothing and does not crash
    EXPECT_EQ(a.mevcutKare(), 1);
    a.repaint();
}

TEST(SohbetBalonu, ShowsForItsTimeAndANewTextRestartsIt)
{
    QWidget zemin;
    zemin.resize(400, 300);
    zemin.show();
    ui::FakeClock saat;
    ui::TSohbetBalonu b(&zemin, 1.0, 1.0, 5, 6, nullptr, 0, {}, saat);
    EXPECT_EQ(b.width(), 85);
    EXPECT_EQ(b.height(), 27);
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(b.testAttribute(Qt::WA_TransparentForMouseEvents));
    b.SohbetBalonuGoster(QStringLiteral("<b>ilk</b>"), 6500);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.yazi(), QStringLiteral("<b>ilk</b>")); // plain text
    saat.advance(3000);
    b.SohbetBalonuGoster(QStringLiteral("ikinci"), 6500);
    saat.advance(6000);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.yazi(), QStringLiteral("ikinci"));
    saat.advance(500);
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(b.yazi().isEmpty());

    int tik = 0;
    ui::TSohbetBalonu t(&zemin, 2.0, 1.5, 0, 0, [&](QObject *) { ++tik; }, 120, {}, saat);
    EXPECT_EQ(t.size(), QSize(120, 40)); // 27 x 1.5 = 40.5, rounded half to even
    EXPECT_FALSE(t.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A chat line longer than the balloon's width reads to its end: the box grows by the lines it
// needs (never lower than the usual 27 units), a short line keeps the usual box.
TEST(SohbetBalonu, ALongTextGrowsTheBoxToItsEnd)
{
    QWidget zemin;
    zemin.resize(800, 480);
    zemin.show();
    ui::FakeClock saat;
    ui::TSohbetBalonu b(&zemin, 1.6666, 1.5, 10, 10, nullptr, 0, {}, saat);
    const int h = b.height();
    const QString metinler[] = {
        QStringLiteral("selam"),
        QStringLiteral("Bu el çok uzun sürdü, herkes biraz daha hızlı oynarsa çok iyi olur"),
        QStringLiteral("Gökhan ==> Ayşegül'e çay ısmarladı"),
    };
    for (const QString &m : metinler) {
        b.SohbetBalonuGoster(m, 4000);
        EXPECT_TRUE(b.etiket()->metinSigiyor()) << m.toStdString();
        EXPECT_EQ(b.etiket()->geometry(), b.rect()) << m.toStdString();
        EXPECT_GE(b.height(), h);
    }
    b.SohbetBalonuGoster(QStringLiteral("selam"), 4000);
    EXPECT_EQ(b.height(), h);
    saat.advance(4000);
    EXPECT_FALSE(b.isVisible());
}

#include "ui/controls/MyProgressBar.h"

TEST(MyProgressBar, ValueShowsFromTheLeftAndSegmentsLimitRedraws)
{
    QWidget zemin;
    ui::TMyProgressBar bar(&zemin, 0xFF00AA00);
    bar.resize(100, 6);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.ortuGenisligi(), 100);
    bar.setValue(25);
    EXPECT_EQ(bar.ortuGenisligi(), 75);
    EXPECT_EQ(bar.ustRect()->x(), 25);
    bar.setValue(100);
    EXPECT_EQ(bar.ortuGenisligi(), 0);
    bar.setValue(150); // clamped
    EXPECT_EQ(bar.Value(), 100);
    bar.setMax(-5);
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.ortuGenisligi(), 100);

    // Max 60 in 6 segments: redrawn at 10, 20, ... but not at 15; 0 resets without a redraw.
    bar.setMax(60);
    bar.setNParca(6);
    const int once = bar.cizimSayisi();
    std::vector<int> cizildi;
    for (int v : {5, 10, 15, 20, 25, 30}) {
        const int c = bar.cizimSayisi();
        bar.setValue(float(v));
        if (bar.cizimSayisi() > c)
            cizildi.push_back(v);
    }
    EXPECT_EQ(cizildi, (std::vector<int>{10, 20, 30}));
    const int c0 = bar.cizimSayisi();
    bar.setValue(0);
    EXPECT_EQ(bar.cizimSayisi(), c0);
    bar.setValue(10);
    EXPECT_EQ(bar.cizimSayisi(), c0 + 1);
    EXPECT_GT(bar.cizimSayisi(), once);
    // More segments than the maximum: the maximum rounded; 0: one segment; a segment that rounds
    // to nothing redraws every write.
    bar.setNParca(100);
    EXPECT_EQ(bar.nParca(), 60);
    bar.setNParca(0);
    EXPECT_EQ(bar.nParca(), 1);
    bar.setNParca(6);
    bar.setMax(2);
    const int c1 = bar.cizimSayisi();
    bar.setValue(1);
    bar.setValue(1);
    EXPECT_EQ(bar.cizimSayisi(), c1 + 2);
}

TEST(MyProgressBar, ABarAlongASideEdgeFillsFromTheTopOrFromTheBottom)
{
    struct Durum
    {
        ui::TMyProgressBar::Yon yon;
        QRect ortu; // the cover at a quarter
    };
    for (const Durum &d : {Durum{ui::TMyProgressBar::Yon::Yukaridan, QRect(0, 25, 6, 75)},
                           Durum{ui::TMyProgressBar::Yon::Asagidan, QRect(0, 0, 6, 75)}}) {
        QWidget zemin;
        ui::TMyProgressBar bar(&zemin, 0xFF00AA00);
        bar.resize(6, 100);
        bar.setYon(d.yon);
        EXPECT_EQ(bar.ortuGenisligi(), 100);
        bar.setValue(25);
        EXPECT_EQ(bar.ustRect()->geometry(), d.ortu);
        EXPECT_EQ(bar.ortuGenisligi(), 75);
        bar.setValue(100);
        EXPECT_EQ(bar.ortuGenisligi(), 0);
        bar.setValue(0);
        EXPECT_EQ(bar.ortuGenisligi(), 100);
    }
}
