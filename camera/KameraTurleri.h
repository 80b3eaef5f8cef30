#pragma once

// The camera manager's shared words: the list selector, a listed nick, the watcher list as the
// send callback receives it, and the limits every camera frame keeps. Owned by the camera
// library; any thread (plain values).

#include <QList>
#include <QString>

#include <cstdint>

// Who receives my camera frames and whose frames I show.
enum TiletisimTuru : uint8_t { iTizleyenler = 0, iTizlediklerim = 1, iTikiside = 2 };

// One nick in a camera list.
struct TNicki
{
    TNicki() = default;
    explicit TNicki(const QString &nick) : Nick(nick) {}
    QString Nick;
};

// The watcher list in the order of addition.
using TiletisimdekilerListe = QList<TNicki>;

namespace kamera {
// The frame every camera connection carries.
inline constexpr int kKareW = 160;
inline constexpr int kKareH = 120;
inline constexpr int kJpegKalite = 51;
// A received or sent frame larger than this is dropped: a 160 x 120 JPEG needs a few kilobytes,
// and a messenger packet must fit its 2-byte length with room for the nick list.
inline constexpr int kEnBuyukKareBayt = 60000;
// The send callback names at most this many watchers (the count is one byte).
inline constexpr int kEnFazlaIzleyici = 255;
} // namespace kamera
