/*
 * Keeps one byte vector and one position that reads, skips and writes all advance. The wider
 * integer calls assemble or split their values byte by byte, lowest first, so the result doesn't
 * depend on the machine's byte order. They go through the block calls, which hold the bounds check
 * and the growth.
 */
#include "common/MemoryStream.h"

#include <cstring>

void TMemoryStream::readBuffer(void *dst, size_t count)
{
    // Compared with what is left, not as m_pos + count, which a huge count could wrap round.
    if (count > remaining())
        throw EStreamError("Stream read error");
    if (count)
        std::memcpy(dst, m_data.data() + m_pos, count);
    m_pos += count;
}

void TMemoryStream::skip(size_t count)
{
    if (count > remaining())
        throw EStreamError("Stream read error");
    m_pos += count;
}

void TMemoryStream::write(const void *src, size_t count)
{
    if (count == 0)
        return;
    // After a seek past the end this also fills the gap: size 4, position 6, two bytes written
    // give size 8 with bytes 4 and 5 zero.
    if (m_pos + count > m_data.size())
        m_data.resize(m_pos + count); // new bytes are zero
    std::memcpy(m_data.data() + m_pos, src, count);
    m_pos += count;
}

uint8_t TMemoryStream::readU8()
{
    if (remaining() < 1)
        throw EStreamError("Stream read error");
    return m_data[m_pos++];
}

uint16_t TMemoryStream::readU16()
{
    uint8_t b[2];
    readBuffer(b, 2);
    return uint16_t(b[0] | (b[1] << 8));
}

uint32_t TMemoryStream::readU32()
{
    uint8_t b[4];
    readBuffer(b, 4);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

int32_t TMemoryStream::readI32() { return int32_t(readU32()); }

int64_t TMemoryStream::readI64()
{
    uint64_t lo = readU32();
    uint64_t hi = readU32();
    return int64_t(lo | (hi << 32));
}

void TMemoryStream::writeU16(uint16_t v)
{
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    write(b, 2);
}

void TMemoryStream::writeU32(uint32_t v)
{
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    write(b, 4);
}

void TMemoryStream::writeI64(int64_t v)
{
    writeU32(uint32_t(uint64_t(v)));
    writeU32(uint32_t(uint64_t(v) >> 32));
}
