#pragma once

// Widgets kept over their siblings. A table surface lays its menus and panels on the game frame,
// whose own widgets (tiles, side buttons, labels) raise themselves over the others as they move
// or show; a widget marked with ustteTut goes back over them each time one of them rises through
// yukselt, so an open menu is never painted over by the game under it. The mark is a property of
// the widget (no owner). Main thread only, like every widget.

#include <QWidget>

namespace ui {

// Marks the widget to stay over its unmarked siblings.
void ustteTut(QWidget *w);
bool ustteTutuluyor(const QWidget *w);
// Raises the widget among its siblings, then the visible marked siblings over it.
void yukselt(QWidget *w);

} // namespace ui
