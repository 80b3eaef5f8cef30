// The offline table's surface (tables/): the four score badges with their totals, the seat on turn
// lit, a warning balloon and three reactions, on the table's green.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/FacadeFakes.h"

#include "shell/KabukKaynaklari.h"
#include "tables/OfflineOyunMasasiYuzey.h"

#include <QGraphicsDropShadowEffect>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

namespace screenshots {

namespace {

// The shell as the surface sees it on an 800 x 480 form, with the shell's own pictures.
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

TRastgeleKaynak Tohumlu(quint32 tohum)
{
    auto g = std::make_shared<QRandomGenerator>(tohum);
    return [g](uint32_t sinir) { return g->bounded(sinir); };
}

} // namespace

QImage renderOfflineSurface(const ShotContext &ctx)
{
    BuyukKabuk kabuk;
    QWidget zemin;
    zemin.resize(800, 480);
    zemin.setAutoFillBackground(true);
    QPalette pal = zemin.palette();
    pal.setColor(QPalette::Window, QColor(0x0B, 0x6E, 0x2E));
    zemin.setPalette(pal);
    TOfflineYuzeySecenekleri s;
    s.rastgele = Tohumlu(2024);
    TOfflineOyunMasasiYuzey y(&zemin, &zemin, &kabuk, 0.75f, s);
    y.SkoruYenile(0, QStringLiteral("112"));
    y.SkoruYenile(1, QStringLiteral("-25"));
    y.SkoruYenile(2, QStringLiteral("87"));
    y.SkoruYenile(3, QStringLiteral("0"));
    y.SkorNickIsiklandir(3);
    y.BalonUyariGoster(QStringLiteral("Sıra sizde, bir taş çekin"), 60000);
    y.GifSevin(1);
    y.GifAlkisla(2);
    y.GifUzul(3);
    zemin.show();
    if (!QTest::qWaitForWindowExposed(&zemin))
        std::fprintf(stderr, "screenshots: the surface was not shown\n");
    ctx.gezin(&zemin);
    return zemin.grab().toImage();
}

} // namespace screenshots
