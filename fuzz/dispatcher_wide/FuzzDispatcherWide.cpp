// libFuzzer entry for the dispatcher with every game number and packets longer than 255 bytes.
// Any exception other than a WireError, any crash, hang or out-of-bounds access (the sanitizers
// watch) is a finding.
#include "fuzz/dispatcher_wide/WideDispatcherFuzzDriver.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Timers and the transport's objects want an application object.
    static int argc = 1;
    static char name[] = "fuzz_dispatcher_wide";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    (void)dispatcher_wide_fuzz::Run(data, size);
    return 0;
}
