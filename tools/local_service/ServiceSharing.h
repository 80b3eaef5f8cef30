#pragma once

// Several clients on one machine share one local service (scripts/run.sh): the processes started
// for one run folder elect the service with a lock file there, and the others join it.
//
// - The lock (DIR/service.lock, flock) is held by the process that serves, for its whole life;
//   the kernel lets it go when that process ends, so a stale file never blocks anybody.
// - The serving process listens on a local socket (DIR/service.sock, or a short name in the
//   temporary folder when that path is too long for a socket) and writes to every process that
//   connects the client's variables (NAME=VALUE, one a line) and READY. A connected process is a
//   holder: the service runs while its own input is open or a holder is connected, and ends when
//   both are gone.
// - A joining process prints the service's variables and READY as the service itself does, then
//   holds the connection until its own input closes.
//
// Lines from the socket are untrusted: at most kMaxLines lines of kMaxLine bytes, and only
// DEDO_ variables are passed on. Main thread of the executable.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace localsvc {

using EnvironmentLines = QList<QPair<QByteArray, QByteArray>>;

// The files of one run folder.
struct SharedFolder
{
    QString dir;
    QString lockPath() const;
    QString logPath() const;
    QString socketName() const;
};

// The lock that makes one process of a folder the service.
class ServiceLock
{
public:
    explicit ServiceLock(QString path) : m_path(std::move(path)) {}
    ~ServiceLock();
    ServiceLock(const ServiceLock &) = delete;
    ServiceLock &operator=(const ServiceLock &) = delete;

    // True when this process holds the lock now (it keeps it until it ends or the object goes);
    // false when another process holds it. error is set when the file cannot be opened.
    bool tryTake(QString *error);

private:
    QString m_path;
    int m_fd = -1;
};

// The serving side: every process that connects gets the variables and READY and holds the
// service while it stays connected.
class SharingHost : public QObject
{
    Q_OBJECT
public:
    explicit SharingHost(EnvironmentLines environment, QObject *parent = nullptr);
    ~SharingHost() override;

    bool listen(const QString &socketName, QString *error);
    int holders() const { return m_holders; }

signals:
    // The last holder went.
    void unheld();

private:
    EnvironmentLines m_environment;
    QLocalServer *m_server = nullptr;
    int m_holders = 0;
};

// The joining side: connects to the folder's service and reads its variables up to READY
// (waiting at most waitMs for them). None when nobody answers there or the answer is broken;
// the socket stays connected on success.
std::optional<EnvironmentLines> joinService(QLocalSocket &socket, const QString &socketName, int waitMs);

inline constexpr int kMaxLines = 64;
inline constexpr int kMaxLine = 4096;

} // namespace localsvc
