#pragma once

// A question that arrives unasked (a table invitation, a camera offer, a question the service
// sends at login) comes up while the user is busy with something else, his keys on their way:
// such a question is never answered by a key he pressed for what he was doing. Marked here, the
// question takes the keyboard on its text, not on one of its keys: a screen reader reads the
// question out as the keyboard lands on it, with a word on how to answer, and on the text
// Return, Space, the arrows and every other key do nothing but Tab and Shift+Tab, which move to
// the question's keys (the user's deliberate step; Return or Space there, or a press, answers),
// and Escape, which declines as the question's cancel key always did, as its own time does. The
// dialogs of both families (TDmMyDialog's layers and the Plus dialogs) ask for the text first
// wherever they give a dialog the keyboard. Owned by the ui library; main thread.

#include <QString>

class QWidget;

namespace ui {

// Makes soru (a dialog or the screen a dialog hosts) a question that arrived unasked, with metin
// the text of it that holds the keyboard (it becomes a Tab stop). The keyboard, when it is in
// soru already, moves to metin. A second call changes metin. dil: the language of the word on how
// to answer (1 Turkish, 2 English).
void sorulmamisSoru(QWidget *soru, QWidget *metin, int dil = 1);
// The text that holds the keyboard of the unasked question that dialog is or holds (a hosted
// screen), when it can take the keyboard; null for every other dialog.
QWidget *sorulmamisSoruMetni(const QWidget *dialog);
// Where a dialog's keyboard goes: the text of its unasked question, else hedef.
QWidget *soruyaGoreOdak(const QWidget *dialog, QWidget *hedef);
// What a screen reader is told on such a text beside the question: how to answer it.
QString sorulmamisSoruIpucu(int dil = 1);

} // namespace ui
