#pragma once

#include <QString>

#include <cstdint>

// The main UI text table: every Turkish text of the room, game and shell side that screens,
// dialogs, hints and the connection layer show, by number. Pure data; no widget headers.

// The program-wide language index. It selects the text row and holds 1 (Turkish) for the whole
// run; nothing writes it.
inline constexpr uint8_t kUiLanguageIndex = 1;

// The numbers run from 1 to kUiTextCount.
inline constexpr int kUiTextCount = 594;

// Text n of the row the language index selects. A number outside 1..594, or one the table does
// not carry, gives the empty text. Text 49 names the service's web address.
QString GetUiText(int n);

// Caption which (1 = confirm, 2 = cancel) of the dialog buttons in language row language
// (1 = Turkish "Tamam"/"İptal", 2 = English "OK"/"Cancel"); anything else gives the empty text.
QString GetDialogButtonCaption(int which, uint8_t language);
