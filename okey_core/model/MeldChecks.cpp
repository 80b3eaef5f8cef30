#include "okey_core/model/MeldChecks.h"

#include <cstdlib>

bool setTesti(std::span<const TRakamRenk> ham, TRakamRenk okey)
{
    if (ham.size() < 3)
        return false;
    for (size_t i = 0; i < ham.size(); ++i) {
        if (buOkeyMi(ham[i], okey))
            continue;
        const TRakamRenk a = rakamRenkDegeri(ham[i], okey);
        for (size_t j = i + 1; j < ham.size(); ++j) {
            if (buOkeyMi(ham[j], okey))
                continue;
            const TRakamRenk b = rakamRenkDegeri(ham[j], okey);
            if (a.rakam != b.rakam || a.renk == b.renk)
                return false;
        }
    }
    return true;
}

namespace {

// Whether a run of `boy` cells whose cell 0 stands for the (unwrapped) number `bas` and that
// moves by `yon` (+1 up, -1 down) fits the numbers without a forbidden wrap.
bool seriSiniriUygun(int bas, int yon, int boy, TOkeyOyunTur tur)
{
    // Read the run from its low end upwards.
    const int son = bas + yon * (boy - 1);
    int lo = yon > 0 ? bas : son;
    // Shift by whole rounds of 13 so the low end lies in 1..13.
    lo = ((lo - 1) % 13 + 13) % 13 + 1;
    const int hi = lo + boy - 1;
    // Point rules: no wrap at all. Okey rules: 1 may follow 13 only as the high end.
    const int tavan = isPuanliTur(tur) ? 13 : 14;
    return hi <= tavan;
}

int mod13(int v) { return ((v - 1) % 13 + 13) % 13 + 1; }

} // namespace

TGrupTuru seriTesti(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur)
{
    const int boy = int(ham.size());
    if (boy < 2)
        return GrupYok;
    int ilk = 0;
    while (ilk < boy - 1 && buOkeyMi(ham[ilk], okey))
        ++ilk;
    if (ilk == boy - 1)
        return GrupYok;
    const TRakamRenk v0 = rakamRenkDegeri(ham[ilk], okey);
    if (!isRenkliTas(v0))
        return GrupYok;

    // Collect the non-okey tiles after the first and fix the direction from the first of them.
    int yon = 0; // 0 open, +1 up, -1 down
    for (int j = ilk + 1; j < boy; ++j) {
        if (buOkeyMi(ham[j], okey))
            continue;
        const TRakamRenk v = rakamRenkDegeri(ham[j], okey);
        if (v.renk != v0.renk || !isRenkliTas(v))
            return GrupYok;
        const int adim = j - ilk;
        const bool yukari = mod13(v0.rakam + adim) == v.rakam;
        const bool asagi = mod13(v0.rakam - adim) == v.rakam;
        if (yon == 0) {
            if (yukari)
                yon = 1;
            else if (asagi)
                yon = -1;
            else
                return GrupYok;
        } else if ((yon > 0 && !yukari) || (yon < 0 && !asagi)) {
            return GrupYok;
        }
    }

    // The number cell 0 stands for, unwrapped, in each direction.
    const auto uyar = [&](int y) { return seriSiniriUygun(v0.rakam - y * ilk, y, boy, tur); };
    if (yon > 0)
        return uyar(1) ? GrupSeriYukari : GrupYok;
    if (yon < 0)
        return uyar(-1) ? GrupSeriAsagi : GrupYok;
    // Direction open (one non-okey tile): upwards when it fits, else downwards.
    if (uyar(1))
        return GrupSeriYukari;
    if (uyar(-1))
        return GrupSeriAsagi;
    return GrupYok;
}

bool grupTuruVer(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur, int &xx)
{
    xx = GrupYok;
    const size_t boy = ham.size();
    if (boy == 0)
        return false;
    if (boy == 1) {
        xx = GrupTekOkey;
        return buOkeyMi(ham[0], okey);
    }
    if (boy == 2) {
        if (ham[0] == ham[1]) {
            xx = GrupIkiAyni;
            return true;
        }
        if (buOkeyMi(ham[0], okey) || buOkeyMi(ham[1], okey)) {
            xx = GrupIkiliOkeyli;
            return true;
        }
        return false;
    }
    if (setTesti(ham, okey)) {
        xx = GrupSet;
        return true;
    }
    const TGrupTuru s = seriTesti(ham, okey, tur);
    if (s != GrupYok) {
        xx = s;
        return true;
    }
    return false;
}

bool bitisGrubuUygunMu(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur)
{
    if (ham.empty())
        return false;
    if (ham.size() == 1)
        return buOkeyMi(ham[0], okey);
    if (ham.size() == 2)
        return ham[0] == ham[1] || buOkeyMi(ham[0], okey) || buOkeyMi(ham[1], okey);
    return setTesti(ham, okey) || seriTesti(ham, okey, tur) != GrupYok;
}
