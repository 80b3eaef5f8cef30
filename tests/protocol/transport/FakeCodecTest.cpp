// The fake service's own codec, checked against published and hand-written bytes, so that
// the transport tests rest on something independent of the client.

#include "tests/support/fake/FakeCodec.h"

#include <gtest/gtest.h>

using fake::Bytes;

namespace {

// Takes two hex digits per byte. A leftover odd digit is ignored, and std::stoi throws if a pair
// does not start with a hex digit.
Bytes fromHex(const std::string &hex)
{
    Bytes b;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty string.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        b.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return b;
}

} // namespace

TEST(FakeCodec, Fips197Aes256Vector)
{
    fake::AesKey key;
    for (size_t i = 0; i < 32; ++i)
        key[i] = uint8_t(i);
    const Bytes plain = fromHex("00112233445566778899aabbccddeeff");
    const Bytes cipher = fake::aesEcb(key, plain, true);
    EXPECT_EQ(cipher, fromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(fake::aesEcb(key, cipher, false), plain);
}

TEST(FakeCodec, KeyTextTakesLowBytesAndZeroFills)
{
    // U+0131 does not fit in one byte: its low byte 0x31 is kept and the high byte 0x01 is lost.
    const fake::AesKey k = fake::keyFromText(QStringLiteral("AB") + QChar(0x0131));
    EXPECT_EQ(k[0], 'A');
    EXPECT_EQ(k[1], 'B');
    EXPECT_EQ(k[2], 0x31);
    for (size_t i = 3; i < 32; ++i)
        EXPECT_EQ(k[i], 0);
}

TEST(FakeCodec, BodyOf17BytesIs36WithZeroFilledLastBlock)
{
    const fake::AesKey key{};
    Bytes plain(17);
    for (size_t i = 0; i < 17; ++i)
        plain[i] = uint8_t(i + 1);
    const Bytes body = fake::encodeBody(key, plain);
    // 17 bytes need two 16-byte blocks, and the 4-byte length in front makes 36.
    ASSERT_EQ(body.size(), 36u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), (Bytes{0x11, 0, 0, 0}));
    Bytes last(16, 0);
    last[0] = 17;
    // The second block starts at 4 + 16 = 20. ECB encrypts each block on its own, so it can be
    // compared alone.
    EXPECT_EQ(Bytes(body.begin() + 20, body.end()), fake::aesEcb(key, last, true));
    EXPECT_EQ(fake::decodeBody(key, body), plain);
    // Broken bodies are refused.
    EXPECT_FALSE(fake::decodeBody(key, Bytes{0, 0, 0, 0}));
    // 20 bytes follow the length here, which is not a whole number of blocks.
    EXPECT_FALSE(fake::decodeBody(key, Bytes(24, 0)));
}

TEST(FakeCodec, DeframerSplitsARawPrefixAndFramesAcrossReads)
{
    fake::AesKey oldKey{};
    fake::AesKey newKey{};
    newKey[0] = 9;
    Bytes stream = {0xED, 0x02, 'x', 'y'};
    const Bytes f1 = fake::encodeFrame(newKey, {0x41, 0x42}, fake::LengthWidth::Four, uint16_t(0));
    const Bytes f2 = fake::encodeFrame(newKey, {0x43}, fake::LengthWidth::Four, uint16_t(1));
    stream.insert(stream.end(), f1.begin(), f1.end());
    stream.insert(stream.end(), f2.begin(), f2.end());
    // Both frames are encoded with newKey, so the key returned here must replace oldKey before the
    // first of them is decoded.
    fake::Deframer d(fake::LengthWidth::Four, true, oldKey, 4, [&](const Bytes &prefix) {
        EXPECT_EQ(prefix, (Bytes{0xED, 0x02, 'x', 'y'}));
        return std::optional<fake::AesKey>(newKey);
    });
    std::vector<fake::DecodedFrame> frames;
    // The first read of 7 bytes holds the 4-byte prefix and 3 bytes of the first frame, so the key
    // changes in the middle of a push.
    for (size_t i = 0; i < stream.size(); i += 7) {
        auto got = d.push(stream.data() + i, std::min<size_t>(7, stream.size() - i));
        frames.insert(frames.end(), got.begin(), got.end());
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].decoded);
    EXPECT_EQ(frames[0].packetNo, 0);
    EXPECT_EQ(frames[0].payload, (Bytes{0x41, 0x42}));
    EXPECT_EQ(frames[0].outerLength, 20u);
    EXPECT_EQ(frames[1].packetNo, 1);
    // Offsets count from the start of the whole stream, raw prefix included, not from the current
    // read.
    EXPECT_EQ(frames[1].endOffset, stream.size());
}
