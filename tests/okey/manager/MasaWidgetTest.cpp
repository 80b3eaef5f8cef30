// The manager and the opening area on a table surface: geometry of the area, its grid, the
// highlight, a real drag of a rack tile onto the area and back, the laid-okey press and the
// double tap, driven with QTest on the offscreen platform.

#include "tests/support/FakeManagerFacade.h"
#include "tests/support/YoneticiZemini.h"

#include "tests/support/TestOutput.h"
#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/IstakaDegerGosterici.h"
#include "okey_core/OkeyTexts.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "ui/base/Clock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <set>

namespace {

using Bytes = std::vector<uint8_t>;

// Table fixture that joins a real manager and a real opening area on one surface. The manager
// reaches the area through callbacks, the area holds the manager's raw pointer, and both read the
// same hand-driven clock. Tests change a model or send mouse input, then read the widgets, the
// balloons and the packets kept by the facade. Member order matters: alan is declared after y, so
// it is destroyed first, while the manager it points to still exists.
struct Masa : YoneticiZemini<>
{
    std::unique_ptr<TOkeyYonetici> y;
    std::unique_ptr<TAcmaAlani> alan;
    // Returned by getBenimSeriActiCiftActi at each call, so a test may change it after
    // construction. At 2, a drop on the run zone is refused.
    uint8_t acti = 0;
    // Keeps ids rather than tile pointers, so checking a discard does not depend on the tile
    // object still existing.
    std::vector<TileId> yanaAtilan;

    Masa()
    {
        TOkeyYonetici::Geriyeonusler g;
        g.HamleYapabilirmiyimProc = [] { return true; };
        // alan is still null here. The lambda captures this and looks alan up when it is called,
        // so the manager must not call it before the area is built below.
        g.AcmaAlaniIsikProc = [this](TTas *t, uint8_t tur) { return alan->AcmaAlaniIsikProc(t, tur); };
        g.AcmaAlaniOkeyMouseDownMu = [this](float x, float yy) { return alan->AcmaAlaniOkeyMouseDownMu(x, yy); };
        g.YanaAtProc = [this](TTas *t) { yanaAtilan.push_back(t->id()); };
        // Built as an online table, so moves can be checked as packets in f.gonderilenler. Passing
        // saat makes the timed behaviour depend on advance() and not on real time.
        y = std::make_unique<TOkeyYonetici>(true, OT101, &f, &yuzey, &istakaResimleri, &zeminler, &buyuk, g, saat);
        TAcmaAlani::Islevler is;
        is.getBenimSeriActiCiftActi = [this] { return acti; };
        is.OyuncuyumVeSiraBendeFunc = [] { return true; };
        alan = std::make_unique<TAcmaAlani>(y.get(), &yuzey, OT101, &f, &buyuk, &kucuk, is, saat);
        TCekilecekVeAtilanTaslar *yer = y->CekilecekVeAtilanTaslar();
        yer->model().YerdekiCekilecekTaslaraEkle({2, 2}, false); // okey: black 3
        // Two tiles lie in the pile besides the indicator, so a top tile remains after one draw.
        // MasaCekme needs it to try a second take.
        yer->model().YerdekiCekilecekTaslaraEkle({9, 4}, false);
        yer->model().YerdekiCekilecekTaslaraEkle({10, 4}, true);
        // The widgets do not watch the model: tiles added to it get their screen objects only at
        // this refresh.
        yer->modeldenYenile(&buyuk);
        y->OyuncuIsemCiz();
        // Takes the area's size from the facade's screen size, so a test that changes f.W or f.H
        // must call it again.
        alan->WHAyarla(true);
        yuzey.show();
    }
    // The rack picks the free cell itself; a test that needs a given cell uses
    // BuSatirSutunaTasiKoy instead. No id is passed in, so callers read it from the returned tile.
    TTas *rafaKoy(TRakamRenk v)
    {
        auto *t = new TTas(&yuzey, TTIstaka, float(y->Istaka()->getTasH()), 0, 0, v.rakam, v.renk, false, &buyuk, 0);
        t->show();
        EXPECT_TRUE(y->Istaka()->BosYereTasEkle(t));
        return t;
    }
    // Centre of the tile in surface coordinates, cut to whole pixels. It is read from the current
    // position, so it has to be taken again after a tile moves.
    QPoint orta(const TTas *t) const
    {
        return QPoint(int(t->posX() + t->genislik() / 2), int(t->posY() + t->yukseklik() / 2));
    }
};

// The grid has 34 columns and 13 rows, so a 680 x 260 area gives cells of exactly 20 x 20 and the
// expected numbers can be worked out by hand.
TEST(AcmaAlaniGeometri, CellsInsetAndBorders)
{
    Masa m;
    m.alan->alanAyarla(100, 50, 680, 260);
    EXPECT_FLOAT_EQ(m.alan->getTW(), 20);
    EXPECT_FLOAT_EQ(m.alan->getTH(), 20);
    const float x14 = 100 + 13 * 20; // column 14 starts here
    // x is 358 here, 258 into the area: 258 / 20 is 12.9, which is column 13. With the last
    // argument true, the same point already counts as column 14, so a tile a little short of a
    // border goes to the next cell.
    EXPECT_EQ(m.alan->EkranToSatirSutun(x14 - 2, 55, false), (TSatirSutun{1, 13}));
    EXPECT_EQ(m.alan->EkranToSatirSutun(x14 - 2, 55, true), (TSatirSutun{1, 14}));
    // One pixel left of the area there is no cell, and the default TSatirSutun says so.
    EXPECT_EQ(m.alan->EkranToSatirSutun(99, 55, false), TSatirSutun{});
    // The right border maps to column 35: no cell for every user.
    EXPECT_EQ(m.alan->EkranToSatirSutun(780, 55, false).sutun, 35);
    // Row comes first, then column. Row 2, column 14 starts at 100 + 13 * 20 = 360 and 50 + 20 =
    // 70. With true the area's own offset is left out, giving 260 and 20.
    EXPECT_EQ(m.alan->SatirSutunToEkranTasXY(2, 14, false), (TNoktaSingle{x14, 70}));
    EXPECT_EQ(m.alan->SatirSutunToEkranTasXY(2, 14, true), (TNoktaSingle{260, 20}));
    // The far edges belong to the area: 100 + 680 = 780 and 50 + 260 = 310 are inside, and half a
    // pixel more is outside.
    EXPECT_TRUE(m.alan->AcmaAlaniIcindeMi(780, 310));
    EXPECT_FALSE(m.alan->AcmaAlaniIcindeMi(780.5f, 310));
}

// The places of the table a screen reader meets are pictures read by the place they are, each
// named once: the opening area, the four discard areas and the two slots of the middle.
TEST(AcmaAlaniGeometri, ThePlacesOfTheTableAreReadByWhatTheyAre)
{
    Masa m;
    TCekilecekVeAtilanTaslar *yer = m.y->CekilecekVeAtilanTaslar();
    const struct
    {
        QWidget *w;
        const char *ad;
    } yerler[] = {
        {m.alan.get(), "Açma alanı"},
        {yer->AtilanlarAlan(0), "Sizin attığınız taşlar"},
        {yer->AtilanlarAlan(1), "Karşınızdakinin attığı taşlar"},
        {yer->AtilanlarAlan(2), "Solunuzdakinin attığı taşlar"},
        {yer->AtilanlarAlan(3), "Sağınızdakinin attığı taşlar"},
        {yer->CekilenlerAlan(0), "Gösterge"},
        {yer->CekilenlerAlan(1), "Çekilecek taşlar"},
    };
    for (const auto &y : yerler) {
        ASSERT_TRUE(y.w) << y.ad;
        // Qt keeps the interface it returns, so the test must not delete it.
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(y.w);
        ASSERT_TRUE(i) << y.ad;
        EXPECT_EQ(i->role(), QAccessible::Graphic) << y.ad;
        // The names hold Turkish letters, so the literals are decoded as UTF-8 before the
        // comparison.
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(y.ad));
    }
}

TEST(AcmaAlaniGeometri, KeepsTheRatio)
{
    // Wide, nearly square and upright screens, so that both the width and the height get to limit
    // the area.
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1280, 720}, std::pair{800, 900}, std::pair{600, 800}}) {
        Masa m;
        m.f.W = w;
        m.f.H = h;
        // The constructor has already sized the area for the facade's default screen; without this
        // second call the new W and H would have no effect.
        m.alan->WHAyarla(true);
        const double oran = double(m.alan->width()) / m.alan->height();
        // The ratio is about 2.146. Width and height are whole pixels, so the quotient can only
        // come close to it.
        EXPECT_NEAR(oran, 1088.0 / 507.0, 0.02) << w << "x" << h;
        // Never wider than the screen less the top-left picture and the side strip.
        EXPECT_LE(m.alan->width(), w - 60 - 59 * 0.75 - 1 + 1) << w;
        // Centred on the full screen width, not on the space left by the side strip. One pixel of
        // slack covers the halving of an odd remainder.
        EXPECT_NEAR(m.alan->x(), (w - m.alan->width()) / 2.0, 1.0) << w;
    }
}

TEST(AcmaAlaniGeometri, GridPicture)
{
    // Draws straight into an image without a table, again with 20 pixel cells. The line after
    // column i is at x = i * 20 + 1.
    const QImage img = TAcmaAlani::DrawAreaGrid(680, 260);
    EXPECT_EQ(img.pixel(10, 10), 0xFF254909u);
    // The zone borders in light grey: between the run halves, after the run zone, between the
    // pair slots.
    for (int i : {13, 26, 28, 30, 32})
        EXPECT_EQ(img.pixel(i * 20 + 1, 100), 0xFFCBC9C9u) << i;
    // Nothing else is light: every other pixel stays a felt green.
    int acik = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool sinir = x == 13 * 20 + 1 || x == 26 * 20 + 1 || x == 28 * 20 + 1 || x == 30 * 20 + 1
                               || x == 32 * 20 + 1;
            // The condition groups as (not a border and grey above 140) ? 1 : 0. The border colour
            // has a grey value of 201 and the line green one of 62, so 140 separates them clearly.
            acik += !sinir && qGray(img.pixel(x, y)) > 140 ? 1 : 0;
        }
    EXPECT_EQ(acik, 0);
    // An ordinary column line and an ordinary row line share one green, while the picture's left
    // edge has a darker one of its own.
    EXPECT_EQ(img.pixel(5 * 20 + 1, 100), 0xFF2E5A0Au);
    EXPECT_EQ(img.pixel(100, 20 + 1), 0xFF2E5A0Au);
    EXPECT_EQ(img.pixel(0, 100), 0xFF234508u);
    // The picture is saved for looking at; no test compares against it.
    img.save(testOutputPath("acma_alani_izgara.png"));
}

// The area as the table shows it, at the table's own size (cells of a fractional width): the
// five zone borders are drawn light grey, the other column lines dark green.
TEST(AcmaAlaniGeometri, TheShownAreaDrawsTheZoneBordersLightGrey)
{
    Masa m;
    m.f.W = 1280;
    m.f.H = 720;
    m.alan->WHAyarla(true);
    // A fixed ARGB format lets the pixels be compared with the 0xFF... constants whatever format
    // the grab returns.
    const QImage img = m.alan->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Pixel positions are worked out from the widget's width, so the grab must have one image
    // pixel for each widget pixel.
    ASSERT_EQ(img.width(), m.alan->width());
    const double tw = double(img.width()) / 34;
    // A whole cell width would pass without testing lines that fall between pixels, so the test
    // stops if the chosen screen size ever gives one.
    ASSERT_NE(tw, std::floor(tw)) << "the width should not divide into whole cells";
    // Half the height is 6.5 of the 13 rows, the middle of row 7. The scan therefore stays clear
    // of the row lines, whose colour would disturb the counts.
    const int y = img.height() / 2 + 3;
    // The colours found on the line of column i (a pixel either side of where it falls).
    auto renkler = [&](int i) {
        // A set, because only the presence of a colour matters: count() gives 0 or 1 however many
        // pixels have it.
        std::set<QRgb> r;
        for (int x = int(std::floor(i * tw)); x <= int(std::ceil(i * tw)) + 2; ++x)
            r.insert(img.pixel(x, y));
        return r;
    };
    for (int i = 1; i <= 33; ++i) {
        const bool sinir = i == 13 || i == 26 || i == 28 || i == 30 || i == 32;
        const std::set<QRgb> r = renkler(i);
        EXPECT_EQ(r.count(0xFFCBC9C9u), sinir ? 1u : 0u) << "column line " << i;
        if (!sinir) {
            EXPECT_EQ(r.count(0xFF2E5A0Au), 1u) << "column line " << i;
        }
    }
    img.save(testOutputPath("acma_alani_gosterilen.png"));
}

TEST(AcmaAlaniIsik, HighlightAndTheDeadCorner)
{
    Masa m;
    m.alan->alanAyarla(100, 50, 680, 260);
    TTas *t = m.rafaKoy({7, 1});
    // The tile's corner decides the cell: 41 pixels into the area is column 3, and 1 pixel down is
    // row 1.
    t->SetPozisyon(100 + 2 * 20 + 1, 50 + 1, true);
    EXPECT_TRUE(m.alan->AcmaAlaniIsikProc(t, 1));
    EXPECT_TRUE(m.alan->isikGorunur(1));
    EXPECT_TRUE(m.alan->isikGorunur(2));
    // Light 2 marks the single cell and light 1 the whole group it belongs to. Both are in the
    // area's own coordinates and reach 2 pixels past the cells on each side. Column 3 starts at
    // 40, so its light starts at 38 and is 24 wide; the run half is 13 * 20 + 4 = 264 wide.
    EXPECT_EQ(m.alan->isikRect(2), QRect(40 - 2, -2, 24, 24));
    EXPECT_EQ(m.alan->isikRect(1), QRect(-2, -2, 13 * 20 + 4, 24));
    // The corner lies in column 30, the right half of the slot. The light must still cover both
    // columns, starting at 28 * 20 - 2 = 558.
    t->SetPozisyon(100 + 29 * 20 + 1, 50 + 4 * 20 + 1, true); // pair slot 29-30
    EXPECT_TRUE(m.alan->AcmaAlaniIsikProc(t, 1));
    EXPECT_EQ(m.alan->isikRect(1), QRect(28 * 20 - 2, 4 * 20 - 2, 44, 24));
    // Column and row of three cells in the lower right corner where no tile may go. The light that
    // the previous call left on must go out as well.
    for (auto [c, r] : {std::pair{31, 12}, std::pair{34, 13}, std::pair{32, 13}}) {
        t->SetPozisyon(100 + (c - 1) * 20 + 1, 50 + (r - 1) * 20 + 1, true);
        EXPECT_FALSE(m.alan->AcmaAlaniIsikProc(t, 1)) << c << "," << r;
        EXPECT_FALSE(m.alan->isikGorunur(1));
        // With a draw recorded and more tiles on the rack, mode 2 still refuses the corner.
        m.y->model().setYerdenCektim(true);
        m.rafaKoy({1, 1});
        EXPECT_FALSE(m.alan->AcmaAlaniIsikProc(t, 2));
    }
    // A null tile with mode 0 switches the lights off and still returns true.
    EXPECT_TRUE(m.alan->AcmaAlaniIsikProc(nullptr, 0));
    EXPECT_FALSE(m.alan->isikGorunur(2));
    t->OncekiKonumunaGit();
}

TEST(MasaSurukle, RackToAreaAndBack)
{
    Masa m;
    // The drag goes through real mouse events on the window, so it waits until the window is up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.yuzey));
    TTas *t = m.rafaKoy({7, 1});
    m.rafaKoy({1, 4});
    m.rafaKoy({2, 4});
    m.y->model().setYerdenCektim(true);
    // The tile leaves the rack at the drop, so from then on the test looks it up by id and no
    // longer uses t.
    const TileId id = t->id();
    // Where the tile's corner must end: a little inside cell (row 2, column 3).
    const TNoktaSingle hedef = m.alan->SatirSutunToEkranTasXY(2, 3, false);
    const QPoint bas = m.orta(t);
    // The tile moves by as much as the mouse does, so the distance is measured from its corner and
    // then added to the press point. The 2 extra pixels keep the corner inside the cell after
    // rounding down.
    const QPoint fark(int(hedef.X + 2 - t->posX()), int(hedef.Y + 2 - t->posY()));
    QTest::mousePress(&m.yuzey, Qt::LeftButton, {}, bas);
    ASSERT_TRUE(m.y->basili());
    ASSERT_EQ(m.y->TasinanTas(), t);
    QTest::mouseMove(&m.yuzey, bas + fark / 2);
    QTest::mouseMove(&m.yuzey, bas + fark);
    EXPECT_TRUE(m.alan->isikGorunur(2));
    QTest::mouseRelease(&m.yuzey, Qt::LeftButton, {}, bas + fark);
    EXPECT_FALSE(m.y->basili());
    EXPECT_EQ(m.y->TasinanTas(), nullptr);
    // The red 7 lies in column 7 of row 2, as a small area tile at its cell's corner.
    const OkeyTile *alanda = m.alan->model().TasVer(7, 2);
    ASSERT_NE(alanda, nullptr);
    EXPECT_EQ(alanda->id, id);
    TTas *v = m.alan->tasVer(7, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTuru(), TTAcmaAlani);
    EXPECT_TRUE(v->getAcmaIsikli());
    const TNoktaSingle kose = m.alan->SatirSutunToEkranTasXY(2, 7, false);
    EXPECT_FLOAT_EQ(v->posX(), kose.X);
    EXPECT_FLOAT_EQ(v->posY(), kose.Y);
    EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 2);
    EXPECT_EQ(m.y->Istaka()->tasById(id), nullptr);
    ASSERT_EQ(m.f.gonderilenler.size(), 1u);
    EXPECT_EQ(m.f.gonderilenler[0]->bytes(), (Bytes{144, 0, 1, 2, 7, 7, 1, 0}));
    EXPECT_FALSE(m.alan->isikGorunur(2));

    // Back: the take-back button returns it to a free cell of the rack.
    bool mesaj = false;
    // The take-back undoes the laying in the model, the area's tile objects and the rack together,
    // and sends a packet of its own.
    EXPECT_TRUE(m.alan->GeriAlProc(mesaj));
    EXPECT_EQ(m.alan->model().tasSayisi(), 0);
    EXPECT_EQ(m.alan->tasNesnesiSayisi(), 0);
    EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 3);
    TTas *geri = m.y->Istaka()->tasById(id);
    ASSERT_NE(geri, nullptr);
    EXPECT_EQ(geri->getTuru(), TTIstaka);
    // Which free cell the tile returns to is left open; the test asks the model and checks that
    // the screen position agrees with it.
    const TSatirSutun h = m.y->Istaka()->model().hucresiniBul(id);
    const TNoktaSingle p = m.y->Istaka()->SatirSutunToEkranTasXY(h.satir, h.sutun);
    EXPECT_FLOAT_EQ(geri->posX(), p.X);
    ASSERT_EQ(m.f.gonderilenler.size(), 2u);
    EXPECT_EQ(m.f.gonderilenler[1]->bytes(), Bytes{158});
    m.yuzey.grab().save(testOutputPath("masa_surukle.png"));
}

TEST(MasaSurukle, RefusedDropSnapsBackWithItsText)
{
    Masa m;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.yuzey));
    TTas *t = m.rafaKoy({7, 1});
    m.rafaKoy({1, 4});
    // The draw is recorded so that the refusal comes from the pairs rule alone, which the expected
    // text confirms.
    m.y->model().setYerdenCektim(true);
    m.acti = 2; // opened with pairs: the run zone is refused
    const float x0 = t->posX(), y0 = t->posY();
    const TNoktaSingle hedef = m.alan->SatirSutunToEkranTasXY(1, 3, false);
    const QPoint bas = m.orta(t);
    const QPoint fark(int(hedef.X + 2 - x0), int(hedef.Y + 2 - y0));
    QTest::mousePress(&m.yuzey, Qt::LeftButton, {}, bas);
    QTest::mouseMove(&m.yuzey, bas + fark);
    QTest::mouseRelease(&m.yuzey, Qt::LeftButton, {}, bas + fark);
    // A refused drop leaves no trace: the tile is back at its exact starting point and no packet
    // was sent.
    EXPECT_FLOAT_EQ(t->posX(), x0);
    EXPECT_FLOAT_EQ(t->posY(), y0);
    ASSERT_FALSE(m.f.balonlar.isEmpty());
    EXPECT_EQ(m.f.balonlar.last(), OkeyMessageText(46, 1));
    EXPECT_EQ(m.f.sureler.back(), 5000);
    EXPECT_TRUE(m.f.gonderilenler.empty());
}

TEST(MasaBasma, LaidOkeyOfAnEarlierTurn)
{
    Masa m;
    m.y->model().setYerdenCektim(true);
    // Column 4, row 1, holding {3, 2}, the okey under the fixture's indicator. It is not added to
    // the tiles opened this turn, as the balloon test does with its own.
    m.alan->model().AcmaAlaniTasiOlustur(false, 4, 1, {3, 2}, true);
    m.alan->senkronla();
    const TNoktaSingle p = m.alan->SatirSutunToEkranTasXY(1, 4, false);
    // The press enters at the manager, which has the AcmaAlaniOkeyMouseDownMu callback to ask the
    // area about the point. No drag may start from it.
    m.y->RackMouseDown(p.X + 3, p.Y + 3);
    EXPECT_FALSE(m.y->basili());
    ASSERT_EQ(m.f.balonlar.size(), 1);
    EXPECT_EQ(m.f.balonlar[0], OkeyMessageText(28, 1));
    EXPECT_EQ(m.f.sureler[0], 4000);
    m.y->RackMouseUp(p.X + 3, p.Y + 3);
}

TEST(MasaCiftTiklama, DiscardsTheTile)
{
    // The two sides of the double tap's time limit. The presses are 780 ms apart in the first run
    // and 782 ms in the second, and only the first counts as a double tap.
    for (int adim : {390, 391}) {
        Masa m;
        // Fills numbers 1 to 13 of colour 1, then 1 to 9 of colour 2. With 22 tiles the discard
        // goes through although no draw was recorded; with 21 it is refused, as MasaAtma shows.
        for (int i = 0; i < 22; ++i)
            m.rafaKoy({uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
        // On the rack the row comes first and counts from 1, while columns count from 0. The
        // area's columns start at 1.
        TTas *t = m.y->Istaka()->TasVer(1, 0);
        const QPoint p = m.orta(t);
        m.y->RackMouseDown(p.x(), p.y());
        m.saat.advance(adim);
        m.y->RackMouseUp(p.x(), p.y());
        m.saat.advance(adim);
        m.y->RackMouseDown(p.x(), p.y());
        m.saat.advance(adim);
        m.y->RackMouseUp(p.x(), p.y());
        if (adim == 390) {
            ASSERT_EQ(m.yanaAtilan.size(), 1u);
            EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 21);
            EXPECT_EQ(m.y->CekilecekVeAtilanTaslar()->model().atilanlar(0).size(), 1u);
        } else {
            EXPECT_TRUE(m.yanaAtilan.empty());
            EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 22);
            // Two separate taps leave the tile in its own cell.
            EXPECT_FLOAT_EQ(t->posX(), m.y->Istaka()->SatirSutunToEkranTasXY(1, 0).X);
        }
    }
}

} // namespace

namespace {

// Drags a tile by its centre so that its centre ends at (x, y).
void surukle(Masa &m, TTas *t, QPoint hedefOrta)
{
    const QPoint bas = m.orta(t);
    QTest::mousePress(&m.yuzey, Qt::LeftButton, {}, bas);
    // The stop halfway gives the manager a move during the drag and not just a jump to the end.
    QTest::mouseMove(&m.yuzey, (bas + hedefOrta) / 2);
    QTest::mouseMove(&m.yuzey, hedefOrta);
    QTest::mouseRelease(&m.yuzey, Qt::LeftButton, {}, hedefOrta);
}

TEST(MasaCekme, FromTheDrawPileAndFromTheLeft)
{
    for (bool soldan : {false, true}) {
        Masa m;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.yuzey));
        // 21 tiles is the hand before a draw, so a successful take makes 22.
        for (int i = 0; i < 21; ++i)
            m.rafaKoy({uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
        TCekilecekVeAtilanTaslar *yer = m.y->CekilecekVeAtilanTaslar();
        TTas *t = nullptr;
        if (soldan) {
            // Seat 2 is the left neighbour, whose top discard may be taken.
            yer->model().OlusturAtilanTaslaraEkle(2, {3, 2}); // the okey, discarded by seat 2
            yer->modeldenYenile(&m.buyuk);
            t = yer->SolundakiAtilanTasiVer(0);
        } else {
            // The model knows which tile is on top, and tasById finds the screen object for it.
            t = yer->tasById(yer->model().cekilecekUstTas()->id);
        }
        ASSERT_NE(t, nullptr);
        const TileId id = t->id();
        const TNoktaSingle hucre = m.y->Istaka()->SatirSutunToEkranTasXY(2, 10);
        // The drag helper aims the tile's centre, so the target is the centre of the cell and not
        // its corner.
        surukle(m, t, QPoint(int(hucre.X + m.y->Istaka()->getTasW() / 2), int(hucre.Y + m.y->Istaka()->getTasH() / 2)));
        EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 22) << soldan;
        EXPECT_EQ(m.y->Istaka()->model().hucresiniBul(id), (TSatirSutun{2, 10})) << soldan;
        ASSERT_EQ(m.f.gonderilenler.size(), 1u);
        EXPECT_EQ(m.f.gonderilenler[0]->bytes(), Bytes{uint8_t(soldan ? 25 : 23)});
        // Exactly one of the two flags is set, and it tells later rules where the tile came from.
        EXPECT_EQ(m.y->model().getYandanCektim(), soldan);
        EXPECT_EQ(m.y->model().getYerdenCektim(), !soldan);
        EXPECT_EQ(t->getTuru(), TTIstaka);
        if (soldan) {
            EXPECT_TRUE(t->model().ters); // the okey shows face down on the rack
            EXPECT_EQ(m.y->getSoldanAlinan(), (TRakamRenk{3, 2}));
        }
        // A second take in the same turn is refused: the press does not pick it up.
        TTas *ikinci = yer->tasById(yer->model().cekilecekUstTas()->id);
        // The press is tried on the tile now on top of the pile, whichever source the first take
        // used.
        QTest::mousePress(&m.yuzey, Qt::LeftButton, {}, m.orta(ikinci));
        EXPECT_FALSE(m.y->basili());
        QTest::mouseRelease(&m.yuzey, Qt::LeftButton, {}, m.orta(ikinci));
    }
}

TEST(MasaAtma, NotDrawnSnapsBackWithText8)
{
    Masa m;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.yuzey));
    for (int i = 0; i < 21; ++i)
        m.rafaKoy({uint8_t(i % 13 + 1), uint8_t(i / 13 + 1)});
    // Any rack tile would do; its starting x is kept to prove that it snaps back.
    TTas *t = m.y->Istaka()->TasVer(1, 3);
    const float x0 = t->posX();
    const QWidget *a = m.y->CekilecekVeAtilanTaslar()->AtilanlarAlan(0);
    // geometry() is in the parent's coordinates, which the drag uses as surface coordinates.
    surukle(m, t, a->geometry().center());
    EXPECT_FLOAT_EQ(t->posX(), x0);
    EXPECT_TRUE(m.yanaAtilan.empty());
    ASSERT_FALSE(m.f.balonlar.isEmpty());
    EXPECT_EQ(m.f.balonlar.last(), QStringLiteral("Taş çekmemişsiniz!"));
    EXPECT_EQ(m.f.sureler.back(), 2500);
    // After drawing the same drop discards.
    m.y->model().setYerdenCektim(true);
    // The refused tile is back in its cell, so the same pointer can be dragged again, and surukle
    // takes its centre afresh.
    surukle(m, t, a->geometry().center());
    ASSERT_EQ(m.yanaAtilan.size(), 1u);
    EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 20);
}

TEST(MasaSurukle, LeavingTheFrameDropsTheTileWhereItIs)
{
    Masa m;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.yuzey));
    m.rafaKoy({5, 1});
    TTas *t = m.rafaKoy({6, 1});
    const QPoint bas = m.orta(t);
    const TNoktaSingle hucre = m.y->Istaka()->SatirSutunToEkranTasXY(2, 8);
    const QPoint fark(int(hucre.X - t->posX()) + 3, int(hucre.Y - t->posY()) + 3);
    m.y->RackMouseDown(bas.x(), bas.y());
    m.y->RackMouseMove(bas.x() + fark.x(), bas.y() + fark.y());
    // No release follows. Leaving ends the drag as a release at the last moved position would, so
    // the tile lands in the cell under it.
    m.y->RackMouseLeave();
    EXPECT_FALSE(m.y->basili());
    EXPECT_EQ(m.y->Istaka()->model().hucresiniBul(t->id()), (TSatirSutun{2, 8}));
}

TEST(AcmaAlaniBalon, TotalBalloon)
{
    Masa m;
    // The balloon's total is over the tiles registered as opened this turn, so each new tile is
    // also added by its id: 1 + 2 + 3 = 6.
    m.alan->model().OTurAcilanlaraEkle(m.alan->model().AcmaAlaniTasiOlustur(true, 1, 1, {1, 1}, false)->id);
    m.alan->model().OTurAcilanlaraEkle(m.alan->model().AcmaAlaniTasiOlustur(true, 2, 1, {2, 1}, false)->id);
    m.alan->model().OTurAcilanlaraEkle(m.alan->model().AcmaAlaniTasiOlustur(true, 3, 1, {3, 1}, false)->id);
    m.alan->senkronla();
    // The total is returned in both modes. The argument only decides whether a total below the
    // opening limit keeps the balloon hidden.
    EXPECT_EQ(m.alan->KacActiBalonundaGoster(true), 6);
    EXPECT_FALSE(m.alan->kacActiGorunur()); // below the limit with the limit check
    EXPECT_EQ(m.alan->KacActiBalonundaGoster(false), 6);
    EXPECT_TRUE(m.alan->kacActiGorunur());
    EXPECT_EQ(m.alan->kacActiMetni(), QStringLiteral("6"));
    // The time runs from the call that showed the balloon: still visible at 2999 ms, gone at 3000.
    m.saat.advance(2999);
    EXPECT_TRUE(m.alan->kacActiGorunur());
    m.saat.advance(1);
    EXPECT_FALSE(m.alan->kacActiGorunur()); // shown for 3000 ms
    EXPECT_EQ(m.alan->tasNesnesiSayisi(), 3);
    // The lights go out in the model (as the table's model switches them off); the area follows.
    EXPECT_TRUE(m.alan->tasVer(1, 1)->getAcmaIsikli());
    m.alan->model().IsikliOlanTaslariSondur();
    m.alan->senkronla();
    EXPECT_FALSE(m.alan->tasVer(1, 1)->getAcmaIsikli());
    m.alan->AlaniTemizle();
    EXPECT_EQ(m.alan->tasNesnesiSayisi(), 0);
}

} // namespace

namespace {

// Taps the same fixed point twice with 100 ms steps, well within the limit tested above. The point
// is passed by value, so a tile that moves does not shift the second tap.
void ciftTikla(Masa &m, QPoint p)
{
    for (int i = 0; i < 2; ++i) {
        m.y->RackMouseDown(p.x(), p.y());
        m.saat.advance(100);
        m.y->RackMouseUp(p.x(), p.y());
        m.saat.advance(100);
    }
}

TEST(MasaCiftTiklama, TakesTheLeftTileIntoAFreeStretch)
{
    for (bool yerVar : {true, false}) {
        Masa m;
        const int n = m.y->Istaka()->model().hucreSayisi();
        // Without room: every other cell of both rows holds a tile, so no free cell has free
        // neighbours.
        const int adim = yerVar ? 3 : 2;
        // Counts over both rows together, so the limit of 21 holds for the whole rack and not for
        // each row.
        int adet = 0;
        for (int s = 1; s <= 2; ++s)
            for (int c = 0; c < n && adet < 21; c += adim, ++adet) {
                auto *t = new TTas(&m.yuzey, TTIstaka, float(m.y->Istaka()->getTasH()), 0, 0, uint8_t(c % 13 + 1),
                                   uint8_t(s), false, &m.buyuk, 0);
                // Places each tile in an exact cell, since the pattern of gaps is what the test
                // depends on.
                m.y->Istaka()->BuSatirSutunaTasiKoy(s, c, t);
            }
        const int once = m.y->Istaka()->TasSayisiVer();
        TCekilecekVeAtilanTaslar *yer = m.y->CekilecekVeAtilanTaslar();
        yer->model().OlusturAtilanTaslaraEkle(2, {8, 3});
        yer->modeldenYenile(&m.buyuk);
        TTas *sol = yer->SolundakiAtilanTasiVer(0);
        ASSERT_NE(sol, nullptr);
        // Kept before the taps, because the tile is then looked for on the rack by id.
        const TileId id = sol->id();
        ciftTikla(m, m.orta(sol));
        if (yerVar) {
            EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), once + 1);
            const TSatirSutun h = m.y->Istaka()->model().hucresiniBul(id);
            ASSERT_TRUE(h.gecerli());
            const IstakaModel &r = m.y->Istaka()->model();
            // A missing neighbour at either end of the row counts as free. The column test comes
            // first, so TasVer is not asked for a cell outside the row.
            EXPECT_TRUE(h.sutun == 0 || !r.TasVer(h.satir, h.sutun - 1));
            EXPECT_TRUE(h.sutun == n - 1 || !r.TasVer(h.satir, h.sutun + 1));
            EXPECT_TRUE(m.y->model().getYandanCektim());
            ASSERT_EQ(m.f.gonderilenler.size(), 1u);
            EXPECT_EQ(m.f.gonderilenler[0]->bytes(), Bytes{25});
        } else {
            EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), once);
            EXPECT_FALSE(m.y->model().getYandanCektim());
            EXPECT_TRUE(m.f.gonderilenler.empty());
            // With no room nothing changes: the same tile object still lies on the left pile, and
            // neither flag nor packet shows a take.
            EXPECT_EQ(yer->SolundakiAtilanTasiVer(0), sol);
        }
    }
}

TEST(MasaBosluk, PressOnAnEmptyCellShowsTheHighlight)
{
    Masa m;
    m.rafaKoy({5, 1});
    m.rafaKoy({6, 1});
    const TNoktaSingle p = m.y->Istaka()->SatirSutunToEkranTasXY(1, 5);
    const float tw = float(m.y->Istaka()->getTasW()), th = float(m.y->Istaka()->getTasH());
    // Presses the centre of the cell, half a tile in from its corner. The manager remembers the
    // empty cell but starts no drag.
    m.y->RackMouseDown(p.X + tw / 2, p.Y + th / 2);
    EXPECT_FALSE(m.y->basili());
    EXPECT_EQ(m.y->boslugaBastim(), (TSatirSutun{1, 5}));
    EXPECT_TRUE(m.y->highlightGorunur());
    // Leaving the cell forgets it.
    m.y->RackMouseMove(p.X + tw * 3, p.Y + th / 2);
    EXPECT_FALSE(m.y->highlightGorunur());
    // The default TSatirSutun means that no empty cell is being pressed.
    EXPECT_EQ(m.y->boslugaBastim(), TSatirSutun{});
    m.y->RackMouseUp(p.X + tw * 3, p.Y + th / 2);
}

} // namespace

namespace {

// Under the 51 rules the area has its own plaque of the opening target: 51 before anybody
// opened, then the previous opener's total; it stands right of the upper left discard area,
// its bottom on the area's top. The 101 area has none.
TEST(AcmaAlani51, LimitPlaqueShowsTheOpeningTarget)
{
    YoneticiZemini<> z;
    // Binds the base's members by position, so the names must match their number and order in
    // YoneticiZemini. The references stay valid as long as z does.
    auto &[f, saat, yuzey, buyuk, kucuk, istakaResimleri, zeminler] = z;
    TOkeyYonetici y(true, OT51, &f, &yuzey, &istakaResimleri, &zeminler, &buyuk, {}, saat);
    TAcmaAlani alan(&y, &yuzey, OT51, &f, &buyuk, &kucuk, {}, saat);
    y.OyuncuIsemCiz();
    alan.WHAyarla(true);
    yuzey.show();
    TIstakaDegerGosterici *g = alan.limitGosterici();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    // The plaque pads the number to three digits.
    EXPECT_EQ(g->gosterilen(), QStringLiteral("051"));
    const QRect sol = y.CekilecekVeAtilanTaslar()->AtilanlarAlan(1)->geometry();
    // The gap is 2 units scaled by the facade's horizontal factor; one pixel of slack allows for
    // rounding.
    EXPECT_NEAR(g->x(), sol.x() + sol.width() + 2 * f.XCarpanVer(), 1.0);
    EXPECT_NEAR(g->y() + g->height(), alan.y(), 1.0);

    alan.model().SetSeriAcmaLimit(64);
    // The plaque reads the limit from the model only when the area is synchronised, so each change
    // of the limit needs this call.
    alan.senkronla();
    EXPECT_EQ(g->gosterilen(), QStringLiteral("064"));
    alan.model().SeriAcmaLimitiniSifirla();
    alan.senkronla();
    EXPECT_EQ(g->gosterilen(), QStringLiteral("051"));

    // A second manager and area share the surface with the first pair. The missing plaque can be
    // checked right after construction, with no layout.
    TOkeyYonetici y101(true, OT101, &f, &yuzey, &istakaResimleri, &zeminler, &buyuk, {}, saat);
    TAcmaAlani alan101(&y101, &yuzey, OT101, &f, &buyuk, &kucuk, {}, saat);
    EXPECT_EQ(alan101.limitGosterici(), nullptr);
}

} // namespace
