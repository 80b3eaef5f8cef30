#include "protocol/AesNiKey.h"

#include "protocol/AesLastBlock.h"

#include <cstring>
#include <stdexcept>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define DEDO_AESNI 1
#include <immintrin.h>
#include <wmmintrin.h>
#endif

#if defined(DEDO_AESNI)

#define DEDO_AES_TARGET __attribute__((target("aes,sse2")))

namespace {

// The key schedule's two steps (FIPS-197 section 5.2 for Nk = 8): the running word of the
// previous round key of the same parity, spread over the four words, xored with the assist's
// substituted (and, for even steps, rotated and round-constant) word.
DEDO_AES_TARGET inline __m128i spread(__m128i previous, __m128i word)
{
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 4));
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 8));
    return _mm_xor_si128(previous, word);
}

template <int RoundConstant> DEDO_AES_TARGET inline __m128i evenStep(__m128i even, __m128i odd)
{
    return spread(even, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(odd, RoundConstant), 0xFF));
}

DEDO_AES_TARGET inline __m128i oddStep(__m128i odd, __m128i even)
{
    return spread(odd, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(even, 0), 0xAA));
}

DEDO_AES_TARGET inline __m128i roundKey(const TAesNiKey &k, int i)
{
    return _mm_load_si128(reinterpret_cast<const __m128i *>(k.rounds[i]));
}

DEDO_AES_TARGET void expand(const uint8_t *key, TAesNiKey &k)
{
    __m128i even = _mm_loadu_si128(reinterpret_cast<const __m128i *>(key));
    __m128i odd = _mm_loadu_si128(reinterpret_cast<const __m128i *>(key + 16));
    auto store = [&k](int i, __m128i v) { _mm_store_si128(reinterpret_cast<__m128i *>(k.rounds[i]), v); };
    store(0, even);
    store(1, odd);
    even = evenStep<0x01>(even, odd); store(2, even);
    odd = oddStep(odd, even);         store(3, odd);
    even = evenStep<0x02>(even, odd); store(4, even);
    odd = oddStep(odd, even);         store(5, odd);
    even = evenStep<0x04>(even, odd); store(6, even);
    odd = oddStep(odd, even);         store(7, odd);
    even = evenStep<0x08>(even, odd); store(8, even);
    odd = oddStep(odd, even);         store(9, odd);
    even = evenStep<0x10>(even, odd); store(10, even);
    odd = oddStep(odd, even);         store(11, odd);
    even = evenStep<0x20>(even, odd); store(12, even);
    odd = oddStep(odd, even);         store(13, odd);
    even = evenStep<0x40>(even, odd); store(14, even);
}

inline __m128i load(const uint8_t *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

inline void store(uint8_t *p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v);
}

// N blocks through the 14 rounds side by side: the rounds of one block wait on the
// instruction's latency, and the processor has more than one AES unit, so the other blocks'
// rounds fill those cycles. The round keys are in the order of use for either direction.
template <bool Encrypt, int N> DEDO_AES_TARGET inline void cipherGroup(const TAesNiKey &k, __m128i *b)
{
    const __m128i first = roundKey(k, 0);
    for (int j = 0; j < N; ++j)
        b[j] = _mm_xor_si128(b[j], first);
    for (int r = 1; r < 14; ++r) {
        const __m128i rk = roundKey(k, r);
        for (int j = 0; j < N; ++j)
            b[j] = Encrypt ? _mm_aesenc_si128(b[j], rk) : _mm_aesdec_si128(b[j], rk);
    }
    const __m128i last = roundKey(k, 14);
    for (int j = 0; j < N; ++j)
        b[j] = Encrypt ? _mm_aesenclast_si128(b[j], last) : _mm_aesdeclast_si128(b[j], last);
}

// N blocks from in to out (loaded before any is stored, so in and out may be the same).
template <bool Encrypt, int N>
DEDO_AES_TARGET inline void cipherGroupAt(const TAesNiKey &k, const uint8_t *in, uint8_t *out)
{
    __m128i b[N];
    for (int j = 0; j < N; ++j)
        b[j] = load(in + 16 * j);
    cipherGroup<Encrypt, N>(k, b);
    for (int j = 0; j < N; ++j)
        store(out + 16 * j, b[j]);
}

DEDO_AES_TARGET void decryptBlocks(const TAesNiKey &k, const uint8_t *in, uint8_t *out, size_t count)
{
    size_t i = 0;
    for (; i + 128 <= count; i += 128)
        cipherGroupAt<false, 8>(k, in + i, out + i);
    for (; i + 32 <= count; i += 32)
        cipherGroupAt<false, 2>(k, in + i, out + i);
    if (i < count)
        cipherGroupAt<false, 1>(k, in + i, out + i);
}

// The decryption round keys of the equivalent inverse cipher (FIPS-197 section 5.3.5): the
// encryption keys in reverse order, the middle ones through InvMixColumns.
DEDO_AES_TARGET void inverse(const TAesNiKey &e, TAesNiKey &d)
{
    _mm_store_si128(reinterpret_cast<__m128i *>(d.rounds[0]), roundKey(e, 14));
    for (int i = 1; i < 14; ++i)
        _mm_store_si128(reinterpret_cast<__m128i *>(d.rounds[i]), _mm_aesimc_si128(roundKey(e, 14 - i)));
    _mm_store_si128(reinterpret_cast<__m128i *>(d.rounds[14]), roundKey(e, 0));
}

DEDO_AES_TARGET void encryptFrame(const TAesNiKey &k, const uint8_t *in, size_t n, uint8_t *out)
{
    const size_t whole = n / 16 * 16;
    size_t i = 0;
    for (; i + 128 <= whole; i += 128)
        cipherGroupAt<true, 8>(k, in + i, out + i);
    for (; i + 32 <= whole; i += 32)
        cipherGroupAt<true, 2>(k, in + i, out + i);
    // At most one whole block and the partial last one are left; the partial block comes from
    // registers, never from a read past the frame.
    const bool oneWhole = i < whole;
    if (whole == n) {
        if (oneWhole)
            cipherGroupAt<true, 1>(k, in + i, out + i);
        return;
    }
    const TAesLastBlock tail = AesLastBlock(in, n);
    const __m128i partial = _mm_set_epi64x(int64_t(tail.hi), int64_t(tail.lo));
    if (oneWhole) {
        __m128i b[2] = {load(in + i), partial};
        cipherGroup<true, 2>(k, b);
        store(out + i, b[0]);
        store(out + i + 16, b[1]);
    } else {
        __m128i b[1] = {partial};
        cipherGroup<true, 1>(k, b);
        store(out + i, b[0]);
    }
}

} // namespace

bool AesNiAvailable()
{
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    }();
    return available;
}

void AesNiExpandEncryptKey(const uint8_t *key, TAesNiKey &expanded)
{
    expand(key, expanded);
}

void AesNiExpandDecryptKey(const uint8_t *key, TAesNiKey &expanded)
{
    TAesNiKey forward;
    expand(key, forward);
    inverse(forward, expanded);
    std::memset(&forward, 0, sizeof forward);
    __asm__ __volatile__("" : : "r"(&forward) : "memory"); // the wipe is not optimised away
}

void AesNiEncryptFrame(const TAesNiKey &expanded, const uint8_t *in, size_t n, uint8_t *out)
{
    encryptFrame(expanded, in, n, out);
}

void AesNiDecryptBlocks(const TAesNiKey &expanded, const uint8_t *in, uint8_t *out, size_t count)
{
    decryptBlocks(expanded, in, out, count);
}

#else

bool AesNiAvailable()
{
    return false;
}

void AesNiExpandEncryptKey(const uint8_t *, TAesNiKey &)
{
    throw std::logic_error("This processor has no AES instructions");
}

void AesNiEncryptFrame(const TAesNiKey &, const uint8_t *, size_t, uint8_t *)
{
    throw std::logic_error("This processor has no AES instructions");
}

void AesNiExpandDecryptKey(const uint8_t *, TAesNiKey &)
{
    throw std::logic_error("This processor has no AES instructions");
}

void AesNiDecryptBlocks(const TAesNiKey &, const uint8_t *, uint8_t *, size_t)
{
    throw std::logic_error("This processor has no AES instructions");
}

#endif
