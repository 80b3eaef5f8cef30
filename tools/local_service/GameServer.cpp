#include "tools/local_service/GameServer.h"

#include "protocol/ProtocolConstants.h"
#include "tools/local_service/Admission.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/TypingObserver.h"
#include "tools/local_service/WireText.h"

#include <QDateTime>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace localsvc {

namespace {

constexpr int kProtocolVersionWidth = 70;
// The server's error notice: the client shows "Beklenmedik bir Hata Oluştu!Tekrar Deneyin".
constexpr uint8_t kServerErrorNotice = 0xF9;
constexpr int kNickWidth = 15;

// The registered login's password field: each character moved up by the shared shift, the ends
// swapped. Undone here.
QString unscrambledPassword(const QByteArray &field)
{
    QByteArray b = field;
    for (char &c : b)
        c = char(uint8_t(uint8_t(c) - ProtocolConstants::kSwapEndsShift));
    if (b.size() >= 2)
        std::swap(b.front(), b.back());
    return decodeText(b);
}

QString trimmedZeros(const QString &s)
{
    QString t = s;
    while (!t.isEmpty() && t.back().unicode() == 0)
        t.chop(1);
    return t;
}

} // namespace

GameServer::GameServer(int index, const QString &name, ServiceContext &context, QObject *parent)
    : QObject(parent), m_index(index), m_name(name), m_context(context), m_lineLimits(context.scheduler())
{
    for (const QString &r : context.options().roomNames)
        m_rooms.push_back(Room{r, {}, {}});
    const ServiceOptions &o = context.options();
    m_script = std::make_unique<ScriptedUsers>(
        *this, context.scheduler(), o.seed * 1000003ull + uint64_t(index), o.usersPerServer, o.script,
        [&context](const QString &nick) { return !context.nickTaken(nick); });
    m_camera = std::make_unique<CameraRelay>(
        [this](const QString &nick) { return client(nick); },
        [this](GameConnection &from, const QByteArray &payload) {
            if (from.room >= 0)
                toRoom(from.room, payload, &from);
        },
        context.scheduler(), this, o.guestSendersKept);
    m_chatOffers = std::make_unique<ChatOffers>(
        [this](const QString &nick) { return client(nick); },
        [this](const QString &nick) { return m_script->isScripted(nick); }, context.scheduler(), this,
        o.script.minReplyMs, o.guestSendersKept);
    m_camera->setLinked([this](const QString &a, const QString &b) { return m_chatOffers->linked(a, b); });
    m_chatOffers->setToRoomOf([this](GameConnection &from, const QByteArray &payload) {
        if (from.room >= 0)
            toRoom(from.room, payload, &from);
    });
    m_camera->setTablePeers([this](const QString &nick, bool *player, QStringList *players) {
        QStringList others;
        for (Room &r : m_rooms) {
            const ServiceTable *t = r.tables.tableOf(nick);
            if (!t)
                continue;
            if (player)
                *player = t->seatOf(nick) >= 0;
            for (const QString &s : t->seats)
                if (!s.isEmpty() && s != nick) {
                    others << s;
                    if (players)
                        *players << s;
                }
            for (const QString &w : t->watchers)
                if (w != nick)
                    others << w;
            break;
        }
        return others;
    });
}

GameServer::~GameServer() { stop(); }

std::array<uint8_t, 4> GameServer::cameraPermissions(const ServiceTable &t) const
{
    std::array<uint8_t, 4> a{};
    for (size_t i = 0; i < 4; ++i)
        a[i] = (!t.seats[i].isEmpty() && m_camera->tableCameraOpen(t.seats[i])) ? 1 : 0;
    return a;
}

bool GameServer::listen(const QHostAddress &host, quint16 port, QString *error)
{
    m_host = host;
    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(64);
    if (!m_server->listen(host, port)) {
        if (error)
            *error = QStringLiteral("game server %1 on %2:%3: %4")
                         .arg(m_name, host.toString())
                         .arg(port)
                         .arg(m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &GameServer::onNewConnection);
    qCInfo(lcLocalService).noquote() << "Game server" << m_name << "on" << host.toString() + ":" + QString::number(m_port);
    return true;
}

void GameServer::startScript()
{
    m_script->start();
    openKeptTables();
}

void GameServer::stop()
{
    m_script->stop();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    // Each end runs the close handler, which takes the connection out of the list.
    while (!m_connections.isEmpty()) {
        GameConnection *c = m_connections.takeLast();
        c->setHandlers(nullptr, nullptr);
        if (!c->nick.isEmpty())
            m_context.setOffline(c->nick, c);
        c->end();
    }
    for (Room &r : m_rooms)
        r.nicks.clear();
}

int GameServer::connectionCount() const { return int(m_connections.size()); }

int GameServer::onlineCount() const
{
    int n = m_script->presentCount();
    for (const GameConnection *c : m_connections)
        n += c->nick.isEmpty() ? 0 : 1;
    return n;
}

QStringList GameServer::roomCaptions() const
{
    QStringList l;
    for (const Room &r : m_rooms)
        l << r.name + QString::fromLatin1(ProtocolConstants::kRoomNameSeparator) + QString::number(r.nicks.size())
                + QLatin1Char(')');
    return l;
}

QStringList GameServer::roomNicks(int room) const
{
    return room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].nicks : QStringList();
}

GameConnection *GameServer::client(const QString &nick) const
{
    for (GameConnection *c : m_connections)
        if (!c->nick.isEmpty() && c->nick.compare(nick, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

RoomUser *GameServer::userOf(const QString &nick)
{
    if (GameConnection *c = client(nick))
        return &c->user;
    if (auto it = m_crowdIndex.constFind(nick); it != m_crowdIndex.constEnd())
        return &m_crowd[size_t(it->first)];
    return m_script->user(nick);
}

const RoomUser *GameServer::userOf(const QString &nick) const
{
    if (const GameConnection *c = client(nick))
        return &c->user;
    if (auto it = m_crowdIndex.constFind(nick); it != m_crowdIndex.constEnd())
        return &m_crowd[size_t(it->first)];
    return m_script->user(nick);
}

bool GameServer::roomHasSpace(int room) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return false;
    return m_rooms[size_t(room)].nicks.size() < m_context.options().roomCapacity - kRoomKeptForClients;
}

void GameServer::toRoom(int room, const QByteArray &payload, const GameConnection *except)
{
    if (room < 0)
        return;
    // A copy: a send never ends a connection at once, but the list is not walked while it changes.
    const QList<GameConnection *> all = m_connections;
    for (GameConnection *c : all)
        if (c != except && c->room == room && !c->nick.isEmpty())
            c->send(payload);
}

QByteArray GameServer::ownProfileOf(const RoomUser &u) const
{
    return m_context.options().chatRooms ? chatOwnProfilePacket(u) : ownProfilePacket(u);
}

QByteArray GameServer::joinedOf(const RoomUser &u) const
{
    return m_context.options().chatRooms ? chatPersonPacket(code::kUserJoined, u) : userJoinedPacket(u);
}

QByteArray GameServer::leftOf(const QString &nick, const DropNotice *drop) const
{
    if (m_context.options().chatRooms)
        return chatUserLeftPacket(nick);
    return drop ? userLeftPacket(nick, false, drop->halfPlayed, drop->newOwner) : userLeftPacket(nick);
}

// ---- Scripted users ----

void GameServer::scriptedEnters(int room, const RoomUser &user)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return;
    m_rooms[size_t(room)].nicks.append(user.nick);
    toRoom(room, joinedOf(user));
}

void GameServer::scriptedLeaves(int room, const QString &nick)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return;
    leaveTableIn(room, nick); // who leaves the room leaves his table first
    m_rooms[size_t(room)].nicks.removeAll(nick);
    toRoom(room, leftOf(nick));
}

void GameServer::scriptedSays(int room, const QString &nick, const QString &text, Argb colour)
{
    toRoomChat(room, publicLinePacket(nick, text, colour));
}

void GameServer::scriptedWhispers(const QString &from, const QString &to, const QString &text)
{
    // Chat rooms' private lines carry no colour in front of the text.
    if (GameConnection *c = client(to))
        c->send(privateLinePacket(0, false, from,
                                  m_context.options().chatRooms ? privateRawText(0xFF000080, text).mid(4)
                                                                : privateRawText(0xFF000080, text)));
}

// ---- On request ----

int GameServer::fillRoom(int room, int count)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return 0;
    // Scores over every band: guests aside, from below zero to beyond a million.
    static constexpr int32_t kScores[] = {-250, 800, 1500, 1501, 3000, 4600, 6999, 7001, 20000,
                                          60000, 200000, 600000, 999999, 1000001, 2500000};
    int came = 0;
    for (int i = 0; i < count; ++i) {
        const QString nick = QStringLiteral("Uye%1").arg(m_crowd.size() + 1, 5, 10, QLatin1Char('0'));
        const int32_t points = kScores[m_crowd.size() % std::size(kScores)] + int32_t(m_crowd.size() % 97);
        if (!crowdArrives(room, nick, points))
            break;
        ++came;
    }
    return came;
}

bool GameServer::crowdArrives(int room, const QString &nick, int32_t points)
{
    if (room < 0 || size_t(room) >= m_rooms.size() || nick.isEmpty())
        return false;
    if (m_rooms[size_t(room)].nicks.size() >= m_context.options().roomCapacity)
        return false;
    // A member of the crowd who left comes again with his own record.
    if (auto it = m_crowdIndex.find(nick); it != m_crowdIndex.end() && it->second < 0 && !client(nick)) {
        it->second = room;
        m_rooms[size_t(room)].nicks.append(nick);
        toRoom(room, joinedOf(m_crowd[size_t(it->first)]));
        return true;
    }
    if (userOf(nick))
        return false;
    RoomUser u;
    u.nick = nick;
    u.points = points;
    u.avatar = uint8_t(1 + m_crowd.size() % 100);
    u.played = uint32_t(m_crowd.size() % 500);
    m_crowdIndex.insert(nick, {int(m_crowd.size()), room});
    m_crowd.push_back(u);
    m_rooms[size_t(room)].nicks.append(nick);
    toRoom(room, joinedOf(u));
    return true;
}

bool GameServer::crowdLeaves(const QString &nick, bool dropped)
{
    auto it = m_crowdIndex.find(nick);
    if (it == m_crowdIndex.end() || it->second < 0)
        return false;
    const int room = it->second;
    it->second = -1;
    DropNotice drop;
    leaveTableIn(room, nick, dropped, &drop);
    m_rooms[size_t(room)].nicks.removeAll(nick);
    toRoom(room, leftOf(nick, &drop));
    return true;
}

void GameServer::watchesTable(int room, const QString &nick, uint8_t table)
{
    toRoom(room, spectatorJoinedPacket(nick, table));
}

void GameServer::roomNotice(int room, const QString &text) { toRoom(room, roomNoticePacket(text)); }

bool GameServer::kickClient(const QString &nick)
{
    GameConnection *c = client(nick);
    if (!c || c->room < 0)
        return false;
    c->send(kickedFromRoomPacket());
    leaveRoom(*c);
    return true;
}

void GameServer::sayInRoom(int room, const QString &nick, const QString &text, Argb colour)
{
    toRoomChat(room, publicLinePacket(nick, text, colour));
}

// ---- Connections ----

void GameServer::onNewConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        if (!makeRoom(s->peerAddress())) {
            qCWarningSinirliNoquote(lcLocalService) << "Game server" << m_name << "has too many connections";
            s->abort();
            s->deleteLater();
            continue;
        }
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *c = new GameConnection(s, m_nextId++, m_lineLimits, this, &m_context.scheduler());
        m_connections.append(c);
        c->setHandlers([this](GameConnection &g, const QByteArray &p) { onPacket(g, p); },
                       [this](GameConnection &g) { onClosed(g); });
        qCInfoSinirliIle(lcLocalService, m_connectionLog)
            << "Game server" << m_name << "connection" << c->id() << "from" << c->peerAddress();
        scheduleKeepAlive(*c);
        deadline(*c, kChallengeDeadlineMs, true);
    }
}

bool GameServer::makeRoom(const QHostAddress &peer)
{
    // Only a bare connection (one that has not passed the challenge) gives its place to a
    // newcomer, and of them the one the service has waited on longest since its last step
    // (Admission): a client that speaks takes its next step at once, so neither its fresh
    // connection nor one that sits at the login form is given up for a stream of bare connects.
    const QString from = peer.toString();
    std::vector<WaitingPlace> bare;
    std::vector<GameConnection *> who;
    int bareThere = 0;
    for (GameConnection *c : std::as_const(m_connections)) {
        if (c->finished() || c->cutOff() || c->challengePassed)
            continue;
        const int progress = !c->challenge.isEmpty() ? 2 : c->keyKnown() ? 1 : 0;
        bare.push_back(WaitingPlace{c->peerAddress(), progress, c->lastStepMs, c->id()});
        who.push_back(c);
        bareThere += c->peerAddress() == from ? 1 : 0;
    }
    int gives = -1;
    if (bareThere >= m_context.options().waitingPerAddress)
        gives = Admission::bareToGiveUp(bare, &from);
    else if (m_connections.size() >= kMaxConnections)
        gives = Admission::bareToGiveUp(bare, nullptr);
    if (gives >= 0) {
        ++m_closedIdle;
        qCInfoSinirli(lcLocalService) << "Game server" << m_name << "closes connection" << who[size_t(gives)]->id()
                                      << "which has not passed the challenge: a newer one needs its place";
        who[size_t(gives)]->end();
    }
    return m_connections.size() < kMaxConnections;
}

void GameServer::deadline(GameConnection &c, int ms, bool challenge)
{
    GameConnection *cp = &c;
    m_context.scheduler().after(ms, cp, [this, cp, challenge] {
        if (cp->finished() || !waiting(*cp) || (challenge && cp->challengePassed))
            return;
        ++m_closedIdle;
        qCInfoSinirli(lcLocalService) << "Connection" << cp->id()
                                      << (challenge ? "did not pass the challenge in time" : "did not log in in time")
                                      << "; closing it";
        cp->end();
    });
}

void GameServer::scheduleKeepAlive(GameConnection &c)
{
    const int ms = m_context.options().keepAliveMs;
    if (ms <= 0)
        return;
    GameConnection *cp = &c;
    m_context.scheduler().after(ms, cp, [this, cp] {
        if (cp->finished())
            return;
        cp->send(QByteArray(1, char(code::kKeepAlive)));
        scheduleKeepAlive(*cp);
    });
}

void GameServer::onClosed(GameConnection &c)
{
    qCInfoSinirliIle(lcLocalService, m_connectionLog)
        << "Game server" << m_name << "connection" << c.id() << "closed" << (c.nick.isEmpty() ? QString() : c.nick);
    logout(c, true);
    m_connections.removeAll(&c);
}

void GameServer::logout(GameConnection &c, bool dropped)
{
    leaveRoom(c, dropped);
    if (!c.nick.isEmpty()) {
        m_chatOffers->clientLeft(c.nick);
        m_camera->forget(c.nick);
        m_context.setOffline(c.nick, &c);
        if (c.guest)
            forgetGuest(c.nick);
    }
    c.nick.clear();
}

void GameServer::forgetGuest(const QString &nick)
{
    const QString key = nick.toUpper();
    m_privateRefusalTold.remove(nick);
    m_views.remove(key);
    m_likes.remove(key);
    const QString about = QLatin1Char(' ') + key;
    m_likedBy.removeIf([&about](const auto &rating) { return rating.key().endsWith(about); });
}

void GameServer::setCameraObserver(const std::shared_ptr<CameraObserver> &observer)
{
    m_camera->setObserver(observer);
    m_chatOffers->setObserver(observer);
}

void GameServer::leaveRoom(GameConnection &c, bool dropped)
{
    if (c.room < 0 || size_t(c.room) >= m_rooms.size()) {
        c.room = -1;
        return;
    }
    const int room = c.room;
    DropNotice drop;
    leaveTableIn(room, c.nick, dropped, &drop);
    m_rooms[size_t(room)].nicks.removeAll(c.nick);
    invitationEnds(room, 0, c.nick);
    c.room = -1;
    toRoom(room, leftOf(c.nick, &drop), &c);
}

void GameServer::onPacket(GameConnection &c, const QByteArray &p)
{
    const uint8_t kod = uint8_t(p.at(0));
    switch (kod) {
    case code::kKeepAlive:
        return;
    case code::kExtended:
        handleExtended(c, p);
        return;
    case code::kConnectionKind:
        handleConnectionKind(c, p);
        return;
    case code::kChallengeAnswer:
        handleChallengeAnswer(c, p);
        return;
    default:
        break;
    }
    if (!c.challengePassed) {
        qCWarningSinirliNoquote(lcLocalService) << "Connection" << c.id() << "sent" << Qt::hex << kod << "before the challenge; closing it";
        c.end();
        return;
    }
    switch (kod) {
    case code::kGuestLogin:
        handleGuestLogin(c, p);
        return;
    case code::kRegisteredLogin:
    case code::kUpdateLogin:
        handleRegisteredLogin(c, p);
        return;
    case code::kSignUp:
    case code::kSignUpWithPassword:
        handleSignUp(c, p);
        return;
    case code::kPasswordReminder:
        handlePasswordReminder(c, p);
        return;
    case code::kNickReminder:
        handleNickReminder(c, p);
        return;
    default:
        break;
    }
    if (c.nick.isEmpty()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::BeforeLogin))
            << "Connection" << c.id() << "sent" << Qt::hex << kod << "before a login; ignored";
        return;
    }
    switch (kod) {
    case code::kRoomEntry:
    case code::kMoveToRoom:
        handleRoomEntry(c, p);
        return;
    case code::kPublicMessage:
        handlePublicMessage(c, p);
        return;
    case code::kPublicChatState:
        handlePublicChatState(c, p);
        return;
    case code::kDeviceNumber:
        return; // reported after every login; nothing answers it
    case code::kPrivateMessage:
        handlePrivateMessage(c, p);
        return;
    case code::kPrivateRefusal:
        handlePrivateRefusal(c, p);
        return;
    case code::kTypingState:
        handleTypingState(c, p);
        return;
    case code::kBlockState:
        handleBlockState(c, p);
        return;
    case code::kOtherRooms:
        c.send(otherRoomsPacket(roomCaptions()));
        return;
    case code::kCameraFrame:
        m_camera->onFrame(c, p);
        return;
    case code::kCameraState:
        m_camera->onCameraState(c, p);
        return;
    case code::kProfilePicture:
        m_camera->onProfilePicture(c, p);
        return;
    case code::kTableCamera:
        m_camera->onTableCamera(c, p);
        return;
    case code::kTableCameraWatch:
        m_camera->onTableCameraWatch(c, p);
        return;
    case code::kTableCameraStop:
        m_camera->onTableCameraStop(c, p);
        return;
    case code::kOpenTable:
        handleOpenTable(c, p);
        return;
    case code::kSitDown:
        handleSitDown(c, p);
        return;
    case code::kWatchTable:
        handleWatchTable(c, p);
        return;
    case code::kLeaveTable:
        handleLeaveTable(c, p);
        return;
    case code::kTableOption:
        handleTableOption(c, p);
        return;
    case code::kInvite:
        handleInvite(c, p);
        return;
    case code::kInvitationRefused:
        handleInvitationRefused(c, p);
        return;
    case code::kPutOffTable:
        handlePutOff(c, p);
        return;
    case code::kProfile:
        handleProfileRequest(c, p);
        return;
    case code::kStartGame:
        handleStartGame(c, p);
        return;
    case code::kNewGame:
        handleNewGame(c, p);
        return;
    case code::kTableChat:
        handleTableChat(c, p);
        return;
    case code::kSitInTable:
        handleSitInTable(c, p);
        return;
    case code::kAnimation:
        handleAnimation(c, p);
        return;
    case code::kVoteKick:
        handleVoteKick(c, p);
        return;
    case code::kVoteAnswer:
        handleVoteAnswer(c, p);
        return;
    case code::kVotedOff:
        handleVotedOff(c, p);
        return;
    default:
        if (MasaOyunuHamleKoduMu(kod)) {
            handleGameMove(c, p);
            return;
        }
        if (handleLobby(c, p))
            return;
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::UnknownCode))
            << "Connection" << c.id() << "sent" << Qt::hex << kod << "which this service does not play";
        return;
    }
}

namespace {
constexpr uint8_t kEmailQuestion = 0x0d; // sub-codes of the common extended family
constexpr uint8_t kSocialSignUp = 0x0e;
} // namespace

void GameServer::handleExtended(GameConnection &c, const QByteArray &p)
{
    if (p.size() >= 3 && uint8_t(p.at(1)) == code::kChatFamily) {
        m_chatOffers->onPacket(c, p);
        return;
    }
    if (handleLobbyExtended(c, p) || handleGift(c, p) || handlePaidUntil(c, p))
        return;
    if (p.size() >= 3 && uint8_t(p.at(1)) == 0 && uint8_t(p.at(2)) == code::kLike && !c.nick.isEmpty()) {
        handleLike(c, p);
        return;
    }
    // The version and protocol-level reports need no answer. Quick play: a room and a table there
    // the user can sit at (-1 and -1 when there is none).
    if (p.size() >= 3 && uint8_t(p.at(1)) == 0 && uint8_t(p.at(2)) == code::kQuickPlay && !c.nick.isEmpty()) {
        const auto yer = quickPlayTable(c.nick);
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::QuickPlay)) << "quick play of" << c.nick << "finds"
                                         << (yer ? QStringLiteral("table %1 in room %2").arg(yer->second).arg(yer->first)
                                                 : QStringLiteral("no table"));
        c.send(PacketWriter(code::kExtended)
                   .u8(0)
                   .u8(code::kQuickPlay)
                   .i32(yer ? yer->first : -1)
                   .i32(yer ? int32_t(yer->second) : -1)
                   .bytes());
    }
    // The social sign-up asks whether an e-mail address has an account: 0 none, 1 with the
    // account's nick and password (as the service answers it).
    if (p.size() >= 3 && uint8_t(p.at(1)) == 0 && uint8_t(p.at(2)) == kEmailQuestion) {
        PacketReader r(p, 3);
        const QString email = r.text();
        if (!r.ok())
            return;
        const Account *a = m_context.accounts().findByEmail(email);
        PacketWriter w(code::kExtended);
        w.u8(0).u8(kEmailQuestion).u8(a ? 1 : 0);
        if (a)
            w.text(a->nick).text(a->password);
        c.send(w.bytes());
    }
    // A sign-up after a social sign-in: the member chose the password.
    if (p.size() >= 3 && uint8_t(p.at(1)) == 0 && uint8_t(p.at(2)) == kSocialSignUp) {
        PacketReader r(p, 3);
        Account a;
        a.password = asciiUpperTrimmed(r.text());
        a.firstName = r.text();
        a.surname = r.text();
        a.nick = asciiUpperTrimmed(r.text());
        a.gender = r.u8();
        a.age = r.u8();
        a.city = r.text();
        a.email = asciiUpperTrimmed(r.text());
        r.text(); // protocol version
        SignUpResult result = SignUpResult::Failed;
        if (!r.ok() || a.password.isEmpty()) {
            qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Login)) << "Connection" << c.id() << "sent a short social sign-up";
        } else if (!Accounts::acceptableNick(a.nick)) {
            result = SignUpResult::NickRefused;
        } else if (m_context.nickTaken(a.nick)) {
            result = SignUpResult::NickTaken;
        } else if (!signUpAllowed(c)) {
            result = SignUpResult::Failed;
        } else {
            const QString nick = a.nick;
            result = m_context.accounts().add(std::move(a));
            if (result == SignUpResult::Done)
                qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login)) << "New member" << nick << "(social sign-up)";
        }
        c.send(codeBytePacket(code::kRegistrationResult, uint8_t(result)));
    }
}

// ---- Opening ----

void GameServer::handleConnectionKind(GameConnection &c, const QByteArray &p)
{
    if (p.size() != 1 || !c.challenge.isEmpty())
        return;
    c.lastStepMs = m_context.scheduler().nowMs();
    c.challenge = m_context.newChallenge();
    c.send(PacketWriter(code::kChallenge).text(c.challenge).bytes());
}

void GameServer::handleChallengeAnswer(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString answer = r.text();
    if (c.challenge.isEmpty() || !r.ok() || answer != challengeAnswer(c.challenge)) {
        qCWarningSinirliNoquote(lcLocalService) << "Connection" << c.id() << "failed the login challenge; closing it";
        c.end();
        return;
    }
    // Places at the login form: waitingPerAddress of an address and kMaxAtForm in all. Past
    // them a place held longer than kFormHoldMs goes to the newcomer (Admission); while every
    // place is younger than that, the bounds stretch to take him, and past the stretch he goes.
    const int64_t now = m_context.scheduler().nowMs();
    std::vector<WaitingPlace> atForm;
    std::vector<GameConnection *> who;
    int atFormThere = 0;
    for (GameConnection *o : std::as_const(m_connections))
        if (o != &c && !o->finished() && !o->cutOff() && o->challengePassed && waiting(*o)) {
            atForm.push_back(WaitingPlace{o->peerAddress(), 2, o->formSinceMs, o->id()});
            who.push_back(o);
            atFormThere += o->peerAddress() == c.peerAddress() ? 1 : 0;
        }
    const QString from = c.peerAddress();
    const int perAddress = m_context.options().waitingPerAddress;
    const bool addressFull = atFormThere >= perAddress;
    if (addressFull || int(atForm.size()) >= kMaxAtForm) {
        if (const int gives = Admission::formPlaceToGiveUp(atForm, addressFull ? &from : nullptr, now, kFormHoldMs);
            gives >= 0) {
            ++m_closedIdle;
            qCInfoSinirli(lcLocalService) << "Connection" << who[size_t(gives)]->id() << "sat at the login form for"
                                          << (now - who[size_t(gives)]->formSinceMs) / 1000
                                          << "s without logging in; a newcomer takes its place";
            who[size_t(gives)]->end();
        } else if (atFormThere >= Admission::kYoungStretch * perAddress
                   || int(atForm.size()) >= Admission::kYoungStretch * kMaxAtForm) {
            ++m_closedIdle;
            qCInfoSinirli(lcLocalService) << "Connection" << c.id() << "passed the challenge while"
                                          << atFormThere << "of its address have just come to the login form; closing it";
            c.end();
            return;
        }
    }
    c.formSinceMs = now;
    c.challengePassed = true;
    deadline(c, kLoginDeadlineMs, false);
}

// ---- Logins ----

void GameServer::handleGuestLogin(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    r.fixedRaw(kProtocolVersionWidth);
    const QString wanted = trimmedZeros(r.fixed(kNickWidth));
    const QString localIp = trimmedZeros(r.fixed(kNickWidth));
    const QString computer = trimmedZeros(r.fixed(kNickWidth));
    const uint8_t camera = r.u8();
    const uint8_t sound = r.u8();
    if (!r.ok()) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Login)) << "Connection" << c.id() << "sent a short guest login";
        return;
    }
    // Guests are limited per address, in all and in time, so that a member of the same
    // machine always gets in; a guest past them is told that something went wrong, and his
    // connection ends (it keeps no place at the login form).
    const ServiceOptions &o = m_context.options();
    int guests = 0, guestsThere = 0;
    for (const GameConnection *g : std::as_const(m_connections))
        if (g != &c && !g->finished() && g->guest && !g->nick.isEmpty()) {
            ++guests;
            guestsThere += g->peerAddress() == c.peerAddress() ? 1 : 0;
        }
    if (guestsThere >= o.connectionsPerAddress || guests >= kMaxGuests
        || !m_guestLogins.allow(c.peerAddress(), m_context.scheduler().nowMs(), o.connectionsPerAddress, kGuestWindowMs,
                                kAddressesKept)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login))
            << "Guest login of connection" << c.id() << "refused:" << guestsThere << "guests of its address," << guests << "in all";
        c.send(QByteArray(1, char(kServerErrorNotice)));
        c.endAfterSent();
        return;
    }
    RoomUser u;
    // A nick whose seat a running game keeps goes back to his own machine alone.
    u.nick = m_context.guestNick(wanted, {c.peerAddress(), localIp, computer});
    u.localIp = localIp;
    u.computer = computer;
    u.ip = c.peerAddress();
    u.flags = uint8_t((sound ? 0x01 : 0) | (camera ? 0x02 : 0));
    acceptLogin(c, u, true);
}

void GameServer::handleRegisteredLogin(GameConnection &c, const QByteArray &p)
{
    const bool update = uint8_t(p.at(0)) == code::kUpdateLogin;
    PacketReader r(p);
    const QString nick = asciiUpperTrimmed(trimmedZeros(r.fixed(kNickWidth)));
    const QString localIp = trimmedZeros(r.fixed(kNickWidth));
    const QString computer = trimmedZeros(r.fixed(kNickWidth));
    const QString password = unscrambledPassword(r.fixedRaw(kNickWidth));
    r.fixedRaw(kProtocolVersionWidth);
    const uint8_t camera = r.u8();
    const uint8_t sound = r.u8();
    if (!r.ok()) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Login)) << "Connection" << c.id() << "sent a short registered login";
        return;
    }
    const Account *a = m_context.accounts().find(nick);
    if (!a || !m_context.accounts().passwordMatches(nick, password)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login)) << "Login of" << nick << "refused: unknown nick or wrong password";
        c.send(QByteArray(1, char(code::kLoginRefused)));
        return;
    }
    if (update) {
        // The first step of a profile update: the record, no rooms.
        c.updateNick = a->nick;
        c.send(registrationRecordPacket(*a));
        return;
    }
    RoomUser u = roomUserOf(*a);
    u.localIp = localIp;
    u.computer = computer;
    u.ip = c.peerAddress();
    u.flags = uint8_t((sound ? 0x01 : 0) | (camera ? 0x02 : 0));
    u.extraPoints = 12;
    acceptLogin(c, u, false);
}

void GameServer::acceptLogin(GameConnection &c, RoomUser user, bool guest)
{
    if (!c.nick.isEmpty())
        logout(c);
    // A second login of a nick ends the first one, on whichever server it is.
    if (GameConnection *old = m_context.online(user.nick); old && old != &c) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login)) << "A new login of" << user.nick << "ends the older connection";
        old->endWith(serverMessagePacket(baskaCihazdanGirildiMetni()));
    }
    c.nick = user.nick;
    m_privateRefusalTold.remove(c.nick);
    c.user = std::move(user);
    c.guest = guest;
    m_context.setOnline(c.nick, &c);
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login))
        << "Game server" << m_name << "login of" << c.nick << (guest ? "(guest)" : "(member)");
    c.send(serverTimePacket(QDateTime::currentDateTime()));
    c.publicChatOpen = true;
    c.send(loginAnswerOf(c));
    lobbyLoggedIn(c);
    if (m_context.options().gameSilentAfterLogin) {
        qCInfo(lcLocalService).noquote() << "Game server" << m_name << "goes silent for" << c.nick;
        c.setMuted(true);
    }
}

void GameServer::handleSignUp(GameConnection &c, const QByteArray &p)
{
    const bool withPassword = uint8_t(p.at(0)) == code::kSignUpWithPassword;
    PacketReader r(p);
    Account a;
    a.firstName = r.text();
    a.surname = r.text();
    a.nick = asciiUpperTrimmed(r.text());
    a.gender = r.u8();
    a.age = r.u8();
    a.city = r.text();
    a.email = asciiUpperTrimmed(r.text());
    r.text(); // protocol version
    if (withPassword) {
        a.password = asciiUpperTrimmed(r.text());
        r.text(); // the nick again
    }
    SignUpResult result = SignUpResult::Failed;
    if (!r.ok()) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Login)) << "Connection" << c.id() << "sent a short sign-up";
    } else if (withPassword && !c.updateNick.isEmpty() && a.nick == c.updateNick) {
        result = m_context.accounts().update(a) ? SignUpResult::Done : SignUpResult::Failed;
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login)) << "Profile of" << a.nick << "updated";
    } else if (!Accounts::acceptableNick(a.nick)) {
        result = SignUpResult::NickRefused;
    } else if (m_context.nickTaken(a.nick)) {
        result = SignUpResult::NickTaken;
    } else if (!signUpAllowed(c)) {
        result = SignUpResult::Failed;
    } else {
        if (!withPassword)
            a.password = m_context.newPassword();
        const QString password = a.password;
        const QString email = a.email;
        const QString nick = a.nick;
        result = m_context.accounts().add(std::move(a));
        if (result == SignUpResult::Done) {
            qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login)) << "New member" << nick;
            if (!withPassword)
                m_context.mailbox().send({email, QStringLiteral("Yeni üyeliğiniz"),
                                          QStringLiteral("Nick: %1\nŞifre: %2").arg(nick, password)});
        }
    }
    c.send(codeBytePacket(code::kRegistrationResult, uint8_t(result)));
}

bool GameServer::signUpAllowed(GameConnection &c)
{
    const int64_t now = m_context.scheduler().nowMs();
    if (m_signUpsFrom.allow(c.peerAddress(), now, kSignUpsPerAddress, kSignUpWindowMs, kAddressesKept)
        && m_signUps.allow(now, kSignUpsPerWindow, kSignUpWindowMs))
        return true;
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Login))
        << "Sign-up of connection" << c.id() << "refused: too many sign-ups lately";
    return false;
}

void GameServer::handlePasswordReminder(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString nick = r.text();
    const Account *a = r.ok() ? m_context.accounts().find(nick) : nullptr;
    if (a)
        m_context.mailbox().send({a->email, QStringLiteral("Şifre hatırlatma"),
                                  QStringLiteral("Nick: %1\nŞifre: %2").arg(a->nick, a->password)});
    c.send(codeBytePacket(code::kPasswordReminderResult, a ? 1 : 0));
}

void GameServer::handleNickReminder(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString email = r.text();
    const Account *a = r.ok() ? m_context.accounts().findByEmail(email) : nullptr;
    if (a)
        m_context.mailbox().send({a->email, QStringLiteral("Nick hatırlatma"), QStringLiteral("Nick: %1").arg(a->nick)});
    c.send(codeBytePacket(code::kNickReminderResult, a ? 1 : 0));
}

// ---- Rooms and messages ----

void GameServer::handleRoomEntry(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    // The room's number; a caption in front of it is taken too.
    if (p.size() > 2)
        r.text();
    const uint8_t idx = r.u8();
    if (!r.ok() || idx >= m_rooms.size()) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Room)) << "Connection" << c.id() << "asked for a room that does not exist";
        return;
    }
    // Each entry tells every member of both rooms: past their rate (which no person clicking
    // rooms meets), however often he logs in again, entries are answered as a full room's, and
    // nothing changes.
    if (!m_roomEntries.take(c.nick, c.guest, m_context.scheduler().nowMs(), kRoomEntryBurst, kRoomEntryEveryMs)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Room)) << "room entries of" << c.nick << "past their rate refused";
        c.send(QByteArray(1, char(code::kRoomFull)));
        return;
    }
    Room &room = m_rooms[idx];
    if (c.room != int(idx) && room.nicks.size() >= m_context.options().roomCapacity) {
        c.send(QByteArray(1, char(code::kRoomFull)));
        return;
    }
    leaveRoom(c);
    c.room = idx;
    c.send(ownProfileOf(c.user));
    for (const QString &n : std::as_const(room.nicks))
        if (const RoomUser *u = userOf(n))
            c.send(entryOf(idx, *u));
    // A player whose connection dropped in a running game here finds himself listed at the seat
    // it keeps for him: his program, whichever it is, knows it sits back into his game.
    if (!m_context.options().chatRooms)
        for (const auto &[number, t] : room.tables.all())
            if (const int seat = t.keptSeatOf(c.nick, m_context.scheduler().nowMs()); seat >= 0) {
                c.send(nickListEntryAtTablePacket(c.user, t, seat));
                break;
            }
    c.send(QByteArray(1, char(code::kNickListEnd)));
    room.nicks.append(c.nick);
    toRoom(idx, joinedOf(c.user), &c);
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Room)) << c.nick << "entered" << room.name;
    lobbyRoomEntered(c);
}

void GameServer::handlePublicMessage(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t red = r.u8();
    const uint8_t green = r.u8();
    const uint8_t blue = r.u8();
    const QString text = r.text();
    if (!r.ok() || c.room < 0 || text.trimmed().isEmpty())
        return;
    // Every member of the room gets each line: past their rate (which no typist meets), however
    // often their writer logs in again, lines come back to him alone as held back, in red with
    // their text.
    if (!m_roomLines.take(c.nick, c.guest, m_context.scheduler().nowMs(), kRoomLineBurst, kRoomLineEveryMs)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::PublicChat))
            << "room lines of" << c.nick << "past their rate held back";
        c.send(heldBackPublicLinePacket(c.nick, text));
        return;
    }
    toRoomChat(c.room, publicLinePacket(c.nick, text, argb(red, green, blue)));
    m_script->publicLineIn(c.room, c.nick, text);
}

void GameServer::handlePrivateMessage(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString target = r.text();
    const QByteArray raw = r.rawText();
    if (!r.ok() || target.isEmpty())
        return;
    // A notice the clients send each other (a permission given or taken back, a block) is the
    // program's own and meant for the other side alone: it is never echoed to its sender.
    const bool notice = isPrivateNotice(raw);
    // Lines to one nick have room for a burst, then a rate no typist meets, however often their
    // writer logs in again. A line past it is not relayed and comes back to its writer as held
    // back, in red with its text.
    if (!privateLineAllowed(c, target)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Private))
            << "private lines of" << c.nick << "past their rate held back";
        if (!notice)
            c.send(privateLinePacket(kPrivateLineHeldBack, true, target, raw));
        return;
    }
    // A target's refusal is left to the clients: a refusing user may let one nick write to him
    // (a notice between the two clients), which the service does not see.
    GameConnection *to = client(target);
    // The echo to the sender: delivered, own-echo flag on, the target's nick.
    if (!notice)
        c.send(privateLinePacket(0, true, target, raw));
    if (to && to != &c)
        to->send(privateLinePacket(0, false, c.nick, raw));
    else if (m_script->isScripted(target))
        m_script->privateLineTo(target, c.nick);
}

void GameServer::handlePrivateRefusal(GameConnection &c, const QByteArray &p)
{
    // 0xa3 and one byte: 1 refuses private messages, 0 takes them.
    if (p.size() != 2 || c.nick.isEmpty())
        return;
    const bool refuses = p.at(1) != 0;
    m_privateRefusalTold.insert(c.nick, refuses);
    refusePrivate(c.nick, refuses);
}

std::optional<bool> GameServer::privateRefusalTold(const QString &nick) const
{
    const auto it = m_privateRefusalTold.constFind(nick);
    if (it == m_privateRefusalTold.constEnd())
        return std::nullopt;
    return *it;
}

void GameServer::handleBlockState(GameConnection &c, const QByteArray &p)
{
    // The blocked nick is told, so that his line to the blocker greys, and frees again when the
    // block ends. Counted with the lines to that nick: a block told again and again is charged to
    // its sender, whose own screen has already said what he did.
    PacketReader r(p);
    const QString s = r.text();
    if (!r.ok() || s.size() < 2)
        return;
    const QString target = s.mid(1);
    if (!privateLineAllowed(c, target)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Private))
            << "block states of" << c.nick << "past their rate dropped";
        return;
    }
    if (GameConnection *to = client(target); to && to != &c)
        to->send(PacketWriter(code::kBlockState).u8(s.at(0) == QLatin1Char('1') ? 1 : 0).text(c.nick).bytes());
}

bool GameServer::privateLineAllowed(const GameConnection &c, const QString &target)
{
    return m_privateLines.take(c.nick, c.guest, target.toUpper(), m_context.scheduler().nowMs(), kPrivateLineBurst,
                               kPrivateLineEveryMs, kConversationsKept);
}

void GameServer::handleTypingState(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString s = r.text();
    if (!r.ok() || s.size() < 2)
        return;
    // A typist sends one or two a line; past the sender's rate, however often he logs in
    // again, they go nowhere.
    if (!m_typingStates.allow(c.nick, c.guest, m_context.scheduler().nowMs(), kTypingPerWindow, kTypingWindowMs)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Private))
            << "typing states of" << c.nick << "past their rate dropped";
        return;
    }
    if (m_typingObserver)
        m_typingObserver->typingState(s.left(1), c.nick, s.mid(1, 20));
    if (GameConnection *to = client(s.mid(1)); to && to != &c)
        to->send(PacketWriter(code::kTypingState).text(s.left(1) + c.nick).bytes());
}


// ---- Tables ----

QByteArray GameServer::entryOf(int room, const RoomUser &u)
{
    if (m_context.options().chatRooms)
        return chatPersonPacket(code::kNickListEntry, u);
    if (room >= 0 && size_t(room) < m_rooms.size())
        if (const ServiceTable *t = m_rooms[size_t(room)].tables.tableOf(u.nick))
            return nickListEntryAtTablePacket(u, *t);
    return nickListEntryPacket(u);
}

int GameServer::openTable(int room, const QString &owner, const TableOptions &o)
{
    if (room < 0 || size_t(room) >= m_rooms.size() || !m_rooms[size_t(room)].nicks.contains(owner))
        return -1;
    RoomTables &tables = m_rooms[size_t(room)].tables;
    if (tables.tableOf(owner))
        return -1;
    ServiceTable *t = tables.open(owner, o);
    if (!t)
        return -1;
    toRoom(room, tableOpenedPacket(*t));
    if (GameConnection *c = client(owner); c && c->room == room)
        c->send(tableOpenedForMePacket(t->number));
    qCInfoSinirli(lcLocalService) << owner << "opened table" << t->number << "in" << m_rooms[size_t(room)].name;
    const uint8_t number = t->number;
    waitThenFill(room, number);
    return number;
}

bool GameServer::sitsAt(int room, const QString &nick, uint8_t table, uint8_t seat)
{
    return seatAt(room, nick, table, seat, false);
}

bool GameServer::seatAt(int room, const QString &nick, uint8_t table, uint8_t seat, bool inside)
{
    if (room < 0 || size_t(room) >= m_rooms.size() || !m_rooms[size_t(room)].nicks.contains(nick) || seat > 3)
        return false;
    RoomTables &tables = m_rooms[size_t(room)].tables;
    ServiceTable *t = tables.table(table);
    if (!t || t->seatRefusal(seat, nick) != 0)
        return false;
    if (ServiceTable *e = tables.tableOf(nick); e && e != t)
        return false;
    t->watchers.removeAll(nick);
    MasaOyunu *oyun = runningGame(room, table);
    // Back in time at the seat his drop left: his leave penalty comes back. A seat still kept
    // for him elsewhere at this table is anybody's now.
    const int32_t back = takeDropReturn(nick, room, table, seat);
    t->seats[seat] = nick;
    for (QString &d : t->dropped)
        if (d == nick)
            d.clear();
    if (back > 0)
        bookLeavePenalty(nick, back, true);
    // Seated: his invitations (here or elsewhere) are answered.
    t->awaited.remove(nick);
    invitationEnds(room, 0, nick);
    GameConnection *c = client(nick);
    // The room hears of a watcher who sat down inside the table as of a seat change; a return
    // after a drop as a sit-down that gives the points back.
    toRoom(room,
           inside && back == 0 ? playerChangedSeatPacket(nick, table, seat)
                               : playerSatDownPacket(nick, table, seat, back > 0),
           c);
    // A seat of a running game goes to the newcomer: a client plays it himself, anybody else
    // through the computer; a game that waited for this seat goes on.
    if (oyun)
        oyun->setBilgisayar(seat, c == nullptr);
    t->waiting[seat] = false;
    if (c && c->room == room) {
        QByteArray a = inside ? inTableSitDownAnswerPacket(seat, t->gifts)
                              : sitDownAnswerPacket(table, seat, cameraPermissions(*t), t->gifts);
        if (oyun) {
            // Sitting down in a running game: the hand as the seat holds it, behind the bytes
            // the table skips (six after a sit-down from the list, one after one from inside).
            a[7] = char(1);
            a[8] = char(oyun->hakem().sirakimde());
            a.append(QByteArray(inside ? 1 : 6, '\0'));
            const std::vector<uint8_t> d = oyun->hakem().oyuncuDurumu(seat);
            a.append(reinterpret_cast<const char *>(d.data()), qsizetype(d.size()));
        }
        c->send(a);
    }
    if (oyun)
        scheduleComputer(room, table);
    if (t->kept && c) {
        // A person at a kept table: the deal comes soon, and another kept table keeps a seat free.
        if (!oyun)
            waitThenStart(room, table, m_context.options().computerStartMs);
        keepAFreeKeptTable(room);
    } else if (!t->kept) {
        waitThenFill(room, table);
    }
    return true;
}

bool GameServer::leavesTable(int room, const QString &nick) { return leaveTableIn(room, nick); }

bool GameServer::leaveTableIn(int room, const QString &nick, bool dropped, DropNotice *drop)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return false;
    RoomTables &tables = m_rooms[size_t(room)].tables;
    ServiceTable *t = tables.tableOf(nick);
    if (!t)
        return false;
    const uint8_t number = t->number;
    const int seat = t->seatOf(nick);
    GameConnection *c = client(nick);
    m_camera->leftTable(nick);
    if (seat < 0) {
        t->watchers.removeAll(nick);
        invitationEnds(room, number, nick); // he came to watch and went
        toRoom(room, playerLeftTablePacket(number, nick, QString()), c);
        if (c && c->room == room)
            c->send(leftTablePacket(false, QString()));
        return true;
    }
    // A half-played leave at a table with points costs a member the penalty here as in every
    // client's view: the notices below tell the clients so, and only then.
    const bool costs = leaveCostsPoints(room, *t, seat);
    const int32_t penalty = costs && !(c && c->guest) ? kLeavePenalty : 0;
    if (penalty > 0)
        bookLeavePenalty(nick, penalty, false);
    t->seats[size_t(seat)].clear();
    t->readyForNext.remove(nick);
    if (!dropped)
        t->gifts[size_t(seat)] = 0; // a gift stays with the one who got it
    const bool halfPlayed = runningGame(room, number) != nullptr;
    // Whether the game goes on without him (it waits for his seat): a drop keeps the seat for
    // him then, and only then.
    bool goesOn = false;
    if (halfPlayed) {
        if (t->players() <= 1) {
            // One player left: the game is reset, the table waits for players to start again.
            // Seats kept for dropped players go with it, and what their return would have given
            // back: there is no game to come back to.
            m_games.erase({room, number});
            t->started = false;
            t->waiting = {};
            t->dropped = {};
            qCInfoSinirli(lcLocalService) << "table" << number << "reset: one player left";
        } else {
            // The game waits for somebody to take the seat (with the rack it left).
            t->waiting[size_t(seat)] = true;
            goesOn = true;
        }
        if (dropped && goesOn)
            keepDroppedSeat(room, *t, seat, nick, penalty);
    }
    QString newOwner;
    if (t->owner == nick) {
        // A person before the service's players: only he can start the next game.
        for (int pass = 0; pass < 2 && newOwner.isEmpty(); ++pass)
            for (const QString &s : t->seats)
                if (!s.isEmpty() && (pass == 1 || client(s))) {
                    newOwner = s;
                    break;
                }
        t->owner = newOwner;
    }
    if (dropped && halfPlayed && drop && t->players() > 0) {
        // A drop is not a leave: the room leave tells it; when the game goes on it says the game
        // was left half-played and the clients keep the seat. A drop that reset the game left
        // nothing half-played (as a leave that leaves one player).
        drop->halfPlayed = goesOn;
        drop->newOwner = newOwner;
    } else {
        toRoom(room, playerLeftTablePacket(costs ? number : 0, nick, newOwner), c);
    }
    if (c && c->room == room)
        c->send(leftTablePacket(costs, newOwner));
    if (t->players() > 0)
        scheduleComputer(room, number);
    if (t->players() == 0) {
        // The last player left: the watchers leave with the table.
        const QStringList watchers = t->watchers;
        tables.close(number);
        for (const QString &w : watchers) {
            GameConnection *wc = client(w);
            toRoom(room, playerLeftTablePacket(number, w, QString()), wc);
            if (wc && wc->room == room)
                wc->send(leftTablePacket(false, QString()));
        }
        return true;
    }
    if (c) // a dropped player's seat in a running game keeps the table as it is
        afterClientLeft(room, number);
    // The seat he left is the computer players' after the wait (the table may have closed).
    waitThenFill(room, number);
    return true;
}

bool GameServer::leaveCostsPoints(int room, const ServiceTable &t, int seat) const
{
    const auto it = m_games.find({room, t.number});
    const bool running = t.started && it != m_games.end() && !it->second->hakem().oyunBitti();
    // A leave that leaves one player resets the game: nobody left a game half-played. A drop is
    // a leave in this: it costs the penalty only where the game goes on and keeps his seat.
    return seat >= 0 && running && t.options.scored != 0 && t.players() > 2;
}

void GameServer::keepDroppedSeat(int room, ServiceTable &t, int seat, const QString &nick, int32_t penalty)
{
    const int64_t until = m_context.scheduler().nowMs() + kDroppedSeatKeptMs;
    if (t.started) {
        t.dropped[size_t(seat)] = nick;
        t.droppedUntil[size_t(seat)] = until;
        // A guest's nick is nobody else's while his seat waits: only his program sits back.
        if (const GameConnection *c = client(nick); c && c->guest)
            m_context.keepGuestNick(nick, {c->user.ip, c->user.localIp, c->user.computer}, until);
    }
    if (penalty > 0)
        m_dropReturns.insert(nick, {room, t.number, uint8_t(seat), penalty, until});
    qCInfoSinirli(lcLocalService) << "seat" << seat << "of table" << t.number << "waits" << kDroppedSeatKeptMs
                                  << "ms for" << nick << "whose connection dropped";
    m_context.scheduler().after(kDroppedSeatKeptMs, this, [this, room, table = t.number, seat, nick, until] {
        droppedSeatFrees(room, table, uint8_t(seat), nick, until);
    });
}

void GameServer::droppedSeatFrees(int room, uint8_t table, uint8_t seat, const QString &nick, int64_t until)
{
    if (auto it = m_dropReturns.find(nick); it != m_dropReturns.end() && it->until == until)
        m_dropReturns.erase(it);
    ServiceTable *t =
        room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].tables.table(table) : nullptr;
    if (!t || seat > 3 || t->dropped[seat] != nick || t->droppedUntil[seat] != until)
        return; // he came back, or the game or the table is over
    t->dropped[seat].clear();
    qCInfoSinirli(lcLocalService) << nick << "did not come back: seat" << seat << "of table" << table << "is free";
    // Nobody is left to play against, or somebody may take the seat (the computer players
    // after their wait).
    if (!clientSits(*t))
        afterClientLeft(room, table);
    else
        waitThenFill(room, table);
}

int32_t GameServer::takeDropReturn(const QString &nick, int room, uint8_t table, uint8_t seat)
{
    const auto it = m_dropReturns.find(nick);
    if (it == m_dropReturns.end() || it->room != room || it->table != table || it->seat != seat ||
        m_context.scheduler().nowMs() >= it->until)
        return 0;
    // Only a return to the seat the running game still keeps for him: a game reset meanwhile
    // (one player was left) took the kept seat with it, and his return gives nothing back, as
    // his program (which finds no seat kept for him in the room) gives nothing back.
    const ServiceTable *t =
        room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].tables.table(table) : nullptr;
    if (!t || t->keptSeatOf(nick, m_context.scheduler().nowMs()) != int(seat)) {
        m_dropReturns.erase(it);
        return 0;
    }
    const int32_t back = it->penalty;
    m_dropReturns.erase(it);
    return back;
}

void GameServer::bookLeavePenalty(const QString &nick, int32_t points, bool back)
{
    RoomUser *u = userOf(nick);
    if (!u)
        return;
    const int64_t yeni = int64_t(u->points) + (back ? int64_t(points) : -int64_t(points));
    u->points = int32_t(std::clamp<int64_t>(yeni, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    // The counts as every client keeps them: up on the leave, down (not below 0) on the return.
    const auto say = [back](uint32_t &n) {
        if (back && n > 0)
            --n;
        else if (!back && n < std::numeric_limits<uint32_t>::max())
            ++n;
    };
    say(u->played);
    say(u->fled);
    qCInfoSinirli(lcLocalService) << nick << (back ? "gets back" : "loses") << points << "points for a half-played leave";
    if (const GameConnection *c = client(nick))
        keepGameRecord(*c);
}

int GameServer::fillTables(int room, int count)
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return 0;
    RoomTables &tables = m_rooms[size_t(room)].tables;
    QStringList free;
    for (const QString &n : std::as_const(m_rooms[size_t(room)].nicks))
        if (!client(n) && !tables.tableOf(n))
            free << n;
    int made = 0, next = 0;
    for (int i = 0; i < count && tables.count() < RoomTables::kMaxTables && next < free.size(); ++i) {
        TableOptions o;
        o.privateTable = uint8_t(i % 7 == 3 ? 1 : 0);
        o.pointLimit = uint8_t(i % 11 == 5 ? 1 : 0);
        o.length = uint8_t(3 + 2 * (i % 5));
        const int n = openTable(room, free[next++], o);
        if (n < 0)
            break;
        ++made;
        const int players = 1 + i % 4;
        for (int s = 1; s < players && next < free.size(); ++s)
            sitsAt(room, free[next++], uint8_t(n), uint8_t(s));
    }
    return made;
}

int GameServer::tableCount(int room) const
{
    return room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].tables.count() : 0;
}

QStringList GameServer::tableSeats(int room, uint8_t table) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return {};
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    return t ? QStringList{t->seats[0], t->seats[1], t->seats[2], t->seats[3]} : QStringList();
}

std::optional<TableOptions> GameServer::tableOptions(int room, uint8_t table) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return std::nullopt;
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    return t ? std::optional<TableOptions>(t->options) : std::nullopt;
}

QStringList GameServer::tableWatchers(int room, uint8_t table) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return {};
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    return t ? t->watchers : QStringList();
}

QStringList GameServer::readyForNextGame(int room, uint8_t table) const
{
    if (room < 0 || size_t(room) >= m_rooms.size())
        return {};
    const ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
    if (!t)
        return {};
    QStringList l(t->readyForNext.begin(), t->readyForNext.end());
    l.sort();
    return l;
}

void GameServer::handleOpenTable(GameConnection &c, const QByteArray &p)
{
    const std::optional<TableOptions> o = tableOptionsFrom(p.mid(1));
    if (c.room < 0 || !o) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Table)) << "Connection" << c.id() << "asked for a table with bad options";
        c.send(serverMessagePacket(masaAcilamadiMetni()));
        return;
    }
    if (m_refuseTableRequests) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << "the open-table request of" << c.nick << "is refused";
        c.send(serverMessagePacket(masaAcilamadiMetni()));
        return;
    }
    const int table = openTable(c.room, c.nick, *o);
    if (table < 0) {
        c.send(serverMessagePacket(masaAcilamadiMetni()));
        return;
    }
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick << "opened table" << table << "in room" << c.room;
}

void GameServer::handleSitDown(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t table = r.u8();
    const uint8_t seat = r.u8();
    if (!r.ok() || c.room < 0)
        return;
    if (m_refuseTableRequests) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << "the sit-down request of" << c.nick << "is refused";
        c.send(serverMessagePacket(oturulamadiMetni()));
        return;
    }
    clientSits(c, table, seat, false);
}

void GameServer::clientSits(GameConnection &c, uint8_t table, uint8_t seat, bool inside)
{
    RoomTables &tables = m_rooms[size_t(c.room)].tables;
    ServiceTable *t = tables.table(table);
    ServiceTable *at = tables.tableOf(c.nick);
    // He was not put off the table, a private table invited him, and he is at no other table
    // (from inside: he watches this one); the seat is free and not kept for a dropped player,
    // and he holds no seat of this table yet (a nick holds one seat). A started game's free
    // seat is taken like any other: the game waits for it.
    uint8_t refusal = 0;
    if (!t || seat > 3 || t->putOff.contains(c.nick) ||
        (t->options.privateTable == 1 && !t->invited.contains(c.nick)) || (at && at != t) ||
        (inside && !t->watchers.contains(c.nick)))
        refusal = sitrefusal::kClosed;
    else
        refusal = t->seatRefusal(seat, c.nick);
    if (refusal == 0 && seatAt(c.room, c.nick, table, seat, inside))
        return;
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick << "may not take seat" << seat << "of table" << table;
    const bool kept = refusal == sitrefusal::kKeptForDropped;
    c.send(inside ? inTableSitDownAnswerPacket(std::nullopt, {},
                                               kept ? sitrefusal::kInsideKeptForDropped : sitrefusal::kInsideOther)
                  : sitDownAnswerPacket(table, refusal ? refusal : sitrefusal::kClosed));
}

void GameServer::handleStartGame(GameConnection &c, const QByteArray &)
{
    if (c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    if (!t || t->owner != c.nick || t->seatOf(c.nick) < 0 || runningGame(c.room, t->number)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick << "may not start a game here; ignored";
        return;
    }
    startGame(c.room, *t);
}

void GameServer::handleNewGame(GameConnection &c, const QByteArray &)
{
    if (c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    const auto it = t ? m_games.find({c.room, t->number}) : m_games.end();
    if (!t || t->seatOf(c.nick) < 0 || it == m_games.end() || !it->second->hakem().oyunBitti()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick
                                         << "asked for a new game without a finished game at his seat; ignored";
        return;
    }
    t->readyForNext.insert(c.nick);
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Table)) << c.nick << "is ready for the next game at table" << t->number;
    dealWhenReady(c.room, *t);
}

void GameServer::dealWhenReady(int room, ServiceTable &t)
{
    // A table that lost a player since waits for its owner's start once it is full again.
    if (t.players() < 4)
        return;
    for (const QString &s : t.seats)
        if (client(s) && !t.readyForNext.contains(s))
            return;
    startGame(room, t);
}

void GameServer::tellNewScores(int room, const ServiceTable &t, const MasaOyunu &oyun)
{
    const std::optional<MasaOyunu::Sonuc> sonuc = oyun.sonuc(t.options.scored != 0);
    if (!sonuc)
        return;
    std::array<int32_t, 4> scores{};
    for (size_t s = 0; s < 4; ++s) {
        RoomUser *u = t.seats[s].isEmpty() ? nullptr : userOf(t.seats[s]);
        if (!u)
            continue;
        const GameConnection *c = client(t.seats[s]);
        if (!(c && c->guest)) { // a guest's record is not kept
            const int64_t yeni = int64_t(u->points) + sonuc->fark[s];
            u->points = int32_t(std::clamp<int64_t>(yeni, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
            ++u->played;
            if (sonuc->kazandi[s])
                ++u->won;
            if (c)
                keepGameRecord(*c);
        }
        scores[s] = u->points;
    }
    toRoom(room, newScoresPacket(t.number, scores, sonuc->kazandi));
}

void GameServer::startGame(int room, ServiceTable &t)
{
    m_games.erase({room, t.number}); // a finished game makes room for the next
    ++t.games;
    t.readyForNext.clear();
    hakem::HakemAyarlar ayar;
    const uint8_t g = t.options.game;
    ayar.tur = g == OT51 || g == OTOkey || g == OTVirovIzud ? TOkeyOyunTur(g) : OT101;
    ayar.tohum = t.options.seed != 0 ? t.options.seed++ : m_nextSeed++;
    ayar.bitisleIlgili = std::clamp(int(t.options.length), 1, 20);
    ayar.cezali = t.options.penalties != 0;
    ayar.gostergeli = t.options.penalties != 0; // the same option under the Okey and VAT rules
    ayar.esli = t.options.partners != 0;
    if (ayar.tur == OTOkey)
        ayar.baslangicPuan = std::max(1, int(t.options.length));
    std::array<bool, 4> bilgisayar{};
    // Every seat without a client of its own (free, or a member of the room's crowd or the
    // service's computer player) is played by the computer.
    for (int i = 0; i < 4; ++i)
        bilgisayar[size_t(i)] = t.seats[size_t(i)].isEmpty() || !client(t.seats[size_t(i)]);
    auto oyun = std::make_unique<MasaOyunu>(ayar, bilgisayar);
    t.started = true;
    t.waiting = {};
    t.gifts.fill(0); // the last game's gifts go with it
    const auto dagitim = oyun->baslat();
    m_games[{room, t.number}] = std::move(oyun);
    qCInfoSinirli(lcLocalService) << "table" << t.number << "deals a new game";
    deliverGame(t, dagitim, 3);
    scheduleComputer(room, t.number);
}

void GameServer::handleGameMove(GameConnection &c, const QByteArray &p)
{
    if (c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    const int seat = t ? t->seatOf(c.nick) : -1;
    auto it = t ? m_games.find({c.room, t->number}) : m_games.end();
    if (seat < 0 || it == m_games.end()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Move)) << c.nick << "sent a move without a game; ignored";
        return;
    }
    if (t->halted()) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Move)) << c.nick << "moved while the game waits for a player; ignored";
        return;
    }
    m_movesSeen.append({c.nick, p});
    if (m_movesSeen.size() > kMovesKept)
        m_movesSeen.removeFirst();
    const std::vector<uint8_t> paket(p.begin(), p.end());
    const auto out = it->second->hamle(uint8_t(seat), paket);
    if (!out) {
        qCWarningSinirliIleNoquote(lcLocalService, c.lineLimit(ClientLine::Move))
            << "table" << t->number << "refused a move of" << c.nick << ":" << it->second->hakem().sonHata();
        return;
    }
    deliverGame(*t, *out, uint8_t(seat));
    afterMoves(c.room, t->number);
    scheduleComputer(c.room, t->number);
}

QList<QByteArray> GameServer::movesSentBy(const QString &nick) const
{
    QList<QByteArray> r;
    for (const auto &[kim, p] : m_movesSeen)
        if (kim.compare(nick, Qt::CaseInsensitive) == 0)
            r.append(p);
    return r;
}

void GameServer::deliverGame(const ServiceTable &t, const std::vector<hakem::Giden> &out, uint8_t mover)
{
    for (const hakem::Giden &g : out) {
        if (g.seat > 3 || g.paket.empty())
            continue;
        if (GameConnection *k = client(t.seats[g.seat]))
            k->send(QByteArray(reinterpret_cast<const char *>(g.paket.data()), qsizetype(g.paket.size())));
    }
    if (t.watchers.isEmpty())
        return;
    for (const std::vector<uint8_t> &p : MasaOyunu::izleyiciPaketleri(out, mover)) {
        const QByteArray b(reinterpret_cast<const char *>(p.data()), qsizetype(p.size()));
        for (const QString &w : t.watchers)
            if (GameConnection *k = client(w))
                k->send(b);
    }
}

MasaOyunu *GameServer::runningGame(int room, uint8_t table)
{
    auto it = m_games.find({room, table});
    return it == m_games.end() || it->second->hakem().oyunBitti() ? nullptr : it->second.get();
}

void GameServer::scheduleComputer(int room, uint8_t table)
{
    auto it = m_games.find({room, table});
    if (it == m_games.end() || !it->second->bilgisayarSirada())
        return;
    // A game that waits for a player goes on when somebody sits (sitsAt schedules it again).
    if (const ServiceTable *w = room >= 0 && size_t(room) < m_rooms.size() ? m_rooms[size_t(room)].tables.table(table)
                                                                            : nullptr;
        w && w->halted())
        return;
    QTimer::singleShot(m_context.options().computerMoveMs, this, [this, room, table] {
        auto g = m_games.find({room, table});
        if (g == m_games.end() || room < 0 || size_t(room) >= m_rooms.size())
            return;
        ServiceTable *t = m_rooms[size_t(room)].tables.table(table);
        if (!t) { // the table closed under the game
            m_games.erase(g);
            return;
        }
        if (m_holdComputers) {
            scheduleComputer(room, table);
            return;
        }
        if (t->halted())
            return;
        const uint8_t mover = g->second->hakem().sirakimde();
        deliverGame(*t, g->second->bilgisayarOyna(), mover);
        afterMoves(room, table);
        scheduleComputer(room, table);
    });
}

const MasaOyunu *GameServer::tableGame(int room, uint8_t table) const
{
    auto it = m_games.find({room, table});
    return it == m_games.end() ? nullptr : it->second.get();
}

void GameServer::handleWatchTable(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t table = r.u8();
    if (!r.ok() || c.room < 0)
        return;
    RoomTables &tables = m_rooms[size_t(c.room)].tables;
    ServiceTable *t = tables.table(table);
    const bool invited = t && t->invited.contains(c.nick);
    if (!t || tables.tableOf(c.nick) || (t->options.openToWatchers != 1 && !invited)) {
        c.send(watchAnswerPacket(nullptr));
        return;
    }
    t->watchers << c.nick;
    MasaOyunu *oyun = runningGame(c.room, table);
    QByteArray a = watchAnswerPacket(t, oyun ? oyun->hakem().sirakimde() : 0);
    if (oyun) {
        // A running game: the table as it lies, behind five bytes the table skips.
        a[a.size() - 1] = char(1);
        a.append(QByteArray(5, '\0'));
        const std::vector<uint8_t> d = oyun->hakem().izleyiciDurumu();
        a.append(reinterpret_cast<const char *>(d.data()), qsizetype(d.size()));
    }
    c.send(a);
    toRoom(c.room, spectatorJoinedPacket(c.nick, table), &c);
}

void GameServer::handleLeaveTable(GameConnection &c, const QByteArray &)
{
    if (c.room >= 0 && !leaveTableIn(c.room, c.nick))
        c.send(leftTablePacket(false, QString()));
}

void GameServer::handleTableOption(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const uint8_t no = r.u8();
    const uint8_t value = r.u8();
    if (!r.ok() || c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    if (!t || t->owner != c.nick)
        return;
    TableOptions &o = t->options;
    uint8_t *field = nullptr;
    switch (no) {
    case 1: field = &o.scored; break;
    case 2: field = &o.partners; break;
    case 3: field = &o.penalties; break;
    case 4: field = &o.length; break;
    case 5: field = &o.silentWatchers; break;
    case 6: field = &o.openToWatchers; break;
    case 7: field = &o.privateTable; break;
    case 8: field = &o.pointLimit; break;
    case 9: field = &o.noTalking; break;
    default: return;
    }
    const uint8_t max = no == 8 ? 3 : no == 4 ? 11 : 1;
    if (value > max)
        return;
    *field = value;
    toRoom(c.room, tableOptionPacket(t->number, no, value));
}

void GameServer::handleInvite(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString nick = r.text();
    if (!r.ok() || c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    if (!t || !m_rooms[size_t(c.room)].nicks.contains(nick)) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Invitation)) << "an invitation from" << c.nick << "to" << nick << "refused";
        return;
    }
    if (t->awaited.contains(nick)
        || !m_invitationRates.allow(c.nick, c.guest, m_context.scheduler().nowMs(), kInvitationsPerWindow,
                                    kInvitationWindowMs)) {
        // Asked again while the invitation is open, or too many invitations: nothing more goes.
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Invitation))
            << c.nick << "invites" << nick << "again to table" << t->number << "; ignored";
        return;
    }
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Invitation)) << c.nick << "invites" << nick << "to table" << t->number;
    t->invited << nick;
    if (GameConnection *to = client(nick); to && to->room == c.room) {
        // A seat waits for him while he answers (he may come to watch first); not when he sits
        // at a table already.
        if (const ServiceTable *e = m_rooms[size_t(c.room)].tables.tableOf(nick); !e || e == t)
            if (t->seatOf(nick) < 0)
                invitationOpens(c.room, *t, nick);
        to->send(invitationPacket(c.nick, *t));
    } else if (const RoomUser *u = userOf(nick)) {
        // A member without a client answers at once: with even points he comes and sits at
        // the first free seat, otherwise (or at a full table, or at a table already) he refuses.
        const int seat = t->freeSeat();
        if (u->points % 2 == 0 && seat >= 0 && !m_rooms[size_t(c.room)].tables.tableOf(nick))
            sitsAt(c.room, nick, t->number, uint8_t(seat));
        else
            c.send(invitationRefusedPacket(nick));
    }
}

void GameServer::handleInvitationRefused(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString inviter = r.text();
    if (!r.ok())
        return;
    if (c.room >= 0)
        if (const ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(inviter))
            invitationEnds(c.room, t->number, c.nick);
    if (GameConnection *to = client(inviter); to && to->room == c.room)
        to->send(invitationRefusedPacket(c.nick));
}

void GameServer::handlePutOff(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString nick = r.text();
    if (!r.ok() || c.room < 0)
        return;
    ServiceTable *t = m_rooms[size_t(c.room)].tables.tableOf(c.nick);
    if (!t || t->owner != c.nick || nick == c.nick || t->seatOf(nick) < 0)
        return;
    t->putOff << nick;
    if (GameConnection *to = client(nick); to && to->room == c.room)
        to->send(putOffTablePacket());
    else
        leaveTableIn(c.room, nick);
}

// ---- Private conversations and profiles ----

void GameServer::scriptedTyping(const QString &from, const QString &to, bool typing) { typingTo(from, to, typing); }

void GameServer::typingTo(const QString &from, const QString &to, bool typing)
{
    if (GameConnection *c = client(to))
        c->send(PacketWriter(code::kTypingState).text(QString(QLatin1Char(typing ? '1' : '0')) + from).bytes());
}

bool GameServer::refusePrivate(const QString &nick, bool refuses)
{
    int room = -1;
    for (size_t i = 0; i < m_rooms.size(); ++i)
        if (m_rooms[i].nicks.contains(nick))
            room = int(i);
    if (room < 0)
        return false;
    if (GameConnection *c = client(nick))
        c->user.flags = uint8_t(refuses ? (c->user.flags | 0x10) : (c->user.flags & ~0x10));
    toRoom(room, privateRefusalPacket(nick, refuses));
    return true;
}

bool GameServer::sendRaw(const QString &nick, const QByteArray &payload)
{
    GameConnection *c = client(nick);
    if (!c || payload.isEmpty())
        return false;
    c->send(payload);
    return true;
}

std::optional<ProfileAnswer> GameServer::profileOf(const QString &nick, const QString &asker) const
{
    const RoomUser *u = userOf(nick);
    if (!u)
        return std::nullopt;
    ProfileAnswer a;
    a.nick = u->nick;
    const QString anahtar = u->nick.toUpper();
    if (const Account *acc = m_context.accounts().find(u->nick)) {
        a.gender = acc->gender;
        a.age = acc->age;
        a.city = acc->city;
    } else {
        // Scripted users and the crowd: a gender, an age and a city drawn from the nick.
        static const char *const kSehirler[] = {"İstanbul", "Ankara", "İzmir", "Eskişehir", "Muğla", "Çanakkale"};
        const size_t h = size_t(qHash(anahtar));
        a.gender = uint8_t(h % 2);
        a.age = uint8_t(18 + h % 40);
        a.city = QString::fromUtf8(kSehirler[h % (sizeof(kSehirler) / sizeof(kSehirler[0]))]);
    }
    a.views = m_views.value(anahtar);
    a.extraPoints = u->extraPoints;
    a.likes = m_likes.value(anahtar).first;
    a.dislikes = m_likes.value(anahtar).second;
    a.liked = m_likedBy.value(asker.toUpper() + QLatin1Char(' ') + anahtar, 2);
    return a;
}

void GameServer::handleProfileRequest(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p);
    const QString nick = r.text();
    if (!r.ok())
        return;
    const RoomUser *u = userOf(nick);
    if (u && u->nick.compare(c.nick, Qt::CaseInsensitive) != 0)
        ++m_views[u->nick.toUpper()];
    const std::optional<ProfileAnswer> a = profileOf(nick, c.nick);
    c.send(profilePacket(a ? &*a : nullptr));
}

void GameServer::handleLike(GameConnection &c, const QByteArray &p)
{
    PacketReader r(p, 3);
    const uint8_t deger = r.u8();
    const QString nick = r.text();
    if (!r.ok() || deger > 1 || !userOf(nick))
        return;
    // Only a paid member may rate, as the client lets only him press like or dislike.
    if (c.guest || c.user.paid == 0) {
        qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Like)) << "A rating of" << c.nick << "was refused: not a paid member";
        return;
    }
    const QString anahtar = c.nick.toUpper() + QLatin1Char(' ') + nick.toUpper();
    if (m_likedBy.contains(anahtar))
        return; // one like or dislike per asker and nick
    m_likedBy.insert(anahtar, deger);
    auto &sayac = m_likes[nick.toUpper()];
    (deger == 1 ? sayac.first : sayac.second) += 1;
    // The member rated hears of it among his notifications.
    notifyMember(c, nick, PacketWriter(code::kExtended).u8(0).u8(0x0c).text(c.nick).u8(deger == 1 ? 1 : 0).bytes());
    qCInfoSinirliIle(lcLocalService, c.lineLimit(ClientLine::Like)) << c.nick << (deger == 1 ? "likes" : "dislikes") << nick;
}

} // namespace localsvc
