#include "ui/controls/ScrollPhysics.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollPhysics::ScrollPhysics(Clock &clock, QObject *ctx)
    : clock_(clock), moveTimer_(clock.createTimer(ctx)), flingTimer_(clock.createTimer(ctx))
{
    SetYCarpan(2.5);
    sonmovezaman_ = clock_.nowMs();
    konumzaman_ = clock_.nowMs();
    moveTimer_->setHandler([this] { onMoveTimer(); });
    flingTimer_->setHandler([this] { onFlingTimer(); });
    // Both timers exist from the start, switched off; the fling timer keeps its interval.
    moveTimer_->start(scroll::MoveTimerMs);
    moveTimer_->stop();
    flingTimer_->start(scroll::FlingTimerStartMs);
    flingTimer_->stop();
}

ScrollPhysics::~ScrollPhysics()
{
    hooks_ = {};
    stopAll();
}

void ScrollPhysics::SetYCarpan(double deger)
{
    ycarpan_ = deger;
    threshold_ = RoundToInt(scroll::FlingDistanceFactor * deger);
}

void ScrollPhysics::setPosition(double p)
{
    position_ = p;
    if (hooks_.positionChanged)
        hooks_.positionChanged(position_);
}

ScrollPhysics::BarState ScrollPhysics::barState() const
{
    BarState s;
    if (boxH_ >= contentH_)
        return s;
    s.visible = true;
    s.maximum = contentH_ - boxH_;
    s.value = std::abs(position_);
    return s;
}

ScrollPhysics::BarState ScrollPhysics::syncBar()
{
    double p = position_;
    if (p < 0) {
        const double space = std::abs(p) + boxH_ - contentH_;
        if (space > 0)
            p += space;
    }
    if (p > 0)
        p = 0;
    if (boxH_ >= contentH_)
        p = 0;
    if (p != position_)
        setPosition(p);
    return barState();
}

void ScrollPhysics::press(double y)
{
    if (basildi_)
        return;
    kayiyoduDurdurdum_ = flingTimer_->isActive();
    stopFling();
    konumzaman_ = clock_.nowMs();
    sonmovezaman_ = clock_.nowMs();
    ilkBasilanY_ = y;
    pressY_ = y;
    basildi_ = true;
    oncekiY_ = y;
}

void ScrollPhysics::move(double x, double y)
{
    if (!basildi_)
        return;
    if (oncekiY_ != -1)
        queuePoint(x, y, oncekiY_);
    if (std::abs(y - oncekiY_) > scroll::DeadZone)
        oncekiY_ = y;
}

void ScrollPhysics::queuePoint(double x, double y, double oncekiY)
{
    points_.push_back(MovePoint{x, y, oncekiY});
    if (!timerdayim_ && !moveTimer_->isActive())
        moveTimer_->start(scroll::MoveTimerMs);
}

void ScrollPhysics::onMoveTimer()
{
    moveTimer_->stop();
    timerdayim_ = true;
    if (points_.empty()) {
        timerdayim_ = false;
        return;
    }
    bool havePrev = false;
    int prevDir = 0;
    double runAnchor = 0, prevY = 0;
    while (!points_.empty()) {
        const MovePoint p = points_.front();
        points_.pop_front();
        if ((basildi_ || flingTimer_->isActive()) && hooks_.checkPoint)
            hooks_.checkPoint(p.x, p.y);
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
    if (!points_.empty())
        moveTimer_->start(scroll::MoveTimerMs);
    timerdayim_ = false;
}

void ScrollPhysics::applyMove(double anchor, double y, bool fromTimer)
{
    if (fromTimer && !(basildi_ || flingTimer_->isActive()))
        return;
    const double lowest = boxH_ - contentH_;
    if (lowest >= 0)
        return;
    const double d = y - anchor;
    if (std::abs(d) <= scroll::DeadZone)
        return;
    double p = position_ + d;
    if (p > 0) {
        p = 0;
        stopFling();
    } else if (p < lowest) {
        p = lowest;
        stopFling();
    }
    setPosition(p);
    const qint64 now = clock_.nowMs();
    if (now - sonmovezaman_ > scroll::FlingWindowMs) {
        konumzaman_ = now - scroll::FlingWindowMs;
        ilkBasilanY_ = y;
    }
    sonmovezaman_ = now;
}

ScrollPhysics::ReleaseOutcome ScrollPhysics::release(double y, bool rowPressed)
{
    basildi_ = false;
    ReleaseOutcome out = ReleaseOutcome::None;
    const double dist = std::abs(ilkBasilanY_ - y);
    const qint64 now = clock_.nowMs();
    if (dist > threshold_ && now - konumzaman_ < scroll::FlingWindowMs && contentH_ > boxH_) {
        bool start;
        if (ilkBasilanY_ > y) {
            otoicinYon_ = 1;
            start = std::abs(position_) + boxH_ + 3 < contentH_;
        } else {
            otoicinYon_ = 2;
            start = position_ + 3 < 0;
        }
        if (start) {
            otoicinSay_ = 0;
            stopAll();
            chooseSpeed(RoundToInt(dist));
            flingTimer_->start(scroll::FlingFirstIntervalMs);
            out = ReleaseOutcome::FlingStarted;
        } else {
            out = ReleaseOutcome::FlingRefused;
        }
    } else if (!rowPressed && std::abs(pressY_ - y) <= scroll::DeadZone && !kayiyoduDurdurdum_) {
        // Measured from the press itself: a long drag with a pause (which restarts the flick
        // measurement at the pointer) is not a tap.
        out = ReleaseOutcome::TapOnEmpty;
    }
    oncekiY_ = -1;
    kayiyoduDurdurdum_ = false;
    return out;
}

void ScrollPhysics::leave()
{
    basildi_ = false;
    oncekiY_ = -1;
    kayiyoduDurdurdum_ = false;
}

void ScrollPhysics::chooseSpeed(int D)
{
    const int unit = std::max(1, RoundToInt(scroll::SpeedUnitFactor * ycarpan_));
    const int q = std::abs(D - threshold_) / unit;
    speedIndex_ = std::clamp(q + 1, 1, 4);
    const double speed = scroll::Speeds[speedIndex_ - 1];
    intervalArtis_ = RoundToInt(100.0 / (speed / scroll::Deceleration));
}

void ScrollPhysics::onFlingTimer()
{
    const int speed = scroll::Speeds[speedIndex_ - 1];
    const int step = RoundToInt(ycarpan_ * (speed - scroll::Deceleration * otoicinSay_));
    if (step <= 0) {
        flingTimer_->stop();
        if (hooks_.flingTick)
            hooks_.flingTick(step, 0);
        return;
    }
    if (otoicinYon_ == 1)
        queuePoint(5, boxH_ - 3 - step, boxH_ - 3);
    else
        queuePoint(5, 3 + step, 3);
    ++otoicinSay_;
    int next = flingTimer_->interval() + intervalArtis_;
    if (next >= scroll::FlingIntervalCapMs + 1)
        next = scroll::FlingIntervalCapMs;
    flingTimer_->stop();
    flingTimer_->start(next);
    if (hooks_.flingTick)
        hooks_.flingTick(step, next);
}

void ScrollPhysics::wheel(int angleDelta)
{
    if (flingTimer_->isActive())
        return;
    wheelAcc_ += angleDelta * scroll::WheelPixelsPerNotch / 120.0;
    const int px = RoundToInt(wheelAcc_);
    if (std::abs(px) <= scroll::DeadZone)
        return;
    wheelAcc_ -= px;
    // Positive: the content moves down, towards the top.
    applyMove(40, 40 + px, false);
}

void ScrollPhysics::stopAll()
{
    flingTimer_->stop();
    moveTimer_->stop();
    points_.clear();
    timerdayim_ = false;
}

void ScrollPhysics::toTop()
{
    stopAll();
    setPosition(0);
}

} // namespace ui
