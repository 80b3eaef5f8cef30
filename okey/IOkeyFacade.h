#pragma once

// What the Okey table's tiles, piles and rack ask of the game facade: resources, screen
// metrics, seat mapping, the table's state, balloons and sending a move packet. The game
// facade implements it; tests use a fake. Main thread only.

#include "protocol/GameTypes.h"
#include "protocol/MemoryStream.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class IOkeyFacade
{
public:
    virtual ~IOkeyFacade() = default;

    // --- resources
    // The program resource of exactly that name, rendered at `boyut` device pixels (our
    // pictures are drawn as vectors; an empty size takes the picture's own size). A missing
    // resource gives a null image. okeyKaynakResmi() (okey/OkeyResources.h) does this for
    // the facade.
    virtual QImage KaynaktanBitmapeYukle(const QString &kaynakAdi, const QSize &boyut) const = 0;

    // --- screen metrics
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    // Width and height of the landscape table in screen units (false) or device pixels (true).
    virtual int YatayEkranWVer(bool cozunurluk) const = 0;
    virtual int YatayEkranHVer(bool cozunurluk) const = 0;
    // A label font size given for a medium-density screen, adjusted to the device.
    virtual double CihazaGoreFontBoyutu(int mdpiFontSize) const = 0;
    virtual TPlatForm getPlatForm() const = 0;

    // --- surface geometry (0 when there is no surface)
    virtual float GetSolUstResimWidth() const = 0;
    virtual float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const = 0;
    virtual float SkorNickGetPosX(uint8_t ekranYerno) const = 0;
    virtual float SkorNickGetPosY(uint8_t ekranYerno) const = 0;

    // --- seats and table state
    // Screen position (0 own, 1 top, 2 left, 3 right) of a real seat; 0 for a seat above 3.
    virtual uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const = 0;
    virtual uint8_t BenimYerNoyuVer() const = 0;
    virtual bool OyuncuMuyum() const = 0;
    virtual bool GetOyunBasladi() const = 0;

    // --- balloons
    virtual void BalonUyariGoster(const QString &mesaj, int sureMs) = 0;
    virtual void BalonUyariGizle() = 0;

    // --- sending: a move packet whose first byte is the move code.
    virtual void paketiGonder(TStreamPtr stream) = 0;
};
