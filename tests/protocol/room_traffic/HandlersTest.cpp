// The handlers of the login answers, the room population and the messages, fed packets straight
// into a session's dispatcher (no connection).

#include "tests/support/RoomTrafficFixture.h"

#include "common/GameCatalogue.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/TableOptions.h"
#include "protocol/TableReaders.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/handlers/LoginHandlers.h"
#include "protocol/session/handlers/MessageHandlers.h"
#include "protocol/session/requests/LobbyRequests.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds packets byte by byte, gives them to the dispatcher of a session and checks what the
// handlers leave behind. A packet starts with its code byte, and ver returns false when the body
// cannot be read as that code needs. Results show in the session fields, in the rows of the nick
// list and in kayit, which gathers events and messages in the order they were raised. Because
// kayit keeps growing, tests clear its events before a step they want to see alone. The closing
// tests cut packets short and fill them with random bytes, to show that a damaged packet does no
// harm.
Bytes roomList(uint8_t kod, const std::string &run)
{
    Bytes b{kod};
    putAscii(b, run);
    return b;
}

// A game-room user of a nick-list entry.
Bytes gameEntry(const std::string &nick, uint8_t opNo, uint8_t flags, uint8_t masaNo, uint8_t yer, int32_t puan,
                const Bytes &secenekler = {})
{
    Bytes b{0x59};
    putStr(b, nick);
    b.push_back(opNo);
    putStr(b, "10.0.0.9");
    putStr(b, "PC-" + nick);
    putStr(b, "88.1.2.3");
    put(b, {0xAA, 0xBB, 0xCC, 0xDD});
    b.push_back(7); // ImageNo
    b.push_back(flags);
    b.push_back(masaNo);
    // The seat byte exists only for a user at a table. Writing it for table 0 would shift the
    // score and everything after it by one byte.
    if (masaNo != 0)
        b.push_back(yer);
    putI32(b, puan);
    putI32(b, 10);
    putI32(b, 6);
    // Read back as KacilanSayisi in the table owner test.
    putI32(b, 1);
    b.push_back(0); // ParaliCesitNo
    // Table options follow only in an owner's entry, so they default to nothing.
    b.insert(b.end(), secenekler.begin(), secenekler.end());
    return b;
}

// teslim is the delivery status, 0 for an ordinary message, and yanki marks the user's own message
// coming back. The text goes in as raw bytes because its colour prefix may hold values such as
// 0xFF that are not characters.
Bytes privateMsg(uint8_t teslim, uint8_t yanki, const std::string &nick, const Bytes &ham)
{
    Bytes b{0xF8, teslim, yanki};
    putStr(b, nick);
    putRawStr(b, ham);
    return b;
}

// The prefix is the character '0' and three colour bytes. coloured(0xFF, 0, 0, "selam") arrives as
// colour 0xFFFF0000 with the text "selam".
Bytes coloured(uint8_t r, uint8_t g, uint8_t bl, const std::string &text)
{
    Bytes h{'0', r, g, bl};
    h.insert(h.end(), text.begin(), text.end());
    return h;
}

} // namespace

// ---- Login answers and the room list ----

TEST(GirisCevaplari, LoginAcceptedWithAliOda1Oda2)
{
    Oturum o;
    // These values differ from what an accepted login must leave, so the checks below can tell a
    // reset from a field that was never touched.
    o.dmb->Beles = true;
    o.dmb->ParaliCesitNom = 4;
    o.dmb->HemenOynaOda = 3;
    // The first name of the run is the user's nick and the others are rooms; "||" ends it.
    ASSERT_TRUE(o.ver(roomList(0xEE, "ali,Oda1,Oda2||")));
    EXPECT_EQ(o.dmb->Nickim, QString("ali"));
    EXPECT_FALSE(o.dmb->Beles);
    EXPECT_EQ(o.dmb->ParaliCesitNom, 0);
    EXPECT_EQ(o.dmb->HemenOynaOda, -1);
    EXPECT_EQ(o.dmb->HemenOynaMasa, -1);
    // Event 7 comes once per room, with "1" as its last value for the first room, and once more
    // with "?" to close the list.
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "Oda1", "0", "1"), ol(7, "Oda2", "0", "0"), ol(7, "?", "0")}));
}

TEST(GirisCevaplari, RightsAndRoomListWithBeles)
{
    Oturum o;
    // This answer carries no nick, so the one from before must survive.
    o.dmb->Nickim = "veli";
    o.dmb->Beles = true;
    // The byte 2 becomes OpNom. The names start right after the two leading bytes, and all of them
    // are rooms.
    ASSERT_TRUE(o.ver(Bytes{0xA9, 2, 0, 'O', 'd', 'a', '1', ',', 'O', 'd', 'a', '2', '|', '|'}));
    EXPECT_EQ(o.dmb->OpNom, 2);
    EXPECT_EQ(o.dmb->ParaliCesitNom, 1);
    EXPECT_EQ(o.dmb->Nickim, QString("veli"));
    // With Beles set, the second value of each event is "1" instead of "0".
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "Oda1", "1", "1"), ol(7, "Oda2", "1", "0"), ol(7, "?", "1")}));
}

TEST(GirisCevaplari, SingleBarDroppedLeadingCommaAndTrailingComma)
{
    Oturum o;
    // A single bar is not an end mark: it is dropped and the name runs on, so "ab|c" is read as
    // "abc".
    ASSERT_TRUE(o.ver(roomList(0xEE, "ab|c,d||")));
    EXPECT_EQ(o.dmb->Nickim, QString("abc"));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "d", "0", "1"), ol(7, "?", "0")}));

    o.kayit.olaylar.clear();
    // The leading comma is skipped, so "ali" is still the nick. The empty name between two commas
    // becomes a room without a name, and the trailing comma adds none.
    ASSERT_TRUE(o.ver(roomList(0xEE, ",ali,,X,||")));
    EXPECT_EQ(o.dmb->Nickim, QString("ali"));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "", "0", "1"), ol(7, "X", "0", "0"), ol(7, "?", "0")}));
}

TEST(GirisCevaplari, RunWithoutEndMarkRaisesNothingAndKeepsTheFields)
{
    Oturum o;
    o.dmb->Nickim = "eski";
    o.dmb->HemenOynaOda = 5;
    // The run stops at a single bar, so the read fails. The old nick and room number must stay,
    // which means nothing may be stored before the end mark has been found.
    EXPECT_FALSE(o.ver(roomList(0xEE, "ali,Oda1|")));
    EXPECT_EQ(o.dmb->Nickim, QString("eski"));
    EXPECT_EQ(o.dmb->HemenOynaOda, 5);
    EXPECT_TRUE(o.kayit.olaylar.empty());
}

TEST(GirisCevaplari, CountedFormatWithEmptyList)
{
    // A game whose room list is in counted fields.
    for (int g = xxChat; g < xxHicbirOyun; ++g) {
        if (RoomListFormat(TOyunNo(g)) != 2)
            continue;
        Oturum o{TOyunNo(g)};
        Bytes b{0xEE};
        putStr(b, "ayse");
        // The counted format gives the number of rooms after the nick; with 0 rooms the closing
        // "?" event is still raised.
        putI32(b, 0);
        ASSERT_TRUE(o.ver(b)) << g;
        EXPECT_EQ(o.dmb->Nickim, QString("ayse"));
        EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "?", "0")}));
        // A length larger than the packet is refused before anything is allocated.
        Bytes k{0xEE};
        putStr(k, "x");
        // Announces 2147483647 items with nothing behind them.
        putI32(k, 0x7FFFFFFF);
        EXPECT_FALSE(o.ver(k));
        // One game of this format is enough.
        break;
    }
}

TEST(GirisCevaplari, SimpleNoticesAndResults)
{
    Oturum o;
    // Set beforehand so that the refused login can be seen to clear both.
    o.dmb->Nickim = "ALI";
    o.dmb->Sifrem = "GIZLI";
    ASSERT_TRUE(o.ver({0xE2}));
    EXPECT_TRUE(o.dmb->Nickim.isEmpty());
    EXPECT_TRUE(o.dmb->Sifrem.isEmpty());
    ASSERT_TRUE(o.ver({0xF9}));
    // A result byte is passed on as decimal text, so 3 arrives as "3"; the next two packets work
    // the same way.
    ASSERT_TRUE(o.ver({0xC0, 3}));
    ASSERT_TRUE(o.ver({0x50, 0}));
    ASSERT_TRUE(o.ver({0xFB, 4}));
    Bytes c3{0xC3};
    // The tags must reach the event unchanged.
    putStr(c3, "<b>kalin</b>");
    ASSERT_TRUE(o.ver(c3));
    Bytes a6{0xA6};
    putStr(a6, "oda notu");
    ASSERT_TRUE(o.ver(a6));
    Bytes b76{0x76};
    putStr(b76, "afis");
    ASSERT_TRUE(o.ver(b76));
    // The events stand in the order the packets were sent, beginning with event 8 for the refused
    // login.
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(8), ol(10), ol(11, "3"), ol(12, "0"), ol(13, "4"),
                                                  ol(16, "<b>kalin</b>"), ol(21, "oda notu"), ol(30, "afis")}));
}

TEST(GirisCevaplari, ServerTime)
{
    Oturum o;
    const double v = 45000.5; // 2023-03-15 12:00
    int64_t bits;
    // Copies the bit pattern of the double, not its value; the loop below then writes it lowest
    // byte first. In 45000.5 the whole part counts days from 30 December 1899 and the half is
    // noon.
    std::memcpy(&bits, &v, 8);
    Bytes b{0x73};
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(uint64_t(bits) >> (8 * i)));
    ASSERT_TRUE(o.ver(b));
    EXPECT_EQ(o.dmb->ServerTarih, QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(6)}));
    // A number that is no date must give an invalid QDateTime. NaN fails ordinary range
    // comparisons, and 1e300 is far beyond any day number, so both need catching before the
    // conversion to an integer.
    EXPECT_FALSE(DaysSince1899ToQDateTime(std::nan("")).isValid());
    EXPECT_FALSE(DaysSince1899ToQDateTime(1e300).isValid());
}

TEST(GirisCevaplari, RegistrationRecord)
{
    Oturum o;
    Bytes b{0xFA};
    putStr(b, "Ali");
    putStr(b, "Kaya");
    putStr(b, "ALI01");
    // Two single bytes stand between the strings here, without a length in front.
    put(b, {30, 1});
    putStr(b, "Izmir");
    putStr(b, "A@B.COM");
    putStr(b, "GIZLI");
    ASSERT_TRUE(o.ver(b));
    ASSERT_EQ(o.kayit.kayitlar.size(), 1u);
    EXPECT_EQ(o.kayit.kayitlar[0], (TKayitGucellemeKayitlar{"Ali", "Kaya", "ALI01", 30, 1, "Izmir", "A@B.COM", "GIZLI"}));
}

TEST(GirisCevaplari, RoomFullDuringARoomChange)
{
    Oturum o;
    // Puts the session in the middle of a room change with a quick-play target waiting. The full
    // room must undo all of it, or the later handlers would still act as if the change were going
    // on.
    o.dmb->BaskaOdayaGiriyom = true;
    o.dmb->GeciciOdaismicaption = "Oda3";
    o.dmb->HemenOynaOda = 2;
    o.dmb->HemenOynaMasa = 7;
    ASSERT_TRUE(o.ver({0xA1}));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(14, "1", GetUiText(103) + "..")}));
    EXPECT_FALSE(o.dmb->BaskaOdayaGiriyom);
    EXPECT_TRUE(o.dmb->GeciciOdaismicaption.isEmpty());
    EXPECT_EQ(o.dmb->HemenOynaOda, -1);
    EXPECT_EQ(o.dmb->HemenOynaMasa, -1);
}

TEST(GirisCevaplari, BannedKickedAndOldVersion)
{
    Oturum o;
    o.dmb->Nickim = "ALI";
    o.dmb->Odaismicaption = "Oda1";
    EXPECT_FALSE(o.ver({0x4D, 1, 2, 3})); // the 8 unused bytes must be present
    EXPECT_TRUE(o.kayit.olaylar.empty());
    // With all eight bytes present the ban is reported, and the session forgets both its nick and
    // its room.
    ASSERT_TRUE(o.ver({0x4D, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(15, GetUiText(104) + "!")}));
    EXPECT_TRUE(o.dmb->Nickim.isEmpty());
    EXPECT_TRUE(o.dmb->Odaismicaption.isEmpty());

    o.kayit.olaylar.clear();
    // At 1 the kick packet is accepted even without a body, because the handler stops before
    // reading. At 2 the eight bytes are read and event 32 is raised.
    o.dmb->OpNom = 1;
    ASSERT_TRUE(o.ver({0x44})); // nothing read, nothing happens
    EXPECT_TRUE(o.kayit.olaylar.empty());
    o.dmb->OpNom = 2;
    ASSERT_TRUE(o.ver({0x44, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(32, GetUiText(204) + "!")}));

    o.kayit.olaylar.clear();
    // The byte is a character: 0x30 is '0' and does nothing, 0x31 is '1' and raises event 9.
    ASSERT_TRUE(o.ver({0x4B, 0x30}));
    EXPECT_TRUE(o.kayit.olaylar.empty());
    ASSERT_TRUE(o.ver({0x4B, 0x31}));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(9)}));
}

// ---- Room population ----

TEST(OdaNufusu, OwnProfileReadsTheSpecialScoreInA101Session)
{
    Oturum o;
    // Nonzero start values here and for BenimMasaNo, so the profile can be seen to reset both.
    o.durum->zNow = 77;
    o.dmb->Beles = true;
    o.dmb->BenimMasaNo = 4;
    Bytes b{0x56};
    putI32(b, 1500);
    putI32(b, 20);
    putI32(b, 11);
    putI32(b, 2);
    putStr(b, "88.1.2.3");
    put(b, {12, 0, 0, 1});
    // The special score closes the packet and ends up in OzelPuanim.
    putI32(b, 321);
    ASSERT_TRUE(o.ver(b));
    EXPECT_EQ(o.durum->zNow, 0);
    EXPECT_EQ(o.dmb->Puanim, 1500);
    EXPECT_EQ(o.dmb->OynananSayim, 20u);
    EXPECT_EQ(o.dmb->KazanilanSayim, 11u);
    EXPECT_EQ(o.dmb->KacilanSayim, 2u);
    EXPECT_EQ(o.durum->IPim, QString("88.1.2.3"));
    EXPECT_EQ(o.dmb->ImageNom, 12);
    EXPECT_EQ(o.dmb->ParaliCesitNom, 1); // Beles
    EXPECT_EQ(o.durum->GeneleYazmakYok, 1);
    EXPECT_EQ(o.dmb->OzelPuanim, 321);
    EXPECT_EQ(o.dmb->BenimMasaNo, 0);
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(17)}));
    // Drops the four bytes of the special score and nothing else.
    b.resize(b.size() - 4);
    EXPECT_FALSE(o.ver(b)); // level 2: the special score must be there
}

TEST(OdaNufusu, TableOwnerEntryOpensTheTableBeforeTheNickIsAdded)
{
    Oturum o;
    // Sets the session's clock; the entry must store this value in zNow.
    o.saat = 5000;
    // Owner (0x40) and player (0x20) at table 3, seat 0, options bits of the 101 entry format.
    ASSERT_TRUE(o.ver(gameEntry("sahip", 0, 0x61, 3, 0, 1800, {0x05, 20, 1, 2, 0})));
    // The owner bit causes exactly one call that opens the table.
    ASSERT_EQ(o.kayit.masaAc.size(), 1u);
    const MasaAcKayit &m = o.kayit.masaAc[0];
    EXPECT_EQ(m.masano, 3);
    EXPECT_EQ(m.nick, QString("sahip"));
    EXPECT_EQ(m.puan, 1800);
    EXPECT_EQ(m.yer, 0);
    EXPECT_EQ(m.ikon, 7);
    EXPECT_FALSE(m.tekrar);
    EXPECT_TRUE(m.odayaGiris);
    EXPECT_EQ(m.listeAdediCagrida, 0); // before Ekle
    // The 101 entry format: the bits byte, then game length, running flag, point limit, chat off.
    TMasaRec beklenen;
    // The bits byte 0x05 is passed separately, so the stream holds just the four bytes that follow
    // it.
    TMemoryStream bits(Bytes{20, 1, 2, 0});
    TableOptionsFromBits(0x05, NickEntryFormat(xx101), beklenen, bits);
    EXPECT_EQ(m.ozellik, beklenen);
    // The comparison above uses the same decoder as the handler, so these three lines pin fields
    // to the numbers written into the packet: 20, 1 and 2.
    EXPECT_EQ(m.ozellik.bitisleIlgili, 20);
    EXPECT_EQ(m.ozellik.oyunbasladi, 1);
    EXPECT_EQ(m.ozellik.puansinir, 2);
    EXPECT_EQ(o.liste().ListeAdetVer(), 1);
    // The flags byte 0x61 is 0x40 for the owner, 0x20 for the player and 0x01 for ses; the camera
    // bit is not set.
    const TOyunKisi k = o.liste().GetOyunKisi("sahip");
    EXPECT_EQ(k.MasaNo, 3);
    EXPECT_EQ(k.MasaSahibimi, 1);
    EXPECT_EQ(k.OyuncuMu, 1);
    EXPECT_EQ(k.ses, 1);
    EXPECT_EQ(k.Kamera, 0);
    EXPECT_EQ(k.KacilanSayisi, 1u);
    EXPECT_EQ(o.durum->zNow, 5000);
}

TEST(OdaNufusu, PlayerWithoutOwnerBitAndUserAtNoTable)
{
    Oturum o;
    // Without 0x40 no options bytes follow the entry and no table is opened, although the user
    // sits at table 3.
    ASSERT_TRUE(o.ver(gameEntry("oyuncu", 0, 0x20, 3, 2, 900)));
    // 0x12 sets two flags, read back below as Ozelmesajistemiyor and Kamera. At table 0 the helper
    // writes no seat byte.
    ASSERT_TRUE(o.ver(gameEntry("bos", 0, 0x12, 0, 0, 900)));
    EXPECT_TRUE(o.kayit.masaAc.empty());
    EXPECT_EQ(o.liste().ListeAdetVer(), 2);
    EXPECT_EQ(o.liste().GetOyunKisi("oyuncu").MasadakiYeri, 2);
    EXPECT_EQ(o.liste().GetOyunKisi("bos").Ozelmesajistemiyor, 1);
    EXPECT_EQ(o.liste().GetOyunKisi("bos").Kamera, 1);
    EXPECT_EQ(o.dmb->kisisay, 2);
}

TEST(OdaNufusu, SeatOutsideTheSeatCountIsNeverPassedOn)
{
    Oturum o;
    // The cases below rely on seats 0 to 3 being valid; should the count change, the test stops
    // here instead of failing in an unclear way.
    ASSERT_EQ(SeatCount(xx101), 4);
    // Seat 4 is one past the last. The user is still listed, but at seat 0 and not as a player,
    // and no table is opened in spite of the owner bit.
    ASSERT_TRUE(o.ver(gameEntry("kotu", 0, 0x60, 3, 4, 100, {0x00, 1, 0, 0, 0})));
    EXPECT_TRUE(o.kayit.masaAc.empty());
    const TOyunKisi k = o.liste().GetOyunKisi("kotu");
    EXPECT_EQ(k.MasadakiYeri, 0);
    EXPECT_EQ(k.OyuncuMu, 0);
    // Seat 3 is the highest valid one and is passed on unchanged.
    ASSERT_TRUE(o.ver(gameEntry("iyi", 0, 0x60, 3, 3, 100, {0x00, 1, 0, 0, 0})));
    ASSERT_EQ(o.kayit.masaAc.size(), 1u);
    EXPECT_EQ(o.kayit.masaAc[0].yer, 3);
}

TEST(OdaNufusu, EntryCounterWrapsAt69AndTheEndMarkResetsTheList)
{
    Oturum o;
    for (int i = 0; i < 70; ++i)
        ASSERT_TRUE(o.ver(gameEntry("n" + std::to_string(i), 0, 0, 0, 0, i)));
    // 70 entries leave 1 because the counter starts again after 69.
    EXPECT_EQ(o.dmb->kisisay, 1);
    // Puts the session in a room change, which the end mark has to complete.
    o.dmb->BaskaOdayaGiriyom = true;
    o.dmb->GeciciOdaismicaption = "Oda2";
    o.dmb->HMesajdaOlanDialogUcur = true;
    ASSERT_TRUE(o.ver({0x5A}));
    EXPECT_EQ(o.dmb->kisisay, 0);
    EXPECT_EQ(o.durum->zNow, 0);
    // The waiting room name becomes the current one and the waiting one is emptied.
    EXPECT_EQ(o.dmb->Odaismicaption, QString("Oda2"));
    EXPECT_TRUE(o.dmb->GeciciOdaismicaption.isEmpty());
    EXPECT_FALSE(o.dmb->BaskaOdayaGiriyom);
    EXPECT_FALSE(o.dmb->HMesajdaOlanDialogUcur);
    // With the end mark the list is on view and sorted by nick.
    EXPECT_TRUE(o.liste().Gorunur());
    EXPECT_EQ(o.liste().GSiralamaNo(), ssNick);
    EXPECT_EQ(o.kayit.olaylarKodu(18).size(), 1u);
}

TEST(OdaNufusu, JoinLinesForOperators)
{
    Oturum o;
    ASSERT_TRUE(o.ver(gameJoin("yeni", 0)));
    // From here on the session is an operator's, which lengthens the join lines that follow.
    o.dmb->OpNom = 2;
    ASSERT_TRUE(o.ver(gameJoin("yeni2", 0)));
    ASSERT_TRUE(o.ver(gameJoin("op", 1)));
    const QString g = GetUiText(115);
    // Computer name and addresses appear only in the second line. The first came before OpNom was
    // 2, and the third is about a user who joined with 1 and gets the short text.
    EXPECT_EQ(o.kayit.olaylar,
              (std::vector<Olay>{ol(19, "yeni " + g),
                                 ol(19, "yeni2 " + g + " " + GetUiText(116) + ":PC9 IP:88.1.2.3 LocalIP:10.0.0.9"),
                                 ol(19, "op " + g)}));
    const TOyunKisi k = o.liste().GetOyunKisi("yeni");
    EXPECT_EQ(k.OyuncuMu, 1);
    EXPECT_EQ(k.ses, 1);
    EXPECT_EQ(k.MasaSahibimi, 0);
    EXPECT_EQ(k.Puan, 1200);
    // A repeated join replaces the older row.
    ASSERT_TRUE(o.ver(gameJoin("yeni", 0)));
    // Four joins but three rows, as "yeni" came twice.
    EXPECT_EQ(o.liste().ListeAdetVer(), 3);
}

TEST(OdaNufusu, LeavesAndIcons)
{
    Oturum o;
    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    // The join itself raised an event, which would otherwise stand in front of the one checked
    // below.
    o.kayit.olaylar.clear();
    // Three bytes and then two nicks: the user who leaves, and a second one passed on as the last
    // value of the event.
    Bytes e{0xE1, 1, 0, 1};
    putStr(e, "ali");
    putStr(e, "veli");
    ASSERT_TRUE(o.ver(e));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(20, "ali " + GetUiText(118) + "!", "1ali", "1", "veli")}));
    EXPECT_EQ(o.liste().ListeAdetVer(), 0);

    // A leave of a listed nick, then of a nick the room does not list: that one changes nothing
    // (no event: the head count would drop below the rows).
    ASSERT_TRUE(o.ver(gameJoin("ayse", 0)));
    o.kayit.olaylar.clear();
    Bytes e2{0xE1, 0, 0, 0};
    putStr(e2, "ayse");
    // The second nick is written even when it is empty; leaving it out would cut the packet short.
    putStr(e2, "");
    ASSERT_TRUE(o.ver(e2));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(20, "ayse " + GetUiText(117), "0ayse", "0", "")}));
    EXPECT_EQ(o.liste().ListeAdetVer(), 0);
    o.kayit.olaylar.clear();
    ASSERT_TRUE(o.ver(e2));
    EXPECT_TRUE(o.kayit.olaylar.empty());
    EXPECT_EQ(o.liste().ListeAdetVer(), 0);

    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    o.kayit.olaylar.clear();
    // Icon 136 is ignored without an error: the row keeps icon 3 from the join and no event is
    // raised. 135 is taken and reported with event 43.
    Bytes i1{0x23, 136};
    putStr(i1, "ali");
    ASSERT_TRUE(o.ver(i1));
    EXPECT_TRUE(o.kayit.olaylar.empty());
    EXPECT_EQ(o.liste().GetIkonNo("ali"), 3);
    Bytes i2{0x23, 135};
    putStr(i2, "ali");
    ASSERT_TRUE(o.ver(i2));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(43, "ali", "135")}));
    EXPECT_EQ(o.liste().GetIkonNo("ali"), 135);
}

TEST(OdaNufusu, AJoinOfAListedNickKeepsWhatHisRowKnewAndAStrayLeaveChangesNothing)
{
    Oturum o;
    // A seated player of table 3 (seat 2) and one at no table, from the room's list.
    ASSERT_TRUE(o.ver(gameEntry("oyuncu", 0, 0x20, 3, 2, 900)));
    ASSERT_TRUE(o.ver(gameEntry("bos", 0, 0x00, 0, 0, 500)));
    // A join packet does not carry this mark, so it can only survive if it is copied from the old
    // row to the new one.
    o.liste().SetBenEngelli("oyuncu", 1);
    o.liste().SetMasadakiDurumu("oyuncu", 3, 1, 1, 2); // he became the table's owner since
    // Both join again, as the server writes a join (no seat, no owner flag, here at no table):
    // each row is replaced, the new one below the others as for any join. The join's table and
    // player flag are the server's word; the old seat and owner flag stay only at the same table.
    ASSERT_TRUE(o.ver(gameJoin("oyuncu", 0)));
    // "oyuncu" was listed first and now stands last, which shows that the row was replaced and not
    // edited in place.
    EXPECT_EQ(o.liste().GorunumSirasi(), (QStringList{"bos", "oyuncu"}));
    ASSERT_TRUE(o.ver(gameJoin("bos", 0)));
    EXPECT_EQ(o.liste().ListeAdetVer(), 2);
    TOyunKisi k = o.liste().GetOyunKisi("oyuncu");
    EXPECT_EQ(k.MasaNo, 0);
    // The old seat was 2 at table 3. The join says table 0, so neither the seat nor the owner flag
    // may be carried over.
    EXPECT_EQ(k.MasadakiYeri, 0);
    EXPECT_EQ(k.OyuncuMu, 1);
    EXPECT_EQ(k.MasaSahibimi, 0);
    EXPECT_EQ(k.Puan, 1200); // what the join carries is taken
    EXPECT_EQ(k.ImageNo, 3);
    EXPECT_EQ(k.ParaliCesitNo, 1);
    EXPECT_TRUE(o.liste().GetBenEngelli("oyuncu"));
    const TOyunKisi b = o.liste().GetOyunKisi("bos");
    EXPECT_EQ(b.MasaNo, 0);
    EXPECT_EQ(b.OyuncuMu, 1); // at no table the join's flags stand
    EXPECT_EQ(b.Puan, 1200);
    // His leave removes the row.
    o.kayit.olaylar.clear();
    Bytes e{0xE1, 0, 0, 1};
    putStr(e, "oyuncu");
    putStr(e, "");
    ASSERT_TRUE(o.ver(e));
    // The replaced row is still found by its nick, so the leave raises its event.
    EXPECT_EQ(o.kayit.olaylarKodu(20).size(), 1u);
    EXPECT_EQ(o.liste().ListeAdetVer(), 1);
    // A leave of a nick not in the list: no event, no change.
    o.kayit.olaylar.clear();
    ASSERT_TRUE(o.ver(e));
    EXPECT_TRUE(o.kayit.olaylar.empty());
    EXPECT_EQ(o.liste().ListeAdetVer(), 1);
}

TEST(OdaNufusu, ChatRoomEntriesJoinsAndLeaves)
{
    Oturum o(xxChat);
    // List entries and joins share one layout in the chat game and differ only in their code, 0x59
    // or 0x61.
    auto chatKisi = [](uint8_t kod, const std::string &nick) {
        Bytes b{kod};
        putStr(b, nick);
        b.push_back(0);
        putStr(b, "10.0.0.1");
        putStr(b, "PC");
        putStr(b, "1.1.1.1");
        put(b, {1, 22});
        putStr(b, "Ankara");
        put(b, {0, 1, 0, 1, 0, 0, 1});
        return b;
    };
    ASSERT_TRUE(o.ver(chatKisi(0x59, "kiz")));
    ASSERT_TRUE(o.ver(chatKisi(0x61, "yeni")));
    EXPECT_EQ(o.liste().ListeAdetVer(), 2);
    EXPECT_EQ(o.liste().ChatCinsiyet("kiz"), 1);
    // A chat leave has two bytes and one nick, where a game room sends three bytes and two nicks.
    // The event keeps the same shape, with its last value empty.
    Bytes e{0xE1, 0, 0};
    putStr(e, "kiz");
    ASSERT_TRUE(o.ver(e));
    EXPECT_EQ(o.kayit.olaylar.back(), ol(20, "kiz " + GetUiText(117), "0kiz", "0", ""));
    EXPECT_EQ(o.liste().ListeAdetVer(), 1);
}

// ---- Messages ----

TEST(OzelMesajlar, ColouredMessageFromAli)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    // An ordinary message from ali must clear this flag again, as checked below.
    o.liste().SetOzelMesajIstemiyor("ali", 1);
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0xFF, 0x00, 0x00, "selam"))));
    ASSERT_EQ(o.kayit.ozel.size(), 1u);
    // The three colour bytes give an opaque colour: 0xFF in front, then red, green and blue.
    EXPECT_EQ(o.kayit.ozel[0], (OzelKayit{"ali", "ali > selam", 0xFFFF0000u, true, true}));
    EXPECT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
    {
        // The row is reached through this holder object; the braces end its life as soon as the
        // check is done.
        TNickSatirKilidi k = o.liste().KitleVeBul("ali");
        ASSERT_TRUE(k.OyunSatir());
        EXPECT_TRUE(k.OyunSatir()->SoniletiZamani.isValid());
    }
}

TEST(OzelMesajlar, GameWithoutColouredMessagesIsNavyFromTheSecondCharacter)
{
    for (int g = xxOkey; g < xxHicbirOyun; ++g) {
        if (UsesColouredMessages(TOyunNo(g)))
            continue;
        Oturum o{TOyunNo(g)};
        // There are no colour bytes here. Only the leading '0' is removed and the colour is the
        // fixed navy; reading a colour would swallow "sel".
        ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", {'0', 's', 'e', 'l', 'a', 'm'})));
        ASSERT_EQ(o.kayit.ozel.size(), 1u);
        EXPECT_EQ(o.kayit.ozel[0], (OzelKayit{"ali", "ali > selam", kRenkLacivert, true, true}));
        // One such game is enough. The loop runs out only if none exists, and then the test is
        // marked as skipped.
        return;
    }
    GTEST_SKIP() << "every game uses coloured messages";
}

TEST(OzelMesajlar, StatusBeatsEchoFlagAndOwnEchoUsesTheColour)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    // Status 2 together with the echo flag: the status decides, so the line is the red notice and
    // not the user's own message. Status 3 below gives the other notice text.
    ASSERT_TRUE(o.ver(privateMsg(2, 1, "ali", coloured(1, 2, 3, "x"))));
    ASSERT_TRUE(o.ver(privateMsg(3, 0, "ali", coloured(1, 2, 3, "y"))));
    // Status 0 with the echo flag is the user's own line, shown behind his nick and in the colour
    // sent, 1, 2, 3 becoming 0xFF010203.
    ASSERT_TRUE(o.ver(privateMsg(0, 1, "ali", coloured(1, 2, 3, "z"))));
    EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", GetUiText(155) + " :x", kRenkKirmizi, true, false},
                                                    {"ali", GetUiText(156) + " :y", kRenkKirmizi, true, false},
                                                    {"ali", "BEN : z", 0xFF010203u, true, false}}));
}

TEST(OzelMesajlar, NoticesGrantedRevokedAndBlocked)
{
    Oturum o;
    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    const std::string izin = RoomTrafficConfig::NoticeMarker(1).toStdString();
    const std::string iptal = RoomTrafficConfig::NoticeMarker(2).toStdString();
    const std::string engel = RoomTrafficConfig::NoticeMarker(3).toStdString();
    // The notices travel as ordinary private messages whose text is a marker. This one sets ali's
    // refusal flag and shows a red line; the next clears it and shows a blue one.
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, iptal))));
    EXPECT_TRUE(o.liste().GetOzelMesajIstemiyor("ali"));
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, izin))));
    EXPECT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
    EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", GetUiText(158), kRenkKirmizi, false, false},
                                                    {"ali", GetUiText(157), kRenkMavi, false, false}}));
    o.kayit.olaylar.clear();
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, engel))));
    // The blocked notice adds no message line; it marks the row and raises two events instead.
    EXPECT_EQ(o.kayit.ozel.size(), 2u);
    EXPECT_TRUE(o.liste().GetBenEngelli("ali"));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(26, "ali"), ol(16, GetUiText(154) + "!")}));
}

// The user's own notices coming back to him as his own echoes act on nothing. He blocks ali,
// who writes; his program answers with the blocked notice, which comes back: ali's row does not
// say that ali blocked him, so once he unblocks ali he can write to him. "Mesaj Atabilsin" and
// "Mesaj Atamasın" come back too: ali's refusal flag, which greys the user's own line to ali,
// stays as it was, and no line is shown. The same notices from ali keep their order and act.
TEST(OzelMesajlar, TheUsersOwnNoticesComingBackAsHisEchoesActOnNothing)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    const std::string izin = RoomTrafficConfig::NoticeMarker(1).toStdString();
    const std::string iptal = RoomTrafficConfig::NoticeMarker(2).toStdString();
    const std::string engel = RoomTrafficConfig::NoticeMarker(3).toStdString();
    o.kayit.olaylar.clear();
    o.liste().blokladiklarimaEkle("ali");
    // ali is blocked at this point, so this message leaves neither a line nor an event.
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, "hey"))));
    ASSERT_TRUE(o.ver(privateMsg(0, 1, "ali", coloured(0, 0, 0, engel))));
    // ali is unblocked first, so the next check sees only what the echoed notice did to his row.
    o.liste().blokladiklarimdanCikart("ali");
    EXPECT_FALSE(o.liste().GetBenEngelli("ali"));
    ASSERT_TRUE(o.ver(privateMsg(0, 1, "ali", coloured(0, 0, 0, izin))));
    ASSERT_TRUE(o.ver(privateMsg(0, 1, "ali", coloured(0, 0, 0, iptal))));
    EXPECT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
    EXPECT_TRUE(o.kayit.ozel.empty());
    EXPECT_TRUE(o.kayit.olaylar.empty());

    // The same text without the echo flag comes from ali himself and takes effect.
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, iptal))));
    EXPECT_TRUE(o.liste().GetOzelMesajIstemiyor("ali"));
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, engel))));
    EXPECT_TRUE(o.liste().GetBenEngelli("ali"));
    EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", GetUiText(158), kRenkKirmizi, false, false}}));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(26, "ali"), ol(16, GetUiText(154) + "!")}));
}

TEST(OzelMesajlar, BlockedSenderIsNotShownUnlessEchoOrMarker)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    o.liste().blokladiklarimaEkle("kotu");
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "kotu", coloured(0, 0, 0, "hey"))));
    EXPECT_TRUE(o.kayit.ozel.empty());
    // The block is about what the other side writes; the user's own line to a blocked nick is
    // still shown.
    ASSERT_TRUE(o.ver(privateMsg(0, 1, "kotu", coloured(0, 0, 0, "hey"))));
    EXPECT_EQ(o.kayit.ozel.size(), 1u);
    // The echo marker with a nick behind it gets past the block, but its line is recorded with
    // gercek false.
    const std::string yanki = RoomTrafficConfig::EchoMarker().toStdString() + "kotu";
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "kotu", coloured(0, 0, 0, yanki))));
    EXPECT_EQ(o.kayit.ozel.size(), 2u);
    EXPECT_FALSE(o.kayit.ozel[1].gercek);
}

TEST(OzelMesajlar, AutomaticAnswerEventIsRateLimitedPerNick)
{
    TOdaTrafigiAyarlari a;
    int64_t saat = 0;
    // Reads the local variable by reference, so assigning to saat moves the session's time. The
    // variable is declared before the session and therefore outlives it.
    a.saat = [&] { return saat; };
    a.otomatikCevapAraligiMs = 3000;
    Oturum o(xx101, a);
    o.dmb->Nickim = "BEN";
    const auto yanki = [](const std::string &kimin) { return RoomTrafficConfig::EchoMarker().toStdString() + kimin; };
    // ASSERT_TRUE returns without a value when it fails, so it may only stand in a lambda that
    // returns nothing.
    auto gelen = [&](const std::string &nick, const std::string &m) {
        ASSERT_TRUE(o.ver(privateMsg(0, 0, nick, coloured(0, 0, 0, m))));
    };
    gelen("ali", yanki("ali"));
    gelen("ali", yanki("ali")); // same nick within 3 s: no second event
    // Another nick has its own waiting time and gets its event at once.
    gelen("veli", yanki("veli"));
    // One millisecond short of 3000, so still no event. The attempt does not restart the waiting
    // time, or the one at 3000 would be refused as well.
    saat = 2999;
    gelen("ali", yanki("ali"));
    saat = 3000;
    gelen("ali", yanki("ali"));
    gelen("ayse", yanki("BEN")); // holds the own nick: never
    gelen("ayse", "selam");      // no marker: never
    const auto e27 = o.kayit.olaylarKodu(27);
    // Three events: ali at 0, veli at 0 and ali again at 3000.
    ASSERT_EQ(e27.size(), 3u);
    EXPECT_EQ(e27[0], ol(27, "ali", QString::fromStdString(yanki("ali"))));
    EXPECT_EQ(e27[1].s.value(0), QString("veli"));
    EXPECT_EQ(e27[2].s.value(0), QString("ali"));
    // Every message was still shown.
    EXPECT_EQ(o.kayit.ozel.size(), 7u);
}

TEST(OzelMesajlar, EchoWhileTheOwnNickIsEmptyStillRaisesTheAutomaticAnswer)
{
    Oturum o;
    // Every string contains the empty string, so simply searching the marker text for the own nick
    // would always match here and suppress the answer.
    o.dmb->Nickim.clear();
    const std::string yanki = RoomTrafficConfig::EchoMarker().toStdString() + "ali";
    ASSERT_TRUE(o.ver(privateMsg(0, 0, "ali", coloured(0, 0, 0, yanki))));
    EXPECT_EQ(o.kayit.olaylarKodu(27), (std::vector<Olay>{ol(27, "ali", QString::fromStdString(yanki))}));
}

TEST(OzelMesajlar, DuringARoomChangeNothingIsRead)
{
    Oturum o;
    o.dmb->BaskaOdayaGiriyom = true;
    // Built by hand instead of through ver because the test needs the stream afterwards to see how
    // far it was read.
    auto s = packetBody(privateMsg(0, 0, "ali", coloured(0, 0, 0, "x")));
    // Takes the code byte, as the dispatcher expects a stream that stands at the body; position 1
    // below therefore means the body was left untouched.
    s->readU8();
    o.dmb->DispatchIncomingPacket(0xF8, s, false);
    EXPECT_EQ(s->position(), 1u);
    EXPECT_TRUE(o.kayit.ozel.empty());
}

TEST(OzelMesajlar, RawTextShorterThanItsPrefix)
{
    TAlphaColor r = 0;
    // Not empty at the start, so the check below shows that the text is really cleared.
    QString m = "x";
    // The prefix breaks off after red. Missing colour parts count as 0, which gives 0xFFFF0000,
    // and no text remains. With nothing at all the colour is opaque black.
    SplitPrivateRawText(QStringLiteral("0") + CodePageByteToChar(0xFF), true, r, m);
    EXPECT_EQ(r, 0xFFFF0000u);
    EXPECT_TRUE(m.isEmpty());
    SplitPrivateRawText("", true, r, m);
    EXPECT_EQ(r, 0xFF000000u);
    SplitPrivateRawText("", false, r, m);
    EXPECT_TRUE(m.isEmpty());
}

TEST(OdaMesajlari, PublicKindsRefusalTypingBlockFriendRejectComplaint)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    // ek holds what follows the text: three colour bytes for kind 1 and nothing for kinds 2 to 4.
    auto genel = [](uint8_t tur, const std::string &nick, const std::string &m, Bytes ek = {}) {
        Bytes b{0xA7, tur};
        putStr(b, nick);
        putStr(b, m);
        b.insert(b.end(), ek.begin(), ek.end());
        return b;
    };
    ASSERT_TRUE(o.ver(genel(1, "ali", "selam", {1, 2, 3})));
    ASSERT_TRUE(o.ver(genel(1, "BEN", "merhaba", {0, 0, 0})));
    ASSERT_TRUE(o.ver(genel(2, "ali", "kufur")));
    ASSERT_TRUE(o.ver(genel(3, "ali", "filtre")));
    // Kind 4 is read without an error but shows no line.
    ASSERT_TRUE(o.ver(genel(4, "ali", "hic")));
    // Kind 1 with two of its three colour bytes cannot be read, so "eksik" is missing from the
    // lines below.
    EXPECT_FALSE(o.ver(genel(1, "ali", "eksik", {1, 2})));
    const QString digeri = RoomTrafficConfig::PublicSeparatorOthers();
    const QString kendi = RoomTrafficConfig::PublicSeparatorOwn();
    // If the two separators were equal, the comparison below could not tell the user's own line
    // from another's.
    EXPECT_NE(digeri, kendi);
    // Ordinary lines have size 10 and the colour they were sent with; the two notices are red, in
    // size 8 and not marked as real messages.
    EXPECT_EQ(o.kayit.genel, (std::vector<GenelKayit>{{"ali", "ali" + digeri + "selam", 0xFF010203u, 10, true},
                                                      {"BEN", "BEN" + kendi + "merhaba", 0xFF000000u, 10, true},
                                                      {"ali", GetUiText(155) + ": kufur", kRenkKirmizi, 8, false},
                                                      {"ali", GetUiText(156) + ": filtre", kRenkKirmizi, 8, false}}));

    // The refusal flag is kept in a row of the list, so ali has to be listed first.
    ASSERT_TRUE(o.ver(gameJoin("ali", 0)));
    o.kayit.olaylar.clear();
    // The state is the character '1' (0x31), not the number 1.
    Bytes a3{0xA3, 0x31};
    putStr(a3, "ali");
    ASSERT_TRUE(o.ver(a3));
    EXPECT_TRUE(o.liste().GetOzelMesajIstemiyor("ali"));
    Bytes a5{0xA5};
    // State and nick share one string: the first character is the state and the rest is the nick.
    // Anything other than '1', such as the 'x' below, counts as 0.
    putStr(a5, "1ali");
    ASSERT_TRUE(o.ver(a5));
    Bytes a5b{0xA5};
    putStr(a5b, "xali");
    ASSERT_TRUE(o.ver(a5b));
    ASSERT_TRUE(o.ver({0xA5, 0})); // empty: ignored
    Bytes e0{0x2A, 0};
    putStr(e0, "ali");
    ASSERT_TRUE(o.ver(e0));
    // A value of 2 gives the same text as 0; only 1 gives the other one.
    Bytes e2{0x2A, 2};
    putStr(e2, "ali");
    ASSERT_TRUE(o.ver(e2));
    Bytes e1{0x2A, 1};
    putStr(e1, "ali");
    ASSERT_TRUE(o.ver(e1));
    Bytes f1{0x84, 1};
    putStr(f1, "ali");
    ASSERT_TRUE(o.ver(f1));
    EXPECT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
    Bytes f0{0x84, 0};
    putStr(f0, "ali");
    ASSERT_TRUE(o.ver(f0));
    ASSERT_TRUE(o.ver({0x46}));
    // Used only in the failure message, to show which kind of flag this game has.
    const bool flagRaw = PrivateRefusalFlagKind(xx101) == TPrivateRefusalFlagKind::Raw;
    EXPECT_EQ(o.kayit.olaylar,
              (std::vector<Olay>{ol(22, "1", "ali"), ol(25, "1", "ali"), ol(25, "0", "ali"),
                                 ol(26, "ali", GetUiText(268)), ol(26, "ali", GetUiText(268)),
                                 ol(26, "ali", GetUiText(267)), ol(26, "ali"),
                                 ol(16, "ali : " + GetUiText(163)), ol(16, GetUiText(168))}))
        << flagRaw;

    // The 1 after the 4 adds the remark in brackets and is kept in farkli. After the nick a byte
    // gives the number of lines, here 2.
    Bytes c{0x24, 4, 1};
    putStr(c, "sikayetci");
    c.push_back(2);
    putStr(c, "satir1");
    putStr(c, "satir2");
    ASSERT_TRUE(o.ver(c));
    Bytes c0{0x24, 4, 0};
    putStr(c0, "s2");
    // With no lines the complaint still arrives as its heading alone, which keeps its two trailing
    // blanks.
    c0.push_back(0);
    ASSERT_TRUE(o.ver(c0));
    ASSERT_EQ(o.kayit.sikayet.size(), 2u);
    EXPECT_EQ(o.kayit.sikayet[0].satirlar,
              (QStringList{GetUiText(211) + ":sikayetci  (" + GetUiText(210) + ")", "satir1", "satir2"}));
    EXPECT_EQ(o.kayit.sikayet[0].farkli, 1);
    EXPECT_EQ(o.kayit.sikayet[1].satirlar, (QStringList{GetUiText(211) + ":s2  "}));
}

// ---- Truncated packets ----

TEST(KesikPaketler, EveryPrefixOfEveryPacketEndsCleanly)
{
    // One complete packet for each layout. The loop below first proves it whole, so that a cut
    // copy can fail only because of the cut.
    const std::vector<Bytes> paketler = {
            roomList(0xEE, "ali,Oda1,Oda2||"),
            Bytes{0xA9, 2, 0, 'O', ',', 'P', '|', '|'},
            Bytes{0xC0, 1},
            [] { Bytes b{0xFA}; putStr(b, "A"); putStr(b, "B"); putStr(b, "C"); put(b, {1, 2}); putStr(b, "D"); putStr(b, "E"); putStr(b, "F"); return b; }(),
            Bytes{0x4D, 1, 2, 3, 4, 5, 6, 7, 8},
            Bytes{0x44, 1, 2, 3, 4, 5, 6, 7, 8},
            Bytes{0x73, 0, 0, 0, 0, 0, 0, 0, 0},
            gameEntry("sahip", 0, 0x61, 3, 0, 1800, {0x05, 20, 1, 2, 0}),
            gameEntry("oyuncu", 0, 0x20, 2, 1, 10),
            gameJoin("yeni", 0),
            [] { Bytes b{0xE1, 1, 0, 1}; putStr(b, "ali"); putStr(b, "veli"); return b; }(),
            [] { Bytes b{0x23, 5}; putStr(b, "ali"); return b; }(),
            [] { Bytes b{0x56}; putI32(b, 1); putI32(b, 2); putI32(b, 3); putI32(b, 4); putStr(b, "ip"); put(b, {1, 0, 0, 0}); putI32(b, 9); return b; }(),
            privateMsg(0, 0, "ali", coloured(1, 2, 3, "selam")),
            [] { Bytes b{0xA3, 1}; putStr(b, "ali"); return b; }(),
            [] { Bytes b{0xA5}; putStr(b, "1ali"); return b; }(),
            [] { Bytes b{0x2A, 1}; putStr(b, "ali"); return b; }(),
            [] { Bytes b{0x84, 1}; putStr(b, "ali"); return b; }(),
            [] { Bytes b{0xA7, 1}; putStr(b, "ali"); putStr(b, "m"); put(b, {1, 2, 3}); return b; }(),
            [] { Bytes b{0x24, 1, 0}; putStr(b, "e"); b.push_back(2); putStr(b, "x"); putStr(b, "y"); return b; }(),
    };
    for (const Bytes &tam : paketler) {
        Oturum o;
        ASSERT_TRUE(o.ver(tam)) << int(tam[0]);
        // Starts at 1 because the code byte is needed to pick a handler, and stops one byte short
        // of the whole packet.
        for (size_t n = 1; n < tam.size(); ++n) {
            // A new session for each cut, so whatever is found in it comes from this one prefix.
            Oturum k;
            // Without this the kick packet 0x44 would be accepted before any of its body is read,
            // and cutting it would test nothing.
            k.dmb->OpNom = 2;
            const Bytes kesik(tam.begin(), tam.begin() + long(n));
            k.ver(kesik); // may raise a read error; must not crash or misbehave
            // A partial entry is never listed and a partial message never shown.
            EXPECT_EQ(k.liste().ListeAdetVer(), 0) << int(tam[0]) << " " << n;
            EXPECT_TRUE(k.kayit.ozel.empty());
            EXPECT_TRUE(k.kayit.genel.empty());
            EXPECT_TRUE(k.kayit.masaAc.empty());
            EXPECT_TRUE(k.kayit.sikayet.empty());
            EXPECT_TRUE(k.kayit.kayitlar.empty());
        }
    }
}

TEST(Kayit, EveryHandlerIsPluggedIn)
{
    Oturum o;
    for (const char *ad :
         {"HandleServerTime", "HandleOldVersionNotice", "HandleLoginAccepted", "HandleRightsAndRoomList",
          "HandleLoginRefused", "HandleServerErrorNotice", "HandlePasswordResendResult", "HandleNickReminderResult",
          "HandleRegistrationResult", "HandleRegistrationRecord", "HandleRoomFull", "HandleLoginBanned",
          "HandleServerMessage", "HandleRoomNotice", "HandleKickedFromRoom", "HandleBannerText", "HandleOwnProfile",
          "HandleNickListEntry", "HandleNickListEnd", "HandleUserJoined", "HandleUserLeft", "HandleIconChanged",
          "HandlePrivateRefusal", "HandleTypingState", "HandlePrivateMessage", "HandleBlockState",
          "HandleFriendPrivate", "HandleMessageRejected", "HandlePublicMessage", "HandleComplaint"}) {
        const int i = GirdiIndeksi(ad);
        // A name that is not found must end the test here, before a negative index is used for the
        // lookup.
        ASSERT_GE(i, 0) << ad;
        // An entry can exist without a function behind it; the conversion to bool is false for an
        // empty one.
        EXPECT_TRUE(bool(o.dmb->Dagitici().Isleyici(i))) << ad;
    }
}

TEST(KesikPaketler, SeededRandomBodiesForEveryRoomTrafficCode)
{
    const Bytes kodlar{0x73, 0x4B, 0xEE, 0xA9, 0xE2, 0xF9, 0xC0, 0x50, 0xFB, 0xFA, 0xA1, 0x4D, 0xC3, 0xA6, 0x44,
                       0x76, 0x56, 0x59, 0x5A, 0x61, 0xE1, 0x23, 0xA3, 0xA5, 0xF8, 0x2A, 0x84, 0x46, 0xA7, 0x24};
    // A fixed start value gives the same packets in every run, so a failure can be repeated. It
    // must not be 0, since shifting and xoring 0 yields 0 for ever.
    uint32_t x = 12345;
    auto rnd = [&] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (const uint8_t oyun : {uint8_t(xx101), uint8_t(xxChat), uint8_t(xxOkey)}) {
        Oturum o{TOyunNo(oyun)};
        // Opens the branches that act only for operators, such as the kick packet and the long
        // join lines.
        o.dmb->OpNom = 2;
        // One session takes all 4000 packets, so a handler also meets the state that earlier
        // random packets left behind.
        for (int i = 0; i < 4000; ++i) {
            Bytes p{kodlar[rnd() % kodlar.size()]};
            // Bodies of 0 to 63 bytes, so some are empty and many end in the middle of a field.
            const size_t n = rnd() % 64;
            for (size_t j = 0; j < n; ++j)
                p.push_back(uint8_t(rnd()));
            // The result is not checked, as a random body may or may not be readable; what counts
            // is that the run goes on.
            o.ver(p);
        }
        // Seats handed to the table list are always inside the seat count.
        for (const MasaAcKayit &m : o.kayit.masaAc)
            EXPECT_LT(int(m.yer), SeatCount(TOyunNo(oyun)));
    }
}
