#include "protocol/TcpSocket.h"
#include "protocol/WireEncoding.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected socket pair: the client side is adopted by a TcpSocket, the other end is written
// by the test.
struct Pair
{
    TcpSocket client;
    int peer = -1;
    Pair()
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        client.adoptConnected(fds[0]);
        client.setReadTimeout(2000);
        peer = fds[1];
    }
    ~Pair()
    {
        if (peer >= 0)
            ::close(peer);
        client.close();
    }
    void send(std::vector<uint8_t> b) { ASSERT_EQ(::write(peer, b.data(), b.size()), ssize_t(b.size())); }
    void closePeer()
    {
        ::close(peer);
        peer = -1;
    }
};

} // namespace

TEST(SocketString, ReadsLengthAndCodePageText)
{
    Pair p;
    p.send({3, 'a', 0xFD, 0xDE, 0, 2, 'o', 'k'});
    EXPECT_EQ(ReadSocketByteLengthString(p.client), QStringLiteral("aıŞ"));
    EXPECT_EQ(ReadSocketByteLengthString(p.client), QString()); // length 0 reads nothing more
    EXPECT_EQ(ReadSocketByteLengthString(p.client), QStringLiteral("ok"));
}

TEST(SocketString, ClosedBeforeTheTextEndsRaisesTheSocketError)
{
    Pair p;
    p.send({10, 'a', 'b'});
    p.closePeer();
    EXPECT_THROW(ReadSocketByteLengthString(p.client), ESocketError);
}

TEST(SocketString, TimeOutRaisesTheSocketError)
{
    Pair p;
    p.client.setReadTimeout(10); // no sleeping: the read simply gives up after 10 ms
    p.send({5, 'x'});
    EXPECT_THROW(ReadSocketByteLengthString(p.client), ESocketError);
}
