// The program of the CTest entry tsan_planted: a worker QThread and a timer slot on the main
// thread write one counter without a lock. The entry passes only when the thread sanitizer
// reports that race under the suppressions every test executable uses.

#include "tests/support/tsan_planted/PlantedRace.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<QThread> worker(QThread::create([] {
        while (!planted::g_stop.load(std::memory_order_relaxed)) {
            planted::BumpUnguarded();
            planted::g_workerRounds.fetch_add(1, std::memory_order_relaxed);
        }
    }));
    worker->start();
    // The slot runs under the event loop while the worker is still writing.
    QTimer::singleShot(0, &app, [&app] {
        while (planted::g_workerRounds.load(std::memory_order_relaxed) < 1000)
            QThread::yieldCurrentThread();
        planted::BumpUnguarded();
        planted::g_stop.store(true, std::memory_order_relaxed);
        app.quit();
    });
    const int rc = app.exec();
    worker->wait();
    std::printf("planted counter: %ld\n", planted::ReadUnguarded());
    return rc;
}
