#pragma once

// Which button of an OK/Cancel confirmation has the keyboard focus. A confirmation opens with
// OK focused; the questions about leaving or quitting (a table, a game, the program) focus
// Cancel instead, the answer that loses nothing, so an Enter pressed in passing never leaves;
// a question that arrived unasked (one the service sends) focuses neither: it takes the keyboard
// on its text (SorulmamisSoru.h). Main thread, like the dialogs.

class TDmMyDialog;

// The property a confirmation carries when Cancel is its focused button.
inline constexpr const char kIptalOdakliOzelligi[] = "dedo_iptal_odakli";

// Called right after MyMsgdialog on that layer: Cancel becomes the focused button of the
// confirmation shown there (nothing when the layer holds no confirmation).
void IptalOdakli(TDmMyDialog *d, int katmanNumarasi);

// Called right after MyMsgdialog on that layer for a question that arrived unasked: the
// confirmation shown there takes the keyboard on its message, and answers only a deliberate step
// (nothing when the layer holds no confirmation).
void SorulmamisOnay(TDmMyDialog *d, int katmanNumarasi);
