#pragma once

// Text sizes: estimates used where the layout must not depend on the installed fonts, and the
// font size at which a text fits its box. Free functions without state; the estimates any
// thread, the fitting the main thread (it measures with the installed fonts).

#include <QFont>
#include <QString>

int EstimateTextWidth(const QString &text, bool bold, float fontSize);
// 26 for sizes of 26 or more, else the size rounded (halves to even).
int CapFontSize(double size);
// The largest pixel size from largest down to smallest at which text fits width (font's other
// properties kept); smallest when it fits at none (the caller then shows its beginning).
int FittingPixelSize(QFont font, const QString &text, qreal width, int largest, int smallest);
