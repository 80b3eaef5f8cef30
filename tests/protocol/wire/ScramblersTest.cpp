/*
 * Checks the text scramblers and the local-machine helpers against fixed inputs. The shift tests
 * take their expected values from the protocol constants, so they hold the order of characters and
 * the way back rather than one particular shift. The digit answer and the address choice are
 * pinned by literal examples, while the last address checks read the real machine and can
 * therefore assert only the form of the result.
 */
#include <gtest/gtest.h>

#include "protocol/LocalAddresses.h"
#include "protocol/ProtocolConstants.h"
#include "protocol/Scramblers.h"
#include "protocol/WireEncoding.h"

#include <vector>

using ProtocolConstants::kReverseShift;
using ProtocolConstants::kSwapEndsShift;

TEST(Helpers, SwapEndsShiftUp)
{
    // The shift is added to the code page byte, not to the Unicode value, and the cast wraps the
    // sum at 256.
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
    EXPECT_EQ(s.at(0), up(u'C'));
    EXPECT_EQ(s.at(31), up(u'a'));
    EXPECT_EQ(s.at(1), up(u'Z'));
    for (QChar c : s) // the session key stays printable ASCII
        EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << int(c.unicode());
    // The server's undo: move down and swap back.
    QString back = s;
    for (QChar &c : back)
        c = CodePageByteToChar(uint8_t(CharToCodePageByte(c) - kSwapEndsShift));
    // Only the two ends changed places, so one swap restores the order; the 30 characters between
    // them were shifted where they stood.
    std::swap(back[0], back[31]);
    EXPECT_EQ(back, key);
}

TEST(Helpers, ReverseShiftRoundTripsPlainPasswords)
{
    EXPECT_EQ(ReverseShiftUp(QString()), QString());
    EXPECT_EQ(ReverseShiftDown(QString()), QString());
    EXPECT_EQ(ReverseShiftUp(QStringLiteral("a")), QString(QChar(char16_t(u'a' + kReverseShift))));
    const QString pass = QStringLiteral("Sifre123x");
    const QString stored = ReverseShiftUp(pass);
    EXPECT_EQ(stored.size(), pass.size());
    // The last character comes out first: 'x' ends the password, so its shifted form opens the
    // stored text.
    EXPECT_EQ(stored.at(0), QChar(char16_t(u'x' + kReverseShift)));
    EXPECT_EQ(ReverseShiftDown(stored), pass);
}

TEST(Helpers, XorDigitsAnswer)
{
    struct Row {
        const char *a;
        const char *b;
        const char *answer;
    };
    // Each digit of the first text is XORed with a digit of the second, which repeats when it runs
    // out: 12345 with 67 gives 1^6=7, 2^7=5, 3^6=5, 4^7=3, 5^6=3. A result above 9 is written as
    // two digits, so 89 with 76 gives 15 and 15. An empty text or a non-digit in either one
    // empties the whole answer.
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
    // The adapter name is matched despite its spaces and lower case, and it wins over the later
    // eth1 address that would otherwise be taken.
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
    EXPECT_TRUE(mine.isEmpty() || mine.count(QLatin1Char('.')) == 3);
}

TEST(Helpers, NoComputerNameOnThisPlatform)
{
    EXPECT_EQ(GetLocalComputerName(), QString());
}
