#include "camera/KameraKaresi.h"

#include "camera/CameraLog.h"
#include "camera/KameraTurleri.h"
#include "ui/base/AgResmi.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QByteArray KareJpegKodla(const QImage &resim, int w, int h, int kalite)
{
    if (resim.isNull() || w <= 0 || h <= 0)
        return QByteArray();
    QImage hedef;
    if (resim.width() == w && resim.height() == h)
        hedef = resim;
    else
        hedef = resim.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    if (!tampon.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter yazici(&tampon, "jpg");
    yazici.setQuality(kalite);
    if (!yazici.write(hedef)) {
        qCWarning(lcCamera) << "JPEG encoding failed:" << yazici.errorString();
        return QByteArray();
    }
    return bayt;
}

QImage KameraKaresiniCoz(const TMemoryStream &jpg)
{
    if (jpg.size() == 0 || jpg.size() > size_t(kamera::kEnBuyukKareBayt))
        return QImage();
    TAgResmiSinirlari sinir;
    sinir.enBuyuk = QSize(640, 480);
    sinir.bellekMb = 8;
    return AgResminiCoz(jpg, sinir);
}
