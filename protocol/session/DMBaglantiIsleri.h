#pragma once

// The session module of the room and game connection: it owns the address-server socket and
// its worker, the transport, the received-packet queues and the room's nick list, keeps the
// identity of the logged-in user, runs the connection steps (address server, connect,
// handshake, login challenge), moves every received packet from the transport's reader thread
// onto the main thread into the dispatcher, sends requests and tears the connection down.
//
// Everything runs on the main thread except QueueIncomingPacket (the reader thread, through
// TasimaPaketiGeldi), which
// queues the packet and posts one queued wake of the pump when none is pending, and the
// address worker's list store (StoreServerList). Blocking steps (the address hosts, the
// connect to the game server) run on worker threads and come back with queued calls, so the
// window never freezes; their screen events keep the order in which the steps happen.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "common/UyariSiniri.h"
#include "protocol/ITasimaSahibi.h"
#include "protocol/ProtocolConstants.h"
#include "protocol/SharedRecords.h"
#include "protocol/TcpClient.h"
#include "protocol/TcpSocket.h"
#include "protocol/session/AnaClientThread.h"
#include "protocol/session/GelenPaketKuyrugu.h"
#include "protocol/session/NickListesiArayuzu.h"
#include "protocol/session/OturumOlaylari.h"
#include "protocol/session/PaketDagitici.h"
#include "protocol/session/requests/IstekGonderici.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class IMasaYuzeyiHedefi;
class QTimer;

// Timer lengths, time-outs, clocks and address hosts of the session. The defaults are the
// service's; tests shorten the times and point the hosts at loopback addresses.
struct TOturumAyarlari
{
    int alinanIPyebaglanMs = 100; // connect once the game server's address is known
    int koparttimer2Ms = 500;     // close the address socket after its exchange
    int waittimer2Ms = 10;        // free the address worker
    int serverlarAlindiMs = 1;    // hand the server list to the screens
    int baglantiUcurMs = 1;       // drop the connection
    int arkaPlanMs = 1000;        // return from the background
    int anaBaglanmaMs = 10000;    // connect time-out on an address host
    int anaOkumaMs = 8000;        // read time-out on an address host
    int oyunBaglanmaMs = 10000;   // connect time-out on the game server
    int64_t dusupGeriGelmeMs = ProtocolConstants::kDroppedSeatKeptMs; // resume window after a drop during a game
    size_t arkaPlanSiniri = 201;  // held packets that drop the connection
    // Received packets waiting for the pump, and the bytes they may hold: past either the
    // connection ends with the usual lost-connection event, as a dropped packet would leave the
    // room or a game out of step. Room for a whole room's nick list at its largest.
    size_t gorevSiniri = 20000;
    size_t gorevBaytSiniri = size_t(16) << 20;
    // The connection's own packets (the login challenge, the keep-alive) waiting ahead of the
    // rest: a handful at most, however many other packets wait.
    size_t baglantiGorevSiniri = 64;
    // The packet pump's slice of work per turn of the event loop: past it the pump posts a new
    // wake and returns, so a burst of packets never holds the window for more than a frame.
    // 0: one packet per turn.
    int64_t paketDilimiMs = 5;
    // Table chat lines of one unbroken run of queued packets that are shown: in a longer run
    // (a flood) the older lines would scroll out of the table's chat panel (50 lines) before
    // the window is painted, so they are skipped unread. Runs at a normal pace never reach it.
    size_t masaSohbetKosusu = 50;
    // Monotonic milliseconds; the steady clock unless a test gives its own.
    std::function<int64_t()> saat;
    // The three address hosts (address server, backup host, web host); unset: from the service
    // configuration with the game's ports.
    std::optional<std::array<TAdresHedefi, 3>> adresHostlari;
    // The transport's own timings.
    TTransportTimings tasima;
};

class TDMBaglantiIsleri : public QObject, public IIstekGonderici
{
    Q_OBJECT
public:
    // baglar: the event sink, the game side and the resources (each must outlive the session).
    TDMBaglantiIsleri(QObject *AOwner, TOyunNo oyunNo, TPlatForm MyPlatForm, TOturumBaglari baglar,
                      int gonderThreadSleep = 10, TOturumAyarlari ayarlar = {});
    ~TDMBaglantiIsleri() override;

    // ---- The connection ----
    // Going online: the address server (or the game's fixed host) and then the handshake.
    void BaglantiBaslangic();
    // Connects to the server the user picked from the server list.
    void BuServerSecildiBaglan(const QString &Host, int port);
    // Hands an outgoing packet (first byte = command code) to the transport, which owns it from now on.
    void Gonder(TStreamPtr stream) override;
    // Drops the connection soon (from the event loop).
    void BaglantiyiUcur();
    // Drops the connection from inside a packet handler.
    void BaglantiyiPaketIsleIcindenUcur();
    TServerlarBilgi GetServerlarBilgi() const;
    QString GetServerOdaIsmicaption(uint8_t tur) const;
    void SetServerIsmicaption(const QString &text) { Serverismicaption = text; }

    // The three address hosts with their ports, in the order they are tried.
    std::array<TAdresHedefi, 3> adresHostlari() const;
    // Address server steps (the tries run on the address worker).
    void ConnectAddressServer(uint8_t attempt);
    void StopAddressThread();
    // The address worker's list store (runs on the worker thread).
    void StoreServerList(const TServerlarBilgi &SBilgi);

    // Handshake.
    void ConnectAndHandshake();
    void AnswerLoginChallenge(TMemoryStream &stream);
    // The transport's owner side: its screen events (main thread) go to the event sink, its
    // packets (reader thread) into the queue of QueueIncomingPacket.
    void TasimaEkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5);
    void TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                           std::thread::id Th);
    // The same as the transport sees it (tests report through it as the transport does).
    ITasimaSahibi &TasimaSahibi() { return m_tasimaSahibi; }
    void QueueIncomingPacket(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                             std::thread::id Th);

    // ---- Dispatcher ----
    void DispatchIncomingPacket(uint8_t IlkByte, const TStreamPtr &stream, bool replay);
    TPaketDagitici &Dagitici() { return m_dagitici; }

    // ---- Background state ----
    void SetArkaPlanda(bool deger, bool timerdan);
    bool GetArkaPlandaMi(bool setDisconnect);
    bool GetArkaPlandaMiKritiksiz() const { return ArkaPlandaCalisiyorum; }
    void ArkaPlanListeyiSifirla();
    void GorevleriSifirla();

    // ---- User state ----
    void NickpuanDefaultYap();
    void hediyeDiziSifirla() { GercekYNoHediyeler.fill(0); }
    bool BenMisafirmiyim() const { return IsGuestNick(Nickim); }
    bool Atabilirmiyim(uint8_t opno) const;
    // Remembers the table and seat when the connection dropped during a game (starts the window)
    // and what the drop cost the user: the game's leave penalty for a member at a table with
    // points (puanliMasa), nothing for a guest or at a table without points.
    void DusupGeriGelmeHatirla(uint8_t masano, uint8_t yerno, bool puanliMasa);
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi();
    // What sitting down at table masano, seat yerno gives back now: what the remembered drop
    // cost, when that is the remembered seat and its window runs; 0 otherwise (another seat, or
    // no drop). A return never gives back more than the drop took.
    int32_t DusupGeriGelmeIadesi(uint8_t masano, uint8_t yerno);
    // Nothing is left to come back to (the room keeps no seat for the user): the remembered
    // table, seat and what the drop cost are forgotten.
    void DusupGeriGelmeUnut();
    // How long a dropped player's seat is his (ms): the return window.
    int64_t DusupGeriGelmeSuresi() const { return m_ayarlar.dusupGeriGelmeMs; }
    void EkranisleriYazmasinaIzinver(const QString &Nick);

    // ---- For handlers ----
    // Raises a screen event on the event sink.
    void EkranOlayi(uint8_t islemNo, const QString &str1 = QString(), const QString &str2 = QString(),
                    const QString &str3 = QString(), const QString &str4 = QString(),
                    const QString &str5 = QString());
    QString UiText(int n) const;
    INickListesi *NickListesi() const { return m_nickListesi.get(); }
    TDMTcpClient &DMTcpClient() { return *m_tcp; }
    // The event sink and the game side the handlers call.
    IEventOkuyucu &Olaylar() const { return m_baglar.olaylar; }
    IOturumOyunTarafi &OyunTarafi() const { return m_baglar.oyun; }
    int64_t Simdi() const;

    // ---- State for tests and the screens ----
    // Received packets waiting for the pump (the connection's own ones included).
    size_t GorevAdet() const;
    // The connection's own packets waiting ahead of the rest.
    size_t BaglantiGorevAdet() const;
    // The other waiting packets' bytes, the entries their list has room for now, the most that
    // ever waited at once, and the packets dropped past the bounds (both lists).
    size_t GorevBayt() const;
    size_t GorevKapasite() const;
    size_t EnCokBekleyenGorev() const;
    uint64_t ReddedilenGorev() const;
    // True from the packet that passed the queue's bounds (the connection is ending) until the
    // queue is cleared or a new connection starts.
    bool GorevKuyruguTastiMi() const;
    // True for the packets of the connection itself, which the pump takes ahead of the others:
    // the login challenge and the keep-alive depend on nothing received before them.
    static bool BaglantininKendiPaketiMi(uint8_t ilkByte);
    size_t ArkaPlanAdet() const;
    // Table chat lines skipped as the older part of a flood, in this session.
    uint64_t AtlananMasaSohbeti() const;
    bool AnaClientThreadVarMi() const { return AnaClientThread != nullptr; }
    bool BaglaniyorMu() const { return m_baglanmaIscisi.joinable(); }
    const TOturumAyarlari &Ayarlar() const { return m_ayarlar; }
    // Wakes of the packet pump posted so far, and whether one is waiting to run.
    uint64_t GorevUyandirmaSayisi() const { return m_gorevUyandirmaSayisi.load(); }
    bool GorevUyandirmasiBekliyor() const { return m_gorevUyandirmaBekliyor.load(); }
    QTimer *AlinanIPyebaglan = nullptr;
    QTimer *baglantiUcurTimer = nullptr;
    QTimer *koparttimer2 = nullptr;
    QTimer *waittimer2 = nullptr;
    QTimer *serverlarAlindiTimer = nullptr;
    QTimer *ArkaPlanTimer = nullptr;

    // ---- Fields ----
    uint8_t kisisay = 0;
    uint8_t PAEsKeyBildir2 = 0;
    uint8_t DostBaglanti = 0;
    TOyunNo oyunNo;
    TPlatForm MyPlatForm;
    bool BaskaOdayaGiriyom = false;
    std::atomic<bool> Kapaniyorum{false};
    QString Serverismicaption, Odaismicaption, GeciciOdaismicaption;
    bool ArkaPlandaCalisiyorum = false;
    bool ArkaPlandaykenDisconnectOldu = false;
    bool HMesajdaOlanDialogUcur = false;
    int32_t HemenOynaOda = -1;
    int32_t HemenOynaMasa = -1;
    QString LocalIP = QStringLiteral("?");
    QString BilgisayarIsmi = QStringLiteral("?");
    bool KameramVarMi = false;
    bool SesKartimVarmi = false;
    QDateTime ServerTarih;
    QString Nickim, Sifrem;
    uint8_t OpNom = 0;
    uint8_t ParaliCesitNom = 0;
    bool Beles = false;
    uint8_t cinsiyetim = 0, yasim = 0;
    QString sehrim;
    uint8_t onlinedurumum = 0;
    int32_t Puanim = 0;
    uint8_t BenimMasaNo = 0, MasaSahibimiyim = 0, MasadakiYerim = 0, OyuncuMuyum = 0;
    uint32_t OynananSayim = 0, KazanilanSayim = 0, KacilanSayim = 0;
    uint8_t ImageNom = 1;
    uint8_t atildigimMasaNo = 0;
    int32_t OzelPuanim = 0;
    std::array<uint8_t, 4> GercekYNoHediyeler{};
    QString GEmail, Gfirst_name, Glast_name;
    uint8_t Ggender = 0;
    bool GEmailAdresiniElleGirdim = false;
    QString GKullaniciAdi, GParola;
    uint8_t tutDusupGeriGelmeMasano = 0, tutDusupGeriGelmeYerNo = 0;
    int64_t tutDusupGeriGelmeZaman = 0; // monotonic ms
    int32_t tutDusupGeriGelmePuani = 0; // what the remembered drop cost the user
    // The table and seat the room's list showed the user at while he sat at no table: the seat a
    // running game keeps for him after his drop, whichever run of the program dropped. Noted by
    // the list's entries, taken (and cleared) when the list ends.
    uint8_t listedeTutulanMasano = 0, listedeTutulanYerNo = 0;
    uint8_t GeciciKatsayi = 1;
    QString GeciciMesaj;
    // The open table's surface (its chat line and the user's seat; main thread), bound by
    // MasaYuzeyiniBagla while a table is open. Null when none is: the table handlers then skip
    // those steps and log it.
    IMasaYuzeyiHedefi *MasaYuzeyi = nullptr;
    bool TekSunucuVarmis = false;
    bool ipV6Mi = false;
    // When true the pump never holds packets; no operation of this client clears it.
    bool ArkaPlandaCalismayaDevamEtsin = true;
    std::atomic<bool> clientanaondiscon{false};

private:
    // The packet pump (main thread): runs the received packets in their order, for at most
    // paketDilimiMs per turn of the event loop.
    void GorevleriIsle();
    // Under m_gorevKritik, for the packet just taken from the front of the others: true when it
    // is a table chat line of the older part of a flood, to be skipped.
    bool eskiMasaSohbetiMi(uint8_t ilkByte);
    void gorevUyandir();
    void AlinanIPyebaglanTimer();
    void koparttimer2Timer();
    void clientanaDisconnected();
    void waittimer2Timer();
    void serverlarAlindiTimerTimer();
    void baglantiUcurTimerTimer();
    void ArkaPlanTimerTimer();
    // Runs fn on the main thread later, unless the session is gone or the step is stale.
    void anaIpligeGonder(std::function<void()> fn);
    void oyunSoketiniAyarla(const QString &host, int port);
    // Stops a connect to the game server that is still running (its result is dropped).
    void baglanmayiDurdur();
    void baglanmaBitti(uint64_t nesil, bool basarili);
    void handshakeYaz();

    TOturumAyarlari m_ayarlar;
    TOturumBaglari m_baglar;
    TPaketDagitici m_dagitici;
    TTasimaSahibiAktarici<TDMBaglantiIsleri> m_tasimaSahibi{*this};
    std::unique_ptr<TDMTcpClient> m_tcp;
    TcpSocket clientana;
    std::unique_ptr<TAnaClientThread> AnaClientThread;
    std::atomic<uint64_t> m_anaNesil{0};

    mutable std::mutex SbKritik;
    TServerlarBilgi ServerlarBilgi;

    mutable std::mutex m_gorevKritik;
    // The received packets in arrival order, and ahead of them the connection's own.
    TGelenPaketKuyrugu GorevList;
    TGelenPaketKuyrugu m_baglantiGorevleri;
    // Set by the reader when it posts a wake, cleared by the pump before it empties the queue:
    // one wake at a time, and no packet is left waiting without one.
    std::atomic<bool> m_gorevUyandirmaBekliyor{false};
    // A packet passed the bounds: the connection is ending and nothing more is queued. Under
    // m_gorevKritik.
    bool m_gorevTasti = false;
    TUyariSiniri m_paketUyarisi; // the failed-packet warnings of this session
    // The table chat packet's entry, and how many more chat packets at the queue's front are
    // skipped (the older part of a run longer than masaSohbetKosusu). Under m_gorevKritik.
    int m_masaSohbetGirdisi = -1;
    size_t m_atlanacakSohbet = 0;
    uint64_t m_atlananSohbet = 0; // skipped in this session, for the log line and tests
    bool m_sohbetSeliYazildi = false;
    std::atomic<uint64_t> m_gorevUyandirmaSayisi{0};
    mutable std::mutex m_arkaPlanKritik;
    std::deque<TKuyrukGorev> ArkaPlanList;

    std::unique_ptr<INickListesi> m_nickListesi;

    std::thread m_baglanmaIscisi;
    std::atomic<uint64_t> m_baglanmaNesli{0};
    std::atomic<bool> m_baglanmaBitti{true};
    std::mutex m_baglanmaKilit;
    std::condition_variable m_baglanmaCv;
};
