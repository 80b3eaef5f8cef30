// The local_service executable: the loopback service to play the client against. It prints the
// variables that point the client at it (NAME=VALUE, one a line) and READY on standard output
// once everything listens, logs to standard error, and ends on SIGINT or SIGTERM (and, when
// asked, when its standard input closes).

#include "tools/local_service/CommandLine.h"
#include "tools/local_service/LocalService.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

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

// Ends the event loop when standard input reaches its end; anything read is dropped.
void watchStandardInput(QCoreApplication &app)
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            notifier->setEnabled(false);
            QCoreApplication::quit();
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("local_service"));
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{if-warning}warning: %{endif}%{message}"));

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
    if (cl.quitOnStdinClose)
        watchStandardInput(app);

    localsvc::LocalService service(cl.options);
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "local_service: %s\n", qPrintable(error));
        return 1;
    }
    for (const auto &[name, value] : service.clientEnvironment())
        std::printf("%s=%s\n", name.constData(), value.constData());
    std::printf("READY\n");
    std::fflush(stdout);
    const int rc = app.exec();
    service.stop();
    return rc;
}
