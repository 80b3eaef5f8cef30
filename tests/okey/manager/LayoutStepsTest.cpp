// Where the manager puts the score badges and the chat icon for a player and a spectator, the
// chat icon's height limit after the piles go around the opening area, the badges' pointer
// switch during a drag, and a dragged tile held inside the visible table. The facade records
// every call; the expected numbers are worked out here from the fake's sizes.

#include "tests/support/FakeManagerFacade.h"

#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey_core/manager/RozetYerlesimi.h"
#include "ui/base/Clock.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <map>
#include <memory>

namespace {

using okeyyonetici::RozetGirdisi;
using okeyyonetici::RozetYerleri;

// The fake facade with the badge, chat-icon and dragging calls recorded. Its visible area
// (what the shell keeps a dragged picture in) may be set smaller than the table frame.
struct KayitliFacade : FakeManagerFacade
{
    float solUstH = 72;
    float sohbetW = 48, sohbetH = 40;
    bool cezali = false;
    std::map<uint8_t, float> rozetY;
    int sohbetXYSay = 0;
    float sohbetX = -1, sohbetY = -1;
    std::vector<float> sohbetHler;
    std::vector<bool> hitTest; // the argument of every TasimaIsleriSetSkorNickButonlarHitTest
    int gorunurW = 0, gorunurH = 0; // 0: the whole table
    int iceriAlSay = 0;
    bool hepsiIstendi = true;

    float GetSolUstResimHeight() const override { return solUstH; }
    void SkorNickSetPosY(uint8_t e, float Y) override { rozetY[e] = Y; }
    float GetSohbetIkonuWidth() const override { return sohbetW; }
    float GetSohbetIkonuHeight() const override { return sohbetH; }
    void SetSohbetIkonuXY(float X, float Y) override
    {
        ++sohbetXYSay;
        sohbetX = X;
        sohbetY = Y;
    }
    void SetSohbetIkonuHeight(float h) override
    {
        sohbetHler.push_back(h);
        sohbetH = h;
        sohbetW = h * 48 / 40;
    }
    void TasimaIsleriSetSkorNickButonlarHitTest(bool b) override { hitTest.push_back(b); }
    bool TasimaDisaridaIseIceriAl(QWidget *t, bool konumaElleme, bool sag, bool sol, bool yukari,
                                  bool asagi) override
    {
        ++iceriAlSay;
        hepsiIstendi = hepsiIstendi && !konumaElleme && sag && sol && yukari && asagi;
        const int gw = gorunurW ? gorunurW : W, gh = gorunurH ? gorunurH : H;
        QPoint p = t->pos();
        bool disarida = false;
        if (sag && p.x() + t->width() > gw) {
            p.setX(gw - t->width());
            disarida = true;
        } else if (sol && p.x() < 0) {
            p.setX(0);
            disarida = true;
        }
        if (asagi && p.y() + t->height() > gh) {
            p.setY(gh - t->height());
            disarida = true;
        } else if (yukari && p.y() < 0) {
            p.setY(0);
            disarida = true;
        }
        if (disarida && !konumaElleme)
            t->move(p);
        return disarida;
    }
    bool getCezali() const override { return cezali; }
};

struct Ekran
{
    int w, h;
    double xc, yc;
};

struct AdimMasasi
{
    KayitliFacade f;
    ui::FakeClock saat;
    QWidget yuzey;
    std::unique_ptr<TTasResimler> buyuk, kucuk;
    std::unique_ptr<TIstakaResimler> istakaResimleri;
    std::unique_ptr<TCekilecekVeAtilanZeminler> zeminler;
    std::unique_ptr<TOkeyYonetici> y;
    std::unique_ptr<TAcmaAlani> alan;
    std::vector<bool> hitTestDegisim;

    explicit AdimMasasi(Ekran e = {960, 640, 1.0, 1.0}, bool online = true, bool oyuncu = true, bool acmaAlani = false)
    {
        f.W = e.w;
        f.H = e.h;
        f.xc = e.xc;
        f.yc = e.yc;
        f.oyuncu = oyuncu;
        buyuk = std::make_unique<TTasResimler>(&f, false);
        kucuk = std::make_unique<TTasResimler>(&f, true);
        istakaResimleri = std::make_unique<TIstakaResimler>(&f);
        zeminler = std::make_unique<TCekilecekVeAtilanZeminler>(&f);
        yuzey.resize(f.W, f.H);
        TOkeyYonetici::Geriyeonusler g;
        g.HamleYapabilirmiyimProc = [] { return true; };
        g.HitTestDegisim = [this](bool d) { hitTestDegisim.push_back(d); };
        y = std::make_unique<TOkeyYonetici>(online, OT101, &f, &yuzey, istakaResimleri.get(), zeminler.get(),
                                            buyuk.get(), g, saat);
        if (acmaAlani) {
            TAcmaAlani::Islevler is;
            is.OyuncuyumVeSiraBendeFunc = [] { return true; };
            alan = std::make_unique<TAcmaAlani>(y.get(), &yuzey, OT101, &f, buyuk.get(), kucuk.get(), is, saat);
        }
        TCekilecekVeAtilanTaslar *yer = y->CekilecekVeAtilanTaslar();
        yer->model().YerdekiCekilecekTaslaraEkle({2, 2}, false);
        yer->model().YerdekiCekilecekTaslaraEkle({9, 4}, true);
        yer->modeldenYenile(buyuk.get());
        yuzey.show();
    }
    TTas *rafaKoy(TRakamRenk v)
    {
        auto *t = new TTas(&yuzey, TTIstaka, float(y->Istaka()->getTasH()), 0, 0, v.rakam, v.renk, false,
                           buyuk.get(), 0);
        t->show();
        EXPECT_TRUE(y->Istaka()->BosYereTasEkle(t));
        return t;
    }
    static QPointF orta(const TTas *t) { return {t->posX() + t->genislik() / 2, t->posY() + t->yukseklik() / 2}; }
};

// The fake's badge sizes: horizontal 150 x 40, vertical 80 x 110; the top badge at W / 2 - 75.
constexpr float kYatayW = 150, kYatayH = 40, kDikeyH = 110, kGolge = 5;

class OyuncuYerlesimi : public ::testing::TestWithParam<Ekran>
{
};

TEST_P(OyuncuYerlesimi, BadgesAroundTheRackAndTheChatIconAtTheTop)
{
    const Ekran e = GetParam();
    AdimMasasi m(e);
    m.y->OyuncuIsemCiz();
    EXPECT_TRUE(m.y->Istaka()->isVisibleTo(&m.yuzey));
    const float rafUst = m.y->Istaka()->geometri().Y;
    ASSERT_GT(rafUst, 0);
    ASSERT_LT(rafUst, float(e.h));
    ASSERT_EQ(m.f.rozetY.size(), 3u);
    // Own badge: its top at the rack's top less the badge and its shadow, plus 1.
    EXPECT_FLOAT_EQ(m.f.rozetY[0], rafUst - kYatayH - kGolge + 1);
    // Side badges: centred between the top-left picture's bottom and the rack.
    const float yan = 72 + (rafUst - 72 - kDikeyH) / 2;
    EXPECT_FLOAT_EQ(m.f.rozetY[2], yan);
    EXPECT_FLOAT_EQ(m.f.rozetY[3], yan);
    // 101: chat icon on the top edge, 9 x the horizontal factor right of the top badge.
    EXPECT_EQ(m.f.sohbetXYSay, 1);
    EXPECT_FLOAT_EQ(m.f.sohbetX, float(e.w / 2 - 75) + kYatayW + 9 * float(e.xc));
    EXPECT_FLOAT_EQ(m.f.sohbetY, 0);
    // The piles follow: lower discard areas end 14 x the vertical factor above the rack.
    const QWidget *a2 = m.y->CekilecekVeAtilanTaslar()->AtilanlarAlan(2);
    EXPECT_NEAR(a2->y() + a2->height(), rafUst - 14 * e.yc, 1.0);
    EXPECT_NEAR(m.y->CekilecekVeAtilanTaslar()->AtilanlarAlan(1)->y(), 14 * e.yc, 1.0);
}

INSTANTIATE_TEST_SUITE_P(IkiEkran, OyuncuYerlesimi,
                         ::testing::Values(Ekran{960, 640, 1.0, 1.0}, Ekran{1280, 720, 4.0 / 3.0, 1.125}));

TEST(OyuncuYerlesimi, OfflineTableLeavesTheChatIconAlone)
{
    AdimMasasi m({960, 640, 1.0, 1.0}, false);
    m.y->OyuncuIsemCiz();
    EXPECT_EQ(m.f.sohbetXYSay, 0);
    EXPECT_EQ(m.f.rozetY.size(), 3u);
}

TEST(OyuncuYerlesimi, OtherRulesPutTheChatIconAboveTheRackLeftOfTheOwnBadge)
{
    RozetGirdisi g;
    g.ekranW = 960;
    g.ekranH = 640;
    g.xf = 1.5f;
    g.rafUst = 500;
    g.yatayRozetW = kYatayW;
    g.yatayRozetH = kYatayH;
    g.dikeyRozetH = kDikeyH;
    g.golgeH = kGolge;
    g.solUstH = 60;
    g.ustRozetX = 400;
    g.altRozetX = 300;
    g.sohbetW = 48;
    g.sohbetH = 40;
    struct Durum
    {
        TOkeyOyunTur tur;
        float x, y;
    };
    for (const Durum &d : {Durum{OT101, 400 + 150 + 13.5f, 0}, Durum{OT51, 563.5f, 0},
                           Durum{OTOkey, 300 - 13.5f - 48, 460}, Durum{OTVirovIzud, 238.5f, 460}}) {
        const RozetYerleri r = okeyyonetici::OyuncuRozetYerleri(g, d.tur, true);
        EXPECT_TRUE(r.sohbetYerlesir);
        EXPECT_FLOAT_EQ(r.sohbetX, d.x) << int(d.tur);
        EXPECT_FLOAT_EQ(r.sohbetY, d.y) << int(d.tur);
        EXPECT_FLOAT_EQ(r.altY, 456);
        EXPECT_FLOAT_EQ(r.yanY, 60 + (500 - 60 - 110) / 2.0f);
        EXPECT_FALSE(okeyyonetici::OyuncuRozetYerleri(g, d.tur, false).sohbetYerlesir);
    }
}

class IzleyiciYerlesimi : public ::testing::TestWithParam<Ekran>
{
};

TEST_P(IzleyiciYerlesimi, BottomEdgeCentredSidesChatIconBottomLeft)
{
    const Ekran e = GetParam();
    AdimMasasi m(e, true, false);
    m.y->OyuncuIsemCiz(); // a player first, then the user stands up
    m.f.rozetY.clear();
    m.y->IzleyiciIsemCiz();
    EXPECT_FALSE(m.y->Istaka()->isVisibleTo(&m.yuzey));
    EXPECT_FLOAT_EQ(m.f.rozetY[0], float(e.h) - kYatayH);
    EXPECT_FLOAT_EQ(m.f.rozetY[2], (float(e.h) - kDikeyH) / 2);
    EXPECT_FLOAT_EQ(m.f.rozetY[3], (float(e.h) - kDikeyH) / 2);
    EXPECT_FLOAT_EQ(m.f.sohbetX, 0);
    EXPECT_FLOAT_EQ(m.f.sohbetY, float(e.h) - 40);
    // Without a rack the lower discard areas end 14 x the vertical factor above the bottom edge.
    const QWidget *a0 = m.y->CekilecekVeAtilanTaslar()->AtilanlarAlan(0);
    EXPECT_NEAR(a0->y() + a0->height(), e.h - 14 * e.yc, 1.0);
}

INSTANTIATE_TEST_SUITE_P(IkiEkran, IzleyiciYerlesimi,
                         ::testing::Values(Ekran{960, 640, 1.0, 1.0}, Ekran{1280, 720, 4.0 / 3.0, 1.125}));

class SohbetYuksekligi : public ::testing::TestWithParam<Ekran>
{
};

TEST_P(SohbetYuksekligi, ChatIconNoTallerThanTheUpperLeftPileBottom)
{
    const Ekran e = GetParam();
    AdimMasasi m(e, true, true, true);
    m.f.sohbetH = 400; // far taller than the room above the area
    m.f.sohbetW = 480;
    m.y->OyuncuIsemCiz();
    m.alan->WHAyarla(true);
    const QWidget *a1 = m.y->CekilecekVeAtilanTaslar()->AtilanlarAlan(1);
    const float sinir = float(a1->y() + a1->height()) - float(e.yc);
    ASSERT_GT(sinir, 0);
    ASSERT_EQ(m.f.sohbetHler.size(), 1u);
    EXPECT_FLOAT_EQ(m.f.sohbetHler[0], sinir);
    EXPECT_FLOAT_EQ(m.f.sohbetW, sinir * 48 / 40);
    // Once it fits, placing again leaves it alone; a spectator's layout never touches it.
    m.alan->WHAyarla(true);
    EXPECT_EQ(m.f.sohbetHler.size(), 1u);
    m.f.sohbetH = 400;
    m.alan->WHAyarla(false);
    EXPECT_EQ(m.f.sohbetHler.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(IkiEkran, SohbetYuksekligi,
                         ::testing::Values(Ekran{960, 640, 1.0, 1.0}, Ekran{1280, 720, 4.0 / 3.0, 1.125}));

TEST(SohbetYuksekligi, LimitNeverBelowZero)
{
    EXPECT_FLOAT_EQ(okeyyonetici::SohbetIkonuSinirliYukseklik(40, 100, 2), -1); // fits: unchanged
    EXPECT_FLOAT_EQ(okeyyonetici::SohbetIkonuSinirliYukseklik(98, 100, 2), -1);
    EXPECT_FLOAT_EQ(okeyyonetici::SohbetIkonuSinirliYukseklik(99, 100, 2), 98);
    EXPECT_FLOAT_EQ(okeyyonetici::SohbetIkonuSinirliYukseklik(40, 1, 2), 0);
}

// --------------------------------------------------------------------------- dragging

TEST(SuruklemeHitTest, BadgesDeafDuringADragAndBackAfter)
{
    AdimMasasi m;
    m.y->OyuncuIsemCiz();
    TTas *t = m.rafaKoy({5, 1});
    const QPointF o = AdimMasasi::orta(t);
    m.y->RackMouseDown(float(o.x()), float(o.y()));
    ASSERT_TRUE(m.y->basili());
    EXPECT_EQ(m.f.hitTest, (std::vector<bool>{true}));
    EXPECT_EQ(m.hitTestDegisim, (std::vector<bool>{false}));
    EXPECT_TRUE(m.y->skorNickHitTestKapali());
    m.y->RackMouseMove(float(o.x()) + 30, float(o.y()) - 20);
    EXPECT_EQ(m.f.hitTest.size(), 1u); // moving changes nothing
    m.saat.advance(1000);              // no double tap
    m.y->RackMouseUp(float(o.x()) + 30, float(o.y()) - 20);
    EXPECT_FALSE(m.y->basili());
    EXPECT_EQ(m.f.hitTest, (std::vector<bool>{true, false}));
    EXPECT_EQ(m.hitTestDegisim, (std::vector<bool>{false, true}));
    EXPECT_FALSE(m.y->skorNickHitTestKapali());
    // A press on an empty cell is no drag: the badges keep their pointer.
    m.y->RackMouseDown(1, 1);
    m.y->RackMouseUp(1, 1);
    EXPECT_EQ(m.f.hitTest.size(), 2u);
}

TEST(SuruklemeHitTest, ResetOrAVanishedTileGivesThePointerBack)
{
    {
        AdimMasasi m;
        m.y->OyuncuIsemCiz();
        TTas *t = m.rafaKoy({5, 1});
        const QPointF o = AdimMasasi::orta(t);
        m.y->RackMouseDown(float(o.x()), float(o.y()));
        m.y->SifirlamadanOnceTasinanTasVarsaBirak();
        EXPECT_EQ(m.f.hitTest, (std::vector<bool>{true, false}));
        EXPECT_EQ(m.hitTestDegisim, (std::vector<bool>{false, true}));
        // No drag in progress: a reset does not touch the badges.
        m.y->SifirlamadanOnceTasinanTasVarsaBirak();
        EXPECT_EQ(m.f.hitTest.size(), 2u);
    }
    {
        AdimMasasi m;
        m.y->OyuncuIsemCiz();
        TTas *t = m.rafaKoy({6, 2});
        const QPointF o = AdimMasasi::orta(t);
        m.y->RackMouseDown(float(o.x()), float(o.y()));
        ASSERT_TRUE(m.y->basili());
        // The tile goes away mid-drag (the rack's model is rebuilt elsewhere and the rack follows).
        m.y->Istaka()->model().buTasiIstakadanCikart(t->id());
        m.y->Istaka()->modeldenYenile();
        delete t;
        m.y->RackMouseMove(float(o.x()) + 5, float(o.y()));
        EXPECT_FALSE(m.y->basili());
        EXPECT_EQ(m.f.hitTest, (std::vector<bool>{true, false}));
        EXPECT_FALSE(m.y->skorNickHitTestKapali());
    }
}

TEST(SuruklemeSinir, DraggedTileHeldInsideTheVisibleTable)
{
    AdimMasasi m;
    m.f.gorunurW = m.f.W - 100; // the shell shows less than the frame's width
    m.f.gorunurH = m.f.H - 50;
    m.y->OyuncuIsemCiz();
    TTas *t = m.rafaKoy({7, 3});
    const QPointF o = AdimMasasi::orta(t);
    const float gx = float(o.x()) - t->posX(), gy = float(o.y()) - t->posY();
    m.y->RackMouseDown(float(o.x()), float(o.y()));
    ASSERT_TRUE(m.y->basili());

    // Inside: the tile follows the pointer exactly.
    m.y->RackMouseMove(300, 200);
    EXPECT_FLOAT_EQ(t->posX(), 300 - gx);
    EXPECT_FLOAT_EQ(t->posY(), 200 - gy);

    // Past the right and bottom edges of the visible area: held at them, on both axes.
    m.y->RackMouseMove(float(m.f.W) - 10, float(m.f.H) - 5);
    EXPECT_NEAR(t->posX(), float(m.f.gorunurW) - t->genislik(), 1.0);
    EXPECT_NEAR(t->posY(), float(m.f.gorunurH) - t->yukseklik(), 1.0);
    EXPECT_NEAR(t->x() + t->width(), m.f.gorunurW, 1);
    EXPECT_NEAR(t->y() + t->height(), m.f.gorunurH, 1);
    EXPECT_LT(t->posX(), float(m.f.W) - t->genislik() - 50); // not merely the frame's edge

    // Past the left edge only: X held at 0, Y follows the pointer.
    m.y->RackMouseMove(-200, 250);
    EXPECT_FLOAT_EQ(t->posX(), 0);
    EXPECT_FLOAT_EQ(t->posY(), 250 - gy);

    EXPECT_EQ(m.f.iceriAlSay, 3);
    EXPECT_TRUE(m.f.hepsiIstendi); // all four sides, and the picture is moved
    // The tile's own idea of its centre follows the held place.
    float cx = 0, cy = 0;
    t->EkranaGoreOrtaNoktaVer(cx, cy);
    EXPECT_FLOAT_EQ(cx, t->genislik() / 2);
    m.saat.advance(1000);
    m.y->RackMouseUp(-200, 250);
    EXPECT_FALSE(m.y->basili());
}

TEST(YoneticiDil, LanguageRowFromTheFacade)
{
    AdimMasasi m;
    EXPECT_EQ(m.y->dilindis(), 1);
}

} // namespace
