#pragma once

// Counting what a widget draws: the pixels of its grab near a colour, each channel within a
// margin. The tests that check a colour on the screen (a typed text, a key's picture, a band) read
// the drawn widget through it, not the palette or state behind it. Main thread.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace piksel_sayaci {

inline int yakinPikselSayisi(QWidget *w, QColor c, int pay = 40)
{
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < pay && std::abs(p.green() - c.green()) < pay
                && std::abs(p.blue() - c.blue()) < pay)
                ++n;
        }
    return n;
}

} // namespace piksel_sayaci
