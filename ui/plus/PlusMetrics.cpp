/*
 * Computes box, band, button and grid sizes for the dialogs as pure functions: each result depends
 * only on the arguments, and no state is kept between calls. Callers pass surface sizes, fractions
 * or the factor X and get a filled struct or a number back, so a changed surface simply means
 * calling again.
 */
#include "ui/plus/PlusMetrics.h"

#include <algorithm>
#include <cmath>

namespace PlusMetrics {

QString GetPlusDialogCaption(int numara, uint8_t dil)
{
    static const char16_t *const kTablo[4][2] = {
        {u"Tamam", u"OK"},
        {u"İptal", u"Cancel"},
        {u"Kapat", u"Close"},
        {u"Aç", u"Open"},
    };
    // Both arguments count from 1, so this check must come before the subtraction that indexes the
    // table.
    if (numara < 1 || numara > 4 || dil < 1 || dil > 2)
        return QString();
    return QString::fromUtf16(kTablo[numara - 1][dil - 1]);
}

double YanBosluk(double zeminW, double oran) { return (zeminW - zeminW * oran) / 2; }

MesajKutusu MesajKutusuOlc(double zeminW, double zeminH, double wOran, double hOran, bool masaustu)
{
    MesajKutusu k;
    k.w = zeminW * wOran;
    k.h = zeminH * hOran;
    // The caps come before the margin, which keeps a capped box centred: a 1000 wide surface at
    // 0.714 gives 714, cut to 450, margins 275.
    if (masaustu) {
        k.h = std::min(k.h, 250.0);
        k.w = std::min(k.w, 450.0);
    }
    k.yanBosluk = (zeminW - k.w) / 2;
    k.mesajH = k.h / 2.73;
    return k;
}

Bantlar MesajBantlari(double X)
{
    Bantlar b;
    b.ust = 8 * X;
    b.ara = 8 * X;
    b.buton = 36 * X;
    b.alt = 4 * X;
    b.okW = 70 * X;
    return b;
}

Bantlar Onay(double X, double mdpiMesajAlaniH, double B1Width, double B2Width)
{
    Bantlar b;
    b.ust = 5 * X;
    b.mesaj = mdpiMesajAlaniH * X;
    b.ara = 5 * X;
    b.buton = 36 * X;
    b.alt = 4 * X;
    // With X = 1 and a message area of 60 this is 5 + 60 + 5 + 36 + 4 + 10 = 120.
    b.kutuH = b.ust + b.mesaj + b.ara + b.buton + b.alt + 10 * X;
    b.okW = B1Width != 0 ? B1Width : 70 * X;
    b.iptalW = B2Width != 0 ? B2Width : 70 * X;
    b.grupW = b.okW + b.iptalW + 40 * X;
    return b;
}

Bantlar Girdi(double X, bool iptalGorunur)
{
    Bantlar b;
    b.ust = 5 * X;
    b.mesaj = 70 * X;
    b.edit = 34 * X;
    b.ara = 5 * X;
    b.buton = 36 * X;
    b.alt = 4 * X;
    b.kutuH = b.ust + b.mesaj + b.edit + b.ara + b.buton + b.alt + 10 * X;
    b.okW = 70 * X;
    b.iptalW = 70 * X;
    b.grupW = iptalGorunur ? 180 * X : 70 * X;
    return b;
}

RenkIzgarasi RenkIzgarasiOlc(double sbW, double X, int adet)
{
    RenkIzgarasi g;
    g.kutuw = 60 * X;
    g.bosluk = 4 * X;
    const double adim = g.bosluk + g.kutuw;
    // One gap is taken off first because a row has one more gap than swatches: at X = 1 a width of
    // 270 gives 266 / 64, so 4 columns.
    int n = adim > 0 ? int(std::trunc((sbW - g.bosluk) / adim)) : 1;
    // A surface too narrow for one column still gets one (never zero columns).
    g.sutun = std::max(1, n);
    // Rounds up, so a partly filled last row counts: 12 swatches in 5 columns need 3 rows.
    g.satir = adet > 0 ? (adet + g.sutun - 1) / g.sutun : 0;
    g.izgaraW = g.sutun * g.kutuw + (g.sutun + 1) * g.bosluk;
    int i = 1, r = 1;
    for (int k = 0; k < adet; ++k) {
        g.x.push_back(g.kutuw * (i - 1) + g.bosluk * i);
        g.y.push_back(g.kutuw * (r - 1) + g.bosluk * r);
        if (++i > g.sutun) {
            i = 1;
            ++r;
        }
    }
    return g;
}

double CoktanSecimYuksekligi(double ilkH, double baslikH, double altH, int satirSayisi, double hh)
{
    const double s = baslikH + altH + satirSayisi * hh;
    // For title 40, bar 40, row height 30 and first height 300, three rows give 170; one row gives
    // 110 + 2 x 30 = 170.
    if (s < ilkH)
        return satirSayisi >= 2 ? s : s + (satirSayisi + 1) * hh;
    return ilkH;
}

} // namespace PlusMetrics
