// A room's nick list arriving in one go: N 0x59 entries dispatched through the session's
// dispatcher into the nick list model, against a memcpy of the same bytes as the floor.

#include "tests/support/TestOturumu.h"
#include "common/MemoryStream.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/RoomTrafficRegistration.h"
#include "tables/model/NickListesiModel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void putStr(Bytes &b, const std::string &s)
{
    b.push_back(uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

void putU32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// One game-room entry; every 50th user owns a table (seat 0, 101 options).
Bytes entry(int i)
{
    Bytes b{0x59};
    putStr(b, "kullanici" + std::to_string(i));
    b.push_back(0);
    putStr(b, "10.0.0.1");
    putStr(b, "BILGISAYAR");
    putStr(b, "81.2.3.4");
    putU32(b, 0);
    b.push_back(uint8_t(1 + i % 135));
    const bool sahip = i % 50 == 0;
    b.push_back(sahip ? 0x61 : 0x01);
    b.push_back(sahip ? uint8_t(1 + (i / 50) % 200) : 0);
    if (sahip)
        b.push_back(0);
    putU32(b, uint32_t(1000 + i));
    putU32(b, 10);
    putU32(b, 5);
    putU32(b, 1);
    b.push_back(0);
    if (sahip)
        b.insert(b.end(), {0x05, 20, 0, 0, 0});
    return b;
}

std::vector<Bytes> entries(int n)
{
    std::vector<Bytes> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        v.push_back(entry(i));
    return v;
}

struct Session
{
    Session()
    {
        TTestGeriCagirmalari g;
        g.NickListesiOlustur = [this](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            auto l = std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
            liste = l.get();
            return l;
        };
        g.MasaAcProc = [this](uint8_t, const QString &, int32_t, uint8_t, uint8_t, const TMasaRec &, bool, bool) {
            ++masalar;
        };
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
        durum = RegisterRoomTrafficHandlers(dmb->Dagitici(), TOdaTrafigiAyarlari{});
    }
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    std::shared_ptr<TOdaTrafigiDurumu> durum;
    TNickListesiModel *liste = nullptr;
    int masalar = 0;
};

// The handler path: each packet becomes a stream (as the transport hands it over), its code is
// read and it is dispatched.
void BM_RoomPopulation(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::vector<Bytes> paketler = entries(n);
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        s.liste->Clear();
        s.durum->zNow = 0;
        state.ResumeTiming();
        for (const Bytes &p : paketler) {
            auto st = std::make_shared<TMemoryStream>(p.data(), p.size());
            const uint8_t kod = st->readU8();
            s.dmb->DispatchIncomingPacket(kod, st, false);
        }
        benchmark::DoNotOptimize(s.liste->ListeAdetVer());
    }
    if (s.liste->ListeAdetVer() != n)
        state.SkipWithError("not every entry was listed");
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_RoomPopulation)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same, with the end mark that sorts the list once and shows it.
void BM_RoomPopulationWithEnd(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::vector<Bytes> paketler = entries(n);
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        s.liste->Clear();
        state.ResumeTiming();
        for (const Bytes &p : paketler) {
            auto st = std::make_shared<TMemoryStream>(p.data(), p.size());
            const uint8_t kod = st->readU8();
            s.dmb->DispatchIncomingPacket(kod, st, false);
        }
        auto son = std::make_shared<TMemoryStream>(Bytes{0x5A});
        son->readU8();
        s.dmb->DispatchIncomingPacket(0x5A, son, false);
        benchmark::DoNotOptimize(s.liste->ListeAdetVer());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_RoomPopulationWithEnd)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor: a copy of the same bytes, packet by packet.
void BM_RoomPopulationMemcpyFloor(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::vector<Bytes> paketler = entries(n);
    std::vector<Bytes> hedef(paketler.size());
    for (size_t i = 0; i < paketler.size(); ++i)
        hedef[i].resize(paketler[i].size());
    for (auto _ : state) {
        for (size_t i = 0; i < paketler.size(); ++i)
            std::memcpy(hedef[i].data(), paketler[i].data(), paketler[i].size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_RoomPopulationMemcpyFloor)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
