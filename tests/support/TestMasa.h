#pragma once

// A table surface with a rack and the piles laid out as the game manager lays them.

#include "tests/support/FakeOkeyFacade.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/Tas.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

struct Masa
{
    FakeOkeyFacade f;
    QWidget yuzey;
    TTasResimler resimler{&f, false};
    TIstakaResimler istakaResimleri{&f};
    TCekilecekVeAtilanZeminler zeminler{&f};
    std::unique_ptr<TIstaka> istaka;
    std::unique_ptr<TCekilecekVeAtilanTaslar> yer;

    explicit Masa(TOkeyOyunTur tur = OT101)
    {
        yuzey.resize(f.W, f.H);
        istaka = std::make_unique<TIstaka>(tur, &yuzey, &istakaResimleri, &f, false);
        const float s = isPuanliTur(tur) ? 0.8f : 1.0f;
        yer = std::make_unique<TCekilecekVeAtilanTaslar>(tur, &yuzey, &f, istaka->getTasW() * s,
                                                         istaka->getTasH() * s, &zeminler, s);
        istaka->setPiles(&yer->model());
        yer->setYerelIstaka(istaka.get());
        // The layout the game manager uses: discard areas at 80 in from the sides, the
        // draw-pile slot left of the middle, the indicator to its right.
        const float tw = yer->getTasW(), th = yer->getTasH();
        const float aw = yer->AtilanlarAlan(0)->width(), ah = yer->AtilanlarAlan(0)->height();
        const float rafUst = istaka->geometri().Y;
        yer->AtilanlarAlanSetXY(1, 80, 14);
        yer->AtilanlarAlanSetXY(3, f.W - 80 - aw, 14);
        yer->AtilanlarAlanSetXY(2, 80, rafUst - 14 - ah);
        yer->AtilanlarAlanSetXY(0, f.W - 80 - aw, rafUst - 14 - ah);
        const float cy = (f.H - istaka->geometri().Height) / 2 - th / 2;
        const float cx = f.W / 2.0f - 5 - tw;
        yer->CekilenlerAlanSetX(1, cx);
        yer->CekilenlerAlanSetY(1, cy);
        yer->CekilenlerAlanSetX(0, cx + tw + 10);
        yer->CekilenlerAlanSetY(0, cy);
        yer->AtilanlarCekilenlerAlanSetVisible();
        yer->HedefIsikRecBoyutKonumAyarla();
    }
    // The piles are filled as the table's model fills them, and the piles view follows.
    void cekilecekEkle(TRakamRenk v, bool sonuncu)
    {
        yer->model().YerdekiCekilecekTaslaraEkle(v, sonuncu);
        yer->modeldenYenile(&resimler);
    }
    void atilanEkle(uint8_t seat, TRakamRenk v)
    {
        yer->model().OlusturAtilanTaslaraEkle(seat, v);
        yer->modeldenYenile(&resimler);
    }
    TTas *rafTasi(TRakamRenk v)
    {
        auto *t = new TTas(&yuzey, TTIstaka, float(istaka->getTasH()), 0, 0, v.rakam, v.renk, false, &resimler, 0);
        return t;
    }
    // Every rack tile rests at its cell's corner: the cell from its position is its cell.
    void yerlerTutarli()
    {
        const IstakaModel &m = istaka->model();
        for (int s = 1; s <= 2; ++s)
            for (int c = 0; c < m.hucreSayisi(); ++c) {
                TTas *t = istaka->TasVer(s, c);
                if (!m.TasVer(s, c)) {
                    EXPECT_EQ(t, nullptr);
                    continue;
                }
                ASSERT_NE(t, nullptr) << s << "," << c;
                EXPECT_EQ(istaka->TasOncekiKonumdanSatirSutunVer(t), (TSatirSutun{s, c}));
                const TNoktaSingle p = m.SatirSutunToEkranTasXY(s, c);
                EXPECT_FLOAT_EQ(t->posX(), p.X);
                EXPECT_FLOAT_EQ(t->posY(), p.Y);
            }
    }
    float hucreX(int c) const { return istaka->SatirSutunToEkranTasXY(1, c).X + istaka->getTasW() / 2.0f; }
    float hucreY(int s) const { return istaka->SatirSutunToEkranTasXY(s, 0).Y + istaka->getTasH() / 2.0f; }
};

