// The messenger service's camera links of the chats: the camera's presence (78), offers (79),
// answers (80), camera switches (81), cuts (82) and frames (84, acknowledged with 83), and the
// scripted contacts' cameras. A link exists only when one side offered (79) and the other
// accepted (80 with 1); a frame goes only over a link, at the game servers' rate, and only to a
// watcher whose output is short enough for a picture (FrameGate). Part of MessengerService; the
// service's thread.

#include "tools/local_service/MessengerService.h"

#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/FrameGate.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QTcpSocket>

namespace localsvc {

namespace {

QByteArray nickPacket(uint8_t c, const QString &nick)
{
    QByteArray p = messengerwire::code(c);
    messengerwire::putText(p, nick);
    return p;
}

QByteArray nickBytePacket(uint8_t c, const QString &nick, uint8_t value)
{
    QByteArray p = nickPacket(c, nick);
    p.append(char(value));
    return p;
}

std::pair<QString, QString> linkKey(const QString &a, const QString &b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

} // namespace

void MessengerService::cameraStep(const QString &nick, const QString &step)
{
    if (m_observer)
        m_observer->cameraStep(nick, step);
}

bool MessengerService::scriptedOnline(const QString &nick) const
{
    if (m_accounts.find(nick))
        return false;
    auto it = m_presence.find(nick);
    return it != m_presence.end() && it->second != 0;
}

bool MessengerService::cameraLinked(const QString &a, const QString &b) const
{
    return m_cameraLinks.count(linkKey(a, b)) > 0;
}

void MessengerService::linkCamera(const QString &a, const QString &b, bool on)
{
    if (!on) {
        m_cameraLinks.erase(linkKey(a, b));
        return;
    }
    // A link answers every offer between the two ends: one that crossed the accepted one waits
    // for nothing any more.
    m_cameraOffers.take(a, b, m_scheduler.nowMs());
    m_cameraOffers.take(b, a, m_scheduler.nowMs());
    m_cameraLinks[linkKey(a, b)] = ++m_cameraGeneration;
    // A scripted side streams to the account while the link lasts.
    if (scriptedOnline(a) && sessionOf(b))
        streamScriptedCamera(a, b, kScriptedCameraFrames);
    else if (scriptedOnline(b) && sessionOf(a))
        streamScriptedCamera(b, a, kScriptedCameraFrames);
}

void MessengerService::cameraGone(const QString &nick)
{
    m_cameraOffers.forget(nick);
    for (auto it = m_cameraLinks.begin(); it != m_cameraLinks.end();)
        it = it->first.first == nick || it->first.second == nick ? m_cameraLinks.erase(it) : std::next(it);
}

bool MessengerService::cameraOffered(const QString &from, const QString &to) const
{
    return m_cameraOffers.open(from, to, m_scheduler.nowMs());
}

bool MessengerService::sendPicture(Session &se, const QByteArray &payload)
{
    if (!se.socket || se.cut || !FrameGate::open(*se.socket))
        return false;
    send(se, payload);
    return true;
}

void MessengerService::streamScriptedCamera(const QString &contact, const QString &to, int left)
{
    auto it = m_cameraLinks.find(linkKey(contact, to));
    if (it == m_cameraLinks.end() || left <= 0)
        return;
    const int generation = it->second;
    m_scheduler.after(kScriptedCameraMs, this, [this, contact, to, left, generation] {
        auto l = m_cameraLinks.find(linkKey(contact, to));
        if (l == m_cameraLinks.end() || l->second != generation || !scriptedOnline(contact))
            return; // cut, or a newer link streams
        Session *se = sessionOf(to);
        if (!se) {
            m_cameraLinks.erase(l);
            return;
        }
        const QByteArray jpeg = CameraRelay::generatedFrame(kScriptedCameraFrames - left);
        QByteArray p = nickPacket(84, contact);
        messengerwire::putI32(p, int32_t(jpeg.size()));
        p.append(jpeg);
        if (sendPicture(*se, p) && m_observer)
            m_observer->cameraFrameTo(to);
        streamScriptedCamera(contact, to, left - 1);
    });
}

void MessengerService::cameraOfferFrom(const QString &from, const QString &to)
{
    if (Session *se = sessionOf(to)) {
        m_cameraOffers.keep(from, to, m_scheduler.nowMs());
        send(*se, nickPacket(79, from));
    }
}

void MessengerService::cameraCutFrom(const QString &from, const QString &to)
{
    linkCamera(from, to, false);
    if (Session *se = sessionOf(to))
        send(*se, nickPacket(82, from));
}

void MessengerService::cameraSwitchFrom(const QString &from, const QString &to, bool on)
{
    if (Session *se = sessionOf(to))
        send(*se, nickBytePacket(81, from, on ? 1 : 0));
}

bool MessengerService::handleCamera(Session &se, uint8_t c, const QByteArray &payload)
{
    if (c < 78 || c > 84 || c == 83)
        return false;
    PacketReader r(payload);
    const QString me = se.nick;
    // Presence, offers, answers, switches and cuts are relayed at a human's pace at most.
    if (c != 84 && !ratesOf(se).cameraPackets.allow(m_scheduler.nowMs(), kTypingPerWindow, kLineWindowMs)) {
        ++m_rateLimited;
        ++m_cameraDropped;
        return true;
    }
    if (c == 78) {
        const uint8_t present = r.u8();
        if (!r.ok()) {
            ++m_cameraDropped;
            return true;
        }
        se.camera = present == 1 ? 1 : 0;
        cameraStep(me, QStringLiteral("presence %1").arg(se.camera));
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
            if (!it->nick.isEmpty() && it->nick != me && m_options.book.friends[it->nick].contains(me))
                send(*it, nickBytePacket(78, me, se.camera));
        return true;
    }
    if (c == 84) {
        // count, the watchers, the JPEG's length and the JPEG.
        const int count = r.u8();
        QStringList watchers;
        for (int i = 0; i < count && r.ok(); ++i)
            watchers << asciiUpperTrimmed(r.text());
        const int32_t length = r.i32();
        if (!r.ok() || count == 0 || length <= 0 || length > kMaxCameraFrame || length != r.remaining()) {
            ++m_cameraDropped;
            qCInfoSinirliIle(lcLocalService, m_cameraLogLimit) << "messenger: a bad camera frame from" << me << "dropped";
            return true;
        }
        const QByteArray jpeg = r.rest();
        QByteArray p = nickPacket(84, me);
        messengerwire::putI32(p, length);
        p.append(jpeg);
        // The sender pays for his flood: past his rate his frames go nowhere (as on the game
        // servers), and a watcher whose output is not short enough misses the frame.
        if (!ratesOf(se).cameraFrames.allow(m_scheduler.nowMs(), CameraRelay::kFramesPerWindow, CameraRelay::kFrameWindowMs)) {
            ++m_rateLimited;
            watchers.clear();
        }
        watchers.removeDuplicates();
        bool linked = false;
        for (const QString &w : watchers) {
            if (!cameraLinked(me, w))
                continue; // only the other side of a link is sent my frames
            linked = true;
            if (Session *o = sessionOf(w); o && sendPicture(*o, p) && m_observer)
                m_observer->cameraFrameTo(w);
        }
        if (m_observer)
            m_observer->cameraFrameFrom(me, jpeg, linked);
        if (m_cameraAcks) {
            send(se, messengerwire::code(83));
            ++m_cameraAcksSent;
        }
        return true;
    }
    const QString to = asciiUpperTrimmed(r.text());
    const uint8_t value = c == 80 || c == 81 ? r.u8() : 0;
    // Only towards a nick that exists (a link is kept for the pair).
    if (!r.ok() || to.isEmpty() || to == me || !known(to)) {
        ++m_cameraDropped;
        return true;
    }
    Session *o = sessionOf(to);
    switch (c) {
    case 79:
        cameraStep(me, QStringLiteral("offer ") + to);
        qCInfoSinirliIle(lcLocalService, m_cameraLogLimit) << "messenger: camera offer of" << me << "to" << to;
        if (o) {
            m_cameraOffers.keep(me, to, m_scheduler.nowMs());
            send(*o, nickPacket(79, me));
        } else if (scriptedOnline(to) && m_scriptedCameraAnswer >= 0) {
            m_cameraOffers.keep(me, to, m_scheduler.nowMs());
            const bool accept = m_scriptedCameraAnswer == 1;
            m_scheduler.after(m_scriptedCameraMs, this, [this, me, to, accept] {
                Session *s = sessionOf(me);
                if (!s || !scriptedOnline(to) || !m_cameraOffers.take(me, to, m_scheduler.nowMs()))
                    return;
                send(*s, nickBytePacket(80, to, accept ? 1 : 0));
                qCInfo(lcLocalService).noquote() << "messenger: camera answer of" << to << "to" << me << ":"
                                                 << (accept ? "accepted" : "refused");
                if (accept)
                    linkCamera(me, to, true);
            });
        }
        return true;
    case 80:
        cameraStep(me, QStringLiteral("answer %1 %2").arg(to).arg(value));
        // An answer goes only to the nick whose offer it answers, and links only then.
        if (!m_cameraOffers.take(to, me, m_scheduler.nowMs())) {
            ++m_cameraDropped;
            qCInfoSinirliIle(lcLocalService, m_cameraLogLimit) << "messenger: camera answer of" << me << "to" << to
                                                               << "who offered nothing; dropped";
            return true;
        }
        qCInfoSinirliIle(lcLocalService, m_cameraLogLimit) << "messenger: camera answer of" << me << "to" << to << ":" << value;
        if (value == 1) {
            // Both offered at once and he accepted first: his own offer, still waiting, is
            // answered by the link as if the other had accepted it, so his client's wait ends.
            const bool hisWaited = m_cameraOffers.open(me, to, m_scheduler.nowMs());
            linkCamera(me, to, true);
            if (hisWaited)
                send(se, nickBytePacket(80, to, 1));
        }
        if (o)
            send(*o, nickBytePacket(80, me, value));
        return true;
    case 81:
        cameraStep(me, QStringLiteral("switch %1 %2").arg(to).arg(value));
        if (o)
            send(*o, nickBytePacket(81, me, value));
        return true;
    case 82:
        cameraStep(me, QStringLiteral("cut ") + to);
        qCInfoSinirliIle(lcLocalService, m_cameraLogLimit) << "messenger: camera link of" << me << "and" << to << "cut by" << me;
        linkCamera(me, to, false);
        if (o)
            send(*o, nickPacket(82, me));
        return true;
    default:
        return true;
    }
}

} // namespace localsvc
