#pragma once

// The messenger's incoming camera packets on the program's own road, under one entry: byte 0
// chooses the packet (even: a contact's camera frame, 84; odd: a contact's camera state, 78),
// the rest is the packet body after its command code. The body goes through the messenger
// connection's packet dispatcher (TSocketIsle), as a received packet does; a frame it hands on
// is then held to the frame limit the messenger's camera hook applies and decoded by the
// decoder the contact's camera view uses (KameraKaresiniCoz). A WireError is the reader's
// expected refusal of a short or malformed body. Returns whether the packet was read and, for a
// frame, decoded to a picture. Used by the libFuzzer target and the seeded mutation test;
// single-threaded; never throws.

#include "camera/KameraKaresi.h"
#include "camera/KameraPaketleri.h"
#include "common/MemoryStream.h"
#include "messenger/SocketIsle.h"
#include "messenger/model/MsnListeModel.h"
#include "tests/support/MessengerKayitci.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace camera_frames_fuzz {

inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return false;
    const bool kare = data[0] % 2 == 0;
    MessengerKayitci h;
    TSocketIsle isle(h, QStringLiteral("10183749205617384920561738"));
    TMemoryStream s(data + 1, size - 1);
    try {
        isle.PaketIsle(kare ? kamera::kMsnKare : kamera::kMsnKameraDurum, s);
    } catch (const WireError &) {
        return false;
    }
    if (h.olaylar.empty())
        return false;
    if (!kare)
        return true;
    const QByteArray &jpg = h.olaylar.back().veri;
    if (jpg.isEmpty() || jpg.size() > kamera::kEnBuyukKareBayt)
        return false;
    return !KameraKaresiniCoz(TMemoryStream(jpg)).isNull();
}

} // namespace camera_frames_fuzz
