/*
 * Turns pointer and wheel input into a vertical content position, from 0 at the top down to minus
 * the hidden height. press opens a gesture, move queues points, and the move timer folds them into
 * runs for applyMove, which clamps the position and reports it through a hook. release picks a
 * fling, a tap on empty space or nothing. The fling timer feeds made-up points into the same
 * queue, so drag and fling share one path, while the wheel calls applyMove directly.
 */
#include "ui/controls/ScrollPhysics.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollPhysics::ScrollPhysics(Clock &clock, QObject *ctx)
    : m_clock(clock), m_moveTimer(clock.createTimer(ctx)), m_flingTimer(clock.createTimer(ctx))
{
    SetYCarpan(2.5);
    m_sonmovezaman = m_clock.nowMs();
    m_konumzaman = m_clock.nowMs();
    m_moveTimer->setHandler([this] { onMoveTimer(); });
    m_flingTimer->setHandler([this] { onFlingTimer(); });
    // Both timers exist from the start, switched off; the fling timer keeps its interval.
    m_moveTimer->start(scroll::MoveTimerMs);
    m_moveTimer->stop();
    m_flingTimer->start(scroll::FlingTimerStartMs);
    m_flingTimer->stop();
}

ScrollPhysics::~ScrollPhysics()
{
    // The hooks go first, so nothing after this can call back into an owner that is being
    // destroyed.
    m_hooks = {};
    stopAll();
}

void ScrollPhysics::SetYCarpan(double deger)
{
    m_ycarpan = deger;
    m_threshold = RoundToInt(scroll::FlingDistanceFactor * deger);
}

// Stores p unclamped and reports it even when it is unchanged; keeping it in range is left to the
// callers and to syncBar.
void ScrollPhysics::setPosition(double p)
{
    m_position = p;
    if (m_hooks.positionChanged)
        m_hooks.positionChanged(m_position);
}

ScrollPhysics::BarState ScrollPhysics::barState() const
{
    BarState s;
    if (m_boxH >= m_contentH)
        return s;
    s.visible = true;
    s.maximum = m_contentH - m_boxH;
    s.value = std::abs(m_position);
    return s;
}

ScrollPhysics::BarState ScrollPhysics::syncBar()
{
    double p = m_position;
    if (p < 0) {
        // The empty space below the content's end: at position -800, with a box of 300 and content
        // of 1000, it is 100, and the position goes back to -700.
        const double space = std::abs(p) + m_boxH - m_contentH;
        if (space > 0)
            p += space;
    }
    if (p > 0)
        p = 0;
    if (m_boxH >= m_contentH)
        p = 0;
    // The hook hears of real corrections only, so a sync with nothing to correct does not set off
    // another position change.
    if (p != m_position)
        setPosition(p);
    return barState();
}

void ScrollPhysics::press(double y)
{
    if (m_basildi)
        return;
    // Read before stopFling clears it: a press that catches a running fling must not count as a
    // tap in release.
    m_kayiyoduDurdurdum = m_flingTimer->isActive();
    stopFling();
    m_konumzaman = m_clock.nowMs();
    m_sonmovezaman = m_clock.nowMs();
    m_ilkBasilanY = y;
    m_pressY = y;
    m_suruklendi = false;
    m_basildi = true;
    m_oncekiY = y;
}

void ScrollPhysics::move(double x, double y)
{
    if (!m_basildi)
        return;
    // Stays set until the next press, even if the pointer returns to its start.
    if (std::abs(y - m_pressY) > scroll::DeadZone)
        m_suruklendi = true;
    if (m_oncekiY != -1)
        queuePoint(x, y, m_oncekiY);
    // The reference point advances only past the dead zone, so slow movement adds up instead of
    // being lost in steps too small to apply.
    if (std::abs(y - m_oncekiY) > scroll::DeadZone)
        m_oncekiY = y;
}

void ScrollPhysics::queuePoint(double x, double y, double oncekiY)
{
    m_points.push_back(MovePoint{x, y, oncekiY});
    // A running timer is not restarted, so a steady stream of moves cannot keep postponing its
    // tick. During a drain onMoveTimer takes care of the restart.
    if (!m_timerdayim && !m_moveTimer->isActive())
        m_moveTimer->start(scroll::MoveTimerMs);
}

// Joins neighbouring points of one direction into a single move. Steps 100 to 110, 110 to 120 and
// 120 to 105 become two moves, 100 to 120 and then 120 to 105, so the position changes twice, not
// three times.
void ScrollPhysics::onMoveTimer()
{
    m_moveTimer->stop();
    m_timerdayim = true;
    if (m_points.empty()) {
        m_timerdayim = false;
        return;
    }
    bool havePrev = false;
    int prevDir = 0;
    double runAnchor = 0, prevY = 0;
    while (!m_points.empty()) {
        const MovePoint p = m_points.front();
        m_points.pop_front();
        if ((m_basildi || m_flingTimer->isActive()) && m_hooks.checkPoint)
            m_hooks.checkPoint(p.x, p.y);
        const int dir = p.oncekiY > p.y ? 1 : 2;
        if (!havePrev) {
            runAnchor = p.oncekiY;
        } else if (dir != prevDir) {
            applyMove(runAnchor, prevY, true);
            runAnchor = p.oncekiY;
        }
        havePrev = true;
        prevDir = dir;
        prevY = p.y;
    }
    applyMove(runAnchor, prevY, true);
    // The hook run by the last applyMove may have queued new points; they wait for another tick.
    if (!m_points.empty())
        m_moveTimer->start(scroll::MoveTimerMs);
    m_timerdayim = false;
}

void ScrollPhysics::applyMove(double anchor, double y, bool fromTimer)
{
    // Points still queued when the press has ended without a fling are dropped here; wheel moves
    // need neither.
    if (fromTimer && !(m_basildi || m_flingTimer->isActive()))
        return;
    // The most negative position allowed; zero or more means the content fits and there is nothing
    // to scroll.
    const double lowest = m_boxH - m_contentH;
    if (lowest >= 0)
        return;
    const double d = y - anchor;
    if (std::abs(d) <= scroll::DeadZone)
        return;
    double p = m_position + d;
    if (p > 0) {
        p = 0;
        stopFling();
    } else if (p < lowest) {
        p = lowest;
        stopFling();
    }
    setPosition(p);
    const qint64 now = m_clock.nowMs();
    // After a pause the flick distance is measured from here, so the travel before the pause does
    // not count towards a fling.
    if (now - m_sonmovezaman > scroll::FlingWindowMs) {
        m_konumzaman = now - scroll::FlingWindowMs;
        m_ilkBasilanY = y;
    }
    m_sonmovezaman = now;
}

ScrollPhysics::ReleaseOutcome ScrollPhysics::release(double y, bool rowPressed)
{
    m_basildi = false;
    ReleaseOutcome out = ReleaseOutcome::None;
    const double dist = std::abs(m_ilkBasilanY - y);
    const qint64 now = m_clock.nowMs();
    if (dist > m_threshold && now - m_konumzaman < scroll::FlingWindowMs && m_contentH > m_boxH) {
        bool start;
        if (m_ilkBasilanY > y) {
            // More than 3 pixels must remain in the fling's direction. With a box of 300 and
            // content of 1000, position -696 can still fling upwards, -697 cannot.
            m_otoicinYon = 1;
            start = std::abs(m_position) + m_boxH + 3 < m_contentH;
        } else {
            m_otoicinYon = 2;
            start = m_position + 3 < 0;
        }
        if (start) {
            m_otoicinSay = 0;
            // Clears leftover drag points, which would otherwise mix with the fling's own; it also
            // stops the fling timer, so it has to come before the start below.
            stopAll();
            chooseSpeed(RoundToInt(dist));
            m_flingTimer->start(scroll::FlingFirstIntervalMs);
            out = ReleaseOutcome::FlingStarted;
        } else {
            out = ReleaseOutcome::FlingRefused;
        }
    } else if (!rowPressed && !m_suruklendi && std::abs(m_pressY - y) <= scroll::DeadZone && !m_kayiyoduDurdurdum) {
        // Measured from the press itself: a long drag with a pause (which restarts the flick
        // measurement at the pointer) is not a tap, nor is a drag that came back to its start.
        out = ReleaseOutcome::TapOnEmpty;
    }
    m_oncekiY = -1;
    m_kayiyoduDurdurdum = false;
    return out;
}

// Ends the press without a tap or a fling; a fling already running goes on.
void ScrollPhysics::leave()
{
    m_basildi = false;
    m_oncekiY = -1;
    m_kayiyoduDurdurdum = false;
}

// Each full unit of distance beyond the threshold raises the speed one step, up to the fourth: an
// excess of 120 with a unit of 50 gives index 3.
void ScrollPhysics::chooseSpeed(int D)
{
    const int unit = std::max(1, RoundToInt(scroll::SpeedUnitFactor * m_ycarpan));
    const int q = std::abs(D - m_threshold) / unit;
    m_speedIndex = std::clamp(q + 1, 1, 4);
    const double speed = scroll::Speeds[m_speedIndex - 1];
    // Speed divided by deceleration is about the number of ticks, so the growth of the interval
    // spreads some 100 ms over the fling. Speed 40 with deceleration 2 would add 5 per tick.
    m_intervalArtis = RoundToInt(100.0 / (speed / scroll::Deceleration));
}

void ScrollPhysics::onFlingTimer()
{
    const int speed = scroll::Speeds[m_speedIndex - 1];
    // The step shrinks with each tick already made; at zero or below the fling is over, and the
    // hook gets interval 0.
    const int step = RoundToInt(m_ycarpan * (speed - scroll::Deceleration * m_otoicinSay));
    if (step <= 0) {
        m_flingTimer->stop();
        if (m_hooks.flingTick)
            m_hooks.flingTick(step, 0);
        return;
    }
    // A made-up drag of step pixels, starting 3 pixels inside the bottom edge for an upward fling
    // and inside the top edge for a downward one.
    if (m_otoicinYon == 1)
        queuePoint(5, m_boxH - 3 - step, m_boxH - 3);
    else
        queuePoint(5, 3 + step, 3);
    ++m_otoicinSay;
    int next = m_flingTimer->interval() + m_intervalArtis;
    if (next >= scroll::FlingIntervalCapMs + 1)
        next = scroll::FlingIntervalCapMs;
    m_flingTimer->stop();
    m_flingTimer->start(next);
    if (m_hooks.flingTick)
        m_hooks.flingTick(step, next);
}

void ScrollPhysics::wheel(int angleDelta)
{
    if (m_flingTimer->isActive())
        return;
    // A notch is 120 units. Fine wheel deltas collect here until they pass the dead zone, and the
    // rounding remainder is kept: 10.4 moves 10 and leaves 0.4.
    m_wheelAcc += angleDelta * scroll::WheelPixelsPerNotch / 120.0;
    const int px = RoundToInt(m_wheelAcc);
    if (std::abs(px) <= scroll::DeadZone)
        return;
    m_wheelAcc -= px;
    // Positive: the content moves down, towards the top.
    applyMove(40, 40 + px, false);
}

void ScrollPhysics::stopAll()
{
    m_flingTimer->stop();
    m_moveTimer->stop();
    m_points.clear();
    m_timerdayim = false;
}

void ScrollPhysics::toTop()
{
    stopAll();
    setPosition(0);
}

} // namespace ui
