#pragma once

// What a game server tells a watcher of the private typing states its clients send on: no answer
// of the service reads them again, so it keeps none; only the tests install a watcher
// (GameServer::setTypingObserver) and keep their own record. The program installs none. Called
// on the service's thread, as each state goes on.

#include <QString>

namespace localsvc {

class TypingObserver
{
public:
    virtual ~TypingObserver() = default;

    // A typing state a client sent within his rate: state "1" (started) or "0" (stopped), from
    // his nick to the nick he writes to (at most 20 characters, as the packet carries it).
    virtual void typingState(const QString &state, const QString &from, const QString &to) = 0;
};

} // namespace localsvc
