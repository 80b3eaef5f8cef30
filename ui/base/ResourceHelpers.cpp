/*
 * Finds compiled-in files by short name and reads them, and converts pictures in memory. The
 * functions that load or copy a resource go through ResourcePath() first and take an empty path as
 * not found. Failure is told by false or an empty result, and only SaveResourceToFile() and
 * BitmapToJpegStream() also log it.
 */
#include "ui/base/ResourceHelpers.h"

#include "ui/UiLog.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

QString ResourcePath(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // A full path is checked exactly as given, with no endings tried.
    if (name.startsWith(QLatin1String(":/")))
        return QFile::exists(name) ? name : QString();
    // The order decides between files of the same name, folder before ending: with both ":/data/a"
    // and ":/images/a.png" present, "a" finds ":/images/a.png".
    static const char *const folders[] = {":/images/", ":/data/", ":/"};
    static const char *const endings[] = {"", ".png", ".svg", ".jpg", ".jpeg"};
    for (const char *folder : folders) {
        for (const char *ending : endings) {
            const QString path = QLatin1String(folder) + name + QLatin1String(ending);
            if (QFile::exists(path))
                return path;
        }
    }
    return QString();
}

bool LoadResourceIntoImage(const QString &name, QImage &image)
{
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // Asked before read(), so that a picture reported as too large is refused before its pixels
    // are decoded. A side of 8192 passes and 8193 does not.
    const QSize size = reader.size();
    constexpr int kMaxSide = 8192;
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
        return false;
    QImage loaded;
    if (!reader.read(&loaded) || loaded.isNull())
        return false;
    image = loaded;
    return true;
}

bool SaveResourceToFile(const QString &name, const QString &fileName)
{
    constexpr qint64 kEnBuyuk = 16 * 1024 * 1024;
    const QString path = ResourcePath(name);
    if (path.isEmpty() || fileName.isEmpty()) {
        qCWarning(lcUi) << "a resource to be written to a file was not found:" << name;
        return false;
    }
    QFile kaynak(path);
    // The size is checked before reading because read() below stops at the limit, and a larger
    // file would be cut short without an error.
    if (!kaynak.open(QIODevice::ReadOnly) || kaynak.size() > kEnBuyuk) {
        qCWarning(lcUi) << "the resource" << name << "could not be read for writing to a file";
        return false;
    }
    const QByteArray veri = kaynak.read(kEnBuyuk);
    QSaveFile hedef(fileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A failed open
    // or short write skips commit(), so an existing target keeps its old content.
    if (!hedef.open(QIODevice::WriteOnly) || hedef.write(veri) != veri.size() || !hedef.commit()) {
        qCWarning(lcUi) << "the resource" << name << "could not be written to a file:" << hedef.errorString();
        return false;
    }
    return true;
}

QString LoadStyleBookFromResource(const QString &name)
{
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void MakeCornerColourTransparent(QImage &bitmap, bool topLeft)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    // This format holds each pixel as one 32-bit QRgb with alpha not multiplied in, which the cast
    // of scanLine() below relies on.
    QImage img = bitmap.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    // Taken before the loop, which overwrites the corner pixel too. The comparison is exact and
    // includes alpha, so a shade one step away stays.
    const QRgb ref = topLeft ? img.pixel(0, 0) : img.pixel(w - 1, h - 1);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x] == ref)
                line[x] = 0;
        }
    }
    bitmap = img;
}

QByteArray ImageToPng(const QImage &image)
{
    QByteArray png;
    if (image.isNull())
        return png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    // A failed encode may already have put bytes in the buffer, so they are dropped to keep the
    // empty result meaning failure.
    if (!image.save(&tampon, "PNG"))
        png.clear();
    return png;
}
TStreamPtr BitmapToJpegStream(const QImage &bitmap, int quality)
{
    TStreamPtr stream = makeStream();
    if (bitmap.isNull())
        return stream;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    // JPEG has no alpha: flatten onto the format the codec takes.
    if (!writer.write(bitmap.convertToFormat(QImage::Format_RGB32))) {
        qCWarning(lcUi) << "a picture could not be encoded as JPEG:" << writer.errorString();
        return stream;
    }
    stream->write(bytes.constData(), size_t(bytes.size()));
    // Rewound so that reading starts at the first byte of the picture.
    stream->seek(0);
    return stream;
}
