#include "tools/local_service/Scheduler.h"

#include "common/IpliklerArasiCagri.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace localsvc {

void QtScheduler::after(int ms, QObject *context, std::function<void()> fn)
{
    if (context->thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(context, TIpliklerArasiCagri([this, ms, context, fn = std::move(fn)]() mutable {
            after(ms, context, std::move(fn));
        }), Qt::QueuedConnection);
        return;
    }
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    // Never early: a coarse timer may fire up to 5 % before its time, and a delay the service
    // promises (a line check's answer, a deadline) is at least what it says.
    timer->setTimerType(Qt::PreciseTimer);
    auto pending = m_pending;
    pending->fetch_add(1, std::memory_order_relaxed);
    QObject::connect(timer, &QObject::destroyed, [pending] { pending->fetch_sub(1, std::memory_order_relaxed); });
    QObject::connect(timer, &QTimer::timeout, context, [timer, fn = std::move(fn)]() mutable {
        // The task may end its context: the timer leaves it first and goes after this turn.
        std::function<void()> task = std::move(fn);
        timer->setParent(nullptr);
        timer->deleteLater();
        task();
    });
    timer->start(ms < 0 ? 0 : ms);
}

int64_t QtScheduler::nowMs() const
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void ManualScheduler::after(int ms, QObject *context, std::function<void()> fn)
{
    const auto key = std::make_pair(m_now + (ms < 0 ? 0 : ms), m_sequence++);
    auto it = m_tasks.emplace(key, Task{context, std::move(fn), {}}).first;
    it->second.gone = QObject::connect(context, &QObject::destroyed, [this, key] { m_tasks.erase(key); });
}

ManualScheduler::~ManualScheduler()
{
    for (auto &[key, task] : m_tasks)
        QObject::disconnect(task.gone);
}

int ManualScheduler::advance(int64_t ms)
{
    const int64_t until = m_now + (ms < 0 ? 0 : ms);
    int ran = 0;
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= until) {
        auto it = m_tasks.begin();
        m_now = it->first.first;
        Task task = std::move(it->second);
        m_tasks.erase(it);
        QObject::disconnect(task.gone);
        if (task.context) {
            task.fn();
            ++ran;
        }
    }
    m_now = until;
    return ran;
}

bool ManualScheduler::runNext()
{
    if (m_tasks.empty())
        return false;
    advance(m_tasks.begin()->first.first - m_now);
    return true;
}

} // namespace localsvc
