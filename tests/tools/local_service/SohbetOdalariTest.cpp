// The local service's chat rooms: the room records and the offers, cuts and camera switches as
// bytes written out by hand, and what the service makes of a client's chat packets (offers to a
// scripted user answered after a while, the camera link kept until a cut, photos sent on and not
// kept, bad packets dropped).

#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceOptions.h"

#include <QObject>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace localsvc;

namespace {

QByteArray odaHex(const char *h) { return QByteArray::fromHex(h); }

TEST(SohbetOdalari, RecordsInTheChatRoomsForm)
{
    RoomUser u;
    u.nick = QStringLiteral("ALI");
    u.opNo = 0;
    u.localIp = QStringLiteral("L");
    u.computer = QStringLiteral("PC");
    u.ip = QStringLiteral("I");
    u.gender = 1;
    u.age = 25;
    u.city = QStringLiteral("Van");
    u.flags = 0x03; // sound and camera
    u.paid = 2;
    u.photos = 1;
    // 0x59: nick, operator, local address, computer, address, gender, age, city, state, sound,
    // camera, profile, no-private, paid, photos.
    EXPECT_EQ(chatPersonPacket(0x59, u), odaHex("59" "03414c49" "00" "014c" "025043" "0149" "01" "19" "0356616e"
                                              "00" "01" "01" "00" "00" "02" "01"));
    u.flags = 0x10;
    u.photos = 0;
    EXPECT_EQ(chatPersonPacket(0x61, u), odaHex("61" "03414c49" "00" "014c" "025043" "0149" "01" "19" "0356616e"
                                              "00" "00" "00" "00" "01" "02" "00"));
    // 0xEE in the chat game: nick, then the captions behind a 4-byte length.
    EXPECT_EQ(chatLoginAcceptedPacket(QStringLiteral("ALI"), {QStringLiteral("A (1)"), QStringLiteral("B,C")}),
              odaHex("ee" "03414c49" "09000000" "4120283129" "2c" "422043"));
    // 0x56: gender, age, city, paid, profile flag, address.
    EXPECT_EQ(chatOwnProfilePacket(u), odaHex("56" "01" "19" "0356616e" "02" "00" "0149"));
    // 0xE1: kind, an unused byte, nick.
    EXPECT_EQ(chatUserLeftPacket(QStringLiteral("ALI")), odaHex("e1" "00" "00" "03414c49"));
    EXPECT_EQ(chatUserLeftPacket(QStringLiteral("ALI"), true), odaHex("e1" "01" "00" "03414c49"));
}

TEST(SohbetOdalari, OffersCutsAndSwitchesAsTheClientGetsThem)
{
    // The extended code, the chat game's byte 1, the sub-code.
    EXPECT_EQ(chatLinkCutPacket(QStringLiteral("ALI")), odaHex("00" "01" "05" "03414c49"));
    EXPECT_EQ(chatCameraSwitchPacket(QStringLiteral("ALI"), true), odaHex("00" "01" "06" "03414c49" "01"));
    EXPECT_EQ(chatCameraSwitchPacket(QStringLiteral("ALI"), false), odaHex("00" "01" "06" "03414c49" "00"));
    // Offer: kind, answer, nick; a photo offer carries the picture's length and bytes.
    EXPECT_EQ(chatOfferPacket(1, 3, QStringLiteral("ALI")), odaHex("00" "01" "07" "01" "03" "03414c49"));
    EXPECT_EQ(chatOfferPacket(1, 1, QStringLiteral("ALI")), odaHex("00" "01" "07" "01" "01" "03414c49"));
    const QByteArray foto = odaHex("ffd8ffd9");
    EXPECT_EQ(chatOfferPacket(3, 3, QStringLiteral("ALI"), &foto),
              odaHex("00" "01" "07" "03" "03" "03414c49" "04000000" "ffd8ffd9"));
    EXPECT_EQ(chatOfferPacket(3, 3, QStringLiteral("ALI")), odaHex("00" "01" "07" "03" "03" "03414c49" "00000000"));
    EXPECT_EQ(chatOfferPacket(3, 1, QStringLiteral("ALI"), &foto), odaHex("00" "01" "07" "03" "01" "03414c49"));
    // Photo acceptance: the flag, then the nick.
    EXPECT_EQ(chatPhotoPermissionPacket(QStringLiteral("ALI"), true), odaHex("00" "01" "08" "01" "03414c49"));
    EXPECT_EQ(chatPhotoPermissionPacket(QStringLiteral("ALI"), false), odaHex("00" "01" "08" "00" "03414c49"));
}

class SohbetTeklifleri : public ::testing::Test
{
protected:
    SohbetTeklifleri()
        : baglanti(new QTcpSocket, 1, satirlar),
          teklifler([this](const QString &n) { return n == QStringLiteral("DENEME") ? istemci : nullptr; },
                    [](const QString &n) { return n == QStringLiteral("BOT"); }, saat, &baglam, 300,
                    ServiceOptions{}.guestSendersKept)
    {
        baglanti.nick = QStringLiteral("DENEME");
        teklifler.setObserver(kayit);
    }
    void gonder(const char *h) { teklifler.onPacket(baglanti, odaHex(h)); }

    ManualScheduler saat;
    QObject baglam;
    ClientLineLimits satirlar{saat};
    GameConnection baglanti;
    GameConnection *istemci = nullptr; // DENEME's client while he is there
    ChatOffers teklifler;
    // What the chat offers relayed and keep nothing of.
    std::shared_ptr<KameraKaydi> kayit = std::make_shared<KameraKaydi>();
};

TEST_F(SohbetTeklifleri, ACameraLinkComesOfAnOfferAndItsAcceptanceAndLastsUntilTheCut)
{
    // Camera offer (1, 3) to BOT.
    gonder("00" "01" "07" "01" "03" "03424f54");
    EXPECT_EQ(kayit->seen(), QStringList{QStringLiteral("offer 1 3 DENEME>BOT")});
    EXPECT_FALSE(teklifler.linked(QStringLiteral("DENEME"), QStringLiteral("BOT")));
    // The client has gone by the time he answers: nothing is linked.
    saat.advance(300);
    EXPECT_FALSE(teklifler.linked(QStringLiteral("DENEME"), QStringLiteral("BOT")));
    // A "yes" (1, 1) to an offer BOT never made links nobody.
    gonder("00" "01" "07" "01" "01" "03424f54");
    EXPECT_FALSE(teklifler.linked(QStringLiteral("BOT"), QStringLiteral("DENEME")));
    EXPECT_EQ(teklifler.dropped(), 1);
    // BOT offers his camera and the user accepts: linked both ways round, until the user's cut.
    istemci = &baglanti;
    ASSERT_TRUE(teklifler.scriptedOffers(QStringLiteral("BOT"), QStringLiteral("DENEME"), chatoffer::kCamera));
    EXPECT_TRUE(teklifler.offered(QStringLiteral("BOT"), QStringLiteral("DENEME")));
    gonder("00" "01" "07" "01" "01" "03424f54");
    EXPECT_TRUE(teklifler.linked(QStringLiteral("BOT"), QStringLiteral("DENEME")));
    EXPECT_FALSE(teklifler.offered(QStringLiteral("BOT"), QStringLiteral("DENEME")));
    gonder("00" "01" "06" "03424f54" "01");
    gonder("00" "01" "05" "03424f54");
    EXPECT_FALSE(teklifler.linked(QStringLiteral("DENEME"), QStringLiteral("BOT")));
    EXPECT_EQ(kayit->seen().mid(1), (QStringList{QStringLiteral("offer 1 3 BOT>DENEME"),
                                                    QStringLiteral("offer 1 1 DENEME>BOT"),
                                                    QStringLiteral("switch 1 DENEME>BOT"),
                                                    QStringLiteral("cut DENEME>BOT")}));
    EXPECT_EQ(teklifler.dropped(), 1);
}

TEST_F(SohbetTeklifleri, PhotoAcceptanceGoesToTheRoomAndIntoHisRecord)
{
    QList<QByteArray> odaya;
    teklifler.setToRoomOf([&](GameConnection &, const QByteArray &p) { odaya << p; });
    baglanti.user.photos = 1;
    gonder("00" "01" "08" "00");
    EXPECT_EQ(baglanti.user.photos, 0);
    EXPECT_EQ(odaya, QList<QByteArray>{odaHex("00" "01" "08" "00" "0644454e454d45")});
    gonder("00" "01" "08");
    EXPECT_EQ(teklifler.dropped(), 1);
    EXPECT_EQ(odaya.size(), 1);
}

// A photo goes on to its target; the chat offers keep nothing of it.
TEST_F(SohbetTeklifleri, APhotoGoesOnToItsTargetAndIsNotKept)
{
    gonder("00" "01" "07" "03" "03" "03424f54" "04000000" "ffd8ffd9");
    EXPECT_EQ(kayit->photosTo(QStringLiteral("BOT")), 1);
    EXPECT_EQ(kayit->lastPhotoTo(QStringLiteral("BOT")), odaHex("ffd8ffd9"));
    EXPECT_EQ(teklifler.keptEntries(), 0);
}

TEST_F(SohbetTeklifleri, BadPacketsAreDropped)
{
    const char *kotuler[] = {
        "00" "01" "07" "01" "03",                            // no nick
        "00" "01" "07" "09" "03" "03424f54",                 // an unknown kind
        "00" "01" "07" "01" "07" "03424f54",                 // an unknown answer
        "00" "01" "07" "03" "03" "03424f54" "10000000" "ff", // a photo longer than the packet
        "00" "01" "07" "03" "03" "03424f54" "00000000",      // an empty photo
        "00" "01" "07" "03" "03" "03424f54" "ffffffff",      // a negative length
        "00" "01" "07" "03" "03" "03424f54" "01000400" "ff", // beyond the limit
        "00" "01" "05",                                      // a cut without a nick
        "00" "01" "05" "00",                                 // a cut with an empty nick
        "00" "01" "06" "03424f54",                           // a switch without its byte
        "00" "01" "08",                                      // photo acceptance without its byte
        "00" "01",                                           // no sub-code
    };
    for (const char *k : kotuler)
        gonder(k);
    EXPECT_EQ(teklifler.dropped(), int(std::size(kotuler)));
    EXPECT_TRUE(kayit->seen().isEmpty());
    EXPECT_EQ(kayit->photosTo(QStringLiteral("BOT")), 0);
    saat.advance(1000);
    EXPECT_FALSE(teklifler.linked(QStringLiteral("DENEME"), QStringLiteral("BOT")));
}

} // namespace
