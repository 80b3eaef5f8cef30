#pragma once

// The service's own byte forms: the single-byte Turkish code page of every text on the wire
// (Windows-1254 for the bytes it defines, the byte's own code point for the rest), and a writer
// and a reader of packets (little-endian integers, [len:1] texts, fixed-width fields, raw
// character runs). They are written from the byte layouts and share no code with the client.
// Plain value types, used on the service's thread.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace localsvc {

// One character to its code-page byte (a character outside the code page keeps its low byte),
// and back.
uint8_t toCodePage(QChar c);
QChar fromCodePage(uint8_t b);
QByteArray encodeText(const QString &text);
QString decodeText(const QByteArray &bytes);

// ASCII-only upper-casing and trimming of codes up to 32, as the service compares nicks,
// passwords and e-mail addresses.
QString asciiUpperTrimmed(const QString &text);

// Builds one payload: the command code, then the fields in order.
class PacketWriter
{
public:
    explicit PacketWriter(uint8_t code) { m_bytes.append(char(code)); }

    PacketWriter &u8(uint8_t v);
    PacketWriter &u16(uint16_t v);
    PacketWriter &i32(int32_t v);
    PacketWriter &u32(uint32_t v);
    PacketWriter &f64(double v);
    // [len:1] text; longer texts are cut to 255 characters.
    PacketWriter &text(const QString &s);
    // [len:1] raw bytes; cut to 255 bytes.
    PacketWriter &rawText(const QByteArray &s);
    // The characters only, no length.
    PacketWriter &chars(const QString &s);

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads the fields of one received payload. A read past the end gives a default value and
// clears ok(), so a handler reads all its fields and then checks once.
class PacketReader
{
public:
    // Starts behind the command code.
    explicit PacketReader(const QByteArray &payload, qsizetype start = 1) : m_data(payload), m_pos(start) {}

    uint8_t u8();
    int32_t i32();
    QString text();            // [len:1]
    QByteArray rawText();      // [len:1], the bytes as they came
    QString fixed(int width);  // [fixed width]: the length byte, then width bytes
    QByteArray fixedRaw(int width);

    bool ok() const { return m_ok; }
    qsizetype remaining() const { return m_ok ? m_data.size() - m_pos : 0; }
    QByteArray rest() const { return m_ok ? m_data.mid(m_pos) : QByteArray(); } // the bytes not read yet

private:
    bool take(qsizetype n, QByteArray &out);

    QByteArray m_data;
    qsizetype m_pos;
    bool m_ok = true;
};

} // namespace localsvc
