// Default options of the sanitizers for every test executable and the test-side tools CTest
// runs (an environment variable set by hand still wins). Unused in builds without sanitizers.
//
// Under the thread sanitizer the file also passes Qt's process start around the sanitizer's
// clone handler (below).
//
// intercept_tls_get_addr=0: the runtime of GCC 12 takes a thread-local block whose address ends
// on a certain offset within its page for an old C library's block with a header, reads a
// made-up range from the two words before it, and the leak checker's tracer crashes at exit
// ("Tracer caught signal 11") after every test passed. The leak check is the same without it.

extern "C" {
__attribute__((visibility("default"), used)) const char *__asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0";
}

__attribute__((visibility("default"), used)) const char *__lsan_default_options()
{
    return "suppressions=" DEDO_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}

__attribute__((visibility("default"), used)) const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Qt, GLib and the other platform libraries are not built with the thread sanitizer: the locks
// they take are invisible to it, so the C library calls they make themselves (allocation,
// freeing, copying their own memory between their own threads) are not checked. Every access
// made by our code is, whichever thread or library frame it runs under; tests/tsan.supp names
// the few Qt functions that still need it, and the CTest entry tsan_planted proves that a race
// in our code is reported under these options.
__attribute__((visibility("default"), used)) const char *__tsan_default_options()
{
    return "suppressions=" DEDO_SOURCE_DIR "/tests/tsan.supp:ignore_noninstrumented_modules=1:"
           "second_deadlock_stack=1";
}
}

#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>

// QProcess starts a program with clone(CLONE_VM | CLONE_VFORK): the child runs on the parent's
// memory, on the calling thread's stack and thread-local block, until it executes the program.
// The thread sanitizer's clone handler takes every clone for a fork and runs its child-side
// bookkeeping in that child, that is on the parent's own state: the parent is then marked as
// forked (its next new thread ends the process: "starting new threads after multi-threaded fork
// is not supported") and the thread that started the program stops being checked (the
// "forked" thread ignores accesses and locks). A test that starts the page viewer, the local
// service or a stand-in program and then goes on would die or be checked no more. Defined here,
// in the executable, this clone comes before the sanitizer's in the lookup order and hands the
// call straight to the C library; the C library's own thread and spawn calls do not go through
// the exported clone, so nothing else changes. The CTest entry tsan_planted starts a program
// before its races and still needs both reported.
extern "C" __attribute__((visibility("default"), used)) int clone(int (*fn)(void *), void *stack, int flags,
                                                                 void *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    pid_t *ustTid = va_arg(ap, pid_t *);
    void *tls = va_arg(ap, void *);
    pid_t *cocukTid = va_arg(ap, pid_t *);
    va_end(ap);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const Clone cKutuphanesininki = [] {
        void *libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return reinterpret_cast<Clone>(libc ? dlsym(libc, "clone") : nullptr);
    }();
    if (!cKutuphanesininki) {
        errno = ENOSYS; // the start fails as a start does
        return -1;
    }
    return cKutuphanesininki(fn, stack, flags, arg, ustTid, tls, cocukTid);
}
#endif
