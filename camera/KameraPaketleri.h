#pragma once

// The camera frame packets as payloads (command code first): the frame to my watchers
// (room 0xBB, messenger 84, the same body), a received frame (nick, length, JPEG), and the
// messenger's camera-state packets 78. The connection's own framing, cipher and sending are
// the connection's. Any thread (pure functions); every read is bounded by the bytes present.

#include "camera/KameraTurleri.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kamera {
inline constexpr uint8_t kOdaKare = 0xBB;
inline constexpr uint8_t kOdaKareOnay = 0xA2;
inline constexpr uint8_t kMsnKare = 84;
inline constexpr uint8_t kMsnKareOnay = 83;
inline constexpr uint8_t kMsnKameraDurum = 78;
// The messenger framing's 2-byte length leaves this much for one payload.
inline constexpr int kMsnEnBuyukYuk = 65520;
} // namespace kamera

// The frame to the watchers: code, count (at most 255: the first 255 watchers), the nicks,
// the JPEG length (4-byte little-endian) and the JPEG. Empty (nothing to send) without
// watchers, without a JPEG, or when the messenger payload would not fit its framing.
QByteArray KareGonderPaketi(uint8_t kod, const TiletisimdekilerListe &izleyenler, const QByteArray &jpg);

// A received frame.
struct TGelenKare
{
    QString nick;
    QByteArray jpg;
};
// Reads the body of a received frame (the bytes after the code). nullopt when the packet is
// short, the length is 0 or negative, more than the bytes left, or above the frame limit.
std::optional<TGelenKare> GelenKareOku(const QByteArray &govde);

// The messenger's own camera state (78 out): code and one byte (1 present, 0 none).
QByteArray MsnKameraDurumPaketi(bool var);
// The messenger's camera state of a contact (78 in, after the code): nick and one byte.
struct TMsnKameraDurumu
{
    QString nick;
    uint8_t durum = 0;
};
std::optional<TMsnKameraDurumu> MsnKameraDurumOku(const QByteArray &govde);
