#include "ui/controls/TapClassifier.h"

#include <cmath>
#include <limits>

namespace ui {

void TapClassifier::press(QPointF p)
{
    pressed_ = true;
    timeKnown_ = true;
    down_ = p;
    downMs_ = clock_->nowMs();
}

void TapClassifier::setPressedWithoutTime(QPointF p)
{
    pressed_ = true;
    timeKnown_ = false;
    down_ = p;
    downMs_ = 0;
}

bool TapClassifier::move(QPointF p)
{
    if (!pressed_)
        return false;
    const double dx = std::abs(p.x() - down_.x()), dy = std::abs(p.y() - down_.y());
    bool cancel = false;
    switch (kind_) {
    case TapKind::Button:
        break;
    case TapKind::ListElement:
    case TapKind::ChatLine:
        cancel = dy >= tap::CancelDistance;
        break;
    case TapKind::ScrollPicture:
        cancel = dx >= tap::CancelDistance || dy >= tap::CancelDistance;
        break;
    }
    if (cancel)
        pressed_ = false;
    return cancel;
}

TapResult TapClassifier::release(QPointF p)
{
    if (!pressed_)
        return TapResult::Cancelled;
    pressed_ = false;
    const qint64 held = timeKnown_ ? clock_->nowMs() - downMs_ : std::numeric_limits<qint64>::max();
    const double dx = std::abs(p.x() - down_.x()), dy = std::abs(p.y() - down_.y());
    switch (kind_) {
    case TapKind::Button:
        return TapResult::Tap;
    case TapKind::ListElement:
        return (held > tap::TapTimeMs || dy < tap::TapDistance) ? TapResult::Tap : TapResult::NoTap;
    case TapKind::ScrollPicture:
        return (held > tap::TapTimeMs || dy < tap::TapDistance || dx < tap::TapDistance) ? TapResult::Tap
                                                                                           : TapResult::NoTap;
    case TapKind::ChatLine:
        return held > tap::ChatLineTapTimeMs ? TapResult::Tap : TapResult::NoTap;
    }
    return TapResult::NoTap;
}

TapResult TapClassifier::classify(TapKind kind, QPointF down, const std::vector<QPointF> &moves, QPointF up,
                                  qint64 heldMs)
{
    FakeClock clock;
    TapClassifier c(kind, clock);
    c.press(down);
    for (const QPointF &m : moves)
        c.move(m);
    clock.advance(heldMs);
    return c.release(up);
}

} // namespace ui
