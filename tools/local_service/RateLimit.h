#pragma once

// Bounds of what one client may make the service do or keep: a fixed-window rate limit (at most
// a number of requests in each window of milliseconds on the scheduler's clock), the oldest-
// first cut of a kept list and the cap of a table's keys. Used by the game servers and the messenger for what a client can
// repeat at will (relayed lines, offers, typing states). Plain values; the service's thread.

#include <QStringList>

#include <cstdint>

namespace localsvc {

class RateWindow
{
public:
    // Counts one request at nowMs; false when the window already holds limit of them (the
    // request is then not counted).
    bool allow(int64_t nowMs, int limit, int64_t windowMs)
    {
        if (!m_started || nowMs < m_start || nowMs - m_start >= windowMs) {
            m_started = true;
            m_start = nowMs;
            m_count = 0;
        }
        if (m_count >= limit)
            return false;
        ++m_count;
        return true;
    }
    // The window has run out by nowMs (its entry can be forgotten).
    bool over(int64_t nowMs, int64_t windowMs) const { return !m_started || nowMs - m_start >= windowMs; }

private:
    bool m_started = false;
    int64_t m_start = 0;
    int m_count = 0;
};

// Makes room for key in a table kept for at most most keys (another key leaves).
template <typename Map>
void keepBounded(Map &map, const QString &key, qsizetype most)
{
    if (!map.contains(key) && map.size() >= most)
        map.erase(map.begin());
}

// Appends s and keeps the newest `most` entries.
inline void keepNewest(QStringList &list, const QString &s, qsizetype most)
{
    list << s;
    if (list.size() > most)
        list.remove(0, list.size() - most);
}

} // namespace localsvc
