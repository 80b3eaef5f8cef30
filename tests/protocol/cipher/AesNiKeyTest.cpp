// The processor-instruction path of the frame cipher against published vectors and OpenSSL.
#include "protocol/AesNiKey.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace aesni_test {

std::vector<uint8_t> fromHex(const char *text)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; text[i] && text[i + 1]; i += 2)
        out.push_back(uint8_t(std::stoi(std::string(text + i, 2), nullptr, 16)));
    return out;
}

// OpenSSL's AES-256-ECB of the bytes zero-filled to whole blocks, either way.
std::vector<uint8_t> opensslFrame(const uint8_t *key, const uint8_t *data, size_t n, bool encrypt = true)
{
    std::vector<uint8_t> in(data, data + n);
    in.resize((n + 15) / 16 * 16, 0);
    std::vector<uint8_t> out(in.size());
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int len = 0;
    EVP_CipherUpdate(ctx, out.data(), &len, in.data(), int(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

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
        m_page = size_t(sysconf(_SC_PAGESIZE));
        void *p = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m_base = p == MAP_FAILED ? nullptr : static_cast<uint8_t *>(p);
        if (m_base)
            mprotect(m_base + m_page, m_page, PROT_NONE);
    }
    ~GuardedBytes()
    {
        if (m_base)
            munmap(m_base, 2 * m_page);
    }
    bool ok() const { return m_base != nullptr; }
    size_t capacity() const { return m_page; }
    // The n bytes, ending where the unreadable page begins.
    const uint8_t *place(const std::vector<uint8_t> &bytes)
    {
        uint8_t *at = m_base + m_page - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
    size_t m_page = 0;
    uint8_t *m_base = nullptr;
};

} // namespace aesni_test

using namespace aesni_test;

// FIPS-197 appendix C.3: one whole block.
TEST(AesNiKey, Fips197Aes256Vector)
{
    if (!AesNiAvailable())
        GTEST_SKIP() << "no AES instructions on this processor";
    const auto key = fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const auto plain = fromHex("00112233445566778899aabbccddeeff");
    TAesNiKey expanded;
    AesNiExpandEncryptKey(key.data(), expanded);
    std::vector<uint8_t> out(16);
    AesNiEncryptFrame(expanded, plain.data(), plain.size(), out.data());
    EXPECT_EQ(out, fromHex("8ea2b7ca516745bfeafc49904b496089"));

    TAesNiKey inverse;
    AesNiExpandDecryptKey(key.data(), inverse);
    std::vector<uint8_t> back(16);
    AesNiDecryptBlocks(inverse, out.data(), back.data(), 16);
    EXPECT_EQ(back, plain);
}

// FIPS-197 appendix A.3: the key expansion's first and last round keys (w0-w3, w56-w59).
TEST(AesNiKey, Fips197KeyExpansion)
{
    if (!AesNiAvailable())
        GTEST_SKIP() << "no AES instructions on this processor";
    const auto key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    TAesNiKey expanded;
    AesNiExpandEncryptKey(key.data(), expanded);
    EXPECT_EQ(std::vector<uint8_t>(expanded.rounds[0], expanded.rounds[0] + 16),
              fromHex("603deb1015ca71be2b73aef0857d7781"));
    EXPECT_EQ(std::vector<uint8_t>(expanded.rounds[14], expanded.rounds[14] + 16),
              fromHex("fe4890d1e6188d0b046df344706c631e"));
}

// Every frame length up to a few groups of eight blocks, and some large frames, under several
// keys: OpenSSL's bytes, exactly the whole blocks written, nothing read past the frame.
TEST(AesNiKey, EveryLengthMatchesOpenSslAndStaysInsideTheFrame)
{
    if (!AesNiAvailable())
        GTEST_SKIP() << "no AES instructions on this processor";
    GuardedBytes guarded;
    ASSERT_TRUE(guarded.ok());
    std::mt19937 random(20261215);
    std::vector<size_t> sizes;
    for (size_t n = 1; n <= 300; ++n)
        sizes.push_back(n);
    for (size_t n : {1000u, 1007u, 1024u, 4095u, 4096u})
        sizes.push_back(n);
    for (int k = 0; k < 4; ++k) {
        const std::vector<uint8_t> key = randomBytes(random, 32);
        TAesNiKey expanded;
        AesNiExpandEncryptKey(key.data(), expanded);
        for (size_t n : sizes) {
            ASSERT_LE(n, guarded.capacity());
            const std::vector<uint8_t> plain = randomBytes(random, n);
            const uint8_t *in = guarded.place(plain);
            const size_t padded = (n + 15) / 16 * 16;
            std::vector<uint8_t> out(padded + 16, 0xA5);
            AesNiEncryptFrame(expanded, in, n, out.data());
            ASSERT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + long(padded)),
                      opensslFrame(key.data(), plain.data(), n))
                << "key " << k << ", " << n << " bytes";
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + long(padded), out.end()),
                      std::vector<uint8_t>(16, 0xA5))
                << n;
        }
    }
}

// Deciphering every whole-block count up to a few groups of eight, and large ones, under several
// keys: OpenSSL's bytes, exactly those blocks written, also in place.
TEST(AesNiKey, DecipheringMatchesOpenSslAtEveryBlockCount)
{
    if (!AesNiAvailable())
        GTEST_SKIP() << "no AES instructions on this processor";
    std::mt19937 random(15122026);
    std::vector<size_t> blocks;
    for (size_t b = 1; b <= 40; ++b)
        blocks.push_back(b);
    for (size_t b : {63u, 64u, 256u, 4096u})
        blocks.push_back(b);
    for (int k = 0; k < 4; ++k) {
        const std::vector<uint8_t> key = randomBytes(random, 32);
        TAesNiKey expanded;
        AesNiExpandDecryptKey(key.data(), expanded);
        for (size_t b : blocks) {
            const size_t n = 16 * b;
            std::vector<uint8_t> cipher = randomBytes(random, n);
            const std::vector<uint8_t> expected = opensslFrame(key.data(), cipher.data(), n, false);
            std::vector<uint8_t> out(n + 16, 0xA5);
            AesNiDecryptBlocks(expanded, cipher.data(), out.data(), n);
            ASSERT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + long(n)), expected)
                << "key " << k << ", " << b << " blocks";
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + long(n), out.end()), std::vector<uint8_t>(16, 0xA5));
            AesNiDecryptBlocks(expanded, cipher.data(), cipher.data(), n);
            EXPECT_EQ(cipher, expected) << "in place, " << b << " blocks";
        }
    }
}
