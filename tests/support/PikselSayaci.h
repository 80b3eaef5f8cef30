#pragma once

// Counting what a widget draws: the pixels of its grab (or of a part of it) near a colour, each
// channel within a margin. The tests that check a colour on the screen (a typed text, a key's picture, a band) read
// the drawn widget through it, not the palette or state behind it. Main thread.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cstdlib>

namespace piksel_sayaci {

// The pixels of img within alan (all of it when alan is empty) near c.
inline int yakinPikselSayisi(const QImage &resim, QColor c, QRect alan = {}, int pay = 40)
{
    const QImage img = resim.convertToFormat(QImage::Format_ARGB32);
    const QRect r = alan.isEmpty() ? img.rect() : alan.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < pay && std::abs(p.green() - c.green()) < pay
                && std::abs(p.blue() - c.blue()) < pay)
                ++n;
        }
    return n;
}

inline int yakinPikselSayisi(QWidget *w, QColor c, int pay = 40)
{
    return yakinPikselSayisi(w->grab().toImage(), c, QRect(), pay);
}

} // namespace piksel_sayaci
