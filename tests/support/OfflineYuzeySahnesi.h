#pragma once

// The offline table's surface as the surface test and the screenshot tool show it: a shell on an
// 800 x 480 table (factors 800/480 and 480/320) that hands out the program's own pictures and
// the drop shadow the real shell gives, a seeded random source, and the scene of
// offline_table_surface.png (the four badges with their totals, the seat on turn lit, a warning
// balloon and three reactions on the table's green). Main thread.

#include "tests/support/FacadeFakes.h"

#include "shell/KabukKaynaklari.h"
#include "tables/OfflineOyunMasasiYuzey.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QPalette>
#include <QRandomGenerator>
#include <QWidget>

#include <cmath>
#include <memory>
#include <numbers>

struct BuyukKabuk : FakeKabuk
{
    BuyukKabuk()
    {
        xc = 800.0 / 480.0;
        yc = 480.0 / 320.0;
    }
    int DikeyEkranWVer(bool) const override { return 480; }
    int DikeyEkranHVer(bool) const override { return 800; }
    double CihazaGoreFontVer(int mdpi) const override { return mdpi * yc; }
    QImage KaynakResmiVer(const QString &ad, const QSize &boyut) const override
    {
        return KabukKaynakResmi(ad, boyut);
    }
    void GolgeYap(QWidget *w, float, float distance, float opacity, float softness) override
    {
        auto *g = new QGraphicsDropShadowEffect(w);
        g->setOffset(distance * std::cos(std::numbers::pi / 4), distance * std::sin(std::numbers::pi / 4));
        g->setBlurRadius(softness * 10.0);
        g->setColor(QColor(0, 0, 0, int(opacity * 255)));
        w->setGraphicsEffect(g);
    }
};

// A random source that repeats for a seed.
inline TRastgeleKaynak Tohumlu(quint32 tohum)
{
    auto g = std::make_shared<QRandomGenerator>(tohum);
    return [g](uint32_t sinir) { return g->bounded(sinir); };
}

// The surface on its green table with the badges, a balloon and three reactions; not yet shown.
struct OfflineYuzeySahnesi
{
    static QColor yesil() { return QColor(0x0B, 0x6E, 0x2E); }

    BuyukKabuk kabuk;
    QWidget zemin;
    std::unique_ptr<TOfflineOyunMasasiYuzey> y;

    OfflineYuzeySahnesi()
    {
        zemin.resize(800, 480);
        zemin.setAutoFillBackground(true);
        QPalette pal = zemin.palette();
        pal.setColor(QPalette::Window, yesil());
        zemin.setPalette(pal);
        TOfflineYuzeySecenekleri s;
        s.rastgele = Tohumlu(2024);
        y = std::make_unique<TOfflineOyunMasasiYuzey>(&zemin, &zemin, &kabuk, 0.75f, s);
        y->SkoruYenile(0, QStringLiteral("112"));
        y->SkoruYenile(1, QStringLiteral("-25"));
        y->SkoruYenile(2, QStringLiteral("87"));
        y->SkoruYenile(3, QStringLiteral("0"));
        y->SkorNickIsiklandir(3);
        y->BalonUyariGoster(QStringLiteral("Sıra sizde, bir taş çekin"), 60000);
        y->GifSevin(1);
        y->GifAlkisla(2);
        y->GifUzul(3);
    }
};
