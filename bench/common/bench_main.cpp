#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The reporter Google Benchmark would use for the command line's --benchmark_format (console,
// json or csv), remembering whether a benchmark failed (SkipWithError): the run then ends with
// exit code 1, so a broken benchmark fails the CTest entry that runs it. The console table shows
// the counters as columns when the output is not a terminal (a log or a pipe), as before.
class TBenchRaporcusu : public ::benchmark::BenchmarkReporter
{
public:
    explicit TBenchRaporcusu(const std::string &bicim)
    {
        if (bicim.empty() || bicim == "console") {
            m_kendi = std::make_unique<::benchmark::ConsoleReporter>(
                isatty(STDOUT_FILENO) ? ::benchmark::ConsoleReporter::OO_Defaults
                                      : ::benchmark::ConsoleReporter::OO_Tabular);
            m_ic = m_kendi.get();
        } else {
            // Made (and kept) by the library for the flags Initialize() read.
            m_ic = ::benchmark::CreateDefaultDisplayReporter();
        }
    }
    bool ReportContext(const Context &context) override { return m_ic->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.error_occurred)
                hataVar = true;
        m_ic->ReportRuns(runs);
    }
    void Finalize() override { m_ic->Finalize(); }
    bool hataVar = false;

private:
    std::unique_ptr<::benchmark::BenchmarkReporter> m_kendi;
    ::benchmark::BenchmarkReporter *m_ic = nullptr;
};

// The value of --benchmark_format=X on the command line (the last one wins, as in the library's
// own flag parsing), empty when none is given.
std::string bicimBayragi(int argc, char **argv)
{
    static const char onek[] = "--benchmark_format=";
    std::string bicim;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], onek, sizeof onek - 1) == 0)
            bicim = argv[i] + sizeof onek - 1;
    return bicim;
}

} // namespace

// Benchmarks may build widgets, so a QApplication lives for the whole run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string bicim = bicimBayragi(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The harness's own check (a CTest entry): one benchmark that fails on purpose, so the exit
    // code of a failed run is seen in every output format.
    if (qEnvironmentVariableIsSet("DEDO_BENCH_HATA_DENEMESI"))
        ::benchmark::RegisterBenchmark("BM_HarnessFailsOnPurpose", [](::benchmark::State &state) {
            for (auto _ : state) {
            }
            state.SkipWithError("failed on purpose");
        });
    TBenchRaporcusu raporcu(bicim);
    ::benchmark::RunSpecifiedBenchmarks(&raporcu);
    ::benchmark::Shutdown();
    return raporcu.hataVar ? 1 : 0;
}
