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
    : metrics_(m), xcarpan_(xcarpan), ycarpan_(ycarpan), satirH_(m.lineHeight * ycarpan),
      maxsatir_(std::max(1, maxsatir)), zeminH_(m.lineHeight * ycarpan)
{
}

double ChatModel::fontSize(bool normal) const
{
    double s = std::min(metrics_.fontBase * ycarpan_, metrics_.fontCap);
    if (!normal)
        s -= metrics_.smallFontLess * ycarpan_;
    return s;
}

quint64 ChatModel::newLine()
{
    while (int(lines_.size()) >= maxsatir_) {
        lines_.pop_front();
        ++evicted_;
    }
    const int n = int(lines_.size());
    lastTop_ = n * satirH_ + metrics_.topOffset;
    zeminH_ = lastTop_ + satirH_;
    ChatLine line;
    line.id = nextId_++;
    lines_.push_back(std::move(line));
    return lines_.back().id;
}

quint64 ChatModel::addRunLine(const ChatRun &run)
{
    const quint64 id = newLine();
    ChatLine &l = lines_.back();
    l.runs.push_back(run);
    l.items.push_back({false, 0});
    return id;
}

quint64 ChatModel::addIconLine(const QImage &icon)
{
    const quint64 id = newLine();
    ChatLine &l = lines_.back();
    l.icons.push_back(icon);
    l.items.push_back({true, 0});
    return id;
}

int ChatModel::indexOf(quint64 id) const
{
    // Ids grow from the oldest line to the newest.
    auto it = std::lower_bound(lines_.begin(), lines_.end(), id,
                               [](const ChatLine &l, quint64 v) { return l.id < v; });
    if (it == lines_.end() || it->id != id)
        return -1;
    return int(it - lines_.begin());
}

ChatLine *ChatModel::find(quint64 id)
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &lines_[size_t(i)];
}

const ChatLine *ChatModel::find(quint64 id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &lines_[size_t(i)];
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
    if (lines_.empty() || y < metrics_.topOffset)
        return -1;
    const int i = int((y - metrics_.topOffset) / satirH_);
    return (i >= 0 && i < int(lines_.size())) ? i : -1;
}

int ChatModel::removeMarked(quint8 isaretDeger)
{
    if (lines_.empty())
        return 0;
    const size_t before = lines_.size();
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                                [&](const ChatLine &l) { return l.isaretli == isaretDeger; }),
                 lines_.end());
    zeminH_ = double(lines_.size()) * satirH_ + metrics_.topOffset;
    return int(before - lines_.size());
}

void ChatModel::clear()
{
    if (!lines_.empty())
        zeminH_ = satirH_;
    lines_.clear();
}

int ChatModel::countContaining(const QString &ifade) const
{
    const QString phrase = AsciiUpperCase(ifade);
    int n = 0;
    for (const ChatLine &l : lines_)
        if (AsciiUpperCase(l.text()).contains(phrase))
            ++n;
    return n;
}

QStringList ChatModel::allTexts() const
{
    QStringList out;
    out.reserve(int(lines_.size()));
    for (const ChatLine &l : lines_)
        out << l.text();
    return out;
}

} // namespace ui
