/*
 * Sets the logging rules and, once ServiceLogFile::start() has run, sends Qt's messages to a file
 * of limited size. start() installs writeLine() as the message handler; it formats a line, takes
 * the lock, lets turnOver() change files if the line would not fit, and writes. These functions
 * share one state, in which a descriptor of -1 means that no file is open.
 */
#include "tools/local_service/ServiceLog.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLocalService, "dedo.local_service")

void applyServiceLogRules()
{
    // Qt applies QT_LOGGING_CONF and QT_LOGGING_RULES after these, so either turns them back on.
    QLoggingCategory::setFilterRules(QStringLiteral("dedo.*.debug=false\ndedo.*.info=false"));
}

void applyServiceFileLogRules()
{
    // Qt lets the last matching rule win, so the service's own rule has to follow the general one
    // that turns info lines off.
    QLoggingCategory::setFilterRules(QStringLiteral("dedo.*.debug=false\ndedo.*.info=false\ndedo.local_service.info=true"));
}

namespace {

struct LogFileState
{
    QMutex lock;
    int fd = -1;
    QByteArray path;
    qint64 cap = ServiceLogFile::kCap;
    qint64 written = 0;
    bool standardError = false;
    QtMessageHandler previous = nullptr;
};

LogFileState &state()
{
    static LogFileState s;
    return s;
}

int openLog(const QByteArray &path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// write() may take only part of the bytes, so the loop goes on from where it stopped; on an error
// the rest is dropped.
void writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}

// Moves the full file aside and starts a fresh one; the caller holds the lock.
void turnOver(LogFileState &s)
{
    const QByteArray older = s.path + ".1";
    if (::rename(s.path.constData(), older.constData()) != 0)
        return; // the file stays as it is; writing goes on there
    // Opened before the old descriptor is closed: if this fails, lines go on into the renamed
    // file.
    const int fd = openLog(s.path);
    if (fd < 0)
        return;
    // Standard error must follow to the new file, or it would keep writing to the renamed one.
    if (s.standardError)
        ::dup2(fd, STDERR_FILENO);
    ::close(s.fd);
    s.fd = fd;
    s.written = 0;
    const QByteArray first = "(the log went past " + QByteArray::number(s.cap / 1024)
        + " KB: the lines before are in " + QFile::decodeName(older).section(QLatin1Char('/'), -1).toUtf8() + ")\n";
    writeAll(s.fd, first);
    s.written += first.size();
}

void writeLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = qFormatLogMessage(type, context, message).toUtf8() + '\n';
    LogFileState &s = state();
    QMutexLocker locker(&s.lock);
    if (s.fd < 0)
        return;
    // With a cap of 4194304, a line of 120 bytes after 4194200 written turns the file over. An
    // empty file is not turned over, so a line longer than the cap is still written.
    if (s.written > 0 && s.written + line.size() > s.cap)
        turnOver(s);
    writeAll(s.fd, line);
    s.written += line.size();
}

} // namespace

bool ServiceLogFile::start(const QString &path, qint64 cap, bool standardError)
{
    LogFileState &s = state();
    {
        QMutexLocker locker(&s.lock);
        const QByteArray name = QFile::encodeName(path);
        const int fd = openLog(name);
        if (fd < 0)
            return false;
        // The earlier file is closed only after this has succeeded, so a failed start leaves its
        // descriptor in use.
        if (standardError && ::dup2(fd, STDERR_FILENO) < 0) {
            ::close(fd);
            return false;
        }
        if (s.fd >= 0)
            ::close(s.fd);
        s.fd = fd;
        s.path = name;
        s.cap = cap;
        s.written = 0;
        s.standardError = standardError;
    }
    QtMessageHandler previous = qInstallMessageHandler(writeLine);
    // A second start() gets writeLine itself back; storing that would make stop() reinstall it
    // instead of the original handler.
    if (previous != writeLine)
        s.previous = previous;
    return true;
}

void ServiceLogFile::stop()
{
    LogFileState &s = state();
    // The handler goes back first, so new lines no longer come here; one already waiting for the
    // lock then finds the descriptor at -1 and returns.
    qInstallMessageHandler(s.previous);
    QMutexLocker locker(&s.lock);
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    s.previous = nullptr;
}
