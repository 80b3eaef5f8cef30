/*
 * Exercises the protocol helpers for rounding, text measuring, letter case, reversible text
 * encodings, address choice, resources and images, mostly through tables of inputs and expected
 * results. Each test builds its own data, so they can run in any order. The encodings are checked
 * twice: at chosen positions against values worked out here, and by undoing them to get the input
 * back. Failure cases matter as much as results: empty text, null images and missing resources
 * must give an empty or false answer. Only the address test also reads the real machine, so it
 * checks the form of that answer, not its value.
 */
#include <gtest/gtest.h>

#include "protocol/GeneralHelpers.h"
#include "protocol/ProtocolConstants.h"
#include "protocol/Rounding.h"
#include "protocol/WireEncoding.h"

#include <QColor>
#include <QImageReader>
#include <QTemporaryDir>

#include <vector>

using ProtocolConstants::kReverseShift;
using ProtocolConstants::kSwapEndsShift;

// A tie goes to the even side, so 0.5 gives 0 and 1.5 gives 2, while 2.5 gives 2 and not 3. Values
// just beside a tie, 2.4999 and 2.5001, round the ordinary way.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::vector<std::pair<double, int>> rows{{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},  {-0.5, 0},
                                                   {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {11.7, 12},
                                                   {14.04, 14}};
    for (const auto &[v, r] : rows)
        EXPECT_EQ(RoundToInt(v), r) << v;
}

TEST(Helpers, CapFontSize)
{
    const std::vector<std::pair<double, int>> rows{{26.0, 26}, {40.5, 26}, {25.9, 26}, {25.5, 26},
                                                   {12.5, 12}, {13.5, 14}, {0.0, 0},   {11.49, 11}};
    for (const auto &[v, r] : rows)
        EXPECT_EQ(CapFontSize(v), r) << v;
}

// The width is the sum of a factor per character, times the font size, times 1.08 for bold,
// rounded at the end. Narrow characters count 0.39, ASCII small letters 0.44 and the others here
// 0.65, so bold "AB" at 10 is 2 x 0.65 x 10 x 1.08 = 14.04, or 14.
TEST(Helpers, EstimateTextWidth)
{
    struct Row {
        QString text;
        bool bold;
        float size;
        int width;
    };
    const std::vector<Row> rows{
        {"ili", false, 10, 12},     // 3 x 0.39 x 10 = 11.7
        {"AB", true, 10, 14},       // 1.3 x 10 x 1.08 = 14.04
        {"", true, 30, 0},
        {"ab", false, 10, 9},       // 0.88 x 10 = 8.8
        {"ı", false, 100, 39},      // dotless i is narrow
        {"İ", false, 100, 65},      // dotted capital I is not
        {"ş", false, 100, 65},      // Turkish small letters are not ASCII small letters
        {"{}()[]!1", false, 10, 31}, // 8 x 0.39 x 10 = 31.2
        {"a", false, 12.5f, 6},     // 0.44 x 12.5 = 5.5 -> 6 (binary 5.5000000000000004)
    };
    for (const Row &r : rows)
        EXPECT_EQ(EstimateTextWidth(r.text, r.bold, r.size), r.width) << r.text.toStdString();
}

TEST(Helpers, ScaleForAspectRatio)
{
    // The ratio is the longer side over the shorter, so turning the screen changes nothing. 1920 x
    // 1080 is 1.78, above 1.5, and the factor applies unreduced; at 1.5 or below it is first
    // multiplied by 0.73.
    EXPECT_EQ(ScaleForAspectRatio(1920, 1080, 20, 1.0), 20);
    EXPECT_EQ(ScaleForAspectRatio(1080, 1920, 15, 1.5), 22); // 22.5 -> 22
    // 1024 x 768 (1.33): f = 1 x 0.73 in single precision; 0.73 x 20 = 14.6 -> 15
    EXPECT_EQ(ScaleForAspectRatio(1024, 768, 20, 1.0), 15);
    EXPECT_EQ(ScaleForAspectRatio(768, 1024, 10, 2.0), 15);  // 14.6 -> 15
    EXPECT_EQ(ScaleForAspectRatio(1500, 1000, 10, 1.0), 7);  // 1.5 exactly is not above 1.5
    // Degenerate sides do not divide by zero.
    EXPECT_EQ(ScaleForAspectRatio(1920, 0, 10, 1.0), 10);
    // Two zero sides count as a ratio not above 1.5: 10 x 0.73 = 7.3, or 7. One zero side, as
    // above, counts as wide.
    EXPECT_EQ(ScaleForAspectRatio(0, 0, 10, 1.0), 7);
}

// The first character is raised and the rest lowered, but a dotted capital İ after the first place
// stays as it is. A leading digit does not pass the capital on: "1ABC" becomes "1abc".
TEST(Helpers, CapitalizeFirstLetter)
{
    const std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("ALİ"), QStringLiteral("Al") + QChar(0x0130)},
        {"", ""},
        {"mehmet", "Mehmet"},
        {"ŞEKER", QStringLiteral("Şeker")},
        {"1ABC", "1abc"},
        {"a", "A"},
    };
    for (const auto &[in, out] : rows)
        EXPECT_EQ(CapitalizeFirstLetter(in), out) << in.toStdString();
}

TEST(Helpers, AsciiCaseAndTrim)
{
    EXPECT_EQ(AsciiUpperCase(QStringLiteral("ali ıi şğ")), QStringLiteral("ALI ıI şğ"));
    EXPECT_EQ(AsciiLowerCase(QStringLiteral("ALİ I")), QStringLiteral("alİ i"));
    EXPECT_EQ(TrimControl(QStringLiteral("\t  a b \r\n")), QStringLiteral("a b"));
    EXPECT_EQ(TrimControl(QStringLiteral(" \x01 ")), QString());
    // Only blanks and control characters are trimmed. QString::trimmed() would also take the
    // no-break space, so it cannot stand in for this helper.
    EXPECT_EQ(TrimControl(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}

TEST(Helpers, SwapEndsShiftUp)
{
    // Computes the expected character by itself: to a code page byte, plus the shift, wrapped at
    // 256 by the cast, and back to a character.
    auto up = [](char16_t c) { return CodePageByteToChar(uint8_t(CharToCodePageByte(QChar(c)) + kSwapEndsShift)); };
    EXPECT_EQ(SwapEndsShiftUp(QString()), QString());
    EXPECT_EQ(SwapEndsShiftUp(QStringLiteral("a")), QStringLiteral("a")); // one character: unchanged
    QString two;
    two += up(u'b');
    two += up(u'a');
    EXPECT_EQ(SwapEndsShiftUp(QStringLiteral("ab")), two);
    const QString key = QStringLiteral("aZ09bcdefghijklmnopqrstuvwxyzABC");
    ASSERT_EQ(key.size(), 32);
    const QString s = SwapEndsShiftUp(key);
    ASSERT_EQ(s.size(), 32);
    // The ends trade places and every character is shifted: the key starts with a and ends with C,
    // so the result starts with the shifted C and ends with the shifted a.
    EXPECT_EQ(s.at(0), up(u'C'));
    EXPECT_EQ(s.at(31), up(u'a'));
    EXPECT_EQ(s.at(1), up(u'Z'));
    // The key holds z, which is 122, so this passes only while the shift is at most 4.
    for (QChar c : s) // the session key stays printable ASCII
        EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << int(c.unicode());
    // The server's undo: move down and swap back.
    QString back = s;
    // The subtraction is cast to a byte as well, so it also undoes a shift that wrapped.
    for (QChar &c : back)
        c = CodePageByteToChar(uint8_t(CharToCodePageByte(c) - kSwapEndsShift));
    std::swap(back[0], back[31]);
    EXPECT_EQ(back, key);
}

// The text is reversed and each character moved up by the shift, so the last letter x of the
// password comes first in the stored form. Unlike SwapEndsShiftUp, a single character is shifted
// too.
TEST(Helpers, ReverseShiftRoundTripsPlainPasswords)
{
    EXPECT_EQ(ReverseShiftUp(QString()), QString());
    EXPECT_EQ(ReverseShiftDown(QString()), QString());
    EXPECT_EQ(ReverseShiftUp(QStringLiteral("a")), QString(QChar(char16_t(u'a' + kReverseShift))));
    const QString pass = QStringLiteral("Sifre123x");
    const QString stored = ReverseShiftUp(pass);
    EXPECT_EQ(stored.size(), pass.size());
    EXPECT_EQ(stored.at(0), QChar(char16_t(u'x' + kReverseShift)));
    EXPECT_EQ(ReverseShiftDown(stored), pass);
}

TEST(Helpers, XorWithRepeatedKey)
{
    // An empty key has nothing to repeat, so the result is no value, which differs from the empty
    // string that an empty text gives.
    EXPECT_FALSE(XorWithRepeatedKey(QStringLiteral("abc"), QString()).has_value());
    EXPECT_EQ(XorWithRepeatedKey(QString(), QStringLiteral("k")).value(), QString());
    const QString text = QStringLiteral("merhaba");
    const QString key = QStringLiteral("xy");
    const QString once = XorWithRepeatedKey(text, key).value();
    ASSERT_EQ(once.size(), text.size());
    // The key starts again after two characters: position 2 meets x and position 3 meets y.
    EXPECT_EQ(once.at(2).unicode(), char16_t(u'r' ^ u'x'));
    EXPECT_EQ(once.at(3).unicode(), char16_t(u'h' ^ u'y'));
    EXPECT_EQ(XorWithRepeatedKey(once, key).value(), text);
}

// Digits are combined by XOR with the repeated second number, and each result is written in
// decimal. For "12345" and "67": 1^6=7, 2^7=5, 3^6=5, 4^7=3, 5^6=3. A result may take two places,
// as 9^6=15, and surplus key digits are ignored. An empty side or any non-digit makes the whole
// answer empty.
TEST(Helpers, XorDigitsAnswer)
{
    struct Row {
        const char *a;
        const char *b;
        const char *answer;
    };
    const std::vector<Row> rows{
        {"12345", "67", "75533"}, {"9", "6", "15"},   {"12a", "3", ""},  {"12", "", ""},  {"", "12", ""},
        {"", "", ""},             {"1", "2345", "3"}, {"5", "x", ""},    {"00", "0", "00"}, {"89", "76", "1515"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(XorDigitsAnswer(QString::fromLatin1(r.a), QString::fromLatin1(r.b)), QString::fromLatin1(r.answer))
            << r.a << "\\" << r.b;
    // Digits of other scripts are not decimal digits here.
    EXPECT_EQ(XorDigitsAnswer(QStringLiteral("١"), QStringLiteral("1")), QString());
}

TEST(Helpers, LocalAddressChoice)
{
    EXPECT_EQ(PickLocalIPv4Address({}), QString());
    const QList<TLocalAddress> noWifi{{"eth0", "10.0.0.5"}, {"eth0", "fe80::1"}, {"eth1", "192.168.1.7"}};
    EXPECT_EQ(PickLocalIPv4Address(noWifi), QStringLiteral("192.168.1.7"));
    // The Wi-Fi address wins over wired ones on either side of it, and its adapter name is
    // recognised despite the blanks and small letters.
    const QList<TLocalAddress> wifi{{"eth0", "10.0.0.5"}, {" wi-fi ", "172.16.0.2"}, {"eth1", "192.168.1.7"}};
    EXPECT_EQ(PickLocalIPv4Address(wifi), QStringLiteral("172.16.0.2"));
    const QList<TLocalAddress> onlyV6{{"eth0", "fe80::1"}, {"eth0", "::1"}};
    EXPECT_EQ(PickLocalIPv4Address(onlyV6), QString());
    // The machine's own list never reports a loopback address.
    for (const TLocalAddress &a : ListLocalAddresses()) {
        EXPECT_NE(a.address, QStringLiteral("127.0.0.1"));
        EXPECT_NE(a.address, QStringLiteral("::1"));
    }
    const QString mine = GetLocalIPv4Address();
    // A machine without a network has no address, so empty is accepted.
    EXPECT_TRUE(mine.isEmpty() || CountDots(mine) == 3);
}

TEST(Helpers, SmallPlatformFacts)
{
    EXPECT_EQ(CurrentPlatformCode(), 2);
    EXPECT_EQ(GetLocalComputerName(), QString());
    EXPECT_EQ(CountDots(QStringLiteral("1.2.3.4")), 3);
    EXPECT_EQ(CountDots(QString()), 0);
    uintptr_t handle = 99;
    EXPECT_TRUE(AcquireSingleInstanceLock(handle, QStringLiteral("dedo")));
    // A second acquire must succeed as well: here the lock does not refuse a repeated request.
    EXPECT_TRUE(AcquireSingleInstanceLock(handle, QStringLiteral("dedo")));
    ReleaseSingleInstanceLock(handle);
}

TEST(Helpers, MissingResourcesNeverRaise)
{
    QImage image(3, 3, QImage::Format_ARGB32);
    // Filled first so that a failed load can be seen to leave the picture untouched.
    image.fill(Qt::red);
    EXPECT_FALSE(LoadResourceIntoImage(QStringLiteral("no_such_picture_anywhere"), image));
    EXPECT_EQ(image.pixel(1, 1), QColor(Qt::red).rgba()); // unchanged
    QPixmap pm;
    EXPECT_FALSE(LoadResourceIntoBitmap(QStringLiteral("no_such_picture_anywhere"), pm));
    EXPECT_FALSE(LoadResourceIntoImage(QString(), image));
    EXPECT_EQ(LoadStyleBookFromResource(QStringLiteral("no_such_style")), QString());
    QTemporaryDir dir;
    EXPECT_FALSE(SaveResourceToFile(QStringLiteral("no_such_picture_anywhere"), dir.filePath("x.png")));
    // Starts at -1 so that the zeros below prove the function wrote both values for a null image.
    float w = -1, h = -1;
    GetImageBitmapSize(QImage(), w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    GetImageBitmapSize(image, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 3);
}

// The flag picks the corner whose colour is cleared: true the top-left, false the bottom-right.
// Every pixel of that colour becomes 0, fully transparent, wherever it lies, and the others keep
// their value.
TEST(Helpers, MakeCornerColourTransparent)
{
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30));
    img.setPixel(1, 1, qRgb(200, 0, 0));
    img.setPixel(3, 2, qRgb(0, 0, 255)); // bottom-right
    // The function edits its argument in place, so each case works on its own copy.
    QImage a = img;
    MakeCornerColourTransparent(a, true);
    EXPECT_EQ(a.pixel(0, 0), 0u);
    EXPECT_EQ(a.pixel(2, 2), 0u);
    EXPECT_EQ(a.pixel(1, 1), qRgb(200, 0, 0));
    EXPECT_EQ(a.pixel(3, 2), qRgb(0, 0, 255));
    QImage b = img;
    MakeCornerColourTransparent(b, false);
    EXPECT_EQ(b.pixel(3, 2), 0u);
    EXPECT_EQ(b.pixel(0, 0), qRgb(10, 20, 30));
    QImage empty;
    MakeCornerColourTransparent(empty, true);
    EXPECT_TRUE(empty.isNull());
}

TEST(Helpers, BitmapToJpegStream)
{
    QImage img(16, 8, QImage::Format_ARGB32);
    img.fill(QColor(0, 128, 255, 128));
    TStreamPtr s = BitmapToJpegStream(img, 80);
    ASSERT_TRUE(s);
    // Guards the two byte reads below. The position must be 0 so that a reader starts at the first
    // byte.
    ASSERT_GT(s->size(), 4u);
    EXPECT_EQ(s->position(), 0u);
    EXPECT_EQ(s->data()[0], 0xFF); // JPEG start-of-image marker
    EXPECT_EQ(s->data()[1], 0xD8);
    QImage back;
    ASSERT_TRUE(back.loadFromData(s->toByteArray(), "JPEG"));
    EXPECT_EQ(back.size(), QSize(16, 8));
    // A null image still gives a stream object, only an empty one, so callers test its size and
    // not the pointer.
    EXPECT_EQ(BitmapToJpegStream(QImage(), 80)->size(), 0u);
    EXPECT_GT(BitmapToJpegStream(img, 500)->size(), 0u); // quality clamped
}
