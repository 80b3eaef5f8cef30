#pragma once

// The tests' record of what the messenger service relays and keeps nothing of: installed on a
// MessengerService (setObserver), it notes per logged-in account the chat lines and typing
// states it sent to contacts the service plays, its camera steps, the frames it sent and was
// delivered, the last frame it sent over a link, and the offers it sent, accepted and refused;
// an account's record goes when its login ends, so each reads as "during this login". Owned by
// the test (shared with the service); written and read on the service's thread (the whole-program
// tests read it through their call onto that thread).

#include "tools/local_service/MessengerObserver.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>

class MessengerKaydi : public localsvc::MessengerObserver
{
public:
    // The chat lines an account sent to a contact the service plays, in order, and its last
    // typing state towards it (-1: none yet).
    QStringList messagesFrom(const QString &from, const QString &to) const
    {
        return m_logins.value(from).lines.value(to);
    }
    int typingOf(const QString &from, const QString &to) const
    {
        const auto login = m_logins.constFind(from);
        if (login == m_logins.constEnd())
            return -1;
        const auto it = login->typing.find(to);
        return it == login->typing.end() ? -1 : it->second;
    }
    // Its camera steps in order ("presence 1", "offer ZEYNEP", "answer ZEYNEP 1",
    // "switch ZEYNEP 0", "cut ZEYNEP"), the frames it sent and was delivered, and the last frame
    // it sent over a link.
    QStringList cameraLog(const QString &nick) const { return m_logins.value(nick).cameraLog; }
    int cameraFramesFrom(const QString &nick) const { return m_logins.value(nick).framesFrom; }
    int cameraFramesTo(const QString &nick) const { return m_logins.value(nick).framesTo; }
    QByteArray lastCameraFrameFrom(const QString &nick) const { return m_logins.value(nick).lastFrame; }
    // The offers it accepted, refused and sent, in order.
    QStringList acceptedOffers(const QString &nick) const { return m_logins.value(nick).accepted; }
    QStringList refusedOffers(const QString &nick) const { return m_logins.value(nick).refused; }
    QStringList sentOffers(const QString &nick) const { return m_logins.value(nick).sent; }
    // The accounts with something noted (none once their logins ended).
    qsizetype logins() const { return m_logins.size(); }

    void lineToScripted(const QString &from, const QString &to, const QString &text) override
    {
        m_logins[from].lines[to] << text;
    }
    void typingToScripted(const QString &from, const QString &to, uint8_t state) override
    {
        m_logins[from].typing[to] = state;
    }
    void cameraStep(const QString &nick, const QString &step) override { m_logins[nick].cameraLog << step; }
    void cameraFrameFrom(const QString &nick, const QByteArray &jpeg, bool overLink) override
    {
        Login &l = m_logins[nick];
        ++l.framesFrom;
        if (overLink)
            l.lastFrame = jpeg;
    }
    void cameraFrameTo(const QString &nick) override { ++m_logins[nick].framesTo; }
    void offer(const QString &nick, Offer step, const QString &other) override
    {
        Login &l = m_logins[nick];
        (step == Offer::Sent ? l.sent : step == Offer::Accepted ? l.accepted : l.refused) << other;
    }
    void loggedOut(const QString &nick) override { m_logins.remove(nick); }

private:
    struct Login
    {
        QHash<QString, QStringList> lines; // by contact
        std::map<QString, int> typing;     // by contact
        QStringList cameraLog, accepted, refused, sent;
        int framesFrom = 0, framesTo = 0;
        QByteArray lastFrame;
    };
    QHash<QString, Login> m_logins;
};
