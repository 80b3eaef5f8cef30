#pragma once

// Name lookups that the caller can give up on. The system resolver cannot be interrupted (a
// lookup that gets no answer takes the resolver's own time-out, often ten seconds or more), so
// each lookup runs on a short-lived thread of its own and the caller waits for it only as long as
// it wants: until the lookup ends, its deadline passes or its stop test says so. A lookup that
// was given up finishes into a dead end and frees its own result. Stopping a worker therefore
// never waits on a lookup; finished threads are joined by the next lookup and at exit.
//
// Any thread. The lookup function can be replaced (tests: a resolver that never answers).

#include <netdb.h>

#include <functional>
#include <string>

// getaddrinfo's form: returns 0 and sets *out (freed with freeaddrinfo) or an EAI_ error.
using TNameLookupFunction = std::function<int(const std::string &host, const std::string &service,
                                              const addrinfo &hints, addrinfo **out)>;

// Replaces the process's lookup function (nullptr: the system resolver again). For tests.
void SetNameLookupFunction(TNameLookupFunction fn);

// The result of a lookup that the caller owns.
struct TNameLookupResult
{
    int rc = EAI_FAIL;          // 0 on success
    addrinfo *list = nullptr;   // freed with the result
    bool gaveUp = false;        // the deadline passed or the stop test asked to stop
    TNameLookupResult() = default;
    TNameLookupResult(const TNameLookupResult &) = delete;
    TNameLookupResult &operator=(const TNameLookupResult &) = delete;
    TNameLookupResult(TNameLookupResult &&o) noexcept;
    TNameLookupResult &operator=(TNameLookupResult &&o) noexcept;
    ~TNameLookupResult();
};

// Looks host:service up. timeoutMs < 0: no deadline. stop: checked every few milliseconds.
// At most kEnFazlaBekleyenArama lookups that were given up may still be running; past that a
// new lookup fails at once (EAI_AGAIN) rather than starting yet another thread.
TNameLookupResult LookUpName(const std::string &host, const std::string &service, const addrinfo &hints,
                             int timeoutMs, const std::function<bool()> &stop);

inline constexpr int kEnFazlaBekleyenArama = 32;
// How often a waiting caller looks at its stop test.
inline constexpr int kAramaDilimiMs = 5;
