/*
 * Picks one text of a constant table by a number counted from 1 and a language code, and returns
 * it as a QString copy.
 */
#include "common/KameraMetinleri.h"

#include <array>

namespace {

struct TKameraMetni
{
    const char16_t *tr;
    const char16_t *en;
};

constexpr std::array<TKameraMetni, 9> kMetinler{{
    {u"Yön", u"Direction"},
    {u"Aç", u"Open"},
    {u"Kapat", u"Close"},
    {u"İletişimi Kapat", u"Close Connection"},
    {u"Filtreli", u"Filtered"},
    {u"Filtresiz", u"Unfiltered"},
    {u"Şikayet", u"Complain"},
    {u"İzle", u"Watch"},
    {u"Bilgisayarda donanım hızlandırıcı seçeneği kapalı", u"Hardware accelerator option turned off"},
}};

} // namespace

QString GetCameraUiText(int indis, int dil)
{
    // Tested before the subtraction, so 0 or a negative number never turns into a huge size_t; 9
    // reads row 8.
    if (indis < 1 || indis > int(kMetinler.size()) || (dil != 1 && dil != 2))
        return QString();
    const TKameraMetni &m = kMetinler[size_t(indis - 1)];
    return QString::fromUtf16(dil == 1 ? m.tr : m.en);
}
