#pragma once

// Small things many test files spell alike, defined once so that files compiled together in one
// unity batch see a single definition: the whole-program tests' cap on a wait (milliseconds) and
// a text from the source file's UTF-8 bytes. Owner: the tests. Thread: any.

#include <QString>

inline constexpr int kCap = 20000;

inline QString S(const char *s) { return QString::fromUtf8(s); }
