#pragma once

// The tests' record of what a game server's camera relay and chat rooms relay and keep nothing
// of: installed on a game server (GameServer::setCameraObserver) or on a relay or the chat
// offers alone (setObserver), it notes per nick the camera frames he sent and was delivered and
// his last frame, the photos sent on to him and his last one, the frames scripted users' cameras
// sent over chat-room links, and the steps of the chat rooms in order. What was noted of a nick
// goes when his login ends, so it reads as "during this login" (the scripted users', who never
// log in, and the steps stay). Owned by the test (shared with the service); written and read on
// the service's thread (the whole-program tests read it through their call onto that thread).

#include "tools/local_service/CameraObserver.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class KameraKaydi : public localsvc::CameraObserver
{
public:
    // Frames a nick sent (a client's well-formed ones, and those of a camera the relay plays for
    // him) and frames the relay delivered to him; the last frame he sent.
    int framesFrom(const QString &nick) const { return m_nicks.value(nick).framesFrom; }
    int framesTo(const QString &nick) const { return m_nicks.value(nick).framesTo; }
    QByteArray lastFrameFrom(const QString &nick) const { return m_nicks.value(nick).lastFrame; }
    // Photos sent on to a nick, and the last one's bytes.
    int photosTo(const QString &nick) const { return m_nicks.value(nick).photos; }
    QByteArray lastPhotoTo(const QString &nick) const { return m_nicks.value(nick).lastPhoto; }
    // Frames a scripted user's camera sent over his chat-room links.
    int scriptedFramesFrom(const QString &nick) const { return m_nicks.value(nick).scriptedFrames; }
    // The chat rooms' steps, oldest first: "offer 1 3 A>B", "cut A>B", "switch 1 A>B",
    // "photos 1 A".
    QStringList seen() const { return m_seen; }
    // The nicks with something noted (the logged-out ones have none).
    qsizetype nicks() const { return m_nicks.size(); }

    void frameFrom(const QString &nick, const QByteArray &jpeg) override
    {
        Nick &n = m_nicks[nick];
        ++n.framesFrom;
        n.lastFrame = jpeg;
    }
    void frameTo(const QString &nick) override { ++m_nicks[nick].framesTo; }
    void playedFrame(const QString &from, const QString &to, PlayedBy by) override
    {
        if (by == PlayedBy::ChatLink) {
            ++m_nicks[from].scriptedFrames;
            return;
        }
        ++m_nicks[from].framesFrom;
        ++m_nicks[to].framesTo;
    }
    void chatStep(const QString &step) override { m_seen << step; }
    void photoTo(const QString &nick, const QByteArray &jpeg) override
    {
        Nick &n = m_nicks[nick];
        ++n.photos;
        n.lastPhoto = jpeg;
    }
    void loggedOut(const QString &nick) override { m_nicks.remove(nick); }

private:
    struct Nick
    {
        int framesFrom = 0, framesTo = 0, photos = 0, scriptedFrames = 0;
        QByteArray lastFrame, lastPhoto;
    };
    QHash<QString, Nick> m_nicks;
    QStringList m_seen;
};
