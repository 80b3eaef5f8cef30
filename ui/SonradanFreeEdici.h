#pragma once

// Frees controls some time after their owner let go of them. A control that may still be
// referenced by a pending event (an edit that had the keyboard, a row that was just tapped) is
// taken off the screen at once and freed by a periodic sweep once its delay has passed.

#include "ui/base/Clock.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class TSonradanFreeEdici : public QObject
{
    Q_OBJECT
public:
    // mainFrame: the main layout whose controls are queued; kontrolZamanMs: sweep interval.
    TSonradanFreeEdici(QWidget *mainFrame, int kontrolZamanMs, ui::Clock &clock = ui::systemClock());
    // Frees every queued control at once, whatever its delay.
    ~TSonradanFreeEdici() override;

    // Takes the control off the screen now (hidden, focus dropped, unparented, an edit emptied
    // and silenced) and frees it once more than ucurmaZaman ms have passed, at the next sweep.
    // The service owns the control from now on.
    void ListeyeEkle(QWidget *Nesne, quint32 ucurmaZaman);

    int bekleyenSayisi() const { return int(sonraUcurListe.size()); }

private:
    struct TSonraFreeEt
    {
        qint64 zaman;              // when the control was queued (monotonic ms)
        QPointer<QWidget> Nesne;   // the control; owned by the entry
        quint32 NezamanUcur;       // delay in ms before it may be freed
    };
    void Supur();
    static void serbestBirak(TSonraFreeEt &e);

    QPointer<QWidget> m_mainFrame;
    ui::Clock &m_clock;
    std::vector<TSonraFreeEt> sonraUcurListe;
    std::unique_ptr<ui::Timer> Timer;
};
