// oturum_seli: figures of a room join/leave flood at the session's received-packet queue. The real
// session module connects to the loopback fake game server; after the handshake the server sends
// room join and leave packets (0x61 and 0xE1, one nick coming and going) as fast as the client
// reads them for the given seconds, while the main thread plays them as the program does, each
// screen event costing the window the given microseconds (the room screen's lines and nick list).
// Once the given number of packets wait in the queue (or after a second), the server puts the
// login challenge into the flood and the tool takes the time until its answer is back. The flood
// stops early when the connection ends (the queue passed its bounds: the lost-connection event)
// or past a memory cap, so the run stays bounded on a shared machine.
// Prints the resident memory before, its peak, at the flood's end, right after the answer and
// after the wait; the packets sent, played and refused, whether and when the connection ended,
// the challenge's delay and the queue's figures.
//
//   oturum_seli [seconds=10] [wait-after-seconds=10] [event-cost-us=5] [memory-cap-MB=1024]
//               [challenge-at-waiting=2000] [most-packets=0 (no limit)]
//
// With most-packets under the queue's bound the flood stays within it, and the challenge's delay
// behind a full queue is measured; past the bound the connection ends before the reader gets to
// a challenge that is further back in the stream.
//
// Test-side tool, not part of the client. Threads: main, the flooding worker, the session's own.

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tests/support/TestOturumu.h"
#include "tests/support/YerlesikBellek.h"
#include "tests/support/fake/FakeGameServer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>


namespace {

using Saat = std::chrono::steady_clock;

std::atomic<uint64_t> g_konsolSatir{0};

void say(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++g_konsolSatir;
}

uint64_t rssMb() { return yerlesikbellek::mb(); }

void putStr(fake::Bytes &b, const char *s)
{
    const size_t n = qstrlen(s);
    b.push_back(uint8_t(n));
    b.insert(b.end(), s, s + n);
}

void putU32(fake::Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// A game room's join (the short record) and a leave of the same nick.
fake::Bytes katildi()
{
    fake::Bytes b{0x61};
    putStr(b, "SELCI");
    b.push_back(0);
    putStr(b, "10.0.0.9");
    putStr(b, "PC9");
    putStr(b, "88.1.2.3");
    putU32(b, 0);
    b.push_back(3);
    b.push_back(0x21);
    b.push_back(0);
    putU32(b, 1200);
    putU32(b, 1);
    putU32(b, 2);
    putU32(b, 3);
    b.push_back(1);
    return b;
}

fake::Bytes ayrildi()
{
    fake::Bytes b{0xE1, 0, 0, 0};
    putStr(b, "SELCI");
    putStr(b, "");
    return b;
}

void bekle(const std::function<bool()> &kosul, int ms)
{
    const auto son = Saat::now() + std::chrono::milliseconds(ms);
    while (!kosul() && Saat::now() < son)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int saniye = argc > 1 ? atoi(argv[1]) : 10;
    const int sonraSaniye = argc > 2 ? atoi(argv[2]) : 10;
    const int olayUs = argc > 3 ? atoi(argv[3]) : 5;
    const uint64_t sinirMb = argc > 4 ? uint64_t(atoll(argv[4])) : 1024;
    const size_t meydanBekleyen = argc > 5 ? size_t(atoll(argv[5])) : 2000;
    const uint64_t enFazlaPaket = argc > 6 ? uint64_t(atoll(argv[6])) : 0;
    qInstallMessageHandler(say);

    fake::FakeGameServer sunucu;
    sunucu.setChallenge("yok"); // the first challenge has no answer; the measured one comes later
    std::atomic<uint64_t> olaylar{0};
    std::atomic<bool> koptu{false};
    Saat::time_point kopmaZamani{};
    TTestGeriCagirmalari g;
    g.UiText = [](int n) { return GetUiText(n); };
    TTestOturumu *oturumPtr = nullptr;
    g.EkranIsleri = [&](uint8_t n, const QString &, const QString &, const QString &, const QString &,
                        const QString &) {
        ++olaylar;
        if (n == 4 && !koptu.load()) {
            // The lost connection, handled as the program's event sink does: the queue goes.
            kopmaZamani = Saat::now();
            koptu = true;
            if (oturumPtr)
                oturumPtr->GorevleriSifirla();
        }
        // The window's own work for the event.
        const auto son = Saat::now() + std::chrono::microseconds(olayUs);
        while (olayUs > 0 && Saat::now() < son) {
        }
    };
    auto oturum = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
    oturumPtr = oturum.get();
    oturum->BuServerSecildiBaglan(sunucu.host(), sunucu.port());
    fake::FakePeerPtr es = sunucu.waitForConnection(0, 10000);
    bekle([&] { return es && es->frameCount() >= 1; }, 10000);
    if (!es || es->frameCount() < 1) {
        std::printf("no connection\n");
        return 1;
    }
    const auto anahtar = fake::FakeGameServer::keyFromAnnouncement(es->rawPrefix());
    const fake::AesKey key = fake::keyFromText(QString::fromStdString(anahtar.value_or(std::string())));
    // One chunk of frames, sent again and again.
    fake::Bytes parca;
    for (int i = 0; i < 256; ++i) {
        const fake::Bytes f = fake::encodeFrame(key, i % 2 ? ayrildi() : katildi(), fake::LengthWidth::Four);
        parca.insert(parca.end(), f.begin(), f.end());
    }
    // The challenge: its answer frame (0x55) is what the server waits for.
    fake::Bytes meydan{0x54};
    putStr(meydan, "12345\\67");
    bekle([] { return false; }, 200); // the first challenge is played
    const uint64_t once = rssMb();
    const size_t cerceveOnce = es->frameCount();

    std::atomic<bool> bitti{false};
    std::atomic<bool> meydanGitti{false};
    std::atomic<uint64_t> gonderilen{0};
    std::atomic<uint64_t> tepe{once};
    std::atomic<size_t> meydandaBekleyen{0};
    Saat::time_point meydanZamani{};
    const auto basla = Saat::now();
    std::thread sel([&] {
        const auto son = basla + std::chrono::seconds(saniye);
        while (Saat::now() < son && rssMb() < sinirMb && !es->clientClosed()) {
            const bool sinirda = enFazlaPaket != 0 && gonderilen.load() + 256 > enFazlaPaket;
            if (!meydanGitti.load()
                && (sinirda || oturum->GorevAdet() >= meydanBekleyen
                    || Saat::now() - basla > std::chrono::seconds(1))) {
                meydandaBekleyen = oturum->GorevAdet();
                meydanZamani = Saat::now();
                meydanGitti = true;
                if (!es->sendFrame(meydan))
                    break;
            }
            if (sinirda)
                break;
            if (!es->send(parca))
                break;
            gonderilen += 256;
        }
        bitti = true;
    });
    bool cevapGeldi = false;
    Saat::time_point cevapZamani{};
    const auto cevapBak = [&] {
        if (cevapGeldi || es->frameCount() <= cerceveOnce)
            return;
        const auto f = es->frames();
        for (size_t k = cerceveOnce; k < f.size(); ++k)
            if (!f[k].payload.empty() && f[k].payload[0] == 0x55) {
                cevapGeldi = true;
                cevapZamani = Saat::now();
                return;
            }
    };
    QTimer bak;
    QObject::connect(&bak, &QTimer::timeout, &app, [&] {
        tepe = std::max<uint64_t>(tepe, rssMb());
        cevapBak();
    });
    bak.start(5);
    bekle([&] { return bitti.load(); }, (saniye + 60) * 1000);
    sel.join();
    const double selSuresi = std::chrono::duration<double>(Saat::now() - basla).count();
    const uint64_t selSonu = rssMb();
    const size_t selSonuBekleyen = oturum->GorevAdet();
    // The answer may still be on its way when the connection stays.
    bekle([&] {
        cevapBak();
        return cevapGeldi || koptu.load();
    }, 60 * 1000);
    const uint64_t cevapSonrasi = rssMb();
    bekle([] { return false; }, sonraSaniye * 1000);
    tepe = std::max<uint64_t>(tepe, rssMb());
    const uint64_t sonra = rssMb();
    const double gecikme =
        cevapGeldi ? std::chrono::duration<double, std::milli>(cevapZamani - meydanZamani).count() : -1;
    const double kopma = koptu.load() ? std::chrono::duration<double>(kopmaZamani - basla).count() : -1;
    std::printf("flood %.1f s: sent %llu packets, %llu screen events played, %llu refused past the bounds;"
                " waiting at its end %zu, now %zu, most at once %zu\n"
                "connection: %s",
                selSuresi, (unsigned long long)gonderilen.load(), (unsigned long long)olaylar.load(),
                (unsigned long long)oturum->ReddedilenGorev(), selSonuBekleyen, oturum->GorevAdet(),
                oturum->EnCokBekleyenGorev(), koptu.load() ? "ended (lost-connection event)" : "stayed");
    if (koptu.load())
        std::printf(" %.2f s into the flood", kopma);
    if (!meydanGitti.load())
        std::printf("\nchallenge: not sent (the flood ended first)");
    else
        std::printf("\nchallenge: sent %.2f s into the flood with %zu packets waiting, answered %s after %.1f ms",
                    std::chrono::duration<double>(meydanZamani - basla).count(), meydandaBekleyen.load(),
                    cevapGeldi ? "" : "NOT", gecikme);
    std::printf("\n"
                "memory: before %llu MB, peak %llu MB, at the flood's end %llu MB, at the answer %llu MB, "
                "%d s later %llu MB\n"
                "console: %llu lines\n",
                (unsigned long long)once,
                (unsigned long long)tepe.load(), (unsigned long long)selSonu, (unsigned long long)cevapSonrasi,
                sonraSaniye, (unsigned long long)sonra, (unsigned long long)g_konsolSatir.load());
    oturum.reset();
    return 0;
}
