#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The last, partial block of a frame's plain bytes, zero-filled to 16 bytes and gathered in two
// 64-bit halves (the block's bytes in memory order: lo holds bytes 0-7 as a little-endian
// number on little-endian machines). Gathering it in registers, rather than copying bytes into a
// zeroed buffer, lets the cipher take the block in one 16-byte store or straight from registers.
// Shared by the session cipher (protocol/AesCipher) and its AES-instruction path
// (protocol/AesNiKey); no state, any thread.
struct TAesLastBlock
{
    uint64_t lo = 0;
    uint64_t hi = 0;
};

namespace aes_last_block {

// The k bytes at p (0..8) as a little-endian number, read with at most two loads that may
// overlap (never a byte outside p[0, k)).
inline uint64_t loadUpTo8(const uint8_t *p, size_t k)
{
    if (k >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + k - 4, 4);
        return uint64_t(a) | uint64_t(b) << (8 * (k - 4));
    }
    if (k >= 2) {
        uint16_t a, b;
        std::memcpy(&a, p, 2);
        std::memcpy(&b, p + k - 2, 2);
        return uint64_t(a) | uint64_t(b) << (8 * (k - 2));
    }
    return k ? p[0] : 0;
}

} // namespace aes_last_block

// The last n % 16 bytes of in[0, n) (n % 16 must not be 0), zero-filled.
inline TAesLastBlock AesLastBlock(const uint8_t *in, size_t n)
{
    const size_t r = n % 16; // 1..15
    TAesLastBlock b;
#if defined(__SIZEOF_INT128__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    using aes_last_block::loadUpTo8;
    if (n >= 16) {
        // The frame's last 16 bytes, shifted down so that its last r bytes come first.
        uint64_t lo, hi;
        std::memcpy(&lo, in + n - 16, 8);
        std::memcpy(&hi, in + n - 8, 8);
        const unsigned __int128 v = ((unsigned __int128)hi << 64 | lo) >> ((16 - r) * 8);
        b.lo = uint64_t(v);
        b.hi = uint64_t(v >> 64);
    } else if (r > 8) {
        // A frame shorter than a block: its bytes gathered in registers.
        std::memcpy(&b.lo, in, 8);
        b.hi = loadUpTo8(in + 8, r - 8);
    } else {
        b.lo = loadUpTo8(in, r);
    }
#else
    uint8_t bytes[16] = {};
    std::memcpy(bytes, in + n - r, r);
    std::memcpy(&b.lo, bytes, 8);
    std::memcpy(&b.hi, bytes + 8, 8);
#endif
    return b;
}
