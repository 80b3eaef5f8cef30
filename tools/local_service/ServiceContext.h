#pragma once

// What the local service's game servers share: the options, the timers, the accounts and the
// mailbox, the register of who is logged in on any server (a second login of a nick ends the
// first), the senders' rates of notifications, the nicks of every scripted user, and the random
// source of guest nicks, challenges and new passwords (apart from the scripts' sources, so the
// scripts do not depend on the clients). Owned by the LocalService; used on its thread.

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

    // A free guest nick: the wanted one when it has the guest form and nobody uses it, else a
    // new one (M and four digits).
    QString guestNick(const QString &wanted);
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
    int draw(int lo, int hi);

    ServiceOptions m_options;
    Scheduler &m_scheduler;
    Accounts &m_accounts;
    Mailbox &m_mailbox;
    std::mt19937_64 m_random;
    QHash<QString, QPointer<GameConnection>> m_online;
    LobbyStore m_lobby;
    WindowsBySender m_noticesBySender;
};

} // namespace localsvc
