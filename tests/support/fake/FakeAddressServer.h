#pragma once

// The fake service's address server.
//
// FakeAddressServer listens on a given loopback address and port (all of 127.0.0.0/8 is
// loopback on Linux, so three of them stand for the service's three address hosts) and sends
// every client the scripted bytes, written from the byte layout of the exchange: the ready
// byte 0xEA, the list markers 0xEB 0xEC, an Int32 count and the entries ([len:1] name,
// [len:1] host, Int32 port, Int32 connections, Int32 limit, UInt8 can-be-entered).

#include "tests/support/fake/FakeServer.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fake {

// One server entry of the address server's list.
struct AddressEntry
{
    std::string name; // bytes as sent
    std::string host;
    int32_t port = 0;
    int32_t connections = 0;
    int32_t limit = 0;
    uint8_t canEnter = 1;
};

// [len:1] text of single bytes.
void putByteString(Bytes &b, const std::string &text);
void putI32(Bytes &b, int32_t v);

// The whole reply of a list-sending address server. count overrides the entry count field.
Bytes addressReply(const std::vector<AddressEntry> &entries, uint8_t ready = 0xEA, uint8_t marker1 = 0xEB,
                   uint8_t marker2 = 0xEC, std::optional<int32_t> count = std::nullopt);

// A loopback port that nothing listens on right now (bound once, then released).
uint16_t unusedLoopbackPort();

class FakeAddressServer
{
public:
    // Listens on host:port (port 0: any free one). listening() tells whether the bind worked.
    FakeAddressServer(const QString &host, uint16_t port);
    ~FakeAddressServer();
    FakeAddressServer(const FakeAddressServer &) = delete;
    FakeAddressServer &operator=(const FakeAddressServer &) = delete;

    bool listening() const { return m_listenFd >= 0; }
    uint16_t port() const { return m_port; }
    QString host() const { return m_host; }

    // The bytes every new client gets (before it connects); empty: nothing is sent.
    void setReply(Bytes reply);
    // Close the connection once the reply is out (default: keep it open until the client closes).
    void setCloseAfterReply(bool close);
    size_t acceptedCount() const;
    FakePeerPtr peer(size_t index) const;

    void stop();

private:
    void acceptLoop();

    QString m_host;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    Bytes m_reply;
    bool m_closeAfterReply = false;
    std::vector<FakePeerPtr> m_peers;
};

} // namespace fake
