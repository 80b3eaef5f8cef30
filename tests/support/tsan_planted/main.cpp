// The program of the CTest entry tsan_planted: two races planted in a file of ours, each
// between a worker and a timer slot that the main thread's event loop runs. One worker is a
// QThread (its run() called from Qt's thread start), the other a std::thread as the client's
// own workers are. Between the two a program is started and waited for, as the client starts
// the page viewer while its threads run: the std::thread must still start and the main thread's
// side of both races must still be seen. The entry passes only when the thread sanitizer reports
// both under the options and suppressions every test executable uses.

#include "tests/support/tsan_planted/PlantedRace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

class PlantedQThread : public QThread
{
protected:
    void run() override { planted::WorkUntilStopped(planted::Counter::QtThread); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlantedQThread qtWorker;
    qtWorker.start();
    QProcess program;
    program.start(QStandardPaths::findExecutable(QStringLiteral("true")), {});
    if (!program.waitForFinished(30000) || program.exitCode() != 0) {
        std::printf("the started program did not run\n");
        std::fflush(stdout);
        std::_Exit(1); // the QThread worker is still running
    }
    std::thread stdWorker([] { planted::WorkUntilStopped(planted::Counter::StdThread); });
    // The slot runs under the event loop while both workers are still writing.
    QTimer::singleShot(0, &app, [&app] {
        planted::BumpWhileWorkersRun();
        app.quit();
    });
    const int rc = app.exec();
    qtWorker.wait();
    stdWorker.join();
    std::printf("planted counters: %ld %ld\n", planted::ReadUnguarded(planted::Counter::QtThread),
                planted::ReadUnguarded(planted::Counter::StdThread));
    return rc;
}
