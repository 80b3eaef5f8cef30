#pragma once

// ASCII-only case changes and trimming for nicks, passwords and selectors: only the ASCII letters
// change case, every other character (Turkish letters among them) stays. Free functions without
// state; any thread.

#include <QString>

QString AsciiUpperCase(const QString &text);
QString AsciiLowerCase(const QString &text);
// A nick as the lists show it in lower case. The ASCII letters change as the program upper-cases
// nicks (so a nick's I is the capital of i, as the user typed it), and the Turkish capitals that
// have their own small letter change to it (Ç Ğ İ Ö Ş Ü to ç ğ i ö ş ü); small letters, the dotless
// ı, digits and signs stay. No letter is left in capitals beside small ones.
QString NickLowerCase(const QString &text);
// Removes the characters with codes up to 32 (the blank included) at both ends.
QString TrimControl(const QString &text);
