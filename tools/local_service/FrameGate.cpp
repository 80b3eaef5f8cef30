#include "tools/local_service/FrameGate.h"

#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace localsvc {

qint64 FrameGate::waiting(const QTcpSocket &socket)
{
    qint64 n = socket.bytesToWrite();
#ifdef Q_OS_LINUX
    // The send queue: what the peer's system has not acknowledged yet.
    int queued = 0;
    const qintptr fd = socket.socketDescriptor();
    if (fd >= 0 && ::ioctl(int(fd), SIOCOUTQ, &queued) == 0 && queued > 0)
        n += queued;
#endif
    return n;
}

} // namespace localsvc
