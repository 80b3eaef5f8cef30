// The local_service executable: the loopback service to play the client against. It prints the
// variables that point the client at it (NAME=VALUE, one a line) and READY on standard output
// once everything listens, logs to standard error, and ends on SIGINT or SIGTERM (and, when
// asked, when its standard input closes). With --shared DIR the processes started for one run
// folder share one service (ServiceSharing.h): the first serves, with its log in DIR/service.log
// (its info lines too, within a cap: ServiceLogFile),
// and each later one prints JOINS, the service's variables and READY and holds the service until
// its own input closes; the service ends when its own input and every holder are gone (it prints
// STAYS when its input closes while others still hold it). A later process whose folder's socket
// is not its user's own (another user's folder or service) never joins: it says why and ends
// with code 1.

#include "tools/local_service/CommandLine.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/ServiceSharing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>

#include <functional>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// SIGINT and SIGTERM end the event loop through a socket pair, outside the signal handler.
bool watchSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &sa, nullptr) == 0 && ::sigaction(SIGTERM, &sa, nullptr) == 0;
}

// Calls ended (by default: ends the event loop) when standard input reaches its end; anything
// read is dropped.
void watchStandardInput(QCoreApplication &app, std::function<void()> ended = [] { QCoreApplication::quit(); })
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, ended = std::move(ended)] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            notifier->setEnabled(false);
            ended();
        }
    });
}

void printEnvironment(const localsvc::EnvironmentLines &lines)
{
    for (const auto &[name, value] : lines)
        std::printf("%s=%s\n", name.constData(), value.constData());
    std::printf("READY\n");
    std::fflush(stdout);
}

// How long a process waits for the service another one of its folder is starting.
constexpr int kJoinWaitMs = 30000;
constexpr int kAnswerMs = 5000;

// The shared service of a folder: this process holds the folder's lock. Its log goes to the
// folder's log file; it runs in a session of its own, so that the interrupt key in the terminal
// of the client that started it does not end a service other clients use.
int serveFolder(QCoreApplication &app, const localsvc::CommandLine &cl, const localsvc::SharedFolder &folder)
{
    // The folder's log says what happened (the service's info lines, each kind at a bounded rate)
    // and stays within its cap.
    if (!ServiceLogFile::start(folder.logPath()))
        std::fprintf(stderr, "local_service: cannot write %s; the log stays here\n", qPrintable(folder.logPath()));
    applyServiceFileLogRules();
    ::setsid();
    localsvc::LocalService service(cl.options);
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "local_service: %s\n", qPrintable(error));
        return 1;
    }
    localsvc::SharingHost host(service.clientEnvironment());
    if (!host.listen(folder, &error))
        qCWarning(lcLocalService).noquote() << "other clients cannot join this service:" << error;
    printEnvironment(service.clientEnvironment());
    bool ownInput = true;
    auto maybeEnd = [&] {
        if (!ownInput && host.holders() == 0)
            QCoreApplication::quit();
    };
    watchStandardInput(app, [&] {
        ownInput = false;
        if (host.holders() > 0) {
            qCInfo(lcLocalService) << "the first client ended; the service stays for" << host.holders() << "more";
            std::printf("STAYS\n");
            std::fflush(stdout);
        }
        maybeEnd();
    });
    QObject::connect(&host, &localsvc::SharingHost::unheld, &app, maybeEnd);
    const int rc = app.exec();
    service.stop();
    return rc;
}

// --shared DIR: serve the folder when nobody does, else join the process that does.
int runShared(QCoreApplication &app, const localsvc::CommandLine &cl)
{
    const localsvc::SharedFolder folder{cl.sharedDir};
    if (!QDir().mkpath(folder.dir)) {
        std::fprintf(stderr, "local_service: cannot make %s\n", qPrintable(folder.dir));
        return 1;
    }
    // The socket's folder, which only this user may enter: one that is not (another user's, or
    // open to others) is never used, neither to serve nor to join.
    QString folderError;
    const bool privateSocket = localsvc::makePrivateFolder(folder.socketDir(), folder.user, &folderError);
    localsvc::ServiceLock lock(folder.lockPath());
    QLocalSocket joined;
    localsvc::EnvironmentLines lines;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QString error;
        if (lock.tryTake(&error))
            return serveFolder(app, cl, folder);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "local_service: %s\n", qPrintable(error));
            return 1;
        }
        if (!privateSocket) {
            std::fprintf(stderr, "local_service: not joining the service of %s: its socket's folder %s\n",
                         qPrintable(folder.dir), qPrintable(folderError));
            return 1;
        }
        // Another process serves the folder, or is starting to.
        const localsvc::JoinResult join = localsvc::joinService(joined, folder, kAnswerMs);
        if (join.outcome == localsvc::JoinResult::Outcome::Joined) {
            lines = join.lines;
            break;
        }
        if (join.outcome == localsvc::JoinResult::Outcome::Refused) {
            std::fprintf(stderr, "local_service: not joining the service of %s: %s\n", qPrintable(folder.dir),
                         qPrintable(join.error));
            return 1;
        }
        if (waited.elapsed() > kJoinWaitMs) {
            std::fprintf(stderr, "local_service: the service of %s does not answer\n", qPrintable(folder.dir));
            return 1;
        }
        QThread::msleep(100);
    }
    std::printf("JOINS\n");
    printEnvironment(lines);
    QObject::connect(&joined, &QLocalSocket::disconnected, &app, [] {
        std::fprintf(stderr, "local_service: the shared service ended\n");
        QCoreApplication::exit(1);
    });
    watchStandardInput(app);
    const int rc = app.exec();
    // Its own end closes the connection: that is not the service's.
    QObject::disconnect(&joined, nullptr, &app, nullptr);
    return rc;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("local_service"));
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{if-warning}warning: %{endif}%{message}"));
    // Warnings and errors only, as the client logs (QT_LOGGING_RULES turns more on).
    applyServiceLogRules();

    localsvc::CommandLine cl = localsvc::parseCommandLine(app.arguments());
    if (!cl.error.isEmpty()) {
        std::fprintf(stderr, "local_service: %s\n\n%s", qPrintable(cl.error), qPrintable(localsvc::usageText()));
        return 2;
    }
    if (cl.help) {
        std::fputs(qPrintable(localsvc::usageText()), stdout);
        return 0;
    }
    if (!cl.settingsFile.isEmpty()) {
        QFile f(cl.settingsFile);
        constexpr qint64 kLargest = 1 << 20;
        if (!f.open(QIODevice::ReadOnly) || f.size() > kLargest) {
            std::fprintf(stderr, "local_service: cannot read %s (or it is over 1 MB)\n", qPrintable(cl.settingsFile));
            return 2;
        }
        cl.options.remoteSettings = f.read(kLargest);
    }
    if (!watchSignals(app))
        std::fprintf(stderr, "local_service: signals are not watched; end it with SIGKILL\n");
    if (!cl.sharedDir.isEmpty()) {
        // Nobody may read the output any more once the first client ended.
        ::signal(SIGPIPE, SIG_IGN);
        return runShared(app, cl);
    }
    if (cl.quitOnStdinClose)
        watchStandardInput(app);

    localsvc::LocalService service(cl.options);
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "local_service: %s\n", qPrintable(error));
        return 1;
    }
    printEnvironment(service.clientEnvironment());
    const int rc = app.exec();
    service.stop();
    return rc;
}
