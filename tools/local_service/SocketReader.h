#pragma once

// Reads what one client sends, in bounded steps, for the game servers' connections and the
// messenger's alike: the socket keeps at most kHeldBytes read from the system (past that the
// system's receive window holds the sender back), each step hands at most kStepBytes to the
// connection's stream splitter, and a connection with more to read goes on in a later turn of
// the event loop. So one client who sends as fast as the socket takes it holds neither the
// service's memory nor its thread from the others: between two steps of his, every other
// connection is read. Made by its connection as a child of the socket; the service's thread.

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpSocket;

namespace localsvc {

class SocketReader : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kStepBytes = 64 * 1024;
    static constexpr qsizetype kHeldBytes = 256 * 1024;

    // Takes one step's bytes; false when the connection reads nothing more (it ended, was cut
    // off or its stream broke): what it sends from then on is read and thrown away.
    using Take = std::function<bool(const QByteArray &bytes)>;

    // Reads the socket from now on (its readyRead); becomes the socket's child.
    SocketReader(QTcpSocket &socket, Take take);

private:
    // One step, and the next one queued while bytes wait.
    void step();
    // Throws away what waits of a connection that reads nothing more (if its socket is open).
    void discard();

    QTcpSocket &m_socket;
    Take m_take;
    bool m_done = false;
    bool m_queued = false;
};

} // namespace localsvc
