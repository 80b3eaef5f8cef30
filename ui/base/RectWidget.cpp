#include "ui/base/RectWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {

RectWidget::RectWidget(QWidget *parent) : QWidget(parent)
{
    if (parent)
        show(); // visible from creation, also inside a parent that is already shown
}

void RectWidget::setFillColor(AlphaColor c)
{
    if (fill_ == c)
        return;
    fill_ = c;
    update();
}

void RectWidget::setFillEnabled(bool on)
{
    if (fillOn_ == on)
        return;
    fillOn_ = on;
    update();
}

void RectWidget::setGradient(AlphaColor top, AlphaColor bottom)
{
    gradientOn_ = true;
    gradTop_ = top;
    gradBottom_ = bottom;
    gradBas_ = QPointF(0, 0);
    gradSon_ = QPointF(0, 1);
    update();
}

void RectWidget::setGradient(AlphaColor a, AlphaColor b, QPointF bas, QPointF son)
{
    gradientOn_ = true;
    gradTop_ = a;
    gradBottom_ = b;
    gradBas_ = bas;
    gradSon_ = son;
    update();
}

void RectWidget::clearGradient()
{
    gradientOn_ = false;
    update();
}

void RectWidget::setStroke(AlphaColor c, qreal width)
{
    stroke_ = c;
    strokeWidth_ = std::max<qreal>(0, width);
    update();
}

void RectWidget::setCornerRadius(qreal rx, qreal ry, int corners)
{
    rx_ = std::max<qreal>(0, rx);
    ry_ = std::max<qreal>(0, ry);
    corners_ = corners;
    update();
}

void RectWidget::setOpacity(qreal o)
{
    opacity_ = std::clamp<qreal>(o, 0, 1);
    update();
}

static QPainterPath roundedPath(const QRectF &r, qreal rx, qreal ry, int corners)
{
    QPainterPath p;
    rx = std::min(rx, r.width() / 2);
    ry = std::min(ry, r.height() / 2);
    if (rx <= 0 || ry <= 0 || corners == 0) {
        p.addRect(r);
        return p;
    }
    if (corners == RectWidget::AllCorners) {
        p.addRoundedRect(r, rx, ry);
        return p;
    }
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    const bool tl = corners & RectWidget::TopLeft, tr = corners & RectWidget::TopRight;
    const bool bl = corners & RectWidget::BottomLeft, br = corners & RectWidget::BottomRight;
    p.moveTo(l + (tl ? rx : 0), t);
    p.lineTo(rt - (tr ? rx : 0), t);
    if (tr)
        p.arcTo(QRectF(rt - 2 * rx, t, 2 * rx, 2 * ry), 90, -90);
    p.lineTo(rt, b - (br ? ry : 0));
    if (br)
        p.arcTo(QRectF(rt - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    p.lineTo(l + (bl ? rx : 0), b);
    if (bl)
        p.arcTo(QRectF(l, b - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    p.lineTo(l, t + (tl ? ry : 0));
    if (tl)
        p.arcTo(QRectF(l, t, 2 * rx, 2 * ry), 180, -90);
    p.closeSubpath();
    return p;
}

void RectWidget::paintEvent(QPaintEvent *)
{
    if (opacity_ <= 0)
        return;
    const bool hasStroke = strokeWidth_ > 0 && qAlpha(stroke_) != 0;
    if (!fillOn_ && !hasStroke)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, rx_ > 0 || ry_ > 0);
    p.setOpacity(opacity_);
    const qreal half = hasStroke ? strokeWidth_ / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    const QPainterPath path = roundedPath(r, rx_, ry_, corners_);
    if (fillOn_) {
        if (gradientOn_) {
            const auto nokta = [&r](QPointF o) {
                return QPointF(r.left() + o.x() * r.width(), r.top() + o.y() * r.height());
            };
            QLinearGradient g(nokta(gradBas_), nokta(gradSon_));
            g.setColorAt(0, toQColor(gradTop_));
            g.setColorAt(1, toQColor(gradBottom_));
            p.fillPath(path, g);
        } else {
            p.fillPath(path, toQColor(fill_));
        }
    }
    if (hasStroke) {
        p.setPen(QPen(toQColor(stroke_), strokeWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

} // namespace ui
