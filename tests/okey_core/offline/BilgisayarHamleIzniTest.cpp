// A computer seat makes only the moves a person's rules allow: each move that lays tiles is
// played first on copies of its rack and the opening area, and made only when the discard
// permission a person's discard goes through still lets a tile go (the whole seeded games are
// in OfflineRulesTest.cpp).

#include "okey_core/offline/BilgisayarKarari.h"
#include "okey_core/model/RackLayout.h"
#include "tests/support/KayitliAcmaAlaniBaglami.h"

#include <gtest/gtest.h>

#include <vector>

using namespace offline;

namespace {

// An online table's position: the indicator yellow 1 (the okey is yellow 2), the rack of the
// seat on turn and the opening area, whose table records what it is sent.
struct Konum
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel raf{OT101, &piles};
    KayitliAcmaAlaniBaglami masa;
    acma::AcmaAlaniModel alan{OT101, &piles, masa};

    Konum()
    {
        masa.online = true;
        piles.YerdekiCekilecekTaslaraEkle({1, 4}, false);
        piles.YerdekiCekilecekTaslaraEkle({9, 1}, false);
        piles.YerdekiCekilecekTaslaraEkle({8, 1}, true);
        raf.yerlesimAyarla(rackGeometrySabit(20));
    }
    // The tiles side by side on the upper row from cell `ilk`.
    void diz(int ilk, const std::vector<TRakamRenk> &taslar)
    {
        for (size_t i = 0; i < taslar.size(); ++i)
            ASSERT_TRUE(raf.BuSatirSutunaTasiKoy(1, ilk + int(i), OkeyTile::make(taslar[i])));
    }
    // A run of one colour laid in a row of the first run half (`buTur`: in this turn).
    void seri(int satir, uint8_t renk, int bas, int son, bool buTur)
    {
        for (int n = bas; n <= son; ++n) {
            const OkeyTile *t = alan.AcmaAlaniTasiOlustur(buTur, n, satir, {uint8_t(n), renk}, false);
            ASSERT_NE(t, nullptr);
            if (buTur)
                alan.OTurAcilanlaraEkle(t->id);
        }
    }
};

bool seriAc(IstakaModel &r, acma::AcmaAlaniModel &a) { return a.SeriAcProc(r); }

bool isle(IstakaModel &r, acma::AcmaAlaniModel &a)
{
    int hata = 0;
    bool okey = false;
    return a.IsleProc(r, hata, okey, true);
}

} // namespace

TEST(BilgisayarHamleIzni, AMoveIsMadeOnlyWhenADiscardThePermissionAllowsIsLeft)
{
    const AlisDurumu yerden{false, true, kTasYok};
    const AlisDurumu solSiyah4{true, false, {4, 2}};
    struct Durum
    {
        const char *ad;
        uint8_t acti;
        AlisDurumu alis;
        std::vector<TRakamRenk> raf;
        bool acilis; // this turn's opening of 101 with black 2..4 is on the area
        AlanHamlesi hamle;
        bool izin;
    };
    const std::vector<Durum> durumlar = {
        // The rack after a floor okey came back: a run of three with both okeys. Laying it
        // would leave its last tile refused on the rack and two tiles on the area.
        {"opened, the whole rack is one run", 1, yerden, {{1, 2}, {2, 4}, {2, 4}}, false, seriAc, false},
        {"opened, a run and a tile to spare", 1, yerden, {{1, 2}, {2, 4}, {2, 4}, kTasYok, {9, 3}}, false, seriAc,
         true},
        // Adding yellow 7 to the laid yellow 8..10 would leave only the black 4 just taken from
        // the left ("Yandan yeni çektiğiniz taşı yere atamazsınız!").
        {"opening with the left tile, only it stays", 0, solSiyah4, {{7, 4}, kTasYok, {4, 2}}, true, isle, false},
        {"opening with the left tile, another tile stays", 0, solSiyah4, {{7, 4}, kTasYok, {4, 2}, kTasYok, {12, 3}}, true,
         isle, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Konum k;
        k.masa.acti = d.acti;
        k.masa.cektim = d.alis.cekti();
        k.masa.soldan = d.alis.soldan;
        for (size_t i = 0; i < d.raf.size(); ++i)
            if (!(d.raf[i] == kTasYok))
                k.diz(int(i), {d.raf[i]});
        // Laid in earlier turns: yellow 8..10 and red 5..7.
        k.seri(4, 4, 8, 10, false);
        k.seri(5, 1, 5, 7, false);
        if (d.acilis) {
            k.seri(1, 1, 10, 13, true);
            k.seri(2, 3, 10, 13, true);
            k.seri(3, 2, 2, 4, true);
        }
        const int rafta = k.raf.TasSayisiVer(), alanda = k.alan.tasSayisi();
        EXPECT_EQ(AtisIzniKalir(k.raf, k.alan, d.acti, d.alis, d.hamle), d.izin);
        // The trial touches neither the rack nor the area, and tells the table nothing.
        EXPECT_EQ(k.raf.TasSayisiVer(), rafta);
        EXPECT_EQ(k.alan.tasSayisi(), alanda);
        EXPECT_TRUE(k.masa.paketler.empty());
        EXPECT_TRUE(k.masa.balonlar.isEmpty());
        // What the trial foresaw is what the move does on the table.
        d.hamle(k.raf, k.alan);
        EXPECT_FALSE(k.masa.paketler.empty());
        bool izinli = false;
        for (const OkeyTile &t : k.raf.TumTaslariVer(false))
            izinli = izinli || OyunOrtakModel::DiscardRefusal101(t.deger(), d.acti, d.alis, k.alan, k.raf) == 0;
        EXPECT_EQ(izinli, d.izin);
    }
}
