#pragma once

// The timers of the running program as Qt holds them, for the check that every duration the
// user sees runs on a precise timer: the QTimers of every top-level window and of the
// application object (with all their descendants), and the pending single-shot timers, which
// Qt keeps as children of the main thread's event dispatcher. Timers made on the injected
// clock have no owner to walk; they are precise by construction. Timers Qt makes inside its own
// objects (the network transfer's inactivity timer) are left out: their kind is Qt's. Main
// thread only.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <iterator>

struct ZamanlayiciTaramasi
{
    int zamanlayici = 0;      // QTimers found
    int sureli = 0;           // of them with an interval above 0
    int tekAtimlikBekleyen = 0; // pending single-shot timers (interval above 0)
    QStringList kaba;         // each timer that is not precise: owner, interval, type

    static ZamanlayiciTaramasi tara()
    {
        ZamanlayiciTaramasi z;
        QSet<QTimer *> gorulen;
        QList<QObject *> kokler;
        for (QWidget *w : QApplication::topLevelWidgets())
            kokler << w;
        kokler << QCoreApplication::instance();
        for (QObject *kok : kokler) {
            for (QTimer *t : kok->findChildren<QTimer *>()) {
                if (gorulen.contains(t))
                    continue;
                gorulen.insert(t);
                ++z.zamanlayici;
                if (t->interval() > 0)
                    ++z.sureli;
                if (t->timerType() != Qt::PreciseTimer && !qtIci(t->parent()))
                    z.kaba << tanim(t->parent(), t->objectName(), t->interval(), t->timerType());
            }
        }
        if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance()) {
            for (QObject *o : d->children()) {
                for (const QAbstractEventDispatcher::TimerInfo &i : d->registeredTimers(o)) {
                    if (i.interval <= 0)
                        continue;
                    ++z.tekAtimlikBekleyen;
                    if (i.timerType != Qt::PreciseTimer)
                        z.kaba << tanim(o, o->objectName(), i.interval, i.timerType);
                }
            }
        }
        return z;
    }

    // A timer Qt makes inside one of its own objects (the network transfer's inactivity timer):
    // its kind is Qt's to choose. Our classes are named T...; a plain Qt base stands for ours.
    static bool qtIci(const QObject *sahip)
    {
        if (!sahip)
            return false;
        const QLatin1String ad(sahip->metaObject()->className());
        static const QLatin1String bizim[] = {QLatin1String("QObject"), QLatin1String("QWidget"),
                                              QLatin1String("QFrame"), QLatin1String("QDialog")};
        return ad.startsWith(QLatin1Char('Q')) && std::find(std::begin(bizim), std::end(bizim), ad) == std::end(bizim);
    }

    static QString tanim(const QObject *sahip, const QString &ad, int ms, Qt::TimerType tur)
    {
        return QStringLiteral("%1 '%2' %3 ms type %4")
            .arg(QLatin1String(sahip ? sahip->metaObject()->className() : "(none)"), ad)
            .arg(ms)
            .arg(int(tur));
    }
};
