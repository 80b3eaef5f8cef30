#include "tools/local_service/ServiceSharing.h"

#include "tools/local_service/ServiceLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace localsvc {

namespace {
// A socket path must fit the address's 108 bytes with its end mark.
constexpr qsizetype kLongestSocketPath = 100;
// More holders than this are turned away (each is one client on this machine).
constexpr int kMaxHolders = 64;
} // namespace

QString SharedFolder::lockPath() const { return QDir(dir).absoluteFilePath(QStringLiteral("service.lock")); }

QString SharedFolder::logPath() const { return QDir(dir).absoluteFilePath(QStringLiteral("service.log")); }

QString SharedFolder::socketName() const
{
    const QString path = QDir(dir).absoluteFilePath(QStringLiteral("service.sock"));
    if (QFile::encodeName(path).size() <= kLongestSocketPath)
        return path;
    // Too long for a socket address: a name of the folder's own in the temporary folder.
    const QByteArray key = QFile::encodeName(QFileInfo(dir).absoluteFilePath());
    return QStringLiteral("dedo-local-service-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

ServiceLock::~ServiceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the lock goes with the descriptor
}

bool ServiceLock::tryTake(QString *error)
{
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            if (error)
                *error = QStringLiteral("cannot open %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK && error)
        *error = QStringLiteral("cannot lock %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

SharingHost::SharingHost(EnvironmentLines environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
}

SharingHost::~SharingHost() = default;

bool SharingHost::listen(const QString &socketName, QString *error)
{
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
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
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
            text += "READY\n";
            s->write(text);
            qCInfo(lcLocalService) << "a client on this machine joined; clients holding the service:" << m_holders;
            connect(s, &QLocalSocket::disconnected, this, [this, s] {
                s->deleteLater();
                --m_holders;
                qCInfo(lcLocalService) << "a joined client ended; clients holding the service:" << m_holders;
                if (m_holders == 0)
                    emit unheld();
            });
        }
    });
    return true;
}

std::optional<EnvironmentLines> joinService(QLocalSocket &socket, const QString &socketName, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    EnvironmentLines lines;
    for (int n = 0; n <= kMaxLines;) {
        if (!socket.canReadLine()) {
            if (socket.bytesAvailable() > kMaxLine || !socket.waitForReadyRead(int(deadline.remainingTime())))
                break;
            continue;
        }
        ++n;
        const QByteArray line = socket.readLine(kMaxLine + 1).trimmed();
        if (line == "READY")
            return lines;
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith("DEDO_") && eq > 0)
            lines.append({line.left(eq), line.mid(eq + 1)});
    }
    qCWarning(lcLocalService) << "the shared service's answer was cut or too long";
    socket.abort();
    return std::nullopt;
}

} // namespace localsvc
