#pragma once

#include <cmath>
#include <cstdint>

// The evaluator's scores are sums whose terms are worked out in the 80-bit extended format
// (64-bit significand) and stored back into a double after every term. Near-ties between
// candidates depend on those roundings, so they are reproduced here exactly with integer
// arithmetic, the same on every compiler and processor:
//   - a value is held as an exact dyadic fixed-point number m * 2^-kFracBits in 128 bits;
//   - every extended operation rounds its exact result to 64 significant bits (to nearest,
//     ties to even, as the x87 unit does with full precision control);
//   - storing into a double rounds that again to 53 significant bits.
// All values the evaluator meets are 0 or at least 1/16 and below 2^20, so the fixed point
// holds every double and every extended value it needs without loss.
namespace okeyeval::ext {

using Fixed = __int128;

constexpr int kFracBits = 72;

inline int bitLength(unsigned __int128 a)
{
    int n = 0;
    while (a >> 64) {
        a >>= 64;
        n += 64;
    }
    auto lo = static_cast<uint64_t>(a);
    return lo ? n + 64 - __builtin_clzll(lo) : n;
}

// Rounds to `bits` significant bits, to nearest with ties to even.
inline Fixed roundToBits(Fixed v, int bits)
{
    if (v == 0)
        return 0;
    const bool neg = v < 0;
    unsigned __int128 a = neg ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
    const int len = bitLength(a);
    if (len > bits) {
        const int shift = len - bits;
        unsigned __int128 q = a >> shift;
        const unsigned __int128 rem = a & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rem > half || (rem == half && (q & 1)))
            ++q;
        a = q << shift;
    }
    const auto r = static_cast<Fixed>(a);
    return neg ? -r : r;
}

inline Fixed roundExtended(Fixed v) { return roundToBits(v, 64); }

inline Fixed fromInt(int64_t n) { return static_cast<Fixed>(n) << kFracBits; }

// q / 8 exactly (the copy weights are multiples of one eighth).
inline Fixed fromEighths(int64_t q) { return static_cast<Fixed>(q) << (kFracBits - 3); }

// A double, exactly (values below 2^-19 lose their lowest bits; the evaluator has none).
inline Fixed fromDouble(double d)
{
    if (d == 0.0 || !std::isfinite(d))
        return 0;
    int e = 0;
    const double f = std::frexp(d, &e);                          // d = f * 2^e, 0.5 <= |f| < 1
    const auto m = static_cast<int64_t>(std::ldexp(f, 53));     // exact
    const int shift = e - 53 + kFracBits;
    if (shift >= 0)
        return static_cast<Fixed>(m) << shift;
    return static_cast<Fixed>(m) >> (-shift);
}

// The double nearest to v after rounding to 53 bits (v itself is first rounded to 53 bits).
inline double toDouble(Fixed v)
{
    v = roundToBits(v, 53);
    if (v == 0)
        return 0.0;
    const bool neg = v < 0;
    unsigned __int128 a = neg ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
    // The trailing zero bits counted at once (a is not zero here).
    const uint64_t low = static_cast<uint64_t>(a);
    const int tz = low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(a >> 64));
    a >>= tz;
    const double d = std::ldexp(static_cast<double>(static_cast<uint64_t>(a)), tz - kFracBits);
    return neg ? -d : d;
}

// The extended-format constant nearest to num / den (0 < num / den < 16).
inline Fixed extendedConstant(int64_t num, int64_t den)
{
    // Find the scale that puts the quotient's significand in [2^63, 2^64).
    int p = 63;
    while ((static_cast<unsigned __int128>(num) << p) / static_cast<unsigned __int128>(den)
           < (static_cast<unsigned __int128>(1) << 63))
        ++p;
    while ((static_cast<unsigned __int128>(num) << p) / static_cast<unsigned __int128>(den)
           >= (static_cast<unsigned __int128>(1) << 64))
        --p;
    const unsigned __int128 n = static_cast<unsigned __int128>(num) << p;
    unsigned __int128 q = n / static_cast<unsigned __int128>(den);
    const unsigned __int128 r = n % static_cast<unsigned __int128>(den);
    if (2 * r > static_cast<unsigned __int128>(den)
        || (2 * r == static_cast<unsigned __int128>(den) && (q & 1)))
        ++q;
    // q * 2^-p  ->  fixed point with kFracBits fraction bits (p <= kFracBits here).
    return static_cast<Fixed>(q) << (kFracBits - p);
}

// 0.07 and 1.9 as extended constants.
inline Fixed k007() { static const Fixed v = extendedConstant(7, 100); return v; }
inline Fixed k19() { static const Fixed v = extendedConstant(19, 10); return v; }

// An extended constant times a small integer, rounded to extended.
inline Fixed mulInt(Fixed c, int64_t n) { return roundExtended(c * n); }

// An extended constant times q / 8, rounded to extended (c's low bits are zero, so exact
// before the rounding).
inline Fixed mulEighths(Fixed c, int64_t q) { return roundExtended((c * q) >> 3); }

// running := double(running + term), the sum worked out in extended precision.
inline double addStore(double running, Fixed term)
{
    return toDouble(roundExtended(fromDouble(running) + term));
}

} // namespace okeyeval::ext
