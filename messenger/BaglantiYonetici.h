#pragma once

// The messenger's own connection to its chat server, owned by the messenger panel: the exchange
// with the messenger's address server (raw 0xFE, one ignored byte, the chat server's host as a
// [len:1] text and its port as Int32), the transport with the messenger's profile (2-byte frame
// lengths, no packet numbers, no keep-alive, 10 ms sender pause, a fresh random AES-256 key),
// the raw first packet that announces the key, the queue that hands received packets to the
// main thread every 3 ms, the drop and the connection-status reports.
//
// Threads: the module lives on the main thread; every report to its owner (IBaglantiOlaylari)
// runs there. One connect thread per attempt (TBaglanThread) does the blocking connect and, in
// the address phase, the whole address exchange; it reaches the module only by queued calls, so
// the main thread never waits for a thread that needs it. The module owns its transport
// (ITasimaSahibi): the transport's reader thread appends to the packet queue under its lock,
// its disconnect event comes on the main thread. Nothing here logs the key, the token or a payload.

#include "common/MemoryStream.h"
#include "messenger/IBaglantiOlaylari.h"
#include "protocol/ITasimaSahibi.h"
#include "protocol/TcpClient.h"
#include "protocol/TcpSocket.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QTimer;
class TDMBaglantiYonetici;

// The module's waits, in milliseconds; tests shorten them.
struct TMessengerSureleri
{
    int baglanmaMs = 10000;    // connect time-out of both phases
    int adresOkumaMs = 8000;   // read time-out of the address exchange
    int gorevMs = 3;           // the packet queue's drain interval
    int yokEtMs = 2000;        // reaping of finished connect threads
    size_t enFazlaKuyruk = 20000; // packets waiting for the main thread; past it the line drops
    // The drain's slice of work per tick: past it the rest waits for the next tick, so a flood
    // (a friends list of thousands) never holds the window. 0: one packet per tick.
    int64_t gorevDilimiMs = 5;
    // Monotonic milliseconds for the slice; the steady clock unless a test gives its own.
    std::function<int64_t()> saat;
    TTransportTimings tasima;  // the transport's own
};

// One connection attempt (address phase or chat phase); never reused.
class TBaglanThread
{
public:
    enum : uint8_t { Baglaniyor = 1, Baglanamadi = 2, BaglantiKoptu = 3, Baglandi = 4 };

    // no: the attempt's number, by which its reports find it (a finished attempt's late report
    // then finds nothing, even when a new attempt took its memory).
    TBaglanThread(TDMBaglantiYonetici &yonetici, uint64_t no, bool adresAlan, QString host, uint16_t port,
                  TcpSocket *client);
    ~TBaglanThread();
    TBaglanThread(const TBaglanThread &) = delete;
    TBaglanThread &operator=(const TBaglanThread &) = delete;

    void Start();
    // Releases a blocked connect or read; the thread ends soon after.
    void Terminate();
    void WaitFor();
    bool getBeniYokEt() const { return m_beniYokEt.load(); }
    bool adresAlan() const { return m_adresAlan; }
    uint64_t No() const { return m_no; }

private:
    void Execute();
    void bildir(uint8_t islemNo);

    TDMBaglantiYonetici &m_yonetici;
    uint64_t m_no;
    bool m_adresAlan;
    QString m_host;
    uint16_t m_port;
    std::unique_ptr<TcpSocket> m_adresSoketi; // address phase: its own socket
    TcpSocket *m_client;                      // the socket it connects
    std::atomic<bool> m_beniYokEt{false};
    std::atomic<bool> m_durdur{false};
    std::thread m_thread;
};

class TDMBaglantiYonetici : public QObject
{
    Q_OBJECT
public:
    // One received packet waiting for the main thread (this module's own queue entry).
    struct TKuyrukGorev
    {
        TStreamPtr stream; // positioned after the code
        uint8_t IlkByte = 0;
    };

    // olaylar: where packets and status reports go (outlives the module).
    explicit TDMBaglantiYonetici(IBaglantiOlaylari &olaylar, TMessengerSureleri sureler = {},
                                 QObject *parent = nullptr);
    ~TDMBaglantiYonetici() override;

    void AdresAlanServeraBaglan(const QString &ip, uint16_t port);
    void NormalServeraBaglan(const QString &ip, uint16_t port);
    // Queues a finished packet (first byte = code); dropped when no connection is open.
    void Gonder(TStreamPtr stream);
    int GetGonderKuyrukAdet() const;
    QString getAes() const;
    // Drops the connection after interval ms.
    void BaglantiyiUcur(int interval);
    // Stops everything; from then on nothing more reaches the owner.
    void destroyProc();

    int BekleyenPaketAdet() const;
    int BaglanThreadAdet() const;
    const TMessengerSureleri &Sureler() const { return m_sureler; }

    // The reader thread's hand-off (reader thread).
    void EnqueueReceivedPacket(uint8_t kod, TStreamPtr stream);
    // One tick of the packet drain (what the drain timer runs): the waiting packets in their
    // order, for at most gorevDilimiMs. While the owner has work a packet left (YarimKalanIsVar),
    // a tick does one share of it and takes a packet only once it is done.
    void BekleyenPaketleriIsle() { GorevTimerTimer(); }

private:
    friend class TBaglanThread;
    // From a connect thread (any thread): a status report, the address received, the end.
    void durumBildir(uint64_t no, uint8_t islemNo);
    void adresAlindi(uint64_t no, const QString &host, int32_t port);
    void sohbetBaglandi(uint64_t no);
    void threadBitti(uint64_t no);
    TBaglanThread *bul(uint64_t no) const;

    void startThread(bool adresAlan, const QString &ip, uint16_t port);
    void GorevTimerTimer();
    void baglantiUcurTimerTimer();
    void BaglanThYokEtTimerTimer();
    void WaitAndFreeConnectThreads();
    void OnTransportEvent(uint8_t kod);
    // The transport's owner side: its events (main thread) go to OnTransportEvent, its packets
    // (reader thread) to EnqueueReceivedPacket.
    friend class TTasimaSahibiAktarici<TDMBaglantiYonetici>;
    void TasimaEkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5);
    void TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                           std::thread::id Th);
    void ClearPacketQueue();

    IBaglantiOlaylari &m_olaylar;
    TMessengerSureleri m_sureler;
    TTasimaSahibiAktarici<TDMBaglantiYonetici> m_tasimaSahibi{*this};
    std::unique_ptr<TDMTcpClient> m_tcp;
    std::vector<std::unique_ptr<TBaglanThread>> BaglanThler; // main thread only
    uint64_t m_sonNo = 0;
    mutable std::mutex m_gorevKilidi;
    std::deque<TKuyrukGorev> GorevList;
    std::atomic<bool> m_tasma{false};
    QTimer *GorevTimer = nullptr;
    QTimer *baglantiUcurTimer = nullptr;
    QTimer *BaglanThYokEtTimer = nullptr;
    bool destroyProcCagrildi = false;
    bool m_bagli = false;
};
