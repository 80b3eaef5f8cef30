/*
 * Supplies two time sources behind one interface: a real one built on QElapsedTimer and QTimer,
 * and a manual one that moves only when told. Each FakeTimer registers with its FakeClock and
 * keeps its own due time; advanceTo repeatedly picks the earliest due timer and triggers it. Clock
 * and timer hold raw pointers to each other, and whichever is destroyed first clears the link.
 */
#include "ui/base/Clock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

class QtTimerImpl : public Timer
{
public:
    explicit QtTimerImpl(QObject *context) : m_timer(new QTimer), m_context(context), m_hasContext(context != nullptr)
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
            // A QPointer turns null when its object dies, so m_hasContext tells a dead context,
            // which silences the handler, from a timer made without one.
            if (m_hasContext && m_context.isNull())
                return;
            fire();
        });
    }
    void start(int intervalMs) override { m_timer->start(std::max(0, intervalMs)); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }
    int interval() const override { return m_timer->interval(); }
    void setSingleShot(bool s) override { m_timer->setSingleShot(s); }

private:
    std::unique_ptr<QTimer> m_timer;
    QPointer<QObject> m_context;
    bool m_hasContext;
};

class SystemClock : public Clock
{
public:
    SystemClock() { m_elapsed.start(); }
    // The offset equals FakeClock's default start, so readings of both begin well above zero.
    qint64 nowMs() const override { return m_elapsed.elapsed() + 1000000; }
    std::unique_ptr<Timer> createTimer(QObject *context) override { return std::make_unique<QtTimerImpl>(context); }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

class FakeTimer : public Timer
{
public:
    FakeTimer(FakeClock *clock, QObject *context)
        : m_clock(clock), m_context(context), m_hasContext(context != nullptr)
    {
        m_clock->registerTimer(this);
    }
    ~FakeTimer() override
    {
        if (m_clock)
            m_clock->unregisterTimer(this);
    }
    void start(int intervalMs) override
    {
        m_interval = std::max(0, intervalMs);
        m_active = true;
        m_due = m_clock->m_now + m_interval;
        // Orders timers with equal due times by their latest start.
        m_serial = ++m_clock->m_startSerial;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void setSingleShot(bool s) override { m_singleShot = s; }

    void trigger()
    {
        // The state is settled before the handler runs, so a handler may restart a single-shot
        // timer or destroy this one. A repeating timer steps from its old due time: interval 100
        // due at 1000 is next due at 1100. The minimum step of 1 keeps interval 0 from staying due
        // at one instant.
        if (m_singleShot)
            m_active = false;
        else
            m_due += std::max(1, m_interval);
        if (m_hasContext && m_context.isNull())
            return;
        fire();
    }

    FakeClock *m_clock;
    QPointer<QObject> m_context;
    bool m_hasContext;
    bool m_active = false;
    bool m_singleShot = false;
    int m_interval = 0;
    qint64 m_due = 0;
    quint64 m_serial = 0;
};

FakeClock::FakeClock(qint64 startMs) : m_now(startMs) {}

FakeClock::~FakeClock()
{
    for (FakeTimer *t : m_timers)
        t->m_clock = nullptr;
}

std::unique_ptr<Timer> FakeClock::createTimer(QObject *context)
{
    return std::make_unique<FakeTimer>(this, context);
}

void FakeClock::registerTimer(FakeTimer *t) { m_timers.push_back(t); }

void FakeClock::unregisterTimer(FakeTimer *t)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), t), m_timers.end());
}

void FakeClock::advance(qint64 ms) { advanceTo(m_now + std::max<qint64>(0, ms)); }

void FakeClock::advanceTo(qint64 atMs)
{
    // Fire due timers one at a time; a handler may start, stop or destroy timers.
    for (int guard = 0; guard < 10000000; ++guard) {
        // Searched afresh after each handler, since m_timers may have changed.
        FakeTimer *next = nullptr;
        for (FakeTimer *t : m_timers) {
            if (!t->m_active || t->m_due > atMs)
                continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_serial < next->m_serial))
                next = t;
        }
        if (!next)
            break;
        // An overdue timer, possible after setNow, must not turn time back.
        m_now = std::max(m_now, next->m_due);
        next->trigger();
    }
    m_now = std::max(m_now, atMs);
}

} // namespace ui
