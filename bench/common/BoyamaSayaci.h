#pragma once

// Counts the paint events that a widget and its descendants receive while a benchmark runs, for
// the benchmarks that claim to measure what the user sees: a widget that is hidden, or not yet
// laid out, paints nothing and the benchmark then measures something else. dogrula() puts the
// paints per iteration beside the figures and fails the benchmark when nothing was painted.
// Owned by one benchmark's body (it watches the whole application's events while it lives, so
// rows made during the run count too); main thread only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <string>

class TBoyamaSayaci : public QObject
{
public:
    explicit TBoyamaSayaci(QWidget *kok) : m_kok(kok) { qApp->installEventFilter(this); }
    ~TBoyamaSayaci() override { qApp->removeEventFilter(this); }
    TBoyamaSayaci(const TBoyamaSayaci &) = delete;
    TBoyamaSayaci &operator=(const TBoyamaSayaci &) = delete;

    int sayi() const { return m_sayi; }
    // Paints between duraklat() and devam() do not count (a benchmark's paused part).
    void duraklat() { m_sayiyor = false; }
    void devam() { m_sayiyor = true; }

    // After the benchmark's loop: the counter "paints" (per iteration), and the benchmark fails
    // when not a single paint reached the widget.
    void dogrula(benchmark::State &state, const char *ne) const
    {
        state.counters["paints"] = benchmark::Counter(double(m_sayi), benchmark::Counter::kAvgIterations);
        if (m_sayi == 0)
            state.SkipWithError((std::string(ne) + " painted nothing").c_str());
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_sayiyor && e->type() == QEvent::Paint && m_kok && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w == m_kok || m_kok->isAncestorOf(w))
                ++m_sayi;
        }
        return false;
    }

private:
    QPointer<QWidget> m_kok;
    int m_sayi = 0;
    bool m_sayiyor = true;
};
