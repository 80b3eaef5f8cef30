/*
 * Keeps the lobby's per-nick data in hash tables in memory, with nicks reduced to one key form
 * when stored and when looked up. A message goes in through leave(), which checks the caps before
 * storing, is listed by waiting() and goes out through take(), which finds it by sender and time.
 * m_leftBy counts a sender's waiting messages over all boxes, so leave() and take() must change it
 * together with the boxes.
 */
#include "tools/local_service/LobbyStore.h"

#include "tools/local_service/WireText.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace localsvc {

namespace {
const QDate kDayZero(1899, 12, 30);
QString key(const QString &nick) { return asciiUpperTrimmed(nick); }
// Times within half a millisecond are the same moment (the client keeps whole milliseconds).
constexpr double kMatch = 0.5 / 86400000.0;
} // namespace

double LobbyStore::wireTime(const QDateTime &t)
{
    // Converted first, so that date and time of day belong to the same zone: 1 January 1900 at
    // 06:00 local gives 2 + 0.25 = 2.25.
    const QDateTime local = t.toLocalTime();
    return double(kDayZero.daysTo(local.date())) + double(local.time().msecsSinceStartOfDay()) / 86400000.0;
}

QStringList LobbyStore::friendsOf(const QString &nick) const { return m_friends.value(key(nick)); }

int LobbyStore::addFriend(const QString &owner, const QString &nick)
{
    QStringList &l = m_friends[key(owner)];
    // Tested before the cap, so adding a friend again to a full list answers 1, not 2.
    if (l.contains(key(nick)))
        return 1;
    if (l.size() >= kMaxFriends)
        return 2;
    l.append(key(nick));
    return 0;
}

void LobbyStore::removeFriend(const QString &owner, const QString &nick)
{
    auto it = m_friends.find(key(owner));
    if (it != m_friends.end())
        it->removeAll(key(nick));
}

LobbyStore::SendResult LobbyStore::leave(const QString &from, const QString &to, const QString &text, bool exists,
                                         const QDateTime &now)
{
    if (!exists)
        return SendResult::NoSuchNick;
    if (m_leftBy.value(key(from)) >= kMaxLeftBySender)
        return SendResult::TooMany;
    QList<OfflineMessage> &box = m_boxes[key(to)];
    if (std::count_if(box.cbegin(), box.cend(), [&](const OfflineMessage &m) { return m.from == key(from); })
        >= kMaxWaitingFromOne)
        return SendResult::TooMany;
    // The places of writers outside the owner's friend list; a friend writes into his own share.
    const QStringList list = m_friends.value(key(to));
    const QSet<QString> friends(list.cbegin(), list.cend());
    // The recipient's present list decides, also for messages already waiting: those of a writer
    // who has since been removed count among these places.
    if (!friends.contains(key(from))
        && std::count_if(box.cbegin(), box.cend(), [&](const OfflineMessage &m) { return !friends.contains(m.from); })
               >= kMaxWaiting)
        return SendResult::NotAFriend;
    if (box.size() >= kMaxInBox)
        return SendResult::BoxFull;
    double when = wireTime(now);
    // Two messages of one sender in the same millisecond stay apart by whole milliseconds.
    for (bool again = true; again;) {
        // A moved time can meet another message, so the box is scanned until nothing matches: with
        // messages at t and t+1 ms, a new one at t ends at t+2 ms. take() relies on this to tell
        // them apart.
        again = false;
        for (const OfflineMessage &m : std::as_const(box))
            if (m.from == key(from) && std::abs(m.when - when) < kMatch) {
                when += 1.0 / 86400000.0;
                again = true;
            }
    }
    box.append(OfflineMessage{key(from), when, text.left(255)});
    ++m_leftBy[key(from)];
    return SendResult::Stored;
}

QList<OfflineMessage> LobbyStore::waiting(const QString &nick) const { return m_boxes.value(key(nick)); }

std::optional<OfflineMessage> LobbyStore::take(const QString &nick, const QString &from, double when)
{
    auto it = m_boxes.find(key(nick));
    if (it == m_boxes.end())
        return std::nullopt;
    for (qsizetype i = 0; i < it->size(); ++i) {
        const OfflineMessage &m = it->at(i);
        if (m.from == key(from) && std::abs(m.when - when) < kMatch) {
            // Copied first, because removeAt() and erase() end the life of what m refers to.
            OfflineMessage out = m;
            it->removeAt(i);
            if (it->isEmpty())
                m_boxes.erase(it);
            // The sender's total falls with the box, which frees one of his kMaxLeftBySender
            // places.
            if (auto by = m_leftBy.find(out.from); by != m_leftBy.end() && --*by <= 0)
                m_leftBy.erase(by);
            return out;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> LobbyStore::extraPoints(const QString &nick) const
{
    // An empty optional means that no balance was set; a balance of 0 comes back as 0.
    auto it = m_extraPoints.constFind(key(nick));
    if (it == m_extraPoints.constEnd())
        return std::nullopt;
    return *it;
}

void LobbyStore::setExtraPoints(const QString &nick, int32_t balance) { m_extraPoints[key(nick)] = balance; }

std::optional<LobbyStore::GameRecord> LobbyStore::gameRecord(const QString &nick) const
{
    auto it = m_gameRecords.constFind(key(nick));
    if (it == m_gameRecords.constEnd())
        return std::nullopt;
    return *it;
}

void LobbyStore::setGameRecord(const QString &nick, const GameRecord &record) { m_gameRecords[key(nick)] = record; }

void LobbyStore::loggedIn(const QString &nick, const QDateTime &when) { m_logins[key(nick)] = when; }

std::optional<QDateTime> LobbyStore::lastLogin(const QString &nick) const
{
    auto it = m_logins.constFind(key(nick));
    if (it == m_logins.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace localsvc
