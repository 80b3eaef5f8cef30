#include "ui/base/ImageWidget.h"

#include <QPainter>

#include <algorithm>

namespace ui {

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent)
{
    if (parent)
        show(); // visible from creation, also inside a parent that is already shown
}

void ImageWidget::setImage(const QImage &img)
{
    pixmap_ = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
    name_.clear();
    update();
}

void ImageWidget::setPixmap(const QPixmap &pm)
{
    pixmap_ = pm;
    name_.clear();
    update();
}

void ImageWidget::clear()
{
    pixmap_ = QPixmap();
    name_.clear();
    update();
}

bool ImageWidget::loadByName(const QString &name, bool fromCache, ImageSource *source)
{
    ImageSource &src = source ? *source : defaultImageSource();
    const QImage img = src.image(name, fromCache);
    setImage(img);
    name_ = name;
    return !img.isNull();
}

void ImageWidget::setWrapMode(WrapMode m)
{
    mode_ = m;
    update();
}

void ImageWidget::setOpacity(qreal o)
{
    opacity_ = std::clamp<qreal>(o, 0, 1);
    update();
}

void ImageWidget::setHitTest(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

bool ImageWidget::hitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

void ImageWidget::paintEvent(QPaintEvent *)
{
    if (pixmap_.isNull() || opacity_ <= 0 || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setOpacity(opacity_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    switch (mode_) {
    case WrapMode::Stretch:
        p.drawPixmap(r, pixmap_, pixmap_.rect());
        break;
    case WrapMode::Fit: {
        QSizeF s = pixmap_.size();
        s.scale(r.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), pixmap_, pixmap_.rect());
        break;
    }
    case WrapMode::Center:
        p.drawPixmap(QPointF(r.center().x() - pixmap_.width() / 2.0, r.center().y() - pixmap_.height() / 2.0), pixmap_);
        break;
    case WrapMode::Tile:
        p.drawTiledPixmap(rect(), pixmap_);
        break;
    }
}

} // namespace ui
