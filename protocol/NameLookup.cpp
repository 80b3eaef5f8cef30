/*
 * Runs each name lookup on a thread of its own while the caller waits in short slices for a
 * result, a deadline or a stop request. Caller and thread share one SharedLookup, and its lock
 * decides who owns the address list: the waiting caller takes it, or the thread frees it once the
 * caller has abandoned the wait. A process-wide counter caps the running lookups, and a registry
 * keeps their thread objects until they can be joined.
 */
#include "protocol/NameLookup.h"
#include "protocol/ProtocolLog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::mutex &functionLock()
{
    static std::mutex lock;
    return lock;
}

TNameLookupFunction &lookupFunction()
{
    static TNameLookupFunction fn;
    return fn;
}

// Lookups that are running on their own threads right now.
std::atomic<int> g_running{0};

// Held by shared_ptr from both sides, so it outlives whichever leaves first. The lock guards every
// field; finished is set by the thread, abandoned by the caller.
struct SharedLookup
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int rc = EAI_FAIL;
    addrinfo *list = nullptr;
};

// The lookups' threads. A thread whose lookup has returned is joined by the next lookup and at
// the process's exit, so none is still tearing down while the process ends; one that is still
// inside the resolver at exit is left to the system.
class LookupThreads
{
public:
    ~LookupThreads()
    {
        std::lock_guard lock(m_lock);
        for (auto &[thread, returned] : m_threads) {
            // Each thread must be joined or detached here, since destroying a joinable std::thread
            // terminates the process.
            if (returned->load())
                thread.join();
            else
                thread.detach();
        }
    }
    void add(std::thread thread, std::shared_ptr<std::atomic<bool>> returned)
    {
        std::lock_guard lock(m_lock);
        joinReturned();
        m_threads.emplace_back(std::move(thread), std::move(returned));
    }

private:
    // Call with m_lock held. Only threads that have set their flag are joined, so the wait covers
    // no more than a thread's last steps.
    void joinReturned()
    {
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->second->load()) {
                it->first.join();
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex m_lock;
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> m_threads;
};

LookupThreads &lookupThreads()
{
    static LookupThreads threads;
    return threads;
}

int systemLookup(const std::string &host, const std::string &service, const addrinfo &hints, addrinfo **out)
{
    return ::getaddrinfo(host.c_str(), service.empty() ? nullptr : service.c_str(), &hints, out);
}

} // namespace

void SetNameLookupFunction(TNameLookupFunction fn)
{
    std::lock_guard lock(functionLock());
    lookupFunction() = std::move(fn);
}

TNameLookupResult::TNameLookupResult(TNameLookupResult &&o) noexcept : rc(o.rc), list(o.list), gaveUp(o.gaveUp)
{
    o.list = nullptr;
}

TNameLookupResult &TNameLookupResult::operator=(TNameLookupResult &&o) noexcept
{
    // Without this test a self-move would free the list and then keep the dangling pointer.
    if (this != &o) {
        if (list)
            ::freeaddrinfo(list);
        rc = o.rc;
        list = o.list;
        gaveUp = o.gaveUp;
        o.list = nullptr;
    }
    return *this;
}

TNameLookupResult::~TNameLookupResult()
{
    if (list)
        ::freeaddrinfo(list);
}

TNameLookupResult LookUpName(const std::string &host, const std::string &service, const addrinfo &hints,
                             int timeoutMs, const std::function<bool()> &stop)
{
    TNameLookupResult result;
    // A stop seen here starts no thread and leaves rc at EAI_FAIL, while a later give-up sets
    // EAI_AGAIN; gaveUp is what marks both.
    if (stop && stop()) {
        result.gaveUp = true;
        return result;
    }
    TNameLookupFunction fn;
    {
        // Copied under the lock, so the lookup runs without holding it and a later replacement
        // does not touch a lookup already started.
        std::lock_guard lock(functionLock());
        fn = lookupFunction();
    }
    if (!fn)
        fn = systemLookup;
    // fetch_add returns the count before this lookup: with 32 running it gives 32, and the lookup
    // is refused and its increment undone. Lookups still being waited for count as well as
    // abandoned ones.
    if (g_running.fetch_add(1) >= kEnFazlaBekleyenArama) {
        g_running.fetch_sub(1);
        result.rc = EAI_AGAIN;
        return result;
    }
    auto shared = std::make_shared<SharedLookup>();
    // Only the fields getaddrinfo reads: the thread keeps its own copy.
    addrinfo h{};
    h.ai_flags = hints.ai_flags;
    h.ai_family = hints.ai_family;
    h.ai_socktype = hints.ai_socktype;
    h.ai_protocol = hints.ai_protocol;
    try {
        auto returned = std::make_shared<std::atomic<bool>>(false);
        // Everything is captured by value because the caller, with its strings and hints, may be
        // gone before the resolver returns.
        std::thread thread([shared, fn = std::move(fn), host, service, h, returned] {
            addrinfo *list = nullptr;
            int rc = EAI_FAIL;
            try {
                rc = fn(host, service, h, &list);
            } catch (const std::exception &e) {
                rc = EAI_FAIL; // a lookup function that throws is a failed lookup
                qCWarning(lcProtocol) << "A name lookup failed:" << e.what();
            } catch (...) {
                rc = EAI_FAIL;
                qCWarning(lcProtocol) << "A name lookup failed with an unknown error";
            }
            {
                std::lock_guard lock(shared->lock);
                // Tested under the same lock that the caller holds when it abandons, so the list
                // is either freed here or handed over, never both.
                if (shared->abandoned) {
                    // Nobody waits any more: the result goes nowhere.
                    if (list)
                        ::freeaddrinfo(list);
                } else {
                    shared->rc = rc;
                    shared->list = list;
                }
                shared->finished = true;
            }
            shared->done.notify_all();
            g_running.fetch_sub(1);
            // Must stay the last step: once the flag is set, another thread may join this one
            // while holding the registry's lock.
            returned->store(true);
        });
        lookupThreads().add(std::move(thread), std::move(returned));
    } catch (const std::system_error &e) {
        qCWarning(lcProtocol) << "No thread for a name lookup:" << e.what();
        // The thread that would have lowered the counter never started, so its place is given back
        // here.
        g_running.fetch_sub(1);
        result.rc = EAI_AGAIN;
        return result;
    }

    using Clock = std::chrono::steady_clock;
    const bool limited = timeoutMs >= 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeoutMs : 0);
    std::unique_lock lock(shared->lock);
    for (;;) {
        // Checked before the deadline, so a result that is ready wins even when time has run out;
        // with timeoutMs 0 it is the only chance of success.
        if (shared->finished) {
            result.rc = shared->rc;
            result.list = shared->list;
            // Ownership moves to the result, whose destructor frees the list.
            shared->list = nullptr;
            return result;
        }
        // stop runs with the shared lock held, so a slow test also delays the lookup thread's
        // handover.
        if ((stop && stop()) || (limited && Clock::now() >= deadline)) {
            shared->abandoned = true;
            result.gaveUp = true;
            result.rc = EAI_AGAIN;
            return result;
        }
        // Each wait ends at the next slice or the deadline, whichever is nearer: a 12 ms limit
        // gives waits to about 5, 10 and 12 ms. The loop tests its conditions again after each
        // wake-up, so a spurious one is harmless.
        Clock::time_point until = Clock::now() + std::chrono::milliseconds(kAramaDilimiMs);
        if (limited && deadline < until)
            until = deadline;
        shared->done.wait_until(lock, until);
    }
}
