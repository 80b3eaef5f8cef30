#include "tests/support/tsan_planted/PlantedRace.h"

namespace planted {

namespace {
long g_counter = 0; // written by two threads without a lock: the planted race
} // namespace

std::atomic<long> g_workerRounds{0};
std::atomic<bool> g_stop{false};

__attribute__((noinline)) void BumpUnguarded()
{
    ++g_counter;
}

__attribute__((noinline)) long ReadUnguarded()
{
    return g_counter;
}

} // namespace planted
