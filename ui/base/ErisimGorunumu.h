#pragma once

// How the program's rows and transcripts read to assistive technology as the view changes: a
// painted item scrolled into or out of its list's view, rows that trade places as a list
// re-sorts, and the one role every chat transcript reads with. Built on the accessibility factory
// of ui/base/Erisilebilirlik.h (which implements these). Main thread only, like every widget.

#include <QAccessible>

class QWidget;

namespace ui {

// A control's item came into its view (gorunur) or left it (a list scrolled): assistive technology
// is told that it is shown or hidden, which the desktop's bridge passes on as the object's
// "showing" state (a change of the offscreen flag alone never reaches the bus).
void erisimOgesininGorunurluguDegisti(QWidget *w, int sira, bool gorunur);

// The widget children of kap are read in the order the screen shows them (top to bottom, then
// left to right), not in the order they were first listed: the rows of a list that swaps its
// row widgets as it re-sorts. Lasts as long as kap.
void erisimYerSirasi(QWidget *kap);
// The order in which kap shows its children changed (rows swapped places): assistive technology
// is told to read them again.
void erisimSirasiDegisti(QWidget *kap);

// How every chat transcript of the program reads (the room's and the table's, a private panel's, a
// messenger chat's): one object that takes the keyboard, a read-only text of many lines whose
// value is its newest lines, with each line as a child. The same role everywhere, so a screen
// reader meets every conversation alike (never a label here and a bare filler there).
inline constexpr QAccessible::Role kYazismaAlaniRolu = QAccessible::EditableText;
inline void yazismaAlaniDurumu(QAccessible::State &s)
{
    s.readOnly = true;
    s.multiLine = true;
}

} // namespace ui
