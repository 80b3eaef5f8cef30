#include "tests/support/fake/FakeServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace fake {

namespace {

// The fake polls in slices so that stopping never has to close a descriptor under a waiter.
constexpr int kSliceMs = 20;
// Large enough for any one record of a record-keeping pair.
constexpr size_t kReceiveBuffer = 1 << 20;

} // namespace

bool waitFor(const std::function<bool()> &fn, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (fn())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FakePeer::FakePeer(int fd) : m_fd(fd) {}

FakePeer::~FakePeer()
{
    close();
}

void FakePeer::setFraming(const Framing &f)
{
    std::lock_guard lock(m_lock);
    m_framing = f;
    // The key found in the prefix also becomes the key of the peer's own frames.
    Deframer::KeyFromPrefix hook;
    if (f.keyFromPrefix)
        hook = [this, inner = f.keyFromPrefix](const Bytes &prefix) {
            auto k = inner(prefix);
            if (k)
                m_framing->key = *k; // runs under m_lock, inside push()
            return k;
        };
    m_deframer = std::make_unique<Deframer>(f.width, f.numbered, f.key, f.rawPrefix, hook);
}

void FakePeer::setOnData(DataHandler h)
{
    std::lock_guard lock(m_lock);
    m_onData = std::move(h);
}

void FakePeer::setOnFrame(FrameHandler h)
{
    std::lock_guard lock(m_lock);
    m_onFrame = std::move(h);
}

void FakePeer::setScript(std::vector<Bytes> sends)
{
    std::lock_guard lock(m_lock);
    m_script = std::move(sends);
}

void FakePeer::setKey(const AesKey &key)
{
    std::lock_guard lock(m_lock);
    if (m_framing) {
        m_framing->key = key;
        m_deframer->setKey(key);
    }
}

void FakePeer::start()
{
    if (m_started.exchange(true))
        return;
    std::vector<Bytes> script;
    {
        std::lock_guard lock(m_lock);
        script = m_script;
    }
    for (const Bytes &b : script)
        send(b);
    m_thread = std::thread([this] { readLoop(); });
}

bool FakePeer::send(const Bytes &bytes)
{
    std::lock_guard lock(m_sendLock);
    if (m_fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool FakePeer::sendFrameWithKey(const Bytes &payload, const AesKey &key)
{
    LengthWidth width;
    {
        std::lock_guard lock(m_lock);
        width = m_framing ? m_framing->width : LengthWidth::Four;
    }
    return send(encodeFrame(key, payload, width));
}

bool FakePeer::sendFrame(const Bytes &payload)
{
    AesKey key{};
    {
        std::lock_guard lock(m_lock);
        if (m_framing)
            key = m_framing->key;
    }
    return sendFrameWithKey(payload, key);
}

void FakePeer::readLoop()
{
    Bytes buf(kReceiveBuffer);
    while (!m_stop.load()) {
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, kSliceMs);
        if (r < 0 && errno != EINTR)
            break;
        if (r <= 0)
            continue;
        const ssize_t n = ::recv(m_fd, buf.data(), buf.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0) {
            m_clientClosed.store(true);
            break;
        }
        std::vector<DecodedFrame> fresh;
        DataHandler onData;
        FrameHandler onFrame;
        {
            std::lock_guard lock(m_lock);
            m_reads.emplace_back(buf.begin(), buf.begin() + n);
            m_received.insert(m_received.end(), buf.begin(), buf.begin() + n);
            if (m_deframer) {
                fresh = m_deframer->push(buf.data(), size_t(n));
                m_frames.insert(m_frames.end(), fresh.begin(), fresh.end());
            }
            onData = m_onData;
            onFrame = m_onFrame;
        }
        if (onData)
            onData(*this, buf.data(), size_t(n));
        if (onFrame)
            for (const DecodedFrame &f : fresh)
                onFrame(*this, f);
    }
}

void FakePeer::stopReading()
{
    m_stop.store(true);
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void FakePeer::shutdownWrite()
{
    std::lock_guard lock(m_sendLock);
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_WR);
}

void FakePeer::resetConnection()
{
    stopReading();
    std::lock_guard lock(m_sendLock);
    if (m_fd >= 0) {
        linger l{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(m_fd);
        m_fd = -1;
    }
}

void FakePeer::close()
{
    stopReading();
    std::lock_guard lock(m_sendLock);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::vector<Bytes> FakePeer::reads() const
{
    std::lock_guard lock(m_lock);
    return m_reads;
}

Bytes FakePeer::received() const
{
    std::lock_guard lock(m_lock);
    return m_received;
}

size_t FakePeer::receivedCount() const
{
    std::lock_guard lock(m_lock);
    return m_received.size();
}

std::vector<DecodedFrame> FakePeer::frames() const
{
    std::lock_guard lock(m_lock);
    return m_frames;
}

size_t FakePeer::frameCount() const
{
    std::lock_guard lock(m_lock);
    return m_frames.size();
}

Bytes FakePeer::rawPrefix() const
{
    std::lock_guard lock(m_lock);
    return m_deframer ? m_deframer->rawPrefix() : Bytes{};
}

LoopbackServer::LoopbackServer(bool ipv6) : m_ipv6(ipv6)
{
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int rc;
    if (ipv6) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = 0;
        rc = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        rc = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    if (rc != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&ss), &len);
    m_port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&ss)->sin6_port)
                  : ntohs(reinterpret_cast<sockaddr_in *>(&ss)->sin_port);
    m_listenFd = fd;
    m_thread = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

void LoopbackServer::setOnAccept(std::function<void(FakePeer &)> configure)
{
    std::lock_guard lock(m_lock);
    m_configure = std::move(configure);
}

void LoopbackServer::acceptLoop()
{
    while (!m_stop.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        const int r = ::poll(&p, 1, kSliceMs);
        if (r <= 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto peer = std::make_shared<FakePeer>(fd);
        std::function<void(FakePeer &)> configure;
        {
            std::lock_guard lock(m_lock);
            configure = m_configure;
        }
        if (configure)
            configure(*peer);
        peer->start();
        std::lock_guard lock(m_lock);
        m_peers.push_back(peer);
    }
}

size_t LoopbackServer::peerCount() const
{
    std::lock_guard lock(m_lock);
    return m_peers.size();
}

FakePeerPtr LoopbackServer::peer(size_t index) const
{
    std::lock_guard lock(m_lock);
    return index < m_peers.size() ? m_peers[index] : nullptr;
}

FakePeerPtr LoopbackServer::waitForPeer(size_t index, int timeoutMs)
{
    FakePeerPtr p;
    waitFor([&] { return (p = peer(index)) != nullptr; }, timeoutMs);
    return p;
}

void LoopbackServer::stop()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    std::vector<FakePeerPtr> peers;
    {
        std::lock_guard lock(m_lock);
        peers.swap(m_peers);
    }
    for (auto &p : peers)
        p->close();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

std::pair<int, int> makeRecordPair()
{
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) != 0)
        throw std::runtime_error("socketpair failed");
    return {sv[0], sv[1]};
}

} // namespace fake
