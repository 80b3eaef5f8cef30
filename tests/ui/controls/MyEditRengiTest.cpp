// TMyEdit's text colour as it is drawn: the palette's when the edit's text settings come from
// code, the style's otherwise; grey while disabled.

#include "tests/support/PikselSayaci.h"
#include "ui/controls/MyEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

// An edit whose text settings come from code draws its text in the colour its owner gives the
// palette: before it has the keyboard, with it and after it. Disabled it is grey whatever the
// colour; an edit that takes its text settings from the style keeps the style's colour.
TEST(TMyEdit, TheTextIsDrawnInThePalettesColourWhenTheStyleDoesNotSetIt)
{
    const QColor kirmizi(0xD1, 0x20, 0x0B);
    QWidget pencere;
    pencere.resize(320, 80);
    auto *e = new TMyEdit(&pencere, ui::Align::Top, true, QString(), 60, 24, false, 40);
    auto *diger = new TMyEdit(&pencere, ui::Align::Bottom, true, QString(), 60, 12);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    e->setText(QStringLiteral("MMMMMMMM"));
    // The style's dark grey until a colour is given.
    EXPECT_EQ(piksel_sayaci::yakinPikselSayisi(e, kirmizi, 60), 0);
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, QColor(0x20, 0x20, 0x20), 12), 30);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, kirmizi);
    e->setPalette(p);
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, kirmizi, 60), 100) << "before the focus";
    e->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("MMMMMMMM"));
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, kirmizi, 60), 100) << "typing";
    diger->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return diger->hasFocus(); }));
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, kirmizi, 60), 100) << "after the focus";
    e->setEnabled(false);
    EXPECT_EQ(piksel_sayaci::yakinPikselSayisi(e, kirmizi, 60), 0) << "disabled";
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, QColor(0x80, 0x80, 0x80), 12), 30) << "disabled";

    TMyEdit stilden(nullptr, ui::Align::None, false, QString(), 60, 24);
    stilden.resize(320, 40);
    stilden.setText(QStringLiteral("MMMMMMMM"));
    stilden.setPalette(p);
    EXPECT_EQ(piksel_sayaci::yakinPikselSayisi(&stilden, kirmizi, 60), 0);
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(&stilden, QColor(0x20, 0x20, 0x20), 12), 30);
}
