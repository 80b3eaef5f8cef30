#include "app/BaslangicOlcumu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <time.h>
#include <unistd.h>

namespace {

long long simdiUs(clockid_t saat)
{
    timespec t{};
    clock_gettime(saat, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// Microseconds since the process started by the kernel's record (its start in clock ticks since
// boot, from /proc/self/stat, against the boot-time clock, read at `simdiBootUs`); -1 when unknown.
long long procBaslangicindanBeriUs(long long simdiBootUs)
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
    const long long tikSaniye = sysconf(_SC_CLK_TCK);
    return simdiBootUs - baslangicTik * 1000000LL / tikSaniye;
}

// VmRSS (kB) and Threads of /proc/self/status.
void durumOku(long long &yerlesikKb, int &iplikler)
{
    yerlesikKb = -1;
    iplikler = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &satir : status.readAll().split('\n')) {
        if (satir.startsWith("VmRSS:"))
            yerlesikKb = satir.mid(6).trimmed().split(' ').value(0).toLongLong();
        else if (satir.startsWith("Threads:"))
            iplikler = satir.mid(8).trimmed().toInt();
    }
}

// Notes the first expose of the main window, then reports once the start screen has settled.
class TBaslangicOlcumu : public QObject
{
public:
    TBaslangicOlcumu(QWidget *form, long long damgaUs) : QObject(form), m_form(form), m_damgaUs(damgaUs)
    {
        QWindow *w = form->windowHandle();
        if (w && w->isExposed())
            acildi();
        else if (w)
            w->installEventFilter(this);
        else
            acildi(); // no native window to watch: now is the best there is
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Expose && m_acilisUs < 0) {
            auto *w = qobject_cast<QWindow *>(nesne);
            if (w && w->isExposed()) {
                w->removeEventFilter(this);
                acildi();
            }
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    void acildi()
    {
        // Both clocks are read together: the wall clock for the launcher's stamp, the boot-time
        // clock for the kernel's record.
        m_acilisUs = simdiUs(CLOCK_REALTIME);
        m_acilisBootUs = simdiUs(CLOCK_BOOTTIME);
        // After the first paint of the shown window has been queued and handled.
        QTimer::singleShot(200, Qt::PreciseTimer, this, [this] { raporla(); });
    }

    void raporla()
    {
        long long gecenUs = -1;
        const char *kaynak = "proc";
        if (m_damgaUs > 0) {
            gecenUs = m_acilisUs - m_damgaUs;
            kaynak = "damga";
        } else {
            gecenUs = procBaslangicindanBeriUs(m_acilisBootUs);
        }
        long long kb = -1;
        int iplik = -1;
        durumOku(kb, iplik);
        std::printf("start: ms=%.1f rss_kb=%lld threads=%d kaynak=%s\n", gecenUs < 0 ? -1.0 : gecenUs / 1000.0, kb,
                    iplik, kaynak);
        std::fflush(stdout);
        if (m_form)
            m_form->close();
    }

    QPointer<QWidget> m_form;
    long long m_damgaUs = -1;
    long long m_acilisUs = -1;
    long long m_acilisBootUs = -1;
};

} // namespace

long long BaslangicDamgasiUs(const QByteArray &metin)
{
    const QByteArray t = metin.trimmed();
    bool ok = false;
    long long us = -1;
    const qsizetype nokta = t.indexOf('.');
    if (nokta >= 0) {
        bool ok2 = false;
        const long long sn = t.left(nokta).toLongLong(&ok);
        QByteArray kesir = t.mid(nokta + 1).left(6);
        kesir.append(QByteArray(6 - kesir.size(), '0'));
        const long long mikro = kesir.toLongLong(&ok2);
        if (!ok || !ok2 || sn < 0 || mikro < 0)
            return -1;
        us = sn * 1000000LL + mikro;
    } else {
        us = t.toLongLong(&ok);
        if (!ok)
            return -1;
    }
    // A plain flag ("1") or anything before the year 2001 is no stamp.
    return us >= 1000000000LL * 1000000LL ? us : -1;
}

void BaslangicOlcumunuKur(QWidget *anaForm)
{
    if (qEnvironmentVariableIsEmpty("DEDO_START_OLCUMU") || !anaForm)
        return;
    new TBaslangicOlcumu(anaForm, BaslangicDamgasiUs(qgetenv("DEDO_START_OLCUMU")));
}
