#pragma once

#include "ui/base/AlphaColor.h"
#include "ui/base/Erisilebilirlik.h"

#include <QFont>
#include <QMarginsF>
#include <QWidget>

namespace ui {

// A text label that paints its text as plain text only (markup in the text is shown as it is),
// so texts from the network or other users are safe in it. Font size is in pixels. Not
// hit-testable by default: presses reach the control below it. To assistive technology it is
// static text named by its text.
class LabelWidget : public QWidget, public IErisilebilir
{
    Q_OBJECT
public:
    explicit LabelWidget(QWidget *parent = nullptr);
    explicit LabelWidget(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return text_; }

    void setFontSize(qreal pixelSize);      // rounded half to even, at least 1
    int fontSize() const { return font_.pixelSize(); }
    void setBold(bool on);
    bool bold() const { return font_.bold(); }
    void setItalic(bool on);
    bool italic() const { return font_.italic(); }
    void setFontFamily(const QString &family);
    void setLabelFont(const QFont &f);      // takes family, style and pixel size
    const QFont &labelFont() const { return font_; }

    void setColor(AlphaColor c);
    AlphaColor color() const { return color_; }

    // Qt::AlignLeft / AlignHCenter / AlignRight combined with AlignTop / AlignVCenter / AlignBottom.
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return align_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap_; }
    void setElide(bool on);                 // a line too long ends in an ellipsis
    void setPadding(const QMarginsF &m);    // space between the edge and the text
    QMarginsF padding() const { return padding_; }
    void setOpacity(qreal o);
    qreal opacity() const { return opacity_; }
    void setHitTest(bool on);
    bool hitTest() const;

    // Width of the text in the label's font (one line), padding included.
    int textWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    bool hasHeightForWidth() const override { return wrap_; }
    int heightForWidth(int w) const override;

    QAccessible::Role erisimRolu() const override { return QAccessible::StaticText; }
    QString erisimAdi() const override { return text_; }
    bool erisimYapragi() const override { return true; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString text_;
    QFont font_;
    AlphaColor color_ = colors::Black;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap_ = false;
    bool elide_ = false;
    QMarginsF padding_;
    qreal opacity_ = 1.0;
};

} // namespace ui
