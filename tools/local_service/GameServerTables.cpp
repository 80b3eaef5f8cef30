// What passes between the people at a table of the local service: table chat lines, animations,
// gifts bought with extra points, and removal votes. Every request is checked against the
// sender's place at the table before anything is relayed; table chat lines and animations are
// relayed within their sender's rate. Service thread.

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

namespace localsvc {

namespace {
constexpr int kStylePrefix = 5;   // bold, italic, red, green, blue
constexpr uint8_t kAnimations = 27;
constexpr uint8_t kGiftKinds = 4;
constexpr int kVotesToCarry = 2;
} // namespace

ServiceTable *GameServer::tableOfClient(const GameConnection &c)
{
    if (c.room < 0 || size_t(c.room) >= m_rooms.size() || c.nick.isEmpty())
        return nullptr;
    return m_rooms[size_t(c.room)].tables.tableOf(c.nick);
}

void GameServer::toTable(const ServiceTable &t, const QByteArray &payload, const GameConnection *except)
{
    auto send = [&](const QString &n) {
        if (n.isEmpty())
            return;
        if (GameConnection *k = client(n); k && k != except)
            k->send(payload);
    };
    for (const QString &s : t.seats)
        send(s);
    for (const QString &w : t.watchers)
        send(w);
}

void GameServer::handleTableChat(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QByteArray line = r.rawText();
    ServiceTable *t = tableOfClient(c);
    if (!r.ok() || !t || line.size() <= kStylePrefix || decodeText(line.mid(kStylePrefix)).trimmed().isEmpty()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << c.nick << "sent a table chat line with no table or no text; dropped";
        return;
    }
    // A table without talk keeps everybody quiet; a table silent for watchers keeps them quiet.
    const bool watcher = t->seatOf(c.nick) < 0;
    if (t->options.noTalking == 1 || (watcher && t->options.silentWatchers == 1)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << c.nick << "may not write at table" << t->number;
        return;
    }
    // Past their rate (which no typist meets), however often their writer logs in again, lines
    // come back to him alone as held back, in red with their text.
    if (!m_tableLines.take(c.nick, c.guest, m_context.scheduler().nowMs(), kRoomLineBurst, kRoomLineEveryMs)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat))
            << "table chat lines of" << c.nick << "past their rate held back";
        c.send(tableChatPacket(kTableLineHeldBack, c.nick, line));
        return;
    }
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << "table chat at table" << t->number << "from" << c.nick;
    // Everybody at the table, the writer too (his own line comes back with his nick).
    toTable(*t, tableChatPacket(0, c.nick, line));
}

void GameServer::handleSitInTable(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t table = r.u8();
    const uint8_t seat = r.u8();
    ServiceTable *t = tableOfClient(c);
    if (m_refuseTableRequests && r.ok()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << "the sit-down request of" << c.nick << "inside the table is refused";
        c.send(serverMessagePacket(oturulamadiMetni()));
        return;
    }
    if (!r.ok() || !t || t->number != table) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick << "may not take that seat from inside the table";
        c.send(inTableSitDownAnswerPacket(std::nullopt));
        return;
    }
    clientSits(c, table, seat, true);
}

bool GameServer::saysAtTable(int room, const QString &nick, const QString &text, Argb colour, bool bold)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return false;
    const ServiceTable *t = m_rooms[size_t(room)].tables.tableOf(nick);
    if (!t)
        return false;
    toTable(*t, tableChatPacket(0, nick, tableChatStyle(bold, false, colour) + encodeText(text)));
    return true;
}

void GameServer::handleAnimation(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t n = r.u8();
    ServiceTable *t = tableOfClient(c);
    if (!r.ok() || !t || t->seatOf(c.nick) < 0 || n < 1 || n > kAnimations) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << c.nick << "sent an animation off a seat or out of range; dropped";
        return;
    }
    if (!m_animationRates.allow(c.nick, c.guest, m_context.scheduler().nowMs(), kAnimationsPerWindow,
                                kAnimationWindowMs)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat))
            << "animations of" << c.nick << "past their rate dropped";
        return;
    }
    // The sender plays it himself; the others play it at his seat.
    toTable(*t, animationPacket(n, c.nick), &c);
}

bool GameServer::handleGift(GameConnection &c, const QByteArray &p)
{
    if (p.size() < 3 || uint8_t(p.at(1)) != 0 || uint8_t(p.at(2)) != code::kGift)
        return false;
    PacketReader r(p, 3);
    const uint8_t kind = r.u8();
    const uint8_t seat = r.u8();
    ServiceTable *t = tableOfClient(c);
    const int price = giftPrice(kind);
    if (!r.ok() || !t || c.guest || t->seatOf(c.nick) < 0 || kind < 1 || kind > kGiftKinds || seat > 3 ||
        t->seats[seat].isEmpty() || t->seats[seat] == c.nick) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << c.nick << "sent a gift that cannot go; dropped";
        return true;
    }
    if (c.user.extraPoints < price) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::TableChat)) << c.nick << "has too few extra points for a gift";
        return true;
    }
    c.user.extraPoints -= price;
    m_context.lobby().setExtraPoints(c.nick, c.user.extraPoints);
    t->gifts[seat] = kind; // who sits or watches later sees it too
    toTable(*t, giftPacket(kind, c.nick, seat));
    return true;
}

void GameServer::handleVoteKick(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString about = r.text();
    ServiceTable *t = tableOfClient(c);
    if (!r.ok() || !t || t->owner != c.nick || t->seatOf(c.nick) < 0 || !t->started || about == c.nick ||
        t->seatOf(about) < 0) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Vote)) << c.nick << "may not start a removal vote here; ignored";
        return;
    }
    t->voteBy = c.nick;
    t->voteAbout = about;
    t->voteYes.clear();
    for (const QString &s : t->seats) {
        if (s.isEmpty() || s == c.nick || s == about)
            continue;
        if (GameConnection *k = client(s)) {
            k->send(voteQuestionPacket(about));
        } else {
            // A member without a client agrees at once.
            t->voteYes << s;
            c.send(voteAnswerPacket(1));
        }
    }
}

void GameServer::handleVoteAnswer(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t answer = r.u8();
    ServiceTable *t = tableOfClient(c);
    if (!r.ok() || !t || t->voteBy.isEmpty() || t->seatOf(c.nick) < 0 || c.nick == t->voteBy ||
        c.nick == t->voteAbout) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Vote)) << c.nick << "answered no open vote; ignored";
        return;
    }
    if (answer == 1)
        t->voteYes << c.nick;
    if (GameConnection *k = client(t->voteBy))
        k->send(voteAnswerPacket(answer == 1 ? 1 : 0));
}

void GameServer::handleVotedOff(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString about = r.text();
    ServiceTable *t = tableOfClient(c);
    // The service counts the votes itself: only the asker, about the player asked about, with
    // enough yes answers.
    if (!r.ok() || !t || t->voteBy != c.nick || t->voteAbout != about || t->voteYes.size() < kVotesToCarry) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Vote)) << c.nick << "claimed a removal vote that did not carry; ignored";
        return;
    }
    t->voteBy.clear();
    t->voteAbout.clear();
    t->voteYes.clear();
    t->putOff << about;
    // A client leaves on the notice; a member without one is taken off here.
    if (GameConnection *k = client(about); k && k->room == c.room)
        k->send(votedOffPacket());
    else
        leaveTableIn(c.room, about);
}

QStringList GameServer::tableVote(int room, uint8_t table) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return {};
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    return t && !t->voteBy.isEmpty() ? QStringList{t->voteBy, t->voteAbout} : QStringList();
}

} // namespace localsvc
