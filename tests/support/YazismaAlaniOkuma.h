#pragma once

// Reading a room-side chat text area as the user sees it: the rows a line takes (from where the
// next line starts, or where the content ends), the band of one of its rows in the view as it is
// scrolled, and the pixels near a colour the view shows there. The tests of long lines in the
// table chat, the room's public chat and private panels and the area itself read through it.
// Main thread.

#include "tests/support/PikselSayaci.h"
#include "ui/controls/YazismaAlani.h"

#include <QRect>

namespace yazisma_alani_okuma {

// The rows line i takes.
inline int satirSayisi(TYazismaAlani *a, int i)
{
    const ui::ChatModel &m = a->model();
    const double alt = i + 1 < m.count() ? m.lineTop(i + 1) : a->ZeminHeight();
    return qRound((alt - m.lineTop(i)) / a->satirH());
}

// The band of line i's row k in the viewport as it is scrolled, across the view's width.
inline QRect satirBandi(TYazismaAlani *a, int i, int k)
{
    const double top = a->model().lineTop(i) + k * a->satirH() - a->scrollY();
    return QRect(0, int(top), a->viewport()->width(), int(a->satirH()));
}

// The pixels near renk the viewport shows in bant.
inline int murekkep(TYazismaAlani *a, QRect bant, ui::AlphaColor renk)
{
    return piksel_sayaci::yakinPikselSayisi(a->viewport()->grab().toImage(), ui::toQColor(renk), bant, 60);
}

// The pixels near renk on the last row of the newest line, and the rows it takes.
inline int sonSatirinSonMurekkebi(TYazismaAlani *a, ui::AlphaColor renk, int *satirlar = nullptr)
{
    const int i = a->GetSatirAdet() - 1;
    if (i < 0)
        return 0;
    const int n = satirSayisi(a, i);
    if (satirlar)
        *satirlar = n;
    return murekkep(a, satirBandi(a, i, n - 1), renk);
}

} // namespace yazisma_alani_okuma
