// Round trips on the loopback: a payload through the transport (queue, sender pass, framing,
// cipher, write; the fake's echo frame; reader, decipher, hand-off to the owner) against the
// same bytes through a bare socket to an echoing peer. The transport's figure is dominated by
// the sender's pause between passes (10 ms), as in the client: a payload queued right after the
// previous pass waits for the next one.

#include "tests/support/fake/FakeServer.h"
#include "protocol/ITasimaSahibi.h"
#include "protocol/TcpClient.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

namespace {

void BM_RawSocketRoundTrip(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    fake::LoopbackServer server;
    server.setOnAccept([](fake::FakePeer &p) {
        p.setOnData([](fake::FakePeer &self, const uint8_t *d, size_t len) { self.send(fake::Bytes(d, d + len)); });
    });
    TcpSocket s;
    s.connectToHost(server.host(), server.port(), 10000);
    s.setReadTimeout(10000);
    std::vector<uint8_t> out(n, 0x5A), in(n);
    for (auto _ : state) {
        s.writeAll(out.data(), n);
        s.readExact(in.data(), n);
        benchmark::DoNotOptimize(in.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}
BENCHMARK(BM_RawSocketRoundTrip)->Arg(64)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The transport's owner: counts the echoed packets (reader thread) and ignores the events.
struct EchoSayaci : ITasimaSahibi
{
    std::mutex lock;
    std::condition_variable cv;
    uint64_t delivered = 0;

    void TasimaEkranOlayi(uint8_t, const QString &, const QString &, const QString &, const QString &,
                          const QString &) override
    {
    }
    void TasimaPaketiGeldi(uint8_t, TStreamPtr, uint8_t, const QString &, std::thread::id) override
    {
        // Signalled under the lock: the waiter cannot see the count and move on before the
        // signal has been given.
        std::lock_guard l(lock);
        ++delivered;
        cv.notify_one();
    }
};

void BM_LoopbackRoundTrip(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    const int senderSleep = int(state.range(1));
    EchoSayaci sayac;
    auto &lock = sayac.lock;
    auto &cv = sayac.cv;
    auto &delivered = sayac.delivered;
    // The room and game connection's profile, with the service's timings.
    TDMTcpClient client(nullptr, false, false, &sayac, senderSleep, true, false, uint8_t(0xBC), uint8_t(1), QString(),
                        QString(), QString(), uint8_t(4), false);
    fake::LoopbackServer server;
    fake::Framing f;
    f.key = fake::keyFromText(client.GetAesStr());
    server.setOnAccept([f](fake::FakePeer &p) {
        p.setFraming(f);
        p.setOnFrame([](fake::FakePeer &self, const fake::DecodedFrame &fr) { self.sendFrame(fr.payload); });
    });
    client.ConnectSocket(server.host(), server.port());
    client.gonderThreadOlustur();
    client.okuThreadOlustur();
    uint64_t expected = 0;
    for (auto _ : state) {
        auto p = makeStream();
        p->writeU8(0x42);
        for (size_t i = 1; i < n; ++i)
            p->writeU8(uint8_t(i));
        client.Gonder(std::move(p));
        ++expected;
        std::unique_lock l(lock);
        if (!cv.wait_for(l, std::chrono::seconds(10), [&] { return delivered >= expected; })) {
            state.SkipWithError("no echo within 10 s");
            break;
        }
    }
    client.destroyProc();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}
// Arguments: payload bytes, the sender's pause between passes (10 ms in the client; 1 ms shows
// what the transport costs apart from that pause).
BENCHMARK(BM_LoopbackRoundTrip)
    ->Args({64, 10})
    ->Args({64, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
