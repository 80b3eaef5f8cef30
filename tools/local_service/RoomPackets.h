#pragma once

// The packets of the local service's game server, built with the service's own writer from the
// byte layouts of the room and game connection (101 Dedo forms): command codes, the user record
// of the nick list, and one builder per packet the service sends. Pure functions.

#include "tools/local_service/Accounts.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace localsvc {

namespace code {
inline constexpr uint8_t kExtended = 0x00;
inline constexpr uint8_t kQuickPlay = 0x02; // sub-code of the common extended family
inline constexpr uint8_t kConnectionKind = 0xE3;
inline constexpr uint8_t kChallenge = 0x54;
inline constexpr uint8_t kChallengeAnswer = 0x55;
inline constexpr uint8_t kKeepAlive = 0xBC;
inline constexpr uint8_t kGuestLogin = 0xDE;
inline constexpr uint8_t kRegisteredLogin = 0x6F;
inline constexpr uint8_t kUpdateLogin = 0xF3;
inline constexpr uint8_t kLoginAccepted = 0xEE;
inline constexpr uint8_t kLoginRefused = 0xE2;
// A member's login answer: his operator level and paid kind, then the room list.
inline constexpr uint8_t kRightsAndRoomList = 0xA9;
// The room's public chat window opened (1) or closed (0) on the client.
inline constexpr uint8_t kPublicChatState = 0xF5;
// The device number the client reports after each login (two texts); nothing answers it.
inline constexpr uint8_t kDeviceNumber = 0x5E;
// Sub-code of the common extended family: the paid membership's end date.
inline constexpr uint8_t kPaidUntil = 0x00;
inline constexpr uint8_t kServerTime = 0x73;
inline constexpr uint8_t kSignUp = 0xF2;
inline constexpr uint8_t kSignUpWithPassword = 0xF1;
inline constexpr uint8_t kRegistrationResult = 0xFB;
inline constexpr uint8_t kRegistrationRecord = 0xFA;
inline constexpr uint8_t kPasswordReminder = 0xC2;
inline constexpr uint8_t kPasswordReminderResult = 0xC0;
inline constexpr uint8_t kNickReminder = 0x4F;
inline constexpr uint8_t kNickReminderResult = 0x50;
inline constexpr uint8_t kRoomEntry = 0x63;
inline constexpr uint8_t kMoveToRoom = 0x4A;
inline constexpr uint8_t kOwnProfile = 0x56;
inline constexpr uint8_t kNickListEntry = 0x59;
inline constexpr uint8_t kNickListEnd = 0x5A;
inline constexpr uint8_t kUserJoined = 0x61;
inline constexpr uint8_t kUserLeft = 0xE1;
inline constexpr uint8_t kRoomFull = 0xA1;
inline constexpr uint8_t kPublicMessage = 0xA7;
inline constexpr uint8_t kPrivateMessage = 0xF8;
inline constexpr uint8_t kTypingState = 0xA5;
inline constexpr uint8_t kOtherRooms = 0x48;
inline constexpr uint8_t kRoomNotice = 0xA6;
// A notice of the server to one client (a refused request): shown over every open dialog.
inline constexpr uint8_t kServerMessage = 0xC3;
inline constexpr uint8_t kKickedFromRoom = 0x44;
inline constexpr uint8_t kSpectatorJoined = 0x0E;
// Profiles, likes and the private-message refusal.
inline constexpr uint8_t kProfile = 0x2E;
inline constexpr uint8_t kPrivateRefusal = 0xA3;
// A block or its end: from the blocker a text ("1" or "0", the nick), to the nick the state and
// the blocker's nick.
inline constexpr uint8_t kBlockState = 0x2A;
inline constexpr uint8_t kLike = 0x0A; // sub-code of the common extended family
} // namespace code

// A colour as 0xAARRGGBB; only red, green and blue travel.
using Argb = uint32_t;
constexpr Argb argb(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
constexpr uint8_t red(Argb c) { return uint8_t(c >> 16); }
constexpr uint8_t green(Argb c) { return uint8_t(c >> 8); }
constexpr uint8_t blue(Argb c) { return uint8_t(c); }

// One person of a game room as the nick list carries him.
struct RoomUser
{
    QString nick;
    uint8_t opNo = 0;
    QString localIp = QStringLiteral("192.168.1.10");
    QString computer = QStringLiteral("PC");
    QString ip = QStringLiteral("127.0.0.1");
    uint8_t avatar = 1;
    uint8_t flags = 0x01; // 0x01 sound, 0x02 camera, 0x10 no private messages
    int32_t points = 0;
    uint32_t played = 0, won = 0, fled = 0;
    uint8_t paid = 0;
    int32_t extraPoints = 0;
    // What a chat room's record carries besides: gender (1 female), age, city, photo acceptance.
    uint8_t gender = 0;
    uint8_t age = 30;
    QString city = QStringLiteral("İstanbul");
    uint8_t photos = 1;
};

RoomUser roomUserOf(const Account &a);

// 0x56: points, games played, won and fled, address, avatar, one unused byte, paid kind, the
// no-public-chat flag, extra points.
QByteArray ownProfilePacket(const RoomUser &u);
// 0x59 for a user at no table.
QByteArray nickListEntryPacket(const RoomUser &u);
// 0x61, the short form of the record.
QByteArray userJoinedPacket(const RoomUser &u);
// 0xE1: kind (1 thrown out, 0 left), an unused byte, the unfinished-game flag, nick, new owner.
// halfPlayed: his connection dropped in his table's running game, whose seat now waits for him
// (every client keeps the seat for him); newOwner: his table's owner from now on.
QByteArray userLeftPacket(const QString &nick, bool thrownOut = false, bool halfPlayed = false,
                          const QString &newOwner = QString());
// 0xA6: a notice to the room (the text with its length byte).
QByteArray roomNoticePacket(const QString &text);
// 0xC3: the server's notice to one client (the text with its length byte); the dialogs of a
// pending request close before it is shown.
QByteArray serverMessagePacket(const QString &text);
// 0x44: the receiver is thrown out of the room (eight bytes the client skips).
QByteArray kickedFromRoomPacket();
// 0x0E: someone watches a table (nick, table number).
QByteArray spectatorJoinedPacket(const QString &nick, uint8_t table);
// 0xA7, a delivered line: kind 1, nick, text, red, green, blue.
QByteArray publicLinePacket(const QString &nick, const QString &text, Argb colour);
// 0xA7 kind 3, a line held back ("iletilmedi( filtre )"): nick, text, told to its writer alone.
QByteArray heldBackPublicLinePacket(const QString &nick, const QString &text);
// 0xF8: delivery status, own-echo flag, nick, the raw text as it travels.
QByteArray privateLinePacket(uint8_t status, bool ownEcho, const QString &nick, const QByteArray &rawText);
// The delivery status of a private line held back ("iletilmedi( filtre )"), told to its writer.
inline constexpr uint8_t kPrivateLineHeldBack = 3;
// The raw text of a private line holds one of the three notices the clients send each other
// (permission granted, permission revoked, blocked): the program's own, not a typed line.
bool isPrivateNotice(const QByteArray &rawText);
// The raw text of a private line: "0", red, green and blue as characters, the message.
QByteArray privateRawText(Argb colour, const QString &message);
// 0xEE: the nick, a comma, the room captions separated by commas, two bars (no length field).
QByteArray loginAcceptedPacket(const QString &nick, const QStringList &rooms);
// 0xA9: the operator level, the paid kind, the room captions separated by commas and two bars.
QByteArray rightsAndRoomListPacket(uint8_t opNo, uint8_t paid, const QStringList &rooms);
// The common extended family's end-date answer: the just-became flag, the date as text.
QByteArray paidUntilPacket(bool justBecame, const QString &date);
// 0x48: the room captions separated by commas and two bars.
QByteArray otherRoomsPacket(const QStringList &rooms);
// The game's server-time packet: the moment as a day count from 30 December 1899.
QByteArray serverTimePacket(const QDateTime &now);
// 0xFA: first name, surname, nick, age, gender, city, e-mail, password.
QByteArray registrationRecordPacket(const Account &a);
// One nick's profile as the 0x2e answer carries it (101 Dedo: the newer protocol's fields).
struct ProfileAnswer
{
    QString nick;
    uint8_t gender = 0; // 1 female
    uint8_t age = 0;
    QString city;
    int32_t views = 0, extraPoints = 0, likes = 0, dislikes = 0;
    uint8_t liked = 2; // 1 liked, 0 disliked, other: neither
    QByteArray picture;
};
// 0x2e: found 1, nick, gender, age, city, views, extra points, likes, dislikes, the asker's like,
// the picture's length and bytes; found 0 alone for an unknown nick.
QByteArray profilePacket(const ProfileAnswer *a);
// 0xa3: the refusal flag (raw byte in 101 Dedo) and the nick.
QByteArray privateRefusalPacket(const QString &nick, bool refuses);

// A packet of a code and one byte.
QByteArray codeBytePacket(uint8_t code, uint8_t value);

} // namespace localsvc
