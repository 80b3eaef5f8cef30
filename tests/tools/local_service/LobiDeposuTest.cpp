// The local service's store of the lobby: friend lists with their cap, offline messages left,
// counted and taken (a time read back through the wire's rounding still matches), the caps of a
// mailbox and of one sender, one writer's share of a mailbox, the room a mailbox keeps for its
// owner's friends, and a message to a nick that is not a member.

#include "tools/local_service/LobbyStore.h"

#include <QDateTime>

#include <gtest/gtest.h>

using localsvc::LobbyStore;

TEST(LobiDeposu, FriendsAreKeptUpperCasedAndCapped)
{
    LobbyStore s;
    EXPECT_EQ(s.addFriend(QStringLiteral("deneme"), QStringLiteral(" ayse ")), 0);
    EXPECT_EQ(s.addFriend(QStringLiteral("DENEME"), QStringLiteral("AYSE")), 1);
    EXPECT_EQ(s.friendsOf(QStringLiteral("Deneme")), QStringList{QStringLiteral("AYSE")});
    for (int i = 1; i < LobbyStore::kMaxFriends; ++i)
        ASSERT_EQ(s.addFriend(QStringLiteral("DENEME"), QStringLiteral("UYE%1").arg(i)), 0);
    EXPECT_EQ(s.addFriend(QStringLiteral("DENEME"), QStringLiteral("FAZLA")), 2);
    s.removeFriend(QStringLiteral("deneme"), QStringLiteral("ayse"));
    EXPECT_FALSE(s.friendsOf(QStringLiteral("DENEME")).contains(QStringLiteral("AYSE")));
}

TEST(LobiDeposu, OfflineMessagesLeftCountedAndTaken)
{
    LobbyStore s;
    const QDateTime t(QDate(2026, 12, 14), QTime(20, 15, 30, 123));
    EXPECT_EQ(s.leave(QStringLiteral("DENEME"), QStringLiteral("YOK"), QStringLiteral("x"), false, t),
              LobbyStore::SendResult::NoSuchNick);
    EXPECT_EQ(s.leave(QStringLiteral("deneme"), QStringLiteral("ayse"), QString(300, QLatin1Char('a')), true, t),
              LobbyStore::SendResult::Stored);
    EXPECT_EQ(s.leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("ikinci"), true, t),
              LobbyStore::SendResult::Stored);
    const QList<localsvc::OfflineMessage> l = s.waiting(QStringLiteral("AYSE"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].text.size(), 255);
    EXPECT_NE(l[0].when, l[1].when); // same sender, same millisecond: kept apart
    // A time that went through whole milliseconds on the way back still finds its message.
    const double geri = l[1].when + 0.4 / 86400000.0;
    const std::optional<localsvc::OfflineMessage> m = s.take(QStringLiteral("AYSE"), QStringLiteral("deneme"), geri);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, QStringLiteral("ikinci"));
    EXPECT_FALSE(s.take(QStringLiteral("AYSE"), QStringLiteral("DENEME"), geri));
    EXPECT_EQ(s.waiting(QStringLiteral("AYSE")).size(), 1);
}

TEST(LobiDeposu, AFullBoxAndASenderWithTooManyAreRefused)
{
    LobbyStore s;
    const QDateTime t = QDateTime::currentDateTime();
    for (int i = 0; i < LobbyStore::kMaxWaiting; ++i)
        ASSERT_EQ(s.leave(QStringLiteral("UYE%1").arg(i), QStringLiteral("AYSE"), QStringLiteral("m"), true, t),
                  LobbyStore::SendResult::Stored);
    EXPECT_EQ(s.leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("m"), true, t),
              LobbyStore::SendResult::NotAFriend);
    for (int i = 0; i < LobbyStore::kMaxLeftBySender; ++i)
        ASSERT_EQ(s.leave(QStringLiteral("DENEME"),
                          QStringLiteral("ALICI%1").arg(i % (LobbyStore::kMaxLeftBySender / LobbyStore::kMaxWaitingFromOne)),
                          QStringLiteral("m"), true,
                          t.addMSecs(i)),
                  LobbyStore::SendResult::Stored)
                << i;
    EXPECT_EQ(s.leave(QStringLiteral("DENEME"), QStringLiteral("MEHMET"), QStringLiteral("m"), true, t),
              LobbyStore::SendResult::TooMany);
    EXPECT_EQ(LobbyStore::wireTime(QDateTime(QDate(1899, 12, 31), QTime(12, 0))), 1.5);
}

// One writer fills his share of a member's box and no more: his next message is refused as too
// many (also after the box's other writers came), and another writer's message is still kept.
TEST(LobiDeposu, OneWriterKeepsHisShareOfABoxAndAnotherWritersMessageIsKept)
{
    LobbyStore s;
    const QDateTime t = QDateTime::currentDateTime();
    int kept = 0;
    for (int i = 0; i < LobbyStore::kMaxWaiting + 10; ++i)
        kept += s.leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("m%1").arg(i), true, t.addMSecs(i))
                        == LobbyStore::SendResult::Stored
                    ? 1
                    : 0;
    EXPECT_EQ(kept, LobbyStore::kMaxWaitingFromOne);
    EXPECT_EQ(s.leave(QStringLiteral("deneme"), QStringLiteral("AYSE"), QStringLiteral("yine"), true, t),
              LobbyStore::SendResult::TooMany);
    EXPECT_EQ(s.leave(QStringLiteral("MEHMET"), QStringLiteral("AYSE"), QStringLiteral("merhaba"), true, t),
              LobbyStore::SendResult::Stored);
    const QList<localsvc::OfflineMessage> l = s.waiting(QStringLiteral("AYSE"));
    ASSERT_EQ(l.size(), LobbyStore::kMaxWaitingFromOne + 1);
    EXPECT_EQ(l.back().from, QStringLiteral("MEHMET"));
    // A message he left that she read gives his share a place back.
    ASSERT_TRUE(s.take(QStringLiteral("AYSE"), QStringLiteral("DENEME"), l.front().when));
    EXPECT_EQ(s.leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("son"), true, t.addSecs(1)),
              LobbyStore::SendResult::Stored);
}

// Five writers outside AYSE's friend list leave her ten messages each and fill their places: a
// sixth is refused as not in her friend list, and her friend's message is kept. Every friend in
// her list has his share beside them; only a box whose owner took a writer off her list after he
// wrote reaches the whole box's bound, and then even a friend is refused as finding it full.
TEST(LobiDeposu, ABoxKeepsRoomForItsOwnersFriends)
{
    using R = LobbyStore::SendResult;
    LobbyStore s;
    const QDateTime t = QDateTime::currentDateTime();
    int ms = 0;
    const auto yaz = [&](const QString &kimden) {
        return s.leave(kimden, QStringLiteral("AYSE"), QStringLiteral("m"), true, t.addMSecs(++ms));
    };
    ASSERT_EQ(s.addFriend(QStringLiteral("AYSE"), QStringLiteral("ARKADAS")), 0);
    for (const char *yazan : {"DENEME", "MEHMET", "ELIF", "BORA", "YENIUYE"})
        for (int i = 0; i < LobbyStore::kMaxWaitingFromOne; ++i)
            ASSERT_EQ(yaz(QString::fromLatin1(yazan)), R::Stored) << yazan << " " << i;
    ASSERT_EQ(s.waiting(QStringLiteral("AYSE")).size(), LobbyStore::kMaxWaiting);
    EXPECT_EQ(yaz(QStringLiteral("KOMSU")), R::NotAFriend);
    EXPECT_EQ(yaz(QStringLiteral("DENEME")), R::TooMany);
    EXPECT_EQ(yaz(QStringLiteral("arkadas")), R::Stored);
    EXPECT_EQ(s.waiting(QStringLiteral("AYSE")).back().from, QStringLiteral("ARKADAS"));
    // Her whole list of friends, each with his share.
    for (int f = 1; f < LobbyStore::kMaxFriends; ++f)
        ASSERT_EQ(s.addFriend(QStringLiteral("AYSE"), QStringLiteral("DOST%1").arg(f)), 0);
    for (int f = 0; f < LobbyStore::kMaxFriends; ++f)
        for (int i = f == 0 ? 1 : 0; i < LobbyStore::kMaxWaitingFromOne; ++i)
            ASSERT_EQ(yaz(f == 0 ? QStringLiteral("ARKADAS") : QStringLiteral("DOST%1").arg(f)), R::Stored) << f << " " << i;
    EXPECT_EQ(s.waiting(QStringLiteral("AYSE")).size(), LobbyStore::kMaxInBox);
    EXPECT_EQ(yaz(QStringLiteral("ARKADAS")), R::TooMany);
    // ARKADAS leaves her list (his messages stay, among the others'), a new friend comes.
    s.removeFriend(QStringLiteral("AYSE"), QStringLiteral("ARKADAS"));
    ASSERT_EQ(s.addFriend(QStringLiteral("AYSE"), QStringLiteral("YENIDOST")), 0);
    EXPECT_EQ(yaz(QStringLiteral("YENIDOST")), R::BoxFull);
    EXPECT_EQ(yaz(QStringLiteral("KOMSU")), R::NotAFriend);
}
