#pragma once

// The keyboard of a list of rows in the inertial scroll box (TMyVertScrollBox): Up and Down move
// the keyboard to the row above or below, Page Up and Page Down by a box's height of rows, Home
// and End to the first and the last row; the row reached comes into view (the box follows the
// keyboard). A row whose controls take the keyboard (a nick and its delete key) keeps the column:
// from a row's second control the keyboard goes to the next row's second control. A row that is
// itself the control (a line of a ranking, made focusable by its owner) is one stop for Tab: only
// the row that had the keyboard last (at first the first row) is in the Tab order, so Tab reaches
// the list once and leaves it with the next Tab. Installed by the owner of the list for each list
// of rows; it lives as long as the box. Main thread.

class TMyVertScrollBox;

namespace ui {

void satirKlavyesiKur(TMyVertScrollBox *liste);

} // namespace ui
