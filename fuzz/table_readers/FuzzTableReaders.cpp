// libFuzzer entry for the table packet readers of every game. Any exception other than a
// WireError, any crash or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/table_readers/TableReadersFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    (void)table_readers_fuzz::Run(data, size);
    return 0;
}
