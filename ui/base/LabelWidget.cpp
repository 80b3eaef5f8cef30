#include "ui/base/LabelWidget.h"

#include "common/Rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ui {

LabelWidget::LabelWidget(QWidget *parent) : QWidget(parent)
{
    font_.setPixelSize(12);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (parent)
        show(); // visible from creation, also inside a parent that is already shown
}

LabelWidget::LabelWidget(const QString &text, QWidget *parent) : LabelWidget(parent) { text_ = text; }

void LabelWidget::setText(const QString &text)
{
    if (text_ == text)
        return;
    text_ = text;
    updateGeometry();
    update();
    erisimAdiDegisti(this);
}

void LabelWidget::setFontSize(qreal pixelSize)
{
    font_.setPixelSize(std::max(1, RoundToInt(pixelSize)));
    updateGeometry();
    update();
}

void LabelWidget::setBold(bool on)
{
    font_.setBold(on);
    updateGeometry();
    update();
}

void LabelWidget::setItalic(bool on)
{
    font_.setItalic(on);
    updateGeometry();
    update();
}

void LabelWidget::setFontFamily(const QString &family)
{
    font_.setFamily(family);
    updateGeometry();
    update();
}

void LabelWidget::setLabelFont(const QFont &f)
{
    const int px = f.pixelSize() > 0 ? f.pixelSize() : font_.pixelSize();
    font_ = f;
    font_.setPixelSize(px);
    updateGeometry();
    update();
}

void LabelWidget::setColor(AlphaColor c)
{
    color_ = c;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment a)
{
    align_ = a;
    update();
}

void LabelWidget::setWordWrap(bool on)
{
    wrap_ = on;
    updateGeometry();
    update();
}

void LabelWidget::setElide(bool on)
{
    elide_ = on;
    update();
}

void LabelWidget::setPadding(const QMarginsF &m)
{
    padding_ = m;
    updateGeometry();
    update();
}

void LabelWidget::setOpacity(qreal o)
{
    opacity_ = std::clamp<qreal>(o, 0, 1);
    update();
}

void LabelWidget::setHitTest(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

bool LabelWidget::hitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

int LabelWidget::textWidth() const
{
    QFontMetrics fm(font_);
    return fm.horizontalAdvance(text_) + int(padding_.left() + padding_.right() + 0.999);
}

QSize LabelWidget::sizeHint() const
{
    QFontMetrics fm(font_);
    return QSize(textWidth(), fm.height() + int(padding_.top() + padding_.bottom() + 0.999));
}

int LabelWidget::heightForWidth(int w) const
{
    QFontMetrics fm(font_);
    const int inner = std::max(1, int(w - padding_.left() - padding_.right()));
    const QRect r = fm.boundingRect(QRect(0, 0, inner, 100000), int(align_) | Qt::TextWordWrap, text_);
    return r.height() + int(padding_.top() + padding_.bottom() + 0.999);
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    if (text_.isEmpty() || opacity_ <= 0)
        return;
    QPainter p(this);
    p.setOpacity(opacity_);
    p.setFont(font_);
    p.setPen(toQColor(color_));
    const QRectF r = QRectF(rect()).marginsRemoved(padding_);
    int flags = int(align_);
    if (wrap_) {
        flags |= Qt::TextWordWrap;
        p.drawText(r, flags, text_);
        return;
    }
    QString shown = text_;
    if (elide_)
        shown = QFontMetrics(font_).elidedText(text_, Qt::ElideRight, int(r.width()));
    p.drawText(r, flags | Qt::TextSingleLine, shown);
}

} // namespace ui
