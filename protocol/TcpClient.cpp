/*
 * Runs an enciphered, length-framed TCP connection with one reader thread and one sender thread.
 * Outgoing payloads wait in the sender's bounded queue, are framed and enciphered there and
 * written to the shared socket; incoming frames are deciphered by the reader and given to the
 * owner, either directly on the reader thread or through a queue on the transport object's own
 * thread. A thread that fails notes the cause and asks for the disconnect timer, whose timeout
 * joins both threads, closes the socket and reports to the owner. A generation counter, raised at
 * each teardown, voids late requests and packets of an ended connection. The socket is connected
 * first and the two threads are created afterwards.
 */
#include "protocol/TcpClient.h"

#include "common/IpliklerArasiCagri.h"
#include "protocol/ProtocolLog.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t clockMs(const TTransportTimings &t)
{
    // An injected clock takes precedence, so the silence limits can be driven without real
    // waiting. The fallback is the steady clock, which does not jump when the system time is
    // changed.
    return t.saat ? t.saat() : steadyMs();
}

// The body of n plain bytes: Int32 n and whole 16-byte blocks.
size_t bodySizeFor(size_t plainBytes)
{
    // Rounds up to whole blocks: 1 and 16 plain bytes both give 4 + 16 = 20, while 17 give 4 + 32
    // = 36.
    return 4 + (plainBytes + 15) / 16 * 16;
}

// An outer length that can hold an enciphered body: the 4-byte plain length and at least
// one whole block (a packet has at least its code byte).
bool isCipherBodyLength(uint32_t L)
{
    // The smallest length, 20, is one block; 36 is two. A length of 21 fails because 17 is not a
    // multiple of 16. The test for 20 comes first, so L - 4 cannot wrap below zero.
    return L >= 20 && (L - 4) % 16 == 0;
}

// Wakes a thread waiting on `wake` under `lock`. The lock is taken first, so that a thread
// between its look at its condition and its wait cannot miss the call.
void uyandir(std::mutex &lock, std::condition_variable &wake)
{
    { std::lock_guard guard(lock); }
    wake.notify_all();
}

} // namespace

QString BitisNedeniMetni(TBitisNedeni neden, int sessizlikMs)
{
    switch (neden) {
    case TBitisNedeni::Sessizlik:
        // Rounds up to full seconds: 30500 ms reads as 31 s, and 1 ms reads as 1 s instead of 0.
        return QStringLiteral("no data for %1 s").arg((sessizlikMs + 999) / 1000);
    case TBitisNedeni::OkumaHatasi:
        return QStringLiteral("read error");
    case TBitisNedeni::YazmaHatasi:
        return QStringLiteral("write error");
    case TBitisNedeni::KuyrukDolu:
        return QStringLiteral("queue full");
    case TBitisNedeni::ProgramIstedi:
    case TBitisNedeni::Yok:
        break;
    }
    return QStringLiteral("asked by the program");
}

void BitisNedeniKoy(const TBitisNedeniYeri &yer, TBitisNedeni neden)
{
    if (!yer)
        return;
    // The exchange succeeds only while the slot still holds 0, so the first cause wins. The errors
    // that follow from a broken connection on the other thread do not overwrite it.
    uint8_t bos = 0;
    yer->compare_exchange_strong(bos, uint8_t(neden));
}

// ---------------------------------------------------------------------------------------------
// Reader thread

TClientThread::TClientThread(std::function<void()> koparttimerBaslat, TcpSocket &TcpClient_,
                             const TAESExpandedKey256 &DecExpandedKey_, TGelenPaketProc GelenPaketProc_,
                             bool paketboyword_, bool synckullan_, bool okuthreadstreamfree_,
                             const TTransportTimings &sureler)
    : m_koparttimerBaslat(std::move(koparttimerBaslat)),
      TcpClient(TcpClient_),
      DecExpandedKey(DecExpandedKey_),
      GelenPaketProc(std::move(GelenPaketProc_)),
      paketboyword(paketboyword_),
      synckullan(synckullan_),
      okuthreadstreamfree(okuthreadstreamfree_),
      m_sureler(sureler)
{
    // Silence is counted from construction, so a connection that never receives a frame also
    // reaches the limit.
    zaman = now();
}

TClientThread::~TClientThread()
{
    // The thread must be joined before the callbacks are cleared, since its loop calls both of
    // them.
    Terminate();
    WaitFor();
    GelenPaketProc = nullptr;
    m_koparttimerBaslat = nullptr;
}

void TClientThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

void TClientThread::Terminate()
{
    {
        // The flag changes under the lock that pause() waits with; otherwise it could be set
        // between the waiter's check and its sleep, and the notify would be lost.
        std::lock_guard lock(m_waitLock);
        m_terminated.store(true);
    }
    m_wake.notify_all();
}

void TClientThread::WaitFor()
{
    // A thread cannot join itself, so a call from the reader's own thread returns at once.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

int64_t TClientThread::now() const
{
    return clockMs(m_sureler);
}

void TClientThread::pause(int ms)
{
    if (ms <= 0)
        return;
    std::unique_lock lock(m_waitLock);
    // The predicate ends the pause early on Terminate, so a join does not have to sit out the
    // whole wait.
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_terminated.load(); });
}

double TClientThread::getZamanFark() const
{
    // The reader writes the time stamp while the keep-alive timer reads it from another thread,
    // hence the lock.
    std::lock_guard lock(kritik);
    return double(now() - zaman);
}

// One pass handles at most one frame. Leaving the loop for whatever reason leads to the disconnect
// callback at the end, unless a teardown has switched it off.
void TClientThread::Execute()
{
    const size_t prefix = paketboyword ? 2 : 4;
    TcpClient.setReadTimeout(m_sureler.okumaZamanAsimiMs);
    while (!mydisconnect.load() && !m_terminated.load()) {
        try {
            // Wait for the start of a frame.
            bool frame = true;
            // The loop goes on until the complete length prefix is buffered. A wait that runs out
            // returns to the outer loop, where the stop flags and the silence limit are looked at
            // again.
            while (TcpClient.bufferedCount() < prefix) {
                if (!TcpClient.waitForData(m_sureler.veriBeklemeMs)) {
                    frame = false;
                    break;
                }
            }
            if (!frame) {
                // The limit must be exceeded, not just reached. The cause is noted before the
                // flags are set, so it is in place before the callback asks for the teardown.
                if (!mydisconnect.load() && getZamanFark() > m_sureler.sessizlikMs) {
                    BitisNedeniKoy(nedenYeri, TBitisNedeni::Sessizlik);
                    mydisconnect.store(true);
                    Terminate();
                }
            } else {
                const uint32_t L = paketboyword ? TcpClient.readU16() : TcpClient.readU32();
                {
                    std::lock_guard lock(kritik);
                    // The silence clock restarts at the length prefix, not after the body; a slow
                    // body therefore counts against the silence limit from here.
                    zaman = now();
                }
                // A length that cannot be a frame breaks the connection before anything is
                // allocated for it.
                if (L > m_sureler.enBuyukCerceve)
                    throw EStreamError("Frame length too large");
                if (!isCipherBodyLength(L))
                    throw EStreamError("Bad frame length");
                auto raw = makeStream();
                TcpClient.readStream(*raw, L);
                auto plain = makeStream();
                DecryptStreamWithLength(*raw, *plain, DecExpandedKey);
                plain->seek(0);
                // The first plain byte is the packet code. The stream is passed on positioned
                // right behind it, which is where the readers of the packet bodies begin.
                GilkByte = plain->readU8();
                GStream = plain;
                if (GelenPaketProc)
                    GelenPaketProc(*this);
                // The stream is shared: the owner keeps it as long as it needs it.
                GStream.reset();
            }
            if (mydisconnect.load())
                Terminate();
            // Frames that already arrived are taken at once; the pause comes only once the
            // input is drained, so a burst is never paced to one frame per pause.
            if (TcpClient.bufferedCount() == 0)
                pause(m_sureler.okuBeklemeMs);
        } catch (const std::exception &e) {
            // A broken frame or a failed read ends the connection.
            qCDebug(lcProtocol) << "The reader stops:" << e.what();
            // When mydisconnect is already set, the failed read is a result of the stop and not
            // its cause, so no read error is noted.
            if (!mydisconnect.load())
                BitisNedeniKoy(nedenYeri, TBitisNedeni::OkumaHatasi);
            GStream.reset();
            mydisconnect.store(true);
            Terminate();
        } catch (...) {
            // Nothing may leave the thread; the connection ends as for a read error.
            qCWarning(lcProtocol) << "The reader stops after an unknown error";
            if (!mydisconnect.load())
                BitisNedeniKoy(nedenYeri, TBitisNedeni::OkumaHatasi);
            GStream.reset();
            mydisconnect.store(true);
            Terminate();
        }
    }
    // Only a request is made here, since this thread cannot join itself. During a teardown
    // koparttimercagirma is set, because the disconnect is already under way.
    if (!koparttimercagirma.load() && m_koparttimerBaslat)
        m_koparttimerBaslat();
}

// ---------------------------------------------------------------------------------------------
// Sender thread

TGonderThread::TGonderThread(std::function<void()> koparttimerBaslat, bool PaketNoYazicakMi_,
                             TcpSocket &TcpClient_, int mysleep_, const TAESExpandedKey256 &EncExpandedKey_,
                             bool paketboyword_, std::mutex &GonderKritik_, const TTransportTimings &sureler)
    : m_koparttimerBaslat(std::move(koparttimerBaslat)),
      PaketNoYazicakMi(PaketNoYazicakMi_),
      TcpClient(TcpClient_),
      mysleep(mysleep_),
      EncExpandedKey(EncExpandedKey_),
      paketboyword(paketboyword_),
      GonderKritik(GonderKritik_),
      m_sureler(sureler)
{
}

TGonderThread::~TGonderThread()
{
    // The thread is stopped before the queue is emptied, so no payload is taken while the rest are
    // freed.
    Terminate();
    WaitFor();
    KuyruguTemizle();
}

void TGonderThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

void TGonderThread::Terminate()
{
    {
        // Set under the wait lock, so that neither the idle wait nor a pause can miss the change.
        std::lock_guard lock(m_waitLock);
        m_terminated.store(true);
    }
    m_wake.notify_all();
}

void TGonderThread::WaitFor()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void TGonderThread::pause(int ms)
{
    if (ms <= 0)
        return;
    std::unique_lock lock(m_waitLock);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_terminated.load(); });
}

bool TGonderThread::fitsLocked(size_t n) const
{
    // The caller must hold m_listeKritik. Both the number of payloads and the sum of their plain
    // sizes are bounded; a payload that brings the sum exactly to the limit still fits.
    return Liste.size() < m_sureler.enFazlaGonderAdedi && m_kuyrukBayt + n <= m_sureler.enBuyukGonderKuyrugu;
}

void TGonderThread::overflow()
{
    // Once per connection: the peer takes nothing any more, so the connection breaks with the
    // same event as any other broken connection.
    if (m_tasti.exchange(true))
        return;
    // Runs on the thread that tried to queue, and with m_listeKritik released, because Terminate
    // takes the wait lock.
    qCWarning(lcProtocol) << "Send queue over its bounds; the connection is dropped";
    BitisNedeniKoy(nedenYeri, TBitisNedeni::KuyrukDolu);
    if (!koparttimercagirma.load() && m_koparttimerBaslat)
        m_koparttimerBaslat();
    mydisconnect.store(true);
    Terminate();
}

// Takes the payload or, if it does not fit, breaks the connection; a null stream is ignored. After
// the first overflow nothing more is accepted, even if the queue has room again.
void TGonderThread::Ekle(TStreamPtr stream)
{
    if (!stream)
        return;
    bool eklendi = false;
    {
        std::lock_guard lock(m_listeKritik);
        if (!m_tasti.load() && fitsLocked(stream->size())) {
            m_kuyrukBayt += stream->size();
            Liste.push_back(std::move(stream));
            eklendi = true;
        }
    }
    // The wake comes after m_listeKritik is released. The idle wait holds m_waitLock while its
    // condition takes m_listeKritik, so locking the two in the opposite order here could deadlock.
    if (eklendi)
        uyandir(m_waitLock, m_wake);
    else
        overflow();
}

void TGonderThread::Ekle(const std::vector<TStreamPtr> &streams)
{
    bool tasti = false;
    {
        // One lock spans the whole group, so payloads queued by other threads cannot get in
        // between. If a payload does not fit, those before it stay queued and the rest are left
        // out.
        std::lock_guard lock(m_listeKritik);
        for (const TStreamPtr &s : streams) {
            if (!s)
                continue;
            if (m_tasti.load() || !fitsLocked(s->size())) {
                tasti = true;
                break;
            }
            m_kuyrukBayt += s->size();
            Liste.push_back(s);
        }
    }
    uyandir(m_waitLock, m_wake);
    if (tasti)
        overflow();
}

size_t TGonderThread::getKuyrukAdet() const
{
    std::lock_guard lock(m_listeKritik);
    return Liste.size();
}

void TGonderThread::SifresizDirekGonder(TStreamPtr stream)
{
    if (!stream)
        return;
    try {
        // Writes on the caller's thread, past the queue and without a frame or packet number. The
        // lock keeps these bytes from landing in the middle of a frame the sender is writing.
        std::lock_guard lock(GonderKritik);
        TcpClient.writeStream(*stream);
    } catch (const std::exception &e) {
        // not reported further; the sender or the reader notices the break
        qCDebug(lcProtocol) << "An unenciphered write failed:" << e.what();
    }
}

void TGonderThread::KuyruguTemizle()
{
    std::deque<TStreamPtr> old;
    {
        std::lock_guard lock(m_listeKritik);
        // The payloads are moved to a local queue and freed when it goes out of scope, after the
        // lock is released, so other threads wait only for the swap.
        old.swap(Liste);
        m_kuyrukBayt = 0;
    }
}

void TGonderThread::PaketNoSifirla()
{
    std::lock_guard lock(kritik);
    PaketNo = 0;
}

uint16_t TGonderThread::GetPacketNumber() const
{
    std::lock_guard lock(kritik);
    return PaketNo;
}

void TGonderThread::AdvancePacketNumber()
{
    std::lock_guard lock(kritik);
    // After the highest number the count continues with 1, not 0; the number 0 occurs only at the
    // start or after a reset.
    if (PaketNo >= kEnBuyukPaketNo)
        PaketNo = 0;
    ++PaketNo;
}

TStreamPtr TGonderThread::takeFront(size_t *countBefore)
{
    std::lock_guard lock(m_listeKritik);
    // The count includes the payload about to be taken and is read under the same lock, so it
    // matches the queue at that moment.
    if (countBefore)
        *countBefore = Liste.size();
    if (Liste.empty())
        return nullptr;
    TStreamPtr s = std::move(Liste.front());
    Liste.pop_front();
    // Capped at the counter itself, since the unsigned value would otherwise wrap to a huge number
    // and block all further queueing.
    m_kuyrukBayt -= std::min(m_kuyrukBayt, s->size());
    return s;
}

// Builds the outer length and the enciphered body, and returns null when the length field cannot
// hold the body. The packet number is read but not advanced; that is up to the caller. A 20-byte
// payload with a number has 22 plain bytes, hence a body of 4 + 32 = 36 and, with a 2-byte length,
// a frame of 38.
TStreamPtr TGonderThread::FramePayload(TMemoryStream &payload)
{
    const size_t plainBytes = payload.size() + (PaketNoYazicakMi ? 2 : 0);
    const size_t bodyBytes = bodySizeFor(plainBytes);
    // A 2-byte outer length cannot carry a larger body; such a payload is not sent at all
    // rather than framed with a wrapped length.
    if (paketboyword && bodyBytes > 0xFFFF)
        return nullptr;
    // The 4-byte length is written as a signed Int32, which sets the limit here.
    if (!paketboyword && bodyBytes > 0x7FFFFFFF)
        return nullptr;
    // The plain bytes are put together in the thread's own buffer (no allocation once it has
    // grown) and enciphered straight into the frame after its outer length: the frame is the
    // one allocation of a payload.
    TMemoryStream &plain = m_duzMetin;
    plain.clear();
    plain.reserve(plainBytes);
    // The number goes in front of the payload and inside the enciphered part, so it is covered by
    // plainBytes above.
    if (PaketNoYazicakMi)
        plain.writeU16(GetPacketNumber());
    plain.write(payload.data(), payload.size());
    auto frame = makeStream();
    frame->reserve((paketboyword ? 2 : 4) + bodyBytes);
    if (paketboyword)
        frame->writeU16(uint16_t(bodyBytes));
    else
        frame->writeI32(int32_t(bodyBytes));
    EncryptStreamWithLength(plain, *frame, EncExpandedKey);
    return frame;
}

// Joins the payloads at the head of the queue into one buffer for a single write. Returns null
// when fewer than two fit, with the queue untouched; the caller then sends them one by one.
TStreamPtr TGonderThread::BuildSendBatch()
{
    size_t run = 0;
    {
        std::lock_guard lock(m_listeKritik);
        if (Liste.size() < 2)
            return nullptr;
        size_t sum = 0;
        for (const TStreamPtr &p : Liste) {
            // Counting stops at the first payload that would pass the limit, even if a smaller one
            // behind it would fit, so the order of sending is kept. A too large first payload
            // gives a run of 0 and no batch.
            if (sum + p->size() > kTopluGonderimSiniri)
                break;
            sum += p->size();
            ++run;
        }
    }
    if (run < 2)
        return nullptr;
    // Only this thread takes payloads off the queue, so the run is still at its front.
    auto batch = makeStream();
    for (size_t i = 0; i < run; ++i) {
        TStreamPtr p = takeFront();
        if (!p)
            break;
        if (TStreamPtr frame = FramePayload(*p)) {
            batch->write(frame->data(), frame->size());
            // Advanced before the next frame is built, so that the following frame carries the
            // next number.
            AdvancePacketNumber();
        }
        // A short rest after every tenth payload, and one more before the batch is returned;
        // Terminate cuts both short.
        if ((i + 1) % 10 == 0)
            pause(m_sureler.topluBeklemeMs);
    }
    pause(m_sureler.topluBeklemeMs);
    return batch;
}

// Tries one batched write first and then sends what is left frame by frame. Returns false if any
// write failed, which makes Execute end the connection.
bool TGonderThread::SendQueuedPayloads(size_t count)
{
    bool ok = true;
    if (count > 1) {
        if (TStreamPtr batch = BuildSendBatch()) {
            try {
                std::lock_guard lock(GonderKritik);
                TcpClient.writeStream(*batch);
            } catch (const std::exception &e) {
                qCDebug(lcProtocol) << "A batched write failed:" << e.what();
                ok = false;
            }
            batch.reset();
            // Payloads may remain because they were over the batch limit or were queued meanwhile;
            // the loop below takes those.
            if (getKuyrukAdet() == 0)
                return ok;
        }
    }
    size_t noted = 0;
    size_t sent = 0;
    for (;;) {
        size_t before = 0;
        TStreamPtr p = takeFront(&before);
        if (!p)
            break;
        // The queue length at the first take bounds this pass. If three payloads are waiting,
        // three are sent, and those added during the writes are left to the next pass, so a steady
        // producer cannot hold the loop here forever.
        if (sent == 0)
            noted = before;
        if (TStreamPtr frame = FramePayload(*p)) {
            // Held for one frame at a time, so an unenciphered direct write can go between two
            // frames but not into one.
            std::lock_guard lock(GonderKritik);
            try {
                TcpClient.writeStream(*frame);
                if (PaketNoYazicakMi)
                    AdvancePacketNumber();
            } catch (const std::exception &e) {
                qCDebug(lcProtocol) << "A write failed:" << e.what();
                ok = false;
            }
        }
        ++sent;
        if (sent >= noted)
            break;
    }
    return ok;
}

void TGonderThread::Execute()
{
    while (!mydisconnect.load() && !m_terminated.load()) {
        // Idle, the thread sleeps until a payload is queued: nothing wakes it while there is
        // nothing to send (Ekle and Terminate notify).
        {
            std::unique_lock lock(m_waitLock);
            // The condition is checked before sleeping, so a payload queued before the thread got
            // here is not missed.
            m_wake.wait(lock, [this] { return m_terminated.load() || mydisconnect.load() || getKuyrukAdet() > 0; });
        }
        if (mydisconnect.load() || m_terminated.load())
            break;
        try {
            const size_t count = getKuyrukAdet();
            if (count > 0 && !SendQueuedPayloads(count)) {
                // A write that fails while the connection is already being ended is not noted as a
                // cause.
                if (!mydisconnect.load())
                    BitisNedeniKoy(nedenYeri, TBitisNedeni::YazmaHatasi);
                // The timer is requested before the flags stop the loop; the teardown then joins
                // this thread from the transport's side.
                if (!koparttimercagirma.load() && m_koparttimerBaslat)
                    m_koparttimerBaslat();
                mydisconnect.store(true);
                Terminate();
                break;
            }
        } catch (const std::exception &e) {
            // a failed pass is not fatal; the next pass tries again
            qCWarningSinirli(lcProtocol) << "A send pass failed:" << e.what();
        } catch (...) {
            qCWarningSinirli(lcProtocol) << "A send pass failed with an unknown error";
        }
        // The pause between passes: what is queued meanwhile goes out together in the next one.
        pause(mysleep);
    }
}

// ---------------------------------------------------------------------------------------------
// The transport

TDMTcpClient::TDMTcpClient(QObject *AOwner, bool synckullan_, bool okuthreadstreamfree_, ITasimaSahibi *sahip,
                           int gonderThreadSleep_, bool paketNoYazicakMi_, bool paketboyword_, uint8_t PingPaketi_,
                           uint8_t Tur_, const QString &IDStr_, const QString &OkuAesStr_,
                           const QString &GonderAesStr_, uint8_t disconEkranisleriNo_, bool pingYok_,
                           int pingPaketSure, TTransportTimings sureler)
    : QObject(AOwner),
      m_sahip(sahip),
      gonderThreadSleep(gonderThreadSleep_),
      paketNoYazicakMi(paketNoYazicakMi_),
      paketboyword(paketboyword_),
      OkuAesStr(OkuAesStr_),
      GonderAesStr(GonderAesStr_),
      PingPaketi(PingPaketi_),
      Tur(Tur_),
      IDStr(IDStr_),
      disconEkranisleriNo(disconEkranisleriNo_),
      synckullan(synckullan_),
      okuthreadstreamfree(okuthreadstreamfree_),
      pingYok(pingYok_),
      m_sureler(std::move(sureler))
{
    // The key exists from construction on, so the owner can fetch its text with GetAesStr before
    // connecting.
    makeKeys();
    m_socket.setWriteTimeout(m_sureler.yazmaZamanAsimiMs);

    koparttimer = new QTimer(this);
    koparttimer->setInterval(m_sureler.koparMs);
    // One timeout carries out one teardown. The delay also lets the asking thread or packet
    // handler return before the joins begin.
    koparttimer->setSingleShot(true);
    koparttimer->setTimerType(Qt::PreciseTimer);
    connect(koparttimer, &QTimer::timeout, this, &TDMTcpClient::koparttimerTimer);

    BenBurdayimTimer = new QTimer(this);
    BenBurdayimTimer->setInterval(pingPaketSure);
    // The server measures the keep-alive: a coarse timer may fire up to 5 % late.
    BenBurdayimTimer->setTimerType(Qt::PreciseTimer);
    connect(BenBurdayimTimer, &QTimer::timeout, this, &TDMTcpClient::BenBurdayimTimerTimer);
}

TDMTcpClient::~TDMTcpClient()
{
    // An owner may have called destroyProc already; otherwise the threads are stopped here, while
    // the members they use still exist.
    if (!destroyProcCagrildi)
        destroyProc();
    m_socket.close();
}

// With fixed texts each direction has its own key, and AesStr is cleared, so GetAesStr returns an
// empty text. Without them one random text yields both expanded keys and stays readable for the
// owner.
void TDMTcpClient::makeKeys()
{
    std::lock_guard lock(m_keyLock);
    if (!OkuAesStr.isEmpty()) {
        AesStr.clear();
        ExpandSessionKeyOneWay(GonderAesStr, EncExpandedKey, true);
        ExpandSessionKeyOneWay(OkuAesStr, DecExpandedKey, false);
    } else {
        AesStr = MakeRandomSessionKey();
        ExpandSessionKey(AesStr, EncExpandedKey, DecExpandedKey);
    }
}

QString TDMTcpClient::GetAesStr() const
{
    std::lock_guard lock(m_keyLock);
    return AesStr;
}

bool TDMTcpClient::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

// A connection still running is torn down first, without an event to the owner and without marking
// the transport as finally closed. No thread is started here; the owner does that with
// okuThreadOlustur and gonderThreadOlustur.
void TDMTcpClient::ConnectSocket(const QString &host, uint16_t port)
{
    // The threads of an earlier connection must not see their socket replaced under them.
    if (HasReaderThread() || HasSenderThread())
        okuGonderThreadUcur(false, false);
    m_socket.connectToHost(host, port, m_sureler.baglanmaMs);
}

// Called by both thread creators. The first one prepares the connection; the second finds a thread
// and returns, so reader and sender share one cause slot and one session key.
void TDMTcpClient::beginConnectionIfIdle()
{
    {
        std::lock_guard lock(m_threadsLock);
        if (ClientThread || GonderThread)
            return;
    }
    // A new connection: a cause noted while none ran is not its own.
    {
        std::lock_guard lock(m_threadsLock);
        m_nedenYeri = std::make_shared<std::atomic<uint8_t>>(0);
    }
    // A new connection: its key is fresh unless the owner gave fixed key texts.
    if (m_keyUsed && OkuAesStr.isEmpty())
        makeKeys();
    // Marks the key as taken, so the teardown replaces it and the next connection gets a different
    // one.
    m_keyUsed = true;
}

// Must run on this object's thread, because it starts the keep-alive timer and a QTimer can only
// be started from its own thread. A sender that already exists is kept.
void TDMTcpClient::gonderThreadOlustur()
{
    beginConnectionIfIdle();
    std::shared_ptr<TGonderThread> th;
    {
        std::lock_guard lock(m_threadsLock);
        if (GonderThread)
            return;
        TAESExpandedKey256 key;
        {
            std::lock_guard keyLock(m_keyLock);
            key = EncExpandedKey;
        }
        // The callback carries the generation of its connection. If it arrives after a teardown
        // has raised the counter, requestDisconnectTimer ignores it.
        const uint64_t gen = m_generation.load();
        th = std::make_shared<TGonderThread>([this, gen] { requestDisconnectTimer(gen); }, paketNoYazicakMi,
                                             m_socket, gonderThreadSleep, key, paketboyword, GonderKritik,
                                             m_sureler);
        // Set before Start, since the running thread uses the slot without a lock around the
        // pointer.
        th->nedenYeri = m_nedenYeri;
        GonderThread = th;
    }
    th->Start();
    BenburdayimTimerBaslat();
}

void TDMTcpClient::okuThreadOlustur()
{
    beginConnectionIfIdle();
    std::shared_ptr<TClientThread> th;
    {
        std::lock_guard lock(m_threadsLock);
        if (ClientThread)
            return;
        TAESExpandedKey256 key;
        {
            std::lock_guard keyLock(m_keyLock);
            key = DecExpandedKey;
        }
        const uint64_t gen = m_generation.load();
        // The packet callback runs on the reader thread; HandOffIncomingPacket decides whether the
        // packet changes threads.
        th = std::make_shared<TClientThread>([this, gen] { requestDisconnectTimer(gen); }, m_socket, key,
                                             [this](TClientThread &t) { HandOffIncomingPacket(t); }, paketboyword,
                                             synckullan, okuthreadstreamfree, m_sureler);
        th->nedenYeri = m_nedenYeri;
        ClientThread = th;
    }
    th->Start();
}

void TDMTcpClient::Gonder(TStreamPtr stream)
{
    // The copied shared pointer keeps the sender alive through the call even if a teardown clears
    // GonderThread meanwhile, and m_threadsLock need not be held while queueing. The other sending
    // methods do the same.
    std::shared_ptr<TGonderThread> sender;
    {
        std::lock_guard lock(m_threadsLock);
        sender = GonderThread;
    }
    if (sender)
        sender->Ekle(std::move(stream));
    // without a sender the payload is dropped (freed with its last reference)
}

void TDMTcpClient::Gonder(const std::vector<TStreamPtr> &streams)
{
    std::shared_ptr<TGonderThread> sender;
    {
        std::lock_guard lock(m_threadsLock);
        sender = GonderThread;
    }
    if (sender)
        sender->Ekle(streams);
}

void TDMTcpClient::SifresizDirekGonder(TStreamPtr stream)
{
    std::shared_ptr<TGonderThread> sender;
    {
        std::lock_guard lock(m_threadsLock);
        sender = GonderThread;
    }
    if (sender)
        sender->SifresizDirekGonder(std::move(stream));
}

int TDMTcpClient::getGonderKuyrukAdet() const
{
    std::lock_guard lock(m_threadsLock);
    return GonderThread ? int(GonderThread->getKuyrukAdet()) : 0;
}

bool TDMTcpClient::HasReaderThread() const
{
    std::lock_guard lock(m_threadsLock);
    return ClientThread != nullptr;
}

bool TDMTcpClient::HasSenderThread() const
{
    std::lock_guard lock(m_threadsLock);
    return GonderThread != nullptr;
}

uint16_t TDMTcpClient::SenderPacketNumber() const
{
    std::lock_guard lock(m_threadsLock);
    return GonderThread ? GonderThread->GetPacketNumber() : 0;
}

bool TDMTcpClient::DisconnectTimerActive() const
{
    return koparttimer->isActive();
}

bool TDMTcpClient::KeepAliveTimerActive() const
{
    return BenBurdayimTimer->isActive();
}

void TDMTcpClient::startDisconnectTimerNow()
{
    // A running timer is not restarted, so repeated requests cannot push the teardown further
    // away.
    if (!koparttimer->isActive())
        koparttimer->start();
}

void TDMTcpClient::requestDisconnectTimer(uint64_t generation)
{
    // Never blocks: the main thread may be joining the calling thread right now.
    QMetaObject::invokeMethod(this, TIpliklerArasiCagri([this, generation] {
                                  // Checked when the call is carried out, not when it is posted. A
                                  // request from generation 4 that arrives after the teardown has
                                  // made it 5 does nothing, so it cannot break the new connection.
                                  if (generation == m_generation.load())
                                      startDisconnectTimerNow();
                              }),
                              Qt::QueuedConnection);
}

// Usable from any thread and returns before the teardown. Off the own thread the request is
// posted, because the timer may only be touched from its own thread.
void TDMTcpClient::BaglantiyiUcur(TBitisNedeni neden)
{
    {
        std::lock_guard lock(m_threadsLock);
        BitisNedeniKoy(m_nedenYeri, neden);
    }
    if (onOwnThread())
        startDisconnectTimerNow();
    else
        requestDisconnectTimer(m_generation.load());
}

void TDMTcpClient::BitisNedeniNotEt(TBitisNedeni neden)
{
    // Only notes the cause and ends nothing. Without a running thread it is ignored, as there is
    // no connection it could belong to.
    std::lock_guard lock(m_threadsLock);
    if (ClientThread || GonderThread)
        BitisNedeniKoy(m_nedenYeri, neden);
}

void TDMTcpClient::BaglantiyiPaketIsleIcindenUcur(TBitisNedeni neden)
{
    std::lock_guard lock(m_threadsLock);
    if (ClientThread) {
        BitisNedeniKoy(m_nedenYeri, neden);
        // Only the flag is set, with no join, so a packet handler on the reader thread may call
        // this. The reader leaves its loop after the handler returns, and its final callback
        // starts the disconnect timer.
        ClientThread->mydisconnect.store(true);
    }
}

void TDMTcpClient::BenburdayimTimerDurdur()
{
    BenBurdayimTimer->stop();
}

void TDMTcpClient::BenburdayimTimerBaslat()
{
    // Starting a timer that already runs begins its interval anew.
    if (!pingYok)
        BenBurdayimTimer->start();
}

// With synckullan the packet is queued for this object's thread; otherwise the owner is called
// right here, and the reader takes no further frame until the handler returns.
void TDMTcpClient::HandOffIncomingPacket(TClientThread &th)
{
    if (synckullan) {
        {
            std::lock_guard lock(m_deliveryLock);
            m_deliveryQueue.push_back(
                TBekleyenPaket{th.GilkByte, th.GStream, m_generation.load(), std::this_thread::get_id()});
        }
        // One wake at a time; the wake is dropped with this object.
        if (!m_deliveryWakePending.exchange(true))
            QMetaObject::invokeMethod(this, TIpliklerArasiCagri([this] { deliverQueuedPackets(); }),
                                      Qt::QueuedConnection);
        return;
    }
    deliverPacket(th.GilkByte, th.GStream, std::this_thread::get_id());
}

void TDMTcpClient::deliverQueuedPackets()
{
    // Cleared first: a packet queued from here on posts a new wake.
    m_deliveryWakePending.store(false);
    // A packet handler may delete this object. The guarded pointer then becomes null and the loop
    // ends before it touches a member.
    const QPointer<TDMTcpClient> self(this);
    while (self) {
        TBekleyenPaket p;
        {
            // Held only while one packet is taken out, so the reader can go on queueing while the
            // handler runs.
            std::lock_guard lock(m_deliveryLock);
            if (m_deliveryQueue.empty())
                break;
            p = std::move(m_deliveryQueue.front());
            m_deliveryQueue.pop_front();
        }
        // Packets of a connection that has ended meanwhile are dropped.
        if (p.generation == m_generation.load())
            deliverPacket(p.code, std::move(p.stream), p.reader);
    }
}

void TDMTcpClient::deliverPacket(uint8_t code, TStreamPtr stream, std::thread::id th)
{
    if (m_kapaniyorum.load())
        return;
    // The owner pointer is copied under the lock and called without it, so a handler may call back
    // into this object without blocking on m_callbackLock.
    ITasimaSahibi *sahip = nullptr;
    {
        std::lock_guard lock(m_callbackLock);
        sahip = m_sahip;
    }
    if (!sahip)
        return;
    try {
        sahip->TasimaPaketiGeldi(code, std::move(stream), Tur, IDStr, th);
    } catch (const std::exception &e) {
        // a failing packet handler does not end the connection
        qCWarningSinirliIle(lcProtocol, m_paketUyarisi) << "Packet" << Qt::hex << int(code) << "failed:" << e.what();
    } catch (...) {
        qCWarningSinirliIle(lcProtocol, m_paketUyarisi)
            << "Packet" << Qt::hex << int(code) << "failed with an unknown error";
    }
}

void TDMTcpClient::BenBurdayimTimerTimer()
{
    if (pingYok)
        return;
    auto ping = makeStream();
    ping->writeU8(PingPaketi);
    // The ping takes the normal way through the queue, so it is framed and enciphered like other
    // payloads and dropped if there is no sender.
    Gonder(ping);
    try {
        std::shared_ptr<TClientThread> reader;
        {
            std::lock_guard lock(m_threadsLock);
            reader = ClientThread;
        }
        // The reader tests for silence only while it waits for a frame to begin. This second test,
        // from the timer, also covers a reader held up in a body or in a packet handler.
        if (reader && reader->getZamanFark() > m_sureler.sessizlikMs) {
            {
                std::lock_guard lock(m_threadsLock);
                BitisNedeniKoy(m_nedenYeri, TBitisNedeni::Sessizlik);
            }
            startDisconnectTimerNow();
        }
    } catch (const std::exception &e) {
        qCWarningSinirli(lcProtocol) << "The silence check failed:" << e.what();
    }
}

void TDMTcpClient::koparttimerTimer()
{
    koparttimer->stop();
    okuGonderThreadUcur(true, false);
}

// Ends the connection in a fixed order: cause, flags, socket shutdown, joins, close, new
// generation, new key and finally the event. It stops timers and joins threads, so it belongs on
// this object's thread. After a call with setUcurdum, later calls do nothing.
void TDMTcpClient::okuGonderThreadUcur(bool ekranabildir, bool setUcurdum)
{
    if (thleriUcurdum)
        return;
    if (setUcurdum)
        thleriUcurdum = true;
    BenburdayimTimerDurdur();
    // A disconnect that was pending for this connection is carried out here and now; left
    // running, it would tear down the next connection.
    koparttimer->stop();

    std::shared_ptr<TClientThread> reader;
    std::shared_ptr<TGonderThread> sender;
    TBitisNedeni neden = TBitisNedeni::Yok;
    {
        std::lock_guard lock(m_threadsLock);
        reader = ClientThread;
        // Local copies keep both thread objects alive after the members are cleared, and let the
        // joins run without m_threadsLock.
        sender = GonderThread;
        // The cause is taken before the teardown, whose own shutdown fails the threads' reads;
        // the next connection notes its own.
        neden = TBitisNedeni(m_nedenYeri->load());
        if (reader || sender)
            m_nedenYeri = std::make_shared<std::atomic<uint8_t>>(0);
    }
    if (reader || sender)
        qCInfo(lcProtocol).noquote() << "The" << m_baglantiAdi << "connection ended:"
                                     << BitisNedeniMetni(neden, m_sureler.sessizlikMs);
    if (reader) {
        // Set before the socket is shut down, so that the failing reads and writes do not ask for
        // another disconnect.
        reader->koparttimercagirma.store(true);
        reader->mydisconnect.store(true);
    }
    if (sender)
        sender->koparttimercagirma.store(true);

    try {
        m_socket.setReadTimeout(m_sureler.kapanisOkumaMs);
        // Wakes a thread blocked in a read or a write; the descriptor is freed after the joins.
        m_socket.shutdownBoth();
    } catch (const std::exception &e) {
        qCDebug(lcProtocol) << "Shutting the socket down failed:" << e.what();
    }

    try {
        if (reader) {
            reader->Terminate();
            // The join happens without m_threadsLock: a packet handler on the reader thread may be
            // inside Gonder and need that lock to finish.
            reader->WaitFor();
            std::lock_guard lock(m_threadsLock);
            ClientThread.reset();
        }
        reader.reset();
        if (sender) {
            sender->mydisconnect.store(true);
            {
                std::lock_guard lock(m_threadsLock);
                // The sender is removed from the member before it is joined, so from here on
                // Gonder drops payloads instead of queueing them on a stopping thread.
                GonderThread.reset();
            }
            sender->Terminate();
            sender->WaitFor();
        }
        sender.reset();
    } catch (const std::exception &e) {
        qCWarning(lcProtocol) << "Stopping the connection's threads failed:" << e.what();
    }

    {
        // A direct unenciphered write may still be running on another thread; the lock lets it
        // finish before the descriptor is closed.
        std::lock_guard lock(GonderKritik);
        m_socket.close();
    }
    // Whatever the old threads still asked for is void from here on.
    m_generation.fetch_add(1);
    {
        std::lock_guard lock(m_deliveryLock);
        // Packets the old reader queued but nobody has taken are released here instead of staying
        // until the next wake.
        m_deliveryQueue.clear();
    }
    // The next key is made now, so GetAesStr already returns the text of the coming connection
    // when the event below is raised. Fixed key texts are left alone.
    if (m_keyUsed && OkuAesStr.isEmpty()) {
        makeKeys();
        m_keyUsed = false;
    }

    // The event comes last, when threads, socket and key have been reset, so a handler that
    // connects again at once finds an idle transport. It is also raised when no thread was
    // running.
    if (ekranabildir && !m_kapaniyorum.load()) {
        ITasimaSahibi *sahip = nullptr;
        {
            std::lock_guard lock(m_callbackLock);
            sahip = m_sahip;
        }
        if (sahip)
            sahip->TasimaEkranOlayi(disconEkranisleriNo, QString::number(Tur), IDStr, QString(), QString(), QString());
    }
}

void TDMTcpClient::destroyProc()
{
    // The owner is detached before the joins, so no new packet or event reaches it. A handler
    // already running on the reader thread still uses the owner, which must therefore stay alive
    // until this call returns.
    destroyProcCagrildi = true;
    m_kapaniyorum.store(true);
    {
        std::lock_guard lock(m_callbackLock);
        m_sahip = nullptr;
    }
    okuGonderThreadUcur(false, true);
}
