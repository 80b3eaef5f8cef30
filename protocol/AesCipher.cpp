#include "protocol/AesCipher.h"

#include <openssl/evp.h>

#include <sys/random.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <atomic>
#include <stdexcept>

namespace {

constexpr size_t kBlock = 16;
constexpr int kKeyTextLength = 32;
constexpr char kKeyAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(sizeof(kKeyAlphabet) - 1 == 62);

struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

[[noreturn]] void bufferSizeError()
{
    throw EAESError("Invalid buffer size for decryption");
}

} // namespace

namespace {

// A token of the calling thread: the address of a variable every thread has its own copy of
// (cheaper to read than the thread's id on every frame).
const void *threadToken()
{
    // The library is linked into the program itself: its thread-local data sits at a fixed
    // offset from the thread pointer.
    static thread_local char token __attribute__((tls_model("initial-exec")));
    return &token;
}

} // namespace

struct TAESExpandedKey256::Prepared
{
    // The thread that uses ctx: the first thread that runs the cipher on this schedule. Another
    // thread that runs it on the same schedule (one schedule shared between threads) works on a
    // context of its own for that call. Copies start without an owner.
    std::atomic<const void *> owner{nullptr};
    CtxPtr ctx;
    std::array<uint8_t, 32> key{};
    bool encrypt = true;

    // The key compared in two 16-byte halves, inline: this runs once a frame.
    static bool sameKey(const std::array<uint8_t, 32> &a, const std::array<uint8_t, 32> &b)
    {
#if defined(__SSE2__)
        const auto *x = reinterpret_cast<const __m128i *>(a.data());
        const auto *y = reinterpret_cast<const __m128i *>(b.data());
        const __m128i d = _mm_or_si128(_mm_xor_si128(_mm_loadu_si128(x), _mm_loadu_si128(y)),
                                       _mm_xor_si128(_mm_loadu_si128(x + 1), _mm_loadu_si128(y + 1)));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(d, _mm_setzero_si128())) == 0xFFFF;
#else
        return std::memcmp(a.data(), b.data(), 32) == 0;
#endif
    }

    // Makes sure ctx is ready for this key and direction (called by the owner only); the
    // context is set up once and again only when the key or the direction changed.
    EVP_CIPHER_CTX *ready(const std::array<uint8_t, 32> &wantKey, bool wantEncrypt)
    {
        if (ctx && encrypt == wantEncrypt && sameKey(key, wantKey)) [[likely]]
            return ctx.get();
        return prepare(wantKey, wantEncrypt);
    }

    EVP_CIPHER_CTX *prepare(const std::array<uint8_t, 32> &wantKey, bool wantEncrypt)
    {
        if (!ctx)
            ctx.reset(EVP_CIPHER_CTX_new());
        if (!ctx)
            throw EAESError("Cipher context could not be created");
        if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, wantKey.data(), nullptr,
                              wantEncrypt ? 1 : 0) != 1 ||
            EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
            ctx.reset();
            throw EAESError("Cipher context could not be prepared");
        }
        key = wantKey;
        encrypt = wantEncrypt;
        return ctx.get();
    }
};

TAESExpandedKey256::TAESExpandedKey256() : prepared(std::make_unique<Prepared>()) {}
TAESExpandedKey256::~TAESExpandedKey256() = default;
TAESExpandedKey256::TAESExpandedKey256(const TAESExpandedKey256 &other)
    : key(other.key), encrypt(other.encrypt), prepared(std::make_unique<Prepared>())
{
}
TAESExpandedKey256 &TAESExpandedKey256::operator=(const TAESExpandedKey256 &other)
{
    if (this != &other) {
        key = other.key;
        encrypt = other.encrypt;
        // The context is re-prepared on next use, since the key it was made for has changed.
    }
    return *this;
}

namespace {

// One call of the library over whole blocks (at most 2 GiB) in the context's direction: the
// library's one-shot cipher call, which goes straight to the block function (no partial block
// is ever held, the frames are whole blocks without padding, so it gives the same bytes as an
// update call).
inline void cipherBlocks(EVP_CIPHER_CTX *ctx, const uint8_t *in, uint8_t *out, size_t n)
{
    if (EVP_Cipher(ctx, out, in, unsigned(n)) != int(n)) [[unlikely]]
        throw EAESError("Cipher update failed");
}

// Runs the cipher over count bytes (a multiple of 16) in one call (pieces only beyond 2 GiB);
// in and out may be the same buffer.
void runOnContext(EVP_CIPHER_CTX *ctx, const uint8_t *in, uint8_t *out, size_t count)
{
    // EVP takes an int length: very large buffers go in pieces of whole blocks.
    constexpr size_t kMaxChunk = size_t(INT_MAX) / kBlock * kBlock;
    while (count) {
        const size_t n = count < kMaxChunk ? count : kMaxChunk;
        cipherBlocks(ctx, in, out, n);
        in += n;
        out += n;
        count -= n;
    }
}

// True when the calling thread owns the schedule's context (claiming it when nobody does).
bool ownsContext(TAESExpandedKey256::Prepared &p)
{
    const void *me = threadToken();
    const void *current = p.owner.load(std::memory_order_acquire);
    if (current == me) [[likely]]
        return true;
    return current == nullptr && p.owner.compare_exchange_strong(current, me, std::memory_order_acq_rel);
}

// Runs the cipher over count bytes (a multiple of 16); in and out may be the same buffer. The
// owner's context is reused: no set-up and no allocation per call.
void runCipher(const TAESExpandedKey256 &schedule, bool encrypt, const uint8_t *in, uint8_t *out,
               size_t count)
{
    if (count == 0)
        return;
    TAESExpandedKey256::Prepared &p = *schedule.prepared;
    if (ownsContext(p)) [[likely]] {
        runOnContext(p.ready(schedule.key, encrypt), in, out, count);
    } else {
        TAESExpandedKey256::Prepared own;
        runOnContext(own.ready(schedule.key, encrypt), in, out, count);
    }
}

// Frames up to this size are enciphered from one staging copy in a single cipher call.
constexpr size_t kStageBytes = 256;

// Copies count bytes (whole blocks) one block per load and store.
inline void copyBlocks(uint8_t *dst, const uint8_t *src, size_t count)
{
#if defined(__SSE2__)
    for (size_t i = 0; i < count; i += kBlock)
        _mm_store_si128(reinterpret_cast<__m128i *>(dst + i),
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i)));
#else
    std::memcpy(dst, src, count);
#endif
}

#if defined(__SSE2__) && defined(__SIZEOF_INT128__)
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
#endif

// Writes the last, partial block of in[0, n) zero-filled to dst (16-byte aligned) in one store,
// so that the cipher's load of it finds it in that one store. Reads nothing past in[n - 1].
inline void lastBlock(uint8_t *dst, const uint8_t *in, size_t n)
{
    const size_t r = n % kBlock; // 1..15
#if defined(__SSE2__) && defined(__SIZEOF_INT128__)
    uint64_t lo, hi;
    if (n >= kBlock) {
        // The frame's last 16 bytes, shifted down so that its last r bytes come first.
        std::memcpy(&lo, in + n - 16, 8);
        std::memcpy(&hi, in + n - 8, 8);
        const unsigned __int128 v = ((unsigned __int128)hi << 64 | lo) >> ((kBlock - r) * 8);
        lo = uint64_t(v);
        hi = uint64_t(v >> 64);
    } else if (r > 8) {
        // A frame shorter than a block: its bytes gathered in registers.
        std::memcpy(&lo, in, 8);
        hi = loadUpTo8(in + 8, r - 8);
    } else {
        lo = loadUpTo8(in, r);
        hi = 0;
    }
    _mm_store_si128(reinterpret_cast<__m128i *>(dst), _mm_set_epi64x(int64_t(hi), int64_t(lo)));
#else
    std::memcpy(dst, in + n - r, r);
    std::memset(dst + r, 0, kBlock - r);
#endif
}

// The count rule of both stream operations.
size_t takeCount(TMemoryStream &source, size_t count)
{
    if (count == 0) {
        source.seek(0);
        return source.size();
    }
    const size_t left = source.remaining();
    return count < left ? count : left;
}

// Makes room for count bytes at the destination's position and returns where they go.
uint8_t *reserveAt(TMemoryStream &destination, size_t count)
{
    const size_t pos = destination.position();
    if (destination.size() < pos + count)
        destination.setSize(pos + count);
    return destination.data() + pos;
}

std::array<uint8_t, 32> keyBytes(const QString &text)
{
    std::array<uint8_t, 32> key{};
    const std::vector<uint8_t> bytes = KeyTextToBytes(text.left(kKeyTextLength));
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

// The kernel's random source: a session key is made when the client is built, at the program's
// start, and asking the kernel keeps the crypto library's own generator (its configuration,
// providers and seeding) out of the start; the library is set up when a connection first
// enciphers.
void systemRandomBytes(uint8_t *buffer, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = getrandom(buffer + done, count - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::runtime_error("The random source failed");
        done += size_t(n);
    }
}

} // namespace

QString MakeRandomSessionKey()
{
    return MakeRandomSessionKey(systemRandomBytes);
}

QString MakeRandomSessionKey(const TRandomBytesSource &randomBytes)
{
    // Bytes of 248 and above are rejected so that every character is equally likely
    // (248 = 4 x 62).
    QString text;
    text.reserve(kKeyTextLength);
    uint8_t pool[64];
    // A source that keeps giving rejected bytes cannot stall the caller for ever.
    for (int round = 0; text.size() < kKeyTextLength; ++round) {
        if (round >= 1000)
            throw std::runtime_error("The random source gives no usable bytes");
        randomBytes(pool, sizeof pool);
        for (uint8_t b : pool) {
            if (b >= 248)
                continue;
            text.append(QChar(kKeyAlphabet[b % 62]));
            if (text.size() == kKeyTextLength)
                break;
        }
    }
    return text;
}

std::vector<uint8_t> KeyTextToBytes(const QString &text)
{
    std::vector<uint8_t> bytes(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[size_t(i)] = uint8_t(text[i].unicode() & 0xFF);
    return bytes;
}

void ExpandSessionKey(const QString &text, TAESExpandedKey256 &encryptSchedule,
                      TAESExpandedKey256 &decryptSchedule)
{
    ExpandSessionKeyOneWay(text, encryptSchedule, true);
    ExpandSessionKeyOneWay(text, decryptSchedule, false);
}

void ExpandSessionKeyOneWay(const QString &text, TAESExpandedKey256 &schedule, bool encrypt)
{
    schedule.key = keyBytes(text);
    schedule.encrypt = encrypt;
    // The context is prepared on first use by the thread that runs the cipher.
}

void AesEncryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination)
{
    count = takeCount(source, count);
    if (count == 0)
        return;
    const size_t padded = (count + kBlock - 1) / kBlock * kBlock;
    std::vector<uint8_t> sameStreamCopy;
    const uint8_t *in = source.data() + source.position();
    if (&source == &destination) {
        // Enciphering a stream into itself: growing it may move its bytes, so copy them first.
        sameStreamCopy.assign(in, in + count);
        in = sameStreamCopy.data();
    }
    source.skip(count);
    const size_t outPos = destination.position();
    uint8_t *out = reserveAt(destination, padded);
    // Copy the plain bytes (the last block zero-filled) and encipher in place in one call.
    std::memmove(out, in, count);
    std::memset(out + count, 0, padded - count);
    runCipher(schedule, true, out, out, padded);
    destination.seek(outPos + padded);
}

void AesDecryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination)
{
    count = takeCount(source, count);
    if (count % kBlock != 0)
        bufferSizeError();
    if (count == 0)
        return;
    const size_t outPos = destination.position();
    if (&source == &destination) {
        // Deciphering a stream into itself: work on a copy of the cipher bytes.
        std::vector<uint8_t> in(source.data() + source.position(),
                                source.data() + source.position() + count);
        source.skip(count);
        uint8_t *out = reserveAt(destination, count);
        runCipher(schedule, false, in.data(), out, count);
    } else {
        uint8_t *out = reserveAt(destination, count);
        runCipher(schedule, false, source.data() + source.position(), out, count);
        source.skip(count);
    }
    destination.seek(outPos + count);
}

void AesEncryptFrame(const uint8_t *plain, size_t n, const TAESExpandedKey256 &schedule, uint8_t *out)
{
    if (n == 0)
        return;
    // A small frame's blocks are read from a staging copy made with whole-block moves (the last
    // block zero-filled) rather than enciphered in place, so the cipher's loads find each block
    // in one earlier store: a block assembled from several smaller writes would stall every
    // frame.
    const size_t whole = n / kBlock * kBlock;
    const size_t padded = (n + kBlock - 1) / kBlock * kBlock;
    alignas(16) uint8_t stage[kStageBytes];
    if (padded <= kStageBytes) {
        copyBlocks(stage, plain, whole);
        if (whole < n)
            lastBlock(stage + whole, plain, n);
        runCipher(schedule, true, stage, out, padded);
        return;
    }
    // Larger frames: the whole blocks straight from the plain bytes, then the last, partial
    // block from the staging copy; no copy of the frame.
    runCipher(schedule, true, plain, out, whole);
    if (whole < n) {
        lastBlock(stage, plain, n);
        runCipher(schedule, true, stage, out + whole, kBlock);
    }
}

void EncryptStreamWithLength(TMemoryStream &plain, TMemoryStream &body,
                             const TAESExpandedKey256 &schedule)
{
    plain.seek(0);
    const size_t n = plain.size();
    if (n > size_t(INT32_MAX))
        throw EStreamError("Stream write error");
    if (&plain == &body) {
        body.writeI32(int32_t(n));
        AesEncryptStream(plain, 0, schedule, body);
        return;
    }
    // One pass: the header, then the cipher into the body, which grows once.
    const size_t padded = (n + kBlock - 1) / kBlock * kBlock;
    const size_t outPos = body.position();
    uint8_t *out = reserveAt(body, 4 + padded);
    const uint32_t len = uint32_t(n);
    out[0] = uint8_t(len);
    out[1] = uint8_t(len >> 8);
    out[2] = uint8_t(len >> 16);
    out[3] = uint8_t(len >> 24);
    AesEncryptFrame(plain.data(), n, schedule, out + 4);
    plain.seek(n);
    body.seek(outPos + 4 + padded);
}

void DecryptStreamWithLength(TMemoryStream &body, TMemoryStream &plain,
                             const TAESExpandedKey256 &schedule)
{
    const size_t p = plain.position();
    body.seek(0);
    if (body.size() < 4)
        throw EStreamError("Stream read error");
    // The plain length, read in place (little-endian).
    const uint8_t *head = body.data();
    const int32_t n = int32_t(uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                              uint32_t(head[3]) << 24);
    body.seek(4);
    const size_t cipherCount = body.size() - 4;
    // Everything is checked before plain is touched: an empty or ragged cipher part, and a
    // plain length that is negative or claims more bytes than the blocks hold.
    if (cipherCount == 0 || cipherCount % kBlock != 0)
        bufferSizeError();
    if (n < 0 || size_t(n) > cipherCount)
        throw EAESError("Invalid plain length in the enciphered body");
    if (&body == &plain) {
        AesDecryptStream(body, cipherCount, schedule, plain);
    } else {
        // Straight from the body into the plain stream, which grows once.
        uint8_t *out = reserveAt(plain, cipherCount);
        runCipher(schedule, false, body.data() + 4, out, cipherCount);
        body.seek(body.size());
    }
    plain.setSize(p + size_t(n));
    plain.seek(p);
}
