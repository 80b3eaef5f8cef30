#pragma once

// What the local service keeps for the room's lobby dialogs while it runs, shared by all its game
// servers: each member's friend list, the offline messages waiting for each nick (stored until
// read), each nick's last login, and the points and game counts members' games gave them. Nicks
// are compared upper-cased. Everything is bounded: a friend list, a mailbox, one writer's share of
// a mailbox and the messages one sender may leave have fixed caps, and a message is cut to the
// wire's 255 characters. A mailbox keeps its owner's friends room: writers outside her friend
// list share kMaxWaiting places, and each friend has his own share beside them, so a friend's
// message always finds room. Plain data owned by the ServiceContext; used on the service's
// thread.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace localsvc {

struct OfflineMessage
{
    QString from;
    double when = 0; // days since 30 December 1899, the time of day as the fraction
    QString text;
};

class LobbyStore
{
public:
    static constexpr int kMaxFriends = 50;
    // Messages waiting for one nick from writers outside his friend list: past them such a
    // writer is refused as not in the friend list, and the box still has room for the friends.
    static constexpr int kMaxWaiting = 50;
    // One writer's share of a nick's box: past it his message is refused as too many, and the
    // rest of the box stays for the nick's other writers. Each friend in the nick's list has
    // his share beside the kMaxWaiting places of the others.
    static constexpr int kMaxWaitingFromOne = 10;
    // The whole box: the others' places and every friend's share. Only a box whose owner took
    // writers off his list after they wrote can hold that many; past it anybody is refused as
    // finding the box full.
    static constexpr int kMaxInBox = kMaxWaiting + kMaxFriends * kMaxWaitingFromOne;
    static constexpr int kMaxLeftBySender = 200; // messages one sender may have waiting anywhere

    // The answers of an offline message (as the service's result packet numbers them); Stored
    // sends no answer.
    enum class SendResult { NotAFriend = 0, NoSuchNick = 1, TooMany = 2, BoxFull = 3, Stored = 4 };

    // The moment as the wire carries it (whole milliseconds, so it comes back unchanged).
    static double wireTime(const QDateTime &t);

    QStringList friendsOf(const QString &nick) const;
    // 0 added, 1 already there, 2 the list is full.
    int addFriend(const QString &owner, const QString &nick);
    void removeFriend(const QString &owner, const QString &nick);

    // exists: whether the recipient is a member.
    SendResult leave(const QString &from, const QString &to, const QString &text, bool exists, const QDateTime &now);
    // The nick's box in the order its messages came, the oldest first.
    QList<OfflineMessage> waiting(const QString &nick) const;
    // Takes the message of that sender and time out of the nick's box (a time within half a
    // millisecond matches); an emptied box and a sender with nothing waiting keep no entry.
    std::optional<OfflineMessage> take(const QString &nick, const QString &from, double when);

    // The extra-points balance a member keeps between logins (none until his first login).
    std::optional<int32_t> extraPoints(const QString &nick) const;
    void setExtraPoints(const QString &nick, int32_t balance);

    // What the member's games gave him (points, games played, won and fled), kept from the end
    // of his first game for the service's life; none before.
    struct GameRecord
    {
        int32_t points = 0;
        uint32_t played = 0, won = 0, fled = 0;
    };
    std::optional<GameRecord> gameRecord(const QString &nick) const;
    void setGameRecord(const QString &nick, const GameRecord &record);

    void loggedIn(const QString &nick, const QDateTime &when);
    std::optional<QDateTime> lastLogin(const QString &nick) const;

private:
    QHash<QString, QStringList> m_friends;
    QHash<QString, QList<OfflineMessage>> m_boxes;
    QHash<QString, int> m_leftBy;
    QHash<QString, QDateTime> m_logins;
    QHash<QString, int32_t> m_extraPoints;
    QHash<QString, GameRecord> m_gameRecords;
};

} // namespace localsvc
