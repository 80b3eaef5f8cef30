// The game server's answers about a member's standing: the login answer (a member's carries his
// rights, a guest's his nick), the paid membership's end date, the room's public chat window
// opened or closed on a client (public lines go only to clients whose window is open), the
// points and game counts kept for a member between his logins, and the device-number report
// every login is followed by (taken without an answer).

#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

namespace localsvc {

QByteArray GameServer::loginAnswerOf(const GameConnection &c) const
{
    // The guest learns the nick the service gave him; a member knows his own and gets his
    // operator level and paid kind instead.
    const bool chat = m_context.options().chatRooms;
    if (c.guest)
        return chat ? chatLoginAcceptedPacket(c.nick, roomCaptions()) : loginAcceptedPacket(c.nick, roomCaptions());
    return chat ? chatRightsAndRoomListPacket(c.user.opNo, c.user.paid, roomCaptions())
                : rightsAndRoomListPacket(c.user.opNo, c.user.paid, roomCaptions());
}

void GameServer::handlePublicChatState(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t open = r.u8();
    if (!r.ok())
        return;
    c.publicChatOpen = open != 0;
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::PublicChat))
        << c.nick << (c.publicChatOpen ? "opened" : "closed") << "the public chat";
}

void GameServer::toRoomChat(int room, const QByteArray &payload)
{
    if (room < 0)
        return;
    const QList<GameConnection *> all = m_connections;
    for (GameConnection *c : all)
        if (c->room == room && !c->nick.isEmpty() && c->publicChatOpen)
            c->send(payload);
}

bool GameServer::handlePaidUntil(GameConnection &c, const QByteArray &p)
{
    if (p.size() < 3 || uint8_t(p.at(1)) != 0 || uint8_t(p.at(2)) != code::kPaidUntil)
        return false;
    PacketReader r(p, 3);
    r.u8(); // always 0
    r.text(); // the platform's name
    r.text(); // the game's name
    if (!r.ok() || c.nick.isEmpty())
        return true;
    const Account *a = c.guest ? nullptr : m_context.accounts().find(c.nick);
    if (!a || a->paid == 0 || !a->paidUntil.isValid()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Lobby))
            << c.nick << "asked for a paid membership's end date and has none";
        return true;
    }
    c.send(paidUntilPacket(false, a->paidUntil.toString(QStringLiteral("dd.MM.yyyy"))));
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Lobby)) << c.nick << "asked for his paid membership's end date";
    return true;
}

void GameServer::keepGameRecord(const GameConnection &c)
{
    if (c.guest || c.nick.isEmpty())
        return;
    m_context.lobby().setGameRecord(c.nick, {.points = c.user.points, .played = c.user.played,
                                             .won = c.user.won, .fled = c.user.fled});
}

void GameServer::restoreGameRecord(GameConnection &c)
{
    if (c.guest)
        return;
    if (const std::optional<LobbyStore::GameRecord> g = m_context.lobby().gameRecord(c.nick)) {
        c.user.points = g->points;
        c.user.played = g->played;
        c.user.won = g->won;
        c.user.fled = g->fled;
    }
}

} // namespace localsvc
