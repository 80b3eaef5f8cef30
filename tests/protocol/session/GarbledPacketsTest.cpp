// Seeded mutation test: garbled packets, built from the owned codes and random ones with
// random bodies, go through the real pump and dispatcher. Nothing may crash (the sanitizers
// watch), hang or stop the pump; a marker behind them still reaches the game.

#include "tests/support/TestOturumu.h"
#include "tests/support/RecordingSink.h"

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/fake/FakeGameServer.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/PaketDagitici.h"
#include "tables/model/NickListesiModel.h"
#include "common/UiTexts.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <random>
#include <string>

namespace {

constexpr int kCap = 20000;

std::vector<uint8_t> bozukPaket(std::mt19937 &rng, const std::vector<uint8_t> &kodlar)
{
    std::uniform_int_distribution<int> bayt(0, 255);
    std::uniform_int_distribution<int> secim(0, 9);
    std::vector<uint8_t> p;
    p.push_back(secim(rng) < 7 ? kodlar[size_t(bayt(rng)) % kodlar.size()] : uint8_t(bayt(rng)));
    const int uzunluk = std::uniform_int_distribution<int>(0, 48)(rng);
    for (int i = 0; i < uzunluk; ++i) {
        // Mostly small values and length bytes that overrun, sometimes digits and backslashes.
        const int k = secim(rng);
        if (k < 3)
            p.push_back(uint8_t(bayt(rng) % 8));
        else if (k < 5)
            p.push_back(uint8_t(std::string("0123456789\\")[size_t(bayt(rng)) % 11]));
        else if (k < 6)
            p.push_back(0xFF);
        else
            p.push_back(uint8_t(bayt(rng)));
    }
    return p;
}

} // namespace

TEST(BozukPaketler, SeededGarbleThroughThePumpKeepsTheSessionRunning)
{
    KaydedenAlici alici;
    TTestGeriCagirmalari g = alici.Cagirmalar();
    g.UiText = [](int n) { return GetUiText(n); };
    g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
        return std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
    };
    TOturumAyarlari a;
    // The 4000 packets of a round are queued at once: the connection's own list (the challenge's
    // and the keep-alive's codes come up among them) gets room for all, as past a list's bound
    // the connection would end (its own test covers that).
    a.baglantiGorevSiniri = 4096;
    TTestOturumu dmb(nullptr, xx101, xxMac, std::move(g), 10, std::move(a));

    std::vector<uint8_t> kodlar;
    for (const auto &e : DagiticiTablosu())
        kodlar.push_back(GirdiKodu(e, xx101));

    for (uint32_t tohum : {1u, 7u, 20261214u}) {
        SCOPED_TRACE(tohum);
        std::mt19937 rng(tohum);
        for (int i = 0; i < 4000; ++i) {
            std::vector<uint8_t> p = bozukPaket(rng, kodlar);
            const uint8_t kod = p[0];
            auto s = std::make_shared<TMemoryStream>(std::move(p));
            s->seek(1);
            dmb.QueueIncomingPacket(kod, std::move(s), 1, QString(), {});
        }
        const size_t once = alici.oyunPaketleri.size();
        auto isaret = std::make_shared<TMemoryStream>(std::vector<uint8_t>{0x9F, 0x42});
        isaret->seek(1);
        dmb.QueueIncomingPacket(0x9F, isaret, 1, QString(), {});
        // The pump works in slices; the marker is the last packet once the queue is empty (a
        // garbled packet may carry the marker's code too).
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return dmb.GorevAdet() == 0 && alici.oyunPaketleri.size() > once
                    && alici.oyunPaketleri.back().baslik == 0x9F;
            },
            kCap));
        EXPECT_EQ(dmb.GorevAdet(), 0u);
        EXPECT_FALSE(dmb.GorevUyandirmasiBekliyor());
    }
}

TEST(BozukPaketler, GarbledFramesFromTheGameServerKeepTheConnectionAlive)
{
    fake::FakeGameServer oyun;
    KaydedenAlici alici;
    TTestGeriCagirmalari g = alici.Cagirmalar();
    g.UiText = [](int n) { return GetUiText(n); };
    TOturumAyarlari a;
    a.alinanIPyebaglanMs = 1;
    a.tasima.veriBeklemeMs = 20;
    TTestOturumu dmb(nullptr, xx101, xxMac, std::move(g), 10, std::move(a));
    dmb.BuServerSecildiBaglan(QStringLiteral("127.0.0.1"), oyun.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return alici.olayVar(5); }, kCap));
    fake::FakePeerPtr peer = oyun.waitForConnection(0, kCap);
    ASSERT_TRUE(peer);

    // The server ends a session on purpose with these notices (old version, ban, kick); the
    // rest must never drop the connection, however garbled.
    std::vector<uint8_t> kodlar;
    for (const auto &e : DagiticiTablosu()) {
        const std::string ad = e.ad;
        if (ad != "HandleOldVersionNotice" && ad != "HandleLoginBanned" && ad != "HandleKickedFromRoom")
            kodlar.push_back(GirdiKodu(e, xx101));
    }
    std::mt19937 rng(5);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(peer->sendFrame(bozukPaket(rng, kodlar)));
    peer->sendFrame({0x9F, 1});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !alici.oyunPaketleri.empty() && alici.oyunPaketleri.back().baslik == 0x9F; }, kCap));
    EXPECT_FALSE(alici.olayVar(4));
}
