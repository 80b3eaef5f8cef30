#include "tools/local_service/SocketReader.h"

#include <QPointer>
#include <QTcpSocket>

namespace localsvc {

SocketReader::SocketReader(QTcpSocket &socket, Take take) : QObject(&socket), m_socket(socket), m_take(std::move(take))
{
    m_socket.setReadBufferSize(kHeldBytes);
    // While a step is queued, the bytes that came are read by it.
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        if (!m_queued)
            step();
    });
}

void SocketReader::step()
{
    m_queued = false;
    if (m_done) {
        discard();
        return;
    }
    if (m_socket.bytesAvailable() <= 0)
        return;
    QPointer<SocketReader> self(this);
    const QByteArray bytes = m_socket.read(kStepBytes);
    const bool more = m_take(bytes);
    if (!self)
        return;
    if (!more) {
        m_done = true;
        discard();
        return;
    }
    // The rest waits for the next turn, after every other connection's.
    if (m_socket.bytesAvailable() > 0 && !m_queued) {
        m_queued = true;
        QMetaObject::invokeMethod(this, &SocketReader::step, Qt::QueuedConnection);
    }
}

void SocketReader::discard()
{
    // A take that ended the connection may have closed the socket: nothing is left to read.
    if (m_socket.isOpen())
        m_socket.readAll();
}

} // namespace localsvc
