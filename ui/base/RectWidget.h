#pragma once

#include "ui/base/AlphaColor.h"

#include <QWidget>

namespace ui {

// A painted rectangle: fill (solid or vertical gradient, or none), outline, corner radius on
// all or only the top corners, and an opacity for the whole shape. Children are drawn over it.
class RectWidget : public QWidget
{
    Q_OBJECT
public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15, TopCorners = 3 };

    explicit RectWidget(QWidget *parent = nullptr);

    void setFillColor(AlphaColor c);
    AlphaColor fillColor() const { return fill_; }
    void setFillEnabled(bool on);           // false: the shape shows no fill ("kind none")
    bool fillEnabled() const { return fillOn_; }
    // A vertical gradient from top to bottom; replaces the solid fill until cleared.
    void setGradient(AlphaColor top, AlphaColor bottom);
    // A gradient from colour a at point bas to colour b at point son, both relative to the shape
    // (0,0 top left, 1,1 bottom right).
    void setGradient(AlphaColor a, AlphaColor b, QPointF bas, QPointF son);
    bool gradientOn() const { return gradientOn_; }
    AlphaColor gradientStartColor() const { return gradTop_; }
    AlphaColor gradientEndColor() const { return gradBottom_; }
    QPointF gradientStart() const { return gradBas_; }
    QPointF gradientEnd() const { return gradSon_; }
    void clearGradient();

    void setStroke(AlphaColor c, qreal width); // width 0: no outline
    AlphaColor strokeColor() const { return stroke_; }
    qreal strokeWidth() const { return strokeWidth_; }

    void setCornerRadius(qreal rx, qreal ry, int corners = AllCorners);
    qreal cornerRadiusX() const { return rx_; }
    qreal cornerRadiusY() const { return ry_; }
    int corners() const { return corners_; }

    void setOpacity(qreal o);               // 0..1, applies to the fill and outline
    qreal opacity() const { return opacity_; }

    // The colour a person sees in the middle of the shape (for tests): the fill or, with no
    // fill, fully transparent.
    AlphaColor visibleFill() const { return fillOn_ ? fill_ : colors::Null; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AlphaColor fill_ = colors::White;
    bool fillOn_ = true;
    bool gradientOn_ = false;
    AlphaColor gradTop_ = 0, gradBottom_ = 0;
    QPointF gradBas_{0, 0}, gradSon_{0, 1};
    AlphaColor stroke_ = colors::Black;
    qreal strokeWidth_ = 0;
    qreal rx_ = 0, ry_ = 0;
    int corners_ = AllCorners;
    qreal opacity_ = 1.0;
};

} // namespace ui
