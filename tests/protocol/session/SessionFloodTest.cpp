// The real session module against a flooding loopback game server: the received packets wait in
// a list bounded in count and bytes; past it the connection ends with the usual lost-connection
// event (a dropped packet would leave the room or a game out of step), the connection's own
// packets (the login challenge, the keep-alive) are still played ahead of the flood, and the
// list's memory is given back.

#include "tests/support/RecordingSink.h"
#include "tests/support/TestOturumu.h"
#include "tests/support/UyariSayaci.h"
#include "tests/support/fake/FakeGameServer.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/model/NickListesiModel.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include <algorithm>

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
            } else if (n == 4) {
                // The lost connection, handled as the program's event sink does: the queue goes.
                kopmalar << a;
                koptugundaOynanan = selOynanan;
                dmb->GorevleriSifirla();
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
    QStringList kopmalar; // str1 of every lost-connection event
    size_t koptugundaOynanan = 0;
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

TEST_P(OturumSeli, PastTheBoundTheConnectionEndsTheChallengeGoesFirstAndTheMemoryGoesBack)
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
    // reading, and the list takes packets up to its bounds.
    const size_t kabul = std::min(ayar.gorevSiniri, ayar.gorevBaytSiniri / d.paket(0).size());
    ASSERT_LT(kabul, d.adet);
    for (size_t i = 0; i < kabul; ++i)
        ASSERT_TRUE(es->sendFrame(d.paket(i)));
    ASSERT_TRUE(fake::waitFor([&] { return o.dmb->GorevAdet() == kabul; }, kSelCap));
    EXPECT_EQ(o.dmb->ReddedilenGorev(), 0u);
    EXPECT_FALSE(o.dmb->GorevKuyruguTastiMi());

    // The challenge and a keep-alive behind the flood wait ahead of it, with the list full.
    ASSERT_TRUE(es->sendFrame(meydanOkuma("12345\\67")));
    ASSERT_TRUE(es->sendFrame({0xBC}));
    ASSERT_TRUE(fake::waitFor([&] { return o.dmb->BaglantiGorevAdet() == 2; }, kSelCap));

    // The next packet passes the bounds: it is not queued and the reader stops, so the packets
    // behind it are never read; the list holds what it held.
    TUyariSayaci uyarilar({QStringLiteral("received-packet queue")});
    for (size_t i = kabul; i < kabul + 3; ++i)
        ASSERT_TRUE(es->sendFrame(d.paket(i)));
    ASSERT_TRUE(fake::waitFor([&] { return o.dmb->GorevKuyruguTastiMi(); }, kSelCap));
    EXPECT_EQ(o.dmb->ReddedilenGorev(), 1u);
    EXPECT_EQ(o.dmb->GorevAdet(), kabul + 2);
    EXPECT_LE(o.dmb->GorevBayt(), ayar.gorevBaytSiniri);
    EXPECT_TRUE(o.kopmalar.isEmpty());

    // The window runs again: the challenge is answered before any packet of the flood is played,
    // then the connection ends with the usual lost-connection event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.kopmalar.isEmpty(); }, kSelCap));
    EXPECT_EQ(o.cevap, QStringLiteral("75533"));
    EXPECT_EQ(o.cevaptanOnceSel, 0u);        // answered before any packet of the flood was played
    EXPECT_EQ(o.cevaptaBekleyen, kabul + 1); // with the flood (and the keep-alive) still waiting
    EXPECT_EQ(o.kopmalar, QStringList{QStringLiteral("1")});
    EXPECT_LE(o.koptugundaOynanan, kabul);
    EXPECT_EQ(uyarilar.satir(), 1u); // one line for the overflow, none a packet
    ASSERT_TRUE(fake::waitFor([&] { return es->clientClosed(); }, kSelCap));

    // The list's memory has gone back and nothing of the flood is left to play.
    EXPECT_EQ(o.dmb->GorevAdet(), 0u);
    EXPECT_EQ(o.dmb->GorevBayt(), 0u);
    EXPECT_LE(o.dmb->GorevKapasite(), TGelenPaketKuyrugu::kKucultmeEsigi);
    EXPECT_LE(o.dmb->EnCokBekleyenGorev(), ayar.gorevSiniri);
    EXPECT_FALSE(o.dmb->GorevKuyruguTastiMi());
    const size_t oynanan = o.selOynanan;
    QTest::qWait(50);
    EXPECT_EQ(o.selOynanan, oynanan);
    EXPECT_LE(o.selOynanan, kabul);

    // A new connection takes packets again.
    o.baglandi = false;
    o.isaretGeldi = false;
    o.dmb->BuServerSecildiBaglan(sunucu.host(), sunucu.port());
    fake::FakePeerPtr es2 = sunucu.waitForConnection(1, kSelCap);
    ASSERT_TRUE(es2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.baglandi && es2->frameCount() >= 1; }, kSelCap));
    ASSERT_TRUE(es2->sendFrame({0x97}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.isaretGeldi; }, kSelCap));
    EXPECT_EQ(o.kopmalar.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Oturum, OturumSeli,
    ::testing::Values(SelDurumu{"JoinsAndLeavesPastTheCount", &katilAyril, 25000},
                      SelDurumu{"LargePacketsPastTheBytes", &buyukOyunPaketi, 400}),
    [](const ::testing::TestParamInfo<SelDurumu> &i) { return std::string(i.param.ad); });
