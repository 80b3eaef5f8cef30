/*
 * Converts text to and from single bytes through one table, and packs or unpacks packet fields on
 * top of that. The writer's field methods append and return the writer, so calls chain in wire
 * order. The reader's field methods all go through take(), which moves the position or, once a
 * read has failed, refuses every later one. Fields carry no tags, so they must be read in the
 * order they were written.
 */
#include "tools/local_service/WireText.h"

#include <array>
#include <cstring>
#include <utility>

namespace localsvc {

namespace {

// The bytes whose character is not the byte's own code point.
constexpr std::array<std::pair<uint8_t, char16_t>, 31> kSpecial{{
    {0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x84, u'\u201E'}, {0x85, u'\u2026'},
    {0x86, u'\u2020'}, {0x87, u'\u2021'}, {0x88, u'\u02C6'}, {0x89, u'\u2030'}, {0x8A, u'\u0160'},
    {0x8B, u'\u2039'}, {0x8C, u'\u0152'}, {0x91, u'\u2018'}, {0x92, u'\u2019'}, {0x93, u'\u201C'},
    {0x94, u'\u201D'}, {0x95, u'\u2022'}, {0x96, u'\u2013'}, {0x97, u'\u2014'}, {0x98, u'\u02DC'},
    {0x99, u'\u2122'}, {0x9A, u'\u0161'}, {0x9B, u'\u203A'}, {0x9C, u'\u0153'}, {0x9F, u'\u0178'},
    {0xD0, u'\u011E'}, {0xDD, u'\u0130'}, {0xDE, u'\u015E'}, {0xF0, u'\u011F'}, {0xFD, u'\u0131'},
    {0xFE, u'\u015F'},
}};

} // namespace

uint8_t toCodePage(QChar c)
{
    for (const auto &[b, ch] : kSpecial)
        if (c.unicode() == ch)
            return b;
    // U+0131 was found above as 0xFD; U+4E2D is not in the table and becomes 0x2D, a hyphen.
    return uint8_t(c.unicode() & 0xFF);
}

// Bytes missing from the table, such as 0x81, keep their own code, and the table's characters all
// lie above 0xFF, so decoding and then encoding gives back every byte.
QChar fromCodePage(uint8_t b)
{
    for (const auto &[byte, ch] : kSpecial)
        if (byte == b)
            return QChar(ch);
    return QChar(char16_t(b));
}

QByteArray encodeText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(char(toCodePage(c)));
    return out;
}

QString decodeText(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(fromCodePage(uint8_t(c)));
    return out;
}

QString asciiUpperTrimmed(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 32)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 32)
        --to;
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = text.at(i).unicode();
        // No locale is used: i becomes I, never the dotted capital, and ş stays as it is.
        out.append(QChar(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u));
    }
    return out;
}

PacketWriter &PacketWriter::u8(uint8_t v)
{
    m_bytes.append(char(v));
    return *this;
}

PacketWriter &PacketWriter::u16(uint16_t v)
{
    m_bytes.append(char(v & 0xFF));
    m_bytes.append(char(v >> 8));
    return *this;
}

PacketWriter &PacketWriter::u32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.append(char((v >> (8 * i)) & 0xFF));
    return *this;
}

PacketWriter &PacketWriter::i32(int32_t v) { return u32(uint32_t(v)); }

PacketWriter &PacketWriter::f64(double v)
{
    uint64_t bits = 0;
    // Copies the bit pattern, not the value: 1.0 is 0x3FF0000000000000 and goes out as six zero
    // bytes, then F0 3F.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_bytes.append(char((bits >> (8 * i)) & 0xFF));
    return *this;
}

PacketWriter &PacketWriter::rawText(const QByteArray &s)
{
    // The length has one byte, so the cut keeps it equal to what follows: 300 bytes go out as FF
    // and the first 255.
    const qsizetype n = qMin<qsizetype>(s.size(), 255);
    m_bytes.append(char(n));
    m_bytes.append(s.left(n));
    return *this;
}

PacketWriter &PacketWriter::text(const QString &s) { return rawText(encodeText(s)); }

PacketWriter &PacketWriter::chars(const QString &s)
{
    m_bytes.append(encodeText(s));
    return *this;
}

bool PacketReader::take(qsizetype n, QByteArray &out)
{
    // Comparing with what is left avoids a sum that could overflow.
    if (!m_ok || n < 0 || m_data.size() - m_pos < n) {
        m_ok = false;
        out.clear();
        return false;
    }
    out = m_data.mid(m_pos, n);
    m_pos += n;
    return true;
}

uint8_t PacketReader::u8()
{
    QByteArray b;
    return take(1, b) ? uint8_t(b.at(0)) : 0;
}

int32_t PacketReader::i32()
{
    QByteArray b;
    if (!take(4, b))
        return 0;
    uint32_t v = 0;
    // char may be signed: without the uint8_t step, 0xFF would widen to 0xFFFFFFFF and fill the
    // higher bytes.
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(b.at(i))) << (8 * i);
    return int32_t(v);
}

QByteArray PacketReader::rawText()
{
    const uint8_t n = u8();
    QByteArray b;
    // A length of 5 with 3 bytes left gives an empty result, not the three bytes.
    take(n, b);
    return b;
}

QString PacketReader::text() { return decodeText(rawText()); }

QByteArray PacketReader::fixedRaw(int width)
{
    const uint8_t n = u8();
    QByteArray b;
    if (!take(width, b))
        return {};
    // The whole width is consumed whatever the length says, so the next field starts in place:
    // with width 20, a length of 5 returns 5 bytes and a length of 30 returns 20.
    return b.left(qMin<int>(n, width));
}

QString PacketReader::fixed(int width) { return decodeText(fixedRaw(width)); }

} // namespace localsvc
