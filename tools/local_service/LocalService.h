#pragma once

// The local service to play against, on loopback: the three address hosts (by default
// 127.0.0.1, 127.0.0.2 and 127.0.0.3 on one port, each with its behaviour), the game servers
// of the address list with their rooms and scripted users, the registered accounts and the
// mailbox, and the web host with the remote settings file. start() binds everything at once
// (ports chosen or free ones) and reports what failed; stop() closes it all; nothing sleeps.
//
// The service is a QObject that lives on the thread that creates it and needs that thread's
// event loop (the executable's main loop, or a test's loop while it waits for a condition).
// LocalServiceThread runs one on a thread of its own. It shares no code with the client; the
// client is pointed at it with configuration only: clientEnvironment() gives the variables.

#include "tools/local_service/Accounts.h"
#include "tools/local_service/AddressHost.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceContext.h"
#include "tools/local_service/ServiceOptions.h"
#include "tools/local_service/SettingsWebHost.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace localsvc {

// Where a client finds the service.
struct ClientEndpoints
{
    std::array<QString, 3> addressHosts;
    quint16 addressPort = 0;
    QString remoteSettingsUrl;
    struct Server
    {
        QString name;
        QString host;
        quint16 port = 0;
    };
    std::vector<Server> gameServers;
    // The messenger's address server.
    QString messengerHost;
    quint16 messengerPort = 0;

    // The variables that point the client at the service: DEDO_ADDRESS_HOST,
    // DEDO_ADDRESS_BACKUP_HOST, DEDO_WEB_HOST (the three address hosts), DEDO_ADDRESS_PORT,
    // DEDO_REMOTE_SETTINGS_URL, DEDO_MESSENGER_ADDRESS_HOST and DEDO_MESSENGER_ADDRESS_PORT.
    QList<QPair<QByteArray, QByteArray>> environment() const;
    // Sets (or removes) them in this process's environment.
    void applyToEnvironment() const;
    static void clearEnvironment();
};

class LocalService : public QObject
{
    Q_OBJECT
public:
    explicit LocalService(ServiceOptions options = {}, QObject *parent = nullptr);
    ~LocalService() override;

    // Binds the web host, the game servers and the address hosts and starts the scripts. On a
    // failure everything started is stopped again and error says what failed.
    bool start(QString *error = nullptr);
    void stop();
    bool running() const { return m_running; }

    ClientEndpoints endpoints() const;
    QList<QPair<QByteArray, QByteArray>> clientEnvironment() const { return endpoints().environment(); }

    const ServiceOptions &options() const { return m_options; }
    Scheduler &scheduler() { return *m_scheduler; }
    Accounts &accounts() { return m_accounts; }
    Mailbox &mailbox() { return m_mailbox; }
    ServiceContext &context() { return *m_context; }
    int gameServerCount() const { return int(m_gameServers.size()); }
    GameServer &gameServer(int i) { return *m_gameServers.at(size_t(i)); }
    AddressHost &addressHost(int i) { return *m_addressHosts.at(size_t(i)); }
    SettingsWebHost &webHost() { return *m_webHost; }
    // The messenger's address and chat servers (null before start()).
    MessengerService *messenger() { return m_messenger.get(); }
    // The address list as the hosts send it now.
    std::vector<AddressEntry> addressList() const;

private:
    bool startAll(QString *error);
    bool startAddressHosts(const std::array<QHostAddress, 3> &addresses, QString *error);

    ServiceOptions m_options;
    std::unique_ptr<QtScheduler> m_ownScheduler;
    Scheduler *m_scheduler;
    Accounts m_accounts;
    Mailbox m_mailbox;
    std::unique_ptr<ServiceContext> m_context;
    std::unique_ptr<SettingsWebHost> m_webHost;
    std::vector<std::unique_ptr<GameServer>> m_gameServers;
    std::vector<std::unique_ptr<AddressHost>> m_addressHosts;
    std::unique_ptr<MessengerService> m_messenger;
    quint16 m_addressPort = 0;
    bool m_running = false;
};

} // namespace localsvc
