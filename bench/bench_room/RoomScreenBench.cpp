// The room screen with a full room: the room-entry packets of N people through the session's
// real dispatcher into the nick list on screen, laid out and painted; one scroll step; a resort;
// an arrival and a departure; and the client's resident size with an empty and a full room.
// The room screen opens on its menu: the nick list panel is shown first (as the user's tap on
// the list button does), and each benchmark that claims a paint counts the list's paint events
// and fails when there were none.

#include "bench/common/BoyamaSayaci.h"
#include "tests/support/OdaOrtami.h"
#include "tests/support/YerlesikBellek.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>


namespace {

using odaortami::Bytes;
using odaortami::OdaOrtami;

double residentMb() { return double(yerlesikbellek::bayt()) / (1024.0 * 1024.0); }

// The nick list panel of the room screen shown, as the list button shows it; false (the
// benchmark failed) when the list is still not visible.
bool listeyiGoster(OdaOrtami &o, benchmark::State &state)
{
    o.oda->KisiListesiGoster();
    QCoreApplication::processEvents();
    if (o.oda->NickListesi()->isVisible())
        return true;
    state.SkipWithError("the nick list is not visible");
    return false;
}

// Entry packets of N people, the end mark (it sorts), the list laid out and painted.
void BM_RoomEntryToScreen(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::vector<Bytes> paketler = OdaOrtami::kalabalik(n);
    OdaOrtami o;
    if (!listeyiGoster(o, state))
        return;
    TNickListesi *l = o.oda->NickListesi();
    TBoyamaSayaci boyama(l);
    for (auto _ : state) {
        state.PauseTiming();
        boyama.duraklat();
        o.dmb->NickListesi()->Clear();
        l->Yenile();
        l->repaint();
        boyama.devam();
        state.ResumeTiming();
        o.doldur(paketler);
        l->repaint();
    }
    if (l->ListeAdetVer() != n)
        state.SkipWithError("not everybody is listed");
    else
        boyama.dogrula(state, "the room entry");
    state.counters["row_widgets"] = l->SatirWidgetAdet();
}
BENCHMARK(BM_RoomEntryToScreen)->Arg(5000)->Unit(benchmark::kMillisecond);

// One scroll step (a row's height further down) with the repaint.
void BM_NickListScrollStep(benchmark::State &state)
{
    const int n = int(state.range(0));
    OdaOrtami o;
    if (!listeyiGoster(o, state))
        return;
    o.doldur(OdaOrtami::kalabalik(n));
    TNickListesi *l = o.oda->NickListesi();
    TBoyamaSayaci boyama(l);
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % (n - 20);
        l->SatiraKaydir(i);
        l->repaint();
    }
    boyama.dogrula(state, "the scroll step");
}
BENCHMARK(BM_NickListScrollStep)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The reference: a plain QTreeView of N rows (nick, score, table) of the list's size, one row
// further down per step, with the repaint.
void BM_NickListScrollStepReference(benchmark::State &state)
{
    const int n = int(state.range(0));
    QWidget pencere;
    pencere.resize(800, 480);
    QStandardItemModel model(n, 3);
    for (int i = 0; i < n; ++i) {
        model.setItem(i, 0, new QStandardItem(QStringLiteral("kullanici%1").arg(i)));
        model.setItem(i, 1, new QStandardItem(QString::number((i * 7919) % 1200000 - 300)));
        model.setItem(i, 2, new QStandardItem(QString()));
    }
    auto *agac = new QTreeView(&pencere);
    agac->setModel(&model);
    agac->setRootIsDecorated(false);
    agac->setUniformRowHeights(true);
    agac->setGeometry(560, 40, 240, 400);
    pencere.show();
    QCoreApplication::processEvents();
    TBoyamaSayaci boyama(agac);
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % (n - 20);
        agac->scrollTo(model.index(i, 0), QAbstractItemView::PositionAtTop);
        agac->viewport()->repaint();
    }
    boyama.dogrula(state, "the tree view");
}
BENCHMARK(BM_NickListScrollStepReference)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A sort by score from the header, shown.
void BM_NickListResort(benchmark::State &state)
{
    OdaOrtami o;
    if (!listeyiGoster(o, state))
        return;
    o.doldur(OdaOrtami::kalabalik(int(state.range(0))));
    TNickListesi *l = o.oda->NickListesi();
    TBoyamaSayaci boyama(l);
    for (auto _ : state) {
        l->Sirala(ssPuan);
        l->repaint();
    }
    boyama.dogrula(state, "the resort");
}
BENCHMARK(BM_NickListResort)->Arg(5000)->Unit(benchmark::kMillisecond);

// Someone arrives in a full room, and leaves again, each shown.
void BM_NickListArrivalDeparture(benchmark::State &state)
{
    const int n = int(state.range(0));
    OdaOrtami o;
    if (!listeyiGoster(o, state))
        return;
    o.doldur(OdaOrtami::kalabalik(n));
    TNickListesi *l = o.oda->NickListesi();
    const Bytes gel = odaortami::kisiPaketi(QStringLiteral("yenigelen"), 4242, 0x61),
                git = odaortami::ayrildiPaketi(QStringLiteral("yenigelen"));
    TBoyamaSayaci boyama(l);
    for (auto _ : state) {
        o.ver(gel);
        l->Yenile();
        l->repaint();
        o.ver(git);
        l->Yenile();
        l->repaint();
    }
    if (l->ListeAdetVer() != n)
        state.SkipWithError("the list did not come back");
    else
        boyama.dogrula(state, "the arrival and departure");
}
BENCHMARK(BM_NickListArrivalDeparture)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Resident size of a process with the room screen on an empty room and on a room of N, measured
// in a fresh process: this program started again with only this measurement (DEDO_ODA_RSS_COCUK
// set), so what earlier benchmarks left allocated does not hide the room's growth.
void BM_RoomResidentSize(benchmark::State &state)
{
    const int n = int(state.range(0));
    double bos = 0, dolu = 0;
    if (qEnvironmentVariableIsSet("DEDO_ODA_RSS_COCUK")) {
        const std::vector<Bytes> paketler = OdaOrtami::kalabalik(n);
        for (auto _ : state) {
            OdaOrtami o;
            o.doldur({});
            o.oda->repaint();
            bos = residentMb();
            o.doldur(paketler);
            o.oda->repaint();
            dolu = residentMb();
        }
        std::printf("oda_rss: %.3f %.3f\n", bos, dolu);
        std::fflush(stdout);
    } else {
        for (auto _ : state) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DEDO_ODA_RSS_COCUK"), QStringLiteral("1"));
            p.setProcessEnvironment(env);
            p.setStandardErrorFile(QProcess::nullDevice());
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--benchmark_filter=^BM_RoomResidentSize/%1/").arg(n)});
            if (!p.waitForFinished(120000)) {
                p.kill();
                p.waitForFinished();
            }
            static const QRegularExpression re(QStringLiteral("oda_rss: ([0-9.]+) ([0-9.]+)"));
            const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
            if (!m.hasMatch()) {
                state.SkipWithError("the measuring process printed no figures");
                return;
            }
            bos = m.captured(1).toDouble();
            dolu = m.captured(2).toDouble();
        }
    }
    state.counters["rss_empty_MB"] = bos;
    state.counters["rss_full_MB"] = dolu;
    state.counters["rss_added_MB"] = dolu - bos;
}
BENCHMARK(BM_RoomResidentSize)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
