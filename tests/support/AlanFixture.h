#pragma once

// A plain opening area with the own rack and piles; the fixture is the area's table (drawn,
// online and on turn unless a test says otherwise), recording balloons, packets and penalties.

#include "okey_core/OkeyTexts.h"
#include "okey_core/manager/AcmaAlaniModel.h"
#include "tests/support/KayitliAcmaAlaniBaglami.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using Bytes = std::vector<uint8_t>;

inline QString T(int n) { return OkeyMessageText(n, 1); }

struct AlanFixture : KayitliAcmaAlaniBaglami
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel raf{OT101, &piles};
    IstakaModel bilgisayar{OT101, &piles};
    acma::AcmaAlaniModel m{OT101, &piles, *this};

    // Indicator black 2: the okey is black 3.
    static constexpr TRakamRenk kOkey{3, 2};

    AlanFixture()
    {
        piles.YerdekiCekilecekTaslaraEkle({2, 2}, false);
        piles.YerdekiCekilecekTaslaraEkle({9, 4}, true);
        raf.yerlesimAyarla(rackGeometrySabit(20));
        bilgisayar.yerlesimAyarla(rackGeometrySabit(20));
        cektim = true;
        online = true;
        m.setBenimIstakam(&raf);
    }

    static TileId ekle(IstakaModel &r, TRakamRenk v, int satir = -1, int sutun = -1)
    {
        OkeyTile t = OkeyTile::make(v);
        t.ters = v == kOkey;
        if (satir > 0) {
            EXPECT_TRUE(r.BuSatirSutunaTasiKoy(satir, sutun, t));
            return t.id;
        }
        EXPECT_TRUE(r.BosYereTasEkle(t).gecerli());
        return t.id;
    }
    TileId ekle(TRakamRenk v) { return ekle(raf, v); }
    // A rack tile laid at a drop cell; returns the refusal text (0 when laid).
    int at(TileId id, int sutun, int satir, IstakaModel *r = nullptr)
    {
        int hata = 0;
        const bool ok = m.AcmaAlaninaAtProc(r ? *r : raf, id, sutun, satir, hata);
        EXPECT_EQ(ok, hata == 0);
        return ok ? 0 : hata;
    }
    // An earlier meld: tiles lying on the area that were not laid this turn.
    void erkenPer(int satir, int sutun, std::initializer_list<TRakamRenk> taslar)
    {
        for (TRakamRenk v : taslar)
            ASSERT_NE(m.AcmaAlaniTasiOlustur(false, sutun++, satir, v, v == kOkey), nullptr);
    }
    // Tiles laid this turn straight onto cells.
    void buTur(int satir, int sutun, std::initializer_list<TRakamRenk> taslar)
    {
        for (TRakamRenk v : taslar) {
            const OkeyTile *t = m.AcmaAlaniTasiOlustur(true, sutun++, satir, v, v == kOkey);
            ASSERT_NE(t, nullptr);
            m.OTurAcilanlaraEkle(t->id);
        }
    }
    TRakamRenk hucre(int sutun, int satir) const
    {
        const OkeyTile *t = m.TasVer(sutun, satir);
        return t ? t->deger() : kTasYok;
    }
    // Tiles conserved: rack + area.
    int toplamTas() const { return raf.TasSayisiVer() + m.tasSayisi(); }
};
