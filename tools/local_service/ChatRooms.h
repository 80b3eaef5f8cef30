#pragma once

// The chat rooms of the local service: the room records in the chat game's form (own profile,
// nick list entry, arrival and departure) and the chat family of the extended packets between
// users: offers (private chat, camera and sound, photo) and their answers, the camera link's
// cut, the camera switch notice and the photo acceptance (told to the room). Between two clients the service relays them with the
// sender's nick in place of the target's; a scripted user answers an offer himself after a
// while (as set), and once a camera link with him is up he plays his camera to the client from
// generated pictures until the link is cut. A camera link exists only when one side offered
// (kind 1, answer 3) and the other accepted (kind 1, answer 1): an answer to no offer of the
// nick it names, or to one older than kOfferLifeMs, is dropped and reaches nobody; an offer is
// answered once. Every packet is bounded: a nick of at most 255
// bytes, a photo of at most kMaxPhotoBytes that the packet really holds; anything else is
// dropped and logged. A sender's photos past kPhotosPerWindow, or towards somebody who has not
// taken what he was sent, are not relayed: the sender hears that his photo timed out; his camera
// and private-chat offers past kOffersPerWindow likewise (both rates kept by his nick, guests'
// apart from members', so no number of guests keeps a member from his). A nick
// holds at most kLinksPerNick camera links and kOffersPerNick open camera offers, and his links
// and offers end when he goes. Of the steps, photos and scripted frames it relays it keeps
// nothing (the tests watch them through a CameraObserver). Lives on the service's thread, owned
// by its game server.

#include "tools/local_service/CameraObserver.h"
#include "tools/local_service/CameraOffers.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/RoomPackets.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace localsvc {

class GameConnection;
class Scheduler;

namespace code {
inline constexpr uint8_t kChatFamily = 0x01;     // the chat game's byte behind the extended code
inline constexpr uint8_t kChatOnlineState = 0x04; // state byte; the room hears it with the nick
inline constexpr uint8_t kChatLinkCut = 0x05;    // nick
inline constexpr uint8_t kChatCameraSwitch = 0x06; // nick, 1 on / 0 off
inline constexpr uint8_t kChatOffer = 0x07;      // kind, answer, nick [, photo length and bytes]
inline constexpr uint8_t kChatPhotoPermission = 0x08;
} // namespace code

// Offer kinds and answers as they travel.
namespace chatoffer {
inline constexpr uint8_t kCamera = 1;
inline constexpr uint8_t kPrivateChat = 2;
inline constexpr uint8_t kPhoto = 3;
inline constexpr uint8_t kNo = 0;
inline constexpr uint8_t kYes = 1;
inline constexpr uint8_t kTimedOut = 2;
inline constexpr uint8_t kOffer = 3;
} // namespace chatoffer

// 0xEE in the chat game: the nick, then the room captions separated by commas behind a 4-byte
// length.
QByteArray chatLoginAcceptedPacket(const QString &nick, const QStringList &rooms);
// 0xA9 in the chat game: operator level, paid kind, the captions behind a 4-byte length.
QByteArray chatRightsAndRoomListPacket(uint8_t opNo, uint8_t paid, const QStringList &rooms);
// 0x56 in a chat room: gender, age, city, paid kind, profile flag, address.
QByteArray chatOwnProfilePacket(const RoomUser &u);
// The chat room's user record behind a code (0x59 in the list, 0x61 on arrival): nick, operator
// number, local address, computer, address, gender, age, city, state, sound, camera, profile
// flag, no-private flag, paid kind, photo acceptance.
QByteArray chatPersonPacket(uint8_t code, const RoomUser &u);
// 0xE1 in a chat room: kind (1 thrown out), an unused byte, nick.
QByteArray chatUserLeftPacket(const QString &nick, bool thrownOut = false);
// The chat family's packets as a client receives them.
QByteArray chatLinkCutPacket(const QString &from);
QByteArray chatCameraSwitchPacket(const QString &from, bool on);
QByteArray chatOfferPacket(uint8_t kind, uint8_t answer, const QString &from, const QByteArray *photo = nullptr);
QByteArray chatPhotoPermissionPacket(const QString &from, bool on);

class ChatOffers
{
public:
    static constexpr int kMaxPhotoBytes = 256 * 1024;
    static constexpr int kScriptedPeriodMs = 100;
    static constexpr int kScriptedMaxFrames = 3000;

    using FindClient = std::function<GameConnection *(const QString &nick)>;
    using IsScripted = std::function<bool(const QString &nick)>;

    // guestSendersKept: guests whose photo and offer rates are kept at once (WindowsBySender).
    ChatOffers(FindClient findClient, IsScripted isScripted, Scheduler &scheduler, QObject *context, int replyMs,
               qsizetype guestSendersKept);
    // Where a user's photo acceptance goes: everybody in his room but him.
    using ToRoomOf = std::function<void(GameConnection &from, const QByteArray &payload)>;
    void setToRoomOf(ToRoomOf f) { m_toRoomOf = std::move(f); }

    // A chat-family packet from a client (the whole payload, the extended code first).
    void onPacket(GameConnection &from, const QByteArray &packet);
    // A client went: his camera links and offers end (scripted users' cameras towards him stop);
    // his rates stay with his nick.
    void clientLeft(const QString &nick);

    // What a scripted user answers to an offer of a kind (kYes unless set; kTimedOut: he lets
    // it run out, and the service answers so).
    void setScriptedAnswer(uint8_t kind, uint8_t answer) { m_answers[kind] = answer; }
    // A scripted user acts towards a client (tests and the command line): he offers, sends a
    // photo, switches his camera, cuts the link. False when the client is not there.
    bool scriptedOffers(const QString &from, const QString &to, uint8_t kind);
    bool scriptedSendsPhoto(const QString &from, const QString &to, const QByteArray &jpeg);
    bool scriptedSwitchesCamera(const QString &from, const QString &to, bool on);
    bool scriptedCuts(const QString &from, const QString &to);

    // A camera link is up between two nicks (either order).
    bool linked(const QString &a, const QString &b) const { return m_links.contains(key(a, b)); }
    // An offer of his camera from one nick to another waits for its answer.
    bool offered(const QString &from, const QString &to) const;
    int dropped() const { return m_dropped; }
    // The watcher told of the steps, photos and scripted frames that went on (none unless one is
    // set).
    void setObserver(std::shared_ptr<CameraObserver> observer) { m_observer = std::move(observer); }

    // Camera links: at most kLinksPerNick for one nick; as every link has a client on one side
    // at least, and a client's links end when he goes, there are never more than kLinksKept.
    static constexpr qsizetype kLinksPerNick = 16;
    static constexpr qsizetype kLinksKept = 256 * kLinksPerNick;
    // Camera offers waiting for their answer: at most kOffersPerNick from one nick (a newer one
    // takes the oldest one's place), each for kOfferLifeMs (the answer comes long before).
    static constexpr qsizetype kOffersPerNick = 16;
    static constexpr int kOfferLifeMs = 60000;
    // Photos one sender may offer in each window (the room screen lets a person send one to a
    // nick every 50 seconds).
    static constexpr int kPhotosPerWindow = 5;
    static constexpr int kPhotoWindowMs = 10000;
    // Camera and private-chat offers and answers one sender may send in each window, as the
    // messenger relays camera packets; past it the packet is not relayed, and an offer comes
    // back to its sender as timed out.
    static constexpr int kOffersPerWindow = 40;
    static constexpr int kOfferWindowMs = 10000;
    // Entries kept now (links, open camera offers), for the hostile-client tests.
    qsizetype keptEntries() const;

private:
    static QString key(const QString &a, const QString &b) { return a < b ? a + u'\n' + b : b + u'\n' + a; }
    // Tells the watcher of a step that went on.
    void note(const QString &s);
    void scriptedAnswer(const QString &scripted, const QString &client, uint8_t kind);
    void streamScripted(const QString &from, const QString &to, int left);
    // Adds a camera link; false when either side holds kLinksPerNick of them already.
    bool addLink(const QString &a, const QString &b);
    void removeLink(const QString &a, const QString &b);

    FindClient m_findClient;
    IsScripted m_isScripted;
    ToRoomOf m_toRoomOf;
    Scheduler &m_scheduler;
    QObject *m_context;
    int m_replyMs;
    QHash<uint8_t, uint8_t> m_answers;
    QSet<QString> m_links;
    QHash<QString, QSet<QString>> m_linksOf; // both ways: nick -> the nicks he is linked with
    CameraOffers m_offers{kOffersPerNick, kOfferLifeMs};
    // The photo and offer rates are kept by nick, not by connection, so a sender who logs in
    // again goes on with his own; members and guests apart, so fresh guest nicks never take a
    // member's place.
    WindowsBySender m_photoRates;
    WindowsBySender m_offerRates;
    std::shared_ptr<CameraObserver> m_observer; // null: nobody watches
    int m_dropped = 0;
};

} // namespace localsvc
