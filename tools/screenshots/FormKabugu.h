#pragma once

// The shell of an 800 x 480 form for the shots of the game surfaces: the shell's own pictures
// (installed as the toolkit's default image source while it lives), a green form and its dialog
// module on a fake clock. Owned by the render function that builds it; main thread of the
// screenshot tool only.

#include "tests/support/OfflineYuzeySahnesi.h"

#include "shell/KabukKaynaklari.h"
#include "ui/base/Clock.h"
#include "ui/base/ImageSource.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPalette>
#include <QWidget>

#include <memory>

namespace screenshots {

// The shell's pictures for the toolkit's controls (the tick of a check row), as the program
// installs them.
struct KabukResimKaynagi : ui::ImageSource
{
    QImage image(const QString &name, bool) override { return KabukKaynakResmi(name, QSize()); }
};

// The big table's shell of the surface tests (pictures, shadows, the 800 x 480 factors) with the
// shots' smaller fonts.
struct FormKabugu : BuyukKabuk
{
    KabukResimKaynagi kaynak;
    QWidget form;
    ui::FakeClock saat;
    std::unique_ptr<TDmMyDialog> d;

    FormKabugu()
    {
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
    double CihazaGoreFontVer(int mdpi) const override { return mdpi * yc * 0.75; }
    TDmMyDialog *MyDialog() const override { return d.get(); }
};

} // namespace screenshots
