#pragma once

#include "ui/base/AlphaColor.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>

namespace ui {

// The sizes of a chat text area. The room side uses the defaults; the messenger's text area
// uses its own (taller lines, larger icons).
struct ChatMetrics {
    double lineHeight = 23;     // design line height, times ycarpan
    double iconSize = 17;       // icon side in pixels, not scaled
    double fontBase = 10;       // normal font = fontBase x ycarpan, at most fontCap
    double fontCap = 24;
    double smallFontLess = 2;   // the small font is smallFontLess x ycarpan below the normal one
    double topOffset = 3;       // first line's top, and the extra under the last line
    double iconMarginFactor = 2; // icon left and right margins = factor x ycarpan
    qint64 tapTimeMs = 50;      // a release after more than this is a tap on the line
    double cancelDistance = 8;  // a vertical move this far cancels a press on a line
};

// One coloured text run of a line.
struct ChatRun {
    QString text;
    double fontSize = 10;       // as given; drawn rounded (halves to even)
    AlphaColor color = colors::Black;
    bool bold = false;
    bool italic = false;
    bool ekleme = false;        // laid out left to right after the others; else fills the line
    mutable double width = -1;  // the width it takes when it fits whole, cached by the layout
    mutable double advance = -1; // its real width in its font, cached by the layout

    static ChatRun of(const QString &text, double fontSize, AlphaColor color, bool bold, bool italic, bool ekleme);
};

// One fragment of a laid-out line: a whole run, the part of a run that falls on one row, or an
// icon, with its place in the line's own coordinates.
struct ChatFragment {
    int item = 0;   // index into ChatLine::items
    int start = 0;  // a run's characters drawn here
    int length = 0;
    QRectF rect;    // a run's row-high box from its first character; an icon's picture
};

// Where a line's runs and icons fall for one width: as many rows as it needs.
struct ChatLineLayout {
    QVector<ChatFragment> fragments;
    int rows = 1;
    double width = -1; // the width laid out for; -1 until laid out
};

// One line: runs and icons in the order they were added, and the owner's mark.
struct ChatLine {
    quint64 id = 0;
    struct Item {
        bool icon;
        int index; // into runs or icons
    };
    QVector<ChatRun> runs;
    QVector<QImage> icons;
    QVector<Item> items;
    quint8 isaretli = 0;
    ChatLineLayout layout;
    qint64 firstRow = 0; // the row the line starts on, counted from the first line ever added
    // The texts of the runs joined with one blank (icons contribute nothing).
    QString text() const;
    // A run or an icon after the ones there; the layout is then stale (width -1).
    void add(const ChatRun &run);
    void add(const QImage &icon);
};

// The lines of a chat text area, oldest first, at most maxsatir of them (the limit counts lines,
// however many rows each takes). Each line has a serial id that is never reused, so a handle to
// an evicted line is recognised as gone. A line is one row high until the view lays it out
// (setLayout); the lines stack row by row.
class ChatModel
{
public:
    ChatModel(double xcarpan, double ycarpan, int maxsatir, const ChatMetrics &m = {});

    double satirH() const { return m_satirH; }
    double imageH() const { return m_metrics.iconSize; }
    int maxsatir() const { return m_maxsatir; }
    const ChatMetrics &metrics() const { return m_metrics; }
    // Font size of a run: fontBase x ycarpan capped at fontCap; the small one less.
    double fontSize(bool normal) const;
    double iconMarginX() const { return m_metrics.iconMarginFactor * m_ycarpan; }
    double iconMarginY() const { return (m_satirH - m_metrics.iconSize) / 2; }

    // New lines (the oldest goes first when the limit is reached). Return the new line's id.
    quint64 addRunLine(const ChatRun &run);
    quint64 addIconLine(const QImage &icon);
    // Append to a line; false (and nothing done) when the line is gone. The line's layout is
    // then stale (width -1) until the view lays it out again.
    bool appendRun(quint64 id, ChatRun run);
    bool appendIcon(quint64 id, const QImage &icon);
    // The line's layout for the view's width; the lines after it move by its change of rows.
    void setLayout(int i, ChatLineLayout layout);

    int count() const { return int(m_lines.size()); }
    const ChatLine &at(int i) const { return m_lines[size_t(i)]; }
    ChatLine *find(quint64 id);
    const ChatLine *find(quint64 id) const;
    int indexOf(quint64 id) const;
    double lineTop(int i) const;
    double lineHeight(int i) const { return at(i).layout.rows * m_satirH; }
    // The rows all lines take together.
    qint64 rowCount() const;
    double contentHeight() const { return m_zeminH; }
    // Line index at content y (any of the line's rows), or -1.
    int lineAt(double y) const;
    double lastAddedTop() const { return m_lastTop; }

    int removeMarked(quint8 isaretDeger);
    void clear();
    int countContaining(const QString &ifade) const;
    QStringList allTexts() const;

private:
    quint64 newLine();
    void restack();

    ChatMetrics m_metrics;
    double m_xcarpan, m_ycarpan, m_satirH;
    int m_maxsatir;
    std::deque<ChatLine> m_lines;
    quint64 m_nextId = 1;
    double m_zeminH;
    double m_lastTop = 0;
};

} // namespace ui
