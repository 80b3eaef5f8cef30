#pragma once

// Keeps a combo box's drop-down list inside the window that holds the combo box: the list is
// never taller or wider than that window and lies within it, whatever size the style would give
// it from the screen (a long list such as the 84 cities opened as tall as the screen). Its rows
// fit the list's width with room for the accents of capitals and stand inside the frame drawn
// round the list (no letter and no top row under it), the row that has the keyboard is
// highlighted as soon as the list opens, and assistive technology presses a row to choose it as
// a tap does. A free function that gives the combo box its list and hooks it when it is called;
// the hook lives as long as the combo box. Main thread only.

class QComboBox;

namespace ui {

void AcilirListeyiPenceredeTut(QComboBox *kutu);

} // namespace ui
