#pragma once

// Everything that shapes one run of the local service: the seed, the scripted cast, the game
// servers and their rooms, the three address hosts with their behaviours, the ports, the
// faults, the remote settings file, the seeded accounts, the mail folder and the timers. The
// defaults give a service that a client can play against; tests and the command line change
// what they need. A plain value.

#include "tools/local_service/Accounts.h"
#include "tools/local_service/AddressHost.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/ScriptedUsers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace localsvc {

class Scheduler;

using AddressBehaviours = std::array<AddressBehaviour, 3>;

// The named faults of the address hosts: "none", "first-refuses", "all-refuse", "garbled" (every
// host sends a garbled list), "silence" (every host accepts and says nothing).
std::optional<AddressBehaviours> addressFaultPreset(const QString &name);
QStringList addressFaultPresetNames();

struct ServiceOptions
{
    uint64_t seed = 101;
    int usersPerServer = 12; // scripted users of each game server
    int servers = 2;         // game servers in the address list
    QStringList roomNames{QStringLiteral("Genel Salon"), QStringLiteral("Acemiler"), QStringLiteral("Ustalar"),
                          QStringLiteral("Süperler")};
    int roomCapacity = 100;
    // The rooms are chat rooms (the chat game's records; offers and camera links between users).
    bool chatRooms = false;

    // The address server, the backup address host and the web host, in the order the client
    // tries them, all on one port.
    std::array<QString, 3> addressHosts{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"),
                                        QStringLiteral("127.0.0.3")};
    AddressBehaviours addressBehaviours{AddressBehaviour::Serve, AddressBehaviour::Serve, AddressBehaviour::Serve};
    uint16_t addressPort = 0; // 0: a free port

    QString gameHost = QStringLiteral("127.0.0.1");
    uint16_t gamePort = 0;    // the first game server's port, the others follow; 0: free ports
    bool gameSilentAfterLogin = false; // the game servers send nothing after a login answer
    int keepAliveMs = 8000;
    // Guests one address may hold logged in on a game server, and guest logins it may make
    // there in each minute; connections of one address that have not passed the challenge (a
    // newer one takes the place of the one that got least far), and that wait at the login
    // form. A member is never counted: one local process cannot lock out the others. The
    // simulators, which play many headless guests from one address, raise them.
    int connectionsPerAddress = 16;
    int waitingPerAddress = 16;
    // Guests whose sender rates each of the service's tables keeps at once (chat-room offers and
    // photos, notifications, private lines, typing states, room lines and entries, invitations,
    // camera frames and their counts): fresh guest nicks fill only these places, as every member
    // has his own beside them (LimitersBySender). Tests lower it to fill them quickly.
    qsizetype guestSendersKept = 4096;
    int computerMoveMs = 120; // a computer seat's pause before each of its turns
    // The service's computer players ("Bilgisayar1", ...), who take seats nobody takes. Off here
    // (-1 and 0); the executable turns them on (10 s, one kept table a room).
    // The wait before they fill the empty seats of a table a person opened (also a seat a
    // player left in a running game); -1: never.
    int computerFillMs = -1;
    // An invitation to a client that nobody answers lapses after this; until then (or his
    // refusal, or his sitting down) the computer players leave a seat free for him.
    int invitationWaitMs = 60000;
    // Tables each room keeps open for people: three computer players and the fourth seat free.
    // When a person takes that seat, the game starts after computerStartMs, and another such
    // table opens so that a free one stays; the next game starts nextGameMs after a game's end
    // while a person still sits there.
    int keptTables = 0;
    int computerStartMs = 2000;
    int nextGameMs = 15000;

    QString httpHost = QStringLiteral("127.0.0.1");
    uint16_t httpPort = 0;    // 0: a free port
    QByteArray remoteSettings; // the remote settings file; empty: the default one

    ScriptTiming script;
    std::vector<Account> accounts = Accounts::seeded();
    QString mailFolder;       // empty: mail is kept in memory only
    // The messenger's address and chat servers, contact book and faults.
    MessengerOptions messenger;

    // The service's timers; not owned; null: real timers of the service's thread.
    Scheduler *scheduler = nullptr;
};

// The default remote settings file: room and server change allowed, scrolling banner on.
QByteArray defaultRemoteSettings();
// The default file with a sample of every advert surface (the new-app announcement too).
QByteArray sampleRemoteSettings();

} // namespace localsvc
