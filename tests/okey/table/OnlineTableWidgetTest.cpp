// The online table frame: it lays the table out on the surface event, applies the server's
// packets through the table's packet logic and the widgets follow; refused packets leave the
// widgets alone; the end of a game starts the 8000 ms reset timer; the piles' target frames
// follow the turn seat and the seats' opened marks show beside their badges.

#include "okey/AcmaAlani.h"
#include "okey/BitisIstakasi.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey/table/frOnline.h"
#include "okey_core/model/TurnOrder.h"
#include "tests/support/FakeManagerFacade.h"
#include "tests/support/TestOutput.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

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

// A packet from the server, as the dispatcher hands it to the table.
bool paket(TfrOnline &fr, int no, const std::vector<uint8_t> &bytes)
{
    TMemoryStream st(bytes);
    return fr.PaketIsleProc(true, no, &st);
}

// A relayed packet through the frame, its timed steps played at once.
bool isle(TfrOnline &fr, OnlineFacade &f, uint8_t kod, const std::vector<uint8_t> &govde)
{
    const bool r = paket(fr, kod, govde);
    while (!f.gorevler.empty()) {
        const auto g = f.gorevler.front();
        f.gorevler.pop_front();
        fr.PaketIsleProc(false, g.first, nullptr);
    }
    return r;
}

// An online table frame on its surface, the surface made, no game running, the user on seat 0.
struct AcikMasa
{
    OnlineFacade f;
    QWidget yuzey;
    std::unique_ptr<TfrOnline> fr;
    // olcu: changes the facade's screen before the frame is made.
    explicit AcikMasa(const std::function<void(OnlineFacade &)> &olcu = {})
    {
        if (olcu)
            olcu(f);
        f.basladi = false;
        f.benimYerim = 0;
        yuzey.resize(f.W, f.H);
        fr = std::make_unique<TfrOnline>(&yuzey, f);
        fr->resize(f.W, f.H);
        fr->AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
    }
};

TEST(OnlineTable, PacketsReachTheWidgetsThroughTheTableLogic)
{
    AcikMasa m;
    OnlineFacade &f = m.f;
    TfrOnline &fr = *m.fr;

    ASSERT_TRUE(paket(fr, 22, yeniEl(3)));
    EXPECT_TRUE(f.basladi);
    EXPECT_EQ(f.sira, 3);
    EXPECT_EQ(fr.masa().raf(0).TasSayisiVer(), 21);
    EXPECT_EQ(rafTaslari(fr), 21); // the rack's tile widgets follow the model
    EXPECT_EQ(fr.elYazisi(), QStringLiteral("1. El / 3"));

    // A relayed discard of seat 3: its pile shows the tile and the turn passes to seat 1.
    ASSERT_TRUE(paket(fr, 24, {13, 4, 0, 0, 0}));
    EXPECT_EQ(f.sira, 1);
    EXPECT_EQ(fr.masa().piles().atilanlar(fr.masa().piles().ekranYeri(3)).size(), 1u);

    // Seat 1 discards before it drew: refused, nothing changes.
    EXPECT_FALSE(paket(fr, 24, {12, 4, 0, 0, 0}));
    EXPECT_EQ(f.sira, 1);

    // The game ends: the reset timer runs for 8000 ms.
    std::vector<uint8_t> son{13, 3, 0, 2, 0, 0};
    for (int i = 0; i < 16; ++i)
        son.push_back(0);
    ASSERT_TRUE(isle(fr, f, 23, {23}));
    ASSERT_TRUE(paket(fr, 24, son));
    EXPECT_FALSE(f.basladi);
    EXPECT_TRUE(fr.oyunBittiSifirlaTimer().isActive());
    EXPECT_EQ(fr.oyunBittiSifirlaTimer().interval(), 8000);
    fr.AltYapiEvent(aeYarimdiOyunSifirlandi, {}, {});
    EXPECT_FALSE(fr.oyunBittiSifirlaTimer().isActive());
    EXPECT_EQ(fr.masa().raf(0).TasSayisiVer(), 0);
    EXPECT_EQ(rafTaslari(fr), 0);
}

// Another seat takes the tile on its left: the table's model takes it off the pile when the
// take's animation steps have run, and the tile's widget goes from the table with it.
TEST(OnlineTable, ATileAnotherSeatTakesFromItsLeftLeavesTheTable)
{
    AcikMasa m;
    OnlineFacade &f = m.f;
    TfrOnline &fr = *m.fr;
    ASSERT_TRUE(paket(fr, 22, yeniEl(3)));
    ASSERT_TRUE(paket(fr, 24, {13, 4, 0, 0, 0}));
    ASSERT_EQ(f.sira, 1);
    QPointer<TTas> alinan = fr.Yer()->SolundakiAtilanTasiVer(1);
    ASSERT_FALSE(alinan.isNull());
    EXPECT_EQ(alinan->model().deger(), (TRakamRenk{13, 4}));

    ASSERT_TRUE(isle(fr, f, 25, {}));
    EXPECT_TRUE(fr.masa().piles().atilanlar(fr.masa().piles().ekranYeri(3)).empty());
    EXPECT_EQ(fr.Yer()->SolundakiAtilanTasiVer(1), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alinan.isNull());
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
    ASSERT_TRUE(paket(fr, 22, yeniEl(3)));
    EXPECT_EQ(fr.elYazisi(), QStringLiteral("1. El / 5"));
    // A relayed collect-back with the penalty: seat 3 pays 101, and at a table played in pairs
    // the badges of seats 2 and 3 both show their side's sum.
    ASSERT_TRUE(paket(fr, 152, {1}));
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


namespace {

// The piles' three target frames that show: 1 the left discard, 2 the draw pile, 3 the own
// discard area.
std::vector<int> hedefler(TfrOnline &fr)
{
    std::vector<int> r;
    for (int i = 1; i <= 3; ++i)
        if (fr.Yer()->hedefGorunur(i))
            r.push_back(i);
    return r;
}

// A deal as the server writes packet 22: the starter, the own rack (22 tiles when the own seat
// starts, else 21) and a draw pile of 21 tiles, no value more than twice.
std::vector<uint8_t> yeniElRafli(uint8_t baslayan, uint8_t benim)
{
    const int raf = baslayan == benim ? 22 : 21;
    std::vector<uint8_t> b{baslayan, uint8_t(raf)};
    for (int i = 0; i < raf; ++i)
        b.insert(b.end(), {uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
    b.push_back(21);
    for (int i = 30; i < 51; ++i)
        b.insert(b.end(), {uint8_t(i % 13 + 1), uint8_t(i / 13 % 4 + 1)});
    return b;
}

// The opened table on show, with the user's own moves.
struct OnlineMasaSahnesi : AcikMasa
{
    explicit OnlineMasaSahnesi(const std::function<void(OnlineFacade &)> &olcu = {}) : AcikMasa(olcu)
    {
        yuzey.show(); // what shows is what the user sees
    }
    // The user's own draw from the pile and his discard, through the frame's manager.
    void cek()
    {
        const OkeyTile *ust = fr->masa().piles().cekilecekUstTas();
        ASSERT_TRUE(ust);
        TTas *tas = fr->Yer()->tasById(ust->id);
        int satir = 0, sutun = 0;
        ASSERT_TRUE(tas && fr->Istaka()->PerIcinBosYerVer(1, false, false, satir, sutun));
        fr->Istaka()->BuSatirSutunaTasiKoy(satir, sutun, tas);
        fr->OkeyYonetici()->TakeTile(tas);
    }
    void at()
    {
        for (TTas *t : fr->Istaka()->TumTaslariVer(false, false))
            if (fr->OkeyYonetici()->CanDiscardTile(t, true)) {
                fr->OkeyYonetici()->DiscardTile(t);
                return;
            }
        FAIL() << "nothing to discard";
    }
};

} // namespace

// The piles' target frames follow the turn seat at the online table as at the offline one: the
// user who starts a hand sees his discard area framed at the deal; his discard passes the turn
// and puts it out; the other seats' turns show no frame; when the turn comes back to him the
// draw targets (the left discard and the draw pile) are framed, and his draw moves the frame to
// his discard area.
TEST(OnlineTable, ThePilesTargetFramesFollowTheTurnSeat)
{
    OnlineMasaSahnesi s;
    TfrOnline &fr = *s.fr;
    OnlineFacade &f = s.f;
    ASSERT_TRUE(isle(fr, f, 22, yeniElRafli(0, 0)));
    EXPECT_EQ(f.sira, 0);
    EXPECT_EQ(hedefler(fr), std::vector<int>{3}) << "the deal, the user starts";

    s.at();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(f.sira, 3);
    EXPECT_EQ(hedefler(fr), std::vector<int>{}) << "after the user's discard";

    // Seats 3, 1 and 2 draw and discard in turn; the frames stay out until the turn is his.
    const uint8_t atilan[3][2] = {{13, 4}, {12, 4}, {11, 4}};
    for (const auto &t : atilan) {
        ASSERT_TRUE(isle(fr, f, 23, {}));
        EXPECT_EQ(hedefler(fr), std::vector<int>{}) << "seat " << int(f.sira) << " drew";
        ASSERT_TRUE(isle(fr, f, 24, {t[0], t[1], 0, 0, 0}));
    }
    EXPECT_EQ(f.sira, 0);
    EXPECT_EQ(hedefler(fr), (std::vector<int>{1, 2})) << "the turn came back to the user";

    s.cek();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(hedefler(fr), std::vector<int>{3}) << "after the user's draw";

    // The next deal with another starter: no frame.
    ASSERT_TRUE(isle(fr, f, 22, yeniElRafli(1, 0)));
    EXPECT_EQ(f.sira, 1);
    EXPECT_EQ(hedefler(fr), std::vector<int>{}) << "the deal, seat 1 starts";
}

// A seat that opened shows its mark beside its badge at the online table, from the relayed
// discard that carries the opening: runs (seriActi, 32 units wide) or pairs (ciftActi, 21.33
// units), at the seat's screen position; the next deal takes the marks away.
TEST(OnlineTable, ARelayedOpeningShowsTheSeatsMarkAtItsScreenPosition)
{
    OnlineMasaSahnesi s;
    TfrOnline &fr = *s.fr;
    OnlineFacade &f = s.f;
    f.ekranYerleri = {0, 1, 2, 3};
    ASSERT_TRUE(isle(fr, f, 22, yeniElRafli(3, 0)));
    for (uint8_t e = 0; e < 4; ++e)
        EXPECT_FALSE(fr.isaretGorunur(e)) << int(e);

    // Seat 3 opens with runs, seat 1 with pairs.
    ASSERT_TRUE(isle(fr, f, 24, {13, 4, 1, 0, 0}));
    ASSERT_TRUE(isle(fr, f, 23, {}));
    ASSERT_TRUE(isle(fr, f, 24, {12, 4, 2, 0, 0}));
    EXPECT_EQ(fr.ortakModel().getSeriActiCiftActi(3), 1);
    EXPECT_EQ(fr.ortakModel().getSeriActiCiftActi(1), 2);
    EXPECT_EQ(fr.SeriCiftDeger(3), 1);
    EXPECT_EQ(fr.SeriCiftDeger(1), 2);
    EXPECT_TRUE(fr.isaretGorunur(3));
    EXPECT_TRUE(fr.isaretGorunur(1));
    EXPECT_FALSE(fr.isaretGorunur(0));
    EXPECT_FALSE(fr.isaretGorunur(2));
    EXPECT_EQ(fr.isaretRect(3).width(), 32);
    EXPECT_EQ(fr.isaretRect(1).width(), 21);
    // Right: its right edge 2 units in from the screen's edge, 2 units above the right badge.
    const QRect sag = fr.isaretRect(3);
    EXPECT_EQ(sag.x() + sag.width(), f.W - 2);
    EXPECT_EQ(sag.y() + sag.height(), int(f.SkorNickGetPosY(3)) - 2);
    // Top: left of the top badge, 2 units away, at Y = 2.
    const QRect ust = fr.isaretRect(1);
    EXPECT_EQ(ust.x() + ust.width(), int(f.SkorNickGetPosX(1)) - 2);
    EXPECT_EQ(ust.y(), 2);

    // The screen positions are the facade's: the user at seat 1 sees seat 2 on his right.
    OnlineMasaSahnesi s2;
    s2.f.ekranYerleri = {1, 0, 3, 2};
    s2.f.benimYerim = 1;
    ASSERT_TRUE(isle(*s2.fr, s2.f, 22, yeniElRafli(2, 1)));
    ASSERT_TRUE(isle(*s2.fr, s2.f, 24, {13, 4, 1, 0, 0}));
    EXPECT_TRUE(s2.fr->isaretGorunur(3));
    EXPECT_EQ(s2.fr->SeriCiftDeger(3), 1);
    EXPECT_EQ(s2.fr->SeriCiftDeger(2), 0);

    ASSERT_TRUE(isle(fr, f, 22, yeniElRafli(2, 0)));
    for (uint8_t e = 0; e < 4; ++e) {
        EXPECT_FALSE(fr.isaretGorunur(e)) << int(e);
        EXPECT_EQ(fr.SeriCiftDeger(e), 0) << int(e);
    }
}

// The first opening of the hand, by the seat on top: its total shows in the area's balloon and
// the seat's mark beside the top badge; the balloon lies clear of the mark (its number can be
// read), at the height it always has, and its number is the opener's total.
TEST(OnlineTable, TheOpeningTotalBalloonLiesClearOfTheTopSeatsMark)
{
    // The program's 800 x 480 window.
    OnlineMasaSahnesi s([](OnlineFacade &f) {
        f.W = 800;
        f.H = 480;
        f.xc = 1.5625;
        f.yc = 1.5;
    });
    TfrOnline &fr = *s.fr;
    OnlineFacade &f = s.f;
    f.ekranYerleri = {0, 1, 2, 3};
    ASSERT_TRUE(isle(fr, f, 22, yeniElRafli(1, 0)));
    TAcmaAlani *alan = fr.AcmaAlani();
    ASSERT_TRUE(alan);
    const int yukseklik = alan->kacActiRect().y();
    // Seat 1 lays 11-12-13 of colour 3 on the area, then opens with runs as it discards.
    ASSERT_TRUE(isle(fr, f, 144, {0, 1, 1, 11, 11, 3, 0}));
    ASSERT_TRUE(isle(fr, f, 144, {1, 1, 1, 12, 12, 3, 10, 11, 3}));
    ASSERT_TRUE(isle(fr, f, 144, {1, 1, 1, 13, 13, 3, 11, 12, 3}));
    ASSERT_TRUE(isle(fr, f, 24, {13, 4, 1, 0, 0}));
    EXPECT_EQ(fr.SeriCiftDeger(1), 1);
    ASSERT_TRUE(fr.isaretGorunur(1));
    ASSERT_TRUE(alan->kacActiGorunur());
    const QRect balon = alan->kacActiRect(), isaret = fr.isaretRect(1);
    EXPECT_FALSE(balon.intersects(isaret)) << balon.x() << "," << balon.y() << " " << balon.width() << "x"
                                           << balon.height() << " under the mark at " << isaret.x() << ","
                                           << isaret.y() << " " << isaret.width() << "x" << isaret.height();
    EXPECT_GE(balon.x(), 0);
    EXPECT_EQ(balon.y(), yukseklik);
    EXPECT_TRUE(fr.rect().contains(balon));
    EXPECT_FALSE(alan->kacActiMetni().isEmpty());
    s.yuzey.grab().save(testOutputPath(QStringLiteral("opening_total_beside_top_mark.png")));
}

// A player's snapshot (packet 7 from the table list, 10 from inside the watched table, as the
// server writes them behind the fields the session read) of a hand where seats have opened:
// each seat's mark shows at its screen position (the side ones stay under the side buttons
// while those show at the user's own turn), and the frames point at the turn seat.
TEST(OnlineTable, APlayersSnapshotShowsTheOpenedMarksAndFramesTheTurnSeat)
{
    struct Durum
    {
        uint8_t kod;
        uint8_t sira;
        uint8_t cekme; // the turn seat's take: 0 none yet, 1 drew from the pile
        std::vector<int> hedef;
    };
    const std::vector<Durum> durumlar = {
        {7, 0, 0, {1, 2}},
        {10, 0, 1, {3}},
        {7, 2, 1, {}},
        {10, 3, 0, {}},
    };
    const std::array<uint8_t, 4> acti{1, 2, 0, 1}; // seats 0..3: runs, pairs, none, runs
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << "packet " << int(d.kod) << ", turn " << int(d.sira));
        OnlineMasaSahnesi s;
        s.f.basladi = true;
        s.f.sira = d.sira; // the session set the turn from the answer's own fields
        std::vector<uint8_t> b(d.kod == 7 ? 6 : 1, 0);
        // Own rack: 21 tiles (1..13 of colour 1, 1..8 of colour 2).
        b.push_back(21);
        for (int i = 0; i < 21; ++i)
            b.insert(b.end(), {uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
        // Draw pile: 10 tiles of colour 3 (the first the indicator).
        b.push_back(10);
        for (uint8_t i = 1; i <= 10; ++i)
            b.insert(b.end(), {i, 3});
        // Discard piles: one tile each of colour 4.
        for (uint8_t seat = 0; seat < 4; ++seat)
            b.insert(b.end(), {1, uint8_t(seat + 1), 4});
        // Table state: 2 skipped bytes, one hand of scores, the take, the opened states, nothing
        // laid this turn, three runs on the opening area.
        b.insert(b.end(), {0, 0, 1});
        for (int i = 0; i < 16; ++i)
            b.push_back(0);
        b.push_back(d.cekme);
        b.insert(b.end(), acti.begin(), acti.end());
        b.push_back(0);
        b.push_back(3);
        for (uint8_t i = 0; i < 3; ++i)
            b.insert(b.end(), {uint8_t(2 + i), 1, uint8_t(9 + i), 2});
        ASSERT_TRUE(isle(*s.fr, s.f, d.kod, b));
        TfrOnline &fr = *s.fr;
        EXPECT_EQ(fr.masa().raf(0).TasSayisiVer(), 21);
        EXPECT_EQ(hedefler(fr), d.hedef);
        const bool benim = d.sira == 0;
        EXPECT_EQ(fr.yanButonlarGorunur(), benim);
        for (uint8_t seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(fr.SeriCiftDeger(seat), acti[seat]) << int(seat);
            const bool yanda = seat == 2 || seat == 3;
            EXPECT_EQ(fr.isaretGorunur(seat), acti[seat] != 0 && !(yanda && benim)) << int(seat);
        }
        EXPECT_EQ(fr.isaretRect(0).width(), 32);
        EXPECT_EQ(fr.isaretRect(1).width(), 21);
    }
}

// Laid out on the surface event, the table puts the watchers' speech balloon beside the left
// badge (its Y), right of the top-left picture and of a pile tile and a fifth. A tap on the
// table (a left press and release on it, on the felt or on the tiles) closes the table's menus
// through the facade; another button, or a press that leaves the table before its release, does
// not.
TEST(OnlineTable, ATapOnTheTableClosesItsMenusAndTheWatchersBalloonLiesBesideTheLeftBadge)
{
    OnlineFacade f;
    QWidget yuzey;
    yuzey.resize(f.W, f.H);
    TfrOnline fr(&yuzey, f);
    fr.resize(f.W, f.H);
    yuzey.show();
    fr.AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
    EXPECT_FLOAT_EQ(f.misafirBalonX, f.GetSolUstResimWidth() + 1.2f * fr.Yer()->getTasW());
    EXPECT_FLOAT_EQ(f.misafirBalonY, f.SkorNickGetPosY(2));
    ASSERT_GT(f.misafirBalonX, f.GetSolUstResimWidth());

    // Where the user taps: whatever of the table lies there takes the press.
    const auto dokun = [&](QPoint p, Qt::MouseButton tus = Qt::LeftButton) {
        QWidget *w = fr.childAt(p);
        if (!w)
            w = &fr;
        QTest::mouseClick(w, tus, {}, w->mapFrom(&fr, p));
    };
    const QPoint orta = fr.rect().center();
    const QRect raf(fr.Istaka()->mapTo(&fr, QPoint(0, 0)), fr.Istaka()->size());
    ASSERT_EQ(f.menuKapatma, 0);
    dokun(orta);
    EXPECT_EQ(f.menuKapatma, 1) << "the middle of the table";
    dokun(raf.center());
    EXPECT_EQ(f.menuKapatma, 2) << "the rack";
    dokun(QPoint(5, 5));
    EXPECT_EQ(f.menuKapatma, 3) << "the top-left corner";

    dokun(orta, Qt::RightButton);
    EXPECT_EQ(f.menuKapatma, 3) << "the right button";
    QTest::mousePress(&fr, Qt::LeftButton, {}, orta);
    QTest::mouseRelease(&fr, Qt::LeftButton, {}, QPoint(f.W + 20, orta.y()));
    EXPECT_EQ(f.menuKapatma, 3) << "released beside the table";
}

// The score table the player opened follows the scores while it is open: a penalty booked
// under it shows at once in its hand row and its totals, as on the badges.
TEST(OnlineTable, AnOpenScoreTableShowsTheScoresAsTheyChange)
{
    AcikMasa m;
    m.f.sira = 0;
    TfrPuanTablosu *t = m.fr->ScoreImageClick();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->satirSayisi(), 3); // the nicks, hand 1, the totals
    EXPECT_EQ(t->satirMetinleri(2), (QStringList{"0", "0", "0", "0"}));
    m.fr->ortakModel().KlasikCezaYendi();
    ASSERT_EQ(m.fr->puanTablosu(), t);
    EXPECT_EQ(t->satirSayisi(), 3);
    EXPECT_EQ(t->satirMetinleri(1), (QStringList{"101", "0", "0", "0"}));
    EXPECT_EQ(t->satirMetinleri(2), (QStringList{"101", "0", "0", "0"}));
    EXPECT_EQ(m.fr->ortakModel().skorlar()[0], 101); // what the badges are given
}
