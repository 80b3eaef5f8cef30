/*
 * Opens one TCP connection and moves bytes over it with time-outs the code measures itself. Every
 * wait is a poll() against a steady-clock deadline, and sends and receives never block, so a local
 * shutdown or a time-out can end any of them. Reads go through one input buffer: readExact()
 * empties it first, then polls and refills it through receiveSome(), and the integer and stream
 * readers build on that. Writes are unbuffered and all end in writeAll(). The descriptor and the
 * shutdown flag are atomics shared between threads; connect() and adoptConnected() clear the flag
 * and shutdownBoth() sets it.
 */
#include "protocol/TcpSocket.h"

#include "protocol/NameLookup.h"

#include "common/HataMetni.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// The largest single receive into the input buffer.
constexpr size_t kReceiveChunk = 64 * 1024;
// A connect in progress re-checks for a local shutdown this often.
constexpr int kConnectSliceMs = 50;

std::string errnoText(const char *what, int err)
{
    return std::string(what) + ": " + HataMetni(err);
}

// Turns a deadline into a poll() time-out. A deadline already past gives 0, never a negative
// number, because poll() would take that as no limit. The cap of 1 << 30 ms keeps the value within
// an int.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 1 << 30));
}

} // namespace

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket()
{
    close();
}

void TcpSocket::setHost(const QString &host)
{
    std::lock_guard lock(m_settingsLock);
    m_host = host;
}

QString TcpSocket::host() const
{
    std::lock_guard lock(m_settingsLock);
    return m_host;
}

void TcpSocket::setPort(uint16_t port)
{
    std::lock_guard lock(m_settingsLock);
    m_port = port;
}

uint16_t TcpSocket::port() const
{
    std::lock_guard lock(m_settingsLock);
    return m_port;
}

void TcpSocket::setIPVersion(IPVersion v)
{
    std::lock_guard lock(m_settingsLock);
    m_ipVersion = v;
}

void TcpSocket::setConnectTimeout(int ms) { m_connectTimeout.store(ms < 0 ? kInfinite : ms); }
void TcpSocket::setReadTimeout(int ms) { m_readTimeout.store(ms < 0 ? kInfinite : ms); }
void TcpSocket::setWriteTimeout(int ms) { m_writeTimeout.store(ms < 0 ? kInfinite : ms); }

void TcpSocket::connectToHost(const QString &host, uint16_t port, int timeoutMs,
                              const std::function<bool()> &stopRequested)
{
    setHost(host);
    setPort(port);
    setConnectTimeout(timeoutMs);
    connect(stopRequested);
}

void TcpSocket::connect(const std::function<bool()> &stopRequested)
{
    close();
    // Cleared after the old connection is gone, so the new one starts usable. A shutdownBoth()
    // made before this point is forgotten here; a stop that must outlast it has to come through
    // stopRequested.
    m_shutdown.store(false);

    QString hostText;
    uint16_t portNo;
    IPVersion version;
    {
        // The settings are copied out so that the lock is not held during the lookup and the
        // connect, which can take long.
        std::lock_guard lock(m_settingsLock);
        hostText = m_host;
        portNo = m_port;
        version = m_ipVersion;
    }
    const int timeout = m_connectTimeout.load();
    const bool limited = timeout != kInfinite;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeout : 0);

    addrinfo hints{};
    // Exactly one address family is asked for; there is no fall-back from IPv6 to IPv4 or the
    // other way round.
    hints.ai_family = version == IPVersion::IPv6 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV;
    const std::string hostUtf8 = hostText.toStdString();
    const std::string portText = std::to_string(portNo);
    auto stopping = [this, &stopRequested] { return m_shutdown.load() || (stopRequested && stopRequested()); };
    // The lookup shares the connect's deadline and can be given up at any moment.
    TNameLookupResult found = LookUpName(hostUtf8, portText, hints, limited ? timeout : -1, stopping);
    // gaveUp covers both a stop and an expired deadline, so the stop test is asked again to choose
    // the exception.
    if (found.gaveUp) {
        if (stopping())
            throw ESocketError("Connect aborted");
        throw ESocketTimeout("Host lookup timed out: " + hostUtf8);
    }
    if (found.rc != 0 || !found.list)
        throw ESocketError("Host not found: " + hostUtf8 + " (" + ::gai_strerror(found.rc) + ")");
    addrinfo *list = found.list;

    std::string lastError = "Connection refused";
    bool timedOut = false;
    for (addrinfo *ai = list; ai; ai = ai->ai_next) {
        // Non-blocking, so that ::connect() returns EINPROGRESS at once and the wait below stays
        // under this code's control.
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
        if (fd < 0) {
            lastError = errnoText("socket", errno);
            continue;
        }
        // Published while the connect runs, so that shutdownBoth() can abort it.
        m_fd.store(fd);
        bool ok = false;
        if (::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            // Waits in short slices so that a stop is seen within about 50 ms. With 120 ms left
            // the slices are at most 50, 50 and 20 ms, and then the time-out is reported.
            for (;;) {
                if (stopping()) {
                    lastError = "Connect aborted";
                    break;
                }
                int slice = kConnectSliceMs;
                if (limited) {
                    const int left = remainingMs(deadline);
                    if (left == 0) {
                        timedOut = true;
                        lastError = "Connect timed out";
                        break;
                    }
                    slice = std::min(slice, left);
                }
                pollfd p{fd, POLLOUT, 0};
                const int n = ::poll(&p, 1, slice);
                if (n < 0 && errno != EINTR) {
                    lastError = errnoText("poll", errno);
                    break;
                }
                if (n > 0) {
                    int err = 0;
                    socklen_t len = sizeof err;
                    // Writable only means that the attempt has ended. SO_ERROR tells how: 0 is a
                    // connection, anything else the reason it failed.
                    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
                        err = errno;
                    if (err == 0)
                        ok = true;
                    else
                        lastError = errnoText("connect", err);
                    break;
                }
            }
        } else {
            lastError = errnoText("connect", errno);
        }
        // The stop test runs once more, since a stop may have arrived just as the connect
        // succeeded; the new descriptor is then closed below instead of being handed out.
        if (ok && !stopping()) {
            const int flags = ::fcntl(fd, F_GETFL);
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return;
        }
        // Withdrawn before the close, so that a later shutdownBoth() finds -1 and not a number the
        // system may already have given to something else.
        m_fd.store(-1);
        ::close(fd);
        // One deadline covers all addresses, so a time-out ends the walk, as a stop does. Any
        // other failure moves on to the next address, and the last error is the one raised.
        if (timedOut || stopping())
            break;
    }
    if (timedOut)
        throw ESocketTimeout(lastError);
    throw ESocketError(lastError);
}

// From here the socket owns fd and closes it in close(). The descriptor is published last, after
// its flags and options are set.
void TcpSocket::adoptConnected(int fd)
{
    close();
    m_shutdown.store(false);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one); // fails quietly on non-TCP
    m_fd.store(fd);
}

// This is the local view only: a peer that has closed goes unnoticed until a receive or a send
// meets it.
bool TcpSocket::connected() const
{
    return m_fd.load() >= 0 && !m_shutdown.load();
}

size_t TcpSocket::bufferedCount() const
{
    std::lock_guard lock(m_inLock);
    return m_tail - m_head;
}

bool TcpSocket::pollReadable(int timeoutMs)
{
    const int fd = m_fd.load();
    if (fd < 0)
        throw ESocketError("Not Connected");
    const bool limited = timeoutMs != kInfinite;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeoutMs : 0);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // An interrupted poll() repeats with the time that is left, so signals do not lengthen the
        // wait. With 0 left it still reports data that is already there.
        const int n = ::poll(&p, 1, limited ? remainingMs(deadline) : -1);
        if (n > 0)
            return true; // readable, hung up or in error: the receive tells which
        if (n == 0)
            return false;
        if (errno != EINTR)
            throw ESocketError(errnoText("poll", errno));
    }
}

size_t TcpSocket::receiveSome()
{
    const int fd = m_fd.load();
    if (fd < 0)
        throw ESocketError("Not Connected");
    std::lock_guard lock(m_inLock);
    // Makes room for a full chunk at the tail. An empty buffer just restarts at 0. Otherwise the
    // unread bytes move to the front when space is short: with size 65536, head 60000 and tail
    // 65000, the 5000 unread bytes move to offset 0 and the buffer then grows to 70536.
    if (m_head == m_tail) {
        m_head = m_tail = 0;
    } else if (m_in.size() - m_tail < kReceiveChunk && m_head > 0) {
        std::memmove(m_in.data(), m_in.data() + m_head, m_tail - m_head);
        m_tail -= m_head;
        m_head = 0;
    }
    if (m_in.size() - m_tail < kReceiveChunk)
        m_in.resize(m_tail + kReceiveChunk);
    ssize_t got;
    do {
        // Must not block, because m_inLock is held and bufferedCount() would wait with it.
        got = ::recv(fd, m_in.data() + m_tail, kReceiveChunk, MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int err = errno;
        // Readiness can prove false by the time of the receive. The 0 returned means nothing was
        // added, and readExact() simply polls again.
        if (err == EAGAIN || err == EWOULDBLOCK)
            return 0;
        throw ESocketError(errnoText("recv", err));
    }
    if (got == 0)
        throw ESocketClosed("Connection Closed Gracefully.");
    m_tail += size_t(got);
    return size_t(got);
}

// Asks for new bytes only: those already in the buffer do not satisfy it, so a caller checks
// bufferedCount() first.
bool TcpSocket::waitForData(int ms)
{
    if (m_shutdown.load())
        throw ESocketClosed("Connection Closed Gracefully.");
    if (!pollReadable(ms))
        return false;
    return receiveSome() > 0;
}

// Alternates between copying from the buffer and refilling it. For 10 bytes with 4 buffered, it
// copies 4, receives perhaps 20, copies 6 and leaves 14 for the next read. A failure midway does
// not put back the bytes already taken, so the position in the incoming data is lost. With n of 0
// it returns without touching the socket.
void TcpSocket::readExact(void *buf, size_t n)
{
    auto *out = static_cast<uint8_t *>(buf);
    const int timeout = m_readTimeout.load();
    const bool limited = timeout != kInfinite;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeout : 0);
    size_t done = 0;
    for (;;) {
        {
            std::lock_guard lock(m_inLock);
            const size_t take = std::min(n - done, m_tail - m_head);
            if (take) {
                std::memcpy(out + done, m_in.data() + m_head, take);
                m_head += take;
                done += take;
            }
        }
        if (done == n)
            return;
        // Tested after the buffer, so a read that the buffered bytes can satisfy still succeeds
        // after a shutdown.
        if (m_shutdown.load())
            throw ESocketClosed("Connection Closed Gracefully.");
        if (!pollReadable(limited ? remainingMs(deadline) : kInfinite))
            throw ESocketTimeout("Read timed out.");
        receiveSome();
    }
}

// The stream grows only if it is too short; bytes it already holds at this place are overwritten.
// If the read fails, the position stays where it was but the new size remains.
void TcpSocket::readStream(TMemoryStream &stream, size_t n)
{
    const size_t pos = stream.position();
    if (stream.size() < pos + n)
        stream.setSize(pos + n);
    readExact(stream.data() + pos, n);
    stream.seek(pos + n);
}

uint8_t TcpSocket::readU8()
{
    uint8_t v;
    readExact(&v, 1);
    return v;
}

uint16_t TcpSocket::readU16()
{
    uint8_t b[2];
    readExact(b, 2);
    return uint16_t(b[0] | (b[1] << 8));
}

uint32_t TcpSocket::readU32()
{
    uint8_t b[4];
    readExact(b, 4);
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would
    // not fit a signed int. The bytes 78 56 34 12 give 0x12345678.
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

int32_t TcpSocket::readI32()
{
    return int32_t(readU32());
}

// Sends first and polls only when the system's send buffer is full. A failure can leave part of
// the data already sent, so repeating the call would duplicate it.
void TcpSocket::writeAll(const void *buf, size_t n)
{
    const int fd = m_fd.load();
    if (fd < 0)
        throw ESocketError("Not Connected");
    if (m_shutdown.load())
        throw ESocketClosed("Connection Closed Gracefully.");
    const auto *p = static_cast<const uint8_t *>(buf);
    const int timeout = m_writeTimeout.load();
    const bool limited = timeout != kInfinite;
    // The deadline counts from the last byte the peer took: a peer that reads slowly is not
    // cut off, one that stopped reading is.
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeout : 0);
    while (n > 0) {
        const ssize_t sent = ::send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            const int err = errno;
            if (err == EINTR)
                continue;
            if (err != EAGAIN && err != EWOULDBLOCK)
                throw ESocketError(errnoText("send", err));
            if (m_shutdown.load())
                throw ESocketClosed("Connection Closed Gracefully.");
            const int left = limited ? remainingMs(deadline) : -1;
            if (limited && left == 0)
                throw ESocketTimeout("Write timed out.");
            pollfd pw{fd, POLLOUT, 0};
            // The result is not examined beyond errors: the next send() finds out whether there is
            // room, and after an expired wait the deadline test above raises the time-out.
            if (::poll(&pw, 1, left) < 0 && errno != EINTR)
                throw ESocketError(errnoText("poll", errno));
            continue;
        }
        p += sent;
        n -= size_t(sent);
        if (limited)
            deadline = Clock::now() + std::chrono::milliseconds(timeout);
    }
}

void TcpSocket::writeStream(const TMemoryStream &stream)
{
    writeAll(stream.data(), stream.size());
}

void TcpSocket::writeU8(uint8_t v)
{
    writeAll(&v, 1);
}

void TcpSocket::writeU16(uint16_t v)
{
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    writeAll(b, 2);
}

void TcpSocket::writeU32(uint32_t v)
{
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    writeAll(b, 4);
}

void TcpSocket::writeI32(int32_t v)
{
    // The bit pattern is kept, so -2 goes out as FE FF FF FF and readI32() turns it back into -2.
    writeU32(uint32_t(v));
}

void TcpSocket::shutdownBoth()
{
    // The flag is set before the descriptor is shut down, so a thread woken by the shutdown
    // already sees it.
    m_shutdown.store(true);
    const int fd = m_fd.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void TcpSocket::close()
{
    // The exchange lets only one caller obtain the descriptor, so a repeated close() does not
    // close it twice.
    const int fd = m_fd.exchange(-1);
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    std::lock_guard lock(m_inLock);
    m_in.clear();
    m_in.shrink_to_fit();
    m_head = m_tail = 0;
}
