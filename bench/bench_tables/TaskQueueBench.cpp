// The table task queue's cost: 10 000 no-op tasks played onto the main thread, next to the
// floor of a bare blocking queued call from a worker onto the main thread.
//
//   BM_TaskQueueNoop/0  burst: 10 000 tasks queued at once; items_per_second is the throughput,
//                       lat_us the mean time from queuing a task to its play (queue wait included).
//   BM_TaskQueueNoop/1  chain: each task queues the next from inside its play (the game's timed
//                       step chains); lat_us is one full round trip task -> worker -> main thread.
//   BM_BareBlockingQueuedCall  10 000 BlockingQueuedConnection calls from one worker; lat_us per call.

#include "tables/OyunPaketThread.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kGorevSayisi = 10000;
using Saat = std::chrono::steady_clock;

void BM_TaskQueueNoop(benchmark::State &state)
{
    const bool zincir = state.range(0) == 1;
    std::vector<Saat::time_point> eklendi(kGorevSayisi);
    double toplamGecikmeUs = 0;
    int64_t toplamGorev = 0;

    for (auto _ : state) {
        QEventLoop loop;
        int oynanan = 0;
        TOyunPaketThread *q = nullptr;
        TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t, TStreamPtr) {
            const auto simdi = Saat::now();
            toplamGecikmeUs += std::chrono::duration<double, std::micro>(simdi - eklendi[oynanan]).count();
            ++oynanan;
            if (oynanan == kGorevSayisi) {
                loop.quit();
                return;
            }
            if (zincir) {
                eklendi[oynanan] = Saat::now();
                q->KuyrugaGorevEkle(false, nullptr, 0, TOyunPaketThread::kStreamiAl, false);
            }
        });
        q = &kuyruk;
        if (zincir) {
            eklendi[0] = Saat::now();
            kuyruk.KuyrugaGorevEkle(false, nullptr, 0, TOyunPaketThread::kStreamiAl, false);
        } else {
            for (int i = 0; i < kGorevSayisi; ++i) {
                eklendi[i] = Saat::now();
                kuyruk.KuyrugaGorevEkle(false, nullptr, 0, TOyunPaketThread::kStreamiAl, false);
            }
        }
        loop.exec();
        toplamGorev += oynanan;
    }
    state.SetItemsProcessed(toplamGorev);
    state.counters["lat_us"] = toplamGorev ? toplamGecikmeUs / double(toplamGorev) : 0;
}
BENCHMARK(BM_TaskQueueNoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBlockingQueuedCall(benchmark::State &state)
{
    int64_t toplam = 0;
    double toplamUs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        int sayac = 0;
        const auto bas = Saat::now();
        std::thread isci([&] {
            for (int i = 0; i < kGorevSayisi; ++i)
                QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++sayac; },
                                          Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(&loop, [&] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        isci.join();
        toplamUs += std::chrono::duration<double, std::micro>(Saat::now() - bas).count();
        toplam += sayac;
    }
    state.SetItemsProcessed(toplam);
    state.counters["lat_us"] = toplam ? toplamUs / double(toplam) : 0;
}
BENCHMARK(BM_BareBlockingQueuedCall)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
