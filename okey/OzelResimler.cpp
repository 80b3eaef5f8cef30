/*
 * Builds the resource names of the 101 table's score marks and side buttons and creates one
 * picture object for each. The constructor and kaynakAdlari walk the same button and state ranges,
 * so the listed names match the pictures held.
 */
#include "okey/OzelResimler.h"

namespace {
bool aralikta(int n, int durum)
{
    return n >= 1 && n <= T101_51_OzelResimler::kButonSayisi && durum >= 1
           && durum <= T101_51_OzelResimler::kDurumSayisi;
}
} // namespace

QString T101_51_OzelResimler::butonResimAdi(int n, int durum)
{
    if (!aralikta(n, durum))
        return QString();
    return QStringLiteral("b%1_%2").arg(n).arg(durum);
}

QStringList T101_51_OzelResimler::kaynakAdlari()
{
    QStringList r{QStringLiteral("seriacti"), QStringLiteral("ciftacti")};
    for (int n = 1; n <= kButonSayisi; ++n)
        for (int d = 1; d <= kDurumSayisi; ++d)
            r << butonResimAdi(n, d);
    return r;
}

T101_51_OzelResimler::T101_51_OzelResimler(IOkeyFacade *altYapi)
    : seriActi(altYapi, QStringLiteral("seriacti")), ciftActi(altYapi, QStringLiteral("ciftacti"))
{
    for (int n = 1; n <= kButonSayisi; ++n)
        for (int d = 1; d <= kDurumSayisi; ++d)
            butonlar[size_t(n)][size_t(d)] = OkeyResim(altYapi, butonResimAdi(n, d));
}

const OkeyResim &T101_51_OzelResimler::buton(int n, int durum) const
{
    // The result is a reference, so the empty picture has to outlive the call; one static object
    // serves each out-of-range request.
    static const OkeyResim bos;
    if (!aralikta(n, durum))
        return bos;
    return butonlar[size_t(n)][size_t(durum)];
}
