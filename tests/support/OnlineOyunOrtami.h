#pragma once

// The whole program playing online at a table of the local service, for the tests that play
// whole games (one user with computer players, two real clients, bad packets, dropped lines):
// the table fixture with the program's own frames, plus the game frame and its queue, the user's
// move as he makes it through the frame's manager, the tile values the tests compare with the
// referee's, opening a table, two real clients' game at one table started, and leaving the
// table. Owner: the shell's tests. Thread: the GUI thread.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/ProgramCerceveleri.h"
#include "tests/support/TestSabitleri.h"

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "room/frTabMesaj.h"
#include "shell/frGriZemin.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/OyunPaketThread.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class OnlineOyunTesti : public ProgramCerceveliMasaTesti
{
protected:
    // Tile values in one order (colour, then number), for comparing a rack with the referee's.
    static std::vector<TRakamRenk> sirala(std::vector<TRakamRenk> v)
    {
        std::sort(v.begin(), v.end(), [](TRakamRenk a, TRakamRenk b) {
            return std::pair(a.renk, a.rakam) < std::pair(b.renk, b.rakam);
        });
        return v;
    }
    static std::vector<TRakamRenk> degerler(const std::vector<OkeyTile> &t)
    {
        std::vector<TRakamRenk> v;
        for (const OkeyTile &x : t)
            v.push_back(x.deger());
        return v;
    }

    // The current client's online game frame and game facade (null when at no table).
    TfrOnline *online() const { return form ? dynamic_cast<TfrOnline *>(form->frOnline()) : nullptr; }
    TOyunAltYapi *altYapi() const { return form->OyunAltYapi(); }

    // The table's queue has nothing waiting or running.
    bool kuyrukBos() const
    {
        TOyunPaketThread *q = altYapi() ? altYapi()->OyunPaketThread() : nullptr;
        return q && q->bekleyenBasliklar().empty() && !q->isleniyorMu();
    }

    // The table the user opened is up with its game frame: its number in m_masa, and the whole
    // game runs without the timed steps' pauses (they still run through the queue).
    void masaAcildi()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
        m_masa = dmb()->BenimMasaNo;
        online()->setAdimSuresiYuzde(0);
    }

    // Members arrive in the room, the user enters it (AYSE's own client too when asked) and opens
    // a table through the room's dialog (without points when puanli is false).
    void odadaMasaAc(std::initializer_list<const char *> gelenler, bool ikinciIstemciyle = false, bool puanli = true)
    {
        sunucuda([&](localsvc::GameServer &g) {
            for (const char *n : gelenler)
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
        });
        ac();
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        if (ikinciIstemciyle) {
            ikinciIstemci();
            ASSERT_FALSE(HasFatalFailure());
        }
        dialoglaMasaAc(puanli);
        ASSERT_FALSE(HasFatalFailure());
        masaAcildi();
    }

    // The second client (AYSE) sits at seat 3 of the user's table.
    void ikinciOturur()
    {
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(m_masa) != nullptr; }, kCap));
            koltugaDokun(m_masa, 3);
            ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online() && dmb()->OyuncuMuyum == 1; }, kCap))
                << katmanMetni(1).toStdString();
            online()->setAdimSuresiYuzde(0);
        });
    }

    // Two real clients at one table: DENEME opens it (with points unless puanli is false), AYSE's
    // own client sits at seat 3, the service plays seats 1 and 2 (members of the room); DENEME
    // starts the game (baslamadan runs just before, with the table full). Their seats in m_benim
    // and m_ayse.
    void ikiIstemciyleBaslat(localsvc::ServiceOptions o = {}, const std::function<void()> &baslamadan = {},
                             bool puanli = true)
    {
        servisBaslat(std::move(o));
        odadaMasaAc({"ALI", "VELI"}, true, puanli);
        ASSERT_FALSE(HasFatalFailure());
        ikinciOturur();
        ASSERT_FALSE(HasFatalFailure());
        uint8_t ayse = 0;
        ikincide([&] { ayse = altYapi()->BenimYerNoyuVer(); });
        EXPECT_EQ(ayse, 3);
        m_ayse = ayse;
        uyelerOturur(m_masa, {"ALI", "VELI"});
        m_benim = altYapi()->BenimYerNoyuVer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; }, kCap));
        if (baslamadan)
            baslamadan();
        baslatDokun();
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap)); });
    }

    // The warning band's button once the band offers it with this kind (1 "Başlat", 2 "Yeni
    // Oyun"), as the user taps it.
    void bantDugmesineDokun(uint8_t tur)
    {
        TOyunMasasiYuzey *y = yuzey();
        ASSERT_TRUE(QTest::qWaitFor([&] { return y->uyarilar()->BantGosterimde() && y->uyariBandiButonTur() == tur; }, kCap));
        ASSERT_TRUE(y->uyariBandi());
        const QList<TMyButtonRect *> dugmeler = y->uyariBandi()->findChildren<TMyButtonRect *>();
        ASSERT_EQ(dugmeler.size(), 1);
        TMyButtonRect *b = dugmeler.front();
        ASSERT_TRUE(b->isVisible());
        b->activate();
    }

    // The owner's start: the Start button of the warning band, as the user taps it; the deal
    // reaches his rack.
    void baslatDokun()
    {
        bantDugmesineDokun(1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    }

    // The draw from the pile, through the frame's manager, when the rack lacks a tile.
    void gerekirseCek()
    {
        TfrOnline *fr = online();
        TOkeyYonetici *m = fr->OkeyYonetici();
        if (!m->model().CanTakeTile())
            return;
        const OkeyTile *ust = fr->masa().piles().cekilecekUstTas();
        ASSERT_TRUE(ust);
        TTas *tas = fr->Yer()->tasById(ust->id);
        ASSERT_TRUE(tas);
        int satir = 0, sutun = 0;
        if (!fr->Istaka()->PerIcinBosYerVer(1, false, false, satir, sutun))
            FAIL() << "no free cell on the rack";
        fr->Istaka()->BuSatirSutunaTasiKoy(satir, sutun, tas);
        m->TakeTile(tas);
    }

    // The user's turn through the frame's manager: a draw from the pile when the rack lacks a
    // tile (the starter holds one more), then the discard of the first tile the rules allow;
    // asked (uyanTercih), a tile that fits a meld laid on the area first, when one may go
    // (*uyanAtildi then true).
    void hamleOyna(bool uyanTercih = false, bool *uyanAtildi = nullptr)
    {
        TfrOnline *fr = online();
        TOkeyYonetici *m = fr->OkeyYonetici();
        gerekirseCek();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(m->model().cektimMi() || fr->masa().raf(0).TasSayisiVer() == 22);
        if (uyanTercih && fr->masa().raf(0).TasSayisiVer() > 1)
            for (TTas *t : fr->Istaka()->TumTaslariVer(false, false)) {
                int tassay = 0, bolge = 0, satir = 0;
                if (fr->masa().alan().BuTasislertasti(t->model().deger(), tassay, bolge, satir, 0) &&
                    m->CanDiscardTile(t, true)) {
                    if (uyanAtildi)
                        *uyanAtildi = true;
                    m->DiscardTile(t);
                    return;
                }
            }
        for (TTas *t : fr->Istaka()->TumTaslariVer(false, false)) {
            if (m->CanDiscardTile(t, true)) {
                m->DiscardTile(t);
                return;
            }
        }
        FAIL() << "nothing to discard";
    }

    // Leaving the table: the frame, the surface and the queue go.
    void ayril()
    {
        TOyunMasasiYuzey *y = yuzey();
        ASSERT_TRUE(y);
        kabuk()->MyDialog()->frYokEtHepsi();
        QPointer<QWidget> cerceve(online());
        y->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cerceve.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    }

    // The service ends a client's connection, as a line that is cut.
    void baglantisiKoparir(const QString &nick)
    {
        sunucuda([&](localsvc::GameServer &g) {
            localsvc::GameConnection *c = g.client(nick);
            ASSERT_TRUE(c) << nick.toStdString();
            c->end();
        });
    }
    // The login host's message tab after a lost connection (null when none).
    TfrTabMesaj *mesajTabi() const { return griZemin() ? griZemin()->MesajTabi() : nullptr; }
    bool tekrarBaglanSunuluyor() const { return mesajTabi() && mesajTabi()->TekrarBaglanGorunur(); }
    // A tap on "Tekrar Bağlan" after a drop in a running game: the program goes through the same
    // server and room straight back to the user's table, at a seat with a rack.
    void tekrarBaglanipMasayaDon()
    {
        ASSERT_TRUE(tekrarBaglanSunuluyor());
        QTest::mouseClick(mesajTabi()->BtekrarBaglan, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return online() && dmb()->BenimMasaNo == m_masa && dmb()->OyuncuMuyum == 1 && kuyrukBos() &&
                   online()->masa().raf(0).TasSayisiVer() > 0;
        }, 60000));
    }
    // A logged-in member's points as the service keeps them.
    int32_t servistekiPuan(const QString &nick)
    {
        int32_t p = 0;
        sunucuda([&](localsvc::GameServer &g) {
            const localsvc::GameConnection *c = g.client(nick);
            ASSERT_TRUE(c) << nick.toStdString();
            p = c->user.points;
        });
        return p;
    }

    uint8_t m_masa = 0;
    // The user's seat and AYSE's, for the tests that keep them (ikiIstemciyleBaslat).
    uint8_t m_benim = 0;
    uint8_t m_ayse = 0;
};
