// libFuzzer entry for the Okey move-packet readers. Any exception other than a WireError, any
// crash or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/okey_moves/OkeyMovesFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    (void)okey_moves_fuzz::Run(data, size);
    return 0;
}
