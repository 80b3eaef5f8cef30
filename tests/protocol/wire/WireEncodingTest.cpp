/*
 * Pins the byte forms that text takes on the wire: the code page mapping, the string layouts with
 * their length prefixes, field splitting and the small packets built from them. Writers are
 * checked by comparing the stream's bytes with literal arrays, readers by feeding such arrays in
 * and checking both the text and the position left behind. The position matters because the next
 * read starts there. Limits are tried on both sides: writers cut text that is too long, while
 * readers raise an error when the claimed length exceeds the data.
 */
#include "protocol/ProtocolConstants.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/WireEncoding.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const TMemoryStream &s) { return s.bytes(); }

// A stream made this way starts at position 0, so tests read from it at once; a stream that was
// just written needs a seek first.
TMemoryStream streamOf(std::vector<uint8_t> b) { return TMemoryStream(std::move(b)); }

} // namespace

// Windows-1254 as published, written out by hand for the bytes 0x80-0x9F and the six Turkish
// letters above 0xCF; every other byte is the character of the same code.
TEST(CodePage, ReadsEveryByteAsWindows1254OrSameCode)
{
    const std::vector<std::pair<int, char16_t>> special = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9F, 0x0178},
        {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
        {0xFE, 0x015F}};
    std::vector<char16_t> expected(256);
    // Start with each byte standing for its own code, then overwrite the exceptions. Bytes such as
    // 0x81 that are absent from the list keep their code.
    for (int b = 0; b < 256; ++b)
        expected[b] = char16_t(b);
    for (auto [b, c] : special)
        expected[b] = c;
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(CodePageByteToChar(uint8_t(b)).unicode(), expected[b]) << "byte " << b;
        // Every byte survives a read and a write.
        EXPECT_EQ(CharToCodePageByte(CodePageByteToChar(uint8_t(b))), b) << "byte " << b;
    }
}

TEST(CodePage, EdgeCases)
{
    struct Case
    {
        char16_t ch;
        uint8_t byte;
    };
    // The twelve Turkish letters.
    const QString turkish = QStringLiteral("ĞÜŞİÖÇğüşıöç");
    const uint8_t turkishBytes[] = {0xD0, 0xDC, 0xDE, 0xDD, 0xD6, 0xC7,
                                    0xF0, 0xFC, 0xFE, 0xFD, 0xF6, 0xE7};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(CharToCodePageByte(turkish[i]), turkishBytes[i]) << i;

    EXPECT_EQ(CodePageByteToChar(0x81).unicode(), 0x0081);
    EXPECT_EQ(CodePageByteToChar(0xDD), QChar(0x0130));
    EXPECT_EQ(CodePageByteToChar(0xA7), QChar(0x00A7));

    // A character outside the code page is written as the low byte of its code: 0x4E2D becomes
    // 0x2D, a hyphen. So 0x00D0 becomes byte 0xD0, which reads back as 0x011E, a different letter.
    // The two halves of a surrogate pair are converted separately, giving 0x3D and 0x00.
    // Characters the code page does have, such as 0x20AC, use their own byte instead.
    const Case writes[] = {
        {0x00D0, 0xD0}, {0x00DD, 0xDD}, {0x00DE, 0xDE}, {0x00F0, 0xF0}, {0x00FD, 0xFD},
        {0x00FE, 0xFE}, {0x4E2D, 0x2D}, {0x0100, 0x00}, {0x20AC, 0x80}, {0xD83D, 0x3D},
        {0xDE00, 0x00}, {0x0178, 0x9F}, {0x2122, 0x99},
    };
    for (const Case &c : writes)
        EXPECT_EQ(CharToCodePageByte(QChar(c.ch)), c.byte) << int(c.ch);
    EXPECT_EQ(CodePageByteToChar(CharToCodePageByte(QChar(0x4E2D))), QChar('-'));
    // Neither letter exists in the code page, so the round trip turns them into the Turkish
    // letters that own bytes 0xD0 and 0xFD.
    EXPECT_EQ(RoundTripCodePage(QString::fromUtf16(u"\u00D0\u00FD")),
              QString::fromUtf16(u"\u011E\u0131"));
    EXPECT_EQ(RoundTripCodePage(QStringLiteral("Merhaba dünya")), QStringLiteral("Merhaba dünya"));
    EXPECT_TRUE(RoundTripCodePage(QString()).isEmpty());
}

TEST(StringForms, ByteLength)
{
    TMemoryStream s;
    WriteByteLengthString(QString(), s);
    EXPECT_EQ(bytesOf(s), std::vector<uint8_t>{0x00});

    TMemoryStream t;
    WriteByteLengthString(QStringLiteral("İş"), t, true);
    // The count is in encoded bytes: two letters give 2, though each would take two bytes in
    // UTF-8.
    EXPECT_EQ(bytesOf(t), (std::vector<uint8_t>{0x02, 0xDD, 0xFE}));
    t.seek(0);
    EXPECT_EQ(ReadByteLengthString(t), QStringLiteral("İş"));
    EXPECT_EQ(t.position(), 3u);

    TMemoryStream u;
    // With false the length byte is left out and only the characters are written.
    WriteByteLengthString(QStringLiteral("ab"), u, false);
    EXPECT_EQ(bytesOf(u), (std::vector<uint8_t>{'a', 'b'}));
}

// A text longer than the length byte can count is cut to 255 characters (not to its length
// modulo 256, which would send 44 of 300 characters).
TEST(StringForms, OverlongTextsAreCutToTheLargestCount)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text.append(QChar('a' + i % 26));
    TMemoryStream s;
    WriteByteLengthString(text, s);
    // One length byte plus 255 characters.
    ASSERT_EQ(s.size(), 256u);
    EXPECT_EQ(s.bytes()[0], 255);
    s.seek(0);
    EXPECT_EQ(ReadByteLengthString(s), text.left(255));

    TMemoryStream c;
    WriteCodePageChars(text, c);
    // The form without a count is cut at 255 as well.
    EXPECT_EQ(c.size(), 255u);

    // 260 characters in a fixed 15 field keep 15, not 260 mod 256 = 4.
    TMemoryStream f;
    WriteFixedWidthString(text.left(260), f, 15);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f.bytes()[0], 15);

    QString longWord(70000, QChar('x'));
    TMemoryStream w;
    // The two-byte count has its own ceiling, so 70000 characters are cut to 65535 and both count
    // bytes are 0xFF.
    WriteWordLengthString(longWord, w);
    EXPECT_EQ(w.size(), 2u + 65535u);
    EXPECT_EQ(w.bytes()[0], 0xFF);
    EXPECT_EQ(w.bytes()[1], 0xFF);
}

TEST(StringForms, WordLength)
{
    TMemoryStream s;
    WriteWordLengthString(QStringLiteral("ç"), s);
    EXPECT_EQ(bytesOf(s), (std::vector<uint8_t>{0x01, 0x00, 0xE7}));
    QString t(300, QChar('z'));
    TMemoryStream l;
    WriteWordLengthString(t, l);
    // The count is stored low byte first: 300 is 0x012C, written as 0x2C, 0x01.
    EXPECT_EQ(l.bytes()[0], 0x2C);
    EXPECT_EQ(l.bytes()[1], 0x01);
    EXPECT_EQ(l.size(), 302u);
}

TEST(StringForms, FixedWidth)
{
    TMemoryStream empty;
    WriteFixedWidthString(QString(), empty, 15);
    // The field takes width + 1 bytes whatever the text: a count byte, then the characters padded
    // with zeros to the width. Empty text therefore gives 16 zeros for width 15.
    EXPECT_EQ(bytesOf(empty), std::vector<uint8_t>(16, 0));

    TMemoryStream abc;
    WriteFixedWidthString(QStringLiteral("abc"), abc, 15);
    std::vector<uint8_t> want = {0x03, 'a', 'b', 'c'};
    want.resize(16, 0);
    EXPECT_EQ(bytesOf(abc), want);

    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    TMemoryStream cut;
    WriteFixedWidthString(twenty, cut, 15);
    ASSERT_EQ(cut.size(), 16u);
    EXPECT_EQ(cut.bytes()[0], 0x0F);
    // Skips the count byte, because the fixed-length read takes only characters and is told how
    // many.
    cut.seek(1);
    EXPECT_EQ(ReadFixedLengthString(cut, 15), twenty.left(15));

    TMemoryStream seventy;
    WriteFixedWidthString(QStringLiteral("v1"), seventy, 70);
    EXPECT_EQ(seventy.size(), 71u);

    TMemoryStream zero;
    WriteFixedWidthString(QStringLiteral("abc"), zero, 0);
    // Width 0 leaves no room for characters, so the count is 0 rather than 3.
    EXPECT_EQ(bytesOf(zero), std::vector<uint8_t>{0x00});
}

TEST(StringForms, FixedReadKeepsZeros)
{
    TMemoryStream s = streamOf({'a', 0x00, 'b', 0xF0});
    const QString t = ReadFixedLengthString(s, 4);
    EXPECT_EQ(t.size(), 4);
    // The explicit length 4 is needed here; without it the expected string would end at the
    // embedded zero.
    EXPECT_EQ(t, QString::fromUtf16(u"a\0b\u011F", 4));
    EXPECT_EQ(ReadFixedLengthString(s, 0), QString());
}

TEST(StringForms, IntLength)
{
    // These bytes are -5, low byte first. A negative length reads as empty text and consumes just
    // the four length bytes, leaving 'x' for the next read.
    TMemoryStream neg = streamOf({0xFB, 0xFF, 0xFF, 0xFF, 'x'});
    EXPECT_EQ(ReadIntLengthString(neg), QString());
    EXPECT_EQ(neg.position(), 4u);

    TMemoryStream zero = streamOf({0, 0, 0, 0});
    EXPECT_EQ(ReadIntLengthString(zero), QString());
    EXPECT_EQ(zero.position(), 4u);

    TMemoryStream ok = streamOf({3, 0, 0, 0, 'a', 0xFD, 'c', 'z'});
    EXPECT_EQ(ReadIntLengthString(ok), QStringLiteral("aıc"));
    // Four length bytes and three characters are consumed; the trailing 'z' stays unread.
    EXPECT_EQ(ok.position(), 7u);
}

// A read past the end raises EStreamError (a WireError), allocates nothing for the claimed
// length and leaves the position where the string began.
TEST(StringForms, ReadsPastTheEndRaiseAndKeepPosition)
{
    TMemoryStream s1 = streamOf({5, 'a', 'b'});
    EXPECT_THROW(ReadByteLengthString(s1), EStreamError);
    // The length byte had already been looked at, yet the position is back at 0, so a caller can
    // retry the whole string once more data is there.
    EXPECT_EQ(s1.position(), 0u);

    TMemoryStream s2 = streamOf({});
    EXPECT_THROW(ReadByteLengthString(s2), EStreamError);

    TMemoryStream s3 = streamOf({0xFF, 0xFF, 0xFF, 0x7F, 'a'}); // 2 GiB claimed
    EXPECT_THROW(ReadIntLengthString(s3), EStreamError);
    EXPECT_EQ(s3.position(), 0u);

    // Three bytes are too few even for the length itself.
    TMemoryStream s4 = streamOf({1, 0, 0});
    EXPECT_THROW(ReadIntLengthString(s4), EStreamError);

    TMemoryStream s5 = streamOf({'a', 'b'});
    EXPECT_THROW(ReadFixedLengthString(s5, 3), EStreamError);
    EXPECT_EQ(s5.position(), 0u);

    TMemoryStream s6 = streamOf({'a'});
    s6.seek(10); // positions past the end are allowed; reads there fail
    EXPECT_THROW(ReadFixedLengthString(s6, 1), WireError);
}

TEST(SplitSkippingEmpty, Cases)
{
    struct Case
    {
        QString text;
        QChar sep;
        uint8_t max;
        QStringList want;
    };
    // Once max non-empty fields have been taken, the remainder becomes one last entry, so a result
    // can hold max + 1 entries. The remainder is not split or trimmed: "a b  c" with max 1 keeps
    // both inner spaces, and "a b c " with max 2 keeps its trailing one. Before that point, runs
    // of separators and separators at the ends produce no empty entries.
    const Case cases[] = {
        {QStringLiteral("a  b c d"), QChar(' '), 2, {"a", "b", "c d"}},
        {QStringLiteral(" x "), QChar(' '), 3, {"x"}},
        {QStringLiteral("a b c "), QChar(' '), 2, {"a", "b", "c "}},
        {QString(), QChar(' '), 3, {}},
        {QStringLiteral("   "), QChar(' '), 3, {}},
        {QStringLiteral("k1 v1 v2 v3 v4 rest of line"), QChar(' '), 5,
         {"k1", "v1", "v2", "v3", "v4", "rest of line"}},
        {QStringLiteral("a;;b"), QChar(';'), 3, {"a", "b"}},
        // maxFields 0 never turns the rest flag on: every non-empty field is kept.
        {QStringLiteral("a b c"), QChar(' '), 0, {"a", "b", "c"}},
        {QStringLiteral("a b  c"), QChar(' '), 1, {"a", "b  c"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitSkippingEmpty(c.text, c.sep, c.max), c.want) << c.text.toStdString();
}

TEST(Packets, BuildCodeStringPacket)
{
    TStreamPtr p = BuildCodeStringPacket(QChar(0x55), QStringLiteral("75533"));
    ASSERT_TRUE(p);
    // The layout is the code byte, the length byte, then the text.
    EXPECT_EQ(p->bytes(), (std::vector<uint8_t>{0x55, 0x05, '7', '5', '5', '3', '3'}));

    TStreamPtr q = BuildCodeStringPacket(QChar(0x011E), QString());
    // The code character also passes through the code page, so 0x011E is sent as 0xD0. Empty text
    // still sends its zero length.
    EXPECT_EQ(q->bytes(), (std::vector<uint8_t>{0xD0, 0x00}));
}

TEST(Packets, CharFromSmallCode)
{
    const int off = ProtocolConstants::kSmallCodeOffset;
    for (int code : {0, 1, 65, 200, 255, 256, 1000, -1, -300}) {
        // In C++ the remainder of a negative number is negative or zero, so 256 is added and the
        // remainder taken again. A sum of -300 gives -44, then 212, which is a valid byte.
        const int sum = ((code + off) % 256 + 256) % 256;
        EXPECT_EQ(CharFromSmallCode(code), CodePageByteToChar(uint8_t(sum))) << code;
    }
    // Extreme values wrap without overflow.
    (void)CharFromSmallCode(INT_MAX);
    (void)CharFromSmallCode(INT_MIN);
    // Choosing the code so that the sum is 0xDD shows that the result is the code page character,
    // 0x0130, and not the character numbered 0xDD.
    EXPECT_EQ(CharFromSmallCode(0xDD - off), QChar(0x0130));
}

// The private-notice markers and the public separators are built at run time from their small
// codes, character by character; they keep their lengths, are plain printable ASCII (the private
// line's character filter lets them through), and the notice kinds' markers differ.
TEST(Packets, MarkersAreBuiltFromSmallCodes)
{
    struct Durum
    {
        QString metin;
        int uzunluk;
    };
    const std::vector<Durum> durumlar = {
        {RoomTrafficConfig::EchoMarker(), 17},           {RoomTrafficConfig::NoticeMarker(1), 7},
        {RoomTrafficConfig::NoticeMarker(2), 7},         {RoomTrafficConfig::NoticeMarker(3), 7},
        {RoomTrafficConfig::ControlMarker(), 7},         {RoomTrafficConfig::NoticePhrase(), 17},
        {RoomTrafficConfig::PublicSeparatorOthers(), 3}, {RoomTrafficConfig::PublicSeparatorOwn(), 3},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(d.metin.size(), d.uzunluk) << d.metin.toStdString();
        for (QChar c : d.metin)
            EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << d.metin.toStdString();
    }
    const std::array<uint8_t, 7> &kod = ProtocolConstants::kBlockedMarkerCodes;
    // Kind 3 is compared with its code table one position at a time, which also fixes the order of
    // the characters.
    for (size_t i = 0; i < kod.size(); ++i)
        EXPECT_EQ(RoomTrafficConfig::NoticeMarker(3)[qsizetype(i)], CharFromSmallCode(kod[i]));
    EXPECT_NE(RoomTrafficConfig::NoticeMarker(1), RoomTrafficConfig::NoticeMarker(2));
    EXPECT_NE(RoomTrafficConfig::NoticeMarker(2), RoomTrafficConfig::NoticeMarker(3));
    EXPECT_NE(RoomTrafficConfig::PublicSeparatorOthers(), RoomTrafficConfig::PublicSeparatorOwn());
    // Kinds outside 1 to 3 give an empty marker, tested just below and just above the range.
    EXPECT_TRUE(RoomTrafficConfig::NoticeMarker(0).isEmpty());
    EXPECT_TRUE(RoomTrafficConfig::NoticeMarker(4).isEmpty());
}
