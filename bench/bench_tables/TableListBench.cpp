// The room's table list at scale.
//
//   BM_TableListBuild/N   N table owners' nick-list entries (0x59) through the session's real
//                         dispatcher into the list (room-entry mode), the end of the list (the
//                         seating pass, the sort with pictures) and the laid-out grid; per room.
//   BM_TableListUpdate    in a full list (255 tables): one seat taken (0x08 through the
//                         dispatcher), then the table's last players leaving (the table removed,
//                         the grid closed) and the table opened again; per change.
//
// Table numbers are one byte: a room holds at most 255 tables (1..255), and every figure here
// stays within that.

#include "tests/support/TestOturumu.h"
#include "tests/support/MasaOrtamiDublor.h"

#include "common/CodePage.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunAltYapi.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void str(Bytes &b, const QString &s)
{
    b.push_back(uint8_t(s.size()));
    for (QChar c : s)
        b.push_back(CharToCodePageByte(c));
}
void u32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// 0x59 of a table owner at table `masa`, seat 0, with the packed options of 101.
Bytes sahipPaketi(const QString &nick, uint8_t masa)
{
    Bytes b{0x59};
    str(b, nick);
    b.push_back(0);
    str(b, QStringLiteral("10.0.0.1"));
    str(b, QStringLiteral("PC"));
    str(b, QStringLiteral("81.2.3.4"));
    u32(b, 0);
    b.push_back(uint8_t(1 + masa % 100));
    b.push_back(0x01 | 0x20 | 0x40);
    b.push_back(masa);
    b.push_back(0);
    u32(b, 1000 + masa);
    u32(b, 10);
    u32(b, 5);
    u32(b, 1);
    b.push_back(0);
    b.push_back(0x01 | 0x04 | (masa % 7 == 3 ? 0x20 : 0)); // watchers, scored, some private
    b.push_back(3);                                        // hands
    b.push_back(0);                                        // not running
    b.push_back(0);                                        // no point limit
    b.push_back(0);                                        // talking allowed
    return b;
}

Bytes oturduPaketi(const QString &nick, uint8_t masa, uint8_t yer)
{
    Bytes b{0x08};
    str(b, nick);
    b.push_back(masa);
    b.push_back(yer);
    b.push_back(0);
    return b;
}

struct Oda
{
    QWidget pencere;
    masaortami::MasaOrtamiDublor *ortam = nullptr;
    std::unique_ptr<TOyunAltYapi> altYapi;
    std::unique_ptr<TMasaOlaylari> olaylar;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    TMasaListesi *liste = nullptr;

    Oda()
    {
        pencere.resize(800, 480);
        auto o = std::make_unique<masaortami::MasaOrtamiDublor>(&pencere);
        ortam = o.get();
        altYapi = std::make_unique<TOyunAltYapi>(TOyunAltYapi::TOyunCallbacks{},
                                                 [this](TOyunAltYapi &) -> IAltYapiKabuk * { return &ortam->kabuk; });
        olaylar = std::make_unique<TMasaOlaylari>(*altYapi, std::move(o));
        altYapi->setMasaParcalari(olaylar.get());
        liste = static_cast<TMasaListesi *>(olaylar->CreateTableList(nullptr, &pencere));
        liste->setGeometry(0, 0, 620, 440);
        // The session whose dispatcher reads the packets; its table callbacks reach the list.
        TTestGeriCagirmalari g;
        g.MasaAcProc = [this](uint8_t no, const QString &n, int32_t p, uint8_t y, uint8_t i, const TMasaRec &r,
                              bool s, bool e) { olaylar->MasaOlustur(no, n, p, y, i, r, s, e); };
        g.EkranIsleri = [this](uint8_t k, const QString &a, const QString &b, const QString &c, const QString &d,
                               const QString &e) { olaylar->HandleTableEvent(k, a, b, c, d, e); };
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
        pencere.show();
    }
    ~Oda()
    {
        altYapi->setMasaParcalari(nullptr);
        altYapi.reset(); // the facade first: its shell lives in the room double
        olaylar.reset();
    }
    void ver(const Bytes &p)
    {
        auto st = std::make_shared<TMemoryStream>(p.data(), p.size());
        const uint8_t kod = st->readU8();
        dmb->DispatchIncomingPacket(kod, st, false);
    }
    void doldur(int n, const std::vector<Bytes> &paketler)
    {
        for (int i = 0; i < n; ++i)
            ver(paketler[size_t(i)]);
        ver(Bytes{0x5A});
    }
};

// The most tables a room holds: table numbers are one byte, 1..255.
constexpr int kEnCokMasa = 255;

// The owners of tables 1..n (n at most kEnCokMasa).
std::vector<Bytes> paketler(int n)
{
    std::vector<Bytes> p;
    for (int i = 0; i < n && i < kEnCokMasa; ++i)
        p.push_back(sahipPaketi(QStringLiteral("SAHIP%1").arg(i), uint8_t(1 + i)));
    return p;
}

void BM_TableListBuild(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::vector<Bytes> p = paketler(n);
    if (int(p.size()) != n) {
        state.SkipWithError("a room holds at most 255 tables");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto oda = std::make_unique<Oda>();
        state.ResumeTiming();
        oda->doldur(n, p);
        benchmark::DoNotOptimize(oda->liste->contentHeight());
        state.PauseTiming();
        const int eksik = n - oda->liste->GetMasaSayisi();
        oda.reset();
        state.ResumeTiming();
        // Failed with the timer running: Google Benchmark allows SkipWithError only there.
        if (eksik != 0) {
            state.SkipWithError(QStringLiteral("%1 tables missing").arg(eksik).toUtf8().constData());
            break;
        }
    }
    state.counters["tables"] = n;
}
BENCHMARK(BM_TableListBuild)->Arg(100)->Arg(255)->Unit(benchmark::kMillisecond);

void BM_TableListUpdate(benchmark::State &state)
{
    const bool kaldir = state.range(0) == 1;
    Oda oda;
    oda.doldur(kEnCokMasa, paketler(kEnCokMasa));
    if (oda.liste->GetMasaSayisi() != kEnCokMasa) {
        state.SkipWithError("tables missing");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const uint8_t masa = uint8_t(1 + (i++ % 200));
        const QString yeni = QStringLiteral("YENI%1").arg(i);
        if (!kaldir) {
            // A seat taken (the packet through the dispatcher), and given up again.
            oda.ver(oturduPaketi(yeni, masa, 1));
            oda.liste->OyuncuMasadanKalkti(QString(), false, masa, yeni, false, QString());
            continue;
        }
        // The table's last player leaves: the table goes and the grid closes the gap.
        TLyMasa *m = oda.liste->Masa(masa);
        const QString sahip = m ? m->MasaNickleriVer()[0] : QString();
        oda.liste->OyuncuMasadanKalkti(QString(), false, masa, sahip, false, QString());
        state.PauseTiming();
        oda.liste->MasaOlustur(masa, sahip, 1000, 0, 1, TMasaRec{}, false, false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
// 0: a seat taken and left; 1: a table removed.
BENCHMARK(BM_TableListUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
