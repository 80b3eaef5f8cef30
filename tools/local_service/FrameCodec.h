#pragma once

// The service's framing and cipher of the room and game connection, written from the byte
// layouts with direct OpenSSL EVP calls (it shares no code with the client's cipher):
//  - the client opens with a raw key announcement: 0xED, the length 32, and the 32 characters
//    of its session key, ends swapped and each moved up by the shared shift;
//  - every frame after it is an outer length (UInt32, little-endian) and a body: Int32 n, then
//    the n plain bytes in AES-256-ECB blocks, the last block zero-filled;
//  - the client's plain data starts with a UInt16 packet number; the service's does not.
// Also the login challenge's answer (digit-wise exclusive or). Pure functions and one stream
// splitter for a client's wire (the game's, or the messenger's as its service gives it); used on
// the service's thread.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace localsvc {

using AesKey = std::array<uint8_t, 32>;

// The size of the client's key announcement.
inline constexpr qsizetype kAnnouncementSize = 34;
// The largest outer length the service accepts from a client; a larger one breaks the connection.
inline constexpr uint32_t kLargestClientFrame = 64 * 1024;

// Key bytes from a key text: the low byte of each of the first 32 characters, zeros after.
AesKey keyFromText(const QByteArray &keyText);
// The key text of an announcement (0xED, 32, the moved characters); nullopt when malformed.
std::optional<QByteArray> keyTextFromAnnouncement(const QByteArray &announcement);
// The announcement the client would send for a key text (for tests of the service).
QByteArray announcementForKey(const QByteArray &keyText);

// Raw AES-256-ECB over whole blocks; nullopt when the size is not a multiple of 16 or the
// cipher fails.
std::optional<QByteArray> aesEcb(const AesKey &key, const QByteArray &in, bool encrypt);

// A whole frame of the service: outer length and enciphered body of the payload.
QByteArray encodeServiceFrame(const AesKey &key, const QByteArray &payload);
// A whole frame of the client: the packet number goes in front of the payload (for tests).
QByteArray encodeClientFrame(const AesKey &key, uint16_t packetNo, const QByteArray &payload);
// Deciphers a body; nullopt when it is not 4 bytes plus whole blocks, or n does not fit.
std::optional<QByteArray> decodeBody(const AesKey &key, const QByteArray &body);

// The answer to a challenge A\B: each digit of A combined by exclusive or with the digit of B at
// the same place (B repeated), written in decimal. Empty when there is no backslash, a part is
// empty or a character is not a digit.
QString challengeAnswer(const QString &challenge);

// The layout of what a client sends: its key announcement and its frames (an outer length, then
// a body decodeBody takes). The game servers' wire is gameClientWire(); the messenger has its own.
struct ClientWire
{
    qsizetype announcementSize = kAnnouncementSize;
    // The key text of a whole announcement; nullopt when it is malformed.
    std::optional<QByteArray> (*keyText)(const QByteArray &announcement) = &keyTextFromAnnouncement;
    int lengthBytes = 4; // the outer length's size (little-endian)
    uint32_t largestFrame = kLargestClientFrame;
    bool packetNumbers = true; // a UInt16 packet number leads each frame's plain data
};
inline ClientWire gameClientWire() { return ClientWire{}; }

// Splits what a client sends into the announcement and its frames, on the wire it was made for.
class ClientStreamReader
{
public:
    explicit ClientStreamReader(ClientWire wire = gameClientWire()) : m_wire(wire) {}

    struct Item
    {
        enum class Kind { Announcement, Frame } kind = Kind::Frame;
        QByteArray payload; // the frame's payload behind the packet number, or the announcement
        uint16_t packetNo = 0;
    };

    // Appends received bytes and returns what they completed. Sets broken() on a malformed
    // announcement, an outer length out of range or a body that does not decipher (or holds no
    // byte past the packet number); nothing is returned after that.
    std::vector<Item> push(const QByteArray &bytes);
    bool keyKnown() const { return m_key.has_value(); }
    // The client's session key; only while keyKnown().
    const AesKey &key() const { return *m_key; }
    bool broken() const { return m_broken; }
    qsizetype pending() const { return m_buffer.size(); }

private:
    ClientWire m_wire;
    QByteArray m_buffer;
    std::optional<AesKey> m_key;
    bool m_announced = false;
    bool m_broken = false;
};

} // namespace localsvc
