#pragma once

#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"
#include "tables/GorevKuyrugu.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class IMasaKapatici;

// The task queue of the online table that is open: a worker thread that plays the game's
// packets and its own timed steps onto the main thread, one task at a time and in order.
//
// - The worker sleeps on a condition variable: it wakes when a task is added, when a timed
//   task falls due (steady clock) or when the queue is stopped. A timed task plays no earlier
//   than `sure` ms after the worker took it from the head.
// - A task is played by a queued call onto the main thread; the worker then waits for the
//   call to report back. Stopping the queue for good (destruction, application quit) wakes
//   that wait too, so the main thread never waits on a worker that is waiting on it.
// - The gate (setAnaThreaddeyim) makes closing the table safe even from inside a running task:
//   the close is then recorded and carried out on the main thread after the task returns.
// - One lock guards the waiting list, the task being played and the flags.
// - The server's packets are bounded: past kEnFazlaBekleyenPaket waiting packets, or
//   kEnFazlaBekleyenBayt bytes of them, a new one is refused (a real server never sends that
//   much faster than the table plays it). The table's own steps are always taken. Once the list
//   has run empty after a burst its memory is given back.
//
// Create, use and destroy it on the main thread (the thread of the application object).
class TOyunPaketThread
{
public:
    // The game's packet procedure: a server packet (oyunpaketi true, baslik = its first byte)
    // or a step the game queued itself (false). The stream may be empty.
    using TIsleProc = TPaketIsleProc;

    // The most server packets waiting, and the most bytes they may hold.
    static constexpr size_t kEnFazlaBekleyenPaket = 2048;
    static constexpr size_t kEnFazlaBekleyenBayt = 16u << 20;
    // A list that held more than this is given a fresh one when it runs empty.
    static constexpr size_t kKucultmeEsigi = 64;

    // Starts the worker at once. kapatici (the shell) must outlive the queue's own close of the
    // table; it may be null when nothing is to be closed.
    TOyunPaketThread(IMasaKapatici *kapatici, TIsleProc paketIsleProc);
    // Stops for good and waits for the worker (which by then never needs the main thread).
    ~TOyunPaketThread();

    TOyunPaketThread(const TOyunPaketThread &) = delete;
    TOyunPaketThread &operator=(const TOyunPaketThread &) = delete;

    // Copy modes of a stream handed to the queue.
    enum : uint8_t {
        kStreamiAl = 0,    // the task takes the caller's stream
        kKopyaAl = 1,      // the task takes a copy; the caller keeps its stream
        kGerekirseKopya = 2 // a copy when a waiting or running task already holds the stream
    };

    // An untimed task: at the end, or with BasaEkle behind the leading timed tasks. False when
    // the task was refused (a stopped queue, or a server packet past the bounds).
    bool KuyrugaGorevEkle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik, uint8_t streamKopyasiniCikart,
                          bool BasaEkle);
    // A timed task: always behind the leading timed tasks.
    bool KuyrugaSureliGorevEkle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik, uint8_t streamKopyasiniCikart,
                                int sure);
    // True when the running task or a waiting one holds this stream; with the flag the task found
    // (the running one first) is marked as handed to the transport.
    bool BuStreamKuyruktaVeyaIslemdeMi(const TStreamPtr &stream, bool varsaGonderildiFreeEtmeDe);
    // Stops the queue: no task starts any more, waiting tasks are dropped, new ones refused.
    // A task running on the main thread is not interrupted.
    void Sonlandir();
    // The gate between the worker and a request to close the table.
    bool setAnaThreaddeyim(bool deger, bool threadDisi, bool disconOldu);
    // Owner side of a close whose gate answered true: ends the worker and waits for it.
    void Terminate();
    void WaitFor();

    // Holds the waiting tasks (none starts; new ones wait in order) while set: the table keeps
    // the next game's packets until the player has closed the final score table.
    void Beklet(bool beklet);
    bool bekletiliyorMu() const;
    // For tests and diagnostics.
    std::vector<uint8_t> bekleyenBasliklar() const;
    bool isleniyorMu() const; // a task is being played now
    bool bittiMi() const;     // the worker has left its loop
    size_t bekleyenPaket() const;  // server packets waiting
    size_t enCokBekleyen() const;  // the most tasks that ever waited at once
    size_t kapasite() const;       // the waiting list's capacity now
    uint64_t reddedilenPaket() const; // server packets refused past the bounds

private:
    struct Durum;
    bool Ekle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik, uint8_t mod, bool zamanli, int sure,
              bool basaEkle);
    void KesinDurdur();
    static void Calis(std::shared_ptr<Durum> d);

    std::shared_ptr<Durum> m_d;
    std::unique_ptr<QObject> m_baglam; // lives on the main thread: the application's quit hook
    std::thread m_thread;
};
