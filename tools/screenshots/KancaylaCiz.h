#pragma once

// What the screenshot tool's checks that work on a live screen share (the Escape check,
// KacisDenetimi.h, and the slow-drag check, KaydirmaDenetimi.h): a shot rendered with a hook that
// gets its screen while it is alive, the walk over the widgets on show under a widget, the path a
// widget is named by in the checks' lines, and the turns of the event loop after a press. Owned by
// the screenshot tool; main thread only.

#include "tools/screenshots/Shot.h"

#include <QString>

#include <functional>

class QWidget;

namespace screenshots {

// A screen holds far fewer widgets; the bound only guards a runaway screen.
inline constexpr int kEnFazlaWidget = 20000;

// Renders the shot and runs kanca with its screen while it is alive, then lets the screen go at
// once: the render function's picture is of no use to a check, and what comes after its hook may
// touch a screen that kanca closed and freed. A shot drawn without widgets (ShotContext::
// widgetYok) runs no kanca. False when the shot handed its hook neither a screen nor that word.
bool kancaylaCiz(const Shot &s, const std::function<void(QWidget *)> &kanca);

// A widget's part of a path: its object name, else its class.
QString parca(const QWidget *w);
// The widget's path from its window down, its parts joined by '/'.
QString yolu(const QWidget *w);

// Runs f on every widget on show under w (not w itself), parents before their children, in the
// screen's order; sayac counts the widgets met and stops the walk at kEnFazlaWidget.
void tara(QWidget *w, const std::function<void(QWidget *)> &f, int &sayac);

// Lets what a press, a key or a release started finish: posted events, freed objects, zero timers.
void yerlesin();

} // namespace screenshots
