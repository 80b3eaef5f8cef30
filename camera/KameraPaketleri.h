#pragma once

// The camera frame packets as payloads (command code first): the frame to my watchers
// (room 0xBB, messenger 84, the same body) and the messenger's own camera-state packet 78.
// Received frames and states are read by the connection that receives them (the messenger's by
// its packet dispatcher). The connection's own framing, cipher and sending are the
// connection's. Any thread (pure functions).

#include "camera/KameraTurleri.h"

#include <QByteArray>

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

// The messenger's own camera state (78 out): code and one byte (1 present, 0 none).
QByteArray MsnKameraDurumPaketi(bool var);
