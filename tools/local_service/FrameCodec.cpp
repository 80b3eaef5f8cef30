/*
 * Builds and takes apart the enciphered frames of a connection and answers the login challenge.
 * Outgoing data is zero-filled to whole blocks, enciphered and put behind its true length and an
 * outer length; decodeBody reverses the inner part. ClientStreamReader collects received bytes,
 * takes the key from the announcement first and then cuts frames off with that key, so nothing can
 * be deciphered before the announcement is whole. Its broken state is final.
 */
#include "tools/local_service/FrameCodec.h"

#include "protocol/ProtocolConstants.h"

#include <openssl/evp.h>

#include <memory>
#include <utility>

namespace localsvc {

namespace {

constexpr uint8_t kAnnouncementCode = 0xED;

// Writes the lowest byte first: 20 becomes 14 00 00 00 in hexadecimal.
void putU32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The caller makes sure that four bytes are there from at on. The cast to uint8_t matters where
// char is signed: a byte of 0x80 or more would otherwise spread ones over the higher bits.
uint32_t getU32(const QByteArray &b, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(b.at(at + i))) << (8 * i);
    return v;
}

// The length in front is that of the plain data before filling, which is how the receiver drops
// the zeros again. 5 bytes get 11 zeros, 16 get none. Empty data still gets one whole block, so
// the body is 20 bytes, the least decodeBody accepts.
QByteArray encodeBody(const AesKey &key, const QByteArray &plain)
{
    QByteArray padded = plain;
    padded.append(QByteArray((16 - plain.size() % 16) % 16, '\0'));
    if (padded.isEmpty())
        padded = QByteArray(16, '\0');
    QByteArray body;
    putU32(body, uint32_t(plain.size()));
    body.append(aesEcb(key, padded, true).value_or(QByteArray()));
    return body;
}

} // namespace

AesKey keyFromText(const QByteArray &keyText)
{
    AesKey k{};
    for (qsizetype i = 0; i < keyText.size() && i < 32; ++i)
        k[size_t(i)] = uint8_t(keyText.at(i));
    return k;
}

std::optional<QByteArray> keyTextFromAnnouncement(const QByteArray &a)
{
    if (a.size() != kAnnouncementSize || uint8_t(a.at(0)) != kAnnouncementCode || uint8_t(a.at(1)) != 32)
        return std::nullopt;
    QByteArray key;
    // The subtraction is cut back to a byte, so it wraps around at 256 and undoes the addition in
    // announcementForKey for every character.
    for (qsizetype i = 2; i < a.size(); ++i)
        key.append(char(uint8_t(uint8_t(a.at(i)) - ProtocolConstants::kSwapEndsShift)));
    std::swap(key.front(), key.back());
    return key;
}

QByteArray announcementForKey(const QByteArray &keyText)
{
    QByteArray k = keyText.left(32);
    // The filling is the character '0', whereas keyFromText fills with zero bytes. A text under 32
    // characters therefore comes back from the announcement as a different key than keyFromText
    // gives for it directly.
    k.append(QByteArray(32 - k.size(), '0'));
    std::swap(k.front(), k.back());
    QByteArray a;
    a.append(char(kAnnouncementCode));
    a.append(char(32));
    for (char c : k)
        a.append(char(uint8_t(uint8_t(c) + ProtocolConstants::kSwapEndsShift)));
    return a;
}

std::optional<QByteArray> aesEcb(const AesKey &key, const QByteArray &in, bool encrypt)
{
    if (in.size() % 16 != 0)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding is off because the callers fill the blocks themselves. With it on, OpenSSL would add
    // a block when enciphering and reject zero-filled data when deciphering.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    QByteArray out(in.size() + 16, '\0');
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    int len = 0;
    int total = 0;
    if (!in.isEmpty()) {
        if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char *>(in.constData()),
                             int(in.size())) != 1)
            return std::nullopt;
        total = len;
    }
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &len) != 1)
        return std::nullopt;
    total += len;
    out.resize(total);
    return out;
}

QByteArray encodeServiceFrame(const AesKey &key, const QByteArray &payload)
{
    const QByteArray body = encodeBody(key, payload);
    QByteArray frame;
    putU32(frame, uint32_t(body.size()));
    frame.append(body);
    return frame;
}

// The packet number is part of the plain data and counts in its length: a payload of 5 bytes gives
// n = 7.
QByteArray encodeClientFrame(const AesKey &key, uint16_t packetNo, const QByteArray &payload)
{
    QByteArray plain;
    plain.append(char(packetNo & 0xFF));
    plain.append(char(packetNo >> 8));
    plain.append(payload);
    return encodeServiceFrame(key, plain);
}

std::optional<QByteArray> decodeBody(const AesKey &key, const QByteArray &body)
{
    // 20 is the 4 length bytes plus one block.
    if (body.size() < 20 || (body.size() - 4) % 16 != 0)
        return std::nullopt;
    // Read as signed so that a length with the top bit set turns negative and is refused before
    // the resize.
    const int32_t n = int32_t(getU32(body, 0));
    auto plain = aesEcb(key, body.mid(4), false);
    if (!plain || n < 0 || n > plain->size())
        return std::nullopt;
    plain->resize(n);
    return plain;
}

QString challengeAnswer(const QString &challenge)
{
    const qsizetype slash = challenge.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {};
    const QString a = challenge.left(slash);
    const QString b = challenge.mid(slash + 1);
    if (a.isEmpty() || b.isEmpty())
        return {};
    QString out;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a.at(i);
        const QChar y = b.at(i % b.size());
        // isDigit also accepts the digits of other scripts, which lie above '9' and would break
        // the subtraction below.
        if (!x.isDigit() || !y.isDigit() || x.unicode() > '9' || y.unicode() > '9')
            return {};
        // For 57\3 this gives 5^3 = 6 and 7^3 = 4, so "64". 9^6 is 15 and adds two characters, so
        // the answer can be longer than A.
        out += QString::number((x.unicode() - '0') ^ (y.unicode() - '0'));
    }
    return out;
}

std::vector<ClientStreamReader::Item> ClientStreamReader::push(const QByteArray &bytes)
{
    std::vector<Item> out;
    if (m_broken)
        return out;
    m_buffer.append(bytes);
    if (!m_announced) {
        if (m_buffer.size() < m_wire.announcementSize)
            return out;
        Item a;
        a.kind = Item::Kind::Announcement;
        a.payload = m_buffer.left(m_wire.announcementSize);
        m_buffer.remove(0, m_wire.announcementSize);
        m_announced = true;
        const auto keyText = m_wire.keyText(a.payload);
        if (!keyText) {
            m_broken = true;
            return out;
        }
        m_key = keyFromText(*keyText);
        out.push_back(std::move(a));
    }
    // The frames are taken from a moving position and the buffer is cut once, so a long run of
    // small frames costs no more than their bytes.
    const qsizetype head = m_wire.lengthBytes;
    const qsizetype numberBytes = m_wire.packetNumbers ? 2 : 0;
    qsizetype pos = 0;
    while (m_buffer.size() - pos >= head) {
        // Any length size other than 4 is read as two bytes, so a ClientWire has to use 4 or 2.
        const uint32_t len = head == 4 ? getU32(m_buffer, pos)
                                       : uint32_t(uint8_t(m_buffer.at(pos))) | (uint32_t(uint8_t(m_buffer.at(pos + 1))) << 8);
        // Tested before the body has arrived, so an oversized length breaks the stream at once
        // instead of letting the buffer grow towards it. Frames completed earlier in this call are
        // still returned.
        if (len < 20 || len > m_wire.largestFrame) {
            m_broken = true;
            return out;
        }
        if (m_buffer.size() - pos - head < qsizetype(len))
            break;
        const auto plain = decodeBody(*m_key, m_buffer.mid(pos + head, len));
        pos += head + len;
        // With packet numbers the two number bytes are enough and the payload may be empty;
        // without them at least one byte is required.
        if (!plain || plain->size() < numberBytes + (m_wire.packetNumbers ? 0 : 1)) {
            m_broken = true;
            return out;
        }
        Item f;
        if (m_wire.packetNumbers)
            f.packetNo = uint16_t(uint8_t(plain->at(0)) | (uint8_t(plain->at(1)) << 8));
        f.payload = plain->mid(numberBytes);
        out.push_back(std::move(f));
    }
    // Removes the frames taken; an incomplete one stays, from its outer length on, for the next
    // call.
    m_buffer.remove(0, pos);
    return out;
}

} // namespace localsvc
