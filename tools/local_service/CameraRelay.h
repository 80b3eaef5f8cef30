#pragma once

// The camera side of a game server: relays camera frames (0xBB) from a client to the watchers
// it names and acknowledges each frame to the sender (0xA2), passes camera-state changes (0xC5)
// to the sender's room within his rate (kStatesPerWindow, by his nick), keeps the profile
// pictures sent (0x2B), and plays a scripted user's
// camera from generated pictures. A frame goes only over a link: to a named nick who watches the
// sender's table camera (he asked with 0x11 and was accepted) or who holds a chat room's camera
// link with him (an offer and its acceptance, ChatOffers); a nick named without a link gets
// nothing, and a frame goes once to each watcher however often the packet names him. Every
// packet is bounded: at most 255 watchers, a frame of at most 60000 bytes that the packet really
// holds; anything else is dropped and logged. A sender's frames past kFramesPerWindow (counted
// by his nick, guests apart from members), or towards a watcher whose output is not short
// enough for a picture (FrameGate), are not relayed (the sender's acknowledgement still comes:
// his camera goes on). Of the frames it relays it keeps nothing (the tests watch them through a
// CameraObserver); what an answer reads, a member's profile picture (his own-picture answer), is
// kept for at most kPicturesKept members, and no guest's. Who is owed an acknowledgement while
// acknowledging is off goes when he logs out.
// Lives on the service's thread, owned by its game server.

#include "tools/local_service/CameraObserver.h"
#include "tools/local_service/RateLimit.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

namespace localsvc {

class GameConnection;
class Scheduler;

namespace code {
inline constexpr uint8_t kCameraFrame = 0xBB;
inline constexpr uint8_t kCameraFrameAck = 0xA2;
inline constexpr uint8_t kCameraState = 0xC5;
inline constexpr uint8_t kProfilePicture = 0x2B;
inline constexpr uint8_t kTableCamera = 0x10;      // both ways: a camera opened/closed to the table
inline constexpr uint8_t kTableCameraWatch = 0x11; // client: watch a player; server: he watches you
inline constexpr uint8_t kTableCameraAccepted = 0x12;
inline constexpr uint8_t kTableCameraStop = 0x13;  // client: stop watching; server: he stopped
} // namespace code

class CameraRelay
{
public:
    static constexpr int kMaxFrameBytes = 60000;
    // Members whose profile picture is kept at most (the own-picture answer gives a guest none,
    // so a guest's is not kept).
    static constexpr qsizetype kPicturesKept = 64;
    // Camera states (0xC5: a camera came or went) one sender may have relayed to his room in each
    // window, counted by his nick (guests apart); the client sends one when its camera comes or
    // goes. Past it they are not relayed.
    static constexpr int kStatesPerWindow = 10;
    static constexpr int kStateWindowMs = 10000;
    // Frames one sender may have relayed in each window (a camera sends a few a second).
    static constexpr int kFramesPerWindow = 60;
    static constexpr int kFrameWindowMs = 1000;

    using FindClient = std::function<GameConnection *(const QString &nick)>;
    // Sends a payload to everybody in the room of the given connection but him.
    using ToRoomOf = std::function<void(GameConnection &from, const QByteArray &payload)>;

    // The people at a nick's table (players first, then watchers, without him); empty when he
    // sits at none. `player`: whether he himself is a player there.
    using TablePeers = std::function<QStringList(const QString &nick, bool *player, QStringList *players)>;

    // guestSendersKept: guests whose frame and state rates are kept at once.
    CameraRelay(FindClient findClient, ToRoomOf toRoomOf, Scheduler &scheduler, QObject *context,
                qsizetype guestSendersKept);
    void setTablePeers(TablePeers f) { m_tablePeers = std::move(f); }
    // Whether two nicks hold a camera link outside the tables (a chat room's), either order.
    using Linked = std::function<bool(const QString &a, const QString &b)>;
    void setLinked(Linked f) { m_linked = std::move(f); }
    // Whether a frame of `sender` may go to `watcher`: he watches the sender's table camera or
    // the two hold a link.
    bool mayWatch(const QString &sender, const QString &watcher) const;

    void onFrame(GameConnection &from, const QByteArray &packet);
    void onCameraState(GameConnection &from, const QByteArray &packet);
    void onProfilePicture(GameConnection &from, const QByteArray &packet);

    // Table cameras: a player opens or closes his camera to his table (0x10), asks to watch a
    // player whose camera is open (0x11: accepted with 0x12, the player told with 0x11), stops
    // watching (0x13, the player told). A player without a client (a generated member) is
    // played by the service: his frames go to his watchers every kScriptedPeriodMs while they
    // watch, at most kScriptedMaxFrames a watch.
    static constexpr int kScriptedPeriodMs = 100;
    static constexpr int kScriptedMaxFrames = 3000;
    void onTableCamera(GameConnection &from, const QByteArray &packet);
    void onTableCameraWatch(GameConnection &from, const QByteArray &packet);
    void onTableCameraStop(GameConnection &from, const QByteArray &packet);
    // The same for a nick without a client (tests and the command line).
    void switchTableCamera(const QString &nick, bool open);
    bool watchTableCamera(const QString &watcher, const QString &player, bool on);
    // A nick logged out: the acknowledgement he is owed goes, and the watcher is told.
    void forget(const QString &nick);
    // A nick left his table: his camera closes and his watches end.
    void leftTable(const QString &nick);
    bool tableCameraOpen(const QString &nick) const { return m_openToTable.contains(nick); }
    // Who watches a player's table camera, as the service knows it.
    QStringList tableWatchersOf(const QString &nick) const { return m_tableWatchers.value(nick).values(); }

    // Acknowledge frames (off: the sender's gate stays closed, as with a lost acknowledgement).
    void setAcknowledge(bool on) { m_acks = on; }
    // While acknowledging is off the service remembers who is owed one; this sends each of them
    // one acknowledgement now (the late answer) and returns how many went out.
    int releaseHeldAcks();
    // Acknowledgements sent, frames dropped as bad, frames' watchers left out for want of a link.
    int acksSent() const { return m_acksSent; }
    int dropped() const { return m_dropped; }
    int unlinked() const { return m_unlinked; }
    // The picture a member stored last (empty for none and for every guest).
    QByteArray profilePicture(const QString &nick) const { return m_profile.value(nick); }
    // The watcher told of the frames relayed (none unless one is set).
    void setObserver(std::shared_ptr<CameraObserver> observer) { m_observer = std::move(observer); }
    // What the relay keeps now, for the hostile-client tests: members' pictures, nicks owed an
    // acknowledgement, table cameras open and their watchers.
    struct Stores
    {
        qsizetype pictures = 0, heldAcks = 0, openCameras = 0, watches = 0;
    };
    Stores stores() const;

    // A scripted user's camera: `count` generated frames from `from` to the client `to`, one
    // every periodMs.
    void playScriptedCamera(const QString &from, const QString &to, int count, int periodMs);
    // Generated picture n as a 160 x 120 JPEG (a gradient with a moving bar).
    static QByteArray generatedFrame(int n);

private:
    void tellTable(const QString &nick, bool open);
    void streamScripted(const QString &from, const QString &to, int left);

    TablePeers m_tablePeers;
    Linked m_linked;
    int m_unlinked = 0;
    QSet<QString> m_openToTable;
    QHash<QString, QSet<QString>> m_tableWatchers;
    FindClient m_findClient;
    ToRoomOf m_toRoomOf;
    Scheduler &m_scheduler;
    QObject *m_context;
    bool m_acks = true;
    std::shared_ptr<CameraObserver> m_observer; // null: nobody watches
    // Members' pictures by nick, and their nicks longest kept first: a member new to a full
    // store takes the place of the one kept longest.
    QHash<QString, QByteArray> m_profile;
    std::deque<QString> m_profileOrder;
    int m_acksSent = 0;
    QSet<QString> m_heldAcks;
    int m_dropped = 0;
    WindowsBySender m_frameRates;
    WindowsBySender m_stateRates;
};

} // namespace localsvc
