/*
 * These tests drive TcpSocket over real local sockets, with a fake peer on the other end that
 * sends chosen bytes or records what it got. A typical test connects to a loopback server, asks
 * that server for the matching peer, and then checks one side against the other. Byte order,
 * buffering and stream hand-over come first, followed by the ways a read, write or connect can
 * end: time-out, orderly close, refusal, local shutdown and reset. The peer appears on the server
 * side separately from the client's connect, so tests fetch it with a bounded wait before using
 * it.
 */
#include "tests/support/fake/FakeServer.h"
#include "protocol/TcpSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using fake::Bytes;

namespace {

// Upper bound for steps that are expected to succeed. A passing test goes on as soon as its
// condition holds, so the size matters mainly when something has gone wrong.
constexpr int kSocketWait = 5000;

// A port on 127.0.0.1 where nothing listens.
uint16_t closedPort()
{
    // The zeroed address leaves the port at 0, which makes bind pick a free one. getsockname then
    // reveals the number, and closing the descriptor without ever listening leaves a port that
    // refuses connections.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    // The kernel reports the port in network byte order, while connectToHost is given a host-order
    // number.
    return ntohs(a.sin_port);
}

} // namespace

TEST(TcpSocket, WritesLittleEndianIntegersAndBytes)
{
    fake::LoopbackServer server;
    ASSERT_TRUE(server.listening());
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), kSocketWait);
    ASSERT_TRUE(s.connected());
    s.writeU8(0xAB);
    s.writeU16(0x1234);
    // In two's complement -2 is 0xFFFFFFFE, so the low byte FE goes out first, followed by three
    // FF bytes.
    s.writeI32(-2);
    s.writeU32(0x0A0B0C0D);
    TMemoryStream m;
    m.writeU8(0x55);
    m.writeU8(0x66);
    s.writeStream(m);
    auto peer = server.waitForPeer(0, kSocketWait);
    ASSERT_TRUE(peer);
    // The total is 1 + 2 + 4 + 4 bytes of integers plus 2 from the stream, which makes 13. TCP may
    // deliver them in several pieces, so the test waits for the count before comparing.
    ASSERT_TRUE(fake::waitFor([&] { return peer->receivedCount() == 13; }, kSocketWait));
    const Bytes expected{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x0D, 0x0C, 0x0B, 0x0A, 0x55, 0x66};
    EXPECT_EQ(fake::toHex(peer->received()), fake::toHex(expected));
}

TEST(TcpSocket, ReadsLittleEndianIntegersAndCountsBufferedBytes)
{
    fake::LoopbackServer server;
    TcpSocket s;
    s.setHost(server.host());
    s.setPort(server.port());
    s.setConnectTimeout(kSocketWait);
    s.connect();
    auto peer = server.waitForPeer(0, kSocketWait);
    ASSERT_TRUE(peer);
    EXPECT_EQ(s.bufferedCount(), 0u);
    // The integers take 1 + 2 + 4 + 4 = 11 bytes. The trailing 1, 2, 3 stay buffered after them
    // and serve the stream read below.
    peer->send({0x07, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x0D, 0x0C, 0x0B, 0x0A, 1, 2, 3});
    s.setReadTimeout(kSocketWait);
    // All 14 bytes arrive; waiting moves them into the buffer.
    while (s.bufferedCount() < 14)
        ASSERT_TRUE(s.waitForData(kSocketWait));
    EXPECT_EQ(s.bufferedCount(), 14u);
    EXPECT_EQ(s.readU8(), 0x07);
    EXPECT_EQ(s.readU16(), 0x1234);
    EXPECT_EQ(s.readI32(), -2);
    EXPECT_EQ(s.readU32(), 0x0A0B0C0Du);
    EXPECT_EQ(s.bufferedCount(), 3u);
    TMemoryStream m;
    // One byte already in the stream shows that readStream adds at the current position: 09 stays
    // in front and the position moves from 1 to 4.
    m.writeU8(9);
    s.readStream(m, 3);
    EXPECT_EQ(fake::toHex(m.bytes()), "09 01 02 03");
    EXPECT_EQ(m.position(), 4u);
}

TEST(TcpSocket, ReadTimeOutAndQuietWait)
{
    fake::LoopbackServer server;
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), kSocketWait);
    // A short limit keeps the two expected time-outs below quick.
    s.setReadTimeout(30);
    EXPECT_FALSE(s.waitForData(10)); // nothing sent: the wait runs out quietly
    uint8_t b[4];
    EXPECT_THROW(s.readExact(b, 4), ESocketTimeout);
    // A partial arrival is still a time-out when the rest does not follow.
    auto peer = server.waitForPeer(0, kSocketWait);
    // Two of the four wanted bytes arrive, so this read makes progress and must still give up when
    // the other two stay away.
    peer->send({1, 2});
    EXPECT_THROW(s.readExact(b, 4), ESocketTimeout);
}

TEST(TcpSocket, PeerCloseEndsReadsAndWaits)
{
    fake::LoopbackServer server;
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), kSocketWait);
    auto peer = server.waitForPeer(0, kSocketWait);
    peer->send({0x42});
    // Half-closing after the byte puts the end of the stream behind the data. The first read must
    // therefore still yield 0x42, and the next one must report the close rather than a time-out.
    peer->shutdownWrite();
    s.setReadTimeout(kSocketWait);
    EXPECT_EQ(s.readU8(), 0x42);
    EXPECT_THROW(s.readU8(), ESocketClosed);
    EXPECT_THROW(s.waitForData(kSocketWait), ESocketClosed);
    // The error types are wire errors for the reader that treats all of them alike.
    try {
        s.readU8();
        FAIL();
    } catch (const WireError &) {
    }
}

TEST(TcpSocket, RefusedConnectRaises)
{
    TcpSocket s;
    EXPECT_THROW(s.connectToHost(QStringLiteral("127.0.0.1"), closedPort(), kSocketWait), ESocketError);
    EXPECT_FALSE(s.connected());
    // After a failed connect there is no usable connection, so writes and reads must raise at once
    // instead of touching a stale descriptor.
    EXPECT_THROW(s.writeU8(1), ESocketError);
    uint8_t b;
    EXPECT_THROW(s.readExact(&b, 1), ESocketError);
}

TEST(TcpSocket, ConnectTimesOutWhenNobodyAnswers)
{
    // A listener whose accept queue is full drops new handshakes, so the connect hangs.
    const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    // A backlog of 0 keeps the accept queue as short as the system allows, so a few connections
    // fill it.
    ASSERT_EQ(::listen(lfd, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(lfd, reinterpret_cast<sockaddr *>(&a), &len);
    const uint16_t port = ntohs(a.sin_port);
    // Fill the queue (it holds one more than the backlog) with connections nobody accepts.
    std::vector<std::unique_ptr<TcpSocket>> fillers;
    bool timedOut = false;
    // The number of connections that fit is left to the kernel. The loop tries up to eight and
    // stops at the first time-out.
    for (int i = 0; i < 8 && !timedOut; ++i) {
        auto s = std::make_unique<TcpSocket>();
        try {
            s->connectToHost(QStringLiteral("127.0.0.1"), port, 300);
            // Connections that succeeded are kept open here, so that they go on occupying the
            // queue while the next one tries.
            fillers.push_back(std::move(s));
        } catch (const ESocketTimeout &) {
            timedOut = true;
        }
    }
    EXPECT_TRUE(timedOut);
    ::close(lfd);
}

TEST(TcpSocket, ShutdownWakesBlockedReader)
{
    fake::LoopbackServer server;
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), kSocketWait);
    // Without a time-out the blocked read can end here through the shutdown alone, so the outcome
    // cannot come from an expired wait.
    s.setReadTimeout(TcpSocket::kInfinite);
    // 0 means the reader has not finished, 1 that it got data, 2 that it saw a close and 3 that it
    // saw another socket error.
    std::atomic<int> outcome{0};
    std::thread reader([&] {
        try {
            s.readU32();
            outcome = 1;
        } catch (const ESocketClosed &) {
            outcome = 2;
        } catch (const ESocketError &) {
            outcome = 3;
        }
    });
    // Give the reader a chance to block; correctness does not depend on it.
    fake::waitFor([] { return false; }, 20);
    // Shutdown ends the read whether it is already blocked or has yet to begin. The descriptor
    // stays allocated until close() after the join, so its number cannot be reused while the
    // reader still holds it.
    s.shutdownBoth();
    reader.join();
    EXPECT_EQ(outcome.load(), 2);
    EXPECT_FALSE(s.connected());
    s.close();
    EXPECT_EQ(s.descriptor(), -1);
}

TEST(TcpSocket, WritingToResetPeerRaisesInsteadOfKilling)
{
    fake::LoopbackServer server;
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), kSocketWait);
    auto peer = server.waitForPeer(0, kSocketWait);
    peer->resetConnection();
    const Bytes chunk(64 * 1024, 0x5A);
    bool raised = false;
    // Early writes can still succeed, because they just fill the local send buffer before the
    // reset is noticed. Repeating the 64 KiB chunk gives the error time to surface, and the count
    // keeps the loop finite.
    for (int i = 0; i < 1000 && !raised; ++i) {
        try {
            s.writeAll(chunk.data(), chunk.size());
        } catch (const ESocketError &) {
            raised = true;
        }
    }
    EXPECT_TRUE(raised); // and the process is still here (no SIGPIPE)
}

TEST(TcpSocket, ConnectsOverIPv6)
{
    // The argument asks for an IPv6 server. A machine without that loopback skips the test instead
    // of failing it.
    fake::LoopbackServer server(true);
    if (!server.listening())
        GTEST_SKIP() << "no IPv6 loopback on this machine";
    TcpSocket s;
    s.setIPVersion(TcpSocket::IPVersion::IPv6);
    s.connectToHost(server.host(), server.port(), kSocketWait);
    s.writeU16(0xBEEF);
    auto peer = server.waitForPeer(0, kSocketWait);
    ASSERT_TRUE(peer);
    ASSERT_TRUE(fake::waitFor([&] { return peer->receivedCount() == 2; }, kSocketWait));
    EXPECT_EQ(fake::toHex(peer->received()), "EF BE");
    // An IPv4 socket does not reach an IPv6 literal.
    TcpSocket v4;
    EXPECT_THROW(v4.connectToHost(server.host(), server.port(), kSocketWait), ESocketError);
}

TEST(TcpSocket, AdoptedRecordPairKeepsWriteBoundaries)
{
    // On this pair one write arrives as one read. A TCP stream could merge "abc" and "de" into a
    // single read of five bytes.
    auto [mine, theirs] = fake::makeRecordPair();
    TcpSocket s;
    s.adoptConnected(mine);
    auto peer = std::make_shared<fake::FakePeer>(theirs);
    peer->start();
    s.writeAll("abc", 3);
    s.writeAll("de", 2);
    ASSERT_TRUE(fake::waitFor([&] { return peer->reads().size() == 2; }, kSocketWait));
    const auto reads = peer->reads();
    EXPECT_EQ(reads[0].size(), 3u);
    EXPECT_EQ(reads[1].size(), 2u);
    peer->close();
}
