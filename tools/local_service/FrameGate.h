#pragma once

// The gate of camera pictures towards one client: a picture (a relayed camera frame, a scripted
// user's generated one) goes to a client only while less than kRoomBytes wait for him, counting
// what the socket still holds and what the system's send queue holds for him. A client whose line
// is slow misses pictures instead of queueing them, so a chat line sent to him never waits
// behind a camera backlog: less than kRoomBytes and one picture are ahead of it. Plain
// functions; the thread of the socket.

#include <QtGlobal>

class QTcpSocket;

namespace localsvc {

class FrameGate
{
public:
    static constexpr qint64 kRoomBytes = 64 * 1024;

    // Bytes written to the socket that its peer has not taken yet: what the socket still holds
    // and, where the system tells it, what its send queue holds.
    static qint64 waiting(const QTcpSocket &socket);
    // Whether a picture may go to the socket's peer now.
    static bool open(const QTcpSocket &socket) { return waiting(socket) < kRoomBytes; }
};

} // namespace localsvc
