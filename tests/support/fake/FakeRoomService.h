#pragma once

// The fake service's room traffic on 127.0.0.1: the game server's handshake (key announcement,
// connection kind 0xE3, login challenge 0x54), then the login answer (0xEE with the nick and the
// room list), the room population on a room entry (0x56, one 0x59 per user, 0x5A, then the
// scripted joins and leaves), and private messages: each one is echoed to its sender and
// relayed to the target when the target is connected here. Every frame is recorded.
//
// Packets are written with the fake's own byte helpers from the service's layouts; the shared
// placeholder constants come from the protocol headers, as the real server shares them.

#include "tests/support/fake/FakeServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace fake {

// Byte helpers of hand-written layouts: [len:1] text, Int32.
void putText(Bytes &b, const std::string &s);
void putRawText(Bytes &b, const Bytes &s);
void putI32le(Bytes &b, int32_t v);

// One game-room user of the nick list (0x59 layout of a game room).
struct FakeRoomUser
{
    std::string nick;
    uint8_t opNo = 0;
    uint8_t flags = 0;  // 0x01 sound, 0x02 camera, 0x10 no private, 0x20 player, 0x40 table owner
    uint8_t table = 0;  // 0: at no table
    uint8_t seat = 0;
    int32_t points = 1000;
    Bytes tableOptions; // after the record, for owners at a table (bits byte first)
};
Bytes nickListEntry(const FakeRoomUser &u);
Bytes joinPacket(const std::string &nick, uint8_t opNo);
Bytes leavePacket(uint8_t kind, const std::string &nick, const std::string &newOwner);

class FakeRoomService
{
public:
    FakeRoomService();
    ~FakeRoomService();

    bool listening() const { return m_server.listening(); }
    uint16_t port() const { return m_server.port(); }
    QString host() const { return m_server.host(); }

    // Configuration (before the client logs in / enters a room).
    void setLoginNick(const std::string &nick);       // the nick the login answer gives
    void setRooms(const std::vector<std::string> &rooms);
    void setRoomUsers(std::vector<FakeRoomUser> users);
    void setAfterListScript(std::vector<Bytes> payloads); // sent after 0x5A (joins, leaves...)

    // A private message from fromNick to the client of connection index (raw text as it
    // travels: "0", R, G, B, message).
    bool sendPrivate(size_t index, const std::string &fromNick, const Bytes &rawText);

    size_t connectionCount() const { return m_server.peerCount(); }
    FakePeerPtr connection(size_t index) const { return m_server.peer(index); }
    FakePeerPtr waitForConnection(size_t index, int timeoutMs) { return m_server.waitForPeer(index, timeoutMs); }
    // The payloads received on a connection whose first byte is code, in order.
    std::vector<Bytes> received(size_t index, uint8_t code) const;

private:
    void onFrame(FakePeer &peer, const DecodedFrame &frame);

    LoopbackServer m_server;
    mutable std::mutex m_lock;
    std::string m_loginNick = "ali";
    std::vector<std::string> m_rooms{"Oda1", "Oda2"};
    std::vector<FakeRoomUser> m_users;
    std::vector<Bytes> m_afterList;
    std::vector<std::pair<FakePeer *, std::string>> m_nicks; // connection -> logged-in nick
};

} // namespace fake
