/*
 * Moves a box's view from code, stopping timers and refreshing the box height before working out
 * the limit.
 */
#include "ui/controls/ScrollBoxKonumu.h"

#include "ui/controls/MyVertScrollBox.h"

#include <algorithm>
#include <cmath>

void ScrollBoxToTop(TMyVertScrollBox *box)
{
    ScrollBoxToY(box, 0);
}

void ScrollBoxToY(TMyVertScrollBox *box, double y)
{
    if (!box)
        return;
    ui::ScrollPhysics &f = box->physics();
    f.stopAll();
    f.setBoxHeight(box->height());
    const double enFazla = std::max(0.0, f.contentHeight() - f.boxHeight());
    // Content 1000 in a box of 300 turns y 900 into 700; NaN or infinity gives 0.
    const double hedef = std::isfinite(y) ? std::clamp(y, 0.0, enFazla) : 0.0;
    // The content layer moves up by the view's position.
    f.setPosition(-hedef);
    box->GorunurOlduBarlariAyarla();
}
