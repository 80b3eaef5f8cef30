#pragma once

// The text scramblers of the login exchange and of older settings files. The shifts are the
// shared values of protocol/ProtocolConstants.h. Free functions without state; any thread.

#include <QString>

// First and last characters swapped, then every character moved up in the code page by
// ProtocolConstants::kSwapEndsShift. Only the first (length modulo 256) characters take part;
// texts shorter than two characters come back unchanged.
QString SwapEndsShiftUp(const QString &text);
// The characters in reverse order, each one's low byte moved up (or down) by
// ProtocolConstants::kReverseShift and mapped through the code page.
QString ReverseShiftUp(const QString &text);
QString ReverseShiftDown(const QString &text);
// The answer to a login challenge A\B: digit i of A xor digit ((i-1) mod |B|)+1 of B, each
// result written in decimal. Empty when A or B is empty or any character taken is not a digit.
QString XorDigitsAnswer(const QString &a, const QString &b);
