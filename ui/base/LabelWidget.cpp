/*
 * Measures and paints one piece of text from a stored font, colour, alignment and padding. Setters
 * that can change the measured size call updateGeometry(), so that a layout asks sizeHint() or
 * heightForWidth() again, and then update(); colour, alignment and elision only repaint. The
 * measuring methods and paintEvent() must go on using the same m_font and m_padding, or the size
 * reported no longer matches what is drawn.
 */
#include "ui/base/LabelWidget.h"

#include "common/Rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ui {

LabelWidget::LabelWidget(QWidget *parent) : QWidget(parent)
{
    // Set in pixels from the start, because fontSize() and the fallback in setLabelFont() read
    // pixelSize(), which is -1 for a font sized in points.
    m_font.setPixelSize(12);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (parent)
        show(); // visible from creation, also inside a parent that is already shown
}

LabelWidget::LabelWidget(const QString &text, QWidget *parent) : LabelWidget(parent) { m_text = text; }

void LabelWidget::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    updateGeometry();
    update();
    // Must follow the assignment, since erisimAdi() returns m_text.
    erisimAdiDegisti(this);
}

void LabelWidget::setFontSize(qreal pixelSize)
{
    m_font.setPixelSize(std::max(1, RoundToInt(pixelSize)));
    updateGeometry();
    update();
}

void LabelWidget::setBold(bool on)
{
    m_font.setBold(on);
    updateGeometry();
    update();
}

void LabelWidget::setLabelFont(const QFont &f)
{
    // A font sized in points reports -1 here and takes over the label's present size: a 10 point
    // font given to a 12 pixel label is shown at 12 pixels.
    const int px = f.pixelSize() > 0 ? f.pixelSize() : m_font.pixelSize();
    m_font = f;
    m_font.setPixelSize(px);
    updateGeometry();
    update();
}

void LabelWidget::setColor(AlphaColor c)
{
    m_color = c;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}

void LabelWidget::setWordWrap(bool on)
{
    m_wrap = on;
    updateGeometry();
    update();
}

void LabelWidget::setElide(bool on)
{
    m_elide = on;
    update();
}

void LabelWidget::setPadding(const QMarginsF &m)
{
    m_padding = m;
    updateGeometry();
    update();
}

void LabelWidget::setHitTest(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

bool LabelWidget::hitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

int LabelWidget::textWidth() const
{
    QFontMetrics fm(m_font);
    // Adding 0.999 before the cut to int rounds fractional padding up: 2.25 on both sides is 4.5
    // and counts as 5.
    return fm.horizontalAdvance(m_text) + int(m_padding.left() + m_padding.right() + 0.999);
}

QSize LabelWidget::sizeHint() const
{
    QFontMetrics fm(m_font);
    return QSize(textWidth(), fm.height() + int(m_padding.top() + m_padding.bottom() + 0.999));
}

int LabelWidget::heightForWidth(int w) const
{
    QFontMetrics fm(m_font);
    // Padding wider than w still leaves one pixel to wrap in: w 10 with 8 on both sides gives 1,
    // not -6.
    const int inner = std::max(1, int(w - m_padding.left() - m_padding.right()));
    const QRect r = fm.boundingRect(QRect(0, 0, inner, 100000), int(m_align) | Qt::TextWordWrap, m_text);
    return r.height() + int(m_padding.top() + m_padding.bottom() + 0.999);
}

bool LabelWidget::metinSigiyor() const
{
    if (m_text.isEmpty())
        return true;
    QFontMetrics fm(m_font);
    // The room left is rounded down, the opposite of sizeHint(): width 100 with padding 2.25 on
    // both sides leaves 95.
    const int w = int(width() - m_padding.left() - m_padding.right());
    const int h = int(height() - m_padding.top() - m_padding.bottom());
    if (!m_wrap)
        return fm.horizontalAdvance(m_text) <= w && fm.height() <= h;
    const QRect b = fm.boundingRect(QRect(0, 0, std::max(1, w), 100000), int(m_align) | Qt::TextWordWrap, m_text);
    return b.width() <= w && b.height() <= h;
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter p(this);
    p.setFont(m_font);
    p.setPen(toQColor(m_color));
    const QRectF r = QRectF(rect()).marginsRemoved(m_padding);
    int flags = int(m_align);
    if (m_wrap) {
        flags |= Qt::TextWordWrap;
        p.drawText(r, flags, m_text);
        return;
    }
    QString shown = m_text;
    // Reached only without wrapping, so m_elide has no effect on wrapped text.
    if (m_elide)
        shown = QFontMetrics(m_font).elidedText(m_text, Qt::ElideRight, int(r.width()));
    p.drawText(r, flags | Qt::TextSingleLine, shown);
}

} // namespace ui
