/*
 * Plays an address server on a real socket: one thread accepts connections, sends the prepared
 * reply and may then end the sending side. The reply, the close flag and the peer list are shared
 * with the test's thread under m_lock. Accepted peers are kept in order of arrival, so a test can
 * fetch them by index until stop() empties the list.
 */
#include "tests/support/fake/FakeAddressServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace fake {

// Cuts the text at 255 bytes so that the length byte matches what follows: 300 characters give FF
// and 255 bytes.
void putByteString(Bytes &b, const std::string &text)
{
    const size_t n = std::min<size_t>(text.size(), 255);
    b.push_back(uint8_t(n));
    b.insert(b.end(), text.begin(), text.begin() + std::ptrdiff_t(n));
}

void putI32(Bytes &b, int32_t v)
{
    putU32(b, uint32_t(v));
}

// count replaces the number in the header without touching the entries: 5 with two entries
// announces five and sends two.
Bytes addressReply(const std::vector<AddressEntry> &entries, uint8_t ready, uint8_t marker1, uint8_t marker2,
                   std::optional<int32_t> count)
{
    Bytes b{ready, marker1, marker2};
    putI32(b, count ? *count : int32_t(entries.size()));
    for (const AddressEntry &e : entries) {
        putByteString(b, e.name);
        putByteString(b, e.host);
        putI32(b, e.port);
        putI32(b, e.connections);
        putI32(b, e.limit);
        b.push_back(e.canEnter);
    }
    return b;
}

// Binding to port 0 lets the system pick a free port. The socket is closed again before returning,
// so nothing holds the port afterwards.
uint16_t unusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

FakeAddressServer::FakeAddressServer(const QString &host, uint16_t port) : m_host(host)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    const std::string h = host.toStdString();
    if (::inet_pton(AF_INET, h.c_str(), &a.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_listenFd = fd;
    // Started last, as the loop reads m_listenFd; the early returns above leave no thread running.
    m_thread = std::thread([this] { acceptLoop(); });
}

FakeAddressServer::~FakeAddressServer()
{
    stop();
}

void FakeAddressServer::setReply(Bytes reply)
{
    std::lock_guard lock(m_lock);
    m_reply = std::move(reply);
}

void FakeAddressServer::setCloseAfterReply(bool close)
{
    std::lock_guard lock(m_lock);
    m_closeAfterReply = close;
}

size_t FakeAddressServer::acceptedCount() const
{
    std::lock_guard lock(m_lock);
    return m_peers.size();
}

FakePeerPtr FakeAddressServer::peer(size_t index) const
{
    std::lock_guard lock(m_lock);
    return index < m_peers.size() ? m_peers[index] : nullptr;
}

void FakeAddressServer::acceptLoop()
{
    while (!m_stop.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        // The 20 ms limit lets the loop notice m_stop when nobody connects.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int c = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue;
        auto peer = std::make_shared<FakePeer>(c);
        Bytes reply;
        bool closeAfter;
        {
            std::lock_guard lock(m_lock);
            // Copied under the lock and sent outside it; a later setReply affects later
            // connections.
            reply = m_reply;
            closeAfter = m_closeAfterReply;
            m_peers.push_back(peer);
        }
        peer->start();
        if (!reply.empty())
            peer->send(reply);
        if (closeAfter)
            peer->shutdownWrite();
    }
}

void FakeAddressServer::stop()
{
    // The thread is joined first, so the socket is no longer polled when it is closed and no peer
    // arrives after the swap. A second call finds nothing left to do.
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    std::vector<FakePeerPtr> peers;
    {
        std::lock_guard lock(m_lock);
        peers.swap(m_peers);
    }
    for (auto &p : peers)
        p->close();
}

} // namespace fake
