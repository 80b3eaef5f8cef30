/*
 * Runs one client's connection: received bytes go through the stream reader to the packet handler,
 * and payloads go out enciphered under the key the client announced. send watches how much the
 * socket still holds and cuts off a client that stops reading. The ways to end meet in finish,
 * which calls the close handler once and leaves the deletion to the event loop. m_finished marks
 * that end, while m_cut stops traffic earlier, when the end is still to come.
 */
#include "tools/local_service/GameConnection.h"

#include "tools/local_service/FrameGate.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/SocketReader.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace localsvc {

// Counts a line of this kind and returns the count if the line is to be written, else 0. Counting
// starts anew after kPeriodMs, and also when the clock has gone backwards, which would otherwise
// hold the old period open.
uint64_t ClientLineLimits::say(ClientLine kind)
{
    Count &c = m_counts[size_t(kind)];
    const int64_t now = m_clock.nowMs();
    if (!c.started || now < c.since || now - c.since >= kPeriodMs) {
        c.started = true;
        c.since = now;
        c.lines = 0;
    }
    ++c.lines;
    return TUyariSiniri::yazilirMi(c.lines) ? c.lines : 0;
}

GameConnection::GameConnection(QTcpSocket *socket, int id, ClientLineLimits &lineLimits, QObject *parent,
                               const Scheduler *clock)
    : QObject(parent), m_socket(socket), m_id(id), m_lineLimits(lineLimits), m_clock(clock)
{
    m_socket->setParent(this);
    // Kept as text because endWith gives the socket away while the close handler may still ask for
    // the address.
    m_peer = m_socket->peerAddress().toString();
    lastStepMs = m_clock ? m_clock->nowMs() : 0;
    // A running total of what left the socket's buffer; send compares it to tell a slow client
    // from one that has stopped.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { m_taken += n; });
    new SocketReader(*m_socket, [this](const QByteArray &bytes) { return take(bytes); });
    connect(m_socket, &QTcpSocket::disconnected, this, &GameConnection::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            qCInfoSinirli(lcLocalService) << "Connection" << m_id << "socket error" << m_socket->errorString();
        finish();
    });
}

GameConnection::~GameConnection()
{
    // Destroyed with its server: no close handler runs any more.
    m_finished = true;
    m_onClose = nullptr;
    if (!m_socket)
        return;
    // abort can emit disconnected, which would call finish on an object being destroyed, so the
    // signals are cut first.
    m_socket->disconnect(this);
    m_socket->abort();
}

void GameConnection::setHandlers(PacketHandler onPacket, CloseHandler onClose)
{
    m_onPacket = std::move(onPacket);
    m_onClose = std::move(onClose);
}

QString GameConnection::peerAddress() const
{
    return m_peer;
}

bool GameConnection::send(const QByteArray &payload)
{
    // Without the client's key there is nothing to encipher with, so sends before its announcement
    // are refused.
    if (m_finished || m_cut || m_muted || !m_reader.keyKnown() || payload.isEmpty())
        return false;
    const qsizetype unsent = m_socket->bytesToWrite();
    // A client that reads, however slowly, keeps its connection up to kMaxHeldBytes; what
    // others send it stays below kMaxUnsentBytes (roomFor), so only its own requests and the
    // service's own records fill it further.
    bool unread = false;
    if (unsent > kMaxUnsentBytes) {
        const int64_t now = m_clock ? m_clock->nowMs() : 0;
        // Any progress since the last look restarts the waiting time. The look happens only in
        // sends above kMaxUnsentBytes; without a clock, being above it already counts as not
        // reading.
        if (m_taken != m_takenSeen) {
            m_takenSeen = m_taken;
            m_takenSinceMs = now;
        }
        unread = !m_clock || now - m_takenSinceMs >= kUnreadCutMs;
    }
    if (unsent > kMaxHeldBytes || unread) {
        // The caller may be walking the server's lists: the end comes after the running step.
        m_cut = true;
        qCWarningSinirliNoquote(lcLocalService) << "Connection" << m_id << "does not read what it is sent; cutting it off";
        QMetaObject::invokeMethod(this, &GameConnection::end, Qt::QueuedConnection);
        return false;
    }
    m_socket->write(encodeServiceFrame(m_reader.key(), payload));
    ++m_framesSent;
    return true;
}

// Reaching kMaxUnsentBytes exactly is still allowed. m_finished is tested first because the socket
// pointer is null after endWith.
bool GameConnection::roomFor(qsizetype bytes) const
{
    return !m_finished && !m_cut && m_socket->bytesToWrite() + bytes <= kMaxUnsentBytes;
}

bool GameConnection::sendPicture(const QByteArray &payload)
{
    if (m_finished || m_cut || !FrameGate::open(*m_socket))
        return false;
    return send(payload);
}

bool GameConnection::take(const QByteArray &bytes)
{
    // A packet handler may end or destroy this connection, so the pointer is checked before
    // members are touched again.
    QPointer<GameConnection> self(this);
    if (m_finished || m_cut)
        return false;
    const auto items = m_reader.push(bytes);
    for (const auto &item : items) {
        if (!self || m_finished || m_cut)
            return false;
        if (item.kind == ClientStreamReader::Item::Kind::Announcement) {
            lastStepMs = m_clock ? m_clock->nowMs() : lastStepMs;
            continue;
        }
        ++m_framesReceived;
        if (!item.payload.isEmpty() && m_onPacket)
            m_onPacket(*this, item.payload);
    }
    if (!self || m_finished)
        return false;
    // Comes after the loop, so the whole frames received ahead of the malformed part are still
    // handled.
    if (m_reader.broken() || m_reader.pending() > kMaxPending) {
        qCWarningSinirliNoquote(lcLocalService) << "Connection" << m_id << "sent a malformed stream; closing it";
        end();
        return false;
    }
    return !m_cut;
}

void GameConnection::end()
{
    if (m_finished)
        return;
    m_socket->abort();
    // abort may already have run this through the disconnected signal; the call covers a socket
    // that emits nothing, and m_finished makes a second run harmless.
    finish();
}

void GameConnection::endWith(const QByteArray &payload)
{
    if (m_finished)
        return;
    // If the last payload cannot be sent, there is nothing to linger for.
    if (!send(payload)) {
        end();
        return;
    }
    // The socket leaves the connection: it tells it nothing more, its reader goes, and it goes
    // itself once closed (or after kLingerMs).
    QTcpSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    delete s->findChild<SocketReader *>(QString(), Qt::FindDirectChildrenOnly);
    // As a child of the connection the socket would be deleted with it, along with the bytes it
    // has not written yet.
    s->setParent(nullptr);
    connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
    // The socket is the timer's context, so the timer lapses if the socket is deleted earlier.
    QTimer::singleShot(kLingerMs, s, [s] {
        s->abort();
        s->deleteLater();
    });
    s->disconnectFromHost();
    finish();
}

void GameConnection::endAfterSent()
{
    if (m_finished)
        return;
    // Stops further sends and received packets while the socket writes out what it holds; finish
    // follows from its disconnected signal.
    m_cut = true;
    m_socket->disconnectFromHost();
}

void GameConnection::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Moved out first, so a handler that calls back into end or finish meets m_finished and is not
    // run twice.
    CloseHandler onClose = std::move(m_onClose);
    m_onClose = nullptr;
    m_onPacket = nullptr;
    if (onClose)
        onClose(*this);
    // Deferred because take or another method of this object may still be running further up the
    // stack.
    deleteLater();
}

} // namespace localsvc
