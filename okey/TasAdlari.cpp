/*
 * Maps tile values, tile kinds and place numbers to fixed Turkish phrases, with no state beyond
 * constant tables. The four-argument TasAdi settles the case that depends on where a tile lies and
 * leaves the rest to the three-argument one, which builds on TasRenkAdi. Place lookups answer a
 * number outside their range with a null string, while a tile always gets some phrase.
 */
#include "okey/TasAdlari.h"

QString TasRenkAdi(uint8_t renk)
{
    switch (renk) {
    case 1:
        return QStringLiteral("kırmızı");
    case 2:
        return QStringLiteral("siyah");
    case 3:
        return QStringLiteral("mavi");
    case 4:
        return QStringLiteral("sarı");
    default:
        return QString();
    }
}

QString TasAdi(uint8_t rakam, uint8_t renk, bool ters)
{
    if (ters)
        return QStringLiteral("kapalı taş");
    // Tested after ters, so a face-down tile gives nothing away about its value.
    if (rakam == 0 && renk == 0)
        return QStringLiteral("sahte okey");
    const QString r = TasRenkAdi(renk);
    // Colour 3 with number 13 gives "mavi 13"; colour 3 with 14, or colour 5 with any number,
    // gives just the word for a tile.
    if (r.isEmpty() || rakam < 1 || rakam > 13)
        return QStringLiteral("taş");
    return r + QLatin1Char(' ') + QString::number(rakam);
}

QString TasAdi(uint8_t rakam, uint8_t renk, bool ters, TTasTuru turu)
{
    // A face-down tile on the discard pile does not match here and still comes out as "kapalı
    // taş".
    if (ters && (turu == TTIstaka || turu == TTAcmaAlani))
        return OkeyAdi();
    return TasAdi(rakam, renk, ters);
}

QString OkeyAdi() { return QStringLiteral("okey"); }

QString TasYeriAdi(TTasTuru turu)
{
    switch (turu) {
    case TTIstaka:
        return QStringLiteral("ıstakada");
    case TTYereAtilan:
        return QStringLiteral("atılan taşlarda");
    case TTCekilecek:
        return QStringLiteral("ortada");
    case TTAcmaAlani:
        return QStringLiteral("açma alanında");
    }
    return QString();
}

QString IstakaAdi() { return QStringLiteral("Istaka"); }

QString IstakaYeriAdi(int satir, int sutun)
{
    if ((satir != 1 && satir != 2) || sutun < 0)
        return QString();
    // Cells count from 0 but are spoken from 1: satir 2, sutun 0 gives "alt sıra, 1. yer".
    return (satir == 1 ? QStringLiteral("üst sıra, ") : QStringLiteral("alt sıra, ")) + QString::number(sutun + 1)
        + QStringLiteral(". yer");
}

QString YanButonAdi(int n)
{
    static const char16_t *const adlar[6] = {u"Geri Topla", u"Geri Al", u"Geri Bırak",
                                             u"Seri Aç",    u"Çift Aç", u"İşle"};
    return n >= 1 && n <= 6 ? QString::fromUtf16(adlar[n - 1]) : QString();
}

QString PuanTablosuAdi() { return QStringLiteral("Puan Tablosu"); }

QString AtilanlarAlaniAdi(int ekranYer)
{
    static const char16_t *const adlar[] = {u"Sizin attığınız taşlar", u"Karşınızdakinin attığı taşlar",
                                            u"Solunuzdakinin attığı taşlar", u"Sağınızdakinin attığı taşlar"};
    return ekranYer >= 0 && ekranYer <= 3 ? QString::fromUtf16(adlar[ekranYer]) : QString();
}

QString CekilenlerAlaniAdi(int slot)
{
    if (slot == 0)
        return QStringLiteral("Gösterge");
    return slot == 1 ? QStringLiteral("Çekilecek taşlar") : QString();
}

QString AcmaAlaniAdi() { return QStringLiteral("Açma alanı"); }
