// libFuzzer entry for the wire readers and the body decipher (fuzz/wire/WireFuzzDriver.h). Any
// error other than a WireError, and any read past the bytes given (the sanitizers watch), is a
// finding.
#include "fuzz/wire/WireFuzzDriver.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!wire_fuzz::Run(data, size))
        __builtin_trap(); // more plain bytes than cipher bytes
    return 0;
}
