#pragma once

// A camera manager's owner for tests: it records every direction, presence report and frame the
// manager hands it, in their order. Main thread, like the manager's owner calls.

#include "camera/IKameraYoneticiSahibi.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

struct TKayitliKameraSahibi final : IKameraYoneticiSahibi
{
    struct Gonderim
    {
        QStringList nickler;
        QByteArray jpg;
    };

    void YonuIniyeYaz(int front) override { yonler.push_back(front); }
    void KameraVarMisYokMus(bool v) override { varmis.push_back(v); }
    void BirKareSunucuyaGonder(const TiletisimdekilerListe &l, const QByteArray &jpg) override
    {
        Gonderim g;
        for (const TNicki &n : l)
            g.nickler << n.Nick;
        g.jpg = jpg;
        gonderimler.push_back(g);
    }

    std::vector<int> yonler;
    std::vector<bool> varmis;
    std::vector<Gonderim> gonderimler;
};
