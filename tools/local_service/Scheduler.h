#pragma once

// The service's timers. Everything the service does later (scripted users' steps, keep-alives,
// answers of scripted users, idle limits) goes through a Scheduler, so a test can swap the real
// timers for a ManualScheduler and move time forward itself, without sleeping.
//
// A task belongs to a context object: when the context is gone before the task is due, the task
// is dropped. Both schedulers run their tasks on the thread that owns the service.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace localsvc {

class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // Runs fn once, ms milliseconds from now, unless context (never null) has been destroyed
    // by then.
    virtual void after(int ms, QObject *context, std::function<void()> fn) = 0;
    // Milliseconds on the scheduler's own clock (rate limits and deadlines count on it).
    virtual int64_t nowMs() const = 0;
};

// Real timers of the thread's event loop.
class QtScheduler : public Scheduler
{
public:
    void after(int ms, QObject *context, std::function<void()> fn) override;
    int64_t nowMs() const override;
};

// Time that moves only when the test says so.
class ManualScheduler : public Scheduler
{
public:
    void after(int ms, QObject *context, std::function<void()> fn) override;

    int64_t now() const { return m_now; }
    int64_t nowMs() const override { return m_now; }
    // Moves time forward by ms, running every task that falls due on the way in time order
    // (tasks of the same moment in the order they were scheduled, tasks scheduled meanwhile
    // included). Returns how many ran.
    int advance(int64_t ms);
    // Runs the tasks due now.
    int runDue() { return advance(0); }
    // Moves time to the next task and runs everything due then; false when none is waiting.
    bool runNext();
    size_t pending() const { return m_tasks.size(); }

private:
    struct Task
    {
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    int64_t m_now = 0;
    uint64_t m_sequence = 0;
    std::map<std::pair<int64_t, uint64_t>, Task> m_tasks;
};

} // namespace localsvc
