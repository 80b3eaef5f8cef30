#pragma once

// Drives the dispatcher of the room and game connection like DispatcherFuzzDriver.h, but for
// every game number and with packets of any length up to 65535 bytes (the one-byte lengths of
// the other driver stop at 255). Shared by the libFuzzer target and the seeded mutation test.
//
// Input: byte 0 picks the game (all sixteen numbers, the selectors included), byte 1 the
// replay flag (bit 0) and the seat state (bit 1: the user sits at table 1 as a player); then
// packets as [length: UInt16 LE][code][body], each dispatched in turn. A packet error
// (WireError) ends that packet only; anything else escapes and is a finding.

#include "tests/support/DispatcherFuzzDriver.h"

namespace dispatcher_wide_fuzz {

// One run; returns how many packets ended with a WireError.
inline size_t Run(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool replay = (data[1] & 1) != 0;
    dispatcher_fuzz::Oturum o(TOyunNo(data[0] % 16), (data[1] & 2) != 0);
    size_t i = 2;
    while (i + 2 <= size) {
        const size_t n = size_t(data[i]) | (size_t(data[i + 1]) << 8);
        i += 2;
        if (n == 0)
            continue;
        const size_t adet = n < size - i ? n : size - i;
        if (adet == 0)
            break;
        o.paket(data + i, adet, replay);
        i += adet;
    }
    return o.say.hata;
}

} // namespace dispatcher_wide_fuzz
