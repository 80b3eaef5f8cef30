#pragma once

// What a request operation needs of a connection: a finished packet (code byte first) handed to
// its sender, which owns it from then on. The session module (TDMBaglantiIsleri) is the sender
// of the room and game connection; the online table surface's connection interface derives from
// this one, so the surface sends its table requests through the same operations the session
// offers (and a test of the surface sees the bytes those operations write). Main thread only.

#include "common/MemoryStream.h"

class IIstekGonderici
{
public:
    virtual ~IIstekGonderici() = default;
    virtual void Gonder(TStreamPtr stream) = 0;
};
