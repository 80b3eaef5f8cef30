/*
 * Turns a screen's size and layout factors into the margins, band heights and font sizes of the
 * dialogs. The four band builders each start from an empty Bands, scale their band heights by
 * ycarpan, and get their width from SideMargin through finishWidth. FrameDialog instead works from
 * the height of the frame it is given. Nothing is kept between calls, so a resized screen only
 * needs a new call.
 */
#include "ui/dialogs/DialogMetrics.h"

#include "ui/base/TextMetrics.h"
#include "common/Rounding.h"

namespace DialogMetrics {

// TDmMyDialog indexes its layer array with the result without a further check, so both bounds
// matter.
int ClampDialogLayer(int katmanNumarasi)
{
    if (katmanNumarasi < 1)
        return 1;
    if (katmanNumarasi > 10)
        return 10;
    return katmanNumarasi;
}

double SideMargin(const Screen &s, double ekrWOran, double defaultOran)
{
    // Only an exact 0 means "not given". On a 480 wide screen, 0.5 leaves 120 on each side.
    const double f = ekrWOran == 0.0 ? defaultOran : ekrWOran;
    const double w = s.width();
    return (w - w * f) / 2.0;
}

static void finishWidth(const Screen &s, Bands &b, double margin)
{
    b.sideMargin = margin;
    // Derived from the margin, so panel and margins together fill the screen width.
    b.panelW = s.width() - 2.0 * margin;
}

Bands MessageBox(const Screen &s, double ekrWOran, double ekrHOran)
{
    Bands b;
    const double y = s.ycarpan;
    b.ust = 8 * y;
    b.mesaj = 70 * y;
    b.ara = b.ust;
    b.buton = 36 * y;
    b.alt = 4 * y;
    finishWidth(s, b, SideMargin(s, ekrWOran, kMesajWOran));
    // The height is a fraction of the screen height, whatever the bands add up to.
    b.panelH = s.height() * (ekrHOran == 0.0 ? kMesajHOran : ekrHOran);
    b.labelMargin = 7 * s.xcarpan;
    b.okW = 70 * s.xcarpan;
    b.fontSize = CapFontSize(14 * y);
    return b;
}

Bands Hint(const Screen &s, double ekrWOran)
{
    Bands b;
    b.mesaj = 45 * s.ycarpan;
    finishWidth(s, b, SideMargin(s, ekrWOran, kMesajWOran));
    b.panelH = b.mesaj;
    b.labelMargin = 10;
    b.fontSize = CapFontSize(13 * s.ycarpan);
    return b;
}

Bands Confirmation(const Screen &s, double ekrWOran)
{
    Bands b;
    const double y = s.ycarpan;
    b.ust = 5 * y;
    b.mesaj = 70 * y;
    b.ara = b.ust;
    b.buton = 36 * y;
    b.alt = 4 * y;
    finishWidth(s, b, SideMargin(s, ekrWOran, s.yataycalis ? kMesajWOran : kOnayWOranDikey));
    // The bands plus 10 units of slack: 5 + 70 + 5 + 36 + 4 + 10 = 130 at ycarpan 1.
    b.panelH = b.ust + b.mesaj + b.ara + b.buton + b.alt + 10 * y;
    b.labelMargin = 7 * s.xcarpan;
    b.okW = 70 * s.xcarpan;
    b.pairW = 180 * s.xcarpan;
    b.fontSize = CapFontSize(14 * y);
    return b;
}

Bands Input(const Screen &s, double ekrWOran)
{
    Bands b;
    const double y = s.ycarpan;
    b.ust = 5 * y;
    b.mesaj = 70 * y;
    b.edit = 34 * y;
    b.ara = b.ust;
    b.buton = 36 * y;
    b.alt = 4 * y;
    finishWidth(s, b, SideMargin(s, ekrWOran, s.yataycalis ? kInputWOran : kInputWOranDikey));
    b.panelH = b.ust + b.mesaj + b.edit + b.ara + b.buton + b.alt + 10 * y;
    b.labelMargin = 10 * s.xcarpan;
    b.okW = 70 * s.xcarpan;
    b.pairW = 180 * s.xcarpan;
    b.fontSize = RoundToInt(14 * y); // not capped
    b.editFontSize = RoundToInt(16 * y);
    return b;
}

double NormalizeHeightRatio(double yukseklikorani)
{
    // 0 must pass through, as FrameDialog reads it as "no ratio given".
    if (yukseklikorani < 0.0 || yukseklikorani > 1.0)
        return 0.5;
    return yukseklikorani;
}

FrameBox FrameDialog(const Screen &s, double frameH, double yukseklikorani, double ekrWOran,
                     int sabitW, int sabitH)
{
    FrameBox box;
    // A fixed width wins over the ratio: 400 on a 480 wide screen leaves margins of 40.
    if (sabitW > 0)
        box.sideMargin = (s.width() - sabitW) / 2.0;
    else
        box.sideMargin = SideMargin(s, ekrWOran, kFrameWOran);
    // Done before the height is chosen: 400 on a 320 high screen becomes 316.
    if (sabitH > 0 && sabitH > s.height())
        sabitH = static_cast<int>(s.height()) - 4;
    // The ratio comes first, then the fixed height, then 60% of the frame. Ratios apply to frameH,
    // not to the screen: 0.5 of 300 gives 150.
    if (yukseklikorani != 0.0)
        box.height = frameH * yukseklikorani;
    else if (sabitH != 0)
        box.height = sabitH;
    else
        box.height = frameH * 0.6;
    return box;
}

} // namespace DialogMetrics
