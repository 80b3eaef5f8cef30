// A move's relay on loopback: tables of four headless clients (the session module and the
// online table logic) play one game each at the in-process local service; the counters give
// the relay from the sender's send to each other client's applied table (p50, p99, max), the
// games per minute and the process CPU per move. The timed local steps run at once.

#include "tools/okey_online_sim/OnlineSim.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MoveRelay(benchmark::State &state)
{
    onlinesim::SimAyarlar ay;
    ay.masalar = int(state.range(0));
    ay.oyunlar = 1;
    ay.sessiz = true;
    double p50 = 0, p99 = 0, enCok = 0, oyunDk = 0, cpuHamle = 0;
    int64_t hamle = 0;
    for (auto _ : state) {
        ay.tohum += 1;
        const onlinesim::SimSonuc r = onlinesim::Calistir(ay);
        if (!r.tamam()) {
            state.SkipWithError(r.hatalar.empty() ? "no game finished" : r.hatalar.front().c_str());
            return;
        }
        p50 = r.yuzdelik(50);
        p99 = r.yuzdelik(99);
        enCok = r.yuzdelik(100);
        oyunDk = r.sureSn > 0 ? r.oyunlar * 60.0 / r.sureSn : 0;
        cpuHamle = r.hamleler ? r.cpuSn * 1000.0 / double(r.hamleler) : 0;
        hamle += r.hamleler;
    }
    state.counters["relay_p50_ms"] = p50;
    state.counters["relay_p99_ms"] = p99;
    state.counters["relay_max_ms"] = enCok;
    state.counters["games_per_min"] = oyunDk;
    state.counters["cpu_ms_per_move"] = cpuHamle;
    state.counters["moves"] = double(hamle);
}
BENCHMARK(BM_MoveRelay)->Arg(1)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
