#include "ui/controls/ChatLineLayout.h"

#include "common/Rounding.h"
#include "ui/base/TextMetrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace ui {

QFont chatRunFont(const QFont &base, const ChatRun &r)
{
    QFont f = base;
    f.setPixelSize(std::max(1, RoundToInt(r.fontSize)));
    f.setBold(r.bold);
    f.setItalic(r.italic);
    return f;
}

namespace {

double runAdvance(const QFont &base, const ChatRun &r)
{
    if (r.advance < 0)
        r.advance = QFontMetricsF(chatRunFont(base, r)).horizontalAdvance(r.text);
    return r.advance;
}

// The width of the run's text up to its first place where a row may end (its first word).
double firstWordWidth(const QFont &font, const QString &text)
{
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    words.toStart();
    qsizetype end = words.toNextBoundary();
    if (end <= 0)
        end = text.size();
    return QFontMetricsF(font).horizontalAdvance(text.left(end).trimmed());
}

// Lays the line's fragments row by row. x: where the next fragment goes on the current row.
class RowFiller
{
public:
    RowFiller(const ChatRowMetrics &metrics, double width, QVector<ChatFragment> &fragments)
        : m_metrics(metrics), m_right(std::max(width, metrics.left + std::max(metrics.rowHeight, 1.0))), m_x(metrics.left),
          m_fragments(fragments)
    {
    }

    int rows() const { return m_row + 1; }

    void icon(int item)
    {
        const double w = m_metrics.iconMarginX + m_metrics.iconSize;
        if (m_x > m_metrics.left && m_x + w > m_right)
            newRow();
        m_fragments.push_back({item, 0, 0,
                            QRectF(m_x + m_metrics.iconMarginX, top() + m_metrics.iconTop, m_metrics.iconSize, m_metrics.iconSize)});
        m_x += w + m_metrics.iconMarginX;
    }

    void run(int item, const ChatRun &r, const QFont &base)
    {
        const double advance = runAdvance(base, r);
        const double taken = r.ekleme ? chatRunWidth(base, r, m_metrics) : advance;
        if (m_x + advance <= m_right || r.text.isEmpty()) {
            m_fragments.push_back({item, 0, int(r.text.size()), QRectF(m_x, top(), fillOr(r, advance), m_metrics.rowHeight)});
            m_x += taken;
            return;
        }
        // Over more rows. The run starts on this row only when its first word fits what is left.
        const QFont font = chatRunFont(base, r);
        if (m_x > m_metrics.left && (m_x >= m_right || m_x + firstWordWidth(font, r.text) > m_right))
            newRow();
        QTextLayout layout(r.text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid();) {
            line.setLineWidth(std::max(1.0, m_right - m_x));
            const int start = line.textStart(), length = line.textLength();
            const QTextLine next = layout.createLine();
            if (next.isValid()) {
                m_fragments.push_back(
                    {item, start, length, QRectF(m_x, top(), fillOr(r, line.naturalTextWidth()), m_metrics.rowHeight)});
                newRow();
            } else {
                // The run's last row: what follows it comes after its full advance.
                const double w = line.horizontalAdvance();
                m_fragments.push_back({item, start, length, QRectF(m_x, top(), fillOr(r, w), m_metrics.rowHeight)});
                m_x += w + (taken - advance);
            }
            line = next;
        }
        layout.endLayout();
    }

private:
    double top() const { return m_row * m_metrics.rowHeight; }
    void newRow()
    {
        ++m_row;
        m_x = m_metrics.left;
    }
    // A run that fills the line takes the rest of each of its rows.
    double fillOr(const ChatRun &r, double w) const { return r.ekleme ? w : std::max(w, m_right - m_x); }

    const ChatRowMetrics &m_metrics;
    const double m_right;
    double m_x;
    int m_row = 0;
    QVector<ChatFragment> &m_fragments;
};

} // namespace

double chatRunWidth(const QFont &base, const ChatRun &r, const ChatRowMetrics &metrics)
{
    if (r.width < 0) {
        const double advance = runAdvance(base, r);
        // The character-class estimate leaves the gaps between runs; never narrower than the text.
        r.width = metrics.estimatedRunWidths
                      ? std::max(double(EstimateTextWidth(r.text, r.bold, float(r.fontSize))), advance)
                      : advance;
    }
    return r.width;
}

ChatLineLayout layoutChatLine(const ChatLine &line, double width, const QFont &base, const ChatRowMetrics &metrics)
{
    ChatLineLayout out;
    out.width = width;
    out.fragments.reserve(line.items.size());
    RowFiller rows(metrics, width, out.fragments);
    // Runs and icons that follow each other first, in their order; a run that fills the line
    // after them.
    for (int k = 0; k < line.items.size(); ++k) {
        const ChatLine::Item &it = line.items[k];
        if (it.icon)
            rows.icon(k);
        else if (line.runs[it.index].ekleme)
            rows.run(k, line.runs[it.index], base);
    }
    for (int k = 0; k < line.items.size(); ++k) {
        const ChatLine::Item &it = line.items[k];
        if (!it.icon && !line.runs[it.index].ekleme)
            rows.run(k, line.runs[it.index], base);
    }
    out.rows = rows.rows();
    return out;
}

void paintChatLine(QPainter &p, const ChatLine &line, const ChatLineLayout &layout, QPointF origin,
                   const QFont &base, double top, double bottom)
{
    for (const ChatFragment &fragment : layout.fragments) {
        const QRectF r = fragment.rect.translated(origin);
        if (r.bottom() < top || r.top() > bottom)
            continue;
        const ChatLine::Item &it = line.items[fragment.item];
        if (it.icon) {
            const QImage &img = line.icons[it.index];
            if (!img.isNull())
                p.drawImage(r, img);
            continue;
        }
        const ChatRun &run = line.runs[it.index];
        p.setFont(chatRunFont(base, run));
        p.setPen(toQColor(run.color));
        // An italic letter may reach past its advance: drawn whole.
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   fragment.start == 0 && fragment.length == run.text.size() ? run.text
                                                                       : run.text.mid(fragment.start, fragment.length));
    }
}

} // namespace ui
