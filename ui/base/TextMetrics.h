#pragma once

// Estimates of text sizes used where the layout must not depend on the installed fonts. Free
// functions without state; any thread.

#include <QString>

int EstimateTextWidth(const QString &text, bool bold, float fontSize);
// 26 for sizes of 26 or more, else the size rounded (halves to even).
int CapFontSize(double size);
