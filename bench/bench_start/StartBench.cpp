// Start-up of the client against a floor, in one run: each iteration starts the floor (a
// one-window Qt program built with the same Qt) and then the client, each with a temporary home
// and DEDO_START_OLCUMU holding the launch stamp, and reads the line each prints: the time from
// launch to its first window (exposed; mapped on X) and, 200 ms later at the start screen, its
// resident size and thread count. The time shown is the client's; the counters give the floor's
// and the ratio. Runs on the platform of the environment (QT_QPA_PLATFORM, offscreen by default;
// xcb with DISPLAY under Xvfb).

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <time.h>

namespace {

struct Baslangic {
    double ms = -1;
    double rssMb = -1;
    int threads = -1;
};

long long simdiUs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

bool calistir(const QString &program, const QStringList &argumanlar, Baslangic &b, QString &hata)
{
    QTemporaryDir ev;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), ev.path() + QStringLiteral("/.cache"));
    // Nothing listens here: the start screen does not wait for a service.
    env.insert(QStringLiteral("DEDO_ADDRESS_HOST"), QStringLiteral("127.0.0.1"));
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    // The stamp is taken last, just before the launch.
    env.insert(QStringLiteral("DEDO_START_OLCUMU"), QString::number(simdiUs()));
    p.setProcessEnvironment(env);
    p.start(program, argumanlar);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        hata = program + QStringLiteral(" did not report in 30 s");
        return false;
    }
    const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral("start: ms=([-0-9.]+) rss_kb=(-?\\d+) threads=(-?\\d+)"));
    const auto m = re.match(cikti);
    if (!m.hasMatch() || m.captured(1).toDouble() < 0) {
        hata = program + QStringLiteral(" printed no start line");
        return false;
    }
    b.ms = m.captured(1).toDouble();
    b.rssMb = m.captured(2).toDouble() / 1024.0;
    b.threads = m.captured(3).toInt();
    return true;
}

double ortanca(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void startBeside(benchmark::State &state, const QStringList &zeminArg)
{
    std::vector<double> program, zemin, rss, zeminRss, iplik, zeminIplik;
    for (auto _ : state) {
        Baslangic z, p;
        QString hata;
        if (!calistir(QStringLiteral(DEDO_START_FLOOR), zeminArg, z, hata)
            || !calistir(QStringLiteral(DEDO_START_PROGRAM), {}, p, hata)) {
            state.SkipWithError(hata.toUtf8().constData());
            return;
        }
        state.SetIterationTime(p.ms / 1000.0);
        program.push_back(p.ms);
        zemin.push_back(z.ms);
        rss.push_back(p.rssMb);
        zeminRss.push_back(z.rssMb);
        iplik.push_back(p.threads);
        zeminIplik.push_back(z.threads);
    }
    state.counters["program_ms"] = ortanca(program);
    state.counters["floor_ms"] = ortanca(zemin);
    state.counters["ratio"] = ortanca(zemin) > 0 ? ortanca(program) / ortanca(zemin) : 0;
    state.counters["rss_MB"] = ortanca(rss);
    state.counters["floor_rss_MB"] = ortanca(zeminRss);
    state.counters["threads"] = ortanca(iplik);
    state.counters["floor_threads"] = ortanca(zeminIplik);
}

// The client beside the plain floor (medians of the iterations).
void BM_StartToFirstWindow(benchmark::State &state) { startBeside(state, {}); }
BENCHMARK(BM_StartToFirstWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// The client beside a floor that sets the shared GL context attribute (what embedding the web
// engine in the client would cost at start).
void BM_StartToFirstWindowSharedGlFloor(benchmark::State &state)
{
    startBeside(state, {QStringLiteral("--paylasimli-gl")});
}
BENCHMARK(BM_StartToFirstWindowSharedGlFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
