// The real session module against the loopback fake service: address hosts on 127.0.0.1,
// 127.0.0.2 and 127.0.0.3, a game server on 127.0.0.1, screen events recorded by a sink that
// stands in for the user interface.

#include "tests/support/TestOturumu.h"
#include "tests/support/RecordingSink.h"

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/fake/FakeGameServer.h"
#include "common/ServiceConfig.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/model/NickListesiModel.h"
#include "common/UiTexts.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

using fake::AddressEntry;
using fake::Bytes;

namespace {

// Drives a whole session over real loopback sockets and compares the exact sequence of screen
// events and sent frames with what is expected. A test sets up the fake servers first, since their
// ports go into the session, then starts either the address exchange or a direct game connection.
// Conditions that depend on the session's own timers or events are awaited with QTest::qWaitFor,
// which runs the event loop; fake::waitFor serves for what the server side sees. Tests of the
// address exchange usually let the worker finish before the event list is compared, so that a late
// event would show.
constexpr int kAgCap = 15000; // generous cap for waits on conditions

// Separate addresses are needed rather than separate ports: the fixture gives all three hosts one
// port, so a backup server has to listen on the same port number at another address.
const QString kHost1 = QStringLiteral("127.0.0.1");
const QString kHost2 = QStringLiteral("127.0.0.2");
const QString kHost3 = QStringLiteral("127.0.0.3");

struct AgOturumu
{
    // okumaMs limits how long the address worker waits for a reply. Tests with a silent server
    // pass 60000, well past kAgCap, so that the limit cannot be what ends the exchange.
    explicit AgOturumu(uint16_t adresPortu, int okumaMs = 3000, TOyunNo oyun = xx101)
    {
        TTestGeriCagirmalari g = alici.Cagirmalar();
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
        };
        TOturumAyarlari a;
        // The 1 ms steps keep the session's timers from slowing the tests, while the connect and
        // read limits stay in seconds so that a loaded machine does not trip them by accident.
        a.alinanIPyebaglanMs = 1;
        a.koparttimer2Ms = 1;
        a.waittimer2Ms = 1;
        a.anaBaglanmaMs = 3000;
        a.anaOkumaMs = okumaMs;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        a.adresHostlari = std::array<TAdresHedefi, 3>{TAdresHedefi{kHost1, adresPortu},
                                                      TAdresHedefi{kHost2, adresPortu},
                                                      TAdresHedefi{kHost3, adresPortu}};
        dmb = std::make_unique<TTestOturumu>(nullptr, oyun, xxMac, std::move(g), 10, std::move(a));
    }
    // Waits until the address worker has been freed (all clean-up timers have run).
    bool isciBitti()
    {
        // The clean-up timers need a running event loop, so this has to be a qWaitFor; a wait that
        // blocks the thread would run into the cap.
        return QTest::qWaitFor([&] { return !dmb->AnaClientThreadVarMi(); }, kAgCap);
    }
    std::vector<KayitliOlay> &olaylar() { return alici.olaylar; }

    // Declared before dmb so that it is destroyed after it: the session holds callbacks taken from
    // this recorder, and a test may still read the events once the session is gone.
    KaydedenAlici alici;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
};

AddressEntry girdi(const std::string &isim, const std::string &ip, int32_t port)
{
    return AddressEntry{isim, ip, port, 12, 500, 1};
}

// The frame payloads the game server received, in order.
std::vector<Bytes> yukler(const fake::FakePeerPtr &peer)
{
    // Packet numbers are left out here, so tests that care about the numbering check packetNo on
    // the frames themselves.
    std::vector<Bytes> r;
    for (const auto &f : peer->frames())
        r.push_back(f.payload);
    return r;
}

} // namespace

// Each try announces itself with event 1, plain for the first host and with "2" and "3" for the
// backups. Event 3 comes once, after the last host has failed, and its text "1" tells this apart
// from a failed list read ("3") and an unreachable game server ("2").
TEST(OturumAdresSunucusu, AllThreeHostsRefusing)
{
    const uint16_t port = fake::unusedLoopbackPort();
    AgOturumu o(port);
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(3); }, kAgCap));
    ASSERT_TRUE(o.isciBitti());
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(1, "2"), olay(1, "3"), olay(3, "1")}));
}

TEST(OturumAdresSunucusu, WrongReadyByteMovesToTheBackupHost)
{
    fake::FakeAddressServer ana(kHost1, 0);
    ASSERT_TRUE(ana.listening());
    // The first server takes whatever port is free, and the backup then has to bind that same
    // number on its own address, so the order of the two constructions matters.
    fake::FakeAddressServer yedek(kHost2, ana.port());
    ASSERT_TRUE(yedek.listening());
    // 233 is 0xE9, one less than the 0xEA that the other replies start with. The entry behind it
    // is well formed, so if the byte were ignored, "A" would turn up in the list.
    ana.setReply(fake::addressReply({girdi("A", "127.0.0.9", 1)}, 233));
    yedek.setReply(fake::addressReply({girdi("Sunucu 1", "10.0.0.1", 4000), girdi("", "123.123.123.123", 65535)}));
    AgOturumu o(ana.port());
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(-1); }, kAgCap));
    ASSERT_TRUE(o.isciBitti());
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(1, "2"), KayitliOlay{-1, {}}}));
    const TServerlarBilgi l = o.dmb->GetServerlarBilgi();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (Tserver{"Sunucu 1", "10.0.0.1", 4000, 1, 12, 500}));
    // An empty name and a 15-character address read correctly.
    EXPECT_EQ(l[1], (Tserver{"", "123.123.123.123", 65535, 1, 12, 500}));
    // A wrong ready byte is not retried on the same host; the session goes straight on to the next
    // one.
    EXPECT_EQ(ana.acceptedCount(), 1u);
    // The address socket was closed after the exchange.
    ASSERT_TRUE(fake::waitFor([&] { return yedek.peer(0) && yedek.peer(0)->clientClosed(); }, kAgCap));
}

TEST(OturumAdresSunucusu, CountZeroGivesAnEmptyListAndTheTimerStillRuns)
{
    fake::FakeAddressServer ana(kHost1, 0);
    ASSERT_TRUE(ana.listening());
    ana.setReply(fake::addressReply({}));
    AgOturumu o(ana.port());
    // Seeded so that the empty list at the end proves a replacement; without it, a list that was
    // never stored would look the same.
    o.dmb->StoreServerList({Tserver{"eski", "1.2.3.4", 5, 1, 0, 0}});
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(-1); }, kAgCap));
    ASSERT_TRUE(o.isciBitti());
    EXPECT_TRUE(o.dmb->GetServerlarBilgi().empty());
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), KayitliOlay{-1, {}}}));
}

// A host that gave the right ready byte is not abandoned for a backup: the events hold a single
// event 1 and then the failure with text "3".
TEST(OturumAdresSunucusu, BrokenListsEndAsAFailedListRead)
{
    struct Durum { const char *ad; Bytes cevap; };
    Bytes kisa = fake::addressReply({girdi("A", "1.1.1.1", 80)});
    kisa.resize(kisa.size() - 3); // ends inside the entry
    // Port 65536 lies just past the edge, as 65535 is accepted in the backup host test. The count
    // cases carry no entries, so the count itself is what has to be refused.
    const std::vector<Durum> durumlar = {
        {"count above the cap", fake::addressReply({}, 0xEA, 0xEB, 0xEC, 1001)},
        {"negative count", fake::addressReply({}, 0xEA, 0xEB, 0xEC, -1)},
        {"port 0", fake::addressReply({girdi("A", "1.1.1.1", 0)})},
        {"port 65536", fake::addressReply({girdi("A", "1.1.1.1", 65536)})},
        {"cut short", kisa},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        fake::FakeAddressServer ana(kHost1, 0);
        ASSERT_TRUE(ana.listening());
        ana.setReply(d.cevap);
        // Closing behind the reply lets the cut-short read end at once instead of waiting out the
        // read limit for bytes that never come.
        ana.setCloseAfterReply(true);
        AgOturumu o(ana.port());
        o.dmb->StoreServerList({Tserver{"eski", "1.2.3.4", 5, 1, 0, 0}});
        o.dmb->BaglantiBaslangic();
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(3); }, kAgCap));
        ASSERT_TRUE(o.isciBitti());
        EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(3, "3")}));
        EXPECT_EQ(o.dmb->GetServerlarBilgi().size(), 1u); // the old list stays
    }
}

TEST(OturumAdresSunucusu, WrongMarkerGivesNoListAndTheFailureEvent)
{
    fake::FakeAddressServer ana(kHost1, 0);
    ASSERT_TRUE(ana.listening());
    // Only the third marker differs, 0xED where a good reply has 0xEC.
    ana.setReply(fake::addressReply({girdi("A", "1.1.1.1", 80)}, 0xEA, 0xEB, 0xED));
    AgOturumu o(ana.port());
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ana.acceptedCount() == 1; }, kAgCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(3); }, kAgCap));
    ASSERT_TRUE(o.isciBitti());
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(3, "3")}));
    EXPECT_TRUE(o.dmb->GetServerlarBilgi().empty());
}

TEST(OturumAdresSunucusu, ClosingDuringTheTriesRaisesNoEvent3)
{
    fake::FakeAddressServer ana(kHost1, 0); // accepts and stays silent
    ASSERT_TRUE(ana.listening());
    AgOturumu o(ana.port(), 60000);
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ana.acceptedCount() == 1; }, kAgCap));
    QElapsedTimer t;
    t.start();
    o.dmb.reset(); // the worker, blocked in its read, is released at once
    // Far below the 60000 ms read limit, so passing means that destroying the session interrupted
    // the read rather than waiting for it to time out.
    EXPECT_LT(t.elapsed(), 5000);
    QTest::qWait(1); // whatever was queued is dropped with the session
    EXPECT_FALSE(o.alici.olayVar(3));
}

TEST(OturumAdresSunucusu, ServerListThenHandshakeAndChallenge)
{
    fake::FakeGameServer oyun;
    ASSERT_TRUE(oyun.listening());
    fake::FakeAddressServer ana(kHost1, 0);
    ASSERT_TRUE(ana.listening());
    // The list names the fake game server's own port, so the address taken from l[0] below leads
    // to a real connection.
    ana.setReply(fake::addressReply({girdi("Sunucu 1", "127.0.0.1", oyun.port())}));
    AgOturumu o(ana.port());

    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(-1); }, kAgCap));
    const TServerlarBilgi l = o.dmb->GetServerlarBilgi();
    ASSERT_EQ(l.size(), 1u);
    o.dmb->BuServerSecildiBaglan(l[0].Ip, l[0].Port);

    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(5); }, kAgCap));
    fake::FakePeerPtr peer = oyun.waitForConnection(0, kAgCap);
    ASSERT_TRUE(peer);
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() >= 4; }, kAgCap));

    // On the wire: ED 20, the 32 scrambled key characters, then the connection-kind frame
    // with its outer length 14 00 00 00 (a 20-byte body).
    const Bytes alinan = peer->received();
    ASSERT_GE(alinan.size(), 38u);
    EXPECT_EQ(alinan[0], 0xED);
    EXPECT_EQ(alinan[1], 0x20);
    EXPECT_EQ(Bytes(alinan.begin() + 34, alinan.begin() + 38), (Bytes{0x14, 0x00, 0x00, 0x00}));
    const auto anahtar = fake::FakeGameServer::keyFromAnnouncement(peer->rawPrefix());
    ASSERT_TRUE(anahtar.has_value());
    // The key rebuilt from the bytes on the wire has to equal the one the client holds, or the two
    // ends could not read each other's frames.
    EXPECT_EQ(QString::fromStdString(*anahtar), o.dmb->DMTcpClient().GetAesStr());

    const auto frames = peer->frames();
    EXPECT_EQ(frames[0].packetNo, std::optional<uint16_t>(0));
    // The challenge is two numbers parted by one backslash, doubled here only for C++. This checks
    // the fake's own calculation against the literal used below.
    EXPECT_EQ(fake::FakeGameServer::expectedAnswer("12345\\67"), "75533");
    // The answer frame is 0x55, a length byte of 5 and the characters of "75533". The two frames
    // after it are sent only once a challenge has been answered, so four frames mark a completed
    // login.
    EXPECT_EQ(yukler(peer), (std::vector<Bytes>{
                                {0xE3},
                                {0x55, 0x05, 0x37, 0x35, 0x35, 0x33, 0x33},
                                {0x00, 0x00, 0x01, 0x05, 0x31, 0x2E, 0x31, 0x2E, 0x35},
                                {0x00, 0x00, 0x03, 0x02},
                            }));
    EXPECT_EQ(frames[3].packetNo, std::optional<uint16_t>(3));

    ASSERT_TRUE(o.isciBitti());
    // The first event 1 belongs to the address server and the second to the game server; -1
    // between them says that the list is ready.
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), KayitliOlay{-1, {}}, olay(1), olay(2), olay(5, "75533")}));
    ASSERT_NE(o.dmb->NickListesi(), nullptr);
    EXPECT_EQ(o.dmb->NickListesi()->ListeAdetVer(), 0);
}

TEST(OturumOyunSunucusu, UnreachableGameServerGivesEvent3Text2)
{
    const uint16_t port = fake::unusedLoopbackPort();
    AgOturumu o(port);
    o.dmb->BuServerSecildiBaglan(kHost1, port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(3); }, kAgCap));
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(3, "2")}));
    o.dmb->BuServerSecildiBaglan(kHost1, 0); // a port out of range fails the same way
    // Waits on the count because event 3 is already in the list from the first attempt, and
    // olayVar(3) would return at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.olaylar().size() == 4; }, kAgCap));
    EXPECT_EQ(o.olaylar()[3], olay(3, "2"));
}

TEST(OturumOyunSunucusu, ChallengesWithoutAnAnswerSendNothing)
{
    // In turn: a letter inside the first number, no separator, nothing before it, and nothing
    // after it.
    for (const char *challenge : {"12a\\3", "123", "\\12", "12\\"}) {
        SCOPED_TRACE(challenge);
        fake::FakeGameServer oyun;
        oyun.setChallenge(challenge);
        AgOturumu o(fake::unusedLoopbackPort());
        o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
        fake::FakePeerPtr peer = oyun.waitForConnection(0, kAgCap);
        ASSERT_TRUE(peer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(2) && peer->frameCount() >= 1; }, kAgCap));
        // A game packet after the challenge: once it arrives the challenge has been handled.
        peer->sendFrame({0x98, 1});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !o.alici.oyunPaketleri.empty(); }, kAgCap));
        // A marker through the same queue: anything sent for the challenge would come first.
        TStreamPtr isaret = makeStream();
        isaret->writeU8(0x7E);
        o.dmb->Gonder(isaret);
        ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() >= 2; }, kAgCap));
        // The exact match also shows that the two frames which normally follow an answer were held
        // back.
        EXPECT_EQ(yukler(peer), (std::vector<Bytes>{{0xE3}, {0x7E}}));
        EXPECT_FALSE(o.alici.olayVar(5));
    }
}

TEST(OturumOyunSunucusu, EachConnectionAnnouncesAFreshKeyAndTheOldOneGoesQuietly)
{
    fake::FakeGameServer oyun;
    AgOturumu o(fake::unusedLoopbackPort());
    o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(5); }, kAgCap));
    // Marks where the second connection's events begin, so that an event raised by the end of the
    // first would show up in the slice compared below.
    const size_t once = o.olaylar().size();
    o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.olaylar().size() == once + 3; }, kAgCap));
    EXPECT_EQ(std::vector<KayitliOlay>(o.olaylar().begin() + long(once), o.olaylar().end()),
              (std::vector<KayitliOlay>{olay(1), olay(2), olay(5, "75533")}));
    fake::FakePeerPtr birinci = oyun.connection(0);
    fake::FakePeerPtr ikinci = oyun.connection(1);
    ASSERT_TRUE(birinci && ikinci);
    EXPECT_NE(birinci->rawPrefix(), ikinci->rawPrefix());
    ASSERT_TRUE(fake::waitFor([&] { return ikinci->frameCount() >= 4; }, kAgCap));
    // Numbering starts again from 0 for each connection rather than carrying on from the first
    // one's four frames.
    EXPECT_EQ(ikinci->frames()[0].packetNo, std::optional<uint16_t>(0));
    ASSERT_TRUE(fake::waitFor([&] { return birinci->clientClosed(); }, kAgCap));
    // The second connection still works: a packet from it reaches the game.
    ikinci->sendFrame({0x98, 7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.alici.oyunPaketleri.empty(); }, kAgCap));
    // Checked last, after the old socket has closed and a packet has come through the new one, so
    // that a late lost-connection event has had time to appear.
    EXPECT_FALSE(o.alici.olayVar(4));
}

TEST(OturumOyunSunucusu, DroppingTheConnectionRaisesEvent4)
{
    fake::FakeGameServer oyun;
    AgOturumu o(fake::unusedLoopbackPort());
    o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(5); }, kAgCap));
    // Only asks for the drop; the event and the closing of the socket follow from a timer, hence
    // the waits.
    o.dmb->BaglantiyiUcur();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(4); }, kAgCap));
    EXPECT_EQ(o.olaylar().back(), olay(4, "1"));
    fake::FakePeerPtr peer = oyun.connection(0);
    ASSERT_TRUE(fake::waitFor([&] { return peer->clientClosed(); }, kAgCap));
}

// A drop asked of the old connection that is still waiting for its timer when a new connection
// starts ends nothing: the new connection stays up.
TEST(OturumOyunSunucusu, ADropAskedOfTheOldConnectionDoesNotEndTheNewOne)
{
    fake::FakeGameServer oyun;
    AgOturumu o(fake::unusedLoopbackPort());
    o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(5); }, kAgCap));
    const size_t once = o.olaylar().size();
    o.dmb->BaglantiyiUcur();
    // Has to follow the drop request with no wait between them: no event loop runs in the gap, so
    // the drop's timer is still pending when the new connection starts.
    o.dmb->BuServerSecildiBaglan(kHost1, oyun.port());
    // At least three rather than exactly three, so that a stray extra event does not stall the
    // wait and is left for the event 4 check at the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.olaylar().size() >= once + 3; }, kAgCap));
    fake::FakePeerPtr ikinci = oyun.connection(1);
    ASSERT_TRUE(ikinci);
    ASSERT_TRUE(fake::waitFor([&] { return ikinci->frameCount() >= 4; }, kAgCap));
    // The drop's timer would have fired long since; the new connection still carries packets.
    ikinci->sendFrame({0x98, 7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.alici.oyunPaketleri.empty(); }, kAgCap));
    EXPECT_FALSE(o.alici.olayVar(4));
    EXPECT_FALSE(ikinci->clientClosed());
}

// These games get no server list to choose from: the reply has no ready byte or markers, and the
// session connects to the game server by itself, so event -1 is absent from the expected events.
TEST(OturumAdresSunucusu, OtherGamesTakeTheGameAddressFromTheAddressServer)
{
    struct Durum { TOyunNo oyun; const char *ad; };
    for (Durum d : {Durum{xxTavla, "host then port"}, Durum{xxChat, "count, second entry"},
                    Durum{xxDama, "count, first entry"}}) {
        SCOPED_TRACE(d.ad);
        fake::FakeGameServer oyun;
        fake::FakeAddressServer ana(kHost1, 0);
        ASSERT_TRUE(ana.listening());
        Bytes cevap;
        if (d.oyun == xxTavla) {
            fake::putByteString(cevap, "127.0.0.1");
            fake::putI32(cevap, oyun.port());
        } else if (d.oyun == xxChat) {
            cevap.push_back(2);
            // A decoy: a session that took the first entry would never reach the fake game server,
            // and event 5 would not come.
            fake::putByteString(cevap, "10.9.9.9");
            fake::putI32(cevap, 1);
            fake::putByteString(cevap, "127.0.0.1");
            fake::putI32(cevap, oyun.port());
        } else {
            cevap.push_back(1);
            fake::putByteString(cevap, "127.0.0.1");
            fake::putI32(cevap, oyun.port());
        }
        ana.setReply(cevap);
        AgOturumu o(ana.port(), 3000, d.oyun);
        o.dmb->BaglantiBaslangic();
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(5); }, kAgCap));
        ASSERT_TRUE(o.isciBitti());
        EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(1), olay(2), olay(5, "75533")}));
        EXPECT_EQ(oyun.connectionCount(), 1u);
    }
}

TEST(OturumAdresSunucusu, StartingAgainStopsTheRunningExchangeQuietly)
{
    fake::FakeAddressServer sessiz(kHost1, 0); // accepts and says nothing
    ASSERT_TRUE(sessiz.listening());
    AgOturumu o(sessiz.port(), 60000);
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sessiz.acceptedCount() == 1; }, kAgCap));
    // Set only after the first connection has been accepted, so that exchange stays unanswered
    // while the second gets the empty list.
    sessiz.setReply(fake::addressReply({}));
    o.dmb->BaglantiBaslangic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.olayVar(-1); }, kAgCap));
    ASSERT_TRUE(o.isciBitti());
    // Two starts but one outcome: the exchange that was cut off raises no event 3.
    EXPECT_EQ(o.olaylar(), (std::vector<KayitliOlay>{olay(1), olay(1), KayitliOlay{-1, {}}}));
    EXPECT_TRUE(fake::waitFor([&] { return sessiz.peer(0)->clientClosed(); }, kAgCap));
}

TEST(OturumAdresSunucusu, ResolveHostIPv6)
{
    EXPECT_EQ(ResolveHostIPv6(QStringLiteral("::1")), QStringLiteral("::1"));
    // The .invalid top-level domain is reserved and never resolves, so the empty result does not
    // depend on the machine's network.
    EXPECT_TRUE(ResolveHostIPv6(QStringLiteral("no-such-host.invalid")).isEmpty());
}

TEST(OturumAdresSunucusu, DefaultHostsComeFromTheServiceConfiguration)
{
    KaydedenAlici alici;
    // Built without a settings argument so that the default hosts apply; nothing connects, as the
    // exchange is never started.
    TTestOturumu dmb(nullptr, xx101, xxMac, alici.Cagirmalar());
    const auto h = dmb.adresHostlari();
    EXPECT_EQ(h[0].host, ServiceConfig::addressHost());
    EXPECT_EQ(h[1].host, ServiceConfig::backupAddressHost());
    EXPECT_EQ(h[2].host, ServiceConfig::webHost());
    for (const auto &a : h)
        EXPECT_EQ(a.port, 5189);
    // For the chat game the first host's port differs from that of the two backups, so the ports
    // are checked one by one.
    TTestOturumu sohbet(nullptr, xxChat, xxMac, alici.Cagirmalar());
    EXPECT_EQ(sohbet.adresHostlari()[0].port, 1863);
    EXPECT_EQ(sohbet.adresHostlari()[1].port, 1963);
    EXPECT_EQ(sohbet.adresHostlari()[2].port, 1963);
}
