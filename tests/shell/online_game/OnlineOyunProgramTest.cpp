// The whole program plays online 101, offscreen: the real main form with the program's own
// table frames against the local service on loopback. The user opens a table, three members
// of the room sit (the service plays their seats), the user starts the game from the
// surface's warning band and plays every one of his turns through the real online frame
// (draws from the pile, discards the first tile the rules allow) until the final score table;
// the computer seats open and their melds reach his opening area.
// At every one of his turns the table he sees is the referee's: his rack, every discard pile,
// the draw pile and the scores, so no packet was applied twice or lost, also while the score
// table lay open over the table. A player whose line drops keeps her seat for her client's
// window only; whatever ends it, the table goes on and every client keeps the service's points.

#include "tests/support/OnlineOyunOrtami.h"
#include "tests/support/OyunIsleriSahtesi.h"
#include "tests/support/PikselSayaci.h"
#include "tests/support/SureTutucu.h"
#include "tests/support/UyariSayaci.h"
#include "tests/support/YerlesikBellek.h"

#include "common/UiTexts.h"
#include "common/UyariSiniri.h"
#include "okey/table/frPuanTablosu.h"
#include "okey_core/OkeyTexts.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey/table/frOnline.h"
#include "okey_core/offline/OfflineScoring.h"
#include "okey_core/table/MasaModeli.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabMesaj.h"
#include "tables/SkorNick.h"
#include "shell/frGriZemin.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LobbyStore.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/ServiceContext.h"
#include "tools/local_service/Scheduler.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/YazismaAlani.h"

#include <QAccessible>
#include <QColor>
#include <QElapsedTimer>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>


#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// The referee's table as the test compares it.
struct HakemGorusu
{
    std::vector<TRakamRenk> raf;
    std::array<std::vector<TRakamRenk>, 4> atilan;
    int deste = 0;
    int el = 0;
    bool bitti = false;
    std::array<int32_t, 4> toplam{};
    std::vector<std::array<int32_t, 4>> puan;
    uint8_t sira = 0;
};

// Every move of a tile of the user's table's piles away from its place there (lifted, lowered
// or carried over a rack) while another seat holds the turn, per tile: the places it went
// through, and whether it was the draw pile's top tile or the turn seat's left discard.
class TasHareketiGozcusu : public QObject
{
public:
    struct Iz
    {
        bool cekilecek = false; // the draw pile's top tile, else the turn seat's left discard
        uint8_t sira = 7;
        QPointF yerinde;             // its place on the piles
        std::vector<QPointF> yerler; // where it went from there
        QPointF adim(size_t i) const { return yerler[i] - yerinde; }
    };
    TasHareketiGozcusu(TfrOnline *fr, std::function<uint8_t()> sira, uint8_t benim)
        : m_fr(fr), m_sira(std::move(sira)), m_benim(benim)
    {
        qApp->installEventFilter(this);
    }
    ~TasHareketiGozcusu() override { qApp->removeEventFilter(this); }
    std::map<TileId, Iz> izler;


protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Move || !m_fr)
            return false;
        const auto *t = dynamic_cast<const TTas *>(o);
        const uint8_t sira = m_sira();
        if (!t || m_fr->Yer()->tasById(t->id()) != t || sira > 3 || sira == m_benim ||
            (t->posX() == t->getOncekiX() && t->posY() == t->getOncekiY()))
            return false;
        const CekilecekVeAtilanTaslarModel &p = m_fr->masa().piles();
        const OkeyTile *ust = p.cekilecekUstTas();
        const OkeyTile *sol = p.SolundakiAtilanTasiVer(sira);
        const bool cekilecek = ust && ust->id == t->id();
        if (!cekilecek && !(sol && sol->id == t->id()))
            return false;
        Iz &iz = izler[t->id()];
        iz.cekilecek = cekilecek;
        iz.sira = sira;
        iz.yerinde = QPointF(t->getOncekiX(), t->getOncekiY());
        const QPointF simdi(t->posX(), t->posY());
        if (iz.yerler.empty() || iz.yerler.back() != simdi)
            iz.yerler.push_back(simdi);
        return false;
    }

private:
    QPointer<TfrOnline> m_fr;
    std::function<uint8_t()> m_sira;
    uint8_t m_benim;
};

class OnlineOyunProgramTest : public OnlineOyunTesti
{
protected:
    HakemGorusu hakem(uint8_t benim)
    {
        HakemGorusu h;
        sunucuda([&](localsvc::GameServer &g) {
            const localsvc::MasaOyunu *o = g.tableGame(0, m_masa);
            ASSERT_TRUE(o);
            const hakem::OkeyHakem &k = o->hakem();
            h.raf = sirala(k.raf(benim));
            for (uint8_t s = 0; s < 4; ++s)
                h.atilan[s] = k.atilanlar(s);
            h.deste = int(k.deste().size());
            h.el = k.kacinciEl();
            h.bitti = k.oyunBitti();
            h.toplam = k.toplamlar();
            h.puan = k.puanlar();
            h.sira = k.sirakimde();
        });
        return h;
    }

    // DENEME's table with ALI, VELI and ZEYNEP seated, AYSE's own client in the room, and the game
    // started; DENEME's seat in benim.
    void ucUyeyleOyunBaslat(uint8_t &benim)
    {
        servisBaslat();
        odadaMasaAc({"ALI", "VELI", "ZEYNEP"}, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(uyelerOturur(m_masa, {"ALI", "VELI", "ZEYNEP"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("ZEYNEP") != TOyunMasasiYuzey::kYerYok; }, kCap));
        benim = altYapi()->BenimYerNoyuVer();
        baslatDokun();
    }
    // On the second client: AYSE comes to watch DENEME's table with a tap on its watch key, her
    // table's moves without their animation time.
    void izlemeyeGel()
    {
        const uint8_t masa = m_masa;
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, -1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online() && dmb()->BenimMasaNo == masa; }, kCap));
        EXPECT_EQ(dmb()->OyuncuMuyum, 0);
        online()->setAdimSuresiYuzde(0);
    }
    // On the second client: her table at rest, each seat's discard pile (the one at its badge)
    // the referee's.
    bool atilanlarHakeminki(const HakemGorusu &h)
    {
        if (!kuyrukBos())
            return false;
        TOyunMasasiYuzey *y = yuzey();
        const CekilecekVeAtilanTaslarModel &p = online()->masa().piles();
        for (uint8_t s = 0; s < 4; ++s)
            if (degerler(p.atilanlar(y->GercekYeriEkranaCevir(s))) != h.atilan[s])
                return false;
        return true;
    }

    // Opens a table through the room's dialog and seats three members of the room.
    void masaAcVeOtur()
    {
        odadaMasaAc({"ALI", "VELI", "AYSE"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(uyelerOturur(m_masa, {"ALI", "VELI", "AYSE"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; }, kCap));
    }

    // The service up, the table open with three computer seats and the game started by the user
    // (his seat in m_benim).
    void oyunuBaslat(localsvc::ServiceOptions o = {})
    {
        servisBaslat(std::move(o));
        masaAcVeOtur();
        ASSERT_FALSE(HasFatalFailure());
        m_benim = altYapi()->BenimYerNoyuVer();
        baslatDokun();
    }

    // The game runs, the table's queue is at rest and the turn is the user's, on his table and at
    // the referee.
    bool siraBende(uint8_t benim)
    {
        return kuyrukBos() && altYapi()->GetOyunBasladi() && altYapi()->GetSiraKimde() == benim &&
               hakem(benim).sira == benim;
    }

    // The game started, the user's first move played, then the service holds its seats still with
    // the turn at one of them.
    void ilkHamledenSonraDur()
    {
        oyunuBaslat();
        ASSERT_FALSE(HasFatalFailure());
        const uint8_t benim = m_benim;
        ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim); }, kCap));
        sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(benim).sira != benim; }, kCap));
    }
    // The same, then the user's table at rest with the turn where the referee has it.
    void ilkHamledenSonraDurgun()
    {
        ilkHamledenSonraDur();
        ASSERT_FALSE(HasFatalFailure());
        const uint8_t siradaki = hakem(m_benim).sira;
        ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos() && altYapi()->GetSiraKimde() == siradaki; }, kCap));
    }

    // The service's seats play on; at the user's next turn his table is the referee's (and he
    // moves once more when asked); then he leaves the table.
    void oyunSurerVeAyril(uint8_t benim, bool birHamleDaha)
    {
        sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim) || !altYapi()->GetOyunBasladi(); }, kCap));
        if (altYapi()->GetOyunBasladi()) {
            ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));
            if (birHamleDaha)
                hamleOyna();
        }
        ayril();
    }

    // The final scores the user's table shows are the referee's: the totals, each hand's points
    // and the badges.
    // At a table played in pairs each badge shows its side's sum.
    void sonSkorlarHakeminki(const HakemGorusu &h)
    {
        bool esli = false;
        sunucuda([&](localsvc::GameServer &g) {
            const auto o = g.tableOptions(0, m_masa);
            ASSERT_TRUE(o);
            esli = o->partners != 0;
        });
        const std::array<int32_t, 4> rozet = offline::BadgeTotals(h.toplam, esli);
        TfrOnline *fr = online();
        for (uint8_t s = 0; s < 4; ++s) {
            EXPECT_EQ(fr->ortakModel().PuanToplamVer(s), h.toplam[s]) << int(s);
            for (int e = 1; e <= 3; ++e)
                EXPECT_EQ(fr->ortakModel().herElPuan(s, e), h.puan[size_t(e - 1)][s]) << int(s) << " hand " << e;
            EXPECT_EQ(altYapi()->SkoruVer(s), rozet[s]) << int(s);
        }
    }

    // The table the user sees is the referee's, and the hand label reads the running hand.
    void ayniMasa(uint8_t benim)
    {
        const HakemGorusu h = hakem(benim);
        TfrOnline *fr = online();
        EXPECT_EQ(sirala(degerler(fr->masa().raf(0).TumTaslariVer(false))), h.raf) << "hand " << h.el;
        const CekilecekVeAtilanTaslarModel &p = fr->masa().piles();
        for (uint8_t s = 0; s < 4; ++s)
            EXPECT_EQ(degerler(p.atilanlar(p.ekranYeri(s))), h.atilan[s]) << "seat " << int(s) << " hand " << h.el;
        // The draw pile with the indicator, as the referee counts it; once the last face-down
        // tile is taken the indicator lies on the pile as the last tile to draw.
        EXPECT_EQ(int(p.CekilecekTasAdetVer()), h.deste) << "hand " << h.el;
        EXPECT_EQ(p.gostergeListesi().empty(), h.deste <= 1) << "hand " << h.el;
        EXPECT_EQ(fr->ortakModel().kacinciEl(), h.el);
        EXPECT_EQ(fr->elYazisi(), QString::number(h.el) + QStringLiteral(". El / 3"));
        for (uint8_t s = 0; s < 4; ++s)
            EXPECT_EQ(fr->ortakModel().PuanToplamVer(s), h.toplam[s]) << "seat " << int(s) << " at the table of seat " << int(benim);
    }

    // What the user's table shows, for the refused packets' checks.
    struct Gorunum
    {
        std::vector<TRakamRenk> raf;
        std::array<std::vector<TRakamRenk>, 4> atilan;
        int deste = 0;
        int alan = 0;
        uint8_t sira = 0;
        int el = 0;
        std::array<int32_t, 4> toplam{};
        bool operator==(const Gorunum &) const = default;
    };
    Gorunum gorunum() const
    {
        Gorunum g;
        TfrOnline *fr = online();
        g.raf = sirala(degerler(fr->masa().raf(0).TumTaslariVer(false)));
        const CekilecekVeAtilanTaslarModel &p = fr->masa().piles();
        for (uint8_t s = 0; s < 4; ++s)
            g.atilan[s] = degerler(p.atilanlar(p.ekranYeri(s)));
        g.deste = int(p.cekilecekler().size());
        g.alan = fr->masa().alan().tasSayisi();
        g.sira = altYapi()->GetSiraKimde();
        g.el = fr->ortakModel().kacinciEl();
        for (uint8_t s = 0; s < 4; ++s)
            g.toplam[s] = fr->ortakModel().PuanToplamVer(s);
        return g;
    }
    // A packet from the service to the user, as it comes over the wire.
    void servistenGelsin(const std::vector<uint8_t> &p)
    {
        sunucuda([&](localsvc::GameServer &g) {
            ASSERT_TRUE(g.sendRaw(QStringLiteral("DENEME"),
                                  QByteArray(reinterpret_cast<const char *>(p.data()), qsizetype(p.size()))));
        });
    }
    // Copies of a value the user sees: his rack, the discard piles, the indicator.
    int gorulenKopya(TRakamRenk v) const
    {
        const Gorunum g = gorunum();
        int n = int(std::count(g.raf.begin(), g.raf.end(), v));
        for (const auto &a : g.atilan)
            n += int(std::count(a.begin(), a.end(), v));
        if (const OkeyTile *gs = online()->masa().piles().GostergeTasiniVer())
            n += gs->deger() == v ? 1 : 0;
        return n;
    }

    // The two clients play their turns until the game is over (each client's moves counted in
    // hamle); with karsilastir both tables are compared with the referee's before every move.
    void ikisiSonunaKadarOynar(std::array<int, 2> &hamle, bool karsilastir)
    {
        for (;;) {
            uint8_t kim = 7;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (kim = ikisindenSiradaki()) != 7; }, 90000))
                << "after " << hamle[0] << " and " << hamle[1] << " moves";
            if (kim == 9)
                return;
            if (karsilastir) {
                ASSERT_NO_FATAL_FAILURE(ayniMasa(m_benim));
                ikincide([&] { ayniMasa(m_ayse); });
                ASSERT_FALSE(HasFatalFailure());
            }
            if (kim == m_benim) {
                ASSERT_NO_FATAL_FAILURE(hamleOyna());
                ++hamle[0];
            } else {
                ASSERT_NO_FATAL_FAILURE(ikincide([&] { hamleOyna(); }));
                ++hamle[1];
            }
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_LT(hamle[0] + hamle[1], 600);
        }
    }
    // Both clients' queues at rest and their games marked over.
    bool ikisindeOyunBitti()
    {
        bool ikisi = kuyrukBos() && !altYapi()->GetOyunBasladi();
        ikincide([&] { ikisi = ikisi && kuyrukBos() && !altYapi()->GetOyunBasladi(); });
        return ikisi;
    }

    // Whose turn it is among the two clients, both tables and the referee agreeing, the queues at
    // rest (7: nobody's yet, 9: the game is over).
    uint8_t ikisindenSiradaki()
    {
        bool ikisiDeBos = kuyrukBos();
        ikincide([&] { ikisiDeBos = ikisiDeBos && kuyrukBos(); });
        if (!ikisiDeBos)
            return 7;
        const HakemGorusu h = hakem(m_benim);
        if (h.bitti)
            return 9;
        if (!altYapi()->GetOyunBasladi())
            return 7;
        bool ikinciAyni = false;
        ikincide([&] { ikinciAyni = altYapi()->GetOyunBasladi() && altYapi()->GetSiraKimde() == h.sira; });
        if (!ikinciAyni || altYapi()->GetSiraKimde() != h.sira)
            return 7;
        return h.sira == m_benim || h.sira == m_ayse ? h.sira : 7;
    }

    // The balloon alerts a client shows right after the new scores came: a recording fake in
    // front of the client's facade passes every call on and reads the alert after this one; the
    // facade is bound back when the recorder goes.
    struct PuanUyarilari
    {
        QStringList metinler;
        SahteOyunIsleri araci;
        QPointer<TfrmOyun> form;
        IOyunAltYapiIsleri *onceki = nullptr;
        PuanUyarilari() = default;
        PuanUyarilari(const PuanUyarilari &) = delete;
        PuanUyarilari &operator=(const PuanUyarilari &) = delete;
        ~PuanUyarilari()
        {
            if (form)
                form->frOyunAltYapi()->OyunIsleriniBagla(onceki);
        }
    };
    // The current client's alerts from now on go to k as well.
    void puanUyarilariniKaydet(PuanUyarilari &k)
    {
        k.form = form;
        k.araci.ic = &form->frOyunAltYapi()->OyunIsleri();
        k.onceki = k.araci.ic;
        k.araci.yeniPuanlar = [&k](uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                   const QString &kelime) {
            k.araci.ic->HandleNewScores(masano, YP, KD, puan, kelime);
            auto *y = k.form ? dynamic_cast<TOyunMasasiYuzey *>(k.form->frOyunAltYapi()->OyunMasasiYuzey()) : nullptr;
            if (y && y->uyarilar()->BalonGosterimde())
                k.metinler << y->uyarilar()->BalonYazisi();
        };
        form->frOyunAltYapi()->OyunIsleriniBagla(&k.araci);
    }
    // The result of the table's game the service has just finished (at a table with points
    // unless puanli is false).
    localsvc::MasaOyunu::Sonuc bitenOyununSonucu(bool puanli = true)
    {
        localsvc::MasaOyunu::Sonuc r;
        sunucuda([&](localsvc::GameServer &g) {
            const localsvc::MasaOyunu *oyun = g.tableGame(0, m_masa);
            ASSERT_TRUE(oyun && oyun->hakem().oyunBitti());
            const auto sonuc = oyun->sonuc(puanli);
            ASSERT_TRUE(sonuc);
            r = *sonuc;
        });
        return r;
    }
    // The alert a game's end gives for a change of the user's score (won: shown as a gain).
    static QString puanUyarisi(int32_t fark, bool kazandi, int32_t yeni)
    {
        const bool kazanc = kazandi || fark > 0;
        return QStringLiteral("%1 %2  %3: %4")
            .arg(kazanc ? fark : -fark)
            .arg(GetUiText(kazanc ? 463 : 464), GetUiText(465))
            .arg(yeni);
    }

    // One tile of the user's rack model: its cell, identity and value.
    struct RafHucresi
    {
        int satir = 0, sutun = 0;
        TileId id = kNoTileId;
        TRakamRenk deger;
        bool operator==(const RafHucresi &) const = default;
        friend std::ostream &operator<<(std::ostream &o, const RafHucresi &h)
        {
            return o << h.satir << "/" << h.sutun << " #" << h.id << " " << int(h.deger.rakam) << "-" << int(h.deger.renk);
        }
    };
    std::vector<RafHucresi> rafHucreleri() const
    {
        std::vector<RafHucresi> l;
        const IstakaModel &r = online()->masa().raf(0);
        for (int s = 1; s <= 2; ++s)
            for (int c = 0; c < r.hucreSayisi(); ++c)
                if (const OkeyTile *t = r.TasVer(s, c))
                    l.push_back({s, c, t->id, t->deger()});
        return l;
    }
    // Every tile of the rack model is a tile on the table, the rack's, visible at its cell's
    // resting place in the rack's tile size, and an item of the rack's list in rack order; the
    // rack lies inside the table.
    void rafGorunumuModelinki(const char *ne)
    {
        SCOPED_TRACE(ne);
        QApplication::processEvents();
        TfrOnline *fr = online();
        TIstaka *istaka = fr->Istaka();
        ASSERT_TRUE(istaka && istaka->isVisible());
        EXPECT_TRUE(fr->rect().contains(istaka->geometry()))
            << istaka->geometry().y() << "+" << istaka->height() << " in " << fr->height();
        const std::vector<RafHucresi> l = rafHucreleri();
        EXPECT_EQ(istaka->TasSayisiVer(), int(l.size()));
        QList<QWidget *> beklenen;
        for (const RafHucresi &h : l) {
            TTas *t = istaka->TasVer(h.satir, h.sutun);
            ASSERT_TRUE(t) << h;
            EXPECT_EQ(t->id(), h.id) << h;
            EXPECT_EQ(t->parentWidget(), istaka->parentWidget()) << h;
            EXPECT_TRUE(t->sahipliMi()) << h;
            EXPECT_TRUE(t->isVisible()) << h;
            const TNoktaSingle p = istaka->SatirSutunToEkranTasXY(h.satir, h.sutun);
            EXPECT_EQ(t->posX(), p.X) << h;
            EXPECT_EQ(t->posY(), p.Y) << h;
            EXPECT_NEAR(t->genislik(), float(istaka->getTasW()), 1.0f) << h;
            EXPECT_EQ(t->yukseklik(), float(istaka->getTasH())) << h;
            beklenen << t;
        }
        EXPECT_EQ(istaka->erisimCocuklari(), beklenen);
    }

    // The table menu is open and no side button lies over it: each one it overlaps is stacked
    // below it.
    void yanButonlarMenununAltinda(const char *ne)
    {
        SCOPED_TRACE(ne);
        QWidget *menu = yuzey()->masaMenusu();
        ASSERT_TRUE(menu && menu->isVisible());
        QWidget *ebeveyn = menu->parentWidget();
        const QRect m(menu->mapTo(ebeveyn, QPoint(0, 0)), menu->size());
        int ortusen = 0;
        for (int i = 1; i <= TfrOyunOrtak::kButonSayisi; ++i) {
            QWidget *b = online()->buton(i);
            if (!b || !b->isVisible() || !QRect(b->mapTo(ebeveyn, QPoint(0, 0)), b->size()).intersects(m))
                continue;
            ++ortusen;
            QWidget *kardes = b;
            while (kardes->parentWidget() != ebeveyn)
                kardes = kardes->parentWidget();
            EXPECT_LT(ebeveyn->children().indexOf(kardes), ebeveyn->children().indexOf(menu)) << "side button " << i;
        }
        EXPECT_GT(ortusen, 0) << "no side button under the menu";
    }
};

TEST_F(OnlineOyunProgramTest, TheUserPlaysAWhole101GameAgainstThreeComputerSeatsToTheFinalScoreTable)
{
    localsvc::ServiceOptions o;
    o.computerMoveMs = 10; // the computer seats need no thinking pause here
    oyunuBaslat(std::move(o));
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;
    // The table's reset after the game's end waits for as long as the test reads the final
    // table, however long the machine takes before it looks.
    TSureTutucu sifirlama(online()->oyunBittiSifirlaTimer());

    int hamlem = 0;
    int sonEl = 1;
    int enCokAlan = 0; // the most tiles the opening area held at one of the user's turns
    bool tabloAcik = false;
    QPointer<TfrPuanTablosu> tablo;
    for (;;) {
        // Wait for the user's turn with the table's queue at rest, or for the end of the game.
        bool bitti = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (!kuyrukBos())
                return false;
            if (!altYapi()->GetOyunBasladi()) {
                bitti = true;
                return hakem(benim).bitti;
            }
            return altYapi()->GetSiraKimde() == benim && hakem(benim).sira == benim;
        }, 60000)) << "after " << hamlem << " moves";
        if (bitti)
            break;
        ayniMasa(benim);
        ASSERT_FALSE(HasFatalFailure());
        enCokAlan = std::max(enCokAlan, online()->masa().alan().tasSayisi());
        const int el = online()->ortakModel().kacinciEl();
        // In the second hand the score table lies open over the table while the computer seats
        // play; the table goes on under it.
        if (el == 2 && sonEl == 1 && !tabloAcik) {
            tablo = online()->ScoreImageClick();
            ASSERT_TRUE(tablo);
            EXPECT_GE(tablo->satirSayisi(), 1);
            tabloAcik = true;
        } else if (tabloAcik && tablo && el == 2 && hamlem % 4 == 0) {
            kabuk()->MyDialog()->frYokEt(6);
        }
        sonEl = el;
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
        ++hamlem;
        ASSERT_LT(hamlem, 400);
    }

    // The final scores: the referee's grid on the badges and in the score table.
    const HakemGorusu h = hakem(benim);
    EXPECT_TRUE(h.bitti);
    EXPECT_EQ(h.el, 3);
    ASSERT_EQ(h.puan.size(), 3u);
    EXPECT_TRUE(tabloAcik);
    EXPECT_GE(hamlem, 3 * 5);
    EXPECT_GT(enCokAlan, 0) << "the computer seats' openings reached the user's table";
    ASSERT_NO_FATAL_FAILURE(sonSkorlarHakeminki(h));
    TfrOnline *fr = online();
    EXPECT_TRUE(fr->oyunBittiSifirlaTimer().isActive());
    // The hand label keeps the game's last hand until the table resets.
    EXPECT_EQ(fr->elYazisi(), QStringLiteral("3. El / 3"));
    TfrPuanTablosu *son = fr->ScoreImageClick();
    ASSERT_TRUE(son);
    EXPECT_GE(son->satirSayisi(), 4); // a row a hand and the totals
    ekran("online_game_final_scores.png");
    ayril();
}

// Another seat's draw and take move the tile on the user's table as the offline table does: the
// draw pile's top tile is lifted a little and then carried over the seat's rack, the left
// discard a seat takes is lowered a little and then carried over its rack; each leaves its pile
// only after that. DENEME watches the computer seats draw and AYSE (another client at seat 3)
// take her left tile.
TEST_F(OnlineOyunProgramTest, AnotherSeatsDrawAndTakeAreAnimatedOnTheUsersTable)
{
    // The watch on DENEME's table starts before the deal, so it sees every turn whoever starts.
    TfrOnline *fr = nullptr;
    std::unique_ptr<TasHareketiGozcusu> gozcuSahibi;
    ikiIstemciyleBaslat({}, [&] {
        fr = online();
        gozcuSahibi = std::make_unique<TasHareketiGozcusu>(
            fr,
            [this] {
                TOyunAltYapi *a = form ? altYapi() : nullptr;
                return a ? a->GetSiraKimde() : uint8_t(7);
            },
            m_benim);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fr && gozcuSahibi);
    TasHareketiGozcusu &gozcu = *gozcuSahibi;
    const uint8_t benim = m_benim, ayse = m_ayse;
    auto gorulen = [&](bool cekilecek, bool ayseninki) {
        return std::any_of(gozcu.izler.begin(), gozcu.izler.end(), [&](const auto &i) {
            return i.second.cekilecek == cekilecek && (i.second.sira == ayse) == ayseninki && i.second.yerler.size() >= 2;
        });
    };
    bool aldi = false;
    for (int n = 0; !aldi; ++n) {
        ASSERT_LT(n, 200);
        uint8_t kim = 7;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (kim = ikisindenSiradaki()) != 7; }, 90000));
        ASSERT_NE(kim, 9) << "the game ended before AYSE could take a left tile";
        if (kim == benim) {
            hamleOyna();
            ASSERT_FALSE(HasFatalFailure());
            continue;
        }
        // AYSE takes the tile her left neighbour discarded when she may, and puts it back; else
        // she plays her turn.
        ikincide([&] {
            TfrOnline *f2 = online();
            const std::vector<OkeyTile> &sol = f2->masa().piles().atilanlar(2);
            if (sol.empty() || !f2->OkeyYonetici()->model().CanTakeTile()) {
                ASSERT_NO_FATAL_FAILURE(hamleOyna());
                return;
            }
            TTas *tas = f2->Yer()->tasById(sol.back().id);
            int satir = 0, sutun = 0;
            ASSERT_TRUE(tas && f2->Istaka()->PerIcinBosYerVer(1, false, false, satir, sutun));
            f2->Istaka()->BuSatirSutunaTasiKoy(satir, sutun, tas);
            f2->OkeyYonetici()->TakeTile(tas);
            f2->SideButtonClick(3, false);
            ASSERT_NO_FATAL_FAILURE(hamleOyna());
            aldi = true;
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    // The computer seats play between AYSE's turn and DENEME's (seat 3, then 1 and 2): once the
    // turn is back with DENEME and both tables are at rest, each of their draws has been played
    // on his table.
    uint8_t sonra = 7;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sonra = ikisindenSiradaki()) == benim || sonra == 9; }, 90000));
    ASSERT_EQ(sonra, benim) << "the game ended before the computer seats drew";
    EXPECT_TRUE(gorulen(false, true)) << "AYSE's take was not animated on DENEME's table";
    EXPECT_TRUE(gorulen(true, false)) << "no computer seat's draw was animated";
    // The first step is a third of a tile off the pile (a draw lifts it, a take from the left
    // lowers it towards the taker), the second goes over the seat's rack, away from the piles.
    const float w = fr->Yer()->getTasW(), h = fr->Yer()->getTasH();
    for (const auto &[id, iz] : gozcu.izler) {
        ASSERT_FALSE(iz.yerler.empty()) << id;
        EXPECT_NE(iz.sira, benim);
        EXPECT_NEAR(iz.adim(0).x(), w / 3, 0.01) << id;
        EXPECT_NEAR(iz.cekilecek ? iz.adim(0).y() : std::abs(iz.adim(0).y()), h / 3, 0.01) << id;
        if (iz.yerler.size() >= 2) {
            EXPECT_GT(iz.adim(1).manhattanLength(), w) << "tile " << id << " over the rack of seat " << int(iz.sira);
        }
    }
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// The room's tab strip shown and hidden over a dealt hand ("Menü", three times), with extra tabs,
// and a visit to the room tab and back: the table is laid out again at each new height, and the
// rack keeps every tile in its cell, in the model, as a tile on the table at that cell's place
// and as an item of the rack's list.
TEST_F(OnlineOyunProgramTest, TheRackKeepsEveryTileInItsCellWhileTheRoomTabStripComesAndGoes)
{
    oyunuBaslat();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos() && online()->masa().raf(0).TasSayisiVer() >= 21; }, kCap));
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos(); }, kCap));
    const std::vector<RafHucresi> once = rafHucreleri();
    ASSERT_GE(once.size(), 21u);
    ASSERT_NO_FATAL_FAILURE(rafGorunumuModelinki("dealt"));
    ekran("online_table_strip_closed.png");

    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
        ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
        EXPECT_EQ(rafHucreleri(), once) << "strip shown, time " << i + 1;
        ASSERT_NO_FATAL_FAILURE(rafGorunumuModelinki("strip shown"));
        if (i == 0)
            ekran("online_table_strip_open.png");
        ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
        ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
        EXPECT_EQ(rafHucreleri(), once) << "strip hidden, time " << i + 1;
        rafGorunumuModelinki("strip hidden");
    }
    ekran("online_table_strip_closed_again.png");
    // A second extra tab (a private conversation), to the room tab and back to the table's.
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    oda()->OzelMesajAc(QStringLiteral("ALI"), 0);
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    if (!oda()->OdaSekmeleriGosterimde())
        ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
    ASSERT_EQ(oda()->AktifSanalTab(), 1);
    ASSERT_EQ(serit()->headers().size(), 3);
    EXPECT_EQ(rafHucreleri(), once) << "two extra tabs";
    ASSERT_NO_FATAL_FAILURE(rafGorunumuModelinki("two extra tabs"));
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(1));
    ASSERT_EQ(oda()->AktifSanalTab(), 0);
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    ASSERT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_EQ(rafHucreleri(), once) << "back from the room tab";
    ASSERT_NO_FATAL_FAILURE(rafGorunumuModelinki("back from the room tab"));

    // The strip and the table menu open while the user plays his turn and waits for the next:
    // the side buttons come back with his turn, under the menu.
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    ASSERT_TRUE(yuzey()->masaMenusuAcik());
    const uint8_t benim = m_benim;
    ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim); }, kCap));
    hamleOyna();
    ASSERT_FALSE(HasFatalFailure());
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(benim).sira != benim; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim) && online()->yanButonlarGorunur(); }, kCap));
    ASSERT_TRUE(yuzey()->masaMenusuAcik());
    ASSERT_NO_FATAL_FAILURE(yanButonlarMenununAltinda("his next turn"));
    ASSERT_NO_FATAL_FAILURE(rafGorunumuModelinki("his next turn"));
    ekran("online_table_strip_open_next_turn.png");
    ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));
    ayril();
}

// Bad packets reach the user's table through the real session and the table's queue while a
// computer seat holds the turn (the service holds its computers still): each is refused and the
// table stays as it was; then the game goes on and the table is still the referee's.
TEST_F(OnlineOyunProgramTest, BadMovePacketsAreRefusedAndLeaveTheTableAsItWas)
{
    ilkHamledenSonraDurgun();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;
    ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));

    // A value of which both copies are in sight (no seat can hold it) and one nobody shows.
    TRakamRenk ikiKopya = kTasYok;
    std::vector<TRakamRenk> gorulmeyen;
    for (uint8_t renk = 1; renk <= 4; ++renk)
        for (uint8_t rakam = 1; rakam <= 13; ++rakam) {
            const int n = gorulenKopya({rakam, renk});
            if (n == 2 && ikiKopya == kTasYok)
                ikiKopya = {rakam, renk};
            if (n == 0)
                gorulmeyen.push_back({rakam, renk});
        }
    ASSERT_NE(ikiKopya, kTasYok);
    ASSERT_GE(gorulmeyen.size(), 2u);
    const TRakamRenk hicGorulmeyen = gorulmeyen[0], ikinciGorulmeyen = gorulmeyen[1];

    const Gorunum once = gorunum();
    OnlineMasaModeli &model = online()->online();
    struct Durum
    {
        const char *ad;
        std::vector<uint8_t> paket;
    };
    const std::vector<Durum> durumlar = {
        {"a discard before the turn seat drew", {24, hicGorulmeyen.rakam, hicGorulmeyen.renk, 0, 0, 0}},
        {"a laid tile the seat cannot hold", {144, 0, 0, 1, 1, ikiKopya.rakam, ikiKopya.renk, 0}},
        {"a group move of tiles that are not there", {144, 1, 1, 1, 4, hicGorulmeyen.rakam, hicGorulmeyen.renk, 5, 3, 3}},
        {"a hand state the rules do not have", {24, hicGorulmeyen.rakam, hicGorulmeyen.renk, 0, 3, 0}},
        {"a new hand with a rack no seat is dealt", {22, 0, 30}},
        {"a put-back of a tile that was not taken", {153, hicGorulmeyen.rakam, hicGorulmeyen.renk, 0}},
        {"a floor okey swap on an empty cell", {154, 3, 2, hicGorulmeyen.rakam, hicGorulmeyen.renk}},
    };
    for (const Durum &d : durumlar) {
        const int red = model.reddedilen();
        ASSERT_NO_FATAL_FAILURE(servistenGelsin(d.paket));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.reddedilen() == red + 1 && kuyrukBos(); }, kCap)) << d.ad;
        EXPECT_TRUE(gorunum() == once) << d.ad;
    }
    // A group move onto a cell that holds a tile: the turn seat lays a tile, moves the group
    // onto it (refused), takes the tile back; the table is as before.
    const int alan = online()->masa().alan().tasSayisi();
    ASSERT_NO_FATAL_FAILURE(servistenGelsin({144, 0, 0, 2, 6, hicGorulmeyen.rakam, hicGorulmeyen.renk, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().alan().tasSayisi() == alan + 1 && kuyrukBos(); }, kCap));
    const int red = model.reddedilen();
    servistenGelsin({144, 1, 1, 2, 9, ikinciGorulmeyen.rakam, ikinciGorulmeyen.renk, 9, hicGorulmeyen.rakam,
                     hicGorulmeyen.renk});
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.reddedilen() == red + 1 && kuyrukBos(); }, kCap));
    EXPECT_EQ(online()->masa().alan().tasSayisi(), alan + 1);
    ASSERT_NO_FATAL_FAILURE(servistenGelsin({158}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().alan().tasSayisi() == alan && kuyrukBos(); }, kCap));
    EXPECT_TRUE(gorunum() == once);

    // The game goes on; at the user's next turn his table is the referee's.
    oyunSurerVeAyril(benim, false);
}


// A hostile server floods the table with move packets far faster than the table plays them (one
// a turn of the main thread): the table's queue never holds more than its bound; past it the
// connection ends with the usual lost-connection screen ("Tekrar Bağlan", the seat kept for a
// return), never a silent drop that would leave the game out of step with the server. The
// warnings the flood causes stay a few lines.
TEST_F(OnlineOyunProgramTest, AFloodOfMovePacketsPastTheTablesQueueBoundEndsTheConnection)
{
    ilkHamledenSonraDurgun();
    ASSERT_FALSE(HasFatalFailure());
    // A put-back of a value nobody shows: refused by the table, and it changes nothing.
    TRakamRenk yok = kTasYok;
    for (uint8_t renk = 1; renk <= 4 && yok == kTasYok; ++renk)
        for (uint8_t rakam = 1; rakam <= 13 && yok == kTasYok; ++rakam)
            if (gorulenKopya({rakam, renk}) == 0)
                yok = {rakam, renk};
    ASSERT_NE(yok, kTasYok);
    TOyunPaketThread *q = altYapi()->OyunPaketThread();
    ASSERT_TRUE(q);
    const uint64_t dusen = q->reddedilenPaket();

    const TUyariSayaci uyarilar({QStringLiteral("refused"), QStringLiteral("queue is full"),
                                 QStringLiteral("queue passed its bounds")});
    constexpr size_t kSel = 4 * TOyunPaketThread::kEnFazlaBekleyenPaket;
    const char paket[] = {char(153), char(yok.rakam), char(yok.renk), 0};
    sunucuda([&](localsvc::GameServer &g) {
        for (size_t i = 0; i < kSel; ++i)
            ASSERT_TRUE(g.sendRaw(QStringLiteral("DENEME"), QByteArray(paket, sizeof paket)));
    });
    // The queue is watched while it lives; the connection ends and the table goes with it.
    size_t enCok = 0;
    size_t enCokKayitli = 0;
    uint64_t reddedilen = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (altYapi()->OyunPaketThread() == q) {
            enCok = std::max(enCok, q->bekleyenBasliklar().size());
            enCokKayitli = q->enCokBekleyen();
            reddedilen = q->reddedilenPaket() - dusen;
        }
        return tekrarBaglanSunuluyor();
    }, 4 * kCap));
    EXPECT_LE(enCok, TOyunPaketThread::kEnFazlaBekleyenPaket);
    EXPECT_LE(enCokKayitli, TOyunPaketThread::kEnFazlaBekleyenPaket);
    EXPECT_GT(reddedilen, 0u) << "the flood outran the table";
    // The table goes with the room (its queue closes it once the task on its way has returned).
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frOnline() == nullptr && altYapi()->OyunPaketThread() == nullptr; },
                                kCap));
    // The seat of the running game is kept for a return, as for any lost connection.
    EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, m_masa);
    EXPECT_TRUE(dmb()->DusupKaldigiYerdenDevamEtmeDurumuVarmi());
    // A line per power of ten of each warning (the model's, the frame's, the queue's), not one a
    // packet.
    EXPECT_LE(uyarilar.satir(), 4 * (TUyariSiniri::kIlkKac + 5));
    EXPECT_GE(uyarilar.satir(), 1u);
    ekran("online_game_flood_connection_ended.png");
}


// Figures, not a check (run by hand: --gtest_also_run_disabled_tests --gtest_filter=*Figures*):
// a move flood at the user's table for 60 s (at most 4 M packets, in batches the service sends
// while the window waits), then up to 60 s for the table to catch up. Prints the process's
// resident memory before, at the flood's end and after, the packets sent and dropped, and the
// console bytes the flood's warnings took. Under the sanitizers the resident memory holds their
// quarantine of freed blocks as well: run with ASAN_OPTIONS=quarantine_size_mb=0.
TEST_F(OnlineOyunProgramTest, DISABLED_SixtySecondMoveFloodFigures)
{
    ilkHamledenSonraDurgun();
    ASSERT_FALSE(HasFatalFailure());
    TOyunPaketThread *q = altYapi()->OyunPaketThread();
    const auto mb = [](uint64_t b) { return QString::number(double(b) / (1 << 20), 'f', 1).toStdString(); };
    const auto bellek = [&] { return "rss " + mb(yerlesikbellek::bayt()) + " MB"; };
    const std::string once = bellek();
    const TUyariSayaci uyarilar({QStringLiteral("refused"), QStringLiteral("queue is full")});
    const char paket[] = {char(153), char(13), char(4), 0};
    uint64_t gonderilen = 0;
    QElapsedTimer sel;
    sel.start();
    while (sel.elapsed() < 60000 && gonderilen < 4'000'000) {
        sunucuda([&](localsvc::GameServer &g) {
            for (int i = 0; i < 2000; ++i)
                g.sendRaw(QStringLiteral("DENEME"), QByteArray(paket, sizeof paket));
        });
        gonderilen += 2000;
        QCoreApplication::processEvents();
    }
    const std::string selSonu = bellek();
    // Past the queue's bounds the connection ends and the table (with its queue) goes.
    const auto kuyrukVar = [&] { return altYapi()->OyunPaketThread() == q; };
    const size_t bekleyen = kuyrukVar() ? q->bekleyenBasliklar().size() : 0;
    const uint64_t dusen = kuyrukVar() ? q->reddedilenPaket() : 0;
    const bool yetisti = QTest::qWaitFor([&] { return !kuyrukVar() || kuyrukBos(); }, 60000);
    std::cout << "sent " << gonderilen << " in " << sel.elapsed() / 1000 << " s (flood and catch-up); refused "
              << dusen << "; waiting at the flood's end " << bekleyen << "; "
              << (!kuyrukVar() ? "the connection ended" : yetisti ? "caught up" : "still behind")
              << "\nbefore: " << once << "\nflood's end: " << selSonu << "\nafter: " << bellek()
              << "\nwarnings: " << uyarilar.satir() << " lines, " << uyarilar.bayt()
              << " bytes" << std::endl;
    if (kuyrukVar())
        oyunSurerVeAyril(m_benim, false);
}


// Two real clients at one table: DENEME opens it, AYSE's own client sits at seat 3, the service
// plays seats 1 and 2. Each client plays its own turns through its own online frame; at every
// turn of either, both clients' tables are the referee's (every discard pile, the draw pile,
// the hand, the totals), so each saw the other's moves; at the end both show the same final
// scores.
TEST_F(OnlineOyunProgramTest, TwoRealClientsAtOneTableSeeEachOthersMovesAndTheSameScores)
{
    ikiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;
    // Both tables are the referee's whoever holds the turn.
    std::array<int, 2> hamle{};
    ikisiSonunaKadarOynar(hamle, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(hamle[0], 3 * 5);
    EXPECT_GE(hamle[1], 3 * 5);

    // The final scores: the referee's on both clients.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindeOyunBitti(); }, kCap));
    const HakemGorusu h = hakem(benim);
    EXPECT_TRUE(h.bitti);
    ASSERT_EQ(h.puan.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(sonSkorlarHakeminki(h));
    EXPECT_EQ(online()->elYazisi(), QStringLiteral("3. El / 3"));
    ikincide([&] {
        ASSERT_NO_FATAL_FAILURE(sonSkorlarHakeminki(h));
        EXPECT_EQ(online()->elYazisi(), QStringLiteral("3. El / 3"));
        ASSERT_TRUE(online()->ScoreImageClick());
        ekran("two_clients_final_scores.png");
        ayril();
    });
    ASSERT_FALSE(HasFatalFailure());
    ayril();
}


// A watcher of a running table sees each seat's discards on that seat's own pile. DENEME opens a
// table, three members of the room sit and he starts the game; AYSE's own client comes to watch
// it. DENEME plays his turns until every seat discarded twice; at each of his turns AYSE's table
// has each seat's discards, the referee's, on the pile beside that seat's badge, and its last
// tile lies on that spot of her screen.
TEST_F(OnlineOyunProgramTest, AWatcherSeesEachSeatsDiscardsOnThatSeatsOwnPile)
{
    uint8_t benim = 0;
    ucUyeyleOyunBaslat(benim);
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        izlemeyeGel();
        ASSERT_FALSE(HasFatalFailure());
    });
    ASSERT_FALSE(HasFatalFailure());

    // AYSE's table at rest with the referee's discards: seat s's pile is the one at its badge.
    const auto izleyeninMasasi = [&](const HakemGorusu &h) {
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return atilanlarHakeminki(h); }, kCap)) << "hand " << h.el;
            TOyunMasasiYuzey *y = yuzey();
            std::set<uint8_t> yerler;
            for (uint8_t s = 0; s < 4; ++s) {
                const uint8_t e = y->GercekYeriEkranaCevir(s);
                yerler.insert(e);
                EXPECT_EQ(y->NickEkranYerNoVer(y->skorNick(e)->GetNick()), e) << int(s);
                if (h.atilan[s].empty())
                    continue;
                TTas *t = online()->Yer()->BuOyuncununYanaEnSonAttigiTasiVer(s);
                ASSERT_TRUE(t) << "seat " << int(s);
                EXPECT_EQ(t->model().deger(), h.atilan[s].back()) << "seat " << int(s);
                const QRectF spot(online()->Yer()->AtilanlarAlan(e)->geometry());
                EXPECT_TRUE(spot.contains(QPointF(t->posX() + t->genislik() / 2, t->posY() + t->yukseklik() / 2)))
                    << "seat " << int(s) << " spot " << int(e);
            }
            EXPECT_EQ(yerler.size(), 4u);
        });
    };

    bool herkesAtti = false;
    for (int tur = 0; !herkesAtti; ++tur) {
        ASSERT_LT(tur, 40);
        ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim); }, kCap));
        const HakemGorusu h = hakem(benim);
        herkesAtti = std::all_of(h.atilan.begin(), h.atilan.end(), [](const auto &a) { return a.size() >= 2; });
        izleyeninMasasi(h);
        ASSERT_FALSE(HasFatalFailure());
        if (herkesAtti)
            ikincide([&] { ekran("watcher_discard_piles.png"); });
        else
            hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// A watcher who comes in during a hand sees the turn where the referee has it. DENEME opens a
// table, three members sit, he starts and plays his first move; with the turn at another seat
// AYSE's own client comes to watch: the move bar runs on the badge of the seat whose turn it is
// and on no other. The game goes on for a round; at each of DENEME's turns her discard piles are
// the referee's, seat by seat.
TEST_F(OnlineOyunProgramTest, AWatcherWhoComesInDuringAHandSeesTheTurnAndThePilesOfTheReferee)
{
    uint8_t benim = 0;
    ucUyeyleOyunBaslat(benim);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim); }, kCap));
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
    hamleOyna();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(benim).sira != benim; }, kCap));
    const uint8_t sira = hakem(benim).sira;
    ASSERT_NE(sira, 0) << "the turn must be at a seat other than the first for the watch to tell";

    ikincide([&] {
        izlemeyeGel();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos() && altYapi()->GetOyunBasladi(); }, kCap));
        EXPECT_EQ(altYapi()->GetSiraKimde(), sira);
        TOyunMasasiYuzey *y = yuzey();
        for (uint8_t s = 0; s < 4; ++s) {
            TSkorNick *r = y->skorNick(y->GercekYeriEkranaCevir(s));
            ASSERT_TRUE(r) << int(s);
            EXPECT_EQ(r->GetSureBarGosterimde(), s == sira) << "seat " << int(s);
        }
        TSkorNick *r = y->skorNick(y->GercekYeriEkranaCevir(sira));
        // The bar fills as the move's time runs: its colour comes up on that badge.
        EXPECT_TRUE(QTest::qWaitFor([&] { return piksel_sayaci::yakinPikselSayisi(r, QColor::fromRgba(TSkorNick::kBarRengi)) > 0; },
                                    kCap))
            << "the bar is drawn on the turn's badge";
        ekran("watcher_comes_in_during_a_hand.png");
    });
    ASSERT_FALSE(HasFatalFailure());

    // A round: at each of DENEME's turns AYSE's piles are the referee's.
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
    for (int tur = 0; tur < 3; ++tur) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return siraBende(benim); }, kCap));
        const HakemGorusu h = hakem(benim);
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return altYapi()->GetSiraKimde() == benim && atilanlarHakeminki(h); },
                                        kCap))
                << "turn " << tur;
        });
        ASSERT_FALSE(HasFatalFailure());
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// A second game at the same table. Two clients play a game to its end: each sees his new score
// in the balloon alert (the score the service keeps, up or down as its result), and the other
// client's room list has it too; the band offers "Yeni Oyun". DENEME closes the final score table
// and presses it: his band asks him to wait for the others and no game is dealt. AYSE presses it
// with her score table still open: the service deals the next game; DENEME's table has it at
// once, AYSE's once she closes her score table: the first hand of a new game with fresh scores,
// the band gone, each table the referee's.
TEST_F(OnlineOyunProgramTest, BothClientsPressNewGameAfterTheEndAndTheNextGameIsDealt)
{
    localsvc::ServiceOptions o;
    o.computerMoveMs = 10; // the computer seats need no thinking pause here
    ikiIstemciyleBaslat(std::move(o));
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim, ayse = m_ayse;
    const std::array<QString, 2> nick{QStringLiteral("DENEME"), QStringLiteral("AYSE")};
    std::array<int32_t, 2> once{};
    once[0] = dmb()->Puanim;
    ikincide([&] { once[1] = dmb()->Puanim; });

    // The balloon alert each client shows right after the new scores came.
    std::array<PuanUyarilari, 2> uyarilar;
    puanUyarilariniKaydet(uyarilar[0]);
    ikincide([&] { puanUyarilariniKaydet(uyarilar[1]); });

    std::array<int, 2> hamle{};
    ikisiSonunaKadarOynar(hamle, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindeOyunBitti(); }, kCap));

    // The new scores: what the service keeps, in each client's alert and own score, and in the
    // other client's room list.
    std::array<int32_t, 2> yeni{};
    std::array<bool, 2> kazandi{};
    const localsvc::MasaOyunu::Sonuc sonuc = bitenOyununSonucu();
    ASSERT_FALSE(HasFatalFailure());
    const std::array<uint8_t, 2> yer{benim, ayse};
    for (size_t i = 0; i < 2; ++i) {
        yeni[i] = servistekiPuan(nick[i]);
        kazandi[i] = sonuc.kazandi[yer[i]];
        EXPECT_EQ(yeni[i], once[i] + sonuc.fark[yer[i]]) << i;
    }
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(nick[i].toStdString());
        const QString beklenen = puanUyarisi(yeni[i] - once[i], kazandi[i], yeni[i]);
        EXPECT_EQ(uyarilar[i].metinler.join(QStringLiteral(" | ")).toStdString(), beklenen.toStdString());
        auto kontrol = [&] {
            EXPECT_EQ(dmb()->Puanim, yeni[i]);
            EXPECT_EQ(dmb()->NickListesi()->GetPuan(nick[1 - i]), yeni[1 - i]);
            // A player at the full table is offered the next game.
            EXPECT_TRUE(yuzey()->uyarilar()->BantGosterimde());
            EXPECT_EQ(yuzey()->uyariBandiButonTur(), 2);
        };
        if (i == 0)
            kontrol();
        else
            ikincide(kontrol);
    }

    // DENEME closes his score table and presses "Yeni Oyun": he waits for the others.
    kabuk()->MyDialog()->frYokEt(6);
    bantDugmesineDokun(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(yuzey()->uyarilar()->BantGosterimde());
    EXPECT_EQ(yuzey()->uyarilar()->BantYazisi(), GetUiText(466));
    EXPECT_EQ(yuzey()->uyariBandiButonTur(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QStringList hazir;
        sunucuda([&](localsvc::GameServer &g) { hazir = g.readyForNextGame(0, m_masa); });
        return hazir == QStringList{nick[0]};
    }, kCap));
    sunucuda([&](localsvc::GameServer &g) { EXPECT_TRUE(g.tableGame(0, m_masa)->hakem().oyunBitti()); });
    ekran("online_game_new_game_waiting.png");

    // AYSE presses it with her score table open: the next game is dealt.
    ikincide([&] { bantDugmesineDokun(2); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bool yeniOyun = false;
        sunucuda([&](localsvc::GameServer &g) {
            const localsvc::MasaOyunu *oyun = g.tableGame(0, m_masa);
            yeniOyun = oyun && !oyun->hakem().oyunBitti() && oyun->hakem().puanlar().empty();
        });
        return yeniOyun;
    }, kCap));
    sunucuda([&](localsvc::GameServer &g) { g.holdComputers(true); }); // the table stays still to compare
    auto yeniOyunda = [&](uint8_t yer) {
        // At rest with the referee's turn and piles (a computer turn played before the hold may
        // still be on its way).
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (!kuyrukBos() || !altYapi()->GetOyunBasladi())
                return false;
            const HakemGorusu h = hakem(yer);
            const Gorunum g = gorunum();
            return g.sira == h.sira && g.raf == h.raf &&
                   int(online()->masa().piles().CekilecekTasAdetVer()) == h.deste;
        }, kCap));
        EXPECT_FALSE(yuzey()->uyarilar()->BantGosterimde());
        EXPECT_EQ(online()->elYazisi(), QStringLiteral("1. El / 3"));
        const int tas = online()->masa().raf(0).TasSayisiVer();
        EXPECT_TRUE(tas == 21 || tas == 22) << tas;
        for (uint8_t s = 0; s < 4; ++s)
            EXPECT_EQ(altYapi()->SkoruVer(s), 0) << int(s);
        ayniMasa(yer);
    };
    yeniOyunda(benim);
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        // Her table waits behind the open score table, then follows.
        ASSERT_TRUE(kabuk()->MyDialog()->GetFrame(6, false));
        EXPECT_FALSE(altYapi()->GetOyunBasladi());
        kabuk()->MyDialog()->frYokEt(6);
        yeniOyunda(ayse);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// A table opened with penalties (the open-table dialog's "Cezalı", on by default), two real
// clients. At his turn DENEME lays his runs with "Seri Aç" and collects them back with "Geri
// Topla": three tiles or more come back, so his table books 101 against him with its balloon
// and sends the collect-back with the penalty flag; AYSE's table books the same 101 with his
// nick in the balloon, and so does the referee. At her turn AYSE takes her left tile and puts
// it back: the put-back carries the table's penalty byte. Later the first of them who may
// discard a tile that fits a laid meld does: the discard carries the penalty flag and the 101
// is booked alike. Both tables stay the referee's.
TEST_F(OnlineOyunProgramTest, APenaltyTableBooksTheCollectBackPenaltyOnBothClientsAndAtTheReferee)
{
    ikiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim, ayse = m_ayse;
    sunucuda([&](localsvc::GameServer &g) {
        const auto o = g.tableOptions(0, m_masa);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->penalties, 1);
    });
    EXPECT_TRUE(altYapi()->getCezali());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindenSiradaki() == benim; }, 60000));

    // DENEME: draw when he must, "Seri Aç", then "Geri Topla".
    TfrOnline *fr = online();
    gerekirseCek();
    ASSERT_FALSE(HasFatalFailure());
    fr->BenimIstakayiDiz();
    const int32_t once = fr->ortakModel().PuanToplamVer(benim);
    fr->SideButtonClick(4, false);
    const int acilan = fr->masa().alan().OTurAcilanlarinSayisi();
    ASSERT_GE(acilan, 3) << "the rack held no run or set to lay";
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(benim).raf.size() + size_t(acilan) == 22 && kuyrukBos(); }, kCap));
    fr->SideButtonClick(1, false);
    EXPECT_EQ(fr->masa().alan().OTurAcilanlarinSayisi(), 0);
    EXPECT_EQ(fr->ortakModel().PuanToplamVer(benim), once + 101);
    EXPECT_TRUE(yuzey()->uyarilar()->BalonGosterimde());
    EXPECT_EQ(yuzey()->uyarilar()->BalonYazisi(), QStringLiteral("101 ") + OkeyMessageText(19, 1));
    ekran("online_game_penalty.png");
    // The referee booked it from the packet; AYSE's table too, with DENEME's nick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(benim).toplam[benim] == once + 101; }, kCap));
    QList<QByteArray> gonderilen;
    sunucuda([&](localsvc::GameServer &g) { gonderilen = g.movesSentBy(QStringLiteral("DENEME")); });
    ASSERT_FALSE(gonderilen.isEmpty());
    EXPECT_EQ(gonderilen.back(), QByteArray("\x98\x01", 2)); // 152, penalty flag 1
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos() && online()->ortakModel().PuanToplamVer(benim) == once + 101; },
                                    kCap));
        EXPECT_EQ(online()->masa().alan().tasSayisi(), 0);
        EXPECT_TRUE(yuzey()->uyarilar()->BalonYazisi().startsWith(QStringLiteral("DENEME  101 ")))
            << yuzey()->uyarilar()->BalonYazisi().toStdString();
        ekran("online_game_penalty_other_client.png");
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayniMasa(ayse); }));
    hamleOyna(); // he discards
    ASSERT_FALSE(HasFatalFailure());

    // AYSE at her turn takes the tile her left neighbour discarded and puts it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindenSiradaki() == ayse; }, 60000));
    ikincide([&] {
        TfrOnline *f2 = online();
        TOkeyYonetici *m2 = f2->OkeyYonetici();
        const std::vector<OkeyTile> &sol = f2->masa().piles().atilanlar(2);
        ASSERT_FALSE(sol.empty());
        const TRakamRenk deger = sol.back().deger();
        TTas *tas = f2->Yer()->tasById(sol.back().id);
        int satir = 0, sutun = 0;
        ASSERT_TRUE(tas && f2->Istaka()->PerIcinBosYerVer(1, false, false, satir, sutun));
        f2->Istaka()->BuSatirSutunaTasiKoy(satir, sutun, tas);
        m2->TakeTile(tas);
        ASSERT_EQ(m2->getSoldanAlinan(), deger);
        f2->SideButtonClick(3, false);
        EXPECT_EQ(f2->masa().piles().atilanlar(2).back().deger(), deger);
        QList<QByteArray> ayseninki;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            sunucuda([&](localsvc::GameServer &g) { ayseninki = g.movesSentBy(QStringLiteral("AYSE")); });
            return !ayseninki.isEmpty() && uint8_t(ayseninki.back().at(0)) == 153;
        }, kCap));
        // 153, number, colour, the table's penalty byte.
        const char beklenen[] = {char(153), char(deger.rakam), char(deger.renk), char(1)};
        EXPECT_EQ(ayseninki.back(), QByteArray(beklenen, 4));
        hamleOyna(); // then she draws from the pile and discards
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindenSiradaki() != 7; }, 60000));
    ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayniMasa(ayse); }));
    EXPECT_EQ(hakem(benim).toplam[benim], once + 101);

    // Play goes on until one of the two may discard a tile that fits a meld laid on the area:
    // his discard carries the penalty flag, and both tables and the referee book 101 against
    // him (all four totals alike at the next turn).
    bool uyanAtildi = false;
    for (int n = 0; n < 400 && !uyanAtildi; ++n) {
        uint8_t kim = 7;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (kim = ikisindenSiradaki()) != 7; }, 90000));
        if (kim == 9)
            break;
        const HakemGorusu onceki = hakem(benim);
        const QString nick = kim == benim ? QStringLiteral("DENEME") : QStringLiteral("AYSE");
        qsizetype gidenOnce = 0;
        sunucuda([&](localsvc::GameServer &g) { gidenOnce = g.movesSentBy(nick).size(); });
        if (kim == benim)
            ASSERT_NO_FATAL_FAILURE(hamleOyna(true, &uyanAtildi));
        else
            ikincide([&] { hamleOyna(true, &uyanAtildi); });
        ASSERT_FALSE(HasFatalFailure());
        if (!uyanAtildi)
            continue;
        // His discard of this turn, behind what he had sent before it.
        QList<QByteArray> atan;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            sunucuda([&](localsvc::GameServer &g) { atan = g.movesSentBy(nick); });
            return atan.size() > gidenOnce && uint8_t(atan.back().at(0)) == 24;
        }, kCap));
        ASSERT_GE(atan.back().size(), 6);
        EXPECT_EQ(int(atan.back().at(5)), 1) << "the discard's penalty flag";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindenSiradaki() != 7; }, 90000));
        const HakemGorusu sonra = hakem(benim);
        if (sonra.el == onceki.el && !sonra.bitti) {
            EXPECT_EQ(sonra.toplam[kim], onceki.toplam[kim] + 101);
        }
        if (!sonra.bitti) {
            ASSERT_NO_FATAL_FAILURE(ayniMasa(benim));
            ikincide([&] { ayniMasa(ayse); });
        }
    }
    EXPECT_TRUE(uyanAtildi) << "no discard that fits a laid meld came up in the game";
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// The connection drops mid-hand (the service closes it): the program keeps the table and the
// seat of the running game, "Tekrar Bağlan" logs in again, goes back to the same server and
// room and sits the user on his seat, with the rack the referee holds for it.
TEST_F(OnlineOyunProgramTest, AClientThatDropsMidHandReturnsToItsSeatWithItsRack)
{
    // One move of his own, then the service holds its seats still and the line goes.
    ilkHamledenSonraDur();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;
    const HakemGorusu once = hakem(benim);
    ASSERT_FALSE(once.raf.empty());
    baglantisiKoparir(QStringLiteral("DENEME"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tekrarBaglanSunuluyor(); }, kCap));
    EXPECT_EQ(form->frOnline(), nullptr);
    EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, m_masa);
    EXPECT_EQ(dmb()->tutDusupGeriGelmeYerNo, benim);
    EXPECT_TRUE(dmb()->DusupKaldigiYerdenDevamEtmeDurumuVarmi());
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
    EXPECT_EQ(koltuklar.value(benim), QString()); // the seat waits for him

    // "Tekrar Bağlan": through the same server and room straight back to the seat.
    tekrarBaglanipMasayaDon();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dmb()->MasadakiYerim, benim);
    EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, 0);
    const HakemGorusu sonra = hakem(benim);
    EXPECT_EQ(sonra.raf, once.raf);
    EXPECT_EQ(sirala(degerler(online()->masa().raf(0).TumTaslariVer(false))), sonra.raf);
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
    EXPECT_EQ(koltuklar.value(benim), QStringLiteral("DENEME"));
    ekran("online_game_back_after_drop.png");

    // The game goes on with him: at his next turn his table is the referee's.
    oyunSurerVeAyril(benim, true);
}

// A player leaving the running game halts it at the user's table: the band says the table
// waits for a player and the move bar stops; when the others leave too and only the user stays,
// the game is reset. Another player sitting at the halted table starts the move bar again.
TEST_F(OnlineOyunProgramTest, APlayerLeavingTheRunningGameHaltsItAndTheLastLeaverResetsIt)
{
    oyunuBaslat();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kuyrukBos() && altYapi()->GetOyunBasladi(); }, kCap));
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
    TOyunMasasiYuzey *y = yuzey();
    const uint8_t aliEkran = y->NickEkranYerNoVer("ALI");
    ASSERT_NE(aliEkran, TOyunMasasiYuzey::kYerYok);
    const uint8_t aliYeri = y->EkraniGercekYereCevir(aliEkran);

    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, "ALI")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") == TOyunMasasiYuzey::kYerYok; }, kCap));
    EXPECT_TRUE(y->GetOyunBasladi());
    EXPECT_TRUE(y->uyarilar()->BantGosterimde());
    EXPECT_EQ(y->uyarilar()->BantYazisi(), GetUiText(455));
    EXPECT_FALSE(y->hamleSuresi()->sayiyor());
    ekran("online_game_halted.png");

    // A player fills the seat: the band goes and the turn's bar runs again.
    bool oturdu = false;
    sunucuda([&](localsvc::GameServer &g) { oturdu = g.sitsAt(0, "ALI", m_masa, aliYeri); });
    if (oturdu) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") != TOyunMasasiYuzey::kYerYok; }, kCap));
        EXPECT_FALSE(y->uyarilar()->BantGosterimde());
        EXPECT_TRUE(y->hamleSuresi()->sayiyor());
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, "ALI")); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") == TOyunMasasiYuzey::kYerYok; }, kCap));
    }

    // The last two leave: only the user stays, the game is reset.
    // A recording fake in front of the facade: every call goes on to it, its events are noted.
    std::vector<TAltYapiEventTur> olaylar;
    SahteOyunIsleri araci;
    araci.ic = &kabuk()->OyunIsleri();
    araci.oyunOlayi = [&](TAltYapiEventTur e, const QString &a, const QString &b) {
        olaylar.push_back(e);
        araci.ic->RaiseGameEvent(e, a, b);
    };
    struct GeriBagla
    {
        TfrOyunAltYapi *k;
        IOyunAltYapiIsleri *onceki;
        ~GeriBagla() { k->OyunIsleriniBagla(onceki); }
    } geriBagla{kabuk(), araci.ic};
    kabuk()->OyunIsleriniBagla(&araci);
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, "VELI")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("VELI") == TOyunMasasiYuzey::kYerYok; }, kCap));
    EXPECT_TRUE(y->GetOyunBasladi());
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, "AYSE")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !y->GetOyunBasladi(); }, kCap));
    EXPECT_FALSE(y->uyarilar()->BantGosterimde());
    EXPECT_FALSE(y->hamleSuresi()->sayiyor());
    EXPECT_NE(std::find(olaylar.begin(), olaylar.end(), aeYarimdiOyunSifirlandi), olaylar.end());
    ayril();
}

// ---- A player whose line drops: her seat for her window, then anybody's ----

// How AYSE's drop ends.
enum class DusmeSonu
{
    Zamaninda,        // she comes back within her window
    SureBitince,      // she comes back the moment her window is over, her seat still free
    BilgisayarOturdu, // the computer players take her seat after their wait; she comes back later
    // Her program is closed at its lost-connection screen and started again: the new program,
    // which saw no drop, logs her in within her window (and finds her way back to her seat) ...
    YeniProgramZamaninda,
    // ... or the moment her window is over, and she sits on her free seat as anybody would.
    YeniProgramSureBitince,
};

struct DusmeDurumu
{
    const char *ad;
    DusmeSonu son;
    bool puanli = true; // DENEME's table plays for points
};

void PrintTo(const DusmeDurumu &d, std::ostream *os) { *os << d.ad; }

// The service runs on a clock the test moves (its computer players' wait and the kept seat's
// time with it), and the clients' resume window counts on a clock moved with it: a moment of the
// test is the same moment for the service and for every client. The clients' silence watch
// stands still (the service's keep-alives come on that clock too). MEHMET's client is the third,
// at the door.
class SaatliOyunProgramTest : public OnlineOyunProgramTest
{
protected:
    static constexpr int kDoldurma = 10000; // the computer players' fill wait

    void TearDown() override
    {
        if (ucuncu) {
            std::swap(form, ucuncu);
            kapat();
            std::swap(form, ucuncu);
        }
        OnlineOyunProgramTest::TearDown();
    }
    TOturumAyarlari oturumAyarlari() const override
    {
        TOturumAyarlari a = kisaSureler();
        a.saat = [this] { return m_istemciSaati.load(); };
        a.tasima.saat = [] { return int64_t(0); };
        return a;
    }
    // Time passes for the service and the clients alike.
    void zamanGecer(int64_t ms)
    {
        m_istemciSaati += ms;
        servis->call([&](localsvc::LocalService &) { m_servisSaati.advance(ms); });
    }
    template <class F> void ucuncude(F &&adim)
    {
        std::swap(form, ucuncu);
        adim();
        std::swap(form, ucuncu);
    }
    // DENEME and AYSE at DENEME's table (with points unless told), the service on the test's clock
    // with no scripted users, its computer players moving at once and taking a free seat after
    // `doldurma` ms (-1: never).
    void saatliIkiIstemciyleBaslat(int doldurma = kDoldurma, bool puanli = true)
    {
        localsvc::ServiceOptions o;
        o.computerMoveMs = 10;
        o.computerFillMs = doldurma;
        o.usersPerServer = 0;
        o.scheduler = &m_servisSaati;
        ikiIstemciyleBaslat(std::move(o), {}, puanli);
    }
    // On AYSE's client, once her window is over: "Tekrar Bağlan" forgets her table and seat and
    // goes to the start screen; she logs in to the room again.
    void ayseGecDoner()
    {
        ASSERT_TRUE(tekrarBaglanSunuluyor());
        QTest::mouseClick(mesajTabi()->BtekrarBaglan, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, 0);
        uyeOlarakOdayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024"));
    }
    // AYSE's program is closed at its lost-connection screen and a new one is started; it logs
    // her in to the room.
    void ayseYeniProgramla()
    {
        ikincide([&] {
            ASSERT_TRUE(tekrarBaglanSunuluyor());
            kapat();
        });
        ASSERT_FALSE(HasFatalFailure());
        ikinciAc(oturumAyarlari());
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] {
            EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, 0);
            uyeOlarakOdayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024"));
        });
    }
    // AYSE sits down on her old seat from the table list herself, at a running game.
    void ayseKoltugunaOturur()
    {
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(m_masa) != nullptr; }, kCap));
            ASSERT_NO_FATAL_FAILURE(koltugaDokun(m_masa, m_ayse));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return online() && dmb()->OyuncuMuyum == 1 && kuyrukBos() && online()->masa().raf(0).TasSayisiVer() > 0;
            }, kCap)) << katmanMetni(1).toStdString();
            EXPECT_EQ(dmb()->MasadakiYerim, m_ayse);
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    // Whether the current client's table chat has a line holding the text.
    bool sohbetteVar(const QString &metin) const
    {
        TYazismaAlani *a = yuzey() ? yuzey()->sohbetBileseni()->yazismaAlani() : nullptr;
        if (!a)
            return false;
        for (int i = 0; i < a->model().count(); ++i)
            for (const ui::ChatRun &r : a->model().at(i).runs)
                if (r.text.contains(metin))
                    return true;
        return false;
    }
    // Whether MEHMET's table list keeps AYSE's seat for her (her nick faded, no "otur").
    bool mehmetteTutuluyor()
    {
        bool tutuluyor = false;
        ucuncude([&] {
            const TLyMasa *m = masalar()->Masa(m_masa);
            tutuluyor = m && m->KoltukTutuluyor(m_ayse) && m->NickYazisi(m_ayse).yazi == QStringLiteral("ayse");
        });
        return tutuluyor;
    }
    // DENEME's badge of AYSE's seat as it is drawn (its nick and the nick's colour) and as a
    // screen reader reads it.
    struct Rozet
    {
        QString yazi, ad;
        QColor renk;
    };
    Rozet ayseninRozeti() const
    {
        const TSkorNick *r = yuzey() ? yuzey()->skorNick(yuzey()->GercekYeriEkranaCevir(m_ayse)) : nullptr;
        if (!r)
            return {};
        return {r->GosterilenNick(), QAccessible::queryAccessibleInterface(const_cast<TSkorNick *>(r))->text(QAccessible::Name),
                r->NickCizimRengi()};
    }
    // DENEME's badge of AYSE's seat keeps it for her: her nick, faded, no "otur", read as MEHMET's
    // table list reads the seat.
    void denemeninRozetiTutuyor()
    {
        const Rozet r = ayseninRozeti();
        EXPECT_EQ(r.yazi, QStringLiteral("ayse"));
        EXPECT_EQ(r.renk, QColor(Qt::gray));
        EXPECT_EQ(r.ad, QStringLiteral("AYSE: ") + GetUiText(445));
        ucuncude([&] {
            const TLyMasa *m = masalar()->Masa(m_masa);
            ASSERT_TRUE(m);
            EXPECT_EQ(r.ad, m->DugmeErisimAdi(m_ayse));
        });
    }
    // DENEME's badge of AYSE's seat offers it again, to the eye and to a screen reader.
    void denemeninRozetiOturSunar()
    {
        const Rozet r = ayseninRozeti();
        EXPECT_EQ(r.yazi, GetUiText(439));
        EXPECT_NE(r.renk, QColor(Qt::gray));
        EXPECT_EQ(r.ad, QStringLiteral("%1: %2. yer").arg(GetUiText(439)).arg(m_ayse + 1));
    }
    // The user's table right now: the warning band shows 455 and his move is not his to make.
    void yarimKaldiBekliyor()
    {
        TOyunMasasiYuzey *y = yuzey();
        EXPECT_TRUE(y->uyarilar()->BantGosterimde());
        EXPECT_EQ(y->uyarilar()->BantYazisi().toStdString(), GetUiText(455).toStdString());
        EXPECT_TRUE(altYapi()->GetOyunBasladi());
        EXPECT_FALSE(altYapi()->HamleYapabilirmiyim());
    }
    // The clients at the table play until the game is over: both, or the user alone with the
    // service's seats.
    void sonunaKadar(bool ayseMasada)
    {
        if (ayseMasada) {
            std::array<int, 2> hamle{};
            ikisiSonunaKadarOynar(hamle, false);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindeOyunBitti(); }, kCap));
            return;
        }
        for (int n = 0;; ++n) {
            ASSERT_LT(n, 400);
            bool bitti = false;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                if (!kuyrukBos())
                    return false;
                bitti = hakem(m_benim).bitti && !altYapi()->GetOyunBasladi();
                return bitti || siraBende(m_benim);
            }, 90000)) << "after " << n << " moves";
            if (bitti)
                return;
            hamleOyna();
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    localsvc::ManualScheduler m_servisSaati; // used on the service's thread only
    std::atomic<int64_t> m_istemciSaati{0};
    QPointer<TfrmOyun> ucuncu;
};

class DusenOyuncuProgramTest : public SaatliOyunProgramTest, public ::testing::WithParamInterface<DusmeDurumu>
{
};

// DENEME and AYSE play at DENEME's table with points, or in one case without (ALI and VELI,
// members of the room, through the service's computer). At DENEME's turn AYSE's connection
// drops: at a table with points it costs her the leave penalty, at one without nothing. DENEME's
// table lacks a player: it shows "Oyun yarım kaldı.Oyuncu gelmesi bekleniyor..." and his move is
// not his to make; MEHMET, at the door, taps her free seat in the table list and reads why he
// may not sit; the computer players' wait passes in her window and her seat stays hers. Then, by
// the case: her program brings her back to her seat in time, and what her drop cost comes back
// in every client and at the service (nothing where it cost nothing); or she comes back the
// moment her window is over and sits on her free seat, and nothing comes back anywhere; or the
// computer players' wait after her window puts a computer player on her seat, announced at
// DENEME's table; or her program is closed and a new one logs her in, which within her window
// sits her back as her own program would, and after it lets her sit on her free seat. DENEME's
// table chat says she went from the room, not that she left the table; MEHMET's table list and
// DENEME's badge of her seat keep it for her (her nick faded, no "otur", a tap says the table
// waits for her) for her window only. DENEME's table is whole again and he plays on, with AYSE when she sits, to the
// game's end: every client shows the service's points for both of them, and each player's alert
// the game's own change.
TEST_P(DusenOyuncuProgramTest, AfterADropTheTableWaitsForTheWindowOnlyAndEveryClientKeepsTheServicesPoints)
{
    const DusmeDurumu d = GetParam();
    saatliIkiIstemciyleBaslat(kDoldurma, d.puanli);
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim, ayse = m_ayse;
    std::optional<localsvc::TableOptions> secenekler;
    sunucuda([&](localsvc::GameServer &g) { secenekler = g.tableOptions(0, m_masa); });
    ASSERT_TRUE(secenekler);
    EXPECT_EQ(secenekler->scored, d.puanli ? 1 : 0);
    EXPECT_EQ(yuzey()->MasaOzellik().puanli, d.puanli ? 1 : 0);
    const QString deneme = QStringLiteral("DENEME"), ayseNick = QStringLiteral("AYSE");
    formAc(ucuncu, oturumAyarlari(), QStringLiteral("k3.key"));
    ASSERT_FALSE(HasFatalFailure());
    ucuncude([&] { uyeOlarakOdayaGir(QStringLiteral("mehmet"), QStringLiteral("mehmet101")); });
    ASSERT_FALSE(HasFatalFailure());
    const int32_t ayseOnce = servistekiPuan(ayseNick);
    PuanUyarilari denemeUyarilari, ayseUyarilari;
    puanUyarilariniKaydet(denemeUyarilari);

    // They play up to DENEME's turn; then AYSE's line drops.
    for (;;) {
        uint8_t kim = 7;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (kim = ikisindenSiradaki()) != 7; }, 90000));
        ASSERT_NE(kim, 9);
        if (kim == benim)
            break;
        ikincide([&] { hamleOyna(); });
        ASSERT_FALSE(HasFatalFailure());
    }
    baglantisiKoparir(ayseNick);
    ASSERT_FALSE(HasFatalFailure());
    const int32_t ceza = d.puanli ? localsvc::GameServer::kLeavePenalty : 0;
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return tekrarBaglanSunuluyor(); }, kCap));
        EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, m_masa);
        EXPECT_EQ(dmb()->tutDusupGeriGelmeYerNo, ayse);
        EXPECT_EQ(dmb()->tutDusupGeriGelmePuani, ceza);
    });
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer(ayseNick) == TOyunMasasiYuzey::kYerYok; }, kCap));
    yarimKaldiBekliyor();
    // DENEME's table chat says she went from the room, not that she left the table.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(ayseNick + QStringLiteral(" ") + GetUiText(117)); }, kCap));
    EXPECT_FALSE(sohbetteVar(ayseNick + QStringLiteral(" ") + GetUiText(388)));
    if (d.puanli)
        ekran("dropped_player_awaited.png");
    const int32_t ayseDustu = ayseOnce - ceza;
    // Her drop cost her the penalty at the service (where her record waits for her), or nothing
    // at a table without points (nothing booked: her login finds the points she had).
    servis->call([&](localsvc::LocalService &s) {
        const auto kayit = s.context().lobby().gameRecord(ayseNick);
        ASSERT_TRUE(kayit || ceza == 0);
        if (kayit) {
            EXPECT_EQ(kayit->points, ayseDustu);
        }
    });

    // MEHMET's table list keeps her seat for her (no "otur"); he taps it and is told the table
    // waits for her.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mehmetteTutuluyor(); }, kCap));
    ucuncude([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const TLyMasa *m = masalar()->Masa(m_masa);
            return m && m->Koltuk(ayse) && m->Koltuk(ayse)->getNick().isEmpty();
        }, kCap));
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(m_masa, ayse));
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == GetUiText(445); }, kCap)) << katmanMetni(1).toStdString();
        EXPECT_EQ(dmb()->BenimMasaNo, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    // At her table DENEME's badge of her seat keeps it for her as well; he taps it and is told
    // the table waits for her, and nothing goes to the service.
    denemeninRozetiTutuyor();
    {
        TSkorNick *r = y->skorNick(y->GercekYeriEkranaCevir(ayse));
        ASSERT_TRUE(r);
        QTest::mouseClick(r, Qt::LeftButton, {}, r->rect().center());
        EXPECT_EQ(y->sonIpucu(), GetUiText(445));
        EXPECT_EQ(dmb()->MasadakiYerim, benim);
        EXPECT_EQ(dmb()->OyuncuMuyum, 1);
    }

    // The computer players' wait passes within her window: her seat stays hers.
    zamanGecer(kDoldurma);
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
    EXPECT_EQ(koltuklar.value(ayse), QString());
    yarimKaldiBekliyor();
    EXPECT_TRUE(mehmetteTutuluyor());
    denemeninRozetiTutuyor();

    const int64_t pencere = localsvc::GameServer::kDroppedSeatKeptMs;
    bool ayseMasada = true;
    int32_t ayseSimdi = ayseDustu;
    switch (d.son) {
    case DusmeSonu::Zamaninda:
        zamanGecer(pencere - 1 - kDoldurma);
        denemeninRozetiTutuyor(); // to the last moment of her window
        ikincide([&] {
            tekrarBaglanipMasayaDon();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(dmb()->MasadakiYerim, ayse);
        });
        ASSERT_FALSE(HasFatalFailure());
        ayseSimdi = ayseOnce;
        break;
    case DusmeSonu::SureBitince:
        zamanGecer(pencere - kDoldurma);
        EXPECT_FALSE(mehmetteTutuluyor()) << "her window is over: the seat is offered again";
        denemeninRozetiOturSunar();
        ikincide([&] { ayseGecDoner(); });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(ayseKoltugunaOturur());
        break;
    case DusmeSonu::YeniProgramZamaninda:
        zamanGecer(pencere - 1 - kDoldurma);
        denemeninRozetiTutuyor();
        ASSERT_NO_FATAL_FAILURE(ayseYeniProgramla());
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] {
            // The room lists her at the seat kept for her: the new program sits her back there.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return online() && dmb()->BenimMasaNo == m_masa && dmb()->OyuncuMuyum == 1 && kuyrukBos() &&
                       online()->masa().raf(0).TasSayisiVer() > 0;
            }, kCap)) << katmanMetni(1).toStdString();
            EXPECT_EQ(dmb()->MasadakiYerim, ayse);
            EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, 0);
        });
        ASSERT_FALSE(HasFatalFailure());
        ayseSimdi = ayseOnce;
        break;
    case DusmeSonu::YeniProgramSureBitince:
        zamanGecer(pencere - kDoldurma);
        EXPECT_FALSE(mehmetteTutuluyor()) << "her window is over: the seat is offered again";
        denemeninRozetiOturSunar();
        ASSERT_NO_FATAL_FAILURE(ayseYeniProgramla());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(ayseKoltugunaOturur());
        break;
    case DusmeSonu::BilgisayarOturdu: {
        zamanGecer(pencere - kDoldurma);
        EXPECT_FALSE(mehmetteTutuluyor()) << "her window is over: the seat is offered again";
        denemeninRozetiOturSunar();
        sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
        EXPECT_EQ(koltuklar.value(ayse), QString()) << "no computer player before its wait";
        zamanGecer(kDoldurma);
        sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
        const QString bilgisayar = koltuklar.value(ayse);
        bool bilgisayarMi = false;
        sunucuda([&](localsvc::GameServer &g) { bilgisayarMi = g.isComputer(bilgisayar); });
        EXPECT_TRUE(bilgisayarMi) << bilgisayar.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer(bilgisayar) != TOyunMasasiYuzey::kYerYok; }, kCap));
        ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayseGecDoner(); }));
        ayseMasada = false;
        break;
    }
    }
    ASSERT_FALSE(HasFatalFailure());

    // DENEME's table is whole again and the move is his.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !y->uyarilar()->BantGosterimde() && siraBende(benim); }, kCap));
    EXPECT_TRUE(altYapi()->HamleYapabilirmiyim());
    EXPECT_TRUE(y->hamleSuresi()->sayiyor());
    if (ayseMasada) {
        // Her badge is hers again, as any player's.
        const Rozet r = ayseninRozeti();
        EXPECT_EQ(r.yazi, QStringLiteral("ayse"));
        EXPECT_NE(r.renk, QColor(Qt::gray));
        EXPECT_EQ(r.ad, ayseNick);
    }
    // Her points: the service's, her own client's, and DENEME's and MEHMET's view of her.
    EXPECT_EQ(servistekiPuan(ayseNick), ayseSimdi);
    ikincide([&] { EXPECT_EQ(dmb()->Puanim, ayseSimdi); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(ayseNick) == ayseSimdi; }, kCap));
    ucuncude([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(ayseNick) == ayseSimdi; }, kCap));
    });

    // The game to its end.
    const int32_t denemeOnce = servistekiPuan(deneme);
    if (ayseMasada)
        ikincide([&] {
            online()->setAdimSuresiYuzde(0);
            puanUyarilariniKaydet(ayseUyarilari);
        });
    sonunaKadar(ayseMasada);
    ASSERT_FALSE(HasFatalFailure());
    const localsvc::MasaOyunu::Sonuc sonuc = bitenOyununSonucu(d.puanli);
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int32_t, 4> &fark = sonuc.fark;
    const std::array<bool, 4> &kazandi = sonuc.kazandi;
    const int32_t denemeSon = servistekiPuan(deneme), ayseSon = servistekiPuan(ayseNick);
    EXPECT_EQ(denemeSon, denemeOnce + fark[benim]);
    EXPECT_EQ(ayseSon, ayseSimdi + (ayseMasada ? fark[ayse] : 0));
    // Every client shows the service's points for both; each player's alert the game's change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->Puanim == denemeSon; }, kCap));
    EXPECT_EQ(denemeUyarilari.metinler.join(QStringLiteral(" | ")).toStdString(),
              puanUyarisi(fark[benim], kazandi[benim], denemeSon).toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(ayseNick) == ayseSon; }, kCap));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->Puanim == ayseSon; }, kCap));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(deneme) == denemeSon; }, kCap));
    });
    if (ayseMasada) {
        EXPECT_EQ(ayseUyarilari.metinler.join(QStringLiteral(" | ")).toStdString(),
                  puanUyarisi(fark[ayse], kazandi[ayse], ayseSon).toStdString());
    }
    ucuncude([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return dmb()->NickListesi()->GetPuan(deneme) == denemeSon && dmb()->NickListesi()->GetPuan(ayseNick) == ayseSon;
        }, kCap));
    });
    if (ayseMasada)
        ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

INSTANTIATE_TEST_SUITE_P(Sonlar, DusenOyuncuProgramTest,
                         ::testing::Values(DusmeDurumu{"BackInTime", DusmeSonu::Zamaninda},
                                           DusmeDurumu{"BackInTimeAtATableWithoutPoints", DusmeSonu::Zamaninda, false},
                                           DusmeDurumu{"BackWhenTheTimeIsUp", DusmeSonu::SureBitince},
                                           DusmeDurumu{"AComputerPlayerTakesTheSeat", DusmeSonu::BilgisayarOturdu},
                                           DusmeDurumu{"ANewProgramBackInTime", DusmeSonu::YeniProgramZamaninda},
                                           DusmeDurumu{"ANewProgramBackWhenTheTimeIsUp",
                                                       DusmeSonu::YeniProgramSureBitince}),
                         [](const ::testing::TestParamInfo<DusmeDurumu> &i) { return std::string(i.param.ad); });

// ---- Two kept seats at one table: each seat's time is its own ----

class IkiTutulanKoltukProgramTest : public SaatliOyunProgramTest
{
protected:
    // The running timer of a table entry that ends its seats' keeping, and when it falls due on
    // the program's clock (it was set now); none when the entry runs none.
    struct TutmaSaati
    {
        QPointer<QTimer> zamanlayici;
        int64_t bitis = 0;
    };
    TutmaSaati tutmaSaati(const TLyMasa *m) const
    {
        for (QTimer *t : m->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            if (t->isActive() && t->isSingleShot() && t->interval() >= 1000)
                return {t, m_istemciSaati.load() + t->interval()};
        return {};
    }
    // The timer's time has come on the program's clock: it fires (as it would once that much
    // time has passed), and what it starts is drawn. Nothing when its time has not come.
    void zamaniGeldiyseCalar(TutmaSaati &s)
    {
        if (!s.zamanlayici || !s.zamanlayici->isActive() || s.bitis > m_istemciSaati.load())
            return;
        QPointer<QTimer> t = s.zamanlayici;
        bool caldi = false;
        const QMetaObject::Connection b = QObject::connect(t, &QTimer::timeout, [&] { caldi = true; });
        t->start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return caldi; }, kCap));
        QObject::disconnect(b);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // What the screen shows of a widget is what it is now: painting it again changes no pixel
    // of its window's picture.
    static bool ekrandakiGuncel(QWidget *w)
    {
        QWidget *pencere = w->window();
        const QPoint p = w->mapTo(pencere, QPoint(0, 0));
        const auto cek = [&] {
            return pencere->screen()->grabWindow(pencere->winId(), p.x(), p.y(), w->width(), w->height()).toImage();
        };
        const QImage once = cek();
        EXPECT_FALSE(once.isNull());
        w->repaint();
        return once == cek();
    }
    static QString erisimAdi(QWidget *w)
    {
        QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return i ? i->text(QAccessible::Name) : QStringLiteral("(none)");
    }
};

// ALI's and VELI's lines drop 30 s apart while DENEME and AYSE play on at DENEME's table. Each
// kept seat frees at the end of its own 80 s: ALI's at 80 s, though VELI's drop came later,
// VELI's at 110 s. At each moment MEHMET's table list in the room and DENEME's badges show what
// a screen reader reads of the seat: the kept one her nick, faded, read as "ALI: <kept>", the
// free one "otur", read as "Otur: ..."; and what the screen shows is what is drawn now.
TEST_F(IkiTutulanKoltukProgramTest, EachKeptSeatIsOfferedAgainAtTheEndOfItsOwnTimeOnScreenAndToAScreenReader)
{
    saatliIkiIstemciyleBaslat(-1); // nobody takes a seat once it is free
    ASSERT_FALSE(HasFatalFailure());
    formAc(ucuncu, oturumAyarlari(), QStringLiteral("k3.key"));
    ASSERT_FALSE(HasFatalFailure());
    ucuncude([&] { uyeOlarakOdayaGir(QStringLiteral("mehmet"), QStringLiteral("mehmet101")); });
    ASSERT_FALSE(HasFatalFailure());
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, m_masa); });
    const QStringList dusenler{QStringLiteral("ALI"), QStringLiteral("VELI")};
    std::array<uint8_t, 2> yer{};
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(koltuklar.indexOf(dusenler[i]), 0);
        yer[size_t(i)] = uint8_t(koltuklar.indexOf(dusenler[i]));
    }
    TOyunMasasiYuzey *y = yuzey();
    TLyMasa *denemeninMasasi = masalar()->Masa(m_masa);
    TLyMasa *mehmetinMasasi = nullptr;
    ucuncude([&] { mehmetinMasasi = masalar()->Masa(m_masa); });
    ASSERT_TRUE(denemeninMasasi && mehmetinMasasi);

    // Seat i as DENEME's badge and MEHMET's table list show it and a screen reader reads it:
    // kept for its player or offered again; and the screen shows it as drawn now.
    const auto koltukGorunur = [&](int i, bool tutuluyor) {
        const uint8_t k = yer[size_t(i)];
        const QString kimin = dusenler[size_t(i)];
        SCOPED_TRACE(kimin.toStdString() + (tutuluyor ? " kept" : " offered"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        TSkorNick *r = y->skorNick(y->GercekYeriEkranaCevir(k));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GosterilenNick(), tutuluyor ? kimin.toLower() : GetUiText(439));
        EXPECT_EQ(r->NickCizimRengi() == QColor(Qt::gray), tutuluyor);
        EXPECT_EQ(erisimAdi(r), tutuluyor ? kimin + QStringLiteral(": ") + GetUiText(445)
                                          : QStringLiteral("%1: %2. yer").arg(GetUiText(439)).arg(k + 1));
        EXPECT_TRUE(ekrandakiGuncel(r));
        ucuncude([&] {
            EXPECT_EQ(mehmetinMasasi->KoltukTutuluyor(k), tutuluyor);
            EXPECT_EQ(mehmetinMasasi->NickYazisi(k).yazi, tutuluyor ? kimin.toLower() : QString());
            EXPECT_EQ(erisimAdi(mehmetinMasasi->KoltukDugmesi(k)),
                      tutuluyor ? kimin + QStringLiteral(": ") + GetUiText(445)
                                : QStringLiteral("Otur: %1 %2, %3. yer").arg(GetUiText(492)).arg(m_masa).arg(k + 1));
            EXPECT_TRUE(ekrandakiGuncel(mehmetinMasasi));
        });
    };

    // ALI's line drops; 30 s later VELI's.
    std::array<TutmaSaati, 2> saatler; // DENEME's entry's, MEHMET's
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            zamanGecer(30000);
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdLeaves(dusenler[i], true)); });
        ASSERT_TRUE(QTest::qWaitFor([&] {
            bool mehmette = false;
            ucuncude([&] { mehmette = mehmetinMasasi->KoltukTutuluyor(yer[size_t(i)]); });
            return mehmette && denemeninMasasi->KoltukTutuluyor(yer[size_t(i)]);
        }, kCap));
        saatler[0] = tutmaSaati(denemeninMasasi);
        ucuncude([&] { saatler[1] = tutmaSaati(mehmetinMasasi); });
    }
    ASSERT_TRUE(saatler[0].zamanlayici && saatler[1].zamanlayici);
    ASSERT_NO_FATAL_FAILURE(koltukGorunur(0, true));
    ASSERT_NO_FATAL_FAILURE(koltukGorunur(1, true));
    const int64_t pencere = localsvc::GameServer::kDroppedSeatKeptMs;

    // ALI's time is over (VELI's is not): his seat is offered again, VELI's stays kept.
    zamanGecer(pencere - 30000);
    zamaniGeldiyseCalar(saatler[0]);
    ucuncude([&] { zamaniGeldiyseCalar(saatler[1]); });
    ASSERT_FALSE(HasFatalFailure());
    koltukGorunur(0, false);
    koltukGorunur(1, true);
    ekran("two_kept_seats_first_over.png");

    // VELI's time is over.
    saatler[0] = tutmaSaati(denemeninMasasi);
    ucuncude([&] { saatler[1] = tutmaSaati(mehmetinMasasi); });
    zamanGecer(30000);
    zamaniGeldiyseCalar(saatler[0]);
    ucuncude([&] { zamaniGeldiyseCalar(saatler[1]); });
    ASSERT_FALSE(HasFatalFailure());
    koltukGorunur(0, false);
    koltukGorunur(1, false);
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

// ---- A drop that leaves one player: the game is reset, nothing is kept ----

class TekKalanDusmeProgramTest : public SaatliOyunProgramTest, public ::testing::WithParamInterface<bool>
{
};

// ALI and VELI leave DENEME's running game with points; then AYSE's line drops and DENEME is left
// alone: the game is reset at once, her drop costs her nothing (as a leave that leaves one
// player) and no seat is kept for her: DENEME's badge offers it again. She comes back by her
// program's "Tekrar Bağlan" or by a new run of her program; either way the room keeps no seat
// for her, so she is not sat back anywhere: she taps her old seat as anybody would. Her points
// are the same at the service, in her own client and in DENEME's view of her, before and after
// she sits; the computer players fill the table, DENEME starts, and at the game's end each
// player's balloon names the game's own change and every client shows the service's points.
TEST_P(TekKalanDusmeProgramTest, ADropThatLeavesOnePlayerCostsNothingAndEveryClientKeepsTheServicesPoints)
{
    const bool yeniProgram = GetParam();
    saatliIkiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim, ayse = m_ayse;
    const QString deneme = QStringLiteral("DENEME"), ayseNick = QStringLiteral("AYSE");
    TOyunMasasiYuzey *y = yuzey();
    for (const char *n : {"ALI", "VELI"}) {
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, QString::fromLatin1(n))); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer(QString::fromLatin1(n)) == TOyunMasasiYuzey::kYerYok; }, kCap));
    }
    EXPECT_TRUE(altYapi()->GetOyunBasladi());
    const int32_t ayseOnce = servistekiPuan(ayseNick);

    baglantisiKoparir(ayseNick);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return y->NickEkranYerNoVer(ayseNick) == TOyunMasasiYuzey::kYerYok && !altYapi()->GetOyunBasladi();
    }, kCap));
    denemeninRozetiOturSunar();
    // Nothing booked: her record keeps the points she had.
    servis->call([&](localsvc::LocalService &s) {
        const auto kayit = s.context().lobby().gameRecord(ayseNick);
        EXPECT_EQ(kayit ? kayit->points : ayseOnce, ayseOnce);
    });

    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return tekrarBaglanSunuluyor(); }, kCap));
        EXPECT_EQ(dmb()->tutDusupGeriGelmeMasano, m_masa); // her program saw the drop
    });
    ASSERT_FALSE(HasFatalFailure());
    if (yeniProgram)
        ASSERT_NO_FATAL_FAILURE(ayseYeniProgramla());
    else
        ikincide([&] { QTest::mouseClick(mesajTabi()->BtekrarBaglan, Qt::LeftButton); });
    ikincide([&] {
        // In the room, at no table: no seat is kept for her, her program forgets the drop.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return masalar() && masalar()->Masa(m_masa) && dmb()->tutDusupGeriGelmeMasano == 0;
        }, 60000));
        EXPECT_EQ(dmb()->BenimMasaNo, 0);
        EXPECT_EQ(dmb()->Puanim, ayseOnce);
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(m_masa, ayse));
        ASSERT_TRUE(QTest::qWaitFor([&] { return online() && dmb()->OyuncuMuyum == 1; }, kCap)) << katmanMetni(1).toStdString();
        EXPECT_EQ(dmb()->MasadakiYerim, ayse);
        online()->setAdimSuresiYuzde(0);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer(ayseNick) != TOyunMasasiYuzey::kYerYok; }, kCap));
    EXPECT_EQ(servistekiPuan(ayseNick), ayseOnce);
    ikincide([&] { EXPECT_EQ(dmb()->Puanim, ayseOnce); });
    EXPECT_EQ(dmb()->NickListesi()->GetPuan(ayseNick), ayseOnce);

    // The computer players fill the table after their wait; DENEME starts the next game.
    zamanGecer(kDoldurma);
    ASSERT_NO_FATAL_FAILURE(baslatDokun());
    ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap)); });
    ASSERT_FALSE(HasFatalFailure());
    const int32_t denemeOnce = servistekiPuan(deneme);
    PuanUyarilari denemeUyarilari, ayseUyarilari;
    puanUyarilariniKaydet(denemeUyarilari);
    ikincide([&] { puanUyarilariniKaydet(ayseUyarilari); });
    std::array<int, 2> hamle{};
    ikisiSonunaKadarOynar(hamle, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikisindeOyunBitti(); }, kCap));
    const localsvc::MasaOyunu::Sonuc sonuc = bitenOyununSonucu();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t denemeSon = servistekiPuan(deneme), ayseSon = servistekiPuan(ayseNick);
    EXPECT_EQ(denemeSon, denemeOnce + sonuc.fark[benim]);
    EXPECT_EQ(ayseSon, ayseOnce + sonuc.fark[ayse]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->Puanim == denemeSon; }, kCap));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(ayseNick) == ayseSon; }, kCap));
    EXPECT_EQ(denemeUyarilari.metinler.join(QStringLiteral(" | ")).toStdString(),
              puanUyarisi(sonuc.fark[benim], sonuc.kazandi[benim], denemeSon).toStdString());
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->Puanim == ayseSon; }, kCap));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dmb()->NickListesi()->GetPuan(deneme) == denemeSon; }, kCap));
    });
    EXPECT_EQ(ayseUyarilari.metinler.join(QStringLiteral(" | ")).toStdString(),
              puanUyarisi(sonuc.fark[ayse], sonuc.kazandi[ayse], ayseSon).toStdString());
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ayril(); }));
    ayril();
}

INSTANTIATE_TEST_SUITE_P(Donusler, TekKalanDusmeProgramTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "ANewProgram" : "TekrarBaglan");
                         });

} // namespace
