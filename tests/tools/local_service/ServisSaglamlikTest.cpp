// The local service takes its clients' bytes as untrusted: a bad opening ends that connection,
// a packet whose fields do not fit is dropped, nothing crashes, and the service goes on serving
// the next client. The service runs on its own thread here; the test is a raw client that
// speaks the layouts with the service's codec.

#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/WireText.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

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
