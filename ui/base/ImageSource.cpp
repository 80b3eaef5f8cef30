/*
 * Turns a picture name into a QImage, from the program's resources or from a map in memory. One
 * process-wide pointer decides which source callers of defaultImageSource get.
 */
#include "ui/base/ImageSource.h"

#include "ui/base/ResourceHelpers.h"

#include <QPainter>

namespace ui {

QImage ResourceImageSource::image(const QString &name, bool)
{
    if (name.isEmpty())
        return {};
    QImage img;
    if (!LoadResourceIntoImage(name, img))
        return {};
    return img;
}

QImage MapImageSource::image(const QString &name, bool fromCache)
{
    // Counted before the lookup, so a request for a missing name counts too.
    m_requests[name] += 1;
    if (fromCache)
        ++m_cachedRequests;
    return m_images.value(name);
}

namespace {
ImageSource *g_installed = nullptr;
}

ImageSource &defaultImageSource()
{
    static ResourceImageSource resources;
    // The installed source is held by a bare pointer, so it must be replaced or reset before it is
    // destroyed.
    return g_installed ? *g_installed : resources;
}

void setDefaultImageSource(ImageSource *source) { g_installed = source; }

QImage makePlaceholderImage(int w, int h, quint32 argb, const QString &letter)
{
    // A QImage of zero width or height is null and cannot be painted on, hence at least 1 x 1.
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgba(argb));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, w, h), w / 6.0, h / 6.0);
    if (!letter.isEmpty()) {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(qMax(6, h * 6 / 10));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, letter);
    }
    return img;
}

} // namespace ui
