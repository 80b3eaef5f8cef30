/*
 * Keeps the tables by which several game servers agree on who holds a nick, and draws guest nicks,
 * challenges and passwords. Nicks are trimmed and upper-cased before they serve as keys.
 * guestNick() consults both the register of logged-in nicks and the seats that keepGuestNick() has
 * noted, whose expiry follows the scheduler's clock.
 */
#include "tools/local_service/ServiceContext.h"

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/WireText.h"

namespace localsvc {

namespace {

// Expects an upper-cased nick: M and 3 to 14 digits. The plain range test takes only 0 to 9, where
// QChar::isDigit() would also take the digits of other scripts.
bool guestForm(const QString &nick)
{
    if (nick.size() < 4 || nick.size() > 15 || nick.at(0) != QLatin1Char('M'))
        return false;
    for (qsizetype i = 1; i < nick.size(); ++i)
        if (nick.at(i).unicode() < '0' || nick.at(i).unicode() > '9')
            return false;
    return true;
}

} // namespace

ServiceContext::ServiceContext(const ServiceOptions &options, Scheduler &scheduler, Accounts &accounts,
                               Mailbox &mailbox)
    : m_options(options), m_scheduler(scheduler), m_accounts(accounts), m_mailbox(mailbox),
      m_random(options.seed ^ 0xC2B2AE3D27D4EB4Full), m_noticesBySender(options.guestSendersKept)
{
}

// Both ends are included, and lo must not be above hi.
int ServiceContext::draw(int lo, int hi) { return lo + int(m_random() % uint64_t(hi - lo + 1)); }

QString ServiceContext::guestNick(const QString &wanted, const GuestMachine &from)
{
    const QString w = asciiUpperTrimmed(wanted);
    if (guestForm(w) && !online(w) && !keptForAnother(w, &from))
        return w;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const QString n = QStringLiteral("M%1").arg(draw(1000, 9999));
        // No machine is given here, so a drawn nick is refused even if its seat is kept for this
        // same machine; only asking for the nick gets it back.
        if (!nickTaken(n) && !keptForAnother(n, nullptr))
            return n;
    }
    return QStringLiteral("M%1").arg(draw(10000, 99999));
}

void ServiceContext::keepGuestNick(const QString &nick, const GuestMachine &from, int64_t untilMs)
{
    const int64_t now = m_scheduler.nowMs();
    // Agrees with the test in keptForAnother(): a seat kept until 5000 is free at 5000.
    m_keptGuestNicks.removeIf([now](const auto &k) { return k.value().untilMs <= now; });
    m_keptGuestNicks.insert(asciiUpperTrimmed(nick), {from, untilMs});
}

bool ServiceContext::keptForAnother(const QString &nick, const GuestMachine *from) const
{
    const auto it = m_keptGuestNicks.constFind(asciiUpperTrimmed(nick));
    return it != m_keptGuestNicks.constEnd() && m_scheduler.nowMs() < it->untilMs && (!from || !(it->machine == *from));
}

QString ServiceContext::newChallenge()
{
    QString a, b;
    // Drawn digit by digit, so leading zeros stay, as in 00417\05.
    for (int i = 0; i < 5; ++i)
        a += QChar(u'0' + draw(0, 9));
    for (int i = 0; i < 2; ++i)
        b += QChar(u'0' + draw(0, 9));
    return a + QLatin1Char('\\') + b;
}

QString ServiceContext::newPassword()
{
    static const char kChars[] = "ABCDEFGHJKLMNPRSTUVYZ23456789";
    QString p;
    // The array holds 29 characters and a closing zero, so sizeof is 30 and the last index to draw
    // is 28.
    for (int i = 0; i < 8; ++i)
        p += QLatin1Char(kChars[draw(0, int(sizeof kChars) - 2)]);
    return p;
}

GameConnection *ServiceContext::online(const QString &nick) const
{
    const auto it = m_online.constFind(asciiUpperTrimmed(nick));
    // The QPointer turns null when its connection is destroyed, so a stale entry reads as offline.
    return it == m_online.constEnd() ? nullptr : it.value().data();
}

void ServiceContext::setOnline(const QString &nick, GameConnection *connection)
{
    m_online.insert(asciiUpperTrimmed(nick), connection);
}

void ServiceContext::setOffline(const QString &nick, GameConnection *connection)
{
    const QString k = asciiUpperTrimmed(nick);
    const auto it = m_online.find(k);
    // After a second login the entry holds the newer connection, and the older one's sign-off
    // leaves it alone. An entry whose connection is gone may be removed by anyone.
    if (it != m_online.end() && (it.value() == connection || !it.value()))
        m_online.erase(it);
}

bool ServiceContext::nickTaken(const QString &nick) const
{
    return m_accounts.find(nick) || online(nick) || (scriptedNick && scriptedNick(nick));
}

} // namespace localsvc
