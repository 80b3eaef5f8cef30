#pragma once

// The address-server exchange of the room and game connection, on its own worker thread so
// that the window never waits for it.
//
// The worker first tries the three address hosts in turn (the service's address server, its
// backup host, the web host): each try reports itself (screen event 1 on the main thread),
// connects within the connect time-out and reads the first reply by the game's reply kind.
// When a host answers well the worker goes on to read what the game's thread mode asks for
// (for 101 Dedo the server list); when all three fail it reports that and ends.
//
// The worker never touches the session's state directly: it reports through the callbacks of
// TAnaClientThread::Olaylar, all called on this worker thread. They are the steps of its owner,
// the session (TDMBaglantiIsleri, this library), which turns them into queued calls onto the
// main thread (except ServerBilgiProc, which stores the list under its lock on this thread).

#include "common/GameTypes.h"
#include "protocol/SharedRecords.h"
#include "protocol/TcpSocket.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

// One address host to try.
struct TAdresHedefi
{
    QString host;
    uint16_t port = 0;
};

// The platform resolver's IPv6 address of a host name, as text; empty when there is none, when
// timeoutMs (< 0: none) passed or when stop returned true (the lookup is given up, not waited on).
QString ResolveHostIPv6(const QString &host, int timeoutMs = -1, const std::function<bool()> &stop = nullptr);

class TAnaClientThread
{
public:
    // The largest server count accepted from the address server.
    static constexpr int32_t kEnFazlaSunucu = 1000;

    struct Olaylar
    {
        std::function<void(uint8_t deneme)> Deneniyor;   // a try starts (1, 2 or 3)
        std::function<void(bool)> AnaBaglantiBildirimi;  // the address socket's disconnect is (not) reported
        std::function<void()> HostlarTukendi;            // the third host failed too
        TServerBilgiProc ServerBilgiProc;                // the server list (on this thread)
        std::function<void()> ServerlarAlindi;           // timerno 1: the list was stored
        std::function<void()> AdresAlindi;               // timerno 2: the game socket has its address
        std::function<void(bool listeOkundu)> Bitti;     // the thread ends; true after a host answered
    };

    TAnaClientThread(TOyunNo oyunNo, std::array<TAdresHedefi, 3> hostlar, TcpSocket &Clientana,
                     TcpSocket &TcpClient, bool ipV6, int baglanmaMs, int okumaMs, Olaylar olaylar,
                     uint8_t ilkDeneme = 1);
    ~TAnaClientThread();
    TAnaClientThread(const TAnaClientThread &) = delete;
    TAnaClientThread &operator=(const TAnaClientThread &) = delete;

    void Start();
    // Asks the thread to stop and releases a blocked connect or read.
    void Terminate();
    void WaitFor();

    // The exchange on a socket that is already connected (a test's or a fuzzer's socket pair):
    // the first reply by the game's reply kind, then what the thread mode asks for. True when
    // the reply was good and the rest read without error; the callbacks run as in the thread.
    bool AdresCevabiniOku();

    bool hataolustu() const { return m_hataolustu.load(); }

private:
    void Execute();
    bool ConnectAddressServer(uint8_t deneme);
    // The first reply after connecting; raises on a broken socket.
    bool IlkCevabiOku();
    void TryNextAddressHost(uint8_t deneme);
    void ListeOku();
    void oyunSoketineYaz(const QString &host, int32_t port);

    TOyunNo oyunNo;
    std::array<TAdresHedefi, 3> m_hostlar;
    TcpSocket &Clientana;
    TcpSocket &TcpClient;
    bool ipV6;
    int m_baglanmaMs;
    int m_okumaMs;
    Olaylar m_olaylar;
    uint8_t m_ilkDeneme;

    uint8_t m_adet = 0;
    std::atomic<bool> m_hataolustu{false};
    std::atomic<uint8_t> m_timerno{0};
    std::atomic<bool> m_terminated{false};
    std::thread m_thread;
};
