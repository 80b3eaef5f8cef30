#pragma once

// Rate limit of a repeated warning: a hostile server can make one warning line happen hundreds
// of thousands of times. Each warning site keeps one TUyariSiniri: the first kIlkKac
// occurrences are written in full; after that only the 10th, 100th, 1000th, ... occurrence,
// with the count so far in front ("[1000x]"), so the log grows by a line per power of ten.
//
// Use the macro at the site: `qCWarningSinirli(lcMessenger) << "An offer was dropped";`, or
// qCWarningSinirliIle(category, limiter) with a limiter of one connection's lifetime.
// Owner: common. Any thread (the count is atomic).

#include <QDebug>
#include <QLoggingCategory>

#include <atomic>
#include <cstdint>

class TUyariSiniri
{
public:
    static constexpr uint64_t kIlkKac = 5;

    // Counts one occurrence; its number when it is to be written, 0 when it is left out.
    uint64_t say()
    {
        const uint64_t n = m_sayi.fetch_add(1, std::memory_order_relaxed) + 1;
        return yazilirMi(n) ? n : 0;
    }

    static bool yazilirMi(uint64_t n)
    {
        if (n <= kIlkKac)
            return true;
        while (n % 10 == 0)
            n /= 10;
        return n == 1;
    }

private:
    std::atomic<uint64_t> m_sayi{0};
};

// What goes in front of a written occurrence: nothing for the first few, the count after.
struct TUyariSayisi
{
    uint64_t n;
};

inline QDebug operator<<(QDebug d, TUyariSayisi s)
{
    if (s.n > TUyariSiniri::kIlkKac) {
        const QDebugStateSaver saver(d);
        d.nospace().noquote() << '[' << s.n << "x]";
    }
    return d;
}

// A warning of the category, rate-limited per site as above. (The lambda stands in parentheses
// so that the static checker of the unused_functions entry parses the call sites.)
#define qCWarningSinirli(category)                                                                          \
    for (uint64_t dedoUyariNo = ([] {                                                                       \
             static TUyariSiniri dedoSinir;                                                                 \
             return dedoSinir.say();                                                                        \
         })();                                                                                              \
         dedoUyariNo != 0; dedoUyariNo = 0)                                                                 \
    qCWarning(category) << TUyariSayisi{dedoUyariNo}

// The same with a limiter the caller keeps (one per connection, say), so a new connection
// starts counting afresh.
#define qCWarningSinirliIle(category, sinir)                                                                \
    for (uint64_t dedoUyariNo = (sinir).say(); dedoUyariNo != 0; dedoUyariNo = 0)                           \
    qCWarning(category) << TUyariSayisi{dedoUyariNo}
