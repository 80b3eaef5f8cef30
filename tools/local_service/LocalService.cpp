/*
 * Brings up the whole service in a fixed order and takes it down again. start() calls startAll(),
 * which builds the context, binds the web host, game servers, address hosts and messenger, and
 * starts the scripts once these are up; a failure on the way ends in stop(), which copes with a
 * half-built service. The address list, the endpoints and the scripted-nick check all read
 * m_gameServers. endpoints() reports the ports really bound, so a client is pointed at the service
 * after start().
 */
#include "tools/local_service/LocalService.h"

#include "tools/local_service/ServiceLog.h"

#include <QHostAddress>
#include <QTcpServer>

namespace localsvc {

namespace {

bool parseHost(const QString &text, QHostAddress &out, QString *error)
{
    // setAddress() takes literal addresses, not host names, so "localhost" fails here, as does
    // ::1, which parses but is IPv6.
    if (!out.setAddress(text) || out.protocol() != QAbstractSocket::IPv4Protocol) {
        if (error)
            *error = QStringLiteral("not an IPv4 address: %1").arg(text);
        return false;
    }
    return true;
}

// A port that nothing listens on right now at the address (bound once, then released).
quint16 freePort(const QHostAddress &address)
{
    QTcpServer probe;
    if (!probe.listen(address, 0))
        return 0;
    const quint16 p = probe.serverPort();
    probe.close();
    return p;
}

} // namespace

QList<QPair<QByteArray, QByteArray>> ClientEndpoints::environment() const
{
    // The position in addressHosts fixes the use: 0 goes to DEDO_ADDRESS_HOST, 1 to the backup, 2
    // to the web host. clearEnvironment() must name the same variables, or one set here would
    // outlive the clearing.
    return {
        {"DEDO_ADDRESS_HOST", addressHosts[0].toLatin1()},
        {"DEDO_ADDRESS_BACKUP_HOST", addressHosts[1].toLatin1()},
        {"DEDO_WEB_HOST", addressHosts[2].toLatin1()},
        {"DEDO_ADDRESS_PORT", QByteArray::number(addressPort)},
        {"DEDO_REMOTE_SETTINGS_URL", remoteSettingsUrl.toLatin1()},
        {"DEDO_MESSENGER_ADDRESS_HOST", messengerHost.toLatin1()},
        {"DEDO_MESSENGER_ADDRESS_PORT", QByteArray::number(messengerPort)},
    };
}

void ClientEndpoints::applyToEnvironment() const
{
    for (const auto &[name, value] : environment())
        qputenv(name.constData(), value);
}

void ClientEndpoints::clearEnvironment()
{
    for (const char *name : {"DEDO_ADDRESS_HOST", "DEDO_ADDRESS_BACKUP_HOST", "DEDO_WEB_HOST", "DEDO_ADDRESS_PORT",
                             "DEDO_REMOTE_SETTINGS_URL", "DEDO_MESSENGER_ADDRESS_HOST",
                             "DEDO_MESSENGER_ADDRESS_PORT"})
        qunsetenv(name);
}

// m_accounts and m_mailbox are built from m_options, which is declared before them and so already
// holds the moved options.
LocalService::LocalService(ServiceOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_accounts(m_options.accounts), m_mailbox(m_options.mailFolder)
{
    if (!m_options.scheduler)
        m_ownScheduler = std::make_unique<QtScheduler>();
    // A scheduler passed in stays the caller's and must outlive the service; otherwise the service
    // owns one.
    m_scheduler = m_options.scheduler ? m_options.scheduler : m_ownScheduler.get();
    if (m_options.remoteSettings.isEmpty())
        m_options.remoteSettings = defaultRemoteSettings();
    m_options.servers = qBound(1, m_options.servers, 16);
    m_options.usersPerServer = qBound(0, m_options.usersPerServer, 200);
    // The lower bound leaves at least one place in a room beyond those kept for clients.
    m_options.roomCapacity = qBound(GameServer::kRoomKeptForClients + 1, m_options.roomCapacity, 10000);
    if (m_options.roomNames.isEmpty())
        m_options.roomNames << QStringLiteral("Genel Salon");
    while (m_options.roomNames.size() > 50)
        m_options.roomNames.removeLast();
}

LocalService::~LocalService() { stop(); }

bool LocalService::start(QString *error)
{
    if (m_running)
        return true;
    QString why;
    if (!startAll(&why)) {
        qCWarning(lcLocalService).noquote() << "The local service did not start:" << why;
        if (error)
            *error = why;
        stop();
        return false;
    }
    m_running = true;
    return true;
}

bool LocalService::startAll(QString *error)
{
    // The game servers are built with this context, so it comes first. Each start makes a new one,
    // and the lobby data of an earlier run goes with the old.
    m_context = std::make_unique<ServiceContext>(m_options, *m_scheduler, m_accounts, m_mailbox);

    QHostAddress httpHost, gameHost;
    if (!parseHost(m_options.httpHost, httpHost, error) || !parseHost(m_options.gameHost, gameHost, error))
        return false;
    std::array<QHostAddress, 3> addressHosts;
    for (size_t i = 0; i < 3; ++i)
        if (!parseHost(m_options.addressHosts[i], addressHosts[i], error))
            return false;

    m_webHost = std::make_unique<SettingsWebHost>(m_options.remoteSettings, *m_scheduler);
    if (!m_webHost->listen(httpHost, m_options.httpPort, error))
        return false;

    // Scripted nicks are unique across the servers: each server's cast is drawn knowing the casts
    // drawn before it.
    m_context->scriptedNick = [this](const QString &nick) {
        for (const auto &s : m_gameServers)
            if (s->script().isScripted(nick))
                return true;
        return false;
    };
    for (int i = 0; i < m_options.servers; ++i) {
        auto server = std::make_unique<GameServer>(i, QStringLiteral("Sunucu %1").arg(i + 1), *m_context);
        // With a base port of 5000 the servers get 5000, 5001, 5002 and so on; 0 leaves the choice
        // to listen().
        const quint16 port = m_options.gamePort ? quint16(m_options.gamePort + i) : 0;
        if (!server->listen(gameHost, port, error))
            return false;
        m_gameServers.push_back(std::move(server));
    }

    // A free port may be taken on another host's address meanwhile: then a new one is tried.
    for (int attempt = 0;; ++attempt) {
        QString why;
        if (startAddressHosts(addressHosts, &why))
            break;
        // startAddressHosts() adds hosts as it goes, so those of the failed try are removed before
        // the next. A chosen port is tried once, a free one up to five times (attempts 0 to 4).
        for (auto &h : m_addressHosts)
            h->stop();
        m_addressHosts.clear();
        if (m_options.addressPort != 0 || attempt >= 4) {
            if (error)
                *error = why;
            return false;
        }
    }

    m_messenger = std::make_unique<MessengerService>(m_options.messenger, m_accounts, *m_scheduler);
    // The last-login answer's system date: a login on any game server counts.
    m_messenger->systemLogin = [this](const QString &nick) { return m_context->lobby().lastLogin(nick); };
    if (!m_messenger->start(error))
        return false;

    // The scripts wait until every part is bound, so a failed start has run none of them.
    for (auto &s : m_gameServers)
        s->startScript();
    qCInfo(lcLocalService).noquote() << "Local service ready: address port" << m_addressPort << "seed" << m_options.seed;
    return true;
}

bool LocalService::startAddressHosts(const std::array<QHostAddress, 3> &addresses, QString *error)
{
    // One port for the three hosts: the chosen one, else the first listening host's free port.
    m_addressPort = m_options.addressPort;
    // Refusing hosts do not listen in this pass, since the port may not be known yet. With port 0
    // the first other host gets, say, 40123, and the later ones must bind that same number on
    // their own addresses, which can fail.
    for (size_t i = 0; i < 3; ++i) {
        auto host = std::make_unique<AddressHost>(addresses[i], m_options.addressBehaviours[i],
                                                  [this] { return addressList(); }, *m_scheduler);
        host->setChatForm(m_options.chatRooms);
        if (m_options.addressBehaviours[i] != AddressBehaviour::Refuse) {
            if (!host->listen(m_addressPort, error))
                return false;
            m_addressPort = host->port();
        }
        // Refusing hosts are stored too, so that index i stays the address's index for
        // addressHost(i).
        m_addressHosts.push_back(std::move(host));
    }
    if (m_addressPort == 0) {
        // Every host refuses: any port where nothing listens.
        m_addressPort = freePort(addresses[0]);
        if (m_addressPort == 0) {
            if (error)
                *error = QStringLiteral("no free port on %1").arg(addresses[0].toString());
            return false;
        }
    }
    // The port is settled only now for the refusing hosts; what listen() reports for them does not
    // fail the start.
    for (auto &h : m_addressHosts)
        if (h->behaviour() == AddressBehaviour::Refuse)
            h->listen(m_addressPort, nullptr);
    return true;
}

void LocalService::stop()
{
    // Address hosts first, so that no client learns of a server that is going away.
    for (auto &h : m_addressHosts)
        h->stop();
    for (auto &s : m_gameServers)
        s->stop();
    if (m_messenger)
        m_messenger->stop();
    m_messenger.reset();
    if (m_webHost)
        m_webHost->stop();
    m_addressHosts.clear();
    m_gameServers.clear();
    m_webHost.reset();
    // The callback walks m_gameServers, now emptied. The context itself stays, so context() has an
    // object to return until the next start replaces it.
    if (m_context)
        m_context->scriptedNick = nullptr;
    if (m_running)
        qCInfo(lcLocalService).noquote() << "Local service stopped";
    m_running = false;
}

ClientEndpoints LocalService::endpoints() const
{
    ClientEndpoints e;
    e.addressHosts = m_options.addressHosts;
    e.addressPort = m_addressPort;
    e.remoteSettingsUrl = m_webHost ? m_webHost->url(QString::fromLatin1(kRemoteSettingsPath)) : QString();
    for (const auto &s : m_gameServers)
        e.gameServers.push_back({s->name(), s->host().toString(), s->port()});
    if (m_messenger) {
        e.messengerHost = m_messenger->host();
        e.messengerPort = m_messenger->addressPort();
    }
    return e;
}

std::vector<AddressEntry> LocalService::addressList() const
{
    std::vector<AddressEntry> list;
    for (const auto &s : m_gameServers) {
        AddressEntry e;
        e.name = s->name();
        e.host = s->host().toString();
        e.port = s->port();
        // Read at each call; the address hosts reach this function through their callback, so a
        // list shows the users online at that moment.
        e.connections = s->onlineCount();
        e.limit = 500;
        e.canEnter = 1;
        list.push_back(e);
    }
    return list;
}

} // namespace localsvc
