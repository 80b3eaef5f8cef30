#pragma once

// The plugin folder of the test executables and the test-side tools: the build tree's own
// (DEDO_TEST_PLUGIN_DIR, given by the build), handed to the client's search as DEDO_PLUGIN_DIR
// when the environment names none. The client itself looks only in the environment's folder and
// the folders beside the program, never in a build tree, and a test executable lives elsewhere
// than the plugins. Owned by each program's main; main thread, before any part is loaded.

#include <QByteArray>
#include <QtGlobal>

inline void TestEklentiKlasorunuKur()
{
    // Set but empty stays as it is: a test may ask for no plugin folder at all.
    if (!qEnvironmentVariableIsSet("DEDO_PLUGIN_DIR"))
        qputenv("DEDO_PLUGIN_DIR", QByteArray(DEDO_TEST_PLUGIN_DIR));
}
