/*
 * Checks AES-256 encryption and decryption of frames, streams and length-prefixed bodies against
 * OpenSSL's ECB mode, known vectors and fixed layouts. Key text goes through ExpandSessionKey into
 * one encrypting and one decrypting schedule, or raw key bytes go in through scheduleFromBytes;
 * the schedule then drives the call under test and the output is compared with referenceEcb. The
 * streams carry a position, so several cases check where reading starts and where the position
 * ends up as well as the bytes. Frame and cipher data come from generators with fixed seeds, so a
 * failing key and length come back on the next run.
 */
#include "protocol/AesCipher.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <QSet>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

// Takes two characters per byte and stops when either is the terminator, so a single digit left at
// the end is dropped: "0a1" gives one byte, 0x0a.
std::vector<uint8_t> hex(const char *text)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; text[i] && text[i + 1]; i += 2)
        out.push_back(uint8_t(std::stoi(std::string(text + i, 2), nullptr, 16)));
    return out;
}

// Sets the key bytes and the direction directly, without the text conversion of ExpandSessionKey.
// The key must hold at least 32 bytes, because the copy length is fixed.
TAESExpandedKey256 scheduleFromBytes(const std::vector<uint8_t> &key, bool encrypt)
{
    TAESExpandedKey256 s;
    std::memcpy(s.key.data(), key.data(), 32);
    s.encrypt = encrypt;
    return s;
}

// An independent AES-256-ECB of whole blocks straight from OpenSSL, block by block.
std::vector<uint8_t> referenceEcb(const std::array<uint8_t, 32> &key, std::vector<uint8_t> data,
                                  bool encrypt)
{
    std::vector<uint8_t> out(data.size());
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
    // With padding on, OpenSSL would hold back the last block when deciphering until a final call,
    // and there is none here.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // Each step reads and writes 16 bytes, so the data must already be whole blocks; callers
    // zero-fill first. Empty data skips the loop and gives an empty result.
    for (size_t i = 0; i < data.size(); i += 16) {
        int len = 0;
        EVP_CipherUpdate(ctx, out.data() + i, &len, data.data() + i, 16);
    }
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// Keeps the low eight bits of each draw. The generator is passed by reference and moves on, so the
// order of calls decides which bytes each key and frame gets.
std::vector<uint8_t> randomBytes(std::mt19937 &random, size_t n)
{
    std::vector<uint8_t> bytes(n);
    for (auto &b : bytes)
        b = uint8_t(random());
    return bytes;
}

// Two pages, the second one unreadable: bytes placed at the end of the first page show any read
// past them as a crash.
class GuardedBytes
{
public:
    GuardedBytes()
    {
        // Protection works on whole pages, so the size is asked from the system instead of being
        // assumed.
        m_page = size_t(sysconf(_SC_PAGESIZE));
        void *p = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure as MAP_FAILED, not null; turning it into null lets ok() and the
        // destructor use one simple test.
        m_base = p == MAP_FAILED ? nullptr : static_cast<uint8_t *>(p);
        if (m_base)
            mprotect(m_base + m_page, m_page, PROT_NONE);
    }
    ~GuardedBytes()
    {
        if (m_base)
            munmap(m_base, 2 * m_page);
    }
    // place() does not test the mapping itself, so a test has to assert this first.
    bool ok() const { return m_base != nullptr; }
    size_t capacity() const { return m_page; }
    // The n bytes, ending where the unreadable page begins.
    const uint8_t *place(const std::vector<uint8_t> &bytes)
    {
        // With a 4096-byte page and 17 bytes, the data starts at offset 4079 and a read of an 18th
        // byte hits the protected page. More than capacity() bytes would start before the mapping.
        // Each call reuses the same page, so an earlier pointer no longer shows its own data.
        uint8_t *at = m_base + m_page - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
    size_t m_page = 0;
    uint8_t *m_base = nullptr;
};

// Exactly 32 characters, one for each key byte, so anything appended to it lies beyond the part
// that counts.
const QString kKeyText = QStringLiteral("0123456789abcdefghijABCDEFGHIJkl");

// Because 7 is odd, the values repeat only after 256 bytes, so swapped or repeated blocks within
// that span show up. The first zero byte is at index 219, which keeps shorter data distinct from
// zero padding.
std::vector<uint8_t> plainBytes(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + 3);
    return v;
}

} // namespace

// Published vectors, both ways: FIPS-197 appendix C.3 (one block), and the key of FIPS-197
// appendix A.3 (its expansion is the library's) through the ECB vectors of NIST SP 800-38A
// F.1.5/F.1.6 (four blocks).
TEST(AesBlock, PublishedAes256Vectors)
{
    struct Vector
    {
        const char *key, *plain, *cipher;
    };
    const Vector vectors[] = {
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
         "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    };
    for (const Vector &v : vectors) {
        const auto key = hex(v.key), plain = hex(v.plain), cipher = hex(v.cipher);
        TMemoryStream in(plain), out;
        // Count 0 takes the whole source, so the same call serves the one-block and the four-block
        // row.
        AesEncryptStream(in, 0, scheduleFromBytes(key, true), out);
        EXPECT_EQ(out.bytes(), cipher) << v.key;

        // Deciphering starts from the published cipher text, not from the output above, so an
        // error in one direction cannot be hidden by a matching error in the other.
        TMemoryStream cin(cipher), back;
        AesDecryptStream(cin, 0, scheduleFromBytes(key, false), back);
        EXPECT_EQ(back.bytes(), plain) << v.key;
    }
}

// Every frame length up to a few staging buffers, and some large frames, under several keys:
// the independent cipher's bytes, exactly the whole blocks written, nothing read past the frame.
TEST(AesFrame, EveryLengthMatchesTheIndependentCipherAndStaysInsideTheFrame)
{
    GuardedBytes guarded;
    ASSERT_TRUE(guarded.ok());
    std::mt19937 random(20261215);
    std::vector<size_t> sizes;
    // 300 is 18 blocks and 12 bytes, so every remainder modulo 16 occurs many times, with and
    // without full blocks before it.
    for (size_t n = 1; n <= 300; ++n)
        sizes.push_back(n);
    for (size_t n : {1000u, 1007u, 1024u, 4095u, 4096u})
        sizes.push_back(n);
    for (int k = 0; k < 4; ++k) {
        // One schedule serves all lengths of a round, so a call that disturbed it would spoil the
        // frames that follow.
        const TAESExpandedKey256 schedule = scheduleFromBytes(randomBytes(random, 32), true);
        for (size_t n : sizes) {
            // The page size depends on the system, and a frame larger than a page cannot be placed
            // against the guard.
            ASSERT_LE(n, guarded.capacity());
            const std::vector<uint8_t> plain = randomBytes(random, n);
            const uint8_t *in = guarded.place(plain);
            // Rounds up to whole blocks: 16 stays 16, 17 becomes 32.
            const size_t padded = (n + 15) / 16 * 16;
            // The 16 extra bytes hold a marker value, so a block written too many changes them and
            // is caught below.
            std::vector<uint8_t> out(padded + 16, 0xA5);
            AesEncryptFrame(in, n, schedule, out.data());
            // The cipher gets the bare frame and has to supply the zeros of the last block itself;
            // only the reference is given a padded copy.
            std::vector<uint8_t> zeroFilled = plain;
            zeroFilled.resize(padded, 0);
            ASSERT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + long(padded)),
                      referenceEcb(schedule.key, zeroFilled, true))
                << "key " << k << ", " << n << " bytes";
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + long(padded), out.end()),
                      std::vector<uint8_t>(16, 0xA5))
                << n;
        }
    }
}

// Deciphering every whole-block count up to a few staging buffers, and large ones, under several
// keys: the independent cipher's bytes, exactly those blocks written.
TEST(AesStream, DecipheringMatchesTheIndependentCipherAtEveryBlockCount)
{
    std::mt19937 random(15122026);
    std::vector<size_t> blocks;
    for (size_t b = 1; b <= 40; ++b)
        blocks.push_back(b);
    for (size_t b : {63u, 64u, 256u, 4096u})
        blocks.push_back(b);
    for (int k = 0; k < 4; ++k) {
        const TAESExpandedKey256 schedule = scheduleFromBytes(randomBytes(random, 32), false);
        for (size_t b : blocks) {
            const size_t n = 16 * b;
            // Any 16 bytes are a valid AES cipher block, so random input will do and the test does
            // not depend on the encrypting side.
            const std::vector<uint8_t> cipher = randomBytes(random, n);
            const std::vector<uint8_t> expected = referenceEcb(schedule.key, cipher, false);
            // The output stream is filled beforehand and stands at position 0, so deciphering
            // overwrites the first n bytes and must leave the 16 marker bytes after them.
            TMemoryStream in(cipher), out(std::vector<uint8_t>(n + 16, 0xA5));
            AesDecryptStream(in, 0, schedule, out);
            ASSERT_EQ(std::vector<uint8_t>(out.bytes().begin(), out.bytes().begin() + long(n)), expected)
                << "key " << k << ", " << b << " blocks";
            EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin() + long(n), out.bytes().end()),
                      std::vector<uint8_t>(16, 0xA5));
            EXPECT_EQ(out.position(), n);
        }
    }
}

TEST(AesKey, KeyBytesFromText)
{
    TAESExpandedKey256 e, d;
    ExpandSessionKey(QStringLiteral("AB"), e, d);
    // Value-initialised to zeros: "AB" is expected as 0x41, 0x42 and 30 zero bytes. Both schedules
    // hold the same key and differ in their direction flag.
    std::array<uint8_t, 32> want{};
    want[0] = 'A';
    want[1] = 'B';
    EXPECT_EQ(e.key, want);
    EXPECT_EQ(d.key, want);
    EXPECT_TRUE(e.encrypt);
    EXPECT_FALSE(d.encrypt);

    // Beyond 32 characters nothing counts; a character keeps only its low byte.
    QString longText = kKeyText + QStringLiteral("XYZ");
    longText[0] = QChar(0x0131); // ı -> 0x31
    TAESExpandedKey256 one;
    ExpandSessionKeyOneWay(longText, one, true);
    EXPECT_EQ(one.key[0], 0x31);
    EXPECT_EQ(one.key[31], uint8_t('l'));

    TAESExpandedKey256 zero;
    ExpandSessionKeyOneWay(QString(), zero, false);
    EXPECT_EQ(zero.key, (std::array<uint8_t, 32>{}));

    // This conversion gives one byte per character, without filling up to 32.
    EXPECT_EQ(KeyTextToBytes(QStringLiteral("a\u0131")), (std::vector<uint8_t>{'a', 0x31}));
}

TEST(AesKey, RandomKeyHas32AlphabetCharacters)
{
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString k = MakeRandomSessionKey();
        ASSERT_EQ(k.size(), 32);
        for (QChar c : k)
            ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                << k.toStdString();
        seen.insert(k);
    }
    // With 62 choices for each of 32 characters a chance repeat is practically impossible, so a
    // duplicate would mean that the random source repeats itself.
    EXPECT_EQ(seen.size(), 200);
}

// 248 is four times 62, so the remainder modulo 62 of a byte from 0 to 247 hits each character
// equally often. Keeping 248 to 255 would favour the first eight characters.
TEST(AesKey, RejectionSamplingWithAnInjectedSource)
{
    // 248..255 are skipped; 0 -> '0', 10 -> 'A', 36 -> 'a', 61 -> 'z', 62 -> '0', 247 -> 'z'.
    std::vector<uint8_t> script = {255, 0, 248, 10, 36, 61, 62, 247};
    size_t at = 0;
    // The index lives outside the lambda, so the script goes on from one request to the next and
    // wraps at its end, whatever size each request has.
    auto source = [&](uint8_t *buf, size_t n) {
        for (size_t i = 0; i < n; ++i)
            buf[i] = script[at++ % script.size()];
    };
    const QString k = MakeRandomSessionKey(source);
    EXPECT_EQ(k.left(6), QStringLiteral("0Aaz0z"));
    // Six of every eight script bytes are usable, so 32 characters take 44 bytes: five full rounds
    // give 30, and the next four bytes give two more.
    EXPECT_EQ(k.size(), 32);

    // A source without a single usable byte must end in an exception instead of an endless loop.
    auto allRejected = [](uint8_t *buf, size_t n) { std::memset(buf, 0xFF, n); };
    EXPECT_THROW(MakeRandomSessionKey(allRejected), std::runtime_error);
}

// The body length is 4 header bytes plus the plain length rounded up to whole blocks: 17 gives 4 +
// 32 = 36.
struct BodyCase
{
    size_t plainLength;
    size_t bodyLength;
};

class BodyLayout : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(BodyLayout, LengthHeaderZeroPaddingAndRoundTrip)
{
    const BodyCase c = GetParam();
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);

    const std::vector<uint8_t> plainData = plainBytes(c.plainLength);
    TMemoryStream plain(plainData), body;
    EncryptStreamWithLength(plain, body, enc);
    ASSERT_EQ(body.size(), c.bodyLength);
    const auto &b = body.bytes();
    // The header stores the length lowest byte first. The next three bytes are zero because every
    // length in the table is below 256.
    EXPECT_EQ(b[0], uint8_t(c.plainLength));
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 0);

    // The cipher part is ECB of the zero-padded plain data, by an independent computation.
    std::vector<uint8_t> padded = plainData;
    padded.resize(c.bodyLength - 4, 0);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 4, b.end()), referenceEcb(enc.key, padded, true));

    TMemoryStream back;
    // The body is passed on without a rewind after it was written. The length in its header is
    // what cuts the zero padding off again.
    DecryptStreamWithLength(body, back, dec);
    EXPECT_EQ(back.bytes(), plainData);
    EXPECT_EQ(back.position(), 0u);
}

// 16 and 32 fill their blocks exactly and gain no further block; 200 is padded to 208 and gives
// 212.
INSTANTIATE_TEST_SUITE_P(Sizes, BodyLayout,
                         ::testing::Values(BodyCase{16, 20}, BodyCase{17, 36}, BodyCase{1, 20},
                                           BodyCase{31, 36}, BodyCase{32, 36},
                                           BodyCase{200, 212}));

// Every plain length up to a few blocks past the small-frame limit, and some large frames: the
// body is the length header and the independent cipher of the zero-filled plain data, also when
// it is written after bytes already in the stream (the transport's outer length).
TEST(AesBody, EveryLengthMatchesTheIndependentCipher)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    std::vector<size_t> sizes;
    for (size_t n = 0; n <= 300; ++n)
        sizes.push_back(n);
    for (size_t n : {1000u, 4095u, 4096u, 7000u, 65533u})
        sizes.push_back(n);
    for (size_t n : sizes) {
        const std::vector<uint8_t> plainData = plainBytes(n);
        // The expected header, lowest byte first: 300 is 0x012C and gives 2C 01 00 00.
        std::vector<uint8_t> expected{uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        std::vector<uint8_t> padded = plainData;
        padded.resize((n + 15) / 16 * 16, 0);
        const std::vector<uint8_t> cipher = referenceEcb(enc.key, padded, true);
        expected.insert(expected.end(), cipher.begin(), cipher.end());

        TMemoryStream plain(plainData), body;
        EncryptStreamWithLength(plain, body, enc);
        ASSERT_EQ(body.bytes(), expected) << n;
        EXPECT_EQ(body.position(), expected.size()) << n;

        TMemoryStream after;
        after.write("xyz", 3);
        // The plain stream is not rewound between the two calls, yet the complete body is expected
        // again.
        EncryptStreamWithLength(plain, after, enc);
        ASSERT_EQ(after.size(), 3 + expected.size()) << n;
        EXPECT_EQ(std::vector<uint8_t>(after.bytes().begin(), after.bytes().begin() + 3),
                  (std::vector<uint8_t>{'x', 'y', 'z'}));
        EXPECT_EQ(std::vector<uint8_t>(after.bytes().begin() + 3, after.bytes().end()), expected) << n;
        EXPECT_EQ(after.position(), after.size()) << n;

        // Length 0 is left out because a body of only the header is refused when deciphered.
        if (n) {
            TMemoryStream back;
            DecryptStreamWithLength(body, back, dec);
            EXPECT_EQ(back.bytes(), plainData) << n;
        }
    }
}

TEST(AesBody, SeventeenBytesExactly)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    TMemoryStream plain(plainBytes(17)), body;
    EncryptStreamWithLength(plain, body, enc);
    ASSERT_EQ(body.size(), 36u);
    EXPECT_EQ((std::vector<uint8_t>(body.bytes().begin(), body.bytes().begin() + 4)),
              (std::vector<uint8_t>{0x11, 0, 0, 0}));
    // The second block enciphers the 17th byte and 15 zero bytes.
    std::vector<uint8_t> last(16, 0);
    last[0] = plainBytes(17)[16];
    // Offset 20 is the header plus the first block. ECB enciphers each block on its own, so the
    // second one can be checked alone.
    EXPECT_EQ(std::vector<uint8_t>(body.bytes().begin() + 20, body.bytes().end()),
              referenceEcb(enc.key, last, true));
}

TEST(AesBody, EmptyPlainGivesLengthOnlyBodyWhichDoesNotDecipher)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    TMemoryStream plain, body;
    EncryptStreamWithLength(plain, body, enc);
    EXPECT_EQ(body.bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
    TMemoryStream out;
    // Caught by hand because the message text is checked as well as the type; rewording the
    // message breaks this test.
    try {
        DecryptStreamWithLength(body, out, dec);
        FAIL() << "no error";
    } catch (const EAESError &e) {
        EXPECT_STREQ(e.what(), "Invalid buffer size for decryption");
    }
    EXPECT_EQ(out.size(), 0u);
}

TEST(AesBody, BrokenBodiesRaiseTheCipherError)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    TMemoryStream plain(plainBytes(40)), good;
    EncryptStreamWithLength(plain, good, enc); // 4 + 48 bytes
    const std::vector<uint8_t> g = good.bytes();

    struct Broken
    {
        const char *what;
        std::vector<uint8_t> body;
        bool streamError;
    };
    // Replaces only the header and leaves the 48 cipher bytes as they are, so the length is the
    // single thing wrong.
    auto withLength = [&](int32_t n) {
        std::vector<uint8_t> b = g;
        std::memcpy(b.data(), &n, 4);
        return b;
    };
    std::vector<uint8_t> twenty(g.begin(), g.begin() + 24); // 20 cipher bytes
    std::vector<uint8_t> ragged(g.begin(), g.end() - 1);
    // The flag separates the two errors: with fewer than 4 bytes the header itself cannot be read,
    // which is a stream error, while a complete header with unusable blocks or length is a cipher
    // error.
    const std::vector<Broken> cases = {
        {"20 cipher bytes", twenty, false},
        {"ragged", ragged, false},
        {"negative length", withLength(-1), false},
        {"length past the data", withLength(49), false},
        {"huge length", withLength(INT32_MAX), false},
        {"length only", {5, 0, 0, 0}, false},
        {"three bytes", {1, 0, 0}, true},
        {"nothing", {}, true},
    };
    for (const Broken &c : cases) {
        TMemoryStream body(c.body);
        // Existing bytes and a position in the middle reveal an overwrite, an append or a moved
        // position after a failed call.
        TMemoryStream out(std::vector<uint8_t>{9, 9});
        out.seek(1);
        if (c.streamError)
            EXPECT_THROW(DecryptStreamWithLength(body, out, dec), EStreamError) << c.what;
        else
            EXPECT_THROW(DecryptStreamWithLength(body, out, dec), EAESError) << c.what;
        // Nothing written: the plain stream is as it was.
        EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{9, 9})) << c.what;
        EXPECT_EQ(out.position(), 1u) << c.what;
    }
    // The exact length the blocks hold is accepted.
    TMemoryStream full(withLength(48)), out;
    DecryptStreamWithLength(full, out, dec);
    EXPECT_EQ(out.size(), 48u);
}

TEST(AesBody, DecipherAppendsAtThePositionAndKeepsIt)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    TMemoryStream plain(plainBytes(17)), body;
    EncryptStreamWithLength(plain, body, enc);

    TMemoryStream out(std::vector<uint8_t>{0xAA, 0xBB, 0xCC});
    out.seek(3);
    DecryptStreamWithLength(body, out, dec);
    // The position stays where the plain data begins, so a caller can read it at once. The size is
    // 3 + 17 = 20, without the 15 padding zeros.
    EXPECT_EQ(out.position(), 3u);
    ASSERT_EQ(out.size(), 20u);
    std::vector<uint8_t> want = {0xAA, 0xBB, 0xCC};
    const auto p = plainBytes(17);
    want.insert(want.end(), p.begin(), p.end());
    EXPECT_EQ(out.bytes(), want);
}

TEST(AesStream, CountRules)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    const auto data = plainBytes(40);

    // count 0: the whole source from position 0, whatever the position was.
    TMemoryStream src(data), out0;
    src.seek(30);
    AesEncryptStream(src, 0, enc, out0);
    EXPECT_EQ(out0.size(), 48u);
    EXPECT_EQ(src.position(), 40u);

    // A count beyond what is left takes what is left.
    TMemoryStream src2(data), out2;
    // From position 8, 32 of the 40 bytes are left: two whole blocks, so no zeros are added.
    src2.seek(8);
    AesEncryptStream(src2, 1000, enc, out2);
    EXPECT_EQ(out2.size(), 32u);
    std::vector<uint8_t> tail(data.begin() + 8, data.end());
    EXPECT_EQ(out2.bytes(), referenceEcb(enc.key, tail, true));

    // Empty source writes nothing.
    TMemoryStream empty, out3;
    AesEncryptStream(empty, 0, enc, out3);
    EXPECT_EQ(out3.size(), 0u);

    // Decipher: not whole blocks -> the buffer-size error.
    TMemoryStream odd(plainBytes(20)), out4;
    EXPECT_THROW(AesDecryptStream(odd, 0, dec, out4), EAESError);
    TMemoryStream part(plainBytes(48)), out5;
    // A count other than 0 starts at the current position: only the middle block is deciphered,
    // and the position moves from 16 to 32.
    part.seek(16);
    AesDecryptStream(part, 16, dec, out5);
    EXPECT_EQ(out5.size(), 16u);
    EXPECT_EQ(part.position(), 32u);
}

TEST(AesSchedule, CopiesAndWrongDirectionAndThreads)
{
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKeyText, enc, dec);
    TAESExpandedKey256 copy = enc; // its own context
    const auto data = plainBytes(64);
    TMemoryStream a(data), b(data), ca, cb;
    AesEncryptStream(a, 0, enc, ca);
    AesEncryptStream(b, 0, copy, cb);
    EXPECT_EQ(ca.bytes(), cb.bytes());

    // The operation decides the direction, whatever the schedule was made for.
    TMemoryStream c(data), cc;
    AesEncryptStream(c, 0, dec, cc);
    EXPECT_EQ(cc.bytes(), ca.bytes());

    // Re-keying an assigned schedule takes effect.
    TAESExpandedKey256 other;
    // Gives the schedule a different key first, so anything still prepared for that key after the
    // assignment would change the output.
    ExpandSessionKeyOneWay(QStringLiteral("x"), other, true);
    other = enc;
    TMemoryStream d(data), cd;
    AesEncryptStream(d, 0, other, cd);
    EXPECT_EQ(cd.bytes(), ca.bytes());

    // Two threads on one shared schedule still get the right bytes.
    std::vector<std::thread> threads;
    // Both threads may count at once, so the counter is atomic. Each thread has its own streams
    // and shares only the schedule and data that is just read.
    std::atomic<int> bad{0};
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                TMemoryStream s(data), o;
                AesEncryptStream(s, 0, enc, o);
                if (o.bytes() != ca.bytes())
                    ++bad;
            }
        });
    // Joining comes before the counter is read, and before the locals captured by reference go out
    // of scope.
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(bad.load(), 0);
}
