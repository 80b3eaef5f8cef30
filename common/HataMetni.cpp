#include "common/HataMetni.h"

#include <cstring>

namespace {

// strerror_r comes in two forms: the GNU one returns the text (in the buffer or a static one),
// the POSIX one fills the buffer and returns 0 on success.
const char *metniAl(const char *metin, const char *) { return metin; }
const char *metniAl(int sonuc, const char *tampon) { return sonuc == 0 ? tampon : nullptr; }

} // namespace

std::string HataMetni(int hata)
{
    char tampon[256] = {};
    const char *metin = metniAl(::strerror_r(hata, tampon, sizeof tampon), tampon);
    if (!metin || !*metin)
        return "error " + std::to_string(hata);
    return metin;
}
