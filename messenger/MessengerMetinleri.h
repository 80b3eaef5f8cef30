#pragma once

// The messenger's own numbered text table (Turkish, texts 1 to 113), its lookup, the nick
// sanitiser that the messenger applies to its own nick and to an offered nick, and the
// first-letter capitaliser of shown nicks. Pure functions over constant data; any thread.

#include <QString>

#include <cstdint>

// The language row of the table; only Turkish exists.
inline constexpr uint8_t kMessengerDili = 1;
inline constexpr int kMessengerMetinSayisi = 113;

// Text n (1 to 113) of the selected row; an empty text for any other number.
QString GetMessengerText(int n);
// The same, in the short spelling the messenger's files use.
inline QString Msn(int n) { return GetMessengerText(n); }

// The note that ends a wait no answer came for: the operation could not be completed.
QString CevapGelmediMetni();

// Upper-cases a to z, then replaces by the low 8 bits of each unit: the 27 unsafe values become
// "#", and 0xEF, 0x83, 0x8A, 0x8C, 0x9A, 0x9C, 0x9F become "i", "f", "S", "O", "s", "o", "Y".
// The result has as many units as the input.
QString SanitizeNick(const QString &text);

// The nick with A to Z lowered (AsciiLowerCase), then its first character raised when it is a to z;
// Turkish letters, digits and signs unchanged ("ALİ" gives "Ali" with its İ as it was).
QString CapitalizeFirstLetter(const QString &text);
