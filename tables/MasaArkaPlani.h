#pragma once

// The background layer of a table surface: the shell's tiled pattern with a tinted rectangle
// (the shell's colour or the green gradient, at the shell's opacity) over it. The layer is a
// child of the surface's zemin, fills it and follows its size, lies behind every other child
// and lets every press through. The zemin owns it. Main thread only.

#include <QString>

class IAltYapiKabuk;
class QWidget;
namespace ui {
class ImageWidget;
class RectWidget;
} // namespace ui

namespace masaarkaplani {
// The pattern every game ships with; only this one is served from the image cache.
inline const QString kVarsayilanDesen = QStringLiteral("background_pattern");
inline constexpr unsigned kGradyanBas = 0xFF012E07; // at the bottom right
inline constexpr unsigned kGradyanSon = 0xFF008000; // at the top left
} // namespace masaarkaplani

// Lays the background under zemin and returns the pattern image (the tint rectangle is its
// child). None without a zemin or a shell.
ui::ImageWidget *AddTableBackgroundLayer(QWidget *zemin, IAltYapiKabuk *frOyunAltYapi);
// The tint rectangle of a layer AddTableBackgroundLayer made (none for anything else).
ui::RectWidget *MasaArkaPlaniRengi(ui::ImageWidget *katman);
