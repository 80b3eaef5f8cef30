#pragma once

// The 101 table's own pictures outside the tiles and the rack: the marks beside a seat's score
// badge (opened with runs / opened with pairs) and the six side buttons in their normal and
// pressed states. One set for the whole run, owned by the main form.

#include "okey/OkeyResources.h"

#include <QString>
#include <QStringList>

#include <array>

class IOkeyFacade;

class T101_51_OzelResimler
{
public:
    // Side buttons 1..6: collect back, take back one, put back the tile taken from the left,
    // open runs, open pairs, add to laid melds. States: 1 normal, 2 pressed.
    static constexpr int kButonSayisi = 6;
    static constexpr int kDurumSayisi = 2;

    // "b<n>_<durum>"; empty outside 1..6, 1..2.
    static QString butonResimAdi(int n, int durum);
    // Every resource name this set asks for.
    static QStringList kaynakAdlari();

    explicit T101_51_OzelResimler(IOkeyFacade *altYapi);

    // Button n in state durum; an empty picture for numbers out of range.
    const OkeyResim &buton(int n, int durum) const;

    OkeyResim seriActi; // "seriacti"
    OkeyResim ciftActi; // "ciftacti"
    // [1..6][1..2]; row 0 and column 0 stay empty.
    std::array<std::array<OkeyResim, kDurumSayisi + 1>, kButonSayisi + 1> butonlar;
};
