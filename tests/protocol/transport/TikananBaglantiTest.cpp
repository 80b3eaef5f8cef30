// A server that keeps the connection open but stops reading: the transport bounds its send
// queue and the time a write may block, and breaks the connection with the usual event.

#include "tests/support/LogYakalayici.h"
#include "tests/support/fake/FakeServer.h"
#include "tests/support/OdaTasimaFixture.h"

#include <gtest/gtest.h>

#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace {

// Builds a payload with the code 0x40 followed by a counter that wraps at 256; yuk(3) gives 40 01
// 02. The code byte is written first in any case, so the result holds at least one byte.
TStreamPtr yuk(size_t n)
{
    auto s = makeStream();
    s->writeU8(0x40);
    for (size_t i = 1; i < n; ++i)
        s->writeU8(uint8_t(i));
    return s;
}

// A local pair whose far end never reads; small buffers so that they fill at once.
struct OkumayanUc
{
    // -1 marks an end that was not opened, which the tests check before they use benim.
    int benim = -1, onun = -1;
    OkumayanUc()
    {
        int fd[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) == 0) {
            benim = fd[0];
            onun = fd[1];
            // With a few kilobytes of buffer on both sides, a single large frame is enough to
            // block the writer.
            int kucuk = 4096;
            ::setsockopt(benim, SOL_SOCKET, SO_SNDBUF, &kucuk, sizeof kucuk);
            ::setsockopt(onun, SOL_SOCKET, SO_RCVBUF, &kucuk, sizeof kucuk);
        }
    }
    // Closes the far end alone. The near end is handed to the transport's socket through
    // adoptConnected, and closing it here as well could hit a descriptor number already reused.
    ~OkumayanUc()
    {
        if (onun >= 0)
            ::close(onun);
    }
};

} // namespace

TEST(TikananBaglanti, AWriteThatBlocksPastItsTimeOutBreaksTheConnection)
{
    TLogYakalayici log(QStringLiteral("dedo.protocol"));
    TasimaSahibi s;
    TTransportTimings t = hizliSureler();
    // The write limit is far below the 5000 allowed for the event, so the blocked write has to be
    // what ends the connection.
    t.yazmaZamanAsimiMs = 200;
    auto c = odaTasimasi(s, t);
    c->BaglantiAdiKoy(QStringLiteral("game"));
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    c->okuThreadOlustur();
    // Eight payloads come to 480000 bytes, far more than the pair can buffer, so the sender is
    // certain to block.
    for (int i = 0; i < 8; ++i)
        c->Gonder(yuk(60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    // Comparing the whole list checks two things: the event is 4, and it was raised once.
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
    EXPECT_FALSE(c->HasSenderThread());
    EXPECT_FALSE(c->HasReaderThread());
    EXPECT_EQ(log.icerenler(QStringLiteral("connection ended")),
              QStringList{QStringLiteral("The game connection ended: write error")});
}

TEST(TikananBaglanti, ASendQueuePastItsBoundBreaksTheConnection)
{
    TLogYakalayici log(QStringLiteral("dedo.protocol"));
    TasimaSahibi s;
    TTransportTimings t = hizliSureler();
    t.yazmaZamanAsimiMs = 600000; // the write itself would wait for ever
    // The bound is 262144 bytes, so 16 waiting payloads of 16000 (256000) fit and a 17th (272000)
    // would not.
    t.enBuyukGonderKuyrugu = 256 * 1024;
    auto c = odaTasimasi(s, t);
    c->BaglantiAdiKoy(QStringLiteral("game"));
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    c->okuThreadOlustur();
    // Forty payloads would be 640000 bytes, well past the bound even after the sender has taken
    // some. The loop stops early once the event is there.
    for (int i = 0; i < 40 && s.olaylar.empty(); ++i) {
        c->Gonder(yuk(16000));
        EXPECT_LE(size_t(c->getGonderKuyrukAdet()) * 16000, t.enBuyukGonderKuyrugu);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
    EXPECT_EQ(c->getGonderKuyrukAdet(), 0);
    // Runs the event loop a little longer, so that a second event still on its way would show up
    // in the count below.
    QTest::qWait(50);
    EXPECT_EQ(s.olaylar.size(), 1u);
    EXPECT_EQ(log.icerenler(QStringLiteral("connection ended")),
              QStringList{QStringLiteral("The game connection ended: queue full")});
}

TEST(TikananBaglanti, ManySmallPayloadsAreBoundedByCountToo)
{
    TasimaSahibi s;
    TTransportTimings t = hizliSureler();
    t.yazmaZamanAsimiMs = 600000;
    t.enFazlaGonderAdedi = 100;
    auto c = odaTasimasi(s, t);
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    std::vector<TStreamPtr> liste;
    // These 20000 payloads carry just 60000 bytes together, so it is their number, against a limit
    // of 100, that has to break the connection. They go over in one call, which tests the bound
    // for a list as well.
    for (int i = 0; i < 20000; ++i)
        liste.push_back(yuk(3));
    c->Gonder(liste);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
}
