/*
 * Computes where the tile rack sits on the screen and how large its parts and tiles are.
 * rackGeometryHesapla picks a height for the mode, derives the tile size from half of it, then
 * trims the width or shrinks the tiles until whole cells fill the centre. rackGeometrySabit goes
 * the other way, from a given tile size to the rack around it.
 */
#include "okey_core/model/RackLayout.h"

#include "common/Rounding.h"

#include <cmath>

namespace {
int nearest(double v) { return RoundToInt(v); }
}

RackGeometry rackGeometryHesapla(const RackLayoutInput &in)
{
    RackGeometry g;
    const double W = in.ekranW;
    const double H = in.ekranH;
    const double xc = in.xc;
    const double yc = in.yc;
    g.ekranH = in.ekranH;

    // Width and X.
    float X = 0;
    float Width = float(W);
    if (in.biteniGoster) {
        X = float(in.solUstResimW + 2 * xc);
        // Uses the X just set, so the order of these two lines matters.
        Width = float(W - X - in.dikeySkorW);
    }
    // Height and Y.
    float Height = float(107 * yc);
    float Y = 0;
    if (in.biteniGoster) {
        Y = float(in.yataySkorH + 2 * yc);
        Height = float(90 * yc);
    } else if (isPuanliTur(in.tur)) {
        const float limit = float(H - 42 * yc - 16.66 * xc - 75 * xc - 23.25 * xc - 27 * yc);
        Height = float(H / 3.89);
        if (Height > limit)
            Height = limit;
        const int enAz = in.tur == OT101 ? 18 : 15;
        const float taban = float(kMinIstakaH * yc);
        // Lowers the height in steps of 5 until a row holds enough tiles or the next step would
        // pass the minimum. With yc 1 and height 107, the body is 100 and tiles are 49 by 34;
        // width 640 leaves 618, which holds 18, while width 600 leaves 578 and only 17, so the
        // rack shrinks.
        for (;;) {
            const float body = float(Height - nearest(Height * 7.0 / 107.0));
            const int t = nearest(body / 2.0 - yc);
            const int w = nearest(t * 34.0 / 49.0);
            const int usable = nearest(Width - body * 22.0 / 101.0);
            const bool yeter = w > 0 && usable / w >= enAz;
            if (yeter || Height - 5 < taban)
                break;
            Height = Height - 5;
        }
        Y = float(H - Height);
    } else {
        const float limit = float(H - 42 * yc - 100 * xc - 18 * yc);
        if (Height > limit)
            Height = limit;
        Y = float(H - Height);
    }

    // The parts: bottom strip, the two ends, the centre.
    g.altH = nearest(Height * 7.0 / 107.0);
    const auto yan = [&] { return float((Height - g.altH) * 11.0 / 101.0); };
    g.yanW = yan();
    float ortaH = Height - g.altH;
    g.istakaOrtaCizgiH = ortaH / 2;
    g.TasIstakaSatirindanNekadarKucuk = float(yc);
    g.TasH = nearest(g.istakaOrtaCizgiH - yc);
    g.TasW = nearest(g.TasH * 34.0 / 49.0);
    g.solsagW = nearest(g.yanW);

    // Captures by reference, so each call gives the centre for the current Width; yanW stays as
    // first computed.
    const auto ortaW = [&] { return Width - 2 * g.yanW; };
    // Zero means the cell count is free; a positive value must be kept, if necessary by narrowing
    // the tiles.
    const int sabit = in.biteniGoster ? kBitisIstakasiSatirHucre : (in.hucre > 0 ? in.hucre : 0);
    if (g.TasW > 0) {
        if (sabit == 0) {
            g.intOrtaW = nearest(ortaW());
            // Cuts the part of the centre that fills no whole tile: 630 with tiles of 34 leaves
            // 18, so the rack narrows by 18 and starts at 9.
            const int r = g.intOrtaW % g.TasW;
            Width = Width - r;
            X = float(nearest(r / 2.0));
        } else {
            const int r = nearest(ortaW() - sabit * g.TasW);
            if (r > 0) {
                Width = Width - r;
                X = X + nearest(r / 2.0);
            } else if (r < 0) {
                // Too narrow for the kept count: 20 cells in 640 turn tiles of 34 into 32.
                g.intOrtaW = nearest(ortaW());
                g.TasW = g.intOrtaW / sabit;
                if (g.TasW > 0) {
                    const int kalan = g.intOrtaW % g.TasW;
                    Width = Width - kalan;
                    if (!in.biteniGoster)
                        X = X + nearest(kalan / 2.0);
                    const int t2 = nearest(g.TasW * 49.0 / 34.0);
                    // The two rows each lose the height difference: going from 49 to 46 takes 6
                    // off the rack. TasH must be replaced last, as both lines above need the old
                    // value.
                    Height = Height - 2 * (g.TasH - t2);
                    g.istakaOrtaCizgiH = g.istakaOrtaCizgiH - (g.TasH - t2);
                    g.TasH = t2;
                    if (!in.biteniGoster)
                        Y = float(H - Height);
                }
            }
        }
    }
    g.X = X;
    g.Y = Y;
    g.Width = Width;
    g.Height = Height;
    // Recomputed because Width and Height may have changed since the first estimate.
    g.ortaW = ortaW();
    g.ortaH = Height - g.altH;
    g.intOrtaW = nearest(g.ortaW);
    g.n = g.TasW > 0 ? g.intOrtaW / g.TasW : 0;
    if (g.n < 0)
        g.n = 0;
    // A kept count stays what it was even where rounding the centre width loses a unit.
    if (in.hucre > 0 && !in.biteniGoster && g.TasW > 0)
        g.n = in.hucre;
    return g;
}

RackGeometry rackGeometrySabit(int n, int tasW, int tasH)
{
    RackGeometry g;
    g.TasW = tasW;
    g.TasH = tasH;
    g.TasIstakaSatirindanNekadarKucuk = 1;
    // One unit of gap above each tile row: tiles of 49 give rows of 50, a centre of 100 and, with
    // the strip of 7, a height of 107. No end widths are added, so 15 tiles of 34 make the rack
    // exactly 510 wide.
    g.istakaOrtaCizgiH = float(tasH + 1);
    g.ortaH = 2 * g.istakaOrtaCizgiH;
    g.ortaW = float(n * tasW);
    g.intOrtaW = n * tasW;
    g.altH = 7;
    g.Height = g.ortaH + g.altH;
    g.Width = g.ortaW;
    g.n = n > 0 ? n : 0;
    g.ekranH = int(g.Height);
    return g;
}
