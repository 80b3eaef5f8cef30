// The room screen's layout on an 800 x 480 window: the nick list panel at entry, the bottom bar
// after a trip through another tab with the main menu open, and the desktop cap of the nick
// list's and the menu's factors in game rooms.

#include "tests/support/OdaOrtami.h"
#include "tests/support/TestOutput.h"

#include "common/Rounding.h"
#include "tables/NickListesi.h"
#include "room/frTabAnaOdaIci.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where a widget stands in the window.
QRect pencerede(const QWidget *w, const QWidget *pencere)
{
    return QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
}

} // namespace

TEST(OdaYerlesimi, TheNickListPanelIsHiddenAtEntryInAGameRoomAndOpensFromTheBar)
{
    odaortami::OdaOrtami o;
    EXPECT_FALSE(o.oda->RecKisiListesi->isVisible());
    // The room area takes the width the panel would have taken.
    EXPECT_EQ(o.oda->LyOdaAlan->width(), o.oda->RecAltMenuBar->width() + 2);
    o.oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    EXPECT_TRUE(o.oda->RecKisiListesi->isVisible());
    EXPECT_LT(o.oda->LyOdaAlan->width(), 800 - 150);
}

// "Genel M." opened from the main menu, then back to "Oda" with the menu still open: the
// bottom bar lies inside the window, along its bottom edge, at once.
TEST(OdaYerlesimi, TheBottomBarStaysInsideAfterTheGeneralChatTabAndBackWithTheMenuOpen)
{
    odaortami::OdaOrtami o;
    TfrTabAnaOdaIci *oda = o.oda;
    oda->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);
    ASSERT_TRUE(oda->RecAnaMenu->isVisible());
    TMyButtonRect *genel = oda->TagDugmesi(-18);
    ASSERT_TRUE(genel);
    genel->activate();
    ASSERT_EQ(oda->AktifSanalTab(), 6); // the general chat's tab
    oda->TabSec(1);
    ASSERT_EQ(oda->AktifSanalTab(), 0);
    EXPECT_TRUE(oda->RecAnaMenu->isVisible());
    QCoreApplication::processEvents();
    const QRect bar = pencerede(oda->RecAltMenuBar, &o.pencere);
    EXPECT_TRUE(o.pencere.rect().contains(bar)) << bar.y() << " + " << bar.height();
    EXPECT_GE(bar.bottom(), o.pencere.height() - 3);
    EXPECT_TRUE(o.pencere.rect().contains(pencerede(oda->RecAnaMenu, &o.pencere)));
    o.pencere.grab().save(testOutputPath("room_back_from_general_chat_menu_open.png"));
}

// In game rooms the nick list and the main menu take the shell's desktop cap of the factors:
// with the horizontal factor capped at 1.2 the panel is 205 x 1.2 wide, the menu 188 x 1.2,
// menu rows 36 and list rows 26 times the vertical factor scaled by the same ratio. Without the
// cap, and in chat rooms, the shell's factors hold (188 wide).
TEST(OdaYerlesimi, TheDesktopCapSizesTheNickListAndTheMenuInGameRooms)
{
    struct Case {
        const char *ne;
        TOyunNo oyun;
        double kucukXc;
        int panelW, menuW;
        double yc;
    };
    const double xc = 1.3793, yc = 1.0278; // the room double's factors
    const Case cases[] = {
        {"game room, capped", xx101, 1.2, 246, 226, yc * 1.2 / xc},
        {"game room, no cap", xx101, 0, 259, 259, yc},
        {"chat room, the cap is not asked", xxChat, 1.2, 259, 259, yc},
    };
    for (const Case &c : cases) {
        odaortami::OdaOrtami o(QStringLiteral("DENEME"), ui::systemClock(), c.oyun);
        o.kabuk.kucukXc = c.kucukXc;
        delete o.oda;
        o.oda = new TfrTabAnaOdaIci(o.kabuk, *o.ekranlar, &o.pencere);
        o.oda->setGeometry(o.pencere.rect());
        o.oda->show();
        o.oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
        QCoreApplication::processEvents();
        // Each panel keeps 3 units on either side inside its column.
        EXPECT_EQ(o.oda->RecKisiListesi->width() + 6, c.panelW) << c.ne;
        EXPECT_DOUBLE_EQ(o.oda->NickListesi()->SatirH(), 26 * c.yc) << c.ne;
        o.oda->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(o.oda->RecAnaMenu->width() + 6, c.menuW) << c.ne;
        TMyButtonRect *satir = o.oda->TagDugmesi(-13); // "Oda Değiştir", in every room
        ASSERT_TRUE(satir) << c.ne;
        EXPECT_EQ(satir->height(), RoundToInt(36 * c.yc)) << c.ne;
    }
}
