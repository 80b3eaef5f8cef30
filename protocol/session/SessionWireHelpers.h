#pragma once

// Small helpers shared by the session request writers and handlers: a packet
// that starts with its one-byte code, optionally followed by a byte-length
// text, and the Latin-1 form of the fixed marker texts.

#include "common/MemoryStream.h"
#include "protocol/WireEncoding.h"

#include <QString>

#include <cstdint>

namespace SessionWire {

inline TStreamPtr kodluPaket(uint8_t kod)
{
    TStreamPtr s = makeStream();
    s->writeU8(kod);
    return s;
}

inline QString latin(const char *s)
{
    return QString::fromLatin1(s);
}

inline TStreamPtr nickliPaket(uint8_t kod, const QString &Nick)
{
    TStreamPtr s = kodluPaket(kod);
    WriteByteLengthString(Nick, *s);
    return s;
}

} // namespace SessionWire
