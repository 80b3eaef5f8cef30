// The table's chat panel under a flood of lines: the panel keeps its newest 50, and the time
// one burst of lines costs the window (the session passes at most 50 lines of a burst on).

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"
#include "ui/controls/YazismaAlani.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

TEST(TableChatFlood, ThePanelKeepsItsNewestLinesAndABurstCostsLittle)
{
    OnlineMasa m;
    m.DortOyuncu();
    // What the session passes on of a burst of any length: its newest 50 lines, one turn.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 50; ++i)
        m.y->MasaSohbetSatiriGeldi(QStringLiteral("Can > satir %1").arg(i), QStringLiteral("satir %1").arg(i), 2,
                                   0xFF000000, false, false, false);
    const qint64 burstNs = t.nsecsElapsed();
    // A longer stream, line by line as a slow flood would bring it.
    constexpr int kSatir = 2000;
    t.restart();
    for (int i = 0; i < kSatir; ++i)
        m.y->MasaSohbetSatiriGeldi(QStringLiteral("Can > akis %1").arg(i), QStringLiteral("akis %1").arg(i), 2,
                                   0xFF000000, false, false, false);
    const double satirBasinaUs = double(t.nsecsElapsed()) / 1e3 / kSatir;
    std::printf("[ figures  ] table chat: a burst of 50 lines %.2f ms; %.1f us a line (100000 lines one by one "
                "would be %.0f ms)\n",
                double(burstNs) / 1e6, satirBasinaUs, satirBasinaUs * 100000 / 1e3);
    TYazismaAlani *alan = m.y->sohbetBileseni()->yazismaAlani();
    ASSERT_TRUE(alan);
    EXPECT_EQ(alan->GetSatirAdet(), TOyunMasasiYuzey::kSohbetSatirSiniri);
    EXPECT_TRUE(alan->TumYazilariVer().last().contains(QStringLiteral("akis %1").arg(kSatir - 1)));
    EXPECT_EQ(alan->BuifadedenKacSatirdaVar(QStringLiteral("satir ")), 0);
}

} // namespace
