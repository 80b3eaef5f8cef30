// The online table's packet logic: a new hand, the relayed take with its timed local steps,
// the relayed discard at the end of a hand and of a game, the reset timer, and a table of bad
// move packets that are refused without changing the table.

#include "okey_core/OkeyTexts.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/table/OnlineMasaModeli.h"
#include "tests/support/FakeOnlineMasaBaglami.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace OkeyPaket;
using Bytes = std::vector<uint8_t>;

namespace {

void i32(Bytes &b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// The 106 values of a set in a fixed order: 1..13 of colour 1, two copies, then colour 2, ...
std::vector<TRakamRenk> butunTaslar()
{
    std::vector<TRakamRenk> r;
    for (int k = 0; k < 2; ++k)
        for (uint8_t renk = 1; renk <= 4; ++renk)
            for (uint8_t rakam = 1; rakam <= 13; ++rakam)
                r.push_back({rakam, renk});
    r.push_back({0, 0});
    r.push_back({0, 0});
    return r;
}

// The view's animations as the table asks for them: "kaldir" (the pile tile lifted), "indir s"
// (seat s's left discard lowered), "tasi t s" (tile of pile t moved over seat s's rack).
struct AnimasyonKaydi final : IOnlineTasAnimasyonu
{
    std::vector<std::string> kayit;
    void CekilecekTasinXYsiniBirazYukariAl() override { kayit.push_back("kaldir"); }
    void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat) override
    {
        kayit.push_back("indir " + std::to_string(seat));
    }
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat) override
    {
        kayit.push_back("tasi " + std::to_string(tur) + " " + std::to_string(seat));
    }
};

// The table around the shared frame's rules: the turn, the game's state and the balloon of the
// packet logic's table (the fake above); no nicks, badges, marks or removal.
struct OrtakBaglam final : IOyunOrtakBaglami
{
    FakeOnlineMasaBaglami &b;
    explicit OrtakBaglam(FakeOnlineMasaBaglami &baglam) : b(baglam) {}
    uint8_t getSiraKimde() const override { return b.sira; }
    bool oyuncuyumVeSiraBende() const override { return false; }
    bool oyunBasladi() const override { return b.basladi; }
    QString nick(uint8_t) const override { return QString(); }
    void balon(const QString &m, int) override { b.balonlar.push_back(m); }
    void skorlariYaz(const std::array<int32_t, 4> &) override {}
    void isaretGoster(uint8_t, uint8_t) override {}
    void masadanAt() override {}
};

struct Masa
{
    TOkeyOyunTur tur = OT101;
    MasaModeli masa{tur, true};
    OyunOrtakModel ortak{tur, true};
    AnimasyonKaydi animasyon;
    FakeOnlineMasaBaglami baglam; // the turn, the seats, the steps (step, delay), the balloons
    OnlineMasaModeli online{masa, ortak, animasyon, baglam};
    uint8_t &sira = baglam.sira;
    uint8_t &ben = baglam.ben;
    bool &basladi = baglam.basladi;
    bool &resetTimer = baglam.resetTimerAcik;
    std::vector<QString> &balonlar = baglam.balonlar;
    std::deque<std::pair<uint8_t, int>> &gorevler = baglam.gorevler;
    OrtakBaglam ortakBaglam{baglam};

    explicit Masa(TOkeyOyunTur t = OT101) : tur(t)
    {
        masa.raf(0).yerlesimAyarla(rackGeometrySabit(20));
        ortak.setBaglam(&ortakBaglam);
    }
    bool paket(uint8_t kod, const Bytes &b)
    {
        TMemoryStream s(b);
        return online.PaketIsleProc(true, kod, &s);
    }
    // Runs the queued local steps; returns (step, delay) in order.
    std::vector<std::pair<uint8_t, int>> adimlar()
    {
        std::vector<std::pair<uint8_t, int>> r;
        while (!gorevler.empty()) {
            const auto g = gorevler.front();
            gorevler.pop_front();
            r.push_back(g);
            online.PaketIsleProc(false, g.first, nullptr);
        }
        return r;
    }
    // A new hand: own rack the first 21 (22 for the own start) values, the pile the next 21.
    void yeniEl(uint8_t baslayan)
    {
        const std::vector<TRakamRenk> t = butunTaslar();
        const size_t raf = baslayan == ben ? 22 : 21;
        Bytes b{baslayan, uint8_t(raf)};
        for (size_t i = 0; i < raf; ++i)
            b.insert(b.end(), {t[i].rakam, t[i].renk});
        b.push_back(21);
        for (size_t i = 60; i < 81; ++i)
            b.insert(b.end(), {t[i].rakam, t[i].renk});
        ASSERT_TRUE(paket(kYeniEl, b));
    }
    static Bytes atis(TRakamRenk v, uint8_t acti = 0, uint8_t el = 0, uint8_t ceza = 0)
    {
        return Bytes{v.rakam, v.renk, acti, el, ceza};
    }
};

// Everything the table shows, to compare before and after a refused packet.
struct Goruntu
{
    std::vector<std::pair<TileId, TRakamRenk>> yer;
    std::vector<TRakamRenk> raf;
    std::vector<std::pair<TSatirSutun, TRakamRenk>> alan;
    std::vector<TileId> oTur;
    uint8_t sira = 0;
    std::array<int32_t, 4> toplam{};
    std::array<int, 4> elTas{};
    bool cekti = false;
    int el = 0;
    bool operator==(const Goruntu &) const = default;
};

Goruntu goruntu(Masa &m)
{
    Goruntu g;
    for (const OkeyTile &t : m.masa.piles().tumTaslar())
        g.yer.emplace_back(t.id, t.deger());
    for (const OkeyTile &t : m.masa.raf(0).TumTaslariVer(false))
        g.raf.push_back(t.deger());
    for (const OkeyTile &t : m.masa.alan().tumTaslar())
        g.alan.emplace_back(m.masa.alan().hucresiniBul(t.id), t.deger());
    g.oTur = m.masa.alan().OTurActiklari();
    g.sira = m.sira;
    g.toplam = m.ortak.PuanToplamlari();
    for (uint8_t i = 0; i < 4; ++i)
        g.elTas[i] = m.online.elTasSayisi(i);
    g.cekti = m.online.siradakiCekti();
    g.el = m.ortak.kacinciEl();
    return g;
}

// While it lives the packet logic places the seats' discard piles around the own seat (the left
// neighbour, who plays before, on the left; the next seat on the right; the fourth on top);
// gone, it leaves the piles on real seats.
TEST(OnlineMasa, PlacesTheDiscardPilesAroundTheOwnSeatWhileItLives)
{
    MasaModeli masa{OT101, true};
    OyunOrtakModel ortak{OT101, true};
    AnimasyonKaydi animasyon;
    FakeOnlineMasaBaglami baglam;
    baglam.ben = 1;
    {
        OnlineMasaModeli online{masa, ortak, animasyon, baglam};
        EXPECT_NE(masa.piles().ekranYeriCevirici(), nullptr);
        ASSERT_EQ(BirOncesiVer(1), 3);
        ASSERT_EQ(BirSonrasiVer(1), 2);
        EXPECT_EQ(masa.piles().ekranYeri(1), 0);
        EXPECT_EQ(masa.piles().ekranYeri(3), 2);
        EXPECT_EQ(masa.piles().ekranYeri(2), 3);
        EXPECT_EQ(masa.piles().ekranYeri(0), 1);
    }
    EXPECT_EQ(masa.piles().ekranYeriCevirici(), nullptr);
    EXPECT_EQ(masa.piles().ekranYeri(3), 3);
}

// A watcher (no seat of his own) sees each seat's discards on that seat's own pile, as his surface
// places the badges (seat 0 at the bottom), not every pile on one spot.
TEST(OnlineMasa, AWatcherSeesEachSeatsPileAtThatSeatsPlace)
{
    for (const uint8_t yersiz : {uint8_t(4), uint8_t(10), uint8_t(255)}) {
        MasaModeli masa{OT101, true};
        OyunOrtakModel ortak{OT101, true};
        AnimasyonKaydi animasyon;
        FakeOnlineMasaBaglami baglam;
        baglam.ben = yersiz;
        baglam.oyuncu = false;
        OnlineMasaModeli online{masa, ortak, animasyon, baglam};
        for (uint8_t s = 0; s < 4; ++s)
            EXPECT_EQ(masa.piles().ekranYeri(s), s) << "seat " << int(s) << " for the watcher's seat " << int(yersiz);
    }
}

TEST(OnlineMasa, NewHandDealsTheOwnRackAndThePile)
{
    Masa m;
    m.yeniEl(3);
    EXPECT_TRUE(m.basladi);
    EXPECT_EQ(m.sira, 3);
    EXPECT_EQ(m.masa.raf(0).TasSayisiVer(), 21);
    EXPECT_EQ(m.masa.piles().CekilecekTasAdetVer(), 21);
    EXPECT_EQ(m.online.elTasSayisi(3), 22);
    EXPECT_EQ(m.online.elTasSayisi(1), 21);
    EXPECT_TRUE(m.online.siradakiCekti()); // the starter discards without drawing
}

TEST(OnlineMasa, RelayedDrawRunsTheTimedSteps)
{
    Masa m;
    m.yeniEl(3);
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({13, 4})));
    EXPECT_EQ(m.sira, 1);
    const size_t once = m.masa.piles().CekilecekTasAdetVer();
    ASSERT_TRUE(m.paket(kCekti, {}));
    EXPECT_EQ(m.masa.piles().CekilecekTasAdetVer(), once); // lifted, not yet taken
    EXPECT_EQ(m.animasyon.kayit, (std::vector<std::string>{"kaldir"}));
    const auto a = m.adimlar();
    EXPECT_EQ(a, (std::vector<std::pair<uint8_t, int>>{{1, 700}, {2, 700}, {5, 250}}));
    EXPECT_EQ(m.masa.piles().CekilecekTasAdetVer(), once - 1);
    EXPECT_EQ(m.online.elTasSayisi(1), 22);
    // The lifted tile went over seat 1's rack before it left the pile.
    EXPECT_EQ(m.animasyon.kayit, (std::vector<std::string>{"kaldir", "tasi 1 1"}));

    // Seat 1 discards; seat 2 takes it from its left: steps 3, 4, 5, the discard lowered and moved
    // over seat 2's rack.
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({12, 4})));
    m.animasyon.kayit.clear();
    ASSERT_TRUE(m.paket(kYandanAldi, {}));
    EXPECT_EQ(m.adimlar(), (std::vector<std::pair<uint8_t, int>>{{3, 700}, {4, 700}, {5, 250}}));
    EXPECT_TRUE(m.masa.piles().atilanlar(m.masa.piles().ekranYeri(1)).empty());
    EXPECT_EQ(m.animasyon.kayit, (std::vector<std::string>{"indir 2", "tasi 2 2"}));
}

TEST(OnlineMasa, HandEndWithoutADiscardAddsTheScoresAndCountsTheHand)
{
    Masa m;
    m.yeniEl(3);
    Bytes b = Masa::atis({13, 4}, 0, 1, 0);
    b.push_back(1); // end kind 1
    for (int32_t v : {-101, 80, 120, 44})
        i32(b, v);
    ASSERT_TRUE(m.paket(kYanaAtti, b));
    EXPECT_EQ(m.ortak.herElPuan(0, 1), -101);
    EXPECT_EQ(m.ortak.herElPuan(3, 1), 44);
    EXPECT_EQ(m.sira, 3); // the turn does not pass
    EXPECT_EQ(m.masa.piles().atilanlar(m.masa.piles().ekranYeri(3)).size(), 0u);
    EXPECT_EQ(m.ortak.kacinciEl(), 2);
    EXPECT_EQ(m.balonlar.back(), OkeyMessageText(14, 1));
}

// What the table around the packet logic is told: the side buttons come up for the own start
// (not for a watcher's), an ended hand is held on the table for the balloon's time and stops the
// waiting bar, an ended game is marked once.
TEST(OnlineMasa, TheTableAroundHearsOfTheSideButtonsAndTheHandsEnd)
{
    {
        Masa m;
        m.yeniEl(0);
        EXPECT_EQ(m.baglam.yanButonKayit, (std::vector<bool>{false, true})); // reset, then the own start
    }
    {
        Masa m;
        m.baglam.oyuncu = false;
        m.yeniEl(0);
        EXPECT_EQ(m.baglam.yanButonKayit, (std::vector<bool>{false}));
    }
    Masa m;
    m.yeniEl(3);
    Bytes b = Masa::atis({13, 4}, 0, 1, 0);
    b.push_back(1);
    for (int32_t v : {-101, 80, 120, 44})
        i32(b, v);
    ASSERT_TRUE(m.paket(kYanaAtti, b));
    EXPECT_EQ(m.baglam.elSonuBekleme, (std::vector<int>{1200}));
    EXPECT_EQ(m.baglam.sureBariDurdurma, 1);
    EXPECT_EQ(m.baglam.oyunBittiSayisi, 0);

    Masa o;
    o.yeniEl(3);
    Bytes son = Masa::atis({13, 4}, 0, 2, 0);
    son.push_back(0);
    for (int32_t v : {10, 20, 30, 40})
        i32(son, v);
    ASSERT_TRUE(o.paket(kYanaAtti, son));
    EXPECT_EQ(o.baglam.oyunBittiSayisi, 1);
    EXPECT_TRUE(o.baglam.elSonuBekleme.empty());
}

// The piles' target frames are pointed at the starter of a deal, at the new turn seat whenever
// the turn passes and at the turn seat after a player's snapshot; a watcher's deal and a
// watcher's snapshot point them nowhere.
TEST(OnlineMasa, TheTableAroundIsToldWhereToPointThePilesFrames)
{
    Masa m;
    m.yeniEl(3);
    EXPECT_EQ(m.baglam.hedefIsikKayit, (std::vector<uint8_t>{3}));
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({13, 4})));
    EXPECT_EQ(m.baglam.hedefIsikKayit, (std::vector<uint8_t>{3, 1}));
    m.online.OnlineSirayiGecir(); // the own discard passes the turn the same way
    EXPECT_EQ(m.baglam.hedefIsikKayit, (std::vector<uint8_t>{3, 1, 2}));

    // Behind the draw pile: four empty discard piles, then the table state (two skipped bytes,
    // no hand scores, nothing taken, nobody opened, nothing laid, an empty area).
    auto durum = [](Bytes &b) {
        b.insert(b.end(), {0, 0, 0, 0});
        b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    };
    const std::vector<TRakamRenk> t = butunTaslar();
    for (const uint8_t kod : {kOturCevap, kOturCevapIcerden, kIzleCevap}) {
        SCOPED_TRACE(int(kod));
        Masa s;
        s.sira = 2;
        Bytes b(kod == kOturCevap ? 6 : kod == kIzleCevap ? 5 : 1, 0);
        if (kod != kIzleCevap) {
            b.push_back(21);
            for (size_t i = 0; i < 21; ++i)
                b.insert(b.end(), {t[i].rakam, t[i].renk});
        }
        b.push_back(5);
        for (size_t i = 60; i < 65; ++i)
            b.insert(b.end(), {t[i].rakam, t[i].renk});
        durum(b);
        ASSERT_TRUE(s.paket(kod, b));
        EXPECT_EQ(s.baglam.hedefIsikKayit, kod == kIzleCevap ? std::vector<uint8_t>{} : std::vector<uint8_t>{2});
    }

    Masa w;
    w.baglam.oyuncu = false;
    Bytes b{1, 0, 0, 0, 0, 3}; // packet 26: the starter, four skipped bytes, three pile tiles
    for (size_t i = 60; i < 63; ++i)
        b.insert(b.end(), {t[i].rakam, t[i].renk});
    ASSERT_TRUE(w.paket(kYeniElRaksiz, b));
    EXPECT_TRUE(w.baglam.hedefIsikKayit.empty());
}

TEST(OnlineMasa, PenaltyWhileTheHandGoesOn)
{
    Masa m;
    m.yeniEl(3);
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({13, 4}, 0, 0, 1)));
    EXPECT_EQ(m.ortak.herElPuan(3, 1), 101);
}

TEST(OnlineMasa, GameOverStartsTheResetTimer)
{
    for (bool yeniOyun : {false, true}) {
        Masa m;
        m.yeniEl(3);
        Bytes b = Masa::atis({13, 4}, 0, 2, 0);
        b.push_back(0);
        for (int32_t v : {10, 20, 30, 40})
            i32(b, v);
        ASSERT_TRUE(m.paket(kYanaAtti, b));
        EXPECT_FALSE(m.basladi);
        EXPECT_TRUE(m.resetTimer);
        if (yeniOyun)
            m.yeniEl(1); // the next game started first: the timer is off and finds nothing
        else
            EXPECT_TRUE(m.online.resetTimerAcik());
        const int sifirlamalar = m.baglam.sifirlamaSayisi;
        m.online.ResetTimerTick();
        m.adimlar();
        if (yeniOyun) {
            EXPECT_EQ(m.masa.raf(0).TasSayisiVer(), 21);
            EXPECT_FALSE(m.resetTimer);
        } else {
            EXPECT_EQ(m.masa.raf(0).TasSayisiVer(), 0);
            EXPECT_EQ(m.ortak.PuanToplamVer(3), 0);
            EXPECT_EQ(m.masa.piles().tumTaslar().size(), 0u);
            // The view hears of the reset, to clear what no model holds (frames, bubbles).
            EXPECT_EQ(m.baglam.sifirlamaSayisi, sifirlamalar + 1);
        }
    }
}

// The end of the draw pile as the other seats take it: the pile's count holds the indicator
// as the service's does, and once the last face-down tile is taken the indicator joins the pile
// as the last tile to draw. The deal: seat 3 starts, the pile is the indicator and one tile.
TEST(OnlineMasa, TheIndicatorIsTheLastTileOfThePile)
{
    Masa m;
    const std::vector<TRakamRenk> t = butunTaslar();
    Bytes deal{3, 21};
    for (size_t i = 0; i < 21; ++i)
        deal.insert(deal.end(), {t[i].rakam, t[i].renk});
    deal.insert(deal.end(), {2, 5, 3, 6, 3}); // the indicator blue 5, then blue 6
    ASSERT_TRUE(m.paket(kYeniEl, deal));
    const CekilecekVeAtilanTaslarModel &p = m.masa.piles();
    EXPECT_EQ(p.CekilecekTasAdetVer(), 2);
    EXPECT_EQ(p.cekilecekler().size(), 1u);
    EXPECT_TRUE(p.adetGorunur());
    EXPECT_EQ(p.adetDegeri(), 2);

    // Seat 3 discards; seat 1 takes the last face-down tile: the indicator is all that is left.
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({13, 4})));
    ASSERT_TRUE(m.paket(kCekti, {}));
    EXPECT_EQ(p.CekilecekTasAdetVer(), 2); // lifted, not yet taken
    m.adimlar();
    EXPECT_EQ(p.CekilecekTasAdetVer(), 1);
    ASSERT_EQ(p.cekilecekler().size(), 1u);
    EXPECT_EQ(p.cekilecekler().front().deger(), (TRakamRenk{5, 3}));
    EXPECT_FALSE(p.cekilecekler().front().ters);
    EXPECT_TRUE(p.gostergeListesi().empty());
    EXPECT_FALSE(p.adetGorunur());
    EXPECT_EQ(p.OkeyRakamRenkVer(), (TRakamRenk{6, 3})); // the okey stays what it was

    // Seat 1 discards; seat 2 draws the indicator itself and ends the hand with its discard.
    ASSERT_TRUE(m.paket(kYanaAtti, Masa::atis({12, 4})));
    ASSERT_EQ(m.sira, 2);
    ASSERT_TRUE(m.paket(kCekti, {}));
    m.adimlar();
    EXPECT_EQ(p.CekilecekTasAdetVer(), 0);
    EXPECT_EQ(m.online.elTasSayisi(2), 22);
    EXPECT_FALSE(m.paket(kCekti, {})); // nothing left to draw
    Bytes son = Masa::atis({5, 3}, 0, 1, 0);
    son.push_back(0);
    for (int32_t v : {10, 20, 30, 40})
        i32(son, v);
    ASSERT_TRUE(m.paket(kYanaAtti, son));
    EXPECT_EQ(m.ortak.kacinciEl(), 2);
    EXPECT_EQ(m.ortak.herElPuan(2, 1), 30);
}

// The hand label follows the hands and keeps the last hand of a game once it ended, until the
// reset timer clears the table or the next game deals.
TEST(OnlineMasa, TheHandLabelKeepsTheLastHandOfAnEndedGame)
{
    const auto yazi = [](int el) { return QString::number(el) + QStringLiteral(". El / 3"); };
    const QString bos = QStringLiteral(" - / -");
    for (bool yeniOyun : {false, true}) {
        SCOPED_TRACE(yeniOyun ? "the next game deals" : "the reset timer");
        Masa m;
        EXPECT_EQ(m.ortak.gosterilenElYazisi(), bos);
        m.yeniEl(3);
        EXPECT_EQ(m.ortak.gosterilenElYazisi(), yazi(1));
        for (int el = 1; el <= 3; ++el) {
            Bytes b = Masa::atis({13, 4}, 0, el == 3 ? 2 : 1, 0);
            b.push_back(0);
            for (int32_t v : {10, 20, 30, 40})
                i32(b, v);
            ASSERT_TRUE(m.paket(kYanaAtti, b));
            if (el < 3) {
                EXPECT_EQ(m.ortak.gosterilenElYazisi(), yazi(el + 1));
                m.yeniEl(3);
                EXPECT_EQ(m.ortak.gosterilenElYazisi(), yazi(el + 1));
            }
        }
        EXPECT_FALSE(m.basladi);
        EXPECT_EQ(m.ortak.ElYazisi(), bos);             // what it would read worked out now
        EXPECT_EQ(m.ortak.gosterilenElYazisi(), yazi(3)); // what it shows
        EXPECT_EQ(m.ortak.PuanToplamVer(3), 120);
        if (yeniOyun) {
            m.yeniEl(1);
            EXPECT_EQ(m.ortak.gosterilenElYazisi(), yazi(1));
        } else {
            m.online.ResetTimerTick();
            m.adimlar();
            EXPECT_EQ(m.ortak.gosterilenElYazisi(), bos);
        }
    }
}

// A watcher's deal (no rack) that starts the game for him: the label shows the hand at once.
TEST(OnlineMasa, AWatchersFirstDealShowsTheHandOnTheLabel)
{
    Masa m;
    const std::vector<TRakamRenk> t = butunTaslar();
    Bytes b{1, 0, 0, 0}; // packet 26: the starter, four skipped bytes
    b.push_back(0);
    b.push_back(3);
    for (size_t i = 60; i < 63; ++i)
        b.insert(b.end(), {t[i].rakam, t[i].renk});
    ASSERT_TRUE(m.paket(kYeniElRaksiz, b));
    EXPECT_TRUE(m.basladi);
    EXPECT_EQ(m.ortak.gosterilenElYazisi(), QStringLiteral("1. El / 3"));
}

TEST(OnlineMasa, RelayedLaysMirrorTheOpeningArea)
{
    Masa m;
    m.yeniEl(3);
    // Seat 3 lays 13-12-11 of colour 3 as a group: 11 at column 11, then 12 with the group.
    ASSERT_TRUE(m.paket(kAcmaAlaninaKoy, {0, 1, 1, 11, 11, 3, 0}));
    ASSERT_TRUE(m.paket(kAcmaAlaninaKoy, {1, 1, 1, 12, 12, 3, 10, 11, 3}));
    EXPECT_EQ(m.masa.alan().TasVer(10, 1)->deger(), (TRakamRenk{11, 3}));
    EXPECT_EQ(m.masa.alan().TasVer(12, 1)->deger(), (TRakamRenk{12, 3}));
    EXPECT_EQ(m.masa.alan().OTurAcilanlarinSayisi(), 2);
    ASSERT_TRUE(m.paket(kBirTasGeriAl, {}));
    EXPECT_EQ(m.masa.alan().OTurAcilanlarinSayisi(), 1);
    ASSERT_TRUE(m.paket(kGeriTopla, {0}));
    EXPECT_EQ(m.masa.alan().tasSayisi(), 0);
    EXPECT_EQ(m.online.elTasSayisi(3), 22);
}

// Bad input: each case is refused and leaves every part of the table as it was.
TEST(OnlineMasa, BadMovePacketsAreRefusedWithoutChangingTheTable)
{
    struct Durum
    {
        const char *ad;
        std::function<void(Masa &)> hazirla; // after the deal (seat 3 starts, own seat 0)
        uint8_t kod;
        Bytes govde;
    };
    const std::vector<TRakamRenk> t = butunTaslar();
    auto disinda = [](Masa &m) { m.paket(kYanaAtti, Masa::atis({13, 4})); }; // seat 1 on turn
    const std::vector<Durum> tablo = {
        {"a tile the seat does not hold",
         [&](Masa &m) {
             m.paket(kYanaAtti, Masa::atis({1, 1})); // the other 1-1 is on the own rack
             m.paket(kCekti, {});
         },
         kYanaAtti, Masa::atis({1, 1})},
        {"a discard out of turn (own seat)", [](Masa &m) { m.sira = 0; }, kYanaAtti, Masa::atis({13, 4})},
        {"a discard while nobody has the turn", [](Masa &m) { m.sira = 7; }, kYanaAtti, Masa::atis({13, 4})},
        {"a draw out of turn", [](Masa &m) { m.sira = 0; }, kCekti, {}},
        {"a second draw", [&](Masa &m) {
             disinda(m);
             m.paket(kCekti, {});
         },
         kCekti, {}},
        {"a discard before a take", disinda, kYanaAtti, Masa::atis({12, 4})},
        {"a laid tile on an occupied cell", [](Masa &m) { m.paket(kAcmaAlaninaKoy, {0, 1, 1, 11, 11, 3, 0}); },
         kAcmaAlaninaKoy, Bytes{0, 1, 1, 11, 10, 3, 0}},
        {"a relayed group move onto an occupied cell",
         [](Masa &m) {
             m.masa.alan().AcmaAlaniTasiOlustur(false, 9, 2, {9, 2}, false); // an earlier meld
             m.paket(kAcmaAlaninaKoy, {0, 1, 2, 10, 10, 2, 0});
         },
         kAcmaAlaninaKoy, Bytes{1, 1, 2, 10, 11, 2, 9, 10, 2}},
        {"a group move of tiles that are not there", [](Masa &m) { m.paket(kAcmaAlaninaKoy, {0, 1, 2, 10, 10, 2, 0}); },
         kAcmaAlaninaKoy, Bytes{1, 1, 2, 11, 11, 2, 10, 7, 2}},
        {"a put-back of a tile that was not taken", disinda, kSolaGeriKoy, Bytes{13, 4, 1}},
        {"a floor okey swap without an okey", [](Masa &m) { m.paket(kAcmaAlaninaKoy, {0, 1, 1, 11, 11, 3, 0}); },
         kYerOkeyi, Bytes{11, 1, 4, 4}},
        {"a take-back with nothing laid", nullptr, kBirTasGeriAl, {}},
        {"a discard that ends early", nullptr, kYanaAtti, Bytes{13, 4, 0}},
        {"a hand state the rules do not have", nullptr, kYanaAtti, Masa::atis({13, 4}, 0, 3, 0)},
        // The seat numbers the table's packets carry: a starter, or the turn held by a seat
        // number no table has.
        {"a new hand whose starter is seat 4", nullptr, kYeniEl, [&] {
             Bytes b{4, 21};
             for (size_t i = 0; i < 21; ++i)
                 b.insert(b.end(), {t[i + 30].rakam, t[i + 30].renk});
             b.push_back(0);
             return b;
         }()},
        {"a watcher's deal whose starter is seat 9", nullptr, kYeniElRaksiz, Bytes{9, 0, 0, 0, 0, 1, 7, 1}},
        {"a draw while seat 4 has the turn", [](Masa &m) { m.sira = 4; }, kCekti, {}},
        {"a discard while seat 6 has the turn", [](Masa &m) { m.sira = 6; }, kYanaAtti, Masa::atis({13, 4})},
        {"a lay while seat 5 has the turn", [](Masa &m) { m.sira = 5; }, kAcmaAlaninaKoy, Bytes{0, 1, 1, 11, 11, 3, 0}},
        {"a new hand with 17 tiles", nullptr, kYeniEl, [&] {
             Bytes b{1, 17};
             for (size_t i = 0; i < 17; ++i)
                 b.insert(b.end(), {t[i + 30].rakam, t[i + 30].renk});
             b.push_back(0);
             return b;
         }()},
        {"a snapshot with three copies of a tile", nullptr, kIzleCevap, [] {
             Bytes b(5, 0);
             b.insert(b.end(), {3, 7, 1, 7, 1, 7, 1}); // draw pile: three 7-1
             for (int i = 0; i < 4; ++i)
                 b.push_back(0);
             b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
             return b;
         }()},
    };
    for (const Durum &d : tablo) {
        SCOPED_TRACE(d.ad);
        Masa m;
        m.yeniEl(3);
        if (d.hazirla)
            d.hazirla(m);
        m.adimlar();
        const Goruntu once = goruntu(m);
        const int red = m.online.reddedilen();
        EXPECT_FALSE(m.paket(d.kod, d.govde));
        EXPECT_EQ(m.online.reddedilen(), red + 1);
        EXPECT_TRUE(goruntu(m) == once);
        EXPECT_TRUE(m.gorevler.empty());
    }
}

TEST(OnlineMasa, ScoreForASeatThatDoesNotExistIsRefused)
{
    Masa m;
    m.yeniEl(3);
    const Goruntu once = goruntu(m);
    EXPECT_FALSE(m.online.SkorYaz(4, 50));
    EXPECT_FALSE(m.online.SkorYaz(7, 50));
    EXPECT_TRUE(goruntu(m) == once);
    EXPECT_TRUE(m.online.SkorYaz(2, 50));
    EXPECT_EQ(m.ortak.PuanToplamVer(2), 50);
}

} // namespace

// ------------------------------------------------------------------------ Okey and VAT rules

namespace {

// A new hand under the Okey and VAT rules: own rack the first 14 values (seat 0 does not
// start), the pile the next 49, the indicator red 5 first.
void okeyEli(Masa &m, uint8_t baslayan)
{
    const std::vector<TRakamRenk> t = butunTaslar();
    Bytes b{baslayan, 14};
    for (size_t i = 0; i < 14; ++i)
        b.insert(b.end(), {t[i + 14].rakam, t[i + 14].renk}); // 2..13 red, 1..2 black
    b.push_back(49);
    b.insert(b.end(), {5, 1});
    for (size_t i = 0; i < 48; ++i)
        b.insert(b.end(), {t[i + 52].rakam, t[i + 52].renk});
    ASSERT_TRUE(m.paket(kYeniEl, b));
}

// A finisher's rack of 14 tiles as the client writes it (15 for an empty cell).
Bytes bitisRafi()
{
    return {1, 3, 2, 3, 3, 3, 15, 4, 3, 5, 3, 6, 3, 15, 7, 4, 8, 4, 9, 4, 10, 4, 15, 15,
            10, 3, 11, 3, 12, 3, 13, 3, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
}

Bytes ekle(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(OnlineMasaOkey, IndicatorShowDiscardAndFinishOfOtherSeats)
{
    Masa m(OTOkey);
    okeyEli(m, 3);
    ASSERT_EQ(m.sira, 3);
    for (uint8_t i = 0; i < 4; ++i)
        ASSERT_TRUE(m.online.SkorYaz(i, 20));
    // Seat 3 shows the indicator: the others lose a point each.
    ASSERT_TRUE(m.paket(kGostergeGoster, {}));
    EXPECT_EQ(m.ortak.PuanToplamlari(), (std::array<int32_t, 4>{19, 19, 19, 20}));
    EXPECT_EQ(m.online.gostergeSayisi(), 1);
    // Its discard carries the tile only; the turn passes to seat 1.
    ASSERT_TRUE(m.paket(kYanaAtti, {13, 4}));
    EXPECT_EQ(m.sira, 1);
    ASSERT_TRUE(m.paket(kCekti, {}));
    m.adimlar();
    // Seat 1 finishes: the scores of the packet go to the badges; the next hand is counted.
    const Goruntu once = goruntu(m);
    Bytes onUc = bitisRafi();
    onUc.resize(40);
    const std::vector<std::pair<const char *, Bytes>> kotu = {
        {"short", Bytes{0, 17, 19}},
        {"13 tiles", ekle({0, 17, 19, 17, 17, 9, 1}, onUc)},
        {"game state 3", ekle({3, 17, 19, 17, 17, 9, 1}, bitisRafi())},
        {"no tile", ekle({0, 17, 19, 17, 17, 14, 1}, bitisRafi())},
    };
    for (const auto &[ad, p] : kotu) {
        EXPECT_FALSE(m.paket(kBitti, p)) << ad;
        EXPECT_EQ(goruntu(m), once) << ad;
    }
    ASSERT_TRUE(m.paket(kBitti, ekle({0, 17, 19, 17, 17, 9, 1}, bitisRafi())));
    EXPECT_EQ(m.ortak.PuanToplamlari(), (std::array<int32_t, 4>{17, 19, 17, 17}));
    EXPECT_EQ(m.ortak.kacinciEl(), 2);
    EXPECT_EQ(m.online.bitisSayisi(), 1);
    EXPECT_TRUE(m.basladi);
}

TEST(OnlineMasaOkey, VatPointsAndPenaltiesAndRefusedPackets)
{
    Masa m(OTVirovIzud);
    okeyEli(m, 3);
    const Goruntu once = goruntu(m);
    const std::vector<std::pair<uint8_t, Bytes>> kotu = {
        {kGostergeGoster, {}},     // no points
        {kGostergeGoster, {25}},   // a red indicator is worth 50
        {kYanaAtti, {13, 4, 1}},   // a short penalty
        {kYanaAtti, {13, 4, 0xFF, 0xFF, 0xFF, 0xFF}}, // a negative one
        {kBitti, {2, 9, 1}},       // no rack
    };
    for (const auto &[kod, p] : kotu) {
        EXPECT_FALSE(m.paket(kod, p)) << int(kod);
        EXPECT_EQ(goruntu(m), once) << int(kod);
    }
    ASSERT_TRUE(m.paket(kGostergeGoster, {50}));
    EXPECT_EQ(m.ortak.PuanToplamVer(3), 50);
    ASSERT_TRUE(m.paket(kYanaAtti, {13, 4, 12, 1, 0, 0}));
    EXPECT_EQ(m.online.kdvCezalar()[3], 268);
    ASSERT_TRUE(m.paket(kCekti, {}));
    m.adimlar();
    ASSERT_TRUE(m.paket(kBitti, ekle({2, 9, 1}, bitisRafi())));
    EXPECT_EQ(m.ortak.PuanToplamVer(1), 2);

    // Under the 101 rules 30 and 32 are no moves.
    Masa y;
    y.yeniEl(3);
    EXPECT_FALSE(y.paket(kGostergeGoster, {}));
    EXPECT_FALSE(y.paket(kBitti, ekle({0, 0, 0, 0, 0, 9, 1}, bitisRafi())));
}

namespace {

// A watcher's hand under the Okey or VAT rules (26, starter seat 0, the pile the first 49
// values) played until the pile is empty: every seat draws the pile's top and discards it
// (the starter first discards a second copy without drawing).
void bosalanEl(Masa &m)
{
    const std::vector<TRakamRenk> t = butunTaslar();
    Bytes b{0, 0, 0, 0, 0, 49};
    for (size_t i = 0; i < 49; ++i)
        b.insert(b.end(), {t[i].rakam, t[i].renk});
    ASSERT_TRUE(m.paket(kYeniElRaksiz, b));
    const bool kdv = m.tur == OTVirovIzud;
    auto atis = [&](TRakamRenk v) {
        Bytes a{v.rakam, v.renk};
        if (kdv)
            a.insert(a.end(), {0, 0, 0, 0});
        return a;
    };
    ASSERT_TRUE(m.paket(kYanaAtti, atis(t[60])));
    for (int k = 0; k < 49; ++k) {
        ASSERT_TRUE(m.paket(kCekti, {})) << k;
        m.adimlar();
        ASSERT_TRUE(m.paket(kYanaAtti, atis(t[size_t(48 - k)]))) << k;
    }
    EXPECT_EQ(m.masa.piles().CekilecekTasAdetVer(), 0);
}

} // namespace

// Under the Okey and VAT rules a discard that empties the pile ends the hand: the hand count
// goes on; a VAT game ends after the table's hands (no packet says so), an Okey game does not.
TEST(OnlineMasaOkey, AnEmptyPileEndsTheHandAndVatEndsTheGameAfterItsHands)
{
    for (TOkeyOyunTur tur : {OTOkey, OTVirovIzud}) {
        SCOPED_TRACE(int(tur));
        Masa m(tur);
        m.ben = 4; // a watcher: every seat's moves are relayed
        m.ortak.setBitisleIlgili(2);
        EXPECT_EQ(m.ortak.getBitisleIlgili(), 2) << "not the 101 rules' odd hand counts";
        ASSERT_NO_FATAL_FAILURE(bosalanEl(m));
        EXPECT_EQ(m.ortak.kacinciEl(), 2);
        EXPECT_TRUE(m.basladi);
        ASSERT_NO_FATAL_FAILURE(bosalanEl(m));
        EXPECT_EQ(m.ortak.kacinciEl(), tur == OTVirovIzud ? 2 : 3);
        EXPECT_EQ(m.basladi, tur == OTOkey);
        EXPECT_EQ(m.resetTimer, tur == OTVirovIzud);
        EXPECT_EQ(m.online.reddedilen(), 0);
    }
}
