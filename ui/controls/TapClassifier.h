#pragma once

#include "ui/base/Clock.h"

#include <QPointF>

namespace ui {

// Tap constants shared by every pressable control (read-only).
namespace tap {
constexpr double CancelDistance = 8.0; // a press is cancelled once the pointer moved this far
constexpr double TapDistance = 5.0;    // a quick release closer than this is still a tap
constexpr qint64 TapTimeMs = 70;       // a release after more than this is a tap
constexpr qint64 ChatLineTapTimeMs = 50; // chat lines: a release after more than this is a tap
constexpr double ScrollRowCancelDistance = 5.0; // scroll rows: a press is cancelled past this
} // namespace tap

// Which rule a control applies between press and release. A row of a scrolling list
// (TMyVertScrollBox) gets its pointer events from the list, and the list's rule comes first: a
// press whose pointer went more than 5 px along Y from where it went down, measured in the list,
// ends with a leave and no release, so no row of any kind runs on a drag.
enum class TapKind {
    Button,         // buttons, tab headers, picture buttons: no distance or time test
    ListElement,    // list rows: Y only; 8 px cancels; tap when held > 70 ms or moved < 5 px
    ScrollPicture,  // two-state pictures in a scrolling area: either axis cancels at 8 px;
                    // tap when held > 70 ms or moved < 5 px along Y or along X
    ChatLine,       // chat lines: Y only; 8 px cancels; tap only when held > 50 ms
    ScrollRow,      // entries of a list the pointer drags to scroll (the table list's seats, the
                    // room menu's rows): Y only; a move of more than 5 px cancels, so a drag is
                    // a scroll whatever its speed (the list follows the pointer only past its
                    // 5 px dead zone, so the row sees the move before the list moves under it);
                    // every release of a press still held is a tap
};

enum class TapResult { Tap, NoTap, Cancelled };

// Decides from time and distance whether a release ends a tap or a scroll gesture.
class TapClassifier
{
public:
    explicit TapClassifier(TapKind kind, const Clock &clock = systemClock()) : m_kind(kind), m_clock(&clock) {}

    void setKind(TapKind k) { m_kind = k; }

    void press(QPointF p);
    // A press whose time was never recorded (a control created in its pressed state): the
    // first release counts as held long enough.
    void setPressedWithoutTime(QPointF p = QPointF(0, 0));
    // Returns true when this move cancelled the press.
    bool move(QPointF p);
    // Tap or NoTap for a press in progress; Cancelled when none was (cancelled or never pressed).
    TapResult release(QPointF p);
    void cancel() { m_pressed = false; }
    bool pressed() const { return m_pressed; }
    QPointF pressPoint() const { return m_down; }
    qint64 pressTimeMs() const { return m_downMs; }

private:
    TapKind m_kind;
    const Clock *m_clock;
    bool m_pressed = false;
    bool m_timeKnown = false;
    QPointF m_down;
    qint64 m_downMs = 0;
};

} // namespace ui
