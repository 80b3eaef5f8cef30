// The camera path: one sample scaled to 160 x 120 and encoded as JPEG; one received frame
// decoded and shown in a remote view; and the CPU share of the whole path at the preview's
// rate (one sample per 120 ms) with one watcher, the synthetic source and a prompt
// acknowledgement.

#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace {

void BM_CameraFrameEncode(benchmark::State &state)
{
    const QImage ornek = TSentetikKareKaynagi::TestResmi(7, QSize(int(state.range(0)), int(state.range(1))));
    qint64 bayt = 0;
    for (auto _ : state) {
        const QByteArray jpg = KareJpegKodla(ornek, 160, 120, 51);
        bayt = jpg.size();
        benchmark::DoNotOptimize(jpg.constData());
    }
    state.counters["jpeg_bytes"] = double(bayt);
}
BENCHMARK(BM_CameraFrameEncode)->Args({320, 240})->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

void BM_CameraFrameDecodeShow(benchmark::State &state)
{
    QWidget zemin;
    zemin.resize(200, 160);
    TfrKarsiKameraGosterici v(&zemin, QString(), nullptr, 160, 120, 0xFF000000, 1, QStringLiteral("Peer"), QString(),
                              nullptr, nullptr, true, true, false);
    zemin.show();
    const TMemoryStream kare(KareJpegKodla(TSentetikKareKaynagi::TestResmi(3, QSize(320, 240)), 160, 120, 51));
    QImage hedef(160, 120, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        v.JpgStreamGoster(kare);
        v.render(&hedef); // the paint the screen would do
        benchmark::DoNotOptimize(hedef.constBits());
    }
}
BENCHMARK(BM_CameraFrameDecodeShow)->Unit(benchmark::kMicrosecond);

double surecCpuSn()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The synthetic source at 30 samples a second, the preview's rate of one sample per 120 ms,
// one watcher whose frames are acknowledged on the next turn of the event loop.
void BM_CameraPathCpu(benchmark::State &state)
{
    for (auto _ : state) {
        TSentetikAyar a;
        a.fps = 30;
        a.boyut = QSize(int(state.range(0)), int(state.range(1)));
        TKameraYonetici *yp = nullptr;
        int gonderilen = 0;
        // The owner: counts the frames and acknowledges each on the next turn of the event loop.
        struct Sahip final : IKameraYoneticiSahibi
        {
            TKameraYonetici *&yp;
            int &gonderilen;
            Sahip(TKameraYonetici *&y, int &g) : yp(y), gonderilen(g) {}
            void YonuIniyeYaz(int) override {}
            void KameraVarMisYokMus(bool) override {}
            void BirKareSunucuyaGonder(const TiletisimdekilerListe &, const QByteArray &) override
            {
                ++gonderilen;
                QTimer::singleShot(0, [this] { yp->SetGonderebilirsin(true); });
            }
        } sahip(yp, gonderilen);
        TKameraYoneticiAyar ayar;
        ayar.sahip = &sahip;
        TKameraYonetici y(std::move(ayar), std::make_unique<TSentetikKareKaynagi>(a));
        yp = &y;
        QWidget zemin;
        TfrKameraGosterici p(&zemin, QString(), &y, 0xFF000000, 1, QString(), nullptr, nullptr, true);
        zemin.show();
        y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("izleyen"));
        const double cpu0 = surecCpuSn();
        QElapsedTimer duvar;
        duvar.start();
        p.KapaliiseOtomatikAc();
        QEventLoop dongu;
        QTimer::singleShot(3000, &dongu, &QEventLoop::quit);
        dongu.exec();
        p.AciksaOtomatikKapat();
        const double cpu = surecCpuSn() - cpu0;
        const double sn = double(duvar.elapsed()) / 1000.0;
        state.SetIterationTime(sn);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / sn;
        state.counters["frames_sent_per_s"] = gonderilen / sn;
        state.counters["samples_shown_per_s"] = y.DagitilanOrnek() / sn;
    }
}
BENCHMARK(BM_CameraPathCpu)->Args({320, 240})->Args({640, 480})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
