/*
 * Serves chat clients over two TCP listeners: one tells a client where the chat server is, the
 * other carries the encrypted chat. A chat connection moves through stages kept in its session:
 * key announced, challenge answered, logged in. Incoming bytes go through take() to handle(),
 * which accepts different packets at each stage; outgoing packets pass through send(), which
 * frames, encrypts and watches for clients that do not read. Contacts without a client come from
 * the contact book and get their presence from a table that start() fills and setPresence()
 * changes. The session table is shared by nearly all methods, so code that walks it or holds a
 * reference into it must defer closing a connection.
 */
#include "tools/local_service/MessengerService.h"

#include "protocol/ProtocolConstants.h"
#include "tools/local_service/Admission.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/SocketReader.h"
#include "tools/local_service/WireText.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace localsvc {

namespace {

// The length in front of a frame is two bytes wide, so this is the largest body it can express. It
// limits what the stream reader accepts and what send() lets out.
constexpr qsizetype kLargestFrame = 65535;

// Low byte first: 0x0114 (276) goes out as 14 01.
void putU16(QByteArray &b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

} // namespace

namespace messengerwire {

QByteArray code(uint8_t c) { return QByteArray(1, char(c)); }

// The value is made unsigned before shifting, so negative numbers have well-defined bytes. Low
// byte first: -2 goes out as FE FF FF FF.
void putI32(QByteArray &b, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        b.append(char((u >> (8 * i)) & 0xFF));
}

// One length byte, then the text. The cut to 255 is made after encoding, because the length byte
// counts encoded bytes and not characters; anything longer is shortened without an error.
void putText(QByteArray &b, const QString &t)
{
    const QByteArray e = encodeText(t).left(255);
    b.append(char(e.size()));
    b.append(e);
}

} // namespace messengerwire

using namespace messengerwire;

// The comparison is exact and case-sensitive. An unknown name gives nullopt and not None, so the
// caller can tell a mistyped fault from the absence of one.
std::optional<MessengerAddressFault> messengerFaultFromName(const QString &name)
{
    if (name == QLatin1String("none"))
        return MessengerAddressFault::None;
    if (name == QLatin1String("refuse"))
        return MessengerAddressFault::Refuse;
    if (name == QLatin1String("silent"))
        return MessengerAddressFault::Silent;
    if (name == QLatin1String("empty-host"))
        return MessengerAddressFault::EmptyHost;
    if (name == QLatin1String("bad-port"))
        return MessengerAddressFault::BadPort;
    return std::nullopt;
}

// The answer handle() expects for the challenge take() sent. The challenge is made unsigned first,
// so that a large product wraps round instead of overflowing a signed number, which would be
// undefined.
int32_t messengerChallengeAnswer(int32_t challenge)
{
    const uint32_t c = uint32_t(challenge);
    return int32_t((c * ProtocolConstants::kMessengerChallengeMul + ProtocolConstants::kMessengerChallengeAdd) ^
                   ProtocolConstants::kMessengerChallengeXor);
}

QByteArray messengerUnscrambleKey(const QByteArray &scrambled)
{
    // XOR with the token, repeated over the length of the key: with a token of five bytes, key
    // byte 7 would be combined with token byte 2. XOR undoes itself, so the same call also
    // scrambles a key. The token must not be empty, since its size is the divisor.
    const QByteArray token(ProtocolConstants::kMessengerClientToken);
    QByteArray key = scrambled;
    for (qsizetype i = 0; i < key.size(); ++i)
        key[i] = char(uint8_t(key.at(i)) ^ uint8_t(token.at(i % token.size())));
    return key;
}

ClientWire messengerClientWire()
{
    // A client opens with 35 bytes: the fixed header 58, 32, 0 and then the 32 scrambled key
    // bytes. Any other header yields no key. The frames that follow have a two-byte length and no
    // packet numbers, which must agree with what messengerFrame() builds.
    ClientWire w;
    w.announcementSize = 3 + 32;
    w.keyText = [](const QByteArray &a) -> std::optional<QByteArray> {
        if (a.size() != 3 + 32 || uint8_t(a.at(0)) != 58 || uint8_t(a.at(1)) != 32 || uint8_t(a.at(2)) != 0)
            return std::nullopt;
        return messengerUnscrambleKey(a.mid(3));
    };
    w.lengthBytes = 2;
    w.largestFrame = uint32_t(kLargestFrame);
    w.packetNumbers = false;
    return w;
}

// Frame layout: two bytes of body length, four bytes of plain payload length, then the encrypted
// payload. The plain length is needed because the zero padding cannot be told from payload zeros.
// A payload of 5 bytes is padded to 16, giving a body of 20 and a frame of 22 bytes.
QByteArray messengerFrame(const AesKey &key, const QByteArray &payload)
{
    QByteArray padded = payload;
    // The outer remainder keeps a payload that already fills its blocks from getting a whole extra
    // one: 16 bytes need (16 - 0) % 16 = 0 more, 18 bytes need 14.
    padded.append(QByteArray((16 - payload.size() % 16) % 16, '\0'));
    if (padded.isEmpty())
        padded = QByteArray(16, '\0');
    QByteArray body;
    putI32(body, int32_t(payload.size()));
    body.append(aesEcb(key, padded, true).value_or(QByteArray()));
    QByteArray frame;
    // The size is narrowed to 16 bits without a check here. send() turns away payloads that would
    // not fit, so another caller has to keep the same limit.
    putU16(frame, uint16_t(body.size()));
    frame.append(body);
    return frame;
}

// ---------------------------------------------------------------- ContactBook

ContactBook ContactBook::seeded()
{
    // The three seeded nicks are friends of one another and of the fourteen contacts in
    // `scripted`, sixteen friends each. The paid and the few-friends accounts are filled in
    // separately below, because their lists differ.
    ContactBook b;
    const QStringList seededNicks{QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("MEHMET")};
    const QStringList scripted{QStringLiteral("ZEYNEP"), QStringLiteral("BURAK"), QStringLiteral("CEREN"),
                               QStringLiteral("EMRE"),   QStringLiteral("FATMA"), QStringLiteral("GOKHAN"),
                               QStringLiteral("HAKAN"),  QStringLiteral("IREM"),  QStringLiteral("KEREM"),
                               QStringLiteral("LEYLA"),  QStringLiteral("MERT"),  QStringLiteral("NAZLI"),
                               QStringLiteral("OZAN"),   QStringLiteral("SELIN")};
    const QStringList cities{QStringLiteral("Ankara"), QStringLiteral("İzmir"), QStringLiteral("Bursa"),
                             QStringLiteral("Muğla")};
    for (int i = 0; i < scripted.size(); ++i) {
        Scripted s;
        // Every third contact starts in state 1, the third (CEREN) in 3, the fifth (FATMA) in 4
        // and the rest offline in 0. So ZEYNEP, EMRE, HAKAN, LEYLA and OZAN begin with 1, and
        // BURAK begins offline.
        s.state = i % 3 == 0 ? 1 : (i == 2 ? 3 : (i == 4 ? 4 : 0));
        s.age = uint8_t(20 + i);
        s.gender = uint8_t(i % 2);
        s.city = cities.at(i % cities.size());
        s.paid = i % 4 == 0 ? 1 : 0;
        b.scripted[scripted.at(i)] = s;
    }
    // These two have a profile but stay out of the `scripted` list, which is copied into the
    // friend lists. They therefore appear as pending offers and not as friends.
    b.scripted[QStringLiteral("TOLGA")] = Scripted{};
    b.scripted[QStringLiteral("UMUT")] = Scripted{};
    for (const QString &n : seededNicks) {
        QStringList f;
        for (const QString &o : seededNicks)
            if (o != n)
                f << o;
        f << scripted;
        b.friends[n] = f;
        b.pending[n] = QStringList{QStringLiteral("TOLGA"), QStringLiteral("UMUT")};
    }
    // The paid member has the scripted friends and the two offers (the others' lists stay as
    // they were).
    b.friends[Accounts::paidNick()] = scripted;
    b.pending[Accounts::paidNick()] = QStringList{QStringLiteral("TOLGA"), QStringLiteral("UMUT")};
    // The member with few friends: an unpaid member's offers are his own to send (under five).
    b.friends[Accounts::fewFriendsNick()] = QStringList{QStringLiteral("ZEYNEP"), QStringLiteral("BURAK")};
    b.pending[Accounts::fewFriendsNick()] = QStringList{};
    // Times count from start(). BURAK begins offline, so his step makes setPresence() send an
    // online notice (56); CEREN is already in state 3, so hers sends just a state change (77).
    b.steps = {{4000, QStringLiteral("BURAK"), 1}, {6000, QStringLiteral("CEREN"), 4}};
    // Twenty people online for the search (every other one a woman), some with a picture.
    const QStringList people{QStringLiteral("ARDA"),  QStringLiteral("BUSE"),  QStringLiteral("CAN"),
                             QStringLiteral("DERYA"), QStringLiteral("EFE"),   QStringLiteral("FUNDA"),
                             QStringLiteral("GURKAN"), QStringLiteral("HANDE"), QStringLiteral("ILKER"),
                             QStringLiteral("JALE"),  QStringLiteral("KAAN"),  QStringLiteral("LALE"),
                             QStringLiteral("MURAT"), QStringLiteral("NESE"),  QStringLiteral("ONUR"),
                             QStringLiteral("PINAR"), QStringLiteral("RIZA"),  QStringLiteral("SEDA"),
                             QStringLiteral("TARIK"), QStringLiteral("YASEMIN")};
    // These people go into `searchable` and into nobody's friend list. start() copies presences
    // from `scripted` alone, so being listed here does not give them an entry in the presence
    // table.
    for (int i = 0; i < people.size(); ++i) {
        Scripted s;
        s.state = 1;
        s.age = uint8_t(19 + i);
        s.gender = uint8_t(i % 2);
        s.city = cities.at((i + 1) % cities.size());
        s.paid = i % 5 == 0 ? 1 : 0;
        b.searchable[people.at(i)] = s;
    }
    b.pictures[QStringLiteral("ZEYNEP")] = MessengerService::samplePicture(0x3C8DBC);
    b.pictures[QStringLiteral("DERYA")] = MessengerService::samplePicture(0xD2691E);
    b.pictures[QStringLiteral("BUSE")] = MessengerService::samplePicture(0x2E8B57);
    return b;
}

// A book for one nick with n generated friends, KISI0001, KISI0002 and so on; the number is padded
// to at least four digits. Every fifth is online, from the first on, and ages run from 18 to 57
// and start again. With more than 255 friends the login has to split the list over several
// packets.
ContactBook ContactBook::large(const QString &nick, int n)
{
    ContactBook b;
    QStringList f;
    for (int i = 0; i < n; ++i) {
        const QString c = QStringLiteral("KISI%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        Scripted s;
        s.state = i % 5 == 0 ? 1 : 0;
        s.age = uint8_t(18 + i % 40);
        s.city = QStringLiteral("Ankara");
        b.scripted[c] = s;
        f << c;
    }
    b.friends[nick] = f;
    b.pending[nick] = QStringList{};
    return b;
}

// ---------------------------------------------------------------- MessengerService

MessengerService::MessengerService(MessengerOptions options, const Accounts &accounts, Scheduler &scheduler,
                                   QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_accounts(accounts), m_scheduler(scheduler)
{
}

MessengerService::~MessengerService() { stop(); }

// Returns false with the reason in `error`, which may be null, when a port cannot be listened on.
// The chat server comes first because its real port is what the address server hands out.
bool MessengerService::start(QString *error)
{
    const QHostAddress host(m_options.host);
    m_chat = new QTcpServer(this);
    if (!m_chat->listen(host, m_options.chatPort)) {
        if (error)
            *error = QStringLiteral("messenger chat server: ") + m_chat->errorString();
        return false;
    }
    // Read back from the server and not from the options: with a configured port of 0 the system
    // picks a free one.
    m_chatPort = m_chat->serverPort();
    connect(m_chat, &QTcpServer::newConnection, this, &MessengerService::onChat);
    m_address = new QTcpServer(this);
    if (m_options.fault == MessengerAddressFault::Refuse) {
        // Nothing listens: a free port is taken and given back.
        if (!m_address->listen(host, m_options.addressPort)) {
            if (error)
                *error = QStringLiteral("messenger address server: ") + m_address->errorString();
            return false;
        }
        m_addressPort = m_address->serverPort();
        m_address->close();
    } else {
        if (!m_address->listen(host, m_options.addressPort)) {
            if (error)
                *error = QStringLiteral("messenger address server: ") + m_address->errorString();
            return false;
        }
        m_addressPort = m_address->serverPort();
        connect(m_address, &QTcpServer::newConnection, this, &MessengerService::onAddress);
    }
    // The starting presences must be in place before any step runs, because setPresence() compares
    // with the previous state to choose between an online notice and a state change.
    for (const auto &[nick, s] : m_options.book.scripted)
        m_presence[nick] = s.state;
    for (const PresenceStep &st : m_options.book.steps)
        m_scheduler.after(st.atMs, this, [this, st] { setPresence(st.nick, st.state); });
    return true;
}

void MessengerService::stop()
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it.key()) {
            qCInfo(lcLocalService).noquote() << "messenger: connection" << it->id << "closed: the service stops";
            it.key()->abort();
        }
    m_sessions.clear();
    // start() can return before it has made the address server, so each server is checked for
    // null.
    if (m_chat)
        m_chat->close();
    if (m_address)
        m_address->close();
}

// Answers a request with code 1, the chat host as text and the chat port, then hangs up. One
// signal may stand for several waiting connections, hence the loop. A connection that gets no
// answer is dropped after 30 seconds.
void MessengerService::onAddress()
{
    while (QTcpSocket *s = m_address->nextPendingConnection()) {
        s->setParent(this);
        ++m_addressRequests;
        m_scheduler.after(30000, s, [s] { s->abort(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            const QByteArray got = s->readAll();
            // The byte 0xFE anywhere in what was just read counts as the request; other bytes are
            // read and ignored. Under the Silent fault a proper request gets the same treatment,
            // so the client is left waiting.
            if (!got.contains(char(0xFE)) || m_options.fault == MessengerAddressFault::Silent)
                return;
            QByteArray reply = code(1);
            if (m_options.fault == MessengerAddressFault::EmptyHost)
                putText(reply, QString());
            else
                putText(reply, m_options.host);
            // The port travels as a 32-bit number, which is what lets the BadPort fault send
            // 70000, a value above the highest TCP port, 65535.
            putI32(reply, m_options.fault == MessengerAddressFault::BadPort ? 70000 : int32_t(m_chatPort));
            s->write(reply);
            // This lets the written reply drain before the connection closes; abort() would throw
            // it away.
            s->disconnectFromHost();
        });
    }
}

// Room is made before the newcomer enters the table, so it is never itself a candidate to be given
// up. The session has to be in the table before the reader is attached, because take() looks it up
// there.
void MessengerService::onChat()
{
    while (QTcpSocket *s = m_chat->nextPendingConnection()) {
        s->setParent(this);
        if (!makeRoom(s->peerAddress())) {
            qCWarningSinirliNoquote(lcLocalService) << "messenger: too many connections; a new one is closed";
            s->abort();
            s->deleteLater();
            continue;
        }
        Session se;
        se.socket = s;
        se.id = m_nextSessionId++;
        se.peer = s->peerAddress();
        se.stepMs = m_scheduler.nowMs();
        m_sessions.insert(s, se);
        // `taken` adds up the bytes that left the socket's buffer. send() compares it between
        // calls to see whether a slow client is still making progress.
        connect(s, &QTcpSocket::bytesWritten, this, [this, s](qint64 n) {
            if (auto it = m_sessions.find(s); it != m_sessions.end())
                it->taken += n;
        });
        qCInfoSinirliIle(lcLocalService, m_connectionLog) << "messenger: connection" << se.id << "opened";
        loginDeadline(s);
        new SocketReader(*s, [this, s](const QByteArray &bytes) { return take(s, bytes); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (!m_sessions.contains(s))
                return;
            // Reached when the client ends the connection; close() removes the session before it
            // aborts, so then the check above returns. The copy is needed because removal destroys
            // the session, and wentOffline() must run after the removal or it would still find the
            // nick logged in.
            const Session gone = m_sessions.value(s);
            const QString nick = gone.nick;
            qCInfoSinirliIle(lcLocalService, m_connectionLog)
                << "messenger: connection" << gone.id << (nick.isEmpty() ? QString() : QStringLiteral("of ") + nick)
                << "closed: the client closed it";
            m_sessions.remove(s);
            s->deleteLater();
            wentOffline(nick);
        });
        keepAlive(s);
    }
}

// Lists the connections at one stage: with `answered` false those still owing their challenge
// answer, with true those that answered but have no nick. `places` and `who` are filled in step,
// so an index chosen in one names the socket in the other; `who` must come in empty. A device
// whose login was taken over has lost its nick and counts as waiting again.
std::vector<WaitingPlace> MessengerService::waitingPlaces(bool answered, std::vector<QTcpSocket *> &who) const
{
    std::vector<WaitingPlace> places;
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (it->cut || it->answered != answered || (answered && !it->nick.isEmpty()))
            continue;
        places.push_back(WaitingPlace{it->peer.toString(), it->key ? 1 : 0, answered ? it->answeredMs : it->stepMs, it->id});
        who.push_back(it.key());
    }
    return places;
}

bool MessengerService::makeRoom(const QHostAddress &peer)
{
    // Only a connection that has not answered its challenge (a bare one) gives its place to a
    // bare newcomer: of the same address when that address has its fill of them, else of any
    // address when the bare ones or all connections have theirs; of them the one the service
    // has waited on longest since its last step (Admission). A client that speaks sends its key
    // and answers at once, so its fresh connection is not the one given up, and nobody who
    // answered is given up for a bare one.
    std::vector<QTcpSocket *> who;
    const std::vector<WaitingPlace> bare = waitingPlaces(false, who);
    const QString from = peer.toString();
    int there = 0;
    for (const WaitingPlace &w : bare)
        there += w.address == from ? 1 : 0;
    // At this count the address holds at least one bare connection, so there is one to give up and
    // the index is used unchecked. close() takes effect at once, so the final size test already
    // sees the freed place.
    if (there >= kMaxWaitingPerAddress) {
        const int gives = Admission::bareToGiveUp(bare, &from);
        close(who[size_t(gives)], "more connections of its address wait for their challenge");
    } else if (int(bare.size()) >= kMaxBare || m_sessions.size() >= kMaxSessions) {
        const int gives = Admission::bareToGiveUp(bare, nullptr);
        // When the table is full of clients that answered, there may be no bare connection to give
        // up. Nothing is closed then, and the return value turns the newcomer away.
        if (gives >= 0)
            close(who[size_t(gives)], "the service is full");
    }
    return m_sessions.size() < kMaxSessions;
}

void MessengerService::giveUp(QTcpSocket *s, const char *reason)
{
    // The caller may hold a session of the table: the close comes once the running step is over,
    // and meanwhile the session counts for nothing.
    auto it = m_sessions.find(s);
    if (it == m_sessions.end() || it->cut)
        return;
    it->cut = true;
    // The socket may be destroyed before the queued call runs; the QPointer is then null and
    // close() ignores it. `reason` is kept as a bare pointer, so it must be a string literal or
    // live as long.
    QMetaObject::invokeMethod(
        this, [this, p = QPointer<QTcpSocket>(s), reason] { close(p, reason); }, Qt::QueuedConnection);
}

// Started when a connection opens and again when a newer login takes its nick. Timers are not
// cancelled: each looks at the nick when it fires, and a connection that is logged in at that
// moment is left alone.
void MessengerService::loginDeadline(QTcpSocket *s)
{
    m_scheduler.after(kLoginDeadlineMs, s, [this, s] {
        auto it = m_sessions.find(s);
        if (it != m_sessions.end() && it->nick.isEmpty())
            close(s, "no login in time");
    });
}

// Sends code 1 at each interval and schedules itself again; the chain ends once the session is
// gone. Until the client has announced its key nothing can be encrypted, so the interval passes
// without a packet.
void MessengerService::keepAlive(QTcpSocket *s)
{
    m_scheduler.after(m_options.keepAliveMs, s, [this, s] {
        auto it = m_sessions.find(s);
        if (it == m_sessions.end())
            return;
        if (it->key)
            send(*it, code(1));
        keepAlive(s);
    });
}

// Ends a connection immediately and destroys its session, so a Session reference to it is dead on
// return and a walk over the table must not call this. Use giveUp() there.
void MessengerService::close(QTcpSocket *s, const char *reason)
{
    if (!s || !m_sessions.contains(s))
        return;
    const Session gone = m_sessions.value(s);
    const QString nick = gone.nick;
    qCInfoSinirliIle(lcLocalService, m_connectionLog)
        << "messenger: connection" << gone.id << (nick.isEmpty() ? QString() : QStringLiteral("of ") + nick)
        << "closed:" << reason;
    // The session goes before abort(), because abort() can emit disconnected at once; the handler
    // then finds no session and the friends are not told twice. wentOffline() comes last, when the
    // nick no longer has this session.
    m_sessions.remove(s);
    s->abort();
    s->deleteLater();
    wentOffline(nick);
}

// Call this after the session has been removed or lost its nick. Those told (50) are the logged-in
// accounts whose own friend list holds the nick.
void MessengerService::wentOffline(const QString &nick)
{
    // A second device of the same account keeps it online.
    if (nick.isEmpty() || loggedIn(nick))
        return;
    cameraGone(nick);
    if (m_observer)
        m_observer->loggedOut(nick);
    QByteArray p = code(50);
    putText(p, nick);
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (!it->nick.isEmpty() && m_options.book.friends[it->nick].contains(nick))
            send(*it, p);
}

// Returns whether the connection is still usable after these bytes. A session marked as cut takes
// no more input, even though its socket is not closed yet.
bool MessengerService::take(QTcpSocket *s, const QByteArray &bytes)
{
    auto it = m_sessions.find(s);
    if (it == m_sessions.end() || it->cut)
        return false;
    // The finished items and the broken flag are taken out of the reader before any item is
    // handled, since handling one may destroy the session and the reader with it. Packets
    // completed ahead of a malformed part are still handled.
    const std::vector<ClientStreamReader::Item> items = it->reader.push(bytes);
    const bool broken = it->reader.broken();
    for (const ClientStreamReader::Item &item : items) {
        // A packet handled may have closed or cut this connection, or changed the sessions.
        it = m_sessions.find(s);
        if (it == m_sessions.end() || it->cut)
            return false;
        Session &se = *it;
        if (item.kind == ClientStreamReader::Item::Kind::Announcement) {
            // The key must be stored before the challenge goes out, because send() drops
            // everything for a session without one. The new step time also makes the connection
            // count as fresher when makeRoom() looks for one to give up.
            se.key = se.reader.key();
            se.stepMs = m_scheduler.nowMs();
            se.challenge = int32_t(QRandomGenerator::global()->generate());
            QByteArray c = code(59);
            putI32(c, se.challenge);
            send(se, c);
            continue;
        }
        handle(se, item.payload);
    }
    if (broken) {
        close(s, "a malformed stream");
        return false;
    }
    it = m_sessions.find(s);
    return it != m_sessions.end() && !it->cut;
}

// Drops the packet silently when the session has no key, is cut, or the payload is too large. It
// never removes a session itself, so callers may use it while walking the table.
void MessengerService::send(Session &se, const QByteArray &payload)
{
    // The 20 covers the four length bytes and up to 16 bytes of padding, so payloads up to 65515
    // bytes pass.
    if (!se.socket || !se.key || se.cut || payload.size() + 20 > kLargestFrame)
        return;
    const qsizetype unsent = se.socket->bytesToWrite();
    bool unread = false;
    // Above this backlog the client must keep reading. If bytes left the socket since the last
    // look, the clock restarts; if `taken` has stood still for kUnreadCutMs, the client counts as
    // not reading. A backlog above kMaxHeldBytes ends the connection without that wait.
    if (unsent > kMaxUnsentBytes) {
        const int64_t now = m_scheduler.nowMs();
        if (se.taken != se.takenSeen) {
            se.takenSeen = se.taken;
            se.takenSinceMs = now;
        }
        unread = now - se.takenSinceMs >= kUnreadCutMs;
    }
    if (unsent > kMaxHeldBytes || unread) {
        // The client does not read: it is cut off once the running step is over (the caller
        // may be walking the sessions).
        se.cut = true;
        ++m_cutOff;
        QMetaObject::invokeMethod(
            this, [this, s = QPointer<QTcpSocket>(se.socket)] { close(s, "it does not read what it is sent"); },
            Qt::QueuedConnection);
        return;
    }
    se.socket->write(messengerFrame(*se.key, payload));
}

// login() keeps a nick on one session at a time, so the first match is the one. The pointer leads
// into the session table and is good only until a session is added or removed; delayed work must
// look the nick up again.
MessengerService::Session *MessengerService::sessionOf(const QString &nick)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (!it->nick.isEmpty() && it->nick == nick)
            return &*it;
    return nullptr;
}

// A live session's state goes before the presence table; 0 means offline. An account is thus
// judged by its connection, a scripted contact by the table.
uint8_t MessengerService::stateOf(const QString &nick) const
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it->nick == nick)
            return it->state;
    auto p = m_presence.find(nick);
    return p == m_presence.end() ? 0 : p->second;
}

// Builds the packet (56) that shows a contact as online. An account's data goes before the contact
// book's, and a nick found in neither is sent with the default values. The packet holds no
// presence state, so callers add a 77 when the state is not 1.
QByteArray MessengerService::onlineNotice(const QString &nick) const
{
    QByteArray p = code(56);
    putText(p, nick);
    uint8_t age = 25, gender = 0, paid = 0;
    QString city;
    if (const Account *a = m_accounts.find(nick)) {
        age = a->age;
        gender = a->gender;
        city = a->city;
        paid = a->paid;
    } else if (auto it = m_options.book.scripted.find(nick); it != m_options.book.scripted.end()) {
        age = it->second.age;
        gender = it->second.gender;
        city = it->second.city;
        paid = it->second.paid;
    }
    p.append(char(age));
    p.append(char(gender));
    putText(p, city);
    p.append(char(0));    // no picture
    p.append(char(paid));
    p.append(char(cameraOf(nick)));
    p.append(char(0));    // no sound input
    p.append(char(2));    // platform
    return p;
}

void MessengerService::handle(Session &se, const QByteArray &payload)
{
    const uint8_t c = uint8_t(payload.at(0));
    PacketReader r(payload);
    if (!se.answered) {
        // keepAlive() starts once the key is known, so its answer can arrive before the challenge
        // is answered; it is ignored and not taken for a wrong answer.
        if (c == 1)
            return;
        // A packet too short for the number is refused like a wrong answer. close() destroys `se`,
        // so nothing may touch it afterwards.
        if (c != 59 || r.i32() != messengerChallengeAnswer(se.challenge) || !r.ok()) {
            ++m_refused;
            close(se.socket, "a wrong challenge answer");
            return;
        }
        // Answered and not logged in yet: kMaxWaitingPerAddress of an address and kMaxAtForm
        // in all. A client logs in at once after its answer, so past them the newcomer takes
        // the place of the one that has waited longest since its answer (of the address holding
        // the most first): a member's answer and login are never refused for connections that
        // answered and say nothing more, however often they come back.
        std::vector<QTcpSocket *> who;
        const std::vector<WaitingPlace> atForm = waitingPlaces(true, who);
        const QString from = se.peer.toString();
        int there = 0;
        for (const WaitingPlace &w : atForm)
            there += w.address == from ? 1 : 0;
        const int64_t now = m_scheduler.nowMs();
        if (there >= kMaxWaitingPerAddress || int(atForm.size()) >= kMaxAtForm) {
            // This connection is not yet marked as answered, so it is not in the list and cannot
            // be chosen. When its own address is full, one of that address gives way; otherwise
            // the choice is open to all. giveUp() waits with the close because `se` still refers
            // into the table.
            const int gives = Admission::formPlaceToGiveUp(atForm, there >= kMaxWaitingPerAddress ? &from : nullptr, now, 0);
            giveUp(who[size_t(gives)], "it answered its challenge and did not log in; a newcomer takes its place");
        }
        se.answeredMs = now;
        se.answered = true;
        return;
    }
    // Only a login (52) counts at this stage. A device whose nick was taken over by a newer login
    // is back here and may log in again.
    if (se.nick.isEmpty()) {
        if (c == 52)
            login(se, payload);
        return;
    }
    // Each handler returns true when the packet was its own, even if it dropped it, so the switch
    // sees just the codes neither of them took.
    if (handleSocial(se, c, payload) || handleCamera(se, c, payload))
        return;
    switch (c) {
    case 1:
        ++m_pingAnswers;
        return;
    // A client may set states 1 to 5; it cannot declare itself offline with 0. Who is told depends
    // on the receiver's friend list and not on the sender's.
    case 77: {
        const uint8_t st = r.u8();
        if (!r.ok() || st < 1 || st > 5)
            return;
        se.state = st;
        const QString me = se.nick;
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
            if (it->nick.isEmpty() || it->nick == me)
                continue;
            if (m_options.book.friends[it->nick].contains(me)) {
                QByteArray p = code(77);
                putText(p, me);
                p.append(char(st));
                send(*it, p);
            }
        }
        return;
    }
    case 68: {
        QByteArray p = code(68);
        p.append(se.privacy);
        send(se, p);
        return;
    }
    // The three bytes are stored together or not at all. The copy kept under the nick outlives the
    // connection, and login() puts it back into the next session.
    case 69: {
        const uint8_t a = r.u8(), b = r.u8(), d = r.u8();
        if (r.ok()) {
            se.privacy = QByteArray{} + char(a) + char(b) + char(d);
            m_privacyKept[se.nick] = se.privacy;
        }
        return;
    }
    case 85: {
        ++m_lineChecks;
        if (m_lineCheckMs <= 0) {
            send(se, code(85));
            return;
        }
        // The connection may end during the delay, so the lambda holds a guarded pointer and looks
        // the session up again instead of keeping `se`.
        QPointer<QTcpSocket> sock = se.socket;
        m_scheduler.after(m_lineCheckMs, this, [this, sock] {
            auto it = m_sessions.find(sock.data());
            if (sock && it != m_sessions.end())
                send(*it, code(85));
        });
        return;
    }
    case 73:
        chatMessage(se, r);
        return;
    // The name is checked before the rate, so an unknown nick does not use up the sender's
    // allowance. A receiver who blocks the sender gets nothing, and the sender is not told.
    case 76: {
        const QString to = asciiUpperTrimmed(r.text());
        const uint8_t st = r.u8();
        if (!r.ok() || !known(to))
            return;
        if (!ratesOf(se).typing.allow(m_scheduler.nowMs(), kTypingPerWindow, kLineWindowMs)) {
            ++m_rateLimited;
            return;
        }
        if (m_observer && !m_accounts.find(to))
            m_observer->typingToScripted(se.nick, to, st);
        if (Session *o = sessionOf(to); o && !blocks(to, se.nick)) {
            QByteArray p = code(76);
            putText(p, se.nick);
            p.append(char(st));
            send(*o, p);
        }
        return;
    }
    case 66: {
        const QString who = asciiUpperTrimmed(r.text());
        const uint8_t block = r.u8();
        if (!r.ok())
            return;
        // Only a nick listed on either side is removed and told; a block only of a nick that
        // exists. A pending offer's removal leaves the offer told to the other side as it was
        // (a new offer is not told again).
        const bool listed = m_options.book.friends[se.nick].removeAll(who) + m_options.book.pending[se.nick].removeAll(who) > 0
            || (m_options.book.friends.count(who) && m_options.book.friends[who].contains(se.nick));
        // Any value other than 1 removes the contact without blocking; it does not lift an earlier
        // block either.
        if (block == 1 && (listed || known(who)))
            m_blocked[se.nick].insert(who);
        if (Session *o = sessionOf(who); o && listed) {
            m_options.book.friends[who].removeAll(se.nick);
            // A block by the other side holds back just the notice; his friend list has already
            // been shortened.
            if (!blocks(who, se.nick)) {
                QByteArray p = code(66);
                putText(p, se.nick);
                send(*o, p);
            }
        }
        return;
    }
    default:
        return;
    }
}

// Handles packet 52. A refusal (53) leaves the connection open, so the client may try again until
// its login deadline. The answer is the same for an unknown nick and a wrong password.
void MessengerService::login(Session &se, const QByteArray &payload)
{
    PacketReader r(payload);
    const QString nick = r.text();
    const QString password = r.text();
    const uint8_t camera = r.u8();
    // These fields are not used but must be read, so that a packet cut short anywhere makes r.ok()
    // false.
    r.u8();
    r.u8();
    r.text();
    if (!r.ok() || !m_accounts.passwordMatches(nick, password)) {
        qCInfoSinirliIle(lcLocalService, m_loginLog)
            << "messenger: login of" << nick << "on connection" << se.id << "refused: unknown nick or wrong password";
        QByteArray p = code(53);
        p.append(char(2));
        p.append(char(0));
        send(se, p);
        return;
    }
    const Account *a = m_accounts.find(nick);
    // The nick has to leave the old session before the new one takes it, or sessionOf() could
    // return the old one. The old connection is told why (64) and gets a fresh deadline, so it may
    // close by itself. wentOffline() is not called, so friends see no gap.
    if (Session *old = sessionOf(a->nick)) {
        qCInfoSinirliIle(lcLocalService, m_loginLog)
            << "messenger: a new login of" << a->nick << "ends the one on connection" << old->id;
        send(*old, QByteArray("\x40\x01", 2)); // 64, reason 1
        old->nick.clear();
        loginDeadline(old->socket);
    }
    // The account's own spelling is stored and not the typed one, because session lookups compare
    // nicks exactly.
    se.nick = a->nick;
    qCInfoSinirliIle(lcLocalService, m_loginLog) << "messenger: login of" << se.nick << "on connection" << se.id;
    se.state = 1;
    se.camera = camera == 1 ? 1 : 0;
    if (auto kept = m_privacyKept.find(se.nick); kept != m_privacyKept.end())
        se.privacy = kept->second;
    m_lastLogin[se.nick] = QDateTime::currentDateTime();
    QByteArray me = code(54);
    me.append(char(a->age));
    me.append(char(a->gender));
    putText(me, a->city);
    me.append(char(0));
    me.append(char(a->paid));
    send(se, me);
    const QStringList friends = m_options.book.friends[se.nick];
    const QStringList pending = m_options.book.pending[se.nick];
    for (const auto &[list, c] : {std::pair{friends, uint8_t(60)}, std::pair{pending, uint8_t(55)}}) {
        // The count in front of the names is one byte, so a packet holds at most 255 of them: 300
        // friends go out as 255 and 45. An empty list sends no packet.
        for (qsizetype at = 0; at < list.size(); at += 255) {
            const QStringList part = list.mid(at, 255);
            QByteArray p = code(c);
            p.append(char(part.size()));
            for (const QString &n : part)
                putText(p, n);
            send(se, p);
        }
    }
    // Offers other accounts made while this one was away (or before this login) come again.
    for (const auto &[owner, offered] : m_options.book.pending)
        if (offered.contains(se.nick) && m_accounts.find(owner) && !blocks(se.nick, owner))
            offerFrom(se.nick, owner);
    // Offline friends are left out, so the client has to treat a listed friend without a notice as
    // offline. A friend in state 3 gets two packets, the notice (56) and then the state (77), in
    // that order.
    for (const QString &f : friends) {
        const uint8_t st = stateOf(f);
        if (st == 0)
            continue;
        send(se, onlineNotice(f));
        if (st != 1) {
            QByteArray p = code(77);
            putText(p, f);
            p.append(char(st));
            send(se, p);
        }
    }
    // Tell the friends who are logged in.
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (!it->nick.isEmpty() && it->nick != se.nick && m_options.book.friends[it->nick].contains(se.nick))
            send(*it, onlineNotice(se.nick));
    deliverOffline(se);
}

// A line ends in one of three ways: relayed to the receiver's client, answered by a scripted
// contact, or returned to its writer as undelivered. In packet 73 the first byte tells them apart:
// 0 for a line with its sender, 1 for a failure with the intended receiver.
void MessengerService::chatMessage(Session &se, PacketReader &r)
{
    const QString to = r.text();
    const uint8_t R = r.u8(), G = r.u8(), B = r.u8();
    const QString text = r.text();
    if (!r.ok())
        return;
    // Lookups use the normalised nick, while `to` stays as typed so that the failure packet names
    // the receiver the way the client wrote it.
    const QString target = asciiUpperTrimmed(to);
    QByteArray p = code(73);
    // Past its rate a line is not relayed, and its writer is told it was not delivered.
    if (!ratesOf(se).lines.take(target, m_scheduler.nowMs(), kLineBurst, kLineEveryMs, kConversationsKept)) {
        ++m_rateLimited;
    } else {
        if (m_observer && !m_accounts.find(target) && known(target))
            m_observer->lineToScripted(se.nick, target, text);
        // A receiver who blocks the writer is passed over as if he had no client, and the checks
        // below decide what the writer gets.
        if (Session *o = sessionOf(target); o && !blocks(target, se.nick)) {
            p.append(char(0));
            putText(p, se.nick);
            p.append(char(R));
            p.append(char(G));
            p.append(char(B));
            putText(p, text);
            send(*o, p);
            return;
        }
        auto st = m_presence.find(target);
        // A contact without a client answers just those who have it in their friend list, and only
        // while its presence is not 0.
        if (st != m_presence.end() && st->second != 0 && m_options.book.friends[se.nick].contains(target)) {
            scriptedReply(target, se.nick, text);
            return;
        }
    }
    p.append(char(1));
    putText(p, to);
    send(se, p);
}

// Two separate timers: the typing sign after m_replyTypingMs and the line after m_replyMs, which
// repeats at most 60 characters. The names are copied and the session is looked up when each
// fires, so a writer who has left by then gets nothing.
void MessengerService::scriptedReply(const QString &contact, const QString &to, const QString &text)
{
    m_scheduler.after(m_replyTypingMs, this, [this, contact, to] { typingFrom(contact, to, 1); });
    m_scheduler.after(m_replyMs, this,
                      [this, contact, to, text] { sayFrom(contact, to, QStringLiteral("Aldım: ") + text.left(60)); });
}

// The colour is given as 0xRRGGBB and sent as three bytes, red first: 0x3366CC goes out as 33 66
// CC. Nothing is sent or kept when the receiver is not logged in.
void MessengerService::sayFrom(const QString &from, const QString &to, const QString &text, uint32_t rgb)
{
    Session *o = sessionOf(to);
    if (!o)
        return;
    QByteArray p = code(73);
    p.append(char(0));
    putText(p, from);
    p.append(char((rgb >> 16) & 0xFF));
    p.append(char((rgb >> 8) & 0xFF));
    p.append(char(rgb & 0xFF));
    putText(p, text);
    send(*o, p);
}

void MessengerService::offlineFrom(const QString &from, const QString &to, const QString &text, const QString &sentAt,
                                   uint32_t rgb)
{
    // Although the line was written while the receiver was away, he must be logged in now to get
    // it; otherwise the call does nothing. Unlike packet 73, this one has no leading result byte
    // and carries the time of writing before the colour.
    Session *o = sessionOf(to);
    if (!o)
        return;
    QByteArray p = code(74);
    putText(p, from);
    putText(p, sentAt);
    p.append(char((rgb >> 16) & 0xFF));
    p.append(char((rgb >> 8) & 0xFF));
    p.append(char(rgb & 0xFF));
    putText(p, text);
    send(*o, p);
}

void MessengerService::typingFrom(const QString &from, const QString &to, uint8_t state)
{
    Session *o = sessionOf(to);
    if (!o)
        return;
    QByteArray p = code(76);
    putText(p, from);
    p.append(char(state));
    send(*o, p);
}

// Looks with find() because the index operator would add an empty entry for an unknown owner and
// is not available in a const method.
bool MessengerService::listsContact(const QString &owner, const QString &nick) const
{
    auto it = m_options.book.friends.find(owner);
    auto jt = m_options.book.pending.find(owner);
    return (it != m_options.book.friends.end() && it->second.contains(nick)) ||
           (jt != m_options.book.pending.end() && jt->second.contains(nick));
}

QStringList MessengerService::blockedBy(const QString &owner) const
{
    auto it = m_blocked.find(owner);
    if (it == m_blocked.end())
        return {};
    QStringList l(it->second.begin(), it->second.end());
    // Sorted so that the result does not depend on the order in which the set holds the nicks.
    l.sort();
    return l;
}

// One direction only: whether `owner` has blocked `nick`. Senders are checked with the receiver as
// owner.
bool MessengerService::blocks(const QString &owner, const QString &nick) const
{
    auto it = m_blocked.find(owner);
    return it != m_blocked.end() && it->second.contains(nick);
}

bool MessengerService::known(const QString &nick) const
{
    // profileOf() needs a place to build a profile in. Here just the null test matters, so the
    // scratch object may die on return.
    ContactBook::Scripted store;
    return profileOf(nick, store) != nullptr;
}

MessengerService::Stores MessengerService::stores() const
{
    // Counts the entries inside the per-nick lists and not the nicks that own them; for the offer
    // windows it is the number of windows.
    Stores st;
    for (const auto &[owner, nicks] : m_blocked)
        st.blocked += size_t(nicks.size());
    st.offerWindows = m_offerWindows.size();
    for (const QStringList &l : m_offersIn)
        st.offersIn += size_t(l.size());
    for (const auto &[to, held] : m_offlineHeld)
        st.offlineHeld += size_t(held.size());
    return st;
}

int MessengerService::sessionCount() const { return int(m_sessions.size()); }

// An empty nick would match any connection that has not logged in, so callers must rule it out
// first, as wentOffline() does.
bool MessengerService::loggedIn(const QString &nick) const
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it->nick == nick)
            return true;
    return false;
}

// Unlike stateOf(), this ignores the presence table, so a scripted contact gives 0 here.
uint8_t MessengerService::ownState(const QString &nick) const
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it->nick == nick)
            return it->state;
    return 0;
}

QByteArray MessengerService::privacy(const QString &nick) const
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it->nick == nick)
            return it->privacy;
    if (auto kept = m_privacyKept.find(nick); kept != m_privacyKept.end())
        return kept->second;
    // The length is given because the text begins with a zero byte and would otherwise count as
    // empty.
    return QByteArray("\x00\x00\x00", 3);
}

uint8_t MessengerService::cameraOf(const QString &nick) const
{
    // An account's camera is known only from its live session and is 0 without one; its profile is
    // not consulted. Other nicks answer from their profile.
    if (m_accounts.find(nick)) {
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
            if (it->nick == nick)
                return it->camera;
        return 0;
    }
    ContactBook::Scripted store;
    const ContactBook::Scripted *pr = profileOf(nick, store);
    return pr ? pr->camera : 0;
}

void MessengerService::setPresence(const QString &nick, uint8_t state)
{
    // The old state has to be read before the table changes, since it decides what the friends
    // get: to 0 an offline notice (50), from 0 an online notice (56) with a 77 added unless the
    // state is 1, and between two online states a 77 alone. From 0 to 4 thus sends 56 and 77.
    const uint8_t old = stateOf(nick);
    m_presence[nick] = state;
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (it->nick.isEmpty() || !m_options.book.friends[it->nick].contains(nick))
            continue;
        if (state == 0) {
            QByteArray p = code(50);
            putText(p, nick);
            send(*it, p);
        } else if (old == 0) {
            send(*it, onlineNotice(nick));
            if (state != 1) {
                QByteArray p = code(77);
                putText(p, nick);
                p.append(char(state));
                send(*it, p);
            }
        } else {
            QByteArray p = code(77);
            putText(p, nick);
            p.append(char(state));
            send(*it, p);
        }
    }
}

void MessengerService::dropAll()
{
    // close() removes sessions from the table, so the walk goes over a copy of its keys.
    const auto sockets = m_sessions.keys();
    for (QTcpSocket *s : sockets)
        close(s, "asked by the service");
}

// Sends just the notice login() gives a replaced device (64, reason 1). The session keeps its nick
// here, so ending the connection is left to the client.
void MessengerService::kickOtherDevice(const QString &nick)
{
    if (Session *se = sessionOf(nick))
        send(*se, QByteArray("\x40\x01", 2));
}

// The payload starts with its code byte and is neither framed nor encrypted; send() does both.
// Nothing happens when the nick is not logged in.
void MessengerService::sendRaw(const QString &nick, const QByteArray &payload)
{
    if (Session *se = sessionOf(nick))
        send(*se, payload);
}

} // namespace localsvc
