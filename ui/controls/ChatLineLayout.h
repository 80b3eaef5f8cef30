#pragma once

// How a chat line's coloured runs and small icons fall on a width, and how they are drawn: the
// one rule of the room side's chat text area and the messenger's. The line goes left to right in
// the order it was built (a run that fills the line after the others); what does not fit the
// width goes on on the next row of the same line, broken at a word's end where the text allows
// and inside a word only when the word alone is wider than a row. Free functions without state;
// main thread (they measure with the installed fonts).

#include "ui/controls/ChatModel.h"

#include <QFont>

class QPainter;

namespace ui {

// The geometry a line is laid out in.
struct ChatRowMetrics {
    double rowHeight = 23;
    double left = 0;          // where every row starts
    double iconSize = 17;
    double iconMarginX = 2;   // left and right of an icon
    double iconTop = 3;       // an icon's top within its row
    // Runs that follow each other take at least the character-class estimate of their width
    // (the room side's spacing); otherwise their real width.
    bool estimatedRunWidths = false;
};

// A run's font: the base font at the run's size (rounded), bold and italic as the run says.
QFont chatRunFont(const QFont &base, const ChatRun &r);
// The width a run takes when it fits whole (cached in the run).
double chatRunWidth(const QFont &base, const ChatRun &r, const ChatRowMetrics &metrics);

// Lays the line out on width (the line's own width, rows included from metrics.left).
ChatLineLayout layoutChatLine(const ChatLine &line, double width, const QFont &base, const ChatRowMetrics &metrics);

// Draws the laid-out line with its top-left corner at origin; the rows between top and bottom
// (in the painter's coordinates) only.
void paintChatLine(QPainter &p, const ChatLine &line, const ChatLineLayout &layout, QPointF origin,
                   const QFont &base, double top, double bottom);

} // namespace ui
