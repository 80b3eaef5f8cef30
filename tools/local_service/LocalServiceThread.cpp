#include "tools/local_service/LocalServiceThread.h"

#include <QMetaObject>

namespace localsvc {

void ServiceThreadMailbox::post(std::function<void()> job)
{
    bool wake = false;
    {
        std::lock_guard lock(m_lock);
        wake = m_jobs.empty();
        m_jobs.push_back(std::move(job));
    }
    // The wake carries nothing: the job itself crossed under the lock above.
    if (wake)
        QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void ServiceThreadMailbox::runPosted()
{
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(m_lock);
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

LocalServiceThread::LocalServiceThread(ServiceOptions options) : m_options(std::move(options))
{
    m_thread.setObjectName(QStringLiteral("local_service"));
}

LocalServiceThread::~LocalServiceThread() { stop(); }

void LocalServiceThread::runOnServiceThread(const std::function<void()> &job)
{
    // The hand-over's lock, signal and flag belong to the job as much as to this frame: the
    // service's thread still signals after this thread may have seen the flag, and a signal
    // writes into the condition variable. So they live as long as the job's copy (which the
    // mailbox drops only after the job returned), and the signal goes out under the lock.
    struct HandOver
    {
        std::mutex lock;
        std::condition_variable doneSignal;
        bool done = false;
    };
    auto handOver = std::make_shared<HandOver>();
    m_mailbox->post([handOver, &job] {
        job();
        std::lock_guard guard(handOver->lock);
        handOver->done = true;
        handOver->doneSignal.notify_one();
    });
    std::unique_lock guard(handOver->lock);
    handOver->doneSignal.wait(guard, [&] { return handOver->done; });
}

bool LocalServiceThread::start(QString *error)
{
    if (m_service)
        return true;
    m_mailbox = std::make_unique<ServiceThreadMailbox>();
    m_mailbox->moveToThread(&m_thread);
    m_thread.start();
    bool ok = false;
    QString why;
    runOnServiceThread([&] {
        auto *service = new LocalService(m_options);
        ok = service->start(&why);
        if (ok) {
            m_service = service;
            m_endpoints = service->endpoints();
        } else {
            delete service;
        }
    });
    if (!ok) {
        if (error)
            *error = why;
        stop();
    }
    return ok;
}

void LocalServiceThread::stop()
{
    if (m_thread.isRunning()) {
        runOnServiceThread([this] {
            delete m_service;
            m_service = nullptr;
        });
        m_thread.quit();
        m_thread.wait();
        // QThread::wait() orders nothing that the thread sanitizer sees; taking the mailbox's
        // lock once more does (nothing is left to run: stop() waited for its own job).
        m_mailbox->runPosted();
    }
    // The thread has ended: its mailbox handles no events any more and may go from here.
    m_mailbox.reset();
    m_service = nullptr;
}

void LocalServiceThread::call(const std::function<void(LocalService &)> &fn)
{
    if (!m_service)
        return;
    runOnServiceThread([&] { fn(*m_service); });
}

} // namespace localsvc
