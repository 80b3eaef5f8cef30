#pragma once

// The time the offline table runs on: a monotonic "now" and one-shot calls after a delay, on
// the main thread. The widget table uses Qt timers; tests and the simulator use the virtual
// clock below, which runs a whole game without waiting.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace offline {

class OfflineSaat
{
public:
    virtual ~OfflineSaat() = default;
    virtual int64_t simdiMs() const = 0;
    // Calls f once, ms milliseconds from now (0: after the current step). The caller guards
    // f against outliving what it touches.
    virtual void sonra(int ms, std::function<void()> f) = 0;
};

// A virtual clock: calls run in time order (equal times in the order they were asked), and
// "now" jumps to each call's time.
class SanalSaat : public OfflineSaat
{
public:
    int64_t simdiMs() const override { return m_simdi; }
    void sonra(int ms, std::function<void()> f) override
    {
        m_kuyruk.emplace(std::make_pair(m_simdi + (ms < 0 ? 0 : ms), m_sira++), std::move(f));
    }
    // Runs the next call; false when none is waiting.
    bool adim()
    {
        if (m_kuyruk.empty())
            return false;
        auto it = m_kuyruk.begin();
        m_simdi = it->first.first;
        std::function<void()> f = std::move(it->second);
        m_kuyruk.erase(it);
        f();
        return true;
    }
    // Runs calls until none waits or `enFazla` calls ran; returns how many ran.
    int64_t calistir(int64_t enFazla = INT64_MAX)
    {
        int64_t n = 0;
        while (n < enFazla && adim())
            ++n;
        return n;
    }
    // Runs every call due up to `ms` from now, then sets now to that time.
    void ilerle(int64_t ms)
    {
        const int64_t hedef = m_simdi + ms;
        while (!m_kuyruk.empty() && m_kuyruk.begin()->first.first <= hedef)
            adim();
        m_simdi = hedef;
    }
    size_t bekleyen() const { return m_kuyruk.size(); }

private:
    int64_t m_simdi = 0;
    uint64_t m_sira = 0;
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> m_kuyruk;
};

} // namespace offline
