#pragma once

// What a game server's camera relay and chat rooms tell a watcher of the steps they take and keep
// nothing of: the camera frames a client sends and the frames it is delivered (a client's, or
// one of a camera the service plays), the steps of the chat rooms' offers and links, the photos
// sent on, and the end of a login. No answer of the service reads any of it, so neither keeps it;
// only the tests install a watcher (GameServer::setCameraObserver, or CameraRelay::setObserver
// and ChatOffers::setObserver on their own) and keep their own record. The program installs
// none. Called on the service's thread, at the moment of each step.

#include <QByteArray>
#include <QString>

namespace localsvc {

class CameraObserver
{
public:
    virtual ~CameraObserver() = default;

    // A well-formed camera frame (0xBB) a client sent, whether or not it went on.
    virtual void frameFrom(const QString &nick, const QByteArray &jpeg) = 0;
    // A client's frame reached another client.
    virtual void frameTo(const QString &nick) = 0;
    // A frame of a camera the service plays reached a client: played by the relay (a table's
    // player without a client, or the command line's scripted camera) or over a chat room's
    // camera link with a scripted user.
    enum class PlayedBy { Relay, ChatLink };
    virtual void playedFrame(const QString &from, const QString &to, PlayedBy by) = 0;
    // A step of the chat rooms that went on: "offer 1 3 A>B", "cut A>B", "switch 1 A>B",
    // "photos 1 A".
    virtual void chatStep(const QString &step) = 0;
    // A client's photo went on to a nick (a client or a scripted user).
    virtual void photoTo(const QString &nick, const QByteArray &jpeg) = 0;
    // A nick's login on the game server ended.
    virtual void loggedOut(const QString &nick) = 0;
};

} // namespace localsvc
