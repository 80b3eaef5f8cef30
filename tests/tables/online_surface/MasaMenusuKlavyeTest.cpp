// The table's "Menü" with the keyboard: a dialog opened from one of its rows (the menu closes as
// the row runs) gives the keyboard back to that row when Escape closes it, the menu shown again
// as it was, not to the "Menü" key.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "tables/OyunMasasiYuzey.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace {

std::string menuOdagiKim(QWidget *w)
{
    if (!w)
        return "(none)";
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return (w->objectName() + QLatin1Char('=') + (i ? i->text(QAccessible::Name) : QString())).toStdString();
}

// Escape on the keyboard's widget in the dialog a row opened; the dialog goes on the dialog
// module's clock, moved on until it went.
void escapeIleDialogKapanir(OnlineMasa &m, QWidget *odak)
{
    QTest::keyClick(odak, Qt::Key_Escape);
    for (int i = 0; i < 100 && m.kabuk.d->ekrandaDialogVarMi(); ++i) {
        m.saat.advance(50);
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(m.kabuk.d->ekrandaDialogVarMi()) << "Escape left the dialog on show";
}

} // namespace

TEST(MasaMenusuKlavyesi, ADialogOpenedFromARowGivesTheKeyboardBackToThatRowInTheMenuShownAgain)
{
    struct Durum
    {
        const char *satir;
        bool gizleSatiri; // the menu opened from the table itself, with its hide row
    };
    for (const Durum &d : {Durum{"MyBROyunOzellikleri", true}, Durum{"MyBRDavetEt", true},
                           Durum{"MyBROyunOzellikleri", false}}) {
        SCOPED_TRACE(d.satir);
        OnlineMasa m(true);
        m.b.sahip = 1;
        m.DortOyuncu();
        m.oda->davet = [&m] { m.kabuk.d->MyShowMessage(QStringLiteral("Davet"), 0, 1); };
        QApplication::setActiveWindow(&m.kabuk.ana);
        m.y->ShowTableMenu(d.gizleSatiri ? 0 : 1);
        QWidget *menu = m.y->masaMenusu();
        ASSERT_TRUE(menu && menu->isVisible());
        auto *satir = menu->findChild<TMyButtonRect *>(QLatin1String(d.satir));
        ASSERT_TRUE(satir && satir->isVisible());
        satir->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir);
        QTest::keyClick(satir, Qt::Key_Space);
        ASSERT_TRUE(m.kabuk.d->ekrandaDialogVarMi()) << "the row opened no dialog";
        EXPECT_FALSE(menu->isVisible()) << "the menu stayed open under the dialog";
        QWidget *odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        ASSERT_TRUE(m.kabuk.d->GetFrame(1, false) && m.kabuk.d->GetFrame(1, false)->isAncestorOf(odak))
                << menuOdagiKim(odak);
        ASSERT_NO_FATAL_FAILURE(escapeIleDialogKapanir(m, odak));
        EXPECT_TRUE(menu->isVisible()) << "the menu is not shown again";
        EXPECT_EQ(QApplication::focusWidget(), satir) << menuOdagiKim(QApplication::focusWidget());
        EXPECT_EQ(m.y->masaMenusuGizleSatiriVar(), d.gizleSatiri);
    }
}

TEST(MasaMenusuKlavyesi, AMenuTheTopLeftKeyOpenedComesBackWithTheRoomsTabsAndThatKeyClosesItAgain)
{
    // The top-left "Menü" opens the menu with the room's tab headers; a dialog a row opened closes
    // both, and when it goes the menu comes back as it was, tab headers and all, so that the same
    // key closes the menu again (and does not only open the tab headers under a menu that stays).
    for (const char *satirAdi : {"MyBROyunOzellikleri", "MyBRDavetEt"}) {
        SCOPED_TRACE(satirAdi);
        OnlineMasa m(true);
        m.b.sahip = 1;
        m.DortOyuncu();
        m.oda->davet = [&m] { m.kabuk.d->MyShowMessage(QStringLiteral("Davet"), 0, 1); };
        QApplication::setActiveWindow(&m.kabuk.ana);
        QWidget *ikon = m.y->solUstIkon();
        ASSERT_TRUE(ikon && ikon->isVisible());
        ikon->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ikon, Qt::Key_Space);
        QWidget *menu = m.y->masaMenusu();
        ASSERT_TRUE(menu && menu->isVisible());
        ASSERT_TRUE(m.oda->sekmeler) << "the top-left key did not open the room's tab headers";
        auto *satir = menu->findChild<TMyButtonRect *>(QLatin1String(satirAdi));
        ASSERT_TRUE(satir && satir->isVisible());
        satir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(satir, Qt::Key_Space);
        ASSERT_TRUE(m.kabuk.d->ekrandaDialogVarMi()) << "the row opened no dialog";
        EXPECT_FALSE(menu->isVisible()) << "the menu stayed open under the dialog";
        EXPECT_FALSE(m.oda->sekmeler) << "the tab headers stayed open under the dialog";
        QWidget *odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        ASSERT_NO_FATAL_FAILURE(escapeIleDialogKapanir(m, odak));
        EXPECT_TRUE(menu->isVisible()) << "the menu is not shown again";
        EXPECT_TRUE(m.oda->sekmeler) << "the menu came back without the room's tab headers";
        EXPECT_FALSE(m.y->masaMenusuGizleSatiriVar());
        EXPECT_EQ(QApplication::focusWidget(), satir) << menuOdagiKim(QApplication::focusWidget());
        // The key that opened the menu closes it, the tab headers with it, as before the dialog.
        ikon->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ikon, Qt::Key_Space);
        EXPECT_FALSE(menu->isVisible()) << "the top-left key left the menu on show";
        EXPECT_FALSE(m.oda->sekmeler);
    }
}
