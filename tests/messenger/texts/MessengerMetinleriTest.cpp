#include "messenger/MessengerMetinleri.h"

#include <gtest/gtest.h>

#include <utility>

TEST(MessengerMetinleri, TableHasExactly113TextsAndNothingOutside)
{
    for (int n = 1; n <= 113; ++n)
        EXPECT_FALSE(GetMessengerText(n).isEmpty()) << n;
    EXPECT_TRUE(GetMessengerText(0).isEmpty());
    EXPECT_TRUE(GetMessengerText(114).isEmpty());
}

TEST(MessengerMetinleri, SampledTextsAreExact)
{
    const struct { int n; const char16_t *t; } rows[] = {
        {1, u"Daduzi"},
        {8, u"Arkadaşlarım"},
        {9, u"Cevap Beklediklerim"},
        {11, u"Bağlantı kurulamadı.Lütfen daha sonra tekrar deneyiniz"},
        {12, u"Sunucu ile bağlantı koptu.İnternet bağlantınızı kontrol ediniz"},
        {16, u"Tekrar Bağlan"},
        {43, u"Başka cihazdan Nickinizle giriş yapıldı"},
        {64, u"Giriş tarihime, oyunlarda herhangi birisi, burada sadece arkadaşlarım bakabilir"},
        {71, u"Odaya girince otomatik olarak çalış"},
        {91, u"Kaydedilmedi! Bir kişiye gönderebileceğiniz okunmamış mesaj adet sınırı: 10"},
        {105, u"Kayıtlı giriş yapılıyor"},
        {113, u"Giriş yaptı"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(GetMessengerText(r.n), QString::fromUtf16(r.t)) << r.n;
}

TEST(MessengerMetinleri, SanitizeNickTable)
{
    const struct { const char16_t *in; const char16_t *out; } rows[] = {
        {u"", u""},
        {u"ku\u015F", u"KU\u015F"},            // ş keeps its place (low byte 0x5F)
        {u"a\u00EFb", u"AiB"},                  // 0xEF
        {u"\u0081x", u"#X"},
        {u"\u008A", u"S"},
        {u"\u018A", u"S"},                      // only the low byte counts
        {u"\u0083\u008C\u009A\u009C\u009F", u"fOsoY"},
        {u"\u0080\u00AF\u009E", u"###"},
        {u"mehmet_101", u"MEHMET_101"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(SanitizeNick(QString::fromUtf16(r.in)), QString::fromUtf16(r.out));
    const QString on7 = QStringLiteral("abcdefghijklmnopq");
    EXPECT_EQ(SanitizeNick(on7).size(), 17);
}

// A to Z lowered, then the first character raised only when it is a to z: a nick the server
// upper-cased reads as its owner typed it, and Turkish letters stay as they are.
TEST(MessengerMetinleri, CapitalizeFirstLetter)
{
    const std::pair<const char *, const char *> satirlar[] = {
        {"ALI", "Ali"},
        {"ELIF44", "Elif44"},
        {"SELIN", "Selin"},
        {"IIKLMNOP", "Iiklmnop"},
        {"İSMAİL", "İsmaİl"},
        {"ALİ", "Alİ"},
        {"ŞENOL", "Şenol"},
        {"ışıK", "ışık"}, // a Turkish small first letter is not raised
        {"çağrı", "çağrı"},
        {"DENEME", "Deneme"},
        {"deneme", "Deneme"},
        {"1ABC", "1abc"},
        {"", ""},
    };
    for (const auto &[giren, cikan] : satirlar)
        EXPECT_EQ(CapitalizeFirstLetter(QString::fromUtf8(giren)), QString::fromUtf8(cikan)) << giren;
}
