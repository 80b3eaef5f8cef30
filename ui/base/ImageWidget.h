#pragma once

#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageSource.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ui {

// A picture control: stretched to its bounds (the default), fitted keeping the aspect ratio,
// centred at its own size, or tiled; with an opacity. Not hit-testable means presses pass to
// the widget below (the parent). To assistive technology a picture is a graphic (named where a
// screen gives it a name); picture buttons derived from it describe themselves.
class ImageWidget : public QWidget, public IErisilebilir
{
    Q_OBJECT
public:
    enum class WrapMode { Stretch, Fit, Center, Tile };

    explicit ImageWidget(QWidget *parent = nullptr);

    void setImage(const QImage &img);
    // Takes the picture over: an image shared with nobody becomes the pixmap without a copy.
    void setImage(QImage &&img);
    // The picture is drawn by `cizici` when the control is first painted (or its picture is first
    // asked for), at the control's size in device pixels then: a vector picture is sharpest and
    // cheapest at the size it is shown, and its drawing (text in it loads the fonts) waits until
    // the window is up. A null result leaves the control without a picture. Main thread.
    void setImageDrawer(std::function<QImage(const QSize &piksel)> cizici);
    void clear();
    // Loads by resource name from the given source (or the default source); a missing name
    // leaves the picture empty. Returns whether a picture was found.
    bool loadByName(const QString &name, bool fromCache = true, ImageSource *source = nullptr);
    const QPixmap &pixmap() const;
    // True too while a picture waits to be drawn (setImageDrawer).
    bool hasImage() const { return !m_pixmap.isNull() || bool(m_cizici); }
    QString imageName() const { return m_name; } // the last name loaded, empty for direct pictures

    void setWrapMode(WrapMode m);
    WrapMode wrapMode() const { return m_mode; }
    void setOpacity(qreal o);
    void setHitTest(bool on);
    bool hitTest() const;

    QAccessible::Role erisimRolu() const override { return QAccessible::Graphic; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // Draws a waiting picture now (without asking for another paint).
    void bekleyeniCiz() const;

    mutable QPixmap m_pixmap;
    mutable std::function<QImage(const QSize &)> m_cizici;
    QString m_name;
    WrapMode m_mode = WrapMode::Stretch;
    qreal m_opacity = 1.0;
};

} // namespace ui
