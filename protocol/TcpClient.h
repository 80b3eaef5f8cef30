#pragma once

// The transport of one TCP connection: the socket, a reader thread and a sender thread, the
// AES-256 session keys, framing, packet numbers, keep-alive and silence watch, and the
// teardown. Both connections of the client use it: the room and game connection (4-byte
// lengths, numbered frames, keep-alive 0xBC) and the messenger connection (2-byte lengths,
// no numbers, no keep-alive).
//
// Frame on the wire: [outer length L: Int32 or UInt16][body: Int32 n, AES-256-ECB blocks of
// the plain data, last block zero-filled]. The client's plain data on a numbered connection is
// a UInt16 packet number followed by the payload.
//
// Threads: the transport lives on the main thread, which owns its timers and runs the
// teardown. The reader and sender threads reach the main thread only with queued calls, so
// the main thread may join them at any time without a deadlock. The owner (ITasimaSahibi) gets
// its screen events on the main thread and its packets on the reader thread, or on the main
// thread when the transport hands them over synchronously.

#include "protocol/AesCipher.h"
#include "common/MemoryStream.h"
#include "common/UyariSiniri.h"
#include "protocol/ITasimaSahibi.h"
#include "protocol/SharedRecords.h"
#include "protocol/TcpSocket.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;
class TClientThread;
class TGonderThread;

// Lengths of the transport's waits and timers, in milliseconds. The defaults are the
// service's; tests shorten them.
struct TTransportTimings
{
    int sessizlikMs = 17000;       // silence: a frame must begin within this long of the last
    int okumaZamanAsimiMs = 17000; // read time-out for the rest of a frame once it began
    int veriBeklemeMs = 1000;      // the reader's wait for the start of the next frame
    int koparMs = 500;             // disconnect timer
    int baglanmaMs = 10000;        // connect time-out that ConnectSocket() uses
    int kapanisOkumaMs = 10;       // read time-out set on the socket when tearing down
    int topluBeklemeMs = 1;        // sender's pause after every 10 frames of a batch and at its end
    int okuBeklemeMs = 1;          // reader's pause once it has taken every frame that arrived
    size_t enBuyukCerceve = 4u << 20; // largest outer length accepted from the peer
    int yazmaZamanAsimiMs = 17000; // a write that the peer takes nothing of this long breaks
    size_t enBuyukGonderKuyrugu = 4u << 20; // payload bytes waiting to be sent; past it: break
    size_t enFazlaGonderAdedi = 100000;     // payloads waiting to be sent; past it: break
    // Monotonic clock in milliseconds; the steady clock unless a test gives its own.
    std::function<int64_t()> saat;
};

// Why a connection ended. The first cause noted for a connection is the one its end reports.
enum class TBitisNedeni : uint8_t {
    Yok = 0,
    Sessizlik,     // no data within the silence limit
    OkumaHatasi,   // a read failed or the peer closed the connection
    YazmaHatasi,   // a write failed
    KuyrukDolu,    // a queue passed its bounds
    ProgramIstedi, // the program ended it
};
// The cause as the log line names it ("no data for 17 s", ...).
QString BitisNedeniMetni(TBitisNedeni neden, int sessizlikMs);
// Where the threads of one connection note its end's cause (the first noted stays).
using TBitisNedeniYeri = std::shared_ptr<std::atomic<uint8_t>>;
void BitisNedeniKoy(const TBitisNedeniYeri &yer, TBitisNedeni neden);

// Largest payload sum of one batched write.
inline constexpr size_t kTopluGonderimSiniri = 7000;
// The largest packet number; the one after it is 1.
inline constexpr uint16_t kEnBuyukPaketNo = 30001;

// The reader thread of a connection.
class TClientThread
{
public:
    // The transport's hand-off, called on this thread with the packet in GilkByte/GStream.
    using TGelenPaketProc = std::function<void(TClientThread &)>;

    TClientThread(std::function<void()> koparttimerBaslat, TcpSocket &TcpClient,
                  const TAESExpandedKey256 &DecExpandedKey, TGelenPaketProc GelenPaketProc,
                  bool paketboyword, bool synckullan, bool okuthreadstreamfree, const TTransportTimings &sureler);
    ~TClientThread();

    void Start();
    void Terminate();
    void WaitFor();

    // Milliseconds since the last frame began (or since the thread was made).
    double getZamanFark() const;

    std::atomic<bool> mydisconnect{false};
    std::atomic<bool> koparttimercagirma{false};
    // Where this thread notes why its connection ends (set before Start; none: not noted).
    TBitisNedeniYeri nedenYeri;
    // The packet being handed over (valid during GelenPaketProc).
    uint8_t GilkByte = 0;
    TStreamPtr GStream;

private:
    void Execute();
    int64_t now() const;
    void pause(int ms);

    std::function<void()> m_koparttimerBaslat;
    TcpSocket &TcpClient;
    TAESExpandedKey256 DecExpandedKey;
    TGelenPaketProc GelenPaketProc;
    bool paketboyword;
    bool synckullan;
    bool okuthreadstreamfree;
    TTransportTimings m_sureler;

    mutable std::mutex kritik;
    int64_t zaman = 0;

    std::atomic<bool> m_terminated{false};
    std::mutex m_waitLock;
    std::condition_variable m_wake;
    std::thread m_thread;
};

// The sender thread of a connection.
class TGonderThread
{
public:
    TGonderThread(std::function<void()> koparttimerBaslat, bool PaketNoYazicakMi, TcpSocket &TcpClient,
                  int mysleep, const TAESExpandedKey256 &EncExpandedKey, bool paketboyword,
                  std::mutex &GonderKritik, const TTransportTimings &sureler);
    ~TGonderThread();

    void Start();
    void Terminate();
    void WaitFor();

    // Queues a payload. A queue past its bounds (the peer stopped reading) breaks the
    // connection like a failed write: the payload is dropped and the disconnect starts.
    void Ekle(TStreamPtr stream);
    // Appends several payloads at once, so that one pass of the sender sees all of them.
    void Ekle(const std::vector<TStreamPtr> &streams);
    size_t getKuyrukAdet() const;
    void SifresizDirekGonder(TStreamPtr stream);
    void KuyruguTemizle();
    void PaketNoSifirla();
    uint16_t GetPacketNumber() const;
    void AdvancePacketNumber();

    // One pass over the queue (what the thread runs every mysleep ms); true when every write
    // succeeded.
    bool SendQueuedPayloads(size_t count);
    // The batched frames of the payloads at the front of the queue (at most 7000 payload
    // bytes, at least two payloads), or null.
    TStreamPtr BuildSendBatch();
    // The frame of one payload with the current packet number; null when the body cannot be
    // framed (over 65535 bytes on a 2-byte-length connection).
    TStreamPtr FramePayload(TMemoryStream &payload);

    std::atomic<bool> mydisconnect{false};
    std::atomic<bool> koparttimercagirma{false};
    // Where this thread notes why its connection ends (set before Start; none: not noted).
    TBitisNedeniYeri nedenYeri;

private:
    void Execute();
    void pause(int ms);
    TStreamPtr takeFront(size_t *countBefore = nullptr);
    // Under m_listeKritik: true when one more payload of n bytes fits.
    bool fitsLocked(size_t n) const;
    void overflow();

    std::function<void()> m_koparttimerBaslat;
    bool PaketNoYazicakMi;
    TcpSocket &TcpClient;
    int mysleep;
    TAESExpandedKey256 EncExpandedKey;
    TMemoryStream m_duzMetin; // the plain bytes of the frame being made (the sending thread's)
    bool paketboyword;
    std::mutex &GonderKritik;
    TTransportTimings m_sureler;

    mutable std::mutex m_listeKritik;
    std::deque<TStreamPtr> Liste;
    size_t m_kuyrukBayt = 0; // payload bytes in Liste
    std::atomic<bool> m_tasti{false};
    mutable std::mutex kritik;
    uint16_t PaketNo = 0;

    std::atomic<bool> m_terminated{false};
    std::mutex m_waitLock;
    std::condition_variable m_wake;
    std::thread m_thread;
};

class TDMTcpClient : public QObject
{
    Q_OBJECT
public:
    // sahip: the owner (ITasimaSahibi) that gets the screen events (main thread) and the
    // received packets (code byte, the plain stream positioned after the code, Tur, IDStr and
    // the reader thread's id), on the reader thread unless synckullan. It must outlive the
    // transport or call destroyProc first; from destroyProc on it gets nothing more.

    TDMTcpClient(QObject *AOwner, bool synckullan, bool okuthreadstreamfree, ITasimaSahibi *sahip,
                 int gonderThreadSleep, bool paketNoYazicakMi, bool paketboyword, uint8_t PingPaketi, uint8_t Tur,
                 const QString &IDStr, const QString &OkuAesStr, const QString &GonderAesStr,
                 uint8_t disconEkranisleriNo, bool pingYok, int pingPaketSure = 8000, TTransportTimings sureler = {});
    ~TDMTcpClient() override;

    // The socket; the owner sets host and port and connects it before starting the threads.
    TcpSocket &TcpClient() { return m_socket; }
    // Connects the socket within the connect time-out (raises ESocketError on failure). Threads
    // of an earlier connection are stopped first, quietly (the teardown without an event).
    void ConnectSocket(const QString &host, uint16_t port);

    void gonderThreadOlustur();
    void okuThreadOlustur();
    void Gonder(TStreamPtr stream);
    void Gonder(const std::vector<TStreamPtr> &streams);
    void SifresizDirekGonder(TStreamPtr stream);
    int getGonderKuyrukAdet() const;
    // The key text of the current connection (announced to the server after connecting).
    QString GetAesStr() const;
    // Ends the connection; neden: why, for the log line of its end.
    void BaglantiyiUcur(TBitisNedeni neden = TBitisNedeni::ProgramIstedi);
    void BaglantiyiPaketIsleIcindenUcur(TBitisNedeni neden = TBitisNedeni::ProgramIstedi);
    // Notes why the current connection is about to end (any thread; the first note stays).
    void BitisNedeniNotEt(TBitisNedeni neden);
    // The connection's name in the log line of its end ("game", "messenger").
    void BaglantiAdiKoy(const QString &ad) { m_baglantiAdi = ad; }
    void okuGonderThreadUcur(bool ekranabildir, bool setUcurdum);
    void destroyProc();
    void BenburdayimTimerDurdur();
    void BenburdayimTimerBaslat();

    // State, for the owner and tests.
    bool HasReaderThread() const;
    bool HasSenderThread() const;
    bool Kapaniyorum() const { return m_kapaniyorum.load(); }
    bool DisconnectTimerActive() const;
    bool KeepAliveTimerActive() const;
    uint16_t SenderPacketNumber() const; // 0 without a sender thread

private:
    void HandOffIncomingPacket(TClientThread &th);
    void deliverPacket(uint8_t code, TStreamPtr stream, std::thread::id th);
    // Main thread: runs the packets the reader queued for it, in their order.
    void deliverQueuedPackets();
    void BenBurdayimTimerTimer();
    void koparttimerTimer();
    // Called from any thread: starts the disconnect timer on the main thread, unless the
    // connection of that generation is already gone.
    void requestDisconnectTimer(uint64_t generation);
    void startDisconnectTimerNow();
    void beginConnectionIfIdle();
    void makeKeys();
    bool onOwnThread() const;

    TcpSocket m_socket;
    QTimer *koparttimer = nullptr;
    QTimer *BenBurdayimTimer = nullptr;

    mutable std::mutex m_callbackLock; // the owner pointer, cleared by destroyProc
    ITasimaSahibi *m_sahip = nullptr;

    mutable std::mutex m_threadsLock; // the two thread pointers and the cause's place
    // Where the current connection's threads and the program note why it ends (a new place
    // for every connection, so a late note of an old thread never reaches the next one).
    TBitisNedeniYeri m_nedenYeri = std::make_shared<std::atomic<uint8_t>>(0);
    QString m_baglantiAdi = QStringLiteral("unnamed");
    std::shared_ptr<TClientThread> ClientThread;
    std::shared_ptr<TGonderThread> GonderThread;
    std::mutex GonderKritik; // the socket's write lock

    int gonderThreadSleep;
    bool paketNoYazicakMi;
    bool paketboyword;
    mutable std::mutex m_keyLock;
    QString AesStr;
    QString OkuAesStr;
    QString GonderAesStr;
    TAESExpandedKey256 EncExpandedKey;
    TAESExpandedKey256 DecExpandedKey;
    bool m_keyUsed = false;
    uint8_t PingPaketi;
    std::atomic<bool> m_kapaniyorum{false};
    bool thleriUcurdum = false;
    uint8_t Tur;
    QString IDStr;
    uint8_t disconEkranisleriNo;
    bool synckullan;
    bool okuthreadstreamfree;
    bool pingYok;
    bool destroyProcCagrildi = false;
    TTransportTimings m_sureler;
    // Raised each time a connection starts or ends; requests of older threads are ignored.
    std::atomic<uint64_t> m_generation{0};
    // A hostile peer can make every packet's handler fail: its warnings are rate-limited.
    TUyariSiniri m_paketUyarisi;

    // Packets handed to the main thread (synckullan): the reader appends and posts one queued
    // wake when none is pending; the main thread clears the flag before it empties the queue.
    struct TBekleyenPaket
    {
        uint8_t code = 0;
        TStreamPtr stream;
        uint64_t generation = 0;
        std::thread::id reader;
    };
    std::mutex m_deliveryLock;
    std::deque<TBekleyenPaket> m_deliveryQueue;
    std::atomic<bool> m_deliveryWakePending{false};
};
