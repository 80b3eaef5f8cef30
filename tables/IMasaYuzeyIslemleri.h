#pragma once

// What the table-event dispatcher and the table list tell the open table (the table the user
// sits at or watches): who sits where, lines of the table chat, the warning band, a changed
// option. The online table surface implements it next to IOyunMasasiYuzey; until it exists the
// table's waiting view (TMasaBekleme) does. Main thread only.

#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class IMasaYuzeyIslemleri
{
public:
    virtual ~IMasaYuzeyIslemleri() = default;

    virtual uint8_t MasaNoVer() const = 0;
    virtual void AdamiOturt(uint8_t gercekYer, const QString &Nick, uint8_t ikonNo) = 0;
    // A player stands up; skoraElleme keeps his score on the seat's badge.
    virtual void AdamiKaldir(const QString &Nick, bool skoraElleme) = 0;
    // A line of the table chat (colours as 0xAARRGGBB).
    virtual void SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu) = 0;
    // tur 1: the band with the owner's start button; 0: the band with a text.
    virtual void UyariBandiGoster(uint8_t tur, const QString &yazi) = 0;
    virtual void UyariBandiGizle() = 0;
    virtual void MasaOzellikDegisti(uint8_t ozellikNo, uint8_t deger) = 0;
    virtual bool OyuncuSayisiTamMi() const = 0;
    virtual void UyariGoster(const QString &yazi, int sure) = 0;
};
