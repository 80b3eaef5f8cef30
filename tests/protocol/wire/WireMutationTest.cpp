#include "protocol/AesCipher.h"
#include "protocol/WireEncoding.h"
#include "fuzz/wire/WireFuzzDriver.h"
#include "tests/support/CorpusMutation.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

// Truncated and garbled bytes fed to every reader and to the body decipher: the only errors that
// may come out are the wire errors, and nothing reads past the bytes (ASan watches that).
namespace {

void runEveryReader(const std::vector<uint8_t> &bytes, const TAESExpandedKey256 &dec, int &errors)
{
    auto attempt = [&](auto &&fn) {
        TMemoryStream s(bytes);
        try {
            fn(s);
        } catch (const WireError &) {
            ++errors;
        }
    };
    attempt([](TMemoryStream &s) {
        while (s.remaining())
            (void)ReadByteLengthString(s);
    });
    attempt([](TMemoryStream &s) {
        while (s.remaining())
            (void)ReadIntLengthString(s);
    });
    attempt([](TMemoryStream &s) {
        while (s.remaining()) {
            const uint8_t n = s.readU8();
            (void)ReadFixedLengthString(s, n);
        }
    });
    attempt([](TMemoryStream &s) {
        // A packet-like mix of fields.
        (void)s.readU8();
        (void)ReadByteLengthString(s);
        (void)s.readI32();
        (void)ReadIntLengthString(s);
        (void)ReadFixedLengthString(s, 15);
        (void)s.readU16();
    });
    attempt([&](TMemoryStream &s) {
        TMemoryStream plain;
        DecryptStreamWithLength(s, plain, dec);
        // Never more plain bytes than the cipher part held.
        if (plain.size() > (bytes.size() >= 4 ? bytes.size() - 4 : 0))
            throw std::logic_error("plain data larger than the body");
    });
}

} // namespace

TEST(WireMutation, OnlyWireErrorsComeOut)
{
    std::mt19937 rng(20261214u); // fixed seed: the same cases every run
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(QStringLiteral("mutationKeyText0123456789abcdef"), enc, dec);

    // Seeds: well-formed packets and bodies.
    std::vector<std::vector<uint8_t>> seeds;
    {
        TMemoryStream s;
        WriteByteLengthString(QStringLiteral("merhaba dünya"), s);
        s.writeI32(5);
        WriteCodePageChars(QStringLiteral("şğüİı"), s);
        WriteFixedWidthString(QStringLiteral("nick"), s, 15);
        s.writeU16(7);
        seeds.push_back(s.bytes());
        for (size_t n : {0u, 1u, 16u, 17u, 100u}) {
            TMemoryStream plain(std::vector<uint8_t>(n, uint8_t(n))), body;
            EncryptStreamWithLength(plain, body, enc);
            seeds.push_back(body.bytes());
        }
    }

    int errors = 0;
    int cases = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> b = seeds[size_t(i) % seeds.size()];
        switch (rng() % 4) {
        case 0: // truncate
            b.resize(b.empty() ? 0 : rng() % b.size());
            break;
        case 1: // flip bytes
            for (int k = 0, m = 1 + int(rng() % 4); k < m && !b.empty(); ++k)
                b[rng() % b.size()] = uint8_t(rng());
            break;
        case 2: // extreme length fields at the start
            if (b.size() >= 4) {
                const uint32_t vals[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x10u, 0x11u};
                const uint32_t v = vals[rng() % 5];
                std::memcpy(b.data(), &v, 4);
            }
            break;
        default: // random garbage
            b.resize(rng() % 80);
            for (auto &x : b)
                x = uint8_t(rng());
            break;
        }
        runEveryReader(b, dec, errors);
        ++cases;
    }
    EXPECT_EQ(cases, 3000);
    EXPECT_GT(errors, 0); // the mutations do break things; they only break them cleanly
}

// The fuzz target's own entry over its committed seed corpus and seeded mutations of it: only
// wire errors, and never more plain bytes than cipher bytes.
TEST(WireMutation, TheFuzzTargetsSeedsAndTheirMutationsRunClean)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("wire"));
    ASSERT_GE(seeds.size(), 6u);
    // Every reader of the entry has a seed.
    std::set<int> secilen;
    for (const QByteArray &s : seeds)
        if (!s.isEmpty())
            secilen.insert(uint8_t(s[0]) % 6);
    EXPECT_EQ(secilen.size(), 6u);
    size_t kotu = 0;
    EXPECT_NO_THROW(kotu = corpus_mutation::Run(QStringLiteral("wire"), 200, 2612, [](const QByteArray &b) {
        return wire_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
    }));
    EXPECT_EQ(kotu, 0u);
}
