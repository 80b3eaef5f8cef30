#pragma once

// What a transport (TDMTcpClient) reports to the part that owns it: its screen events and the
// packets it receives. The owner passes itself to the transport's constructor; the session
// module (TDMBaglantiIsleri) and the messenger's connection module (TDMBaglantiYonetici)
// own one through TTasimaSahibiAktarici, tests give small fakes. The transport reads the pointer under its callback
// lock and forgets it in destroyProc, so nothing reaches the owner after that.
//
// Threads: TasimaEkranOlayi runs on the main thread (the transport's teardown raises it).
// TasimaPaketiGeldi runs on the transport's reader thread, or on the main thread when the
// transport hands packets over synchronously (synckullan); it may raise: the transport logs
// the error and the connection goes on.

#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>
#include <thread>

class ITasimaSahibi
{
public:
    virtual ~ITasimaSahibi() = default;
    // A numbered screen event with up to five texts (the disconnect event carries the
    // transport's kind as a number and its id text).
    virtual void TasimaEkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                  const QString &str4, const QString &str5) = 0;
    // A received packet: its first byte, the plain stream positioned after it (the receiver may
    // keep it), the transport's kind and id text, and the id of the reader thread that read it.
    virtual void TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                                   std::thread::id Th) = 0;
};

// The transport's owner side as a small member object of the owning class T, forwarding to T's
// plain (non-virtual) TasimaEkranOlayi and TasimaPaketiGeldi. The reader thread may still report
// while T's destructor runs (until it stops the transport's threads there); a virtual call on T
// itself would then race the destructor's vtable writes, a call on this member does not. Declare
// it before the transport, so it outlives the transport's threads.
template <class T>
class TTasimaSahibiAktarici final : public ITasimaSahibi
{
public:
    explicit TTasimaSahibiAktarici(T &sahip) : m_sahip(sahip) {}
    void TasimaEkranOlayi(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5) override
    {
        m_sahip.TasimaEkranOlayi(islemNo, str1, str2, str3, str4, str5);
    }
    void TasimaPaketiGeldi(uint8_t paketBasi, TStreamPtr stream, uint8_t tur, const QString &IDStr,
                           std::thread::id Th) override
    {
        m_sahip.TasimaPaketiGeldi(paketBasi, std::move(stream), tur, IDStr, Th);
    }

private:
    T &m_sahip;
};
