#pragma once

// The fixture of the room's keyboard tests in the whole program: the local service with a crowd
// of 400 in its rooms, the program on show and the active window, so that key presses go where a
// user's would; the focused widget and how a failure names a widget. Main thread.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"

#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

class KalabalikOdaKlavyeTesti : public CanliProgramTesti
{
protected:
    void hazirla() override
    {
        servisBaslat(kalabalik(400));
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(ac());
        QApplication::setActiveWindow(form.data());
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    // A key pressed where the keyboard is.
    void tus(Qt::Key k) { QTest::keyClick(odak() ? odak() : form.data(), k); }
    // The room's "Menü" opened with the keyboard (Space on its key): the keyboard on its first row
    // ("Masa Aç"), which it gives back.
    TMyButtonRect *odaMenusunuKlavyeyleAc()
    {
        TIsikliResim *menu = oda()->ResimDugmesi(QStringLiteral("iRMenu"));
        EXPECT_TRUE(menu);
        if (!menu)
            return nullptr;
        menu->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Space);
        TMyButtonRect *ilk = oda()->TagDugmesi(-8);
        EXPECT_TRUE(ilk && QTest::qWaitFor([&] { return ilk->isVisible() && odak() == ilk; }, kCap)) << kim(odak());
        return ilk;
    }
    // What a screen reader reads as the widget's name.
    static QString adi(QWidget *w)
    {
        QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return i ? i->text(QAccessible::Name) : QString();
    }
    // The widget as a failure names it: its object name and its accessible name.
    static std::string kim(QWidget *w)
    {
        return w ? (w->objectName() + QLatin1Char('=') + adi(w)).toStdString() : std::string("(none)");
    }
};
