#include "app/BaslangicOlcumu.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <time.h>
#include <unistd.h>

namespace {

// Milliseconds since the process started (its start time in clock ticks since boot, from
// /proc/self/stat, against the boot-time clock); -1 when unknown.
long long surecBaslangicindanBeriMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray satir = stat.readAll();
    const qsizetype kapanis = satir.lastIndexOf(')');
    if (kapanis < 0)
        return -1;
    const QList<QByteArray> alanlar = satir.mid(kapanis + 2).split(' ');
    if (alanlar.size() < 20)
        return -1;
    const long long baslangicTik = alanlar.at(19).toLongLong(); // field 22 of the whole line
    timespec simdi{};
    clock_gettime(CLOCK_BOOTTIME, &simdi);
    const long long tikSaniye = sysconf(_SC_CLK_TCK);
    const long long simdiMs = simdi.tv_sec * 1000LL + simdi.tv_nsec / 1000000;
    return simdiMs - baslangicTik * 1000 / tikSaniye;
}

long long yerlesikKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : status.readAll().split('\n')) {
        if (satir.startsWith("VmRSS:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

void BaslangicOlcumunuKur(QWidget *anaForm)
{
    if (qEnvironmentVariableIsEmpty("DEDO_START_OLCUMU"))
        return;
    QPointer<QWidget> form = anaForm;
    // After the first paint of the shown window has been queued and handled.
    QTimer::singleShot(200, Qt::PreciseTimer, anaForm, [form] {
        std::printf("start: ms=%lld rss_kb=%lld\n", surecBaslangicindanBeriMs(), yerlesikKb());
        std::fflush(stdout);
        if (form)
            form->close();
    });
}
