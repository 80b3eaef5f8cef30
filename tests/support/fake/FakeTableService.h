#pragma once

// The fake service's table side on 127.0.0.1: a game server (raw key announcement, 0xE3 ->
// login challenge 0x54) that gives each connection a nick in connection order and answers the
// table and lobby requests with its own byte layouts (101 Dedo forms: four seats, gift pairs):
//   0x01 open a table      -> 0x02 (table) to the opener, 0x03 (owner, table, options) to all
//   0x06 sit down          -> 0x07 to the sitter (accepted, or code 6 when the seat is taken),
//                             0x08 (nick, table, seat, not running) to all
//   0x0c watch             -> 0x0d (accepted, table, seat 0, gift pairs, not running)
//   0x14 start             -> 0x29 new scores of the table to all (1500 + 10 x seat, seat 0 wins)
//   0x04 leave             -> 0x04 (0, 1, nick) to the leaver, 0x05 (table, nick, "") to the others
//   0x40 / 0x58            -> 0x49 / 0x5c with every connected nick
//   0x32                   -> 0x33 with the other nicks
//   0x48                   -> 0x48 "Oda1,Oda2||"
//   0xbb frame to watchers -> 0xbb (sender nick, size, bytes) to each watcher named
//   0xc5 camera state      -> 0xc5 (0x01 or 0x00 + sender nick) to the others
// Every frame is recorded per connection.

#include "tests/support/fake/FakeServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace fake {

class FakeTableService
{
public:
    // Nicks handed out in connection order ("oyuncuN" beyond the list).
    explicit FakeTableService(std::vector<std::string> nicks);
    ~FakeTableService();

    bool listening() const { return m_server.listening(); }
    uint16_t port() const { return m_server.port(); }
    QString host() const { return m_server.host(); }

    FakePeerPtr waitForConnection(size_t index, int timeoutMs) { return m_server.waitForPeer(index, timeoutMs); }
    // The nick of a table's seat ("" when free).
    std::string seat(uint8_t table, uint8_t seatNo) const;

private:
    struct Table
    {
        std::string owner;
        std::string seats[4];
    };
    void onFrame(FakePeer &peer, const Bytes &payload);
    void toAll(const Bytes &payload);
    std::string nickOf(const FakePeer &peer) const;
    FakePeerPtr peerOf(const std::string &nick) const;

    LoopbackServer m_server;
    mutable std::mutex m_lock;
    std::vector<std::string> m_nicks;
    std::vector<std::pair<const FakePeer *, std::string>> m_peerNicks;
    std::map<uint8_t, Table> m_tables;
    uint8_t m_nextTable = 1;
};

} // namespace fake
