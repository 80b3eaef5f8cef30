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
    const QString &text() const { return m_text; }

    void setFontSize(qreal pixelSize);      // rounded half to even, at least 1
    int fontSize() const { return m_font.pixelSize(); }
    void setBold(bool on);
    void setLabelFont(const QFont &f);      // takes family, style and pixel size
    const QFont &labelFont() const { return m_font; }

    void setColor(AlphaColor c);
    AlphaColor color() const { return m_color; }

    // Qt::AlignLeft / AlignHCenter / AlignRight combined with AlignTop / AlignVCenter / AlignBottom.
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return m_align; }
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wrap; }
    void setElide(bool on);                 // a line too long ends in an ellipsis
    void setPadding(const QMarginsF &m);    // space between the edge and the text
    QMarginsF padding() const { return m_padding; }
    void setHitTest(bool on);
    bool hitTest() const;

    // Width of the text in the label's font (one line), padding included.
    int textWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int w) const override;
    // Whether the whole text shows at the label's present size: one line that needs no ellipsis,
    // or (wrapping) every line within the label's width and height.
    bool metinSigiyor() const;

    QAccessible::Role erisimRolu() const override { return QAccessible::StaticText; }
    QString erisimAdi() const override { return m_text; }
    bool erisimYapragi() const override { return true; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QFont m_font;
    AlphaColor m_color = colors::Black;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wrap = false;
    bool m_elide = false;
    QMarginsF m_padding;
};

} // namespace ui
