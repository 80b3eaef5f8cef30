/*
 * Turns accounts, room users, texts and colours into the byte arrays the game server sends, each
 * beginning with its command code. Records with a fixed field order go through PacketWriter, and
 * the order of the chained calls is the layout on the wire, so reordering them changes the packet.
 * The room-list packets append to a QByteArray by hand and share roomRun, which cleans and joins
 * the captions. A private line is made in two steps: privateRawText builds the coloured text, then
 * privateLinePacket wraps it.
 */
#include "tools/local_service/RoomPackets.h"

#include "tools/local_service/WireText.h"

#include "protocol/ProtocolConstants.h"

namespace localsvc {

namespace {

// Room captions travel in one comma-separated run ended by two bars.
QByteArray roomRun(const QStringList &rooms)
{
    // Each caption gets its comma in front, so "A" and "B" give ",A,B" and an empty list gives
    // nothing. The two bars are added by the callers.
    QByteArray run;
    for (const QString &r : rooms) {
        // A comma or bar inside a caption would split or end the run early, so both become spaces
        // before encoding.
        QString clean = r;
        clean.replace(QLatin1Char(','), QLatin1Char(' ')).replace(QLatin1Char('|'), QLatin1Char(' '));
        run += ',' + encodeText(clean);
    }
    return run;
}

} // namespace

// Operator number, addresses, computer name, flags, extra points and photo acceptance are not
// taken from the account; they keep RoomUser's defaults.
RoomUser roomUserOf(const Account &a)
{
    RoomUser u;
    u.nick = a.nick;
    u.avatar = a.avatar;
    u.points = a.points;
    u.played = a.played;
    u.won = a.won;
    u.fled = a.fled;
    u.paid = a.paid;
    u.gender = a.gender;
    // An age of 0 counts as not given: RoomUser's default of 30 stays, and likewise its default
    // city when the account's is empty.
    if (a.age)
        u.age = a.age;
    if (!a.city.isEmpty())
        u.city = a.city;
    return u;
}

QByteArray ownProfilePacket(const RoomUser &u)
{
    PacketWriter w(code::kOwnProfile);
    w.i32(u.points).u32(u.played).u32(u.won).u32(u.fled).text(u.ip);
    // The second zero is the no-public-chat flag, which is always sent as off here.
    w.u8(u.avatar).u8(0).u8(u.paid).u8(0).i32(u.extraPoints);
    return w.bytes();
}

QByteArray nickListEntryPacket(const RoomUser &u)
{
    PacketWriter w(code::kNickListEntry);
    w.text(u.nick).u8(u.opNo).text(u.localIp).text(u.computer).text(u.ip).u32(0);
    // The mask lets through only the sound, camera and no-private-messages bits (0x01, 0x02,
    // 0x10): flags of 0x17 go out as 0x13.
    w.u8(u.avatar).u8(u.flags & 0x13).u8(0); // at no table: no seat byte, no table options
    w.i32(u.points).u32(u.played).u32(u.won).u32(u.fled).u8(u.paid);
    return w.bytes();
}

QByteArray userJoinedPacket(const RoomUser &u)
{
    // The fields match nickListEntryPacket one for one; only the code differs.
    PacketWriter w(code::kUserJoined);
    w.text(u.nick).u8(u.opNo).text(u.localIp).text(u.computer).text(u.ip).u32(0);
    w.u8(u.avatar).u8(u.flags & 0x13).u8(0);
    w.i32(u.points).u32(u.played).u32(u.won).u32(u.fled).u8(u.paid);
    return w.bytes();
}

QByteArray userLeftPacket(const QString &nick, bool thrownOut, bool halfPlayed, const QString &newOwner)
{
    PacketWriter w(code::kUserLeft);
    // An empty newOwner is still written, so the packet has the same fields whether or not the
    // table changes hands.
    w.u8(thrownOut ? 1 : 0).u8(0).u8(halfPlayed ? 1 : 0).text(nick).text(newOwner);
    return w.bytes();
}

QByteArray roomNoticePacket(const QString &text)
{
    PacketWriter w(code::kRoomNotice);
    w.text(text);
    return w.bytes();
}

QByteArray serverMessagePacket(const QString &text)
{
    PacketWriter w(code::kServerMessage);
    w.text(text);
    return w.bytes();
}

QByteArray kickedFromRoomPacket()
{
    PacketWriter w(code::kKickedFromRoom);
    w.u32(0).u32(0);
    return w.bytes();
}

QByteArray spectatorJoinedPacket(const QString &nick, uint8_t table)
{
    PacketWriter w(code::kSpectatorJoined);
    w.text(nick).u8(table);
    return w.bytes();
}

QByteArray publicLinePacket(const QString &nick, const QString &text, Argb colour)
{
    PacketWriter w(code::kPublicMessage);
    w.u8(1).text(nick).text(text).u8(red(colour)).u8(green(colour)).u8(blue(colour));
    return w.bytes();
}

QByteArray heldBackPublicLinePacket(const QString &nick, const QString &text)
{
    // Unlike a delivered line, kind 3 carries no colour bytes after the text.
    return PacketWriter(code::kPublicMessage).u8(3).text(nick).text(text).bytes();
}

bool isPrivateNotice(const QByteArray &rawText)
{
    // The markers travel as code-page bytes, each its small code plus the offset.
    const auto marker = [](const auto &codes) {
        QByteArray m;
        for (const uint8_t c : codes)
            m.append(char(uint8_t(c + ProtocolConstants::kSmallCodeOffset)));
        return m;
    };
    // The three markers are built once, on the first call, and kept for later ones.
    static const QByteArray granted = marker(ProtocolConstants::kPermissionGrantedMarkerCodes);
    static const QByteArray revoked = marker(ProtocolConstants::kPermissionRevokedMarkerCodes);
    static const QByteArray blocked = marker(ProtocolConstants::kBlockedMarkerCodes);
    // The search covers the whole text because a private line begins with "0" and three colour
    // bytes, so a marker does not stand at its start.
    return rawText.contains(granted) || rawText.contains(revoked) || rawText.contains(blocked);
}

QByteArray privateLinePacket(uint8_t status, bool ownEcho, const QString &nick, const QByteArray &rawText)
{
    PacketWriter w(code::kPrivateMessage);
    // The text is already in wire bytes, so it goes through rawText and is not encoded a second
    // time.
    w.u8(status).u8(ownEcho ? 1 : 0).text(nick).rawText(rawText);
    return w.bytes();
}

QByteArray privateRawText(Argb colour, const QString &message)
{
    // This is the digit character, not a zero byte. A colour part of 0 does add a zero byte, so
    // the result must be handled by its size, not as a C string.
    QByteArray raw("0");
    raw.append(char(red(colour)));
    raw.append(char(green(colour)));
    raw.append(char(blue(colour)));
    raw.append(encodeText(message));
    return raw;
}

QByteArray loginAcceptedPacket(const QString &nick, const QStringList &rooms)
{
    QByteArray p(1, char(code::kLoginAccepted));
    QString n = nick;
    // Separators are removed from the nick, not turned into spaces as in captions: "a,b" with room
    // "X" gives "ab,X||". The comma after the nick is the one roomRun puts before its first
    // caption.
    n.remove(QLatin1Char(',')).remove(QLatin1Char('|'));
    p += encodeText(n) + roomRun(rooms) + "||";
    return p;
}

QByteArray rightsAndRoomListPacket(uint8_t opNo, uint8_t paid, const QStringList &rooms)
{
    QByteArray p(1, char(code::kRightsAndRoomList));
    p.append(char(opNo)).append(char(paid));
    // No nick comes before the captions here, so mid(1) drops the leading comma; with no rooms
    // only the two bars follow.
    p += roomRun(rooms).mid(1) + "||";
    return p;
}

QByteArray paidUntilPacket(bool justBecame, const QString &date)
{
    return PacketWriter(code::kExtended).u8(0).u8(code::kPaidUntil).u8(justBecame ? 1 : 0).text(date).bytes();
}

QByteArray otherRoomsPacket(const QStringList &rooms)
{
    QByteArray p(1, char(code::kOtherRooms));
    p += roomRun(rooms).mid(1) + "||";
    return p;
}

QByteArray serverTimePacket(const QDateTime &now)
{
    // Local wall-clock time as a day count with the day's fraction.
    const QDateTime local = now.toLocalTime();
    // The epoch count is in UTC, so the zone's offset is added to make the division below yield
    // local days.
    const qint64 localMs = local.toMSecsSinceEpoch() + qint64(local.offsetFromUtc()) * 1000;
    // 25569 is the number of days from 30 December 1899 to 1 January 1970; local noon on that day
    // gives 25569.5.
    const double days = 25569.0 + double(localMs) / 86400000.0;
    PacketWriter w(code::kServerTime);
    w.f64(days);
    return w.bytes();
}

QByteArray registrationRecordPacket(const Account &a)
{
    PacketWriter w(code::kRegistrationRecord);
    w.text(a.firstName).text(a.surname).text(a.nick).u8(a.age).u8(a.gender).text(a.city).text(a.email).text(a.password);
    return w.bytes();
}

QByteArray codeBytePacket(uint8_t c, uint8_t value)
{
    PacketWriter w(c);
    w.u8(value);
    return w.bytes();
}

// ---- Profiles and the private-message refusal ----

QByteArray profilePacket(const ProfileAnswer *a)
{
    PacketWriter w(code::kProfile);
    if (!a)
        return w.u8(0).bytes();
    w.u8(1).text(a->nick).u8(a->gender).u8(a->age).text(a->city);
    w.i32(a->views).i32(a->extraPoints).i32(a->likes).i32(a->dislikes).u8(a->liked);
    // The length goes first because the picture's bytes can have any value, zero included; an
    // empty picture sends length 0 and nothing more.
    w.i32(int32_t(a->picture.size()));
    for (char c : a->picture)
        w.u8(uint8_t(c));
    return w.bytes();
}

QByteArray privateRefusalPacket(const QString &nick, bool refuses)
{
    return PacketWriter(code::kPrivateRefusal).u8(refuses ? 1 : 0).text(nick).bytes();
}

} // namespace localsvc
