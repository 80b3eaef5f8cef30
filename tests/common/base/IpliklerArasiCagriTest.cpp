// A function handed between threads through Qt's event queue: it runs once on the receiver's
// thread with what the posting thread gave it, and a call that never runs frees its function.
// Under the thread checker this executable also fails when the hand-over is reported as a race.

#include "common/IpliklerArasiCagri.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

TEST(IpliklerArasiCagri, ACallPostedByAWorkerRunsOnTheReceiversThreadWithTheWorkersData)
{
    QObject alici; // lives on this (the main) thread
    std::vector<int> alinan;
    std::thread::id calistigiIplik;
    std::atomic<bool> calisti{false};
    std::atomic<bool> isciBitsin{false};
    std::thread isci([&] {
        std::vector<int> veri{1, 2, 3};
        veri.push_back(4);
        QMetaObject::invokeMethod(&alici, TIpliklerArasiCagri([&, veri = std::move(veri)]() mutable {
                                      alinan = std::move(veri);
                                      calistigiIplik = std::this_thread::get_id();
                                      calisti.store(true, std::memory_order_relaxed);
                                  }),
                                  Qt::QueuedConnection);
        // Still running while the call runs, so that only the hand-over orders the data.
        while (!isciBitsin.load(std::memory_order_relaxed))
            std::this_thread::yield();
    });
    QDeadlineTimer sinir(10000);
    while (!calisti.load(std::memory_order_relaxed) && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    isciBitsin.store(true, std::memory_order_relaxed);
    isci.join();
    ASSERT_TRUE(calisti.load());
    EXPECT_EQ(alinan, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calistigiIplik, std::this_thread::get_id());
}

TEST(IpliklerArasiCagri, ACallFreedOnThePostingThreadAfterItRanElsewhereSeesWhatTheCallWrote)
{
    // Qt at times frees a call on the posting thread after it ran on the receiving one, ordered
    // only by its own locks. Here the two threads hand over with relaxed flags, which order
    // nothing for the thread checker either: only the wrapper may order the call's writes to its
    // own captured data before the free.
    std::atomic<bool> calisti{false};
    std::atomic<bool> serbest{false};
    int sonUzunluk = 0;
    auto cagri = std::make_unique<TIpliklerArasiCagri>([&sonUzunluk, veri = std::vector<int>{1}]() mutable {
        veri.resize(64, 5); // the call writes to its own captured data
        sonUzunluk = int(veri.size());
    });
    TIpliklerArasiCagri *calisacak = cagri.get(); // the receiver holds the call, not its owner
    std::thread alici([&, calisacak] {
        (*calisacak)();
        calisti.store(true, std::memory_order_relaxed);
        while (!serbest.load(std::memory_order_relaxed))
            std::this_thread::yield();
    });
    while (!calisti.load(std::memory_order_relaxed))
        std::this_thread::yield();
    cagri.reset(); // freed here, on the thread that made it
    serbest.store(true, std::memory_order_relaxed);
    alici.join();
    EXPECT_EQ(sonUzunluk, 64);
}

TEST(IpliklerArasiCagri, ACallWhoseReceiverIsGoneNeverRunsAndFreesItsFunction)
{
    auto izleyici = std::make_shared<int>(7);
    std::weak_ptr<int> zayif = izleyici;
    bool calisti = false;
    {
        QObject alici;
        QMetaObject::invokeMethod(&alici, TIpliklerArasiCagri([&calisti, tutulan = std::move(izleyici)] {
                                      calisti = *tutulan == 7;
                                  }),
                                  Qt::QueuedConnection);
        EXPECT_FALSE(zayif.expired()); // waiting in the queue with its function
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(calisti);
    EXPECT_TRUE(zayif.expired());
}

TEST(IpliklerArasiCagri, AnEmptyFunctionIsANoOp)
{
    TIpliklerArasiCagri bos{std::function<void()>()};
    bos(); // nothing to run, nothing thrown
    int sayac = 0;
    TIpliklerArasiCagri dolu([&sayac] { ++sayac; });
    TIpliklerArasiCagri tasinan(std::move(dolu));
    tasinan();
    EXPECT_EQ(sayac, 1);
}
