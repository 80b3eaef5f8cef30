#pragma once

// Runs a LocalService on a thread of its own, for a test or program whose own thread may be
// busy: start() creates and starts the service on that thread and waits until it is bound;
// call() runs a function with the service on its thread and waits for it; stop() (and the
// destructor) stops the service and ends the thread. The owner uses it from one thread.

#include "tools/local_service/LocalService.h"

#include <QThread>

#include <functional>
#include <memory>

namespace localsvc {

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
    ServiceOptions m_options;
    QThread m_thread;
    std::unique_ptr<QObject> m_anchor; // lives on the service's thread; calls go through it
    LocalService *m_service = nullptr;
    ClientEndpoints m_endpoints;
};

} // namespace localsvc
