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
    AlphaColor fillColor() const { return m_fill; }
    void setFillEnabled(bool on);           // false: the shape shows no fill ("kind none")
    bool fillEnabled() const { return m_fillOn; }
    // A vertical gradient from top to bottom; replaces the solid fill until cleared.
    void setGradient(AlphaColor top, AlphaColor bottom);
    // A gradient from colour a at point bas to colour b at point son, both relative to the shape
    // (0,0 top left, 1,1 bottom right).
    void setGradient(AlphaColor a, AlphaColor b, QPointF bas, QPointF son);
    bool gradientOn() const { return m_gradientOn; }
    AlphaColor gradientStartColor() const { return m_gradTop; }
    AlphaColor gradientEndColor() const { return m_gradBottom; }
    QPointF gradientStart() const { return m_gradBas; }
    QPointF gradientEnd() const { return m_gradSon; }
    void clearGradient();

    void setStroke(AlphaColor c, qreal width); // width 0: no outline
    qreal strokeWidth() const { return m_strokeWidth; }

    void setCornerRadius(qreal rx, qreal ry, int corners = AllCorners);
    int corners() const { return m_corners; }

    void setOpacity(qreal o);               // 0..1, applies to the fill and outline
    qreal opacity() const { return m_opacity; }

    // The colour a person sees in the middle of the shape (for tests): the fill or, with no
    // fill, fully transparent.
    AlphaColor visibleFill() const { return m_fillOn ? m_fill : colors::Null; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AlphaColor m_fill = colors::White;
    bool m_fillOn = true;
    bool m_gradientOn = false;
    AlphaColor m_gradTop = 0, m_gradBottom = 0;
    QPointF m_gradBas{0, 0}, m_gradSon{0, 1};
    AlphaColor m_stroke = colors::Black;
    qreal m_strokeWidth = 0;
    qreal m_rx = 0, m_ry = 0;
    int m_corners = AllCorners;
    qreal m_opacity = 1.0;
};

} // namespace ui
