// The hand-over of LocalServiceThread: a call returns only when the service's thread is done with
// everything of that call, its wake-up signal included. A signal given after the caller could
// already see the job done and return would write into the caller's stack, which by then holds
// other frames (a return address moved by 2^32, a wait on garbage).
//
// The caller fills the stack just below its own frame with a pattern that a condition
// variable's signal changes, then makes one more call: the service's thread runs jobs in their
// order, so when that call returns the previous job, its signal included, has finished; the
// pattern must be whole. The CTest entry tools_local_service_handover runs this with every
// condition-variable signal of the process delayed (tests/support/cond_signal_delay) and the
// caller and the service's thread on one processor: the service's thread then runs the job as
// soon as it is posted, before the caller looks at its flag, and the late signal lands in the
// pattern on the first few calls.

#include "tools/local_service/LocalServiceThread.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sched.h>

#include <cstdint>
#include <cstdlib>

using namespace localsvc;

namespace {

// Every 32-bit word 8: read as a condition variable it has a waiter and a group of waiters, so
// a late signal takes the lock bit, adds to the group's signals and takes one off its size.
constexpr uint64_t kDesen = 0x0000000800000008ull;
// 16 KiB: well past the frames of a call and its hand-over below the caller's frame.
constexpr size_t kDesenKelime = 2048;
constexpr int kTur = 2000;

// Fills the stack below the caller's frame, makes one call (it waits for the previous job's end)
// and tells whether the pattern stayed whole.
[[gnu::noinline]] bool yiginDesenliKaldi(LocalServiceThread &t)
{
    volatile uint64_t alan[kDesenKelime];
    for (size_t i = 0; i < kDesenKelime; ++i)
        alan[i] = kDesen;
    t.call([](LocalService &) {});
    for (size_t i = 0; i < kDesenKelime; ++i)
        if (alan[i] != kDesen)
            return false;
    return true;
}

// Keeps this thread (and the threads it starts) on the processor it runs on; gives the old set
// back at its end.
class TekIslemci
{
public:
    TekIslemci()
    {
        m_var = sched_getaffinity(0, sizeof(m_eski), &m_eski) == 0;
        const int cpu = sched_getcpu();
        if (!m_var || cpu < 0)
            return;
        cpu_set_t tek;
        CPU_ZERO(&tek);
        CPU_SET(cpu, &tek);
        m_var = sched_setaffinity(0, sizeof(tek), &tek) == 0;
    }
    ~TekIslemci()
    {
        if (m_var)
            sched_setaffinity(0, sizeof(m_eski), &m_eski);
    }
    TekIslemci(const TekIslemci &) = delete;
    TekIslemci &operator=(const TekIslemci &) = delete;

private:
    cpu_set_t m_eski{};
    bool m_var = false;
};

// The count of the preloaded delay library, when it is in place.
unsigned long geciktirilenIsaret()
{
    using Sayac = unsigned long (*)();
    auto *sayac = reinterpret_cast<Sayac>(dlsym(RTLD_DEFAULT, "dedo_cond_signal_delay_count"));
    return sayac ? sayac() : 0;
}

} // namespace

TEST(ServisIpligiDevri, DonenCagrininYiginineSonradanYazilmaz)
{
    // The CTest entry with the delay says so; then the delay must be in the path of the signals.
    const bool gecikmeli = std::getenv("DEDO_COND_SIGNAL_DELAYED") != nullptr;
    ServiceOptions o;
    o.usersPerServer = 2;
    TekIslemci islemci;
    LocalServiceThread t(o);
    QString hata;
    ASSERT_TRUE(t.start(&hata)) << hata.toStdString();
    const unsigned long onceki = geciktirilenIsaret();
    int bozulan = 0;
    int ilkBozulan = -1;
    int tur = 0;
    for (; tur < kTur && bozulan < 3; ++tur) {
        int sayac = 0;
        t.call([&sayac](LocalService &) { ++sayac; });
        ASSERT_EQ(sayac, 1);
        if (!yiginDesenliKaldi(t)) {
            if (ilkBozulan < 0)
                ilkBozulan = tur;
            ++bozulan;
        }
    }
    EXPECT_EQ(bozulan, 0) << "the service's thread wrote into the stack of a call that had returned (first on call "
                          << ilkBozulan << ")";
    if (gecikmeli) {
        EXPECT_GE(geciktirilenIsaret() - onceki, static_cast<unsigned long>(tur)) << "the signals were not delayed";
    }
    t.stop();
}
