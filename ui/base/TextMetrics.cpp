/*
 * Estimates text width from fixed per-character factors, and finds a fitting font size by
 * measuring with the real font.
 */
#include "ui/base/TextMetrics.h"

#include "common/Rounding.h"

#include <QFontMetricsF>

#include <algorithm>

int EstimateTextWidth(const QString &text, bool bold, float fontSize)
{
    static const QString narrow = QStringLiteral("iılI.:,*[]1!(){}");
    double sum = 0;
    for (QChar c : text) {
        // Tested before the a to z range, which also holds i and l. "Ali" at size 20 is (0.65 +
        // 0.39 + 0.39) * 20 = 28.6, so 29, or 31 in bold.
        if (narrow.contains(c))
            sum += 0.39;
        else if (c.unicode() >= u'a' && c.unicode() <= u'z')
            sum += 0.44;
        else
            sum += 0.65;
    }
    double width = sum * double(fontSize);
    if (bold)
        width *= 1.08;
    return RoundToInt(width);
}

int CapFontSize(double size)
{
    if (size >= 26.0)
        return 26;
    return RoundToInt(size);
}

int FittingPixelSize(QFont font, const QString &text, qreal width, int largest, int smallest)
{
    int px = largest;
    // Stops at smallest without measuring it, so that result does not prove a fit.
    for (; px > smallest; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return std::max(1, px);
}
