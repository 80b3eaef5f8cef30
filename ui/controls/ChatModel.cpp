/*
 * Keeps the lines of a chat text area in a deque, oldest at the front, and works out which rows
 * each one takes. A new line gets the next id and the row after the last line's rows; setLayout
 * later sets its real row count and shifts the lines below it. Tops, hit tests and the row count
 * are taken relative to the front line's firstRow, so evicting from the front needs no
 * renumbering, while removeMarked can leave gaps and must restack. Appending finds its line by id
 * and does nothing when that line is gone.
 */
#include "ui/controls/ChatModel.h"

#include "common/AsciiText.h"

#include <algorithm>

namespace ui {

QString ChatLine::text() const
{
    QString out;
    // A flag, not a test for an empty result: an empty first run still gets its blank, so "" and
    // "a" give " a".
    bool first = true;
    for (const Item &it : items) {
        if (it.icon)
            continue;
        if (!first)
            out += QLatin1Char(' ');
        out += runs[it.index].text;
        first = false;
    }
    return out;
}

ChatRun ChatRun::of(const QString &text, double fontSize, AlphaColor color, bool bold, bool italic, bool ekleme)
{
    ChatRun r;
    r.text = text;
    r.fontSize = fontSize;
    r.color = color;
    r.bold = bold;
    r.italic = italic;
    r.ekleme = ekleme;
    return r;
}

void ChatLine::add(const ChatRun &run)
{
    runs.push_back(run);
    items.push_back({false, int(runs.size()) - 1});
    // Only the width is marked stale. The old row count stays in force, so the lines below keep
    // their places until setLayout runs.
    layout.width = -1;
}

void ChatLine::add(const QImage &icon)
{
    icons.push_back(icon);
    items.push_back({true, int(icons.size()) - 1});
    layout.width = -1;
}

// A limit below one is raised to one: with zero, the eviction loop in newLine would pop from an
// empty deque.
ChatModel::ChatModel(double xcarpan, double ycarpan, int maxsatir, const ChatMetrics &m)
    : m_metrics(m), m_xcarpan(xcarpan), m_ycarpan(ycarpan), m_satirH(m.lineHeight * ycarpan),
      m_maxsatir(std::max(1, maxsatir)), m_zeminH(m.lineHeight * ycarpan)
{
}

// The cap applies before the small font's reduction. With the default metrics, ycarpan 1 gives 10
// and 8; ycarpan 3 gives 24 (30 capped) and 18.
double ChatModel::fontSize(bool normal) const
{
    double s = std::min(m_metrics.fontBase * m_ycarpan, m_metrics.fontCap);
    if (!normal)
        s -= m_metrics.smallFontLess * m_ycarpan;
    return s;
}

quint64 ChatModel::newLine()
{
    while (int(m_lines.size()) >= m_maxsatir) {
        m_lines.pop_front();
    }
    ChatLine line;
    line.id = m_nextId++;
    if (!m_lines.empty())
        line.firstRow = m_lines.back().firstRow + m_lines.back().layout.rows;
    m_lines.push_back(std::move(line));
    m_lastTop = lineTop(count() - 1);
    m_zeminH = m_lastTop + m_satirH;
    return m_lines.back().id;
}

double ChatModel::lineTop(int i) const
{
    return double(m_lines[size_t(i)].firstRow - m_lines.front().firstRow) * m_satirH + m_metrics.topOffset;
}

qint64 ChatModel::rowCount() const
{
    if (m_lines.empty())
        return 0;
    return m_lines.back().firstRow + m_lines.back().layout.rows - m_lines.front().firstRow;
}

void ChatModel::restack()
{
    // The lines follow each other row by row from the first one's row.
    for (size_t i = 1; i < m_lines.size(); ++i)
        m_lines[i].firstRow = m_lines[i - 1].firstRow + m_lines[i - 1].layout.rows;
    if (!m_lines.empty())
        m_zeminH = double(rowCount()) * m_satirH + m_metrics.topOffset;
}

void ChatModel::setLayout(int i, ChatLineLayout layout)
{
    ChatLine &l = m_lines[size_t(i)];
    layout.rows = std::max(1, layout.rows);
    // Measured against the rows the line held until now, so a line going from 1 row to 3 moves
    // each later line down by 2. This must be read before the old layout is replaced.
    const int delta = layout.rows - l.layout.rows;
    l.layout = std::move(layout);
    if (delta == 0)
        return;
    for (size_t k = size_t(i) + 1; k < m_lines.size(); ++k)
        m_lines[k].firstRow += delta;
    m_zeminH = double(rowCount()) * m_satirH + m_metrics.topOffset;
}

quint64 ChatModel::addRunLine(const ChatRun &run)
{
    const quint64 id = newLine();
    m_lines.back().add(run);
    return id;
}

quint64 ChatModel::addIconLine(const QImage &icon)
{
    const quint64 id = newLine();
    m_lines.back().add(icon);
    return id;
}

int ChatModel::indexOf(quint64 id) const
{
    // Ids grow from the oldest line to the newest.
    auto it = std::lower_bound(m_lines.begin(), m_lines.end(), id,
                               [](const ChatLine &l, quint64 v) { return l.id < v; });
    // The search stops at the first id not below the wanted one; for a removed line that is a
    // newer line or the end.
    if (it == m_lines.end() || it->id != id)
        return -1;
    return int(it - m_lines.begin());
}

ChatLine *ChatModel::find(quint64 id)
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_lines[size_t(i)];
}

const ChatLine *ChatModel::find(quint64 id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_lines[size_t(i)];
}

bool ChatModel::appendRun(quint64 id, ChatRun run)
{
    ChatLine *l = find(id);
    if (!l)
        return false;
    run.ekleme = true;
    l->add(run);
    return true;
}

bool ChatModel::appendIcon(quint64 id, const QImage &icon)
{
    ChatLine *l = find(id);
    if (!l)
        return false;
    l->add(icon);
    return true;
}

int ChatModel::lineAt(double y) const
{
    if (m_lines.empty() || y < m_metrics.topOffset)
        return -1;
    const qint64 row = qint64((y - m_metrics.topOffset) / m_satirH) + m_lines.front().firstRow;
    // The last line that starts on or above the row, when the row is one of its own.
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), row,
                               [](qint64 r, const ChatLine &l) { return r < l.firstRow; });
    if (it == m_lines.begin())
        return -1;
    --it;
    return row < it->firstRow + it->layout.rows ? int(it - m_lines.begin()) : -1;
}

int ChatModel::removeMarked(quint8 isaretDeger)
{
    if (m_lines.empty())
        return 0;
    const size_t before = m_lines.size();
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(),
                                [&](const ChatLine &l) { return l.isaretli == isaretDeger; }),
                 m_lines.end());
    restack();
    // restack leaves the height alone when no line remains, so it is set here.
    if (m_lines.empty())
        m_zeminH = m_metrics.topOffset;
    return int(before - m_lines.size());
}

void ChatModel::clear()
{
    // m_nextId is not reset, so ids from before the clearing match no later line.
    if (!m_lines.empty())
        m_zeminH = m_satirH;
    m_lines.clear();
}

int ChatModel::countContaining(const QString &ifade) const
{
    // Both sides get the same case folding. A line counts once however often it holds the phrase.
    const QString phrase = AsciiUpperCase(ifade);
    int n = 0;
    for (const ChatLine &l : m_lines)
        if (AsciiUpperCase(l.text()).contains(phrase))
            ++n;
    return n;
}

QStringList ChatModel::allTexts() const
{
    QStringList out;
    out.reserve(int(m_lines.size()));
    for (const ChatLine &l : m_lines)
        out << l.text();
    return out;
}

} // namespace ui
