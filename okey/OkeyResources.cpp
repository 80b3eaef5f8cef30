/*
 * Finds the table's SVG pictures by name, renders them to images and lists the names in use.
 * OkeyResim::ciz keeps rendered sizes and asks the facade for a new one, or okeyKaynakResmi when
 * it has no facade.
 */
#include "okey/OkeyResources.h"

#include "okey/IOkeyFacade.h"
#include "okey/OzelResimler.h"
#include "okey_core/model/Tile.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QString yol(const QString &ad) { return QStringLiteral(":/images/okey/") + ad + QStringLiteral(".svg"); }
}

bool okeyKaynakVarMi(const QString &kaynakAdi)
{
    return !kaynakAdi.isEmpty() && QFile::exists(yol(kaynakAdi));
}

QImage okeyKaynakResmi(const QString &kaynakAdi, const QSize &boyut)
{
    if (!okeyKaynakVarMi(kaynakAdi))
        return {};
    QSvgRenderer r(yol(kaynakAdi));
    if (!r.isValid())
        return {};
    // A size with either side zero or negative counts as empty and falls back to the SVG's own
    // size.
    QSize px = boyut.isEmpty() ? r.defaultSize() : boyut;
    // Pictures are small; refuse absurd sizes rather than allocate them.
    if (px.width() <= 0 || px.height() <= 0 || px.width() > 4096 || px.height() > 4096)
        return {};
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
    // Painting has to end before the image is handed out, since the painter still works on it
    // until then.
    p.end();
    return img;
}

QStringList okeyKaynakAdlari()
{
    QStringList r;
    // The four tile backgrounds and the islerZeminAdi name are added in the first pass only; the
    // back, the false tile and the 52 faces (4 colours by 13 numbers) come in both sizes.
    for (bool kucuk : {false, true}) {
        if (!kucuk) {
            for (int c = 1; c <= 4; ++c)
                r << QString::fromStdString(tasZeminAdi(c));
            r << QString::fromStdString(islerZeminAdi());
        }
        r << QString::fromStdString(tersTasAdi(kucuk)) << QString::fromStdString(sahteTasAdi(kucuk));
        for (int c = 1; c <= 4; ++c)
            for (int n = 1; n <= 13; ++n)
                r << QString::fromStdString(tasYuzuAdi(kucuk, c, n));
    }
    r << QStringLiteral("orta_alan_back_960_640") << QStringLiteral("tas_atma_alan_back_960_640");
    r << QStringLiteral("istaka_960_640") << QStringLiteral("istakaalt_960_640")
      << QStringLiteral("istakasag_960_640") << QStringLiteral("istakasol_960_640");
    r << QStringLiteral("istaka_puanim");
    for (int d = 0; d <= 9; ++d)
        r << QStringLiteral("grakam") + QString::number(d);
    // The opened marks and the side buttons; the score table's icon in the top-right corner.
    r << T101_51_OzelResimler::kaynakAdlari();
    r << QStringLiteral("puandurumu");
    return r;
}

QImage OkeyResim::ciz(const QSize &px) const
{
    if (m_ad.isEmpty() || px.isEmpty())
        return {};
    // Width goes in the high 32 bits and height in the low ones, so 40x60 and 60x40 get different
    // keys.
    const quint64 anahtar = (quint64(quint32(px.width())) << 32) | quint32(px.height());
    auto it = m_onbellek.constFind(anahtar);
    if (it != m_onbellek.constEnd())
        return *it;
    QImage img = m_altYapi ? m_altYapi->KaynaktanBitmapeYukle(m_ad, px) : okeyKaynakResmi(m_ad, px);
    // At most eight sizes are kept; a ninth empties the cache first, so repeated resizing cannot
    // make it grow without end. A null image is stored as well, so a failed load is not retried
    // until then.
    if (m_onbellek.size() >= 8)
        m_onbellek.clear();
    m_onbellek.insert(anahtar, img);
    return img;
}
