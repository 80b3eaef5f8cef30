#pragma once

// What the screenshot tool's checks that work on a live screen share (the Escape check,
// KacisDenetimi.h, the slow-drag check, KaydirmaDenetimi.h, and the row-keyboard check,
// SatirKlavyesiDenetimi.h): a shot rendered with a hook that gets its screen while it is alive,
// the walk over the widgets on show under a widget, the path a widget is named by in the checks'
// lines, the turns of the event loop after a press, and the round of a check over every widget it
// finds on every screen. Owned by
// the screenshot tool; main thread only.

#include "tools/screenshots/Shot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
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

// What a check did with one widget of a screen: why it left it alone, or what it did (a line of
// the log) and the fault it found ("" for none).
struct Denenen
{
    QString birakildi;
    QString ne;
    QString kusur;
};
// How many widgets a check found, tried and left alone.
struct DenemeSayilari
{
    int bulunan = 0, denenen = 0, birakilan = 0;
};
// Over every screen of shots (only the one named, when only is set): the widgets bul finds on it,
// each tried by dene on one rendering of the screen in turn; after a fault the next ones are tried
// on a rendering of their own (the one that failed may have changed the screen). One line a widget
// goes to log ("<shot>: <path>: <what it did>: <fault>", or bosKusur for none). Returns the faults,
// one line each: "<shot>: <path>: <fault>".
QStringList herEkrandaDene(const std::vector<Shot> &shots, const QString &only, QTextStream &log,
                           const std::function<QList<QWidget *>(QWidget *kok)> &bul,
                           const std::function<Denenen(QWidget *kok, QWidget *w)> &dene, const QString &bosKusur,
                           DenemeSayilari &sayilar);

} // namespace screenshots
