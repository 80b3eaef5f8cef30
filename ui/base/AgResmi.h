#pragma once

// The one decoder of pictures that come from the network (profile pictures, camera frames, offer
// photos): JPEG only, with a size check before decoding and an allocation limit. Any thread.

#include "common/MemoryStream.h"

#include <QImage>
#include <QSize>

struct TAgResmiSinirlari
{
    QSize enBuyuk{4096, 4096}; // larger pictures are refused before decoding
    int bellekMb = 64;         // the decoder's allocation limit
};

// Decodes the whole stream (from its first byte, whatever its position) as a JPEG picture. A
// null image when the bytes are not JPEG, the declared size is empty or beyond the limits, or
// the decoder fails.
QImage AgResminiCoz(const TMemoryStream &stream, const TAgResmiSinirlari &sinir = {});
