#pragma once

// Handlers of the camera and sound packets of the room connection: another user's camera state,
// the acknowledgement of a frame the user sent, another user's camera frame and sound buffer.
// Frames and sound go to JpegResimOkumaProc (tur 2 and 4), each copied once into its own stream
// that the receiver keeps or drops; their lengths are checked against the bytes left first.
//
// Also the one decoder of pictures that come from the network (profile pictures, frames, offer
// photos): JPEG only, with a size check and an allocation limit.

#include "protocol/MemoryStream.h"

#include <QImage>
#include <QSize>

class TDMBaglantiIsleri;

void HandleCameraState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xc5
void HandleCameraFrameAck(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay); // 0xa2
void HandleCameraFrame(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xbb
void HandleSoundBuffer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xc1

struct TAgResmiSinirlari
{
    QSize enBuyuk{4096, 4096}; // larger pictures are refused before decoding
    int bellekMb = 64;         // the decoder's allocation limit
};

// Decodes the whole stream (from its first byte, whatever its position) as a JPEG picture. A
// null image when the bytes are not JPEG, the declared size is empty or beyond the limits, or
// the decoder fails.
QImage AgResminiCoz(const TMemoryStream &stream, const TAgResmiSinirlari &sinir = {});
