#pragma once

// Row builders of the option lists and menus: a button row and a check row, stacked from the top
// of their holder (a scroll box's content or any panel), and the check picture of a check row.
// The holder's rows have the row keyboard of every list (ui::satirKlavyesiKur).
// The rows belong to their holder and go with it. Main thread only.

#include "ui/controls/MyButtonRect.h"

#include <QString>

class QWidget;

namespace satirlar {

// The layout figures the rows need: the shell's factors and its device font size for 14.
struct Olcu
{
    double XCarpan = 1.0;
    double YCarpan = 1.0;
    int fontBoyutu = 14;
};

// A button row: a holder at the top of `zemin` (row hadet, hh high, top margin marginTop x
// YCarpan, side margins 2 x XCarpan) filled by a button with the caption, name and index; a tap
// calls LbChange.
TMyButtonRect *ButonEkle(QWidget *zemin, const Olcu &o, double hh, int hadet, const QString &yazistr,
                         const QString &namestr, int indis, TLbChange LbChange, int marginTop, bool radiuslu);

// A check row: the same holder (top margin YCarpan) filled by a picture-and-caption control whose
// picture is the tick (CbResimYukle); a tap calls clickEvent with the row's name.
TIsikliResim *CbEkle(QWidget *zemin, const Olcu &o, const QString &baslikStr, const QString &nameStr, double hh,
                     int hadet, bool secili, TGenelClickEvent clickEvent, bool radiuslu);

// The tick picture of a check row for its state (Checked): "cbc_sozlesme_960_640" ticked,
// "cbu_sozlesme_960_640" not.
void CbResimYukle(TIsikliResim *iR);
QString CbResimAdi(bool secili);

} // namespace satirlar
