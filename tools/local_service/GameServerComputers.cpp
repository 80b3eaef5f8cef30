// The local service's computer players at a game server's tables. A computer player is a member
// of the room's crowd with a nick of its own ("Bilgisayar1", ...) and no client: it comes into
// a room to take a seat, the table's game plays its seat through the computer player of the
// game core, and it leaves the room when it stands up.
//
// - A person's table: when a person (a client) sits at a table with free seats, computer
//   players take every free seat after the fill wait, unless people took them meanwhile (each
//   new sitter starts the wait again). An open invitation keeps one free seat from them, but
//   never a seat the running game waits for: nobody's game waits on an invited person. The
//   table's owner starts the game as usual. A seat kept for a player whose connection dropped
//   is not free: the wait for it starts when his time is up. When the last person leaves (or
//   his kept seat's time is up), the service's players (computers and scripted users) stand up
//   and the table closes.
// - A kept table: each room keeps tables open for people (guests too, who may not open one):
//   a computer player owns it, two more sit, the fourth seat stays free for a person. When a
//   person takes it the service deals after a short pause, and another kept table opens so that
//   one with a free seat is always there. While a person sits, the next game follows a game's
//   end after a pause, or at once when he asks for it; when he leaves mid-game the game resets
//   and the seat waits for the next person.
//
// Service thread.

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/ServiceLog.h"

namespace localsvc {

namespace {
// At most this many kept tables a room for each table the option asks for.
constexpr int kKeptTablesBound = 4;
} // namespace

bool GameServer::clientSits(const ServiceTable &t) const
{
    for (const QString &s : t.seats)
        if (!s.isEmpty() && client(s))
            return true;
    return false;
}

bool GameServer::hasFreeSeat(const ServiceTable &t) { return t.freeSeats() > 0; }

bool GameServer::staysPut(const QString &nick) const
{
    for (const Room &r : m_rooms)
        for (const auto &[n, t] : r.tables.all())
            if (t.seatOf(nick) >= 0)
                return true;
    return false;
}

QString GameServer::computerArrives(int room)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return {};
    // One that left comes first, so that the same few nicks come and go.
    for (qsizetype i = 0; i < m_computersAway.size(); ++i) {
        const QString nick = m_computersAway.at(i);
        if (crowdArrives(room, nick, 0)) {
            m_computersAway.removeAt(i);
            return nick;
        }
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int n = m_nextComputer++;
        const QString nick = QStringLiteral("Bilgisayar%1").arg(n);
        if (userOf(nick) || m_context.nickTaken(nick))
            continue;
        // Points in the middle bands, apart from one another.
        if (!crowdArrives(room, nick, 1200 + (n * 337) % 1800))
            return {};
        m_computers.insert(nick);
        return nick;
    }
    return {};
}

void GameServer::computerLeaves(const QString &nick)
{
    if (!isComputer(nick) || !crowdLeaves(nick))
        return;
    if (!m_computersAway.contains(nick))
        m_computersAway << nick;
}

void GameServer::openKeptTables()
{
    const int each = m_context.options().keptTables;
    for (int room = 0; room < int(m_rooms.size()); ++room)
        for (int i = 0; i < each; ++i)
            if (openKeptTable(room) < 0)
                break;
}

QList<uint8_t> GameServer::keptTables(int room) const
{
    QList<uint8_t> l;
    if (room >= 0 && size_t(room) < m_rooms.size())
        for (const auto &[n, t] : m_rooms[size_t(room)].tables.all())
            if (t.kept)
                l << n;
    return l;
}

int GameServer::openKeptTable(int room)
{
    const QString owner = computerArrives(room);
    if (owner.isEmpty())
        return -1;
    const int number = openTable(room, owner);
    if (number < 0) {
        computerLeaves(owner);
        return -1;
    }
    m_rooms[size_t(room)].tables.table(uint8_t(number))->kept = true;
    for (uint8_t seat = 1; seat <= 2; ++seat) {
        const QString nick = computerArrives(room);
        if (nick.isEmpty() || !sitsAt(room, nick, uint8_t(number), seat)) {
            computerLeaves(nick);
            break;
        }
    }
    qCInfoSinirli(lcLocalService) << "kept table" << number << "opened in" << m_rooms[size_t(room)].name;
    return number;
}

void GameServer::keepAFreeKeptTable(int room)
{
    const int each = m_context.options().keptTables;
    if (each <= 0 || room < 0 || size_t(room) >= m_rooms.size())
        return;
    int kept = 0;
    for (const auto &[n, t] : m_rooms[size_t(room)].tables.all()) {
        if (!t.kept)
            continue;
        ++kept;
        if (!clientSits(t) && hasFreeSeat(t))
            return; // one still waits for a person
    }
    if (kept < each * kKeptTablesBound)
        openKeptTable(room);
}

void GameServer::waitThenFill(int room, uint8_t table)
{
    const int ms = m_context.options().computerFillMs;
    if (ms < 0 || room < 0 || size_t(room) >= m_rooms.size())
        return;
    ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    if (!t || t->kept || !clientSits(*t) || t->seatsForComputers() == 0)
        return;
    const int wait = ++t->fillWait;
    m_context.scheduler().after(ms, this, [this, room, table, wait] { fillSeats(room, table, wait); });
}

bool GameServer::fillNow(int room, uint8_t table)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return false;
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    if (!t)
        return false;
    fillSeats(room, table, t->fillWait);
    return true;
}

void GameServer::fillSeats(int room, uint8_t table, int wait)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return;
    ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    if (!t || t->fillWait != wait || !clientSits(*t))
        return; // the table went, a newer wait runs, or no person is there any more
    // The seats the game waits for first; the seats kept for the invited stay free (whichever
    // they take).
    int left = t->seatsForComputers();
    for (const bool waited : {true, false})
        for (uint8_t seat = 0; seat < 4 && left > 0; ++seat) {
            t = m_rooms[size_t(room)].tables.table(table);
            if (!t)
                return;
            if (!t->seats[seat].isEmpty() || !t->dropped[seat].isEmpty() || t->waiting[seat] != waited)
                continue;
            --left;
            const QString nick = computerArrives(room);
            if (nick.isEmpty())
                return; // the room is full
            if (!sitsAt(room, nick, table, seat)) {
                computerLeaves(nick);
                return;
            }
            qCInfoSinirli(lcLocalService) << nick << "takes seat" << seat << "of table" << table;
        }
}

void GameServer::invitationOpens(int room, ServiceTable &t, const QString &nick)
{
    const int number = ++m_invitations;
    t.awaited.insert(nick, number);
    m_context.scheduler().after(std::max(0, m_context.options().invitationWaitMs), this,
                                [this, room, table = t.number, nick, number] {
                                    invitationEnds(room, table, nick, number);
                                });
}

void GameServer::invitationEnds(int room, uint8_t table, const QString &nick, int number)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return;
    QList<uint8_t> ended;
    for (auto &[n, t] : m_rooms[size_t(room)].tables.all())
        if ((table == 0 || n == table) && t.awaited.contains(nick) && (number == 0 || t.awaited.value(nick) == number))
            ended << n;
    for (const uint8_t n : ended) {
        m_rooms[size_t(room)].tables.table(n)->awaited.remove(nick);
        qCInfoSinirli(lcLocalService) << "the invitation of" << nick << "to table" << n << "is over";
        waitThenFill(room, n);
    }
}

void GameServer::waitThenStart(int room, uint8_t table, int ms)
{
    const ServiceTable *w =
        room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].tables.table(table) : nullptr;
    const int games = w ? w->games : 0;
    m_context.scheduler().after(std::max(0, ms), this, [this, room, table, games] {
        if (room < 0 || size_t(room) >= m_rooms.size())
            return;
        ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
        // A game dealt meanwhile (the players asked for it) is the one this wait was for.
        if (!t || !t->kept || t->games != games || runningGame(room, table) || t->players() < 4 || !clientSits(*t))
            return;
        startGame(room, *t);
    });
}

void GameServer::afterMoves(int room, uint8_t table)
{
    auto it = m_games.find({room, table});
    if (it == m_games.end() || !it->second->hakem().oyunBitti() || room < 0 || size_t(room) >= m_rooms.size())
        return;
    ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    if (!t || !t->started)
        return;
    // The game is over: the table no longer runs; leaving it now costs nothing.
    t->started = false;
    t->waiting = {};
    t->dropped = {};
    qCInfoSinirli(lcLocalService) << "table" << table << "finished its game";
    tellNewScores(room, *t, *it->second);
    if (t->kept)
        waitThenStart(room, table, m_context.options().nextGameMs);
}

void GameServer::afterClientLeft(int room, uint8_t table)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return;
    RoomTables &tables = m_rooms[size_t(room)].tables;
    ServiceTable *t = tables.table(table);
    if (!t || clientSits(*t))
        return;
    for (const QString &d : t->dropped)
        if (!d.isEmpty())
            return; // the seat waits for its player
    if (runningGame(room, table)) {
        // Nobody is left to play against: the game is reset.
        m_games.erase({room, table});
        t->started = false;
        t->waiting = {};
        qCInfoSinirli(lcLocalService) << "table" << table << "reset: no person left";
    }
    if (t->kept) {
        // More kept tables wait for people than the option asks for: this one goes.
        int free = 0;
        for (const auto &[n, k] : tables.all())
            free += k.kept && !clientSits(k) && hasFreeSeat(k) ? 1 : 0;
        if (free <= m_context.options().keptTables)
            return;
    }
    // The service's players stand up; the table closes with the last of them.
    QStringList ours;
    for (const QString &s : t->seats)
        if (!s.isEmpty() && (isComputer(s) || m_script->isScripted(s)))
            ours << s;
    for (const QString &s : ours) {
        if (isComputer(s))
            computerLeaves(s);
        else
            leaveTableIn(room, s);
    }
}

std::optional<std::pair<int, uint8_t>> GameServer::quickPlayTable(const QString &nick)
{
    std::optional<std::pair<int, uint8_t>> best;
    int bestPlayers = -1;
    const int capacity = m_context.options().roomCapacity;
    for (int room = 0; room < int(m_rooms.size()); ++room) {
        const Room &r = m_rooms[size_t(room)];
        if (!r.nicks.contains(nick) && r.nicks.size() >= capacity)
            continue;
        for (const auto &[n, t] : r.tables.all()) {
            if (t.options.privateTable != 0 || t.started || t.putOff.contains(nick) || !hasFreeSeat(t) ||
                t.seatOf(nick) >= 0)
                continue;
            if (t.players() > bestPlayers) {
                bestPlayers = t.players();
                best = std::pair{room, n};
            }
        }
    }
    if (best || m_context.options().keptTables <= 0)
        return best;
    const int bound = m_context.options().keptTables * kKeptTablesBound;
    for (int room = 0; room < int(m_rooms.size()); ++room)
        if (m_rooms[size_t(room)].nicks.size() + 3 < capacity && keptTables(room).size() < bound)
            if (const int n = openKeptTable(room); n > 0)
                return std::pair{room, uint8_t(n)};
    return std::nullopt;
}

} // namespace localsvc
