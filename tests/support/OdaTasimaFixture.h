#pragma once

// The room connection's transport as the transport fault tests drive it: an owner that records
// the events (main thread) and counts the packets (reader thread), quick timings, and the
// transport itself with numbered frames, 4-byte lengths, no keep-alive and event 4 on a break.

#include "protocol/ITasimaSahibi.h"
#include "protocol/TcpClient.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

struct TasimaSahibi : ITasimaSahibi
{
    std::vector<int> olaylar; // main thread
    std::atomic<int> paketler{0};

    void TasimaEkranOlayi(uint8_t n, const QString &, const QString &, const QString &, const QString &,
                          const QString &) override
    {
        olaylar.push_back(n);
    }
    void TasimaPaketiGeldi(uint8_t, TStreamPtr, uint8_t, const QString &, std::thread::id) override
    {
        paketler.fetch_add(1);
    }
};

// Long silence and read limits, short waits for data and for the break.
inline TTransportTimings hizliSureler()
{
    TTransportTimings t;
    t.sessizlikMs = 60000;
    t.okumaZamanAsimiMs = 60000;
    t.veriBeklemeMs = 20;
    t.koparMs = 10;
    return t;
}

inline std::unique_ptr<TDMTcpClient> odaTasimasi(TasimaSahibi &s, TTransportTimings t)
{
    return std::make_unique<TDMTcpClient>(nullptr, false, false, &s, 5, true, false, uint8_t(0xBC), uint8_t(1),
                                          QString(), QString(), QString(), uint8_t(4), true, 8000, std::move(t));
}
