#pragma once

// The meld total of an arranged rack, as the value display and the computer player read it:
// every group of three or more adjacent tiles that the rack's group check accepts (a set, or
// a run read upwards or downwards) adds its numbers, an okey counting the number of its
// place. Worked out in int (the display's byte total would wrap above 255).

#include "okey_core/eval/MeldArranger.h"
#include "okey_core/model/MeldChecks.h"

#include <vector>

namespace okeyquality {

inline int GroupValue(const std::vector<TRakamRenk> &g, TRakamRenk okey)
{
    int kind = 0;
    if (g.size() < 3 || !grupTuruVer(g, okey, OT101, kind))
        return 0;
    if (kind != GrupSet && kind != GrupSeriYukari && kind != GrupSeriAsagi)
        return 0;
    const int L = int(g.size());
    int p = 0, n = 0;
    for (int i = 0; i < L; ++i) {
        if (!buOkeyMi(g[size_t(i)], okey)) {
            p = i + 1;
            n = rakamRenkDegeri(g[size_t(i)], okey).rakam;
            break;
        }
    }
    if (p == 0)
        return 0; // only okeys
    if (kind == GrupSet)
        return n * L;
    if (kind == GrupSeriYukari && n + (L - p) > 13)
        kind = GrupSeriAsagi;
    else if (kind == GrupSeriAsagi && n - (L - p) <= 0)
        kind = GrupSeriYukari;
    int total = 0;
    if (kind == GrupSeriYukari) {
        for (int i = 0, x = n - p + 1; i < L; ++i, ++x)
            total += x;
    } else {
        for (int i = 0, x = n + p - 1; i < L; ++i, --x)
            total += x;
    }
    return total;
}

// The meld total of the rack's current layout.
inline int RackMeldTotal(const okeyeval::EvalRack &rack, TRakamRenk okey)
{
    int total = 0;
    for (int row = 1; row <= 2; ++row) {
        std::vector<TRakamRenk> g;
        for (int col = 0; col <= rack.cellsPerRow; ++col) {
            const int t = col < rack.cellsPerRow ? rack.cell(row, col) : -1;
            if (t >= 0) {
                g.push_back({rack.tiles[size_t(t)].rakam, rack.tiles[size_t(t)].renk});
                continue;
            }
            total += GroupValue(g, okey);
            g.clear();
        }
    }
    return total;
}

} // namespace okeyquality
