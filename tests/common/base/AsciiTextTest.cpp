#include <gtest/gtest.h>

#include "common/AsciiText.h"
#include "common/Rounding.h"

#include <vector>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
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
    EXPECT_EQ(TrimControl(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}

// The nicks of the lists in lower case, the Turkish way: every capital goes, I to the dotless ı
// and İ to i; what is small already stays as it is.
TEST(Helpers, NickLowerCaseIsTurkish)
{
    const std::vector<std::pair<const char *, const char *>> rows{
        {"İSMAİL", "ismail"},
        {"IŞIK", "ışık"},
        {"ÇAĞRI", "çağrı"},
        {"DENEME", "deneme"},
        {"Bilgisayar13", "bilgisayar13"},
        {"MeHmEt_101", "mehmet_101"},
        {"ÇAĞLA1", "çağla1"},
        {"İZMİR", "izmir"},
        {"ŞÜKRÜ", "şükrü"},
        {"ÖZGÜR", "özgür"},
        {"ALI", "alı"},
        {"ılık ışık", "ılık ışık"}, // the dotless ı and small letters stay
        {"şĞ.Ç-Ö_Ü", "şğ.ç-ö_ü"},
        {"A1@B?", "a1@b?"},
        {"", ""},
        {"É Ä", "é ä"},
    };
    for (const auto &[giren, cikan] : rows) {
        const QString g = QString::fromUtf8(giren);
        EXPECT_EQ(NickLowerCase(g), QString::fromUtf8(cikan)) << giren;
        EXPECT_EQ(NickLowerCase(g).size(), g.size()) << giren;
    }
}
