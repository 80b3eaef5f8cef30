// The floor of the start benchmark: a one-window Qt Widgets program, built with the same Qt as the
// client, that reports its start the way the client does with DEDO_START_OLCUMU (the time from the
// launcher's stamp to its window's first expose, then 200 ms later its resident size and thread
// count) and quits. With --paylasimli-gl it sets the shared GL context attribute first, as a
// program that embeds the web engine must.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include <time.h>

namespace {

long long simdiUs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

class Izleyici : public QObject
{
public:
    long long acilisUs = -1;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        auto *w = qobject_cast<QWindow *>(nesne);
        if (olay->type() == QEvent::Expose && acilisUs < 0 && w && w->isExposed()) {
            acilisUs = simdiUs();
            QTimer::singleShot(200, this, [this] { raporla(); });
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    void raporla()
    {
        // Microseconds since the epoch, whole or as bash's EPOCHREALTIME gives them (six decimals).
        const long long damga = qgetenv("DEDO_START_OLCUMU").replace('.', QByteArray()).toLongLong();
        long long kb = -1;
        int iplik = -1;
        QFile f(QStringLiteral("/proc/self/status"));
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &s : f.readAll().split('\n')) {
                if (s.startsWith("VmRSS:"))
                    kb = s.mid(6).trimmed().split(' ').value(0).toLongLong();
                else if (s.startsWith("Threads:"))
                    iplik = s.mid(8).trimmed().toInt();
            }
        }
        std::printf("start: ms=%.1f rss_kb=%lld threads=%d kaynak=damga\n", damga > 0 ? (acilisUs - damga) / 1000.0 : -1.0,
                    kb, iplik);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--paylasimli-gl") == 0)
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QLabel pencere(QStringLiteral("Başlangıç"));
    pencere.resize(800, 600);
    Izleyici izleyici;
    pencere.winId();
    pencere.windowHandle()->installEventFilter(&izleyici);
    pencere.show();
    return app.exec();
}
