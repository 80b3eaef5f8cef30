/*
 * Takes the messenger from an address to a running chat session, and back down again. An address
 * attempt fetches the chat server's host and port on its own thread, adresAlindi starts a chat
 * attempt with them, and sohbetBaglandi then starts the transport on the main thread. From there
 * packets flow from the reader thread through EnqueueReceivedPacket into a locked queue, which
 * GorevTimerTimer empties into the owner. Connect threads report by queued calls that carry an
 * attempt number, and a number no longer in BaglanThler is ignored. Once destroyProcCagrildi is
 * set, the entry points and the queued reports return without reaching the owner.
 */
#include "messenger/BaglantiYonetici.h"

#include "common/IpliklerArasiCagri.h"
#include "messenger/MessengerLog.h"
#include "protocol/WireEncoding.h"

#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>

#include <chrono>

#include <utility>

// ---------------------------------------------------------------- TBaglanThread

TBaglanThread::TBaglanThread(TDMBaglantiYonetici &yonetici, uint64_t no, bool adresAlan, QString host, uint16_t port,
                             TcpSocket *client)
    : m_yonetici(yonetici), m_no(no), m_adresAlan(adresAlan), m_host(std::move(host)), m_port(port), m_client(client)
{
    // An address attempt owns the socket it uses, so the socket dies with the attempt. A chat
    // attempt borrows the transport's socket instead, because the connection must live on after
    // the attempt is freed.
    if (m_adresAlan) {
        m_adresSoketi = std::make_unique<TcpSocket>();
        m_client = m_adresSoketi.get();
    }
}

// Execute reads this object's members, so the thread must have ended before they go. Destroying a
// std::thread that is still joinable would also end the whole program.
TBaglanThread::~TBaglanThread()
{
    Terminate();
    WaitFor();
}

void TBaglanThread::Start()
{
    m_thread = std::thread([this] { Execute(); });
}

void TBaglanThread::Terminate()
{
    // The flag is set before the socket is shut: the read or connect that this wakes then finds
    // the stop already asked for, and Execute reports no failure.
    m_durdur.store(true);
    // Only the address phase's own socket is shut here; the chat phase's connect watches the stop
    // flag, and the transport's socket belongs to the transport.
    if (m_adresSoketi)
        m_adresSoketi->shutdownBoth();
}

// The joinable test makes repeated calls harmless, and they do happen: threadBitti waits and then
// erases the attempt, whose destructor waits again.
void TBaglanThread::WaitFor()
{
    if (m_thread.joinable())
        m_thread.join();
}

// The queued call may run after this attempt was freed, so it carries the module's pointer and the
// number by value, never this.
void TBaglanThread::bildir(uint8_t islemNo)
{
    TDMBaglantiYonetici *y = &m_yonetici;
    QMetaObject::invokeMethod(
        y, TIpliklerArasiCagri([y, no = m_no, islemNo] { y->durumBildir(no, islemNo); }), Qt::QueuedConnection);
}

// Thread body. No exception of the connect or the exchange may leave it, since that would end the
// program; each one becomes a log line and, unless a stop was asked for, a status report. Both
// phases and both outcomes end in the same last two steps, which let the main thread free the
// attempt.
void TBaglanThread::Execute()
{
    TDMBaglantiYonetici *y = &m_yonetici;
    const TMessengerSureleri &s = y->Sureler();
    bildir(Baglaniyor);
    bool bagli = false;
    try {
        if (m_adresAlan)
            m_client->setReadTimeout(s.adresOkumaMs);
        m_client->connectToHost(m_host, m_port, s.baglanmaMs, [this] { return m_durdur.load(); });
        // The connect can succeed just as a stop is asked for. It then counts as not connected,
        // and the test below keeps it silent, so a cancelled attempt never looks like a failed
        // one.
        bagli = !m_durdur.load();
    } catch (const std::exception &e) {
        qCInfo(lcMessenger) << (m_adresAlan ? "The messenger address server" : "The messenger chat server")
                            << "could not be reached:" << e.what();
    }
    if (!bagli) {
        if (!m_durdur.load())
            bildir(Baglanamadi);
    } else if (!m_adresAlan) {
        // The first packet and the transport's threads are the main thread's work.
        QMetaObject::invokeMethod(y, TIpliklerArasiCagri([y, no = m_no] { y->sohbetBaglandi(no); }),
                                  Qt::QueuedConnection);
    } else {
        bildir(Baglandi);
        try {
            // The three reads below must follow the order on the wire. A time-out or a closed
            // socket in any of them raises, and is reported as a lost connection rather than as a
            // failed connect, because Baglandi was already sent.
            m_client->writeU8(0xFE);
            m_client->readU8(); // its meaning is the server's; not used
            const QString host = ReadSocketByteLengthString(*m_client);
            const int32_t port = m_client->readI32();
            QMetaObject::invokeMethod(
                y, TIpliklerArasiCagri([y, no = m_no, host, port] { y->adresAlindi(no, host, port); }),
                Qt::QueuedConnection);
        } catch (const std::exception &e) {
            qCInfo(lcMessenger) << "The messenger address exchange failed:" << e.what();
            if (!m_durdur.load())
                bildir(BaglantiKoptu);
        }
        // The address socket serves one exchange only and is shut whether that worked or not.
        m_client->shutdownBoth();
    }
    // Set before the last queued call, so either threadBitti or the reaping timer may free the
    // attempt, whichever runs first. Both join the thread, so this last call is finished before
    // the object goes.
    m_beniYokEt.store(true);
    QMetaObject::invokeMethod(y, TIpliklerArasiCagri([y, no = m_no] { y->threadBitti(no); }), Qt::QueuedConnection);
}

// ---------------------------------------------------------------- TDMBaglantiYonetici

TDMBaglantiYonetici::TDMBaglantiYonetici(IBaglantiOlaylari &olaylar, TMessengerSureleri sureler, QObject *parent)
    : QObject(parent), m_olaylar(olaylar), m_sureler(std::move(sureler))
{
    // One transport serves every chat connection of this module; startThread stops its threads
    // before the socket is connected again. Its events and packets come back through
    // m_tasimaSahibi.
    m_tcp = std::make_unique<TDMTcpClient>(
        nullptr, /*synckullan*/ false, /*okuthreadstreamfree*/ false, &m_tasimaSahibi,
        /*gonderThreadSleep*/ 10, /*paketNoYazicakMi*/ false, /*paketboyword*/ true, /*PingPaketi*/ 0, /*Tur*/ 1,
        QString(), QString(), QString(), /*disconEkranisleriNo*/ 0, /*pingYok*/ true, 8000, m_sureler.tasima);
    m_tcp->BaglantiAdiKoy(QStringLiteral("messenger"));

    GorevTimer = new TKesinTimer(this);
    GorevTimer->setInterval(m_sureler.gorevMs);
    connect(GorevTimer, &QTimer::timeout, this, &TDMBaglantiYonetici::GorevTimerTimer);
    GorevTimer->start();

    // Single shot: one call of BaglantiyiUcur gives one drop. The interval set here is replaced on
    // each of those calls.
    baglantiUcurTimer = new TKesinTimer(this);
    baglantiUcurTimer->setSingleShot(true);
    baglantiUcurTimer->setInterval(1);
    connect(baglantiUcurTimer, &QTimer::timeout, this, &TDMBaglantiYonetici::baglantiUcurTimerTimer);

    BaglanThYokEtTimer = new TKesinTimer(this);
    BaglanThYokEtTimer->setInterval(m_sureler.yokEtMs);
    connect(BaglanThYokEtTimer, &QTimer::timeout, this, &TDMBaglantiYonetici::BaglanThYokEtTimerTimer);
    BaglanThYokEtTimer->start();
}

TDMBaglantiYonetici::~TDMBaglantiYonetici()
{
    if (!destroyProcCagrildi)
        destroyProc();
}

// Common start of both phases. The chat phase first puts the shared transport to rest; the address
// phase leaves a running chat connection alone.
void TDMBaglantiYonetici::startThread(bool adresAlan, const QString &ip, uint16_t port)
{
    if (destroyProcCagrildi)
        return;
    if (!adresAlan) {
        // The threads of an earlier connection stop quietly before the socket is reused.
        m_tcp->okuGonderThreadUcur(false, false);
        m_bagli = false;
    }
    // The number is raised before use, so the first attempt is 1 and no later one gets a number
    // twice.
    auto th = std::make_unique<TBaglanThread>(*this, ++m_sonNo, adresAlan, ip, port,
                                              adresAlan ? nullptr : &m_tcp->TcpClient());
    // The raw pointer stays good after the move: the vector may shift its unique_ptrs as it grows,
    // but not the attempt they point to.
    TBaglanThread *p = th.get();
    BaglanThler.push_back(std::move(th));
    p->Start();
}

void TDMBaglantiYonetici::AdresAlanServeraBaglan(const QString &ip, uint16_t port) { startThread(true, ip, port); }

void TDMBaglantiYonetici::NormalServeraBaglan(const QString &ip, uint16_t port) { startThread(false, ip, port); }

void TDMBaglantiYonetici::Gonder(TStreamPtr stream)
{
    if (destroyProcCagrildi || !stream)
        return;
    // Without a sender the transport drops the stream unsent.
    m_tcp->Gonder(std::move(stream));
}

int TDMBaglantiYonetici::GetGonderKuyrukAdet() const { return m_tcp->getGonderKuyrukAdet(); }

QString TDMBaglantiYonetici::getAes() const { return m_tcp->GetAesStr(); }

int TDMBaglantiYonetici::BekleyenPaketAdet() const
{
    // The reader thread appends to the same deque, so even reading its size needs the lock.
    std::lock_guard lock(m_gorevKilidi);
    return int(GorevList.size());
}

int TDMBaglantiYonetici::BaglanThreadAdet() const { return int(BaglanThler.size()); }

// A second call restarts the wait: 500 followed at once by 100 drops the line after about 100 ms.
// Even with 0 the drop runs from the timer, not inside the caller, which may be in the middle of
// handling a packet. Negative values count as 0.
void TDMBaglantiYonetici::BaglantiyiUcur(int interval)
{
    if (destroyProcCagrildi)
        return;
    baglantiUcurTimer->stop();
    baglantiUcurTimer->setInterval(std::max(0, interval));
    baglantiUcurTimer->start();
}

TBaglanThread *TDMBaglantiYonetici::bul(uint64_t no) const
{
    for (const auto &t : BaglanThler)
        if (t->No() == no)
            return t.get();
    return nullptr;
}

void TDMBaglantiYonetici::durumBildir(uint64_t no, uint8_t islemNo)
{
    if (destroyProcCagrildi)
        return;
    TBaglanThread *th = bul(no);
    if (!th)
        return;
    const bool adresAlan = th->adresAlan();
    switch (islemNo) {
    case TBaglanThread::Baglaniyor: m_olaylar.EkrBaglanmayaBasliyor(adresAlan); break;
    case TBaglanThread::Baglanamadi: m_olaylar.EkrBaglanamadiProc(adresAlan); break;
    case TBaglanThread::BaglantiKoptu: m_olaylar.EkrBaglantiKoptuProc(adresAlan); break;
    case TBaglanThread::Baglandi: m_olaylar.EkrBaglandiProc(adresAlan); break;
    default: qCWarning(lcMessenger) << "A connect thread reported an unknown step:" << int(islemNo); break;
    }
}

// Ends the address phase by starting the chat phase. The address attempt may still be in the list
// at that time; its own threadBitti removes it.
void TDMBaglantiYonetici::adresAlindi(uint64_t no, const QString &host, int32_t port)
{
    if (destroyProcCagrildi || !bul(no))
        return;
    if (host.isEmpty())
        return; // nothing further; the status keeps its last text
    // Checked while the value is still 32 bits wide: cast to uint16_t, 65537 would turn into port
    // 1 and pass unnoticed.
    if (port < 1 || port > 65535) {
        qCWarning(lcMessenger) << "The messenger address server named a port out of range:" << port;
        m_olaylar.EkrBaglantiKoptuProc(true);
        return;
    }
    NormalServeraBaglan(host, uint16_t(port));
}

void TDMBaglantiYonetici::sohbetBaglandi(uint64_t no)
{
    if (destroyProcCagrildi || !bul(no))
        return;
    m_olaylar.EkrBaglandiProc(false);
    // The owner's handler may have called destroyProc, after which the transport must not be
    // started.
    if (destroyProcCagrildi)
        return;
    try {
        // The key announcement goes out raw, before the sender exists, so nothing comes before it.
        const QString anahtar = getAes();
        if (TStreamPtr ilk = m_olaylar.IlkPaket(anahtar))
            m_tcp->TcpClient().writeStream(*ilk);
        m_tcp->gonderThreadOlustur();
        m_tcp->okuThreadOlustur();
        // The server was told the key read above. If the transport now holds another one, the two
        // sides could not read each other, so the start is given up through the same path as a
        // failed write.
        if (getAes() != anahtar)
            throw std::runtime_error("the session key changed while the connection started");
        m_bagli = true;
    } catch (const std::exception &e) {
        qCWarning(lcMessenger) << "Starting the messenger session failed:" << e.what();
        // The threads are stopped before the queue is emptied, so the packets they already read go
        // with it. The owner hears of the loss last, when the module is ready for a new attempt.
        m_tcp->okuGonderThreadUcur(false, false);
        m_bagli = false;
        ClearPacketQueue();
        if (!destroyProcCagrildi)
            m_olaylar.EkrBaglantiKoptuProc(false);
    }
}

void TDMBaglantiYonetici::threadBitti(uint64_t no)
{
    for (auto it = BaglanThler.begin(); it != BaglanThler.end(); ++it) {
        if ((*it)->No() == no) {
            (*it)->WaitFor();
            BaglanThler.erase(it);
            return;
        }
    }
}

// Sweeps up attempts that have marked themselves finished. The mark is set at the very end of
// Execute, so the join is short; attempts still at work are passed over and never waited for.
void TDMBaglantiYonetici::BaglanThYokEtTimerTimer()
{
    for (auto it = BaglanThler.begin(); it != BaglanThler.end();) {
        if ((*it)->getBeniYokEt()) {
            (*it)->WaitFor();
            it = BaglanThler.erase(it);
        } else {
            ++it;
        }
    }
}

// Two passes: every thread is told to stop before the first wait, so the waits overlap instead of
// adding up.
void TDMBaglantiYonetici::WaitAndFreeConnectThreads()
{
    // The threads report only by queued calls, so waiting here cannot block them.
    for (auto &t : BaglanThler)
        t->Terminate();
    for (auto &t : BaglanThler)
        t->WaitFor();
    BaglanThler.clear();
}

// The lock covers only the queue itself. What has to follow, a wake or a drop, is noted in two
// flags and done after the lock is released.
void TDMBaglantiYonetici::EnqueueReceivedPacket(uint8_t kod, TStreamPtr stream)
{
    if (!stream)
        return;
    bool tasti = false;
    bool uyandir = false;
    {
        std::lock_guard lock(m_gorevKilidi);
        // With the default limit, the packet that finds 19999 waiting is still taken; one that
        // finds 20000 is discarded and leads to the drop.
        if (GorevList.size() >= m_sureler.enFazlaKuyruk) {
            tasti = true;
        } else {
            uyandir = GorevList.empty();
            GorevList.push_back(TKuyrukGorev{std::move(stream), kod});
        }
    }
    // The drain sleeps while the queue is empty; the first packet of a burst wakes it.
    if (uyandir) {
        // A QTimer may be started only from its own thread, so the wake is queued. No packet can
        // be missed: the drain finds the queue empty and stops its timer under the same lock, so a
        // packet comes either before that and is seen, or after it and posts a wake.
        QMetaObject::invokeMethod(this, TIpliklerArasiCagri([this] {
                                      if (!destroyProcCagrildi && !GorevTimer->isActive())
                                          GorevTimer->start();
                                  }),
                                  Qt::QueuedConnection);
    }
    // The exchange lets only the first overflow through, so a flood gives one log line and one
    // drop. ClearPacketQueue arms it again.
    if (tasti && !m_tasma.exchange(true)) {
        qCWarning(lcMessenger) << "The messenger's packet queue is full; the connection is dropped";
        m_tcp->BitisNedeniNotEt(TBitisNedeni::KuyrukDolu);
        QMetaObject::invokeMethod(this, TIpliklerArasiCagri([this] { BaglantiyiUcur(0); }), Qt::QueuedConnection);
    }
}

void TDMBaglantiYonetici::GorevTimerTimer()
{
    // A handler may delete this module while it runs. The loop therefore tests self before it
    // touches a member again.
    const QPointer<TDMBaglantiYonetici> self(this);
    const auto simdi = [this]() -> int64_t {
        if (m_sureler.saat)
            return m_sureler.saat();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // The first piece of work in a tick runs whatever the clock says, so each tick moves on. With
    // a slice of 5 ms, another packet is taken at 4 ms but not at 5; with 0 the tick ends after
    // the first.
    const int64_t bas = simdi();
    bool ilk = true;
    while (self && !destroyProcCagrildi) {
        // What the last packet left for later turns goes first, one share a turn (the window's
        // events run between); no later packet is taken before it is done.
        if (m_olaylar.YarimKalanIsVar()) {
            // A share runs only as the first work of a tick. If a packet just handled left some,
            // or one share was not enough, the tick ends here; if the share finished it, packets
            // may follow in the same tick.
            if (!ilk)
                break;
            ilk = false;
            try {
                m_olaylar.YarimKalanIsiSurdur();
            } catch (const std::exception &e) {
                qCInfo(lcMessenger) << "The rest of a messenger packet was dropped:" << e.what();
            }
            continue;
        }
        TKuyrukGorev g;
        {
            // The packet is moved out under the lock and handled after it is released, so a slow
            // handler does not hold up the reader thread.
            std::lock_guard lock(m_gorevKilidi);
            if (GorevList.empty()) {
                // Nothing left: no tick until a packet comes (the reader's wake starts it again).
                GorevTimer->stop();
                break;
            }
            // The slice is used up: the rest on the next tick, after the window's own events.
            if (!ilk && simdi() - bas >= m_sureler.gorevDilimiMs)
                break;
            ilk = false;
            g = std::move(GorevList.front());
            GorevList.pop_front();
        }
        try {
            m_olaylar.PaketIsle(g.IlkByte, *g.stream);
        } catch (const std::exception &e) {
            // A packet shorter than its fields: dropped, the next one is handled.
            qCInfo(lcMessenger) << "Messenger packet" << int(g.IlkByte) << "dropped:" << e.what();
        }
    }
}

void TDMBaglantiYonetici::ClearPacketQueue()
{
    std::lock_guard lock(m_gorevKilidi);
    GorevList.clear();
    // Arms the overflow report again, so that a later connection can raise its own.
    m_tasma.store(false);
}

void TDMBaglantiYonetici::baglantiUcurTimerTimer()
{
    baglantiUcurTimer->stop();
    baglantiUcurTimer->setInterval(1);
    // A chat attempt under way works on the transport's socket, so the connect threads end before
    // the transport is asked what it is running.
    WaitAndFreeConnectThreads();
    if (m_tcp->HasReaderThread() || m_tcp->HasSenderThread()) {
        m_tcp->BaglantiyiUcur(); // raises event 0 when it has stopped its threads
    } else {
        // No line to drop (a connect was under way): reported as lost all the same.
        OnTransportEvent(0);
    }
}

void TDMBaglantiYonetici::TasimaEkranOlayi(uint8_t islemNo, const QString &, const QString &, const QString &,
                                           const QString &, const QString &)
{
    OnTransportEvent(islemNo);
}

void TDMBaglantiYonetici::TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t, const QString &,
                                            std::thread::id)
{
    EnqueueReceivedPacket(paketBasi, std::move(stream));
}

// Only event 0, the loss of the line, matters here. A drop still pending is cancelled, or it would
// hit the next connection, and the queue is emptied first so that no packet of the old line
// follows the report of its loss.
void TDMBaglantiYonetici::OnTransportEvent(uint8_t kod)
{
    if (kod != 0 || destroyProcCagrildi)
        return;
    baglantiUcurTimer->stop();
    ClearPacketQueue();
    m_bagli = false;
    m_olaylar.EkrBaglantiKoptuProc(false);
}

void TDMBaglantiYonetici::destroyProc()
{
    if (destroyProcCagrildi)
        return;
    // Set first: everything that the steps below release, and every call already queued, then
    // finds the module closed. The connect threads must end before the transport does, since a
    // chat attempt uses its socket.
    destroyProcCagrildi = true;
    baglantiUcurTimer->stop();
    BaglanThYokEtTimer->stop();
    WaitAndFreeConnectThreads();
    GorevTimer->stop();
    ClearPacketQueue();
    m_tcp->destroyProc();
    m_bagli = false;
}
