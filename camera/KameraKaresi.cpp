/*
 * Converts camera pictures to JPEG bytes and received bytes back to pictures. Neither direction
 * keeps state, and both answer unusable input with an empty value that the caller has to test for.
 */
#include "camera/KameraKaresi.h"

#include "camera/CameraLog.h"
#include "camera/KameraTurleri.h"
#include "ui/base/AgResmi.h"
#include "ui/base/ResourceHelpers.h"

#include <QPainter>

#include <vector>

QByteArray KareJpegKodla(const QImage &resim, int w, int h, int kalite)
{
    if (resim.isNull() || w <= 0 || h <= 0)
        return QByteArray();
    QImage hedef;
    // A picture already at frame size is passed on without resampling. Any other is stretched, so
    // 320 x 180 put into 160 x 120 loses its proportions.
    if (resim.width() == w && resim.height() == h)
        hedef = resim;
    else
        hedef = resim.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The toolkit's one JPEG encoder.
    const TStreamPtr jpg = BitmapToJpegStream(hedef, kalite);
    if (!jpg || jpg->size() == 0) {
        qCWarning(lcCamera) << "a camera frame could not be encoded as JPEG";
        return QByteArray();
    }
    const std::vector<uint8_t> &bayt = jpg->bytes();
    return QByteArray(reinterpret_cast<const char *>(bayt.data()), qsizetype(bayt.size()));
}

QImage KameraKaresiniCoz(const TMemoryStream &jpg)
{
    // Checked before the decoder runs: 60000 bytes still pass, 60001 do not.
    if (jpg.size() == 0 || jpg.size() > size_t(kamera::kEnBuyukKareBayt))
        return QImage();
    TAgResmiSinirlari sinir;
    sinir.enBuyuk = QSize(640, 480);
    sinir.bellekMb = 8;
    return AgResminiCoz(jpg, sinir);
}
