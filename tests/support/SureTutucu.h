#pragma once

// A test's hold on the end of a time the program shows the user on a QTimer (the time an ended
// hand stays on the table, the wait before a finished table resets), as an injected clock stands
// still: while the hold lives, the timer's time running out never reaches the timer, so it stays
// active and its handler does not run however long the machine takes before the test looks; the
// test ends the time itself (bitir), and the timer's own handler then runs as at its end. What the
// test reads between the timer's start and bitir() is what the user sees during that time, on a
// fast machine or a loaded one. The hold stays for the timer's next start. Owner: the test; the
// timer may go first. Thread: the timer's (the GUI thread).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

class TSureTutucu : public QObject
{
public:
    explicit TSureTutucu(QTimer &timer) : m_timer(&timer) { timer.installEventFilter(this); }
    ~TSureTutucu() override
    {
        if (m_timer)
            m_timer->removeEventFilter(this);
    }
    TSureTutucu(const TSureTutucu &) = delete;
    TSureTutucu &operator=(const TSureTutucu &) = delete;

    // The timer's time ran out while held (its end waits for bitir()).
    bool doldu() const { return m_doldu; }

    // Ends the running time now: the timer's handler runs as when its time runs out. False when
    // the timer was not running.
    bool bitir()
    {
        if (!m_timer || !m_timer->isActive())
            return false;
        m_doldu = false;
        m_gecir = true;
        QTimerEvent son(m_timer->timerId());
        QCoreApplication::sendEvent(m_timer, &son);
        m_gecir = false;
        return true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_gecir || o != m_timer || e->type() != QEvent::Timer ||
            static_cast<QTimerEvent *>(e)->timerId() != m_timer->timerId())
            return false;
        m_doldu = true;
        return true;
    }

private:
    QPointer<QTimer> m_timer;
    bool m_doldu = false;
    bool m_gecir = false;
};
