#pragma once

// The window the layered dialog tests lay their dialogs on: an 800 x 480 main form named as the
// program's, on show and active, with the dialog module over it on a fake clock. A fixture adds
// its own controls to the window before it shows (pencereyiDoldur). Main thread.

#include "ui/base/Clock.h"
#include "ui/dialogs/DmMyDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <memory>

class DialogPenceresiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("MainForm"));
        window->resize(800, 480);
        pencereyiDoldur(*window);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        dm = std::make_unique<TDmMyDialog>(window.get(), nullptr, 800.0 / 480.0, 480.0 / 320.0, 480, 800, 1, true,
                                           clock);
    }
    void TearDown() override
    {
        dm.reset();
        silinenleriSil();
        window.reset();
    }
    // The controls a fixture puts on the window behind the dialogs, before it shows.
    virtual void pencereyiDoldur(QWidget &) {}
    // The deferred closes run.
    static void silinenleriSil() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TDmMyDialog> dm;
};
