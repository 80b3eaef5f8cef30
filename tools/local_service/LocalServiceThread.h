#pragma once

// Runs a LocalService on a thread of its own, for a test or program whose own thread may be
// busy: start() creates and starts the service on that thread and waits until it is bound;
// call() runs a function with the service on its thread and waits for it; stop() (and the
// destructor) stops the service and ends the thread. The owner uses it from one thread.
//
// The hand-over between the owner's thread and the service's thread goes through a mailbox
// under a std::mutex and a condition variable; Qt only wakes the service's thread. So every
// value that crosses is ordered by locks that the thread sanitizer sees.

#include "tools/local_service/LocalService.h"

#include <QObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace localsvc {

// Lives on the service's thread: runs the jobs posted to it there, in their order.
class ServiceThreadMailbox : public QObject
{
    Q_OBJECT
public:
    // Any thread: queues a job and wakes the mailbox's thread.
    void post(std::function<void()> job);

public slots:
    // The mailbox's thread: runs every queued job.
    void runPosted();

private:
    std::mutex m_lock;
    std::deque<std::function<void()>> m_jobs;
};

class LocalServiceThread
{
public:
    // A scheduler in the options must only be used on the service's thread (through call()).
    explicit LocalServiceThread(ServiceOptions options = {});
    ~LocalServiceThread();
    LocalServiceThread(const LocalServiceThread &) = delete;
    LocalServiceThread &operator=(const LocalServiceThread &) = delete;

    bool start(QString *error = nullptr);
    void stop();
    bool running() const { return m_service != nullptr; }

    // Runs fn with the service on the service's thread and waits until it returns.
    void call(const std::function<void(LocalService &)> &fn);
    // Taken when the service started.
    ClientEndpoints endpoints() const { return m_endpoints; }

private:
    // Runs job on the service's thread and waits until it has returned.
    void runOnServiceThread(const std::function<void()> &job);

    ServiceOptions m_options;
    QThread m_thread;
    std::unique_ptr<ServiceThreadMailbox> m_mailbox; // lives on the service's thread
    LocalService *m_service = nullptr; // written on the service's thread while the owner waits
    ClientEndpoints m_endpoints;
};

} // namespace localsvc
