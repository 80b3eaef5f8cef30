#pragma once

// One client connection of a local game server: the socket, read in bounded steps (SocketReader),
// the client's key announcement and frames taken off the stream (FrameCodec), the service's own
// frames sent back, and the session state the game server keeps for the client (challenge, nick,
// room). A malformed stream or a frame out of range ends the connection. Owned by its
// GameServer; lives on the service's thread. With it, the game server's limiters of the log
// lines clients make happen (ClientLineLimits), which every connection of the server shares.

#include "common/UyariSiniri.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/RoomPackets.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QTcpSocket;

namespace localsvc {

class Scheduler;

// The kinds of log line a client can make happen at will; each has one limiter for the whole
// game server (ClientLineLimits).
enum class ClientLine : uint8_t {
    BeforeLogin, // a packet before a login
    Login,       // logins, sign-ups and reminders
    Room,        // room entries, bad room numbers and entries past their rate
    PublicChat,  // the public chat window opened or closed, room lines past their rate
    QuickPlay,
    UnknownCode, // a code this service does not play
    Move,        // a table move, refused or without a game
    ChatPacket,  // the chat rooms' offers, cuts and switches that are dropped
    ChatUnknown, // chat-room packets of no kind the service knows
    Table,       // opening, sitting, watching, options, put-offs, new games
    TableChat,   // table chat, animations and gifts
    Vote,
    Invitation,
    Like,
    Camera,
    Lobby,       // friends, offline messages, extra points, the paid membership's end date
    Private,     // private lines past their rate
    Count
};

// The limiters of the log lines clients can make happen, one per kind for the whole game server,
// so the log grows with time and not with connections: a client that connects again starts no
// count afresh. In each minute of the scheduler's clock the first few lines of a kind are
// written in full, then its 10th, 100th, ... of that minute with the count in front. Owned by
// the game server; the service's thread.
class ClientLineLimits
{
public:
    static constexpr int64_t kPeriodMs = 60000;

    explicit ClientLineLimits(const Scheduler &clock) : m_clock(clock) {}
    // Counts one line of the kind now; its number when it is to be written, 0 when left out.
    uint64_t say(ClientLine kind);

private:
    struct Count
    {
        bool started = false;
        int64_t since = 0;
        uint64_t lines = 0;
    };
    const Scheduler &m_clock;
    std::array<Count, size_t(ClientLine::Count)> m_counts{};
};

// One kind of line of a ClientLineLimits, as the rate-limited log macros take it.
class ClientLineLimit
{
public:
    ClientLineLimit(ClientLineLimits &limits, ClientLine kind) : m_limits(limits), m_kind(kind) {}
    uint64_t say() { return m_limits.say(m_kind); }

private:
    ClientLineLimits &m_limits;
    ClientLine m_kind;
};

class GameConnection : public QObject
{
    Q_OBJECT
public:
    using PacketHandler = std::function<void(GameConnection &, const QByteArray &payload)>;
    using CloseHandler = std::function<void(GameConnection &)>;

    // Takes the socket over (it becomes a child of the connection); lineLimits: the game
    // server's limiters of the log lines clients make happen; clock: the service's clock, on
    // which the time without reading counts (none: a client past kMaxUnsentBytes is cut at once).
    GameConnection(QTcpSocket *socket, int id, ClientLineLimits &lineLimits, QObject *parent = nullptr,
                   const Scheduler *clock = nullptr);
    ~GameConnection() override;

    // Set before data can arrive. The close handler runs exactly once, when the client goes,
    // the stream breaks or the service ends the connection, before the object is deleted later.
    void setHandlers(PacketHandler onPacket, CloseHandler onClose);

    // Frames and enciphers one payload; dropped before the key is known, while muted and after
    // the end. False when it was dropped.
    // A client that lets more than kMaxUnsentBytes wait unsent and has taken nothing of it for
    // kUnreadCutMs (it does not read), or lets more than kMaxHeldBytes wait, is cut off: nothing
    // more is sent or read, and the connection ends once the running step is over.
    bool send(const QByteArray &payload);
    // Whether a payload of this size relayed from another client still fits below
    // kMaxUnsentBytes. A relay that does not fit is not sent: the sender pays for it, never
    // the receiver.
    bool roomFor(qsizetype bytes) const;
    // Sends a camera picture while the client's output is short enough for one (FrameGate);
    // false when it was not sent (the client misses that picture).
    bool sendPicture(const QByteArray &payload);
    // A muted connection sends nothing more (the silent game-server fault).
    void setMuted(bool muted) { m_muted = muted; }
    bool muted() const { return m_muted; }
    // Ends the connection now: the close handler runs before this returns.
    void end();
    // Ends the connection now as end() does, after handing one last payload to the system: the
    // socket alone stays behind, reading nothing, until that has gone out (kLingerMs at most).
    void endWith(const QByteArray &payload);
    // Ends the connection once what was sent has gone out; nothing more is read or sent.
    void endAfterSent();

    int id() const { return m_id; }
    bool finished() const { return m_finished; }
    bool keyKnown() const { return m_reader.keyKnown(); }
    QString peerAddress() const;
    int framesSent() const { return m_framesSent; }
    int framesReceived() const { return m_framesReceived; }
    bool cutOff() const { return m_cut; }

    // ---- Session state kept by the game server ----
    QString challenge;        // the challenge sent; empty until the connection kind came
    bool challengePassed = false;
    // On the service's clock: the connection's last step before the challenge was passed (it
    // opened, its key came, it was asked the challenge), and when it passed the challenge (its
    // place at the login form is held from then).
    int64_t lastStepMs = 0;
    int64_t formSinceMs = 0;
    QString nick;             // empty until a login was accepted
    bool guest = false;
    RoomUser user;            // the record others see
    int room = -1;            // the room entered, -1 for none
    bool offlineCountTold = false; // the waiting offline messages were counted for this login
    QString updateNick;       // the member whose profile this connection may update
    bool publicChatOpen = true; // the room's public chat window is open on the client
    // The limiter of one kind of line this client can make happen (the game server's).
    ClientLineLimit lineLimit(ClientLine kind) { return ClientLineLimit(m_lineLimits, kind); }

    // More input waiting for the rest of its frame than this ends the connection.
    static constexpr qsizetype kMaxPending = 256 * 1024;
    static constexpr qsizetype kMaxUnsentBytes = 4 * 1024 * 1024;
    static constexpr qsizetype kMaxHeldBytes = 16 * 1024 * 1024;
    static constexpr int kUnreadCutMs = 30000;
    static constexpr int kLingerMs = 5000;

private:
    // What the socket's reader (SocketReader) read in one step; false when nothing more is read.
    bool take(const QByteArray &bytes);
    void finish();

    QTcpSocket *m_socket;
    int m_id;
    QString m_peer; // taken when the connection came
    ClientStreamReader m_reader;
    PacketHandler m_onPacket;
    CloseHandler m_onClose;
    bool m_muted = false;
    bool m_finished = false;
    bool m_cut = false;
    ClientLineLimits &m_lineLimits;
    int m_framesSent = 0;
    int m_framesReceived = 0;
    const Scheduler *m_clock;
    // What the client took of its output, and since when (on the clock) it took nothing more:
    // looked at only while its output is past kMaxUnsentBytes.
    qint64 m_taken = 0;
    qint64 m_takenSeen = -1;
    int64_t m_takenSinceMs = 0;
};

} // namespace localsvc
