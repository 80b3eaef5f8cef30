#pragma once

// The wire readers and the body decipher under one entry: byte 0 picks the reader (taken modulo
// 6: byte-length strings, Int32-length strings, fixed-length strings, a body with its plain
// length, whole cipher blocks, a packet-like mix with the text helpers), the rest is what it
// reads. A WireError is the readers' expected refusal; anything else escaping, or a read past
// the bytes given (the sanitizers watch), is a finding. Returns false only when the decipher gave
// more plain bytes than it was given cipher bytes. Shared by the libFuzzer target and the seeded
// mutation test; any thread, no state kept but the key schedule.

#include "protocol/AesCipher.h"
#include "protocol/WireEncoding.h"

#include <cstddef>
#include <cstdint>

namespace wire_fuzz {

inline const TAESExpandedKey256 &decryptSchedule()
{
    static const TAESExpandedKey256 schedule = [] {
        TAESExpandedKey256 s;
        ExpandSessionKeyOneWay(QStringLiteral("fuzzKeyText0123456789abcdefghij"), s, false);
        return s;
    }();
    return schedule;
}

inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return true;
    const uint8_t selector = data[0];
    TMemoryStream stream(data + 1, size - 1);
    try {
        switch (selector % 6) {
        case 0:
            while (stream.remaining())
                (void)ReadByteLengthString(stream);
            break;
        case 1:
            while (stream.remaining())
                (void)ReadIntLengthString(stream);
            break;
        case 2:
            while (stream.remaining())
                (void)ReadFixedLengthString(stream, stream.readU8());
            break;
        case 3: {
            TMemoryStream plain;
            DecryptStreamWithLength(stream, plain, decryptSchedule());
            if (plain.size() + 4 > size - 1)
                return false; // more plain bytes than cipher bytes
            break;
        }
        case 4: {
            TMemoryStream out;
            AesDecryptStream(stream, selector / 6, decryptSchedule(), out);
            break;
        }
        default: {
            // A packet-like mix, then the text helpers on what was read.
            const QString a = ReadByteLengthString(stream);
            (void)stream.readI32();
            const QString b = ReadIntLengthString(stream);
            (void)SplitSkippingEmpty(a + b, QChar(' '), uint8_t(selector));
            (void)RoundTripCodePage(b);
            TStreamPtr p = BuildCodeStringPacket(a.isEmpty() ? QChar(0) : a[0], b);
            TMemoryStream fixed;
            WriteFixedWidthString(b, fixed, uint8_t(selector));
            break;
        }
        }
    } catch (const WireError &) {
    }
    return true;
}

} // namespace wire_fuzz
