// The local service's tables: the table packets as bytes written out by hand, the options a
// client may ask for, and the bookkeeping of seats, owners and numbers.

#include "tools/local_service/RoomTables.h"

#include <gtest/gtest.h>

using namespace localsvc;

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

TEST(MasaPaketleri, ByteForms)
{
    ServiceTable t;
    t.number = 7;
    t.owner = QStringLiteral("ALI");
    t.seats[0] = QStringLiteral("ALI");
    t.options.partners = 1;
    t.options.length = 5;
    t.options.pointLimit = 2;
    // 0x03: owner, table, then the nine option bytes in the open-table order.
    EXPECT_EQ(tableOpenedPacket(t), hex("03" "03414c49" "07" "01" "01" "01" "05" "00" "01" "00" "02" "00"));
    EXPECT_EQ(tableOpenedForMePacket(7), hex("0207"));
    // 0x07 accepted: table, seat, four camera bytes, not running, turn 0, eight gift bytes.
    EXPECT_EQ(sitDownAnswerPacket(7, 2), hex("07" "07" "02" "00000000" "00" "00" "0000000000000000"));
    // Refused: code 6, nothing after the camera bytes.
    EXPECT_EQ(sitDownAnswerPacket(7, 6), hex("07" "07" "06" "00000000"));
    EXPECT_EQ(playerSatDownPacket(QStringLiteral("VELI"), 7, 3), hex("08" "0456454c49" "07" "03" "00"));
    EXPECT_EQ(watchAnswerPacket(nullptr), hex("0d00"));
    EXPECT_EQ(watchAnswerPacket(&t), hex("0d" "01" "07" "00" "0000000000000000" "00"));
    EXPECT_EQ(playerLeftTablePacket(7, QStringLiteral("ALI"), QStringLiteral("VELI")),
              hex("05" "07" "03414c49" "0456454c49"));
    EXPECT_EQ(leftTablePacket(true, QString()), hex("04" "01" "01" "00"));
    EXPECT_EQ(tableOptionPacket(7, 5, 1), hex("22070501"));
    t.seats[2] = QStringLiteral("VELI");
    EXPECT_EQ(invitationPacket(QStringLiteral("ALI"), t), hex("27" "03414c49" "07" "02" "00" "00"));
    EXPECT_EQ(invitationRefusedPacket(QStringLiteral("VELI")), hex("28" "0456454c49"));
}

// The invitation's half-played byte is the table list's picture: a started game with a free seat
// (a seat kept for a dropped player is free there); a full table's running game is not one.
TEST(MasaPaketleri, AnInvitationCallsTheGameHalfPlayedOnlyWithAFreeSeat)
{
    struct Durum
    {
        bool basladi;
        int oyuncu;
        bool dusenVar;
        int yarim;
    };
    for (const Durum d : {Durum{false, 2, false, 0}, {false, 4, false, 0}, {true, 4, false, 0},
                          {true, 3, false, 1}, {true, 2, true, 1}, {true, 1, false, 1}}) {
        ServiceTable t;
        t.number = 9;
        t.started = d.basladi;
        for (int i = 0; i < d.oyuncu; ++i)
            t.seats[size_t(i)] = QStringLiteral("P%1").arg(i);
        if (d.dusenVar)
            t.dropped[3] = QStringLiteral("D");
        const QByteArray p = invitationPacket(QStringLiteral("P0"), t);
        ASSERT_EQ(p.size(), 8);
        EXPECT_EQ(int(p[5]), d.oyuncu);
        EXPECT_EQ(int(p[6]), d.yarim) << d.basladi << " " << d.oyuncu << " " << d.dusenVar;
    }
}

TEST(MasaPaketleri, WhatPassesBetweenThePeopleAtATable)
{
    // 0x0f: status, nick, the line with its style characters: bold '1', italic '0', then the
    // colour's red, green and blue as bytes.
    EXPECT_EQ(tableChatStyle(true, false, argb(0x00, 0x80, 0x00)), hex("3130" "008000"));
    EXPECT_EQ(tableChatPacket(0, QStringLiteral("ALI"), hex("3130008000") + "selam"),
              hex("0f" "00" "03414c49" "0a" "3130008000" "73656c616d"));
    EXPECT_EQ(voteQuestionPacket(QStringLiteral("VELI")), hex("3a" "0456454c49"));
    // 0x0a: accepted, seat, four camera bytes, not running, turn 0, eight gift bytes; refused.
    EXPECT_EQ(inTableSitDownAnswerPacket(uint8_t(3)), hex("0a" "01" "03" "00000000" "00" "00" "0000000000000000"));
    EXPECT_EQ(inTableSitDownAnswerPacket(std::nullopt), hex("0a" "00" "00" "00000000"));
    // Refused because the seat waits for its dropped player: that reason behind the flag.
    EXPECT_EQ(inTableSitDownAnswerPacket(std::nullopt, {}, sitrefusal::kInsideKeptForDropped),
              hex("0a" "00" "01" "00000000"));
    EXPECT_EQ(playerChangedSeatPacket(QStringLiteral("ALI"), 7, 2), hex("0b" "03414c49" "07" "02"));
    EXPECT_EQ(voteAnswerPacket(1), hex("3c01"));
    EXPECT_EQ(votedOffPacket(), hex("3b"));
    EXPECT_EQ(animationPacket(14, QStringLiteral("ALI")), hex("5d" "0e" "03414c49"));
    // A gift: the common extended family (game byte 0, sub-code 7), kind, sender, seat.
    EXPECT_EQ(giftPacket(3, QStringLiteral("ALI"), 2), hex("00" "00" "07" "03" "03414c49" "02"));
    EXPECT_EQ(giftPrice(1), 30);
    EXPECT_EQ(giftPrice(2), 50);
    EXPECT_EQ(giftPrice(3), 60);
    EXPECT_EQ(giftPrice(4), 70);
    EXPECT_EQ(giftPrice(0), 0);
    EXPECT_EQ(giftPrice(9), 0);
}

TEST(MasaPaketleri, AnOwnersNickListEntryCarriesTheSeatAndThePackedOptions)
{
    ServiceTable t;
    t.number = 3;
    t.owner = QStringLiteral("A");
    t.seats[0] = QStringLiteral("A");
    t.seats[1] = QStringLiteral("B");
    t.options.privateTable = 1;
    RoomUser a;
    a.nick = QStringLiteral("A");
    RoomUser b;
    b.nick = QStringLiteral("B");
    const QByteArray sahip = nickListEntryAtTablePacket(a, t);
    const QByteArray oyuncu = nickListEntryAtTablePacket(b, t);
    // The tail of the owner's entry: bits (watchers, scored, penalties, private), hands,
    // running, limit, talking.
    EXPECT_EQ(sahip.right(5), hex("35" "03" "00" "00" "00"));
    // A player's entry ends with the paid byte; his flags say player, not owner.
    EXPECT_EQ(oyuncu.size(), sahip.size() - 5);
    // Code, nick, op, local address, computer, address, four unused bytes, avatar: then flags.
    const int bayrak = 1 + 2 + 1 + 13 + 3 + 10 + 4 + 1;
    EXPECT_EQ(uint8_t(oyuncu.at(bayrak)), 0x01 | 0x20);
    EXPECT_EQ(uint8_t(sahip.at(bayrak)), 0x01 | 0x20 | 0x40);
    EXPECT_EQ(oyuncu.mid(bayrak + 1, 2), hex("0301"));
}

TEST(MasaPaketleri, OptionsOutOfRangeAreRefused)
{
    EXPECT_TRUE(tableOptionsFrom(hex("010101030001000000")));
    for (const char *h : {"0101010300010000", "020101030001000000", "010101040001000000", "010101030001000400",
                          "010101030001000002", "01010103000100000000"})
        EXPECT_FALSE(tableOptionsFrom(hex(h))) << h;
}

TEST(MasaPaketleri, NumbersSeatsAndClosing)
{
    RoomTables r;
    ServiceTable *a = r.open(QStringLiteral("A"), {});
    ServiceTable *b = r.open(QStringLiteral("B"), {});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    r.close(1);
    EXPECT_EQ(r.open(QStringLiteral("C"), {})->number, 1);
    ServiceTable *t = r.table(2);
    t->seats[2] = QStringLiteral("D");
    t->watchers << QStringLiteral("E");
    EXPECT_EQ(t->players(), 2);
    EXPECT_EQ(t->freeSeat(), 1);
    EXPECT_EQ(r.tableOf(QStringLiteral("D")), t);
    EXPECT_EQ(r.tableOf(QStringLiteral("E")), t);
    EXPECT_EQ(r.tableOf(QStringLiteral("X")), nullptr);
    for (int i = 0; i < 300; ++i)
        r.open(QStringLiteral("N%1").arg(i), {});
    EXPECT_EQ(r.count(), RoomTables::kMaxTables);
}

} // namespace
