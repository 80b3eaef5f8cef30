/*
 * Lets the processes of one user share a single service through a lock file and a local socket,
 * both derived from the run folder. The lock must be taken before SharingHost::listen, which
 * checks the socket's folder, clears a stale socket file and then hands each accepted connection
 * the variables followed by READY. joinService is the other end: it checks the user of the
 * answering process before it reads anything, then filters the lines by name and value. The open
 * socket itself is the claim on the service: SharingHost counts these sockets and emits unheld
 * when the count falls back to zero.
 */
#include "tools/local_service/ServiceSharing.h"

#include "tools/local_service/LocalService.h"
#include "tools/local_service/ServiceLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localsvc {

namespace {
// A socket path must fit the address's 108 bytes with its end mark.
constexpr qsizetype kLongestSocketPath = 100;
// More holders than this are turned away (each is one client on this machine).
constexpr int kMaxHolders = 64;

// Counts the bytes of the encoded name, not its characters, since the address holds bytes: a
// letter such as ü takes two in UTF-8.
bool fitsSocketAddress(const QString &path) { return QFile::encodeName(path).size() <= kLongestSocketPath; }

QString localSocketDir(const QString &dir) { return QDir(dir).absoluteFilePath(QStringLiteral("socket")); }

// Adds 20 bytes to the absolute run folder ("/socket" and "/service.sock"). A folder of 80 bytes
// gives a path of 100 and still fits; one of 81 moves the socket to the temporary folder.
QString localSocketPath(const QString &dir) { return localSocketDir(dir) + QStringLiteral("/service.sock"); }

// Reads errno, so it must run before another system call can overwrite it.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A value a client may be given: printable ASCII without blanks (addresses, ports, a URL).
bool isPlainValue(const QByteArray &value)
{
    // An empty value passes. Bytes from 0x80 up fail whether char is signed or not: they are then
    // either negative, so below 0x21, or above 0x7E.
    for (const char c : value) {
        if (c < 0x21 || c > 0x7E)
            return false;
    }
    return true;
}
} // namespace

uint currentUser() { return uint(::getuid()); }

QString SharedFolder::lockPath() const { return QDir(dir).absoluteFilePath(QStringLiteral("service.lock")); }

QString SharedFolder::logPath() const { return QDir(dir).absoluteFilePath(QStringLiteral("service.log")); }

QString SharedFolder::socketDir() const
{
    // The same test as in socketName, so that the folder listen checks is the one the socket
    // really lies in.
    if (fitsSocketAddress(localSocketPath(dir)))
        return localSocketDir(dir);
    // Too long for a socket address: a folder of the user's own in the temporary folder.
    const QString temp = tempDir.isEmpty() ? QDir::tempPath() : tempDir;
    return QDir(temp).absoluteFilePath(QStringLiteral("dedo-local-service-%1").arg(user));
}

QString SharedFolder::socketName() const
{
    const QString local = localSocketPath(dir);
    if (fitsSocketAddress(local))
        return local;
    // A name of the run folder's own there, so that two run folders keep two services.
    const QByteArray key = QFile::encodeName(QFileInfo(dir).absoluteFilePath());
    // Sixteen hex digits keep the name short and of fixed length. In /tmp, for user 1000, the
    // whole path takes 50 bytes however long the run folder's own path is.
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
    const QString path = socketDir() + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral(".sock");
    // This can still be too long when the temporary folder's path is long; listen and joinService
    // both turn the empty name into an error.
    return fitsSocketAddress(path) ? path : QString();
}

bool makePrivateFolder(const QString &path, uint user, QString *error)
{
    // Both texts go in with one arg call, so a percent sign in the path is not taken for a place
    // marker.
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    // Making the folder first and looking afterwards leaves no gap between a test for its
    // existence and the making; one that is already there passes through the same checks as a new
    // one. mkdir makes just the last part of the path, so the parent must exist.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QStringLiteral("cannot be made (%1)").arg(systemError()));
    // The checks are on the name itself: a link in its place is never followed.
    struct stat st{};
    if (::lstat(name.constData(), &st) != 0)
        return fail(QStringLiteral("cannot be read (%1)").arg(systemError()));
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("is a symbolic link, not a folder of its own"));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("is not a folder"));
    if (uint(st.st_uid) != user)
        return fail(QStringLiteral("belongs to user %1, not to user %2").arg(uint(st.st_uid)).arg(user));
    // Any permission bit of group or others is enough to refuse: 0755 leaves 055 here, while 0700
    // leaves 0 and passes.
    if ((st.st_mode & 077) != 0)
        return fail(QStringLiteral("is open to other users (mode %1); only its owner may enter it (chmod 700)")
                        .arg(uint(st.st_mode & 0777), 3, 8, QLatin1Char('0')));
    return true;
}

std::optional<uint> peerUser(qintptr descriptor)
{
#if defined(SO_PEERCRED)
    struct ucred cred{};
    socklen_t size = sizeof cred;
    // User 0 is a real user, so a failure is reported as no value and not as a number. An answer
    // of another size is not trusted to have filled in the uid.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred)
        return std::nullopt;
    return uint(cred.uid);
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(descriptor), &uid, &gid) != 0)
        return std::nullopt;
    return uint(uid);
#endif
}

bool isClientVariable(const QByteArray &name)
{
    // Built once, on the first call. The names come from a default ClientEndpoints, whose values
    // are ignored, so there is no second list to keep in step.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> out;
        for (const auto &[n, value] : ClientEndpoints{}.environment())
            out.append(n);
        return out;
    }();
    return names.contains(name);
}

ServiceLock::~ServiceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the lock goes with the descriptor
}

// Does not wait, and may be called again until it succeeds. False with error left untouched means
// that another process holds the lock, so the caller should pass in an empty string to tell this
// from a real failure.
bool ServiceLock::tryTake(QString *error)
{
    if (m_fd < 0) {
        // The descriptor is kept after a failed attempt and used again by the next one. O_CLOEXEC
        // keeps it out of programs started from this process, which would otherwise hold the lock
        // on after this process ended.
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            if (error)
                *error = QStringLiteral("cannot open %1: %2").arg(m_path, systemError());
            return false;
        }
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK && error)
        *error = QStringLiteral("cannot lock %1: %2").arg(m_path, systemError());
    return false;
}

SharingHost::SharingHost(EnvironmentLines environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
}

SharingHost::~SharingHost() = default;

bool SharingHost::listen(const SharedFolder &folder, QString *error)
{
    if (!makePrivateFolder(folder.socketDir(), folder.user, error))
        return false;
    const QString socketName = folder.socketName();
    if (socketName.isEmpty()) {
        if (error)
            *error = QStringLiteral("the socket's path in %1 is too long for a socket").arg(folder.socketDir());
        return false;
    }
    // Kept for the check of each later connection, which no longer has the folder at hand.
    m_user = folder.user;
    // Only the lock's holder gets here: a socket file left by a service that ended is stale.
    QLocalServer::removeServer(socketName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketName)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied. Those
        // turned away leave the loop before they are counted and before the disconnected handler
        // is attached, so they cannot lower m_holders.
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            const std::optional<uint> peer = peerUser(s->socketDescriptor());
            if (!peer || *peer != m_user) {
                qCWarning(lcLocalService).noquote()
                    << QStringLiteral("a process of another user (%1) reached the service's socket; it is turned away")
                           .arg(peer ? QString::number(*peer) : QStringLiteral("unknown"));
                s->abort();
                s->deleteLater();
                continue;
            }
            if (m_holders >= kMaxHolders) {
                qCWarning(lcLocalService) << "more than" << kMaxHolders << "clients share the service; one is turned away";
                s->disconnectFromServer();
                s->deleteLater();
                continue;
            }
            ++m_holders;
            QByteArray text;
            for (const auto &[name, value] : m_environment)
                text += name + '=' + value + '\n';
            // READY comes last and marks the answer as complete; joinService discards what it has
            // read if this line is missing.
            text += "READY\n";
            s->write(text);
            qCInfo(lcLocalService) << "a client on this machine joined; clients holding the service:" << m_holders;
            connect(s, &QLocalSocket::disconnected, this, [this, s] {
                s->deleteLater();
                --m_holders;
                qCInfo(lcLocalService) << "a joined client ended; clients holding the service:" << m_holders;
                // Reached only when a counted client goes, so a service that nobody has joined
                // does not emit this signal.
                if (m_holders == 0)
                    emit unheld();
            });
        }
    });
    return true;
}

// The outcome starts as NoAnswer, so each plain return of result tells the caller to try again
// later; refuse is for cases where that is not enough.
JoinResult joinService(QLocalSocket &socket, const SharedFolder &folder, int waitMs)
{
    JoinResult result;
    const auto refuse = [&](const QString &why) {
        socket.abort();
        result.outcome = JoinResult::Outcome::Refused;
        result.error = why;
        return result;
    };
    const QString socketName = folder.socketName();
    if (socketName.isEmpty())
        return refuse(QStringLiteral("the socket's path in %1 is too long for a socket").arg(folder.socketDir()));
    // One time limit covers connecting and reading together: with a waitMs of 3000 and a
    // connection made after 1000, 2000 are left for all the lines.
    const QDeadlineTimer deadline(waitMs);
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return result;
    // Whoever answers must run as this user: its variables point the client somewhere.
    const std::optional<uint> peer = peerUser(socket.socketDescriptor());
    if (!peer)
        return refuse(QStringLiteral("the user of the process answering on %1 cannot be read").arg(socketName));
    if (*peer != folder.user)
        return refuse(QStringLiteral("the process answering on %1 runs as user %2, not as user %3")
                          .arg(socketName)
                          .arg(*peer)
                          .arg(folder.user));
    EnvironmentLines lines;
    int dropped = 0;
    // n counts complete lines only, not waits. The limit lets 65 lines through: kMaxLines (64)
    // variables and the closing READY.
    for (int n = 0; n <= kMaxLines;) {
        if (!socket.canReadLine()) {
            // Without a line end in more than kMaxLine bytes, waiting on would let the buffer
            // grow. The wait also fails when the time is up or the service closes the connection.
            if (socket.bytesAvailable() > kMaxLine || !socket.waitForReadyRead(int(deadline.remainingTime())))
                break;
            continue;
        }
        ++n;
        const QByteArray line = socket.readLine(kMaxLine + 1).trimmed();
        if (line == "READY") {
            if (dropped > 0)
                qCWarning(lcLocalService) << dropped << "lines of the shared service's answer are not passed on";
            // The lines are handed over only here, so a caller never sees part of an answer. The
            // socket stays open, as it is what holds the service.
            result.outcome = JoinResult::Outcome::Joined;
            result.lines = std::move(lines);
            return result;
        }
        // Splits at the first equals sign, so "A=b=c" gives the name A and the value "b=c". A line
        // without one, or starting with one, gets an empty name and is dropped below.
        const qsizetype eq = line.indexOf('=');
        const QByteArray name = eq > 0 ? line.left(eq) : QByteArray();
        const QByteArray value = line.mid(eq + 1);
        // The first line of a name wins; a repeated one counts as dropped.
        const bool seen = std::any_of(lines.cbegin(), lines.cend(), [&](const auto &l) { return l.first == name; });
        if (isClientVariable(name) && isPlainValue(value) && !seen)
            lines.append({name, value});
        else
            ++dropped;
    }
    qCWarning(lcLocalService) << "the shared service's answer was cut or too long";
    socket.abort();
    return result;
}

} // namespace localsvc
