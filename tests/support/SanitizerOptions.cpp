// Default options of the sanitizers for every test executable and the test-side tools CTest
// runs (an environment variable set by hand still wins). Unused in builds without sanitizers.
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
