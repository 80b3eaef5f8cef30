// libFuzzer entry for the messenger's incoming camera packets on the program's own road (its
// packet dispatcher, the camera hook's frame limit, the camera view's decoder). Any crash, hang
// or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/camera_frames/CameraFramesFuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 131072)
        return 0;
    (void)camera_frames_fuzz::Run(data, size);
    return 0;
}
