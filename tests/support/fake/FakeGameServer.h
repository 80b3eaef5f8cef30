#pragma once

// The fake service's game server on 127.0.0.1: it takes the client's raw key announcement
// (0xED, [len:1] the scrambled key) off the stream, recovers the key with its own code, answers
// the connection-kind frame 0xE3 with the login challenge 0x54 and records every frame.

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/fake/FakeServer.h"

#include <mutex>
#include <optional>
#include <string>

namespace fake {

class FakeGameServer
{
public:
    FakeGameServer();
    ~FakeGameServer();

    bool listening() const { return m_server.listening(); }
    uint16_t port() const { return m_server.port(); }
    QString host() const { return m_server.host(); }

    // The challenge text sent after the connection-kind frame (default "12345\67").
    void setChallenge(const std::string &text);
    // The answer the fake computes itself for a challenge A\B (empty when there is none).
    static std::string expectedAnswer(const std::string &challenge);
    // The key text recovered from an announcement (nullopt when it is malformed).
    static std::optional<std::string> keyFromAnnouncement(const Bytes &prefix);

    size_t connectionCount() const { return m_server.peerCount(); }
    FakePeerPtr connection(size_t index) const { return m_server.peer(index); }
    FakePeerPtr waitForConnection(size_t index, int timeoutMs) { return m_server.waitForPeer(index, timeoutMs); }

private:
    LoopbackServer m_server;
    mutable std::mutex m_lock;
    std::string m_challenge = "12345\\67";
};

} // namespace fake
