/*
 * Looks a status text up in a constant table with one row per language and one column per text
 * number.
 */
#include "messenger/MessengerDurumMetinleri.h"

#include <array>

namespace {

constexpr int kMetinSayisi = 9;

const std::array<std::array<const char16_t *, kMetinSayisi>, 2> kMetinler = {{
    {u"Online", u"Offline", u"Dışarıda", u"Meşgul", u"Mesaj Almıyor",
     u"Sizinle kameralı iletişim kurmak istiyor", u"Kameralı iletişim kuruldu", u"Kameralı iletişim kopartıldı",
     u"Mesajınız var"},
    {u"Online", u"Offline", u"Outside", u"Busy", u"Does not receive messages", u"Want to communicate with the camera",
     u"Camera connection has been established", u"Camera connection has been closed", u"You have got message"},
}};

} // namespace

QString GetMessengerStatusText(int number, int language)
{
    // Both numbers count from 1 and the table from 0, so this check must precede the subtraction:
    // number 3 in language 2 reads row 1, column 2, "Outside".
    if (number < 1 || number > kMetinSayisi || language < 1 || language > 2)
        return {};
    return QString::fromUtf16(kMetinler[size_t(language - 1)][size_t(number - 1)]);
}
