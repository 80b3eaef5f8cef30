#pragma once

// The local service's timers for a whole-program test that must read what the service keeps
// only for a while (a finished game before the next one is dealt): the service's own real timers,
// except the waits the test names (by their length and owner). Those stand still, as on an
// injected clock, until the test ends them (bitir): the service then goes on as when their time
// comes, however long the machine took before the test looked. Owner: the test, for longer than
// the service it is given to. Thread: the service's; the test reaches bitir() and tutulan()
// through the service's call.

#include "tools/local_service/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class TTutanZamanlayici : public localsvc::Scheduler
{
public:
    // tutulur(ms, context): whether a wait of that length and owner is held.
    explicit TTutanZamanlayici(std::function<bool(int, QObject *)> tutulur) : m_tutulur(std::move(tutulur)) {}

    void after(int ms, QObject *context, std::function<void()> fn) override
    {
        if (!m_tutulur(ms, context)) {
            m_gercek.after(ms, context, std::move(fn));
            return;
        }
        m_tutulan.push_back({context, std::move(fn)});
    }
    int64_t nowMs() const override { return m_gercek.nowMs(); }
    size_t pending() const override { return m_gercek.pending() + size_t(tutulan()); }

    // The held waits (their owners still there).
    int tutulan() const
    {
        int n = 0;
        for (const Bekleme &b : m_tutulan)
            n += b.baglam ? 1 : 0;
        return n;
    }
    // The held waits end now, in the order they began: how many ran (a wait whose owner went
    // runs not).
    int bitir()
    {
        std::vector<Bekleme> biten;
        biten.swap(m_tutulan);
        int n = 0;
        for (Bekleme &b : biten)
            if (b.baglam) {
                b.is();
                ++n;
            }
        return n;
    }

private:
    struct Bekleme
    {
        QPointer<QObject> baglam;
        std::function<void()> is;
    };
    const std::function<bool(int, QObject *)> m_tutulur;
    localsvc::QtScheduler m_gercek;
    std::vector<Bekleme> m_tutulan;
};
