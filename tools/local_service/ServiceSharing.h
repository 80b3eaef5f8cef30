#pragma once

// Several clients on one machine share one local service (scripts/run.sh): the processes started
// for one run folder elect the service with a lock file there, and the others join it.
//
// - The lock (DIR/service.lock, flock) is held by the process that serves, for its whole life;
//   the kernel lets it go when that process ends, so a stale file never blocks anybody.
// - The serving process listens on a local socket in a folder only its user can enter
//   (DIR/socket/service.sock; when that path is too long for a socket address,
//   dedo-local-service-UID/<hash of DIR>.sock in the temporary folder). The folder is made with
//   mode 0700 and checked before every use: a folder of its own (not a symbolic link), owned by
//   the user, closed to group and others; one that fails the check is never used or changed.
//   Every process that connects gets the client's variables (NAME=VALUE, one a line) and READY.
//   A connected process is a holder: the service runs while its own input is open or a holder
//   is connected, and ends when both are gone. A process of another user is turned away.
// - A joining process checks the same folder and, with the socket's peer credentials, that the
//   process answering runs as its own user; then it prints the service's variables and READY as
//   the service itself does, and holds the connection until its own input closes.
//
// Lines from the socket are untrusted: at most kMaxLines lines of kMaxLine bytes, and only the
// client's address variables (those of ClientEndpoints::environment) with printable values are
// passed on; anything else (DEDO_PLUGIN_DIR, say) is dropped. Main thread of the executable.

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

// The user this process runs as.
uint currentUser();

// The files of one run folder.
struct SharedFolder
{
    explicit SharedFolder(QString runFolder) : dir(std::move(runFolder)) {}

    QString dir;
    // The user the folder's service runs as and whom its socket folder belongs to (this
    // process's; tests name another).
    uint user = currentUser();
    // Where the socket's folder goes when the run folder's path is too long; empty: the
    // temporary folder.
    QString tempDir;

    QString lockPath() const;
    QString logPath() const;
    // The folder the socket lives in, which only `user` may enter.
    QString socketDir() const;
    // The socket's path in it; empty when even that path is too long for a socket address.
    QString socketName() const;
};

// Makes `path` (mode 0700) when it is missing and checks that only `user` can enter it: a folder
// of its own (not a symbolic link), owned by `user`, with no access for group or others. False,
// with the reason in error, otherwise; an existing folder is never changed.
bool makePrivateFolder(const QString &path, uint user, QString *error);

// The user of the process at the other end of a connected local socket (its peer credentials);
// none when they cannot be read.
std::optional<uint> peerUser(qintptr descriptor);

// True for the variables a joining process passes on: the client's address variables.
bool isClientVariable(const QByteArray &name);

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

// The serving side: every process of the folder's user that connects gets the variables and
// READY and holds the service while it stays connected.
class SharingHost : public QObject
{
    Q_OBJECT
public:
    explicit SharingHost(EnvironmentLines environment, QObject *parent = nullptr);
    ~SharingHost() override;

    // Listens on the folder's socket (making and checking its folder first).
    bool listen(const SharedFolder &folder, QString *error);
    int holders() const { return m_holders; }

signals:
    // The last holder went.
    void unheld();

private:
    EnvironmentLines m_environment;
    QLocalServer *m_server = nullptr;
    uint m_user = 0;
    int m_holders = 0;
};

// What joining the folder's service came to.
struct JoinResult
{
    enum class Outcome {
        Joined,   // lines holds the service's variables; the socket stays connected
        NoAnswer, // nobody answered there in time, or the answer was broken: try again later
        Refused,  // the process answering is not the user's own: never join
    };
    Outcome outcome = Outcome::NoAnswer;
    EnvironmentLines lines;
    QString error;
};

// The joining side, once the caller checked the socket's folder (makePrivateFolder): connects to
// the service there, checks that it runs as the folder's user and reads its variables up to
// READY (waiting at most waitMs for them).
JoinResult joinService(QLocalSocket &socket, const SharedFolder &folder, int waitMs);

inline constexpr int kMaxLines = 64;
inline constexpr int kMaxLine = 4096;

} // namespace localsvc
