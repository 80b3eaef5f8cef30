#pragma once

// The extra-points conversion's arithmetic, without widgets: 1 point of score per 4 extra points
// or 1 abandoned game less per 8, from the whole balance or from half of it (every division
// truncates toward zero), and the preview line the dialog shows. Pure functions.

#include <QString>

#include <cstdint>
#include <functional>

struct TEkstraPuanSonucu
{
    bool mumkun = false; // false: fewer abandoned games while there are none
    int32_t deger = 0;   // V: points gained or abandoned games taken off
    int32_t kullanilan = 0; // U: extra points used
};

// ozelPuan: the balance; tamami: the whole balance (else half); puana: into score (else fewer
// abandoned games); kacilan: the user's abandoned games.
TEkstraPuanSonucu ComputeExtraPointsConversion(int32_t ozelPuan, bool tamami, bool puana, uint32_t kacilan);

// The preview line: "Ekstra P.: 30  Dönüşüm Değeri: 7  Kalan Ekstra P.: 2", or "--" when the
// conversion is not possible. uiText gives a UI text by number.
QString EkstraPuanOnizleme(int32_t ozelPuan, const TEkstraPuanSonucu &s, const std::function<QString(int)> &uiText);
