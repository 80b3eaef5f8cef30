#pragma once

// Handlers of the camera and sound packets of the room connection: another user's camera state,
// the acknowledgement of a frame the user sent, another user's camera frame and sound buffer.
// Frames and sound go to JpegResimOkumaProc (tur 2 and 4), each copied once into its own stream
// that the receiver keeps or drops; their lengths are checked against the bytes left first.
//
// The pictures themselves are decoded by the UI side (ui/base/AgResmi.h).

#include "common/MemoryStream.h"


class TDMBaglantiIsleri;

void HandleCameraState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xc5
void HandleCameraFrameAck(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay); // 0xa2
void HandleCameraFrame(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xbb
void HandleSoundBuffer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0xc1


