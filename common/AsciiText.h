#pragma once

// ASCII-only case changes and trimming for nicks, passwords and selectors: only the ASCII letters
// change case, every other character (Turkish letters among them) stays; and the one Turkish
// lowering of nicks the lists show. Free functions without state; any thread.

#include <QString>

QString AsciiUpperCase(const QString &text);
QString AsciiLowerCase(const QString &text);
// A nick in small letters, as the lists show it: lowered with the Turkish locale, so I goes to the
// dotless ı, İ to i, and Ç Ğ Ö Ş Ü to ç ğ ö ş ü; small letters, digits and signs stay. Every place
// that lowers a nick for showing goes through this one helper.
QString NickLowerCase(const QString &text);
// Removes the characters with codes up to 32 (the blank included) at both ends.
QString TrimControl(const QString &text);
