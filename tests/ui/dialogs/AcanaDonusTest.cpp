// The one rule of where the keyboard goes when a thing goes (ui::acanaDon): back to the key that
// opened it; from a row of a menu that closed as it ran, to the key that opened the menu, also
// when the page the row opened came through a waiting note that went meanwhile; where the key is
// gone, to the nearest control on show where it stood; where a screen came in its place, to that
// screen's first control, and to the key once its screen comes again, unless the user pressed a
// key meanwhile. Each case is a thing that takes its opener as it shows (ui::acaninaDonen) and is
// hidden with the keyboard in it.

#include "ui/dialogs/DialogKlavyesi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QWidget *odak() { return QApplication::focusWidget(); }

class AcanaDonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere = std::make_unique<QWidget>();
        pencere->resize(600, 400);
        ekran = new QWidget(pencere.get());
        ekran->setGeometry(0, 0, 600, 400);
        ust = tus(ekran, "Üst", 10, 10);
        ac = tus(ekran, "Aç", 200, 10);
        yan = tus(ekran, "Yan", 340, 10);
        pencere->show();
        QApplication::setActiveWindow(pencere.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
    }
    static QPushButton *tus(QWidget *ata, const char *ad, int x, int y)
    {
        auto *b = new QPushButton(QString::fromUtf8(ad), ata);
        b->setObjectName(QString::fromUtf8(ad));
        b->setGeometry(x, y, 120, 30);
        return b;
    }
    // A thing (a page or a panel) over the screen with one key, shown with the keyboard on its key
    // while the keyboard is on acan.
    QWidget *seyAc(QWidget *acan, int x = 100, int y = 150)
    {
        auto *sey = new QWidget(pencere.get());
        sey->setGeometry(x, y, 300, 100);
        QPushButton *k = tus(sey, "Kapat", 10, 10);
        ui::acaninaDonen(sey);
        acan->setFocus(Qt::TabFocusReason);
        sey->show();
        k->setFocus(Qt::TabFocusReason);
        return sey;
    }

    std::unique_ptr<QWidget> pencere;
    QWidget *ekran = nullptr;
    QPushButton *ust = nullptr, *ac = nullptr, *yan = nullptr;
};

TEST_F(AcanaDonusTest, TheKeyboardGoesBackToTheKeyThatOpenedIt)
{
    QWidget *sey = seyAc(ac);
    ASSERT_NE(odak(), ac);
    sey->hide();
    EXPECT_EQ(odak(), ac);
}

TEST_F(AcanaDonusTest, FromARowOfAClosedMenuItGoesToTheMenusKeyThroughANoteThatWent)
{
    // The menu that "Aç" opens, its row opens a note, the note is replaced by the page.
    auto *menu = new QWidget(pencere.get());
    menu->setGeometry(200, 40, 150, 100);
    QPushButton *satir = tus(menu, "Satır", 0, 40);
    ui::menuKatmani(menu, {}, ac);
    menu->show();
    satir->setFocus(Qt::TabFocusReason);
    QWidget *not_ = seyAc(satir);
    menu->hide(); // closes as its row runs
    QWidget *sayfa = seyAc(not_->findChild<QPushButton *>(QStringLiteral("Kapat")), 50, 250);
    delete not_;  // the answer replaces the note
    sayfa->hide();
    EXPECT_EQ(odak(), ac) << (odak() ? odak()->objectName().toStdString() : "(none)");
}

TEST_F(AcanaDonusTest, WhereTheKeyIsGoneTheNearestControlOnShowWhereItStoodTakesIt)
{
    QWidget *sey = seyAc(ac);
    delete ac;
    sey->hide();
    // "Yan" stands nearer to where "Aç" stood than "Üst".
    EXPECT_EQ(odak(), yan) << (odak() ? odak()->objectName().toStdString() : "(none)");
}

TEST_F(AcanaDonusTest, AScreenInItsPlaceStartsAtItsFirstControlAndTheKeyGetsItBackWhenItsScreenComes)
{
    QWidget *sey = seyAc(ac);
    auto *yeni = new QWidget(pencere.get());
    yeni->setGeometry(0, 0, 600, 400);
    QPushButton *yeniIlk = tus(yeni, "Yeni", 300, 300);
    yeni->show();
    ekran->hide();
    sey->hide();
    EXPECT_EQ(odak(), yeniIlk);
    yeni->hide();
    ekran->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == ac; }, 2000))
            << (odak() ? odak()->objectName().toStdString() : "(none)");

    // A key pressed meanwhile: the key waits no more.
    sey = seyAc(ac);
    yeni->show();
    ekran->hide();
    sey->hide();
    ASSERT_EQ(odak(), yeniIlk);
    QTest::keyClick(yeniIlk, Qt::Key_Shift);
    yeni->hide();
    ekran->show();
    QCoreApplication::processEvents();
    EXPECT_NE(odak(), ac);
}

} // namespace
