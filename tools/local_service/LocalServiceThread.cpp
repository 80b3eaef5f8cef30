#include "tools/local_service/LocalServiceThread.h"

#include <QMetaObject>

namespace localsvc {

LocalServiceThread::LocalServiceThread(ServiceOptions options) : m_options(std::move(options))
{
    m_thread.setObjectName(QStringLiteral("local_service"));
}

LocalServiceThread::~LocalServiceThread() { stop(); }

bool LocalServiceThread::start(QString *error)
{
    if (m_service)
        return true;
    m_anchor = std::make_unique<QObject>();
    m_anchor->moveToThread(&m_thread);
    m_thread.start();
    bool ok = false;
    QString why;
    QMetaObject::invokeMethod(
        m_anchor.get(),
        [&] {
            auto *service = new LocalService(m_options);
            ok = service->start(&why);
            if (ok) {
                m_service = service;
                m_endpoints = service->endpoints();
            } else {
                delete service;
            }
        },
        Qt::BlockingQueuedConnection);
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
        QMetaObject::invokeMethod(
            m_anchor.get(),
            [this] {
                delete m_service;
                m_service = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // The thread has ended: its anchor handles no events any more and may go from here.
    m_anchor.reset();
    m_service = nullptr;
}

void LocalServiceThread::call(const std::function<void(LocalService &)> &fn)
{
    if (!m_service)
        return;
    QMetaObject::invokeMethod(m_anchor.get(), [&] { fn(*m_service); }, Qt::BlockingQueuedConnection);
}

} // namespace localsvc
