#pragma once

#include "ui/base/AlphaColor.h"

#include <QImage>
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
    mutable double width = -1;  // measured width, cached by the view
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
    // The texts of the runs joined with one blank (icons contribute nothing).
    QString text() const;
};

// The lines of a chat text area, oldest first, at most maxsatir of them. Each line has a
// serial id that is never reused, so a handle to an evicted line is recognised as gone.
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
    // Append to a line; false (and nothing done) when the line is gone.
    bool appendRun(quint64 id, ChatRun run);
    bool appendIcon(quint64 id, const QImage &icon);

    int count() const { return int(m_lines.size()); }
    const ChatLine &at(int i) const { return m_lines[size_t(i)]; }
    ChatLine *find(quint64 id);
    const ChatLine *find(quint64 id) const;
    int indexOf(quint64 id) const;
    double lineTop(int i) const { return i * m_satirH + m_metrics.topOffset; }
    double contentHeight() const { return m_zeminH; }
    // Line index at content y, or -1.
    int lineAt(double y) const;
    double lastAddedTop() const { return m_lastTop; }

    int removeMarked(quint8 isaretDeger);
    void clear();
    int countContaining(const QString &ifade) const;
    QStringList allTexts() const;

private:
    quint64 newLine();

    ChatMetrics m_metrics;
    double m_xcarpan, m_ycarpan, m_satirH;
    int m_maxsatir;
    std::deque<ChatLine> m_lines;
    quint64 m_nextId = 1;
    double m_zeminH;
    double m_lastTop = 0;
};

} // namespace ui
