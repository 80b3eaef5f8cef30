#pragma once

// Bounds of what one client may make the service do or keep: a fixed-window rate limit (at most
// a number of requests in each window of milliseconds on the scheduler's clock) and a token
// bucket (room for a burst, then a steady rate); limiters kept per key for a bounded number of
// keys, whose full table answers a new key at a glance; windows and buckets kept per key, per
// sender and per sender's conversation, members and guests apart; what is kept of each sender,
// members and guests apart; the oldest-first cut of a kept list and the cap of a table's keys.
// Used by the game servers and the messenger for what a client can repeat at will (relayed
// lines, room entries, invitations, offers, typing states, notifications, frames). Plain values;
// the service's thread.

#include "tools/local_service/Accounts.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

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
    bool over(int64_t nowMs, int64_t windowMs) const { return nowMs >= endsAt(windowMs); }
    // The moment the window runs out (long past for one never started).
    int64_t endsAt(int64_t windowMs) const
    {
        return m_started ? m_start + windowMs : std::numeric_limits<int64_t>::min();
    }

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
    // The moment every token has come back (the bucket can be forgotten).
    int64_t fullAt() const { return m_fullAt; }

private:
    // The moment the bucket is full again; each token taken moves it on by everyMs.
    int64_t m_fullAt = std::numeric_limits<int64_t>::min();
    int64_t m_seen = std::numeric_limits<int64_t>::min();
};

// Members whose sender bounds a table keeps at once: a place for every account the service can
// hold, so a member always finds his.
inline constexpr qsizetype kMemberSendersKept = qsizetype(Accounts::kMaxAccounts);

// Limiters kept per key (a sender's nick, an address, a conversation's other side), for at most
// a given number of keys at once. A new key takes the place of a key whose limiter has run out
// (the moment its freeAt gives has come); while none has, there is no place for it (null), and
// the caller refuses it as a request past the rate. The places are kept in order of the moment
// each frees, as it stood when last looked at, so a full table answers a new key at a glance
// until the earliest of them comes: a flood of new keys costs a constant each, however many
// keys are kept. A place looked at again had its limiter used since, and that use pays for the
// look.
template <typename Limiter>
class KeptLimiters
{
public:
    // The key's limiter, made when it has none and one of the most places is free or frees by
    // nowMs (freeAt: the moment a kept limiter runs out).
    template <typename FreeAt>
    Limiter *of(const QString &key, qsizetype most, int64_t nowMs, FreeAt freeAt)
    {
        auto it = m_kept.find(key);
        if (it != m_kept.end())
            return &*it;
        if (m_kept.size() >= most && !freeOne(nowMs, freeAt))
            return nullptr;
        // Looked at again (and ordered by its own moment) once a new key finds no place.
        m_freeing.push({std::numeric_limits<int64_t>::min(), key});
        return &*m_kept.insert(key, Limiter{});
    }
    qsizetype size() const { return m_kept.size(); }

private:
    // Forgets the kept key that frees first, when its moment has come.
    template <typename FreeAt>
    bool freeOne(int64_t nowMs, FreeAt freeAt)
    {
        while (!m_freeing.empty() && m_freeing.top().first <= nowMs) {
            const QString key = m_freeing.top().second;
            m_freeing.pop();
            const auto it = m_kept.find(key);
            const int64_t at = freeAt(*it);
            if (at <= nowMs) {
                m_kept.erase(it);
                return true;
            }
            m_freeing.push({at, key}); // used since it was last looked at
        }
        return false;
    }

    using Place = std::pair<int64_t, QString>; // when it frees, as last seen; the key
    QHash<QString, Limiter> m_kept;
    std::priority_queue<Place, std::vector<Place>, std::greater<Place>> m_freeing; // one per kept key
};

// Token buckets kept per key (a conversation's other side), for at most most keys at once
// (KeptLimiters).
class BucketsByKey
{
public:
    bool take(const QString &key, int64_t nowMs, int burst, int64_t everyMs, qsizetype most)
    {
        TokenBucket *b = m_buckets.of(key, most, nowMs, [](const TokenBucket &kept) { return kept.fullAt(); });
        if (!b || !b->take(nowMs, burst, everyMs))
            return false;
        m_fullAt = std::max(m_fullAt, b->fullAt());
        return true;
    }
    // The moment every bucket is full again (the whole table can be forgotten); a glance,
    // however many keys it holds.
    int64_t fullAt() const { return m_fullAt; }

private:
    KeptLimiters<TokenBucket> m_buckets;
    int64_t m_fullAt = std::numeric_limits<int64_t>::min(); // the latest moment a bucket is full again
};

// Fixed rate windows kept per key (a sender's nick, an address), for at most most keys at once,
// so a bound meant for a sender or an address holds however often he connects again. A new key
// takes the place of keys whose windows have run out; while every kept key's window still runs,
// a new key is refused as a request past the rate is (KeptLimiters).
class WindowsByKey
{
public:
    bool allow(const QString &key, int64_t nowMs, int limit, int64_t windowMs, qsizetype most)
    {
        RateWindow *w =
            m_windows.of(key, most, nowMs, [windowMs](const RateWindow &kept) { return kept.endsAt(windowMs); });
        return w && w->allow(nowMs, limit, windowMs);
    }
    qsizetype size() const { return m_windows.size(); }

private:
    KeptLimiters<RateWindow> m_windows;
};

// Limiters kept per sender's nick, members and guests apart, so a bound meant for a sender holds
// however often he logs in again and nobody's new nicks take a member's place. A member's nick is
// an account's, and the members' share has a place for every account the service can hold: a
// member always finds his. A guest's nick costs nothing (every guest login may bring a new one),
// so guests have a share of their own, of guestsKept places: fresh guest nicks can fill only
// that, and a guest who finds no place there is refused as a request past the rate is, at a
// glance while the share is full (KeptLimiters). Members never wait on it.
template <typename Limiter>
class LimitersBySender
{
public:
    explicit LimitersBySender(qsizetype guestsKept) : m_guestsKept(guestsKept) {}

    // The sender's limiter, made when he has none (freeAt: the moment a kept one runs out);
    // null for a guest who finds no place.
    template <typename FreeAt>
    Limiter *of(const QString &nick, bool guest, int64_t nowMs, FreeAt freeAt)
    {
        return guest ? m_guests.of(nick, m_guestsKept, nowMs, freeAt) : m_members.of(nick, kMembersKept, nowMs, freeAt);
    }

    static constexpr qsizetype kMembersKept = kMemberSendersKept;

private:
    qsizetype m_guestsKept;
    KeptLimiters<Limiter> m_members;
    KeptLimiters<Limiter> m_guests;
};

// A fixed rate window per sender (LimitersBySender): his offers, notifications, frames, typing
// states or invitations, counted however he logs in.
class WindowsBySender
{
public:
    explicit WindowsBySender(qsizetype guestsKept) : m_senders(guestsKept) {}

    bool allow(const QString &nick, bool guest, int64_t nowMs, int limit, int64_t windowMs)
    {
        RateWindow *w =
            m_senders.of(nick, guest, nowMs, [windowMs](const RateWindow &kept) { return kept.endsAt(windowMs); });
        return w && w->allow(nowMs, limit, windowMs);
    }

private:
    LimitersBySender<RateWindow> m_senders;
};

// A token bucket per sender (LimitersBySender): his room lines or room entries, counted however
// he logs in.
class BucketsBySender
{
public:
    explicit BucketsBySender(qsizetype guestsKept) : m_senders(guestsKept) {}

    bool take(const QString &nick, bool guest, int64_t nowMs, int burst, int64_t everyMs)
    {
        TokenBucket *b = m_senders.of(nick, guest, nowMs, [](const TokenBucket &kept) { return kept.fullAt(); });
        return b && b->take(nowMs, burst, everyMs);
    }

private:
    LimitersBySender<TokenBucket> m_senders;
};

// Token buckets per sender (LimitersBySender) and, within his, per nick he writes to (at most
// conversations of them): his private lines, counted however he logs in.
class ConversationsBySender
{
public:
    explicit ConversationsBySender(qsizetype guestsKept) : m_senders(guestsKept) {}

    bool take(const QString &nick, bool guest, const QString &to, int64_t nowMs, int burst, int64_t everyMs,
              qsizetype conversations)
    {
        BucketsByKey *b = m_senders.of(nick, guest, nowMs, [](const BucketsByKey &kept) { return kept.fullAt(); });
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
