#pragma once

// Drives the address server exchange of the session with arbitrary bytes through a local
// socket pair: the address worker reads the first reply and the server list (or the game
// server's address) from the socket as it would from the address server, without a thread.
// Shared by the libFuzzer target and the seeded mutation test.
//
// Input: byte 0 picks the game (all fourteen games); the rest is what the address server sends
// before it closes the connection (at most kEnFazlaGirdi bytes, so that it fits the socket's
// buffer and nothing waits).

#include "protocol/session/AnaClientThread.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace address_list_fuzz {

inline constexpr size_t kEnFazlaGirdi = 48 * 1024;

struct Sonuc
{
    bool ok = false;       // a good reply and the rest read without error
    size_t sunucular = 0;  // servers stored
    bool adres = false;    // the game socket got its address
};

inline Sonuc Run(const uint8_t *data, size_t size)
{
    Sonuc r;
    if (size == 0 || size - 1 > kEnFazlaGirdi)
        return r;
    const TOyunNo oyun = TOyunNo(data[0] % 14);
    int fd[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) != 0)
        return r;
    int buyuk = int(kEnFazlaGirdi) * 2;
    ::setsockopt(fd[1], SOL_SOCKET, SO_SNDBUF, &buyuk, sizeof buyuk);
    ::setsockopt(fd[0], SOL_SOCKET, SO_RCVBUF, &buyuk, sizeof buyuk);
    size_t yazilan = 0;
    while (yazilan < size - 1) {
        const ssize_t n = ::send(fd[1], data + 1 + yazilan, size - 1 - yazilan, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0)
            break;
        yazilan += size_t(n);
    }
    ::shutdown(fd[1], SHUT_WR);
    TcpSocket ana;
    TcpSocket oyunSoketi;
    ana.adoptConnected(fd[0]);
    ana.setReadTimeout(200);
    TAnaClientThread::Olaylar o;
    o.ServerBilgiProc = [&r](const TServerlarBilgi &l) {
        r.sunucular = l.size();
        for (const Tserver &s : l)
            (void)(s.isim.size() + s.Ip.size());
    };
    o.AdresAlindi = [&r] { r.adres = true; };
    const std::array<TAdresHedefi, 3> hostlar{};
    TAnaClientThread isci(oyun, hostlar, ana, oyunSoketi, false, 100, 200, std::move(o));
    r.ok = isci.AdresCevabiniOku();
    ::close(fd[1]);
    return r;
}

} // namespace address_list_fuzz
