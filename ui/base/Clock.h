#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace ui {

// A timer whose handler runs on the main thread. Repeating unless made single-shot.
// start() on an active timer restarts it with the new interval.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire()
    {
        if (m_handler)
            m_handler();
    }
    std::function<void()> m_handler;
};

// The time source of the controls: a monotonic millisecond count and timers that run on it.
// Controls take a Clock& (default: systemClock()) so tests can drive them with a FakeClock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    // A new timer; its handler never runs after the timer (or its context, if given) is gone.
    virtual std::unique_ptr<Timer> createTimer(QObject *context = nullptr) = 0;
};

// The monotonic clock of the running program, with QTimer-based timers.
Clock &systemClock();

// A clock for tests: time stands still until advance() moves it; timers due in the advanced
// span fire in order of their due time, with nowMs() set to each due time while they run.
class FakeClock : public Clock
{
public:
    explicit FakeClock(qint64 startMs = 1000000);
    ~FakeClock() override;

    qint64 nowMs() const override { return m_now; }
    std::unique_ptr<Timer> createTimer(QObject *context = nullptr) override;

    void advance(qint64 ms);      // move time forward, firing every timer that falls due
    void advanceTo(qint64 atMs);  // the same up to an absolute time
    void setNow(qint64 atMs) { m_now = atMs; } // jump without firing timers (use with care)

private:
    friend class FakeTimer;
    void registerTimer(class FakeTimer *t);
    void unregisterTimer(class FakeTimer *t);

    qint64 m_now;
    quint64 m_startSerial = 0;
    std::vector<class FakeTimer *> m_timers;
};

} // namespace ui
