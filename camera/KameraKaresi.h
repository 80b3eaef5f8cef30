#pragma once

// The camera frame's picture work: a sample scaled to the frame size and encoded as JPEG, and a
// received frame decoded through the network picture decoder with the camera's limits. Any
// thread (pure functions).

#include "common/MemoryStream.h"

#include <QByteArray>
#include <QImage>

// The picture drawn scaled (smooth) into w x h and encoded as JPEG at the given quality by the
// toolkit's encoder (BitmapToJpegStream); empty bytes for a null picture or when it fails.
QByteArray KareJpegKodla(const QImage &resim, int w, int h, int kalite);
// A received frame as a picture: null when it is larger than the frame limit, not a JPEG, or
// declares a size beyond 640 x 480.
QImage KameraKaresiniCoz(const TMemoryStream &jpg);
