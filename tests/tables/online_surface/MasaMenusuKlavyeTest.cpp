// The table's menu with the keyboard: a row that opens a dialog or a hint ("Oyun Özellikleri",
// "Davet Et", also refused as a hint to a user who does not own the table) closes the menu, and
// the room's tab headers the top-left "Menü" showed with it, for good: when Escape closes what the
// row opened, nothing of the menu is on show again and the keyboard is on the key that opened
// the menu; that key opens it again with one press. The room's tab headers shown with the menu
// are in its Tab round, and Escape on one closes the menu and the headers alike.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "tables/OyunMasasiYuzey.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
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

// Escape on the keyboard's widget in the dialog or hint a row opened; it goes on the dialog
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

// Whatever the window shows at the centre of w's place, and whether that is w or inside it.
bool yerindeGorunur(QWidget *pencere, QWidget *w, const QPoint &merkez)
{
    QWidget *orada = pencere->childAt(merkez);
    return orada && (orada == w || w->isAncestorOf(orada));
}

} // namespace

TEST(MasaMenusuKlavyesi, ARowsDialogOrHintLeavesTheMenuClosedWithTheKeyboardOnTheKeyThatOpenedIt)
{
    struct Durum
    {
        const char *acan; // the key that opens the menu
        const char *satir;
        uint8_t sahip; // 0: the user does not own the table (the invitation is refused in a hint)
    };
    for (const Durum &d : {Durum{"solUstImage", "MyBROyunOzellikleri", 1}, Durum{"solUstImage", "MyBRDavetEt", 1},
                           Durum{"solUstImage", "MyBRDavetEt", 0}, Durum{"iROyunAlaniAyar", "MyBROyunOzellikleri", 1},
                           Durum{"iROyunAlaniAyar", "MyBRDavetEt", 1}}) {
        SCOPED_TRACE(std::string(d.acan) + " " + d.satir + " owner " + std::to_string(d.sahip));
        OnlineMasa m(true);
        m.b.sahip = d.sahip;
        m.DortOyuncu();
        m.oda->davet = [&m] { m.kabuk.d->MyShowMessage(QStringLiteral("Davet"), 0, 1); };
        QApplication::setActiveWindow(&m.kabuk.ana);
        QWidget *acan = m.kabuk.ana.findChild<QWidget *>(QLatin1String(d.acan));
        ASSERT_TRUE(acan && acan->isVisible());
        const bool sekmeli = acan == m.y->solUstIkon(); // the top-left key shows the room's tab headers too
        acan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(acan, Qt::Key_Space);
        QWidget *menu = m.y->masaMenusu();
        ASSERT_TRUE(menu && menu->isVisible());
        EXPECT_EQ(m.oda->sekmeler, sekmeli);
        auto *satir = menu->findChild<TMyButtonRect *>(QLatin1String(d.satir));
        ASSERT_TRUE(satir && satir->isVisible());
        const QPoint satirYeri = satir->mapTo(&m.kabuk.ana, satir->rect().center());
        ASSERT_TRUE(yerindeGorunur(&m.kabuk.ana, satir, satirYeri));
        satir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(satir, Qt::Key_Space);
        ASSERT_TRUE(m.kabuk.d->ekrandaDialogVarMi()) << "the row opened no dialog or hint";
        EXPECT_FALSE(menu->isVisible()) << "the menu stayed open under the dialog";
        EXPECT_FALSE(m.oda->sekmeler) << "the tab headers stayed open under the dialog";
        QWidget *odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        ASSERT_NO_FATAL_FAILURE(escapeIleDialogKapanir(m, odak));
        QCoreApplication::processEvents();
        // The menu stays closed: its row is no longer what the window shows at its place.
        EXPECT_FALSE(menu->isVisible()) << "the menu came back";
        EXPECT_FALSE(yerindeGorunur(&m.kabuk.ana, satir, satirYeri)) << "the row is on show again";
        EXPECT_FALSE(m.oda->sekmeler) << "the room's tab headers came back";
        EXPECT_EQ(QApplication::focusWidget(), acan) << menuOdagiKim(QApplication::focusWidget());
        // One press of the same key opens the menu again, as before it ever opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(menu->isVisible()) << "the key that opened the menu does not open it again";
        EXPECT_EQ(m.oda->sekmeler, sekmeli);
    }
}

TEST(MasaMenusuKlavyesi, TheRoomsTabHeadersShownWithTheMenuAreInItsTabRoundAndEscapeThereClosesBoth)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    QApplication::setActiveWindow(&m.kabuk.ana);
    // The room's row of tab headers, at the top left of the window.
    QWidget serit(&m.kabuk.ana);
    serit.setGeometry(60, 0, 300, 40);
    auto *oda = new QPushButton(QStringLiteral("Oda"), &serit);
    oda->setGeometry(0, 0, 100, 40);
    auto *masa = new QPushButton(QStringLiteral("Masa - 5"), &serit);
    masa->setGeometry(110, 0, 100, 40);
    serit.show();
    serit.raise();
    m.oda->serit = &serit;
    QWidget *ikon = m.y->solUstIkon();
    ikon->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ikon, Qt::Key_Space);
    QWidget *menu = m.y->masaMenusu();
    ASSERT_TRUE(menu && menu->isVisible() && m.oda->sekmeler);
    QList<QWidget *> duraklar;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w && (menu->isAncestorOf(w) || serit.isAncestorOf(w))) << menuOdagiKim(w);
        duraklar << w;
    }
    EXPECT_TRUE(duraklar.contains(oda) && duraklar.contains(masa));
    // Escape on a header closes the menu and the headers; the keyboard goes to "Menü".
    oda->setFocus(Qt::TabFocusReason);
    QTest::keyClick(oda, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(m.oda->sekmeler);
    EXPECT_EQ(QApplication::focusWidget(), ikon) << menuOdagiKim(QApplication::focusWidget());
}
