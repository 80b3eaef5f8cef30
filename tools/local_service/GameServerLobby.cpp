// The game server's answers to the room's lobby requests: the top-score, most-wins and
// most-popular lists, the friend list and its edits (told to the member added or removed),
// offline messages (left, counted, listed, read), a nick's last login, write requests, the own
// icon and the extra-points conversion. What is kept between
// logins lives in the shared LobbyStore. Every field of a request is checked before use; a
// request that does not fit is dropped.

#include "tools/local_service/GameServer.h"

#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstring>

namespace localsvc {

namespace {

namespace lobby {
constexpr uint8_t kIconChanged = 0x23;
constexpr uint8_t kOwnPicture = 0x2c;
constexpr uint8_t kFriendPrivate = 0x84; // the friend-private code of this game
constexpr uint8_t kFriendAdd = 0x2f;
constexpr uint8_t kFriendAddResult = 0x30;
constexpr uint8_t kFriendAdded = 0x31;
constexpr uint8_t kFriendList = 0x32;
constexpr uint8_t kFriendListAnswer = 0x33;
constexpr uint8_t kFriendRemove = 0x34;
constexpr uint8_t kOfflineLeave = 0x35;
constexpr uint8_t kOfflineResult = 0x36;
constexpr uint8_t kOfflineWaiting = 0x37;
constexpr uint8_t kOfflineHeaders = 0x38;
constexpr uint8_t kOfflineRead = 0x39;
constexpr uint8_t kLastSeen = 0x3d;
constexpr uint8_t kLastSeenAnswer = 0x3f;
constexpr uint8_t kNoSuchNick = 0x3e;
constexpr uint8_t kTopScores = 0x40;
constexpr uint8_t kTopScoresAnswer = 0x49;
constexpr uint8_t kMostWins = 0x58;
constexpr uint8_t kMostWinsAnswer = 0x5c;
// Sub-codes of the common extended family.
constexpr uint8_t kExtraPointsBalance = 0x08;
constexpr uint8_t kExtraPointsConvert = 0x09;
constexpr uint8_t kMostPopular = 0x0b;
constexpr uint8_t kFriendNotice = 0x04;
constexpr uint8_t kWriteRequest = 0x05;
} // namespace lobby

// The top lists and the offline-message headers carry a count byte: never more rows than it
// can say.
constexpr int kTopListRows = 255;
constexpr int kOfflineHeaderRows = 255;
constexpr int kPopularRows = 10;

// A date (days since 1899-12-30, a double) read after the given position (8 bytes, little-endian); nullopt when short.
std::optional<double> readWireTime(const QByteArray &p, qsizetype at)
{
    if (at < 0 || p.size() - at < 8)
        return std::nullopt;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(uint8_t(p.at(at + i))) << (8 * i);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

std::vector<const RoomUser *> GameServer::everyone() const
{
    std::vector<const RoomUser *> all;
    for (const GameConnection *c : m_connections)
        if (!c->nick.isEmpty() && !c->guest)
            all.push_back(&c->user);
    for (const RoomUser &u : m_crowd)
        all.push_back(&u);
    for (const QString &n : m_script->nicks())
        if (const RoomUser *u = m_script->user(n))
            all.push_back(u);
    return all;
}

void GameServer::lobbyLoggedIn(GameConnection &c)
{
    LobbyStore &store = m_context.lobby();
    if (!c.guest) {
        if (const std::optional<int32_t> b = store.extraPoints(c.nick))
            c.user.extraPoints = *b;
        else
            store.setExtraPoints(c.nick, c.user.extraPoints);
        restoreGameRecord(c);
    }
    store.loggedIn(c.nick, QDateTime::currentDateTime());
    c.offlineCountTold = false;
}

void GameServer::lobbyRoomEntered(GameConnection &c)
{
    if (c.guest || c.offlineCountTold)
        return;
    c.offlineCountTold = true;
    const qsizetype n = m_context.lobby().waiting(c.nick).size();
    if (n > 0)
        c.send(PacketWriter(lobby::kOfflineWaiting).i32(int32_t(n)).bytes());
}

bool GameServer::handleLobby(GameConnection &c, const QByteArray &p)
{
    const uint8_t kod = uint8_t(p.at(0));
    LobbyStore &store = m_context.lobby();
    switch (kod) {
    case lobby::kTopScores:
    case lobby::kMostWins: {
        std::vector<const RoomUser *> all = everyone();
        const bool wins = kod == lobby::kMostWins;
        std::stable_sort(all.begin(), all.end(), [wins](const RoomUser *a, const RoomUser *b) {
            return wins ? a->won > b->won : a->points > b->points;
        });
        const int n = m_topListsEmpty ? 0 : std::min<int>(int(all.size()), m_topListsCut ? 2 : kTopListRows);
        PacketWriter w(wins ? lobby::kMostWinsAnswer : lobby::kTopScoresAnswer);
        w.u8(uint8_t(m_topListsCut ? 10 : n));
        for (int i = 0; i < n; ++i) {
            if (wins)
                w.i32(int32_t(all[size_t(i)]->won)).u8(0).text(all[size_t(i)]->nick);
            else
                w.i32(all[size_t(i)]->points).text(all[size_t(i)]->nick);
        }
        c.send(w.bytes());
        return true;
    }
    case lobby::kFriendList: {
        if (c.guest)
            return true;
        const QStringList l = store.friendsOf(c.nick);
        PacketWriter w(lobby::kFriendListAnswer);
        const int n = std::min<int>(int(l.size()), 255);
        w.u8(uint8_t(n));
        for (int i = 0; i < n; ++i)
            w.text(l[i]);
        c.send(w.bytes());
        return true;
    }
    case lobby::kFriendAdd: {
        PacketReader r(p);
        const QString nick = asciiUpperTrimmed(r.text());
        if (!r.ok() || nick.isEmpty() || c.guest)
            return true;
        if (!m_context.nickTaken(nick)) {
            c.send(PacketWriter(lobby::kNoSuchNick).bytes());
            return true;
        }
        const int res = store.addFriend(c.nick, nick);
        if (res == 0) {
            c.send(PacketWriter(lobby::kFriendAdded).text(nick).bytes());
            notifyMember(c, nick, PacketWriter(code::kExtended).u8(0).u8(lobby::kFriendNotice).u8(1).text(c.nick).bytes());
        } else
            c.send(PacketWriter(lobby::kFriendAddResult).u8(uint8_t(res)).text(nick).bytes());
        return true;
    }
    case lobby::kFriendRemove: {
        PacketReader r(p);
        const QString nick = r.text();
        if (!r.ok() || c.guest)
            return true;
        const bool listed = store.friendsOf(c.nick).contains(asciiUpperTrimmed(nick), Qt::CaseInsensitive);
        store.removeFriend(c.nick, nick);
        if (listed)
            notifyMember(c, nick, PacketWriter(code::kExtended).u8(0).u8(lobby::kFriendNotice).u8(0).text(c.nick).bytes());
        return true;
    }
    case lobby::kOfflineLeave: {
        PacketReader r(p);
        const QString to = asciiUpperTrimmed(r.text());
        const QString text = r.text();
        if (!r.ok() || to.isEmpty() || c.guest)
            return true;
        const bool exists = m_context.accounts().find(to) != nullptr;
        const LobbyStore::SendResult res = store.leave(c.nick, to, text, exists, QDateTime::currentDateTime());
        if (res != LobbyStore::SendResult::Stored)
            c.send(PacketWriter(lobby::kOfflineResult).u8(uint8_t(res)).text(to).bytes());
        else
            qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Lobby)) << "An offline message of" << c.nick << "waits for" << to;
        return true;
    }
    case lobby::kOfflineHeaders: {
        // The count byte carries at most 255 headers and a box may hold more: the newest come
        // first, so what came last (a friend's share among it) is always listed, and each
        // message read makes room in the next list for one older.
        const QList<OfflineMessage> l = store.waiting(c.nick);
        const int n = std::min<int>(int(l.size()), kOfflineHeaderRows);
        if (n == 0)
            return true;
        PacketWriter w(lobby::kOfflineHeaders);
        w.u8(uint8_t(n));
        for (qsizetype i = l.size() - 1; i >= l.size() - n; --i)
            w.text(l[i].from).f64(l[i].when);
        c.send(w.bytes());
        return true;
    }
    case lobby::kOfflineRead: {
        PacketReader r(p);
        const QString from = r.text();
        if (!r.ok())
            return true;
        const std::optional<double> when = readWireTime(p, p.size() - 8);
        if (!when || p.size() != 1 + 1 + encodeText(from).size() + 8)
            return true;
        if (const std::optional<OfflineMessage> m = store.take(c.nick, from, *when))
            c.send(PacketWriter(lobby::kOfflineRead).text(m->from).text(m->text).f64(m->when).bytes());
        return true;
    }
    case lobby::kLastSeen: {
        PacketReader r(p);
        const QString nick = r.text();
        if (!r.ok())
            return true;
        if (!m_context.nickTaken(nick)) {
            c.send(PacketWriter(lobby::kNoSuchNick).bytes());
            return true;
        }
        const std::optional<QDateTime> t = store.lastLogin(nick);
        const QString text = t ? t->toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QStringLiteral("30.12.1899 00:00");
        c.send(PacketWriter(lobby::kLastSeenAnswer).text(text).bytes());
        return true;
    }
    case lobby::kOwnPicture: {
        // The picture the member stored last (none: the length 0).
        const QByteArray jpeg = c.guest ? QByteArray() : m_camera->profilePicture(c.nick);
        c.send(PacketWriter(lobby::kOwnPicture).i32(int32_t(jpeg.size())).bytes() + jpeg);
        return true;
    }
    case lobby::kFriendPrivate: {
        // A member opens a private chat with a friend: allowed (1) when the friend's list has
        // him, which lets him write to a friend who refuses private lines; else 0.
        PacketReader r(p);
        const QString nick = r.text();
        if (!r.ok() || c.guest)
            return true;
        const bool friendOf = store.friendsOf(nick).contains(c.nick, Qt::CaseInsensitive);
        c.send(PacketWriter(lobby::kFriendPrivate).u8(friendOf ? 1 : 0).text(nick).bytes());
        return true;
    }
    case lobby::kIconChanged: {
        PacketReader r(p);
        const uint8_t icon = r.u8();
        if (!r.ok() || icon < 1 || icon > 135 || c.guest)
            return true;
        c.user.avatar = icon;
        toRoom(c.room, PacketWriter(lobby::kIconChanged).u8(icon).text(c.nick).bytes(), &c);
        return true;
    }
    default:
        return false;
    }
}

bool GameServer::handleLobbyExtended(GameConnection &c, const QByteArray &p)
{
    if (p.size() < 3 || uint8_t(p.at(1)) != 0 || c.nick.isEmpty())
        return false;
    const uint8_t sub = uint8_t(p.at(2));
    if (sub == lobby::kWriteRequest) {
        // A member asks another for leave to write to him: the other sees it among his
        // notifications.
        PacketReader r(p, 3);
        const QString nick = r.text();
        if (r.ok() && !c.guest)
            notifyMember(c, nick, PacketWriter(code::kExtended).u8(0).u8(lobby::kWriteRequest).text(c.nick).bytes());
        return true;
    }
    if (sub == lobby::kMostPopular) {
        std::vector<const RoomUser *> all = everyone();
        std::stable_sort(all.begin(), all.end(),
                         [](const RoomUser *a, const RoomUser *b) { return a->played > b->played; });
        // Exactly ten rows: the list is padded when fewer people are known.
        PacketWriter w(code::kExtended);
        w.u8(0).u8(lobby::kMostPopular);
        for (int i = 0; i < kPopularRows; ++i) {
            if (size_t(i) < all.size())
                w.text(all[size_t(i)]->nick).i32(int32_t(all[size_t(i)]->played));
            else
                w.text(QStringLiteral("-")).i32(0);
        }
        c.send(w.bytes());
        return true;
    }
    if (sub == lobby::kExtraPointsConvert) {
        PacketReader r(p, 3);
        const uint8_t toPoints = r.u8();
        const int32_t used = r.i32();
        if (!r.ok() || c.guest)
            return true;
        RoomUser &u = c.user;
        // The service checks what the client already checked: a paid member, a whole number of
        // steps, no more than the balance, and for fewer abandoned games no more than he has.
        const int step = toPoints == 1 ? 4 : 8;
        if (u.paid == 0 || used <= 0 || used % step != 0 || used > u.extraPoints
            || (toPoints != 1 && uint32_t(used / 8) > u.fled)) {
            qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Lobby)) << "An extra-points conversion of" << c.nick << "was refused";
            c.send(PacketWriter(code::kExtended).u8(0).u8(lobby::kExtraPointsBalance).i32(u.extraPoints).bytes());
            return true;
        }
        u.extraPoints -= used;
        int32_t value = 0;
        if (toPoints == 1) {
            u.points += used / 4;
            value = u.points;
        } else {
            u.fled -= uint32_t(used / 8);
            value = int32_t(u.fled);
        }
        m_context.lobby().setExtraPoints(c.nick, u.extraPoints);
        keepGameRecord(c);
        c.send(PacketWriter(code::kExtended).u8(0).u8(lobby::kExtraPointsConvert).text(c.nick).u8(toPoints == 1 ? 1 : 0)
                   .i32(value).bytes());
        c.send(PacketWriter(code::kExtended).u8(0).u8(lobby::kExtraPointsBalance).i32(u.extraPoints).bytes());
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Lobby)) << c.nick << "converted" << used << "extra points";
        return true;
    }
    return false;
}

bool GameServer::notifyMember(GameConnection &from, const QString &to, const QByteArray &packet)
{
    GameConnection *other = m_context.online(to);
    if (!other || other == &from || other->guest)
        return false;
    if (!m_context.noticesBySender().allow(asciiUpperTrimmed(from.nick), from.guest, m_context.scheduler().nowMs(),
                                           kNoticesPerWindow, kNoticeWindowMs)) {
        qCInfoSinirliIle(lcLocalService, from.lineLimit(ClientLine::Lobby))
            << "Notifications of" << from.nick << "come too fast; not relayed";
        return false;
    }
    other->send(packet);
    return true;
}

} // namespace localsvc
