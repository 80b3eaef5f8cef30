#pragma once

// One game server of the local service, as the address list names it. It listens on loopback,
// takes each client through the opening (key announcement, connection kind, login challenge),
// answers the logins (guest, registered, the update login), the sign-up and the reminders, and
// keeps its rooms: the room list of the login answer, the population on a room entry (own
// profile, one entry per user, the end mark), joins and leaves, public lines to the room,
// private lines and typing states between users, the other-rooms list, the room's tables (open,
// sit, watch, leave, options, invitations, putting a player off; RoomTables), quick play from
// the room list (a table the user can sit at) and keep-alives. Its scripted users (ScriptedUsers)
// live in the same rooms; a scripted user who sits at a table stays there. Its computer players
// ("Bilgisayar1", ...; GameServerComputers.cpp) fill the seats nobody takes at a person's table
// after a wait, and sit at the tables each room keeps open for people; a game a player leaves
// waits for somebody to take his seat, and resets when one player is left; the seat of a player
// whose connection dropped is his alone for kDroppedSeatKeptMs before anybody may take it. At a
// game's end the room gets the players' new scores, and the next game is dealt when every
// player with a client asked for it (the computer seats are ready at once). With the chat-rooms option the room
// records take the chat game's form and the offers and camera links between users go through
// ChatOffers. Clients' packets are untrusted: a field that does not fit ends the packet, a
// malformed stream ends the connection.
//
// Owned by the LocalService; lives on the service's thread.

#include "protocol/ProtocolConstants.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/MasaOyunu.h"
#include "tools/local_service/RoomTables.h"
#include "tools/local_service/ScriptedUsers.h"
#include "tools/local_service/ServiceContext.h"

#include <QHostAddress>
#include <QList>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;

namespace localsvc {

class CameraObserver;
class TypingObserver;
class CameraRelay;
class ChatOffers;

class GameServer : public QObject, public IScriptWorld
{
    Q_OBJECT
public:
    GameServer(int index, const QString &name, ServiceContext &context, QObject *parent = nullptr);
    ~GameServer() override;

    bool listen(const QHostAddress &host, quint16 port, QString *error);
    // Puts the scripted users in their rooms and starts their steps.
    void startScript();
    // Closes the listener and every connection, stops the script.
    void stop();

    int index() const { return m_index; }
    QString name() const { return m_name; }
    QHostAddress host() const { return m_host; }
    quint16 port() const { return m_port; }

    int connectionCount() const;
    // Logged-in clients and scripted users present: the address list's connection count.
    int onlineCount() const;
    // Room captions as the login answer gives them: the name, " (", the head count, ")".
    QStringList roomCaptions() const;
    // Everyone in a room, in the order of the nick list the room sends.
    QStringList roomNicks(int room) const;
    ScriptedUsers &script() { return *m_script; }
    CameraRelay &camera() { return *m_camera; }
    // Offers and camera links between users of chat rooms.
    ChatOffers &chatOffers() { return *m_chatOffers; }
    // The watcher of the camera relay and the chat rooms, told of the frames, steps and photos
    // they relay and keep nothing of (the tests'; none unless one is set).
    void setCameraObserver(const std::shared_ptr<CameraObserver> &observer);
    // The watcher of the private typing states clients send (the tests'; none unless one is set).
    void setTypingObserver(const std::shared_ptr<TypingObserver> &observer) { m_typingObserver = observer; }
    const ScriptedUsers &script() const { return *m_script; }
    // The connection of a client logged in here (null when none).
    GameConnection *client(const QString &nick) const;

    // ---- On request (tests and the command line) ----
    // Fills a room with generated members ("Uye00001", ...; scores spread over every band) up
    // to count of them and the room's capacity; returns how many came.
    int fillRoom(int room, int count);
    // A generated member arrives in a room (false when the nick is taken or the room full) or
    // leaves it (false when he is not there).
    bool crowdArrives(int room, const QString &nick, int32_t points);
    // dropped: as a client whose connection went away (his seat in a running game is kept).
    bool crowdLeaves(const QString &nick, bool dropped = false);
    // Someone in a room sits at a table as a watcher (everybody in the room is told).
    void watchesTable(int room, const QString &nick, uint8_t table);
    // A notice to everyone in a room.
    void roomNotice(int room, const QString &text);
    // The top-score and most-wins answers carry no rows (a service with nothing to rank).
    void setTopListsEmpty(bool on) { m_topListsEmpty = on; }
    // The top lists answer cut short: a count of 10 with at most two rows behind it.
    void setTopListsCut(bool on) { m_topListsCut = on; }
    // Throws a logged-in client out of his room; false when no such client.
    bool kickClient(const QString &nick);
    // A public line in a room from anyone present.
    void sayInRoom(int room, const QString &nick, const QString &text, Argb colour);
    int crowdCount() const { return int(m_crowd.size()); }

    // ---- Tables (tests and the command line) ----
    // An invited member without a client answers at once: with even points he comes and sits,
    // with odd points he refuses.
    // Someone in a room opens a table (the number, or -1 when he is not there, sits at a table
    // already or every number is taken); everybody in the room is told.
    int openTable(int room, const QString &owner, const TableOptions &o = {});
    // Someone in a room takes a free seat of a table; false when he cannot.
    bool sitsAt(int room, const QString &nick, uint8_t table, uint8_t seat);
    // What a player loses by leaving a running game half-played, and gets back when he returns
    // in time after a drop.
    static constexpr int32_t kLeavePenalty = 20;
    // A player whose connection drops in a running game that goes on without him keeps his
    // seat this long: the game waits for it, nobody else may take it, and his sitting down there
    // again gives the drop's penalty back (the window his client counts for the same return).
    // Then the seat is anybody's, the computer players' after their wait.
    static constexpr int kDroppedSeatKeptMs = ProtocolConstants::kDroppedSeatKeptMs;
    // Someone leaves the table he sits at or watches; false when he is at none.
    bool leavesTable(int room, const QString &nick);
    // Fills a room with tables of generated members: count tables (as far as numbers and
    // members go), the first player of each the owner, 1 to 4 players each; returns how many.
    int fillTables(int room, int count);
    int tableCount(int room) const;
    // The seats of a table ("" for a free seat); empty when there is no such table.
    QStringList tableSeats(int room, uint8_t table) const;
    std::optional<TableOptions> tableOptions(int room, uint8_t table) const;
    QStringList tableWatchers(int room, uint8_t table) const;
    // After a game's end: the players who asked for the next game since (empty when none).
    QStringList readyForNextGame(int room, uint8_t table) const;
    // The running game of a table (null when none): started by the owner's start request; the
    // seats without a client (free, or taken by a generated member) are played by the computer.
    const MasaOyunu *tableGame(int room, uint8_t table) const;
    // A table's game after a batch of moves: at its end the table no longer runs, everybody in
    // the room gets the players' new scores, and a kept table deals the next game later (or
    // when its person asks for it first).
    void afterMoves(int room, uint8_t table);
    // Someone at a table (a generated member, say) writes a table chat line; everybody at the
    // table gets it. False when he is at no table.
    bool saysAtTable(int room, const QString &nick, const QString &text, Argb colour, bool bold = false);
    // The open removal vote of a table: who asked and about whom (empty when none).
    QStringList tableVote(int room, uint8_t table) const;
    // Holds every computer seat before its next turn (a test's still table) or lets them go on.
    void holdComputers(bool hold) { m_holdComputers = hold; }
    // While on, every open-table and sit-down request of a client is refused with a notice of
    // the server (a test's busy service); off by default.
    void refuseTableRequests(bool on) { m_refuseTableRequests = on; }
    // The notices of a refused open-table and a refused sit-down.
    static QString masaAcilamadiMetni() { return QStringLiteral("Masa açılamadı"); }
    // The notice to a login a newer login of the same nick ends, sent before its connection ends
    // (the messenger's text for its own reason 1).
    static QString baskaCihazdanGirildiMetni() { return QStringLiteral("Başka cihazdan Nickinizle giriş yapıldı"); }
    static QString oturulamadiMetni()
    {
        return QStringLiteral("Şu an masaya oturulamıyor, lütfen biraz sonra tekrar deneyin");
    }
    // The move packets a client sent to its table's game, as they came (the code byte first),
    // the latest kMovesKept of them, refused ones too.
    QList<QByteArray> movesSentBy(const QString &nick) const;
    static constexpr int kMovesKept = 4096;

    // ---- Computer players (GameServerComputers.cpp) ----
    // Opens the tables every room keeps open for people (the kept-tables option).
    void openKeptTables();
    // The service's computer players: every nick ever given to one.
    bool isComputer(const QString &nick) const { return m_computers.contains(nick); }
    // The numbers of a room's kept tables.
    QList<uint8_t> keptTables(int room) const;
    // The computer players' wait at a person's table ends now, as if its time had come (a test
    // that gives the wait no end brings it itself); false when there is no such table.
    bool fillNow(int room, uint8_t table);
    // The table quick play gives a nick: a room with space for him and a table there that has
    // not started, is not private, did not put him off and has a free seat, the one with the
    // most players; when there is none, a new kept table (with the option on). None at all:
    // nullopt.
    std::optional<std::pair<int, uint8_t>> quickPlayTable(const QString &nick);
    // ---- Private conversations and profiles (on request) ----
    // Someone present starts or stops refusing private messages (the room is told).
    bool refusePrivate(const QString &nick, bool refuses);
    // What a client last said of its own private messages (code 0xa3: true refuses); nullopt
    // while it said nothing since its login.
    std::optional<bool> privateRefusalTold(const QString &nick) const;
    // Someone present starts or stops typing a private line to a client.
    void typingTo(const QString &from, const QString &to, bool typing);
    // A packet as it is given, to a logged-in client (a test's malformed answer); false when none.
    bool sendRaw(const QString &nick, const QByteArray &payload);
    // The profile a nick's answer carries (null for a nick nobody has); likes given to a nick.
    std::optional<ProfileAnswer> profileOf(const QString &nick, const QString &asker) const;
    int likesOf(const QString &nick) const { return m_likes.value(nick.toUpper()).first; }
    int dislikesOf(const QString &nick) const { return m_likes.value(nick.toUpper()).second; }

    // Scripted users leave this much room for the clients in every room.
    static constexpr int kRoomKeptForClients = 5;
    // Connections at most. Only a connection that has not passed the challenge (a bare one)
    // gives its place to a newer one: past waitingPerAddress bare connections of an address, or
    // past kMaxConnections in all, the bare one the service has waited on longest since its last
    // step goes (Admission). At the login form an address holds waitingPerAddress connections
    // and the server kMaxAtForm; past them a newcomer that passes the challenge takes the place
    // of one that has sat there longer than kFormHoldMs without logging in (of the address
    // holding the most places first); while every place is younger, the bounds stretch to
    // Admission::kYoungStretch times themselves, and past that the newcomer goes.
    // Logged-in guests: connectionsPerAddress of an address and kMaxGuests in all. So a member
    // is never put out for somebody else, and no number of connections that never log in keeps
    // him from the login form for longer than kFormHoldMs.
    static constexpr int kMaxConnections = 256;
    static constexpr int kMaxAtForm = kMaxConnections / 4;
    static constexpr int kMaxGuests = kMaxConnections / 2;
    // Guest logins of one address in each window: connectionsPerAddress of them.
    static constexpr int kGuestWindowMs = 60000;
    // Accounts made by sign-up (both roads): from one address and in all, in each window.
    static constexpr int kSignUpsPerAddress = 5;
    static constexpr int kSignUpsPerWindow = 20;
    static constexpr int kSignUpWindowMs = 600000;
    // Addresses whose guest logins and sign-ups are counted at most (windows that ran out are
    // forgotten first; past it a new address is refused until one runs out).
    static constexpr qsizetype kAddressesKept = 1024;
    // A connection must pass the challenge this long after it opened, and log in (or take the
    // update login) this long after the challenge (a person may sit at the login form).
    static constexpr int kChallengeDeadlineMs = 15000;
    static constexpr int kLoginDeadlineMs = 600000;
    // A place at the login form is its connection's for this long whoever else needs one: a
    // person types his login in less.
    static constexpr int kFormHoldMs = 60000;
    // Invitations one sender may send in each window, counted by his nick however often he logs
    // in again (guests apart: WindowsBySender); past it they are not relayed.
    static constexpr int kInvitationsPerWindow = 10;
    static constexpr int kInvitationWindowMs = 10000;
    // Notifications one member may make reach other members in each window (write requests,
    // friend-list additions and removals, profile ratings), counted by his nick on every server
    // however often he logs in again; past it they are not relayed. Guests are counted apart,
    // the service's guestSendersKept of them at once, so no number of guest nicks keeps a member
    // from his count (WindowsBySender).
    static constexpr int kNoticesPerWindow = 10;
    static constexpr int kNoticeWindowMs = 10000;
    // Private lines one sender may send to one nick: kPrivateLineBurst at once, then one more
    // each kPrivateLineEveryMs, to at most kConversationsKept nicks at once, counted by his nick
    // however often he logs in again (guests apart: ConversationsBySender). No typist meets it; a line
    // past it is not relayed and comes back to its writer as not delivered ("filter"), in red
    // with its text.
    static constexpr int kPrivateLineBurst = 30;
    static constexpr int kPrivateLineEveryMs = 400;
    static constexpr int kConversationsKept = 32;
    // Typing states one sender may have relayed in each window, counted by his nick however
    // often he logs in again (guests apart: WindowsBySender); a typist sends one or two a line.
    // Past it they are not relayed.
    static constexpr int kTypingPerWindow = 40;
    static constexpr int kTypingWindowMs = 10000;
    // Room lines one sender may send: kRoomLineBurst at once, then one more each
    // kRoomLineEveryMs, counted by his nick however often he logs in again (guests apart:
    // BucketsBySender); a line past it comes back to its writer alone as not delivered.
    static constexpr int kRoomLineBurst = 30;
    static constexpr int kRoomLineEveryMs = 400;
    // Room entries one sender may ask for: kRoomEntryBurst at once, then one more each
    // kRoomEntryEveryMs, counted by his nick however often he logs in again (guests apart:
    // BucketsBySender); an entry past it is answered as a full room's and changes nothing.
    static constexpr int kRoomEntryBurst = 10;
    static constexpr int kRoomEntryEveryMs = 2000;
    // Table chat lines one sender may send, as room lines (kRoomLineBurst at once, then one more
    // each kRoomLineEveryMs), counted by his nick however often he logs in again (guests apart:
    // BucketsBySender); a line past it comes back to its writer alone as not delivered
    // ("filter"), in red with its text.
    static constexpr uint8_t kTableLineHeldBack = 2;
    // Animations one sender may have relayed to his table in each window, counted by his nick
    // (guests apart: WindowsBySender); the client sends the next one only once the last has
    // played. Past it they are not relayed.
    static constexpr int kAnimationsPerWindow = 10;
    static constexpr int kAnimationWindowMs = 10000;
    // Connections closed for a deadline, for lack of room, or because they did not read.
    int closedIdle() const { return m_closedIdle; }

    // IScriptWorld
    int roomCount() const override { return int(m_rooms.size()); }
    bool roomHasSpace(int room) const override;
    void scriptedEnters(int room, const RoomUser &user) override;
    void scriptedLeaves(int room, const QString &nick) override;
    void scriptedSays(int room, const QString &nick, const QString &text, Argb colour) override;
    void scriptedWhispers(const QString &from, const QString &to, const QString &text) override;
    void scriptedTyping(const QString &from, const QString &to, bool typing) override;
    // A scripted user seated at a table stays in his room until he stands up.
    bool staysPut(const QString &nick) const override;

private:
    struct Room
    {
        QString name;
        QStringList nicks; // in arrival order
        RoomTables tables;
    };

    void onNewConnection();
    // Makes room for a new connection from peer (closing the oldest waiting one if need be);
    // false when there is none.
    bool makeRoom(const QHostAddress &peer);
    // A sign-up may make an account (its address and the server are within their windows).
    bool signUpAllowed(GameConnection &c);
    // A connection that has not logged in by then (challenge: not passed the challenge) ends.
    void deadline(GameConnection &c, int ms, bool challenge);
    static bool waiting(const GameConnection &c) { return c.nick.isEmpty() && c.updateNick.isEmpty(); }
    // The room records in the form of this server's rooms (chat rooms or game rooms).
    QByteArray ownProfileOf(const RoomUser &u) const;
    QByteArray joinedOf(const RoomUser &u) const;
    // How a player whose connection dropped in his table's running game left: the room hears it
    // from his room leave, which says the game was left half-played and names the table's new
    // owner (every client then keeps his seat for him), not as a leave of the table.
    struct DropNotice
    {
        bool halfPlayed = false;
        QString newOwner;
    };
    QByteArray leftOf(const QString &nick, const DropNotice *drop = nullptr) const;
    // One byte per seat: 1 when that player's camera is open to the table.
    std::array<uint8_t, 4> cameraPermissions(const ServiceTable &t) const;
    void onPacket(GameConnection &c, const QByteArray &p);
    void onClosed(GameConnection &c);
    void scheduleKeepAlive(GameConnection &c);

    void handleExtended(GameConnection &c, const QByteArray &p);
    void handleConnectionKind(GameConnection &c, const QByteArray &p);
    void handleChallengeAnswer(GameConnection &c, const QByteArray &p);
    void handleGuestLogin(GameConnection &c, const QByteArray &p);
    void handleRegisteredLogin(GameConnection &c, const QByteArray &p);
    void handleSignUp(GameConnection &c, const QByteArray &p);
    void handlePasswordReminder(GameConnection &c, const QByteArray &p);
    void handleNickReminder(GameConnection &c, const QByteArray &p);
    void handleRoomEntry(GameConnection &c, const QByteArray &p);
    void handlePublicMessage(GameConnection &c, const QByteArray &p);
    void handlePrivateMessage(GameConnection &c, const QByteArray &p);
    // Takes one of the sender's private lines (or blocks told) to target from his rate.
    bool privateLineAllowed(const GameConnection &c, const QString &target);
    void handlePrivateRefusal(GameConnection &c, const QByteArray &p);
    void handleTypingState(GameConnection &c, const QByteArray &p);
    void handleBlockState(GameConnection &c, const QByteArray &p);
    void handleOpenTable(GameConnection &c, const QByteArray &p);
    void handleSitDown(GameConnection &c, const QByteArray &p);
    void handleWatchTable(GameConnection &c, const QByteArray &p);
    void handleLeaveTable(GameConnection &c, const QByteArray &p);
    void handleTableOption(GameConnection &c, const QByteArray &p);
    void handleInvite(GameConnection &c, const QByteArray &p);
    void handleInvitationRefused(GameConnection &c, const QByteArray &p);
    void handlePutOff(GameConnection &c, const QByteArray &p);
    // Between the people at a table (GameServerTables.cpp): table chat, animations, gifts and
    // removal votes, relayed to the table's clients.
    void handleTableChat(GameConnection &c, const QByteArray &p);
    void handleSitInTable(GameConnection &c, const QByteArray &p);
    void handleAnimation(GameConnection &c, const QByteArray &p);
    void handleVoteKick(GameConnection &c, const QByteArray &p);
    void handleVoteAnswer(GameConnection &c, const QByteArray &p);
    void handleVotedOff(GameConnection &c, const QByteArray &p);
    // The gift of the common extended family; false when the packet is not one.
    bool handleGift(GameConnection &c, const QByteArray &p);
    // Sends to every client at a table (seats and watchers) but one.
    void toTable(const ServiceTable &t, const QByteArray &payload, const GameConnection *except = nullptr);
    // The table a client sits at or watches, in his room (null when none).
    ServiceTable *tableOfClient(const GameConnection &c);
    // The table's game: the owner's start (deals; the free seats get computer players) and the
    // seated players' move packets, checked by the table's referee and relayed to the seats.
    void handleStartGame(GameConnection &c, const QByteArray &p);
    // A player's request for the next game after a game's end: when every player with a client
    // asked for it (the others are ready at once) and the table is full, the next game is dealt.
    void handleNewGame(GameConnection &c, const QByteArray &p);
    void dealWhenReady(int room, ServiceTable &t);
    // At a game's end: each player's new score and won flag to everybody in the room (0x29),
    // kept in the players' records.
    void tellNewScores(int room, const ServiceTable &t, const MasaOyunu &oyun);
    void handleGameMove(GameConnection &c, const QByteArray &p);
    // mover: the seat whose move the packets answer (the watchers see what the next seat saw).
    void deliverGame(const ServiceTable &t, const std::vector<hakem::Giden> &out, uint8_t mover);
    // The table's game while it runs (not finished); none otherwise.
    MasaOyunu *runningGame(int room, uint8_t table);
    void scheduleComputer(int room, uint8_t table);
    // Deals a new game at a table (the free seats and those without a client are the computer's).
    void startGame(int room, ServiceTable &t);

    // Computer players (GameServerComputers.cpp).
    // A computer player comes into a room (empty when the room is full).
    QString computerArrives(int room);
    void computerLeaves(const QString &nick);
    // A kept table: a computer player opens it, two more sit; its last seat stays free.
    int openKeptTable(int room);
    // Some kept table of the room has a free seat (within the bound of kept tables).
    void keepAFreeKeptTable(int room);
    // A person sits at the table (a client of this server).
    bool clientSits(const ServiceTable &t) const;
    static bool hasFreeSeat(const ServiceTable &t);
    // After the wait, computer players take the free seats of a table at which a person sits:
    // every seat its running game waits for, and of the others all but one for each open
    // invitation.
    void waitThenFill(int room, uint8_t table);
    // An invitation to a client stays open until he sits (here or at another table), refuses,
    // leaves the table he came to watch or the room, or it lapses (invitationWaitMs); while it
    // is open the table keeps a free seat for him, but not one its running game waits for.
    void invitationOpens(int room, ServiceTable &t, const QString &nick);
    // Ends nick's open invitation to a table (number: only that invitation; 0 any), or to
    // every table of the room (table 0); the seat it kept is the computer players' after the
    // fill wait.
    void invitationEnds(int room, uint8_t table, const QString &nick, int number = 0);
    void fillSeats(int room, uint8_t table, int wait);
    // After ms, the service deals at a kept table where a person sits with three computers.
    void waitThenStart(int room, uint8_t table, int ms);
    // A client left a table (not by a drop): with no person left a kept table's game resets and
    // a person's table loses the service's players (computers and scripted users).
    void afterClientLeft(int room, uint8_t table);
    // Takes a nick off his table in a room and tells everybody (the leaver's own answer when he
    // is a client); false when he was at no table.
    // dropped: the connection went away (a running game keeps the seat for him); with drop given,
    // a drop from a running game is left to the room leave to tell (drop says how).
    bool leaveTableIn(int room, const QString &nick, bool dropped = false, DropNotice *drop = nullptr);
    // Whether the player at seat leaving now leaves a running game half-played at a table with
    // points (what the leave notices tell every client, each of which takes kLeavePenalty from
    // a member on it): the game runs and goes on, so two players stay. A drop is no different: a
    // drop that leaves one player resets the game, costs nothing and keeps no seat.
    bool leaveCostsPoints(int room, const ServiceTable &t, int seat) const;
    // Takes a leave's penalty from a member's points and counts the game played and abandoned,
    // or (back) gives both back when he returns in time to the seat his drop left.
    void bookLeavePenalty(const QString &nick, int32_t points, bool back);
    // A player's connection dropped at a seat of a running game that goes on without him: the
    // seat is his alone for kDroppedSeatKeptMs, and his sitting down there again while it is
    // kept for him gives the penalty his drop cost back (nothing once the game was reset).
    void keepDroppedSeat(int room, ServiceTable &t, int seat, const QString &nick, int32_t penalty);
    // The time of nick's drop (until: its end) is over: his sitting down gives nothing back, and
    // his seat, when still kept, is free; the game goes on when somebody takes it.
    void droppedSeatFrees(int room, uint8_t table, uint8_t seat, const QString &nick, int64_t until);
    // The penalty nick's sitting down at a table's seat gives back now: what his drop cost, when
    // that seat is still kept for him (0 otherwise); it is given once.
    int32_t takeDropReturn(const QString &nick, int room, uint8_t table, uint8_t seat);
    // A client's sit-down, from the table list (inside false) or a watcher's tap on a free seat
    // of the table he watches (inside true): one rule for both roads; a refusal is answered in
    // the road's form.
    void clientSits(GameConnection &c, uint8_t table, uint8_t seat, bool inside);
    // Seats nick (his right checked) and answers his client in the road's form.
    bool seatAt(int room, const QString &nick, uint8_t table, uint8_t seat, bool inside);
    // The table packet a person's nick-list entry needs.
    QByteArray entryOf(int room, const RoomUser &u);
    // The lobby's requests (GameServerLobby.cpp): top lists, friends, offline messages, last
    // logins, the own icon and the extra-points conversion. False when the code is not one of
    // them.
    bool handleLobby(GameConnection &c, const QByteArray &p);
    bool handleLobbyExtended(GameConnection &c, const QByteArray &p);
    // Hands a member who is logged in on any game server a notification another client made
    // (the common extended family: 4 a friend-list change, 5 a write request, 12 a profile
    // rating), within the sender's rate; false when it went to nobody.
    bool notifyMember(GameConnection &from, const QString &to, const QByteArray &packet);
    // After a login and a room entry: the login time, the count of waiting offline messages.
    void lobbyLoggedIn(GameConnection &c);
    void lobbyRoomEntered(GameConnection &c);
    // Everyone this server knows: clients, generated members and scripted users.
    std::vector<const RoomUser *> everyone() const;
    void handleProfileRequest(GameConnection &c, const QByteArray &p);
    void handleLike(GameConnection &c, const QByteArray &p);

    void acceptLogin(GameConnection &c, RoomUser user, bool guest);
    // Membership (GameServerMembership.cpp): the login answer (a member's with his rights), the
    // public chat window's state, the paid membership's end date (false when the packet is not
    // that question), and the points and game counts a member keeps between logins.
    QByteArray loginAnswerOf(const GameConnection &c) const;
    void handlePublicChatState(GameConnection &c, const QByteArray &p);
    bool handlePaidUntil(GameConnection &c, const QByteArray &p);
    void keepGameRecord(const GameConnection &c);
    void restoreGameRecord(GameConnection &c);
    // A public line to every logged-in client of the room whose public chat window is open.
    void toRoomChat(int room, const QByteArray &payload);
    void logout(GameConnection &c, bool dropped = false);
    // A guest's nick goes to the next guest who asks for it, and every guest login may bring a
    // new one: what was kept of a guest who logs out (the views of his profile and the ratings
    // of it, what he said of his private messages) goes with him.
    void forgetGuest(const QString &nick);
    void leaveRoom(GameConnection &c, bool dropped = false);
    // Sends to every logged-in client in the room but one.
    void toRoom(int room, const QByteArray &payload, const GameConnection *except = nullptr);
    const RoomUser *userOf(const QString &nick) const;
    RoomUser *userOf(const QString &nick);

    int m_index;
    QString m_name;
    ServiceContext &m_context;
    QHostAddress m_host;
    quint16 m_port = 0;
    QTcpServer *m_server = nullptr;
    QList<GameConnection *> m_connections;
    std::vector<Room> m_rooms;
    // Generated members: their records and where each one is (nick -> index, room).
    std::vector<RoomUser> m_crowd;
    QHash<QString, std::pair<int, int>> m_crowdIndex;
    std::unique_ptr<ScriptedUsers> m_script;
    std::unique_ptr<CameraRelay> m_camera;
    std::unique_ptr<ChatOffers> m_chatOffers;
    int m_nextId = 1;
    bool m_topListsEmpty = false;
    bool m_topListsCut = false;
    // Profiles: views per nick, likes and dislikes per nick, and who liked whom (upper case); a
    // guest's go with him (forgetGuest).
    QHash<QString, int> m_views;
    QHash<QString, std::pair<int, int>> m_likes;
    QHash<QString, uint8_t> m_likedBy; // "ASKER NICK" -> 1 liked, 0 disliked
    std::shared_ptr<TypingObserver> m_typingObserver;
    QHash<QString, bool> m_privateRefusalTold; // by nick, forgotten at the next login, a guest's when he goes
    std::map<std::pair<int, uint8_t>, std::unique_ptr<MasaOyunu>> m_games; // (room, table)
    bool m_holdComputers = false;
    bool m_refuseTableRequests = false;
    QList<std::pair<QString, QByteArray>> m_movesSeen;
    QSet<QString> m_computers;     // every computer player's nick
    QStringList m_computersAway;   // computer players out of every room, to come again
    int m_nextComputer = 1;
    int m_invitations = 0; // numbers the invitations to clients
    int m_closedIdle = 0;
    // Members whose connection dropped in a running game, by nick: where they sat, what the drop
    // cost them and until when their return gives it back (one each, gone when the time is up:
    // never more than the members who dropped in the last kDroppedSeatKeptMs).
    struct DropReturn
    {
        int room = -1;
        uint8_t table = 0;
        uint8_t seat = 0;
        int32_t penalty = 0;
        int64_t until = 0;
    };
    QHash<QString, DropReturn> m_dropReturns;
    WindowsByKey m_guestLogins; // by address, for at most kAddressesKept of them
    WindowsByKey m_signUpsFrom; // by address, for at most kAddressesKept of them
    // The private lines (and blocks told) each sender sent lately, per nick written to; the
    // typing states, room lines, room entries and invitations each sender sent lately.
    ConversationsBySender m_privateLines{m_context.options().guestSendersKept};
    WindowsBySender m_typingStates{m_context.options().guestSendersKept};
    BucketsBySender m_roomLines{m_context.options().guestSendersKept};
    BucketsBySender m_roomEntries{m_context.options().guestSendersKept};
    WindowsBySender m_invitationRates{m_context.options().guestSendersKept};
    // The table chat lines and animations each sender sent lately.
    BucketsBySender m_tableLines{m_context.options().guestSendersKept};
    WindowsBySender m_animationRates{m_context.options().guestSendersKept};
    RateWindow m_signUps;
    // Lines of connections opening and closing, which a client repeats by connecting again.
    TUyariSiniri m_connectionLog;
    // Lines each client can make happen, limited per kind for the whole server.
    ClientLineLimits m_lineLimits;
    uint64_t m_nextSeed = 1;
};

} // namespace localsvc
