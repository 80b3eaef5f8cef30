#pragma once

// A documents folder of its own for one fixture: the settings files (SettingsFilePath) of the
// code under test go into a fresh temporary folder while the object lives, and the folder is
// forgotten (and removed) with it. Test thread only.

#include "common/IniFile.h"

#include <QTemporaryDir>

struct GeciciBelgeKlasoru
{
    QTemporaryDir dir;
    GeciciBelgeKlasoru() { SetUserDocumentsFolder(dir.path()); }
    ~GeciciBelgeKlasoru() { SetUserDocumentsFolder(QString()); }
    GeciciBelgeKlasoru(const GeciciBelgeKlasoru &) = delete;
    GeciciBelgeKlasoru &operator=(const GeciciBelgeKlasoru &) = delete;
};
