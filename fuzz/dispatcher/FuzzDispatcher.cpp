// libFuzzer entry for the dispatcher of the room and game connection: every code, every handler,
// sequences of packets against one session. Any exception other than a WireError, any crash, hang
// or out-of-bounds access (the sanitizers watch) is a finding.
#include "tests/support/DispatcherFuzzDriver.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Timers and the transport's objects want an application object.
    static int argc = 1;
    static char name[] = "fuzz_dispatcher";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    (void)dispatcher_fuzz::Run(data, size);
    return 0;
}
