#pragma once

#include <QColor>
#include <QtGlobal>

namespace ui {

// A 32-bit ARGB colour as the client writes it (0xFFRRGGBB).
using AlphaColor = quint32;

inline QColor toQColor(AlphaColor c)
{
    return QColor::fromRgba(QRgb(c)); // QRgb is AARRGGBB as well
}

namespace colors {
constexpr AlphaColor White = 0xFFFFFFFF;
constexpr AlphaColor Black = 0xFF000000;
constexpr AlphaColor Grey = 0xFF808080;
constexpr AlphaColor Null = 0x00000000;
} // namespace colors

} // namespace ui
