// A burst of frames is taken at full speed, not paced to one frame per reader pause.

#include "tests/support/fake/FakeServer.h"
#include "tests/support/OdaTasimaFixture.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <vector>

TEST(HizliOkuma, ABurstOfFramesIsNotPacedByTheReaderPause)
{
    TasimaSahibi s;
    TTransportTimings t = hizliSureler();
    t.okuBeklemeMs = 1000; // a pause per frame would take 200 s here
    auto c = odaTasimasi(s, t);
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
