#pragma once

// One of the service's three address hosts. It listens on its own loopback address (all of
// 127.0.0.0/8 is loopback on Linux) and the shared address port and, by its behaviour, gives
// every client the server list in the service's layout (the ready byte 0xEA, the list markers
// 0xEB 0xEC, an Int32 count and the entries: [len:1] name, [len:1] host, Int32 port, Int32
// connections, Int32 limit, UInt8 can-be-entered), or one of the faults: refusing connections,
// accepting and saying nothing, a garbled list, or a wrong ready byte. The list is asked for at
// each connection, so the connection counts are current. Lives on the service's thread.

#include "tools/local_service/Scheduler.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace localsvc {

enum class AddressBehaviour {
    Serve,      // the server list
    Refuse,     // nothing listens: the connection is refused
    Silent,     // accepts and never sends a byte
    Garbled,    // the ready byte and the markers, then a count far beyond the entries, then the end
    WrongReady, // a ready byte other than 0xEA, then the list
};

QString behaviourName(AddressBehaviour b);
std::optional<AddressBehaviour> behaviourFromName(const QString &name);

struct AddressEntry
{
    QString name;
    QString host;
    int32_t port = 0;
    int32_t connections = 0;
    int32_t limit = 500;
    uint8_t canEnter = 1;
};

// Of the connections open (oldest first), the one that gives its place to a new one from peer:
// the oldest of peer's address when it holds perAddress of them, else the oldest of all when
// there are `most`; null when there is room. It leaves the list; the caller closes it. A host
// never refuses a newcomer, so one process that keeps connections open holds no place for long.
QTcpSocket *placeForConnection(QList<QPointer<QTcpSocket>> &open, const QHostAddress &peer, int perAddress, int most);

// The whole reply of a list-sending address host.
QByteArray addressReply(const std::vector<AddressEntry> &entries, uint8_t ready = 0xEA);
// The reply in the chat game's form: a count of 2, then host and port twice, both the first
// game server (the chat client takes the second entry).
QByteArray chatAddressReply(const std::vector<AddressEntry> &entries);
// The garbled reply: good ready byte and markers, a count of 0x7FFFFFFF, half an entry.
QByteArray garbledAddressReply();

class AddressHost : public QObject
{
    Q_OBJECT
public:
    using ListSource = std::function<std::vector<AddressEntry>()>;

    AddressHost(const QHostAddress &address, AddressBehaviour behaviour, ListSource list, Scheduler &scheduler,
                QObject *parent = nullptr);
    ~AddressHost() override;

    // Listens on the host's address and port (0: any free one); a refusing host listens nowhere
    // and succeeds. false with error set when the address or port cannot be bound.
    bool listen(quint16 port, QString *error);
    void stop();

    QHostAddress address() const { return m_address; }
    AddressBehaviour behaviour() const { return m_behaviour; }
    quint16 port() const { return m_port; }
    int acceptedCount() const { return m_accepted; }
    // Serves the reply in the chat game's form (chat rooms) instead of the list.
    void setChatForm(bool on) { m_chatForm = on; }

    // Connections are closed this long after they opened, even when the client keeps them open.
    static constexpr int kIdleLimitMs = 30000;
    // Open connections at most, and of one address; past either a new one takes the place of
    // the oldest (placeForConnection), which has had its answer.
    static constexpr int kMaxOpen = 64;
    static constexpr int kMaxOpenPerAddress = 8;

private:
    void onNewConnection();

    QHostAddress m_address;
    AddressBehaviour m_behaviour;
    ListSource m_list;
    Scheduler &m_scheduler;
    QTcpServer *m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_open;
    quint16 m_port = 0;
    int m_accepted = 0;
    bool m_chatForm = false;
};

} // namespace localsvc
