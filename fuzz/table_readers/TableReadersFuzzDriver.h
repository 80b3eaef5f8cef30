#pragma once

// Drives the table packet readers of every game with arbitrary bytes. Shared by the libFuzzer
// target and the seeded mutation test.
//
// Input: byte 0 picks the game (all sixteen numbers, the selectors included), byte 1 the reader
// (low nibble) and its flags (bit 4: resuming, bits 5-7: the board factor); the rest is the
// packet body after its command byte. A packet error (WireError) ends the packet; anything else
// escapes and is a finding.

#include "protocol/TableReaders.h"

#include <cstddef>
#include <cstdint>

namespace table_readers_fuzz {

inline constexpr int kReaderCount = 11;

// Returns true when the packet read cleanly, false on a packet error.
inline bool Run(const uint8_t *data, size_t size)
{
    if (size < 2)
        return true;
    const TOyunNo game = TOyunNo(data[0] % 16);
    const int reader = (data[1] & 0x0F) % kReaderCount;
    const bool resuming = (data[1] & 0x10) != 0;
    const int factor = data[1] >> 5;
    TMemoryStream s(data + 2, size - 2);
    uint8_t a = 0, b = 0, c = 0, d = 0, e = 0;
    int32_t points = 0;
    QString t1, t2;
    TCaySimit gifts{};
    TKameraIzlemeIzinleri camera{};
    try {
        switch (reader) {
        case 0: (void)ReadPrivateRefusalFlag(s, game); break;
        case 1: ReadTableLeaver(game, a, t1, t2, points, s); break;
        case 2: (void)ReadPlayerSatDown(game, t1, a, b, s); break;
        case 3: (void)ReadPlayerSeatChange(game, t1, a, b, s); break;
        case 4: {
            TYeniPuanlar yp{};
            TKazanmaDurumlari kd{};
            size_t entries = 0;
            (void)ReadNewScores(game, a, yp, kd, points, t1,
                                [&entries](const QString &, int32_t) { ++entries; }, s);
            TMemoryStream again(data + 2, size - 2);
            (void)ReadNewScores(game, a, yp, kd, points, t1, nullptr, again);
            break;
        }
        case 5: ReadWatchAnswer(game, t1, a, b, c, s, gifts); break;
        case 6: ReadTableLeftEntry(game, a, b, t1, points, factor, s); break;
        case 7: (void)ReadSitDownAnswer(game, resuming, a, b, c, d, e, camera, s, t1, gifts); break;
        case 8: (void)ReadInTableSitDownAnswer(game, resuming, a, b, c, camera, s, t1, gifts); break;
        case 9: AdjustAnimationNumber(game, a = data[1]); break;
        default: (void)LeavePenaltyPoints(game, factor); break;
        }
    } catch (const WireError &) {
        return false;
    }
    return true;
}

} // namespace table_readers_fuzz
