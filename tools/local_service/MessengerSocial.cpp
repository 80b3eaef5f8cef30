// The messenger service's friend offers (61, 62, 63, 65 with the answers 53, 55 and 57), the
// online search (71, 72), the profile pictures (67), the last-login question (70) and the
// offline messages (74, answered 75 and delivered as 74 at the friend's next login). Part of
// MessengerService; the service's thread.

#include "tools/local_service/MessengerService.h"

#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace localsvc {

using namespace messengerwire;

namespace {

QByteArray result(uint8_t kind, uint8_t value) { return PacketWriter(53).u8(kind).u8(value).bytes(); }

} // namespace

QByteArray MessengerService::samplePicture(uint32_t rgb)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(rgb));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 224, 189));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(80, 50), 26, 30);
        p.drawEllipse(QPointF(80, 135), 50, 45);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpeg");
    w.setQuality(70);
    if (!w.write(img))
        qCWarning(lcLocalService) << "messenger: the sample picture could not be written:" << w.errorString();
    return bytes;
}

const ContactBook::Scripted *MessengerService::profileOf(const QString &nick, ContactBook::Scripted &store) const
{
    if (const Account *a = m_accounts.find(nick)) {
        store.age = a->age;
        store.gender = a->gender;
        store.city = a->city;
        store.paid = a->paid;
        store.state = 1;
        return &store;
    }
    if (auto it = m_options.book.scripted.find(nick); it != m_options.book.scripted.end())
        return &it->second;
    if (auto it = m_options.book.searchable.find(nick); it != m_options.book.searchable.end())
        return &it->second;
    return nullptr;
}

QByteArray MessengerService::acceptedNotice(const QString &nick) const
{
    ContactBook::Scripted store;
    const ContactBook::Scripted *pr = profileOf(nick, store);
    QByteArray p = code(57);
    putText(p, nick);
    const uint8_t st = stateOf(nick);
    p.append(char(st == 0 ? (pr && pr->state ? pr->state : 2) : st));
    p.append(char(pr ? pr->age : 25));
    p.append(char(pr ? pr->gender : 0));
    putText(p, pr ? pr->city : QString());
    p.append(char(m_options.book.pictures.count(nick) ? 1 : 0));
    p.append(char(pr ? pr->paid : 0));
    p.append(char(cameraOf(nick)));
    p.append(char(0)); // no sound input
    p.append(char(2)); // platform
    return p;
}

std::vector<MessengerService::OnlinePerson> MessengerService::onlinePeople() const
{
    // Each with the privacy he chose: a member's session holds it, anyone else's is kept (69).
    const auto withPrivacy = [](OnlinePerson o, const QByteArray &chosen) {
        o.hidden = chosen.size() == 3 && uint8_t(chosen.at(1)) == 1;
        o.refuses = chosen.size() == 3 && uint8_t(chosen.at(2)) == 1;
        return o;
    };
    std::map<QString, OnlinePerson> byNick;
    for (const auto &[nick, s] : m_options.book.searchable) {
        const auto kept = m_privacyKept.find(nick);
        byNick[nick] = withPrivacy(OnlinePerson{nick, s.age, uint8_t(s.gender == 0 ? 0 : 1), s.city},
                                   kept == m_privacyKept.end() ? QByteArray() : kept->second);
    }
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (const Account *a = it->nick.isEmpty() ? nullptr : m_accounts.find(it->nick))
            byNick[a->nick] =
                withPrivacy(OnlinePerson{a->nick, a->age, uint8_t(a->gender == 0 ? 0 : 1), a->city}, it->privacy);
    std::vector<OnlinePerson> l;
    l.reserve(byNick.size());
    for (auto &[nick, o] : byNick)
        l.push_back(std::move(o));
    return l;
}

bool MessengerService::offerAllowed(const QString &from, const QString &to)
{
    const int64_t now = m_scheduler.nowMs();
    // Windows that ran out are forgotten once there are many (both nicks exist, so the store is
    // bounded anyway).
    if (m_offerWindows.size() >= 4096)
        for (auto it = m_offerWindows.begin(); it != m_offerWindows.end();)
            it = it->second.over(now, kOfferWindowMs) ? m_offerWindows.erase(it) : std::next(it);
    return m_offerWindows[{from, to}].allow(now, kOffersPerPair, kOfferWindowMs);
}

QStringList MessengerService::pendingOffers(const QString &nick) const
{
    const auto it = m_options.book.pending.find(nick);
    return it == m_options.book.pending.end() ? QStringList{} : it->second;
}

void MessengerService::offerFrom(const QString &to, const QString &from)
{
    Session *se = sessionOf(to);
    if (!se)
        return;
    ContactBook::Scripted store;
    const ContactBook::Scripted *pr = profileOf(from, store);
    if (!m_offersIn[to].contains(from))
        keepNewest(m_offersIn[to], from, kOffersWaiting);
    QByteArray p = code(62);
    putText(p, from);
    p.append(char(pr ? pr->age : 0));
    p.append(char(pr ? pr->gender : 0));
    putText(p, pr ? pr->city : QString());
    p.append(char(m_options.book.pictures.count(from) ? 1 : 0));
    p.append(char(pr ? pr->paid : 0));
    send(*se, p);
}

bool MessengerService::handleSocial(Session &se, uint8_t c, const QByteArray &payload)
{
    PacketReader r(payload);
    const QString me = se.nick;
    switch (c) {
    case 61: { // an offer to a nick
        const QString to = asciiUpperTrimmed(r.text());
        if (!r.ok())
            return true;
        ContactBook &book = m_options.book;
        ContactBook::Scripted store;
        if (book.offerAnswer >= 0 && book.offerAnswer <= 255) {
            if (m_observer)
                m_observer->offer(me, MessengerObserver::Offer::Sent, to);
            send(se, result(4, uint8_t(book.offerAnswer)));
        } else if (book.friends[me].contains(to)) {
            send(se, result(4, 1));
        } else if (book.pending[me].contains(to)) {
            send(se, result(4, 2));
        } else if (to == me || !profileOf(to, store)) {
            send(se, result(4, 10));
        } else if (blocks(to, me)) {
            // The nick blocked the offerer: the offer goes nowhere and he is told so.
            send(se, result(4, 13));
        } else if (uint8_t(privacy(to).at(2)) == 1) {
            // The nick takes no offers ("Hiç kimse teklif gönderemez"): he hears nothing of it,
            // and the offerer is told he does not meet the nick's criteria.
            send(se, result(4, 12));
        } else if (book.pending[me].size() >= kOffersWaiting) {
            // Too many of his offers wait for an answer: the offer limit's answer.
            ++m_rateLimited;
            qCInfoSinirliIle(lcLocalService, m_offerLog) << "messenger: too many offers of" << me << "wait";
            send(se, result(4, 11));
        } else if (!offerAllowed(me, to)) {
            // Offers between the two come too fast: taken as one already waiting.
            ++m_rateLimited;
            qCInfoSinirliIle(lcLocalService, m_offerLog) << "messenger: offers of" << me << "to" << to << "come too fast";
            send(se, result(4, 2));
        } else {
            if (m_observer)
                m_observer->offer(me, MessengerObserver::Offer::Sent, to);
            book.pending[me] << to;
            QByteArray p = code(55);
            p.append(char(1));
            putText(p, to);
            send(se, p);
            send(se, result(4, 100));
            // Another account hears of the offer now when it is logged in, else at its login; an
            // offer it was told of and has not answered (its offerer took it back meanwhile) is not
            // told again, nor one from a nick it blocked.
            if (m_accounts.find(to) && sessionOf(to) && !m_offersIn.value(to).contains(me) && !blocks(to, me))
                offerFrom(to, me);
            if (book.acceptAfterMs >= 0 && !m_accounts.find(to))
                m_scheduler.after(book.acceptAfterMs, this, [this, me, to] {
                    ContactBook &b = m_options.book;
                    if (!b.pending[me].contains(to))
                        return;
                    b.pending[me].removeAll(to);
                    b.friends[me] << to;
                    if (Session *s = sessionOf(me))
                        send(*s, acceptedNotice(to));
                });
        }
        return true;
    }
    case 63: { // refused
        const QString from = r.text();
        // Only an offer the account was told of is refused.
        if (r.ok() && m_offersIn.contains(me) && m_offersIn[me].removeAll(from) > 0) {
            if (m_observer)
                m_observer->offer(me, MessengerObserver::Offer::Refused, from);
            // An account's offer is over: it leaves the offerer's waiting group at his next login.
            if (m_accounts.find(from))
                m_options.book.pending[asciiUpperTrimmed(from)].removeAll(me);
        }
        return true;
    }
    case 65: { // accepted
        const QString from = r.text();
        if (!r.ok())
            return true;
        const Account *offerer = m_accounts.find(from);
        if (!m_offersIn.value(me).contains(from)
            || (offerer && !m_options.book.pending[offerer->nick].contains(me))) {
            // No such offer, or its offerer took it back.
            if (m_offersIn.contains(me))
                m_offersIn[me].removeAll(from);
            send(se, result(5, 1));
            return true;
        }
        m_offersIn[me].removeAll(from);
        if (m_observer)
            m_observer->offer(me, MessengerObserver::Offer::Accepted, from);
        ContactBook &book = m_options.book;
        if (!book.friends[me].contains(from))
            book.friends[me] << from;
        if (!m_presence.count(from) && !m_accounts.find(from))
            m_presence[from] = 1;
        send(se, acceptedNotice(from));
        send(se, result(5, 3));
        // An account that offered: the two are friends on both sides, and the offerer, when he
        // is logged in, hears of it as of any accepted offer (57).
        if (const Account *a = m_accounts.find(from)) {
            book.pending[a->nick].removeAll(me);
            if (!book.friends[a->nick].contains(me))
                book.friends[a->nick] << me;
            if (Session *o = sessionOf(a->nick))
                send(*o, acceptedNotice(me));
        }
        return true;
    }
    case 67: { // a profile picture
        const QString nick = asciiUpperTrimmed(r.text());
        const uint8_t number = r.u8();
        if (!r.ok())
            return true;
        ++m_pictureRequests;
        QByteArray p = code(67);
        putText(p, nick);
        ContactBook::Scripted store;
        if (auto it = m_options.book.pictures.find(nick); it != m_options.book.pictures.end()) {
            p.append(char(0));
            p.append(char(number));
            putI32(p, int32_t(it->second.size()));
            p.append(it->second);
        } else {
            p.append(char(profileOf(nick, store) ? 1 : 5));
            p.append(char(number));
        }
        send(se, p);
        return true;
    }
    case 70: // when a nick last logged in
        lastLoginAnswer(se, r);
        return true;
    case 74: // a message to a friend who is not logged in
        offlineMessage(se, r);
        return true;
    case 71: { // online counts: everyone else online, and of them those who hide or take no offers
        int32_t men = 0, women = 0, hidden = 0, refusing = 0;
        for (const OnlinePerson &o : onlinePeople()) {
            if (o.nick == me)
                continue;
            (o.gender == 0 ? men : women) += 1;
            hidden += o.hidden ? 1 : 0;
            refusing += o.refuses ? 1 : 0;
        }
        QByteArray p = code(71);
        putI32(p, men + women);
        putI32(p, men);
        putI32(p, women);
        putI32(p, hidden);
        putI32(p, refusing);
        send(se, p);
        return true;
    }
    case 72: { // a search page: 1-based offset, gender
        const int32_t offset = r.i32();
        const uint8_t gender = r.u8();
        if (!r.ok())
            return true;
        ++m_searchRequests;
        // Everyone online of that gender but the asker and those who chose not to be found.
        std::vector<OnlinePerson> found;
        for (OnlinePerson &o : onlinePeople())
            if (o.gender == (gender == 0 ? 0 : 1) && o.nick != me && !o.hidden)
                found.push_back(std::move(o));
        const int page = std::max(1, m_options.book.searchPage);
        const qsizetype from = std::max<qsizetype>(0, qsizetype(offset) - 1);
        if (from >= qsizetype(found.size())) {
            QByteArray p = code(72);
            p.append(char(1));
            send(se, p);
            return true;
        }
        const qsizetype count = std::min<qsizetype>({qsizetype(page), 255, qsizetype(found.size()) - from});
        const int32_t next = int32_t(from + count + 1);
        QByteArray p = code(72);
        p.append(char(0));
        putI32(p, next);
        p.append(char(next - 1 < qsizetype(found.size()) ? 1 : 0));
        p.append(char(gender));
        p.append(char(count));
        for (qsizetype i = from; i < from + count; ++i) {
            const OnlinePerson &o = found[size_t(i)];
            putText(p, o.nick);
            p.append(char(o.age));
            putText(p, o.city);
            p.append(char(m_options.book.pictures.count(o.nick) ? 1 : 0));
        }
        send(se, p);
        return true;
    }
    default:
        return false;
    }
}

namespace {

QString dateText(const QDateTime &t) { return t.toString(QStringLiteral("dd.MM.yyyy hh:mm")); }

} // namespace

void MessengerService::lastLoginAnswer(Session &se, PacketReader &r)
{
    const QString nick = asciiUpperTrimmed(r.text());
    const uint8_t number = r.u8();
    if (!r.ok())
        return;
    const QString me = se.nick;
    ContactBook::Scripted store;
    const Account *asker = m_accounts.find(me);
    const Account *target = m_accounts.find(nick);
    QByteArray p = code(70);
    putText(p, nick);
    // Only paid members may ask, and only of a nick that exists: otherwise the error's answer.
    if (!asker || asker->paid == 0 || !profileOf(nick, store)) {
        p.append(char(2));
        p.append(char(number));
        send(se, p);
        return;
    }
    // The nick's login-date privacy: 1 nobody may look; 0 and 2 only his friends here.
    const QByteArray chosen = privacy(nick);
    const auto friendsOf = [this](const QString &owner) {
        const auto it = m_options.book.friends.find(owner);
        return it == m_options.book.friends.end() ? QStringList{} : it->second;
    };
    const bool friendThere = target ? friendsOf(nick).contains(me) : friendsOf(me).contains(nick);
    if (nick != me && (uint8_t(chosen.at(0)) == 1 || !friendThere)) {
        p.append(char(1));
        p.append(char(number));
        send(se, p);
        return;
    }
    // The list date: his last messenger login (a scripted contact: now when he is online, else
    // when the service started); the system date: his last login anywhere the service knows of.
    QDateTime list = m_startedAt;
    if (auto it = m_lastLogin.find(nick); it != m_lastLogin.end())
        list = it->second;
    else if (!target && stateOf(nick) != 0)
        list = QDateTime::currentDateTime();
    QDateTime system = list;
    if (systemLogin)
        if (const std::optional<QDateTime> g = systemLogin(nick); g && *g > system)
            system = *g;
    p.append(char(0));
    p.append(char(number));
    putText(p, dateText(list));
    putText(p, dateText(system));
    send(se, p);
}

void MessengerService::offlineMessage(Session &se, PacketReader &r)
{
    const QString to = asciiUpperTrimmed(r.text());
    const uint8_t R = r.u8(), G = r.u8(), B = r.u8();
    const QString text = r.text();
    if (!r.ok())
        return;
    const QString me = se.nick;
    const auto answer = [&](uint8_t value) {
        QByteArray p = code(75);
        putText(p, to);
        p.append(char(value));
        send(se, p);
    };
    const Account *writer = m_accounts.find(me);
    const auto friends = m_options.book.friends.find(me);
    ContactBook::Scripted store;
    // A paid member's message to a friend of his list, never to one who blocked him.
    if (!writer || writer->paid == 0 || text.trimmed().isEmpty() || friends == m_options.book.friends.end()
        || !friends->second.contains(to) || !profileOf(to, store) || blocks(to, me)) {
        answer(1);
        return;
    }
    const HeldMessage m{me, dateText(QDateTime::currentDateTime()), R, G, B, text};
    if (Session *o = sessionOf(to)) {
        // He logged in meanwhile: the message reaches him now.
        send(*o, offlinePacket(m));
        answer(0);
        return;
    }
    QList<HeldMessage> &held = m_offlineHeld[to];
    const auto forHim = std::count_if(held.begin(), held.end(), [&](const HeldMessage &h) { return h.from == me; });
    if (forHim >= kOfflinePerFriend) {
        ++m_rateLimited;
        answer(3);
        return;
    }
    if (m_offlineBy[me] >= kOfflinePerWriter) {
        ++m_rateLimited;
        qCInfoSinirliIle(lcLocalService, m_offerLog) << "messenger: too many offline messages of" << me << "wait";
        answer(1);
        return;
    }
    held.append(m);
    ++m_offlineBy[me];
    answer(0);
}

// An offline message as it reaches its reader (74): writer, date, colour and text.
QByteArray MessengerService::offlinePacket(const HeldMessage &m)
{
    QByteArray p = code(74);
    putText(p, m.from);
    putText(p, m.sentAt);
    p.append(char(m.r));
    p.append(char(m.g));
    p.append(char(m.b));
    putText(p, m.text);
    return p;
}

void MessengerService::deliverOffline(Session &se)
{
    const auto it = m_offlineHeld.find(se.nick);
    if (it == m_offlineHeld.end())
        return;
    const QList<HeldMessage> held = std::move(it->second);
    m_offlineHeld.erase(it);
    for (const HeldMessage &m : held) {
        if (auto by = m_offlineBy.find(m.from); by != m_offlineBy.end() && --by->second <= 0)
            m_offlineBy.erase(by);
        send(se, offlinePacket(m));
    }
}

QStringList MessengerService::offlineHeldFor(const QString &nick) const
{
    QStringList l;
    if (const auto it = m_offlineHeld.find(nick); it != m_offlineHeld.end())
        for (const HeldMessage &m : it->second)
            l << m.from + QStringLiteral(": ") + m.text;
    return l;
}

} // namespace localsvc
