#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Errors raised while reading or writing wire data. The packet dispatcher catches WireError
// and drops the packet; the transport treats it as a broken frame.
class WireError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A read past the end of the bytes present ("Stream read error") or a short write.
class EStreamError : public WireError
{
public:
    using WireError::WireError;
};

// A body that cannot be deciphered ("Invalid buffer size for decryption", bad plain length).
class EAESError : public WireError
{
public:
    using WireError::WireError;
};

// An in-memory byte stream with a position, the unit every packet is built in and read from.
// All reads are bounds-checked: asking for more bytes than are left raises EStreamError and
// leaves the position unchanged. Writes at the position overwrite and extend the stream.
// Multi-byte integers are little-endian.
class TMemoryStream
{
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> bytes) : m_data(std::move(bytes)) {}
    TMemoryStream(const uint8_t *bytes, size_t count) : m_data(bytes, bytes + count) {}
    explicit TMemoryStream(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uint8_t *>(bytes.constData()),
                 reinterpret_cast<const uint8_t *>(bytes.constData()) + bytes.size()) {}

    size_t size() const { return m_data.size(); }
    size_t position() const { return m_pos; }
    size_t remaining() const { return m_pos < m_data.size() ? m_data.size() - m_pos : 0; }
    // A position past the end may be set (seeking never fails); reads there fail.
    void seek(size_t pos) { m_pos = pos; }
    // Cuts or zero-extends the stream; the position is kept at most at the new size. Inline:
    // the cipher grows every outgoing frame's stream with it.
    void setSize(size_t n)
    {
        m_data.resize(n); // new bytes are zero
        if (m_pos > n)
            m_pos = n;
    }
    void clear() { m_data.clear(); m_pos = 0; }
    void reserve(size_t n) { m_data.reserve(n); }

    const uint8_t *data() const { return m_data.data(); }
    uint8_t *data() { return m_data.data(); }
    const std::vector<uint8_t> &bytes() const { return m_data; }
    QByteArray toByteArray() const
    {
        return QByteArray(reinterpret_cast<const char *>(m_data.data()), qsizetype(m_data.size()));
    }

    // Reads exactly count bytes or throws EStreamError("Stream read error").
    void readBuffer(void *dst, size_t count);
    void skip(size_t count);
    void write(const void *src, size_t count);

    uint8_t readU8();
    uint16_t readU16();
    int32_t readI32();
    uint32_t readU32();
    int64_t readI64();

    void writeU8(uint8_t v) { write(&v, 1); }
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeU16(uint16_t v);
    void writeI32(int32_t v) { writeU32(uint32_t(v)); }
    void writeU32(uint32_t v);
    void writeI64(int64_t v);

private:
    std::vector<uint8_t> m_data;
    size_t m_pos = 0;
};

// Streams handed between threads and queues are shared: a packet is freed exactly once,
// whoever ends up holding it last.
using TStreamPtr = std::shared_ptr<TMemoryStream>;

inline TStreamPtr makeStream() { return std::make_shared<TMemoryStream>(); }
