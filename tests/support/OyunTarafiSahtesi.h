#pragma once

// A recording fake of the game side of the game facade (IOyunTarafi), for tests that make a
// facade: it keeps every facade event and every task the table queue plays, in order, and runs
// `gorevde` (when set) inside each task, as a game that reacts to a packet would. Owner: the
// test that makes it (it must outlive the facade). Test thread only.

#include "tables/IOyunTarafi.h"

#include <functional>
#include <tuple>
#include <vector>

struct SahteOyunTarafi : IOyunTarafi
{
    std::vector<TAltYapiEventTur> olaylar;
    std::vector<std::tuple<bool, uint8_t, TStreamPtr>> gorevler;
    std::function<void(bool oyunpaketi, uint8_t baslik, const TStreamPtr &stream)> gorevde;

    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &, const QString &) override
    {
        olaylar.push_back(eventTur);
    }
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override
    {
        gorevler.emplace_back(oyunpaketi, baslik, stream);
        if (gorevde)
            gorevde(oyunpaketi, baslik, stream);
    }
};
