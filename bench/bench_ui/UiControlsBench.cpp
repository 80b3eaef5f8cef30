// Chat text area append (with eviction) against a QPlainTextEdit reference, a chat line while
// assistive technology listens, and the inertial scroll box with 3000 rows.
//
//   BM_ChatAppend/N, BM_ChatAppendReference/N   one short chat line (one row) per iteration into
//                             a full area of N lines, painted; the chat area and QPlainTextEdit.
//   BM_ChatAppendWrapped/N, BM_ChatAppendReferenceWrapped/N   the same with long lines that go
//                             on over three rows of the 600 px view; counter rows_per_line (the
//                             chat area's rows over its lines). A wrapped line should cost no
//                             more than its rows: per line at most rows_per_line x BM_ChatAppend.
//
//   BM_ChatLineAccessible/N   one line (a bold nick and a message) added to a room chat area
//                             that holds N lines, its limit (so every line pushes the oldest out),
//                             painted, with a stand-in for the desktop's accessibility bridge
//                             hearing every announcement and reading it as the bridge does (names,
//                             states, a new child's index, every child of a reordered object),
//                             after a screen reader has read all N lines. Per line; the counter
//                             signals_per_line is what the bridge would put on the bus. Both stay
//                             flat whatever N is. (The platform the benchmarks run on has no
//                             accessibility bridge of its own: Qt's accessibility never becomes
//                             active there, so the stand-in hears the toolkit's announcements.)
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/MyVertScrollBox.h"

#include "bench/common/BoyamaSayaci.h"
#include "tests/support/ErisimDinleyicisi.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QWindow>

using namespace ui;

namespace {

// Show a window and let the platform expose it, so repaints really paint.
void showExposed(QWidget &w)
{
    w.show();
    for (int i = 0; i < 200 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString nickOf(int i) { return QStringLiteral("Nick%1:").arg(i % 97); }
QString messageOf(int i) { return QStringLiteral("merhaba arkadaşlar, bugün masa %1 boş mu?").arg(i % 31); }
// About 190 characters: three rows of the 600 px view at 15 px.
QString longMessageOf(int i)
{
    return QStringLiteral("merhaba arkadaşlar, bugün masa %1 boş mu? Akşam dokuzda başlayan 101 turnuvasına "
                          "katılmak isteyen var mı, iki kişi daha arıyoruz; kamerayı açabilir misiniz lütfen?")
        .arg(i % 31);
}

// One chat line of two runs: a bold nick and a message (a long one that wraps when asked).
void addLine(TYazismaAlani *area, int i, bool uzun = false)
{
    TYaziSatir l = area->YaziEkle(true, nickOf(i), true, 0xFF1565C0, true, false);
    area->YaziEkle(l, uzun ? longMessageOf(i) : messageOf(i), true, 0xFF000000, false, false);
}

// A chat area of the given line limit on a shown window, already full.
TYazismaAlani *fullArea(QWidget &top, int limit, bool uzun = false)
{
    top.resize(600, 400);
    auto *area = new TYazismaAlani(&top, nullptr, 1.5, 1.5, nullptr, limit);
    area->setGeometry(0, 0, 600, 400);
    showExposed(top);
    for (int i = 0; i < limit; ++i)
        addLine(area, i, uzun);
    return area;
}

// One chat line of two runs (bold nick, message) per iteration, shown: the area is full
// beforehand, so every append evicts the oldest line, and each append is painted. Always with
// the paint, so that both sides measure what the user sees (the new line laid out and the view
// drawn), however each splits that work between the append and the paint. range(0): line limit.
void chatAppend(benchmark::State &state, bool uzun)
{
    const int limit = int(state.range(0));
    QWidget top;
    TYazismaAlani *area = fullArea(top, limit, uzun);
    int i = limit;
    TBoyamaSayaci boyama(area);
    for (auto _ : state) {
        addLine(area, i++, uzun);
        area->viewport()->repaint();
    }
    boyama.dogrula(state, "the chat area");
    state.counters["rows_per_line"] =
        (area->ZeminHeight() - area->model().metrics().topOffset) / area->satirH() / area->GetSatirAdet();
    state.SetItemsProcessed(state.iterations());
}
void BM_ChatAppend(benchmark::State &state) { chatAppend(state, false); }
BENCHMARK(BM_ChatAppend)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);
void BM_ChatAppendWrapped(benchmark::State &state) { chatAppend(state, true); }
BENCHMARK(BM_ChatAppendWrapped)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_ChatLineAccessible(benchmark::State &state)
{
    const int n = int(state.range(0));
    QWidget top;
    TYazismaAlani *area = fullArea(top, n);
    // A screen reader has read every line.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(area);
    for (int k = 0; k < a->childCount(); ++k)
        benchmark::DoNotOptimize(a->child(k)->text(QAccessible::Name));
    ErisimDinleyicisi kopru(false);
    int i = n;
    for (auto _ : state) {
        addLine(area, i++);
        area->viewport()->repaint();
    }
    if (area->GetSatirAdet() != n)
        state.SkipWithError("the area does not keep its limit");
    state.counters["signals_per_line"] =
        benchmark::Counter(double(kopru.sinyaller()), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatLineAccessible)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The reference: QPlainTextEdit with a block limit, one coloured HTML line per append, painted.
void chatAppendReference(benchmark::State &state, bool uzun)
{
    const int limit = int(state.range(0));
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.setMaximumBlockCount(limit);
    edit.resize(600, 400);
    showExposed(edit);
    auto line = [uzun](int i) {
        return QStringLiteral("<b><span style=\"color:#1565C0\">%1</span></b> <span style=\"color:#000000\">%2</span>")
            .arg(nickOf(i).toHtmlEscaped(), (uzun ? longMessageOf(i) : messageOf(i)).toHtmlEscaped());
    };
    int i = 0;
    for (; i < limit; ++i)
        edit.appendHtml(line(i));
    TBoyamaSayaci boyama(&edit);
    for (auto _ : state) {
        edit.appendHtml(line(i));
        edit.viewport()->repaint();
        ++i;
    }
    boyama.dogrula(state, "the reference");
    state.SetItemsProcessed(state.iterations());
}
void BM_ChatAppendReference(benchmark::State &state) { chatAppendReference(state, false); }
BENCHMARK(BM_ChatAppendReference)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);
void BM_ChatAppendReferenceWrapped(benchmark::State &state) { chatAppendReference(state, true); }
BENCHMARK(BM_ChatAppendReferenceWrapped)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);

// Build n list rows in a scroll box, then scroll 100 wheel steps of 60 px, repainting the box
// after each. Counters: build_ms and step_ms (one scroll step including its repaint).
void BM_ScrollBoxRows(benchmark::State &state)
{
    const int n = int(state.range(0));
    double buildMs = 0, stepMs = 0, worstStepMs = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QWidget top;
        top.resize(400, 600);
        auto *box = new TMyVertScrollBox(&top);
        box->setGeometry(0, 0, 400, 600);
        showExposed(top);
        box->GorunurOlduBarlariAyarla();
        for (int i = 0; i < n; ++i) {
            auto *row = new TMyButtonRect(QStringLiteral("Nick%1   %2 puan").arg(i).arg(1500 + i),
                                          QStringLiteral("r%1").arg(i), i, TMyButtonRectTur::brtListeElamani,
                                          nullptr, Align::None, Qt::AlignLeft, 13, 8, 0xFFFFFFFF, 0xFF36B8E8,
                                          0xFFFFC038, nullptr, false, false, {});
            row->resize(380, 36);
            box->AddObj(row, 1);
        }
        box->repaint(); // first layout and paint belong to the build
        buildMs += t.nsecsElapsed() / 1e6;
        for (int s = 0; s < 100; ++s) {
            QElapsedTimer st;
            st.start();
            box->physics().wheel(-120);
            box->repaint();
            const double ms = st.nsecsElapsed() / 1e6;
            stepMs += ms;
            worstStepMs = std::max(worstStepMs, ms);
        }
        benchmark::DoNotOptimize(box->contentPosition());
        ++runs;
    }
    state.counters["build_ms"] = buildMs / std::max(1, runs);
    state.counters["step_ms"] = stepMs / std::max(1, runs * 100);
    state.counters["worst_step_ms"] = worstStepMs;
}
BENCHMARK(BM_ScrollBoxRows)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The drag arithmetic alone: 10,000 queued points applied (guards against quadratic queues).
void BM_ScrollPhysicsPoints(benchmark::State &state)
{
    for (auto _ : state) {
        FakeClock clock(0);
        ScrollPhysics p(clock);
        p.setBoxHeight(600);
        p.setContentHeight(1e7);
        p.press(300);
        for (int i = 0; i < 10000; ++i)
            p.move(5, 300 - (i % 200));
        clock.advance(40);
        benchmark::DoNotOptimize(p.position());
    }
}
BENCHMARK(BM_ScrollPhysicsPoints)->Unit(benchmark::kMicrosecond);

} // namespace
