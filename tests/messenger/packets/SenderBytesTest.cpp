// The bytes of every packet the messenger sends, written out by hand.
#include "messenger/MessengerAyarlari.h"
#include "messenger/MessengerPaketleri.h"

#include <gtest/gtest.h>

namespace {
// Builds the expected packet from mixed numbers and character literals. The length comes from the
// list, so zero bytes count like any other.
QByteArray gonderilen(std::initializer_list<int> v)
{
    QByteArray r;
    // Each int is cut to its low byte, so 0xFE and 'E' can stand side by side in one list.
    for (int x : v)
        r.append(char(x));
    return r;
}
// Dereferences the stream, so a sender that may return null has to be compared with nullptr
// directly.
QByteArray bytes(const TStreamPtr &s) { return s->toByteArray(); }
} // namespace

// The rows pin the layout: a code byte, then text as a length byte and one byte per character (Ş
// is 0xDE, ğ is 0xF0), with 32-bit numbers lowest byte first, so 0x01020304 goes out as 4, 3, 2,
// 1.
TEST(MessengerSenders, EveryCodeInItsWireForm)
{
    using namespace MsnPaket;
    // Three different components, so a swapped colour order shows up in the message rows.
    const TRenk kirmizi{0xFF, 0x00, 0x10};
    // The expected side spells the codes as plain numbers. A changed constant such as kMesaj then
    // fails here instead of altering both sides.
    const struct { TStreamPtr s; QByteArray beklenen; } rows[] = {
        {Ping(), gonderilen({1})},
        {ChallengeCevap(-2), gonderilen({59, 0xFE, 0xFF, 0xFF, 0xFF})},
        {Giris(QStringLiteral("ŞEN"), QStringLiteral("AB"), 1, 0, 2, QStringLiteral("1.0")),
         gonderilen({52, 3, 0xDE, 'E', 'N', 2, 'A', 'B', 1, 0, 2, 3, '1', '.', '0'})},
        {NickliPaket(kTeklif, QStringLiteral("ALI")), gonderilen({61, 3, 'A', 'L', 'I'})},
        {NickliPaket(kTeklifRed, QStringLiteral("A")), gonderilen({63, 1, 'A'})},
        {NickliPaket(kTeklifKabul, QStringLiteral("A")), gonderilen({65, 1, 'A'})},
        {KisiSil(QStringLiteral("A"), true), gonderilen({66, 1, 'A', 1})},
        {KisiSil(QStringLiteral("A"), false), gonderilen({66, 1, 'A', 0})},
        {NickVeBayt(kProfilResmi, QStringLiteral("A"), 2), gonderilen({67, 1, 'A', 2})},
        {YalnizKod(kGizlilikIste), gonderilen({68})},
        {GizlilikKaydet(2, 1, 0), gonderilen({69, 2, 1, 0})},
        {NickVeBayt(kNeZaman, QStringLiteral("A"), 1), gonderilen({70, 1, 'A', 1})},
        {YalnizKod(kOnlineSayilar), gonderilen({71})},
        {Arama(1, 1), gonderilen({72, 1, 0, 0, 0, 1})},
        {Arama(0x01020304, 0), gonderilen({72, 4, 3, 2, 1, 0})},
        {Mesaj(kMesaj, QStringLiteral("A"), kirmizi, QStringLiteral("ğ")), gonderilen({73, 1, 'A', 0xFF, 0, 0x10, 1, 0xF0})},
        {Mesaj(kOfflineMesaj, QStringLiteral("A"), kirmizi, QString()), gonderilen({74, 1, 'A', 0xFF, 0, 0x10, 0})},
        {NickVeBayt(kYaziyor, QStringLiteral("A"), 1), gonderilen({76, 1, 'A', 1})},
        {Durum(4), gonderilen({77, 4})},
        {NickliPaket(kKameraTeklif, QStringLiteral("A")), gonderilen({79, 1, 'A'})},
        {NickVeBayt(kKameraCevap, QStringLiteral("A"), 0), gonderilen({80, 1, 'A', 0})},
        {NickVeBayt(kKameraAcik, QStringLiteral("A"), 1), gonderilen({81, 1, 'A', 1})},
        {NickliPaket(kKameraKes, QStringLiteral("A")), gonderilen({82, 1, 'A'})},
        {YalnizKod(kHatKontrol), gonderilen({85})},
    };
    // Compared as spaced hex so that a failure prints readable bytes.
    for (const auto &r : rows)
        EXPECT_EQ(bytes(r.s).toHex(' '), r.beklenen.toHex(' '));
}

// Unlike the one-byte text lengths above, this packet's length takes two bytes. In the second case
// the third 'A' meets '0' again, which gives 0x41 ^ 0x30 = 0x71.
TEST(MessengerSenders, KeyAnnouncementScramblesWithTheRepeatedToken)
{
    // key "AB" with token "12": 'A'^'1' = 0x70, 'B'^'2' = 0x70; word length 2 little-endian
    EXPECT_EQ(bytes(MsnPaket::AnahtarPaketi(QStringLiteral("AB"), QStringLiteral("12"))), gonderilen({58, 2, 0, 0x70, 0x70}));
    // the token repeats over a longer key
    EXPECT_EQ(bytes(MsnPaket::AnahtarPaketi(QStringLiteral("AAA"), QStringLiteral("01"))),
              gonderilen({58, 3, 0, 0x71, 0x70, 0x71}));
    // An empty token is refused: nothing to send (the text does not go out as it is).
    EXPECT_EQ(MessengerAyarlari::XorWithRepeatedKey(QStringLiteral("AB"), QString()), std::nullopt);
    // The refusal reaches the packet level as a null stream, which a caller must check for.
    EXPECT_EQ(MsnPaket::AnahtarPaketi(QStringLiteral("AB"), QString()), nullptr);
}

TEST(MessengerSenders, ChallengeRuleAndTokenSettings)
{
    // 101 is 0x65, so the expected answer is 0x5A5AA5C0.
    EXPECT_EQ(uint32_t(MessengerAyarlari::ChallengeCevabi(0)), 0x5A5AA5A5u ^ 101u);
    EXPECT_EQ(MessengerAyarlari::istemciAnahtari().size(), 26);
    qputenv("DEDO_MESSENGER_TOKEN", "12345678901234567890123456");
    EXPECT_EQ(MessengerAyarlari::istemciAnahtari(), QStringLiteral("12345678901234567890123456"));
    qputenv("DEDO_MESSENGER_TOKEN", "not digits");
    EXPECT_NE(MessengerAyarlari::istemciAnahtari(), QStringLiteral("not digits"));
    qunsetenv("DEDO_MESSENGER_TOKEN");
    // Above 65535, the highest port. Cut to 16 bits it would be 4464, so expecting 5570 also rules
    // out silent wrapping.
    qputenv("DEDO_MESSENGER_ADDRESS_PORT", "70000");
    EXPECT_EQ(MessengerAyarlari::adresPort(), 5570);
    qputenv("DEDO_MESSENGER_ADDRESS_PORT", "6001");
    EXPECT_EQ(MessengerAyarlari::adresPort(), 6001);
    // The environment belongs to the whole process, so a value left set would reach later tests.
    qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
}
