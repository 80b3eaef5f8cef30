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
    if (kod == kamera::kMsnKare && s.size() > size_t(kamera::kMsnEnBuyukYuk)) {
        qCWarning(lcCamera) << "a messenger camera frame of" << s.size() << "bytes does not fit its framing";
        return QByteArray();
    }
    return s.toByteArray();
}

std::optional<TGelenKare> GelenKareOku(const QByteArray &govde)
{
    try {
        TMemoryStream s(govde);
        TGelenKare k;
        k.nick = ReadByteLengthString(s);
        const int32_t uzunluk = s.readI32();
        if (uzunluk <= 0)
            return std::nullopt;
        if (uzunluk > kamera::kEnBuyukKareBayt || size_t(uzunluk) > s.remaining()) {
            qCWarning(lcCamera) << "a camera frame with length" << uzunluk << "dropped";
            return std::nullopt;
        }
        k.jpg = QByteArray(reinterpret_cast<const char *>(s.data() + s.position()), uzunluk);
        return k;
    } catch (const EStreamError &e) {
        qCWarning(lcCamera) << "a short camera frame packet dropped:" << e.what();
        return std::nullopt;
    }
}

QByteArray MsnKameraDurumPaketi(bool var)
{
    QByteArray b;
    b.append(char(kamera::kMsnKameraDurum));
    b.append(char(var ? 1 : 0));
    return b;
}

std::optional<TMsnKameraDurumu> MsnKameraDurumOku(const QByteArray &govde)
{
    try {
        TMemoryStream s(govde);
        TMsnKameraDurumu d;
        d.nick = ReadByteLengthString(s);
        d.durum = s.readU8();
        return d;
    } catch (const EStreamError &e) {
        qCWarning(lcCamera) << "a short camera state packet dropped:" << e.what();
        return std::nullopt;
    }
}
