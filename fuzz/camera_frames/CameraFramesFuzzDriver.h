#pragma once

// The camera frame readers under one entry: byte 0 chooses the reader (0 a received frame,
// 1 the messenger's camera state, 2 a received frame decoded as a picture), the rest is the
// packet body after its command code. Returns whether the body was read. Used by the libFuzzer
// target and the seeded mutation test; never throws.

#include "camera/KameraKaresi.h"
#include "camera/KameraPaketleri.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace camera_frames_fuzz {

inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return false;
    const QByteArray govde(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        return GelenKareOku(govde).has_value();
    case 1:
        return MsnKameraDurumOku(govde).has_value();
    default: {
        const auto k = GelenKareOku(govde);
        return k && !KameraKaresiniCoz(TMemoryStream(k->jpg)).isNull();
    }
    }
}

} // namespace camera_frames_fuzz
