#include "protocol/WireEncoding.h"

#include "protocol/ProtocolConstants.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80-0x9F and the six Turkish letters above 0xCF that differ from Latin-1.
struct SpecialByte
{
    uint8_t byte;
    char16_t ch;
};

constexpr SpecialByte kSpecial[] = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
    {0x8B, 0x2039}, {0x8C, 0x0152}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
    {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
    {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9F, 0x0178},
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
    {0xFE, 0x015F},
};
static_assert(std::size(kSpecial) == 31);

struct CodePageTables
{
    std::array<char16_t, 256> toChar{};
    // Sorted by character for the reverse lookup of the 31 special characters.
    std::array<SpecialByte, 31> byChar{};

    constexpr CodePageTables()
    {
        for (int b = 0; b < 256; ++b)
            toChar[size_t(b)] = char16_t(b);
        for (const SpecialByte &s : kSpecial)
            toChar[s.byte] = s.ch;
        for (size_t i = 0; i < 31; ++i)
            byChar[i] = kSpecial[i];
        std::sort(byChar.begin(), byChar.end(),
                  [](const SpecialByte &a, const SpecialByte &b) { return a.ch < b.ch; });
    }
};

constexpr CodePageTables kTables;

// Texts longer than the form can carry are cut to the largest count the length field holds.
qsizetype clampedLength(const QString &text, qsizetype max)
{
    return std::min<qsizetype>(text.size(), max);
}

void writeChars(const QString &text, qsizetype count, TMemoryStream &stream)
{
    if (count <= 0)
        return;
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
        dst[i] = QChar(kTables.toChar[bytes[i]]);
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

QChar CodePageByteToChar(uint8_t b)
{
    return QChar(kTables.toChar[b]);
}

uint8_t CharToCodePageByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x011E) { // the lowest of the 31 special characters
        const auto &t = kTables.byChar;
        auto it = std::lower_bound(t.begin(), t.end(), u,
                                   [](const SpecialByte &s, char16_t v) { return s.ch < v; });
        if (it != t.end() && it->ch == u)
            return it->byte;
    }
    // Every other character keeps its low byte (Latin-1 letters included).
    return uint8_t(u & 0xFF);
}

QString ReadByteLengthString(TMemoryStream &stream)
{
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
    const int sum = (code % 256 + ProtocolConstants::kSmallCodeOffset % 256 + 512) % 256;
    return CodePageByteToChar(uint8_t(sum));
}
