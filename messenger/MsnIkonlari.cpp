/*
 * Draws the messenger's icons in code at the requested pixel size, so no image files are needed.
 * Every coordinate is a fraction of the side length, which keeps the shapes alike at any size. A
 * state number becomes a name in DurumIkonAdi, and Ikon turns a name into a transparent square
 * image with the shape on it. Nothing is cached: each call paints a new image.
 */
#include "messenger/MsnIkonlari.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace MsnIkonlari {

QStringList Adlar()
{
    // Ikon refuses a name that is absent here, so a new icon needs an entry in this list as well
    // as a drawing branch.
    return {QStringLiteral("msnasagi"),  QStringLiteral("msnsaga"),   QStringLiteral("msnasagi2"),
            QStringLiteral("msnsaga2"),  QStringLiteral("msnmenu"),   QStringLiteral("msnyildiz"),
            QStringLiteral("msnkapat"),  QStringLiteral("msngonder"), QStringLiteral("msncolor_p"),
            QStringLiteral("msnonline"), QStringLiteral("msnoffline"), QStringLiteral("msnout"),
            QStringLiteral("msnbusy"),   QStringLiteral("msnnomsg"),  QStringLiteral("rb0"),
            QStringLiteral("rb1"),       QStringLiteral("cb0"),       QStringLiteral("cb1")};
}

QString DurumIkonAdi(uint8_t durum)
{
    switch (durum) {
    case 1: return QStringLiteral("msnonline");
    case 2: return QStringLiteral("msnoffline");
    case 3: return QStringLiteral("msnout");
    case 4: return QStringLiteral("msnbusy");
    case 5: return QStringLiteral("msnnomsg");
    // An unknown state gets an empty name, for which Ikon returns a null image.
    default: return {};
    }
}

namespace {

void ok(QPainter &p, double s, bool asagi, const QColor &renk)
{
    // A filled triangle pointing down or to the right. At size 20 the downward one has its upper
    // corners at (4, 7) and (16, 7) and its tip at (10, 14.4).
    QPainterPath yol;
    if (asagi) {
        yol.moveTo(0.2 * s, 0.35 * s);
        yol.lineTo(0.8 * s, 0.35 * s);
        yol.lineTo(0.5 * s, 0.72 * s);
    } else {
        yol.moveTo(0.35 * s, 0.2 * s);
        yol.lineTo(0.35 * s, 0.8 * s);
        yol.lineTo(0.72 * s, 0.5 * s);
    }
    yol.closeSubpath();
    p.fillPath(yol, renk);
}

void daire(QPainter &p, double s, const QColor &ic)
{
    // The pen is centred on the ellipse's edge, so half its width falls outside. At size 50 the
    // ellipse runs from 5 to 45 and the 4 wide ring reaches out to 3, still inside the image.
    p.setPen(QPen(ic.darker(140), s * 0.08));
    p.setBrush(ic);
    p.drawEllipse(QRectF(0.1 * s, 0.1 * s, 0.8 * s, 0.8 * s));
}

} // namespace

QImage Ikon(const QString &ad, int boyut)
{
    // Both checks come before the image is made: a size below 1 would give a null image that
    // cannot be painted on, and an unknown name would match no branch and yield an empty square.
    if (boyut < 1 || !Adlar().contains(ad))
        return {};
    QImage img(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this the area around the shape would show
    // noise.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = boyut;
    if (ad == QLatin1String("msnasagi") || ad == QLatin1String("msnsaga"))
        ok(p, s, ad == QLatin1String("msnasagi"), QColor(0x2B, 0x57, 0x9A));
    else if (ad == QLatin1String("msnasagi2") || ad == QLatin1String("msnsaga2"))
        ok(p, s, ad == QLatin1String("msnasagi2"), QColor(0x67, 0x39, 0x18));
    else if (ad == QLatin1String("msnmenu")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x55, 0x55, 0x55));
        // Three dots one above the other, centred at 0.25, 0.5 and 0.75 of the height.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(0.5 * s, (0.25 + 0.25 * i) * s), 0.08 * s, 0.08 * s);
    } else if (ad == QLatin1String("msnyildiz")) {
        QPainterPath yol;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, starting straight up because y grows downwards. Even
            // corners lie on the outer radius and odd ones on the inner: corner 0 is at (0.5,
            // 0.04) and corner 1 at about (0.62, 0.36), as fractions of the side. The centre sits
            // slightly low, at 0.52, since the star reaches further up than down.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2 ? 0.2 : 0.48) * s;
            const QPointF n(0.5 * s + r * std::cos(a), 0.52 * s + r * std::sin(a));
            i == 0 ? yol.moveTo(n) : yol.lineTo(n);
        }
        yol.closeSubpath();
        p.fillPath(yol, QColor(0xF5, 0xB8, 0x00));
    } else if (ad == QLatin1String("msnkapat")) {
        // The round caps add half the pen width, 0.06 of the side, beyond each end of the cross.
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.12 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.25 * s, 0.25 * s), QPointF(0.75 * s, 0.75 * s));
        p.drawLine(QPointF(0.75 * s, 0.25 * s), QPointF(0.25 * s, 0.75 * s));
    } else if (ad == QLatin1String("msngonder")) {
        QPainterPath yol;
        yol.moveTo(0.15 * s, 0.2 * s);
        yol.lineTo(0.85 * s, 0.5 * s);
        yol.lineTo(0.15 * s, 0.8 * s);
        // This corner is pulled in from the left edge and cuts the notch that makes the triangle a
        // paper plane.
        yol.lineTo(0.28 * s, 0.5 * s);
        yol.closeSubpath();
        p.fillPath(yol, QColor(0x36, 0xB8, 0xE8));
    } else if (ad == QLatin1String("msncolor_p")) {
        const QColor r[4] = {Qt::red, QColor(0xF5, 0xB8, 0), QColor(0x2E, 0xA0, 0x43), QColor(0x2B, 0x57, 0x9A)};
        // The remainder picks the column and the integer division the row: square 2 goes to column
        // 0, row 1, at (0.05, 0.5). Squares of 0.42 on a step of 0.45 leave a gap of 0.03.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF((i % 2) * 0.45 * s + 0.05 * s, (i / 2) * 0.45 * s + 0.05 * s, 0.42 * s, 0.42 * s), r[i]);
    } else if (ad == QLatin1String("msnonline"))
        daire(p, s, QColor(0x3C, 0xB3, 0x4A));
    else if (ad == QLatin1String("msnoffline"))
        daire(p, s, QColor(0xB0, 0xB0, 0xB0));
    else if (ad == QLatin1String("msnout"))
        daire(p, s, QColor(0xF5, 0xB8, 0x00));
    else if (ad == QLatin1String("msnbusy"))
        daire(p, s, QColor(0xD9, 0x30, 0x25));
    else if (ad == QLatin1String("msnnomsg")) {
        daire(p, s, QColor(0xD9, 0x30, 0x25));
        // The bar lies on top of the disc, so it is drawn second, and it needs its own pen because
        // daire leaves the ring's pen set.
        p.setPen(QPen(Qt::white, 0.14 * s));
        p.drawLine(QPointF(0.3 * s, 0.5 * s), QPointF(0.7 * s, 0.5 * s));
    } else if (ad.startsWith(QLatin1String("rb"))) {
        // The name check at the top lets only "rb0" and "rb1" get this far; they share the ring
        // and differ in the dot.
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.08 * s));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(0.15 * s, 0.15 * s, 0.7 * s, 0.7 * s));
        if (ad == QLatin1String("rb1")) {
            // Without a pen the dot keeps exactly its 0.36 width, and starting at 0.32 centres it
            // in the ring.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x36, 0xB8, 0xE8));
            p.drawEllipse(QRectF(0.32 * s, 0.32 * s, 0.36 * s, 0.36 * s));
        }
    } else if (ad.startsWith(QLatin1String("cb"))) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.08 * s));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.15 * s, 0.15 * s, 0.7 * s, 0.7 * s), 0.1 * s, 0.1 * s);
        if (ad == QLatin1String("cb1")) {
            // The tick is two strokes that share the point (0.45, 0.68); the round caps close the
            // joint between them.
            p.setPen(QPen(QColor(0x2E, 0xA0, 0x43), 0.12 * s, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0.28 * s, 0.5 * s), QPointF(0.45 * s, 0.68 * s));
            p.drawLine(QPointF(0.45 * s, 0.68 * s), QPointF(0.74 * s, 0.3 * s));
        }
    }
    // Ends the painting before the return value is made from img, as the painter would otherwise
    // still be active on it.
    p.end();
    return img;
}

} // namespace MsnIkonlari
