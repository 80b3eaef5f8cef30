#pragma once

// The keyboard rules every dialog and panel of the client shares, so that a user without a mouse
// meets one behaviour everywhere: Tab and Shift+Tab go round the controls of a dialog that holds
// the screen, never to what lies behind it; Escape does what the cancel or close key of the
// dialog or panel does; and a focus handed back when a dialog goes lands on a control on show.
// Used by the layered dialogs (TMyDialogFrame, TDmMyDialog), the Plus dialogs (TPlusDialog) and
// the screens and panels that name their cancel key. Main thread.

#include <QList>

class QWidget;

namespace ui {

// The controls of a dialog that Tab reaches, in the window's Tab order.
QList<QWidget *> dialogTabKontrolleri(QWidget *dialog);
// Tab (ileri) or Shift+Tab inside a dialog that holds the screen: the focus goes to the next
// (previous) of the dialog's own controls, round from the last to the first; to the dialog
// itself when it has none.
void dialogdaTab(QWidget *dialog, bool ileri);

// Whether w can hold the keyboard where a user sees it: shown and enabled, some of it on show
// inside its window (no zero size, not scrolled or clipped away), and not covered by a dialog.
bool gosterimdeOdaklanabilir(const QWidget *w);
// The first control of the window in Tab order that can hold the keyboard on show; null when
// there is none.
QWidget *gosterimdekiIlkKontrol(QWidget *pencere);

// Names tus the cancel or close key of alan: a screen hosted in a dialog, or a panel that closes
// with a key of its own. Escape inside alan presses it, and a dialog that hosts alan asks for it
// (iptalTusunaBas) when Escape comes to the dialog itself. The naming lives as long as alan.
void iptalTusuAta(QWidget *alan, QWidget *tus);
// Presses alan's cancel or close key the way a user presses it (its default action), when alan
// named one that is on show and enabled; true when it did. A panel that went from show with the
// keyboard in it gives the keyboard to the key (the key that opens it again) when that is on show.
bool iptalTusunaBas(QWidget *alan);

} // namespace ui
