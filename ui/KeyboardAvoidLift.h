#pragma once

// How far the on-screen keyboard pushes a screen up, as plain arithmetic.

namespace KeyboardAvoid {

// The keyboard height that the lift reckons with: the smaller side of the reported rectangle,
// or 35 % of the screen height when the keyboard reports itself smaller than a third of it.
double EffectiveKeyboardHeight(double klavyeW, double klavyeH, double ekranH);

// Lift in layout units (negative moves up, 0 leaves it): the focused control's bottom edge
// comes to rest 2 units below the keyboard's top edge; nothing moves when it is already no
// lower than that, or when there is no focused control.
double ComputeKeyboardLift(double klavyeW, double klavyeH, double ekranH, bool odakVar, double odakAlti);

} // namespace KeyboardAvoid
