#pragma once

// Small things many test files spell alike, defined once so that files compiled together in one
// unity batch see a single definition: the whole-program tests' cap on a wait (milliseconds;
// generous, as a wait ends as soon as its event came and a loaded machine may take long for a
// step) and a text from the source file's UTF-8 bytes. Owner: the tests. Thread: any.

#include <QString>

inline constexpr int kCap = 60000;

inline QString S(const char *s) { return QString::fromUtf8(s); }
