#pragma once

// Keeps a combo box's drop-down list inside the window that holds the combo box: the list is
// never taller or wider than that window and lies within it, whatever size the style would give
// it from the screen (a long list such as the 84 cities opened as tall as the screen). A free
// function that hooks the list when it is called; the hook lives as long as the combo box. Main
// thread only.

class QComboBox;

namespace ui {

void AcilirListeyiPenceredeTut(QComboBox *kutu);

} // namespace ui
