#pragma once

// What the local service's game servers share: the options, the timers, the accounts and the
// mailbox, the register of who is logged in on any server (a second login of a nick ends the
// first), the senders' rates of notifications, the nicks of every scripted user, the guest nicks
// whose seats a running game keeps for their dropped player, and the random source of guest
// nicks, challenges and new passwords (apart from the scripts' sources, so the scripts do not
// depend on the clients). Owned by the LocalService; used on its thread.

#include "tools/local_service/Accounts.h"
#include "tools/local_service/LobbyStore.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceOptions.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <random>

namespace localsvc {

class GameConnection;

// The machine a guest's program logs in from, as far as the service can tell: the address his
// connection comes from, and the local address and computer name his login carries.
struct GuestMachine
{
    QString address, localIp, computer;
    bool operator==(const GuestMachine &) const = default;
};

class ServiceContext
{
public:
    ServiceContext(const ServiceOptions &options, Scheduler &scheduler, Accounts &accounts, Mailbox &mailbox);

    const ServiceOptions &options() const { return m_options; }
    Scheduler &scheduler() { return m_scheduler; }
    Accounts &accounts() { return m_accounts; }
    Mailbox &mailbox() { return m_mailbox; }
    // Friend lists, offline messages and last logins of every server.
    LobbyStore &lobby() { return m_lobby; }
    // The notifications each member made reach others lately, by his nick upper-cased, on every
    // server and across his logins (guests apart).
    WindowsBySender &noticesBySender() { return m_noticesBySender; }

    // A free guest nick: the wanted one when it has the guest form, nobody uses it and no seat
    // is kept for it but one of this machine's, else a new one (M and four digits) that nobody
    // uses and no seat is kept for.
    QString guestNick(const QString &wanted, const GuestMachine &from);
    // A running game keeps a dropped guest's seat until untilMs (the scheduler's clock): till
    // then his nick goes to no login but one from his machine, so the seat goes back only to
    // his program. A later drop of the nick takes the place of an earlier one's.
    void keepGuestNick(const QString &nick, const GuestMachine &from, int64_t untilMs);
    // A challenge A\B of five and two digits.
    QString newChallenge();
    // A password for a new member (the service mails it).
    QString newPassword();

    // The register of logged-in nicks (compared upper-cased).
    GameConnection *online(const QString &nick) const;
    void setOnline(const QString &nick, GameConnection *connection);
    // Removes the entry only when it still belongs to that connection.
    void setOffline(const QString &nick, GameConnection *connection);
    int onlineCount() const { return int(m_online.size()); }

    // Whether a scripted user of any server has the nick (set by the service).
    std::function<bool(const QString &)> scriptedNick;
    // Whether the nick is taken by a member, a scripted user or someone logged in.
    bool nickTaken(const QString &nick) const;

private:
    struct KeptGuestNick
    {
        GuestMachine machine;
        int64_t untilMs = 0;
    };

    int draw(int lo, int hi);
    // Whether a seat is kept for the nick now for another machine than `from` (any machine
    // when none is given).
    bool keptForAnother(const QString &nick, const GuestMachine *from) const;

    ServiceOptions m_options;
    Scheduler &m_scheduler;
    Accounts &m_accounts;
    Mailbox &m_mailbox;
    std::mt19937_64 m_random;
    QHash<QString, QPointer<GameConnection>> m_online;
    // By nick upper-cased: one entry for each guest seat kept now (the expired go at each new
    // one), so never more than the seats the running games keep.
    QHash<QString, KeptGuestNick> m_keptGuestNicks;
    LobbyStore m_lobby;
    WindowsBySender m_noticesBySender;
};

} // namespace localsvc
