#pragma once

// What the camera manager (TKameraYonetici) asks of its owner: keep the camera direction the
// user switched to, hear whether the camera delivers, and send a frame to the nicks who watch
// the user. The shell implements it twice: for the room and game connection (its camera
// adaptor) and for the messenger connection (the messenger's camera hook); tests and benches use
// recording fakes. All three are called on the main thread.

#include "camera/KameraTurleri.h"

#include <QByteArray>

class IKameraYoneticiSahibi
{
public:
    virtual ~IKameraYoneticiSahibi() = default;
    // The user switched the camera: 1 front, 0 back; the owner keeps it for the next start.
    virtual void YonuIniyeYaz(int front) = 0;
    // The camera delivers (true: the first sample came) or not (none within three seconds, or
    // it failed).
    virtual void KameraVarMisYokMus(bool varmis) = 0;
    // One JPEG frame for the watchers. The manager has closed its send gate already; the owner
    // opens it again (SetGonderebilirsin) when the server acknowledges the frame.
    virtual void BirKareSunucuyaGonder(const TiletisimdekilerListe &Nickler, const QByteArray &jpg) = 0;
};
