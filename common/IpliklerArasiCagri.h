#pragma once

// A function handed from one thread to another through Qt's event queue:
// QMetaObject::invokeMethod(receiver, TIpliklerArasiCagri(fn), Qt::QueuedConnection).
// Qt orders everything the posting thread did before the post ahead of the call on the
// receiving thread, but with locks that a thread checker built into our code cannot see (Qt
// itself is not built with it). This wrapper states that ordering where the checker sees it:
// the posting thread publishes the call once it is built, the receiving thread takes it before
// it reads anything of it and publishes it again once it has run, and whichever thread frees it
// takes it first (Qt frees a call on the thread that drops the last reference to it, at times
// the posting one after the call ran on the receiving one). In other builds it is only the
// function. Made on the posting thread, run on the receiving one, freed on either.

#include <functional>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define DEDO_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DEDO_THREAD_CHECKER 1
#endif
#endif

#if defined(DEDO_THREAD_CHECKER)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

class TIpliklerArasiCagri
{
public:
    explicit TIpliklerArasiCagri(std::function<void()> fn) : m_fn(std::move(fn)) { yayinla(); }
    TIpliklerArasiCagri(TIpliklerArasiCagri &&o) noexcept : m_fn(std::move(o.m_fn))
    {
        al(&o);
        yayinla();
    }
    TIpliklerArasiCagri(const TIpliklerArasiCagri &) = delete;
    TIpliklerArasiCagri &operator=(const TIpliklerArasiCagri &) = delete;
    TIpliklerArasiCagri &operator=(TIpliklerArasiCagri &&) = delete;
    ~TIpliklerArasiCagri() { al(this); }

    void operator()()
    {
        al(this);
        if (m_fn)
            m_fn();
        yayinla(); // what the call wrote, for the thread that frees it
    }

private:
    // Everything written so far (the function and the object around it) is published at this
    // object's address; the receiving side takes it from the same address.
    void yayinla()
    {
#if defined(DEDO_THREAD_CHECKER)
        __tsan_release(this);
#endif
    }
    static void al([[maybe_unused]] TIpliklerArasiCagri *c)
    {
#if defined(DEDO_THREAD_CHECKER)
        __tsan_acquire(c);
#endif
    }

    std::function<void()> m_fn;
};
