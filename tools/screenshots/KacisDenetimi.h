#pragma once

// The Escape check of the screenshot tool (screenshots --kacis): over every screen and dialog the
// tool renders it finds the keys on show whose name says cancel or close ("İptal", "Kapat",
// "Vazgeç", "Hayır", "Çıkış", "Tamam", the × picture named "Kapat", their English captions) and
// the keys the screens named with ui::iptalTusuAta, with no list of its own of which dialog has
// which key. For each key it renders the shot twice more: once it presses the key (its default
// action, as a user presses it) and notes which of the widgets around the key went (hidden or
// freed); once it puts the keyboard inside what the key closed and presses Escape there. Escape
// must close what the key closes and nothing that the key leaves. A key that closes nothing (it
// opens a question, say) is no close key; "Tamam" beside other keys counts only when none of them
// closes what it closes (each is pressed on a rendering of its own: a friend's keys beside the
// friend list's "Tamam" do not close the list, a cancel beside it does); a screen that opted out
// of Escape (ui::iptalTusuYok) is listed and left alone. Every popup or menu on show
// (ui::menuKatmani) is tried too: Escape with the keyboard in it, and beside it where a dialog or
// panel holds it, must close the menu and nothing around it.
//
// The check proves itself on a planted screen (kacisTuzagi): a panel with a "Kapat" key and no
// Escape must be named, a panel beside it that has Escape must not. Main thread only.

#include "tools/screenshots/Shot.h"

#include <QStringList>

class QTextStream;

namespace screenshots {

// Runs the check over shots (only the one named, when only is set) and writes one line per key
// to log. Returns the faults, one line each: "<shot>: <key>: <what went wrong>".
QStringList kacisDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log);

// The planted screen: two panels on a form, "Tuzak" with a "Kapat" key that hides it and no
// Escape, "Doğru" with the same key made a panel of its own (ui::iptalAlani).
Shot kacisTuzagi();
// The fault the check must report on the planted screen, and only it.
QString kacisTuzagiKusuru();

} // namespace screenshots
