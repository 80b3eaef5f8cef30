// The local service takes its clients' bytes as untrusted: a bad opening ends that connection,
// a packet whose fields do not fit is dropped, nothing crashes, and the service goes on serving
// the next client. The service runs on its own thread here; the test is a raw client that
// speaks the layouts with the service's codec.

#include "tests/support/LogYakalayici.h"
#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/WireText.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <optional>
#include <random>

using namespace localsvc;

namespace {

constexpr int kSaglamlikCap = 10000;

class SaglamlikIstemcisi
{
public:
    bool baglan(quint16 port)
    {
        s.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!s.waitForConnected(kSaglamlikCap))
            return false;
        s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        k = keyFromText(anahtar);
        return yaz(announcementForKey(anahtar));
    }
    bool yaz(const QByteArray &b)
    {
        s.write(b);
        return s.waitForBytesWritten(kSaglamlikCap);
    }
    bool gonder(const QByteArray &payload) { return yaz(encodeClientFrame(k, no++, payload)); }
    // The next frame of the service (keep-alives skipped); nothing when the connection ends.
    std::optional<QByteArray> al()
    {
        for (;;) {
            while (tampon.size() >= 4) {
                const uint32_t n = uint8_t(tampon[0]) | uint8_t(tampon[1]) << 8 | uint8_t(tampon[2]) << 16
                    | uint32_t(uint8_t(tampon[3])) << 24;
                if (tampon.size() < 4 + qsizetype(n))
                    break;
                const auto yuk = decodeBody(k, tampon.mid(4, n));
                tampon.remove(0, 4 + n);
                if (yuk && yuk->size() == 1 && uint8_t(yuk->at(0)) == code::kKeepAlive)
                    continue;
                return yuk;
            }
            if (s.state() != QAbstractSocket::ConnectedState || !s.waitForReadyRead(kSaglamlikCap))
                return std::nullopt;
            tampon += s.readAll();
        }
    }
    bool kapandi()
    {
        while (s.state() == QAbstractSocket::ConnectedState)
            if (!s.waitForReadyRead(kSaglamlikCap) && s.state() == QAbstractSocket::ConnectedState)
                return false;
            else
                s.readAll();
        return true;
    }
    bool sinaviGec()
    {
        if (!gonder(QByteArray(1, char(code::kConnectionKind))))
            return false;
        const auto c = al();
        if (!c || c->isEmpty() || uint8_t(c->at(0)) != code::kChallenge)
            return false;
        PacketReader r(*c);
        return gonder(PacketWriter(code::kChallengeAnswer).text(challengeAnswer(r.text())).bytes());
    }
    bool misafirGir()
    {
        QByteArray p(1, char(code::kGuestLogin));
        for (int w : {70, 15, 15, 15})
            p += QByteArray(1, '\0') + QByteArray(w, '\0');
        p += QByteArray(2, '\0');
        if (!gonder(p))
            return false;
        for (auto y = al(); y; y = al())
            if (uint8_t(y->at(0)) == code::kLoginAccepted)
                return true;
        return false;
    }

    QTcpSocket s;
    AesKey k{};
    uint16_t no = 0;
    QByteArray tampon;
};

class ServisSaglamligi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ServiceOptions o;
        o.usersPerServer = 6;
        o.keepAliveMs = 0;
        servis = std::make_unique<LocalServiceThread>(o);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        port = servis->endpoints().gameServers.at(0).port;
    }
    // A well-behaved client still gets in.
    void halaHizmetVeriyor()
    {
        SaglamlikIstemcisi i;
        ASSERT_TRUE(i.baglan(port));
        ASSERT_TRUE(i.sinaviGec());
        ASSERT_TRUE(i.misafirGir());
    }

    std::unique_ptr<LocalServiceThread> servis;
    quint16 port = 0;
};

} // namespace

TEST_F(ServisSaglamligi, BadOpeningsEndTheConnection)
{
    struct Durum
    {
        const char *ad;
        std::function<bool(SaglamlikIstemcisi &)> yap;
    };
    const std::vector<Durum> durumlar{
        {"login before the challenge", [](SaglamlikIstemcisi &i) { return i.gonder(QByteArray(1, char(code::kGuestLogin))); }},
        {"wrong challenge answer", [](SaglamlikIstemcisi &i) {
             i.gonder(QByteArray(1, char(code::kConnectionKind)));
             i.al();
             return i.gonder(PacketWriter(code::kChallengeAnswer).text(QStringLiteral("1")).bytes());
         }},
        {"outer length out of range", [](SaglamlikIstemcisi &i) { return i.yaz(QByteArray::fromHex("FFFFFF7F")); }},
        {"body that does not decipher", [](SaglamlikIstemcisi &i) {
             return i.yaz(QByteArray::fromHex("14000000") + QByteArray::fromHex("FF000000") + QByteArray(16, 'x'));
         }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        SaglamlikIstemcisi i;
        ASSERT_TRUE(i.baglan(port));
        ASSERT_TRUE(d.yap(i));
        EXPECT_TRUE(i.kapandi());
    }
    // A raw announcement with a wrong code.
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(s.waitForConnected(kSaglamlikCap));
    s.write(QByteArray(1, '\xEE') + announcementForKey("k").mid(1));
    ASSERT_TRUE(s.waitForBytesWritten(kSaglamlikCap));
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(kSaglamlikCap))
        s.readAll();
    EXPECT_NE(s.state(), QAbstractSocket::ConnectedState);
    halaHizmetVeriyor();
}

// A game connection whose frame's length passes the bound, and a messenger connection whose
// frame is too short to hold a block, are closed, and the service reads nothing more of the
// socket it closed: the log has no complaint of a read of a closed device.
TEST_F(ServisSaglamligi, AConnectionClosedForItsFrameIsNotReadAfterward)
{
    quint16 messenger = 0;
    servis->call([&](LocalService &l) { messenger = l.messenger()->chatPort(); });
    const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    const struct
    {
        const char *ad;
        quint16 port;
        QByteArray yazilan;
    } durumlar[] = {
        {"a game frame past the bound", port, announcementForKey(anahtar) + QByteArray::fromHex("01000100") + QByteArray(64, 'x')},
        {"a messenger frame shorter than a block", messenger,
         QByteArray::fromHex("3A2000") + messengerUnscrambleKey(anahtar) + QByteArray::fromHex("0400") + QByteArray(4, 'x')},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TLogYakalayici log(QStringLiteral("default"));
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), d.port);
        ASSERT_TRUE(s.waitForConnected(kSaglamlikCap));
        s.write(d.yazilan);
        ASSERT_TRUE(s.waitForBytesWritten(kSaglamlikCap));
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(kSaglamlikCap))
            s.readAll();
        ASSERT_NE(s.state(), QAbstractSocket::ConnectedState);
        // The service's thread has finished the turn that closed it.
        servis->call([](LocalService &) {});
        const QStringList okuma = log.icerenler(QStringLiteral("device not open"));
        EXPECT_TRUE(okuma.isEmpty()) << okuma.join(u'\n').toStdString();
    }
    halaHizmetVeriyor();
}

TEST_F(ServisSaglamligi, PacketsThatDoNotFitAreDroppedAndTheServiceGoesOn)
{
    SaglamlikIstemcisi i;
    ASSERT_TRUE(i.baglan(port));
    ASSERT_TRUE(i.sinaviGec());
    // Short forms of every login and account packet: no answer, or the failure answer.
    for (const uint8_t kod : {code::kGuestLogin, code::kRegisteredLogin, code::kUpdateLogin})
        ASSERT_TRUE(i.gonder(QByteArray(1, char(kod)) + QByteArray(20, 'x')));
    ASSERT_TRUE(i.gonder(QByteArray(1, char(code::kSignUp)) + QByteArray(1, '\x30')));
    auto y = i.al();
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ(*y, codeBytePacket(code::kRegistrationResult, 0));
    ASSERT_TRUE(i.misafirGir());
    // After the login: room numbers out of range, texts longer than their packet, random bytes.
    ASSERT_TRUE(i.gonder(QByteArray::fromHex("63C8")));
    ASSERT_TRUE(i.gonder(QByteArray::fromHex("F8FF41")));
    ASSERT_TRUE(i.gonder(QByteArray::fromHex("A7010203FF")));
    ASSERT_TRUE(i.gonder(QByteArray::fromHex("A5")));
    std::mt19937 r(11);
    for (int n = 0; n < 300; ++n) {
        QByteArray p(1 + int(r() % 40), '\0');
        for (char &c : p)
            c = char(r());
        if (uint8_t(p.at(0)) == code::kConnectionKind || uint8_t(p.at(0)) == code::kChallengeAnswer)
            continue;
        ASSERT_TRUE(i.gonder(p));
    }
    // The connection still answers: the other-rooms list comes back.
    ASSERT_TRUE(i.gonder(QByteArray(1, char(code::kOtherRooms))));
    bool geldi = false;
    for (auto z = i.al(); z && !geldi; z = geldi ? std::nullopt : i.al())
        geldi = uint8_t(z->at(0)) == code::kOtherRooms;
    EXPECT_TRUE(geldi);
    halaHizmetVeriyor();
}

namespace {

// The service on its own thread with a hand-moved clock, for the hostile clients below: the
// clock moves only through ileri().
class ServisSaldirisi : public ServisSaglamligi
{
protected:
    void SetUp() override
    {
        ServiceOptions o;
        o.usersPerServer = 6;
        o.keepAliveMs = 0;
        o.scheduler = &saat;
        servis = std::make_unique<LocalServiceThread>(o);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        port = servis->endpoints().gameServers.at(0).port;
    }
    // The service goes before the clock it reads.
    void TearDown() override { servis.reset(); }
    void ileri(int64_t ms)
    {
        servis->call([&](LocalService &) { saat.advance(ms); });
    }
    template <typename T>
    T sunucuda(const std::function<T(GameServer &)> &f)
    {
        T t{};
        servis->call([&](LocalService &l) { t = f(l.gameServer(0)); });
        return t;
    }
    int baglantilar() { return sunucuda<int>([](GameServer &g) { return g.connectionCount(); }); }
    // Waits until the connection's packets so far were taken: the other-rooms answer comes
    // after them.
    static bool islendi(SaglamlikIstemcisi &i)
    {
        if (!i.gonder(QByteArray(1, char(code::kOtherRooms))))
            return false;
        for (auto y = i.al(); y; y = i.al())
            if (uint8_t(y->at(0)) == code::kOtherRooms)
                return true;
        return false;
    }

    ManualScheduler saat;
};

} // namespace

// 300 connections that never send a byte (all from one address, as the real client's): at most
// waitingPerAddress of them stay open, so a real client still gets in and logs in; the
// challenge's deadline closes the rest, and a connection that passed the challenge but never
// logs in goes at the login's deadline.
TEST_F(ServisSaldirisi, IdleConnectionsNeitherLockTheServerNorStay)
{
    std::vector<std::unique_ptr<QTcpSocket>> bos;
    for (int n = 0; n < 300; ++n) {
        bos.push_back(std::make_unique<QTcpSocket>());
        bos.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(bos.back()->waitForConnected(kSaglamlikCap));
    }
    const int bekleyenler = ServiceOptions{}.waitingPerAddress;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return sunucuda<int>([](GameServer &g) { return g.closedIdle(); }) >= 300 - bekleyenler;
    }, kSaglamlikCap));
    EXPECT_LE(baglantilar(), bekleyenler);
    SaglamlikIstemcisi gercek;
    ASSERT_TRUE(gercek.baglan(port));
    ASSERT_TRUE(gercek.sinaviGec());
    ASSERT_TRUE(gercek.misafirGir());
    SaglamlikIstemcisi sinavdanSonra;
    ASSERT_TRUE(sinavdanSonra.baglan(port));
    ASSERT_TRUE(sinavdanSonra.sinaviGec());
    // Taken: a short sign-up is answered after the challenge's answer.
    ASSERT_TRUE(sinavdanSonra.gonder(QByteArray(1, char(code::kSignUp)) + QByteArray(1, '\x30')));
    ASSERT_EQ(sinavdanSonra.al(), codeBytePacket(code::kRegistrationResult, 0));
    EXPECT_LE(baglantilar(), bekleyenler + 1);
    ileri(GameServer::kChallengeDeadlineMs);
    EXPECT_EQ(baglantilar(), 2);
    ileri(GameServer::kLoginDeadlineMs);
    EXPECT_EQ(baglantilar(), 1);
    EXPECT_TRUE(sinavdanSonra.kapandi());
    ASSERT_TRUE(islendi(gercek));
}

// A guest asks for the other rooms' list again and again and never reads the answers: once
// more than kMaxUnsentBytes wait for him and he has taken none of it for kUnreadCutMs on the
// service's clock, he is cut off.
TEST_F(ServisSaldirisi, AClientThatDoesNotReadIsCutOff)
{
    SaglamlikIstemcisi i;
    ASSERT_TRUE(i.baglan(port));
    ASSERT_TRUE(i.sinaviGec());
    ASSERT_TRUE(i.misafirGir());
    i.s.setReadBufferSize(4096);
    const QByteArray soru(1, char(code::kOtherRooms));
    int gonderilen = 0;
    bool kesildi = false;
    while (!kesildi && gonderilen < 400000) {
        for (int n = 0; n < 500; ++n, ++gonderilen)
            i.s.write(encodeClientFrame(i.k, i.no++, soru));
        i.s.waitForBytesWritten(kSaglamlikCap);
        ileri(GameConnection::kUnreadCutMs);
        kesildi = baglantilar() == 0;
    }
    EXPECT_TRUE(kesildi) << gonderilen;
    halaHizmetVeriyor();
}

// A client repeats packets that each wrote a log line: before a login, quick play, room entry,
// bad and unknown chat-room packets, codes the service does not play, moves without a game,
// invitations and table chat without a table. Each kind writes at most 8 lines for 1 000 packets:
// the first five, then the 10th, 100th and 1000th.
TEST_F(ServisSaldirisi, PacketsRepeatedAtWillWriteALinePerPowerOfTen)
{
    TLogYakalayici log(QStringLiteral("dedo.local_service"), true);
    constexpr int kKac = 1000;
    SaglamlikIstemcisi once;
    ASSERT_TRUE(once.baglan(port));
    ASSERT_TRUE(once.sinaviGec());
    for (int n = 0; n < kKac; ++n)
        ASSERT_TRUE(once.gonder(QByteArray::fromHex("6300")));
    SaglamlikIstemcisi i;
    ASSERT_TRUE(i.baglan(port));
    ASSERT_TRUE(i.sinaviGec());
    ASSERT_TRUE(i.misafirGir());
    struct Durum
    {
        const char *ad;
        QByteArray paket;
        const char *satir;
    };
    const std::vector<Durum> durumlar{
        {"quick play", QByteArray::fromHex("0000") + QByteArray(1, char(code::kQuickPlay)), "quick play of"},
        {"room entry", QByteArray::fromHex("6300"), "entered"},
        {"chat-room offer without a nick", QByteArray::fromHex("0001070103"), "Chat packet 7"},
        {"chat-room packet of no kind", QByteArray::fromHex("000109"), "Chat packet 9"},
        {"a code the service does not play", QByteArray::fromHex("FD"), "does not play"},
        {"a move without a game", QByteArray::fromHex("18010203"), "without a game"},
        {"an invitation from no table", QByteArray::fromHex("270441594345"), "an invitation from"},
        {"table chat from no table", QByteArray::fromHex("0F03616263"), "table chat line"},
    };
    for (const Durum &d : durumlar)
        for (int n = 0; n < kKac; ++n)
            ASSERT_TRUE(i.gonder(d.paket)) << d.ad;
    ASSERT_TRUE(islendi(i));
    ASSERT_TRUE(once.gonder(QByteArray(1, char(code::kOtherRooms))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.icerenler(QStringLiteral("before a login")).isEmpty()
                                            && log.icerenler(QStringLiteral("before a login")).last().startsWith(QStringLiteral("[1000x]")); }, kSaglamlikCap));
    EXPECT_EQ(log.icerenler(QStringLiteral("before a login")).size(), 8);
    for (const Durum &d : durumlar) {
        const QStringList satirlar = log.icerenler(QString::fromLatin1(d.satir));
        EXPECT_GE(satirlar.size(), 1) << d.ad;
        EXPECT_LE(satirlar.size(), 8) << d.ad << "\n" << satirlar.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    }
}

// A guest sends private lines as fast as he can: the service relays kPrivateLineBurst of them
// (each answered with its echo), then one each kPrivateLineEveryMs; every line past the rate is
// neither relayed nor echoed but comes back to him as held back (delivery status 3).
TEST_F(ServisSaldirisi, PrivateLinesPastTheirRateAreHeldBackAndTold)
{
    SaglamlikIstemcisi i;
    ASSERT_TRUE(i.baglan(port));
    ASSERT_TRUE(i.sinaviGec());
    ASSERT_TRUE(i.misafirGir());
    ASSERT_TRUE(i.gonder(QByteArray::fromHex("6300")));
    const QByteArray satir = PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText("0abc").bytes();
    // The private lines' echoes (status 0) and held-back answers (status 3) that came before the
    // other-rooms answer.
    const auto yankilar = [&](int kac) -> std::pair<int, int> {
        for (int n = 0; n < kac; ++n)
            if (!i.gonder(satir))
                return {-1, -1};
        if (!i.gonder(QByteArray(1, char(code::kOtherRooms))))
            return {-1, -1};
        std::pair<int, int> sayi{0, 0};
        for (auto y = i.al(); y; y = i.al()) {
            if (uint8_t(y->at(0)) == code::kOtherRooms)
                return sayi;
            if (uint8_t(y->at(0)) == code::kPrivateMessage && y->size() > 2 && y->at(2) == 1) {
                sayi.first += y->at(1) == 0;
                sayi.second += uint8_t(y->at(1)) == kPrivateLineHeldBack;
            }
        }
        return {-1, -1};
    };
    EXPECT_EQ(yankilar(1000), std::make_pair(GameServer::kPrivateLineBurst, 1000 - GameServer::kPrivateLineBurst));
    EXPECT_EQ(yankilar(5), std::make_pair(0, 5));
    ileri(5 * GameServer::kPrivateLineEveryMs);
    EXPECT_EQ(yankilar(5), std::make_pair(5, 0));
}

// Chat-room offers to nicks nobody has leave nothing behind: photos (60 000 bytes) and camera
// acceptances to absent nicks are dropped, not kept.
TEST_F(ServisSaldirisi, ChatRoomOffersToAbsentNicksAreNotKept)
{
    SaglamlikIstemcisi i;
    ASSERT_TRUE(i.baglan(port));
    ASSERT_TRUE(i.sinaviGec());
    ASSERT_TRUE(i.misafirGir());
    const QByteArray foto(60000, 'f');
    for (int n = 0; n < 2000; ++n) {
        const QByteArray kim = QByteArray("YOK") + QByteArray::number(n);
        const QByteArray nick = QByteArray(1, char(kim.size())) + kim;
        ASSERT_TRUE(i.gonder(QByteArray::fromHex("0001070101") + nick));
        if (n < 200) {
            QByteArray uzunluk(4, '\0');
            qToLittleEndian<int32_t>(int32_t(foto.size()), uzunluk.data());
            ASSERT_TRUE(i.gonder(QByteArray::fromHex("0001070303") + nick + uzunluk + foto));
        }
    }
    ASSERT_TRUE(islendi(i));
    EXPECT_EQ(sunucuda<qsizetype>([](GameServer &g) { return g.chatOffers().keptEntries(); }), 0);
    EXPECT_EQ(sunucuda<int>([](GameServer &g) { return g.chatOffers().dropped(); }), 2200);
}

// Every guest who ever sent a camera frame or a profile picture has a nick of his own, and
// 2 000 of them (then as many members) each send a frame while acknowledgements are held back
// and store a picture: the camera relay keeps none of their frames (the watcher is told of every
// one), no guest's picture (the own-picture answer gives a guest none) and at most kPicturesKept
// members' pictures. As they log out the acknowledgements owed to them go, and what the watcher
// noted of their logins with them; a member's stored picture stays for his next login.
TEST(KameraAktarimi, WhatSendersLeaveIsKeptForABoundedNumberOfNicksAndGoesAtLogout)
{
    constexpr int kKac = 2000;
    const struct
    {
        bool misafir;
        const char *onEk;
        qsizetype resimler;
    } durumlar[] = {{true, "M", 0}, {false, "UYE", CameraRelay::kPicturesKept}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.onEk);
        ManualScheduler saat;
        QObject baglam;
        CameraRelay aktarim([](const QString &) { return nullptr; }, [](GameConnection &, const QByteArray &) {}, saat,
                            &baglam, 1024);
        auto kayit = std::make_shared<KameraKaydi>();
        aktarim.setObserver(kayit);
        aktarim.setAcknowledge(false);
        ClientLineLimits satirlar(saat);
        GameConnection gonderen(new QTcpSocket, 1, satirlar);
        gonderen.guest = d.misafir;
        const QByteArray resim(100, 'j');
        const auto nickOf = [&](int n) { return QString::fromLatin1(d.onEk) + QString::number(10000 + n); };
        for (int n = 0; n < kKac; ++n) {
            gonderen.nick = nickOf(n);
            aktarim.onFrame(gonderen, PacketWriter(code::kCameraFrame).u8(1).text(QStringLiteral("YOK")).i32(100).bytes() + resim);
            aktarim.onProfilePicture(gonderen, PacketWriter(code::kProfilePicture).i32(100).bytes() + resim);
        }
        int sayilan = 0, resimler = 0;
        for (int n = 0; n < kKac; ++n) {
            sayilan += kayit->framesFrom(nickOf(n)) == 1 ? 1 : 0;
            resimler += aktarim.profilePicture(nickOf(n)).isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(sayilan, kKac);
        EXPECT_EQ(kayit->lastFrameFrom(gonderen.nick), resim);
        EXPECT_EQ(resimler, d.resimler);
        EXPECT_EQ(aktarim.stores().pictures, d.resimler);
        EXPECT_EQ(aktarim.stores().heldAcks, kKac);
        // The latest member's picture is among those kept.
        EXPECT_EQ(aktarim.profilePicture(gonderen.nick), d.misafir ? QByteArray() : resim);
        EXPECT_EQ(aktarim.dropped(), 0);
        for (int n = 0; n < kKac; ++n)
            aktarim.forget(nickOf(n));
        EXPECT_EQ(aktarim.stores().heldAcks, 0);
        EXPECT_EQ(aktarim.releaseHeldAcks(), 0);
        EXPECT_EQ(kayit->nicks(), 0);
        EXPECT_EQ(aktarim.stores().pictures, d.resimler);
    }
}

// Sixteen members each send a camera frame and store a profile picture; then 2 000 guests with
// fresh nicks each send a frame and a picture. Every member's picture is still kept (the guests'
// pictures used to take the places of any sender's, about half the members' among them), and
// the watcher was told of every frame.
TEST(KameraAktarimi, WhatAMemberSentIsNeverPushedOutByFreshGuestNicks)
{
    ManualScheduler saat;
    QObject baglam;
    CameraRelay aktarim([](const QString &) { return nullptr; }, [](GameConnection &, const QByteArray &) {}, saat,
                        &baglam, ServiceOptions{}.guestSendersKept);
    auto kayit = std::make_shared<KameraKaydi>();
    aktarim.setObserver(kayit);
    ClientLineLimits satirlar(saat);
    const auto kare = [](const QByteArray &jpeg) {
        return PacketWriter(code::kCameraFrame).u8(1).text(QStringLiteral("YOK")).i32(int32_t(jpeg.size())).bytes() + jpeg;
    };
    const auto resim = [](const QByteArray &jpeg) {
        return PacketWriter(code::kProfilePicture).i32(int32_t(jpeg.size())).bytes() + jpeg;
    };
    QStringList uyeler{QStringLiteral("AYSE"), QStringLiteral("MEHMET"), QStringLiteral("DENEME"), QStringLiteral("ELIF"),
                       QStringLiteral("BORA")};
    for (int n = 0; n < 11; ++n)
        uyeler << QStringLiteral("KAMERACI%1").arg(n);
    GameConnection uye(new QTcpSocket, 1, satirlar);
    for (const QString &nick : uyeler) {
        uye.nick = nick;
        aktarim.onFrame(uye, kare(nick.toLatin1() + "-kare"));
        aktarim.onProfilePicture(uye, resim(nick.toLatin1() + "-resim"));
    }
    GameConnection misafir(new QTcpSocket, 2, satirlar);
    misafir.guest = true;
    for (int n = 0; n < 2000; ++n) {
        misafir.nick = QStringLiteral("M%1").arg(10000 + n);
        aktarim.onFrame(misafir, kare(QByteArray(100, 'g')));
        aktarim.onProfilePicture(misafir, resim(QByteArray(100, 'g')));
    }
    for (const QString &nick : uyeler) {
        SCOPED_TRACE(nick.toStdString());
        EXPECT_EQ(kayit->lastFrameFrom(nick), nick.toLatin1() + "-kare");
        EXPECT_EQ(aktarim.profilePicture(nick), nick.toLatin1() + "-resim");
        EXPECT_EQ(kayit->framesFrom(nick), 1);
    }
}
