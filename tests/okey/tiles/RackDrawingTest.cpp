#include "tests/support/RafSahnesi.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

// A rack with a few groups, the piles with an indicator and the value display: every picture the
// drawing asks for exists, and the tiles are drawn over the felt. (The screenshot tool renders
// the same table as okey_rack.png.)
TEST(OkeyRackDrawing, RackPilesAndValueDisplay)
{
    RafSahnesi sahne;
    Masa &m = sahne.m;
    EXPECT_TRUE(m.istaka->model().TasVer(2, 7)->isler); // a setter on the tile reaches the model
    int xx = 0;
    EXPECT_TRUE(m.istaka->model().GrupMu2(1, 0, 3, xx));
    EXPECT_EQ(xx, 5);
    EXPECT_TRUE(m.istaka->model().GrupMu2(1, 9, 11, xx));
    EXPECT_TRUE(m.istaka->model().GrupMu2(2, 11, 13, xx));

    const QPixmap pm = m.yuzey.grab();
    // Every picture the drawing asked the facade for exists.
    ASSERT_FALSE(m.f.istenenler.isEmpty());
    for (const QString &ad : std::as_const(m.f.istenenler))
        EXPECT_TRUE(okeyKaynakVarMi(ad)) << ad.toStdString();
    ASSERT_FALSE(pm.isNull());
    const QImage img = pm.toImage();
    EXPECT_EQ(img.size(), QSize(m.f.W, m.f.H));
    // A tile's face is drawn (not the felt) at the centre of a rack tile.
    TTas *t = m.istaka->TasVer(1, 0);
    const QColor c = img.pixelColor(int(t->posX() + 3), int(t->posY() + t->yukseklik() * 0.5f));
    EXPECT_NE(c, RafSahnesi::kece());
}
