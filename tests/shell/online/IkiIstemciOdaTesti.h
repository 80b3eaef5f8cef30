#pragma once

// The frame of the tests that put two real clients, DENEME and AYSE, in one room of the local
// service (each a main form of the real program, offscreen): a service where nobody scripted
// comes or goes during a test, and what those tests read of the current client's room (its nick
// list, a private conversation and its lines) and of the server (what a client told it of its
// private messages). Main thread.

#include "tests/support/CanliProgramTesti.h"

#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/NickListesi.h"
#include "ui/controls/YazismaAlani.h"

#include <optional>

class IkiIstemciOdaTesti : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
    }
    void hazirla() override { servisBaslat(); }

    static QString deneme() { return QStringLiteral("DENEME"); }
    static QString ayse() { return QStringLiteral("AYSE"); }

    // What the nick's client last told the server of its private messages (true: refused; none
    // yet: nothing).
    std::optional<bool> soylenen(const QString &nick)
    {
        std::optional<bool> r;
        sunucuda([&](localsvc::GameServer &g) { r = g.privateRefusalTold(nick); });
        return r;
    }
    // The current client's room list holds the nick.
    bool listede(const QString &nick) const
    {
        TNickListesi *n = oda() ? oda()->NickListesi() : nullptr;
        if (!n)
            return false;
        n->Yenile();
        return n->NickSirasi(nick) >= 0;
    }
    TfrOzelMesaj *panel(const QString &nick) const
    {
        return oda() && oda()->Ozeller() ? oda()->Ozeller()->Panel(nick) : nullptr;
    }
    static bool satirVar(TfrOzelMesaj *p, const QString &satir)
    {
        if (!p)
            return false;
        for (const QString &s : p->YazismaAlani->TumYazilariVer())
            if (s.trimmed() == satir)
                return true;
        return false;
    }
};
