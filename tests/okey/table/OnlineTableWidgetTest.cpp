// The online table frame: it lays the table out on the surface event, applies the server's
// packets through the table's packet logic and the widgets follow; refused packets leave the
// widgets alone; the end of a game starts the 8000 ms reset timer.

#include "okey/BitisIstakasi.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey/table/frOnline.h"
#include "okey_core/model/TurnOrder.h"
#include "tests/support/FakeManagerFacade.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <tuple>

namespace {

class OnlineFacade : public FakeManagerFacade
{
public:
    uint8_t sira = 7;
    std::deque<std::pair<uint8_t, int>> gorevler;
    uint8_t GetSiraKimde() const override { return sira; }
    void SetSiraKimde(uint8_t s) override { sira = s; }
    void SirayiGecir() override { sira = BirSonrasiVer(sira); }
    void SetOyunBasladi() override { basladi = true; }
    void SetOyunBitti() override { basladi = false; }
    bool HamleYapabilirmiyim() const override { return sira == benimYerim; }
    void SureliGorevEkle(uint8_t k, int ms) override { gorevler.emplace_back(k, ms); }
    void GorevEkle(uint8_t k) override { gorevler.emplace_back(k, 0); }
    uint8_t getBitisleIlgili() const override { return 3; }
};

std::vector<uint8_t> yeniEl(uint8_t baslayan)
{
    std::vector<uint8_t> b{baslayan, 21};
    for (int i = 0; i < 21; ++i)
        b.insert(b.end(), {uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
    b.push_back(21);
    for (int i = 21; i < 42; ++i)
        b.insert(b.end(), {uint8_t(i % 13 + 1), uint8_t(i / 13 % 4 + 1)});
    return b;
}

// The tile widgets on the own rack.
int rafTaslari(TfrOnline &fr)
{
    int n = 0;
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < fr.masa().raf(0).hucreSayisi(); ++c)
            n += fr.Istaka()->TasVer(r, c) ? 1 : 0;
    return n;
}

TEST(OnlineTable, PacketsReachTheWidgetsThroughTheTableLogic)
{
    OnlineFacade f;
    f.basladi = false;
    f.benimYerim = 0;
    QWidget yuzey;
    yuzey.resize(f.W, f.H);
    TfrOnline fr(&yuzey, f);
    fr.resize(f.W, f.H);
    fr.AltYapiEvent(aeOyunYuzeyOlustu, {}, {});

    TMemoryStream s(yeniEl(3));
    ASSERT_TRUE(fr.PaketIsleProc(true, 22, &s));
    EXPECT_TRUE(f.basladi);
    EXPECT_EQ(f.sira, 3);
    EXPECT_EQ(fr.masa().raf(0).TasSayisiVer(), 21);
    EXPECT_EQ(rafTaslari(fr), 21); // the rack's tile widgets follow the model
    EXPECT_EQ(fr.elYazisi(), QStringLiteral("1. El / 3"));

    // A relayed discard of seat 3: its pile shows the tile and the turn passes to seat 1.
    TMemoryStream d(std::vector<uint8_t>{13, 4, 0, 0, 0});
    ASSERT_TRUE(fr.PaketIsleProc(true, 24, &d));
    EXPECT_EQ(f.sira, 1);
    EXPECT_EQ(fr.masa().piles().atilanlar(fr.masa().piles().ekranYeri(3)).size(), 1u);

    // Seat 1 discards before it drew: refused, nothing changes.
    TMemoryStream kotu(std::vector<uint8_t>{12, 4, 0, 0, 0});
    EXPECT_FALSE(fr.PaketIsleProc(true, 24, &kotu));
    EXPECT_EQ(f.sira, 1);

    // The game ends: the reset timer runs for 8000 ms.
    std::vector<uint8_t> son{13, 3, 0, 2, 0, 0};
    for (int i = 0; i < 16; ++i)
        son.push_back(0);
    TMemoryStream c(std::vector<uint8_t>{23});
    ASSERT_TRUE(fr.PaketIsleProc(true, 23, &c));
    while (!f.gorevler.empty()) {
        const auto g = f.gorevler.front();
        f.gorevler.pop_front();
        fr.PaketIsleProc(false, g.first, nullptr);
    }
    TMemoryStream e(son);
    ASSERT_TRUE(fr.PaketIsleProc(true, 24, &e));
    EXPECT_FALSE(f.basladi);
    EXPECT_TRUE(fr.oyunBittiSifirlaTimer().isActive());
    EXPECT_EQ(fr.oyunBittiSifirlaTimer().interval(), 8000);
    fr.AltYapiEvent(aeYarimdiOyunSifirlandi, {}, {});
    EXPECT_FALSE(fr.oyunBittiSifirlaTimer().isActive());
    EXPECT_EQ(fr.masa().raf(0).TasSayisiVer(), 0);
    EXPECT_EQ(rafTaslari(fr), 0);
}

} // namespace

// The table's options come with the table's surface, after the frame is made, and the owner
// may change them until the game starts: the frame reads them from the table at each use (the
// penalty, the pairs and the game's length), never a copy taken when it was made.
TEST(OnlineTable, TheTablesOptionsAreReadFromTheTableAtEachUse)
{
    struct SecenekliMasa : OnlineFacade
    {
        bool cezali = false, esli = false;
        uint8_t el = 3;
        bool getCezali() const override { return cezali; }
        bool getEsli() const override { return esli; }
        uint8_t getBitisleIlgili() const override { return el; }
    };
    SecenekliMasa f;
    f.basladi = false;
    QWidget yuzey;
    yuzey.resize(f.W, f.H);
    TfrOnline fr(&yuzey, f);
    EXPECT_FALSE(fr.ortakModel().getCezali());
    EXPECT_FALSE(fr.ortakModel().getEsli());
    EXPECT_EQ(fr.ortakModel().getBitisleIlgili(), 3);
    f.cezali = true;
    f.esli = true;
    f.el = 5;
    EXPECT_TRUE(fr.ortakModel().getCezali());
    EXPECT_TRUE(fr.ortakModel().getEsli());
    EXPECT_EQ(fr.ortakModel().getBitisleIlgili(), 5);
    fr.resize(f.W, f.H);
    fr.AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
    TMemoryStream s(yeniEl(3));
    ASSERT_TRUE(fr.PaketIsleProc(true, 22, &s));
    EXPECT_EQ(fr.elYazisi(), QStringLiteral("1. El / 5"));
    // A relayed collect-back with the penalty: seat 3 pays 101, and at a table played in pairs
    // the badges of seats 2 and 3 both show their side's sum.
    TMemoryStream g(std::vector<uint8_t>{1});
    ASSERT_TRUE(fr.PaketIsleProc(true, 152, &g));
    EXPECT_EQ(fr.ortakModel().PuanToplamVer(3), 101);
    EXPECT_EQ(fr.ortakModel().skorlar(), (std::array<int32_t, 4>{0, 0, 101, 101}));
}


// The finisher's hand shown to all: a display rack over the table with a tile widget for each
// tile of the manager's finisher rack, the finishing tile among them; the next hand's reset takes
// it away with its tiles.
TEST(OnlineTable, TheFinishersRackIsDrawnOverTheTableAndGoesWithTheReset)
{
    OnlineFacade f;
    f.basladi = false;
    QWidget yuzey;
    yuzey.resize(f.W, f.H);
    TfrOnline fr(&yuzey, f);
    fr.resize(f.W, f.H);
    fr.AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
    TOkeyYonetici *m = fr.OkeyYonetici();
    EXPECT_EQ(BitisIstakasiVer(&fr), nullptr);

    IstakaModel raf(OT101, &fr.masa().piles());
    raf.yerlesimAyarla(fr.Istaka()->model().geometri());
    // Two runs with a gap, a set in the second row; the finishing tile ends the first run.
    const std::vector<std::tuple<int, int, uint8_t, uint8_t>> el = {
        {1, 2, 1, 1}, {1, 3, 2, 1}, {1, 4, 3, 1}, {1, 7, 9, 2}, {1, 8, 10, 2}, {1, 9, 11, 2},
        {2, 0, 5, 1}, {2, 1, 5, 2}, {2, 2, 5, 4}, {1, 5, 4, 1}};
    OkeyTile bitilen;
    for (const auto &[s, c, rakam, renk] : el) {
        const OkeyTile t = OkeyTile::make({rakam, renk});
        ASSERT_TRUE(raf.BuSatirSutunaTasiKoy(s, c, t));
        bitilen = t; // the last one: red 4
    }
    m->model().BitisiGoster(2, raf, bitilen);
    fr.modeldenYenile();
    TIstaka *b = BitisIstakasiVer(&fr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isHidden());
    const QList<TTas *> taslar = b->TumTaslariVer(false, false);
    EXPECT_EQ(taslar.size(), 10);
    std::multiset<std::pair<int, int>> gorulen, beklenen;
    for (TTas *t : taslar) {
        gorulen.insert({t->model().rakam, t->model().renk});
        EXPECT_FALSE(t->isHidden());
        EXPECT_TRUE(b->geometry().contains(QRect(QPoint(int(t->posX()), int(t->posY())), QSize(1, 1))));
    }
    for (const auto &[s, c, rakam, renk] : el)
        beklenen.insert({rakam, renk});
    EXPECT_EQ(gorulen, beklenen);
    // The melds as the finisher laid them, apart: each row read left to right splits at its
    // free cells into the three melds and the finishing tile.
    std::multiset<std::vector<std::pair<int, int>>> gruplar;
    for (int satir = 1; satir <= 2; ++satir) {
        std::vector<std::pair<int, int>> g;
        for (int c = 0; c <= b->model().hucreSayisi(); ++c) {
            const TTas *t = c < b->model().hucreSayisi() ? b->TasVer(satir, c) : nullptr;
            if (t) {
                g.emplace_back(t->model().rakam, t->model().renk);
            } else if (!g.empty()) {
                gruplar.insert(g);
                g.clear();
            }
        }
    }
    const std::multiset<std::vector<std::pair<int, int>>> perler = {
        {{1, 1}, {2, 1}, {3, 1}}, {{9, 2}, {10, 2}, {11, 2}}, {{5, 1}, {5, 2}, {5, 4}}, {{4, 1}}};
    EXPECT_EQ(gruplar, perler);
    // The finishing tile is drawn at 0.84 of the others' size.
    const TTas *son = b->tasById(bitilen.id);
    ASSERT_TRUE(son);
    EXPECT_NEAR(son->height(), 0.84 * b->getTasH(), 1.0);
    EXPECT_NEAR(son->width(), 0.84 * b->getTasW(), 1.0);
    // Refreshing again keeps the same rack.
    fr.modeldenYenile();
    EXPECT_EQ(BitisIstakasiVer(&fr), b);

    fr.HerseyiSifirlaOrtak(false);
    EXPECT_EQ(BitisIstakasiVer(&fr), nullptr);
    EXPECT_FALSE(m->model().BitisiGosterenIstakaEkrandaMi());
}

