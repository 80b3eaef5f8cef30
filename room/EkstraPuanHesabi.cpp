/*
 * Converts an extra-points balance into score or fewer abandoned games, then formats the result as
 * a preview.
 */
#include "room/EkstraPuanHesabi.h"

TEkstraPuanSonucu ComputeExtraPointsConversion(int32_t ozelPuan, bool tamami, bool puana, uint32_t kacilan)
{
    TEkstraPuanSonucu s;
    const int32_t B = tamami ? ozelPuan : ozelPuan / 2;
    if (puana) {
        s.mumkun = true;
        s.deger = B / 4;
        // Charges whole units, leaving the remainder in the balance: half of 30 is 15, giving 3
        // for 12 points.
        s.kullanilan = s.deger * 4;
        return s;
    }
    if (kacilan == 0)
        return s;
    s.mumkun = true;
    // 64 bits hold both signed B and the full uint32_t range, so the cap compares correctly.
    int64_t v = B / 8;
    if (v > int64_t(kacilan))
        v = int64_t(kacilan);
    s.deger = int32_t(v);
    s.kullanilan = s.deger * 8;
    return s;
}

QString EkstraPuanOnizleme(int32_t ozelPuan, const TEkstraPuanSonucu &s, const std::function<QString(int)> &uiText)
{
    if (!s.mumkun)
        return QStringLiteral("--");
    const QString ayrac = QStringLiteral(": ");
    const QString bosluk = QStringLiteral("  ");
    return uiText(568) + ayrac + QString::number(ozelPuan) + bosluk + uiText(569) + ayrac + QString::number(s.deger)
           + bosluk + uiText(570) + ayrac + QString::number(int64_t(ozelPuan) - s.kullanilan);
}
