#pragma once

// Hands events on from a widget to a part it chose itself: a list hands the pointer to the row
// under the press, a row to its part under the press, a list an assistive press to itself as a
// key. Qt gives an event its receiver leaves unaccepted to the receiver's parents, and those
// include the widget that handed it on: a widget that hands on what it receives would get its
// own event back and hand it on again, for ever (a stack overflow at the first move a part does
// not take). An event handed on here stops at its target, whatever the target does with it:
// while it is delivered, a filter on the application keeps every copy Qt makes of it for the
// target's parents, so none of them, the sender least of all, ever gets it. Every widget that
// hands events on does it through an OlayIletici it owns (a child object named kAd), so the
// widgets that do are found by what they own. Owned by the sending widget; main thread only.

#include <QEvent>
#include <QObject>
#include <QPointF>

class QWidget;

namespace ui {

class OlayIletici : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kAd = "OlayIletici";

    explicit OlayIletici(QWidget *gonderen);

    // Hands `olay` to `hedef` (the sender itself or a widget it chose); true when the target
    // accepted it. It never goes on to the target's parents.
    bool ilet(QWidget *hedef, QEvent &olay);
    // A mouse event at `yer` in the target's coordinates, handed on.
    bool fareIlet(QWidget *hedef, QEvent::Type tur, QPointF yer, QPointF global, Qt::MouseButton dugme,
                  Qt::MouseButtons dugmeler, Qt::KeyboardModifiers tuslar);
    // The pointer has gone from the target (its press, if any, ends there).
    void ayrilmaIlet(QWidget *hedef);
};

} // namespace ui
