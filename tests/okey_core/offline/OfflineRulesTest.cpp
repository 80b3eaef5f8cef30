// The 101 discard rules of the table frame, the computer player's take-left decisions, and the
// offline game on a virtual clock.

#include "okey_core/OkeyTexts.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/OyunOrtakModel.h"
#include "tests/support/FakeOyunOrtakBaglami.h"
#include "tests/support/KayitliAcmaAlaniBaglami.h"
#include "tests/support/OfflineOlayDublorleri.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace offline;

namespace {

QString T(int n) { return OkeyMessageText(n, 1); }

// Indicator black 2: the okey is black 3.
void gosterge(CekilecekVeAtilanTaslarModel &p)
{
    p.YerdekiCekilecekTaslaraEkle({2, 2}, false);
    p.YerdekiCekilecekTaslaraEkle({9, 4}, false);
    p.YerdekiCekilecekTaslaraEkle({8, 4}, true);
}

TileId ekle(IstakaModel &r, TRakamRenk v)
{
    OkeyTile t = OkeyTile::make(v);
    EXPECT_TRUE(r.BosYereTasEkle(t).gecerli());
    return t.id;
}

// The opening area's table reads the shared models (the opened state, unless a test fixes it).
// Its own balloons go to the recording base's lists, which these tests leave alone; `balonlar`
// and `sureler` below are the table frame's.
struct Masa : KayitliAcmaAlaniBaglami
{
    std::optional<uint8_t> actiSabit;
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel raf{OT101, &piles};
    FakeOyunOrtakBaglami ortakBaglami; // the turn seat and the balloons
    uint8_t &sira = ortakBaglami.sira;
    QStringList &balonlar = ortakBaglami.balonlar;
    std::vector<int> &sureler = ortakBaglami.sureler;
    OyunOrtakModel ortak{OT101, false, &ortakBaglami};
    acma::AcmaAlaniModel alan{OT101, &piles};
    okeyyonetici::OkeyYoneticiModel yonetici{OT101, false, raf, piles};

    Masa()
    {
        gosterge(piles);
        raf.yerlesimAyarla(rackGeometrySabit(20));
        sira = 0;
        alan.baglan(*this);
        alan.setBenimIstakam(&raf);
    }
    uint8_t seriCiftActi() const override { return actiSabit ? *actiSabit : ortak.getBenimSeriActiCiftActi(); }
    bool cektimMi() const override { return yonetici.cektimMi(); }
    TRakamRenk soldanAlinan() const override { return yonetici.getSoldanAlinan(); }
    // Lays a run in row `satir` of the first half as this turn's tiles.
    void seriLa(int satir, uint8_t renk, int bas, int son)
    {
        for (int n = bas; n <= son; ++n) {
            const OkeyTile *t = alan.AcmaAlaniTasiOlustur(true, n, satir, {uint8_t(n), renk}, false);
            ASSERT_NE(t, nullptr);
            alan.OTurAcilanlaraEkle(t->id);
        }
    }
    // A valid opening of 104: red and blue 10..13, yellow 3..5.
    void gecerliAcma()
    {
        seriLa(1, 1, 10, 13);
        seriLa(2, 3, 10, 13);
        seriLa(3, 4, 3, 5);
    }
    bool atabilir(TRakamRenk t, bool mm = false) { return ortak.CanDiscardTile101(t.rakam, t.renk, mm, alan, yonetici, raf); }
};

// A seeded game of four computer seats at zero pauses and three hands, played on a virtual
// clock to its end; `ev` (with its `gp` pointing at the game) hears it. `ayarla` changes the
// settings first.
template <typename Olaylar>
std::unique_ptr<OfflineOyun> sonunaKadarOyna(SanalSaat &saat, Olaylar &ev, uint64_t tohum,
                                             const std::function<void(OfflineAyarlar &)> &ayarla = {})
{
    OfflineAyarlar a;
    a.tohum = tohum;
    a.seat0Bilgisayar = true;
    a.gecikmeCarpani = 0;
    a.hamleTimerMs = 0;
    a.pollMs = 0;
    a.bitisleIlgili = 3;
    if (ayarla)
        ayarla(a);
    auto g = std::make_unique<OfflineOyun>(saat, ev, a);
    ev.gp = g.get();
    g->StartOfflineGame();
    while (!g->oyunBitti() && saat.adim()) {
    }
    EXPECT_TRUE(g->oyunBitti());
    return g;
}

} // namespace

TEST(DiscardRules101, Table)
{
    struct Case
    {
        const char *ad;
        uint8_t acti;         // opened state of the seat on turn
        int cekis;            // 0 none, 1 pile, 2 left (tile red 7)
        int laid;             // 0 nothing, 1 invalid (one tile), 2 valid opening, 3 valid with red 7 in it
        int kopya;            // copies of red 7 on the rack
        TRakamRenk atilan;
        int metin;            // 0 allowed
    };
    const TRakamRenk kirmizi7{7, 1}, mavi2{2, 3};
    const Case cases[] = {
        {"opened, no draw", 1, 0, 0, 0, mavi2, 8},
        {"opened, drew", 1, 1, 0, 0, mavi2, 0},
        {"opened, drew, laid invalid", 2, 1, 1, 0, mavi2, 15},
        {"opened, took left, laid nothing", 1, 2, 0, 1, kirmizi7, 0},
        {"unopened, laid invalid", 0, 1, 1, 0, mavi2, 15},
        {"unopened, left tile discarded, one copy", 0, 2, 2, 1, kirmizi7, 17},
        {"unopened, left tile discarded, two copies", 0, 2, 2, 2, kirmizi7, 18},
        {"unopened, left tile not laid", 0, 2, 2, 0, mavi2, 18},
        {"unopened, left tile laid", 0, 2, 3, 0, mavi2, 0},
        {"unopened, drew, laid valid", 0, 1, 2, 0, mavi2, 0},
        {"unopened, took left, laid nothing", 0, 2, 0, 1, mavi2, 16},
        {"unopened, drew", 0, 1, 0, 0, mavi2, 0},
        {"unopened, nothing", 0, 0, 0, 0, mavi2, 8},
    };
    for (const Case &c : cases) {
        Masa m;
        m.ortak.SetSeriCiftActi(0, c.acti);
        for (int i = 0; i < 5; ++i)
            ekle(m.raf, {uint8_t(i + 1), 2});
        for (int i = 0; i < c.kopya; ++i)
            ekle(m.raf, kirmizi7);
        if (c.cekis == 1)
            m.yonetici.setYerdenCektim(true);
        if (c.cekis == 2)
            m.yonetici.setSoldanAlinan(kirmizi7);
        if (c.laid == 1) {
            const OkeyTile *t = m.alan.AcmaAlaniTasiOlustur(true, 4, 1, {4, 4}, false);
            m.alan.OTurAcilanlaraEkle(t->id);
        } else if (c.laid == 2) {
            m.gecerliAcma();
        } else if (c.laid == 3) {
            m.gecerliAcma();
            m.seriLa(4, 1, 5, 7);
        }
        const bool izin = m.atabilir(c.atilan);
        EXPECT_EQ(izin, c.metin == 0) << c.ad;
        if (c.metin == 0) {
            EXPECT_TRUE(m.balonlar.isEmpty()) << c.ad;
        } else {
            ASSERT_EQ(m.balonlar.size(), 1) << c.ad;
            EXPECT_EQ(m.balonlar[0], T(c.metin)) << c.ad;
            EXPECT_EQ(m.sureler[0], 2300) << c.ad;
            // While dragging the same refusal is silent.
            m.balonlar.clear();
            EXPECT_FALSE(m.atabilir(c.atilan, true)) << c.ad;
            EXPECT_TRUE(m.balonlar.isEmpty()) << c.ad;
        }
    }
}

TEST(DiscardRules101, PenaltyHandStateAndPacket)
{
    Masa m;
    FakeOyunOrtakBaglami masa;
    masa.sira = 0;
    masa.siraBende = true;
    const QStringList &b = masa.balonlar;
    // Every balloon shows for its time: the new hand's 1200 ms, the penalty's 5000 ms.
    auto sureler = [&] {
        ASSERT_EQ(masa.sureler.size(), size_t(b.size()));
        for (qsizetype i = 0; i < b.size(); ++i)
            EXPECT_EQ(masa.sureler[size_t(i)], b[i] == T(14) ? 1200 : 5000);
    };
    OyunOrtakModel online(OT101, true, &masa);
    online.setCezali(true);
    online.setBitisleIlgili(3);
    online.SetSeriCiftActi(0, 1);
    m.actiSabit = 1;
    // A laid run red 3-4-5 from an earlier turn: red 6 fits it.
    for (int n = 3; n <= 5; ++n)
        m.alan.AcmaAlaniTasiOlustur(false, n, 1, {uint8_t(n), 1}, false);
    ekle(m.raf, {9, 4});
    m.yonetici.setYerdenCektim(true);
    const OkeyTile tas = OkeyTile::make({6, 1});
    DiscardSonucu r = online.DiscardTile101(tas, m.alan, m.yonetici, m.raf, m.piles);
    EXPECT_EQ(r.ceza, 1);
    EXPECT_EQ(r.elDurumu, 0);
    EXPECT_EQ(online.herElPuan(0, 1), 101);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0], "101 " + T(19));
    ASSERT_TRUE(r.paket);
    EXPECT_EQ(r.paket->bytes(), (std::vector<uint8_t>{24, 6, 1, 0, 0, 1}));
    EXPECT_FALSE(m.yonetici.cektimMi());

    // The last tile is never penalised; an empty rack ends the hand, the last hand the game,
    // and the packet then carries the okey (black 3).
    m.raf.TaslariTemizle();
    online.setKacinciEl(3);
    r = online.DiscardTile101(tas, m.alan, m.yonetici, m.raf, m.piles);
    EXPECT_EQ(r.ceza, 0);
    EXPECT_EQ(r.elDurumu, 2);
    EXPECT_EQ(r.paket->bytes(), (std::vector<uint8_t>{24, 6, 1, 0, 2, 0, 3, 2}));
    online.setKacinciEl(2);
    r = online.DiscardTile101(tas, m.alan, m.yonetici, m.raf, m.piles);
    EXPECT_EQ(r.elDurumu, 1);
    EXPECT_EQ(b.last(), T(14));
    sureler();
}

TEST(TableFrameModel, GridBoundsLabelAndTakeBackCounter)
{
    FakeOyunOrtakBaglami masa; // nobody on turn, no game
    bool &basladi = masa.basladi;
    const int &atildi = masa.atildi;
    OyunOrtakModel m(OT101, true, &masa);
    // Seat 7 (nobody on turn) and hands past 11 never touch the grid.
    m.KlasikCezaYendi();
    EXPECT_FALSE(m.herElPuanEkle(0, 12, 5));
    EXPECT_FALSE(m.herElPuanEkle(7, 1, 5));
    EXPECT_EQ(m.herElPuan(0, 12), 0);
    EXPECT_EQ(m.herElPuan(9, 1), 0);
    EXPECT_EQ(m.PuanlardaSifirOlanIlkSatiriVer(), 1);
    for (int el = 1; el <= 11; ++el)
        m.herElPuanEkle(uint8_t(el % 4), el, 3);
    EXPECT_EQ(m.PuanlardaSifirOlanIlkSatiriVer(), 11);
    m.setKacinciEl(40);
    EXPECT_EQ(m.kacinciEl(), 11);
    m.setBitisleIlgili(200);
    EXPECT_EQ(m.getBitisleIlgili(), 11);
    m.setBitisleIlgili(4);
    EXPECT_EQ(m.getBitisleIlgili(), 5);

    EXPECT_EQ(m.ElYazisi(), " - / -");
    basladi = true;
    m.setKacinciEl(2);
    EXPECT_EQ(m.ElYazisi(), "2. El / 5");

    // Partners: seats 0 and 1 show the same sum.
    m.setEsli(true);
    const auto s = m.PuanToplamlariSkorNicklereYaz();
    EXPECT_EQ(s[0], s[1]);
    EXPECT_EQ(s[2], s[3]);

    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(m.CountTakeBack()) << i;
    EXPECT_TRUE(m.CountTakeBack());
    EXPECT_EQ(atildi, 1);
    OyunOrtakModel off(OT101, false);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(off.CountTakeBack());
}

// The rules tell their table what the hooks used to be told: the opened marks, the badges'
// totals, another seat's penalty with its nick, the removal; without a table they show nothing
// and answer nobody on turn.
TEST(TableFrameModel, TellsItsTableAndWithoutOneAnswersTheDefaults)
{
    FakeOyunOrtakBaglami masa;
    masa.sira = 2;
    masa.nickler[2] = QStringLiteral("ayse");
    OyunOrtakModel m(OT101, true, &masa);
    EXPECT_TRUE(m.baglamVar());

    m.SetSeriCiftActi(1, 2);
    ASSERT_EQ(masa.isaretler.size(), 1u);
    EXPECT_EQ(masa.isaretler[0], std::make_pair(uint8_t(1), uint8_t(2)));

    m.KlasikCezaYendi(); // seat 2's penalty, not the user's turn: the balloon names the seat
    ASSERT_EQ(masa.yazilanSkorlar.size(), 1u);
    EXPECT_EQ(masa.yazilanSkorlar[0], (std::array<int32_t, 4>{0, 0, 101, 0}));
    ASSERT_EQ(masa.balonlar.size(), 1);
    EXPECT_EQ(masa.balonlar[0], "ayse  101 " + T(13));
    EXPECT_EQ(masa.sureler.at(0), 5000);

    for (int i = 0; i < 8; ++i)
        m.CountTakeBack();
    EXPECT_EQ(masa.atildi, 1);
    ASSERT_EQ(masa.balonlar.size(), 2); // and the removal's balloon
    EXPECT_EQ(masa.balonlar[1], T(20));

    m.setBaglam(nullptr);
    EXPECT_FALSE(m.baglamVar());
    m.SetSeriCiftActi(0, 1);
    m.PuanToplamlariSkorNicklereYaz();
    m.KlasikCezaYendi(); // nobody on turn: nothing booked
    EXPECT_EQ(masa.isaretler.size(), 1u);
    EXPECT_EQ(masa.yazilanSkorlar.size(), 1u);
    EXPECT_EQ(masa.balonlar.size(), 2);
    EXPECT_EQ(m.PuanToplamVer(2), 101);
    EXPECT_EQ(m.ElYazisi(), " - / -");
}

TEST(ComputerPlayer, TakeLeftDecisions)
{
    auto yeniMasa = [&](CekilecekVeAtilanTaslarModel &p, IstakaModel &r) {
        gosterge(p);
        r.yerlesimAyarla(rackGeometrySabit(20));
    };
    std::vector<OkeyTile> artan;
    {
        // Opened: an okey on the left is always taken.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        for (TRakamRenk v : {TRakamRenk{1, 1}, {5, 3}, {9, 4}, {12, 2}})
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(1), {3, 2});
        EXPECT_TRUE(DecideTakeLeftDiscard(r, p, alan, 1, 1, artan).alinsin());
        EXPECT_EQ(r.TasSayisiVer(), 4);
    }
    {
        // Opened: a copy of the left tile already among the leftovers -> draw.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        for (TRakamRenk v : {TRakamRenk{1, 1}, {2, 1}, {3, 1}, {9, 1}, {5, 3}, {12, 4}})
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(1), {9, 1});
        EXPECT_FALSE(DecideTakeLeftDiscard(r, p, alan, 1, 1, artan).alinsin());
    }
    {
        // Opened: a tile completing a run (fewer incomplete melds or a higher score) is taken.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        for (TRakamRenk v : {TRakamRenk{7, 4}, {8, 4}, {1, 3}, {12, 1}})
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(2), {9, 4});
        EXPECT_TRUE(DecideTakeLeftDiscard(r, p, alan, 2, 1, artan).alinsin());
        EXPECT_EQ(r.TasSayisiVer(), 4); // the trial tile is gone again
    }
    const std::vector<TRakamRenk> seksen = {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {10, 3}, {11, 3}, {12, 3}, {13, 3},
                                            {11, 4}, {12, 4}, {1, 2}, {5, 3}};
    {
        // Unopened with 92: a tile that lifts the total past 101 with a safe discard left is taken.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        for (TRakamRenk v : seksen)
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(3), {13, 4});
        const SolKarari k = DecideTakeLeftDiscard(r, p, alan, 3, 0, artan);
        EXPECT_TRUE(k.alinsin());
        EXPECT_EQ(r.TasSayisiVer(), int(seksen.size()));
    }
    {
        // Unopened: a tile that does not reach the limit is not taken.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        for (TRakamRenk v : seksen)
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(3), {6, 2});
        const SolKarari k = DecideTakeLeftDiscard(r, p, alan, 3, 0, artan);
        EXPECT_FALSE(k.alinsin());
        EXPECT_EQ(k.puan2, 0);
    }
    {
        // Unopened: with the tile every tile of the rack is in a meld of three or more (128), so
        // no discard would remain and the tile is not taken. The discard is looked for before
        // the trial tile leaves the rack: without it, 11 and 12 yellow would be a short meld to
        // discard from.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        const std::vector<TRakamRenk> tamSeriler = {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {10, 3},
                                                    {11, 3}, {12, 3}, {13, 3}, {11, 4}, {12, 4}};
        for (TRakamRenk v : tamSeriler)
            ekle(r, v);
        p.OlusturAtilanTaslaraEkle(BirOncesiVer(3), {13, 4});
        const SolKarari k = DecideTakeLeftDiscard(r, p, alan, 3, 0, artan);
        EXPECT_FALSE(k.alinsin());
        EXPECT_EQ(k.puan2, 0);
        EXPECT_EQ(r.TasSayisiVer(), int(tamSeriler.size())); // the trial tile is gone again
    }
    {
        // No discard on the left: the pile is drawn.
        CekilecekVeAtilanTaslarModel p(OT101);
        IstakaModel r(OT101, &p);
        acma::AcmaAlaniModel alan{OT101, &p};
        yeniMasa(p, r);
        ekle(r, {4, 4});
        EXPECT_FALSE(DecideTakeLeftDiscard(r, p, alan, 0, 1, artan).alinsin());
    }
}

namespace {

OfflineAyarlar insanli(uint64_t tohum)
{
    OfflineAyarlar a;
    a.tohum = tohum;
    return a;
}

} // namespace

TEST(OfflineGame, ComputerTurnTimesOnAVirtualClock)
{
    // Find a seed whose first starter is the human (the choice is seeded).
    uint64_t tohum = 1;
    for (;; ++tohum) {
        SanalSaat s;
        SessizOfflineOlaylar sessiz;
        OfflineOyun g(s, sessiz, insanli(tohum));
        g.StartOfflineGame();
        if (g.sirakimde() == 0)
            break;
    }
    SanalSaat saat;
    // The first take and discard of seat 3, by the clock.
    struct Olaylar : SessizOfflineOlaylar
    {
        SanalSaat &saat;
        int64_t aldi3 = -1, atti3 = -1;
        explicit Olaylar(SanalSaat &s) : saat(s) {}
        void aldi(uint8_t seat, const OkeyTile &, bool) override
        {
            if (seat == 3 && aldi3 < 0)
                aldi3 = saat.simdiMs();
        }
        void atti(uint8_t seat, const OkeyTile &) override
        {
            if (seat == 3 && atti3 < 0)
                atti3 = saat.simdiMs();
        }
    } ev(saat);
    const int64_t &aldi3 = ev.aldi3, &atti3 = ev.atti3;
    OfflineOyun g(saat, ev, insanli(tohum));
    g.StartOfflineGame();
    ASSERT_EQ(g.sirakimde(), 0);
    EXPECT_EQ(g.raf(0).TasSayisiVer(), 22);
    // The first tick (1100 ms) only raises a flag the computer drops on the human's turn.
    saat.ilerle(5000);
    EXPECT_EQ(g.sirakimde(), 0);
    EXPECT_FALSE(g.turSuruyor());
    // The human discards (the starter discards without drawing).
    const OkeyTile *t = g.raf(0).BuldugunIlkTasiVer();
    ASSERT_NE(t, nullptr);
    const int64_t t0 = saat.simdiMs();
    ASSERT_TRUE(g.insanAt(t->id));
    EXPECT_EQ(g.sirakimde(), 3);
    // A human move out of turn is refused.
    EXPECT_FALSE(g.insanCek(okeyyonetici::TasKaynak::Cekilecek));
    saat.ilerle(20000);
    ASSERT_GE(aldi3, 0);
    ASSERT_GE(atti3, 0);
    // Timer 100 + poll 100 + 900 before the turn, two 560 ms pauses inside the draw.
    EXPECT_EQ(aldi3 - t0, 100 + 100 + 900 + 560 + 560);
    // At least 550 after the draw and 300 before the turn passes.
    EXPECT_GE(atti3 - t0, 100 + 100 + 900 + 560 + 560 + 550);
    EXPECT_NE(g.sirakimde(), 3);
}

// After a computer seat's discard and its 300 ms pause, the table is asked to mark the own
// rack's addable tiles again, while the seat still holds the turn; the human's discard asks
// nothing.
TEST(OfflineGame, AComputerDiscardAsksTheTableToMarkTheAddableTilesBeforeTheTurnPasses)
{
    SanalSaat saat;
    struct Olaylar : SessizOfflineOlaylar
    {
        SanalSaat &saat;
        OfflineOyun *g = nullptr;
        std::vector<std::pair<uint8_t, int64_t>> atislar;   // seat, time
        std::vector<std::pair<uint8_t, int64_t>> isaretler; // seat on turn, time
        explicit Olaylar(SanalSaat &s) : saat(s) {}
        void atti(uint8_t seat, const OkeyTile &) override { atislar.emplace_back(seat, saat.simdiMs()); }
        void islerTaslariGoster() override { isaretler.emplace_back(g->sirakimde(), saat.simdiMs()); }
    } ev(saat);
    OfflineOyun g(saat, ev, insanli(3));
    ev.g = &g;
    g.StartOfflineGame();
    // Play a few rounds, the human discarding his first tile (drawing first when he must).
    for (int i = 0; i < 200000 && ev.isaretler.size() < 6 && !g.oyunBitti(); ++i) {
        if (saat.adim())
            continue;
        if (!g.insanSirada())
            break;
        if (g.raf(0).TasSayisiVer() < 22)
            ASSERT_TRUE(g.insanCek(okeyyonetici::TasKaynak::Cekilecek));
        const OkeyTile *t = g.raf(0).BuldugunIlkTasiVer();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(g.insanAt(t->id));
    }
    ASSERT_EQ(ev.isaretler.size(), 6u);
    // One mark per computer discard, 300 ms after it, with that seat still on turn.
    std::vector<std::pair<uint8_t, int64_t>> beklenen;
    for (const auto &[seat, ms] : ev.atislar)
        if (seat != 0)
            beklenen.emplace_back(seat, ms + 300);
    EXPECT_EQ(ev.isaretler, beklenen);
    EXPECT_LT(beklenen.size(), ev.atislar.size()); // the human discarded too
}

// Without a table frame the game is its own opening area's table (the area's balloons become
// the game's); on a frame's models it leaves the area to the frame.
TEST(OfflineGame, IsTheAreasTableOnlyWithoutAFrame)
{
    SanalSaat saat;
    struct Olaylar : SessizOfflineOlaylar
    {
        QStringList balonlar;
        void balon(const QString &m, int) override { balonlar << m; }
    } ev;
    OfflineOyun g(saat, ev, insanli(3));
    acma::IAcmaAlaniBaglam *b = g.alan().baglam();
    ASSERT_NE(b, nullptr);
    g.StartOfflineGame();
    EXPECT_EQ(b->oyuncuyumVeSiraBende(), g.insanSirada());
    EXPECT_EQ(b->cezaliMi(), g.cezaliMi());
    EXPECT_FALSE(b->onlineMi());
    ev.balonlar.clear();
    b->kacActiBalonu(QStringLiteral("42"), 3000);
    EXPECT_EQ(ev.balonlar, QStringList{QStringLiteral("42")});

    MasaModeli masa(OT101, false);
    SessizOfflineOlaylar sessiz;
    OfflineOyun cerceveli(saat, sessiz, insanli(3), &masa);
    EXPECT_EQ(masa.alan().baglam(), nullptr);
}

TEST(OfflineGame, StarterRotatesAndGameEndsAfterItsHands)
{
    SanalSaat saat;
    OfflineAyarlar a;
    a.tohum = 77;
    a.seat0Bilgisayar = true;
    a.gecikmeCarpani = 0;
    a.hamleTimerMs = 0;
    a.pollMs = 0;
    a.bitisleIlgili = 5;
    // The starter of every hand at its end, and the game's ends.
    struct Olaylar : SessizOfflineOlaylar
    {
        OfflineOyun *gp = nullptr;
        std::vector<uint8_t> baslayanlar;
        int bitti = 0;
        void elBitti(const ElSonuKaydi &) override { baslayanlar.push_back(gp->eleKimBaslamisti()); }
        void oyunBitti(const GameResult &) override { ++bitti; }
    } ev;
    const std::vector<uint8_t> &baslayanlar = ev.baslayanlar;
    const int &bitti = ev.bitti;
    OfflineOyun g(saat, ev, a);
    ev.gp = &g;
    g.StartOfflineGame();
    saat.calistir(2'000'000);
    EXPECT_TRUE(g.oyunBitti());
    EXPECT_EQ(bitti, 1);
    ASSERT_EQ(baslayanlar.size(), 5u);
    for (size_t i = 1; i < baslayanlar.size(); ++i)
        EXPECT_EQ(baslayanlar[i], BirSonrasiVer(baslayanlar[i - 1]));
    EXPECT_EQ(g.ortak().kacinciEl(), 5);
}

TEST(OfflineGame, RestartOrCloseMidTurnIsSafe)
{
    SanalSaat saat;
    OfflineAyarlar a;
    a.tohum = 5;
    a.seat0Bilgisayar = true;
    {
        SessizOfflineOlaylar sessiz;
        OfflineOyun g(saat, sessiz, a);
        g.StartOfflineGame();
        // Run until a computer turn is under way.
        while (!g.turSuruyor() && saat.adim()) {
        }
        ASSERT_TRUE(g.turSuruyor());
        const uint8_t seat = g.sirakimde();
        const int once = g.raf(seat).TasSayisiVer();
        // Restart: the abandoned turn's steps do nothing to the new hand.
        g.StartOfflineGame();
        int adet = 0;
        for (uint8_t s = 0; s < 4; ++s)
            adet += g.raf(s).TasSayisiVer();
        EXPECT_EQ(adet, 85);
        (void)once;
        while (!g.turSuruyor() && saat.adim()) {
        }
        ASSERT_TRUE(g.turSuruyor());
    }
    // The table is gone with calls still waiting: they run and touch nothing.
    EXPECT_GT(saat.bekleyen(), 0u);
    saat.calistir();
    EXPECT_EQ(saat.bekleyen(), 0u);
}

// A computer seat that has not opened and takes its left neighbour's discard opens in that turn
// with that tile among its laid melds, as the discard permission holds a person to (texts 16,
// 17, 18): never does it open without the tile and then discard or keep it. Whole games of four
// computer seats, among them deals where the seat opened without the taken tile.
TEST(OfflineGame, ALeftTakeBeforeTheOpeningIsLaidInThatTurnsOpening)
{
    struct Olaylar : SessizOfflineOlaylar
    {
        OfflineOyun *gp = nullptr;
        std::optional<std::pair<uint8_t, TRakamRenk>> alinan; // seat, tile
        int alislar = 0;
        QStringList ihlaller;
        void aldi(uint8_t seat, const OkeyTile &t, bool soldan) override
        {
            alinan.reset();
            if (soldan && gp->ortak().getSeriActiCiftActi(seat) == 0)
                alinan = std::pair{seat, t.deger()};
        }
        void atti(uint8_t seat, const OkeyTile &t) override
        {
            if (!alinan || alinan->first != seat)
                return;
            ++alislar;
            const QString yer = QStringLiteral("seat %1 hand %2 turn %3: ")
                                    .arg(seat)
                                    .arg(gp->ortak().kacinciEl())
                                    .arg(gp->eldekiTurSayisi());
            if (gp->ortak().getSeriActiCiftActi(seat) == 0)
                ihlaller << yer + QStringLiteral("did not open");
            else if (!gp->alan().YereActiklarimicindemi(alinan->second))
                ihlaller << yer + (t.deger() == alinan->second ? QStringLiteral("opened without it, discarded it")
                                                               : QStringLiteral("opened without it, kept it"));
            alinan.reset();
        }
    };
    // The simulator's games 2, 65, 241 and 334 of seed 1 (in game 241 the seat kept the tile, in
    // the others it discarded it), and two more.
    for (const uint64_t tohum : {1000005ull, 1000068ull, 1000244ull, 1000337ull, 1000001ull, 1000002ull}) {
        SCOPED_TRACE(tohum);
        SanalSaat saat;
        Olaylar ev;
        const auto g = sonunaKadarOyna(saat, ev, tohum);
        EXPECT_GT(ev.alislar, 0);
        EXPECT_TRUE(ev.ihlaller.isEmpty()) << ev.ihlaller.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(g->gecersizAcmaGeriToplandi(), 0);
    }
}

// Whole games of four computer seats in which a seat once laid tiles the rules refuse (the
// game collected them back before its discard, the others saw a lay and a take-back) or
// discarded the tile it had just taken from the left with no second copy: the simulator's game
// 787 of seed 12, games 116 and 371 of seed 33, game 211 of seed 34, and game 616 of seed 201
// under 51, where the seat took the left tile and its opening was then collected back. With the
// guard on nothing is collected back and every discard is one the permission lets a person
// make; with the guard off no refused meld is ever left on the area at a discard.
TEST(OfflineGame, SeededGamesKeepEveryRuleAndTheGuardNeverActs)
{
    struct Olaylar : SessizOfflineOlaylar
    {
        OfflineOyun *gp = nullptr;
        QStringList ihlaller;
        void atti(uint8_t seat, const OkeyTile &) override
        {
            const acma::AcmaAlaniModel &a = gp->alan();
            if (a.OTurAcilanlarinSayisi() != 0 && !(a.RunSegmentsComplete() && a.PairSlotsComplete()))
                ihlaller << QStringLiteral("seat %1 hand %2 turn %3: laid melds the rules refuse")
                                .arg(seat)
                                .arg(gp->ortak().kacinciEl())
                                .arg(gp->eldekiTurSayisi());
        }
    };
    struct Oyun
    {
        uint64_t tohum;
        TOkeyOyunTur tur;
    };
    for (const Oyun o : {Oyun{12000823, OT101}, Oyun{33000215, OT101}, Oyun{33000470, OT101}, Oyun{34000313, OT101},
                         Oyun{201001219, OT51}})
        for (const bool koruma : {true, false}) {
            SCOPED_TRACE(testing::Message() << o.tohum << (koruma ? " guard on" : " guard off"));
            SanalSaat saat;
            Olaylar ev;
            const auto g = sonunaKadarOyna(saat, ev, o.tohum, [&](OfflineAyarlar &a) {
                a.tur = o.tur;
                a.acmaDogrula = koruma;
            });
            EXPECT_EQ(g->gecersizAcmaGeriToplandi(), 0);
            EXPECT_EQ(g->kuralDisiAtis(), 0);
            EXPECT_TRUE(ev.ihlaller.isEmpty()) << ev.ihlaller.join(QLatin1Char('\n')).toStdString();
        }
}
