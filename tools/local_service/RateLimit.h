#pragma once

// Bounds of what one client may make the service do or keep: a fixed-window rate limit (at most
// a number of requests in each window of milliseconds on the scheduler's clock), fixed windows
// kept per key and per sender (members and guests apart), a token bucket (room for a burst, then
// a steady rate) and token buckets kept per conversation and per sender, the oldest-first cut of
// a kept list and the cap of a table's keys. Used by the game servers and the messenger for what a client can
// repeat at will (relayed lines, room entries, offers, typing states, notifications, frames).
// Plain values; the service's thread.

#include "tools/local_service/Accounts.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>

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

// A token bucket on the scheduler's clock: it holds burst tokens, a request takes one, and one
// comes back each everyMs. A burst of burst requests passes at once; over time the requests pass
// at one each everyMs, with no window edge to pass twice as many across.
class TokenBucket
{
public:
    // Takes a token at nowMs; false when none is left (nothing is taken then).
    bool take(int64_t nowMs, int burst, int64_t everyMs)
    {
        if (nowMs < m_seen)
            m_fullAt = nowMs; // the clock went back: a full bucket
        m_seen = nowMs;
        const int64_t from = std::max(m_fullAt, nowMs);
        if (from + everyMs - nowMs > int64_t(burst) * everyMs)
            return false;
        m_fullAt = from + everyMs;
        return true;
    }
    // Every token has come back by nowMs (the bucket can be forgotten).
    bool full(int64_t nowMs) const { return nowMs >= m_fullAt; }
    // The moment every token has come back.
    int64_t fullAt() const { return m_fullAt; }

private:
    // The moment the bucket is full again; each token taken moves it on by everyMs.
    int64_t m_fullAt = std::numeric_limits<int64_t>::min();
    int64_t m_seen = std::numeric_limits<int64_t>::min();
};

// The limiter kept for key in a table of at most most keys, made when key has none. A new key
// takes the place of keys whose limiters idle says are spent; while every kept key still counts,
// there is no place for it (null), and the caller refuses it as a request past the rate.
template <typename Limiter, typename Idle>
Limiter *limiterOf(QHash<QString, Limiter> &table, const QString &key, qsizetype most, Idle idle)
{
    auto it = table.find(key);
    if (it == table.end()) {
        if (table.size() >= most)
            table.removeIf([&idle](const auto &kept) { return idle(kept.value()); });
        if (table.size() >= most)
            return nullptr;
        it = table.insert(key, Limiter{});
    }
    return &*it;
}

// Token buckets kept per key (a conversation's other side), for at most most keys at once (limiterOf).
class BucketsByKey
{
public:
    bool take(const QString &key, int64_t nowMs, int burst, int64_t everyMs, qsizetype most)
    {
        TokenBucket *b = limiterOf(m_buckets, key, most, [nowMs](const TokenBucket &kept) { return kept.full(nowMs); });
        if (!b || !b->take(nowMs, burst, everyMs))
            return false;
        m_fullAt = std::max(m_fullAt, b->fullAt());
        return true;
    }
    // Every bucket is full by nowMs (the whole table can be forgotten); a glance, however many
    // keys it holds.
    bool full(int64_t nowMs) const { return nowMs >= m_fullAt; }

private:
    QHash<QString, TokenBucket> m_buckets;
    int64_t m_fullAt = std::numeric_limits<int64_t>::min(); // the latest moment a bucket is full again
};

// Fixed rate windows kept per key (a sender's nick, an address), for at most most keys at once,
// so a bound meant for a sender or an address holds however often he connects again. A new key
// takes the place of keys whose windows have run out; while every kept key's window still runs,
// a new key is refused as a request past the rate is.
class WindowsByKey
{
public:
    bool allow(const QString &key, int64_t nowMs, int limit, int64_t windowMs, qsizetype most)
    {
        RateWindow *w = limiterOf(m_windows, key, most,
                                  [nowMs, windowMs](const RateWindow &kept) { return kept.over(nowMs, windowMs); });
        return w && w->allow(nowMs, limit, windowMs);
    }
    qsizetype size() const { return m_windows.size(); }

private:
    QHash<QString, RateWindow> m_windows;
};

// Limiters kept per sender's nick, members and guests apart, so a bound meant for a sender holds
// however often he logs in again and nobody's new nicks take a member's place. A member's nick is
// an account's, and the members' share has a place for every account the service can hold: a
// member always finds his. A guest's nick costs nothing (every guest login may bring a new one),
// so guests have a share of their own, of guestsKept places: fresh guest nicks can fill only
// that, and a guest who finds no place there is refused as a request past the rate is. Members
// never wait on it.
template <typename Limiter>
class LimitersBySender
{
public:
    explicit LimitersBySender(qsizetype guestsKept) : m_guestsKept(guestsKept) {}

    // The sender's limiter, made when he has none (limiterOf: idle says which kept ones are
    // spent); null for a guest who finds no place.
    template <typename Idle>
    Limiter *of(const QString &nick, bool guest, Idle idle)
    {
        return guest ? limiterOf(m_guests, nick, m_guestsKept, idle) : limiterOf(m_members, nick, kMembersKept, idle);
    }

    static constexpr qsizetype kMembersKept = qsizetype(Accounts::kMaxAccounts);

private:
    qsizetype m_guestsKept;
    QHash<QString, Limiter> m_members;
    QHash<QString, Limiter> m_guests;
};

// A fixed rate window per sender (LimitersBySender): his offers, notifications, frames or typing
// states, counted however he logs in.
class WindowsBySender
{
public:
    explicit WindowsBySender(qsizetype guestsKept) : m_senders(guestsKept) {}

    bool allow(const QString &nick, bool guest, int64_t nowMs, int limit, int64_t windowMs)
    {
        RateWindow *w =
            m_senders.of(nick, guest, [nowMs, windowMs](const RateWindow &kept) { return kept.over(nowMs, windowMs); });
        return w && w->allow(nowMs, limit, windowMs);
    }

private:
    LimitersBySender<RateWindow> m_senders;
};

// Token buckets per sender (LimitersBySender) and, within his, per nick he writes to (at most
// conversations of them): his private lines, counted however he logs in.
class BucketsBySender
{
public:
    explicit BucketsBySender(qsizetype guestsKept) : m_senders(guestsKept) {}

    bool take(const QString &nick, bool guest, const QString &to, int64_t nowMs, int burst, int64_t everyMs,
              qsizetype conversations)
    {
        BucketsByKey *b = m_senders.of(nick, guest, [nowMs](const BucketsByKey &kept) { return kept.full(nowMs); });
        return b && b->take(to, nowMs, burst, everyMs, conversations);
    }

private:
    LimitersBySender<BucketsByKey> m_senders;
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
