#include "ui/base/Clock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

class QtTimerImpl : public Timer
{
public:
    explicit QtTimerImpl(QObject *context) : timer_(new QTimer), context_(context), hasContext_(context != nullptr)
    {
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            if (hasContext_ && context_.isNull())
                return;
            fire();
        });
    }
    void start(int intervalMs) override { timer_->start(std::max(0, intervalMs)); }
    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }
    int interval() const override { return timer_->interval(); }
    void setSingleShot(bool s) override { timer_->setSingleShot(s); }

private:
    std::unique_ptr<QTimer> timer_;
    QPointer<QObject> context_;
    bool hasContext_;
};

class SystemClock : public Clock
{
public:
    SystemClock() { elapsed_.start(); }
    qint64 nowMs() const override { return elapsed_.elapsed() + 1000000; }
    std::unique_ptr<Timer> createTimer(QObject *context) override { return std::make_unique<QtTimerImpl>(context); }

private:
    QElapsedTimer elapsed_;
};

} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

class FakeTimer : public Timer
{
public:
    FakeTimer(FakeClock *clock, QObject *context)
        : clock_(clock), context_(context), hasContext_(context != nullptr)
    {
        clock_->registerTimer(this);
    }
    ~FakeTimer() override
    {
        if (clock_)
            clock_->unregisterTimer(this);
    }
    void start(int intervalMs) override
    {
        interval_ = std::max(0, intervalMs);
        active_ = true;
        due_ = clock_->now_ + interval_;
        serial_ = ++clock_->startSerial_;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int interval() const override { return interval_; }
    void setSingleShot(bool s) override { singleShot_ = s; }

    void trigger()
    {
        if (singleShot_)
            active_ = false;
        else
            due_ += std::max(1, interval_);
        if (hasContext_ && context_.isNull())
            return;
        fire();
    }

    FakeClock *clock_;
    QPointer<QObject> context_;
    bool hasContext_;
    bool active_ = false;
    bool singleShot_ = false;
    int interval_ = 0;
    qint64 due_ = 0;
    quint64 serial_ = 0;
};

FakeClock::FakeClock(qint64 startMs) : now_(startMs) {}

FakeClock::~FakeClock()
{
    for (FakeTimer *t : timers_)
        t->clock_ = nullptr;
}

std::unique_ptr<Timer> FakeClock::createTimer(QObject *context)
{
    return std::make_unique<FakeTimer>(this, context);
}

void FakeClock::registerTimer(FakeTimer *t) { timers_.push_back(t); }

void FakeClock::unregisterTimer(FakeTimer *t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

int FakeClock::activeTimerCount() const
{
    return int(std::count_if(timers_.begin(), timers_.end(), [](FakeTimer *t) { return t->active_; }));
}

qint64 FakeClock::nextDueMs() const
{
    qint64 best = -1;
    for (FakeTimer *t : timers_)
        if (t->active_ && (best < 0 || t->due_ < best))
            best = t->due_;
    return best;
}

void FakeClock::advance(qint64 ms) { advanceTo(now_ + std::max<qint64>(0, ms)); }

void FakeClock::advanceTo(qint64 atMs)
{
    // Fire due timers one at a time; a handler may start, stop or destroy timers.
    for (int guard = 0; guard < 10000000; ++guard) {
        FakeTimer *next = nullptr;
        for (FakeTimer *t : timers_) {
            if (!t->active_ || t->due_ > atMs)
                continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->serial_ < next->serial_))
                next = t;
        }
        if (!next)
            break;
        now_ = std::max(now_, next->due_);
        next->trigger();
    }
    now_ = std::max(now_, atMs);
}

} // namespace ui
