// One frame of a reaction animation at the table's size, painted, next to a plain picture of
// the same size painted by an image control; and the CPU a running animation costs an otherwise
// idle table.
#include "ui/base/Clock.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyAnimImage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <ctime>

using namespace ui;

namespace {

void showExposed(QWidget &w)
{
    w.show();
    for (int i = 0; i < 200 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A frame as the table draws it: 48 x 48 units grown 1.8 times, on a 2x screen.
QImage frame(int k)
{
    QImage img(173, 173, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((k * 40) % 360, 170, 230));
    p.drawRoundedRect(QRectF(7, 7, 159, 159), 36, 36);
    p.end();
    img.setDevicePixelRatio(2.0);
    return img;
}

// range(0): 1 the animation widget (a new frame each iteration), 0 a plain image control.
void BM_AnimFramePaint(benchmark::State &state)
{
    const bool anim = state.range(0) != 0;
    QWidget top;
    top.resize(800, 480);
    FakeClock saat;
    std::array<QImage, 8> kareler;
    for (int k = 0; k < 8; ++k)
        kareler[size_t(k)] = frame(k);
    auto *a = new TMyAnimImage(&top, 100, 100, QStringLiteral("gg2_"), 170, 1000000000, 0, true, 1.8, 1.8f,
                               [&](const QString &ad) { return kareler[size_t(ad.section('_', 1).toInt() % 8)]; },
                               saat);
    auto *plain = new ImageWidget(&top);
    plain->setWrapMode(ImageWidget::WrapMode::Stretch);
    plain->setImage(kareler[0]);
    plain->setGeometry(100, 100, 86, 86);
    plain->setVisible(!anim);
    showExposed(top);
    if (anim)
        a->baslat(0, 7, QString(), 170, 0);
    QWidget *w = anim ? static_cast<QWidget *>(a) : static_cast<QWidget *>(plain);
    for (auto _ : state) {
        if (anim)
            saat.advance(170); // the next frame
        w->repaint();
    }
    state.SetLabel(anim ? "reaction frame" : "plain image");
}
BENCHMARK(BM_AnimFramePaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The CPU time of the whole process while a reaction plays on an otherwise idle 800 x 480
// window for range(0) ms of wall time on the system clock; reported as % of one core.
void BM_AnimIdleCpu(benchmark::State &state)
{
    const int ms = int(state.range(0));
    for (auto _ : state) {
        QWidget top;
        top.resize(800, 480);
        std::array<QImage, 8> kareler;
        for (int k = 0; k < 8; ++k)
            kareler[size_t(k)] = frame(k);
        auto *a = new TMyAnimImage(&top, 100, 100, QStringLiteral("gg2_"), 170, ms + 1000, 0, true, 1.8, 1.8f,
                                   [&](const QString &ad) { return kareler[size_t(ad.section('_', 1).toInt() % 8)]; });
        showExposed(top);
        a->baslat(0, 7, QString(), 170, 0);
        // The event loop as the program runs it: idle but for the animation's timer.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        const std::clock_t c0 = std::clock();
        QElapsedTimer t;
        t.start();
        loop.exec();
        const double cpuMs = double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC;
        state.counters["cpu_percent"] = 100.0 * cpuMs / double(t.elapsed());
        state.counters["frames_painted"] = a->cizimSayisi();
    }
}
BENCHMARK(BM_AnimIdleCpu)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
