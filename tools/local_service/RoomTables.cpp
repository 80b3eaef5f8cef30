/*
 * Keeps the bookkeeping for a room's tables and builds the packets that describe them. RoomTables
 * owns the ServiceTable objects by number and hands out pointers into its map; callers change a
 * table through such a pointer, and the packet builders only read the table or the values passed
 * in. The seat queries share two arrays: a name in seats means somebody sits there, a name in
 * dropped means the seat is held back for that player. Option bytes from a client go through
 * tableOptionsFrom before a table is opened with them.
 */
#include "tools/local_service/RoomTables.h"

#include <algorithm>

#include "tools/local_service/WireText.h"

#include <array>

namespace localsvc {

int ServiceTable::players() const
{
    int n = 0;
    for (const QString &s : seats)
        if (!s.isEmpty())
            ++n;
    return n;
}

int ServiceTable::freeSeat() const
{
    // Only the name in dropped counts here, not droppedUntil: a seat whose time has run out stays
    // blocked until that name is cleared.
    for (int i = 0; i < 4; ++i)
        if (seats[size_t(i)].isEmpty() && dropped[size_t(i)].isEmpty())
            return i;
    return -1;
}

// Adding players() to this can give less than 4. With two seated, one seat held for a dropped
// player and one empty, players() is 2 and this is 1.
int ServiceTable::freeSeats() const
{
    int n = 0;
    for (size_t i = 0; i < 4; ++i)
        if (seats[i].isEmpty() && dropped[i].isEmpty())
            ++n;
    return n;
}

int ServiceTable::seatsForComputers() const
{
    // An invitation keeps one of the seats the game does not wait for; a seat the running game
    // waits for is never kept for an invitation.
    int waited = 0, others = 0;
    for (size_t i = 0; i < 4; ++i)
        if (seats[i].isEmpty() && dropped[i].isEmpty())
            ++(waiting[i] ? waited : others);
    // The clamp stops surplus invitations from eating into the waited seats. With two waited
    // seats, one other free seat and two open invitations the result is 2 + max(0, 1 - 2) = 2.
    return waited + std::max(0, others - int(awaited.size()));
}

int ServiceTable::seatOf(const QString &nick) const
{
    // Free seats hold an empty string, so without the check on nick an empty one would match the
    // first free seat.
    for (int i = 0; i < 4; ++i)
        if (!nick.isEmpty() && seats[size_t(i)] == nick)
            return i;
    return -1;
}

int ServiceTable::keptSeatOf(const QString &nick, int64_t now) const
{
    // The comparison is strict: at the very moment droppedUntil is reached the seat is no longer
    // kept.
    for (int i = 0; i < 4; ++i)
        if (!nick.isEmpty() && dropped[size_t(i)] == nick && now < droppedUntil[size_t(i)])
            return i;
    return -1;
}

uint8_t ServiceTable::seatRefusal(int seat, const QString &nick) const
{
    // A nick holds one seat: one of his own here is all he gets (from the list he is told the
    // seat is taken, as he would be at his own).
    if (seat < 0 || seat > 3 || !seats[size_t(seat)].isEmpty() || seatOf(nick) >= 0)
        return sitrefusal::kTaken;
    // The range check above has to come first, since seat indexes the arrays. The dropped player
    // himself passes this test and gets 0 for his own kept seat.
    if (!dropped[size_t(seat)].isEmpty() && dropped[size_t(seat)] != nick)
        return sitrefusal::kKeptForDropped;
    return 0;
}

ServiceTable *RoomTables::open(const QString &owner, const TableOptions &o)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end with every number taken.
    for (int n = 1; n <= kMaxTables; ++n) {
        // The lowest unused number is taken, so numbers are reused: with tables 1, 2 and 4 open
        // the next one is 3.
        if (m_tables.count(uint8_t(n)))
            continue;
        ServiceTable t;
        t.number = uint8_t(n);
        t.owner = owner;
        t.seats[0] = owner;
        t.options = o;
        // Map nodes do not move, so the pointer stays valid while other tables open and close,
        // until close() is called for this number.
        return &m_tables.emplace(uint8_t(n), std::move(t)).first->second;
    }
    return nullptr;
}

ServiceTable *RoomTables::table(uint8_t number)
{
    auto it = m_tables.find(number);
    return it == m_tables.end() ? nullptr : &it->second;
}

const ServiceTable *RoomTables::table(uint8_t number) const
{
    auto it = m_tables.find(number);
    return it == m_tables.end() ? nullptr : &it->second;
}

// Looks at seats and watchers only; a name that stands just in dropped does not lead to its table.
ServiceTable *RoomTables::tableOf(const QString &nick)
{
    for (auto &[n, t] : m_tables)
        if (t.seatOf(nick) >= 0 || t.watchers.contains(nick))
            return &t;
    return nullptr;
}

void RoomTables::close(uint8_t number) { m_tables.erase(number); }

std::optional<TableOptions> tableOptionsFrom(const QByteArray &b)
{
    // The exact size makes the reads at 0 to 8 below safe from running past the end. The fields
    // game and seed are not read and keep their defaults.
    if (b.size() != 9)
        return std::nullopt;
    auto v = [&b](int i) { return uint8_t(b.at(i)); };
    TableOptions o;
    o.scored = v(0);
    o.partners = v(1);
    o.penalties = v(2);
    o.length = v(3);
    o.silentWatchers = v(4);
    o.openToWatchers = v(5);
    o.privateTable = v(6);
    o.pointLimit = v(7);
    o.noTalking = v(8);
    // The flags must be 0 or 1 because nickListEntryAtTablePacket shifts them into one byte. An
    // openToWatchers of 2 would set the silent watchers bit there.
    for (uint8_t f : {o.scored, o.partners, o.penalties, o.silentWatchers, o.openToWatchers, o.privateTable,
                      o.noTalking})
        if (f > 1)
            return std::nullopt;
    if (o.pointLimit > 3 || (o.length != 3 && o.length != 5 && o.length != 7 && o.length != 9 && o.length != 11))
        return std::nullopt;
    return o;
}

QByteArray nickListEntryAtTablePacket(const RoomUser &u, const ServiceTable &t, int keptSeat)
{
    // A dropped player is no longer found by seatOf, so the caller passes his kept seat. Any value
    // outside 0 to 3 falls back to the seat he really holds.
    const int seat = keptSeat >= 0 && keptSeat < 4 ? keptSeat : t.seatOf(u.nick);
    const bool player = seat >= 0;
    const bool owner = player && t.owner == u.nick;
    PacketWriter w(code::kNickListEntry);
    w.text(u.nick).u8(u.opNo).text(u.localIp).text(u.computer).text(u.ip).u32(0);
    // The mask clears 0x20 and 0x40 from the user's own flags, so these two bits follow from the
    // table alone. Flags of 0xFF become 0x13 for a watcher, 0x33 for a player and 0x73 for a
    // seated owner.
    w.u8(u.avatar).u8(uint8_t((u.flags & 0x13) | (player ? 0x20 : 0) | (owner ? 0x40 : 0)));
    // A watcher gets seat byte 0 just like the player at seat 0; the 0x20 bit before it tells them
    // apart.
    w.u8(t.number).u8(uint8_t(player ? seat : 0));
    w.i32(u.points).u32(u.played).u32(u.won).u32(u.fled).u8(u.paid);
    if (owner) {
        const TableOptions &o = t.options;
        // Bits from the lowest: watchers, silent watchers, scored, partners, penalties, private.
        const uint8_t bits = uint8_t(o.openToWatchers | o.silentWatchers << 1 | o.scored << 2 | o.partners << 3 |
                                     o.penalties << 4 | o.privateTable << 5);
        // With the default options bits is 1 + 4 + 16 = 21 (open to watchers, scored, penalties).
        // These five bytes follow only for an owner, so the entry's length depends on the 0x40
        // bit.
        w.u8(bits).u8(o.length).u8(t.started ? 1 : 0).u8(o.pointLimit).u8(o.noTalking);
    }
    return w.bytes();
}

QByteArray tableOpenedPacket(const ServiceTable &t)
{
    const TableOptions &o = t.options;
    PacketWriter w(code::kTableOpened);
    w.text(t.owner).u8(t.number);
    // The nine option bytes go out in the same order in which tableOptionsFrom reads them.
    w.u8(o.scored).u8(o.partners).u8(o.penalties).u8(o.length);
    w.u8(o.silentWatchers).u8(o.openToWatchers).u8(o.privateTable).u8(o.pointLimit).u8(o.noTalking);
    return w.bytes();
}

QByteArray tableOpenedForMePacket(uint8_t table) { return codeBytePacket(code::kTableOpenedForMe, table); }

namespace {
// One pair per seat: the gift shown there, then a byte the client does not read.
void writeGifts(PacketWriter &w, const std::array<uint8_t, 4> &gifts)
{
    for (uint8_t g : gifts)
        w.u8(g).u8(0);
}
} // namespace

QByteArray sitDownAnswerPacket(uint8_t table, uint8_t seatOrCode, const std::array<uint8_t, 4> &cameras,
                               const std::array<uint8_t, 4> &gifts)
{
    PacketWriter w(code::kSitDownAnswer);
    w.u8(table).u8(seatOrCode);
    for (uint8_t c : cameras)
        w.u8(c); // camera permissions, one per seat
    // A refusal such as kTaken (6) ends after the camera bytes; an accepted seat adds ten more,
    // two here and four gift pairs.
    if (seatOrCode < 5) {
        w.u8(0).u8(0); // not running, turn 0
        writeGifts(w, gifts);
    }
    return w.bytes();
}

QByteArray playerSatDownPacket(const QString &nick, uint8_t table, uint8_t seat, bool back)
{
    PacketWriter w(code::kPlayerSatDown);
    w.text(nick).u8(table).u8(seat).u8(back ? 1 : 0);
    return w.bytes();
}

QByteArray watchAnswerPacket(const ServiceTable *t, uint8_t turn)
{
    PacketWriter w(code::kWatchAnswer);
    if (!t) {
        w.u8(0);
        return w.bytes();
    }
    w.u8(1).u8(t->number).u8(turn);
    writeGifts(w, t->gifts);
    w.u8(t->started ? 1 : 0);
    return w.bytes();
}

QByteArray playerLeftTablePacket(uint8_t table, const QString &nick, const QString &newOwner)
{
    PacketWriter w(code::kPlayerLeftTable);
    w.u8(table).text(nick).text(newOwner);
    return w.bytes();
}

QByteArray leftTablePacket(bool halfPlayed, const QString &newOwner)
{
    PacketWriter w(code::kLeaveTable);
    w.u8(halfPlayed ? 1 : 0).u8(1).text(newOwner);
    return w.bytes();
}

QByteArray newScoresPacket(uint8_t table, const std::array<int32_t, 4> &scores, const std::array<bool, 4> &won)
{
    PacketWriter w(code::kNewScores);
    w.u8(table);
    // All four scores come before the first won flag; the two are not interleaved by seat.
    for (int32_t s : scores)
        w.i32(s);
    for (bool k : won)
        w.u8(k ? 1 : 0);
    return w.bytes();
}

QByteArray tableOptionPacket(uint8_t table, uint8_t option, uint8_t value)
{
    PacketWriter w(code::kTableOption);
    w.u8(table).u8(option).u8(value);
    return w.bytes();
}

QByteArray invitationPacket(const QString &from, const ServiceTable &t)
{
    // Half-played as the table list draws it: a started game with a free seat (a seat kept for
    // a dropped player shows free there too). A full table's running game is not one.
    const bool halfPlayed = t.started && t.players() < int(t.seats.size());
    PacketWriter w(code::kInvite);
    w.text(from).u8(t.number).u8(uint8_t(t.players())).u8(halfPlayed ? 1 : 0).u8(t.options.privateTable);
    return w.bytes();
}

QByteArray invitationRefusedPacket(const QString &nick)
{
    PacketWriter w(code::kInvitationRefused);
    w.text(nick);
    return w.bytes();
}

QByteArray putOffTablePacket() { return QByteArray(1, char(code::kPutOffTable)); }

QByteArray tableChatPacket(uint8_t status, const QString &nick, const QByteArray &rawLine)
{
    PacketWriter w(code::kTableChat);
    w.u8(status).text(nick).rawText(rawLine);
    return w.bytes();
}

QByteArray tableChatStyle(bool bold, bool italic, Argb colour)
{
    QByteArray b;
    b.append(bold ? '1' : '0').append(italic ? '1' : '0');
    // The top byte of the colour is dropped: 0xFF102030 gives 0x10, 0x20, 0x30. With the two
    // digits this makes the five characters that precede the text.
    b.append(char((colour >> 16) & 0xFF)).append(char((colour >> 8) & 0xFF)).append(char(colour & 0xFF));
    return b;
}

QByteArray inTableSitDownAnswerPacket(std::optional<uint8_t> seat, const std::array<uint8_t, 4> &gifts,
                                      uint8_t refusal)
{
    PacketWriter w(code::kSitInTableAnswer);
    // The first byte tests whether a seat is present, not its value, so seat 0 counts as accepted.
    // It is needed because seat 0 and kInsideOther are both sent as 0 in the second byte. When a
    // seat is given, refusal is ignored.
    w.u8(seat ? 1 : 0).u8(seat.value_or(refusal)).u8(0).u8(0).u8(0).u8(0);
    if (seat) {
        w.u8(0).u8(0);
        writeGifts(w, gifts);
    }
    return w.bytes();
}

QByteArray playerChangedSeatPacket(const QString &nick, uint8_t table, uint8_t seat)
{
    return PacketWriter(code::kPlayerChangedSeat).text(nick).u8(table).u8(seat).bytes();
}

QByteArray voteQuestionPacket(const QString &about) { return PacketWriter(code::kVoteKick).text(about).bytes(); }

QByteArray voteAnswerPacket(uint8_t answer) { return codeBytePacket(code::kVoteAnswer, answer); }

QByteArray votedOffPacket() { return QByteArray(1, char(code::kVotedOff)); }

QByteArray animationPacket(uint8_t number, const QString &nick)
{
    return PacketWriter(code::kAnimation).u8(number).text(nick).bytes();
}

QByteArray giftPacket(uint8_t kind, const QString &from, uint8_t seat)
{
    // kGift has the same value as kSitDownAnswer, 0x07; the two zero bytes in front keep a gift
    // from being read as a sit-down answer.
    return PacketWriter(0x00).u8(0).u8(code::kGift).u8(kind).text(from).u8(seat).bytes();
}

int32_t giftPrice(uint8_t kind)
{
    static constexpr std::array<int32_t, 5> kPrices{0, 30, 50, 60, 70}; // tea, simit, coffee, hamburger
    // The bound is checked before indexing: kind 4 costs 70, kind 5 gives 0. Kind 0 gives 0 as
    // well, so the price alone does not tell no gift from an unknown one.
    return kind < kPrices.size() ? kPrices[kind] : 0;
}

} // namespace localsvc
