// The real session module against a flooding loopback game server: the received packets wait in
// a list bounded in count and bytes (past it they are dropped with a rate-limited warning), the
// connection's own packets (the login challenge, the keep-alive) are played ahead of a flood,
// and the list's memory is given back once the flood has been played.

#include "tests/support/RecordingSink.h"
#include "tests/support/TestOturumu.h"
#include "tests/support/UyariSayaci.h"
#include "tests/support/fake/FakeGameServer.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/model/NickListesiModel.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr int kSelCap = 60000; // generous cap for waits on conditions

// A session whose screen events and game packets are counted: those of the flood, and where
// the challenge's answer (event 5) fell among them.
struct SelOturumu
{
    SelOturumu()
    {
        TTestGeriCagirmalari g;
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
        };
        g.EkranIsleri = [this](uint8_t n, const QString &a, const QString &, const QString &, const QString &,
                               const QString &) {
            if (n == 19 || n == 20) {
                ++selOynanan;
            } else if (n == 5) {
                cevap = a;
                cevaptanOnceSel = selOynanan;
                cevaptaBekleyen = dmb->GorevAdet();
            } else if (n == 2) {
                baglandi = true;
            }
        };
        g.PaketIsleProc = [this](bool, uint8_t baslik, TStreamPtr) {
            if (baslik == 0x98)
                ++selOynanan;
            else if (baslik == 0x97)
                isaretGeldi = true;
        };
        TOturumAyarlari a;
        a.oyunBaglanmaMs = 10000;
        // The server goes quiet while the flood is played; on a loaded machine that may be long.
        a.tasima.sessizlikMs = 600000;
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, std::move(a));
    }

    std::unique_ptr<TDMBaglantiIsleri> dmb;
    bool baglandi = false;
    bool isaretGeldi = false;
    size_t selOynanan = 0;
    QString cevap;
    size_t cevaptanOnceSel = 0;
    size_t cevaptaBekleyen = 0;
};

fake::Bytes meydanOkuma(const std::string &metin)
{
    fake::Bytes b{0x54};
    fake::putByteString(b, metin);
    return b;
}

struct SelDurumu
{
    const char *ad;
    // The flood's i-th packet.
    fake::Bytes (*paket)(size_t i);
    size_t adet;
};

// A game room's join (the short record) and a leave of the same nick, in turn.
fake::Bytes katilAyril(size_t i)
{
    if (i % 2 == 1) {
        fake::Bytes b{0xE1, 0, 0, 0};
        fake::putByteString(b, "SELCI");
        fake::putByteString(b, "");
        return b;
    }
    fake::Bytes b{0x61};
    fake::putByteString(b, "SELCI");
    b.push_back(0);
    fake::putByteString(b, "10.0.0.9");
    fake::putByteString(b, "PC9");
    fake::putByteString(b, "88.1.2.3");
    fake::putU32(b, 0);
    b.insert(b.end(), {3, 0x21, 0});
    for (uint32_t v : {1200u, 1u, 2u, 3u})
        fake::putU32(b, v);
    b.push_back(1);
    return b;
}

fake::Bytes buyukOyunPaketi(size_t)
{
    fake::Bytes b(60000, 0x33);
    b[0] = 0x98;
    return b;
}

} // namespace

class OturumSeli : public ::testing::TestWithParam<SelDurumu>
{
};

TEST_P(OturumSeli, TheQueueStaysBoundedTheChallengeGoesFirstAndTheMemoryGoesBack)
{
    const SelDurumu &d = GetParam();
    fake::FakeGameServer sunucu;
    sunucu.setChallenge("yok"); // answered by nothing; the real one comes behind the flood
    SelOturumu o;
    o.dmb->BuServerSecildiBaglan(sunucu.host(), sunucu.port());
    fake::FakePeerPtr es = sunucu.waitForConnection(0, kSelCap);
    ASSERT_TRUE(es);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.baglandi && es->frameCount() >= 1; }, kSelCap));
    // Once a marker behind the first challenge has been played, the queue is idle.
    ASSERT_TRUE(es->sendFrame({0x97}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.isaretGeldi; }, kSelCap));
    ASSERT_EQ(o.dmb->GorevAdet(), 0u);
    const TOturumAyarlari &ayar = o.dmb->Ayarlar();

    // The flood arrives while the window is busy (no event loop runs): the reader thread keeps
    // reading and the list keeps within its bounds.
    TUyariSayaci uyarilar({QStringLiteral("received-packet queue is full")});
    for (size_t i = 0; i < d.adet; ++i)
        ASSERT_TRUE(es->sendFrame(d.paket(i)));
    ASSERT_TRUE(fake::waitFor([&] { return o.dmb->GorevAdet() + o.dmb->ReddedilenGorev() == d.adet; }, kSelCap));
    const size_t kabul = o.dmb->GorevAdet();
    EXPECT_LE(kabul, ayar.gorevSiniri);
    EXPECT_LE(o.dmb->GorevBayt(), ayar.gorevBaytSiniri);
    EXPECT_GT(o.dmb->ReddedilenGorev(), 0u);
    EXPECT_TRUE(kabul == ayar.gorevSiniri || o.dmb->GorevBayt() + d.paket(0).size() > ayar.gorevBaytSiniri);
    EXPECT_LE(uyarilar.satir(), 10u); // rate-limited: a few lines, then one per power of ten

    // The challenge and a keep-alive behind the flood wait ahead of it, even with the list full.
    ASSERT_TRUE(es->sendFrame(meydanOkuma("12345\\67")));
    ASSERT_TRUE(es->sendFrame({0xBC}));
    ASSERT_TRUE(fake::waitFor([&] { return o.dmb->BaglantiGorevAdet() == 2; }, kSelCap));
    EXPECT_EQ(o.dmb->GorevAdet(), kabul + 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.cevap.isEmpty(); }, kSelCap));
    EXPECT_EQ(o.cevap, QStringLiteral("75533"));
    EXPECT_EQ(o.cevaptanOnceSel, 0u);        // answered before any packet of the flood was played
    EXPECT_GE(o.cevaptaBekleyen, kabul - 1); // with the flood still waiting
    ASSERT_TRUE(fake::waitFor(
        [&] {
            for (const auto &f : es->frames())
                if (f.payload == fake::Bytes{0x55, 0x05, 0x37, 0x35, 0x35, 0x33, 0x33})
                    return true;
            return false;
        },
        kSelCap));

    // The flood is played to its end in order, then the list's memory goes back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.dmb->GorevAdet() == 0; }, kSelCap));
    EXPECT_EQ(o.selOynanan, kabul);
    EXPECT_EQ(o.dmb->GorevBayt(), 0u);
    EXPECT_LE(o.dmb->GorevKapasite(), TGelenPaketKuyrugu::kKucultmeEsigi);
    EXPECT_LE(o.dmb->EnCokBekleyenGorev(), ayar.gorevSiniri);
    // The connection still works: a packet after the flood is played.
    o.isaretGeldi = false;
    ASSERT_TRUE(es->sendFrame({0x97}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.isaretGeldi; }, kSelCap));
}

INSTANTIATE_TEST_SUITE_P(
    Oturum, OturumSeli,
    ::testing::Values(SelDurumu{"JoinsAndLeavesPastTheCount", &katilAyril, 25000},
                      SelDurumu{"LargePacketsPastTheBytes", &buyukOyunPaketi, 400}),
    [](const ::testing::TestParamInfo<SelDurumu> &i) { return std::string(i.param.ad); });
