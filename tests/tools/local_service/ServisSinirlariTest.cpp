// The local service's bounds charge the one who floods, never the member beside him: a camera
// frame goes only over a link (an offer and its acceptance, or a watch of a table camera) and
// once to each watcher however often it names him, an answer to no offer links nobody and
// reaches nobody, a flood of frames or photos towards a member is held back at its sender,
// guests, sign-ups, bare connections and connections that sit at the login form of one address
// or of many leave a member of the same machine his place, and what is kept for a client or an
// account (camera links and offers, last frames, offers, accounts) has a bound and goes with him.
// A bound meant for a sender (chat-room offers, notifications, private lines, typing states, room
// lines, room entries, invitations, table chat lines, animations, camera states, his share of a
// member's offline box) goes with his nick however often he logs in again, and fresh guest nicks
// never take a member's place among the senders nor push out what a member left; only a paid
// member rates; a flood of input is read in bounded steps with every other connection read
// between them.
// Each attack runs beside its victim: AYSE stays connected and logs in. Raw clients over
// loopback; the service runs on its own thread (the messenger on the test's thread) with a
// hand-moved clock.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"
#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/Accounts.h"
#include "tools/local_service/AddressHost.h"
#include "tools/local_service/Admission.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/ChatRooms.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/ServiceContext.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/SettingsWebHost.h"
#include "tools/local_service/SocketReader.h"
#include "tools/local_service/WireText.h"
#include "protocol/ProtocolConstants.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <functional>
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

// A guest's login; a nick of the guest form is given him while nobody uses it (empty: the
// service draws one).
QByteArray misafirGirisi(const QByteArray &nick = {})
{
    QByteArray p(1, char(code::kGuestLogin));
    p += sabitAlan({}, 70) + sabitAlan(nick, 15) + sabitAlan({}, 15) + sabitAlan({}, 15);
    return p + QByteArray(2, '\0');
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
            // What the socket took in while the test's events ran (a wait on the service) is
            // read before waiting for more.
            if (s.bytesAvailable() == 0
                && (s.state() != QAbstractSocket::ConnectedState || !s.waitForReadyRead(kSinirCap)))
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
    // Reads until this very payload; what came before it is counted in `sayilar`.
    bool bekleTam(const QByteArray &yuk)
    {
        for (auto y = al(); y; y = al()) {
            if (*y == yuk)
                return true;
            if (!y->isEmpty()) {
                ++sayilar[uint8_t(y->at(0))];
                baytlar[uint8_t(y->at(0))] += y->size();
            }
        }
        return false;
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
        if (!gonder(misafirGirisi()))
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
        if (!gonder(p))
            return false;
        // Its answer: the rights and room list, or the refusal.
        for (auto y = al(); y; y = al()) {
            if (y->isEmpty())
                continue;
            const uint8_t kod = uint8_t(y->at(0));
            if (kod == code::kRightsAndRoomList || kod == code::kLoginRefused)
                return kod == code::kRightsAndRoomList;
            ++sayilar[kod];
            baytlar[kod] += y->size();
        }
        return false;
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

QByteArray kameraTeklifi(const QByteArray &kime)
{
    return PacketWriter(code::kExtended).u8(code::kChatFamily).u8(code::kChatOffer).u8(chatoffer::kCamera).u8(chatoffer::kOffer).rawText(kime).bytes();
}

// A guest's nick, from the answer to his login: in chat rooms a text, in game rooms the bytes
// before the first comma.
QByteArray misafirNicki(const SinirIstemcisi &g, bool sohbetOdasi = true)
{
    if (!sohbetOdasi)
        return g.girisCevabi.mid(1, g.girisCevabi.indexOf(',') - 1);
    PacketReader r(g.girisCevabi);
    return encodeText(r.text());
}

// The senders of the tests that log in again and again, a member and a guest who asks for one
// nick each time.
struct YineGiren
{
    const char *ad;
    QByteArray nick;
    QByteArray parola; // empty: a guest
};
const YineGiren kYineGirenler[] = {{"a member", "DENEME", "DENEME1"}, {"a guest", "M424242", {}}};

class ServisSinirlari : public ::testing::Test
{
protected:
    // ayar: changes the options of this run (after the fixture's own).
    void baslat(bool sohbetOdalari = false, const std::function<void(ServiceOptions &)> &ayar = {})
    {
        ServiceOptions o;
        o.usersPerServer = 6;
        o.keepAliveMs = 0;
        o.chatRooms = sohbetOdalari;
        o.scheduler = &saat;
        if (ayar)
            ayar(o);
        servis = std::make_unique<LocalServiceThread>(o);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        port = servis->endpoints().gameServers.at(0).port;
        servis->call([this](LocalService &l) { l.gameServer(0).setCameraObserver(kayit); });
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

    int baglantiSayisi()
    {
        return sunucuda<int>([](GameServer &g) { return g.connectionCount(); });
    }
    // The server holds n connections (those that went are closed), waiting on its events.
    bool baglantilar(int n)
    {
        return bekleme::olaylarla([&] { return baglantiSayisi() == n; }, kSinirCap);
    }

    // One login of a sender who logs in again and again: a member with his password, or (none) a
    // guest asking for his nick from the n-th of some local addresses; null when he was not let
    // in under that nick.
    std::unique_ptr<SinirIstemcisi> yineGir(const QByteArray &nick, const QByteArray &parola, int n)
    {
        if (!parola.isEmpty())
            return uye(nick, parola);
        auto i = std::make_unique<SinirIstemcisi>();
        if (!i->baglan(port, QStringLiteral("127.0.0.%1").arg(10 + n)) || !i->sinaviGec() || !i->gonder(misafirGirisi(nick)))
            return nullptr;
        const auto cevap = i->bekle(code::kLoginAccepted);
        if (!cevap)
            return nullptr;
        i->girisCevabi = *cevap;
        if (misafirNicki(*i, false) != nick)
            return nullptr;
        return i;
    }

    // The local address a-th of many (all of 127.0.0.0/8 is this machine).
    static QString adres(int a) { return QStringLiteral("127.0.%1.%2").arg(1 + a / 250).arg(2 + a % 250); }
    // kac guests with fresh nicks (M100000, M100001, ...; a multiple of an address's
    // connectionsPerAddress) log in from as many addresses as they need (adres), a batch of
    // four addresses' worth at once, each step for all of them together. Once in, each one's
    // packets go (yolla: false when they could not); after each batch toplu is given its nicks,
    // before its guests go and the service has closed their connections.
    void tazeMisafirler(int kac, const std::function<bool(SinirIstemcisi &, const QByteArray &nick)> &yolla,
                        const std::function<void(const QList<QByteArray> &nicks)> &toplu)
    {
        const int once = baglantiSayisi();
        const int kisiBasina = ServiceOptions{}.connectionsPerAddress;
        constexpr int kTopluAdres = 4;
        int misafir = 0;
        for (int ilk = 0; ilk * kisiBasina < kac; ilk += kTopluAdres) {
            std::vector<std::unique_ptr<SinirIstemcisi>> grup;
            for (int a = ilk; a < ilk + kTopluAdres && a * kisiBasina < kac; ++a)
                for (int n = 0; n < kisiBasina; ++n) {
                    grup.push_back(std::make_unique<SinirIstemcisi>());
                    ASSERT_TRUE(grup.back()->baglan(port, adres(a)));
                    ASSERT_TRUE(grup.back()->gonder(QByteArray(1, char(code::kConnectionKind))));
                }
            QList<QByteArray> nickler;
            for (auto &g : grup) {
                const auto c = g->bekle(code::kChallenge);
                ASSERT_TRUE(c);
                PacketReader r(*c);
                ASSERT_TRUE(g->gonder(PacketWriter(code::kChallengeAnswer).text(challengeAnswer(r.text())).bytes()));
                nickler << "M" + QByteArray::number(100000 + misafir++);
                ASSERT_TRUE(g->gonder(misafirGirisi(nickler.back())));
            }
            for (size_t i = 0; i < grup.size(); ++i) {
                ASSERT_TRUE(grup[i]->bekle(code::kLoginAccepted)) << "a guest was refused";
                ASSERT_TRUE(yolla(*grup[i], nickler[qsizetype(i)]));
            }
            toplu(nickler);
            if (::testing::Test::HasFatalFailure())
                return;
            grup.clear();
            ASSERT_TRUE(baglantilar(once));
        }
    }

    // In chat rooms: `teklif` offers his camera to `kabul` (nick kabulNick), who accepts it; both
    // hear of it and the service links them.
    void bagla(SinirIstemcisi &teklif, const QByteArray &teklifNick, SinirIstemcisi &kabul, const QByteArray &kabulNick)
    {
        ASSERT_TRUE(teklif.gonder(kameraTeklifi(kabulNick)));
        ASSERT_TRUE(kabul.bekleTam(chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, decodeText(teklifNick))));
        ASSERT_TRUE(kabul.gonder(kameraEvet(teklifNick)));
        ASSERT_TRUE(teklif.bekleTam(chatOfferPacket(chatoffer::kCamera, chatoffer::kYes, decodeText(kabulNick))));
    }

    ManualScheduler saat;
    // What the first game server's camera relay and chat rooms relay and keep nothing of; read on
    // the service's thread (through sunucuda).
    std::shared_ptr<KameraKaydi> kayit = std::make_shared<KameraKaydi>();
    std::unique_ptr<LocalServiceThread> servis;
    quint16 port = 0;
};

} // namespace

// A guest holds a camera link with AYSE (she accepted his offer); one camera-frame packet of
// 60 000 bytes of his names her 255 times, spelt two ways: she gets the frame once and stays
// connected (it used to be sent 255 times, about 15 MB at once, and cut her off).
TEST_F(ServisSinirlari, AFrameNamingAMemberManyTimesReachesHimOnce)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto saldiran = misafir();
    ASSERT_TRUE(saldiran);
    ASSERT_NO_FATAL_FAILURE(bagla(*saldiran, misafirNicki(*saldiran), *ayse, "AYSE"));
    QStringList kime;
    for (int n = 0; n < 255; ++n)
        kime << (n % 2 ? QStringLiteral("AYSE") : QStringLiteral("ayse"));
    ASSERT_TRUE(saldiran->gonder(kameraKaresi(kime, QByteArray(60000, 'j'))));
    ASSERT_TRUE(saldiran->islendi());
    ASSERT_TRUE(ayse->islendi()) << "AYSE was cut off";
    EXPECT_EQ(ayse->sayilar[code::kCameraFrame], 1);
    EXPECT_EQ(sunucuda<int>([this](GameServer &) { return kayit->framesTo(QStringLiteral("AYSE")); }), 1);
}

// A guest holds a camera link with AYSE and sends her 500 frames of 60 000 bytes (30 MB) as fast
// as he can while she reads nothing: his frames past his rate, and those that find her output
// past a picture's room, go nowhere. She stays connected, and a camera's ordinary pace reaches
// her whole once the flood is over.
TEST_F(ServisSinirlari, AFloodOfFramesIsHeldBackAtItsSender)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto saldiran = misafir();
    ASSERT_TRUE(saldiran);
    ASSERT_NO_FATAL_FAILURE(bagla(*saldiran, misafirNicki(*saldiran), *ayse, "AYSE"));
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

// In chat rooms 20 guests answer "yes" to a camera offer AYSE never made: none of the answers
// reaches her, no link comes of them, and their frames go nowhere. Her own offer to MEHMET and
// his acceptance link them (the guests' answers used to reach her, link them to her and fill her
// 16 link places, so MEHMET's acceptance was dropped), and his frames reach her.
TEST_F(ServisSinirlari, ACameraAnswerToNoOfferReachesNobodyAndLinksNobody)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    std::vector<std::unique_ptr<SinirIstemcisi>> misafirler;
    for (int n = 0; n < 20; ++n) {
        misafirler.push_back(misafir(QStringLiteral("127.0.0.%1").arg(2 + n % 2)));
        ASSERT_TRUE(misafirler.back());
        ASSERT_TRUE(misafirler.back()->gonder(kameraEvet("AYSE")));
        ASSERT_TRUE(misafirler.back()->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(5000, 'm'))));
        ASSERT_TRUE(misafirler.back()->islendi());
    }
    EXPECT_EQ(sunucuda<int>([this](GameServer &) { return kayit->framesTo(QStringLiteral("AYSE")); }), 0);
    for (const auto &g : misafirler)
        EXPECT_FALSE(sunucuda<bool>([&](GameServer &s) { return s.chatOffers().linked(decodeText(misafirNicki(*g)), QStringLiteral("AYSE")); }));
    // The first chat packet AYSE gets is MEHMET's acceptance of her offer.
    ASSERT_NO_FATAL_FAILURE(bagla(*ayse, "AYSE", *mehmet, "MEHMET"));
    EXPECT_EQ(ayse->sayilar[code::kExtended], 0);
    EXPECT_EQ(ayse->sayilar[code::kCameraFrame], 0);
    EXPECT_TRUE(sunucuda<bool>([](GameServer &g) { return g.chatOffers().linked(QStringLiteral("AYSE"), QStringLiteral("MEHMET")); }));
    ASSERT_TRUE(mehmet->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(5000, 'k'))));
    const auto kare = ayse->bekle(code::kCameraFrame);
    ASSERT_TRUE(kare);
    EXPECT_TRUE(kare->startsWith(PacketWriter(code::kCameraFrame).text(QStringLiteral("MEHMET")).i32(5000).bytes()));
    // His answer took her offer: a second "yes" of his is an answer to nothing.
    ASSERT_TRUE(mehmet->gonder(kameraEvet("AYSE")));
    ASSERT_TRUE(mehmet->islendi());
    ASSERT_TRUE(ayse->islendi());
    EXPECT_EQ(ayse->sayilar[code::kExtended], 0);
}

// In a game room a guest sends 120 frames of 60 000 bytes, each naming ten guests, AYSE and
// MEHMET, none of whom holds a link with him: nothing is relayed (one packet used to go out
// twelve times over) and AYSE's requests are answered. MEHMET's frame, naming the same people,
// reaches AYSE alone, who watches his table camera.
TEST_F(ServisSinirlari, AFrameGoesOnlyOverALinkNotToEveryNickItNames)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    auto saldiran = misafir(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(saldiran);
    std::vector<std::unique_ptr<SinirIstemcisi>> misafirler;
    QStringList kime{QStringLiteral("AYSE"), QStringLiteral("MEHMET")};
    for (int n = 0; n < 10; ++n) {
        misafirler.push_back(misafir(QStringLiteral("127.0.0.3")));
        ASSERT_TRUE(misafirler.back());
        kime << decodeText(misafirNicki(*misafirler.back(), false));
        ASSERT_TRUE(kime.back().startsWith(u'M')) << kime.back().toStdString();
    }
    for (SinirIstemcisi *i : {ayse.get(), mehmet.get()}) {
        ASSERT_TRUE(i->gonder(PacketWriter(code::kRoomEntry).u8(0).bytes()));
        ASSERT_TRUE(i->islendi());
    }
    // MEHMET opens a table, AYSE sits at it; his camera is open to it and she watches it.
    ASSERT_TRUE(sunucuda<bool>([](GameServer &g) {
        const int masa = g.openTable(0, QStringLiteral("MEHMET"));
        return masa >= 0 && g.sitsAt(0, QStringLiteral("AYSE"), uint8_t(masa), 1)
            && (g.camera().switchTableCamera(QStringLiteral("MEHMET"), true), true)
            && g.camera().watchTableCamera(QStringLiteral("AYSE"), QStringLiteral("MEHMET"), true);
    }));
    const QByteArray kare = kameraKaresi(kime, QByteArray(60000, 'j'));
    for (int n = 0; n < 120; ++n)
        ASSERT_TRUE(saldiran->gonder(kare));
    ASSERT_TRUE(saldiran->islendi());
    ASSERT_TRUE(ayse->islendi()) << "AYSE was cut off";
    EXPECT_EQ(saldiran->sayilar[code::kCameraFrameAck], 120);
    EXPECT_EQ(ayse->sayilar[code::kCameraFrame], 0);
    int uclara = 0;
    for (const QString &n : kime)
        uclara += sunucuda<int>([&](GameServer &) { return kayit->framesTo(n); });
    EXPECT_EQ(uclara, 0);
    ASSERT_TRUE(mehmet->gonder(kameraKaresi(kime, QByteArray(5000, 'k'))));
    ASSERT_TRUE(mehmet->islendi());
    const auto onunki = ayse->bekle(code::kCameraFrame);
    ASSERT_TRUE(onunki);
    EXPECT_TRUE(onunki->startsWith(PacketWriter(code::kCameraFrame).text(QStringLiteral("MEHMET")).i32(5000).bytes()));
    for (auto &g : misafirler) {
        ASSERT_TRUE(g->islendi());
        EXPECT_EQ(g->sayilar[code::kCameraFrame], 0);
    }
    EXPECT_EQ(sunucuda<int>([this](GameServer &) { return kayit->framesTo(QStringLiteral("AYSE")); }), 1);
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

// Connections that pass the challenge and never log in hold the login form's places: 16 of
// AYSE's own address, or 64 of four others (the server's places). Every one the server closes
// comes again at once. AYSE still gets a place once theirs have been held longer than a person
// takes to type a login, and so does MEHMET right after her, while the places are young; both
// keep them while they type and log in (they used to be closed as they passed the challenge,
// for as long as the others held on).
TEST_F(ServisSinirlari, ConnectionsThatNeverLogInKeepNoMemberFromTheLoginForm)
{
    const struct
    {
        const char *ad;
        int kac;
        QStringList adresler;
    } vakalar[] = {
        {"her own address", ServiceOptions{}.waitingPerAddress, {QStringLiteral("127.0.0.1")}},
        {"four addresses", GameServer::kMaxAtForm,
         {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5")}},
    };
    for (const auto &v : vakalar) {
        SCOPED_TRACE(v.ad);
        baslat();
        std::vector<std::unique_ptr<SinirIstemcisi>> bekleyen(size_t(v.kac));
        const auto ac = [&](int n) {
            auto i = std::make_unique<SinirIstemcisi>();
            if (!i->baglan(port, v.adresler.at(n % v.adresler.size())) || !i->sinaviGec())
                return i;
            // Taken or closed: a short sign-up is answered after the challenge's answer.
            i->gonder(QByteArray(1, char(code::kSignUp)) + QByteArray(1, '\x30'));
            i->bekle(code::kRegistrationResult);
            return i;
        };
        const auto kapandi = [](SinirIstemcisi &i) {
            i.s.waitForReadyRead(0);
            return i.s.state() != QAbstractSocket::ConnectedState;
        };
        for (int n = 0; n < v.kac; ++n) {
            bekleyen[size_t(n)] = ac(n);
            ASSERT_FALSE(kapandi(*bekleyen[size_t(n)]));
        }
        ileri(GameServer::kFormHoldMs);
        SinirIstemcisi ayse;
        ASSERT_TRUE(ayse.baglan(port));
        ASSERT_TRUE(ayse.sinaviGec());
        // She is taken in: one of them gave his place.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (auto &b : bekleyen)
                if (kapandi(*b))
                    return true;
            return false;
        }, kSinirCap));
        // The attacker connects again for every place he loses, until none of his comes in.
        for (int tur = 0; tur < 4 * v.kac; ++tur) {
            bool girdi = false;
            for (int n = 0; n < v.kac; ++n)
                if (kapandi(*bekleyen[size_t(n)])) {
                    bekleyen[size_t(n)] = ac(n);
                    girdi = girdi || !kapandi(*bekleyen[size_t(n)]);
                }
            if (!girdi)
                break;
        }
        SinirIstemcisi mehmet;
        ASSERT_TRUE(mehmet.baglan(port));
        ASSERT_TRUE(mehmet.sinaviGec());
        // Taken: a short sign-up is answered after the challenge's answer.
        ASSERT_TRUE(mehmet.gonder(QByteArray(1, char(code::kSignUp)) + QByteArray(1, '\x30')));
        ASSERT_TRUE(mehmet.bekle(code::kRegistrationResult)) << "MEHMET was closed as he passed the challenge";
        // They type their logins for nearly the whole time a place is held.
        ileri(GameServer::kFormHoldMs - 1);
        ASSERT_TRUE(ayse.uyeGir("AYSE", "AYSE2024")) << "AYSE was kept from the login form";
        EXPECT_TRUE(ayse.islendi());
        ASSERT_TRUE(mehmet.uyeGir("MEHMET", "MEHMET101")) << "MEHMET was kept from the login form";
        EXPECT_TRUE(mehmet.islendi());
        servis.reset();
    }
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

// Who gives up a place: a bare connection silent longest since its last step (however far it
// got) before a fresh one; at the login form only a place held longer than the hold time, of the
// address holding the most places first, the one held longest first.
TEST(Yerler, WhoGivesUpAPlace)
{
    const QString a = QStringLiteral("127.0.0.1"), b = QStringLiteral("127.0.0.2");
    const std::vector<WaitingPlace> bos{{a, 2, 1000, 1}, {a, 1, 500, 2}, {a, 0, 2000, 3}, {b, 0, 100, 4}};
    EXPECT_EQ(Admission::bareToGiveUp(bos, &a), 1);  // silent longest, though it got further than 3
    EXPECT_EQ(Admission::bareToGiveUp(bos, nullptr), 3);
    const std::vector<WaitingPlace> esit{{a, 1, 0, 1}, {a, 0, 0, 2}, {a, 0, 0, 3}};
    EXPECT_EQ(Admission::bareToGiveUp(esit, &a), 1); // of the same silence: least far, the oldest
    EXPECT_EQ(Admission::bareToGiveUp({}, nullptr), -1);

    const std::vector<WaitingPlace> form{{a, 2, 0, 1}, {b, 2, 0, 2}, {b, 2, 10, 3}, {a, 2, 50000, 4}, {b, 2, 20, 5}};
    EXPECT_EQ(Admission::formPlaceToGiveUp(form, &a, 60000, 60000), 0);
    EXPECT_EQ(Admission::formPlaceToGiveUp(form, nullptr, 60010, 60000), 1); // b holds the most
    EXPECT_EQ(Admission::formPlaceToGiveUp(form, &a, 59999, 60000), -1);     // all young
    EXPECT_EQ(Admission::formPlaceToGiveUp(form, nullptr, 60005, 60000), 1); // 3 is young yet
    EXPECT_EQ(Admission::formPlaceToGiveUp(form, &b, 60015, 60000), 1);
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

// 200 short guest sessions in chat rooms, each offering his camera to 25 people present (AYSE
// and 24 guests), the 24 accepting it, and sending AYSE a camera frame while the service holds
// back acknowledgements: the links, the offers and the acknowledgements owed go with the guest
// who leaves, and of his frame nothing is kept. Then AYSE's offer and MEHMET's acceptance still
// link them, and nothing else is kept.
TEST_F(ServisSinirlari, CameraLinksGoWithTheGuestsWhoLeft)
{
    baslat(true);
    servis->call([](LocalService &l) { l.gameServer(0).camera().setAcknowledge(false); });
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    // 24 guests stay (from two addresses of their own), each offered the camera and accepting.
    std::vector<std::unique_ptr<SinirIstemcisi>> hedefler;
    QList<QByteArray> kime{"AYSE"};
    for (int n = 0; n < 24; ++n) {
        hedefler.push_back(misafir(QStringLiteral("127.0.0.%1").arg(2 + n % 2)));
        ASSERT_TRUE(hedefler.back());
        kime << misafirNicki(*hedefler.back());
    }
    int oturum = 0;
    for (; oturum < 200; ++oturum) {
        if (oturum % ServiceOptions{}.connectionsPerAddress == 0)
            ileri(GameServer::kGuestWindowMs);
        auto g = misafir();
        if (!g)
            break;
        const QByteArray ben = misafirNicki(*g);
        for (const QByteArray &k : kime)
            ASSERT_TRUE(g->gonder(kameraTeklifi(k)));
        ASSERT_TRUE(g->islendi());
        for (auto &h : hedefler)
            ASSERT_TRUE(h->gonder(kameraEvet(ben)));
        ASSERT_TRUE(g->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(2000, 'k'))));
        if (oturum == 0) {
            ASSERT_TRUE(g->islendi());
            EXPECT_EQ(sunucuda<int>([&](GameServer &) { return kayit->framesFrom(decodeText(ben)); }), 1);
            EXPECT_EQ(sunucuda<qsizetype>([](GameServer &s) { return s.camera().stores().heldAcks; }), 1);
            // His 16 newest offers waited (an older one gave its place to a newer), and each
            // acceptance of one linked him, up to his 16 links.
            for (auto &h : hedefler)
                ASSERT_TRUE(h->islendi());
            EXPECT_EQ(sunucuda<qsizetype>([](GameServer &s) { return s.chatOffers().keptEntries(); }),
                      ChatOffers::kLinksPerNick);
        }
    }
    ASSERT_EQ(oturum, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuda<int>([](GameServer &g) { return g.connectionCount(); }) == 26; }, kSinirCap));
    EXPECT_EQ(sunucuda<qsizetype>([](GameServer &g) { return g.chatOffers().keptEntries(); }), 0);
    const CameraRelay::Stores kalan = sunucuda<CameraRelay::Stores>([](GameServer &g) { return g.camera().stores(); });
    EXPECT_EQ(kalan.heldAcks, 0);
    EXPECT_EQ(kalan.pictures, 0);
    EXPECT_EQ(kalan.openCameras + kalan.watches, 0);
    // Of the guests who left, nothing noted stays either (their logins ended).
    EXPECT_EQ(sunucuda<qsizetype>([this](GameServer &) { return kayit->nicks(); }), 0);
    ASSERT_NO_FATAL_FAILURE(bagla(*ayse, "AYSE", *mehmet, "MEHMET"));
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
        servis->setObserver(kayit);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
    }

    Accounts hesaplar;
    ManualScheduler zaman;
    std::unique_ptr<MessengerService> servis;
    // What the service relayed and keeps nothing of.
    std::shared_ptr<MessengerKaydi> kayit = std::make_shared<MessengerKaydi>();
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

namespace {

// A messenger connection that goes as far as a test lets it: its key, its challenge's answer.
class YariMessenger
{
public:
    bool baglan(quint16 port, const QString &from = QStringLiteral("127.0.0.1"))
    {
        if (from != QLatin1String("127.0.0.1") && !s.bind(QHostAddress(from)))
            return false;
        s.connectToHost(QHostAddress::LocalHost, port);
        return s.waitForConnected(kSinirCap);
    }
    void anahtar()
    {
        s.write(hammessenger::b({58, 32, 0}) + messengerUnscrambleKey(anahtarMetni));
        s.flush();
    }
    // Waits for the challenge (false when the connection ended first).
    bool soru()
    {
        return QTest::qWaitFor([&] {
            tampon += s.readAll();
            return kapandi() || (tampon.size() >= 2 && tampon.size() >= 2 + (uint8_t(tampon[0]) | (uint8_t(tampon[1]) << 8)));
        }, kSinirCap) && !kapandi();
    }
    void cevapla()
    {
        const int n = uint8_t(tampon[0]) | (uint8_t(tampon[1]) << 8);
        const QByteArray c = decodeBody(keyFromText(anahtarMetni), tampon.mid(2, n)).value_or(QByteArray());
        tampon.remove(0, 2 + n);
        const int32_t ch = c.size() < 5 ? 0
                                        : int32_t(uint8_t(c[1]) | uint8_t(c[2]) << 8 | uint8_t(c[3]) << 16
                                                  | uint32_t(uint8_t(c[4])) << 24);
        s.write(messengerFrame(keyFromText(anahtarMetni), hammessenger::b({59}) + hammessenger::i32(messengerChallengeAnswer(ch))));
        s.flush();
    }
    bool kapandi() const { return s.state() != QAbstractSocket::ConnectedState; }

    const QByteArray anahtarMetni{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"};
    QTcpSocket s;
    QByteArray tampon;
};

} // namespace

// 256 connections from 16 addresses answer their challenge and never log in, and every one the
// service closes comes again (as the attack that reopens them at the login deadline): AYSE, and
// MEHMET of another of the addresses, log in all the same, each taking the place of one of them
// (a full service used to refuse them).
TEST_F(MessengerSinirlari, SessionsThatAnswerAndNeverLogInLeaveAMemberHisLogin)
{
    std::vector<std::unique_ptr<YariMessenger>> saldiri;
    const auto ac = [&](int n) {
        auto y = std::make_unique<YariMessenger>();
        if (!y->baglan(servis->chatPort(), QStringLiteral("127.0.0.%1").arg(1 + n % 16)))
            return std::unique_ptr<YariMessenger>();
        y->anahtar();
        if (y->soru())
            y->cevapla();
        return y;
    };
    for (int n = 0; n < 256; ++n) {
        saldiri.push_back(ac(n));
        ASSERT_TRUE(saldiri.back());
    }
    // The last kMaxAtForm to answer keep their places; each put out an older one, which comes
    // again and puts out another.
    const int yer = MessengerService::kMaxAtForm;
    const auto kapananlar = [&] {
        int n = 0;
        for (auto &y : saldiri)
            n += y->kapandi() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapananlar() == 256 - yer; }, kSinirCap));
    for (int n = 0; n < 256; ++n)
        if (saldiri[size_t(n)]->kapandi())
            saldiri[size_t(n)] = ac(n);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapananlar() == 256 - yer; }, kSinirCap));
    hammessenger::HamIstemci ayse;
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0)) << "AYSE could not log in";
    // The one whose place she took went.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapananlar() == 256 - yer + 1; }, kSinirCap));
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
    hammessenger::HamIstemci mehmet;
    mehmet.soket().bind(QHostAddress(QStringLiteral("127.0.0.5")));
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 0)) << "MEHMET could not log in";
    EXPECT_LE(servis->sessionCount(), MessengerService::kMaxSessions);
}

// Sixteen connections of AYSE's address sent their key a second ago and say nothing more; her
// client's fresh connection comes before its key, and fifteen more bare ones after it. The
// older silent ones give their places, not hers, though they got further (hers, having got
// least far, used to be the first to go), and her login goes through.
TEST_F(MessengerSinirlari, AFreshConnectionIsNotGivenUpForOlderSilentOnes)
{
    std::vector<std::unique_ptr<YariMessenger>> eski;
    for (int n = 0; n < MessengerService::kMaxWaitingPerAddress; ++n) {
        eski.push_back(std::make_unique<YariMessenger>());
        ASSERT_TRUE(eski.back()->baglan(servis->chatPort()));
        eski.back()->anahtar();
        ASSERT_TRUE(eski.back()->soru());
    }
    zaman.advance(1000);
    YariMessenger ayse;
    ASSERT_TRUE(ayse.baglan(servis->chatPort()));
    // Taken in: the oldest silent one gave its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eski.front()->kapandi(); }, kSinirCap));
    std::vector<std::unique_ptr<YariMessenger>> yeni;
    for (int n = 0; n < MessengerService::kMaxWaitingPerAddress - 1; ++n) {
        yeni.push_back(std::make_unique<YariMessenger>());
        ASSERT_TRUE(yeni.back()->baglan(servis->chatPort()));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int kapanan = 0;
        for (auto &e : eski)
            kapanan += e->kapandi() ? 1 : 0;
        return kapanan == MessengerService::kMaxWaitingPerAddress;
    }, kSinirCap));
    ayse.anahtar();
    ASSERT_TRUE(ayse.soru()) << "AYSE's fresh connection was given up";
    ayse.cevapla();
    ayse.s.write(messengerFrame(keyFromText(ayse.anahtarMetni), hammessenger::b({52}) + hammessenger::nick("AYSE")
                                                                   + hammessenger::nick("AYSE2024") + hammessenger::b({0, 0, 2})
                                                                   + hammessenger::nick("1.0")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->loggedIn(QStringLiteral("AYSE")); }, kSinirCap));
    for (auto &y : yeni)
        EXPECT_FALSE(y->kapandi());
}

// A frame sent over no link is relayed nowhere; a frame over a link reaches the other side, and
// the link goes with its sender when he goes offline. The service keeps no frame of his.
TEST_F(MessengerSinirlari, FramesGoOnlyOverALinkAndTheLinkGoesWithTheSender)
{
    using namespace hammessenger;
    auto deneme = std::make_unique<HamIstemci>();
    HamIstemci ayse;
    ASSERT_TRUE(deneme->baglan(servis->chatPort(), "DENEME", "DENEME1", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    const QByteArray kare = b({84, 1}) + nick("AYSE") + i32(50000) + QByteArray(50000, 'j');
    deneme->gonder(kare);
    ASSERT_TRUE(deneme->bekle([](const QByteArray &p) { return uint8_t(p[0]) == 83; }));
    EXPECT_TRUE(kayit->lastCameraFrameFrom(QStringLiteral("DENEME")).isEmpty());
    deneme->gonder(b({79}) + nick("AYSE"));
    ASSERT_TRUE(ayse.bekle([](const QByteArray &p) { return uint8_t(p[0]) == 79; }));
    ayse.gonder(b({80}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme->bekle([](const QByteArray &p) { return uint8_t(p[0]) == 80; }));
    deneme->gonder(kare);
    ASSERT_TRUE(ayse.bekle([](const QByteArray &p) { return uint8_t(p[0]) == 84; }));
    EXPECT_EQ(kayit->lastCameraFrameFrom(QStringLiteral("DENEME")).size(), 50000);
    // The frame before the link reached her no more than it reaches her after it.
    EXPECT_EQ(ayse.say(84), 1);
    deneme.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servis->loggedIn(QStringLiteral("DENEME")); }, kHamCap));
    EXPECT_TRUE(kayit->lastCameraFrameFrom(QStringLiteral("DENEME")).isEmpty());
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

namespace {

// Reads until the service has taken everything the client sent before (the other-rooms
// answer), counting the payloads that match.
int sayKadar(SinirIstemcisi &c, const std::function<bool(const QByteArray &)> &uyan)
{
    if (!c.gonder(QByteArray(1, char(code::kOtherRooms))))
        return -1;
    int n = 0;
    for (auto y = c.al(); y; y = c.al()) {
        if (!y->isEmpty() && uint8_t(y->at(0)) == code::kOtherRooms)
            return n;
        n += uyan(*y) ? 1 : 0;
    }
    return -1;
}

QByteArray sohbetTeklifi(uint8_t tur, const QByteArray &kime)
{
    return PacketWriter(code::kExtended).u8(code::kChatFamily).u8(code::kChatOffer).u8(tur).u8(chatoffer::kOffer).rawText(kime).bytes();
}

QByteArray yazmaIstegi(const QByteArray &kime)
{
    return PacketWriter(code::kExtended).u8(0).u8(0x05).rawText(kime).bytes();
}

QByteArray begeni(const QByteArray &kime, uint8_t deger)
{
    return PacketWriter(code::kExtended).u8(0).u8(code::kLike).u8(deger).rawText(kime).bytes();
}

QByteArray offlineMesaj(const QByteArray &kime, const QByteArray &metin)
{
    return PacketWriter(0x35).rawText(kime).rawText(metin).bytes();
}

using Yazanlar = std::vector<std::pair<QByteArray, QByteArray>>; // (nick, password)
// Members who write to a box besides its owner's friends.
const Yazanlar kBesYazan{
    {"DENEME", "DENEME1"}, {"MEHMET", "MEHMET101"}, {"ELIF", "ELIF2026"}, {"BORA", "BORA2026"}, {"YENIUYE", "YENIUYE1"}};

// Each writer logs in (uye: the fixture's member login) and leaves as many offline messages for
// the nick as one writer may ("NICK n", oldest first); none is refused.
template <typename Giris>
void herYazanKutuyaYazar(Giris uye, const QByteArray &kime, const Yazanlar &yazanlar)
{
    const auto cevaplar = [](const QByteArray &p) { return !p.isEmpty() && uint8_t(p.at(0)) == 0x36; };
    for (const auto &[nick, parola] : yazanlar) {
        auto w = uye(nick, parola);
        ASSERT_TRUE(w) << nick.constData();
        for (int n = 0; n < LobbyStore::kMaxWaitingFromOne; ++n)
            ASSERT_TRUE(w->gonder(offlineMesaj(kime, nick + " " + QByteArray::number(n))));
        EXPECT_EQ(sayKadar(*w, cevaplar), 0) << nick.constData();
    }
}

} // namespace

// DENEME floods AYSE with camera and private-chat offers in chat rooms, logs in again and goes
// on: of his offers she gets his rate's worth in the window, and every other one comes back to
// him as timed out. MEHMET's offers reach her, and hers reach MEHMET.
TEST_F(ServisSinirlari, ChatRoomOffersAreChargedToTheirSenderAcrossHisLogins)
{
    baslat(true);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    const auto denemeden = [](const QByteArray &p) {
        return p == chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, QStringLiteral("DENEME"))
            || p == chatOfferPacket(chatoffer::kPrivateChat, chatoffer::kOffer, QStringLiteral("DENEME"));
    };
    int gitti = 0, zamanAsimi = 0;
    constexpr int kTur = 150;
    for (int giris = 0; giris < 3; ++giris) {
        auto deneme = uye("DENEME", "DENEME1");
        ASSERT_TRUE(deneme);
        for (int n = 0; n < kTur; ++n) {
            ASSERT_TRUE(deneme->gonder(sohbetTeklifi(chatoffer::kCamera, "AYSE")));
            ASSERT_TRUE(deneme->gonder(sohbetTeklifi(chatoffer::kPrivateChat, "AYSE")));
        }
        zamanAsimi += sayKadar(*deneme, [](const QByteArray &p) {
            return p == chatOfferPacket(chatoffer::kCamera, chatoffer::kTimedOut, QStringLiteral("AYSE"))
                || p == chatOfferPacket(chatoffer::kPrivateChat, chatoffer::kTimedOut, QStringLiteral("AYSE"));
        });
        gitti += sayKadar(*ayse, denemeden);
    }
    EXPECT_EQ(gitti, ChatOffers::kOffersPerWindow);
    EXPECT_EQ(zamanAsimi, 3 * 2 * kTur - ChatOffers::kOffersPerWindow);
    // The member beside him: MEHMET's offers reach AYSE, and her own reach him.
    ASSERT_TRUE(mehmet->gonder(sohbetTeklifi(chatoffer::kPrivateChat, "AYSE")));
    ASSERT_TRUE(ayse->bekleTam(chatOfferPacket(chatoffer::kPrivateChat, chatoffer::kOffer, QStringLiteral("MEHMET"))));
    ASSERT_TRUE(ayse->gonder(sohbetTeklifi(chatoffer::kCamera, "MEHMET")));
    ASSERT_TRUE(mehmet->bekleTam(chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, QStringLiteral("AYSE"))));
    // His next window brings his rate back.
    ileri(ChatOffers::kOfferWindowMs);
    auto deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme);
    ASSERT_TRUE(deneme->gonder(sohbetTeklifi(chatoffer::kCamera, "AYSE")));
    ASSERT_TRUE(ayse->bekleTam(chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, QStringLiteral("DENEME"))));
}

// DENEME logs in three times and sends AYSE write requests each time: she hears his rate's
// worth of them in the window, not that much for each login; MEHMET's request reaches her.
TEST_F(ServisSinirlari, NotificationsAreChargedToTheirSenderAcrossHisLogins)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    const QByteArray denemeden = PacketWriter(code::kExtended).u8(0).u8(0x05).text(QStringLiteral("DENEME")).bytes();
    int gelen = 0;
    for (int giris = 0; giris < 3; ++giris) {
        auto deneme = uye("DENEME", "DENEME1");
        ASSERT_TRUE(deneme);
        for (int n = 0; n < 2 * GameServer::kNoticesPerWindow; ++n)
            ASSERT_TRUE(deneme->gonder(yazmaIstegi("AYSE")));
        ASSERT_TRUE(deneme->islendi());
        gelen += sayKadar(*ayse, [&](const QByteArray &p) { return p == denemeden; });
    }
    EXPECT_EQ(gelen, GameServer::kNoticesPerWindow);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    ASSERT_TRUE(mehmet->gonder(yazmaIstegi("AYSE")));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(code::kExtended).u8(0).u8(0x05).text(QStringLiteral("MEHMET")).bytes()));
}

// A guest and a member who is not paid rate AYSE: the service refuses it as the client does (it
// lets only a paid member press like); BORA's like is counted and reaches her.
TEST_F(ServisSinirlari, OnlyAPaidMemberMayRate)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    const auto begeniBildirimi = [](const QByteArray &p) {
        return p.size() >= 3 && uint8_t(p.at(0)) == code::kExtended && uint8_t(p.at(1)) == 0 && uint8_t(p.at(2)) == 0x0c;
    };
    struct Durum
    {
        const char *ad;
        std::function<std::unique_ptr<SinirIstemcisi>()> gir;
        int sayilir;
    };
    const std::vector<Durum> durumlar{
        {"guest", [&] { return misafir(); }, 0},
        {"unpaid member", [&] { return uye("DENEME", "DENEME1"); }, 0},
        {"paid member", [&] { return uye(Accounts::paidNick().toLatin1(), "BORA2026"); }, 1},
    };
    int toplam = 0;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto c = d.gir();
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->gonder(begeni("AYSE", 1)));
        ASSERT_TRUE(c->islendi());
        toplam += d.sayilir;
        EXPECT_EQ(sayKadar(*ayse, begeniBildirimi), d.sayilir);
        EXPECT_EQ(sunucuda<int>([](GameServer &g) { return g.likesOf(QStringLiteral("AYSE")); }), toplam);
    }
}

// DENEME leaves AYSE sixty offline messages, logs in again and leaves more: his share of her box
// is kept and the rest is refused as too many ("Daha önceden çok fazla Offline Mesaj
// göndermişsiniz..."); MEHMET's message to her is kept after all of it.
TEST_F(ServisSinirlari, OneWriterFillsOnlyHisShareOfAMembersOfflineBox)
{
    baslat();
    const auto cevap = [](uint8_t sonuc) { return PacketWriter(0x36).u8(sonuc).text(QStringLiteral("AYSE")).bytes(); };
    const QByteArray cokFazla = cevap(uint8_t(LobbyStore::SendResult::TooMany));
    int reddedilen = 0;
    for (int giris = 0; giris < 2; ++giris) {
        auto deneme = uye("DENEME", "DENEME1");
        ASSERT_TRUE(deneme);
        for (int n = 0; n < 30; ++n)
            ASSERT_TRUE(deneme->gonder(offlineMesaj("AYSE", "mesaj " + QByteArray::number(giris * 30 + n))));
        reddedilen += sayKadar(*deneme, [&](const QByteArray &p) { return p == cokFazla; });
    }
    EXPECT_EQ(reddedilen, 60 - LobbyStore::kMaxWaitingFromOne);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    ASSERT_TRUE(mehmet->gonder(offlineMesaj("AYSE", "merhaba")));
    EXPECT_EQ(sayKadar(*mehmet, [](const QByteArray &p) { return uint8_t(p.at(0)) == 0x36; }), 0);
    QList<OfflineMessage> kutu;
    servis->call([&](LocalService &l) { kutu = l.context().lobby().waiting(QStringLiteral("AYSE")); });
    ASSERT_EQ(kutu.size(), LobbyStore::kMaxWaitingFromOne + 1);
    EXPECT_EQ(kutu.back().from, QStringLiteral("MEHMET"));
    EXPECT_EQ(kutu.back().text, QStringLiteral("merhaba"));
}

// In chat rooms guests with fresh nicks (16 of each address, 64 at once, as many as the service
// lets in) fill the guests' places among the senders (lowered here from the service's 4 096 to
// 128): each offers AYSE his camera, writes her a private line and tells her he types, one of
// each. A full table of senders used to leave no place for a member's rate, so BORA's offers
// came back to him as timed out until the guests' windows ran out. One more fresh guest finds no
// place (his offer times out, his line comes back held back, nothing of his reaches her); BORA's
// first offer, line and typing state reach her at once; her round trip is answered and MEHMET's
// private line reaches her.
TEST_F(ServisSinirlari, FreshGuestNicksNeverTakeAMembersPlaceAmongTheSenders)
{
    constexpr qsizetype kMisafirYeri = 128;
    baslat(true, [](ServiceOptions &o) { o.guestSendersKept = kMisafirYeri; });
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    auto bora = uye(Accounts::paidNick().toLatin1(), "BORA2026");
    ASSERT_TRUE(bora);
    const QByteArray satir = PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText("merhaba").bytes();
    const QByteArray yaziyor = PacketWriter(code::kTypingState).text(QStringLiteral("1AYSE")).bytes();
    // What reaches AYSE of a sender's offer, line and typing state.
    const auto ondan = [](const QString &nick) {
        return QSet<QByteArray>{chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, nick),
                                privateLinePacket(0, false, nick, "merhaba"),
                                PacketWriter(code::kTypingState).text(QLatin1Char('1') + nick).bytes()};
    };
    const auto yolla = [&](SinirIstemcisi &g) {
        return g.gonder(kameraTeklifi("AYSE")) && g.gonder(satir) && g.gonder(yaziyor);
    };
    int misafir = 0;
    ASSERT_NO_FATAL_FAILURE(tazeMisafirler(
        int(kMisafirYeri), [&](SinirIstemcisi &g, const QByteArray &) { return yolla(g); },
        [&](const QList<QByteArray> &nickler) {
            // Everything of the batch reached her before its senders go.
            QSet<QByteArray> gelecek;
            for (const QByteArray &nick : nickler)
                gelecek += ondan(QString::fromLatin1(nick));
            while (!gelecek.isEmpty()) {
                const auto y = ayse->al();
                ASSERT_TRUE(y) << "a guest's offer, line or typing state did not reach AYSE";
                gelecek.remove(*y);
            }
            misafir += int(nickler.size());
        }));
    ASSERT_EQ(misafir, int(kMisafirYeri));
    ASSERT_TRUE(ayse->islendi()) << "AYSE's round trip was not answered";
    // The guests' places are taken: one more fresh guest is refused as past his rate, and told.
    auto fazla = std::make_unique<SinirIstemcisi>();
    ASSERT_TRUE(fazla->baglan(port, adres(int(kMisafirYeri) / ServiceOptions{}.connectionsPerAddress)) && fazla->sinaviGec()
                && fazla->gonder(misafirGirisi("M99999")));
    ASSERT_TRUE(fazla->bekle(code::kLoginAccepted));
    ASSERT_TRUE(yolla(*fazla));
    const QByteArray zamanAsimi = chatOfferPacket(chatoffer::kCamera, chatoffer::kTimedOut, QStringLiteral("AYSE"));
    const QByteArray tutuldu = privateLinePacket(kPrivateLineHeldBack, true, QStringLiteral("AYSE"), "merhaba");
    const auto geriGeldi = [&](const QByteArray &p) { return p == zamanAsimi || p == tutuldu; };
    EXPECT_EQ(sayKadar(*fazla, geriGeldi), 2);
    const QSet<QByteArray> fazladan = ondan(QStringLiteral("M99999"));
    EXPECT_EQ(sayKadar(*ayse, [&](const QByteArray &p) { return fazladan.contains(p); }), 0)
        << "a guest without a place reached AYSE";
    ASSERT_TRUE(yolla(*bora));
    EXPECT_EQ(sayKadar(*bora, geriGeldi), 0) << "BORA's offer or line came back to him";
    ASSERT_TRUE(ayse->bekleTam(chatOfferPacket(chatoffer::kCamera, chatoffer::kOffer, Accounts::paidNick())));
    EXPECT_EQ(ayse->sayilar[code::kExtended], 0) << "BORA's offer came after other chat packets";
    ASSERT_TRUE(ayse->bekleTam(privateLinePacket(0, false, Accounts::paidNick(), "merhaba")));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(code::kTypingState).text(QLatin1Char('1') + Accounts::paidNick()).bytes()));
    ASSERT_TRUE(mehmet->gonder(PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText("merhaba").bytes()));
    ASSERT_TRUE(ayse->bekleTam(privateLinePacket(0, false, QStringLiteral("MEHMET"), "merhaba")));
}

// In chat rooms sixteen members (AYSE, MEHMET, DENEME, BORA and twelve who signed up) each store
// a profile picture and send a camera frame, MEHMET's to AYSE, who holds a camera link with him.
// Then 256 guests with fresh nicks (16 addresses) each store a picture and send a frame. Each
// member's own picture still comes back to him when he asks for it, his last frame is kept, and
// MEHMET's next frame reaches AYSE (the guests' pictures and frames used to take the places of
// any sender's, about half the members' among them). Beside them AYSE's round trip is answered,
// and MEHMET, writing her a private line a second for ten seconds, has every line reach her.
TEST_F(ServisSinirlari, FreshGuestNicksNeverPushOutWhatAMemberSentTheCamera)
{
    baslat(true);
    std::vector<std::pair<QByteArray, QByteArray>> girisler{
        {"AYSE", "AYSE2024"}, {"MEHMET", "MEHMET101"}, {"DENEME", "DENEME1"}, {"BORA", "BORA2026"}};
    servis->call([&](LocalService &l) {
        for (int n = 0; n < 12; ++n) {
            Account a;
            a.nick = QStringLiteral("KAMERACI%1").arg(n);
            a.password = a.nick + QStringLiteral("1");
            a.email = a.nick + QStringLiteral("@ORNEK.EXAMPLE");
            if (l.context().accounts().add(a) == SignUpResult::Done)
                girisler.emplace_back(a.nick.toLatin1(), a.password.toLatin1());
        }
    });
    ASSERT_EQ(girisler.size(), 16u);
    std::vector<std::unique_ptr<SinirIstemcisi>> uyeler;
    for (const auto &[nick, parola] : girisler) {
        uyeler.push_back(uye(nick, parola));
        ASSERT_TRUE(uyeler.back()) << nick.constData();
    }
    SinirIstemcisi &ayse = *uyeler[0], &mehmet = *uyeler[1];
    ASSERT_NO_FATAL_FAILURE(bagla(mehmet, "MEHMET", ayse, "AYSE"));
    const auto resim = [](const QByteArray &jpeg) {
        return PacketWriter(code::kProfilePicture).i32(int32_t(jpeg.size())).bytes() + jpeg;
    };
    const auto resmi = [](const QByteArray &nick) { return nick + QByteArray(3000, 'p'); };
    const auto karesi = [](const QByteArray &nick) { return nick + QByteArray(2000, 'k'); };
    const QByteArray aysedeKare = PacketWriter(code::kCameraFrame).text(QStringLiteral("MEHMET")).i32(int32_t(karesi("MEHMET").size())).bytes()
        + karesi("MEHMET");
    for (size_t i = 0; i < uyeler.size(); ++i) {
        const QByteArray nick = girisler[i].first;
        ASSERT_TRUE(uyeler[i]->gonder(resim(resmi(nick))));
        ASSERT_TRUE(uyeler[i]->gonder(kameraKaresi({QStringLiteral("AYSE")}, karesi(nick))));
        ASSERT_TRUE(uyeler[i]->islendi());
    }
    ASSERT_TRUE(ayse.bekleTam(aysedeKare));
    ASSERT_NO_FATAL_FAILURE(tazeMisafirler(
        256,
        [&](SinirIstemcisi &g, const QByteArray &) {
            return g.gonder(resim(QByteArray(3000, 'g'))) && g.gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(2000, 'g')))
                && g.islendi();
        },
        [](const QList<QByteArray> &) {}));
    ASSERT_TRUE(ayse.islendi()) << "AYSE's round trip was not answered";
    constexpr uint8_t kKendiResmi = 0x2c;
    for (size_t i = 0; i < uyeler.size(); ++i) {
        const QByteArray nick = girisler[i].first;
        ASSERT_TRUE(uyeler[i]->gonder(QByteArray(1, char(kKendiResmi))));
        const auto cevap = uyeler[i]->bekle(kKendiResmi);
        ASSERT_TRUE(cevap) << nick.constData();
        EXPECT_EQ(*cevap, PacketWriter(kKendiResmi).i32(int32_t(resmi(nick).size())).bytes() + resmi(nick))
            << nick.constData() << "'s picture was lost";
        EXPECT_EQ(sunucuda<QByteArray>([&](GameServer &) { return kayit->lastFrameFrom(QString::fromLatin1(nick)); }),
                  karesi(nick)) << nick.constData();
    }
    ASSERT_TRUE(mehmet.gonder(kameraKaresi({QStringLiteral("AYSE")}, karesi("MEHMET"))));
    ASSERT_TRUE(ayse.bekleTam(aysedeKare));
    for (int n = 0; n < 10; ++n) {
        const QByteArray metin = "satir " + QByteArray::number(n);
        ASSERT_TRUE(mehmet.gonder(PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText(metin).bytes()));
        ASSERT_TRUE(ayse.bekleTam(privateLinePacket(0, false, QStringLiteral("MEHMET"), metin))) << n;
        ileri(1000);
    }
}

// DENEME logs in 30 times, each time writing AYSE 40 private lines and telling her 50 times that
// he types, as fast as he can; a guest does the same with one nick from 30 addresses. Of each
// she gets one login's share in all (kPrivateLineBurst lines, kTypingPerWindow typing states),
// where 30 lines a login and every typing state used to reach her, and every line past it comes
// back to its writer as held back. Beside them her round trip is answered, and MEHMET, typing to
// her a line a second for half a minute, has every line and typing state reach her, as her line
// reaches him.
TEST_F(ServisSinirlari, PrivateLinesAndTypingStatesGoWithTheSendersNickAcrossHisLogins)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    const int uyeler = baglantiSayisi();
    constexpr int kGiris = 30;
    constexpr int kSatir = 40;
    constexpr int kYaziyor = 50;
    const QByteArray satir = PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText("sel").bytes();
    const QByteArray tutuldu = privateLinePacket(kPrivateLineHeldBack, true, QStringLiteral("AYSE"), "sel");
    const auto yaziyor = [](char durum, const QString &nick) {
        return PacketWriter(code::kTypingState).text(QLatin1Char(durum) + nick).bytes();
    };
    for (const YineGiren &g : kYineGirenler) {
        SCOPED_TRACE(g.ad);
        int geriGelen = 0;
        for (int giris = 0; giris < kGiris; ++giris) {
            auto i = yineGir(g.nick, g.parola, giris);
            ASSERT_TRUE(i) << giris;
            for (int n = 0; n < kSatir; ++n)
                ASSERT_TRUE(i->gonder(satir));
            for (int n = 0; n < kYaziyor; ++n)
                ASSERT_TRUE(i->gonder(yaziyor(n % 2 ? '0' : '1', QStringLiteral("AYSE"))));
            geriGelen += sayKadar(*i, [&](const QByteArray &p) { return p == tutuldu; });
            i.reset();
            ASSERT_TRUE(baglantilar(uyeler));
        }
        const QString nick = QString::fromLatin1(g.nick);
        const QByteArray ondanSatir = privateLinePacket(0, false, nick, "sel");
        const QByteArray yaziyorBasladi = yaziyor('1', nick), yaziyorBitti = yaziyor('0', nick);
        int satirlar = 0, yaziyorlar = 0;
        ASSERT_GE(sayKadar(*ayse, [&](const QByteArray &p) {
                      satirlar += p == ondanSatir ? 1 : 0;
                      yaziyorlar += p == yaziyorBasladi || p == yaziyorBitti ? 1 : 0;
                      return false;
                  }), 0) << "AYSE's round trip was not answered";
        EXPECT_EQ(satirlar, GameServer::kPrivateLineBurst);
        EXPECT_EQ(yaziyorlar, GameServer::kTypingPerWindow);
        EXPECT_EQ(geriGelen, kGiris * kSatir - GameServer::kPrivateLineBurst);
    }
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet);
    for (int n = 0; n < 30; ++n) {
        const QByteArray metin = "satir " + QByteArray::number(n);
        ASSERT_TRUE(mehmet->gonder(yaziyor('1', QStringLiteral("AYSE"))));
        ASSERT_TRUE(mehmet->gonder(PacketWriter(code::kPrivateMessage).text(QStringLiteral("AYSE")).rawText(metin).bytes()));
        ASSERT_TRUE(mehmet->gonder(yaziyor('0', QStringLiteral("AYSE"))));
        EXPECT_EQ(sayKadar(*mehmet, [&](const QByteArray &p) { return p == privateLinePacket(0, true, QStringLiteral("AYSE"), metin); }), 1)
            << n;
        ASSERT_TRUE(ayse->bekleTam(yaziyor('1', QStringLiteral("MEHMET")))) << n;
        ASSERT_TRUE(ayse->bekleTam(privateLinePacket(0, false, QStringLiteral("MEHMET"), metin))) << n;
        ASSERT_TRUE(ayse->bekleTam(yaziyor('0', QStringLiteral("MEHMET")))) << n;
        ileri(1000);
    }
    ASSERT_TRUE(ayse->gonder(PacketWriter(code::kPrivateMessage).text(QStringLiteral("MEHMET")).rawText("merhaba").bytes()));
    ASSERT_TRUE(mehmet->bekleTam(privateLinePacket(0, false, QStringLiteral("AYSE"), "merhaba")));
}

// AYSE and MEHMET are in a room. DENEME logs in eleven times, as fast as he can: each time he
// enters the room, writes 40 room lines, opens a table and invites them both; a guest does the
// same with one nick from eleven addresses. Of each, the room sees one sender's entries in all
// (kRoomEntryBurst: his last entry is answered as a full room's), and AYSE and MEHMET one
// sender's lines and invitations (kRoomLineBurst, kInvitationsPerWindow), where every login used
// to bring its own (eleven entries, 330 lines, 22 invitations); every line past it comes back
// to its writer as held back. Beside them AYSE's round trip is answered, and MEHMET, writing a
// room line a second for half a minute, has every line reach her, as hers reaches him.
TEST_F(ServisSinirlari, RoomLinesEntriesAndInvitationsGoWithTheSendersNickAcrossHisLogins)
{
    baslat();
    const QByteArray giris = PacketWriter(code::kRoomEntry).u8(0).bytes();
    const auto odayaGir = [&](SinirIstemcisi &i) {
        return i.gonder(giris) ? i.bekle(code::kNickListEnd).has_value() : false;
    };
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse && odayaGir(*ayse));
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet && odayaGir(*mehmet));
    const int uyeler = baglantiSayisi();
    constexpr int kGiris = GameServer::kRoomEntryBurst + 1;
    constexpr int kSatir = 40;
    const auto satir = [](const QByteArray &metin) {
        return PacketWriter(code::kPublicMessage).u8(0).u8(0).u8(0).rawText(metin).bytes();
    };
    for (const YineGiren &g : kYineGirenler) {
        SCOPED_TRACE(g.ad);
        const QString nick = QString::fromLatin1(g.nick);
        const QByteArray tutuldu = heldBackPublicLinePacket(nick, QStringLiteral("sel"));
        int girdi = 0, dolu = 0, geriGelen = 0;
        for (int n = 0; n < kGiris; ++n) {
            auto i = yineGir(g.nick, g.parola, n);
            ASSERT_TRUE(i) << n;
            ASSERT_TRUE(i->gonder(giris));
            bool girdiMi = false;
            for (auto y = i->al(); y; y = i->al())
                if (!y->isEmpty() && (uint8_t(y->at(0)) == code::kNickListEnd || uint8_t(y->at(0)) == code::kRoomFull)) {
                    girdiMi = uint8_t(y->at(0)) == code::kNickListEnd;
                    break;
                }
            if (girdiMi) {
                ++girdi;
                for (int k = 0; k < kSatir; ++k)
                    ASSERT_TRUE(i->gonder(satir("sel")));
                ASSERT_GE(sunucuda<int>([&](GameServer &s) { return s.openTable(0, nick); }), 0) << n;
                ASSERT_TRUE(i->gonder(PacketWriter(code::kInvite).text(QStringLiteral("AYSE")).bytes()));
                ASSERT_TRUE(i->gonder(PacketWriter(code::kInvite).text(QStringLiteral("MEHMET")).bytes()));
                geriGelen += sayKadar(*i, [&](const QByteArray &p) { return p == tutuldu; });
            } else {
                ++dolu;
            }
            i.reset();
            ASSERT_TRUE(baglantilar(uyeler));
        }
        EXPECT_EQ(girdi, GameServer::kRoomEntryBurst);
        EXPECT_EQ(dolu, kGiris - GameServer::kRoomEntryBurst);
        EXPECT_EQ(geriGelen, girdi * kSatir - GameServer::kRoomLineBurst);
        const QByteArray ondanSatir = publicLinePacket(nick, QStringLiteral("sel"), argb(0, 0, 0));
        const QByteArray ondanDavet = PacketWriter(code::kInvite).text(nick).bytes();
        int satirlar = 0, davetler = 0;
        for (SinirIstemcisi *k : {ayse.get(), mehmet.get()}) {
            ASSERT_GE(sayKadar(*k, [&](const QByteArray &p) {
                          satirlar += k == ayse.get() && p == ondanSatir ? 1 : 0;
                          davetler += p.startsWith(ondanDavet) ? 1 : 0;
                          return false;
                      }), 0) << "a member's round trip was not answered";
        }
        EXPECT_EQ(satirlar, GameServer::kRoomLineBurst);
        EXPECT_EQ(davetler, GameServer::kInvitationsPerWindow);
    }
    for (int n = 0; n < 30; ++n) {
        const QByteArray metin = "satir " + QByteArray::number(n);
        ASSERT_TRUE(mehmet->gonder(satir(metin)));
        ASSERT_TRUE(ayse->bekleTam(publicLinePacket(QStringLiteral("MEHMET"), QString::fromLatin1(metin), argb(0, 0, 0)))) << n;
        ileri(1000);
    }
    ASSERT_TRUE(ayse->gonder(satir("merhaba")));
    ASSERT_TRUE(mehmet->bekleTam(publicLinePacket(QStringLiteral("AYSE"), QStringLiteral("merhaba"), argb(0, 0, 0))));
    EXPECT_EQ(mehmet->sayilar[code::kRoomFull], 0);
}

// AYSE sits at MEHMET's table. DENEME logs in three times, sits down at their table each time
// and, as fast as he can, writes 40 table chat lines, plays 20 animations and tells the room 20
// times that his camera came or went; a guest does the same with one nick from three addresses.
// Of each, AYSE gets one sender's worth in all (kRoomLineBurst lines, kAnimationsPerWindow
// animations, kStatesPerWindow camera states), where every one used to reach her (120 lines, 60
// animations, 60 camera states), and every line past it comes back to its writer as held back.
// Beside them her round trip is answered, and MEHMET, writing a table line a second for half a
// minute, has every line reach her, as his animation and camera state do, and hers reaches him.
TEST_F(ServisSinirlari, TableLinesAnimationsAndCameraStatesGoWithTheSendersNickAcrossHisLogins)
{
    baslat();
    const QByteArray odaya = PacketWriter(code::kRoomEntry).u8(0).bytes();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse && ayse->gonder(odaya) && ayse->bekle(code::kNickListEnd));
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet && mehmet->gonder(odaya) && mehmet->bekle(code::kNickListEnd));
    const int masa = sunucuda<int>([](GameServer &g) { return g.openTable(0, QStringLiteral("MEHMET")); });
    ASSERT_GE(masa, 0);
    ASSERT_TRUE(sunucuda<bool>([&](GameServer &g) { return g.sitsAt(0, QStringLiteral("AYSE"), uint8_t(masa), 1); }));
    const int uyeler = baglantiSayisi();
    constexpr int kGiris = 3;
    constexpr int kSatir = 40;
    constexpr int kDiger = 20;
    const QByteArray stil = tableChatStyle(false, false, argb(0, 0, 0));
    const auto masaSatiri = [&](const QByteArray &metin) { return PacketWriter(code::kTableChat).rawText(stil + metin).bytes(); };
    const QByteArray kameraVar = QByteArray::fromHex("c50100");
    for (const YineGiren &g : kYineGirenler) {
        SCOPED_TRACE(g.ad);
        const QString nick = QString::fromLatin1(g.nick);
        const QByteArray tutuldu = tableChatPacket(GameServer::kTableLineHeldBack, nick, stil + "sel");
        int geriGelen = 0;
        for (int n = 0; n < kGiris; ++n) {
            auto i = yineGir(g.nick, g.parola, n);
            ASSERT_TRUE(i) << n;
            ASSERT_TRUE(i->gonder(odaya) && i->bekle(code::kNickListEnd)) << n;
            ASSERT_TRUE(sunucuda<bool>([&](GameServer &s) { return s.sitsAt(0, nick, uint8_t(masa), 2); })) << n;
            for (int k = 0; k < kSatir; ++k)
                ASSERT_TRUE(i->gonder(masaSatiri("sel")));
            for (int k = 0; k < kDiger; ++k) {
                ASSERT_TRUE(i->gonder(PacketWriter(code::kAnimation).u8(uint8_t(1 + k % 27)).bytes()));
                ASSERT_TRUE(i->gonder(kameraVar));
            }
            geriGelen += sayKadar(*i, [&](const QByteArray &p) { return p == tutuldu; });
            i.reset();
            ASSERT_TRUE(baglantilar(uyeler));
        }
        EXPECT_EQ(geriGelen, kGiris * kSatir - GameServer::kRoomLineBurst);
        const QByteArray ondanSatir = tableChatPacket(0, nick, stil + "sel");
        QSet<QByteArray> ondanAnimasyon;
        for (int k = 1; k <= 27; ++k)
            ondanAnimasyon << animationPacket(uint8_t(k), nick);
        const QByteArray ondanKamera = PacketWriter(code::kCameraState).text(QChar(1) + nick).bytes();
        int satirlar = 0, animasyonlar = 0, kameralar = 0;
        ASSERT_GE(sayKadar(*ayse, [&](const QByteArray &p) {
                      satirlar += p == ondanSatir ? 1 : 0;
                      animasyonlar += ondanAnimasyon.contains(p) ? 1 : 0;
                      kameralar += p == ondanKamera ? 1 : 0;
                      return false;
                  }), 0) << "AYSE's round trip was not answered";
        EXPECT_EQ(satirlar, GameServer::kRoomLineBurst);
        EXPECT_EQ(animasyonlar, GameServer::kAnimationsPerWindow);
        EXPECT_EQ(kameralar, CameraRelay::kStatesPerWindow);
    }
    for (int n = 0; n < 30; ++n) {
        const QByteArray metin = "satir " + QByteArray::number(n);
        ASSERT_TRUE(mehmet->gonder(masaSatiri(metin)));
        ASSERT_TRUE(ayse->bekleTam(tableChatPacket(0, QStringLiteral("MEHMET"), stil + metin))) << n;
        ileri(1000);
    }
    ASSERT_TRUE(mehmet->gonder(PacketWriter(code::kAnimation).u8(5).bytes()));
    ASSERT_TRUE(ayse->bekleTam(animationPacket(5, QStringLiteral("MEHMET"))));
    ASSERT_TRUE(mehmet->gonder(kameraVar));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(code::kCameraState).text(QChar(1) + QStringLiteral("MEHMET")).bytes()));
    ASSERT_TRUE(ayse->gonder(masaSatiri("merhaba")));
    ASSERT_TRUE(mehmet->bekleTam(tableChatPacket(0, QStringLiteral("AYSE"), stil + "merhaba")));
    ASSERT_TRUE(ayse->bekleTam(tableChatPacket(0, QStringLiteral("AYSE"), stil + "merhaba")));
}

// DENEME sends camera frames and logs out: the service forgets his frame count and last frame,
// which no answer reads (a member's stayed for the service's life), while AYSE's round trip is
// answered. Logging in again he starts from nothing.
TEST_F(ServisSinirlari, WhatTheCameraRelayKeptOfAMemberGoesWithHim)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    const auto kamerasi = [&] {
        return sunucuda<std::pair<int, QByteArray>>([&](GameServer &) {
            return std::pair(kayit->framesFrom(QStringLiteral("DENEME")), kayit->lastFrameFrom(QStringLiteral("DENEME")));
        });
    };
    const int once = baglantiSayisi();
    auto deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme);
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(deneme->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(2000, char('a' + n)))));
    ASSERT_TRUE(deneme->islendi());
    EXPECT_EQ(kamerasi(), std::pair(3, QByteArray(2000, 'c')));
    deneme.reset();
    ASSERT_TRUE(baglantilar(once));
    EXPECT_EQ(kamerasi(), std::pair(0, QByteArray()));
    deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme);
    ASSERT_TRUE(deneme->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(2000, 'z'))) && deneme->islendi());
    EXPECT_EQ(kamerasi(), std::pair(1, QByteArray(2000, 'z')));
    ASSERT_TRUE(ayse->islendi()) << "AYSE's round trip was not answered";
}

// A guest (M424242) says he refuses private messages and sends a camera frame; DENEME looks at
// his profile three times and BORA, a paid member, likes it. He logs out, and a new guest is
// given the same nick: his profile shows no views and no likes, BORA may like it again, and
// nothing the first one said of his private messages nor his frame and its count is kept (all
// of it used to stay with the nick, the profile's for the service's life, an entry for every
// guest nick ever given). AYSE's profile, which DENEME looked at twice, keeps its
// views, and her round trip is answered.
TEST_F(ServisSinirlari, WhatIsKeptOfAGuestGoesWithHim)
{
    baslat();
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    auto deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme);
    auto bora = uye(Accounts::paidNick().toLatin1(), "BORA2026");
    ASSERT_TRUE(bora);
    const QString kMisafir = QStringLiteral("M424242");
    const auto profil = [&](const QString &nick) {
        return sunucuda<ProfileAnswer>([&](GameServer &g) { return g.profileOf(nick, QStringLiteral("DENEME")).value_or(ProfileAnswer{}); });
    };
    const auto bak = [&](const QString &nick) { return deneme->gonder(PacketWriter(code::kProfile).text(nick).bytes()) && deneme->bekle(code::kProfile); };
    auto ilk = yineGir(kMisafir.toLatin1(), {}, 0);
    ASSERT_TRUE(ilk);
    ASSERT_TRUE(ilk->gonder(QByteArray::fromHex("a301")) && ilk->islendi());
    ASSERT_TRUE(ilk->gonder(kameraKaresi({QStringLiteral("AYSE")}, QByteArray(2000, 'k'))) && ilk->islendi());
    const auto kamerasi = [&] {
        return sunucuda<std::pair<int, QByteArray>>(
            [&](GameServer &) { return std::pair(kayit->framesFrom(kMisafir), kayit->lastFrameFrom(kMisafir)); });
    };
    EXPECT_EQ(kamerasi(), std::pair(1, QByteArray(2000, 'k')));
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(bak(kMisafir));
    ASSERT_TRUE(bora->gonder(begeni(kMisafir.toLatin1(), 1)) && bora->islendi());
    EXPECT_EQ(profil(kMisafir).views, 3);
    EXPECT_EQ(profil(kMisafir).likes, 1);
    ASSERT_TRUE(sunucuda<std::optional<bool>>([&](GameServer &g) { return g.privateRefusalTold(kMisafir); }).has_value());
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(bak(QStringLiteral("AYSE")));
    const int uyeler = baglantiSayisi();
    ilk.reset();
    ASSERT_TRUE(baglantilar(uyeler - 1));
    auto yeni = yineGir(kMisafir.toLatin1(), {}, 1);
    ASSERT_TRUE(yeni);
    EXPECT_FALSE(sunucuda<std::optional<bool>>([&](GameServer &g) { return g.privateRefusalTold(kMisafir); }).has_value());
    EXPECT_EQ(profil(kMisafir).views, 0);
    EXPECT_EQ(profil(kMisafir).likes, 0);
    EXPECT_EQ(kamerasi(), std::pair(0, QByteArray()));
    ASSERT_TRUE(bora->gonder(begeni(kMisafir.toLatin1(), 1)) && bora->islendi());
    EXPECT_EQ(profil(kMisafir).likes, 1) << "BORA could not like the new guest";
    EXPECT_EQ(profil(QStringLiteral("AYSE")).views, 2);
    ASSERT_TRUE(ayse->islendi()) << "AYSE's round trip was not answered";
}

// DENEME logs in while a connection of his is logged in: the older one is told why it ends (the
// server's notice "Başka cihazdan Nickinizle giriş yapıldı") before its connection ends, and the
// newer one stays, alone under the nick.
TEST_F(ServisSinirlari, ANewerLoginOfANickTellsTheOlderWhyItEnds)
{
    baslat();
    auto ilk = uye("DENEME", "DENEME1");
    ASSERT_TRUE(ilk);
    const int once = baglantiSayisi();
    auto ikinci = uye("DENEME", "DENEME1");
    ASSERT_TRUE(ikinci);
    EXPECT_TRUE(ilk->bekleTam(serverMessagePacket(GameServer::baskaCihazdanGirildiMetni())));
    EXPECT_FALSE(ilk->al().has_value()) << "the older connection goes on";
    EXPECT_TRUE(baglantilar(once));
    EXPECT_TRUE(ikinci->islendi());
}

// The log of a service that serves a run folder says what happened: its start, each login
// (never a password, also not a wrong one), a refused login; written past its cap, the file moves
// to service.log.1 and starts afresh, the two never holding much more than twice the cap.
TEST_F(ServisSinirlari, TheFolderLogSaysWhatHappenedWithinItsCapAndNoPassword)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString log = klasor.filePath(QStringLiteral("service.log"));
    const auto oku = [](const QString &yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    constexpr qint64 kSinir = 16 * 1024;
    ASSERT_TRUE(ServiceLogFile::start(log, kSinir, false));
    applyServiceFileLogRules();
    baslat();
    auto deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme);
    auto yanlis = std::make_unique<SinirIstemcisi>();
    ASSERT_TRUE(yanlis->baglan(port) && yanlis->sinaviGec());
    EXPECT_FALSE(yanlis->uyeGir("AYSE", "YANLIS99"));
    servis.reset();
    const QString yazilan = oku(log);
    QLoggingCategory::setFilterRules(QString());
    for (const char *olay : {"Local service ready", "login of DENEME", "Login of AYSE refused", "Local service stopped"})
        EXPECT_TRUE(yazilan.contains(QLatin1String(olay))) << olay << "\n" << yazilan.toStdString();
    for (const char *parola : {"DENEME1", "YANLIS99"})
        EXPECT_FALSE(yazilan.contains(QLatin1String(parola))) << parola;

    // Written on and on: bounded.
    for (int n = 0; n < 2000; ++n)
        qCWarning(lcLocalService).noquote() << "satir" << n << QString(40, QLatin1Char('x'));
    ServiceLogFile::stop();
    const QString son = oku(log), onceki = oku(log + QStringLiteral(".1"));
    EXPECT_LE(son.toUtf8().size(), kSinir);
    EXPECT_LE(onceki.toUtf8().size(), kSinir);
    EXPECT_TRUE(son.contains(QStringLiteral("satir 1999 "))) << "the latest line is in the log";
    EXPECT_TRUE(son.contains(QStringLiteral("service.log.1"))) << "the log says where the lines before are";
}

// 64 guests log in and go, on the hand-moved clock and on the service's real timers: what the
// service kept for later for each connection (its keep-alive, its challenge and login deadlines)
// goes when the connection closes, not when the deadline would have come (10 minutes later).
TEST_F(ServisSinirlari, AClosedConnectionLeavesNothingForLater)
{
    for (const bool gercekSaat : {false, true}) {
        SCOPED_TRACE(gercekSaat ? "real timers" : "hand-moved clock");
        QtScheduler gercek;
        servis.reset();
        baslat(false, [&](ServiceOptions &o) {
            o.usersPerServer = 0;
            o.keepAliveMs = 8000;
            if (gercekSaat)
                o.scheduler = &gercek;
        });
        const auto bekleyen = [&] {
            size_t n = 0;
            servis->call([&](LocalService &l) { n = l.scheduler().pending(); });
            return n;
        };
        const size_t once = bekleyen();
        size_t girisliyken = 0;
        tazeMisafirler(
            64, [](SinirIstemcisi &, const QByteArray &) { return true; },
            [&](const QList<QByteArray> &) { girisliyken = std::max(girisliyken, bekleyen()); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GE(girisliyken, once + 64) << "a logged-in guest has a keep-alive waiting";
        EXPECT_TRUE(bekleme::olaylarla([&] { return bekleyen() <= once; }, kSinirCap))
            << bekleyen() << " tasks wait, " << once << " before the guests came";
        servis.reset();
    }
}

// Five writers (DENEME, MEHMET, ELIF, BORA and a member who signed up) leave AYSE ten offline
// messages each while she is there: they fill the places of writers outside her friend list.
// KOMSU, outside it too, is told his message was not sent as he is not in her friend list; her
// friend ARKADAS's message is kept (the full box used to refuse it). Her round trip is answered;
// entering a room she hears of all 51, and ARKADAS's is among their headers.
TEST_F(ServisSinirlari, AFriendsOfflineMessageAlwaysFindsRoomInAMembersBox)
{
    baslat();
    int yapilan = 0;
    servis->call([&](LocalService &l) {
        for (const char *nick : {"YENIUYE", "ARKADAS", "KOMSU"}) {
            Account a;
            a.nick = QString::fromLatin1(nick);
            a.password = a.nick + QStringLiteral("1");
            a.email = a.nick + QStringLiteral("@ORNEK.EXAMPLE");
            yapilan += l.context().accounts().add(a) == SignUpResult::Done ? 1 : 0;
        }
    });
    ASSERT_EQ(yapilan, 3);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    ASSERT_TRUE(ayse->gonder(PacketWriter(0x2f).text(QStringLiteral("ARKADAS")).bytes()));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(0x31).text(QStringLiteral("ARKADAS")).bytes()));
    const auto cevaplar = [](const QByteArray &p) { return !p.isEmpty() && uint8_t(p.at(0)) == 0x36; };
    ASSERT_NO_FATAL_FAILURE(herYazanKutuyaYazar([this](const QByteArray &n, const QByteArray &p) { return uye(n, p); },
                                                "AYSE", kBesYazan));
    auto komsu = uye("KOMSU", "KOMSU1");
    ASSERT_TRUE(komsu);
    ASSERT_TRUE(komsu->gonder(offlineMesaj("AYSE", "komsudan")));
    const QByteArray arkadasDegil = PacketWriter(0x36).u8(uint8_t(LobbyStore::SendResult::NotAFriend)).text(QStringLiteral("AYSE")).bytes();
    EXPECT_EQ(sayKadar(*komsu, [&](const QByteArray &p) { return p == arkadasDegil; }), 1);
    auto arkadas = uye("ARKADAS", "ARKADAS1");
    ASSERT_TRUE(arkadas);
    ASSERT_TRUE(arkadas->gonder(offlineMesaj("AYSE", "dostundan")));
    EXPECT_EQ(sayKadar(*arkadas, cevaplar), 0) << "her friend's message was refused";
    ASSERT_TRUE(ayse->islendi()) << "AYSE's round trip was not answered";
    ASSERT_TRUE(ayse->gonder(PacketWriter(code::kRoomEntry).u8(0).bytes()));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(0x37).i32(5 * LobbyStore::kMaxWaitingFromOne + 1).bytes()));
    ASSERT_TRUE(ayse->gonder(QByteArray(1, char(0x38))));
    const auto basliklar = ayse->bekle(0x38);
    ASSERT_TRUE(basliklar);
    PacketReader r(*basliklar, 1);
    const int adet = r.u8();
    QStringList kimden;
    for (int n = 0; n < adet && r.ok(); ++n) {
        kimden << r.text();
        r.i32(); // the 8-byte time
        r.i32();
    }
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(adet, 5 * LobbyStore::kMaxWaitingFromOne + 1);
    EXPECT_EQ(kimden.count(QStringLiteral("ARKADAS")), 1);
    EXPECT_EQ(kimden.count(QStringLiteral("KOMSU")), 0);
}

// AYSE has 25 friends. Five writers outside her list fill their 50 places, then each friend
// leaves her his ten: 300 wait, more than one list's count byte says. Entering a room she hears
// of all 300; her list shows the newest 255 first, every friend's message among them (the list
// used to carry the oldest 255 and left the last friends' out). Reading them all and asking
// again, as the client does, brings the rest: every message announced is read, none twice.
TEST_F(ServisSinirlari, EveryOfflineMessageAnnouncedIsListedTheNewestFirst)
{
    baslat();
    constexpr int kArkadas = 25;
    QList<QByteArray> arkadaslar;
    int yapilan = 0;
    for (int n = 0; n < kArkadas; ++n)
        arkadaslar << QByteArray("DOST") + QByteArray::number(10 + n);
    servis->call([&](LocalService &l) {
        for (const QByteArray &nick : std::as_const(arkadaslar) + QList<QByteArray>{"YENIUYE"}) {
            Account a;
            a.nick = QString::fromLatin1(nick);
            a.password = a.nick + QStringLiteral("1");
            a.email = a.nick + QStringLiteral("@ORNEK.EXAMPLE");
            yapilan += l.context().accounts().add(a) == SignUpResult::Done ? 1 : 0;
        }
    });
    ASSERT_EQ(yapilan, kArkadas + 1);
    auto ayse = uye("AYSE", "AYSE2024");
    ASSERT_TRUE(ayse);
    for (const QByteArray &nick : std::as_const(arkadaslar)) {
        ASSERT_TRUE(ayse->gonder(PacketWriter(0x2f).rawText(nick).bytes()));
        ASSERT_TRUE(ayse->bekleTam(PacketWriter(0x31).rawText(nick).bytes())) << nick.constData();
    }
    Yazanlar yazanlar = kBesYazan;
    for (const QByteArray &nick : std::as_const(arkadaslar))
        yazanlar.emplace_back(nick, nick + "1");
    ASSERT_NO_FATAL_FAILURE(herYazanKutuyaYazar([this](const QByteArray &n, const QByteArray &p) { return uye(n, p); },
                                                "AYSE", yazanlar));
    constexpr int kToplam = (5 + kArkadas) * LobbyStore::kMaxWaitingFromOne;
    ASSERT_GT(kToplam, 255);
    ASSERT_TRUE(ayse->gonder(PacketWriter(code::kRoomEntry).u8(0).bytes()));
    ASSERT_TRUE(ayse->bekleTam(PacketWriter(0x37).i32(kToplam).bytes()));

    // One list as the client reads it: the writers and the times as they came.
    struct Baslik
    {
        QString kimden;
        QByteArray zaman;
    };
    const auto liste = [&]() -> std::optional<std::vector<Baslik>> {
        if (!ayse->gonder(QByteArray(1, char(0x38))) || !ayse->gonder(QByteArray(1, char(code::kOtherRooms))))
            return std::nullopt;
        std::vector<Baslik> l;
        for (auto y = ayse->al(); y; y = ayse->al()) {
            if (y->isEmpty())
                continue;
            if (uint8_t(y->at(0)) == code::kOtherRooms)
                return l; // an empty box sends no list
            if (uint8_t(y->at(0)) != 0x38)
                continue;
            PacketReader r(*y);
            const int adet = r.u8();
            for (int n = 0; n < adet && r.ok(); ++n) {
                Baslik b;
                b.kimden = r.text();
                b.zaman = r.rest().left(8);
                r.i32();
                r.i32();
                l.push_back(b);
            }
            if (!r.ok())
                return std::nullopt;
        }
        return std::nullopt;
    };
    // Reads every message of a list; returns the texts read.
    const auto oku = [&](const std::vector<Baslik> &l) {
        QStringList metinler;
        for (const Baslik &b : l) {
            if (!ayse->gonder(PacketWriter(0x39).text(b.kimden).bytes() + b.zaman))
                return metinler;
            const auto m = ayse->bekle(0x39);
            if (!m)
                return metinler;
            PacketReader r(*m);
            EXPECT_EQ(r.text(), b.kimden);
            metinler << r.text();
        }
        return metinler;
    };

    const auto ilk = liste();
    ASSERT_TRUE(ilk);
    ASSERT_EQ(ilk->size(), 255u);
    // The newest first: the last friend's last message opens the list, and every friend's
    // ten are in it.
    const QStringList ilkMetinler = oku(*ilk);
    ASSERT_EQ(ilkMetinler.size(), 255);
    EXPECT_EQ(ilkMetinler.front(), QString::fromLatin1(arkadaslar.back()) + QStringLiteral(" 9"));
    for (const QByteArray &nick : std::as_const(arkadaslar))
        for (int n = 0; n < LobbyStore::kMaxWaitingFromOne; ++n)
            EXPECT_TRUE(ilkMetinler.contains(QString::fromLatin1(nick + " " + QByteArray::number(n))))
                << nick.constData() << " " << n;
    // The rest comes with the next list; then nothing is left.
    const auto ikinci = liste();
    ASSERT_TRUE(ikinci);
    const QStringList ikinciMetinler = oku(*ikinci);
    EXPECT_EQ(ikinciMetinler.size(), kToplam - 255);
    QStringList hepsi = ilkMetinler + ikinciMetinler;
    EXPECT_EQ(hepsi.size(), kToplam);
    hepsi.removeDuplicates();
    EXPECT_EQ(hepsi.size(), kToplam) << "a message was read twice";
    const auto son = liste();
    ASSERT_TRUE(son);
    EXPECT_TRUE(son->empty());
}

namespace {

// The record of what the messenger relays, with the service's own turns: how many of MEHMET's
// frames the service had taken when it took AYSE's first frame (-1: not yet).
class SiraKaydi : public MessengerKaydi
{
public:
    int mehmetinAyseyeKadar = -1;

    void cameraFrameFrom(const QString &nick, const QByteArray &jpeg, bool overLink) override
    {
        if (nick == QLatin1String("AYSE") && mehmetinAyseyeKadar < 0)
            mehmetinAyseyeKadar = cameraFramesFrom(QStringLiteral("MEHMET"));
        MessengerKaydi::cameraFrameFrom(nick, jpeg, overLink);
    }
};

} // namespace

// MEHMET writes 16 MB of camera frames nobody linked at once, as fast as the socket takes
// them. No turn of the service takes more than a few steps of his input, however much of it
// waits, so every other connection is read between them: the service takes AYSE's frame while
// most of his flood is still unread (counted in the service's turns, however late the test reads
// her acknowledgement), she gets its acknowledgement, DENEME's line reaches her, and every one of
// his frames is still taken in the end.
TEST_F(MessengerSinirlari, AFloodOfFramesHoldsNoMemberBehindIt)
{
    using namespace hammessenger;
    auto sira = std::make_shared<SiraKaydi>();
    servis->setObserver(sira);
    HamIstemci mehmet, ayse, deneme;
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 1));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    const QByteArray jpeg(4000, 'k');
    const QByteArray kare = messengerFrame(keyFromText("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
                                           b({84, 1}) + nick("AYSE") + i32(jpeg.size()) + jpeg);
    constexpr int kKareler = 4000;
    QByteArray sel;
    sel.reserve(kare.size() * kKareler);
    for (int n = 0; n < kKareler; ++n)
        sel += kare;
    const int once = sira->cameraFramesFrom(QStringLiteral("MEHMET"));
    mehmet.soket().write(sel);
    ayse.gonder(b({84, 1}) + nick("MEHMET") + i32(jpeg.size()) + jpeg);
    // Pass by pass of the thread's events (each a turn of the service), the frames of his it
    // took and the most in one pass, until all are in and her acknowledgement has come.
    int alinan = 0, enCok = 0;
    const auto gecis = [&] {
        const int n = sira->cameraFramesFrom(QStringLiteral("MEHMET")) - once;
        enCok = std::max(enCok, n - alinan);
        alinan = n;
        return n == kKareler && ayse.say(83) > 0;
    };
    ASSERT_TRUE(bekleme::ilerledikce(gecis, [&] { return size_t(alinan) + size_t(ayse.say(83)); }, kHamCap));
    const int adimda = int(SocketReader::kStepBytes / kare.size()) + 1;
    EXPECT_LE(enCok, 3 * adimda) << "one turn took " << enCok << " of his frames";
    ASSERT_GE(sira->mehmetinAyseyeKadar, once) << "the service never took AYSE's frame";
    const int onunde = sira->mehmetinAyseyeKadar - once;
    EXPECT_LT(onunde, kKareler / 2) << "AYSE waited behind " << onunde << " of his frames";
    deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("merhaba"));
    ASSERT_TRUE(ayse.bekleTam(b({73, 0}) + nick("DENEME") + b({0, 0, 0}) + nick("merhaba")));
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("MEHMET")));
}

// A game connection is read through the same reader: 16 MB of frames written at once reach its
// handler in order, and no turn takes more than a few steps of them.
TEST_F(ServisSinirlari, AGameConnectionReadsAFloodInBoundedSteps)
{
    QTcpServer dinleyici;
    ASSERT_TRUE(dinleyici.listen(QHostAddress::LocalHost));
    QTcpSocket istemci;
    istemci.connectToHost(QHostAddress::LocalHost, dinleyici.serverPort());
    ASSERT_TRUE(bekleme::olaylarla([&] { return dinleyici.hasPendingConnections(); }, kSinirCap));
    ClientLineLimits satirlar(saat);
    QObject sahip;
    auto *baglanti = new GameConnection(dinleyici.nextPendingConnection(), 1, satirlar, &sahip, &saat);
    int alinan = 0;
    bool sirali = true;
    baglanti->setHandlers(
        [&](GameConnection &, const QByteArray &p) {
            sirali = sirali && p == QByteArray::number(alinan).leftJustified(4000, 'k');
            ++alinan;
        },
        [](GameConnection &) {});
    const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    const AesKey k = keyFromText(anahtar);
    constexpr int kKareler = 4000;
    QByteArray sel = announcementForKey(anahtar);
    for (int n = 0; n < kKareler; ++n)
        sel += encodeClientFrame(k, uint16_t(n), QByteArray::number(n).leftJustified(4000, 'k'));
    istemci.write(sel);
    int son = 0, enCok = 0;
    const auto gecis = [&] {
        enCok = std::max(enCok, alinan - son);
        son = alinan;
        return alinan == kKareler;
    };
    ASSERT_TRUE(bekleme::ilerledikce(gecis, [&] { return size_t(alinan); }, kSinirCap));
    const int adimda = int(SocketReader::kStepBytes / (sel.size() / kKareler)) + 1;
    EXPECT_LE(enCok, 3 * adimda) << "one turn took " << enCok << " of its frames";
    EXPECT_TRUE(sirali);
    EXPECT_FALSE(baglanti->finished());
}

namespace {

// The open-table request with the default options (points, 3 hands, open to watchers).
QByteArray masaAcIstegi()
{
    return PacketWriter(code::kOpenTable).u8(1).u8(0).u8(1).u8(3).u8(0).u8(1).u8(0).u8(0).u8(0).bytes();
}

// The number of the table the service opened for the client, 0 when it could not (it says so).
uint8_t masaAc(SinirIstemcisi &i)
{
    if (!i.gonder(masaAcIstegi()))
        return 0;
    for (auto y = i.al(); y; y = i.al()) {
        if (y->size() == 2 && uint8_t(y->at(0)) == code::kTableOpenedForMe)
            return uint8_t(y->at(1));
        if (!y->isEmpty() && uint8_t(y->at(0)) == code::kServerMessage)
            return 0;
    }
    return 0;
}

// The answer to a sit-down request from the table list.
std::optional<QByteArray> otur(SinirIstemcisi &i, uint8_t masa, uint8_t yer)
{
    if (!i.gonder(PacketWriter(code::kSitDown).u8(masa).u8(yer).bytes()))
        return std::nullopt;
    return i.bekle(code::kSitDownAnswer);
}

bool odaya(SinirIstemcisi &i, uint8_t oda = 0)
{
    return i.gonder(PacketWriter(code::kRoomEntry).u8(oda).bytes()) && i.bekle(code::kNickListEnd).has_value();
}

} // namespace

// AYSE opens a table (seat 0) while MEHMET is in the room. She asks for two more seats of it
// from the table list (06 table 1, 06 table 2) and one from inside it (09 table 3): each is
// refused (from the list as a seat already taken, 6), she stays at seat 0 alone, and MEHMET
// hears of no second seat of hers (both used to be given, and the room told she sat twice).
// Then she goes, each of three ways: her table closes and MEHMET is told she left it (her extra
// seats used to stay held by her nick, refused to everybody, and the table never closed).
TEST_F(ServisSinirlari, ANickHoldsOneSeatAndItGoesWithHer)
{
    baslat();
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet && odaya(*mehmet));
    const int uyeler = baglantiSayisi();
    const QString ayseNick = QStringLiteral("AYSE");
    struct Gidis
    {
        const char *ad;
        std::function<bool(std::unique_ptr<SinirIstemcisi> &)> git;
    };
    const Gidis gidisler[] = {
        {"she leaves the table",
         [](std::unique_ptr<SinirIstemcisi> &a) {
             return a->gonder(QByteArray(1, char(code::kLeaveTable))) && a->bekle(code::kLeaveTable).has_value();
         }},
        {"she enters another room", [](std::unique_ptr<SinirIstemcisi> &a) { return odaya(*a, 1); }},
        {"her connection closes",
         [&](std::unique_ptr<SinirIstemcisi> &a) {
             a.reset();
             return baglantilar(uyeler);
         }},
    };
    for (const Gidis &g : gidisler) {
        SCOPED_TRACE(g.ad);
        auto ayse = uye("AYSE", "AYSE2024");
        ASSERT_TRUE(ayse && odaya(*ayse));
        const uint8_t masa = masaAc(*ayse);
        ASSERT_NE(masa, 0);
        for (uint8_t yer : {1, 2}) {
            const auto cevap = otur(*ayse, masa, yer);
            ASSERT_TRUE(cevap);
            EXPECT_EQ(*cevap, sitDownAnswerPacket(masa, sitrefusal::kTaken)) << int(yer);
        }
        ASSERT_TRUE(ayse->gonder(PacketWriter(code::kSitInTable).u8(masa).u8(3).bytes()));
        const auto icerden = ayse->bekle(code::kSitInTableAnswer);
        ASSERT_TRUE(icerden);
        EXPECT_EQ(*icerden, inTableSitDownAnswerPacket(std::nullopt));
        EXPECT_EQ(sunucuda<QStringList>([&](GameServer &s) { return s.tableSeats(0, masa); }),
                  (QStringList{ayseNick, {}, {}, {}}));
        const QByteArray oturdu = PacketWriter(code::kPlayerSatDown).text(ayseNick).bytes();
        const QByteArray yerDegisti = PacketWriter(code::kPlayerChangedSeat).text(ayseNick).bytes();
        EXPECT_EQ(sayKadar(*mehmet, [&](const QByteArray &p) { return p.startsWith(oturdu) || p.startsWith(yerDegisti); }), 0)
            << "MEHMET heard of a second seat of hers";

        ASSERT_TRUE(g.git(ayse));
        ASSERT_TRUE(bekleme::olaylarla(
            [&] { return sunucuda<QStringList>([&](GameServer &s) { return s.tableSeats(0, masa); }).isEmpty(); },
            kSinirCap))
            << "her table stayed: " << sunucuda<QStringList>([&](GameServer &s) { return s.tableSeats(0, masa); }).join(',').toStdString();
        EXPECT_TRUE(mehmet->bekleTam(playerLeftTablePacket(0, ayseNick, QString())));
        ayse.reset();
        ASSERT_TRUE(baglantilar(uyeler));
    }
}

// 256 guests with fresh nicks (16 addresses, a batch of four at once) each enter the room, open a
// table and ask for its three other seats, then go. Every one of them opens his table (they used
// to keep the seats given them after they went, 255 tables in all, until no table could be
// opened), and when they are gone no table of theirs is left: DENEME, beside them all along,
// opens a table and MEHMET sits at it.
TEST_F(ServisSinirlari, GuestsAskingForExtraSeatsLeaveTheRoomsTablesUsable)
{
    baslat();
    auto deneme = uye("DENEME", "DENEME1");
    ASSERT_TRUE(deneme && odaya(*deneme));
    auto mehmet = uye("MEHMET", "MEHMET101");
    ASSERT_TRUE(mehmet && odaya(*mehmet));
    const auto masalar = [&] { return sunucuda<int>([](GameServer &s) { return s.tableCount(0); }); };
    const int once = masalar();
    constexpr int kMisafir = RoomTables::kMaxTables + 1;
    int acilan = 0, verilen = 0;
    ASSERT_NO_FATAL_FAILURE(tazeMisafirler(
        kMisafir,
        [&](SinirIstemcisi &g, const QByteArray &) {
            if (!odaya(g))
                return false;
            const uint8_t masa = masaAc(g);
            acilan += masa != 0 ? 1 : 0;
            for (uint8_t yer = 1; yer < 4 && masa != 0; ++yer) {
                const auto cevap = otur(g, masa, yer);
                if (!cevap)
                    return false;
                verilen += cevap->size() > 2 && uint8_t(cevap->at(2)) < 5 ? 1 : 0;
            }
            return true;
        },
        [](const QList<QByteArray> &) {}));
    EXPECT_EQ(acilan, kMisafir) << "a guest could not open a table";
    EXPECT_EQ(verilen, 0) << "a guest was given a second seat";
    EXPECT_EQ(masalar(), once) << "tables of guests who went were left";
    const uint8_t masa = masaAc(*deneme);
    ASSERT_NE(masa, 0) << "DENEME could not open a table";
    const auto cevap = otur(*mehmet, masa, 1);
    ASSERT_TRUE(cevap);
    EXPECT_EQ(*cevap, sitDownAnswerPacket(masa, 1));
}

namespace {

// A guest's login from a local address asking for a nick; the nick the service gave him.
std::unique_ptr<SinirIstemcisi> misafirNickle(quint16 port, const QString &from, const QByteArray &nick, QByteArray &verilen)
{
    auto i = std::make_unique<SinirIstemcisi>();
    if (!i->baglan(port, from) || !i->sinaviGec() || !i->gonder(misafirGirisi(nick)))
        return nullptr;
    const auto cevap = i->bekle(code::kLoginAccepted);
    if (!cevap)
        return nullptr;
    i->girisCevabi = *cevap;
    verilen = misafirNicki(*i, false);
    return i;
}

} // namespace

// With a kept table, guest M4242 (from 127.0.0.2) sits at its free seat, the game is dealt, and
// her connection drops: the seat waits for her. A guest from another address asking for the nick
// M4242 gets another one, and the seat is refused him as kept for the dropped player (he used to
// get her nick, be listed at her seat and sit there with her hand). A login from her own machine
// gets her nick back and sits back with her hand.
TEST_F(ServisSinirlari, AKeptSeatsGuestNickGoesOnlyToHerOwnMachine)
{
    baslat(false, [](ServiceOptions &o) {
        o.keptTables = 1;
        o.computerStartMs = 1000;
    });
    const int bos = baglantiSayisi();
    const QByteArray nick("M4242");
    QByteArray verilen;
    auto ayse = misafirNickle(port, QStringLiteral("127.0.0.2"), nick, verilen);
    ASSERT_TRUE(ayse && verilen == nick && odaya(*ayse));
    const uint8_t masa = sunucuda<QList<uint8_t>>([](GameServer &s) { return s.keptTables(0); }).value(0);
    ASSERT_NE(masa, 0);
    const uint8_t yer = uint8_t(sunucuda<QStringList>([&](GameServer &s) { return s.tableSeats(0, masa); }).indexOf(QString()));
    ASSERT_LT(yer, 4);
    const auto oturdu = otur(*ayse, masa, yer);
    ASSERT_TRUE(oturdu && oturdu->size() > 2 && uint8_t(oturdu->at(2)) == yer);
    ileri(1000);
    ASSERT_TRUE(sunucuda<bool>([&](GameServer &s) { return s.tableGame(0, masa) != nullptr; }));
    ayse.reset();
    ASSERT_TRUE(baglantilar(bos));

    auto baska = misafirNickle(port, QStringLiteral("127.0.0.3"), nick, verilen);
    ASSERT_TRUE(baska);
    EXPECT_NE(verilen, nick) << "another machine was given the dropped guest's nick";
    ASSERT_TRUE(odaya(*baska));
    const auto cevap = otur(*baska, masa, yer);
    ASSERT_TRUE(cevap);
    EXPECT_EQ(*cevap, sitDownAnswerPacket(masa, sitrefusal::kKeptForDropped));

    auto geri = misafirNickle(port, QStringLiteral("127.0.0.2"), nick, verilen);
    ASSERT_TRUE(geri);
    EXPECT_EQ(verilen, nick) << "her own machine did not get her nick back";
    ASSERT_TRUE(odaya(*geri));
    const auto dondu = otur(*geri, masa, yer);
    ASSERT_TRUE(dondu && dondu->size() > 7);
    EXPECT_EQ(uint8_t(dondu->at(2)), yer);
    EXPECT_EQ(dondu->at(7), char(1)) << "she did not find the running game";
}

// The guest nicks the service gives while a seat waits for a dropped guest, M-nick of machine A
// (her address, local address and computer name): a login of another machine asking for her
// nick, or a new guest whose nick is drawn (the draw that would give hers), gets another; her
// own machine gets hers back; once her seat's time is over anybody may get it.
TEST(MisafirNickleri, ANickWithAKeptSeatGoesOnlyToItsOwnMachine)
{
    ManualScheduler saat;
    Accounts hesaplar;
    Mailbox posta;
    const ServiceOptions o;
    const GuestMachine onun{QStringLiteral("127.0.0.2"), QStringLiteral("192.168.1.5"), QStringLiteral("EV")};
    // The nick a fresh service draws first; it is hers.
    const QString nick = ServiceContext(o, saat, hesaplar, posta).guestNick({}, onun);
    struct Durum
    {
        const char *ad;
        bool istenen;      // she asks for it (else it is drawn)
        GuestMachine kim;
        int64_t sonra;     // ms after her drop
        bool onunki;       // the login gets her nick
    };
    const GuestMachine baskaAdres{QStringLiteral("127.0.0.3"), onun.localIp, onun.computer};
    const GuestMachine baskaBilgisayar{onun.address, onun.localIp, QStringLiteral("OFIS")};
    const int64_t pencere = GameServer::kDroppedSeatKeptMs;
    const Durum durumlar[] = {
        {"asked for from another address", true, baskaAdres, 0, false},
        {"asked for from another computer behind her address", true, baskaBilgisayar, pencere - 1, false},
        {"drawn for a new guest", false, baskaAdres, 0, false},
        {"asked for from her machine", true, onun, 0, true},
        {"asked for once her seat's time is over", true, baskaAdres, pencere, true},
        {"drawn once her seat's time is over", false, baskaAdres, pencere, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ManualScheduler s;
        ServiceContext c(o, s, hesaplar, posta);
        c.keepGuestNick(nick, onun, s.nowMs() + pencere);
        s.advance(d.sonra);
        EXPECT_EQ(c.guestNick(d.istenen ? nick : QString(), d.kim) == nick, d.onunki);
    }
}
