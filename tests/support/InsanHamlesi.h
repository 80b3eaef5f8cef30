#pragma once

#include "okey_core/offline/OfflineOyun.h"

// The human's turn of an offline game played on the models: a draw from the pile unless he
// drew already (the starter), then the discard of the first tile the rules allow. False when
// it is not his turn or nothing could be played.
inline bool insanHamlesiOyna(offline::OfflineOyun &g)
{
    if (!g.insanSirada() || !g.oyunBasladi() || g.oyunBitti())
        return false;
    if (!g.yonetici().cektimMi() && !g.insanCek(okeyyonetici::TasKaynak::Cekilecek))
        return false;
    for (const OkeyTile &t : g.raf(0).TumTaslariVer(false))
        if (g.insanAt(t.id, true))
            return true;
    return false;
}
