// libFuzzer entry for the settings file reader. A crash, a sanitizer report or a written file
// that does not read back to itself is a finding.
#include "fuzz/ini/IniFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    if (!ini_fuzz::Run(data, size))
        __builtin_trap();
    return 0;
}
