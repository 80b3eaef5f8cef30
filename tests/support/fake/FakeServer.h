#pragma once

// Building blocks of the loopback fake service:
//  - FakePeer: the service's end of one connection. It records every receive (so the tests
//    see the read boundaries), optionally takes frames off the stream with the fake's own
//    codec, replies through handlers, sends scripted bytes, and can close gracefully or reset.
//  - LoopbackServer: a listening socket on 127.0.0.1 (or ::1) with an ephemeral port that
//    turns every accepted connection into a FakePeer configured the same way.
//  - makeRecordPair(): a local socket pair that keeps each write of one end as one record at
//    the other, for tests about write boundaries (a TCP stream may merge two writes).

#include "tests/support/fake/FakeCodec.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace fake {

// How a peer takes frames off its byte stream.
struct Framing
{
    LengthWidth width = LengthWidth::Four;
    bool numbered = true;  // the client's frames carry a UInt16 packet number first
    AesKey key{};
    size_t rawPrefix = 0;  // bytes before the first frame (a raw key announcement)
    // Turns the complete raw prefix into the key of the frames after it (optional). The peer's
    // own sends use that key too from then on.
    Deframer::KeyFromPrefix keyFromPrefix;
};

// Polls fn until it holds or timeoutMs passes, without an event loop (for fake-side state).
bool waitFor(const std::function<bool()> &fn, int timeoutMs);

class FakePeer : public std::enable_shared_from_this<FakePeer>
{
public:
    using DataHandler = std::function<void(FakePeer &, const uint8_t *, size_t)>;
    using FrameHandler = std::function<void(FakePeer &, const DecodedFrame &)>;

    // Takes ownership of a connected descriptor. Nothing runs until start().
    explicit FakePeer(int fd);
    ~FakePeer();
    FakePeer(const FakePeer &) = delete;
    FakePeer &operator=(const FakePeer &) = delete;

    // Configuration, before start().
    void setFraming(const Framing &f);
    void setOnData(DataHandler h);   // every receive, on the peer's thread
    void setOnFrame(FrameHandler h); // every frame taken off the stream, on the peer's thread
    void setScript(std::vector<Bytes> sends); // sent in order right after start()

    void start();

    // Sending, from any thread. False when the connection is gone.
    bool send(const Bytes &bytes);
    // A frame of the service: outer length and body, no packet number.
    bool sendFrame(const Bytes &payload);
    bool sendFrameWithKey(const Bytes &payload, const AesKey &key);
    void setKey(const AesKey &key);

    // Ending the connection from the service's side.
    void shutdownWrite();   // FIN; reading goes on
    void resetConnection(); // RST (linger 0), stops reading
    void close();           // stops reading and closes

    // The record. Each entry of reads() is the data of one receive.
    std::vector<Bytes> reads() const;
    Bytes received() const;
    size_t receivedCount() const;
    std::vector<DecodedFrame> frames() const;
    size_t frameCount() const;
    Bytes rawPrefix() const;
    bool clientClosed() const { return m_clientClosed.load(); } // EOF or error seen
    int descriptor() const { return m_fd; }

private:
    void readLoop();
    void stopReading();

    int m_fd;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_clientClosed{false};
    std::atomic<bool> m_started{false};
    std::mutex m_sendLock;

    mutable std::mutex m_lock;
    std::optional<Framing> m_framing;
    std::unique_ptr<Deframer> m_deframer;
    DataHandler m_onData;
    FrameHandler m_onFrame;
    std::vector<Bytes> m_script;
    std::vector<Bytes> m_reads;
    Bytes m_received;
    std::vector<DecodedFrame> m_frames;
};

using FakePeerPtr = std::shared_ptr<FakePeer>;

class LoopbackServer
{
public:
    explicit LoopbackServer(bool ipv6 = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool listening() const { return m_listenFd >= 0; }
    uint16_t port() const { return m_port; }
    QString host() const { return m_ipv6 ? QStringLiteral("::1") : QStringLiteral("127.0.0.1"); }

    // Called on the accept thread for each new connection before it starts; set it before
    // the first client connects. By default the peer only records.
    void setOnAccept(std::function<void(FakePeer &)> configure);
    // Accepted connections so far, in order.
    size_t peerCount() const;
    FakePeerPtr peer(size_t index) const;
    // Waits (without an event loop) until the index-th connection has been accepted.
    FakePeerPtr waitForPeer(size_t index, int timeoutMs);

    void stop();

private:
    void acceptLoop();

    bool m_ipv6;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::function<void(FakePeer &)> m_configure;
    std::vector<FakePeerPtr> m_peers;
};

// A connected pair of record-keeping local sockets: {client end, service end}. Each write on
// one end arrives as exactly one receive at the other.
std::pair<int, int> makeRecordPair();

} // namespace fake
