#pragma once

// The online table's top edge as the room screen needs it when its tab strip opens over the
// table: the table's top-left icon (which closes the strip again) and the table menu (which opens
// with the strip, at the right) keep the two ends of that edge, so the strip lies between them.
// Sizes in layout units, to be multiplied by the shell's horizontal factor. Constants only; any
// thread.

namespace masaustkenari {

// The top-left icon's side.
inline constexpr double kSolUstIkon = 42;
// The table menu's width (it stands at the right edge from the top).
inline constexpr double kMasaMenusu = 140;

} // namespace masaustkenari
