// A burst of frames is taken at full speed, not paced to one frame per reader pause.

#include "tests/support/fake/FakeServer.h"
#include "protocol/TcpClient.h"

#include <gtest/gtest.h>

#include <QTest>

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

} // namespace

TEST(HizliOkuma, ABurstOfFramesIsNotPacedByTheReaderPause)
{
    Sahip s;
    TTransportTimings t = sureler();
    t.okuBeklemeMs = 1000; // a pause per frame would take 200 s here
    auto c = tasima(s, t);
    auto [benim, onun] = fake::makeRecordPair();
    c->TcpClient().adoptConnected(benim);
    auto peer = std::make_shared<fake::FakePeer>(onun);
    fake::Framing f;
    f.width = fake::LengthWidth::Four;
    f.numbered = true;
    f.key = fake::keyFromText(c->GetAesStr());
    peer->setFraming(f);
    peer->start();
    c->okuThreadOlustur();
    fake::Bytes hepsi;
    for (int i = 0; i < 200; ++i) {
        // The frames of the service, one after the other in one write.
        const fake::Bytes tek = fake::encodeFrame(f.key, {0x40, uint8_t(i)}, fake::LengthWidth::Four);
        hepsi.insert(hepsi.end(), tek.begin(), tek.end());
    }
    ASSERT_TRUE(peer->send(hepsi));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.paketler.load() == 200; }, 3000)) << s.paketler.load();
    c->destroyProc();
}
