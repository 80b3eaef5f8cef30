// libFuzzer entry for the address server's reply and list reader, fed through a socket pair.
// Any crash, hang or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/address_list/AddressListFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)address_list_fuzz::Run(data, size);
    return 0;
}
