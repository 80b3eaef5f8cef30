// libFuzzer entry for the incoming camera packets on the program's own roads: the messenger's
// (its packet dispatcher, its camera hook) and the room and game connection's (the session's
// dispatcher, the conversation's camera link), each ending in the remote view's decoder. Any
// crash, hang or out-of-bounds read (the sanitizers watch) is a finding.
#include "fuzz/camera_frames/CameraFramesFuzzDriver.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The views are widgets: an application object on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_camera_frames";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 131072)
        return 0;
    (void)camera_frames_fuzz::Run(data, size);
    return 0;
}
