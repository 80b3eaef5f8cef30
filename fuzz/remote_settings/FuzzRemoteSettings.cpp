// libFuzzer entry for the remote settings parser and its address checks. A crash, a sanitizer
// report or a failed check (an address kept that is not http or https, bounds exceeded) is a
// finding.
#include "fuzz/remote_settings/RemoteSettingsFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024 + 1)
        return 0; // the download is capped at 256 KB
    if (!remote_settings_fuzz::Run(data, size))
        __builtin_trap();
    return 0;
}
