#pragma once

// What the messenger service tells a watcher of the steps it takes and keeps nothing of: the
// lines and typing states an account sends to a contact the service plays itself, an account's
// camera steps, frames and offers of friendship, and the end of its login. The service reads
// none of it for an answer, so it stores none of it; only the tests install a watcher
// (MessengerService::setObserver) and keep their own record. The program installs none.
// Called on the service's thread, at the moment of each step.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace localsvc {

class MessengerObserver
{
public:
    virtual ~MessengerObserver() = default;

    // A chat line (73) of an account reached a contact the service plays (an account's own
    // client gets what is sent to it).
    virtual void lineToScripted(const QString &from, const QString &to, const QString &text) = 0;
    // An account told such a contact its typing state (76).
    virtual void typingToScripted(const QString &from, const QString &to, uint8_t state) = 0;
    // An account's camera step: "presence 1", "offer ZEYNEP", "answer ZEYNEP 1",
    // "switch ZEYNEP 0", "cut ZEYNEP".
    virtual void cameraStep(const QString &nick, const QString &step) = 0;
    // A camera frame an account sent (84); overLink: it went to the other side of a link.
    virtual void cameraFrameFrom(const QString &nick, const QByteArray &jpeg, bool overLink) = 0;
    // A camera frame the service delivered to an account (from an account or a contact it plays).
    virtual void cameraFrameTo(const QString &nick) = 0;
    // What an account did with an offer of friendship: sent it (61), accepted (65) or refused
    // (63) one it was told of.
    enum class Offer { Sent, Accepted, Refused };
    virtual void offer(const QString &nick, Offer step, const QString &other) = 0;
    // An account's last chat connection ended: its login is over.
    virtual void loggedOut(const QString &nick) = 0;
};

} // namespace localsvc
