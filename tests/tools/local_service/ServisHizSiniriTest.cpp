// The local service's rates against the ordinary user beside the one who floods: a fast typist's
// private lines all arrive, three conversations at once each get theirs, a line past its rate
// comes back to its writer as held back instead of vanishing, a flood of long room lines and of
// room re-entries leaves the other member connected and reaches her only at the sender's rate,
// a user's own notice is never echoed back to him, a block reaches the blocked nick and its end
// frees him again, and the log stays bounded however often a client connects again. Real
// session modules against the service on the test's thread, with the service's hand-moved
// clock; one raw client for the reconnections.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "tests/support/LogYakalayici.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/WireText.h"

#include <QTcpSocket>

namespace {

// The private lines the sink took whose text starts with bas, for the nick of the panel.
int hizOzelSayisi(const ServisAlicisi &a, const QString &nick, const QString &bas)
{
    int n = 0;
    for (const ServisSatiri &s : a.ozel)
        n += s.nick == nick && s.satir.startsWith(bas) ? 1 : 0;
    return n;
}

int hizGenelSayisi(const ServisAlicisi &a, const QString &bas)
{
    int n = 0;
    for (const ServisSatiri &s : a.genel)
        n += s.satir.startsWith(bas) ? 1 : 0;
    return n;
}

// Screen events of the kind whose first text names the nick (joins 19 and leaves 20).
int hizOlaySayisi(const ServisAlicisi &a, int kod, const QString &nick)
{
    int n = 0;
    for (const ServisOlayi &o : a.olaylar)
        n += o.kod == kod && o.str(0).startsWith(nick + QLatin1Char(' ')) ? 1 : 0;
    return n;
}

class ServisHizSiniri : public ServisOturumu
{
protected:
    static QString deneme() { return QStringLiteral("DENEME"); }
    static QString ayse() { return QStringLiteral("AYSE"); }
    bool ayseBagli() { return ikinciSunucu().client(ayse()) != nullptr; }
    // The session's nick list says the nick blocked its user.
    static bool engelledi(TDMBaglantiIsleri &d, const QString &nick)
    {
        auto *l = dynamic_cast<TNickListesiModel *>(d.NickListesi());
        return l && l->GetBenEngelli(nick);
    }
};

// A game-server client written from the byte layouts that reads without blocking the test's
// thread (the service runs on it): the key, frames both ways, the challenge.
class HizHamIstemcisi
{
public:
    bool baglan(quint16 port)
    {
        m_s.connectToHost(QHostAddress::LocalHost, port);
        if (!bekleme::olaylarla([&] { return m_s.state() == QAbstractSocket::ConnectedState; }, kCap))
            return false;
        m_s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        m_k = keyFromText(anahtar);
        m_s.write(announcementForKey(anahtar));
        return true;
    }
    void gonder(const QByteArray &payload) { m_s.write(encodeClientFrame(m_k, m_no++, payload)); }
    // The next frame of the code (others are passed over); nothing when none comes.
    std::optional<QByteArray> bekle(uint8_t kod)
    {
        std::optional<QByteArray> bulunan;
        (void)bekleme::olaylarla([&] {
            m_tampon += m_s.readAll();
            while (!bulunan && m_tampon.size() >= 4) {
                const uint32_t n = uint8_t(m_tampon[0]) | uint8_t(m_tampon[1]) << 8 | uint8_t(m_tampon[2]) << 16
                    | uint32_t(uint8_t(m_tampon[3])) << 24;
                if (m_tampon.size() < 4 + qsizetype(n))
                    break;
                const auto yuk = decodeBody(m_k, m_tampon.mid(4, n));
                m_tampon.remove(0, 4 + n);
                if (yuk && !yuk->isEmpty() && uint8_t(yuk->at(0)) == kod)
                    bulunan = yuk;
            }
            return bulunan.has_value();
        }, kCap);
        return bulunan;
    }
    bool sinaviGec()
    {
        gonder(QByteArray(1, char(code::kConnectionKind)));
        const auto c = bekle(code::kChallenge);
        if (!c)
            return false;
        PacketReader r(*c);
        gonder(PacketWriter(code::kChallengeAnswer).text(challengeAnswer(r.text())).bytes());
        return true;
    }

private:
    QTcpSocket m_s;
    AesKey m_k{};
    uint16_t m_no = 0;
    QByteArray m_tampon;
};

} // namespace

// DENEME writes 30 lines to AYSE at three a second: every one reaches her client and comes back
// to his as his own line.
TEST_F(ServisHizSiniri, AFastTypistsThirtyLinesAllArrive)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    for (int n = 0; n < 30; ++n) {
        SendPrivateMessage(*dmb, ayse(), QStringLiteral("satir %1").arg(n), 0xFF000000);
        ASSERT_TRUE(bekle([&] { return hizOzelSayisi(ikinciAlici, deneme(), QStringLiteral("DENEME > satir")) == n + 1; }))
            << "line " << n;
        ASSERT_TRUE(bekle([&] { return hizOzelSayisi(alici, ayse(), QStringLiteral("DENEME : satir")) == n + 1; }));
        saat.advance(333);
    }
    EXPECT_EQ(hizOzelSayisi(alici, ayse(), GetUiText(156)), 0);
}

// DENEME keeps three conversations at once, a line a second in each (three a second in all), for
// 30 seconds: each of the three gets its 30 lines.
TEST_F(ServisHizSiniri, ThreeConversationsAtOnceEachGetTheirLines)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    QStringList kime{ayse()};
    for (const QString &n : ikinciSunucu().roomNicks(0))
        if (ikinciSunucu().script().isScripted(n) && kime.size() < 3)
            kime << n;
    ASSERT_EQ(kime.size(), 3);
    for (int n = 0; n < 30; ++n)
        for (int k = 0; k < 3; ++k) {
            SendPrivateMessage(*dmb, kime[k], QStringLiteral("satir %1").arg(n), 0xFF000000);
            ASSERT_TRUE(bekle([&] { return hizOzelSayisi(alici, kime[k], QStringLiteral("DENEME : satir")) == n + 1; }))
                << kime[k].toStdString() << " line " << n;
            saat.advance(333);
        }
    EXPECT_EQ(hizOzelSayisi(ikinciAlici, deneme(), QStringLiteral("DENEME > satir")), 30);
}

// 1 000 lines at once: AYSE gets the burst; each line past it comes back to DENEME as held back,
// in red with its text, and goes nowhere else. Once a token has come back a line goes again.
TEST_F(ServisHizSiniri, PrivateLinesPastTheRateComeBackToTheirWriterAsHeldBack)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    constexpr int kKac = 1000;
    for (int n = 0; n < kKac; ++n)
        SendPrivateMessage(*dmb, ayse(), QStringLiteral("sel %1").arg(n), 0xFF000000);
    const QString tutulan = GetUiText(156) + QStringLiteral(" :sel");
    ASSERT_TRUE(ilerledikceBekle([&] { return alici.ozel.size() >= size_t(kKac); }, [&] { return alici.ozel.size(); }));
    EXPECT_EQ(hizOzelSayisi(alici, ayse(), QStringLiteral("DENEME : sel")), GameServer::kPrivateLineBurst);
    EXPECT_EQ(hizOzelSayisi(alici, ayse(), tutulan), kKac - GameServer::kPrivateLineBurst);
    for (const ServisSatiri &s : alici.ozel) {
        if (s.satir.startsWith(tutulan)) {
            EXPECT_EQ(s.renk, 0xFFFF0000u);
        }
    }
    ASSERT_TRUE(bekle([&] { return hizOzelSayisi(ikinciAlici, deneme(), QStringLiteral("DENEME > sel")) >= GameServer::kPrivateLineBurst; }));
    saat.advance(GameServer::kPrivateLineEveryMs);
    SendPrivateMessage(*dmb, ayse(), QStringLiteral("yine"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return hizOzelSayisi(ikinciAlici, deneme(), QStringLiteral("DENEME > yine")) == 1; }));
    EXPECT_EQ(hizOzelSayisi(ikinciAlici, deneme(), QStringLiteral("DENEME > sel")), GameServer::kPrivateLineBurst);
    EXPECT_TRUE(ayseBagli());
}

// DENEME floods the room with 20 000 lines of 255 characters (5 MB for every member). AYSE stays
// connected and gets his lines at his rate only; the flooder's lines past it come back to him
// alone as held back. A line at his rate still reaches her.
TEST_F(ServisHizSiniri, ALongRoomLineFloodLeavesTheOtherMemberConnected)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    constexpr int kKac = 20000;
    const QString uzun(251, QLatin1Char('x'));
    // In runs of 500, each sent once the flooder's client has taken the answers to the last
    // (for as long as they keep coming, however slow the machine).
    for (int n = 0; n < kKac; ++n) {
        oyunGenelMesajGonder(*dmb, QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + uzun, 0xFF000000);
        if (n % 500 == 499) {
            ASSERT_TRUE(ilerledikceBekle([&] { return alici.genel.size() >= size_t(n + 1) || !ayseBagli(); },
                                         [&] { return alici.genel.size(); }))
                << n;
        }
    }
    const QString tutulan = GetUiText(156) + QStringLiteral(": ");
    EXPECT_TRUE(ayseBagli());
    EXPECT_EQ(hizGenelSayisi(alici, tutulan), kKac - GameServer::kRoomLineBurst);
    EXPECT_EQ(hizGenelSayisi(alici, deneme() + kOwn), GameServer::kRoomLineBurst);
    ASSERT_TRUE(bekle([&] { return hizGenelSayisi(ikinciAlici, deneme() + kOthers) >= GameServer::kRoomLineBurst; }));
    saat.advance(GameServer::kRoomLineEveryMs);
    oyunGenelMesajGonder(*dmb, QStringLiteral("hala burada"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return hizGenelSayisi(ikinciAlici, deneme() + kOthers + QStringLiteral("hala burada")) == 1; }));
    EXPECT_EQ(hizGenelSayisi(ikinciAlici, deneme() + kOthers), GameServer::kRoomLineBurst + 1);
    EXPECT_TRUE(ayseBagli());
}

// DENEME asks to enter the room he is in 1 000 times: AYSE sees him leave and come at his rate
// only; the entries past it are answered as a full room's. Later an entry goes again.
TEST_F(ServisHizSiniri, RoomReEntriesPastTheirRateAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    constexpr int kKac = 1000;
    for (int n = 0; n < kKac; ++n)
        dmb->Gonder(BuildRoomEntryPacket(0));
    // His entry into the room took a token already.
    const int gecen = GameServer::kRoomEntryBurst - 1;
    ASSERT_TRUE(ilerledikceBekle([&] { return alici.sayi(14) == kKac - gecen; }, [&] { return alici.olaylar.size(); }));
    ASSERT_TRUE(bekle([&] { return hizOlaySayisi(ikinciAlici, 19, deneme()) == gecen; }));
    EXPECT_EQ(hizOlaySayisi(ikinciAlici, 20, deneme()), gecen);
    EXPECT_TRUE(ayseBagli());
    saat.advance(GameServer::kRoomEntryEveryMs);
    dmb->Gonder(BuildRoomEntryPacket(0));
    ASSERT_TRUE(bekle([&] { return hizOlaySayisi(ikinciAlici, 19, deneme()) == gecen + 1; }));
    EXPECT_EQ(alici.sayi(14), kKac - gecen);
}

// DENEME's program tells AYSE that he blocked her, allowed her to write and took it back: each
// notice reaches her and acts there, and none comes back to him. A block and its end reach her
// as block states.
TEST_F(ServisHizSiniri, AUsersOwnNoticesAreNotEchoedToHimAndABlockReachesTheBlocked)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    EngellemePaketiGonder(*dmb, ayse(), 1);
    ASSERT_TRUE(bekle([&] { return engelledi(*ikinci, deneme()); }));
    OzelOlarakOzelGonder(*dmb, 3, ayse());
    ASSERT_TRUE(bekle([&] { return ikinciAlici.var(16); }));
    OzelOlarakOzelGonder(*dmb, 1, ayse());
    OzelOlarakOzelGonder(*dmb, 2, ayse());
    ASSERT_TRUE(bekle([&] { return hizOzelSayisi(ikinciAlici, deneme(), GetUiText(158)) == 1; }));
    EngellemePaketiGonder(*dmb, ayse(), 0);
    ASSERT_TRUE(bekle([&] { return !engelledi(*ikinci, deneme()); }));
    // A plain line after them comes back as his own, and is the only line he got.
    SendPrivateMessage(*dmb, ayse(), QStringLiteral("son"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return !alici.ozel.empty(); }));
    EXPECT_EQ(alici.ozel.size(), 1u);
    EXPECT_EQ(alici.ozel[0].satir, QStringLiteral("DENEME : son"));
    EXPECT_FALSE(alici.var(16));
    EXPECT_FALSE(alici.var(26));
    EXPECT_FALSE(engelledi(*dmb, ayse()));
}

// A client connects 100 times and sends five logins without a body each time. Each of those
// writes a warning; the service's limit per kind and minute keeps the log at the first few and
// the 10th, 100th, ... whatever the number of connections. A minute later the warning is
// written again.
TEST_F(ServisHizSiniri, TheLogStaysBoundedAcrossReconnections)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    TLogYakalayici log(QStringLiteral("dedo.local_service"));
    const quint16 port = servis->gameServer(0).port();
    const QString satir = QStringLiteral("sent a short registered login");
    const auto kisaGirisler = [&] {
        HizHamIstemcisi i;
        ASSERT_TRUE(i.baglan(port));
        ASSERT_TRUE(i.sinaviGec());
        for (int n = 0; n < 5; ++n)
            i.gonder(QByteArray(1, char(code::kRegisteredLogin)));
        // Answered in order after them.
        i.gonder(PacketWriter(code::kNickReminder).text(QStringLiteral("YOK@YOK")).bytes());
        ASSERT_TRUE(i.bekle(code::kNickReminderResult));
    };
    constexpr int kBaglanti = 100;
    for (int n = 0; n < kBaglanti; ++n)
        ASSERT_NO_FATAL_FAILURE(kisaGirisler());
    const QStringList yazilan = log.icerenler(satir);
    qsizetype bayt = 0;
    for (const QString &s : yazilan)
        bayt += s.toUtf8().size();
    // 500 warnings: the first five, the 10th and the 100th.
    EXPECT_EQ(yazilan.size(), 7) << bayt << " bytes";
    EXPECT_TRUE(yazilan.last().startsWith(QStringLiteral("[100x]"))) << yazilan.last().toStdString();
    saat.advance(ClientLineLimits::kPeriodMs);
    ASSERT_NO_FATAL_FAILURE(kisaGirisler());
    EXPECT_EQ(log.icerenler(satir).size(), 7 + 5);
}
