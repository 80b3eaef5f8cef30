// The local service's bounds charge the one who floods, never the member beside him: one camera
// frame that names a member 255 times reaches him once, a flood of frames or photos towards him
// is held back at its sender, guests, sign-ups and bare connections of one address leave a member
// of the same machine his place, and what is kept for a client or an account (camera links, last
// frames, offers, accounts) has a bound and goes with him. Each attack runs beside its victim:
// AYSE stays connected and logs in. Raw clients over loopback; the service runs on its own
// thread (the messenger on the test's thread) with a hand-moved clock.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"
#include "tools/local_service/Accounts.h"
#include "tools/local_service/AddressHost.h"
#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/SettingsWebHost.h"
#include "tools/local_service/WireText.h"
#include "protocol/ProtocolConstants.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

using namespace localsvc;

namespace {

constexpr int kSinirCap = 20000;
constexpr uint8_t kSunucuHatasi = 0xF9;

QByteArray sabitAlan(const QByteArray &s, int genislik)
{
    return QByteArray(1, char(s.size())) + s.leftJustified(genislik, '\0', true);
}

// A game client written from the byte layouts: the key, the challenge, a guest's or a member's
// login, then framed payloads both ways.
class SinirIstemcisi
{
public:
    // from: the local address the connection comes from (all of 127.0.0.0/8 is loopback).
    bool baglan(quint16 port, const QString &from = QStringLiteral("127.0.0.1"))
    {
        if (from != QLatin1String("127.0.0.1") && !s.bind(QHostAddress(from)))
            return false;
        s.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!s.waitForConnected(kSinirCap))
            return false;
        s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        k = keyFromText(anahtar);
        return yaz(announcementForKey(anahtar));
    }
    bool yaz(const QByteArray &b)
    {
        s.write(b);
        while (s.bytesToWrite() > 0)
            if (!s.waitForBytesWritten(kSinirCap))
                return false;
        return true;
    }
    bool gonder(const QByteArray &payload) { return yaz(encodeClientFrame(k, no++, payload)); }
    // The next frame of the service; nothing when the connection ends.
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
                return yuk;
            }
            if (s.state() != QAbstractSocket::ConnectedState || !s.waitForReadyRead(kSinirCap))
                return std::nullopt;
            tampon += s.readAll();
        }
    }
    // Reads until a payload of the code; what came before it is counted in `sayilar`.
    std::optional<QByteArray> bekle(uint8_t kod)
    {
        for (auto y = al(); y; y = al()) {
            if (!y->isEmpty() && uint8_t(y->at(0)) == kod)
                return y;
            if (!y->isEmpty()) {
                ++sayilar[uint8_t(y->at(0))];
                baytlar[uint8_t(y->at(0))] += y->size();
            }
        }
        return std::nullopt;
    }
    bool sinaviGec()
    {
        if (!gonder(QByteArray(1, char(code::kConnectionKind))))
            return false;
        const auto c = bekle(code::kChallenge);
        if (!c)
            return false;
        PacketReader r(*c);
        return gonder(PacketWriter(code::kChallengeAnswer).text(challengeAnswer(r.text())).bytes());
    }
    // The guest login's answer: the login accepted, the server's error notice, or 0 when the
    // connection ended.
    uint8_t misafirGir()
    {
        QByteArray p(1, char(code::kGuestLogin));
        for (int w : {70, 15, 15, 15})
            p += sabitAlan({}, w);
        p += QByteArray(2, '\0');
        if (!gonder(p))
            return 0;
        for (auto y = al(); y; y = al())
            if (!y->isEmpty() && (uint8_t(y->at(0)) == code::kLoginAccepted || uint8_t(y->at(0)) == kSunucuHatasi)) {
                girisCevabi = *y;
                return uint8_t(y->at(0));
            }
        return 0;
    }
    bool uyeGir(const QByteArray &nick, const QByteArray &parola)
    {
        // The password field: the ends swapped, each character moved up by the shared shift.
        QByteArray sifre = parola;
        std::swap(sifre.front(), sifre.back());
        for (char &c : sifre)
            c = char(uint8_t(uint8_t(c) + ProtocolConstants::kSwapEndsShift));
        const QByteArray p = QByteArray(1, char(code::kRegisteredLogin)) + sabitAlan(nick, 15) + sabitAlan("127.0.0.1", 15)
            + sabitAlan("PC", 15) + sabitAlan(sifre, 15) + sabitAlan("1", 70) + QByteArray(2, '\0');
        return gonder(p) && bekle(code::kRightsAndRoomList).has_value();
    }
    // The service took everything sent before and the connection is up: the other-rooms answer
    // comes after it.
    bool islendi()
    {
        return gonder(QByteArray(1, char(code::kOtherRooms))) && bekle(code::kOtherRooms).has_value();
    }

    QTcpSocket s;
    AesKey k{};
    uint16_t no = 0;
    QByteArray tampon;
    QByteArray girisCevabi; // the last answer to a guest login
    std::map<uint8_t, int> sayilar;
    std::map<uint8_t, qsizetype> baytlar;
};

QByteArray kameraKaresi(const QStringList &kime, const QByteArray &jpeg)
{
    PacketWriter w(code::kCameraFrame);
    w.u8(uint8_t(kime.size()));
    for (const QString &n : kime)
        w.text(n);
    w.i32(int32_t(jpeg.size()));
    return w.bytes() + jpeg;
}

QByteArray fotoTeklifi(const QByteArray &kime, const QByteArray &foto)
{
    PacketWriter w(code::kExtended);
    w.u8(code::kChatFamily).u8(code::kChatOffer).u8(chatoffer::kPhoto).u8(chatoffer::kOffer).rawText(kime).i32(int32_t(foto.size()));
    return w.bytes() + foto;
}

QByteArray kameraEvet(const QByteArray &kime)
{
    return PacketWriter(code::kExtended).u8(code::kChatFamily).u8(code::kChatOffer).u8(chatoffer::kCamera).u8(chatoffer::kYes).rawText(kime).bytes();
}

class ServisSinirlari : public ::testing::Test
{
protected:
    void baslat(bool sohbetOdalari = false)
    {
        ServiceOptions o;
        o.usersPerServer = 6;
        o.keepAliveMs = 0;
        o.chatRooms = sohbetOdalari;
        o.scheduler = &saat;
        servis = std::make_unique<LocalServiceThread>(o);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        port = servis->endpoints().gameServers.at(0).port;
    }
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
    std::unique_ptr<SinirIstemcisi> uye(const QByteArray &nick, const QByteArray &parola)
    {
        auto i = std::make_unique<SinirIstemcisi>();
        if (!i->baglan(port) || !i->sinaviGec() || !i->uyeGir(nick, parola))
            return nullptr;
        return i;
    }
    std::unique_ptr<SinirIstemcisi> misafir(const QString &from = QStringLiteral("127.0.0.1"))
    {
        auto i = std::make_unique<SinirIstemcisi>();
        if (!i->baglan(port, from) || !i->sinaviGec() || i->misafirGir() != code::kLoginAccepted)
            return nullptr;
        return i;
    }

    ManualScheduler saat;
    std::unique_ptr<LocalServiceThread> servis;
    quint16 port = 0;
};

} // namespace

// One camera-frame packet of 60 000 bytes names AYSE 255 times: she gets the frame once and
// stays connected (it used to be sent 255 times, about 15 MB at once, and cut her off).
TEST_F(ServisSinirlari, AFrameNamingAMemberManyTimesReachesHimOnce)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto saldiran = misafir();
    ASSERT_TRUE(saldiran);
    QStringList kime;
    for (int n = 0; n < 255; ++n)
        kime << QStringLiteral("AYSE");
    ASSERT_TRUE(saldiran->gonder(kameraKaresi(kime, QByteArray(60000, 'j'))));
    ASSERT_TRUE(saldiran->islendi());
    ASSERT_TRUE(ayse->islendi()) << "AYSE was cut off";
    EXPECT_EQ(ayse->sayilar[code::kCameraFrame], 1);
    EXPECT_EQ(sunucuda<int>([](GameServer &g) { return g.camera().framesTo(QStringLiteral("AYSE")); }), 1);
}

// A guest sends AYSE 500 frames of 60 000 bytes (30 MB) as fast as he can while she reads
// nothing: his frames past his rate, and those that find her output full, go nowhere. She stays
// connected, and a camera's ordinary pace reaches her whole once the flood is over.
TEST_F(ServisSinirlari, AFloodOfFramesIsHeldBackAtItsSender)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto saldiran = misafir();
    ASSERT_TRUE(saldiran);
    const QByteArray kare = kameraKaresi({QStringLiteral("AYSE")}, QByteArray(60000, 'j'));
    for (int n = 0; n < 500; ++n)
        ASSERT_TRUE(saldiran->gonder(kare));
    ASSERT_TRUE(saldiran->islendi());
    ASSERT_TRUE(ayse->islendi()) << "AYSE was cut off";
    const int sel = ayse->sayilar[code::kCameraFrame];
    EXPECT_GE(sel, 1);
    EXPECT_LE(sel, CameraRelay::kFramesPerWindow);
    // The flood's sender got an acknowledgement for each frame: his camera was never stopped.
    EXPECT_EQ(saldiran->sayilar[code::kCameraFrameAck], 500);
    // A camera's ordinary pace, ten frames a second, reaches her whole.
    ileri(CameraRelay::kFrameWindowMs);
    ayse->sayilar.clear();
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(saldiran->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(3000, 'k'))));
        ASSERT_TRUE(saldiran->islendi());
        ileri(100);
    }
    ASSERT_TRUE(ayse->islendi());
    EXPECT_EQ(ayse->sayilar[code::kCameraFrame], 10);
}

// In chat rooms a guest offers AYSE 500 photos of 60 000 bytes as fast as he can while she reads
// nothing: past his rate, or while her output is full, he hears that his photo timed out ("3 2").
// She stays connected; after the window his next photo reaches her.
TEST_F(ServisSinirlari, PhotoOffersFloodingAMemberAreChargedToTheirSender)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto saldiran = misafir();
    ASSERT_TRUE(saldiran);
    const QByteArray teklif = fotoTeklifi("AYSE", QByteArray(60000, 'f'));
    for (int n = 0; n < 500; ++n)
        ASSERT_TRUE(saldiran->gonder(teklif));
    ASSERT_TRUE(saldiran->islendi());
    ASSERT_TRUE(ayse->islendi()) << "AYSE was cut off";
    EXPECT_LE(ayse->sayilar[code::kExtended], ChatOffers::kPhotosPerWindow);
    EXPECT_GE(ayse->sayilar[code::kExtended], 1);
    // Every photo that went nowhere was answered to its sender.
    EXPECT_EQ(saldiran->sayilar[code::kExtended], 500 - ayse->sayilar[code::kExtended]);
    ileri(ChatOffers::kPhotoWindowMs);
    const QByteArray foto(2000, 'g');
    ASSERT_TRUE(saldiran->gonder(fotoTeklifi("AYSE", foto)));
    ASSERT_TRUE(saldiran->islendi());
    const auto gelen = ayse->bekle(code::kExtended);
    ASSERT_TRUE(gelen);
    EXPECT_TRUE(gelen->startsWith(QByteArray::fromHex("0001070303")));
    EXPECT_TRUE(gelen->endsWith(foto));
}

// 64 guests of one address, then 256 more spread over four others, hold their logins: AYSE of
// the same machine still logs in. Past the guests an address may hold the service answers the
// error notice ("Beklenmedik bir Hata Oluştu!Tekrar Deneyin"); once they go, a guest gets in
// again after the window of guest logins.
TEST_F(ServisSinirlari, GuestsOfOneMachineLeaveAMemberHisPlace)
{
    baslat();
    std::vector<std::unique_ptr<SinirIstemcisi>> misafirler;
    int girdi = 0, geriCevrildi = 0;
    const auto dene = [&](const QString &from) {
        auto i = std::make_unique<SinirIstemcisi>();
        if (!i->baglan(port, from) || !i->sinaviGec())
            return;
        const uint8_t cevap = i->misafirGir();
        girdi += cevap == code::kLoginAccepted ? 1 : 0;
        geriCevrildi += cevap == kSunucuHatasi ? 1 : 0;
        misafirler.push_back(std::move(i));
    };
    for (int n = 0; n < 64; ++n)
        dene(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(girdi, ServiceOptions{}.connectionsPerAddress);
    EXPECT_EQ(geriCevrildi, 64 - girdi);
    for (int n = 0; n < 256; ++n)
        dene(QStringLiteral("127.0.0.%1").arg(2 + n % 4));
    EXPECT_EQ(girdi, 5 * ServiceOptions{}.connectionsPerAddress);
    EXPECT_LE(sunucuda<int>([](GameServer &g) { return g.onlineCount(); }), GameServer::kMaxGuests + 6 + 1);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse) << "AYSE could not log in beside " << girdi << " guests";
    ASSERT_TRUE(ayse->islendi());
    // The guests go; the address's window of guest logins still holds a new one back, and the
    // next window lets it in.
    misafirler.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuda<int>([](GameServer &g) { return g.connectionCount(); }) == 1; }, kSinirCap));
    SinirIstemcisi erken;
    ASSERT_TRUE(erken.baglan(port));
    ASSERT_TRUE(erken.sinaviGec());
    EXPECT_EQ(erken.misafirGir(), kSunucuHatasi);
    ileri(GameServer::kGuestWindowMs);
    EXPECT_TRUE(misafir());
}

// A member passes the challenge and sits at the login form; 100 bare connections of the same
// address follow (none says a word). He is not put out for them: his login goes through.
TEST_F(ServisSinirlari, BareConnectionsNeverPutOutAMemberAtTheLoginForm)
{
    baslat();
    SinirIstemcisi ayse;
    ASSERT_TRUE(ayse.baglan(port));
    ASSERT_TRUE(ayse.sinaviGec());
    // Taken: a short sign-up is answered after the challenge's answer.
    ASSERT_TRUE(ayse.gonder(QByteArray(1, char(code::kSignUp)) + QByteArray(1, '\x30')));
    ASSERT_TRUE(ayse.bekle(code::kRegistrationResult));
    std::vector<std::unique_ptr<QTcpSocket>> bos;
    for (int n = 0; n < 100; ++n) {
        bos.push_back(std::make_unique<QTcpSocket>());
        bos.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(bos.back()->waitForConnected(kSinirCap));
    }
    const int kalan = ServiceOptions{}.waitingPerAddress;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int kapanan = 0;
        for (auto &s : bos) {
            s->waitForReadyRead(0);
            kapanan += s->state() != QAbstractSocket::ConnectedState ? 1 : 0;
        }
        return kapanan >= 100 - kalan;
    }, kSinirCap));
    ASSERT_TRUE(ayse.uyeGir("AYSE", "AYSE2024")) << "AYSE was put out at the login form";
    EXPECT_TRUE(ayse.islendi());
}

// 300 sign-ups from one address: a few make accounts, the rest are answered with the failure
// ("Kayıt İşlemi Esnasında Sorun Oluştu..Daha Sonra Tekrar Deneyin"). AYSE logs in beside them,
// and after the window a sign-up makes an account again.
TEST_F(ServisSinirlari, SignUpsAreLimitedPerAddressAndInTime)
{
    baslat();
    auto kayit = std::make_unique<SinirIstemcisi>();
    ASSERT_TRUE(kayit->baglan(port));
    ASSERT_TRUE(kayit->sinaviGec());
    const auto uyeOl = [&](int n) {
        const QString nick = QStringLiteral("YENI%1").arg(n, 5, 10, QLatin1Char('0')).replace(u'0', u'A').replace(u'1', u'B');
        const QByteArray p = PacketWriter(code::kSignUp)
                                 .text(QStringLiteral("Ad"))
                                 .text(QStringLiteral("Soyad"))
                                 .text(nick)
                                 .u8(0)
                                 .u8(30)
                                 .text(QStringLiteral("Ankara"))
                                 .text(QStringLiteral("YENI%1@ORNEK.EXAMPLE").arg(n))
                                 .text(QStringLiteral("1"))
                                 .bytes();
        if (!kayit->gonder(p))
            return -1;
        const auto y = kayit->bekle(code::kRegistrationResult);
        return y && y->size() >= 2 ? int(uint8_t(y->at(1))) : -1;
    };
    int yapilan = 0, basarisiz = 0;
    for (int n = 0; n < 300; ++n) {
        const int sonuc = uyeOl(n);
        yapilan += sonuc == int(SignUpResult::Done) ? 1 : 0;
        basarisiz += sonuc == int(SignUpResult::Failed) ? 1 : 0;
    }
    EXPECT_EQ(yapilan, GameServer::kSignUpsPerAddress);
    EXPECT_EQ(basarisiz, 300 - yapilan);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    // The next window: a new connection (the old one reached the login form's limit) makes an
    // account again.
    ileri(GameServer::kSignUpWindowMs);
    kayit = std::make_unique<SinirIstemcisi>();
    ASSERT_TRUE(kayit->baglan(port));
    ASSERT_TRUE(kayit->sinaviGec());
    EXPECT_EQ(uyeOl(1000), int(SignUpResult::Done));
}

// The account store has a bound, and finds a member by nick and by e-mail address among many.
TEST(HesapDeposu, HoldsABoundedNumberOfAccountsAndFindsThemByIndex)
{
    Accounts hesaplar;
    const size_t ilk = hesaplar.size();
    int yapilan = 0;
    for (int n = 0; n < int(Accounts::kMaxAccounts) + 100; ++n) {
        Account a;
        a.nick = QStringLiteral("UYE%1").arg(n, 5, 10, QLatin1Char('0')).replace(u'0', u'X');
        a.email = QStringLiteral("U%1@ORNEK.EXAMPLE").arg(n);
        a.password = QStringLiteral("P%1").arg(n);
        yapilan += hesaplar.add(a) == SignUpResult::Done ? 1 : 0;
    }
    EXPECT_EQ(hesaplar.size(), Accounts::kMaxAccounts);
    EXPECT_EQ(size_t(yapilan), Accounts::kMaxAccounts - ilk);
    const QString son = QStringLiteral("UYE%1").arg(yapilan - 1, 5, 10, QLatin1Char('0')).replace(u'0', u'X');
    ASSERT_TRUE(hesaplar.find(son.toLower()));
    EXPECT_EQ(hesaplar.find(son)->email, QStringLiteral("U%1@ORNEK.EXAMPLE").arg(yapilan - 1));
    ASSERT_TRUE(hesaplar.findByEmail(QStringLiteral(" u%1@ornek.example ").arg(yapilan - 1)));
    EXPECT_EQ(hesaplar.findByEmail(QStringLiteral("U%1@ORNEK.EXAMPLE").arg(yapilan - 1))->nick, son);
    EXPECT_TRUE(hesaplar.passwordMatches(QStringLiteral("AYSE"), QStringLiteral("ayse2024")));
    EXPECT_FALSE(hesaplar.find(QStringLiteral("UYEXXXXX9")));
    EXPECT_FALSE(hesaplar.findByEmail(QString()));
}

// 200 short guest sessions in chat rooms, each saying "yes" to the camera of 25 people present:
// their links go with them. Then MEHMET's camera "yes" still reaches AYSE and links them.
TEST_F(ServisSinirlari, CameraLinksGoWithTheGuestsWhoLeft)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    // 24 guests stay (from two addresses of their own), each a target of the camera "yes".
    std::vector<std::unique_ptr<SinirIstemcisi>> hedefler;
    QList<QByteArray> kime{"AYSE"};
    for (int n = 0; n < 24; ++n) {
        hedefler.push_back(misafir(QStringLiteral("127.0.0.%1").arg(2 + n % 2)));
        ASSERT_TRUE(hedefler.back());
        PacketReader r(hedefler.back()->girisCevabi);
        kime << encodeText(r.text());
    }
    int oturum = 0;
    for (; oturum < 200; ++oturum) {
        if (oturum % ServiceOptions{}.connectionsPerAddress == 0)
            ileri(GameServer::kGuestWindowMs);
        auto g = misafir();
        if (!g)
            break;
        for (const QByteArray &k : kime)
            ASSERT_TRUE(g->gonder(kameraEvet(k)));
        ASSERT_TRUE(g->islendi());
    }
    ASSERT_EQ(oturum, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuda<int>([](GameServer &g) { return g.connectionCount(); }) == 26; }, kSinirCap));
    ASSERT_TRUE(mehmet->gonder(kameraEvet("AYSE")));
    ASSERT_TRUE(mehmet->islendi());
    // AYSE reads what came meanwhile (the guests' "yes" among it) and, last, MEHMET's.
    bool mehmettenEvet = false;
    for (auto y = ayse->bekle(code::kExtended); y && !mehmettenEvet; y = mehmettenEvet ? std::nullopt : ayse->bekle(code::kExtended))
        mehmettenEvet = *y == chatOfferPacket(chatoffer::kCamera, chatoffer::kYes, QStringLiteral("MEHMET"));
    EXPECT_TRUE(mehmettenEvet);
    EXPECT_TRUE(sunucuda<bool>([](GameServer &g) { return g.chatOffers().linked(QStringLiteral("MEHMET"), QStringLiteral("AYSE")); }));
    EXPECT_EQ(sunucuda<qsizetype>([](GameServer &g) { return g.chatOffers().keptEntries(); }), 1);
}

namespace {

// A messenger service on the test's thread with a hand-moved clock and a hundred people the
// online search finds.
class MessengerSinirlari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessengerOptions o;
        o.book.steps.clear();
        o.book.acceptAfterMs = -1;
        for (int n = 0; n < 100; ++n)
            o.book.searchable[QStringLiteral("KISI%1").arg(n, 3, 10, QLatin1Char('0'))] = ContactBook::Scripted{};
        servis = std::make_unique<MessengerService>(o, hesaplar, zaman);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
    }

    Accounts hesaplar;
    ManualScheduler zaman;
    std::unique_ptr<MessengerService> servis;
};

} // namespace

// AYSE has sent her key and got her challenge when 100 bare connections of her address come:
// she is not put out for them, and her login goes through.
TEST_F(MessengerSinirlari, BareConnectionsNeverPutOutAMemberWhoSpoke)
{
    using namespace hammessenger;
    QTcpSocket ayse;
    ayse.connectToHost(QHostAddress::LocalHost, servis->chatPort());
    ASSERT_TRUE(ayse.waitForConnected(kHamCap));
    const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    const AesKey k = keyFromText(anahtar);
    ayse.write(b({58, 32, 0}) + messengerUnscrambleKey(anahtar));
    QByteArray tampon;
    const auto oku = [&]() -> std::optional<QByteArray> {
        if (!QTest::qWaitFor([&] {
                tampon += ayse.readAll();
                return tampon.size() >= 2 && tampon.size() >= 2 + (uint8_t(tampon[0]) | (uint8_t(tampon[1]) << 8));
            }, kHamCap))
            return std::nullopt;
        const int n = uint8_t(tampon[0]) | (uint8_t(tampon[1]) << 8);
        const auto yuk = decodeBody(k, tampon.mid(2, n));
        tampon.remove(0, 2 + n);
        return yuk;
    };
    const auto soru = oku();
    ASSERT_TRUE(soru && uint8_t(soru->at(0)) == 59);
    std::vector<std::unique_ptr<QTcpSocket>> bos;
    for (int n = 0; n < 100; ++n) {
        bos.push_back(std::make_unique<QTcpSocket>());
        bos.back()->connectToHost(QHostAddress::LocalHost, servis->chatPort());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int kapanan = 0;
        for (auto &s : bos)
            kapanan += s->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        return kapanan >= 100 - MessengerService::kMaxWaitingPerAddress;
    }, kHamCap));
    const int32_t ch = int32_t(uint8_t(soru->at(1)) | uint8_t(soru->at(2)) << 8 | uint8_t(soru->at(3)) << 16
                               | uint32_t(uint8_t(soru->at(4))) << 24);
    ayse.write(messengerFrame(k, b({59}) + i32(messengerChallengeAnswer(ch))));
    ayse.write(messengerFrame(k, b({52}) + nick("AYSE") + nick("AYSE2024") + b({0, 0, 2}) + nick("1.0")));
    bool girdi = false;
    for (auto y = oku(); y && !girdi; y = girdi ? std::nullopt : oku())
        girdi = !y->isEmpty() && uint8_t(y->at(0)) == 54;
    EXPECT_TRUE(girdi) << "AYSE was put out before her login";
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
}

// A frame sent over no link is relayed nowhere and kept nowhere; a frame over a link is kept
// until its sender goes offline, and the link goes with him.
TEST_F(MessengerSinirlari, LastFramesAreKeptOnlyOverALinkAndUntilTheSenderGoes)
{
    using namespace hammessenger;
    auto deneme = std::make_unique<HamIstemci>();
    HamIstemci ayse;
    ASSERT_TRUE(deneme->baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    const QByteArray kare = b({84, 1}) + nick("AYSE") + i32(50000) + QByteArray(50000, 'j');
    deneme->gonder(kare);
    ASSERT_TRUE(deneme->bekle([](const QByteArray &p) { return uint8_t(p[0]) == 83; }));
    EXPECT_TRUE(servis->lastCameraFrameFrom(QStringLiteral("DENEME")).isEmpty());
    deneme->gonder(b({79}) + nick("AYSE"));
    ASSERT_TRUE(ayse.bekle([](const QByteArray &p) { return uint8_t(p[0]) == 79; }));
    ayse.gonder(b({80}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme->bekle([](const QByteArray &p) { return uint8_t(p[0]) == 80; }));
    deneme->gonder(kare);
    ASSERT_TRUE(ayse.bekle([](const QByteArray &p) { return uint8_t(p[0]) == 84; }));
    EXPECT_EQ(servis->lastCameraFrameFrom(QStringLiteral("DENEME")).size(), 50000);
    deneme.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servis->loggedIn(QStringLiteral("DENEME")); }, kHamCap));
    EXPECT_TRUE(servis->lastCameraFrameFrom(QStringLiteral("DENEME")).isEmpty());
    EXPECT_FALSE(servis->cameraLinked(QStringLiteral("DENEME"), QStringLiteral("AYSE")));
}

// DENEME offers friendship to 100 people: kOffersWaiting of them wait for an answer, and the
// others are answered with the offer limit (53 kind 4, 11).
TEST_F(MessengerSinirlari, OffersWaitingForAnAnswerAreBoundedPerAccount)
{
    using namespace hammessenger;
    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    const qsizetype once = servis->pendingOffers(QStringLiteral("DENEME")).size();
    for (int n = 0; n < 100; ++n)
        deneme.gonder(b({61}) + nick(QStringLiteral("KISI%1").arg(n, 3, 10, QLatin1Char('0')).toLatin1().constData()));
    ASSERT_TRUE(deneme.bekle([](const QByteArray &p) { return p == b({53, 4, 11}); }));
    const int sinirli = int(100 - (MessengerService::kOffersWaiting - once));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int n = 0;
        deneme.oku();
        for (const QByteArray &p : deneme.gelen)
            n += p == b({53, 4, 11}) ? 1 : 0;
        return n == sinirli;
    }, kHamCap));
    EXPECT_EQ(servis->pendingOffers(QStringLiteral("DENEME")).size(), MessengerService::kOffersWaiting);
}

// 64 connections that keep the address host open, and 32 that say nothing to the web host: the
// next client still gets the server list and the remote settings file.
TEST_F(ServisSinirlari, HeldConnectionsGiveTheirPlaceAtTheAddressAndWebHosts)
{
    baslat();
    const ClientEndpoints e = servis->endpoints();
    const QUrl ayarlar(e.remoteSettingsUrl);
    std::vector<std::unique_ptr<QTcpSocket>> tutulan;
    for (int n = 0; n < AddressHost::kMaxOpen; ++n) {
        tutulan.push_back(std::make_unique<QTcpSocket>());
        tutulan.back()->connectToHost(e.addressHosts[0], e.addressPort);
        ASSERT_TRUE(tutulan.back()->waitForConnected(kSinirCap));
    }
    for (int n = 0; n < SettingsWebHost::kMaxOpen; ++n) {
        tutulan.push_back(std::make_unique<QTcpSocket>());
        tutulan.back()->connectToHost(ayarlar.host(), quint16(ayarlar.port()));
        ASSERT_TRUE(tutulan.back()->waitForConnected(kSinirCap));
    }
    QTcpSocket liste;
    liste.connectToHost(e.addressHosts[0], e.addressPort);
    ASSERT_TRUE(liste.waitForConnected(kSinirCap));
    QByteArray gelen;
    while (gelen.isEmpty() && liste.waitForReadyRead(kSinirCap))
        gelen += liste.readAll();
    ASSERT_FALSE(gelen.isEmpty()) << "the address host sent no list";
    EXPECT_EQ(uint8_t(gelen.at(0)), 0xEA);
    QTcpSocket web;
    web.connectToHost(ayarlar.host(), quint16(ayarlar.port()));
    ASSERT_TRUE(web.waitForConnected(kSinirCap));
    web.write("GET " + ayarlar.path().toLatin1() + " HTTP/1.0\r\n\r\n");
    QByteArray cevap;
    while (web.state() == QAbstractSocket::ConnectedState && web.waitForReadyRead(kSinirCap))
        cevap += web.readAll();
    cevap += web.readAll();
    EXPECT_TRUE(cevap.startsWith("HTTP/1.0 200")) << cevap.left(40).toStdString();
}
