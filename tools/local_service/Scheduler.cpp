#include "tools/local_service/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace localsvc {

void QtScheduler::after(int ms, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms < 0 ? 0 : ms, context, std::move(fn));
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
    m_tasks.emplace(std::make_pair(m_now + (ms < 0 ? 0 : ms), m_sequence++), Task{context, std::move(fn)});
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
