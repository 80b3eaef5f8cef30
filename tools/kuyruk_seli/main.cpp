// kuyruk_seli: figures of a move flood at an online table's task queue. A worker thread stands in
// for the session that copies every game packet of a flooding server into the table's queue, at a
// steady rate (430 000 packets a second by default, the rate a hostile server reached on
// loopback); the main thread plays the queue as the program does, one task a turn, with a play
// procedure that refuses every packet and writes the online frame's warning for it. Prints the
// resident memory before, at the flood's end and after the queue has caught up (or given up after
// a wait), the packets sent, dropped and played, and the bytes the warnings took on the console.
// The flood stops early past a memory cap, so the run stays bounded on a shared machine.
//
//   kuyruk_seli [seconds=60] [packets-per-second=430000] [memory-cap-MB=1024]
//
// Test-side tool, not part of the client. Thread: main plus the one flooding worker.

#include "common/UyariSiniri.h"
#include "tables/OyunPaketThread.h"
#include "tests/support/YerlesikBellek.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include "common/KesinTimer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>


Q_LOGGING_CATEGORY(lcSel, "dedo.shell")

namespace {

std::atomic<uint64_t> g_konsolBayt{0};
std::atomic<uint64_t> g_konsolSatir{0};

// The console's bytes are counted, not written.
void say(QtMsgType, const QMessageLogContext &baglam, const QString &metin)
{
    const size_t kategori = baglam.category ? qstrlen(baglam.category) : 0;
    g_konsolBayt += kategori + 2 + size_t(metin.toUtf8().size()) + 1;
    ++g_konsolSatir;
}

uint64_t rssMb() { return yerlesikbellek::mb(); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int saniye = argc > 1 ? atoi(argv[1]) : 60;
    const int hiz = argc > 2 ? atoi(argv[2]) : 430000;
    const uint64_t sinirMb = argc > 3 ? uint64_t(atoll(argv[3])) : 1024;
    qInstallMessageHandler(say);

    uint64_t oynanan = 0;
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t baslik, const TStreamPtr &) {
        ++oynanan;
        qCWarningSinirli(lcSel) << "online table: task refused" << "packet" << baslik;
    });
    const uint64_t once = rssMb();
    std::atomic<bool> bitti{false};
    std::atomic<uint64_t> gonderilen{0};
    std::atomic<uint64_t> dusen{0};
    using Saat = std::chrono::steady_clock;
    const auto basla = Saat::now();
    std::thread sel([&] {
        const auto paket = std::make_shared<TMemoryStream>(std::vector<uint8_t>{153, 13, 4, 0});
        const auto son = basla + std::chrono::seconds(saniye);
        uint64_t n = 0;
        while (Saat::now() < son && rssMb() < sinirMb) {
            // A millisecond's packets, then the rest of that millisecond off.
            const auto dilim = Saat::now() + std::chrono::milliseconds(1);
            for (int i = 0; i < hiz / 1000; ++i, ++n)
                if (!kuyruk.KuyrugaGorevEkle(true, paket, 153, TOyunPaketThread::kKopyaAl, false))
                    ++dusen;
            gonderilen = n;
            std::this_thread::sleep_until(dilim);
        }
        bitti = true;
    });
    uint64_t selSonu = 0;
    double selSuresi = 0;
    size_t selSonuBekleyen = 0;
    size_t sonBekleyen = 0;
    uint64_t sonra = 0;
    TKesinTimer bak;
    QObject::connect(&bak, &QTimer::timeout, &app, [&] {
        if (bitti && selSonu == 0) {
            selSonu = rssMb();
            selSuresi = std::chrono::duration<double>(Saat::now() - basla).count();
            selSonuBekleyen = kuyruk.bekleyenBasliklar().size();
        }
        sonBekleyen = kuyruk.bekleyenBasliklar().size();
        const bool yetisti = bitti && sonBekleyen == 0 && !kuyruk.isleniyorMu();
        if (yetisti || (bitti && std::chrono::duration<double>(Saat::now() - basla).count() > selSuresi + 30)) {
            sonra = rssMb();
            app.quit();
        }
    });
    bak.start(100);
    app.exec();
    sel.join();
    std::printf("flood %.1f s: sent %llu, dropped %llu, played %llu, waiting at its end %zu, now %zu\n"
                "memory: before %llu MB, at the flood's end %llu MB, after %llu MB\n"
                "console: %llu lines, %llu bytes\n",
                selSuresi, (unsigned long long)gonderilen.load(), (unsigned long long)dusen.load(),
                (unsigned long long)oynanan, selSonuBekleyen, sonBekleyen,
                (unsigned long long)once, (unsigned long long)selSonu, (unsigned long long)sonra,
                (unsigned long long)g_konsolSatir.load(), (unsigned long long)g_konsolBayt.load());
    return 0;
}
