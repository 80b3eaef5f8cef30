#pragma once

// The row-keyboard check of the screenshot tool (screenshots --satirlar): over every screen and
// dialog the tool renders it finds every list on show, with no list of its own of which screen
// has which list: each widget a screen reader reads as a list, each panel of rows that has the
// row keyboard (ui/controls/SatirKlavyesi.h, the table's menu) and each other panel of keys one
// under another, a menu however it was built (the offline game's menu, the room's exit menu),
// which fails when it lacks the row keyboard. In each list whose rows hold at
// least two controls on show it puts the keyboard on the first row and presses, as a user does,
// Down (the keyboard goes to another row of the list), Up (back on the first), End (a row of the
// list from which Down goes no further) and Home (the first again); after every key the list is
// still on show and the keyboard is on a control of it on show. A list whose rows are painted (the
// contact list, which has keys of its own) or that holds fewer than two rows of controls, or lies
// under a dialog, is listed and left alone. Main thread only.

#include "tools/screenshots/Shot.h"

#include <QStringList>

class QTextStream;

namespace screenshots {

// Runs the check over shots (only the one named, when only is set) and writes one line per list
// to log. Returns the faults, one line each: "<shot>: <list>: <what went wrong>".
QStringList satirKlavyesiDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log);

} // namespace screenshots
