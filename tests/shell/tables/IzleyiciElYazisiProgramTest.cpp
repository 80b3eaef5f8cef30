// The whole program watching a running game, offscreen, against the local service: the hand
// label on the watcher's table is drawn whole, covered neither by the opening area, where the
// laid melds lie, nor by the piles.

#include "tests/support/OnlineOyunOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "okey/AcmaAlani.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class IzleyiciElYazisiProgramTest : public OnlineOyunTesti
{
protected:
    // One table kept open by the computer players, whose game starts as soon as a person sits.
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        OnlineOyunTesti::servisSecenekleri(o);
        o.keptTables = 1;
        o.computerStartMs = 0;
    }
};

// DENEME watches the room's kept table; AYSE takes its free seat and the game starts. On
// DENEME's screen the hand label reads the first hand, and every pixel of its text drawn on its
// own is drawn so on the window too: nothing lies over it. Its box stays clear of the opening
// area and of the four piles.
TEST_F(IzleyiciElYazisiProgramTest, TheWatchersHandLabelIsCoveredByNothing)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    uint8_t masa = 0;
    int bos = -1;
    sunucuda([&](localsvc::GameServer &g) {
        const QList<uint8_t> k = g.keptTables(0);
        ASSERT_FALSE(k.isEmpty());
        masa = k.front();
        bos = int(g.tableSeats(0, masa).indexOf(QString()));
    });
    ASSERT_GE(bos, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online() && dmb()->BenimMasaNo == masa; }, kCap));
    ASSERT_EQ(dmb()->OyuncuMuyum, 0);
    ikinciIstemci();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, bos));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->BenimMasaNo == masa && dmb()->OyuncuMuyum == 1; }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    TfrOnline *fr = online();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fr->elYazisi().startsWith(QStringLiteral("1. El / ")); }, kCap))
        << fr->elYazisi().toStdString();
    QLabel *etiket = nullptr;
    for (QLabel *l : fr->findChildren<QLabel *>())
        if (l->text() == fr->elYazisi())
            etiket = l;
    ASSERT_TRUE(etiket && etiket->isVisible());

    // Its box beside everything the game lays on the table.
    const QRect kutu(etiket->mapTo(fr, QPoint(0, 0)), etiket->size());
    EXPECT_FALSE(kutu.intersects(fr->AcmaAlani()->geometry()));
    for (uint8_t e = 0; e < 4; ++e)
        EXPECT_FALSE(kutu.intersects(fr->Yer()->AtilanlarAlan(e)->geometry())) << "pile " << int(e);

    // The text's pixels: the label drawn on its own (on a white ground) against the window.
    QImage yalniz(etiket->size(), QImage::Format_ARGB32);
    yalniz.fill(Qt::white);
    etiket->render(&yalniz, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage pencere = form->grab().toImage();
    const QPoint koken = etiket->mapTo(form.data(), QPoint(0, 0));
    int yazi = 0, gorunen = 0;
    for (int y = 0; y < yalniz.height(); ++y)
        for (int x = 0; x < yalniz.width(); ++x) {
            const QColor c = yalniz.pixelColor(x, y);
            if (c.red() > 40 || c.blue() > 40 || c.green() > 70)
                continue; // not the dark green of the text
            ++yazi;
            const QColor p = pencere.pixelColor(koken + QPoint(x, y));
            gorunen += (p.red() < 40 && p.blue() < 40 && p.green() < 70) ? 1 : 0;
        }
    std::printf("[ figures  ] hand label %s: %d text pixels, %d of them on the window\n",
                qPrintable(fr->elYazisi()), yazi, gorunen);
    ASSERT_GT(yazi, 40);
    EXPECT_EQ(gorunen, yazi);
    ekran("watcher_hand_label.png");
    ASSERT_NO_FATAL_FAILURE(ayril());
    ikincide([&] { ayril(); });
}

} // namespace
