/*
 * Builds and takes apart length-prefixed frames whose bodies are AES-256-ECB blocks. encodeFrame
 * puts an optional number before the payload, encodeBody pads and enciphers the result, and the
 * outer length goes in front. Deframer::push runs the other way on whatever chunk arrives, keeping
 * the unfinished tail, the stream offset and the current key between calls. A bad body yields a
 * frame marked as not decoded, while aesEcb throws on a wrong size or an OpenSSL failure.
 */
#include "tests/support/fake/FakeCodec.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace fake {

AesKey keyFromText(const QString &text)
{
    AesKey k{};
    // Only the low byte of a character counts: U+0130 gives 0x30.
    for (qsizetype i = 0; i < text.size() && i < 32; ++i)
        k[size_t(i)] = uint8_t(text.at(i).unicode() & 0xFF);
    return k;
}

Bytes aesEcb(const AesKey &key, const Bytes &in, bool encrypt)
{
    if (in.size() % 16 != 0)
        throw std::invalid_argument("aesEcb: not whole blocks");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("aesEcb: init");
    // With padding on, OpenSSL would add a block when enciphering and expect padding bytes when
    // deciphering; the zero filling is done by encodeBody.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    Bytes out(in.size() + 16);
    int len = 0;
    int total = 0;
    if (!in.empty()) {
        if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), int(in.size())) != 1)
            throw std::runtime_error("aesEcb: update");
        total = len;
    }
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &len) != 1)
        throw std::runtime_error("aesEcb: final");
    total += len;
    out.resize(size_t(total));
    return out;
}

void putU16(Bytes &b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void putU32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

uint32_t getU32(const uint8_t *p)
{
    // Each byte is widened before its shift, since p[3] << 24 as a plain int could run into the
    // sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t getU16(const uint8_t *p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

Bytes encodeBody(const AesKey &key, const Bytes &plain)
{
    Bytes padded = plain;
    // Rounds up to whole blocks: 5 bytes become 16, 16 stay 16 and 0 stay 0. The true size goes
    // into the leading length, by which decodeBody drops the zeros again.
    padded.resize((plain.size() + 15) / 16 * 16, 0);
    Bytes body;
    putU32(body, uint32_t(plain.size()));
    const Bytes cipher = aesEcb(key, padded, true);
    body.insert(body.end(), cipher.begin(), cipher.end());
    return body;
}

std::optional<Bytes> decodeBody(const AesKey &key, const Bytes &body)
{
    // The multiple-of-16 test also keeps aesEcb from throwing on received data.
    if (body.size() < 20 || (body.size() - 4) % 16 != 0)
        return std::nullopt;
    const int32_t n = int32_t(getU32(body.data()));
    const Bytes cipher(body.begin() + 4, body.end());
    Bytes plain = aesEcb(key, cipher, false);
    if (n < 0 || size_t(n) > plain.size())
        return std::nullopt;
    plain.resize(size_t(n));
    return plain;
}

Bytes encodeFrame(const AesKey &key, const Bytes &payload, LengthWidth width, std::optional<uint16_t> packetNo)
{
    Bytes plain;
    if (packetNo)
        putU16(plain, *packetNo);
    plain.insert(plain.end(), payload.begin(), payload.end());
    const Bytes body = encodeBody(key, plain);
    Bytes frame;
    // A 3-byte payload with a number makes 5 plain bytes, a 20-byte body and a frame of 22 or 24
    // bytes.
    if (width == LengthWidth::Two)
        putU16(frame, uint16_t(body.size()));
    else
        putU32(frame, uint32_t(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::vector<DecodedFrame> Deframer::push(const uint8_t *data, size_t n)
{
    std::vector<DecodedFrame> out;
    size_t i = 0;
    while (m_rawPrefix.size() < m_rawPrefixLen && i < n) {
        m_rawPrefix.push_back(data[i++]);
        ++m_offset;
    }
    if (!m_prefixDone && m_rawPrefix.size() == m_rawPrefixLen) {
        m_prefixDone = true;
        if (m_keyFromPrefix && m_rawPrefixLen > 0)
            if (auto k = m_keyFromPrefix(m_rawPrefix))
                m_key = *k;
    }
    // Until the prefix is complete i equals n here, so nothing gets into m_pending.
    m_pending.insert(m_pending.end(), data + i, data + n);
    const size_t w = size_t(m_width);
    size_t pos = 0;
    for (;;) {
        if (m_pending.size() - pos < w)
            break;
        const uint32_t len = w == 2 ? getU16(m_pending.data() + pos) : getU32(m_pending.data() + pos);
        // The frame is not all here yet; its length stays in m_pending and is read again on the
        // next push.
        if (m_pending.size() - pos - w < len)
            break;
        DecodedFrame f;
        f.outerLength = len;
        f.body.assign(m_pending.begin() + ptrdiff_t(pos + w), m_pending.begin() + ptrdiff_t(pos + w + len));
        pos += w + len;
        m_offset += w + len;
        f.endOffset = m_offset;
        // pos is already past the frame, so a body that fails to decipher does not put the
        // following frames out of step.
        if (auto plain = decodeBody(m_key, f.body)) {
            f.plain = *plain;
            if (m_numbered) {
                if (f.plain.size() >= 2) {
                    f.decoded = true;
                    f.packetNo = getU16(f.plain.data());
                    f.payload.assign(f.plain.begin() + 2, f.plain.end());
                }
            } else {
                f.decoded = true;
                f.payload = f.plain;
            }
        }
        out.push_back(std::move(f));
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + ptrdiff_t(pos));
    return out;
}

std::string toHex(const Bytes &b)
{
    std::string s;
    char buf[4];
    for (size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", b[i]);
        s += buf;
    }
    return s;
}

} // namespace fake
