#pragma once

// The keyboard of a list of rows: Up and Down move the keyboard to the row above or below, Page
// Up and Page Down by a list's height of rows, Home and End to the first and the last row. Rows
// are found where they are shown (a row whose controls are greyed or hidden, a separator, is
// passed over; in a grid of rows the key keeps to the column); in a row that holds several
// controls (a nick and its delete key, a table's seats) the keyboard goes to the control at the
// same spot. In the inertial scroll box
// (TMyVertScrollBox) the row reached comes into view first, so a list that shows the people
// within view with a few row widgets it hands on (the nick list) gives the keyboard to the row
// that shows the one reached. Every scroll box has it (the box installs it); a panel whose
// children are the rows of a menu installs it itself. Optionally a list whose rows are the
// controls themselves is one stop for Tab: only the row that had the keyboard last (at first the
// first row) is in the Tab order, so Tab reaches the list once and leaves it with the next Tab.
// It lives as long as its list. Main thread.

#include <QList>

class QWidget;
class TMyVertScrollBox;

namespace ui {

// Arrow, page and Home/End keys over the rows of liste, which are the widgets laid on zemin (its
// direct children); liste gets the keys its rows leave unused (zemin is liste or inside it).
// Nothing when a list around zemin has the keys over that ground already.
void satirKlavyesiKur(QWidget *liste, QWidget *zemin);
// The box's rows are one stop for Tab (a list of rows that are themselves controls: a ranking).
void satirlarTekDurak(TMyVertScrollBox *liste);
// The lists under kok (kok included) that have the row keyboard (a check that tries every list
// of a screen finds them here).
QList<QWidget *> satirKlavyeliListeler(QWidget *kok);

} // namespace ui
