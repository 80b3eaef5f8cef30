#pragma once

// What a transport (TDMTcpClient) reports to the part that owns it: its screen events and the
// packets it receives. The owner passes itself to the transport's constructor; the session
// module (TDMBaglantiIsleri) and the messenger's connection module (TDMBaglantiYonetici)
// implement it, tests give small fakes. The transport reads the pointer under its callback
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
