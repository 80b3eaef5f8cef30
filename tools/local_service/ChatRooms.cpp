/*
 * Builds the chat game's packets and carries offers, answers, camera cuts and switches between
 * users, some of whom have no client and are played from here. Client packets enter through
 * onPacket, which checks them, updates the open offers and camera links, and passes them on under
 * the sender's nick. A camera answer uses up the kept offer it replies to, and a yes adds the
 * link. Scripted replies and frames run from the scheduler, looking the client up by nick again
 * each time. The link set is also the stop signal: a scripted camera plays only while its link
 * stands. clientLeft must be called when a client goes, so that his offers and links end.
 */
#include "tools/local_service/ChatRooms.h"

#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

namespace localsvc {

namespace {

// Writes the three-byte head shared by the chat family and hands back the writer, so callers chain
// their fields on. onPacket starts reading at offset 3 because the same head stands in front of
// what clients send.
PacketWriter chatFamily(uint8_t sub)
{
    PacketWriter w(code::kExtended);
    w.u8(code::kChatFamily).u8(sub);
    return w;
}

// Gives the two numbers as they appear in the observer's steps: a camera offer, kind 1 and answer
// 3, becomes "1 3".
QString offerName(uint8_t kind, uint8_t answer)
{
    return QString::number(kind) + u' ' + QString::number(answer);
}

} // namespace

// The captions travel as one comma-separated run, so a comma inside a caption would split it in
// two; it becomes a space, as does a bar. The length covers the joined run, separators included:
// "A,B" and "C" give "A B,C" with length 5.
QByteArray chatLoginAcceptedPacket(const QString &nick, const QStringList &rooms)
{
    QStringList clean;
    for (QString r : rooms)
        clean << r.replace(u',', u' ').replace(u'|', u' ');
    const QString run = clean.join(u',');
    PacketWriter w(code::kLoginAccepted);
    w.text(nick).i32(int32_t(run.size())).chars(run);
    return w.bytes();
}

// Cleans the captions exactly as chatLoginAcceptedPacket does, so a room reads the same in both
// packets.
QByteArray chatRightsAndRoomListPacket(uint8_t opNo, uint8_t paid, const QStringList &rooms)
{
    QStringList clean;
    for (QString r : rooms)
        clean << r.replace(u',', u' ').replace(u'|', u' ');
    const QString run = clean.join(u',');
    PacketWriter w(code::kRightsAndRoomList);
    w.u8(opNo).u8(paid).i32(int32_t(run.size())).chars(run);
    return w.bytes();
}

QByteArray chatOwnProfilePacket(const RoomUser &u)
{
    PacketWriter w(code::kOwnProfile);
    w.u8(u.gender).u8(u.age).text(u.city).u8(u.paid).u8(0).text(u.ip);
    return w.bytes();
}

// The fields are positional, so their order must stay. Single bits of flags are spread into whole
// bytes: 0x01 is sound, 0x02 camera, 0x10 no private chat. Flags of 0x12 therefore give 0 for
// sound, 1 for camera and 1 for no private chat.
QByteArray chatPersonPacket(uint8_t code, const RoomUser &u)
{
    PacketWriter w(code);
    w.text(u.nick).u8(u.opNo).text(u.localIp).text(u.computer).text(u.ip);
    w.u8(u.gender).u8(u.age).text(u.city);
    w.u8(0); // state: present
    w.u8((u.flags & 0x01) ? 1 : 0).u8((u.flags & 0x02) ? 1 : 0);
    w.u8(0); // no profile page
    w.u8((u.flags & 0x10) ? 1 : 0).u8(u.paid).u8(u.photos);
    return w.bytes();
}

QByteArray chatUserLeftPacket(const QString &nick, bool thrownOut)
{
    PacketWriter w(code::kUserLeft);
    w.u8(thrownOut ? 1 : 0).u8(0).text(nick);
    return w.bytes();
}

QByteArray chatLinkCutPacket(const QString &from)
{
    return chatFamily(code::kChatLinkCut).text(from).bytes();
}

QByteArray chatCameraSwitchPacket(const QString &from, bool on)
{
    return chatFamily(code::kChatCameraSwitch).text(from).u8(on ? 1 : 0).bytes();
}

// Only a photo offer (3, 3) has the length and picture bytes; every other combination ends after
// the nick, even if a photo is passed. A photo offer with a null photo still carries a length,
// which is 0.
QByteArray chatOfferPacket(uint8_t kind, uint8_t answer, const QString &from, const QByteArray *photo)
{
    PacketWriter w = chatFamily(code::kChatOffer);
    w.u8(kind).u8(answer).text(from);
    if (kind != chatoffer::kPhoto || answer != chatoffer::kOffer)
        return w.bytes();
    const QByteArray bytes = photo ? *photo : QByteArray();
    w.i32(int32_t(bytes.size()));
    return w.bytes() + bytes;
}

QByteArray chatPhotoPermissionPacket(const QString &from, bool on)
{
    return chatFamily(code::kChatPhotoPermission).u8(on ? 1 : 0).text(from).bytes();
}

// The reply delay is raised to at least 1 ms, so a zero or negative setting still gives the
// scheduler a positive delay.
ChatOffers::ChatOffers(FindClient findClient, IsScripted isScripted, Scheduler &scheduler, QObject *context,
                       int replyMs, qsizetype guestSendersKept)
    : m_findClient(std::move(findClient)), m_isScripted(std::move(isScripted)), m_scheduler(scheduler),
      m_context(context), m_replyMs(qMax(1, replyMs)), m_photoRates(guestSendersKept), m_offerRates(guestSendersKept)
{
}

void ChatOffers::note(const QString &s)
{
    if (m_observer)
        m_observer->chatStep(s);
}

// Each case reads its fields first and checks r.ok() before acting, so a packet that ends early
// changes nothing. A packet without a nick behind it or shorter than its head is counted but not
// logged; later refusals go through drop, which does both.
void ChatOffers::onPacket(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet, 3);
    const uint8_t sub = packet.size() >= 3 ? uint8_t(packet.at(2)) : 0;
    if (from.nick.isEmpty() || packet.size() < 3) {
        ++m_dropped;
        return;
    }
    const auto drop = [&](const char *why) {
        ++m_dropped;
        qCWarningSinirliIleNoquote(lcLocalService, from.lineLimit(ClientLine::ChatPacket)) << "Chat packet" << sub << "from" << from.nick << "dropped:" << why;
    };
    switch (sub) {
    case code::kChatLinkCut: {
        const QString to = r.text();
        if (!r.ok() || to.isEmpty())
            return drop("short");
        // The link goes whether or not the other side has a client, which is how a client ends a
        // scripted user's camera: streamScripted finds the link missing at its next frame.
        note(QStringLiteral("cut ") + from.nick + u'>' + to);
        removeLink(from.nick, to);
        if (GameConnection *c = m_findClient(to); c && c != &from)
            c->send(chatLinkCutPacket(from.nick));
        return;
    }
    case code::kChatCameraSwitch: {
        const QString to = r.text();
        const uint8_t on = r.u8();
        if (!r.ok() || to.isEmpty())
            return drop("short");
        note(QStringLiteral("switch ") + QString::number(on) + u' ' + from.nick + u'>' + to);
        // Only the value 1 counts as on. A byte of 7 is noted as 7 but relayed as 0. The notice
        // leaves the link itself alone.
        if (GameConnection *c = m_findClient(to); c && c != &from)
            c->send(chatCameraSwitchPacket(from.nick, on == 1));
        return;
    }
    case code::kChatOffer: {
        const uint8_t kind = r.u8();
        const uint8_t answer = r.u8();
        const QString to = r.text();
        if (!r.ok() || to.isEmpty() || kind < chatoffer::kCamera || kind > chatoffer::kPhoto
            || answer > chatoffer::kOffer)
            return drop("bad offer");
        // Only towards somebody present: a client or a scripted user.
        GameConnection *c = m_findClient(to);
        if (c == &from || (!c && !m_isScripted(to)))
            return drop("nobody to take it");
        // Offers and links are keyed by the exact nick text, so for a client the nick his
        // connection carries is used, the same one his own answer will be looked up under.
        const QString target = c ? c->nick : to;
        QByteArray photo;
        if (kind == chatoffer::kPhoto && answer == chatoffer::kOffer) {
            const int32_t length = r.i32();
            // The length is the sender's claim: it must be positive, within kMaxPhotoBytes and no
            // more than the bytes still unread, all checked before anything is copied.
            if (!r.ok() || length <= 0 || length > kMaxPhotoBytes || length > r.remaining())
                return drop("bad photo");
            // The unread tail starts at the picture's first byte; cutting it to length leaves out
            // whatever follows the picture.
            photo = packet.right(r.remaining()).left(length);
            // The sender pays for a flood of photos: past his rate, or while the receiver has
            // not taken what he was sent, the photo goes nowhere and the sender is told it
            // timed out.
            const QByteArray out = chatOfferPacket(kind, answer, from.nick, &photo);
            if (!m_photoRates.allow(from.nick, from.guest, m_scheduler.nowMs(), kPhotosPerWindow, kPhotoWindowMs)
                || (c && !c->roomFor(out.size()))) {
                from.send(chatOfferPacket(chatoffer::kPhoto, chatoffer::kTimedOut, to));
                return drop("photos come too fast");
            }
            if (m_observer)
                m_observer->photoTo(to, photo);
        } else if (!m_offerRates.allow(from.nick, from.guest, m_scheduler.nowMs(), kOffersPerWindow, kOfferWindowMs)) {
            // The sender pays for a flood of offers and answers: past his rate nothing goes on,
            // and an offer comes back to him as timed out.
            if (answer == chatoffer::kOffer)
                from.send(chatOfferPacket(kind, chatoffer::kTimedOut, to));
            return drop("offers come too fast");
        }
        // The offer is looked up from target to the sender, the reverse of the answer's own
        // direction. A no or a timeout uses it up just as a yes does, so a later yes needs a new
        // offer.
        if (kind == chatoffer::kCamera && answer != chatoffer::kOffer) {
            // An answer goes only to the nick whose offer it answers.
            if (!m_offers.take(target, from.nick, m_scheduler.nowMs()))
                return drop("a camera answer to no offer");
            if (answer == chatoffer::kYes && !addLink(from.nick, target))
                return drop("too many camera links");
        }
        note(QStringLiteral("offer ") + offerName(kind, answer) + u' ' + from.nick + u'>' + to);
        // Kept before the packet goes out, so that the answer, from a client or from
        // scriptedAnswer, finds it.
        if (kind == chatoffer::kCamera && answer == chatoffer::kOffer)
            m_offers.keep(from.nick, target, m_scheduler.nowMs());
        // A connected client is served first, even if his nick is also scripted. Without a client,
        // an offer gets a scheduled reply, and a yes to a scripted user's camera offer starts his
        // frames over the link just added above.
        if (c)
            c->send(chatOfferPacket(kind, answer, from.nick, photo.isEmpty() ? nullptr : &photo));
        else if (m_isScripted(to) && answer == chatoffer::kOffer)
            scriptedAnswer(to, from.nick, kind);
        else if (kind == chatoffer::kCamera && answer == chatoffer::kYes)
            streamScripted(target, from.nick, kScriptedMaxFrames); // he offered his camera
        return;
    }
    case code::kChatOnlineState: {
        // A member's own state (present, away, busy): the people of his room see it in their
        // lists.
        const uint8_t state = r.u8();
        if (!r.ok())
            return drop("short");
        if (m_toRoomOf)
            m_toRoomOf(from, PacketWriter(code::kExtended).u8(code::kChatFamily).u8(code::kChatOnlineState).u8(state)
                                 .text(from.nick).bytes());
        return;
    }
    case code::kChatPhotoPermission: {
        const uint8_t on = r.u8();
        if (!r.ok())
            return drop("short");
        from.user.photos = on == 1 ? 1 : 0; // later arrivals see it in his record
        note(QStringLiteral("photos ") + QString::number(from.user.photos) + u' ' + from.nick);
        if (m_toRoomOf)
            m_toRoomOf(from, chatPhotoPermissionPacket(from.nick, on == 1));
        return;
    }
    // An unknown kind is logged as information and does not raise the dropped count.
    default:
        qCInfoSinirliIle(lcLocalService, from.lineLimit(ClientLine::ChatUnknown)) << "Chat packet" << sub << "from" << from.nick << "ignored";
        return;
    }
}

// A pair already linked succeeds at once, even when a side is at its limit, and adds nothing.
// Otherwise both nicks need a free place: with 16 links on one side, the 17th is refused whatever
// the other holds. m_links and both directions of m_linksOf must change together, here and in
// removeLink.
bool ChatOffers::addLink(const QString &a, const QString &b)
{
    if (m_links.contains(key(a, b)))
        return true;
    if (m_linksOf.value(a).size() >= kLinksPerNick || m_linksOf.value(b).size() >= kLinksPerNick
        || m_links.size() >= kLinksKept)
        return false;
    m_links.insert(key(a, b));
    m_linksOf[a].insert(b);
    m_linksOf[b].insert(a);
    return true;
}

bool ChatOffers::offered(const QString &from, const QString &to) const
{
    return m_offers.open(from, to, m_scheduler.nowMs());
}

// A link counts once, though m_linksOf holds it under both nicks.
qsizetype ChatOffers::keptEntries() const
{
    return m_links.size() + m_offers.size();
}

// Harmless for a pair that is not linked. A nick whose last link goes loses his entry too, so
// m_linksOf does not fill up with empty sets.
void ChatOffers::removeLink(const QString &a, const QString &b)
{
    m_links.remove(key(a, b));
    for (const auto &[one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        auto it = m_linksOf.find(one);
        if (it == m_linksOf.end())
            continue;
        it->remove(other);
        if (it->isEmpty())
            m_linksOf.erase(it);
    }
}

void ChatOffers::clientLeft(const QString &nick)
{
    m_offers.forget(nick);
    // A copy is needed: removeLink changes and may erase this very entry while the loop runs.
    const QSet<QString> others = m_linksOf.value(nick);
    for (const QString &other : others)
        removeLink(nick, other);
}

// The answer is fixed when the offer arrives, so a setScriptedAnswer during the delay affects only
// later offers. The client may leave meanwhile, hence his nick is captured and not his connection.
// For a camera the offer must still be open, or nothing is sent.
void ChatOffers::scriptedAnswer(const QString &scripted, const QString &client, uint8_t kind)
{
    const uint8_t answer = m_answers.value(kind, chatoffer::kYes);
    m_scheduler.after(m_replyMs, m_context, [this, scripted, client, kind, answer] {
        GameConnection *c = m_findClient(client);
        if (!c || (kind == chatoffer::kCamera && !m_offers.take(client, scripted, m_scheduler.nowMs())))
            return;
        note(QStringLiteral("offer ") + offerName(kind, answer) + u' ' + scripted + u'>' + client);
        c->send(chatOfferPacket(kind, answer, scripted));
        // A pair already linked gets the answer but no second stream, as frames may already be
        // running over that link.
        if (kind == chatoffer::kCamera && answer == chatoffer::kYes && !linked(scripted, client)
            && addLink(scripted, client))
            streamScripted(scripted, client, kScriptedMaxFrames);
    });
}

// Each run sends one frame and schedules the next with left one lower. From 3000 at 100 ms apiece
// the camera plays for about five minutes, the first frame coming after one period. A cut or
// departure needs no timer cancelled: the next run sees it and ends the chain. A frame that
// sendPicture does not take is skipped, not repeated, and still counts.
void ChatOffers::streamScripted(const QString &from, const QString &to, int left)
{
    m_scheduler.after(kScriptedPeriodMs, m_context, [this, from, to, left] {
        GameConnection *c = m_findClient(to);
        if (!c || left <= 0 || !linked(from, to))
            return;
        const QByteArray jpeg = CameraRelay::generatedFrame(left);
        if (c->sendPicture(PacketWriter(code::kCameraFrame).text(from).i32(int32_t(jpeg.size())).bytes() + jpeg)
            && m_observer)
            m_observer->playedFrame(from, to, CameraObserver::PlayedBy::ChatLink);
        streamScripted(from, to, left - 1);
    });
}

bool ChatOffers::scriptedOffers(const QString &from, const QString &to, uint8_t kind)
{
    GameConnection *c = m_findClient(to);
    if (!c)
        return false;
    note(QStringLiteral("offer ") + offerName(kind, chatoffer::kOffer) + u' ' + from + u'>' + to);
    // Stored under the connection's nick, because onPacket looks for it under from.nick when the
    // client answers.
    if (kind == chatoffer::kCamera)
        m_offers.keep(from, c->nick, m_scheduler.nowMs());
    c->send(chatOfferPacket(kind, chatoffer::kOffer, from));
    return true;
}

bool ChatOffers::scriptedSendsPhoto(const QString &from, const QString &to, const QByteArray &jpeg)
{
    GameConnection *c = m_findClient(to);
    if (!c)
        return false;
    // The 3 3 is the photo kind and the offer answer, written as offerName would give them.
    note(QStringLiteral("offer 3 3 ") + from + u'>' + to);
    c->send(chatOfferPacket(chatoffer::kPhoto, chatoffer::kOffer, from, &jpeg));
    return true;
}

bool ChatOffers::scriptedSwitchesCamera(const QString &from, const QString &to, bool on)
{
    GameConnection *c = m_findClient(to);
    if (!c)
        return false;
    note(QStringLiteral("switch ") + QString::number(on ? 1 : 0) + u' ' + from + u'>' + to);
    c->send(chatCameraSwitchPacket(from, on));
    return true;
}

// Without a client it returns false and leaves the links as they are. Otherwise the link goes
// first, which also ends any frames streamScripted is playing between the two.
bool ChatOffers::scriptedCuts(const QString &from, const QString &to)
{
    GameConnection *c = m_findClient(to);
    if (!c)
        return false;
    note(QStringLiteral("cut ") + from + u'>' + to);
    removeLink(from, to);
    c->send(chatLinkCutPacket(from));
    return true;
}

} // namespace localsvc
