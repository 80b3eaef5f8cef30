#pragma once

// The camera and sound link of one private conversation in a chat room, as the panel sees it:
// the panel gives two places (his picture, the own preview) and callbacks, the shell fills the
// hook with the camera library's link (both camera lists, both views, the 40-second rule between
// two users who are not paid members). A room without a camera gets no hook and the panel's
// camera row stays empty. Owned by the private panel (TfrOzelMesaj); main thread only.

#include "common/KameraBaglantisiOlaylari.h"
#include "common/MemoryStream.h"

#include <QString>

// The panel's side of the link (see TKameraBaglantisiOlaylari).
struct TOzelKameraAyar : TKameraBaglantisiOlaylari
{
};

class IOzelKameraBaglantisi
{
public:
    virtual ~IOzelKameraBaglantisi() = default;
    // He is in both camera lists.
    virtual bool BaglantiVar() const = 0;
    // The user watches him (a live frame may be shown).
    virtual bool IzliyorMuyum() const = 0;
    // Sets the link up; false when it was up already.
    virtual bool Kur() = 0;
    // Cuts the link; true when he was in a list.
    virtual bool Kopart(bool hemenyoket) = 0;
    virtual bool JpgStreamGoster(const TMemoryStream &stream, bool iletisimde) = 0;
    virtual bool FotoGosteriliyor() const = 0;
    virtual void FotoyuKaldir() = 0;
    // His view goes back to its background colour (he switched his camera off).
    virtual void ZemineGec() = 0;
};
