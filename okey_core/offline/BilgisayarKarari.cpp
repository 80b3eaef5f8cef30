#include "okey_core/offline/BilgisayarKarari.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/model/RackLayout.h"
#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/MasaModeli.h"

namespace offline {

namespace {
// Lays the seat's view into the models; false when a value is no tile.
bool kur(MasaModeli &m, const BilgisayarGorusu &g)
{
    CekilecekVeAtilanTaslarModel &p = m.piles();
    for (size_t i = 0; i < g.deste.size(); ++i)
        if (!p.YerdekiCekilecekTaslaraEkle(g.deste[i], i + 1 == g.deste.size()))
            return false;
    for (uint8_t s = 0; s < 4; ++s)
        for (TRakamRenk v : g.atilanlar[s])
            if (!p.OlusturAtilanTaslaraEkle(s, v))
                return false;
    IstakaModel &raf = m.raf(g.seat);
    raf.yerlesimAyarla(rackGeometrySabit(kBilgisayarRafHucre));
    const TRakamRenk okey = p.OkeyRakamRenkVer();
    for (TRakamRenk v : g.raf)
        if (!raf.BosYereTasEkle(OkeyTile::make(v, TTIstaka, buOkeyMi(v, okey))).gecerli())
            return false;
    return true;
}
} // namespace

bool BilgisayarSoldanAlsinMi(const BilgisayarGorusu &g)
{
    if (g.acti == 0 || g.seat > 3 || g.atilanlar[BirOncesiVer(g.seat)].empty())
        return false;
    MasaModeli m(g.tur == OT51 ? OT51 : OT101, false);
    if (!kur(m, g))
        return false;
    std::vector<OkeyTile> artanlar;
    return DecideTakeLeftDiscard(m.raf(g.seat), m.piles(), m.alan(), g.seat, g.acti, artanlar).alinsin();
}

std::optional<TRakamRenk> BilgisayarAtacagiTas(const BilgisayarGorusu &g)
{
    if (g.seat > 3 || g.raf.empty())
        return std::nullopt;
    MasaModeli m(g.tur == OT51 ? OT51 : OT101, false);
    if (!kur(m, g))
        return g.raf.front();
    IstakaModel &raf = m.raf(g.seat);
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artanlar;
    ArrangeRackBestMelds(raf, m.piles(), tamam, artanlar, eksik);
    const AtisSecimi s = AtilacakTasiSec(artanlar, raf, m.alan());
    if (!s.tas)
        return g.raf.front();
    return s.tas->deger();
}

} // namespace offline
