/*
 * Serialises camera frames and the camera-state flag into byte arrays, each built in a fresh
 * buffer. An empty frame result tells the caller to send nothing.
 */
#include "camera/KameraPaketleri.h"

#include "camera/CameraLog.h"
#include "common/MemoryStream.h"
#include "protocol/WireEncoding.h"

#include <algorithm>

QByteArray KareGonderPaketi(uint8_t kod, const TiletisimdekilerListe &izleyenler, const QByteArray &jpg)
{
    const int adet = std::min<int>(int(izleyenler.size()), kamera::kEnFazlaIzleyici);
    if (adet == 0 || jpg.isEmpty() || jpg.size() > kamera::kEnBuyukKareBayt)
        return QByteArray();
    TMemoryStream s;
    s.reserve(size_t(2 + adet * 16 + 4 + jpg.size()));
    s.writeU8(kod);
    s.writeU8(uint8_t(adet));
    for (int i = 0; i < adet; ++i)
        WriteByteLengthString(izleyenler[i].Nick, s);
    s.writeI32(int32_t(jpg.size()));
    s.write(jpg.constData(), size_t(jpg.size()));
    // A frame can pass the JPEG limit and still be too long here: 60000 bytes of JPEG plus 6 for
    // code, count and length leave 5514 for the nicks.
    if (kod == kamera::kMsnKare && s.size() > size_t(kamera::kMsnEnBuyukYuk)) {
        qCWarning(lcCamera) << "a messenger camera frame of" << s.size() << "bytes does not fit its framing";
        return QByteArray();
    }
    return s.toByteArray();
}

QByteArray MsnKameraDurumPaketi(bool var)
{
    QByteArray b;
    b.append(char(kamera::kMsnKameraDurum));
    b.append(char(var ? 1 : 0));
    return b;
}
