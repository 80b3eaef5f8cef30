#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace ui {

// Where controls get pictures named by resource name. The shell installs its image cache as
// the default source; tests install a MapImageSource. A missing name gives a null image.
class ImageSource
{
public:
    virtual ~ImageSource() = default;
    virtual QImage image(const QString &name, bool fromCache) = 0;
};

// The program's own resources, found by LoadResourceIntoImage. Nothing found gives a null image.
class ResourceImageSource : public ImageSource
{
public:
    QImage image(const QString &name, bool fromCache) override;
};

// Pictures held in memory by name (tests, generated placeholders). Counts its requests.
class MapImageSource : public ImageSource
{
public:
    void insert(const QString &name, const QImage &img) { m_images.insert(name, img); }
    QImage image(const QString &name, bool fromCache) override;
    int requestCount(const QString &name) const { return m_requests.value(name); }
    int cachedRequestCount() const { return m_cachedRequests; }

private:
    QHash<QString, QImage> m_images;
    QHash<QString, int> m_requests;
    int m_cachedRequests = 0;
};

// The source used where a control is given no loader of its own. Never null: without an
// installed one it is a ResourceImageSource. The caller keeps ownership of what it installs
// (pass nullptr to go back to the resources).
ImageSource &defaultImageSource();
void setDefaultImageSource(ImageSource *source);

// A plain picture for tests and placeholders: a filled rectangle with an optional letter.
QImage makePlaceholderImage(int w, int h, quint32 argb, const QString &letter = QString());

} // namespace ui
