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
// of Escape (ui::iptalTusuYok) is listed and left alone. Every popup or menu on show is tried
// too, found by what the screen shows whatever made it (ekrandakiAcilirlar): Escape with the
// keyboard in it, and beside it where a dialog or panel holds it, must close the menu and nothing
// around it; while one is on show in what a key closes, Escape there first closes it. A screen,
// key or menu the check found but could not try again is a fault of its own, never a pass.
//
// The check proves itself on planted screens (kacisTuzaklari): a panel with a "Kapat" key and no
// Escape must be named, a panel beside it that has Escape must not; a list of choices raised
// over a panel the old way (a plain child that never joined the menu layer) must be named, one
// made as the dialogs make theirs must not; a key it cannot find again and a shot without a
// screen must be named. Main thread only.

#include "tools/screenshots/Shot.h"

#include <QList>
#include <QStringList>

class QTextStream;
class QWidget;

namespace screenshots {

// Runs the check over shots (only the one named, when only is set) and writes one line per key
// to log. Returns the faults, one line each: "<shot>: <key>: <what went wrong>".
QStringList kacisDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log);

// The popups and menus on show on the screen under kok, by what the screen shows: a popup window
// of the screen (a combo box's list, a context menu), and a widget raised over what its holder
// shows beside it (painted over a sibling's text, control or list) whose own controls are all
// list or menu rows and that is neither a dialog nor a panel that settles its Escape itself (a
// list of choices raised over a dialog, a menu over a panel), the outermost of such.
QList<QWidget *> ekrandakiAcilirlar(QWidget *kok);

// The planted screens. The first: three panels on a form, "Tuzak" with a "Kapat" key that hides
// it and no Escape, "Doğru" with the same key made a panel of its own (ui::iptalAlani) and its
// list of choices open (TSecimListesi), "Eski" a panel of its own too with a list of choices
// raised over it the old way (a plain child widget of list rows). Then a screen whose "Kapat" is
// gone when the check draws it again, and a shot that hands the check no screen.
std::vector<Shot> kacisTuzaklari();
// The faults the check must report on the planted screens, and only they.
QStringList kacisTuzagiKusurlari();

} // namespace screenshots
