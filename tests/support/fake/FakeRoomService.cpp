/*
 * Plays a room service for several connections at once: it answers the connection kind with a
 * challenge, a login with the room list, and a room entry with a profile, the users and a scripted
 * tail. Private messages are echoed to the sender and relayed to the connection that logged in
 * under the target nick. The setters and the frame handler share the script and the nick table
 * under m_lock; the handler copies what it needs and sends after letting the lock go. The free
 * functions build the packets, which tests can also put in the script.
 */
#include "tests/support/fake/FakeRoomService.h"

#include "tests/support/fake/FakeGameServer.h"

#include <algorithm>

namespace fake {

namespace {

constexpr uint8_t kConnectionKind = 0xE3;
constexpr uint8_t kChallenge = 0x54;
constexpr uint8_t kGuestLogin = 0xDE;
constexpr uint8_t kRegisteredLogin = 0x6F;
constexpr uint8_t kLoginAccepted = 0xEE;
constexpr uint8_t kRoomEntry = 0x63;
constexpr uint8_t kOwnProfile = 0x56;
constexpr uint8_t kListEnd = 0x5A;
constexpr uint8_t kPrivate = 0xF8;

// A [len:1] text read from a payload at pos; false when it does not fit.
bool takeText(const Bytes &p, size_t &pos, Bytes &out)
{
    if (pos >= p.size())
        return false;
    const size_t n = p[pos];
    // The length byte and its n bytes must both fit; otherwise pos and out stay as they were.
    if (pos + 1 + n > p.size())
        return false;
    out.assign(p.begin() + long(pos + 1), p.begin() + long(pos + 1 + n));
    pos += 1 + n;
    return true;
}

// The nick of a login payload: 0xDE carries it after the fixed-70 version, 0x6F first.
std::string loginNick(const Bytes &p)
{
    // The index of the nick's length byte. After 0xDE come a length byte and 70 version bytes, so
    // it is 1 + 71 = 72; after 0x6F it is 1.
    const size_t at = p[0] == kGuestLogin ? 1 + 71 : 1;
    if (at >= p.size())
        return {};
    // A longer nick is cut to its first 15 bytes rather than refused. An empty result makes
    // onFrame fall back to m_loginNick.
    const size_t n = std::min<size_t>(p[at], 15);
    if (at + 1 + n > p.size())
        return {};
    return std::string(p.begin() + long(at + 1), p.begin() + long(at + 1 + n));
}

} // namespace

void putText(Bytes &b, const std::string &s)
{
    // One byte holds the length, so the text must not be longer than 255 bytes.
    b.push_back(uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

void putRawText(Bytes &b, const Bytes &s)
{
    b.push_back(uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

void putI32le(Bytes &b, int32_t v)
{
    putU32(b, uint32_t(v));
}

// The entry's length varies with the user: the seat byte is there only at a table, and the table
// options only when flag 0x40 is set as well. At table 0 the points follow the table byte
// directly.
Bytes nickListEntry(const FakeRoomUser &u)
{
    Bytes b{0x59};
    putText(b, u.nick);
    b.push_back(u.opNo);
    putText(b, "10.1.1.1");
    putText(b, "PC");
    putText(b, "81.2.3.4");
    putU32(b, 0);
    b.push_back(5); // avatar
    b.push_back(u.flags);
    b.push_back(u.table);
    if (u.table != 0)
        b.push_back(u.seat);
    putI32le(b, u.points);
    putU32(b, 3);
    putU32(b, 2);
    putU32(b, 0);
    b.push_back(0);
    if ((u.flags & 0x40) && u.table != 0)
        b.insert(b.end(), u.tableOptions.begin(), u.tableOptions.end());
    return b;
}

// Lays its fields out in the order of nickListEntry, with fixed values for all but the nick and
// opNo.
Bytes joinPacket(const std::string &nick, uint8_t opNo)
{
    Bytes b{0x61};
    putText(b, nick);
    b.push_back(opNo);
    putText(b, "10.1.1.2");
    putText(b, "PC2");
    putText(b, "81.2.3.5");
    putU32(b, 0);
    b.push_back(9);
    b.push_back(0x01);
    // Table 0, so no seat byte follows and the points come next.
    b.push_back(0);
    putI32le(b, 1300);
    putU32(b, 1);
    putU32(b, 1);
    putU32(b, 0);
    b.push_back(0);
    return b;
}

// With no new owner the last text is empty and still takes its one zero length byte.
Bytes leavePacket(uint8_t kind, const std::string &nick, const std::string &newOwner)
{
    Bytes b{0xE1, kind, 0, 0};
    putText(b, nick);
    putText(b, newOwner);
    return b;
}

FakeRoomService::FakeRoomService()
{
    m_server.setOnAccept([this](FakePeer &peer) {
        Framing f;
        f.width = LengthWidth::Four;
        f.numbered = true;
        // The announcement's size: 0xED, the length byte and 32 key characters.
        f.rawPrefix = 34;
        f.keyFromPrefix = [](const Bytes &prefix) -> std::optional<AesKey> {
            auto key = FakeGameServer::keyFromAnnouncement(prefix);
            if (!key)
                return std::nullopt;
            return keyFromText(QString::fromLatin1(key->data(), qsizetype(key->size())));
        };
        peer.setFraming(f);
        peer.setOnFrame([this](FakePeer &p, const DecodedFrame &frame) { onFrame(p, frame); });
    });
}

FakeRoomService::~FakeRoomService()
{
    // Stopped before the members are destroyed, because the handlers reach the lock and the script
    // through this.
    m_server.stop();
}

// Used only for a login whose payload yields no nick.
void FakeRoomService::setLoginNick(const std::string &nick)
{
    std::lock_guard lock(m_lock);
    m_loginNick = nick;
}

void FakeRoomService::setRooms(const std::vector<std::string> &rooms)
{
    std::lock_guard lock(m_lock);
    m_rooms = rooms;
}

// Read at each room entry, so a change shows from the next entry on and sends nothing to users
// already in.
void FakeRoomService::setRoomUsers(std::vector<FakeRoomUser> users)
{
    std::lock_guard lock(m_lock);
    m_users = std::move(users);
}

void FakeRoomService::setAfterListScript(std::vector<Bytes> payloads)
{
    std::lock_guard lock(m_lock);
    m_afterList = std::move(payloads);
}

// index picks the connection. The result is false when there is no such connection, otherwise what
// sendFrame reports.
bool FakeRoomService::sendPrivate(size_t index, const std::string &fromNick, const Bytes &rawText)
{
    FakePeerPtr p = m_server.peer(index);
    if (!p)
        return false;
    // The second zero is the own-echo flag, which is 1 in the echo onFrame sends.
    Bytes b{kPrivate, 0, 0};
    putText(b, fromNick);
    putRawText(b, rawText);
    return p->sendFrame(b);
}

std::vector<Bytes> FakeRoomService::received(size_t index, uint8_t code) const
{
    std::vector<Bytes> out;
    FakePeerPtr p = m_server.peer(index);
    if (!p)
        return out;
    // Frames that did not decode or carry no payload are skipped, so reading payload[0] is within
    // bounds.
    for (const DecodedFrame &f : p->frames())
        if (f.decoded && !f.payload.empty() && f.payload[0] == code)
            out.push_back(f.payload);
    return out;
}

void FakeRoomService::onFrame(FakePeer &peer, const DecodedFrame &frame)
{
    // The switch and loginNick both read p[0], so an empty payload must stop here.
    if (!frame.decoded || frame.payload.empty())
        return;
    const Bytes &p = frame.payload;
    switch (p[0]) {
    case kConnectionKind: {
        if (p.size() != 1)
            return;
        Bytes b{kChallenge};
        putText(b, "12345\\67");
        peer.sendFrame(b);
        return;
    }
    case kGuestLogin:
    case kRegisteredLogin: {
        std::string nick;
        std::vector<std::string> rooms;
        {
            std::lock_guard lock(m_lock);
            nick = loginNick(p);
            if (nick.empty())
                nick = m_loginNick;
            rooms = m_rooms;
            // A second login on the same connection adds another entry; the search in the private
            // case runs to the end, so the newest one wins.
            m_nicks.emplace_back(&peer, nick);
        }
        // Format 1: the nick, a comma, the rooms separated by commas, two "|".
        Bytes b{kLoginAccepted};
        // Nick "n1" with rooms "A" and "B" gives "n1,A,B||", sent without a length byte in front.
        std::string run = nick;
        for (const std::string &r : rooms)
            run += "," + r;
        run += "||";
        b.insert(b.end(), run.begin(), run.end());
        peer.sendFrame(b);
        return;
    }
    case kRoomEntry: {
        std::vector<FakeRoomUser> users;
        std::vector<Bytes> after;
        {
            std::lock_guard lock(m_lock);
            users = m_users;
            after = m_afterList;
        }
        // The room asked for is not looked at: every entry gets the same profile, users and
        // script, in this order, with 0x5A closing the list even when there are no users.
        Bytes prof{kOwnProfile};
        putI32le(prof, 1750);
        putU32(prof, 40);
        putU32(prof, 22);
        putU32(prof, 1);
        putText(prof, "81.2.3.4");
        prof.insert(prof.end(), {4, 0, 0, 0});
        putI32le(prof, 12);
        peer.sendFrame(prof);
        for (const FakeRoomUser &u : users)
            peer.sendFrame(nickListEntry(u));
        peer.sendFrame(Bytes{kListEnd});
        for (const Bytes &a : after)
            peer.sendFrame(a);
        return;
    }
    case kPrivate: {
        size_t pos = 1;
        Bytes target, text;
        // A message cut short is dropped without an echo.
        if (!takeText(p, pos, target) || !takeText(p, pos, text))
            return;
        std::string from;
        FakePeer *to = nullptr;
        {
            std::lock_guard lock(m_lock);
            const std::string t(target.begin(), target.end());
            // One pass finds both the sender's nick by connection and the target's connection by
            // nick.
            for (const auto &[peerPtr, n] : m_nicks) {
                if (peerPtr == &peer)
                    from = n;
                if (n == t)
                    to = peerPtr;
            }
        }
        // The echo to the sender: delivered, own-echo flag 1, the target's nick.
        Bytes echo{kPrivate, 0, 1};
        putRawText(echo, target);
        putRawText(echo, text);
        // Sent even when no connection has the target nick, so the sender sees the message as
        // delivered either way.
        peer.sendFrame(echo);
        // A message to oneself gets the echo alone, not a relay as well.
        if (to && to != &peer) {
            Bytes relay{kPrivate, 0, 0};
            putText(relay, from);
            putRawText(relay, text);
            to->sendFrame(relay);
        }
        return;
    }
    default:
        return;
    }
}

} // namespace fake
