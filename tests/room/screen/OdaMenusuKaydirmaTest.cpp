// The room screen's menu, opened from the bottom bar's "Menü" key: a slow drag over its rows
// scrolls it and opens no entry, wherever the drag began (a text row or a switch); a plain tap
// still opens its entry. Real mouse events on the menu's scroll surface, on the injected clock.

#include "tests/support/OdaOrtami.h"

#include "room/OdaAnaMenu.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

using namespace odaortami;

namespace {

class OdaMenusuKaydirmaTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(menuyuAc()); }
    // A room screen of its own, its menu opened with the bottom bar's "Menü" key.
    void menuyuAc()
    {
        o.reset();
        o = std::make_unique<OdaOrtami>(QStringLiteral("DENEME"), saat);
        TIsikliResim *menu = o->oda->ResimDugmesi(QStringLiteral("iRMenu"));
        ASSERT_TRUE(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rect().center());
        ASSERT_TRUE(o->oda->RecAnaMenu->isVisible());
        kutu = o->oda->RecAnaMenu->findChild<TMyVertScrollBox *>(QStringLiteral("SbAnaMenu"));
        ASSERT_TRUE(kutu);
        // Room to scroll the whole drag.
        ASSERT_GT(kutu->contentHeight(), kutu->height() + 100);
    }
    // The middle of a row of the menu on its scroll surface.
    QPoint ortasi(QWidget *satir) const
    {
        return kutu->surface()->mapFrom(kutu, satir->mapTo(kutu, satir->rect().center()));
    }
    // A press on the surface, 20 moves of 5 px up 47 or 48 ms apart (100 px in 950 ms), the
    // release where the pointer stopped.
    void yavasSurukle(QPoint bas)
    {
        QWidget *y = kutu->surface();
        QTest::mouseMove(y, bas); // the pointer comes over the row first, as a hand brings it
    QTest::mousePress(y, Qt::LeftButton, {}, bas);
        for (int i = 1; i <= 20; ++i) {
            saat.advance(i % 2 ? 47 : 48);
            QTest::mouseMove(y, bas - QPoint(0, 5 * i));
        }
        saat.advance(40); // the last moves are applied
        QTest::mouseRelease(y, Qt::LeftButton, {}, bas - QPoint(0, 100));
        saat.advance(2000); // a fling, had there been one, is over
    }
    // No entry of the menu ran: every text row still takes taps, no switch changed, nothing was
    // asked of the shell or the room's own screens, no dialog is up.
    void hicbiriAcilmadi(bool ozelEngelOnce)
    {
        for (int tag : {-8, -9, -10, -20, -11, -12, -13, -14, -16, -18, -19})
            if (TMyButtonRect *b = o->oda->TagDugmesi(tag)) {
                EXPECT_TRUE(b->GetEnabled()) << tag;
            }
        EXPECT_EQ(o->oda->RecAnaMenu->OzelMesajEngel()->Checked, ozelEngelOnce);
        EXPECT_TRUE(o->kabuk.log.isEmpty()) << o->kabuk.log.join(", ").toStdString();
        EXPECT_TRUE(o->ekranlar->log.isEmpty()) << o->ekranlar->log.join(", ").toStdString();
        EXPECT_FALSE(o->dialog->ekrandaDialogVarMi());
    }

    ui::FakeClock saat; // outlives the room screen
    std::unique_ptr<OdaOrtami> o;
    TMyVertScrollBox *kutu = nullptr;
};

} // namespace

// A slow drag from "Profilim" and one from the private-messages switch, each on a room screen of
// its own: the menu moves up with the pointer and nothing opens or toggles. Then a tap on
// "Profilim" opens the profile (its row waits for the answer).
TEST_F(OdaMenusuKaydirmaTest, ASlowDragScrollsTheMenuAndOpensNoEntry)
{
    for (const char *ad : {"MyBRProfilim", "iROzelEngel"}) {
        SCOPED_TRACE(ad);
        ASSERT_NO_FATAL_FAILURE(menuyuAc());
        QWidget *bas = o->oda->RecAnaMenu->findChild<QWidget *>(QLatin1String(ad));
        ASSERT_TRUE(bas);
        const bool ozelEngelOnce = o->oda->RecAnaMenu->OzelMesajEngel()->Checked;
        const QPoint p = ortasi(bas);
        ASSERT_TRUE(kutu->surface()->rect().contains(p));
        yavasSurukle(p);
        std::printf("[ figures  ] drag of 100 px over 950 ms from %s: the menu moved %.0f px\n",
                    qPrintable(bas->objectName()), -kutu->contentPosition());
        EXPECT_LE(kutu->contentPosition(), -80);
        // The row came along with the pointer: it lies under where the drag ended.
        EXPECT_LE(std::abs(ortasi(bas).y() - (p.y() - 100)), 10);
        hicbiriAcilmadi(ozelEngelOnce);
    }

    // A plain tap, held a moment.
    TMyButtonRect *profil = o->oda->TagDugmesi(-11);
    QWidget *y = kutu->surface();
    const QPoint p = ortasi(profil);
    QTest::mouseMove(y, p);
    QTest::mousePress(y, Qt::LeftButton, {}, p);
    saat.advance(90);
    QTest::mouseRelease(y, Qt::LeftButton, {}, p);
    EXPECT_FALSE(profil->GetEnabled());
}

// A tap whose pointer shakes a little (up to 5 px) is still a tap, on a text row and a switch.
TEST_F(OdaMenusuKaydirmaTest, ATapThatShakesAFewPixelsStillOpensItsEntry)
{
    QWidget *y = kutu->surface();
    TIsikliResim *ozelEngel = o->oda->RecAnaMenu->OzelMesajEngel();
    const bool once = ozelEngel->Checked;
    QPoint p = ortasi(ozelEngel);
    QTest::mouseMove(y, p);
    QTest::mousePress(y, Qt::LeftButton, {}, p);
    saat.advance(30);
    QTest::mouseMove(y, p + QPoint(2, 5));
    saat.advance(30);
    QTest::mouseRelease(y, Qt::LeftButton, {}, p + QPoint(2, 5));
    EXPECT_NE(ozelEngel->Checked, once);
    o->dialog->frYokEtHepsi(); // the switch's note, which holds the pointer while it shows
    saat.advance(500);        // the hand moves on to the next row

    TMyButtonRect *profil = o->oda->TagDugmesi(-11);
    p = ortasi(profil);
    QTest::mouseMove(y, p);
    QTest::mousePress(y, Qt::LeftButton, {}, p);
    saat.advance(30);
    QTest::mouseMove(y, p - QPoint(0, 4));
    saat.advance(30);
    QTest::mouseRelease(y, Qt::LeftButton, {}, p - QPoint(0, 4));
    EXPECT_FALSE(profil->GetEnabled());
}
