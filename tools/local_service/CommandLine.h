#pragma once

// The command line of the local_service executable, parsed into ServiceOptions: seed, scripted
// users, servers, rooms, the address hosts' faults and ports, the silent game server, the
// remote settings file, the mail folder, whether the service ends when its standard input
// closes, and the run folder whose clients share one service (run.sh uses that). Pure functions.

#include "tools/local_service/ServiceOptions.h"

#include <QString>
#include <QStringList>

namespace localsvc {

// The executable listens on the game's own address port unless told otherwise, so a settings
// file that names only the hosts reaches it.
inline constexpr uint16_t kDefaultAddressPort = 5189;
// The executable's computer players: their wait before they fill a table, and the kept tables a
// room.
inline constexpr int kDefaultComputerFillMs = 10000;
inline constexpr int kDefaultKeptTables = 1;
// The messenger's address server listens on the service's own port.
inline constexpr uint16_t kDefaultMessengerPort = 5570;

struct CommandLine
{
    ServiceOptions options;
    QString settingsFile;        // read into options.remoteSettings by the caller
    bool quitOnStdinClose = false;
    // Not empty: the clients of this run folder share one service (ServiceSharing.h).
    QString sharedDir;
    bool help = false;
    QString error;               // not empty: the arguments were not understood
};

// arguments[0] is the program.
CommandLine parseCommandLine(const QStringList &arguments);
QString usageText();

} // namespace localsvc
