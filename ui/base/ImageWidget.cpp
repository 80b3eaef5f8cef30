/*
 * Holds either a finished pixmap or a function that will draw it, and paints the pixmap in the
 * chosen wrap mode. Setting or clearing the picture drops the other form, and both painting and
 * pixmap() first go through bekleyeniCiz, which turns a waiting function into the pixmap.
 */
#include "ui/base/ImageWidget.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace ui {

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent)
{
    if (parent)
        show(); // visible from creation, also inside a parent that is already shown
}

// The copy shares its pixels with img and selects the overload below.
void ImageWidget::setImage(const QImage &img) { setImage(QImage(img)); }

void ImageWidget::setImage(QImage &&img)
{
    m_cizici = nullptr;
    m_pixmap = img.isNull() ? QPixmap() : QPixmap::fromImage(std::move(img));
    m_name.clear();
    update();
}

void ImageWidget::setImageDrawer(std::function<QImage(const QSize &piksel)> cizici)
{
    m_pixmap = QPixmap();
    m_cizici = std::move(cizici);
    m_name.clear();
    update();
}

void ImageWidget::clear()
{
    m_cizici = nullptr;
    m_pixmap = QPixmap();
    m_name.clear();
    update();
}

const QPixmap &ImageWidget::pixmap() const
{
    bekleyeniCiz();
    return m_pixmap;
}

void ImageWidget::bekleyeniCiz() const
{
    if (!m_cizici)
        return;
    // Taken out of the member before the call, so it runs once even if its result is null, and a
    // nested pixmap() call cannot start it again.
    const auto cizici = std::move(m_cizici);
    m_cizici = nullptr;
    // A 100 x 40 control at a ratio of 1.5 asks for 150 x 60. A later resize scales that pixmap.
    const QSize piksel = (QSizeF(size()) * devicePixelRatioF()).toSize();
    QImage img = cizici(piksel);
    m_pixmap = img.isNull() ? QPixmap() : QPixmap::fromImage(std::move(img));
}

bool ImageWidget::loadByName(const QString &name, bool fromCache, ImageSource *source)
{
    ImageSource &src = source ? *source : defaultImageSource();
    QImage img = src.image(name, fromCache);
    const bool bulundu = !img.isNull();
    setImage(std::move(img));
    // Must follow setImage, which clears the name; it is kept even when nothing was found.
    m_name = name;
    return bulundu;
}

void ImageWidget::setWrapMode(WrapMode m)
{
    m_mode = m;
    update();
}

void ImageWidget::setOpacity(qreal o)
{
    m_opacity = std::clamp<qreal>(o, 0, 1);
    update();
}

void ImageWidget::setHitTest(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

bool ImageWidget::hitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

void ImageWidget::paintEvent(QPaintEvent *)
{
    bekleyeniCiz();
    if (m_pixmap.isNull() || m_opacity <= 0 || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setOpacity(m_opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    switch (m_mode) {
    case WrapMode::Stretch:
        p.drawPixmap(r, m_pixmap, m_pixmap.rect());
        break;
    case WrapMode::Fit: {
        QSizeF s = m_pixmap.size();
        // A 200 x 100 picture in a 100 x 100 control becomes 100 x 50, drawn from y = 25.
        s.scale(r.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), m_pixmap, m_pixmap.rect());
        break;
    }
    case WrapMode::Center:
        // A picture larger than the control gets a negative offset and is cut evenly on opposite
        // sides.
        p.drawPixmap(QPointF(r.center().x() - m_pixmap.width() / 2.0, r.center().y() - m_pixmap.height() / 2.0), m_pixmap);
        break;
    case WrapMode::Tile:
        p.drawTiledPixmap(rect(), m_pixmap);
        break;
    }
}

} // namespace ui
