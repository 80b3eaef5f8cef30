#pragma once

// The short spelling the shell's screens use for a scaled size rounded to whole pixels, shared
// so that screens compiled together in one unity batch see one definition. Any thread.

#include "common/Rounding.h"

namespace kabukolcu {
inline int R(double v) { return RoundToInt(v); }
} // namespace kabukolcu
