#pragma once

// Building blocks the shell's full-screen frames share (membership screens, sign-up choice,
// other apps, rate prompt, page viewer): a frame's own background and the docked strips that
// carry its title or its buttons. Free functions, used by the frames' constructors on the main
// thread; the strips are owned by the frame they are docked in.

#include "ui/base/DockLayout.h"
#include "ui/base/RectWidget.h"

#include <QColor>

class QWidget;

namespace kabukparca {

// Fills the frame's background with one colour.
void ZeminiBoya(QWidget *cerceve, const QColor &renk);

// A strip of one colour docked at one edge of `sahip` (the title strip at the top, the button
// bar at the bottom), `yukseklik` pixels high.
ui::RectWidget *SeritEkle(QWidget *sahip, const char *ad, ui::AlphaColor renk, int yukseklik, ui::Align yer);

} // namespace kabukparca
