// A library the tests preload (LD_PRELOAD) to widen a thread hand-over's window: every
// pthread_cond_signal and pthread_cond_broadcast of the process waits a little (300 µs unless
// DEDO_COND_SIGNAL_DELAY_US says otherwise) before the C library's own call runs. A waiter that
// can see its condition met and return before the signal has been given (a signal sent after the
// lock was let go) is then almost sure to have returned, and its stack to be in use again, by the
// time the signal writes into the condition variable. libstdc++'s notify_one and notify_all and
// Qt's wait conditions reach these functions through the dynamic linker, so the delay applies to
// them. Any thread; no state apart from the looked-up functions and a count of delayed calls,
// which a test reads (dedo_cond_signal_delay_count) to know the library is in place.
//
// Built without the sanitizers (it runs before their runtimes are set up); under the address
// sanitizer the runtime's check that it comes first among the preloaded libraries must be off
// (ASAN_OPTIONS=verify_asan_link_order=0, see the CTest entry).

#include <dlfcn.h>
#include <pthread.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

// Nothing here needs the C++ library: the library stays a plain C object to the dynamic linker
// (the first lookups may race; every racer stores the same values).
namespace {

using CondFunction = int (*)(pthread_cond_t *);

unsigned long g_delayed = 0;
long g_delayNs = -1;
CondFunction g_signal = nullptr;
CondFunction g_broadcast = nullptr;

// The C library's definition of the current (2.3.2) interface, the one that libstdc++ and Qt
// are linked against; the next definition in the lookup order if that version is unknown.
CondFunction next(CondFunction *slot, const char *name)
{
    CondFunction fn = __atomic_load_n(slot, __ATOMIC_ACQUIRE);
    if (fn)
        return fn;
    void *found = dlvsym(RTLD_NEXT, name, "GLIBC_2.3.2");
    if (!found)
        found = dlsym(RTLD_NEXT, name);
    fn = reinterpret_cast<CondFunction>(found);
    __atomic_store_n(slot, fn, __ATOMIC_RELEASE);
    return fn;
}

long delayNs()
{
    long ns = __atomic_load_n(&g_delayNs, __ATOMIC_RELAXED);
    if (ns >= 0)
        return ns;
    long us = 300;
    const char *text = std::getenv("DEDO_COND_SIGNAL_DELAY_US");
    if (text && *text) {
        char *end = nullptr;
        const long v = std::strtol(text, &end, 10);
        if (end && *end == '\0' && v >= 0 && v <= 100000)
            us = v;
    }
    ns = us * 1000;
    __atomic_store_n(&g_delayNs, ns, __ATOMIC_RELAXED);
    return ns;
}

int delayThenCall(CondFunction *slot, const char *name, pthread_cond_t *cond)
{
    const CondFunction real = next(slot, name);
    if (!real)
        return ENOSYS;
    const int saved = errno;
    __atomic_fetch_add(&g_delayed, 1, __ATOMIC_RELAXED);
    timespec left{delayNs() / 1000000000, delayNs() % 1000000000};
    while ((left.tv_sec > 0 || left.tv_nsec > 0) && nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    errno = saved;
    return real(cond);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) unsigned long dedo_cond_signal_delay_count()
{
    return __atomic_load_n(&g_delayed, __ATOMIC_RELAXED);
}

__attribute__((visibility("default"))) int pthread_cond_signal(pthread_cond_t *cond)
{
    return delayThenCall(&g_signal, "pthread_cond_signal", cond);
}

__attribute__((visibility("default"))) int pthread_cond_broadcast(pthread_cond_t *cond)
{
    return delayThenCall(&g_broadcast, "pthread_cond_broadcast", cond);
}
}
