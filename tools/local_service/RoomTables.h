#pragma once

// The tables of one room of the local service's game server, and the table packets it sends
// (101 Dedo forms, written from the byte layouts with the service's own writer): a table's
// options, its four seats, its watchers, the nicks put off it and the nicks invited to it.
// Table numbers run from 1 to 255; a table goes when its last player leaves. Pure bookkeeping:
// the game server decides who is told what. Lives on the service's thread.

#include "tools/local_service/RoomPackets.h"

#include "okey_core/model/Tile.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace localsvc {

namespace code {
inline constexpr uint8_t kOpenTable = 0x01;        // client: open a table with nine option bytes
inline constexpr uint8_t kTableOpenedForMe = 0x02; // server: the table opened for the receiver
inline constexpr uint8_t kTableOpened = 0x03;
inline constexpr uint8_t kLeaveTable = 0x04;       // client: leave; server: the receiver left
inline constexpr uint8_t kPlayerLeftTable = 0x05;
inline constexpr uint8_t kSitDown = 0x06;          // client
inline constexpr uint8_t kSitDownAnswer = 0x07;
inline constexpr uint8_t kPlayerSatDown = 0x08;
inline constexpr uint8_t kWatchTable = 0x0C;       // client
inline constexpr uint8_t kWatchAnswer = 0x0D;
inline constexpr uint8_t kTableOption = 0x22;      // both ways
inline constexpr uint8_t kPutOffTable = 0x26;      // client: put a player off; server: you were
inline constexpr uint8_t kInvite = 0x27;           // both ways
inline constexpr uint8_t kInvitationRefused = 0x28;
inline constexpr uint8_t kStartGame = 0x14;        // client: the table's owner starts the game
inline constexpr uint8_t kNewGame = 0x1F;          // client: a player is ready for the next game
inline constexpr uint8_t kNewScores = 0x29;        // server: the players' scores after a game
inline constexpr uint8_t kTableChat = 0x0F;        // both ways: a table chat line
inline constexpr uint8_t kVoteKick = 0x3A;         // client: start a vote; server: the question
inline constexpr uint8_t kVotedOff = 0x3B;         // client: the vote carried; server: you were
inline constexpr uint8_t kVoteAnswer = 0x3C;       // both ways: one answer to a vote
inline constexpr uint8_t kAnimation = 0x5D;        // both ways: an animation at the sender's seat
inline constexpr uint8_t kGift = 0x07;             // sub-code of the common extended family
inline constexpr uint8_t kSitInTable = 0x09;       // client: a watcher takes a seat of his table
inline constexpr uint8_t kSitInTableAnswer = 0x0A;
inline constexpr uint8_t kPlayerChangedSeat = 0x0B;
} // namespace code

// The options of a table in the order of the open-table request.
struct TableOptions
{
    uint8_t scored = 1, partners = 0, penalties = 1, length = 3;
    uint8_t silentWatchers = 0, openToWatchers = 1, privateTable = 0, pointLimit = 0, noTalking = 0;
    // The variant the table's referee plays (TOkeyOyunTur: 101, 51, Okey or VAT). No packet
    // carries it; the command line, tests and the online simulator set it when they open the
    // table. Under the Okey rules `length` is each badge's points at the start, under the other
    // rules the hands of a game; under the Okey and VAT rules `penalties` is the indicator show.
    uint8_t game = OT101;
    // The first deal's seed of the table's games (each game the next one); 0: the server's own
    // running count. Set like game.
    uint64_t seed = 0;
};

struct ServiceTable
{
    uint8_t number = 0;
    QString owner;
    std::array<QString, 4> seats;
    // A player whose connection dropped during a running game: until droppedUntil (the
    // service's clock) his seat is free in the lists but his alone, and the game waits for it
    // as for any seat a player left; he finds his rack there. Then it is anybody's.
    std::array<QString, 4> dropped;
    std::array<int64_t, 4> droppedUntil{};
    QStringList watchers;
    TableOptions options;
    bool started = false;
    // Games dealt here so far; a deal planned for later does nothing once another came first.
    int games = 0;
    // After a game's end: the players whose client asked for the next game since (the seats
    // without a client are ready at once).
    QSet<QString> readyForNext;
    // The gift shown at each seat (0 none) until the next game starts or the seat empties.
    std::array<uint8_t, 4> gifts{};
    QSet<QString> putOff;
    QSet<QString> invited;
    // Invitations still open: the invited client and the number of his latest invitation (a
    // lapse that is not the latest's does nothing). One free seat is kept for each, but never
    // one the running game waits for.
    QHash<QString, int> awaited;
    // A table the service keeps open for people with its computer players (their owner is one).
    bool kept = false;
    // Seats a player left in a running game: the game waits until somebody sits there.
    std::array<bool, 4> waiting{};
    // Counts the computer players' waits for this table; a wait that is no longer the latest
    // does nothing.
    int fillWait = 0;
    // The running removal vote: who asked, about whom, who said yes.
    QString voteBy, voteAbout;
    QSet<QString> voteYes;

    int players() const;
    // The first seat nobody holds and no dropped player waits for; -1 when none.
    int freeSeat() const;
    // Seats nobody holds and no dropped player waits for.
    int freeSeats() const;
    // The free seats the service's computer players may take: every seat the running game waits
    // for (nobody's game waits on an invited client), and of the others all but one for each
    // open invitation.
    int seatsForComputers() const;
    int seatOf(const QString &nick) const;
    // The seat kept for nick after his drop while his time runs (now on the service's clock); -1
    // when none.
    int keptSeatOf(const QString &nick, int64_t now) const;
    // Whether nick may take the seat as it stands: 0, or sitrefusal::kTaken (somebody sits
    // there, or nick sits at another seat of the table: a nick holds one seat) or
    // sitrefusal::kKeptForDropped (its dropped player's time runs).
    uint8_t seatRefusal(int seat, const QString &nick) const;
    // A running game waits for a player at one of its seats.
    bool halted() const { return waiting[0] || waiting[1] || waiting[2] || waiting[3]; }
};

class RoomTables
{
public:
    static constexpr int kMaxTables = 255;

    // A new table with its owner at seat 0; none when every number is taken.
    ServiceTable *open(const QString &owner, const TableOptions &o);
    ServiceTable *table(uint8_t number);
    const ServiceTable *table(uint8_t number) const;
    // The table a nick sits at or watches (none when he is at no table).
    ServiceTable *tableOf(const QString &nick);
    void close(uint8_t number);
    int count() const { return int(m_tables.size()); }
    const std::map<uint8_t, ServiceTable> &all() const { return m_tables; }

private:
    std::map<uint8_t, ServiceTable> m_tables;
};

// The options a client asked for, each kept in its range; none when a value is out of range.
std::optional<TableOptions> tableOptionsFrom(const QByteArray &nineBytes);

// 0x59 for a user at a table (seat byte; the packed options for an owner). keptSeat: the seat
// the running game keeps for him after his drop, where he is listed as a player.
QByteArray nickListEntryAtTablePacket(const RoomUser &u, const ServiceTable &t, int keptSeat = -1);
QByteArray tableOpenedPacket(const ServiceTable &t);
QByteArray tableOpenedForMePacket(uint8_t table);
// The refusals of a sit-down, each in the form of its road: from the table list (0x07, the
// code in place of the seat) and from inside the table (0x0a, the code behind the refused
// flag). The client words them: 443 "Oturmak İstediğiniz Masa Kapanmış", 444 "Oturmak
// İstediğiniz Yere Sizden Önce Oturulmuş", 445 "Bağlantısı kopan oyuncunun gelmesi
// bekleniliyor" (inside the table only the last has words of its own).
namespace sitrefusal {
inline constexpr uint8_t kClosed = 5;
inline constexpr uint8_t kTaken = 6;
inline constexpr uint8_t kKeptForDropped = 8;
inline constexpr uint8_t kInsideOther = 0;
inline constexpr uint8_t kInsideKeptForDropped = 1;
} // namespace sitrefusal

// 0x07: accepted (seat below 5) or refused (a sitrefusal code from 5 on).
// cameras: per seat, 1 when that player's camera is open to the table; gifts: per seat, the
// gift shown there.
QByteArray sitDownAnswerPacket(uint8_t table, uint8_t seatOrCode, const std::array<uint8_t, 4> &cameras = {},
                               const std::array<uint8_t, 4> &gifts = {});
// back: the player came back in time to the seat his drop left (every client gives him the
// leave penalty back on it).
QByteArray playerSatDownPacket(const QString &nick, uint8_t table, uint8_t seat, bool back = false);
// The answer to a watch request: refused (no table), or the table, whose turn it is in a running
// game (turn, a seat 0 to 3), the gifts and whether a game runs.
QByteArray watchAnswerPacket(const ServiceTable *t, uint8_t turn = 0);
// To the room: a player left a table. A client takes the leave penalty from a member who sat
// at a table with points whenever the packet names a table; table 0 says the leave cost nothing
// (the clients find the table in their lists).
QByteArray playerLeftTablePacket(uint8_t table, const QString &nick, const QString &newOwner);
// To the leaver: he left the table; halfPlayed: he left a running game half-played at a table
// with points (a member's client takes the leave penalty on it).
QByteArray leftTablePacket(bool halfPlayed, const QString &newOwner);
QByteArray tableOptionPacket(uint8_t table, uint8_t option, uint8_t value);
QByteArray invitationPacket(const QString &from, const ServiceTable &t);
QByteArray invitationRefusedPacket(const QString &nick);
QByteArray putOffTablePacket();
// 0x0f: status, nick, the raw line (five style characters, then the text).
QByteArray tableChatPacket(uint8_t status, const QString &nick, const QByteArray &rawLine);
// The style characters of a table chat line: bold and italic digits, then red, green, blue.
QByteArray tableChatStyle(bool bold, bool italic, Argb colour);
// 0x0a: accepted (the seat, four camera bytes, not running, turn 0, eight gift bytes) or
// refused (0, the refusal's inside code and the camera bytes).
QByteArray inTableSitDownAnswerPacket(std::optional<uint8_t> seat, const std::array<uint8_t, 4> &gifts = {},
                                      uint8_t refusal = sitrefusal::kInsideOther);
// 0x0b: a watcher of a table took one of its seats.
QByteArray playerChangedSeatPacket(const QString &nick, uint8_t table, uint8_t seat);
QByteArray voteQuestionPacket(const QString &about);
QByteArray voteAnswerPacket(uint8_t answer);
QByteArray votedOffPacket();
// 0x29: the table, each seat's score, each seat's won flag (1 won).
QByteArray newScoresPacket(uint8_t table, const std::array<int32_t, 4> &scores, const std::array<bool, 4> &won);
QByteArray animationPacket(uint8_t number, const QString &nick);
// Extended 0/7: the gift's kind, the sender, the receiver's seat.
QByteArray giftPacket(uint8_t kind, const QString &from, uint8_t seat);
// The price of a gift kind in extra points (0 for a kind that does not exist).
int32_t giftPrice(uint8_t kind);

} // namespace localsvc
