// Okey pieces: a rack with groups over the piles and the value display, and the special pictures
// of the 101 table (its buttons normal and pressed, the opening marks, the score icon), the
// opening area's grid.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/RafSahnesi.h"

#include "okey/AcmaAlani.h"
#include "okey/OzelResimler.h"

#include <QPainter>
#include <QPixmap>

namespace screenshots {

// A rack with a few groups, the piles with an indicator and the value display.
QImage renderOkeyRack(const ShotContext &ctx)
{
    RafSahnesi sahne;
    ctx.gezin(&sahne.m.yuzey);
    return sahne.m.yuzey.grab().toImage();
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
