/*
 * Turns a reported keyboard size and the focused control's bottom edge into a zero or negative
 * vertical offset.
 */
#include "ui/KeyboardAvoidLift.h"

#include <algorithm>

namespace KeyboardAvoid {

double EffectiveKeyboardHeight(double klavyeW, double klavyeH, double ekranH)
{
    double kb = std::min(klavyeW, klavyeH);
    if (ekranH / 3.0 > kb)
        kb = ekranH * 0.35;
    return kb;
}

double ComputeKeyboardLift(double klavyeW, double klavyeH, double ekranH, bool odakVar, double odakAlti)
{
    const double kb = EffectiveKeyboardHeight(klavyeW, klavyeH, ekranH);
    const double bosH = ekranH - kb;
    if (!odakVar)
        return 0.0;
    // Screen 800, keyboard 300, bottom edge 600: 500 - 600 + 2 = -98.
    const double lift = bosH - odakAlti + 2.0;
    return lift >= 0.0 ? 0.0 : lift;
}

} // namespace KeyboardAvoid
