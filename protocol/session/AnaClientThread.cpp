/*
 * Asks up to three address servers in turn where to connect, and passes the answer on to the game
 * socket or to the owner's callbacks. Execute() runs on the worker thread: ConnectAddressServer()
 * connects and reads the first reply through IlkCevabiOku(), TryNextAddressHost() resets the
 * socket after a failure, and ListeOku() reads the rest once a host has answered. The first reply
 * leaves its entry count in m_adet for ListeOku(), so the two must run in that order. m_terminated
 * ends the waits and loops early, and m_hataolustu records a failed list.
 */
#include "protocol/session/AnaClientThread.h"

#include "common/GameCatalogue.h"
#include "protocol/NameLookup.h"
#include "protocol/ProtocolLog.h"
#include "protocol/WireEncoding.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

namespace {

constexpr uint8_t kHazirByte = 234;  // 0xEA
// A mode 4 list begins with these two bytes, in this order; ListeOku() rejects anything else.
constexpr uint8_t kListeIsaret1 = 235; // 0xEB
constexpr uint8_t kListeIsaret2 = 236; // 0xEC

// A broken list from the address server; ends the exchange as a failure.
class EListeHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

// Returns the first IPv6 address as text, or an empty string when the lookup fails, times out or
// is stopped; it does not tell these apart.
QString ResolveHostIPv6(const QString &host, int timeoutMs, const std::function<bool()> &stop)
{
    addrinfo hints{};
    hints.ai_family = AF_INET6;
    hints.ai_socktype = SOCK_STREAM;
    const TNameLookupResult found = LookUpName(host.toStdString(), std::string(), hints, timeoutMs, stop);
    if (found.rc != 0 || !found.list)
        return QString();
    char buf[INET6_ADDRSTRLEN] = {};
    // The cast holds because the hints asked for AF_INET6 addresses only.
    const auto *a = reinterpret_cast<const sockaddr_in6 *>(found.list->ai_addr);
    if (::inet_ntop(AF_INET6, &a->sin6_addr, buf, sizeof buf))
        return QString::fromLatin1(buf);
    return QString();
}

// Both sockets are held by reference and must outlive this object. A first attempt of 0 is raised
// to 1, because attempt numbers start at 1 and are used as index + 1 into the three hosts.
TAnaClientThread::TAnaClientThread(TOyunNo oyunNo_, std::array<TAdresHedefi, 3> hostlar, TcpSocket &Clientana_,
                                   TcpSocket &TcpClient_, bool ipV6_, int baglanmaMs, int okumaMs, Olaylar olaylar,
                                   uint8_t ilkDeneme)
    : oyunNo(oyunNo_),
      m_hostlar(std::move(hostlar)),
      Clientana(Clientana_),
      TcpClient(TcpClient_),
      ipV6(ipV6_),
      m_baglanmaMs(baglanmaMs),
      m_okumaMs(okumaMs),
      m_olaylar(std::move(olaylar)),
      m_ilkDeneme(ilkDeneme < 1 ? 1 : ilkDeneme)
{
}

TAnaClientThread::~TAnaClientThread()
{
    // The thread works on this object's members, so it has to be stopped and joined before they go
    // away.
    Terminate();
    WaitFor();
}

void TAnaClientThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

void TAnaClientThread::Terminate()
{
    // The flag comes first: connect() clears the socket's own shutdown mark, and a stop falling
    // just before that is still seen through this flag.
    m_terminated.store(true);
    Clientana.shutdownBoth();
}

void TAnaClientThread::WaitFor()
{
    // A callback may run on the worker itself, and a thread cannot join itself; the call then
    // returns at once.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

// Tries hosts from m_ilkDeneme to 3, so a start at 2 tries the second and third. Bitti is called
// once at the end. Its true means that a host gave a valid first reply; the list after it may
// still have failed, which m_hataolustu shows.
void TAnaClientThread::Execute()
{
    bool cevapVar = false;
    for (uint8_t deneme = m_ilkDeneme; deneme <= 3 && !m_terminated.load(); ++deneme) {
        if (ConnectAddressServer(deneme)) {
            cevapVar = true;
            break;
        }
        TryNextAddressHost(deneme);
    }
    if (!cevapVar) {
        // Running out of hosts is reported only if nobody asked to stop; Bitti(false) follows in
        // both cases.
        if (!m_terminated.load() && m_olaylar.HostlarTukendi)
            m_olaylar.HostlarTukendi();
        if (m_olaylar.Bitti)
            m_olaylar.Bitti(false);
        return;
    }
    ListeOku();
    if (m_olaylar.Bitti)
        m_olaylar.Bitti(true);
}

bool TAnaClientThread::ConnectAddressServer(uint8_t deneme)
{
    if (m_olaylar.Deneniyor)
        m_olaylar.Deneniyor(deneme);
    // Checked after the callback, which may itself have asked for the stop.
    if (m_terminated.load())
        return false;
    // Every lookup and connect of this worker gives up as soon as it is asked to stop.
    const auto durdu = [this] { return m_terminated.load(); };
    try {
        const TAdresHedefi &hedef = m_hostlar[size_t(deneme - 1)];
        QString host = hedef.host;
        if (ipV6) {
            host = ResolveHostIPv6(host, m_baglanmaMs, durdu);
            Clientana.setIPVersion(TcpSocket::IPVersion::IPv6);
        }
        // The settings have to be in place before connect(), which copies them at its start. The
        // read time-out then already covers the first reply.
        Clientana.setHost(host);
        Clientana.setPort(hedef.port);
        Clientana.setConnectTimeout(m_baglanmaMs);
        if (m_olaylar.AnaBaglantiBildirimi)
            m_olaylar.AnaBaglantiBildirimi(true);
        Clientana.setReadTimeout(m_okumaMs);
        Clientana.connect(durdu);
        if (m_terminated.load())
            return false;

        // The first reply is part of the attempt: a host that accepts the connection but answers
        // wrongly or not at all counts as failed, and the next one is tried.
        return IlkCevabiOku();
    } catch (const std::exception &e) {
        qCDebug(lcProtocol) << "Address host" << deneme << "gave no answer:" << e.what();
        return false;
    } catch (...) {
        // Nothing may leave the worker thread; the next host is tried.
        qCWarning(lcProtocol) << "Address host" << deneme << "failed with an unknown error";
        return false;
    }
}

// The game number decides the form of the reply: an entry count of at least 2, a host name for the
// game socket, any count, or a single ready byte. Forms without a count set m_adet to 0, so that
// ListeOku() does not act on an older one.
bool TAnaClientThread::IlkCevabiOku()
{
    const auto durdu = [this] { return m_terminated.load(); };
    switch (AddressServerReplyKind(oyunNo)) {
    case 1: {
        const uint8_t n = Clientana.readU8();
        if (n < 2)
            return false;
        m_adet = n;
        break;
    }
    case 2: {
        QString oyunHost = ReadSocketByteLengthString(Clientana);
        if (oyunHost.isEmpty())
            return false;
        if (ipV6) {
            oyunHost = ResolveHostIPv6(oyunHost, m_baglanmaMs, durdu);
            TcpClient.setIPVersion(TcpSocket::IPVersion::IPv6);
        }
        // Only the host is known at this point; this reply carries no port.
        TcpClient.setHost(oyunHost);
        m_adet = 0;
        break;
    }
    case 3:
        m_adet = Clientana.readU8();
        break;
    default:
        if (Clientana.readU8() != kHazirByte)
            return false;
        m_adet = 0;
        break;
    }
    return true;
}

// Reads the whole answer on the calling thread from a Clientana that is already connected, without
// trying other hosts or calling Bitti.
bool TAnaClientThread::AdresCevabiniOku()
{
    try {
        if (!IlkCevabiOku())
            return false;
    } catch (const WireError &e) {
        qCDebug(lcProtocol) << "The address server's first answer is unreadable:" << e.what();
        return false;
    }
    ListeOku();
    return !m_hataolustu.load();
}

void TAnaClientThread::TryNextAddressHost(uint8_t)
{
    // This close is not reported.
    if (m_olaylar.AnaBaglantiBildirimi)
        m_olaylar.AnaBaglantiBildirimi(false);
    try {
        // Leaves the socket closed and its input buffer empty, so no bytes from the failed host
        // can be taken for the next one's reply.
        Clientana.shutdownBoth();
        Clientana.close();
    } catch (const std::exception &e) {
        qCDebug(lcProtocol) << "Closing the address socket failed:" << e.what();
    }
}

void TAnaClientThread::oyunSoketineYaz(const QString &host, int32_t port)
{
    // Checked before the cast to 16 bits, which would turn 65537 into port 1.
    if (port < 1 || port > 65535)
        throw EListeHatasi("port out of range");
    QString h = host;
    if (ipV6) {
        h = ResolveHostIPv6(h, m_baglanmaMs, [this] { return m_terminated.load(); });
        TcpClient.setIPVersion(TcpSocket::IPVersion::IPv6);
    }
    TcpClient.setHost(h);
    TcpClient.setPort(uint16_t(port));
}

// Reads what follows the first reply, in the form that the game's mode calls for. Exceptions,
// including those thrown by the callbacks it runs, end here as flags and not on the caller.
void TAnaClientThread::ListeOku()
{
    try {
        const uint8_t mod = AddressThreadMode(oyunNo);
        if (mod == 4) {
            // A reply without the list markers is an error like any other broken list: the
            // screens say that no connection came about instead of waiting for ever.
            if (Clientana.readU8() != kListeIsaret1)
                throw EListeHatasi("list marker");
            if (Clientana.readU8() != kListeIsaret2)
                throw EListeHatasi("list marker");
            const int32_t sayi = Clientana.readI32();
            // The count comes from the network, so it is bounded before it sizes the reservation
            // and the loop.
            if (sayi < 0 || sayi > kEnFazlaSunucu)
                throw EListeHatasi("server count out of range");
            TServerlarBilgi liste;
            liste.reserve(size_t(sayi));
            for (int32_t i = 0; i < sayi; ++i) {
                // A stop gives up the whole list; a partly read one is never delivered.
                if (m_terminated.load())
                    throw EListeHatasi("stopped");
                Tserver s;
                // The fields are read in wire order: two texts with one-byte lengths, three 32-bit
                // integers and one byte. Reordering these lines would misread everything after
                // them.
                s.isim = ReadSocketByteLengthString(Clientana);
                s.Ip = ReadSocketByteLengthString(Clientana);
                s.Port = Clientana.readI32();
                if (s.Port < 1 || s.Port > 65535)
                    throw EListeHatasi("port out of range");
                s.BaglantiSayisi = Clientana.readI32();
                s.MaxBaglanti = Clientana.readI32();
                s.girilebilir = Clientana.readU8();
                liste.push_back(std::move(s));
            }
            // The list is handed over before m_timerno becomes 1 and ServerlarAlindi is called, so
            // the servers are known by then. The return below keeps this mode from also reporting
            // AdresAlindi.
            if (m_olaylar.ServerBilgiProc) {
                m_olaylar.ServerBilgiProc(liste);
                m_timerno.store(1);
                if (m_olaylar.ServerlarAlindi)
                    m_olaylar.ServerlarAlindi();
            }
            return;
        }
        if (mod == 1 || mod == 2) {
            // Mode 1 uses the second entry and mode 2 the first. The others are still read to keep
            // the place in the data: with three entries in mode 1, all three are read and only the
            // second sets the game socket.
            const uint8_t alinacak = mod == 1 ? 2 : 1;
            for (uint8_t i = 1; i <= m_adet; ++i) {
                const QString host = ReadSocketByteLengthString(Clientana);
                const int32_t port = Clientana.readI32();
                if (i == alinacak)
                    oyunSoketineYaz(host, port);
            }
        } else if (mod == 3) {
            const int32_t port = Clientana.readI32();
            if (port < 1 || port > 65535)
                throw EListeHatasi("port out of range");
            TcpClient.setPort(uint16_t(port));
        }
        // Reached by all modes but 4, including those that read nothing more here, and only after
        // the game socket has its settings.
        m_timerno.store(2);
        if (m_olaylar.AdresAlindi)
            m_olaylar.AdresAlindi();
    } catch (const std::exception &e) {
        qCWarning(lcProtocol) << "Reading the address server's answer failed:" << e.what();
        // The error flag makes AdresCevabiniOku() return false, and the stop flag ends further
        // work.
        m_hataolustu.store(true);
        m_terminated.store(true);
    } catch (...) {
        qCWarning(lcProtocol) << "Reading the address server's answer failed with an unknown error";
        m_hataolustu.store(true);
        m_terminated.store(true);
    }
}
