// A server that keeps the connection open but stops reading: the transport bounds its send
// queue and the time a write may block, and breaks the connection with the usual event.

#include "tests/support/fake/FakeServer.h"
#include "protocol/TcpClient.h"

#include <gtest/gtest.h>

#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace {

struct Sahip
{
    std::vector<int> olaylar; // main thread
    std::atomic<int> paketler{0};

    TEkranIsleri ekran()
    {
        return [this](uint8_t n, const QString &, const QString &, const QString &, const QString &,
                      const QString &) { olaylar.push_back(n); };
    }
    TGelenPaketIsle paket()
    {
        return [this](uint8_t, TStreamPtr, uint8_t, const QString &, std::thread::id) { paketler.fetch_add(1); };
    }
};

TTransportTimings sureler()
{
    TTransportTimings t;
    t.sessizlikMs = 60000;
    t.okumaZamanAsimiMs = 60000;
    t.veriBeklemeMs = 20;
    t.koparMs = 10;
    return t;
}

// The room connection: numbered frames, 4-byte lengths, no keep-alive here, event 4.
std::unique_ptr<TDMTcpClient> tasima(Sahip &s, TTransportTimings t)
{
    return std::make_unique<TDMTcpClient>(nullptr, false, false, s.ekran(), s.paket(), 5, true, false,
                                          uint8_t(0xBC), uint8_t(1), QString(), QString(), QString(), uint8_t(4),
                                          true, nullptr, 8000, std::move(t));
}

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
    int benim = -1, onun = -1;
    OkumayanUc()
    {
        int fd[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) == 0) {
            benim = fd[0];
            onun = fd[1];
            int kucuk = 4096;
            ::setsockopt(benim, SOL_SOCKET, SO_SNDBUF, &kucuk, sizeof kucuk);
            ::setsockopt(onun, SOL_SOCKET, SO_RCVBUF, &kucuk, sizeof kucuk);
        }
    }
    ~OkumayanUc()
    {
        if (onun >= 0)
            ::close(onun);
    }
};

} // namespace

TEST(TikananBaglanti, AWriteThatBlocksPastItsTimeOutBreaksTheConnection)
{
    Sahip s;
    TTransportTimings t = sureler();
    t.yazmaZamanAsimiMs = 200;
    auto c = tasima(s, t);
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    c->okuThreadOlustur();
    for (int i = 0; i < 8; ++i)
        c->Gonder(yuk(60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
    EXPECT_FALSE(c->HasSenderThread());
    EXPECT_FALSE(c->HasReaderThread());
}

TEST(TikananBaglanti, ASendQueuePastItsBoundBreaksTheConnection)
{
    Sahip s;
    TTransportTimings t = sureler();
    t.yazmaZamanAsimiMs = 600000; // the write itself would wait for ever
    t.enBuyukGonderKuyrugu = 256 * 1024;
    auto c = tasima(s, t);
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    c->okuThreadOlustur();
    for (int i = 0; i < 40 && s.olaylar.empty(); ++i) {
        c->Gonder(yuk(16000));
        EXPECT_LE(size_t(c->getGonderKuyrukAdet()) * 16000, t.enBuyukGonderKuyrugu);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
    EXPECT_EQ(c->getGonderKuyrukAdet(), 0);
    QTest::qWait(50);
    EXPECT_EQ(s.olaylar.size(), 1u);
}

TEST(TikananBaglanti, ManySmallPayloadsAreBoundedByCountToo)
{
    Sahip s;
    TTransportTimings t = sureler();
    t.yazmaZamanAsimiMs = 600000;
    t.enFazlaGonderAdedi = 100;
    auto c = tasima(s, t);
    OkumayanUc uc;
    ASSERT_GE(uc.benim, 0);
    c->TcpClient().adoptConnected(uc.benim);
    c->gonderThreadOlustur();
    std::vector<TStreamPtr> liste;
    for (int i = 0; i < 20000; ++i)
        liste.push_back(yuk(3));
    c->Gonder(liste);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.olaylar.empty(); }, 5000));
    EXPECT_EQ(s.olaylar, std::vector<int>{4});
}
