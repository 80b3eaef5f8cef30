/*
 * Turns the bytes of a memory stream into a QImage through a QBuffer and a QImageReader fixed to
 * JPEG; each refusal comes back as a null image.
 */
#include "ui/base/AgResmi.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

QImage AgResminiCoz(const TMemoryStream &stream, const TAgResmiSinirlari &sinir)
{
    if (stream.size() == 0)
        return QImage();
    // A view of the bytes, not a copy.
    const QByteArray veri = QByteArray::fromRawData(reinterpret_cast<const char *>(stream.data()),
                                                    qsizetype(stream.size()));
    QBuffer tampon;
    tampon.setData(veri);
    if (!tampon.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader okuyucu;
    // With both kinds of detection off, the bytes cannot select another installed image plugin.
    okuyucu.setDecideFormatFromContent(false);
    okuyucu.setAutoDetectImageFormat(false);
    okuyucu.setFormat("jpeg");
    okuyucu.setDevice(&tampon);
    okuyucu.setAllocationLimit(sinir.bellekMb);
    // Takes the size from the header before decoding, so 5000x100 is refused under the default
    // 4096 limit.
    const QSize boyut = okuyucu.size();
    if (!boyut.isValid() || boyut.isEmpty() || boyut.width() > sinir.enBuyuk.width() ||
        boyut.height() > sinir.enBuyuk.height())
        return QImage();
    QImage resim;
    if (!okuyucu.read(&resim))
        return QImage();
    return resim;
}
