// A flood of fresh guest nicks at a sender rate of the local service whose guests' share is full
// (every place taken within the window): the time in which one more fresh nick's request is
// refused, for a share of 256 and of the service's 4 096 places. A full share answers at a
// glance, so the figure does not grow with the share.

#include "tools/local_service/RateLimit.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

void BM_FreshGuestAtAFullShare(benchmark::State &state)
{
    const qsizetype places = qsizetype(state.range(0));
    constexpr int kLimit = 40;
    constexpr int64_t kWindowMs = 10000;
    localsvc::WindowsBySender rates(places);
    for (qsizetype n = 0; n < places; ++n)
        rates.allow(QStringLiteral("M%1").arg(100000 + n), true, 0, kLimit, kWindowMs);
    // Nicks nobody holds: each is refused, so the same ones can come again.
    std::vector<QString> fresh;
    for (int n = 0; n < 4096; ++n)
        fresh.push_back(QStringLiteral("Y%1").arg(100000 + n));
    // The first fresh nick orders the places taken since (each looked at once, paid by its
    // taking); the figure is the steady flood's.
    rates.allow(fresh.back(), true, 1, kLimit, kWindowMs);
    size_t i = 0;
    int64_t refused = 0;
    for (auto _ : state) {
        const bool allowed = rates.allow(fresh[i++ % fresh.size()], true, 1, kLimit, kWindowMs);
        refused += allowed ? 0 : 1;
    }
    if (refused != int64_t(state.iterations()))
        state.SkipWithError("a fresh guest found a place in a full share");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FreshGuestAtAFullShare)->Arg(256)->Arg(4096);

} // namespace
