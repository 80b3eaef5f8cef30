/*
 * Paints one shape from stored settings: setters keep a value and ask for a repaint, and
 * paintEvent() builds a single path with roundedPath(), fills it and then draws the outline along
 * it. While m_gradientOn is set the gradient is used instead of m_fill, which is kept for when the
 * gradient is cleared. m_fillOn governs both kinds of fill, so setting a gradient does not turn a
 * disabled fill back on.
 */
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
    if (m_fill == c)
        return;
    m_fill = c;
    update();
}

void RectWidget::setFillEnabled(bool on)
{
    if (m_fillOn == on)
        return;
    m_fillOn = on;
    update();
}

void RectWidget::setGradient(AlphaColor top, AlphaColor bottom)
{
    m_gradientOn = true;
    m_gradTop = top;
    m_gradBottom = bottom;
    // Both points are written again because the other overload may have left a different direction
    // in them.
    m_gradBas = QPointF(0, 0);
    m_gradSon = QPointF(0, 1);
    update();
}

void RectWidget::setGradient(AlphaColor a, AlphaColor b, QPointF bas, QPointF son)
{
    m_gradientOn = true;
    m_gradTop = a;
    m_gradBottom = b;
    m_gradBas = bas;
    m_gradSon = son;
    update();
}

void RectWidget::clearGradient()
{
    m_gradientOn = false;
    update();
}

void RectWidget::setStroke(AlphaColor c, qreal width)
{
    m_stroke = c;
    // A negative width becomes 0, which paintEvent() takes as no outline.
    m_strokeWidth = std::max<qreal>(0, width);
    update();
}

void RectWidget::setCornerRadius(qreal rx, qreal ry, int corners)
{
    m_rx = std::max<qreal>(0, rx);
    m_ry = std::max<qreal>(0, ry);
    m_corners = corners;
    update();
}

void RectWidget::setOpacity(qreal o)
{
    m_opacity = std::clamp<qreal>(o, 0, 1);
    update();
}

static QPainterPath roundedPath(const QRectF &r, qreal rx, qreal ry, int corners)
{
    QPainterPath p;
    // Radii stop at half a side, so that opposite corners cannot overlap: 15 by 15 on a 40 by 20
    // rectangle becomes 15 by 10.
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
    // The path runs clockwise from the top edge. A square corner gets an offset of 0, so the two
    // lines meet in the corner itself and no arc is added.
    p.moveTo(l + (tl ? rx : 0), t);
    p.lineTo(rt - (tr ? rx : 0), t);
    // Qt counts arc angles anticlockwise from three o'clock, so 90 starts at the top of the
    // ellipse and a sweep of -90 goes clockwise to its right side. Each later corner starts a
    // quarter turn further on.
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
    if (m_opacity <= 0)
        return;
    // A fully transparent outline counts as none, so it does not shrink the fill either.
    const bool hasStroke = m_strokeWidth > 0 && qAlpha(m_stroke) != 0;
    if (!m_fillOn && !hasStroke)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_rx > 0 || m_ry > 0);
    p.setOpacity(m_opacity);
    // The pen is centred on the path, so the path moves in by half its width to keep the outline
    // inside the widget: width 4 on 100 by 50 gives a rectangle of 96 by 46 at (2,2).
    const qreal half = hasStroke ? m_strokeWidth / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    const QPainterPath path = roundedPath(r, m_rx, m_ry, m_corners);
    if (m_fillOn) {
        if (m_gradientOn) {
            // Maps a relative point onto the inset rectangle, so with that same example (0,1)
            // becomes (2,48).
            const auto nokta = [&r](QPointF o) {
                return QPointF(r.left() + o.x() * r.width(), r.top() + o.y() * r.height());
            };
            QLinearGradient g(nokta(m_gradBas), nokta(m_gradSon));
            g.setColorAt(0, toQColor(m_gradTop));
            g.setColorAt(1, toQColor(m_gradBottom));
            p.fillPath(path, g);
        } else {
            p.fillPath(path, toQColor(m_fill));
        }
    }
    if (hasStroke) {
        p.setPen(QPen(toQColor(m_stroke), m_strokeWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

} // namespace ui
