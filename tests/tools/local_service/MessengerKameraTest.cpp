// The local service's messenger camera links, driven by raw clients over loopback with every
// packet written out by hand: presence, offer, answer, switch and cut relayed between two
// accounts, frames relayed only along a link and acknowledged with 83, a scripted contact that
// answers an offer and streams generated frames until the cut, and a table of bad packets that
// are dropped without an acknowledgement while the connection stays. Beside a member: an answer
// to no offer reaches nobody and links nobody, a link ends the offer that crossed the accepted
// one, one sender's frames come at his rate, and a chat line to a member who does not take her
// frames waits behind no camera backlog.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"

#include "tools/local_service/Accounts.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/FrameGate.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace localsvc;
using namespace hammessenger;

namespace {

constexpr int kKameraCap = kHamCap;

class MessengerKamerasi : public HamMessengerServisi
{
protected:
    // Lets the service's socket events run.
    void isle(int ms = 50) { QTest::qWait(ms); }
};

} // namespace

TEST_F(MessengerKamerasi, TwoAccountsLinkAndFramesTravelOnlyAlongTheLink)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));

    // Presence: 78 and one byte, told to the friends as 78, nick, byte.
    deneme.gonder(b({78, 1}));
    ASSERT_TRUE(ayse.bekleTam(b({78}) + nick("DENEME") + b({1})));

    // A frame before any link: acknowledged, delivered to nobody.
    const QByteArray jpg("\xFF\xD8\xFF\xE0-not-really-a-jpeg", 20);
    deneme.gonder(b({84, 1}) + nick("AYSE") + i32(jpg.size()) + jpg);
    ASSERT_TRUE(deneme.bekleTam(b({83})));
    EXPECT_EQ(kayit->cameraFramesTo(QStringLiteral("AYSE")), 0);

    // Offer, acceptance: relayed with the sender's nick.
    deneme.gonder(b({79}) + nick("ayse"));
    ASSERT_TRUE(ayse.bekleTam(b({79}) + nick("DENEME")));
    ayse.gonder(b({80}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("AYSE") + b({1})));
    EXPECT_TRUE(servis->cameraLinked(QStringLiteral("DENEME"), QStringLiteral("AYSE")));

    // A frame to two watchers, one of them not linked: only AYSE gets it, as nick, length, JPEG.
    deneme.gonder(b({84, 2}) + nick("AYSE") + nick("MEHMET") + i32(jpg.size()) + jpg);
    ASSERT_TRUE(ayse.bekleTam(b({84}) + nick("DENEME") + i32(jpg.size()) + jpg));
    ASSERT_TRUE(deneme.bekleTam(b({83})));
    EXPECT_EQ(kayit->cameraFramesFrom(QStringLiteral("DENEME")), 2);
    EXPECT_EQ(kayit->cameraFramesTo(QStringLiteral("AYSE")), 1);
    EXPECT_EQ(kayit->lastCameraFrameFrom(QStringLiteral("DENEME")), jpg);

    // Switch and cut.
    deneme.gonder(b({81}) + nick("AYSE") + b({0}));
    ASSERT_TRUE(ayse.bekleTam(b({81}) + nick("DENEME") + b({0})));
    ayse.gonder(b({82}) + nick("DENEME"));
    ASSERT_TRUE(deneme.bekleTam(b({82}) + nick("AYSE")));
    EXPECT_FALSE(servis->cameraLinked(QStringLiteral("DENEME"), QStringLiteral("AYSE")));
    deneme.gonder(b({84, 1}) + nick("AYSE") + i32(jpg.size()) + jpg);
    ASSERT_TRUE(deneme.bekleTam(b({83})));
    EXPECT_EQ(kayit->cameraFramesTo(QStringLiteral("AYSE")), 1);
    EXPECT_EQ(kayit->cameraLog(QStringLiteral("DENEME")),
              (QStringList{"presence 1", "offer AYSE", "switch AYSE 0"}));
    EXPECT_EQ(kayit->cameraLog(QStringLiteral("AYSE")), (QStringList{"answer DENEME 1", "cut DENEME"}));
}

TEST_F(MessengerKamerasi, ScriptedContactAnswersAndStreamsUntilTheCut)
{
    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    deneme.gonder(b({79}) + nick("ZEYNEP"));
    isle();
    zaman.advance(300);
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("ZEYNEP") + b({1})));
    for (int i = 0; i < 3; ++i)
        zaman.advance(MessengerService::kScriptedCameraMs);
    int kare = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (kare = deneme.say(84)) == 3; }, kKameraCap));
    // Each one: 84, the contact's nick, a 4-byte length and that many JPEG bytes.
    const QByteArray &son = deneme.gelen.back();
    ASSERT_GT(son.size(), 14);
    EXPECT_EQ(son.left(8), b({84}) + nick("ZEYNEP"));
    const int32_t n = int32_t(uint8_t(son[8]) | uint8_t(son[9]) << 8 | uint8_t(son[10]) << 16 | uint32_t(uint8_t(son[11])) << 24);
    EXPECT_EQ(n, son.size() - 12);
    EXPECT_EQ(son.mid(12, 2), QByteArray("\xFF\xD8", 2));

    // The cut ends the stream.
    deneme.gonder(b({82}) + nick("ZEYNEP"));
    isle();
    zaman.advance(10 * MessengerService::kScriptedCameraMs);
    isle();
    EXPECT_EQ(deneme.say(84), 3);

    // A contact's own offer and the account's acceptance also start his stream.
    servis->cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"));
    ASSERT_TRUE(deneme.bekleTam(b({79}) + nick("ZEYNEP")));
    deneme.gonder(b({80}) + nick("ZEYNEP") + b({1}));
    isle();
    zaman.advance(MessengerService::kScriptedCameraMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deneme.say(84) == 4; }, kKameraCap));
    servis->cameraCutFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"));
    ASSERT_TRUE(deneme.bekleTam(b({82}) + nick("ZEYNEP")));
    zaman.advance(5 * MessengerService::kScriptedCameraMs);
    isle();
    EXPECT_EQ(deneme.say(84), 4);

    // Told to refuse, the contact answers 0 and nothing streams.
    servis->setScriptedCameraAnswer(0, 200);
    deneme.gonder(b({79}) + nick("ZEYNEP"));
    isle();
    zaman.advance(200);
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("ZEYNEP") + b({0})));
    zaman.advance(5 * MessengerService::kScriptedCameraMs);
    isle();
    EXPECT_EQ(deneme.say(84), 4);
}

TEST_F(MessengerKamerasi, BadCameraPacketsAreDroppedAndTheConnectionStays)
{
    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    const QByteArray jpg(16, 'j');
    const struct
    {
        const char *ad;
        QByteArray yuk;
    } vakalar[] = {
        {"no watchers", b({84, 0}) + i32(jpg.size()) + jpg},
        {"zero length", b({84, 1}) + nick("AYSE") + i32(0)},
        {"negative length", b({84, 1}) + nick("AYSE") + i32(-5) + jpg},
        {"length past the end", b({84, 1}) + nick("AYSE") + i32(jpg.size() + 1) + jpg},
        {"length short of the end", b({84, 1}) + nick("AYSE") + i32(jpg.size() - 1) + jpg},
        {"over the frame limit", b({84, 1}) + nick("AYSE") + i32(60001) + QByteArray(60001, 'x')},
        {"count past the nicks", b({84, 3}) + nick("AYSE")},
        {"nick cut short", b({79, 9}) + QByteArray("AY")},
        {"answer without its byte", b({80}) + nick("AYSE")},
        {"own nick", b({82}) + nick("DENEME")},
        {"presence without its byte", b({78})},
    };
    int dusen = 0;
    for (const auto &v : vakalar) {
        deneme.gonder(v.yuk);
        ++dusen;
        ASSERT_TRUE(QTest::qWaitFor([&] { return servis->cameraDropped() == dusen; }, kKameraCap)) << v.ad;
    }
    EXPECT_EQ(deneme.say(83), 0);
    EXPECT_EQ(kayit->cameraFramesFrom(QStringLiteral("DENEME")), 0);
    // Still connected: the line check is answered.
    deneme.gonder(b({85}));
    ASSERT_TRUE(deneme.bekleTam(b({85})));
}

// DENEME answers "yes" to a camera offer AYSE never made: she hears nothing of it, no link comes
// of it, and his frames go nowhere. Her own offer to MEHMET and his acceptance link them; his
// answer takes her offer (a second answer reaches nobody), and an offer answered after it lapsed
// links nobody.
TEST_F(MessengerKamerasi, AnAnswerToNoOfferReachesNobodyAndLinksNobody)
{
    HamIstemci deneme, ayse, mehmet;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 1));
    const QByteArray jpg(3000, 'j');
    deneme.gonder(b({80}) + nick("AYSE") + b({1}));
    deneme.gonder(b({84, 1}) + nick("AYSE") + i32(jpg.size()) + jpg);
    ASSERT_TRUE(deneme.bekleTam(b({83})));
    EXPECT_FALSE(servis->cameraLinked(QStringLiteral("DENEME"), QStringLiteral("AYSE")));
    EXPECT_EQ(kayit->cameraFramesTo(QStringLiteral("AYSE")), 0);

    ayse.gonder(b({79}) + nick("MEHMET"));
    ASSERT_TRUE(mehmet.bekleTam(b({79}) + nick("AYSE")));
    EXPECT_TRUE(servis->cameraOffered(QStringLiteral("AYSE"), QStringLiteral("MEHMET")));
    mehmet.gonder(b({80}) + nick("AYSE") + b({1}));
    ASSERT_TRUE(ayse.bekleTam(b({80}) + nick("MEHMET") + b({1})));
    EXPECT_TRUE(servis->cameraLinked(QStringLiteral("AYSE"), QStringLiteral("MEHMET")));
    // Up to here AYSE got MEHMET's answer and nothing of DENEME's.
    for (const QByteArray &p : ayse.gelen)
        EXPECT_FALSE(p.startsWith(b({80}) + nick("DENEME")) || p.startsWith(b({84}) + nick("DENEME")));
    // A second answer of his answers nothing: she is not told her offer was refused.
    mehmet.gonder(b({80}) + nick("AYSE") + b({0}));
    mehmet.gonder(b({85}));
    ASSERT_TRUE(mehmet.bekleTam(b({85})));
    ayse.gonder(b({85}));
    ASSERT_TRUE(ayse.bekleTam(b({85})));
    EXPECT_FALSE(ayse.bekle([](const QByteArray &p) { return p.startsWith(b({80}) + nick("MEHMET") + b({0})); }, 0));
    EXPECT_TRUE(servis->cameraLinked(QStringLiteral("AYSE"), QStringLiteral("MEHMET")));

    // An offer answered after it lapsed.
    ayse.gonder(b({79}) + nick("DENEME"));
    ASSERT_TRUE(deneme.bekleTam(b({79}) + nick("AYSE")));
    zaman.advance(MessengerService::kCameraOfferLifeMs);
    deneme.gonder(b({80}) + nick("AYSE") + b({1}));
    deneme.gonder(b({85}));
    ASSERT_TRUE(deneme.bekleTam(b({85})));
    EXPECT_FALSE(servis->cameraLinked(QStringLiteral("DENEME"), QStringLiteral("AYSE")));
    EXPECT_EQ(kayit->cameraLog(QStringLiteral("DENEME")), (QStringList{"answer AYSE 1", "answer AYSE 1"}));
}

// DENEME and AYSE offer each other their camera at the same moment and AYSE accepts his: the
// link answers her own offer too, as accepted by him (her client's wait for it ends), and no
// offer between them waits any more, so a later answer of his to it links or tells nothing. A
// refusal of a crossing offer leaves hers waiting for his answer.
TEST_F(MessengerKamerasi, ALinkEndsTheOfferThatCrossedTheAcceptedOne)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    const QString D = QStringLiteral("DENEME"), A = QStringLiteral("AYSE");
    const auto capraz = [&] {
        deneme.gonder(b({79}) + nick("AYSE"));
        ayse.gonder(b({79}) + nick("DENEME"));
        ASSERT_TRUE(ayse.bekleTam(b({79}) + nick("DENEME")));
        ASSERT_TRUE(deneme.bekleTam(b({79}) + nick("AYSE")));
        ASSERT_TRUE(servis->cameraOffered(D, A) && servis->cameraOffered(A, D));
    };

    // She refuses his: hers still waits, and he is told of the refusal only.
    ASSERT_NO_FATAL_FAILURE(capraz());
    ayse.gonder(b({80}) + nick("DENEME") + b({0}));
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("AYSE") + b({0})));
    EXPECT_TRUE(servis->cameraOffered(A, D));
    EXPECT_FALSE(servis->cameraOffered(D, A));
    deneme.gonder(b({80}) + nick("AYSE") + b({0}));
    ASSERT_TRUE(ayse.bekleTam(b({80}) + nick("DENEME") + b({0})));

    // Both again, and she accepts his: each is told the other accepted; nothing waits.
    ASSERT_NO_FATAL_FAILURE(capraz());
    ayse.gonder(b({80}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("AYSE") + b({1})));
    ASSERT_TRUE(ayse.bekleTam(b({80}) + nick("DENEME") + b({1})));
    EXPECT_TRUE(servis->cameraLinked(D, A));
    EXPECT_FALSE(servis->cameraOffered(A, D));
    EXPECT_FALSE(servis->cameraOffered(D, A));
    // His late answer to her offer reaches nobody.
    deneme.gonder(b({80}) + nick("AYSE") + b({0}));
    deneme.gonder(b({85}));
    ASSERT_TRUE(deneme.bekleTam(b({85})));
    ayse.gonder(b({85}));
    ASSERT_TRUE(ayse.bekleTam(b({85})));
    EXPECT_FALSE(ayse.bekle([](const QByteArray &p) { return p.startsWith(b({80}) + nick("DENEME") + b({0})); }, 0));
    EXPECT_TRUE(servis->cameraLinked(D, A));
}

namespace {

// DENEME offers his camera to AYSE and she accepts.
void bagla(HamIstemci &deneme, HamIstemci &ayse)
{
    deneme.gonder(b({79}) + nick("AYSE"));
    ASSERT_TRUE(ayse.bekleTam(b({79}) + nick("DENEME")));
    ayse.gonder(b({80}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("AYSE") + b({1})));
}

} // namespace

// Over a link DENEME sends AYSE 200 frames at once: each is acknowledged, and she gets as many
// as the game servers relay of one sender in a window (they all used to reach her). The next
// window's frame reaches her too.
TEST_F(MessengerKamerasi, FramesOfOneSenderComeAtTheGameServersRate)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    ASSERT_NO_FATAL_FAILURE(bagla(deneme, ayse));
    const QByteArray jpg(500, 'j');
    const QByteArray kare = b({84, 1}) + nick("AYSE") + i32(jpg.size()) + jpg;
    for (int n = 0; n < 200; ++n)
        deneme.gonder(kare);
    deneme.gonder(b({85}));
    ASSERT_TRUE(deneme.bekleTam(b({85})));
    EXPECT_EQ(deneme.say(83), 200);
    ayse.gonder(b({85}));
    ASSERT_TRUE(ayse.bekleTam(b({85})));
    EXPECT_EQ(ayse.say(84), CameraRelay::kFramesPerWindow);
    zaman.advance(CameraRelay::kFrameWindowMs);
    deneme.gonder(kare);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ayse.say(84) == CameraRelay::kFramesPerWindow + 1; }, kKameraCap));
}

// Over a link DENEME sends AYSE 100 frames of 50 000 bytes while she takes nothing, then a chat
// line. When she reads, at most a picture's room and the frames on their way are ahead of the
// line: on her line of 100 kB/s it comes within seconds (2 MB and more of frames used to be
// ahead of it, nearly a minute there).
TEST_F(MessengerKamerasi, AChatLineNeverWaitsBehindACameraBacklog)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    ASSERT_NO_FATAL_FAILURE(bagla(deneme, ayse));
    // She takes nothing: her socket holds a little, her system a little more.
    ayse.soket().setReadBufferSize(4096);
    ayse.soket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
    const QByteArray jpg(50000, 'j');
    for (int n = 0; n < 100; ++n)
        deneme.gonder(b({84, 1}) + nick("AYSE") + i32(jpg.size()) + jpg);
    deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("selam"));
    deneme.gonder(b({85}));
    ASSERT_TRUE(deneme.bekleTam(b({85})));
    EXPECT_EQ(deneme.say(83), 100);
    ayse.soket().setReadBufferSize(0);
    qint64 onunde = 0;
    ASSERT_TRUE(ayse.bekle([&](const QByteArray &p) {
        if (p.startsWith(b({73, 0}) + nick("DENEME")))
            return true;
        onunde += p.size();
        return false;
    }));
    EXPECT_LE(onunde, FrameGate::kRoomBytes + 2 * jpg.size() + 256 * 1024) << "bytes ahead of the line";
    EXPECT_GE(kayit->cameraFramesTo(QStringLiteral("AYSE")), 1);
}
