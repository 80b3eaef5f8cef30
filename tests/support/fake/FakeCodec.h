#pragma once

// The fake service's own framing and cipher. It is written from the byte layouts of the
// service (outer length, Int32 plain length, AES-256-ECB blocks with a zero-filled last block)
// with direct OpenSSL EVP calls, and shares no code with the client's cipher, so a fault on one
// side is not mirrored on the other.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fake {

using Bytes = std::vector<uint8_t>;
using AesKey = std::array<uint8_t, 32>;

// Key bytes from a key text: the low byte of each of the first 32 characters, zeros after.
AesKey keyFromText(const QString &text);

// Raw AES-256-ECB over whole 16-byte blocks (no padding): the size must be a multiple of 16.
Bytes aesEcb(const AesKey &key, const Bytes &in, bool encrypt);

// The enciphered body: Int32 n, then the plain data in ECB blocks, last block zero-filled.
Bytes encodeBody(const AesKey &key, const Bytes &plain);
// Deciphers a body; nullopt when it is not 4 bytes plus at least one whole block, or when n
// is negative or larger than the deciphered data.
std::optional<Bytes> decodeBody(const AesKey &key, const Bytes &body);

enum class LengthWidth { Two = 2, Four = 4 };

// A whole frame: the outer length (2 or 4 bytes, little-endian) and the body. packetNo, when
// given, goes in front of the payload as a UInt16 (frames of the client on a numbered
// connection).
Bytes encodeFrame(const AesKey &key, const Bytes &payload, LengthWidth width,
                  std::optional<uint16_t> packetNo = std::nullopt);

// Little-endian helpers for hand-written layouts.
void putU16(Bytes &b, uint16_t v);
void putU32(Bytes &b, uint32_t v);
uint32_t getU32(const uint8_t *p);
uint16_t getU16(const uint8_t *p);

// One frame taken off the byte stream.
struct DecodedFrame
{
    uint32_t outerLength = 0;     // L as read
    Bytes body;                   // the L bytes after the length
    bool decoded = false;         // the body deciphered cleanly
    Bytes plain;                  // the deciphered plain data (n bytes)
    std::optional<uint16_t> packetNo; // the leading number on a numbered connection
    Bytes payload;                // plain data after the number (or all of it)
    size_t endOffset = 0;         // offset in the whole received stream just after the frame
};

// Splits a received byte stream into frames. An optional raw prefix (bytes that come before
// any frame, such as a key announcement) is kept apart first.
class Deframer
{
public:
    // Called once the raw prefix is complete, before any frame after it is deciphered; a key
    // it returns replaces the current one (a key announcement, for example).
    using KeyFromPrefix = std::function<std::optional<AesKey>(const Bytes &prefix)>;

    Deframer(LengthWidth width, bool numbered, const AesKey &key, size_t rawPrefix = 0,
             KeyFromPrefix keyFromPrefix = nullptr)
        : m_width(width), m_numbered(numbered), m_key(key), m_rawPrefixLen(rawPrefix),
          m_keyFromPrefix(std::move(keyFromPrefix)) {}

    void setKey(const AesKey &key) { m_key = key; }
    // Appends received bytes and returns the frames they completed.
    std::vector<DecodedFrame> push(const uint8_t *data, size_t n);
    const Bytes &rawPrefix() const { return m_rawPrefix; }
    size_t consumed() const { return m_offset; }

private:
    LengthWidth m_width;
    bool m_numbered;
    AesKey m_key;
    size_t m_rawPrefixLen;
    KeyFromPrefix m_keyFromPrefix;
    bool m_prefixDone = false;
    Bytes m_rawPrefix;
    Bytes m_pending;
    size_t m_offset = 0; // bytes of the stream taken off so far
};

std::string toHex(const Bytes &b);

} // namespace fake
