#include "ui/controls/ChatModel.h"

#include "common/AsciiText.h"

#include <algorithm>

namespace ui {

QString ChatLine::text() const
{
    QString out;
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

ChatModel::ChatModel(double xcarpan, double ycarpan, int maxsatir, const ChatMetrics &m)
    : m_metrics(m), m_xcarpan(xcarpan), m_ycarpan(ycarpan), m_satirH(m.lineHeight * ycarpan),
      m_maxsatir(std::max(1, maxsatir)), m_zeminH(m.lineHeight * ycarpan)
{
}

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
    const int n = int(m_lines.size());
    m_lastTop = n * m_satirH + m_metrics.topOffset;
    m_zeminH = m_lastTop + m_satirH;
    ChatLine line;
    line.id = m_nextId++;
    m_lines.push_back(std::move(line));
    return m_lines.back().id;
}

quint64 ChatModel::addRunLine(const ChatRun &run)
{
    const quint64 id = newLine();
    ChatLine &l = m_lines.back();
    l.runs.push_back(run);
    l.items.push_back({false, 0});
    return id;
}

quint64 ChatModel::addIconLine(const QImage &icon)
{
    const quint64 id = newLine();
    ChatLine &l = m_lines.back();
    l.icons.push_back(icon);
    l.items.push_back({true, 0});
    return id;
}

int ChatModel::indexOf(quint64 id) const
{
    // Ids grow from the oldest line to the newest.
    auto it = std::lower_bound(m_lines.begin(), m_lines.end(), id,
                               [](const ChatLine &l, quint64 v) { return l.id < v; });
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
    l->runs.push_back(std::move(run));
    l->items.push_back({false, int(l->runs.size()) - 1});
    return true;
}

bool ChatModel::appendIcon(quint64 id, const QImage &icon)
{
    ChatLine *l = find(id);
    if (!l)
        return false;
    l->icons.push_back(icon);
    l->items.push_back({true, int(l->icons.size()) - 1});
    return true;
}

int ChatModel::lineAt(double y) const
{
    if (m_lines.empty() || y < m_metrics.topOffset)
        return -1;
    const int i = int((y - m_metrics.topOffset) / m_satirH);
    return (i >= 0 && i < int(m_lines.size())) ? i : -1;
}

int ChatModel::removeMarked(quint8 isaretDeger)
{
    if (m_lines.empty())
        return 0;
    const size_t before = m_lines.size();
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(),
                                [&](const ChatLine &l) { return l.isaretli == isaretDeger; }),
                 m_lines.end());
    m_zeminH = double(m_lines.size()) * m_satirH + m_metrics.topOffset;
    return int(before - m_lines.size());
}

void ChatModel::clear()
{
    if (!m_lines.empty())
        m_zeminH = m_satirH;
    m_lines.clear();
}

int ChatModel::countContaining(const QString &ifade) const
{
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
