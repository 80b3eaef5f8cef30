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

// Lays the line's pieces row by row. x: where the next piece goes on the current row.
class RowFiller
{
public:
    RowFiller(const ChatRowSpec &spec, double width, QVector<ChatPiece> &pieces)
        : m_spec(spec), m_right(std::max(width, spec.left + std::max(spec.rowHeight, 1.0))), m_x(spec.left),
          m_pieces(pieces)
    {
    }

    int rows() const { return m_row + 1; }

    void icon(int item)
    {
        const double w = m_spec.iconMarginX + m_spec.iconSize;
        if (m_x > m_spec.left && m_x + w > m_right)
            newRow();
        m_pieces.push_back({item, 0, 0,
                            QRectF(m_x + m_spec.iconMarginX, top() + m_spec.iconTop, m_spec.iconSize, m_spec.iconSize)});
        m_x += w + m_spec.iconMarginX;
    }

    void run(int item, const ChatRun &r, const QFont &base)
    {
        const double advance = runAdvance(base, r);
        const double taken = r.ekleme ? chatRunWidth(base, r, m_spec) : advance;
        if (m_x + advance <= m_right || r.text.isEmpty()) {
            m_pieces.push_back({item, 0, int(r.text.size()), QRectF(m_x, top(), fillOr(r, advance), m_spec.rowHeight)});
            m_x += taken;
            return;
        }
        // Over more rows. The run starts on this row only when its first word fits what is left.
        const QFont font = chatRunFont(base, r);
        if (m_x > m_spec.left && (m_x >= m_right || m_x + firstWordWidth(font, r.text) > m_right))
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
                m_pieces.push_back(
                    {item, start, length, QRectF(m_x, top(), fillOr(r, line.naturalTextWidth()), m_spec.rowHeight)});
                newRow();
            } else {
                // The run's last row: what follows it comes after its full advance.
                const double w = line.horizontalAdvance();
                m_pieces.push_back({item, start, length, QRectF(m_x, top(), fillOr(r, w), m_spec.rowHeight)});
                m_x += w + (taken - advance);
            }
            line = next;
        }
        layout.endLayout();
    }

private:
    double top() const { return m_row * m_spec.rowHeight; }
    void newRow()
    {
        ++m_row;
        m_x = m_spec.left;
    }
    // A run that fills the line takes the rest of each of its rows.
    double fillOr(const ChatRun &r, double w) const { return r.ekleme ? w : std::max(w, m_right - m_x); }

    const ChatRowSpec &m_spec;
    const double m_right;
    double m_x;
    int m_row = 0;
    QVector<ChatPiece> &m_pieces;
};

} // namespace

double chatRunWidth(const QFont &base, const ChatRun &r, const ChatRowSpec &spec)
{
    if (r.width < 0) {
        const double advance = runAdvance(base, r);
        // The character-class estimate leaves the gaps between runs; never narrower than the text.
        r.width = spec.estimatedRunWidths
                      ? std::max(double(EstimateTextWidth(r.text, r.bold, float(r.fontSize))), advance)
                      : advance;
    }
    return r.width;
}

ChatLineLayout layoutChatLine(const ChatLine &line, double width, const QFont &base, const ChatRowSpec &spec)
{
    ChatLineLayout out;
    out.width = width;
    out.pieces.reserve(line.items.size());
    RowFiller rows(spec, width, out.pieces);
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
    for (const ChatPiece &piece : layout.pieces) {
        const QRectF r = piece.rect.translated(origin);
        if (r.bottom() < top || r.top() > bottom)
            continue;
        const ChatLine::Item &it = line.items[piece.item];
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
                   piece.start == 0 && piece.length == run.text.size() ? run.text
                                                                       : run.text.mid(piece.start, piece.length));
    }
}

} // namespace ui
