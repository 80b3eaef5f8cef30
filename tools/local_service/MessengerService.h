#pragma once

// The messenger side of the local service: its address server (raw: the client writes 0xFE, the
// host answers one byte, the chat server's host as [len:1] text and its port as Int32) and its
// chat server. The chat server's framing is written here from the byte layouts: the client
// opens with 58 and its session key scrambled with the shared client token ([len:2] text); every
// frame after it is a UInt16 outer length and a body (Int32 n, AES-256-ECB blocks), no packet
// numbers either way; what a client sends is read in bounded steps (SocketReader) and split on
// the messenger's wire (ClientStreamReader), as the game servers' connections are. The server sends a challenge (59), checks the answer by the shared rule
// (a wrong one closes the connection), takes the login (52) against the accounts, and answers
// with the own profile (54), the friends (60), the offers waiting for an answer (55) and the
// online friends (56, 77); the friends who are logged in hear of the login (56) and, when the
// account's connection ends, that it went offline (50). Contact lists and groups come from a
// contact book; scripted contacts come online, change state and go offline on the service's
// scheduler. Faults of the address server can be chosen. Lives on the service's thread; nothing
// is logged of keys or passwords.

#include "common/UyariSiniri.h"
#include "tools/local_service/Admission.h"
#include "tools/local_service/CameraOffers.h"
#include "tools/local_service/Accounts.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/MessengerObserver.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/Scheduler.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
namespace localsvc {
class PacketReader;
}
class QTcpSocket;

namespace localsvc {

enum class MessengerAddressFault {
    None,      // the chat server's address
    Refuse,    // nothing listens
    Silent,    // accepts and says nothing
    EmptyHost, // an empty host
    BadPort,   // a port outside 1 to 65535
};
std::optional<MessengerAddressFault> messengerFaultFromName(const QString &name);

// Pieces of the messenger's payloads, for the service's source files: the code byte, a
// little-endian Int32 appended, a [len:1] text appended (cut to 255 bytes).
namespace messengerwire {
QByteArray code(uint8_t c);
void putI32(QByteArray &b, int32_t v);
void putText(QByteArray &b, const QString &t);
} // namespace messengerwire

// One scripted step of a contact: after atMs from the service's start the contact takes state
// (0: goes offline for good).
// The layout of what a messenger client sends: 58, the length 32 (UInt16) and the scrambled key
// text, then frames behind a UInt16 outer length, without packet numbers.
ClientWire messengerClientWire();

struct PresenceStep
{
    int atMs = 0;
    QString nick;
    uint8_t state = 1;
};

// The contact book: per account its friends and the people it offered friendship to.
struct ContactBook
{
    std::map<QString, QStringList> friends; // by upper-cased nick
    std::map<QString, QStringList> pending;
    // Scripted contacts (not accounts): their state at the start (0 offline) and profile.
    struct Scripted
    {
        uint8_t state = 0;
        uint8_t age = 25;
        uint8_t gender = 0;
        QString city;
        uint8_t paid = 0;
        uint8_t camera = 0; // 1: a camera is present (told with 56)
    };
    std::map<QString, Scripted> scripted;
    std::vector<PresenceStep> steps;
    // People the online search finds (not in any list), by nick; and the profile pictures (any
    // bytes: a test may store what is not a JPEG), by nick.
    std::map<QString, Scripted> searchable;
    std::map<QString, QByteArray> pictures;
    int searchPage = 8;      // people per search page
    int acceptAfterMs = 300; // a scripted person accepts an offer after this (negative: never)
    // 0 to 255: every offer (61) gets only this result (53 kind 4) and changes no list; -1: the
    // answers by the book.
    int offerAnswer = -1;

    // The default: every seeded account but the paid member has the other such ones, each has
    // 14 scripted friends (some online) and two open offers; BURAK comes online after 4 s,
    // CEREN turns busy after 6 s.
    static ContactBook seeded();
    // A book where one account has n friends in scripted contacts (for long lists).
    static ContactBook large(const QString &nick, int n);
};

struct MessengerOptions
{
    QString host = QStringLiteral("127.0.0.1");
    uint16_t addressPort = 0; // 0: a free port (the real one is 5570)
    uint16_t chatPort = 0;
    MessengerAddressFault fault = MessengerAddressFault::None;
    int keepAliveMs = 8000;   // the server's code 1
    ContactBook book = ContactBook::seeded();
};

class MessengerService : public QObject
{
    Q_OBJECT
public:
    MessengerService(MessengerOptions options, const Accounts &accounts, Scheduler &scheduler,
                     QObject *parent = nullptr);
    ~MessengerService() override;

    bool start(QString *error);
    void stop();
    quint16 addressPort() const { return m_addressPort; }
    quint16 chatPort() const { return m_chatPort; }
    QString host() const { return m_options.host; }
    void setFault(MessengerAddressFault f) { m_options.fault = f; }

    // For tests and the command line.
    int addressRequests() const { return m_addressRequests; }
    int sessionCount() const;
    bool loggedIn(const QString &nick) const;
    // The own state a logged-in account last chose (77), 1 after login; 0 when not logged in.
    uint8_t ownState(const QString &nick) const;
    // The privacy values a nick stored (69): login date, hidden from the online search, nobody
    // may offer friendship; three zero bytes when he stored none.
    QByteArray privacy(const QString &nick) const;
    // A contact's state changes now (0: offline for good), told to every account listing it.
    void setPresence(const QString &nick, uint8_t state);
    // Drops every chat connection at once.
    void dropAll();
    // Tells a logged-in account that it logged in elsewhere (64 with reason 1).
    void kickOtherDevice(const QString &nick);
    // Sends a raw payload to a logged-in account (tests of odd packets).
    void sendRaw(const QString &nick, const QByteArray &payload);
    // Challenges refused so far.
    int refusedChallenges() const { return m_refused; }
    // Code 1 answers received from logged-in clients.
    int pingAnswers() const { return m_pingAnswers; }
    // Friend offers: a scripted or seeded person offers friendship to a logged-in account (62).
    void offerFrom(const QString &to, const QString &from);
    // The offers an account sent that wait for an answer (its waiting group at login).
    QStringList pendingOffers(const QString &nick) const;
    void setOfferAnswer(int result) { m_options.book.offerAnswer = result; }
    int searchRequests() const { return m_searchRequests; }
    int pictureRequests() const { return m_pictureRequests; }
    // Stores the bytes answered for a nick's profile picture (any bytes, for tests of bad ones).
    void setPicture(const QString &nick, const QByteArray &bytes) { m_options.book.pictures[nick] = bytes; }
    // A generated 160 x 120 JPEG picture.
    static QByteArray samplePicture(uint32_t rgb);

    // Chats. A scripted contact that is online answers a message: its typing notice (76) after
    // replyTypingMs, then the reply "Aldım: " + the message after replyMs.
    void setChatReplyDelays(int typingMs, int replyMs)
    {
        m_replyTypingMs = typingMs;
        m_replyMs = replyMs;
    }
    // A contact writes to an account now (73) / tells its typing state (76).
    void sayFrom(const QString &from, const QString &to, const QString &text, uint32_t rgb = 0x2040A0);
    // A message kept for an account while it was away, delivered now (74), from anyone (a
    // stranger too): its sent-at text, its colour and the message.
    void offlineFrom(const QString &from, const QString &to, const QString &text, const QString &sentAt,
                     uint32_t rgb = 0x000080);
    // The line check (85) is answered after this many milliseconds (0: at once); checks received.
    void setLineCheckDelay(int ms) { m_lineCheckMs = ms; }
    int lineChecks() const { return m_lineChecks; }
    void typingFrom(const QString &from, const QString &to, uint8_t state);
    // The watcher told of what the service relays and keeps nothing of (the tests' record of
    // lines to the contacts it plays, typing states, camera steps and frames, offers); none
    // unless one is set.
    void setObserver(std::shared_ptr<MessengerObserver> observer) { m_observer = std::move(observer); }
    // Removals (66): whether the account still lists the nick, and whom it blocked.
    bool listsContact(const QString &owner, const QString &nick) const;
    QStringList blockedBy(const QString &owner) const;

    // Camera links of the chats (78 to 84, MessengerCamera.cpp). Between two accounts the
    // service relays offers (79), answers (80), camera switches (81), cuts (82) and frames (84,
    // each acknowledged to its sender with 83). A link exists only when one side offered and
    // the other accepted: an answer to no offer of the nick it names, or to one older than
    // kCameraOfferLifeMs, is dropped and reaches nobody. A frame goes only over a link, at most
    // CameraRelay::kFramesPerWindow of one sender in each window, and only to a watcher whose
    // output is short enough for a picture (FrameGate), so a chat line never waits behind a
    // camera backlog. A scripted contact that is online answers an
    // offer after scriptedCameraMs (accepting unless told otherwise) and, while the link lasts,
    // streams generated frames every kScriptedCameraMs, at most kScriptedCameraFrames a link.
    // Every packet is bounded: at most 255 watchers, a frame of at most kMaxCameraFrame bytes
    // that the packet really holds; anything else is dropped and logged.
    static constexpr int kScriptedCameraMs = 100;
    static constexpr int kScriptedCameraFrames = 3000;
    static constexpr int kMaxCameraFrame = 60000;
    // Camera offers waiting for their answer: at most kCameraOffersPerNick from one nick (a newer
    // one takes the oldest one's place), each for kCameraOfferLifeMs (the offer dialog gives up
    // long before).
    static constexpr qsizetype kCameraOffersPerNick = 16;
    static constexpr int kCameraOfferLifeMs = 60000;
    // An offer of his camera from one nick to another waits for its answer.
    bool cameraOffered(const QString &from, const QString &to) const;
    // A contact (scripted or account) offers his camera to an account / cuts the link / switches
    // his camera on or off during it.
    void cameraOfferFrom(const QString &from, const QString &to);
    void cameraCutFrom(const QString &from, const QString &to);
    void cameraSwitchFrom(const QString &from, const QString &to, bool on);
    // 1: scripted contacts accept offers; 0: they refuse; -1: they never answer.
    void setScriptedCameraAnswer(int answer, int afterMs = 300)
    {
        m_scriptedCameraAnswer = answer;
        m_scriptedCameraMs = afterMs;
    }
    void setCameraAcknowledge(bool on) { m_cameraAcks = on; }
    bool cameraLinked(const QString &a, const QString &b) const;
    int cameraDropped() const { return m_cameraDropped; }
    int cameraAcks() const { return m_cameraAcksSent; }

    // ---- Bounds of what one client can make the service keep or relay ----
    // Chat connections at most, and of them bare ones (that have not answered their challenge)
    // and ones that answered and have not logged in. A bare newcomer takes the place of a bare
    // one, of its own address when that address has kMaxWaitingPerAddress of them, else of any
    // when there are kMaxBare of them or kMaxSessions connections in all: the one the service
    // has waited on longest since its last step (it opened, sent its key). A client logs in at
    // once after its answer, so a connection that answers while kMaxWaitingPerAddress of its
    // address, or kMaxAtForm in all, have answered and not logged in takes the place of the one
    // that answered longest ago (of the address holding the most first). A connection that
    // answered is never given up for a bare one, and a member's answer and login are never
    // refused for connections that answer and say nothing more (Admission).
    static constexpr int kMaxSessions = 256;
    static constexpr int kMaxWaitingPerAddress = 16;
    static constexpr int kMaxBare = kMaxSessions / 2;
    static constexpr int kMaxAtForm = kMaxSessions / 4;
    // A connection that has not logged in this long after it opened is closed.
    static constexpr int kLoginDeadlineMs = 30000;
    // A client that lets more than kMaxUnsentBytes wait unsent towards it and has taken nothing
    // of it for kUnreadCutMs (it does not read), or lets more than kMaxHeldBytes wait, is cut
    // off. A camera frame goes to a watcher only while his output is short (FrameGate): its
    // sender pays, never the watcher.
    static constexpr qsizetype kMaxUnsentBytes = 2 * 1024 * 1024;
    static constexpr qsizetype kMaxHeldBytes = 8 * 1024 * 1024;
    static constexpr int kUnreadCutMs = 30000;
    // Offers (61) from one account to one nick in each window; typing states (76), and camera
    // presence, offers, answers, switches and cuts (78 to 82), one account may have relayed in
    // each window, however many connections it logs in on.
    static constexpr int kOffersPerPair = 5;
    static constexpr int kOfferWindowMs = 60000;
    static constexpr int kTypingPerWindow = 40;
    static constexpr int kLineWindowMs = 10000;
    // Chat lines (73) one account may have relayed to one nick: kLineBurst at once, then one
    // more each kLineEveryMs, to at most kConversationsKept nicks at once, across its logins. No
    // typist meets it; a line past it is not relayed and its writer is told it was not
    // delivered.
    static constexpr int kLineBurst = 30;
    static constexpr int kLineEveryMs = 400;
    static constexpr int kConversationsKept = 32;
    // Offers one account may have waiting for an answer (past it an offer is answered with the
    // offer limit), and offers it is told of and has not answered (past it the oldest is
    // forgotten; it comes again at the next login while it waits).
    static constexpr qsizetype kOffersWaiting = 64;
    // What the service keeps for clients' requests, for the hostile-client tests: blocked nicks
    // (all owners), offer windows, offers waiting for an account's answer and offline messages
    // held. Of the lines, typing states, camera steps, frames and offers it relays it keeps
    // nothing (the tests watch them through a MessengerObserver).
    struct Stores
    {
        size_t blocked = 0, offerWindows = 0, offersIn = 0, offlineHeld = 0;
    };

    // ---- Offline messages (74) and the last-login question (70), MessengerSocial.cpp ----
    // A paid member's message to a friend who is not logged in is kept and delivered (74) at
    // the friend's next login; its writer is answered with 75. One writer keeps at most
    // kOfflinePerFriend unread messages for one friend (answer 3, the limit the client names)
    // and kOfflinePerWriter in all (answer 1, not stored): the writer who floods meets the
    // bound, never the friend's other writers.
    static constexpr int kOfflinePerFriend = 10;
    static constexpr int kOfflinePerWriter = 64;
    // Offline messages kept for a nick and not delivered yet: "writer: message", in order.
    QStringList offlineHeldFor(const QString &nick) const;
    // A nick's login-date privacy as if he had stored it (69): 1 nobody may look, 0 and 2 his
    // friends here only (tests of scripted contacts).
    void setPrivacyOf(const QString &nick, uint8_t loginDate)
    {
        if (known(nick))
            m_privacyKept[nick] = QByteArray{} + char(loginDate) + char(0) + char(0);
    }
    // When the service last saw a nick log in elsewhere than the messenger (the game servers'
    // record), for the last-login answer's system date; unset, the messenger's own record.
    std::function<std::optional<QDateTime>(const QString &)> systemLogin;
    Stores stores() const;
    // Clients cut off because they did not read what they were sent; requests dropped by a rate
    // limit.
    int cutOffClients() const { return m_cutOff; }
    int rateLimited() const { return m_rateLimited; }

private:
    struct Session
    {
        QPointer<QTcpSocket> socket;
        int id = 0; // the connection's number in the log
        ClientStreamReader reader{messengerClientWire()};
        std::optional<AesKey> key;
        int32_t challenge = 0;
        bool answered = false;
        QString nick; // after login
        uint8_t state = 1;
        uint8_t camera = 0; // from the login and 78
        QByteArray privacy = QByteArray("\x00\x00\x00", 3);
        QHostAddress peer;
        // On the service's clock: the last step before the answer (opened, the key came), and
        // the answer.
        int64_t stepMs = 0;
        int64_t answeredMs = 0;
        bool cut = false; // cut off: nothing more is read or sent, the close is on its way
        // What the client took of its output, and since when (on the clock) it took nothing
        // more: looked at only while its output is past kMaxUnsentBytes.
        qint64 taken = 0;
        qint64 takenSeen = -1;
        int64_t takenSinceMs = 0;
    };
    // What one account may have relayed, kept by its nick rather than its connection, so a
    // bound holds however often it logs in again (as the game servers keep a sender's offers
    // and notifications): chat lines per nick written to, typing states, camera packets and
    // camera frames.
    struct SenderRates
    {
        BucketsByKey lines; // per nick written to
        RateWindow typing, cameraPackets, cameraFrames;
    };
    // The rates of a logged-in session's account.
    SenderRates &ratesOf(const Session &se) { return m_senderRates[se.nick]; }

    void onAddress();
    void onChat();
    // What the socket's reader read of a connection in one step; false when nothing more is read.
    bool take(QTcpSocket *s, const QByteArray &bytes);
    void handle(Session &se, const QByteArray &payload);
    void login(Session &se, const QByteArray &payload);
    void send(Session &se, const QByteArray &payload);
    void keepAlive(QTcpSocket *s);
    Session *sessionOf(const QString &nick);
    uint8_t stateOf(const QString &nick) const;
    QByteArray onlineNotice(const QString &nick) const;
    // Ends a session's connection; reason: why, for the log.
    void close(QTcpSocket *s, const char *reason);
    // A session that has not logged in is closed after kLoginDeadlineMs.
    void loginDeadline(QTcpSocket *s);
    // Makes room for a new connection from peer; false when there is none.
    bool makeRoom(const QHostAddress &peer);
    // The connections that have not logged in, bare (answered false) or that answered, as the
    // admission rules see them; who: their sockets, in the same order.
    std::vector<WaitingPlace> waitingPlaces(bool answered, std::vector<QTcpSocket *> &who) const;
    // Ends a connection given up for a newcomer once the running step is over.
    void giveUp(QTcpSocket *s, const char *reason);
    // Whether owner blocked nick (66 with the block flag).
    bool blocks(const QString &owner, const QString &nick) const;
    // A nick the service knows (an account, a scripted contact, someone the search finds).
    bool known(const QString &nick) const;
    // Counts an offer from one account to a nick; false when their window is full.
    bool offerAllowed(const QString &from, const QString &to);
    // Limiters of the lines clients can make happen: offers, camera packets, logins, connections.
    TUyariSiniri m_offerLog, m_cameraLogLimit, m_loginLog, m_connectionLog;
    // An account's last chat connection ended (closed by either side): its friends who are
    // logged in are told it went offline (50).
    void wentOffline(const QString &nick);
    // Offers, searches and pictures (61, 63, 65, 67, 71, 72); false for other codes.
    bool handleSocial(Session &se, uint8_t c, const QByteArray &payload);
    // The last-login question (70) and an offline message (74), answered 70 and 75.
    void lastLoginAnswer(Session &se, PacketReader &r);
    void offlineMessage(Session &se, PacketReader &r);
    // Hands a nick the offline messages kept for him (at his login).
    void deliverOffline(Session &se);
    struct HeldMessage
    {
        QString from;
        QString sentAt;
        uint8_t r = 0, g = 0, b = 0;
        QString text;
    };
    static QByteArray offlinePacket(const HeldMessage &m);
    std::map<QString, QList<HeldMessage>> m_offlineHeld; // by recipient
    std::map<QString, int> m_offlineBy;                  // messages held per writer
    // The last messenger login of each account, and the privacy each account last stored (69),
    // both kept for the service's life (one entry per account at most).
    std::map<QString, QDateTime> m_lastLogin;
    std::map<QString, QByteArray> m_privacyKept;
    QDateTime m_startedAt = QDateTime::currentDateTime();
    const ContactBook::Scripted *profileOf(const QString &nick, ContactBook::Scripted &store) const;
    QByteArray acceptedNotice(const QString &nick) const;
    // Whether a nick has a camera now: a member's as his client last told it (login, 78), a
    // scripted person's from the book. Told with 56 and 57.
    uint8_t cameraOf(const QString &nick) const;
    // Who is online for the online search and its counts (71, 72): the people the book keeps
    // for it and the members logged in now, by nick, each with the privacy he chose (69).
    struct OnlinePerson
    {
        QString nick;
        uint8_t age = 0;
        uint8_t gender = 0;
        QString city;
        bool hidden = false;  // "Online aramalarda görünme": no search finds him
        bool refuses = false; // "Hiç kimse teklif gönderemez"
    };
    std::vector<OnlinePerson> onlinePeople() const;

    MessengerOptions m_options;
    const Accounts &m_accounts;
    Scheduler &m_scheduler;
    QTcpServer *m_address = nullptr;
    QTcpServer *m_chat = nullptr;
    quint16 m_addressPort = 0;
    quint16 m_chatPort = 0;
    QHash<QTcpSocket *, Session> m_sessions;
    int m_nextSessionId = 1;
    std::map<QString, uint8_t> m_presence; // scripted contacts' states now
    int m_addressRequests = 0;
    int m_refused = 0;
    int m_pingAnswers = 0;
    int m_replyTypingMs = 300;
    int m_replyMs = 900;
    int m_lineCheckMs = 0;
    int m_lineChecks = 0;
    // Told of what the service relays and keeps nothing of (null: nobody watches).
    std::shared_ptr<MessengerObserver> m_observer;
    std::map<QString, QSet<QString>> m_blocked;
    std::map<std::pair<QString, QString>, RateWindow> m_offerWindows; // (from, to)
    // By account, for the service's life (one entry per account at most: only an account logs in).
    QHash<QString, SenderRates> m_senderRates;
    int m_cutOff = 0;
    int m_rateLimited = 0;
    void chatMessage(Session &se, PacketReader &r);
    void scriptedReply(const QString &contact, const QString &to, const QString &text);
    QHash<QString, QStringList> m_offersIn; // offers waiting for the account's answer
    int m_searchRequests = 0;
    int m_pictureRequests = 0;
    // Camera links (78 to 84); false for other codes.
    bool handleCamera(Session &se, uint8_t c, const QByteArray &payload);
    // Tells the watcher of an account's camera step.
    void cameraStep(const QString &nick, const QString &step);
    bool scriptedOnline(const QString &nick) const;
    void linkCamera(const QString &a, const QString &b, bool on);
    // An account went offline: its camera links and offers end.
    void cameraGone(const QString &nick);
    void streamScriptedCamera(const QString &contact, const QString &to, int left);
    // Sends a camera picture while the client's output is short enough for one (FrameGate);
    // false when it was not sent.
    bool sendPicture(Session &se, const QByteArray &payload);
    CameraOffers m_cameraOffers{kCameraOffersPerNick, kCameraOfferLifeMs};
    std::map<std::pair<QString, QString>, int> m_cameraLinks; // (lower, higher nick) -> generation
    int m_cameraGeneration = 0;
    int m_scriptedCameraAnswer = 1;
    int m_scriptedCameraMs = 300;
    bool m_cameraAcks = true;
    int m_cameraDropped = 0;
    int m_cameraAcksSent = 0;
};

// The challenge rule and the key scramble the service shares with the client.
int32_t messengerChallengeAnswer(int32_t challenge);
QByteArray messengerUnscrambleKey(const QByteArray &scrambled);
// A service frame of the messenger (UInt16 outer length).
QByteArray messengerFrame(const AesKey &key, const QByteArray &payload);

} // namespace localsvc
