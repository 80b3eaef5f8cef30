// Online games without windows: four headless clients (the real session module and the real
// online table logic) at each of many tables of the local service, run in this process.
//
//   okey_online_sim --tables N --games N [--variant 101|51|okey|vat] [--hands H] [--seed S]
//                   [--think-ms MS] [--quiet]
//
// --hands is the table's game length: the hands of a 101, 51 or VAT game, each badge's start
// points of an Okey game.
// --think-ms pauses each client that long before its own turn (a table at a player's pace);
// without it every client moves at once (the service's and the clients' full speed).
//
// Prints the games, hands, moves and the relay times (p50, p99) with games per minute and CPU
// per move. Exit code 0 when every client kept every invariant and the four clients of every
// table agreed after every move; 1 otherwise (the first failures are printed); 2 for a bad
// command line.

#include "tools/okey_online_sim/OnlineSim.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The service and the clients log every table opened and every seat taken: keep the
    // warnings only.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    onlinesim::SimAyarlar ay;
    auto kullanim = [] {
        std::fprintf(stderr, "usage: okey_online_sim --tables N --games N [--variant 101|51|okey|vat] [--hands H] "
                             "[--seed S] [--think-ms MS] [--timeout S] [--quiet]\n");
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char * { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--tables")
            ay.masalar = std::max(1, std::min(200, std::atoi(next())));
        else if (a == "--games")
            ay.oyunlar = std::max(1, std::atoi(next()));
        else if (a == "--hands")
            ay.eller = std::max(1, std::atoi(next()));
        else if (a == "--think-ms")
            ay.dusunmeMs = std::max(0, std::atoi(next()));
        else if (a == "--timeout")
            ay.zamanAsimiSn = std::max(1, std::atoi(next()));
        else if (a == "--seed")
            ay.tohum = std::strtoull(next(), nullptr, 10);
        else if (a == "--variant") {
            const std::string v = next();
            if (v == "101")
                ay.tur = OT101;
            else if (v == "51")
                ay.tur = OT51;
            else if (v == "okey")
                ay.tur = OTOkey;
            else if (v == "vat")
                ay.tur = OTVirovIzud;
            else {
                return kullanim();
            }
        } else if (a == "--quiet")
            ay.sessiz = true;
        else
            return kullanim();
    }
    const onlinesim::SimSonuc r = onlinesim::Calistir(ay);
    for (const std::string &h : r.hatalar)
        std::fprintf(stderr, "%s\n", h.c_str());
    if (!ay.sessiz || !r.tamam()) {
        const double dakika = r.sureSn / 60.0;
        std::printf("variant %d  tables %d  games %d  hands %d  moves %ld  compared %ld  relays %zu  "
                    "relay p50 %.2f ms  p99 %.2f ms  max %.2f ms  %.1f games/min  CPU %.3f ms/move  "
                    "(%.2f s wall, %.2f s CPU)  finishes %d  indicator shows %d  openings %d (%ld tiles laid)\n",
                    int(ay.tur), ay.masalar, r.oyunlar, r.eller, r.hamleler, r.karsilastirmalar, r.aktarimMs.size(),
                    r.yuzdelik(50), r.yuzdelik(99), r.yuzdelik(100), dakika > 0 ? r.oyunlar / dakika : 0.0,
                    r.hamleler ? r.cpuSn * 1000.0 / double(r.hamleler) : 0.0, r.sureSn, r.cpuSn, r.bitisler,
                    r.gostergeler, r.acilislar, r.acilanTaslar);
    }
    return r.tamam() ? 0 : 1;
}
