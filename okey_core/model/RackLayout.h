#pragma once

// The rack's layout maths: from the landscape screen size and the layout factors to the rack's
// position, size, tile size and cell count. Plain arithmetic (Single precision where the
// rack keeps Single values), so tests and the simulation use the same numbers as the screen.

#include "okey_core/model/Tile.h"

struct RackLayoutInput
{
    int ekranW = 0;            // landscape table width in screen units
    int ekranH = 0;            // landscape table height
    double xc = 1.0;           // horizontal layout factor
    double yc = 1.0;           // vertical layout factor
    TOkeyOyunTur tur = OT101;
    bool biteniGoster = false; // the display rack that shows a finisher's tiles
    float solUstResimW = 0;    // width of the surface's top-left picture (display rack)
    float dikeySkorW = 0;      // width of a portrait score badge with bar (display rack)
    float yataySkorH = 0;      // height of a landscape score badge with bar (display rack)
    // The cells a row must keep (a rack laid out again over its tiles); 0: as many as fit.
    int hucre = 0;
};

struct RackGeometry
{
    // The rack in surface coordinates.
    float X = 0, Y = 0, Width = 0, Height = 0;
    int altH = 0;                          // bottom strip height
    float yanW = 0;                        // width of the left (and right) end
    float ortaW = 0, ortaH = 0;            // the centre part holding both rows of cells
    float istakaOrtaCizgiH = 0;            // one row band (half the centre height)
    float TasIstakaSatirindanNekadarKucuk = 0; // gap between a row's top and its tiles
    int TasW = 0, TasH = 0;                // tile size on this rack
    int solsagW = 0;                       // the left end's width, rounded
    int intOrtaW = 0;                      // centre width, n x TasW after layout
    int n = 0;                             // cells per row
    int ekranH = 0;                        // the screen height it was laid out for
    bool gecerli() const { return n > 0 && TasW > 0 && TasH > 0; }
};

// Lays the rack out. A screen so narrow that the 101 rack cannot reach 18 cells stops lowering
// the rack at a floor height (kMinIstakaH x yc) and keeps whatever fits there. A row of a fixed
// cell count (the display rack's 14, or the input's hucre) is fitted as the display rack is:
// narrowed and centred when the cells are too wide, smaller tiles (and a lower rack, still on
// the bottom edge) when they do not fit.
RackGeometry rackGeometryHesapla(const RackLayoutInput &in);

// The lowest a point-mode rack is made while looking for 18 (51: 15) cells per row.
constexpr float kMinIstakaH = 40.0f;
// The cells of a row of the display rack that shows a finisher's tiles.
constexpr int kBitisIstakasiSatirHucre = 14;

// A geometry without a screen: n cells of the given tile size (simulation, computer seats).
RackGeometry rackGeometrySabit(int n, int tasW = 34, int tasH = 49);
