// Okey pieces: a rack with groups over the piles and the value display, and the special pictures
// of the 101 table (its buttons normal and pressed, the opening marks, the score icon), the
// opening area's grid.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/TestMasa.h"

#include "okey/AcmaAlani.h"
#include "okey/IstakaDegerGosterici.h"
#include "okey/OzelResimler.h"

#include <QPainter>
#include <QPixmap>

namespace screenshots {

// A rack with a few groups, the piles with an indicator and the value display.
QImage renderOkeyRack(const ShotContext &ctx)
{
    Masa m;
    m.yuzey.setAutoFillBackground(true);
    QPalette pal = m.yuzey.palette();
    pal.setColor(QPalette::Window, QColor(0x1F, 0x6B, 0x3A));
    m.yuzey.setPalette(pal);

    // Draw pile: indicator 6 blue (the okey is 7 blue) and 20 face-down tiles.
    m.yer->YerdekiCekilecekTaslaraEkle(6, 3, false, &m.resimler);
    for (int i = 0; i < 20; ++i)
        m.yer->YerdekiCekilecekTaslaraEkle(uint8_t(i % 13 + 1), uint8_t(i % 4 + 1), i == 19, &m.resimler);
    // Discards of the four seats.
    m.yer->OlusturAtilanTaslaraEkle(0, 9, 2, &m.resimler);
    m.yer->OlusturAtilanTaslaraEkle(1, 4, 1, &m.resimler);
    m.yer->OlusturAtilanTaslaraEkle(1, 11, 3, &m.resimler);
    m.yer->OlusturAtilanTaslaraEkle(2, 2, 4, &m.resimler);
    m.yer->OlusturAtilanTaslaraEkle(2, 12, 1, &m.resimler);
    m.yer->OlusturAtilanTaslaraEkle(3, 13, 1, &m.resimler);

    // Rack groups: a run with the okey in it, a set, a run 11-12-13; a run, a pair, a tile
    // that fits a laid meld (warning ground), the false joker, a face-up okey shown by value.
    const auto koy = [&](int s, int c, TRakamRenk v) {
        TTas *t = m.rafTasi(v);
        m.istaka->BuSatirSutunaTasiKoy(s, c, t);
        return t;
    };
    koy(1, 0, {5, 1});
    koy(1, 1, {6, 1});
    koy(1, 2, {7, 3});
    koy(1, 3, {8, 1});
    koy(1, 5, {9, 2});
    koy(1, 6, {9, 3});
    koy(1, 7, {9, 4});
    koy(1, 9, {11, 4});
    koy(1, 10, {12, 4});
    koy(1, 11, {13, 4});
    koy(2, 0, {1, 2});
    koy(2, 1, {2, 2});
    koy(2, 2, {3, 2});
    koy(2, 4, {10, 1});
    koy(2, 5, {10, 1});
    koy(2, 7, {3, 3})->setIsler(true);
    koy(2, 9, {0, 0});
    koy(2, 11, {4, 3});
    koy(2, 12, {5, 3});
    koy(2, 13, {6, 3});
    m.istaka->OkeyVarsaTersCevir();

    // A few small tiles as the opening area shows them, one lit.
    TTasResimler kucuk(&m.f, true);
    std::vector<std::unique_ptr<TTas>> serili;
    const int y0 = 300;
    int x0 = 330;
    for (TRakamRenk v : {TRakamRenk{5, 2}, TRakamRenk{6, 2}, TRakamRenk{7, 2}, TRakamRenk{0, 0}, TRakamRenk{1, 4}}) {
        serili.push_back(std::make_unique<TTas>(&m.yuzey, TTAcmaAlani, 39, float(x0), float(y0), v.rakam, v.renk,
                                                false, &kucuk, 0));
        x0 += 33;
    }
    serili.back()->setAcmaIsikli(true);

    // The value plaque over the rack's left end; the discard frame for the player.
    TIstakaDegerGosterici deger(&m.yuzey, &m.f, 0.75f);
    deger.SetPozisyon(m.istaka->geometri().X + m.istaka->geometri().solsagW,
                      m.istaka->geometri().Y - deger.yukseklik() - 4);
    deger.RakamYaz(101);
    m.yer->cektimMi = [] { return true; };
    m.yer->HedefIsikRecAyarla(0);

    ctx.gezin(&m.yuzey);
    return m.yuzey.grab().toImage();
}

// The opening area's grid: run halves and pair slots on the felt.
QImage renderAcmaAlaniIzgara(const ShotContext &ctx)
{
    ctx.widgetYok();
    return TAcmaAlani::DrawAreaGrid(680, 260);
}

// The six buttons normal and pressed, the two marks and the score icon, at their design size and
// at twice that, on the table's felt.
QImage renderOkeyOzelResimler(const ShotContext &ctx)
{
    ctx.widgetYok();
    FakeOkeyFacade f;
    const T101_51_OzelResimler r(&f);
    const OkeyResim puan(&f, QStringLiteral("puandurumu"));
    QImage sayfa(QSize(8 + 2 * (6 * 68 + 32 + 6 + 22 + 6 + 40) + 16, 8 + 3 * 2 * (35 + 8) + 8), QImage::Format_ARGB32);
    sayfa.fill(QColor(0x1F, 0x6B, 0x3A));
    QPainter p(&sayfa);
    int y = 8;
    for (int olcek : {1, 2}) {
        for (int d = 1; d <= 2; ++d) {
            int x = 8;
            for (int n = 1; n <= 6; ++n) {
                const QImage b = r.buton(n, d).ciz(QSize(60 * olcek, 35 * olcek));
                if (b.isNull())
                    return {}; // a missing button is a missing picture
                p.drawImage(x, y, b);
                x += (60 + 8) * olcek;
            }
            if (d == 1) {
                const QImage s = r.seriActi.ciz(QSize(32 * olcek, qRound(16.66 * olcek)));
                const QImage c = r.ciftActi.ciz(QSize(qRound(21.33 * olcek), qRound(16.66 * olcek)));
                const QImage u = puan.ciz(QSize(40 * olcek, 43 * olcek));
                if (s.isNull() || c.isNull() || u.isNull())
                    return {};
                p.drawImage(x, y, s);
                p.drawImage(x + s.width() + 6 * olcek, y, c);
                p.drawImage(x + s.width() + c.width() + 12 * olcek, y, u);
            }
            y += (35 + 8) * olcek;
        }
    }
    p.end();
    return sayfa;
}

} // namespace screenshots
