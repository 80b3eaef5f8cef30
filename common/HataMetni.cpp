#include "common/HataMetni.h"

#include <cstring>
#include <type_traits>

namespace {

// strerror_r comes in two forms: the GNU one returns the text (in the buffer or a static one),
// the POSIX one fills the buffer and returns 0 on success. Only the branch of the form the C
// library has is compiled.
template <typename Sonuc>
const char *metniAl(Sonuc sonuc, const char *tampon)
{
    if constexpr (std::is_integral_v<Sonuc>)
        return sonuc == 0 ? tampon : nullptr;
    else
        return sonuc;
}

} // namespace

std::string HataMetni(int hata)
{
    char tampon[256] = {};
    const char *metin = metniAl(::strerror_r(hata, tampon, sizeof tampon), tampon);
    if (!metin || !*metin)
        return "error " + std::to_string(hata);
    return metin;
}
