#pragma once

// What the camera manager needs of a local preview: take a sample in, report that it did, and
// give the JPEG frame of its picture. The local preview (frKameraGosterici) implements it; tests
// use plain ones. Main thread only.

#include <QByteArray>
#include <QImage>

class IKameraGosterici
{
public:
    virtual ~IKameraGosterici() = default;
    // Copies the sample into the preview's picture (under the preview's own lock).
    virtual void KareKopyala(const QImage &ornek) = 0;
    virtual void SetBmpSetEdildi(bool deger) = 0;
    // The preview's picture as a frame-sized JPEG at quality 51.
    virtual QByteArray BirKareJpgStreamVer() = 0;
    // The camera reported whether it delivers (false: none within three seconds, or it failed).
    virtual void KameraDurumu(bool varmis) = 0;
};
