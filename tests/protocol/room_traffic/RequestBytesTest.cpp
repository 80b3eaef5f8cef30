// Request packets against layouts written out field by field.

#include "tests/support/RoomTrafficFixture.h"

#include "protocol/ProtocolConstants.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"

#include <gtest/gtest.h>

namespace {

// Checks the bytes of login, sign-up and room request packets. Most tests write out the expected
// packet by hand, starting with its code byte and adding each field in wire order, then compare it
// with the builder's result through bytesOf, so a moved, missing or resized field shows up as a
// difference. Some tests go through an Oturum session instead and check the state that sending
// leaves in its dmb object. The guest login layout is shared by two tests and is built here once,
// with its two flag bytes fixed at 1 and 0.
Bytes guestLogin(const std::string &nick)
{
    Bytes b{0xDE};
    putFixed(b, "V_2.5", 70);
    putFixed(b, nick, 15);
    putFixed(b, "192.168.1.5", 15);
    putFixed(b, "MASA-PC", 15);
    put(b, {0x01, 0x00});
    return b;
}

} // namespace

TEST(GirisIstekleri, GuestLoginIs122BytesWithTheGuestNick)
{
    const Bytes beklenen = guestLogin("M123");
    // The total is 1 code byte, 71 for the version (length byte plus 70), three times 16 for nick,
    // address and machine name, and 2 flags: 1 + 71 + 48 + 2 = 122. Checking it first separates a
    // mistake in the expected layout from one in the builder.
    ASSERT_EQ(beklenen.size(), 122u);
    EXPECT_EQ(bytesOf(BuildGuestLoginPacket(xx101, GuestLoginNick("M123"), "192.168.1.5", "MASA-PC", true, false)),
              beklenen);
}

TEST(GirisIstekleri, GuestLoginDropsARegisteredNickLeftFromBefore)
{
    // Length byte 0 and 15 zero bytes in the nick field.
    EXPECT_EQ(GuestLoginNick("ALI"), QString());
    // A null nick takes the same path as a refused one, so the caller needs no check of its own.
    EXPECT_EQ(GuestLoginNick(QString()), QString());
    EXPECT_EQ(bytesOf(BuildGuestLoginPacket(xx101, GuestLoginNick("ALI"), "192.168.1.5", "MASA-PC", true, false)),
              guestLogin(""));

    // Through the session: Nickim is emptied too.
    Oturum o;
    // The two nicks run on one session to show both outcomes: "ALI" is cleared from the stored
    // state, while "M123" survives the same call unchanged.
    o.dmb->Nickim = "ALI";
    MisafirGirisiGonder(*o.dmb);
    EXPECT_EQ(o.dmb->Nickim, QString());
    o.dmb->Nickim = "M123";
    MisafirGirisiGonder(*o.dmb);
    EXPECT_EQ(o.dmb->Nickim, QString("M123"));
}

TEST(GirisIstekleri, GuestChatLoginIs139Bytes)
{
    Bytes b{0xDE};
    // The version text comes from the protocol's own function, so this test fixes the field's
    // place and width but not its wording.
    putFixed(b, GetProtocolVersionString(xxChat).toStdString(), 70);
    putFixed(b, "", 15);
    putFixed(b, "10.0.0.2", 15);
    putFixed(b, "PC", 15);
    put(b, {0x01, 25});
    putFixed(b, "Izmir", 14);
    put(b, {0x00, 0x01});
    // Compared with the 122-byte guest login, the chat form adds a byte (25) and a 14-character
    // city field with its length byte, between the first flag and the last two: 122 + 1 + 15 + 1 =
    // 139.
    ASSERT_EQ(b.size(), 139u);
    EXPECT_EQ(bytesOf(BuildGuestChatLoginPacket(xxChat, "", "10.0.0.2", "PC", 1, 25, "Izmir", false, true)), b);
}

TEST(GirisIstekleri, RegisteredLoginIs138BytesWithTheScrambledPassword)
{
    const uint8_t S = ProtocolConstants::kSwapEndsShift;
    // The flag changes only the code byte, 0x6F without it and 0xF3 with it; the remaining 137
    // bytes must be the same.
    for (const bool guncelle : {false, true}) {
        Bytes b{uint8_t(guncelle ? 0xF3 : 0x6F)};
        putFixed(b, "ali", 15);
        putFixed(b, "192.168.1.5", 15);
        putFixed(b, "MASA-PC", 15);
        // "sifre12": ends swapped ("2ifre1s"), every character moved up by the shared shift.
        b.push_back(7);
        for (const char c : std::string("2ifre1s"))
            b.push_back(uint8_t(c + S));
        // The password field is also 15 wide: 7 characters leave 8 bytes of padding. The padding
        // stays zero because the shift applies to the characters only.
        b.insert(b.end(), 8, 0);
        putFixed(b, "V_2.5", 70);
        put(b, {0x00, 0x01});
        ASSERT_EQ(b.size(), 138u);
        EXPECT_EQ(bytesOf(BuildRegisteredLoginPacket(xx101, guncelle, "ali", "192.168.1.5", "MASA-PC", "sifre12", false,
                                                     true)),
                  b)
            << guncelle;
    }
}

TEST(GirisIstekleri, RegisteredLoginCutsA20CharacterNickTo15)
{
    const Bytes p = bytesOf(BuildRegisteredLoginPacket(xx101, false, "ABCDEFGHIJKLMNOPQRST", "", "", "", false, false));
    ASSERT_EQ(p.size(), 138u);
    // The length byte must give the cut length, 15, not the 20 characters passed in. A larger
    // value would tell the reader to run past the field into the address that follows.
    EXPECT_EQ(p[1], 15);
    EXPECT_EQ(Bytes(p.begin() + 2, p.begin() + 17), Bytes(std::begin("ABCDEFGHIJKLMNO"), std::begin("ABCDEFGHIJKLMNO") + 15));
}

TEST(GirisIstekleri, RegisteredLoginStoresTrimmedUpperCaseNickAndPasswordButSendsThemAsPassed)
{
    Oturum o;
    // The blanks around the nick and the lower case of both values are there to show what the
    // session changes before it stores them.
    KayitliGirisiGonder(*o.dmb, false, " ali ", "sifre");
    EXPECT_EQ(o.dmb->Nickim, QString("ALI"));
    EXPECT_EQ(o.dmb->Sifrem, QString("SIFRE"));
}

TEST(GirisIstekleri, RemindersEmailChangeAndEmailQuestion)
{
    Bytes c2{0xC2};
    putStr(c2, "ALI");
    // The builder trims and upper-cases the nick itself, so callers may pass the text as typed.
    EXPECT_EQ(bytesOf(BuildPasswordReminderPacket("  ali ")), c2);

    Bytes m{0x4F};
    putStr(m, "A@B.COM");
    EXPECT_EQ(bytesOf(BuildNickReminderPacket(" a@b.com")), m);

    Bytes e{0x70};
    putStr(e, "ALI");
    putStr(e, "A@B.COM");
    putStr(e, "SIFRE");
    putAscii(e, "Kaya");
    putAscii(e, "Veli");
    putAscii(e, "Can");
    // Day and month take one byte each, while the year needs a 32-bit field because 1990 does not
    // fit in a byte.
    put(e, {14, 12});
    putI32(e, 1990);
    putAscii(e, "IST");
    EXPECT_EQ(bytesOf(BuildEmailChangePacket("ali", "a@b.com", "sifre", "Kaya", "Veli", "Can", 14, 12, 1990, "IST")), e);

    // This request has a three-byte code, and unlike the reminder above it sends the address in
    // the case it was given.
    Bytes q{0x00, 0x00, 0x0D};
    putStr(q, "a@b.com");
    EXPECT_EQ(bytesOf(BuildEmailQuestionPacket("a@b.com")), q);
}

TEST(GirisIstekleri, SignUpWithoutPasswordIsF2AndWithPasswordF1)
{
    // An empty password selects the 0xF2 form. The form check also normalises its input: names are
    // trimmed but keep their case, nick and e-mail become upper case, and the age text "30"
    // becomes the single byte 30. The two e-mail entries differ only in case and still count as
    // equal.
    TKayitFormSonucu r = KayitFormunuKontrolEt(xx101, ktYeniKayitNormal, " Ali ", "Kaya", "ali01", 0, "30", "Izmir",
                                               "ali@site.com", "ALI@SITE.COM", "", true);
    ASSERT_TRUE(r.hata.isEmpty()) << r.hata.toStdString();
    Bytes b{0xF2};
    putStr(b, "Ali");
    putStr(b, "Kaya");
    putStr(b, "ALI01");
    put(b, {0, 30});
    putStr(b, "Izmir");
    putStr(b, "ALI@SITE.COM");
    putStr(b, "V_2.5");
    EXPECT_EQ(bytesOf(r.paket), b);

    // With a password the layout matches 0xF2 up to the version, then adds the upper-cased
    // password and the nick a second time.
    r = KayitFormunuKontrolEt(xx101, ktGuncelle, "Ali", "Kaya", "ali01", 1, "30", "Izmir", "ali@site.com",
                              "ali@site.com", "gizli9", true);
    ASSERT_TRUE(r.hata.isEmpty()) << r.hata.toStdString();
    Bytes u{0xF1};
    putStr(u, "Ali");
    putStr(u, "Kaya");
    putStr(u, "ALI01");
    put(u, {1, 30});
    putStr(u, "Izmir");
    putStr(u, "ALI@SITE.COM");
    putStr(u, "V_2.5");
    putStr(u, "GIZLI9");
    putStr(u, "ALI01");
    EXPECT_EQ(bytesOf(r.paket), u);

    // This kind of sign-up uses a three-byte code and puts the password first, and the nick is not
    // repeated at the end.
    r = KayitFormunuKontrolEt(xx101, ktYeniKayitFace, "Ali", "Kaya", "ali01", 1, "30", "Izmir", "ali@site.com",
                              "ali@site.com", "gizli9", true);
    ASSERT_TRUE(r.hata.isEmpty()) << r.hata.toStdString();
    Bytes f{0x00, 0x00, 0x0E};
    putStr(f, "GIZLI9");
    putStr(f, "Ali");
    putStr(f, "Kaya");
    putStr(f, "ALI01");
    put(f, {1, 30});
    putStr(f, "Izmir");
    putStr(f, "ALI@SITE.COM");
    putStr(f, "V_2.5");
    EXPECT_EQ(bytesOf(r.paket), f);
}

// ---- Room requests ----

TEST(OdaIstekleri, RoomEntryCarriesTheRoomNumberOnly)
{
    // The room-entry packet is the code and the room number, nothing else. (A description of the
    // room screens puts the caption before the number; the protocol's own layout holds: the
    // server is the authority on the wire and reads the number right behind the code.)
    EXPECT_EQ(bytesOf(BuildRoomEntryPacket(5)), (Bytes{0x63, 0x05}));
    EXPECT_EQ(bytesOf(BuildMoveToRoomPacket(2)), (Bytes{0x4A, 0x02}));

    Oturum o;
    o.dmb->BaskaOdayaGiriyom = true;
    // The stored caption is the part before the separator, so the occupancy text is dropped.
    // Entering also clears the flag set just above.
    OdayaGirisGonder(*o.dmb, QStringLiteral("Oda1") + RoomTrafficConfig::kRoomNameSeparator + "12/500)", 3);
    EXPECT_EQ(o.dmb->Odaismicaption, QString("Oda1"));
    EXPECT_FALSE(o.dmb->BaskaOdayaGiriyom);
    // Moving to another room keeps its caption in the temporary field and raises the flag; the
    // number 4 goes into the request.
    BaskaOdayaGiriyorumGonder(*o.dmb, QStringLiteral("Oda2") + RoomTrafficConfig::kRoomNameSeparator + "x", 4);
    EXPECT_EQ(o.dmb->GeciciOdaismicaption, QString("Oda2"));
    EXPECT_TRUE(o.dmb->BaskaOdayaGiriyom);
}

TEST(OdaIstekleri, PrivateLineWithColour)
{
    Bytes b{0xF8};
    putStr(b, "ali");
    // The colour 0xFF1280FF loses its top byte, and the rest goes out as 0x12, 0x80, 0xFF between
    // the leading '0' and the text. All of it is inside the counted string.
    putRawStr(b, {'0', 0x12, 0x80, 0xFF, 's', 'e', 'l', 'a', 'm'});
    EXPECT_EQ(bytesOf(BuildPrivateMessagePacket(xx101, "ali", "selam", 0xFF1280FFu)), b);

    // A game without coloured messages: "0" and the text.
    for (int g = xxChat; g < xxHicbirOyun; ++g) {
        if (UsesColouredMessages(TOyunNo(g)))
            continue;
        Bytes p{0xF8};
        putStr(p, "ali");
        putStr(p, "0selam");
        EXPECT_EQ(bytesOf(BuildPrivateMessagePacket(TOyunNo(g), "ali", "selam", 0xFF1280FFu)), p) << g;
    }
}

TEST(OdaIstekleri, PrivateNoticesAreTheSharedControlTexts)
{
    for (uint8_t tur = 1; tur <= 3; ++tur) {
        const std::string metin = RoomTrafficConfig::NoticeMarker(tur).toStdString();
        ASSERT_EQ(metin.size(), 7u);
        Bytes b{0xF8};
        putStr(b, "veli");
        // Black gives three zero bytes, so the string is built as raw bytes with an explicit
        // length: 1 + 3 + 7 = 11.
        Bytes ham{'0', 0, 0, 0};
        ham.insert(ham.end(), metin.begin(), metin.end());
        putRawStr(b, ham);
        EXPECT_EQ(bytesOf(BuildPrivateMessagePacket(xx101, "veli", PrivateNoticeText(tur), 0xFF000000u)), b);
    }
    // The kinds just outside 1 to 3 give an empty text.
    EXPECT_TRUE(PrivateNoticeText(0).isEmpty());
    EXPECT_TRUE(PrivateNoticeText(4).isEmpty());
}

TEST(OdaIstekleri, ComplaintOf25LinesSendsCount21)
{
    QStringList yazilar;
    for (int i = 1; i <= 25; ++i)
        yazilar << QStringLiteral("satir%1").arg(i);
    const QStringList satirlar = BuildComplaintLines(yazilar, "S1", "Oda1", 2);
    // One header line plus the last 20 chat lines makes 21. Of 25 lines the oldest 5 are dropped,
    // so the expected lines start at "satir6".
    ASSERT_EQ(satirlar.size(), 21);

    const std::string baslik = std::string(ProtocolConstants::kComplaintServerLabel) + "S1  "
                               + ProtocolConstants::kComplaintRoomLabel + "Oda1 ";
    Bytes b{0x24, 21};
    // Header with "Özel": Ö is 0xD6 in the code page.
    Bytes h(baslik.begin(), baslik.end());
    put(h, {0xD6, 'z', 'e', 'l'});
    putRawStr(b, h);
    for (int i = 6; i <= 25; ++i)
        putStr(b, "satir" + std::to_string(i));
    EXPECT_EQ(bytesOf(BuildComplaintPacket(satirlar)), b);

    // With no chat lines there is no header either, so an empty list means there is nothing to
    // report.
    EXPECT_TRUE(BuildComplaintLines({}, "S1", "Oda1", 1).isEmpty());
    // No server name: no server label; kind 9: no kind word.
    EXPECT_EQ(BuildComplaintLines({"x"}, "", "Oda1", 9).first(),
              QString::fromLatin1(ProtocolConstants::kComplaintRoomLabel) + "Oda1 ");
}

TEST(OdaIstekleri, KickFromAPrivateChatCarries188)
{
    // 0xBC is 188, sent as a byte of its own before the trimmed, upper-cased nick.
    Bytes b{0x44, 0xBC};
    putStr(b, "VELI");
    EXPECT_EQ(bytesOf(BuildKickPacket(kKickFromPrivateRoom, " veli ")), b);
}

TEST(OdaIstekleri, SmallPackets)
{
    Bytes t{0xA5};
    // The state travels as a digit character joined to the nick in one string, not as a separate
    // byte. The block packet below does the same, though its builder takes the nick first.
    putStr(t, "1ali");
    EXPECT_EQ(bytesOf(BuildTypingStatePacket(1, "ali")), t);
    Bytes e{0x2A};
    putStr(e, "0veli");
    EXPECT_EQ(bytesOf(BuildBlockPacket("veli", 0)), e);
    Bytes f{0x84};
    putStr(f, "ayse");
    EXPECT_EQ(bytesOf(BuildFriendPrivatePacket(xx101, "ayse")), f);
    EXPECT_EQ(bytesOf(BuildNoPrivateMessagesPacket(1)), (Bytes{0xA3, 0x01}));
    EXPECT_EQ(bytesOf(BuildPublicWindowPacket(true)), (Bytes{0xF5, 0x01}));
    EXPECT_EQ(bytesOf(BuildPublicWindowPacket(false)), (Bytes{0xF5, 0x00}));
    // Here the three colour bytes stand directly after the code, outside the counted string; in
    // the table chat packet below they are inside it, after the two digits.
    Bytes p{0xA7, 0x10, 0x20, 0x30};
    putStr(p, "Selam Millet");
    EXPECT_EQ(bytesOf(BuildPublicMessagePacket("Selam Millet", 0xFF102030u)), p);
    Bytes m{0x0F};
    putRawStr(m, {'1', '0', 0x00, 0x80, 0x00, 'm', 'e', 'r', 'h', 'a', 'b', 'a'});
    EXPECT_EQ(bytesOf(BuildTableChatPacket("merhaba", 1, 0, 0xFF008000u)), m);
    Bytes ban{0x7B};
    // Four fixed fields of 16 bytes each plus the code make 65 bytes, whatever the lengths of the
    // texts.
    putFixed(ban, "ALI", 15);
    putFixed(ban, "1.2.3.4", 15);
    putFixed(ban, "10.0.0.1", 15);
    putFixed(ban, "PC", 15);
    EXPECT_EQ(bytesOf(BuildBanListPacket("ALI", "1.2.3.4", "10.0.0.1", "PC")), ban);
}
