/*
 * Builds the bytes an address host answers with and runs the listening socket that sends them. The
 * free functions turn a behaviour or a list of entries into a reply, or pick a connection to
 * close, and hold no state of their own. listen opens the socket and connects it to
 * onNewConnection, which makes room, starts the idle timer and writes the reply that the behaviour
 * calls for. The accepted sockets are kept in m_open in the order they came, and
 * placeForConnection relies on that order.
 */
#include "tools/local_service/AddressHost.h"

#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace localsvc {

QString behaviourName(AddressBehaviour b)
{
    switch (b) {
    case AddressBehaviour::Serve: return QStringLiteral("serve");
    case AddressBehaviour::Refuse: return QStringLiteral("refuse");
    case AddressBehaviour::Silent: return QStringLiteral("silent");
    case AddressBehaviour::Garbled: return QStringLiteral("garbled");
    case AddressBehaviour::WrongReady: return QStringLiteral("wrong-ready");
    }
    return {};
}

// Compares against behaviourName, so the spellings live in one place; a new behaviour must also be
// added to this list or its name is not recognised. " Silent " is trimmed and lowered, and gives
// Silent.
std::optional<AddressBehaviour> behaviourFromName(const QString &name)
{
    for (AddressBehaviour b : {AddressBehaviour::Serve, AddressBehaviour::Refuse, AddressBehaviour::Silent,
                               AddressBehaviour::Garbled, AddressBehaviour::WrongReady})
        if (behaviourName(b) == name.trimmed().toLower())
            return b;
    return std::nullopt;
}

QByteArray addressReply(const std::vector<AddressEntry> &entries, uint8_t ready)
{
    PacketWriter w(ready);
    w.u8(0xEB).u8(0xEC).i32(int32_t(entries.size()));
    for (const AddressEntry &e : entries)
        w.text(e.name).text(e.host).i32(e.port).i32(e.connections).i32(e.limit).u8(e.canEnter);
    return w.bytes();
}

QByteArray chatAddressReply(const std::vector<AddressEntry> &entries)
{
    QByteArray out(1, char(2));
    for (int i = 0; i < 2; ++i) {
        // The writer starts with a code byte that this form does not have, so mid(1) below cuts it
        // off. An empty list still gives two entries, each an empty host and port 0, to keep the
        // count of 2 true.
        PacketWriter w(0);
        if (!entries.empty())
            w.text(entries.front().host).i32(entries.front().port);
        else
            w.text(QString()).i32(0);
        out += w.bytes().mid(1);
    }
    return out;
}

QByteArray garbledAddressReply()
{
    PacketWriter w(0xEA);
    // The name's length says 8 but four characters follow, so a reader runs out of bytes inside
    // the first entry.
    w.u8(0xEB).u8(0xEC).i32(0x7FFFFFFF).u8(8).chars(QStringLiteral("Sunu"));
    return w.bytes();
}

QTcpSocket *placeForConnection(QList<QPointer<QTcpSocket>> &open, const QHostAddress &peer, int perAddress, int most)
{
    // Sockets deleted since the last call have become null here; they must go first, as the loop
    // below dereferences each one.
    open.removeAll(nullptr);
    qsizetype oldestThere = -1;
    int there = 0;
    for (qsizetype i = 0; i < open.size(); ++i)
        if (open.at(i)->peerAddress() == peer && there++ == 0)
            oldestThere = i;
    // The address bound is looked at first. With bounds of 8 and 64, a peer holding 8 loses its
    // own oldest; a peer holding 3 while 64 are open takes the place at index 0.
    const qsizetype gives = there >= perAddress ? oldestThere : (open.size() >= most ? 0 : -1);
    return gives < 0 ? nullptr : open.takeAt(gives).data();
}

AddressHost::AddressHost(const QHostAddress &address, AddressBehaviour behaviour, ListSource list,
                         Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_address(address), m_behaviour(behaviour), m_list(std::move(list)), m_scheduler(scheduler)
{
}

AddressHost::~AddressHost() { stop(); }

bool AddressHost::listen(quint16 port, QString *error)
{
    // A refusing host returns before it has a server, so port() then gives the port asked for;
    // otherwise the bound port replaces it below, which matters when 0 was asked.
    m_port = port;
    if (m_behaviour == AddressBehaviour::Refuse)
        return true;
    m_server = new QTcpServer(this);
    if (!m_server->listen(m_address, port)) {
        if (error)
            *error = QStringLiteral("address host %1:%2: %3").arg(m_address.toString()).arg(port).arg(m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &AddressHost::onNewConnection);
    qCInfo(lcLocalService).noquote() << "Address host" << m_address.toString() + ":" + QString::number(m_port)
                                     << behaviourName(m_behaviour);
    return true;
}

// May be called again, as the destructor does: the list is then empty and the server null.
void AddressHost::stop()
{
    // The accepted sockets are children of the listening socket and go with it.
    for (const QPointer<QTcpSocket> &s : std::as_const(m_open))
        if (s)
            s->abort();
    m_open.clear();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

void AddressHost::onNewConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        ++m_accepted;
        // Room is made before the new socket is appended, so m_open stays within kMaxOpen.
        if (QTcpSocket *gives = placeForConnection(m_open, s->peerAddress(), kMaxOpenPerAddress, kMaxOpen)) {
            qCInfoSinirli(lcLocalService) << "Address host" << m_address.toString()
                                          << "closes its oldest connection: a new one needs its place";
            gives->disconnectFromHost();
        }
        m_open.append(s);
        // Once the socket is deleted, its entry in m_open turns null and is swept out at the next
        // connection.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // A client that keeps the connection open is dropped after a while.
        m_scheduler.after(kIdleLimitMs, s, [s] { s->disconnectFromHost(); });
        switch (m_behaviour) {
        case AddressBehaviour::Serve:
            s->write(m_chatForm ? chatAddressReply(m_list()) : addressReply(m_list()));
            break;
        case AddressBehaviour::WrongReady:
            // disconnectFromHost lets the written bytes go out before it closes, so the client
            // gets the whole reply and then the end. Serve leaves the closing to the client or the
            // idle limit.
            s->write(addressReply(m_list(), 0xE9));
            s->disconnectFromHost();
            break;
        case AddressBehaviour::Garbled:
            s->write(garbledAddressReply());
            s->disconnectFromHost();
            break;
        // A silent connection still holds a place in m_open until the idle limit. A refusing host
        // has no server and so accepts nothing.
        case AddressBehaviour::Silent:
        case AddressBehaviour::Refuse:
            break;
        }
    }
}

} // namespace localsvc
