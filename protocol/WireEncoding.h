#pragma once

#include "common/CodePage.h"
#include "common/MemoryStream.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

class TcpSocket; // the blocking socket of the transport

namespace WireConstants {
// Longest text that the one-byte length forms carry; longer texts are cut to this many
// characters rather than to their length modulo 256.
inline constexpr int kMaxByteLengthText = 255;
// Longest text of the two-byte length form.
inline constexpr int kMaxWordLengthText = 65535;
} // namespace WireConstants

// The single-byte Turkish code page (Windows-1254, keeping the low byte for characters outside
// it) and the string forms on the wire.
//
// Readers raise EStreamError (a WireError) when the data ends before the field does; they check
// every length against the bytes present before allocating, and leave the stream's position at
// the start of the field they could not read.
//
// Writers never fail on content. A text longer than its length field can count is cut to the
// largest count (255 characters for the one-byte forms, 65535 for the two-byte form).

QString ReadByteLengthString(TMemoryStream &stream);            // [len:1] text
QString ReadIntLengthString(TMemoryStream &stream);             // [len:4] text
QString ReadFixedLengthString(TMemoryStream &stream, uint8_t count); // [chars] text, count known

void WriteByteLengthString(const QString &text, TMemoryStream &stream, bool withLength = true);
void WriteWordLengthString(const QString &text, TMemoryStream &stream);
void WriteFixedWidthString(const QString &text, TMemoryStream &stream, uint8_t width);
void WriteCodePageChars(const QString &text, TMemoryStream &stream);

QString RoundTripCodePage(const QString &text);
QStringList SplitSkippingEmpty(const QString &text, QChar separator, uint8_t maxFields);

// [len:1] text straight from a connected socket; raises the socket's error on time-out or close.
QString ReadSocketByteLengthString(TcpSocket &client);

TStreamPtr BuildCodeStringPacket(QChar code, const QString &text);
// The code page's character for (code + ProtocolConstants::kSmallCodeOffset) modulo 256.
QChar CharFromSmallCode(int code);
// A fixed word kept as small codes, built character by character with CharFromSmallCode.
template <size_t N>
QString TextFromSmallCodes(const std::array<uint8_t, N> &codes)
{
    QString text;
    text.reserve(qsizetype(N));
    for (uint8_t c : codes)
        text.append(CharFromSmallCode(c));
    return text;
}
