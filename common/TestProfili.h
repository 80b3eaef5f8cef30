#pragma once

// The desktop test-screen profiles: the portrait size of each imitated phone or tablet and its
// stored layout factors (stored constants, some of them truncated decimals, not computed). One
// table serves both sides: the room-and-game side lays out a landscape window (its horizontal
// factor runs along the portrait height), the messenger side a portrait one. Free functions
// over constant data; any thread.

#include "common/GameCatalogue.h"

struct TTestProfili
{
    int W = 0; // portrait width in units
    int H = 0; // portrait height in units
    double XCarpan = 0;
    double YCarpan = 0;
};

// Landscape: XCarpan along the portrait height, YCarpan along its width. Values outside the
// catalogue take the wtYok row.
TTestProfili YatayTestProfili(TWindowsTestCozunurluk profil);

// Portrait: XCarpan along the portrait width, YCarpan along its height. The messenger side knows
// the profiles up to wtiPadAirEkranaSig; the later ones (the iPad Pro profiles) take the wtYok
// row.
TTestProfili DikeyTestProfili(TWindowsTestCozunurluk profil);
