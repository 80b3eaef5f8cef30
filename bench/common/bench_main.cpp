#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

namespace {

// The console output as usual, remembering whether a benchmark failed (SkipWithError): the run
// then ends with exit code 1, so a broken benchmark fails the CTest entry that runs it.
class TBenchRaporcusu : public ::benchmark::ConsoleReporter
{
public:
    TBenchRaporcusu() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.error_occurred)
                hataVar = true;
        ConsoleReporter::ReportRuns(runs);
    }
    bool hataVar = false;
};

} // namespace

// Benchmarks may build widgets, so a QApplication lives for the whole run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TBenchRaporcusu raporcu;
    ::benchmark::RunSpecifiedBenchmarks(&raporcu);
    ::benchmark::Shutdown();
    return raporcu.hataVar ? 1 : 0;
}
