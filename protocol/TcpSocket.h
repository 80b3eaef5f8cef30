#pragma once

#include "common/MemoryStream.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Errors of the socket. They derive from WireError so that a reader that treats any wire
// failure as a broken connection catches them with the rest.
class ESocketError : public WireError
{
public:
    using WireError::WireError;
};

// Nothing arrived within the read time-out, or the connect did not finish in time.
class ESocketTimeout : public ESocketError
{
public:
    using ESocketError::ESocketError;
};

// The peer closed the connection (or it was shut down locally) before the bytes asked for came.
class ESocketClosed : public ESocketError
{
public:
    using ESocketError::ESocketError;
};

// A small blocking TCP client socket over POSIX sockets.
//
// One thread reads (the reader owns the input buffer), any thread may write (callers serialise
// their writes with a lock of their own when frames must not interleave), and any thread may
// call shutdownBoth() to release a thread blocked in a read or a write. close() frees the
// descriptor and must only run once no other thread uses the socket any more (join first):
// closing a descriptor that another thread still polls races with its reuse.
//
// Integers are little-endian on the wire. Writes never raise SIGPIPE. TCP_NODELAY is set on
// every connection, so each write leaves at once.
class TcpSocket
{
public:
    enum class IPVersion { IPv4, IPv6 };
    static constexpr int kInfinite = -1;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket &) = delete;
    TcpSocket &operator=(const TcpSocket &) = delete;

    // Settings used by connect(); the time-outs are in milliseconds, kInfinite for none.
    void setHost(const QString &host);
    QString host() const;
    void setPort(uint16_t port);
    uint16_t port() const;
    void setIPVersion(IPVersion v);
    void setConnectTimeout(int ms);
    // May be changed from another thread while a read waits; the new value applies to the
    // next wait.
    void setReadTimeout(int ms);
    // The longest a write may wait without the peer taking a byte (kInfinite: no limit); past
    // it the write raises ESocketTimeout. Any thread.
    void setWriteTimeout(int ms);

    // Connects to host():port() within the connect time-out (the name lookup included); any
    // earlier connection is closed first. Raises ESocketTimeout or ESocketError. The lookup and
    // the connect give up within a few milliseconds of shutdownBoth() or of stopRequested
    // returning true (a test the caller gives, checked from this thread), so a thread that
    // stops this one never waits on the resolver.
    void connect(const std::function<bool()> &stopRequested = nullptr);
    void connectToHost(const QString &host, uint16_t port, int timeoutMs,
                       const std::function<bool()> &stopRequested = nullptr);
    // Takes over a descriptor that is already connected (a test's socket pair, for example).
    void adoptConnected(int fd);
    bool connected() const;
    int descriptor() const { return m_fd.load(); }

    // Bytes received and kept in the input buffer, not yet read.
    size_t bufferedCount() const;
    // Waits up to ms for more data and moves what arrived into the input buffer. Returns true
    // when bytes were added; false when the wait ran out. Raises ESocketClosed when the peer
    // has closed and ESocketError on a socket error.
    bool waitForData(int ms);

    // Reads exactly n bytes within the read time-out (the whole read shares one deadline).
    void readExact(void *buf, size_t n);
    void readStream(TMemoryStream &stream, size_t n); // appends n bytes at the stream's position
    uint8_t readU8();
    uint16_t readU16();
    int32_t readI32();
    uint32_t readU32();

    // Writes all bytes or raises ESocketError (peer reset, shut down, closed) or ESocketTimeout
    // (the peer took nothing for the write time-out).
    void writeAll(const void *buf, size_t n);
    void writeStream(const TMemoryStream &stream); // the whole stream
    void writeU8(uint8_t v);
    void writeU16(uint16_t v);
    void writeI32(int32_t v);
    void writeU32(uint32_t v);

    // Stops both directions: a thread blocked in a read or a write returns with an error.
    // Safe from any thread; the descriptor stays open until close().
    void shutdownBoth();
    // Frees the descriptor and drops the buffered bytes. Only when no other thread is inside
    // a call on this socket.
    void close();

private:
    // Receives what is there (after poll said so) into the buffer; returns the count.
    size_t receiveSome();
    // Waits until readable or the deadline (-1: none); false on time-out.
    bool pollReadable(int timeoutMs);

    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_shutdown{false};
    std::atomic<int> m_readTimeout{kInfinite};
    std::atomic<int> m_connectTimeout{kInfinite};
    std::atomic<int> m_writeTimeout{kInfinite};

    mutable std::mutex m_settingsLock; // host, port and IP version
    QString m_host;
    uint16_t m_port = 0;
    IPVersion m_ipVersion = IPVersion::IPv4;

    // The input buffer: bytes [m_head, m_tail) of m_in are unread. Used by the reading thread;
    // the lock makes bufferedCount() and close() safe from elsewhere.
    mutable std::mutex m_inLock;
    std::vector<uint8_t> m_in;
    size_t m_head = 0;
    size_t m_tail = 0;
};
