#pragma once

// The service's timers. Everything the service does later (scripted users' steps, keep-alives,
// answers of scripted users, idle limits) goes through a Scheduler, so a test can swap the real
// timers for a ManualScheduler and move time forward itself, without sleeping.
//
// A task belongs to a context object: when the context goes before the task is due, the task goes
// with it at once (a closed connection's keep-alive and login deadline hold nothing until the
// time they would have run). Both schedulers run their tasks on the thread that owns the service.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

#include <cstddef>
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
    // How many tasks wait: the tests' count of what the service keeps for later.
    virtual size_t pending() const = 0;
};

// Real timers of the thread's event loop.
// Each task is a single-shot timer made a child of its context, so it is destroyed with the
// context. Called on the context's thread (a task for a context of another thread is handed to
// that thread first).
class QtScheduler : public Scheduler
{
public:
    void after(int ms, QObject *context, std::function<void()> fn) override;
    int64_t nowMs() const override;
    size_t pending() const override { return size_t(m_pending->load(std::memory_order_relaxed)); }

private:
    // Shared with the timers, which may outlive the scheduler by a turn (deleteLater).
    std::shared_ptr<std::atomic<int64_t>> m_pending = std::make_shared<std::atomic<int64_t>>(0);
};

// Time that moves only when the test says so.
class ManualScheduler : public Scheduler
{
public:
    ManualScheduler() = default;
    ManualScheduler(const ManualScheduler &) = delete;
    ManualScheduler &operator=(const ManualScheduler &) = delete;
    ~ManualScheduler() override;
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
    size_t pending() const override { return m_tasks.size(); }

private:
    struct Task
    {
        QPointer<QObject> context;
        std::function<void()> fn;
        QMetaObject::Connection gone; // drops the task when its context is destroyed
    };
    int64_t m_now = 0;
    uint64_t m_sequence = 0;
    std::map<std::pair<int64_t, uint64_t>, Task> m_tasks;
};

} // namespace localsvc
