#pragma once

#include <cmath>
#include <cstdint>

// The client's one rounding rule: to the nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Use it wherever a value is "rounded"; never std::round
// or qRound, which round halves away from zero.
inline int64_t RoundHalfEven(double v)
{
    return static_cast<int64_t>(std::nearbyint(v)); // default FE_TONEAREST is half-to-even
}

inline int RoundToInt(double v) { return static_cast<int>(RoundHalfEven(v)); }
