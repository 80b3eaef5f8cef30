// libFuzzer entry for the messenger's packet readers. Any exception other than a WireError, any
// crash or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/messenger_readers/MessengerReadersFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    (void)messenger_readers_fuzz::Run(data, size);
    return 0;
}
