/*
 * Turns measured table sizes into positions for the score badges and the chat icon by plain
 * arithmetic, keeping no state between calls.
 */
#include "okey_core/manager/RozetYerlesimi.h"

#include <algorithm>

namespace okeyyonetici {

RozetYerleri OyuncuRozetYerleri(const RozetGirdisi &g, TOkeyOyunTur tur, bool onlineMi)
{
    RozetYerleri r;
    r.altY = g.rafUst - g.yatayRozetH - g.golgeH + 1;
    // With solUstH 100, rafUst 500 and dikeyRozetH 200 the band has 200 units to spare, so the
    // badge starts at 100 + 100 = 200.
    r.yanY = g.solUstH + (g.rafUst - g.solUstH - g.dikeyRozetH) / 2;
    if (onlineMi) {
        r.sohbetYerlesir = true;
        if (isPuanliTur(tur)) {
            r.sohbetX = g.ustRozetX + g.yatayRozetW + 9 * g.xf;
            r.sohbetY = 0;
        } else {
            r.sohbetX = g.altRozetX - 9 * g.xf - g.sohbetW;
            r.sohbetY = g.rafUst - g.sohbetRafMesafe - g.sohbetH;
        }
    }
    return r;
}

RozetYerleri IzleyiciRozetYerleri(const RozetGirdisi &g)
{
    RozetYerleri r;
    r.altY = g.ekranH - g.yatayRozetH;
    r.yanY = (g.ekranH - g.dikeyRozetH) / 2;
    r.sohbetYerlesir = true;
    r.sohbetX = 0;
    r.sohbetY = g.ekranH - g.sohbetRafMesafe - g.sohbetH;
    return r;
}

float SohbetIkonuSinirliYukseklik(float sohbetH, float ustSolAlanAlt, float yf)
{
    const float sinir = ustSolAlanAlt - yf;
    // A height equal to the limit is kept; the clamp at 0 keeps a real height from being read as
    // the negative "leave it" answer.
    if (sohbetH > sinir)
        return std::max(0.0f, sinir);
    return -1;
}

} // namespace okeyyonetici
