// A chat line while assistive technology listens.
//
//   BM_ChatLineAccessible/N   one line (a bold nick and a message, two runs) added to a room chat
//                             area that holds N lines, its limit (so every line pushes the oldest
//                             out), painted, with a stand-in for the desktop's accessibility bridge
//                             hearing every announcement and reading it as the bridge does (names,
//                             states, a new child's index, every child of a reordered object). A
//                             screen reader has read all N lines before. Per line; the counter
//                             signals_per_line is what the bridge would put on the bus. Both stay
//                             flat whatever N is.
//
// The platform the benchmarks run on has no accessibility bridge of its own (Qt's accessibility
// never becomes active there), so the stand-in hears the toolkit's announcements directly.

#include "ui/controls/YazismaAlani.h"

#include "tests/support/ErisimDinleyicisi.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

namespace {

void gosterVeBekle(QWidget &w)
{
    w.show();
    for (int i = 0; i < 200 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void satirEkle(TYazismaAlani *alan, int i)
{
    TYaziSatir l = alan->YaziEkle(true, QStringLiteral("Nick%1:").arg(i % 97), true, 0xFF1565C0, true, false);
    alan->YaziEkle(l, QStringLiteral("merhaba arkadaşlar, masa %1 boş mu?").arg(i % 31), true, 0xFF000000, false,
                   false);
}

void BM_ChatLineAccessible(benchmark::State &state)
{
    const int n = int(state.range(0));
    QWidget pencere;
    pencere.resize(600, 400);
    auto *alan = new TYazismaAlani(&pencere, nullptr, 1.5, 1.5, nullptr, n);
    alan->setGeometry(0, 0, 600, 400);
    gosterVeBekle(pencere);
    int i = 0;
    for (; i < n; ++i)
        satirEkle(alan, i);
    // A screen reader has read every line.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(alan);
    for (int k = 0; k < a->childCount(); ++k)
        benchmark::DoNotOptimize(a->child(k)->text(QAccessible::Name));
    ErisimDinleyicisi kopru(false);
    for (auto _ : state) {
        satirEkle(alan, i++);
        alan->viewport()->repaint();
    }
    if (alan->GetSatirAdet() != n)
        state.SkipWithError("the area does not hold its limit");
    state.counters["signals_per_line"] =
        benchmark::Counter(double(kopru.sinyaller()), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatLineAccessible)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
