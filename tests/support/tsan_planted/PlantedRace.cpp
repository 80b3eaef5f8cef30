#include "tests/support/tsan_planted/PlantedRace.h"

#include <atomic>
#include <thread>

namespace planted {

namespace {
// Written by a worker and by the main thread without a lock: the planted races.
long g_counters[2] = {0, 0};
// Progress and stop flags, relaxed so that they order nothing between the threads.
std::atomic<long> g_rounds[2] = {0, 0};
std::atomic<bool> g_stop{false};

int index(Counter counter) { return counter == Counter::QtThread ? 0 : 1; }
} // namespace

__attribute__((noinline)) void BumpUnguarded(Counter counter)
{
    ++g_counters[index(counter)];
}

void WorkUntilStopped(Counter counter)
{
    while (!g_stop.load(std::memory_order_relaxed)) {
        BumpUnguarded(counter);
        g_rounds[index(counter)].fetch_add(1, std::memory_order_relaxed);
    }
}

void BumpWhileWorkersRun()
{
    while (g_rounds[0].load(std::memory_order_relaxed) < 1000 || g_rounds[1].load(std::memory_order_relaxed) < 1000)
        std::this_thread::yield();
    BumpUnguarded(Counter::QtThread);
    BumpUnguarded(Counter::StdThread);
    g_stop.store(true, std::memory_order_relaxed);
}

long ReadUnguarded(Counter counter)
{
    return g_counters[index(counter)];
}

} // namespace planted
