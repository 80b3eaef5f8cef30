#pragma once

// The slow-drag check of the screenshot tool (screenshots --kaydirma): over every screen and
// dialog the tool renders it finds every scrolling list on show (each TMyVertScrollBox, and the
// messenger's contact list, which paints its rows), with no list of its own of which screen has
// which list, and drags slowly in each as a hand does: a press on the lowest row in view, moves
// of 2 px up (a box applies each before the next, as its 40 ms timer does under a slow hand) up
// to 100 px or the list's top edge, a release where the pointer stopped. The drag is a scroll:
// the row it began on must let its press go (a leave) and never get the release, and nothing on
// the screen may open or close (in the contact list: no group opens or closes either). A box
// whose rows would scroll less far than the drag goes is made as short as half its rows for the
// drag, so the rows move under the pointer all the way. A list too short for a drag of more than
// twice the scroll dead zone, or covered where its rows are, is listed and left alone. Main
// thread only.

#include "tools/screenshots/Shot.h"

#include <QStringList>

class QTextStream;

namespace screenshots {

// Runs the check over shots (only the one named, when only is set) and writes one line per list
// to log. Returns the faults, one line each: "<shot>: <list>: <what went wrong>".
QStringList kaydirmaDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log);

} // namespace screenshots
