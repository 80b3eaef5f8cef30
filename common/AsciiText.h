#pragma once

// ASCII-only case changes and trimming for nicks, passwords and selectors: only the ASCII letters
// change case, every other character (Turkish letters among them) stays. Free functions without
// state; any thread.

#include <QString>

QString AsciiUpperCase(const QString &text);
QString AsciiLowerCase(const QString &text);
// Removes the characters with codes up to 32 (the blank included) at both ends.
QString TrimControl(const QString &text);
