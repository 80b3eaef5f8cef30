#pragma once

// The single-byte Turkish code page (Windows-1254) of the wire and of older files; characters
// outside it keep their low byte. Free functions without state; any thread.

#include <QChar>

#include <cstdint>

QChar CodePageByteToChar(uint8_t b);
uint8_t CharToCodePageByte(QChar c);
// Whether the code page carries the character (it comes back the same from its byte); one half
// of a surrogate pair (an emoji) never does.
bool CodePageCarries(QChar c);
