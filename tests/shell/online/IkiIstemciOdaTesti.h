#pragma once

// The frame of the tests that put two real clients, DENEME and AYSE, in one room of the local
// service (each a main form of the real program, offscreen): a service where nobody scripted
// comes or goes during a test, and what those tests read of the current client's room (its nick
// list, a private conversation and its lines) and of the server (what a client told it of its
// private messages), and the steps they share (the two talking, a tap on a row of a
// conversation, a typed line). Main thread.

#include "tests/support/CanliProgramTesti.h"

#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/NickListesi.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"

#include <QTest>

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
    // DENEME in the first room on the first client and AYSE on a second one, each in the other's
    // nick list, private messages open on both sides.
    void ikisiOdada()
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        odayaGir();
        ASSERT_FALSE(HasFatalFailure());
        ikinciAc();
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] { odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")); });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return listede(ayse()) && soylenen(deneme()) == false && soylenen(ayse()) == false;
        }, kOdaBekleme));
    }
    // The same, each with the other's conversation open.
    void ikisiKonusuyor()
    {
        ASSERT_NO_FATAL_FAILURE(ikisiOdada());
        ASSERT_NO_FATAL_FAILURE(konusmaAc(ayse()));
        ikincide([&] { konusmaAc(deneme()); });
    }
    // The current client taps the nick's row: his conversation opens and shows.
    void konusmaAc(const QString &nick)
    {
        nickeDokun(nick);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel(nick) && oda()->Ozeller()->EkrandakiFr() == panel(nick); },
                                    kBekleme));
    }
    // The current client taps a row of the nick's panel once it takes taps again, as the user does.
    void satiraBas(const QString &nick, int tag, const QString &yazi)
    {
        TfrOzelMesaj *p = panel(nick);
        ASSERT_TRUE(p);
        TMyButtonRect *s = p->Satir(tag);
        ASSERT_TRUE(s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return s->GetEnabled(); }, kBekleme));
        ASSERT_EQ(s->GetMyText(), yazi);
        s->activate();
    }
    // The current client types the line into the nick's conversation and presses Enter: true when
    // the edit line took the keys (it is not greyed).
    bool yaz(const QString &nick, const QString &metin)
    {
        TfrOzelMesaj *p = panel(nick);
        if (!p)
            return false;
        p->EMesaj->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(p->EMesaj, metin);
        if (p->EMesaj->text() != metin)
            return false;
        QTest::keyClick(p->EMesaj, Qt::Key_Return);
        return true;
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
