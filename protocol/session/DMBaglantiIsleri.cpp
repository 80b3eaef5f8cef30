#include "protocol/session/DMBaglantiIsleri.h"

#include "common/UyariSiniri.h"
#include "common/IpliklerArasiCagri.h"
#include "protocol/ProtocolLog.h"
#include "protocol/Scramblers.h"
#include "protocol/TableReaders.h"
#include "common/ServiceConfig.h"
#include "protocol/session/RoomTrafficRegistration.h"
#include "protocol/session/TableTrafficRegistration.h"
#include "protocol/WireEncoding.h"

#include <QMetaObject>
#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>

#include <chrono>
#include <stdexcept>

namespace {

constexpr uint8_t kKeepAlive = 0xBC;
constexpr uint8_t kChallengeCode = 0x54;
constexpr uint8_t kChallengeAnswerCode = 0x55;

QTimer *yeniTimer(QObject *owner, int ms, bool singleShot)
{
    auto *t = new TKesinTimer(owner);
    t->setInterval(ms);
    t->setSingleShot(singleShot);
    return t;
}

} // namespace

TDMBaglantiIsleri::TDMBaglantiIsleri(QObject *AOwner, TOyunNo oyunNo_, TPlatForm MyPlatForm_,
                                     TOturumBaglari baglar, int gonderThreadSleep,
                                     TOturumAyarlari ayarlar)
    : QObject(AOwner),
      oyunNo(oyunNo_),
      MyPlatForm(MyPlatForm_),
      m_ayarlar(std::move(ayarlar)),
      m_baglar(baglar),
      m_dagitici(oyunNo_),
      GorevList(m_ayarlar.gorevSiniri, m_ayarlar.gorevBaytSiniri),
      m_baglantiGorevleri(m_ayarlar.baglantiGorevSiniri, m_ayarlar.gorevBaytSiniri)
{
    NickpuanDefaultYap();
    RegisterRoomTrafficHandlers(m_dagitici);
    RegisterTableTrafficHandlers(m_dagitici);
    m_masaSohbetGirdisi = GirdiIndeksi("HandleTableChat");
    const THandshakeCodes kodlar = GetHandshakeCodes(oyunNo);
    PAEsKeyBildir2 = kodlar.keyAnnouncementCode;
    DostBaglanti = kodlar.connectionKindByte;

    // The room-and-game profile of the transport: numbered frames, 4-byte lengths, keep-alive
    // 0xBC every 8000 ms, disconnect event 4, packets handed over on the reader thread.
    m_tcp = std::make_unique<TDMTcpClient>(
        nullptr, false, false, &m_tasimaSahibi, gonderThreadSleep, true, false, kKeepAlive, 1, QString(), QString(), QString(),
        4, false, 8000, m_ayarlar.tasima);
    m_tcp->BaglantiAdiKoy(QStringLiteral("game"));

    IEventOkuyucu *olaylar = &m_baglar.olaylar;
    m_nickListesi = m_baglar.kaynaklar.NickListesiOlustur(
        this,
        [olaylar](uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                  const QString &e) { olaylar->EkranIsleri(n, a, b, c, d, e); },
        oyunNo, MyPlatForm, false);

    AlinanIPyebaglan = yeniTimer(this, m_ayarlar.alinanIPyebaglanMs, true);
    baglantiUcurTimer = yeniTimer(this, m_ayarlar.baglantiUcurMs, true);
    koparttimer2 = yeniTimer(this, m_ayarlar.koparttimer2Ms, true);
    waittimer2 = yeniTimer(this, m_ayarlar.waittimer2Ms, true);
    serverlarAlindiTimer = yeniTimer(this, m_ayarlar.serverlarAlindiMs, true);
    ArkaPlanTimer = yeniTimer(this, m_ayarlar.arkaPlanMs, true);
    connect(AlinanIPyebaglan, &QTimer::timeout, this, &TDMBaglantiIsleri::AlinanIPyebaglanTimer);
    connect(baglantiUcurTimer, &QTimer::timeout, this, &TDMBaglantiIsleri::baglantiUcurTimerTimer);
    connect(koparttimer2, &QTimer::timeout, this, &TDMBaglantiIsleri::koparttimer2Timer);
    connect(waittimer2, &QTimer::timeout, this, &TDMBaglantiIsleri::waittimer2Timer);
    connect(serverlarAlindiTimer, &QTimer::timeout, this, &TDMBaglantiIsleri::serverlarAlindiTimerTimer);
    connect(ArkaPlanTimer, &QTimer::timeout, this, &TDMBaglantiIsleri::ArkaPlanTimerTimer);
}

TDMBaglantiIsleri::~TDMBaglantiIsleri()
{
    Kapaniyorum.store(true);
    ArkaPlanTimer->stop();
    StopAddressThread();
    baglanmayiDurdur();
    m_tcp->destroyProc();
    m_tcp.reset();
    m_nickListesi.reset();
    {
        std::lock_guard lock(m_gorevKritik);
        GorevList.Temizle();
        m_baglantiGorevleri.Temizle();
    }
    {
        std::lock_guard lock(m_arkaPlanKritik);
        ArkaPlanList.clear();
    }
    MasaYuzeyi = nullptr;
}

int64_t TDMBaglantiIsleri::Simdi() const
{
    if (m_ayarlar.saat)
        return m_ayarlar.saat();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TDMBaglantiIsleri::anaIpligeGonder(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, TIpliklerArasiCagri(std::move(fn)), Qt::QueuedConnection);
}

void TDMBaglantiIsleri::EkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                   const QString &str4, const QString &str5)
{
    m_baglar.olaylar.EkranIsleri(islemNo, str1, str2, str3, str4, str5);
}

QString TDMBaglantiIsleri::UiText(int n) const
{
    return m_baglar.kaynaklar.UiText(n);
}

// ---- Going online ----

std::array<TAdresHedefi, 3> TDMBaglantiIsleri::adresHostlari() const
{
    if (m_ayarlar.adresHostlari)
        return *m_ayarlar.adresHostlari;
    auto port = [this](bool ana) {
        int katalog = 0;
        GetGamePort(ana, oyunNo, katalog);
        const int p = ServiceConfig::addressPort(katalog);
        return uint16_t(p >= 1 && p <= 65535 ? p : 0);
    };
    return {TAdresHedefi{ServiceConfig::addressHost(), port(true)},
            TAdresHedefi{ServiceConfig::backupAddressHost(), port(false)},
            TAdresHedefi{ServiceConfig::webHost(), port(false)}};
}

void TDMBaglantiIsleri::BaglantiBaslangic()
{
    const bool adresSunucusu = UsesAddressServer(oyunNo);
    if (adresSunucusu)
        StopAddressThread();
    // The old connection goes first and quietly, so that a late error of its reader, or a drop
    // asked of it and still waiting for its timer, cannot drop the new one.
    baglantiUcurTimer->stop();
    baglanmayiDurdur();
    m_tcp->okuGonderThreadUcur(false, false);
    if (adresSunucusu) {
        ConnectAddressServer(1);
        return;
    }
    QString host;
    int port = 0;
    if (GetFixedGameHost(oyunNo, host, port))
        oyunSoketiniAyarla(host, port);
    ConnectAndHandshake();
}

void TDMBaglantiIsleri::BuServerSecildiBaglan(const QString &Host, int port)
{
    baglantiUcurTimer->stop(); // a drop asked of the old connection is not the new one's
    oyunSoketiniAyarla(Host, port);
    ConnectAndHandshake();
}

void TDMBaglantiIsleri::oyunSoketiniAyarla(const QString &host, int port)
{
    TcpSocket &s = m_tcp->TcpClient();
    // The name is looked up by the connect worker (IPv6 addresses only when asked for), never
    // here on the main thread.
    s.setHost(host);
    if (ipV6Mi)
        s.setIPVersion(TcpSocket::IPVersion::IPv6);
    // A port outside the valid range fails the connect.
    s.setPort(uint16_t(port >= 1 && port <= 65535 ? port : 0));
}

void TDMBaglantiIsleri::ConnectAddressServer(uint8_t attempt)
{
    StopAddressThread();
    const uint64_t nesil = m_anaNesil.load();
    auto guncel = [this, nesil] { return m_anaNesil.load() == nesil; };

    TAnaClientThread::Olaylar o;
    // A try that started is reported even when a newer exchange replaced it meanwhile: the
    // events keep the order in which the tries began.
    o.Deneniyor = [this](uint8_t deneme) {
        anaIpligeGonder([this, deneme] { EkranOlayi(1, deneme > 1 ? QString::number(deneme) : QString()); });
    };
    o.AnaBaglantiBildirimi = [this](bool b) { clientanaondiscon.store(b); };
    o.HostlarTukendi = [this, guncel] {
        anaIpligeGonder([this, guncel] {
            if (guncel() && !Kapaniyorum.load())
                EkranOlayi(3, QStringLiteral("1"));
        });
    };
    o.ServerBilgiProc = [this](const TServerlarBilgi &l) { StoreServerList(l); };
    o.ServerlarAlindi = [this, guncel] {
        anaIpligeGonder([this, guncel] {
            if (guncel())
                serverlarAlindiTimer->start();
        });
    };
    o.AdresAlindi = [this, guncel] {
        anaIpligeGonder([this, guncel] {
            if (guncel())
                AlinanIPyebaglan->start();
        });
    };
    o.Bitti = [this, guncel](bool listeOkundu) {
        anaIpligeGonder([this, guncel, listeOkundu] {
            if (!guncel())
                return;
            if (listeOkundu) {
                koparttimer2->start();
            } else if (AnaClientThread) {
                // No host answered: there is nothing to clean up after, only the worker to free.
                AnaClientThread->WaitFor();
                AnaClientThread.reset();
            }
        });
    };
    AnaClientThread = std::make_unique<TAnaClientThread>(oyunNo, adresHostlari(), clientana, m_tcp->TcpClient(),
                                                         ipV6Mi, m_ayarlar.anaBaglanmaMs, m_ayarlar.anaOkumaMs,
                                                         std::move(o), attempt);
    AnaClientThread->Start();
}

void TDMBaglantiIsleri::StopAddressThread()
{
    // Whatever the old worker still queued is void from here on.
    m_anaNesil.fetch_add(1);
    koparttimer2->stop();
    waittimer2->stop();
    if (AnaClientThread) {
        try {
            AnaClientThread->Terminate();
            AnaClientThread->WaitFor();
        } catch (const std::exception &e) {
            qCWarning(lcProtocol) << "Stopping the address worker failed:" << e.what();
        }
        AnaClientThread.reset();
    }
    try {
        clientana.close();
    } catch (const std::exception &e) {
        qCDebug(lcProtocol) << "Closing the address socket failed:" << e.what();
    }
}

void TDMBaglantiIsleri::StoreServerList(const TServerlarBilgi &SBilgi)
{
    std::lock_guard lock(SbKritik);
    ServerlarBilgi = SBilgi;
}

TServerlarBilgi TDMBaglantiIsleri::GetServerlarBilgi() const
{
    std::lock_guard lock(SbKritik);
    return ServerlarBilgi;
}

QString TDMBaglantiIsleri::GetServerOdaIsmicaption(uint8_t tur) const
{
    if (tur == 1)
        return Serverismicaption;
    if (tur == 2)
        return Odaismicaption;
    return QString();
}

void TDMBaglantiIsleri::AlinanIPyebaglanTimer()
{
    AlinanIPyebaglan->stop();
    if (!Kapaniyorum.load())
        ConnectAndHandshake();
}

void TDMBaglantiIsleri::koparttimer2Timer()
{
    koparttimer2->stop();
    // The worker has ended (it started this timer as its last step), so the socket is free.
    if (clientana.connected()) {
        try {
            clientana.close();
        } catch (const std::exception &e) {
            qCDebug(lcProtocol) << "Closing the address socket failed:" << e.what();
        }
        clientanaDisconnected();
    } else if (!Kapaniyorum.load()) {
        clientanaDisconnected();
    }
}

void TDMBaglantiIsleri::clientanaDisconnected()
{
    if (clientanaondiscon.load())
        waittimer2->start();
}

void TDMBaglantiIsleri::waittimer2Timer()
{
    waittimer2->stop();
    bool hata = false;
    if (AnaClientThread) {
        try {
            hata = AnaClientThread->hataolustu();
            AnaClientThread->Terminate();
            AnaClientThread->WaitFor();
        } catch (const std::exception &e) {
            qCWarning(lcProtocol) << "Stopping the address worker failed:" << e.what();
        }
        AnaClientThread.reset();
    }
    if (hata && !Kapaniyorum.load())
        EkranOlayi(3, QStringLiteral("3"));
}

void TDMBaglantiIsleri::serverlarAlindiTimerTimer()
{
    serverlarAlindiTimer->stop();
    // The receiver reads the list with GetServerlarBilgi.
    m_baglar.olaylar.ServerBilgiProc(TServerlarBilgi());
}

// ---- Connect and handshake ----

void TDMBaglantiIsleri::baglanmayiDurdur()
{
    m_baglanmaNesli.fetch_add(1);
    if (!m_baglanmaIscisi.joinable())
        return;
    // The worker is inside connect (which re-checks for a shutdown every few ms) or has just
    // finished; a shutdown that lands before its connect starts is repeated until it returns.
    std::atomic<bool> &bitti = m_baglanmaBitti;
    while (!bitti.load()) {
        m_tcp->TcpClient().shutdownBoth();
        std::unique_lock lock(m_baglanmaKilit);
        m_baglanmaCv.wait_for(lock, std::chrono::milliseconds(20), [&] { return bitti.load(); });
    }
    m_baglanmaIscisi.join();
}

void TDMBaglantiIsleri::ConnectAndHandshake()
{
    EkranOlayi(1);
    baglanmayiDurdur();
    // Stop what is left of a previous connection, without an event.
    m_tcp->okuGonderThreadUcur(false, false);

    const uint64_t nesil = m_baglanmaNesli.load();
    TcpSocket &soket = m_tcp->TcpClient();
    const QString host = soket.host();
    const uint16_t port = soket.port();
    const int sure = m_ayarlar.oyunBaglanmaMs;
    m_baglanmaBitti.store(false);
    m_baglanmaIscisi = std::thread([this, nesil, host, port, sure] {
        bool basarili = false;
        try {
            if (port != 0) {
                // A newer connect or the teardown stops this one, its name lookup included.
                m_tcp->TcpClient().connectToHost(host, port, sure,
                                                 [this, nesil] { return m_baglanmaNesli.load() != nesil; });
                basarili = true;
            }
        } catch (const std::exception &e) {
            qCDebug(lcProtocol) << "Connecting to the game server failed:" << e.what();
        } catch (...) {
            // Nothing may leave the worker thread; the screen hears of the failure.
            qCWarning(lcProtocol) << "Connecting to the game server failed with an unknown error";
        }
        anaIpligeGonder([this, nesil, basarili] { baglanmaBitti(nesil, basarili); });
        {
            std::lock_guard lock(m_baglanmaKilit);
            m_baglanmaBitti.store(true);
        }
        m_baglanmaCv.notify_all();
    });
}

void TDMBaglantiIsleri::baglanmaBitti(uint64_t nesil, bool basarili)
{
    if (nesil != m_baglanmaNesli.load())
        return; // a stopped connect
    if (m_baglanmaIscisi.joinable())
        m_baglanmaIscisi.join();
    if (!basarili) {
        if (!Kapaniyorum.load())
            EkranOlayi(3, QStringLiteral("2"));
        return;
    }
    EkranOlayi(2);
    if (nesil != m_baglanmaNesli.load())
        return; // the screen started something else meanwhile
    try {
        handshakeYaz();
    } catch (const std::exception &e) {
        qCWarning(lcProtocol) << "The handshake with the game server failed:" << e.what();
        m_tcp->okuGonderThreadUcur(false, false);
        if (!Kapaniyorum.load())
            EkranOlayi(3, QStringLiteral("2"));
    }
}

void TDMBaglantiIsleri::handshakeYaz()
{
    // The key announcement goes out raw, before the sender exists, so no frame can come
    // before it or interleave with it.
    const QString anahtar = m_tcp->GetAesStr();
    TMemoryStream duyuru;
    duyuru.writeU8(PAEsKeyBildir2);
    WriteByteLengthString(SwapEndsShiftUp(anahtar), duyuru);
    m_tcp->TcpClient().writeStream(duyuru);
    qCDebug(lcProtocol) << "Session key announced to" << m_tcp->TcpClient().host() << m_tcp->TcpClient().port();

    m_tcp->gonderThreadOlustur();
    {
        // A new connection: the queue takes packets again (an earlier one that passed its
        // bounds has ended; its reader is gone).
        std::lock_guard lock(m_gorevKritik);
        m_gorevTasti = false;
    }
    m_tcp->okuThreadOlustur();
    if (m_tcp->GetAesStr() != anahtar)
        throw std::runtime_error("The session key changed while the connection started");

    if (DostBaglanti != 0) {
        TStreamPtr tur = makeStream();
        tur->writeU8(DostBaglanti);
        Gonder(std::move(tur));
    }
}

void TDMBaglantiIsleri::AnswerLoginChallenge(TMemoryStream &stream)
{
    const QString S = ReadByteLengthString(stream);
    try {
        const qsizetype ayrac = S.indexOf(QLatin1Char('\\'));
        if (ayrac < 0)
            return;
        const QString cevap = XorDigitsAnswer(S.left(ayrac), S.mid(ayrac + 1));
        if (cevap.isEmpty())
            return;
        Gonder(BuildCodeStringPacket(QChar(kChallengeAnswerCode), cevap));
        EkranOlayi(5, cevap);
        const QString surum = GetAppVersionString(oyunNo);
        if (SendsAppVersion(oyunNo) && !surum.isEmpty()) {
            TStreamPtr s = makeStream();
            s->writeU8(0x00);
            s->writeU8(0x00);
            s->writeU8(0x01);
            WriteByteLengthString(surum, *s);
            Gonder(std::move(s));
        }
        const uint8_t seviye = GameProtocolLevel(oyunNo);
        if (seviye != 0) {
            TStreamPtr s = makeStream();
            s->writeU8(0x00);
            s->writeU8(0x00);
            s->writeU8(0x03);
            s->writeU8(seviye);
            Gonder(std::move(s));
        }
    } catch (const std::exception &e) {
        // The connection stays open; the server decides.
        qCWarning(lcProtocol) << "Answering the login challenge failed:" << e.what();
    }
}

void TDMBaglantiIsleri::TasimaEkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2,
                                         const QString &str3, const QString &str4, const QString &str5)
{
    EkranOlayi(islemNo, str1, str2, str3, str4, str5);
}

void TDMBaglantiIsleri::TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                                          std::thread::id Th)
{
    QueueIncomingPacket(paketBasi, std::move(stream), tur, IDStr, Th);
}

bool TDMBaglantiIsleri::BaglantininKendiPaketiMi(uint8_t ilkByte)
{
    return ilkByte == kKeepAlive || ilkByte == kChallengeCode;
}

void TDMBaglantiIsleri::QueueIncomingPacket(uint8_t paketBasi, TStreamPtr stream, uint8_t, const QString &,
                                            std::thread::id)
{
    TKuyrukGorev gorev{std::move(stream), paketBasi};
    bool alindi = false;
    bool tasti = false;
    {
        std::lock_guard lock(m_gorevKritik);
        // Once the queue has passed its bounds the connection is ending: nothing more is taken.
        if (!m_gorevTasti) {
            alindi = (BaglantininKendiPaketiMi(paketBasi) ? m_baglantiGorevleri : GorevList).Ekle(gorev);
            tasti = m_gorevTasti = !alindi;
        }
    }
    if (!alindi) {
        // Past the bounds: a dropped packet would leave the room, the tables or a game out of
        // step with the server without a word, so the connection ends instead, with the usual
        // lost-connection event: the reader stops at once (nothing more is read or queued) and
        // the transport's disconnect follows. The packet's stream is freed here, outside the lock.
        if (tasti) {
            qCWarning(lcProtocol) << "The received-packet queue passed its bounds at a packet" << Qt::hex
                                  << int(paketBasi) << Qt::dec << "; the connection is dropped";
            if (m_tcp)
                m_tcp->BaglantiyiPaketIsleIcindenUcur(TBitisNedeni::KuyrukDolu);
        }
        return;
    }
    // One wake at a time: a pump that has not run yet will find this packet too. The wake is
    // dropped with the session (the context object), so it never runs on a freed one.
    if (!m_gorevUyandirmaBekliyor.exchange(true))
        gorevUyandir();
}

void TDMBaglantiIsleri::gorevUyandir()
{
    m_gorevUyandirmaSayisi.fetch_add(1);
    QMetaObject::invokeMethod(this, TIpliklerArasiCagri([this] { GorevleriIsle(); }), Qt::QueuedConnection);
}

// ---- Sending and dropping ----

void TDMBaglantiIsleri::Gonder(TStreamPtr stream)
{
    if (m_tcp)
        m_tcp->Gonder(std::move(stream));
}

void TDMBaglantiIsleri::BaglantiyiUcur()
{
    baglantiUcurTimer->start();
}

void TDMBaglantiIsleri::baglantiUcurTimerTimer()
{
    baglantiUcurTimer->stop();
    if (UsesAddressServer(oyunNo))
        StopAddressThread();
    baglanmayiDurdur();
    m_tcp->BaglantiyiUcur();
}

void TDMBaglantiIsleri::BaglantiyiPaketIsleIcindenUcur()
{
    m_tcp->BaglantiyiPaketIsleIcindenUcur();
}

// ---- The pump and the dispatcher ----

void TDMBaglantiIsleri::GorevleriIsle()
{
    // Cleared before the queue is emptied: a packet queued from here on posts a new wake.
    m_gorevUyandirmaBekliyor.store(false);
    // A handler may close the session; the pump then stops.
    const QPointer<TDMBaglantiIsleri> self(this);
    const int64_t bas = Simdi();
    bool ilk = true;
    while (self) {
        TKuyrukGorev gorev;
        {
            std::lock_guard lock(m_gorevKritik);
            if (GorevList.Bos() && m_baglantiGorevleri.Bos())
                break;
            // The slice is used up: the rest runs on the next turns, after the window's own
            // events (painting, input). A wake posted by the reader meanwhile serves as well.
            if (!ilk && Simdi() - bas >= m_ayarlar.paketDilimiMs) {
                if (!m_gorevUyandirmaBekliyor.exchange(true))
                    gorevUyandir();
                break;
            }
            ilk = false;
            // The connection's own packets never wait behind the others (a flood included).
            if (!m_baglantiGorevleri.Bos()) {
                gorev = m_baglantiGorevleri.Al();
            } else {
                gorev = GorevList.Al();
                if (eskiMasaSohbetiMi(gorev.IlkByte))
                    continue;
            }
        }
        bool tutuldu = false;
        if (!ArkaPlandaCalismayaDevamEtsin) {
            bool ucur = false;
            {
                std::lock_guard lock(m_arkaPlanKritik);
                if (ArkaPlandaCalisiyorum && gorev.IlkByte != kKeepAlive) {
                    ArkaPlanList.push_back(std::move(gorev));
                    tutuldu = true;
                    ucur = ArkaPlanList.size() >= m_ayarlar.arkaPlanSiniri;
                }
            }
            if (ucur)
                BaglantiyiUcur();
        }
        if (tutuldu)
            continue;
        try {
            DispatchIncomingPacket(gorev.IlkByte, gorev.stream, false);
        } catch (const std::exception &e) {
            // A broken packet ends only itself.
            qCWarningSinirliIle(lcProtocol, m_paketUyarisi) << "Packet" << Qt::hex << int(gorev.IlkByte) << "failed:" << e.what();
        } catch (...) {
            qCWarningSinirliIle(lcProtocol, m_paketUyarisi) << "Packet" << Qt::hex << int(gorev.IlkByte) << "failed with an unknown error";
        }
    }
}

bool TDMBaglantiIsleri::eskiMasaSohbetiMi(uint8_t ilkByte)
{
    if (m_masaSohbetGirdisi < 0 || m_dagitici.GirdiVer(ilkByte) != m_masaSohbetGirdisi) {
        m_atlanacakSohbet = 0;
        return false;
    }
    if (m_atlanacakSohbet == 0) {
        // The length of the run this line starts (itself and the chat packets right behind
        // it), looked at up to a bound so the reader is never held long; a longer run is
        // measured again once the first part is skipped.
        constexpr size_t kBakilacak = 4096;
        size_t kosu = 1;
        for (size_t i = 0; i < GorevList.Adet() && kosu < kBakilacak; ++i, ++kosu)
            if (m_dagitici.GirdiVer(GorevList.IlkByte(i)) != m_masaSohbetGirdisi)
                break;
        if (kosu <= m_ayarlar.masaSohbetKosusu)
            return false;
        m_atlanacakSohbet = kosu - m_ayarlar.masaSohbetKosusu;
        if (!m_sohbetSeliYazildi) {
            m_sohbetSeliYazildi = true;
            qCWarning(lcProtocol) << "Table chat lines arrive faster than they can be shown; only the newest"
                                  << m_ayarlar.masaSohbetKosusu << "of a burst are shown";
        }
    }
    --m_atlanacakSohbet;
    ++m_atlananSohbet;
    return true;
}

uint64_t TDMBaglantiIsleri::AtlananMasaSohbeti() const
{
    std::lock_guard lock(m_gorevKritik);
    return m_atlananSohbet;
}

void TDMBaglantiIsleri::DispatchIncomingPacket(uint8_t IlkByte, const TStreamPtr &stream, bool replay)
{
    if (!stream)
        return;
    const int girdi = m_dagitici.GirdiVer(IlkByte);
    if (girdi >= 0) {
        const TPaketIsleyiciFunc &isleyici = m_dagitici.Isleyici(girdi);
        if (isleyici)
            isleyici(*this, stream, replay);
        return;
    }
    m_baglar.oyun.PaketIsleProc(true, IlkByte, stream);
}

size_t TDMBaglantiIsleri::GorevAdet() const
{
    std::lock_guard lock(m_gorevKritik);
    return GorevList.Adet() + m_baglantiGorevleri.Adet();
}

size_t TDMBaglantiIsleri::BaglantiGorevAdet() const
{
    std::lock_guard lock(m_gorevKritik);
    return m_baglantiGorevleri.Adet();
}

size_t TDMBaglantiIsleri::GorevBayt() const
{
    std::lock_guard lock(m_gorevKritik);
    return GorevList.Bayt();
}

size_t TDMBaglantiIsleri::GorevKapasite() const
{
    std::lock_guard lock(m_gorevKritik);
    return GorevList.Kapasite();
}

size_t TDMBaglantiIsleri::EnCokBekleyenGorev() const
{
    std::lock_guard lock(m_gorevKritik);
    return GorevList.EnCokBekleyen();
}

uint64_t TDMBaglantiIsleri::ReddedilenGorev() const
{
    std::lock_guard lock(m_gorevKritik);
    return GorevList.Reddedilen() + m_baglantiGorevleri.Reddedilen();
}

size_t TDMBaglantiIsleri::ArkaPlanAdet() const
{
    std::lock_guard lock(m_arkaPlanKritik);
    return ArkaPlanList.size();
}

// ---- Background ----

void TDMBaglantiIsleri::SetArkaPlanda(bool deger, bool timerdan)
{
    bool disconnectOlayi = false;
    std::deque<TKuyrukGorev> oynatilacak;
    {
        std::lock_guard lock(m_arkaPlanKritik);
        if (ArkaPlandaCalisiyorum && !deger) {
            if (!timerdan) {
                if (!ArkaPlanTimer->isActive())
                    ArkaPlanTimer->start();
                return;
            }
            if (ArkaPlandaykenDisconnectOldu) {
                ArkaPlandaykenDisconnectOldu = false;
                disconnectOlayi = true;
            } else {
                oynatilacak.swap(ArkaPlanList);
            }
        }
        ArkaPlandaCalisiyorum = deger;
        if (deger)
            ArkaPlanTimer->stop();
    }
    // Replayed outside the lock: a handler may come back into the background calls.
    for (TKuyrukGorev &g : oynatilacak) {
        try {
            DispatchIncomingPacket(g.IlkByte, g.stream, true);
        } catch (const std::exception &e) {
            qCWarning(lcProtocol) << "Held packet" << Qt::hex << int(g.IlkByte) << "failed:" << e.what();
        } catch (...) {
            qCWarning(lcProtocol) << "Held packet" << Qt::hex << int(g.IlkByte) << "failed with an unknown error";
        }
        g.stream.reset();
    }
    if (disconnectOlayi)
        EkranOlayi(4, QStringLiteral("0"));
}

bool TDMBaglantiIsleri::GetArkaPlandaMi(bool setDisconnect)
{
    std::lock_guard lock(m_arkaPlanKritik);
    if (ArkaPlandaCalisiyorum && setDisconnect)
        ArkaPlandaykenDisconnectOldu = true;
    return ArkaPlandaCalisiyorum;
}

void TDMBaglantiIsleri::ArkaPlanTimerTimer()
{
    ArkaPlanTimer->stop();
    SetArkaPlanda(false, true);
}

void TDMBaglantiIsleri::ArkaPlanListeyiSifirla()
{
    ArkaPlanTimer->stop();
    std::lock_guard lock(m_arkaPlanKritik);
    ArkaPlanList.clear();
}

void TDMBaglantiIsleri::GorevleriSifirla()
{
    std::lock_guard lock(m_gorevKritik);
    GorevList.Temizle();
    m_baglantiGorevleri.Temizle();
    m_atlanacakSohbet = 0;
    m_gorevTasti = false;
}

bool TDMBaglantiIsleri::GorevKuyruguTastiMi() const
{
    std::lock_guard lock(m_gorevKritik);
    return m_gorevTasti;
}

// ---- User state ----

void TDMBaglantiIsleri::NickpuanDefaultYap()
{
    Puanim = 0;
    OynananSayim = 0;
    KazanilanSayim = 0;
    KacilanSayim = 0;
    OzelPuanim = 0;
    Nickim.clear();
}

bool TDMBaglantiIsleri::Atabilirmiyim(uint8_t opno) const
{
    return OpNom != 0 && (opno == 0 || (OpNom == 1 && opno != 1));
}

void TDMBaglantiIsleri::DusupGeriGelmeHatirla(uint8_t masano, uint8_t yerno, bool puanliMasa)
{
    tutDusupGeriGelmeMasano = masano;
    tutDusupGeriGelmeYerNo = yerno;
    tutDusupGeriGelmeZaman = Simdi();
    // A drop from a running game costs what leaving it would: a member at a table with points
    // loses the leave penalty (the room is told so), a guest and a table without points nothing.
    tutDusupGeriGelmePuani = puanliMasa && !BenMisafirmiyim() ? LeavePenaltyPoints(oyunNo, 1) : 0;
}

bool TDMBaglantiIsleri::DusupKaldigiYerdenDevamEtmeDurumuVarmi()
{
    const int64_t gecen = Simdi() - tutDusupGeriGelmeZaman;
    if (tutDusupGeriGelmeMasano != 0 && !Nickim.isEmpty() && gecen >= 0 && gecen < m_ayarlar.dusupGeriGelmeMs)
        return true;
    tutDusupGeriGelmeMasano = 0;
    tutDusupGeriGelmeYerNo = 0;
    return false;
}

int32_t TDMBaglantiIsleri::DusupGeriGelmeIadesi(uint8_t masano, uint8_t yerno)
{
    if (!DusupKaldigiYerdenDevamEtmeDurumuVarmi() || masano != tutDusupGeriGelmeMasano ||
        yerno != tutDusupGeriGelmeYerNo)
        return 0;
    return tutDusupGeriGelmePuani;
}

void TDMBaglantiIsleri::DusupGeriGelmeUnut()
{
    tutDusupGeriGelmeMasano = 0;
    tutDusupGeriGelmeYerNo = 0;
    tutDusupGeriGelmePuani = 0;
}

void TDMBaglantiIsleri::EkranisleriYazmasinaIzinver(const QString &Nick)
{
    EkranOlayi(39, Nick);
}
