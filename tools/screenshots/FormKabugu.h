#pragma once

// The shell of an 800 x 480 form for the shots of the game surfaces: the shell's own pictures
// (installed as the toolkit's default image source while it lives), a green form, its dialog
// module on a fake clock and drop shadows like the program's. Owned by the render function that
// builds it; main thread of the screenshot tool only.

#include "tests/support/FacadeFakes.h"

#include "shell/KabukKaynaklari.h"
#include "ui/base/Clock.h"
#include "ui/base/ImageSource.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <memory>
#include <numbers>

namespace screenshots {

// The shell's pictures for the toolkit's controls (the tick of a check row), as the program
// installs them.
struct KabukResimKaynagi : ui::ImageSource
{
    QImage image(const QString &name, bool) override { return KabukKaynakResmi(name, QSize()); }
};

struct FormKabugu : FakeKabuk
{
    KabukResimKaynagi kaynak;
    QWidget form;
    ui::FakeClock saat;
    std::unique_ptr<TDmMyDialog> d;

    FormKabugu()
    {
        xc = 800.0 / 480.0;
        yc = 480.0 / 320.0;
        form.resize(800, 480);
        form.setAutoFillBackground(true);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, QColor(0x0B, 0x6E, 0x2E));
        form.setPalette(pal);
        d = std::make_unique<TDmMyDialog>(&form, nullptr, xc, yc, 480, 800, 1, true, saat);
        ui::setDefaultImageSource(&kaynak);
    }
    ~FormKabugu() override
    {
        d.reset();
        ui::setDefaultImageSource(nullptr);
    }
    int DikeyEkranWVer(bool) const override { return 480; }
    int DikeyEkranHVer(bool) const override { return 800; }
    double CihazaGoreFontVer(int mdpi) const override { return mdpi * yc * 0.75; }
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
    TDmMyDialog *MyDialog() const override { return d.get(); }
};

} // namespace screenshots
