#pragma once

// The colours of the room screen and its parts (bottom bar, nick list panel, main menu, banner):
// the panels' fill, a pressed button and a button with a message mark. Constants only; any thread.

#include "ui/base/AlphaColor.h"

namespace odaekrani {
inline constexpr ui::AlphaColor kPanelRenk = 0xFFF8F8F8;
inline constexpr ui::AlphaColor kBasiliRenk = 0xFF36B8E8;
inline constexpr ui::AlphaColor kMesajRenk = 0xFFFFC038;
} // namespace odaekrani
