/*
 * Judges a press by how far the pointer went and how long it was held, with the limits picked by
 * m_kind. A caller feeds it press, then each move, then release; a move past the limit ends the
 * press, and the later release then reports Cancelled. Release does not test the cancel distance
 * again, so moves must be passed on.
 */
#include "ui/controls/TapClassifier.h"

#include <cmath>
#include <limits>

namespace ui {

void TapClassifier::press(QPointF p)
{
    m_pressed = true;
    m_timeKnown = true;
    m_down = p;
    m_downMs = m_clock->nowMs();
}

void TapClassifier::setPressedWithoutTime(QPointF p)
{
    m_pressed = true;
    m_timeKnown = false;
    m_down = p;
    m_downMs = 0;
}

bool TapClassifier::move(QPointF p)
{
    if (!m_pressed)
        return false;
    const double dx = std::abs(p.x() - m_down.x()), dy = std::abs(p.y() - m_down.y());
    bool cancel = false;
    switch (m_kind) {
    case TapKind::Button:
        break;
    case TapKind::ListElement:
    case TapKind::ChatLine:
        cancel = dy >= tap::CancelDistance;
        break;
    case TapKind::ScrollPicture:
        cancel = dx >= tap::CancelDistance || dy >= tap::CancelDistance;
        break;
    case TapKind::ScrollRow:
        cancel = dy > tap::ScrollRowCancelDistance;
        break;
    }
    if (cancel)
        m_pressed = false;
    return cancel;
}

TapResult TapClassifier::release(QPointF p)
{
    if (!m_pressed)
        return TapResult::Cancelled;
    m_pressed = false;
    // An unknown press time counts as the longest possible hold, which passes each time test
    // below.
    const qint64 held = m_timeKnown ? m_clock->nowMs() - m_downMs : std::numeric_limits<qint64>::max();
    const double dx = std::abs(p.x() - m_down.x()), dy = std::abs(p.y() - m_down.y());
    switch (m_kind) {
    case TapKind::Button:
    case TapKind::ScrollRow:
        return TapResult::Tap;
    case TapKind::ListElement:
        return (held > tap::TapTimeMs || dy < tap::TapDistance) ? TapResult::Tap : TapResult::NoTap;
    case TapKind::ScrollPicture:
        // One short axis is enough: after 40 ms, 7 px across and 2 px down is a tap, but 6 px on
        // both axes is not.
        return (held > tap::TapTimeMs || dy < tap::TapDistance || dx < tap::TapDistance) ? TapResult::Tap
                                                                                           : TapResult::NoTap;
    case TapKind::ChatLine:
        return held > tap::ChatLineTapTimeMs ? TapResult::Tap : TapResult::NoTap;
    }
    return TapResult::NoTap;
}

} // namespace ui
