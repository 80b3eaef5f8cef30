#pragma once

// The fixture of the room's keyboard tests in the whole program: the local service with a crowd
// of 400 in its rooms, the program on show and the active window, so that key presses go where a
// user's would; the focused widget and how a failure names a widget. Main thread.

#include "tests/support/CanliProgramTesti.h"

#include <QAccessible>
#include <QApplication>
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
        ac();
        QApplication::setActiveWindow(form.data());
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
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
