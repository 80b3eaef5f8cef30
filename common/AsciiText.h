#pragma once

// ASCII-only case changes and trimming for nicks, passwords and selectors: only the ASCII letters
// change case, every other character (Turkish letters among them) stays. The server upper-cases
// nicks ASCII-wise, so AsciiLowerCase gives a nick back as its owner typed it; every place that
// shows a nick in small letters lowers it with it. Free functions without state; any thread.

#include <QString>

QString AsciiUpperCase(const QString &text);
QString AsciiLowerCase(const QString &text);
// Removes the characters with codes up to 32 (the blank included) at both ends.
QString TrimControl(const QString &text);
