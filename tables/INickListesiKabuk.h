#pragma once

// The shell as the rows of a nick list reach it: the layout factors, the desktop cap of the
// factors, the device font size, and the pictures of the room screen's icon loaders (score bands
// and chat icons). The owner of a list hands one to it (TNickListesi::SetOyunAltYapi): the room
// screen's people panel for the room's list, the table's chat panel for the people at a table.
// A list without one draws its rows at factor 1 with font size 11 and shows no icons. Main
// thread only.

#include <QImage>

#include <cstdint>

class INickListesiKabuk
{
public:
    virtual ~INickListesiKabuk() = default;
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    // The desktop cap of the factors of menus and lists; true when it changed them.
    virtual bool ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const = 0;
    // The font size for this device of a size given for a medium-density screen.
    virtual double CihazaGoreFontVer(int mdpiFontSize) const = 0;
    // The score-band picture (1 gray for guests .. 9 red; 0 and above 9 count as 1) and the chat
    // icon (1 camera .. 7 paid member; others none). An empty picture while no room screen exists.
    virtual QImage NickPuanIkonu(uint8_t ikonNo) const = 0;
    virtual QImage ChatIkonu(int numara) const = 0;
};
