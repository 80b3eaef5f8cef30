/*
 * Keeps offers in a hash of hashes, by offerer and then by the nick offered to. No timer runs: an
 * offer's age is judged when it is looked up, and expired ones are removed when their offerer
 * makes another. Until then size still counts them.
 */
#include "tools/local_service/CameraOffers.h"

#include <algorithm>

namespace localsvc {

void CameraOffers::keep(const QString &from, const QString &to, int64_t nowMs)
{
    QHash<QString, Offer> &mine = m_offers[from];
    mine.removeIf([this, nowMs](const auto &o) { return nowMs - o.value().atMs >= m_lifeMs; });
    // Renewing an offer pushes nobody out. The number decides which is oldest, since two offers
    // can share a millisecond.
    if (!mine.contains(to) && mine.size() >= m_perNick)
        mine.erase(std::min_element(mine.begin(), mine.end(),
                                    [](const Offer &a, const Offer &b) { return a.number < b.number; }));
    mine[to] = Offer{nowMs, ++m_number};
}

bool CameraOffers::open(const QString &from, const QString &to, int64_t nowMs) const
{
    const auto it = m_offers.constFind(from);
    if (it == m_offers.constEnd())
        return false;
    const auto at = it->constFind(to);
    return at != it->constEnd() && nowMs - at->atMs < m_lifeMs;
}

bool CameraOffers::take(const QString &from, const QString &to, int64_t nowMs)
{
    // Asked before the removal: an expired offer is removed as well, but the answer is false.
    const bool was = open(from, to, nowMs);
    auto it = m_offers.find(from);
    if (it != m_offers.end()) {
        it->remove(to);
        if (it->isEmpty())
            m_offers.erase(it);
    }
    return was;
}

void CameraOffers::forget(const QString &nick)
{
    m_offers.remove(nick);
    for (auto it = m_offers.begin(); it != m_offers.end();) {
        it->remove(nick);
        it = it->isEmpty() ? m_offers.erase(it) : std::next(it);
    }
}

qsizetype CameraOffers::size() const
{
    qsizetype n = 0;
    for (const auto &mine : m_offers)
        n += mine.size();
    return n;
}

} // namespace localsvc
