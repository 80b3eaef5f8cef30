// What the program costs while nothing happens: the real main form with its real shell services
// logs in as a member (DENEME) at the local service (on a thread of its own in this process,
// its scripted users quiet) and enters the first room; then for 10 s nothing happens. The
// counters give the wake-ups per second of the program's threads (the service's threads left
// out), the busiest thread's wake-ups per second and the CPU per cent of one core they used.
// A wake-up is a voluntary context switch: the thread slept and was woken. Argument 1: the
// messenger is open in the room too (its own connection logged in, its contacts still).

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MessengerOturumu.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/DockLayout.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iostream>
#include <map>
#include <set>

namespace {

// ---- per-thread figures from /proc

std::set<int> threadIds()
{
    std::set<int> s;
    for (const QString &ad : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        s.insert(ad.toInt());
    return s;
}

struct ThreadFigures
{
    QString name;
    uint64_t wakeups = 0; // voluntary context switches
    uint64_t cpuNs = 0;
};

QByteArray readProc(int tid, const char *file)
{
    QFile f(QStringLiteral("/proc/self/task/%1/%2").arg(tid).arg(QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ThreadFigures figures(int tid)
{
    ThreadFigures t;
    t.name = QString::fromLatin1(readProc(tid, "comm").trimmed());
    for (const QByteArray &line : readProc(tid, "status").split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            t.wakeups = line.mid(24).trimmed().toULongLong();
    // The scheduler's own nanoseconds on a CPU; without them the clock ticks of stat.
    const QList<QByteArray> ss = readProc(tid, "schedstat").split(' ');
    if (!ss.isEmpty() && !ss[0].isEmpty()) {
        t.cpuNs = ss[0].toULongLong();
    } else {
        const QByteArray stat = readProc(tid, "stat");
        const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        const uint64_t ticks = f.size() > 12 ? f[11].toULongLong() + f[12].toULongLong() : 0;
        t.cpuNs = ticks * (1000000000ull / uint64_t(sysconf(_SC_CLK_TCK)));
    }
    return t;
}

std::map<int, ThreadFigures> snapshot(const std::set<int> &leaveOut)
{
    std::map<int, ThreadFigures> m;
    for (int tid : threadIds())
        if (!leaveOut.count(tid))
            m[tid] = figures(tid);
    return m;
}

// ---- driving the program (setup only; the measured span runs a plain event loop)

bool waitFor(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Program
{
    QPointer<TfrmOyun> form;
    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    TfrGriZemin *griZemin() const
    {
        auto *a = dynamic_cast<TGirisKonagiAdaptoru *>(kabuk()->Navigasyon().GirisKonagi());
        return a ? a->GriZemin() : nullptr;
    }
    TfrTabSunucuOdaListesi *liste() const { return griZemin() ? griZemin()->SunucuOdaListesi() : nullptr; }
    void tap(QWidget *w)
    {
        const QPoint p = w->mapTo(form.data(), w->rect().center());
        QWidget *hedef = form->childAt(p);
        if (hedef)
            QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFrom(form.data(), p));
    }
    void tapRow(int i)
    {
        TfrTabSunucuOdaListesi *t = liste();
        ui::DockLayout::realign(t->LB->GetLyZemin());
        QWidget *r = t->Satir(i);
        const QPoint p = r->mapTo(t->LB, r->rect().center());
        QTest::mousePress(t->LB->surface(), Qt::LeftButton, {}, p);
        runEventLoopFor(80);
        QTest::mouseRelease(t->LB->surface(), Qt::LeftButton, {}, p);
    }
    bool inRoom() const
    {
        auto *oda = qobject_cast<TfrTabAnaOdaIci *>(kabuk()->frTabAnaOdaIci.data());
        return oda && oda->isVisible() && !kabuk()->MyDialog()->ekrandaDialogVarMi();
    }

    // From the start screen to the first room of the first server; empty, or what failed.
    std::string enterRoom()
    {
        TfrGirisEkrani *g = kabuk()->frGirisEkrani();
        if (!g)
            return "no start screen";
        tap(g->SutunButonu(1)); // "Online Oyna"
        if (!waitFor([&] { return kabuk()->frGirisEkrani() && kabuk()->frGirisEkrani()->onlineMod(); }, 20000))
            return "the online face did not come";
        g = kabuk()->frGirisEkrani();
        const QPoint kutu = g->isag()->mapTo(form.data(), g->Kutu(1).center()); // member login
        QWidget *h = form->childAt(kutu);
        QTest::mouseClick(h, Qt::LeftButton, {}, h->mapFrom(form.data(), kutu));
        if (!waitFor([&] { return liste() && liste()->turno == 1 && liste()->SatirAdet() > 0; }, 20000))
            return "no server list";
        tapRow(0);
        if (!waitFor([&] { return griZemin() && griZemin()->KayitliGiris(); }, 20000))
            return "no login form";
        TfrTabKayitliGiris *k = griZemin()->KayitliGiris();
        k->ENick->setText(QStringLiteral("deneme"));
        k->EParola->setText(QStringLiteral("deneme1"));
        if (!k->TamamaBas())
            return "the login form refused";
        if (!waitFor([&] { return liste() && liste()->turno == 2 && liste()->LB->isEnabled() && liste()->SatirAdet() > 0; },
                     20000))
            return "no room list";
        tapRow(0);
        if (!waitFor([&] { return inRoom(); }, 60000))
            return "the room did not open";
        return {};
    }
    // The messenger from the room's menu, logged in.
    std::string openMessenger()
    {
        auto *oda = qobject_cast<TfrTabAnaOdaIci *>(kabuk()->frTabAnaOdaIci.data());
        TMyButtonRect *b = oda ? oda->TagDugmesi(-26) : nullptr;
        if (!b)
            return "no messenger item in the room menu";
        b->activate();
        TKelvozTazuOrtak *panel = nullptr;
        if (!waitFor(
                [&] {
                    panel = form->findChild<TKelvozTazuOrtak *>();
                    return panel && panel->Oturum().GirisYapildi();
                },
                30000))
            return "the messenger did not log in";
        return {};
    }
};

void BM_IdleRoomWakeups(benchmark::State &state)
{
    QTemporaryDir dir;
    SetUserDocumentsFolder(dir.path());
    ServiceConfig::clearSettingsEntries();
    localsvc::ClientEndpoints::clearEnvironment();

    // The service's threads are those that come with it.
    const std::set<int> before = threadIds();
    const bool messenger = state.range(0) == 1;
    localsvc::ServiceOptions o;
    o.script.minStepMs = 3600000; // the scripted users keep still
    o.script.maxStepMs = 3600000;
    o.messenger.book.steps.clear(); // and the messenger's contacts
    auto servis = std::make_unique<localsvc::LocalServiceThread>(std::move(o));
    QString hata;
    if (!servis->start(&hata)) {
        state.SkipWithError(("the local service did not start: " + hata.toStdString()).c_str());
        return;
    }
    servis->endpoints().applyToEnvironment();
    std::set<int> service;
    for (int tid : threadIds())
        if (!before.count(tid))
            service.insert(tid);

    Program p;
    {
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri();
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ay.uygulamayiSonlandir = [] {};
        p.form = new TfrmOyun(std::move(ay));
        p.form->show();
    }
    std::string e = p.enterRoom();
    if (e.empty() && messenger)
        e = p.openMessenger();
    if (!e.empty()) {
        delete p.form.data();
        state.SkipWithError(e.c_str());
        return;
    }
    // The room's first traffic and animations settle.
    runEventLoopFor(3000);

    double perSecond = 0, busiest = 0, cpuPercent = 0;
    int threads = 0;
    for (auto _ : state) {
        const auto a = snapshot(service);
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(10000);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        const auto b = snapshot(service);
        uint64_t wakeups = 0, cpuNs = 0;
        busiest = 0;
        threads = 0;
        for (const auto &[tid, t] : b) {
            const auto it = a.find(tid);
            const uint64_t w = t.wakeups - (it != a.end() ? it->second.wakeups : 0);
            const uint64_t c = t.cpuNs - (it != a.end() ? it->second.cpuNs : 0);
            wakeups += w;
            cpuNs += c;
            ++threads;
            busiest = std::max(busiest, double(w) / seconds);
            if (double(w) / seconds >= 1.0)
                std::cerr << "  thread " << tid << " " << t.name.toStdString() << ": " << double(w) / seconds
                          << " wake-ups/s, " << double(c) / 1e7 / seconds << " % CPU" << std::endl;
        }
        perSecond = double(wakeups) / seconds;
        cpuPercent = double(cpuNs) / 1e7 / seconds;
    }
    state.counters["wakeups_per_s"] = perSecond;
    state.counters["busiest_thread_wakeups_per_s"] = busiest;
    state.counters["cpu_percent"] = cpuPercent;
    state.counters["threads"] = threads;

    p.form->close();
    waitFor([&] { return p.form.isNull(); }, 20000);
    delete p.form.data();
    servis.reset();
    localsvc::ClientEndpoints::clearEnvironment();
    ServiceConfig::clearSettingsEntries();
    SetUserDocumentsFolder(QString());
}
BENCHMARK(BM_IdleRoomWakeups)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
