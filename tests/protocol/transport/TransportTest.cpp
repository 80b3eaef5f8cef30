// The transport against the loopback fake service. The fake takes frames off the wire with
// its own OpenSSL calls; expected bytes are written out here from the frame layout:
//   [L: Int32 or UInt16 LE][n: Int32 LE][AES-256-ECB blocks of the plain data, zero-filled]
// where the client's plain data on a numbered connection is [packet no: UInt16 LE][payload].

#include "tests/support/LogYakalayici.h"
#include "tests/support/fake/FakeServer.h"
#include "protocol/TcpClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

using fake::Bytes;
using fake::DecodedFrame;

namespace {

// Limit in milliseconds for conditions that should come true. Waits end as soon as they do, so a
// large value does not slow a passing run.
constexpr int kWait = 10000;

// One call of TasimaEkranOlayi: the event number and its five texts in argument order. The tests
// look at texts[0], which is "1" when a connection has ended.
struct Event
{
    int code;
    QStringList texts;
};

// A copy of one delivered packet, taken inside the callback, so the test can examine it later from
// the main thread without touching the transport's stream.
struct Packet
{
    uint8_t code;
    Bytes rest; // the stream's bytes after the code
    // Where the stream stood at hand-over. It is 1 when the code byte has already been consumed.
    size_t position;
    uint8_t tur;
    QString id;
    std::thread::id thread; // the reader thread, as the transport reports it
    std::thread::id ranOn;  // where the callback ran
};

// What the owner of a transport sees.
struct Owner : ITasimaSahibi
{
    std::vector<Event> events; // main thread only
    // Guards packets, which is filled on the reader thread when there is no synchronous hand-off,
    // while the test polls it from the main thread.
    std::mutex lock;
    std::vector<Packet> packets;
    // Read without the lock, so it has to be set before the threads start.
    std::function<void(uint8_t)> onPacket; // runs in the callback, may throw

    void TasimaEkranOlayi(uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                          const QString &e) override
    {
        events.push_back({n, {a, b, c, d, e}});
    }
    void TasimaPaketiGeldi(uint8_t code, TStreamPtr s, uint8_t tur, const QString &id, std::thread::id th) override
    {
        // rest begins at the stream's current position, so it covers what the transport left
        // unread. For a frame 54 03 61 handed over at position 1 it holds 03 61.
        Packet p{code, Bytes(s->data() + s->position(), s->data() + s->size()), s->position(), tur, id, th,
                 std::this_thread::get_id()};
        {
            // The packet is recorded before onPacket runs, so one whose handler throws still
            // counts. The lock is released first, so a handler may take its time or call into the
            // transport without holding up packetCount().
            std::lock_guard l(lock);
            packets.push_back(p);
        }
        if (onPacket)
            onPacket(code);
    }
    size_t packetCount()
    {
        std::lock_guard l(lock);
        return packets.size();
    }
    // Returns a copy made under the lock, which the caller can walk while more packets arrive.
    std::vector<Packet> packetList()
    {
        std::lock_guard l(lock);
        return packets;
    }
    size_t count(int code) const
    {
        size_t n = 0;
        for (const Event &e : events)
            n += e.code == code;
        return n;
    }
};

// The silence and read limits are a minute, so they stay out of the way unless a test lowers them.
// The data wait and the disconnect delay are short, so a teardown follows its cause quickly.
TTransportTimings fastTimings()
{
    TTransportTimings t;
    t.sessizlikMs = 60000;
    t.okumaZamanAsimiMs = 60000;
    t.veriBeklemeMs = 20;
    t.koparMs = 20;
    return t;
}

// The room and game connection: numbered frames, 4-byte lengths, keep-alive 0xBC, event 4.
std::unique_ptr<TDMTcpClient> roomTransport(Owner &o, TTransportTimings t = fastTimings(), int ping = 8000,
                                            int senderSleep = 10, bool sync = false)
{
    // The transport reports to o through this pointer, so an Owner must outlive its transport. The
    // tests get this by declaring the Owner first, since locals are destroyed in reverse order.
    return std::make_unique<TDMTcpClient>(nullptr, sync, false, &o, senderSleep, true, false, uint8_t(0xBC),
                                          uint8_t(1), QString(), QString(), QString(), uint8_t(4), false, ping,
                                          std::move(t));
}

// The messenger connection: plain frames, 2-byte lengths, no keep-alive, event 0.
std::unique_ptr<TDMTcpClient> messengerTransport(Owner &o, TTransportTimings t = fastTimings())
{
    return std::make_unique<TDMTcpClient>(nullptr, false, false, &o, 10, false, true, uint8_t(0), uint8_t(1),
                                          QString(), QString(), QString(), uint8_t(0), true, 8000, std::move(t));
}

// Takes the key from the transport at the time of the call. A quiet teardown replaces that key, so
// the framing has to be built again for the next connection.
fake::Framing framingFor(const TDMTcpClient &c, bool room)
{
    fake::Framing f;
    f.width = room ? fake::LengthWidth::Four : fake::LengthWidth::Two;
    f.numbered = room;
    f.key = fake::keyFromText(c.GetAesStr());
    return f;
}

// A transport on one end of a record-keeping pair and the fake on the other, so that every
// write of the transport is one read at the fake.
std::shared_ptr<fake::FakePeer> attachRecordPeer(TDMTcpClient &c, bool room)
{
    auto [mine, theirs] = fake::makeRecordPair();
    c.TcpClient().adoptConnected(mine);
    auto peer = std::make_shared<fake::FakePeer>(theirs);
    // The framing goes in before the peer starts, so that the first bytes it reads are already
    // split and decoded with the right width and key.
    peer->setFraming(framingFor(c, room));
    peer->start();
    return peer;
}

// Connects the transport to a loopback server whose peers use the transport's framing.
std::shared_ptr<fake::FakePeer> connectToServer(TDMTcpClient &c, fake::LoopbackServer &server, bool room,
                                                std::function<void(fake::FakePeer &)> extra = nullptr)
{
    const fake::Framing f = framingFor(c, room);
    // The number of peers so far is the index the next one will get: 0 for a first connection, 1
    // after a reconnect. It must be read before connecting, or the wait below could ask for the
    // wrong peer.
    const size_t index = server.peerCount();
    // The callback is installed before the connect, because a peer accepted earlier would have no
    // framing. It captures f and extra by value, since it can outlive this call.
    server.setOnAccept([f, extra](fake::FakePeer &p) {
        p.setFraming(f);
        if (extra)
            extra(p);
    });
    c.ConnectSocket(server.host(), server.port());
    return server.waitForPeer(index, kWait);
}

// Starts the sender and then the reader. Callers attach or connect the socket first, as both
// threads work on it.
void start(TDMTcpClient &c)
{
    c.gonderThreadOlustur();
    c.okuThreadOlustur();
}

// Builds n bytes from a code: byte i is i * 7 + code modulo 256, so payload(5, 0x21) is 21 28 2F
// 36 3D. Different codes give different contents, which lets a test tell payloads apart and
// rebuild the expected bytes.
TStreamPtr payload(size_t n, uint8_t code)
{
    auto s = makeStream();
    s->writeU8(code);
    for (size_t i = 1; i < n; ++i)
        s->writeU8(uint8_t(i * 7 + code));
    return s;
}

Bytes bytesOf(const TStreamPtr &s)
{
    return s->bytes();
}

// The expected bytes of a client frame, written out from the layout.
Bytes expectedClientFrame(const fake::AesKey &key, uint16_t no, const Bytes &pay)
{
    // For a payload of the single byte BC the plain data is 3 bytes, padded to 16. L is then 4 +
    // 16 = 20, since it counts the n field and the blocks but not itself, n is 3, and the frame is
    // 24 bytes long. Plain data that already fills whole blocks gets no extra one: 16 bytes round
    // to (16 + 15) / 16 * 16 = 16.
    Bytes plain;
    fake::putU16(plain, no);
    plain.insert(plain.end(), pay.begin(), pay.end());
    Bytes padded = plain;
    padded.resize((plain.size() + 15) / 16 * 16, 0);
    Bytes frame;
    fake::putU32(frame, uint32_t(4 + padded.size()));
    fake::putU32(frame, uint32_t(plain.size()));
    const Bytes cipher = fake::aesEcb(key, padded, true);
    frame.insert(frame.end(), cipher.begin(), cipher.end());
    return frame;
}

// Which frames ended in which read of the fake.
std::vector<std::vector<DecodedFrame>> framesByRead(const fake::FakePeer &p)
{
    // Turns reads and frames into groups by comparing stream offsets. With 24-byte frames and
    // reads of 48 and 24 bytes, the frames end at 24, 48 and 72, so the first read gets two and
    // the second gets one. A frame spread over two reads goes to the one that completes it, and a
    // read that completes none gives an empty group.
    std::vector<std::vector<DecodedFrame>> out;
    size_t end = 0;
    const auto reads = p.reads();
    const auto frames = p.frames();
    // The index just moves forward, which relies on the frames being listed in the order they
    // arrived.
    size_t fi = 0;
    for (const Bytes &r : reads) {
        end += r.size();
        std::vector<DecodedFrame> group;
        while (fi < frames.size() && frames[fi].endOffset <= end)
            group.push_back(frames[fi++]);
        out.push_back(group);
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Batching, seen as write boundaries at the peer

struct BatchCase
{
    // Payload sizes in the order they are queued. Reading the groups of writes one after the other
    // must give the same sequence.
    std::vector<size_t> sizes;
    std::vector<std::vector<size_t>> writes; // payload sizes per write
};

class TransportBatch : public ::testing::TestWithParam<BatchCase>
{
};

TEST_P(TransportBatch, PayloadsGoInTheWritesOfTheRule)
{
    const BatchCase &bc = GetParam();
    Owner o;
    auto c = roomTransport(o);
    auto peer = attachRecordPeer(*c, true);
    start(*c);
    std::vector<TStreamPtr> queued;
    for (size_t i = 0; i < bc.sizes.size(); ++i)
        queued.push_back(payload(bc.sizes[i], uint8_t(0x30 + i)));
    // The contents are copied before the streams are handed to Gonder, so the comparison does not
    // depend on what the transport does with them.
    std::vector<Bytes> sent;
    for (auto &q : queued)
        sent.push_back(bytesOf(q));
    c->Gonder(queued); // all queued at once, as when a burst is waiting
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() == bc.sizes.size(); }, kWait));

    const auto groups = framesByRead(*peer);
    // One group stands for one read, and on a record pair one read is one write, so this compares
    // the number of writes.
    ASSERT_EQ(groups.size(), bc.writes.size());
    // k runs on across the writes. It is both the index of the payload and the expected packet
    // number, because numbering starts at 0 and batching must not disturb it.
    size_t k = 0;
    for (size_t w = 0; w < groups.size(); ++w) {
        ASSERT_EQ(groups[w].size(), bc.writes[w].size()) << "write " << w;
        size_t bytesInWrite = 0;
        for (size_t j = 0; j < groups[w].size(); ++j, ++k) {
            const DecodedFrame &f = groups[w][j];
            ASSERT_TRUE(f.decoded);
            EXPECT_EQ(f.payload.size(), bc.writes[w][j]);
            EXPECT_EQ(f.payload, sent[k]);
            EXPECT_EQ(f.packetNo, uint16_t(k));
            // L = 4 + 16 * ceil((payload + 2) / 16)
            EXPECT_EQ(f.outerLength, 4 + (f.payload.size() + 2 + 15) / 16 * 16);
            // The 4 bytes of the length field are not part of L. A 3000-byte payload makes 3002
            // plain bytes, 188 blocks and L = 3012, so it takes 3016 bytes, and a pair of them
            // makes a write of 6032.
            bytesInWrite += 4 + f.outerLength;
        }
        EXPECT_EQ(peer->reads()[w].size(), bytesInWrite);
    }
    c->destroyProc();
    peer->close();
}

// The limit these cases describe is 7000 payload bytes per batch: 3500 + 3500 just fits, while a
// third payload of 2000 after two of 3000 would make 8000. After an oversized first payload, the
// two of 10 bytes are expected one per write although together they would fit.
INSTANTIATE_TEST_SUITE_P(
    Rule, TransportBatch,
    ::testing::Values(BatchCase{{3000, 3000, 2000}, {{3000, 3000}, {2000}}}, // batch of two, third alone
                      BatchCase{{5000, 3000}, {{5000}, {3000}}},             // the run would hold one
                      BatchCase{{1}, {{1}}},                                 // one payload: no batch
                      BatchCase{{7001, 10, 10}, {{7001}, {10}, {10}}},       // first alone is too big
                      BatchCase{{3500, 3500, 1}, {{3500, 3500}, {1}}}));     // exactly 7000 fits

// ---------------------------------------------------------------------------------------------
// Packet numbers

TEST(TransportPacketNumbers, AdvanceRule)
{
    TcpSocket unused;
    std::mutex lock;
    TAESExpandedKey256 key;
    // The sender object is used for its counter alone: its methods are called directly from this
    // thread, and the socket stays unconnected.
    TGonderThread th(nullptr, true, unused, 10, key, false, lock, TTransportTimings{});
    EXPECT_EQ(th.GetPacketNumber(), 0);
    std::vector<uint16_t> seen;
    // Four steps past 30000 cover the wrap. The values run from 0 to 30001 and go on with 1 and 2,
    // so 0 appears just at the start of a connection.
    for (int i = 0; i < 30004; ++i) {
        seen.push_back(th.GetPacketNumber());
        th.AdvancePacketNumber();
    }
    for (int i = 0; i <= 30001; ++i)
        ASSERT_EQ(seen[size_t(i)], i);
    EXPECT_EQ(seen[30002], 1);
    EXPECT_EQ(seen[30003], 2);
    th.PaketNoSifirla();
    EXPECT_EQ(th.GetPacketNumber(), 0);
}

TEST(TransportPacketNumbers, OnTheWireFromZeroTo30001ThenOne)
{
    Owner o;
    TTransportTimings t = fastTimings();
    // With no batching wait and a sender sleep of 0, tens of thousands of frames go out without a
    // pause between them.
    t.topluBeklemeMs = 0;
    auto c = roomTransport(o, t, 8000, 0);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    ASSERT_TRUE(peer);
    start(*c);
    // Numbers 0 to 30001 use up 30002 frames, and the last two show the restart at 1 and 2.
    constexpr size_t kFrames = 30004;
    std::vector<TStreamPtr> queued;
    queued.reserve(kFrames);
    for (size_t i = 0; i < kFrames; ++i) {
        auto s = makeStream();
        s->writeU8(uint8_t(0x40 + i % 64));
        queued.push_back(s);
    }
    c->Gonder(queued);
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() == kFrames; }, 60000));
    const auto frames = peer->frames();
    for (size_t i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(frames[i].decoded);
        // Frame 30002 has to carry 30002 - 30001 = 1, and frame 30003 carries 2.
        const uint16_t want = i <= 30001 ? uint16_t(i) : uint16_t(i - 30001);
        ASSERT_EQ(frames[i].packetNo, want) << "frame " << i;
        ASSERT_EQ(frames[i].payload, Bytes{uint8_t(0x40 + i % 64)});
    }
    c->destroyProc();
}

TEST(TransportPacketNumbers, MessengerFramesCarryNoNumber)
{
    Owner o;
    auto c = messengerTransport(o);
    auto peer = attachRecordPeer(*c, false);
    start(*c);
    c->Gonder(payload(5, 0x21));
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() == 1; }, kWait));
    const DecodedFrame f = peer->frames()[0];
    ASSERT_TRUE(f.decoded);
    EXPECT_FALSE(f.packetNo.has_value());
    EXPECT_EQ(f.payload, bytesOf(payload(5, 0x21)));
    // [L:2] = 20: n = 5, one block.
    const Bytes raw = peer->received();
    // The two-byte length field plus L = 20 gives 22. The plain length follows directly at offset
    // 2 and is 5, with no packet number added to it.
    EXPECT_EQ(raw.size(), 22u);
    EXPECT_EQ(raw[0], 0x14);
    EXPECT_EQ(raw[1], 0x00);
    EXPECT_EQ(fake::getU32(raw.data() + 2), 5u);
    c->destroyProc();
}

// ---------------------------------------------------------------------------------------------
// Keep-alive

TEST(TransportKeepAlive, FrameOf24BytesWithTheLayout)
{
    Owner o;
    auto c = roomTransport(o, fastTimings(), /*ping*/ 10);
    auto peer = attachRecordPeer(*c, true);
    const fake::AesKey key = fake::keyFromText(c->GetAesStr());
    start(*c);
    // qWaitFor runs the event loop while it waits, which the keep-alive timer on this thread needs
    // in order to fire. Two frames of 24 bytes make the 48.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->receivedCount() >= 48; }, kWait));
    // The timer is stopped before the copy is taken. Frames beyond the second may already have
    // arrived, so the checks below use fixed ranges instead of the whole buffer.
    c->BenburdayimTimerDurdur();
    const Bytes raw = peer->received();
    // 14 00 00 00 | 03 00 00 00 | AES(00 00 BC 00*13); the next one is numbered 1.
    const Bytes block0{0x00, 0x00, 0xBC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes first{0x14, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    const Bytes c0 = fake::aesEcb(key, block0, true);
    first.insert(first.end(), c0.begin(), c0.end());
    EXPECT_EQ(fake::toHex(Bytes(raw.begin(), raw.begin() + 24)), fake::toHex(first));
    // Compares the same bytes with the helper's result, which ties expectedClientFrame to the
    // layout spelled out above.
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 24), expectedClientFrame(key, 0, {0xBC}));
    EXPECT_EQ(Bytes(raw.begin() + 24, raw.begin() + 48), expectedClientFrame(key, 1, {0xBC}));
    c->destroyProc();
}

TEST(TransportKeepAlive, MessengerSendsNone)
{
    Owner o;
    auto c = messengerTransport(o);
    auto peer = attachRecordPeer(*c, false);
    start(*c);
    EXPECT_FALSE(c->KeepAliveTimerActive());
    // Even an explicit start must leave the timer off in this profile, not just the normal start
    // of the threads.
    c->BenburdayimTimerBaslat();
    EXPECT_FALSE(c->KeepAliveTimerActive());
    c->destroyProc();
}

// ---------------------------------------------------------------------------------------------
// Silence and disconnect

TEST(TransportSilence, SilencePastTheLimitGivesEventFourOnce)
{
    Owner o;
    TTransportTimings t = fastTimings();
    // The limit is 100 while the client sends a keep-alive about every 15. The connection must
    // still end, so the client's own sending does not count as a sign of life.
    t.sessizlikMs = 100;
    t.veriBeklemeMs = 10;
    auto c = roomTransport(o, t, /*ping*/ 15);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.count(4) > 0; }, kWait));
    EXPECT_EQ(o.events.back().code, 4);
    EXPECT_EQ(o.events.back().texts, (QStringList{"1", "", "", "", ""}));
    EXPECT_FALSE(c->HasReaderThread());
    EXPECT_FALSE(c->HasSenderThread());
    EXPECT_FALSE(c->KeepAliveTimerActive());
    EXPECT_FALSE(c->DisconnectTimerActive());
    // Whatever the stopped threads still asked for is void: no second event.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(c->DisconnectTimerActive());
    EXPECT_EQ(o.count(4), 1u);
    EXPECT_EQ(o.events.size(), 1u);
    // The server saw the client's keep-alives while it waited.
    ASSERT_TRUE(fake::waitFor([&] { return peer->clientClosed(); }, kWait));
    for (const DecodedFrame &f : peer->frames())
        EXPECT_EQ(f.payload, Bytes{0xBC});
}

TEST(TransportSilence, FramesWithinTheLimitKeepTheConnection)
{
    Owner o;
    TTransportTimings t = fastTimings();
    // The silence limit is large compared with the keep-alive interval of 10, so a slow machine
    // can delay several answers without breaking the connection.
    t.sessizlikMs = 500;
    t.veriBeklemeMs = 10;
    auto c = roomTransport(o, t, /*ping*/ 10);
    fake::LoopbackServer server;
    // The server answers every keep-alive with its own 0xBC frame.
    auto peer = connectToServer(*c, server, true, [](fake::FakePeer &p) {
        p.setOnFrame([](fake::FakePeer &self, const DecodedFrame &) { self.sendFrame({0xBC}); });
    });
    start(*c);
    // Run for three times the silence limit.
    QElapsedTimer running;
    running.start();
    // Two conditions hold together: 1500 ms have passed, so the limit could have struck three
    // times over, and at least 20 answers came in, so the traffic was real.
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.elapsed() >= 3 * 500 && o.packetCount() >= 20; }, 30000));
    EXPECT_EQ(o.count(4), 0u);
    EXPECT_TRUE(c->HasReaderThread());
    for (const Packet &p : o.packetList())
        EXPECT_EQ(p.code, 0xBC);
    c->destroyProc();
}

TEST(TransportSilence, BaglantiyiUcurTearsDownAfterTheTimer)
{
    Owner o;
    auto c = roomTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    // This call just arms the timer. The event loop has not run since, so the reader must still be
    // there two lines below, and the teardown comes once qWaitFor lets the timer fire.
    c->BaglantiyiUcur();
    EXPECT_TRUE(c->DisconnectTimerActive());
    EXPECT_TRUE(c->HasReaderThread()); // not before the timer
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.count(4) == 1; }, kWait));
    EXPECT_FALSE(c->HasReaderThread());
    ASSERT_TRUE(fake::waitFor([&] { return peer->clientClosed(); }, kWait));
}

TEST(TransportSilence, PeerCloseEndsTheConnectionWithTheEvent)
{
    Owner o;
    auto c = messengerTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, false);
    start(*c);
    // The fake hangs up without the client asking for it. The reader notices, and the disconnect
    // timer then leads to the event on the main thread.
    peer->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.events.empty(); }, kWait));
    // The messenger profile raises event 0 with Tur "1".
    EXPECT_EQ(o.events[0].code, 0);
    EXPECT_EQ(o.events[0].texts[0], "1");
    EXPECT_EQ(o.events.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Teardown

TEST(TransportTeardown, AfterDestroyProcNothingIsRaised)
{
    Owner o;
    auto c = roomTransport(o, fastTimings(), 10);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->frameCount() >= 1; }, kWait)); // a keep-alive
    peer->close(); // the reader fails and asks for the disconnect timer
    // The reader's request may or may not have been posted by now. In both cases destroyProc has
    // to stop the threads and keep the owner's event list empty.
    c->destroyProc();
    EXPECT_TRUE(c->Kapaniyorum());
    EXPECT_FALSE(c->HasReaderThread());
    EXPECT_FALSE(c->HasSenderThread());
    c->okuGonderThreadUcur(true, false); // a later teardown does nothing
    c->BaglantiyiUcur();
    // The request above comes after the end of the transport, so the timer must be off within the
    // wait, and its passing must raise nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->DisconnectTimerActive(); }, kWait));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(o.events.empty());
    c.reset(); // the destructor runs no second teardown
    EXPECT_TRUE(o.events.empty());
}

TEST(TransportTeardown, QuietTeardownThenReconnectUsesAFreshKey)
{
    Owner o;
    auto c = roomTransport(o);
    fake::LoopbackServer server;
    // The key text has 32 characters, which matches the 32 bytes of an AES-256 key.
    const QString key1 = c->GetAesStr();
    EXPECT_EQ(key1.size(), 32);
    auto peer1 = connectToServer(*c, server, true);
    start(*c);
    c->Gonder(payload(3, 0x61));
    ASSERT_TRUE(fake::waitFor([&] { return peer1->frameCount() == 1; }, kWait));
    EXPECT_TRUE(peer1->frames()[0].decoded);

    // This teardown replaces the key and empties the queue, which is why the key is read again
    // before the next connection sets up its framing.
    c->okuGonderThreadUcur(false, false); // before connecting again: no event
    EXPECT_TRUE(o.events.empty());
    EXPECT_EQ(c->getGonderKuyrukAdet(), 0);
    const QString key2 = c->GetAesStr();
    EXPECT_EQ(key2.size(), 32);
    EXPECT_NE(key1, key2);

    auto peer2 = connectToServer(*c, server, true);
    start(*c);
    // Connecting and starting must keep the key made at the teardown. The peer's framing was
    // already built from it, so a later change would make the frames unreadable.
    EXPECT_EQ(c->GetAesStr(), key2);
    c->Gonder(payload(3, 0x62));
    ASSERT_TRUE(fake::waitFor([&] { return peer2->frameCount() == 1; }, kWait));
    const DecodedFrame f = peer2->frames()[0];
    ASSERT_TRUE(f.decoded);
    EXPECT_EQ(f.packetNo, 0); // numbers start again
    EXPECT_EQ(f.payload, bytesOf(payload(3, 0x62)));
    // The old key does not read the new connection.
    const auto withOldKey = fake::decodeBody(fake::keyFromText(key1), f.body);
    EXPECT_TRUE(!withOldKey || *withOldKey != f.plain);
    c->destroyProc();
}

TEST(TransportTeardown, QuietTeardownDisarmsAPendingDisconnect)
{
    Owner o;
    TTransportTimings t = fastTimings();
    // The long delay keeps the disconnect pending, so the test can see the armed timer and disarm
    // it before it fires.
    t.koparMs = 60000;
    auto c = roomTransport(o, t);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    peer->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->DisconnectTimerActive(); }, kWait));
    c->okuGonderThreadUcur(false, false);
    EXPECT_FALSE(c->DisconnectTimerActive());
    // The next connection is not torn down by the old connection's timer.
    auto peer2 = connectToServer(*c, server, true);
    start(*c);
    // Delivers requests the old connection's threads may have posted before they stopped. They
    // must not arm the timer for the new connection.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(c->DisconnectTimerActive());
    EXPECT_TRUE(c->HasReaderThread());
    EXPECT_TRUE(o.events.empty());
    c->destroyProc();
}

TEST(TransportTeardown, PeerResetWhileWritingEndsCleanly)
{
    Owner o;
    auto c = roomTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    // Keep the sender writing large payloads; the server resets once the first has arrived.
    bool reset = false;
    // The condition also does the work: on each poll it tops up the queue, resets the connection
    // once, and then reports whether event 4 has arrived.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Payloads are added while a sender exists and fewer than eight wait, which keeps it
            // busy without the queue growing for as long as the test runs.
            if (c->HasSenderThread() && c->getGonderKuyrukAdet() < 8)
                c->Gonder(payload(60000, 0x70));
            if (!reset && peer->frameCount() > 0) {
                peer->resetConnection();
                reset = true;
            }
            return o.count(4) > 0;
        },
        kWait));
    EXPECT_TRUE(reset);
    EXPECT_EQ(o.count(4), 1u);
    EXPECT_FALSE(c->HasSenderThread());
    // The sender is gone after the teardown, so the payload must not be kept in the queue, where a
    // later connection could pick it up.
    c->Gonder(payload(10, 0x71)); // dropped quietly without a sender
    EXPECT_EQ(c->getGonderKuyrukAdet(), 0);
}

// ---------------------------------------------------------------------------------------------
// Receiving

TEST(TransportReceive, PacketsReachTheOwnerOnTheReaderThread)
{
    Owner o;
    // Throws for one code only, so the two packets after it show that the reader survives a
    // failing handler.
    o.onPacket = [](uint8_t code) {
        if (code == 0x66)
            throw std::runtime_error("handler failed");
    };
    // Built directly instead of through roomTransport because the test needs its own values, 7 and
    // "oda", to see them come back with each packet.
    auto c = std::make_unique<TDMTcpClient>(nullptr, false, false, &o, 10, true, false, uint8_t(0xBC), uint8_t(7),
                                            QStringLiteral("oda"), QString(), QString(), uint8_t(4), false, 8000,
                                            fastTimings());
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    peer->sendFrame({0x66, 1, 2});               // its handler throws: the connection goes on
    peer->sendFrame({0x54, 3, 'a', '\\', 'b'});  // one block
    Bytes big(17, 0x11);                          // two blocks, the second zero-filled
    big[0] = 0x77;
    peer->sendFrame(big);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.packetCount() == 3; }, kWait));
    const auto ps = o.packetList();
    EXPECT_EQ(ps[0].code, 0x66);
    EXPECT_EQ(ps[0].rest, (Bytes{1, 2}));
    EXPECT_EQ(ps[1].code, 0x54);
    EXPECT_EQ(ps[1].rest, (Bytes{3, 'a', '\\', 'b'}));
    // The frame carried 17 bytes, the code and 16 more. The filler of the second block must not
    // reach the owner, so rest has exactly 16 bytes.
    EXPECT_EQ(ps[2].rest, Bytes(16, 0x11));
    for (const Packet &p : ps) {
        EXPECT_EQ(p.position, 1u); // handed over after the code byte
        EXPECT_EQ(p.tur, 7);
        EXPECT_EQ(p.id, "oda");
        // Without the synchronous hand-off the reported thread is the reader, not the one running
        // the test.
        EXPECT_NE(p.thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(o.events.empty());
    c->destroyProc();
}

namespace {

// Atomic, because warnings can be written from the reader thread while the test runs on the main
// one. It is global because Qt takes a plain function as message handler, which cannot carry
// state.
std::atomic<int> g_protocolWarnings{0};

// Counts warnings of the protocol category and passes nothing on, so other messages are swallowed
// as long as it is installed.
void countProtocolWarnings(QtMsgType type, const QMessageLogContext &context, const QString &)
{
    if (type == QtWarningMsg && QByteArray(context.category) == "dedo.protocol")
        g_protocolWarnings.fetch_add(1);
}

} // namespace

TEST(TransportReceive, AFloodOfFailingPacketsWritesAFewWarnings)
{
    // A hostile server sends thousands of packets whose handler fails: the connection goes on,
    // and the log gets the first few warnings and then one line per power of ten.
    Owner o;
    o.onPacket = [](uint8_t) { throw std::runtime_error("handler failed"); };
    auto c = roomTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    g_protocolWarnings.store(0);
    // The previous handler is kept so that it can be put back. Installing ours before the threads
    // start means that the first warnings are counted too.
    const QtMessageHandler previous = qInstallMessageHandler(countProtocolWarnings);
    start(*c);
    constexpr size_t kPackets = 3000;
    for (size_t i = 0; i < kPackets; ++i)
        peer->sendFrame({0x66, uint8_t(i)});
    // The result is stored instead of asserted here, because a failing ASSERT would leave the
    // function with the counting handler still installed.
    const bool all = QTest::qWaitFor([&] { return o.packetCount() == kPackets; }, 4 * kWait);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(all) << o.packetCount();
    // 1-5, then the 10th, 100th and 1000th.
    EXPECT_EQ(g_protocolWarnings.load(), 8);
    EXPECT_TRUE(o.events.empty());
    c->destroyProc();
}

TEST(TransportReceive, HandlerOnTheReaderThreadCanStopIt)
{
    Owner o;
    TDMTcpClient *self = nullptr;
    // self is captured by reference because the transport does not exist yet. It is filled in
    // before the threads start, so the handler finds it set.
    o.onPacket = [&self](uint8_t code) {
        if (code == 0x4B)
            self->BaglantiyiPaketIsleIcindenUcur();
    };
    auto c = roomTransport(o);
    self = c.get();
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    peer->sendFrame({0x4B});
    // The handler runs on the reader thread and cannot wait there for its own end. The test
    // therefore waits on the main thread for the event that follows the teardown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.count(4) == 1; }, kWait));
    EXPECT_EQ(o.packetCount(), 1u);
    EXPECT_FALSE(c->HasReaderThread());
}

TEST(TransportReceive, SyncHandOffKeepsTheOrderOfABurst)
{
    Owner o;
    auto c = roomTransport(o, fastTimings(), 8000, 10, /*sync*/ true);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, true);
    start(*c);
    constexpr int kBurst = 300;
    // The index goes out as two bytes, low byte first, because 300 packets exceed one byte. Packet
    // 299 carries 2B 01.
    for (int i = 0; i < kBurst; ++i)
        peer->sendFrame({0x31, uint8_t(i & 0xFF), uint8_t(i >> 8)});
    // With the synchronous hand-off the owner's callback runs on this thread, so the wait has to
    // keep the event loop going for packets to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.packetCount() == size_t(kBurst); }, kWait));
    const auto list = o.packetList();
    for (int i = 0; i < kBurst; ++i)
        EXPECT_EQ(list[size_t(i)].rest, (Bytes{uint8_t(i & 0xFF), uint8_t(i >> 8)})) << i;
    c->destroyProc();
}

// One frame in, one packet out: the code and the bytes after it reach the owner, on the main
// thread with the synchronous hand-off and on the reader thread without it.
struct OneFrameCase
{
    // Used directly as the test's name, so it must consist of characters that GoogleTest accepts
    // there.
    const char *name;
    bool room; // else the messenger connection
    bool sync;
    Bytes frame;
};

class TransportOneFrame : public ::testing::TestWithParam<OneFrameCase>
{
};

TEST_P(TransportOneFrame, ReachesTheOwner)
{
    const OneFrameCase &fc = GetParam();
    Owner o;
    // The messenger helper has no parameter for the hand-off, so sync must be false in a messenger
    // case.
    auto c = fc.room ? roomTransport(o, fastTimings(), 8000, 10, fc.sync) : messengerTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, fc.room);
    start(*c);
    peer->sendFrame(fc.frame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.packetCount() == 1; }, kWait));
    const Packet p = o.packetList()[0];
    EXPECT_EQ(p.code, fc.frame[0]);
    EXPECT_EQ(p.rest, Bytes(fc.frame.begin() + 1, fc.frame.end()));
    EXPECT_NE(p.thread, std::this_thread::get_id());
    // thread names the reader in both modes, while ranOn is this thread exactly when the hand-off
    // is synchronous.
    EXPECT_EQ(p.ranOn == std::this_thread::get_id(), fc.sync);
    c->destroyProc();
}

INSTANTIATE_TEST_SUITE_P(Receive, TransportOneFrame,
                         ::testing::Values(OneFrameCase{"SyncHandOffOnTheMainThread", true, true, {0x31, 9}},
                                           OneFrameCase{"MessengerTwoByteFrames", false, false, {0x90, 1, 2, 3}}),
                         [](const ::testing::TestParamInfo<OneFrameCase> &i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Bad frames from the peer

struct BadFrameCase
{
    // Free text: the name generator below turns it into a valid test name.
    const char *name;
    bool room;       // 4-byte lengths, else 2-byte
    Bytes bytes;     // what the server sends (after one good frame)
};

class TransportBadFrame : public ::testing::TestWithParam<BadFrameCase>
{
};

TEST_P(TransportBadFrame, EndsTheConnectionCleanly)
{
    const BadFrameCase &bc = GetParam();
    Owner o;
    auto c = bc.room ? roomTransport(o) : messengerTransport(o);
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, bc.room);
    start(*c);
    // This shows that the framing and key agree, so that the break that follows comes from the bad
    // bytes alone.
    peer->sendFrame({0x41, 1}); // a good frame first: it is delivered
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.packetCount() == 1; }, kWait));
    // Only the bad length (and at most a short tail) follows: a client that tried to read L
    // bytes would wait for the read time-out of a minute instead of breaking at once.
    peer->send(bc.bytes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.events.empty(); }, kWait)) << bc.name;
    EXPECT_EQ(o.events.size(), 1u);
    EXPECT_EQ(o.events[0].texts[0], "1");
    // Still just the good frame, so nothing of the bad one was handed to the owner.
    EXPECT_EQ(o.packetCount(), 1u);
    EXPECT_FALSE(c->HasReaderThread());
    ASSERT_TRUE(fake::waitFor([&] { return peer->clientClosed(); }, kWait));
}

namespace {

// Encodes a bare four-byte length field, low byte first; 20 becomes 14 00 00 00.
Bytes le32(uint32_t v)
{
    Bytes b;
    fake::putU32(b, v);
    return b;
}

Bytes le16(uint16_t v)
{
    Bytes b;
    fake::putU16(b, v);
    return b;
}

// A body whose plain length claims more than its one block holds.
Bytes lyingBody()
{
    Bytes block(16, 0x41);
    // The outer length is 4 + 16 = 20 and passes as a frame of one block. The plain length of 40
    // is the lie, since the block can hold at most 16 bytes.
    Bytes body = le32(40);
    const Bytes c = fake::aesEcb(fake::AesKey{}, block, true);
    body.insert(body.end(), c.begin(), c.end());
    Bytes frame = le32(uint32_t(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

} // namespace

// A well-formed L is 4 plus at least one whole block of 16: 20, 36, 52 and so on. 4 has no block,
// 16 leaves 12 bytes, and 21 leaves 17. The value over the cap, 4194304 + 20, is 4 plus whole
// blocks, so its size alone is wrong with it. Read as signed, 0xFFFFFFF0 is -16. 0xFFFF leaves
// 65531 bytes, which 16 does not divide.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TransportBadFrame,
    ::testing::Values(BadFrameCase{"huge", true, le32(0x7FFFFFFF)},
                      BadFrameCase{"negative", true, le32(0xFFFFFFF0)},
                      BadFrameCase{"over the cap", true, le32((4u << 20) + 20)},
                      BadFrameCase{"zero", true, le32(0)},
                      BadFrameCase{"no block", true, le32(4)},
                      BadFrameCase{"under 20", true, le32(16)},
                      BadFrameCase{"not whole blocks", true, le32(21)},
                      BadFrameCase{"two-byte under 20", false, le16(19)},
                      BadFrameCase{"two-byte not whole blocks", false, le16(0xFFFF)},
                      BadFrameCase{"plain length beyond the data", true, lyingBody()}),
    [](const ::testing::TestParamInfo<BadFrameCase> &i) {
        // GoogleTest does not accept spaces or hyphens in a name, so "two-byte under 20" becomes
        // two_byte_under_20. The results must stay distinct after the replacement.
        std::string s = i.param.name;
        for (char &ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

// ---------------------------------------------------------------------------------------------
// Sending specials

TEST(TransportSend, TwoByteBodiesOver65535AreRefusedAtTheSender)
{
    TcpSocket unused;
    std::mutex lock;
    TAESExpandedKey256 key;
    TGonderThread th(nullptr, false, unused, 10, key, /*paketboyword*/ true, lock, TTransportTimings{});
    // 65520 is 4095 whole blocks, the largest plain size whose body fits a two-byte length. The
    // body of 65524 is 0xFFF4, hence F4 FF at the front of the frame.
    TMemoryStream fits(std::vector<uint8_t>(65520, 1)); // body 4 + 65520 = 65524
    auto frame = th.FramePayload(fits);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), 2u + 65524u);
    EXPECT_EQ(frame->data()[0], 0xF4);
    EXPECT_EQ(frame->data()[1], 0xFF);
    // One byte more needs another block. The body would be 65540, which a UInt16 would store as 4,
    // so no frame is returned.
    TMemoryStream over(std::vector<uint8_t>(65521, 1)); // body 4 + 65536 would wrap
    EXPECT_FALSE(th.FramePayload(over));
}

TEST(TransportSend, RefusedPayloadIsDroppedAndTheConnectionGoesOn)
{
    Owner o;
    auto c = messengerTransport(o);
    auto peer = attachRecordPeer(*c, false);
    start(*c);
    // Too large for a two-byte length, so this payload is dropped. The first frame at the peer
    // must be the second payload, and the connection raises no event.
    c->Gonder(payload(70000, 0x10));
    c->Gonder(payload(4, 0x11));
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() == 1; }, kWait));
    EXPECT_EQ(peer->frames()[0].payload, bytesOf(payload(4, 0x11)));
    EXPECT_TRUE(c->HasSenderThread());
    EXPECT_TRUE(o.events.empty());
    c->destroyProc();
}

TEST(TransportSend, SifresizDirekGonderWritesTheBytesUnchanged)
{
    Owner o;
    auto c = messengerTransport(o);
    auto peer = attachRecordPeer(*c, false);
    c->SifresizDirekGonder(payload(3, 0xED)); // no sender yet: only freed
    start(*c);
    auto raw = makeStream();
    for (uint8_t b : {0xED, 0x02, 0x41, 0x42})
        raw->writeU8(b);
    // The four bytes arrive with no length field in front, no encryption and no padding, so the
    // peer's raw count is compared instead of its frames.
    c->SifresizDirekGonder(raw);
    ASSERT_TRUE(fake::waitFor([&] { return peer->receivedCount() == 4; }, kWait));
    EXPECT_EQ(fake::toHex(peer->received()), "ED 02 41 42");
    c->destroyProc();
}

TEST(TransportSend, GonderWithoutASenderDropsThePayload)
{
    Owner o;
    auto c = roomTransport(o);
    auto p = payload(10, 1);
    // The weak pointer watches the payload without keeping it alive. Since p is moved into the
    // call, it expires only if the transport has kept no reference either.
    std::weak_ptr<TMemoryStream> w = p;
    c->Gonder(std::move(p));
    EXPECT_TRUE(w.expired());
    EXPECT_EQ(c->getGonderKuyrukAdet(), 0);
    // A payload dropped without a sender must not use up a packet number.
    EXPECT_EQ(c->SenderPacketNumber(), 0);
}

// ---------------------------------------------------------------------------------------------
// The log line of a connection's end: the connection's name and the first cause noted

struct EndCase
{
    // Selects the branch of the test that ends the connection, and also gives the test its name.
    // An unknown name would trigger nothing, and the wait for the event would run out.
    const char *name;
    bool room;
    const char *cause;
};

class TransportEndLog : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(TransportEndLog, OneLineNamesTheConnectionAndTheCause)
{
    const EndCase &k = GetParam();
    TLogYakalayici log(QStringLiteral("dedo.protocol"));
    Owner o;
    TTransportTimings t = fastTimings();
    const bool sessiz = QString::fromLatin1(k.name) == QLatin1String("silence");
    if (sessiz) {
        // The limit is 17 seconds, to match the text of the log line, and the replaced clock
        // spares the test from really waiting that long.
        t.sessizlikMs = 17000;
        t.veriBeklemeMs = 10;
        // The clock jumps past the silence limit once the connection runs.
        auto ileri = std::make_shared<std::atomic<int64_t>>(0);
        t.saat = [ileri] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count()
                + ileri->load();
        };
        auto c = roomTransport(o, t, /*ping*/ 10);
        c->BaglantiAdiKoy(QStringLiteral("game"));
        fake::LoopbackServer server;
        auto peer = connectToServer(*c, server, true);
        start(*c);
        // A jump of 18000 passes the limit of 17000 in one step. The log line names the limit, 17
        // s, and not the 18 s that seem to have passed.
        ileri->store(18000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.count(4) == 1; }, kWait));
        EXPECT_EQ(log.icerenler(QStringLiteral("connection ended")),
                  QStringList{QStringLiteral("The game connection ended: no data for 17 s")});
        // This branch has made its own transport and checked the result, so the general part below
        // is not for it.
        return;
    }
    auto c = k.room ? roomTransport(o) : messengerTransport(o);
    c->BaglantiAdiKoy(k.room ? QStringLiteral("game") : QStringLiteral("messenger"));
    fake::LoopbackServer server;
    auto peer = connectToServer(*c, server, k.room);
    start(*c);
    const QString name = QString::fromLatin1(k.name);
    if (name == QLatin1String("program"))
        c->BaglantiyiUcur();
    else if (name == QLatin1String("peer"))
        peer->close();
    else if (name == QLatin1String("received queue"))
        c->BaglantiyiPaketIsleIcindenUcur(TBitisNedeni::KuyrukDolu);
    // The two profiles raise different events at their end: 4 for the game connection and 0 for
    // the messenger.
    const int kod = k.room ? 4 : 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.count(kod) == 1; }, kWait));
    const QString beklenen = QStringLiteral("The %1 connection ended: %2")
                                 .arg(k.room ? QStringLiteral("game") : QStringLiteral("messenger"),
                                      QString::fromLatin1(k.cause));
    // Comparing the whole list checks that one line was written, with the first cause, even if
    // further causes were noted during the teardown.
    EXPECT_EQ(log.icerenler(QStringLiteral("connection ended")), QStringList{beklenen});
    // The next connection starts with no cause of its own; its quiet end is the program's.
    auto peer2 = connectToServer(*c, server, k.room);
    start(*c);
    c->destroyProc();
    // Index 1 is the line of the second connection. If it were missing, value() would give an
    // empty string and the comparison would fail instead of reading past the list.
    EXPECT_EQ(log.icerenler(QStringLiteral("connection ended")).value(1),
              QStringLiteral("The %1 connection ended: asked by the program")
                  .arg(k.room ? QStringLiteral("game") : QStringLiteral("messenger")));
}

INSTANTIATE_TEST_SUITE_P(Causes, TransportEndLog,
                         ::testing::Values(EndCase{"silence", true, "no data for 17 s"},
                                           EndCase{"program", true, "asked by the program"},
                                           EndCase{"peer", false, "read error"},
                                           EndCase{"peer", true, "read error"},
                                           EndCase{"received queue", true, "queue full"}),
                         [](const ::testing::TestParamInfo<EndCase> &i) {
                             // The suffix keeps the two "peer" cases apart, as peer_messenger and
                             // peer_game. Spaces are then replaced, so "received queue" gives
                             // received_queue_game.
                             QString n = QString::fromLatin1(i.param.name) + (i.param.room ? "_game" : "_messenger");
                             return n.replace(u' ', u'_').toStdString();
                         });
