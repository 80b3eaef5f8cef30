// The real session module against the local service: what the service answers about a member's
// standing. A member's login carries his rights (the paid member's kind is known at the room
// list), the paid member's end-date question is answered, a client that closed its public chat
// window gets no public lines until it opens it again, and the device-number report after a
// login is taken without a word about it.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "tests/support/LogYakalayici.h"

namespace {

class Uyelik : public ServisOturumu
{
};

} // namespace

// The paid member's kind and the operator level come with the room list (the rights flag of
// every room event is set); a member who is not paid gets kind 0 the same way.
TEST_F(Uyelik, AMembersLoginCarriesHisRights)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    struct Durum
    {
        const char *nick, *sifre;
        uint8_t paraliCesit;
    };
    for (const Durum &d : {Durum{"BORA", "BORA2026", 1}, Durum{"DENEME", "DENEME1", 0}}) {
        SCOPED_TRACE(d.nick);
        alici.temizle();
        oturumAc();
        dmb->Beles = false;
        dmb->ParaliCesitNom = 7; // whatever was there before is replaced
        ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QString::fromLatin1(d.nick), QString::fromLatin1(d.sifre)));
        EXPECT_EQ(dmb->ParaliCesitNom, d.paraliCesit);
        EXPECT_EQ(dmb->OpNom, 0);
        EXPECT_EQ(dmb->Nickim, QString::fromLatin1(d.nick));
        EXPECT_EQ(alici.odalar(), ikinciSunucu().roomCaptions());
        for (const ServisOlayi &o : alici.olaylar)
            if (o.kod == 7) {
                EXPECT_EQ(o.str(1), QStringLiteral("1")) << o.str(0).toStdString();
            }
        EXPECT_EQ(OdaGirisKontroller(*dmb, 3, alici.odalar().at(3)).isEmpty(), d.paraliCesit != 0);
        dmb.reset();
    }
}

// "Süperlik Bitiş Tarihi Sorgula": the paid member hears his membership's last day; a member
// who is not paid has none and hears nothing.
TEST_F(Uyelik, ThePaidMemberAsksForHisEndDate)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("BORA"), QStringLiteral("BORA2026")));
    SuperlikBitisTarihiIsteGonder(*dmb, QStringLiteral("xxMac"), QStringLiteral("xx101"));
    ASSERT_TRUE(bekle([&] { return alici.var(44); }));
    for (const ServisOlayi &o : alici.olaylar)
        if (o.kod == 44) {
            EXPECT_EQ(o.metinler, (QStringList{QStringLiteral("31.12.2026"), QStringLiteral("0"), {}, {}, {}}));
        }

    ikinci = oturumKur(ikinciAlici);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*ikinci, ikinciAlici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    SuperlikBitisTarihiIsteGonder(*ikinci, QStringLiteral("xxMac"), QStringLiteral("xx101"));
    // The other-rooms answer comes after whatever the question brought.
    ikinciAlici.temizle();
    DigerOdalariVerPaketiGonder(*ikinci);
    ASSERT_TRUE(bekle([&] { return ikinciAlici.var(28); }));
    EXPECT_FALSE(ikinciAlici.var(44));
}

// AYSE closes the room's public chat window: DENEME's line reaches DENEME but not her; once she
// opens it again the next line reaches her too.
TEST_F(Uyelik, AClosedPublicChatGetsNoPublicLines)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    GenelAcKapatPaketiGonder(*ikinci, false);
    ASSERT_TRUE(bekle([&] {
        const GameConnection *c = ikinciSunucu().client(QStringLiteral("AYSE"));
        return c && !c->publicChatOpen;
    }));
    oyunGenelMesajGonder(*dmb, QStringLiteral("birinci satir"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return !alici.genel.empty(); }));
    GenelAcKapatPaketiGonder(*ikinci, true);
    // The two clients' packets travel on two connections: the line goes once she is heard.
    ASSERT_TRUE(bekle([&] {
        const GameConnection *c = ikinciSunucu().client(QStringLiteral("AYSE"));
        return c && c->publicChatOpen;
    }));
    oyunGenelMesajGonder(*dmb, QStringLiteral("ikinci satir"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return alici.genel.size() >= 2 && !ikinciAlici.genel.empty(); }));
    ASSERT_EQ(ikinciAlici.genel.size(), 1u);
    EXPECT_TRUE(ikinciAlici.genel[0].satir.endsWith(QStringLiteral("ikinci satir")))
        << ikinciAlici.genel[0].satir.toStdString();
}

// The device number the client reports after its login needs no answer and is not logged as a
// packet the service does not know.
TEST_F(Uyelik, TheDeviceNumberReportIsTakenQuietly)
{
    TLogYakalayici log(QStringLiteral("dedo.local_service"), true);
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    TekilNoBildir(*dmb, QStringLiteral("ABC123"), QStringLiteral("ABC123"));
    alici.temizle();
    DigerOdalariVerPaketiGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return alici.var(28); }));
    for (const QString &s : log.satirlar())
        EXPECT_FALSE(s.contains(QStringLiteral("does not play"))) << s.toStdString();
    EXPECT_TRUE(ikinciSunucu().client(QStringLiteral("DENEME")));
}

// A client that repeats the public chat's open/close and the end-date question at will makes the
// service's log grow by a line per power of ten of each, not by a line per packet.
TEST_F(Uyelik, RepeatedChatWindowAndEndDateQuestionsAreLoggedRateLimited)
{
    TLogYakalayici log(QStringLiteral("dedo.local_service"));
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("BORA"), QStringLiteral("BORA2026")));
    constexpr int kKac = 1000;
    for (int i = 0; i < kKac; ++i) {
        GenelAcKapatPaketiGonder(*dmb, i % 2 == 0);
        SuperlikBitisTarihiIsteGonder(*dmb, QStringLiteral("xxMac"), QStringLiteral("xx101"));
    }
    // The other-rooms answer comes after every packet before it was taken (waited for as long as
    // the service takes them).
    alici.temizle();
    DigerOdalariVerPaketiGonder(*dmb);
    ASSERT_TRUE(ilerledikceBekle([&] { return alici.var(28); }, [&] {
        const GameConnection *c = ikinciSunucu().client(QStringLiteral("BORA"));
        return size_t(c ? c->framesReceived() : 0);
    }));
    // The first five in full, then the 10th, 100th and 1000th with the count in front.
    const QStringList sohbet = log.icerenler(QStringLiteral("the public chat"));
    const QStringList bitis = log.icerenler(QStringLiteral("paid membership's end date"));
    EXPECT_EQ(sohbet.size(), 8) << sohbet.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bitis.size(), 8) << bitis.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(sohbet.isEmpty());
    EXPECT_TRUE(sohbet.last().startsWith(QStringLiteral("[1000x]"))) << sohbet.last().toStdString();
}
