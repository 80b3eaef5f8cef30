/*
 * Converts text to and from single code page bytes and frames it with the length fields used on
 * the wire. Each writer cuts the text to what its length field can hold, writes that count and
 * hands the characters to writeChars(); the readers take a count and go through readChars(), which
 * checks it before decoding. Each QChar becomes exactly one byte, so character counts and byte
 * counts are the same throughout. The remaining functions split texts and build small packets on
 * the same conversions.
 */
#include "protocol/WireEncoding.h"

#include "protocol/ProtocolConstants.h"

#include <algorithm>
#include <array>

namespace {


// Texts longer than the form can carry are cut to the largest count the length field holds.
qsizetype clampedLength(const QString &text, qsizetype max)
{
    return std::min<qsizetype>(text.size(), max);
}

void writeChars(const QString &text, qsizetype count, TMemoryStream &stream)
{
    if (count <= 0)
        return;
    // Converts in pieces of up to 256 bytes, so no heap buffer is needed for long texts: 600
    // characters go out as 256, 256 and 88.
    uint8_t chunk[256];
    const QChar *src = text.constData();
    for (qsizetype done = 0; done < count;) {
        const qsizetype n = std::min<qsizetype>(count - done, qsizetype(sizeof chunk));
        for (qsizetype i = 0; i < n; ++i)
            chunk[i] = CharToCodePageByte(src[done + i]);
        stream.write(chunk, size_t(n));
        done += n;
    }
}

QString decode(const uint8_t *bytes, size_t count)
{
    QString out(qsizetype(count), Qt::Uninitialized);
    QChar *dst = out.data();
    for (size_t i = 0; i < count; ++i)
        dst[i] = CodePageByteToChar(bytes[i]);
    return out;
}

// Reads count bytes (already known to be present) and decodes them.
QString readChars(TMemoryStream &stream, size_t count)
{
    if (count == 0)
        return QString();
    if (count > stream.remaining())
        throw EStreamError("Stream read error");
    QString out = decode(stream.data() + stream.position(), count);
    stream.skip(count);
    return out;
}

} // namespace

QString ReadByteLengthString(TMemoryStream &stream)
{
    // Remembered before the length is read, so that a text cut short rewinds over its length too
    // and the whole field can be read again later.
    const size_t start = stream.position();
    const uint8_t n = stream.readU8();
    try {
        return readChars(stream, n);
    } catch (...) {
        stream.seek(start);
        throw;
    }
}

QString ReadIntLengthString(TMemoryStream &stream)
{
    const size_t start = stream.position();
    const int32_t n = stream.readI32();
    // A zero or negative count is an empty text; its four length bytes stay consumed.
    if (n <= 0)
        return QString();
    // The count is checked against the bytes present before anything is allocated.
    try {
        return readChars(stream, size_t(n));
    } catch (...) {
        stream.seek(start);
        throw;
    }
}

QString ReadFixedLengthString(TMemoryStream &stream, uint8_t count)
{
    return readChars(stream, count);
}

void WriteByteLengthString(const QString &text, TMemoryStream &stream, bool withLength)
{
    const qsizetype n = clampedLength(text, WireConstants::kMaxByteLengthText);
    if (withLength)
        stream.writeU8(uint8_t(n));
    writeChars(text, n, stream);
}

void WriteWordLengthString(const QString &text, TMemoryStream &stream)
{
    const qsizetype n = clampedLength(text, WireConstants::kMaxWordLengthText);
    stream.writeU16(uint16_t(n));
    writeChars(text, n, stream);
}

void WriteFixedWidthString(const QString &text, TMemoryStream &stream, uint8_t width)
{
    // The field always takes width + 1 bytes. "abc" with width 10 is written as the count 3, three
    // characters and seven zeros; a text longer than width is cut to it.
    const qsizetype n = std::min<qsizetype>(clampedLength(text, WireConstants::kMaxByteLengthText),
                                            width);
    stream.writeU8(uint8_t(n));
    writeChars(text, n, stream);
    static const uint8_t zeros[256] = {};
    stream.write(zeros, size_t(width - n));
}

void WriteCodePageChars(const QString &text, TMemoryStream &stream)
{
    writeChars(text, clampedLength(text, WireConstants::kMaxByteLengthText), stream);
}

QString RoundTripCodePage(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = CodePageByteToChar(CharToCodePageByte(src[i]));
    return out;
}

// Runs of separators yield no empty fields. After maxFields fields the rest is kept whole,
// separators included, so the list can hold one more: "a,,b,c,d" split at ',' with maxFields 2
// gives "a", "b" and "c,d".
QStringList SplitSkippingEmpty(const QString &text, QChar separator, uint8_t maxFields)
{
    QStringList list;
    if (text.isEmpty())
        return list;
    QString field;
    uint8_t count = 0;
    bool rest = false;
    for (const QChar c : text) {
        if (rest || c != separator) {
            field.append(c);
            continue;
        }
        if (!field.isEmpty()) {
            list.append(field);
            field.clear();
            ++count;
            if (count == maxFields)
                rest = true;
        }
    }
    if (!field.isEmpty())
        list.append(field);
    return list;
}

TStreamPtr BuildCodeStringPacket(QChar code, const QString &text)
{
    TStreamPtr stream = makeStream();
    stream->writeU8(CharToCodePageByte(code));
    WriteByteLengthString(text, *stream, true);
    return stream;
}

QChar CharFromSmallCode(int code)
{
    // Both remainders lie between -255 and 255, so adding 512 keeps the sum positive before the
    // last modulo. A code of -1 therefore counts as 255.
    const int sum = (code % 256 + ProtocolConstants::kSmallCodeOffset % 256 + 512) % 256;
    return CodePageByteToChar(uint8_t(sum));
}
