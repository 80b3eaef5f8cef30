/*
 * Checks the camera packets of clients and passes frames on to the watchers who hold a link with
 * the sender. A link is either a table watch, which watchTableCamera records in m_tableWatchers,
 * or one that the m_linked callback knows of; mayWatch joins the two. The relay also plays
 * generated frames in the name of a nick, timed by the scheduler. Clients are looked up by nick at
 * each step rather than kept, so one who has gone in between is passed over.
 */
#include "tools/local_service/CameraRelay.h"

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace localsvc {

CameraRelay::CameraRelay(FindClient findClient, ToRoomOf toRoomOf, Scheduler &scheduler, QObject *context,
                         qsizetype guestSendersKept)
    : m_findClient(std::move(findClient)), m_toRoomOf(std::move(toRoomOf)), m_scheduler(scheduler), m_context(context),
      m_frameRates(guestSendersKept), m_stateRates(guestSendersKept)
{
}

void CameraRelay::onFrame(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet);
    const int count = r.u8();
    QStringList to;
    for (int i = 0; i < count && r.ok(); ++i)
        to << r.text();
    const int32_t length = r.i32();
    // A frame dropped here returns before the acknowledgement, so its sender gets none.
    if (!r.ok() || count == 0 || length <= 0 || length > kMaxFrameBytes || length > r.remaining()) {
        ++m_dropped;
        qCWarningSinirliIleNoquote(lcLocalService, from.lineLimit(ClientLine::Camera)) << "Camera frame from" << from.nick << "dropped: count" << count
                                            << "length" << length;
        return;
    }
    // The picture starts where the reader stopped. With 5000 bytes remaining and a length of 4800,
    // this takes the first 4800 of the last 5000 and ignores the rest.
    const QByteArray jpeg = packet.right(r.remaining()).left(length);
    if (m_observer)
        m_observer->frameFrom(from.nick, jpeg);
    // The nick comes from the connection, not from the packet, so a client cannot send frames
    // under another's name. The same bytes serve every watcher.
    const QByteArray out = PacketWriter(code::kCameraFrame).text(from.nick).i32(length).bytes() + jpeg;
    // The sender pays for his flood: past his rate his frames go nowhere, and a watcher who has
    // not taken what he was sent misses frames instead of being cut off for them.
    if (!m_frameRates.allow(from.nick, from.guest, m_scheduler.nowMs(), kFramesPerWindow, kFrameWindowMs)) {
        qCInfoSinirliIle(lcLocalService, from.lineLimit(ClientLine::Camera))
            << "Camera frames of" << from.nick << "come faster than a camera sends them; not relayed";
        // Only the receivers are cleared; the handler goes on, so the sender still gets his
        // acknowledgement.
        to.clear();
    }
    // Each watcher once, however the packet spells him, and only over a link.
    QSet<GameConnection *> reached;
    for (const QString &nick : std::as_const(to)) {
        GameConnection *c = m_findClient(nick);
        if (!c || c == &from || reached.contains(c))
            continue;
        // Noted before the link is checked, so a client named twice without a link is counted and
        // logged once.
        reached.insert(c);
        if (!mayWatch(from.nick, c->nick)) {
            ++m_unlinked;
            qCInfoSinirliIle(lcLocalService, from.lineLimit(ClientLine::Camera))
                << "Camera frame of" << from.nick << "names" << c->nick << "who holds no link with him; not relayed";
            continue;
        }
        if (c->sendPicture(out) && m_observer)
            m_observer->frameTo(c->nick);
    }
    if (m_acks) {
        from.send(QByteArray(1, char(code::kCameraFrameAck)));
        ++m_acksSent;
    } else {
        // A set of nicks: several frames sent while acknowledgements are held bring a single one
        // on release.
        m_heldAcks.insert(from.nick);
    }
}

// Leaves the table cameras and watches alone; those are cleared by leftTable.
void CameraRelay::forget(const QString &nick)
{
    m_heldAcks.remove(nick);
    if (m_observer)
        m_observer->loggedOut(nick);
}

CameraRelay::Stores CameraRelay::stores() const
{
    Stores st;
    st.pictures = m_profile.size();
    st.heldAcks = m_heldAcks.size();
    st.openCameras = m_openToTable.size();
    // Summed over the players, so somebody who watches two cameras counts twice.
    for (const QSet<QString> &w : m_tableWatchers)
        st.watches += w.size();
    return st;
}

// The link has a direction: B watching A's table camera does not let A see B's. Without m_linked
// only table watches count.
bool CameraRelay::mayWatch(const QString &sender, const QString &watcher) const
{
    return m_tableWatchers.value(sender).contains(watcher) || (m_linked && m_linked(sender, watcher));
}

// Returns how many acknowledgements went out. A nick without a client is not counted, and his held
// one is dropped with the rest.
int CameraRelay::releaseHeldAcks()
{
    int n = 0;
    for (const QString &nick : std::as_const(m_heldAcks))
        if (GameConnection *c = m_findClient(nick)) {
            c->send(QByteArray(1, char(code::kCameraFrameAck)));
            ++m_acksSent;
            ++n;
        }
    m_heldAcks.clear();
    return n;
}

void CameraRelay::onCameraState(GameConnection &from, const QByteArray &packet)
{
    if (packet.size() < 3)
        return;
    // Each goes to everybody in the sender's room: past his rate, however often he logs in
    // again, it goes nowhere.
    if (!m_stateRates.allow(from.nick, from.guest, m_scheduler.nowMs(), kStatesPerWindow, kStateWindowMs)) {
        qCInfoSinirliIle(lcLocalService, from.lineLimit(ClientLine::Camera))
            << "Camera states of" << from.nick << "past their rate dropped";
        return;
    }
    const bool present = uint8_t(packet.at(1)) == 1;
    // The marker is a character of code 1 or 0, not a digit, and travels inside the nick's text:
    // for AYSE the text is five characters long.
    const QString marker(QChar(present ? 1 : 0));
    m_toRoomOf(from, PacketWriter(code::kCameraState).text(marker + from.nick).bytes());
}

void CameraRelay::onProfilePicture(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet);
    const int32_t length = r.i32();
    if (!r.ok() || length <= 0 || length > 1024 * 1024 || length > r.remaining()) {
        ++m_dropped;
        qCWarningSinirliIleNoquote(lcLocalService, from.lineLimit(ClientLine::Camera)) << "Profile picture from" << from.nick << "dropped: length" << length;
        return;
    }
    // Only a member's is kept: the own-picture answer gives a guest none.
    if (from.guest)
        return;
    // A nick who sends a new picture keeps his old position in m_profileOrder, so the one removed
    // when the store is full is whoever sent his first picture earliest, even if he has renewed it
    // since.
    if (!m_profile.contains(from.nick)) {
        if (m_profile.size() >= kPicturesKept) {
            m_profile.remove(m_profileOrder.front());
            m_profileOrder.pop_front();
        }
        m_profileOrder.push_back(from.nick);
    }
    m_profile[from.nick] = packet.right(r.remaining()).left(length);
}

// Draws a gradient with an upright bar at x = n * 8 modulo 160, so the picture repeats every 20
// numbers: 3 puts the bar at 24, 23 does too. The callers count down, which moves it to the left.
QByteArray CameraRelay::generatedFrame(int n)
{
    QImage img(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            img.setPixel(x, y, qRgb(40 + x, 60 + y, 160));
    QPainter p(&img);
    p.fillRect(QRect((n * 8) % 160, 0, 12, 120), QColor(240, 220, 60));
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 51);
    return bytes;
}

// Each call schedules one frame and the callback schedules the next with count one lower, so the
// first frame comes after a full period. When the receiver has no client the frame is skipped but
// the count still falls. No link is asked for here.
void CameraRelay::playScriptedCamera(const QString &from, const QString &to, int count, int periodMs)
{
    if (count <= 0)
        return;
    m_scheduler.after(qMax(1, periodMs), m_context, [this, from, to, count, periodMs] {
        if (GameConnection *c = m_findClient(to)) {
            const QByteArray jpeg = generatedFrame(count);
            if (c->sendPicture(PacketWriter(code::kCameraFrame).text(from).i32(int32_t(jpeg.size())).bytes() + jpeg)
                && m_observer)
                m_observer->playedFrame(from, to, CameraObserver::PlayedBy::Relay);
        }
        playScriptedCamera(from, to, count - 1, periodMs);
    });
}

// ---- Table cameras ----

void CameraRelay::tellTable(const QString &nick, bool open)
{
    // m_tablePeers sets this flag; without that callback it stays false and the switch is ignored.
    bool player = false;
    const QStringList peers = m_tablePeers ? m_tablePeers(nick, &player, nullptr) : QStringList();
    if (!player) {
        qCInfoSinirli(lcLocalService) << "Table camera switch from" << nick << "who plays at no table; ignored";
        return;
    }
    if (open) {
        m_openToTable.insert(nick);
    } else {
        m_openToTable.remove(nick);
        // Closing also ends the watches, so after the camera opens again each watcher has to ask
        // anew.
        m_tableWatchers.remove(nick);
    }
    const QByteArray out = PacketWriter(code::kTableCamera).u8(open ? 1 : 0).u8(0).text(nick).bytes();
    for (const QString &p : peers)
        if (GameConnection *c = m_findClient(p))
            c->send(out);
}

void CameraRelay::onTableCamera(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet);
    const uint8_t open = r.u8();
    if (!r.ok())
        return;
    tellTable(from.nick, open == 1);
}

void CameraRelay::switchTableCamera(const QString &nick, bool open) { tellTable(nick, open); }

// The player must be among the watcher's table peers and also be one of those who play there; the
// watcher himself need not play. False means nothing was changed and nobody was told.
bool CameraRelay::watchTableCamera(const QString &watcher, const QString &player, bool on)
{
    QStringList players;
    bool isPlayer = false;
    if (!m_tablePeers || !m_tablePeers(watcher, &isPlayer, &players).contains(player) || !players.contains(player))
        return false;
    // Only starting needs an open camera; a stop is taken after it has closed too.
    if (on && !m_openToTable.contains(player))
        return false;
    if (on) {
        m_tableWatchers[player].insert(watcher);
    } else if (auto it = m_tableWatchers.find(player); it != m_tableWatchers.end()) {
        it->remove(watcher);
        // Empty sets are erased, so an entry in m_tableWatchers means that somebody watches.
        if (it->isEmpty())
            m_tableWatchers.erase(it);
    }
    // A player without a client is not told, yet the result is still true; onTableCameraWatch
    // relies on that to play his camera itself.
    if (GameConnection *c = m_findClient(player))
        c->send(PacketWriter(on ? code::kTableCameraWatch : code::kTableCameraStop).u8(1).text(watcher).bytes());
    return true;
}

void CameraRelay::onTableCameraWatch(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet);
    r.u8();
    r.u8(); // the player's seat: the nick names him
    const QString player = r.text();
    if (!r.ok())
        return;
    // Asking for one's own camera is answered with a refusal.
    const bool accepted = player != from.nick && watchTableCamera(from.nick, player, true);
    from.send(PacketWriter(code::kTableCameraAccepted).u8(accepted ? 1 : 0).text(player).bytes());
    if (accepted && !m_findClient(player))
        streamScripted(player, from.nick, kScriptedMaxFrames);
}

void CameraRelay::onTableCameraStop(GameConnection &from, const QByteArray &packet)
{
    PacketReader r(packet);
    r.u8();
    const QString player = r.text();
    if (!r.ok())
        return;
    watchTableCamera(from.nick, player, false);
}

// The conditions are checked when the timer fires, not when it is set, so a closed camera, a
// stopped watch or a watcher who has gone ends the chain at the next frame. Otherwise it ends when
// left reaches 0.
void CameraRelay::streamScripted(const QString &from, const QString &to, int left)
{
    m_scheduler.after(kScriptedPeriodMs, m_context, [this, from, to, left] {
        GameConnection *c = m_findClient(to);
        if (!c || left <= 0 || !m_openToTable.contains(from) || !m_tableWatchers.value(from).contains(to))
            return;
        const QByteArray jpeg = generatedFrame(left);
        if (c->sendPicture(PacketWriter(code::kCameraFrame).text(from).i32(int32_t(jpeg.size())).bytes() + jpeg)
            && m_observer)
            m_observer->playedFrame(from, to, CameraObserver::PlayedBy::Relay);
        streamScripted(from, to, left - 1);
    });
}

// Clears the nick in both roles: first his own camera with its watchers, then his watches of other
// players' cameras.
void CameraRelay::leftTable(const QString &nick)
{
    m_openToTable.remove(nick);
    m_tableWatchers.remove(nick);
    for (auto it = m_tableWatchers.begin(); it != m_tableWatchers.end();) {
        it->remove(nick);
        it = it->isEmpty() ? m_tableWatchers.erase(it) : std::next(it);
    }
}

} // namespace localsvc
