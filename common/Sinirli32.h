#pragma once

// Scores and other 32-bit signed counts that the server or a game changes by an amount: the
// arithmetic is done wide and the result held to the 32-bit range, so a score near either end
// stops there instead of wrapping round to the other end. The user's own 32-bit unsigned game
// counts (played, won, abandoned) likewise stop at the top and at zero. Pure functions with no
// state; used by the session's packet handlers, the table code and the nick lists on whatever
// thread they run.

#include <cstdint>
#include <limits>

// v held to the 32-bit signed range.
constexpr int32_t Sinirla32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

// a + b, held to the 32-bit signed range. b may be a product of two 32-bit values.
constexpr int32_t Topla32(int32_t a, int64_t b)
{
    // b within ±2^62 (any product of two 32-bit values is): the sum cannot leave 64 bits.
    constexpr int64_t kSinir = int64_t(1) << 62;
    if (b > kSinir)
        b = kSinir;
    if (b < -kSinir)
        b = -kSinir;
    return Sinirla32(int64_t(a) + b);
}

// One more game in an unsigned 32-bit count: it stays at the top instead of wrapping round to 0.
constexpr void BirArttir32(uint32_t &n)
{
    if (n < std::numeric_limits<uint32_t>::max())
        ++n;
}

// One game less (an abandon undone): a count of 0 stays 0.
constexpr void BirAzalt32(uint32_t &n)
{
    if (n > 0)
        --n;
}
