#pragma once

// The rack scene the rack drawing test checks and the screenshot tool renders (okey_rack.png):
// the piles with an indicator and the four discard piles, rack groups (a run with the okey, a
// set, runs, a pair, a tile lit as fitting a laid meld, the false joker, a face-up okey), a few
// small opening-area tiles with one lit, and the value plaque over the rack's left end. Built on
// the main thread by its owner, the test or the tool.

#include "tests/support/TestMasa.h"

#include "okey/IstakaDegerGosterici.h"

#include <QColor>
#include <QPalette>

#include <memory>
#include <vector>

struct RafSahnesi
{
    static QColor kece() { return QColor(0x1F, 0x6B, 0x3A); }

    Masa m;
    TTasResimler kucuk{&m.f, true};
    std::vector<std::unique_ptr<TTas>> serili;
    std::unique_ptr<TIstakaDegerGosterici> deger;

    RafSahnesi()
    {
        m.yuzey.setAutoFillBackground(true);
        QPalette pal = m.yuzey.palette();
        pal.setColor(QPalette::Window, kece());
        m.yuzey.setPalette(pal);

        // Draw pile: indicator 6 blue (the okey is 7 blue) and 20 face-down tiles.
        m.cekilecekEkle({6, 3}, false);
        for (int i = 0; i < 20; ++i)
            m.cekilecekEkle({uint8_t(i % 13 + 1), uint8_t(i % 4 + 1)}, i == 19);
        // Discards of the four seats.
        m.atilanEkle(0, {9, 2});
        m.atilanEkle(1, {4, 1});
        m.atilanEkle(1, {11, 3});
        m.atilanEkle(2, {2, 4});
        m.atilanEkle(2, {12, 1});
        m.atilanEkle(3, {13, 1});

        // Rack groups: a run with the okey in it, a set, a run 11-12-13; a run, a pair, a tile
        // that fits a laid meld (warning ground), the false joker, a face-up okey shown by value.
        const auto koy = [&](int s, int c, TRakamRenk v) {
            TTas *t = m.rafTasi(v);
            m.istaka->BuSatirSutunaTasiKoy(s, c, t);
            return t;
        };
        koy(1, 0, {5, 1});
        koy(1, 1, {6, 1});
        koy(1, 2, {7, 3});
        koy(1, 3, {8, 1});
        koy(1, 5, {9, 2});
        koy(1, 6, {9, 3});
        koy(1, 7, {9, 4});
        koy(1, 9, {11, 4});
        koy(1, 10, {12, 4});
        koy(1, 11, {13, 4});
        koy(2, 0, {1, 2});
        koy(2, 1, {2, 2});
        koy(2, 2, {3, 2});
        koy(2, 4, {10, 1});
        koy(2, 5, {10, 1});
        {
            // The warning ground comes from the rack's model, as the game marks it.
            OkeyTile uyan = koy(2, 7, {3, 3})->model();
            uyan.isler = true;
            m.istaka->model().tasiGuncelle(uyan);
            m.istaka->modeldenYenile();
        }
        koy(2, 9, {0, 0});
        koy(2, 11, {4, 3});
        koy(2, 12, {5, 3});
        koy(2, 13, {6, 3});
        m.istaka->model().OkeyVarsaTersCevir();
        m.istaka->modeldenYenile();

        // A few small tiles as the opening area shows them, one lit.
        const int y0 = 300;
        int x0 = 330;
        for (TRakamRenk v : {TRakamRenk{5, 2}, TRakamRenk{6, 2}, TRakamRenk{7, 2}, TRakamRenk{0, 0}, TRakamRenk{1, 4}}) {
            serili.push_back(std::make_unique<TTas>(&m.yuzey, TTAcmaAlani, 39, float(x0), float(y0), v.rakam, v.renk,
                                                    false, &kucuk, 0));
            x0 += 33;
        }
        serili.back()->setAcmaIsikli(true);

        // The value plaque over the rack's left end; the discard frame for the player.
        deger = std::make_unique<TIstakaDegerGosterici>(&m.yuzey, &m.f, 0.75f);
        deger->SetPozisyon(m.istaka->geometri().X + m.istaka->geometri().solsagW,
                           m.istaka->geometri().Y - deger->yukseklik() - 4);
        deger->RakamYaz(101);
        m.yer->cektimMi = [] { return true; };
        m.yer->HedefIsikRecAyarla(0);
    }
};
