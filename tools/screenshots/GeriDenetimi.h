#pragma once

// The keyboard-return check of the screenshot tool (screenshots --geri): over every screen and
// dialog the tool renders it puts the keyboard on each key on show (each control read as a
// button that takes the keyboard, a key that says cancel or close left out: it closes its own
// screen), presses Space as a user does, and when that brings up something that takes the
// keyboard (a dialog, a page, a menu: the keyboard lands on a control that was not on show
// before), presses Escape there. When what came has gone, the keyboard must be back on the key
// that opened it; where that key is no longer on show, on a control on show. Something that
// Escape does not close is the Escape check's (KacisDenetimi.h) and is listed and left alone, as is a key
// that opens nothing that takes the keyboard. It waits for what it pressed as long as that takes,
// never a fixed time, so a slow machine changes nothing. A screen is drawn once and drawn again
// only when a key changed it. Owned by the screenshot tool; main thread only.

#include "tools/screenshots/Shot.h"

#include <QStringList>

#include <vector>

class QTextStream;

namespace screenshots {

// Runs the check over shots (only the one named, when only is set) and writes one line per key
// to log. Returns the faults, one line each: "<shot>: <key's name> (<path>): <what went wrong>".
QStringList geriDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log);

// The planted screen of the check (screenshots --geri-tuzagi): a key whose panel gives the keyboard
// back by the program's rule and one whose panel leaves it on the window's first control, and the
// faults the check must name there (the second key only).
std::vector<Shot> geriTuzaklari();
QStringList geriTuzagiKusurlari();

} // namespace screenshots
