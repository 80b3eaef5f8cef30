/*
 * Draws a named picture with QPainter on a grid of 24 by 24 units, so one set of coordinates
 * serves any size. The name picks a branch; each branch starts from the shared blue pen and
 * replaces pen or brush where its shape needs it.
 */
#include "room/OdaIkonlari.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const QColor kMavi(0x23, 0x62, 0x82);
const QColor kAcikMavi(0x36, 0xB8, 0xE8);
} // namespace

QImage OdaIkonu(const QString &ad, int boyut)
{
    // Sizes below 4, zero and negative ones included, become 4, so the image is never null for
    // lack of size.
    const int s = std::max(4, boyut);
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the fill also provides the empty result for an unknown
    // name.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One grid unit in pixels: at size 48 u is 2, and the door of "exit" lands at 8, 8 with 20 by
    // 32 pixels.
    const double u = s / 24.0;
    QPen kalem(kMavi, 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    if (ad == QLatin1String("exit")) {
        p.drawRoundedRect(QRectF(4 * u, 4 * u, 10 * u, 16 * u), 1.5 * u, 1.5 * u);
        p.drawLine(QPointF(10 * u, 12 * u), QPointF(21 * u, 12 * u));
        p.drawLine(QPointF(17 * u, 8 * u), QPointF(21 * u, 12 * u));
        p.drawLine(QPointF(17 * u, 16 * u), QPointF(21 * u, 12 * u));
    } else if (ad == QLatin1String("kisiler")) {
        p.setBrush(kMavi);
        p.drawEllipse(QPointF(9 * u, 8 * u), 3.2 * u, 3.2 * u);
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse: shoulders from y 13 to 19 on the grid.
        p.drawChord(QRectF(3 * u, 13 * u, 12 * u, 12 * u), 0, 180 * 16);
        p.setBrush(kAcikMavi);
        p.setPen(QPen(kAcikMavi, 2 * u));
        p.drawEllipse(QPointF(17 * u, 9 * u), 2.6 * u, 2.6 * u);
        p.drawChord(QRectF(12.5 * u, 14 * u, 9 * u, 9 * u), 0, 180 * 16);
    } else if (ad == QLatin1String("menu")) {
        // The bars lie at y 7, 12 and 17, centred on the grid.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(5 * u, (7 + 5 * i) * u), QPointF(19 * u, (7 + 5 * i) * u));
    } else if (ad == QLatin1String("yildiz")) {
        QPainterPath yol;
        // Ten points 36 degrees apart, starting straight up at -90 degrees, alternate between
        // radius 10 and 4.2 and so give five tips.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0 ? 10 : 4.2) * u;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF q(12 * u + r * std::cos(a), 12.5 * u + r * std::sin(a));
            i == 0 ? yol.moveTo(q) : yol.lineTo(q);
        }
        yol.closeSubpath();
        p.setPen(QPen(QColor(0xC0, 0x90, 0x10), 1 * u));
        p.setBrush(QColor(0xFF, 0xC0, 0x38));
        p.drawPath(yol);
    } else if (ad == QLatin1String("kelvoz")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMavi);
        p.drawRoundedRect(QRectF(1 * u, 5 * u, 22 * u, 14 * u), 4 * u, 4 * u);
        // The badge was filled without an outline; text needs a pen again or it would not show.
        p.setPen(QColor(Qt::white));
        QFont f = p.font();
        // Qt accepts only pixel sizes above zero, and a small picture would round down towards it.
        f.setPixelSize(std::max(4, int(9 * u)));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(1 * u, 5 * u, 22 * u, 14 * u), Qt::AlignCenter, QStringLiteral("101"));
    } else if (ad == QLatin1String("gonder")) {
        QPainterPath yol;
        yol.moveTo(3 * u, 4 * u);
        yol.lineTo(21 * u, 12 * u);
        yol.lineTo(3 * u, 20 * u);
        yol.lineTo(6 * u, 12 * u);
        yol.closeSubpath();
        p.setBrush(kAcikMavi);
        p.drawPath(yol);
    } else if (ad == QLatin1String("cbc_sozlesme") || ad == QLatin1String("cbu_sozlesme")) {
        const bool acik = ad.startsWith(QLatin1String("cbc"));
        p.setPen(QPen(kMavi, 1.6 * u));
        p.setBrush(acik ? kAcikMavi : QColor(Qt::white));
        p.drawRoundedRect(QRectF(3 * u, 3 * u, 18 * u, 18 * u), 3 * u, 3 * u);
        if (acik) {
            p.setPen(QPen(Qt::white, 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(7 * u, 12 * u), QPointF(10.5 * u, 16 * u), QPointF(17 * u, 8 * u)}));
        }
    } else if (ad.startsWith(QLatin1String("ikon"))) {
        // Text that is not a number gives 0. The hue turns 47 degrees per number and wraps: icon
        // 10 gives 470 % 360 = 110.
        const int n = ad.mid(4).toInt();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((n * 47) % 360, 120, 200));
        p.drawEllipse(QRectF(1 * u, 1 * u, 22 * u, 22 * u));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(12 * u, 9.5 * u), 4 * u, 4 * u);
        p.drawChord(QRectF(5 * u, 14 * u, 14 * u, 14 * u), 0, 180 * 16);
    }
    // Painting ends before the image is handed out, so no painter is still active on it.
    p.end();
    return img;
}
