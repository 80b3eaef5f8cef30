/*
 * Checks that halves round to the even integer, and that the text helpers change or trim only
 * ASCII characters.
 */
#include <gtest/gtest.h>

#include "common/AsciiText.h"
#include "common/Rounding.h"

#include <vector>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // 2.5 lies midway between 2 and 3 and goes to the even 2, while 2.5001 is past the middle and
    // goes to 3.
    const std::vector<std::pair<double, int>> rows{{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},  {-0.5, 0},
                                                   {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {11.7, 12},
                                                   {14.04, 14}};
    for (const auto &[v, r] : rows)
        EXPECT_EQ(RoundToInt(v), r) << v;
}

TEST(Helpers, AsciiCaseAndTrim)
{
    EXPECT_EQ(AsciiUpperCase(QStringLiteral("ali ıi şğ")), QStringLiteral("ALI ıI şğ"));
    EXPECT_EQ(AsciiLowerCase(QStringLiteral("ALİ I")), QStringLiteral("alİ i"));
    EXPECT_EQ(TrimControl(QStringLiteral("\t  a b \r\n")), QStringLiteral("a b"));
    EXPECT_EQ(TrimControl(QStringLiteral(" \x01 ")), QString());
    // U+00A0 lies outside ASCII, so it stays.
    EXPECT_EQ(TrimControl(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}
