#pragma once

// Waits of the tests that run the thread's event loop as events come, for waits around a flood
// or a long run. QTest::qWaitFor pauses 10 ms after every pass, so a run of thousands of
// packets between a service and a client on the test's thread crawls at one pass a pause;
// olaylarla() goes on as soon as the next event is there (a socket that became readable, a
// packet a reader thread posted) and wakes on a short timer for what other threads change
// without an event. ilerledikce() sets no deadline on the whole work: it waits for as long as
// a count of what arrived keeps moving, and gives up only when it stood still for the limit,
// so a long flood on a busy machine is not cut short by the clock. Main (test) thread.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace bekleme {

// The wake-up of a waiting loop for state that other threads change without an event.
inline constexpr int kUyanmaMs = 2;

// Runs the thread's events until kosul() holds; false when it did not within ms.
template <typename Kosul>
[[nodiscard]] bool olaylarla(Kosul &&kosul, int ms)
{
    if (kosul())
        return true;
    const QDeadlineTimer son(ms, Qt::PreciseTimer);
    QTimer uyandirici;
    uyandirici.setTimerType(Qt::PreciseTimer);
    uyandirici.start(kUyanmaMs);
    do {
        // Takes every event that is there and blocks only when none is (the timer ends that).
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (kosul())
            return true;
    } while (!son.hasExpired());
    return kosul();
}

// Runs the thread's events until kosul() holds, for as long as ilerleme() (a count of what
// arrived) keeps changing: false only once it stood still for durgunMs with kosul() false.
template <typename Kosul, typename Ilerleme>
[[nodiscard]] bool ilerledikce(Kosul &&kosul, Ilerleme &&ilerleme, int durgunMs)
{
    auto son = ilerleme();
    for (;;) {
        if (!olaylarla([&] { return kosul() || ilerleme() != son; }, durgunMs))
            return false;
        if (kosul())
            return true;
        son = ilerleme();
    }
}

} // namespace bekleme
