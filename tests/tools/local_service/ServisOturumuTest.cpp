// The real session module against the local service, in one process: the client finds the
// service with configuration only (the environment the service gives), takes the server list
// from the three address hosts (and lives through their faults), logs in as a guest and as a
// member, enters a room and follows the scripted users there. The service runs on the test's
// thread with a hand-driven scheduler, so the scripted users move only when a test says so.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "tests/support/LogYakalayici.h"


TEST_F(ServisOturumu, ConfigurationAloneLeadsTheClientToTheThreeHosts)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    const auto hostlar = dmb->adresHostlari();
    const quint16 port = servis->endpoints().addressPort;
    EXPECT_EQ(hostlar[0].host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(hostlar[1].host, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(hostlar[2].host, QStringLiteral("127.0.0.3"));
    for (const auto &h : hostlar)
        EXPECT_EQ(h.port, port);

    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*dmb, alici));
    EXPECT_EQ(alici.olaylar, (std::vector<ServisOlayi>{servisOlayi(1), ServisOlayi{-1, {}}}));
    const TServerlarBilgi l = dmb->GetServerlarBilgi();
    ASSERT_EQ(l.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        GameServer &s = servis->gameServer(i);
        EXPECT_EQ(l[size_t(i)], (Tserver{QStringLiteral("Sunucu %1").arg(i + 1), QStringLiteral("127.0.0.1"),
                                         int32_t(s.port()), 1, int32_t(s.onlineCount()), 500}));
        EXPECT_GT(s.onlineCount(), 0); // the scripted users present
    }
    EXPECT_EQ(servis->addressHost(0).acceptedCount(), 1);
    EXPECT_EQ(servis->addressHost(1).acceptedCount(), 0);
}

TEST_F(ServisOturumu, AddressHostFaultsLeadToTheNextHostOrTheFailure)
{
    using B = AddressBehaviour;
    struct Durum
    {
        const char *ad;
        AddressBehaviours davranis;
        std::vector<ServisOlayi> olaylar;
        int okumaMs;
    };
    const ServisOlayi liste{-1, {}};
    const std::vector<Durum> durumlar{
        {"first host refuses", *addressFaultPreset(QStringLiteral("first-refuses")),
         {servisOlayi(1), servisOlayi(1, "2"), liste}, 3000},
        {"all hosts refuse", *addressFaultPreset(QStringLiteral("all-refuse")),
         {servisOlayi(1), servisOlayi(1, "2"), servisOlayi(1, "3"), servisOlayi(3, "1")}, 3000},
        {"first host silent", {B::Silent, B::Serve, B::Serve}, {servisOlayi(1), servisOlayi(1, "2"), liste}, 300},
        {"wrong ready byte, then silence", {B::WrongReady, B::Silent, B::Serve},
         {servisOlayi(1), servisOlayi(1, "2"), servisOlayi(1, "3"), liste}, 300},
        {"garbled list", *addressFaultPreset(QStringLiteral("garbled")), {servisOlayi(1), servisOlayi(3, "3")}, 3000},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ServiceOptions o;
        o.addressBehaviours = d.davranis;
        ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
        oturumAc(d.okumaMs);
        dmb->BaglantiBaslangic();
        ASSERT_TRUE(bekle([&] { return alici.var(-1) || alici.var(3); }));
        ASSERT_TRUE(bekle([&] { return !dmb->AnaClientThreadVarMi(); }));
        EXPECT_EQ(alici.olaylar, d.olaylar);
        EXPECT_EQ(dmb->GetServerlarBilgi().size(), alici.var(-1) ? 2u : 0u);
        dmb.reset();
        servis.reset();
        alici.temizle();
    }
}

TEST_F(ServisOturumu, GuestGetsAGuestNickAndTheRoomList)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    EXPECT_TRUE(IsGuestNick(dmb->Nickim)) << dmb->Nickim.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^M\\d{4}$")).match(dmb->Nickim).hasMatch());
    EXPECT_TRUE(dmb->BenMisafirmiyim());
    EXPECT_EQ(ikinciSunucu().client(dmb->Nickim)->nick, dmb->Nickim);

    // Connecting, connected, challenge answered, server time, the rooms and the end mark.
    std::vector<ServisOlayi> beklenen{servisOlayi(1), ServisOlayi{-1, {}}, servisOlayi(1), servisOlayi(2)};
    const QStringList odalar = ikinciSunucu().roomCaptions();
    ASSERT_EQ(odalar.size(), 4);
    EXPECT_TRUE(odalar.at(3).startsWith(QStringLiteral("Süperler (")));
    for (int i = 0; i < odalar.size(); ++i)
        beklenen.push_back(servisOlayi(7, odalar.at(i), QStringLiteral("0"), i == 0 ? QStringLiteral("1") : QStringLiteral("0")));
    beklenen.push_back(servisOlayi(7, QStringLiteral("?"), QStringLiteral("0")));
    std::vector<ServisOlayi> gelen;
    for (const auto &o : alici.olaylar)
        if (o.kod != 5 && o.kod != 6)
            gelen.push_back(o);
    EXPECT_EQ(gelen, beklenen);
    EXPECT_EQ(alici.sayi(5), 1);
    EXPECT_EQ(alici.sayi(6), 1);
    EXPECT_LT(qAbs(dmb->ServerTarih.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(ServisOturumu, RegisteredLoginWithGoodAndBadPasswords)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*dmb, alici));
    ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*dmb, alici, 0));
    struct Durum
    {
        const char *nick, *sifre;
        bool kabul;
    };
    // All on one connection: a refusal leaves it open for the next try.
    const std::vector<Durum> durumlar{
        {"DENEME", "YANLIS", false},
        {"YOKBOYLE", "DENEME1", false},
        {"DENEME", "", false},
        {"DENEME", "DENEME1", true},
        {"AYSE", "ayse2024", true}, // the service compares passwords upper-cased
        {"MEHMET", "MEHMET10", false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.nick + std::string(" / ") + d.sifre);
        alici.temizle();
        KayitliGirisiGonder(*dmb, false, QString::fromLatin1(d.nick), QString::fromLatin1(d.sifre));
        ASSERT_TRUE(bekle([&] { return alici.odaListesiBitti() || alici.var(8); }));
        if (d.kabul) {
            EXPECT_FALSE(alici.var(8));
            EXPECT_EQ(dmb->Nickim, QString::fromLatin1(d.nick));
            EXPECT_EQ(alici.odalar(), servis->gameServer(0).roomCaptions());
            EXPECT_TRUE(servis->context().online(QString::fromLatin1(d.nick)));
        } else {
            // The login refusal: event 8, nick and password forgotten.
            EXPECT_EQ(alici.olaylar, (std::vector<ServisOlayi>{servisOlayi(8)}));
            EXPECT_TRUE(dmb->Nickim.isEmpty());
            EXPECT_TRUE(dmb->Sifrem.isEmpty());
        }
    }
    // AYSE's login replaced DENEME's on the same connection.
    EXPECT_FALSE(servis->context().online(QStringLiteral("DENEME")));
}

TEST_F(ServisOturumu, EnteringARoomListsItsPeopleAndFollowsTheScriptedUsers)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    const QStringList once = ikinciSunucu().roomNicks(0);
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    EXPECT_TRUE(alici.var(17));
    ASSERT_TRUE(bekle([&] { return dmb->NickListesi()->ListeAdetVer() == once.size(); }));
    for (const QString &n : once)
        EXPECT_TRUE(dmb->NickListesi()->BuNickListedeMi(n)) << n.toStdString();
    EXPECT_EQ(ikinciSunucu().roomNicks(0), once + QStringList{dmb->Nickim});
    EXPECT_EQ(dmb->Odaismicaption, QStringLiteral("Genel Salon"));

    // Let the scripted users arrive in, leave and talk in this room.
    const ScriptedUsers &senaryo = ikinciSunucu().script();
    const size_t bas = senaryo.history().size();
    auto say = [&](ScriptStep::Kind kind) {
        int n = 0;
        for (size_t i = bas; i < senaryo.history().size(); ++i)
            n += senaryo.history()[i].kind == kind && senaryo.history()[i].room == 0 ? 1 : 0;
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(senaryoyuYurut([&] {
        return say(ScriptStep::Kind::Arrive) > 0 && say(ScriptStep::Kind::Leave) > 0 && say(ScriptStep::Kind::Say) > 1;
    }));
    ASSERT_LT(senaryo.history().size(), ScriptedUsers::kHistory);
    const int gelen = say(ScriptStep::Kind::Arrive), giden = say(ScriptStep::Kind::Leave), konusan = say(ScriptStep::Kind::Say);
    ASSERT_TRUE(bekle([&] {
        return alici.sayi(19) == gelen && alici.sayi(20) == giden && int(alici.genel.size()) == konusan;
    }));
    // The lines as the room shows them, in the script's order.
    std::vector<QString> beklenen;
    for (size_t i = bas; i < senaryo.history().size(); ++i)
        if (senaryo.history()[i].kind == ScriptStep::Kind::Say && senaryo.history()[i].room == 0)
            beklenen.push_back(senaryo.history()[i].nick + kOthers + senaryo.history()[i].text);
    std::vector<QString> satirlar;
    for (const auto &s : alici.genel)
        satirlar.push_back(s.satir);
    EXPECT_EQ(satirlar, beklenen);
    // The client's nick list is the server's room without the client himself.
    QStringList oda = ikinciSunucu().roomNicks(0);
    oda.removeAll(dmb->Nickim);
    EXPECT_EQ(dmb->NickListesi()->ListeAdetVer(), oda.size());
    for (const QString &n : oda)
        EXPECT_TRUE(dmb->NickListesi()->BuNickListedeMi(n)) << n.toStdString();
}

TEST_F(ServisOturumu, PublicGreetingIsEchoedAndGreetedBack)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    ASSERT_FALSE(ikinciSunucu().roomNicks(0).size() < 2);
    oyunGenelMesajGonder(*dmb, QStringLiteral("Selam millet"), 0xFF000000);
    ASSERT_TRUE(bekle([&] { return alici.genel.size() == 1; }));
    EXPECT_EQ(alici.genel[0].satir, dmb->Nickim + kOwn + QStringLiteral("Selam millet"));
    // Before the next scripted step an answer is due.
    saat.advance(ServiceOptions{}.script.maxReplyMs);
    ASSERT_TRUE(bekle([&] { return alici.genel.size() >= 2; }));
    bool selamlandi = false;
    for (const auto &s : alici.genel)
        selamlandi |= s.satir.endsWith(QStringLiteral("Aleyküm selam ") + dmb->Nickim)
            || s.satir.endsWith(QStringLiteral("Hoş geldin ") + dmb->Nickim);
    EXPECT_TRUE(selamlandi);
}

TEST_F(ServisOturumu, PrivateLineToAScriptedUserIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    const QString hedef = ikinciSunucu().roomNicks(0).first();
    ASSERT_TRUE(ikinciSunucu().script().isScripted(hedef));
    QString hata;
    ASSERT_TRUE(OzelMesajKontrolEtGonder(*dmb, hedef, QStringLiteral("merhaba"), 0xFF000000, hata, true, 1))
        << hata.toStdString();
    ASSERT_TRUE(bekle([&] { return alici.ozel.size() == 1; }));
    EXPECT_EQ(alici.ozel[0].nick, hedef);
    EXPECT_EQ(alici.ozel[0].satir, QStringLiteral("DENEME : merhaba"));
    saat.advance(ServiceOptions{}.script.maxReplyMs);
    ASSERT_TRUE(bekle([&] { return alici.ozel.size() == 2; }));
    EXPECT_EQ(alici.ozel[1].nick, hedef);
    EXPECT_TRUE(alici.ozel[1].satir.startsWith(hedef + QStringLiteral(" > "))) << alici.ozel[1].satir.toStdString();
    EXPECT_EQ(alici.ozel[1].renk, 0xFF000080u);
    // The answer is the script's private step (scripted steps may have come meanwhile).
    QString cevap;
    for (const ScriptStep &st : ikinciSunucu().script().history())
        if (st.kind == ScriptStep::Kind::Whisper && st.nick == hedef)
            cevap = st.text;
    ASSERT_TRUE(cevap.startsWith(QStringLiteral("DENEME: "))) << cevap.toStdString();
    EXPECT_EQ(alici.ozel[1].satir, hedef + QStringLiteral(" > ") + cevap.mid(QStringLiteral("DENEME: ").size()));
}

TEST_F(ServisOturumu, SignUpMailsAPasswordThatLogsIn)
{
    ServiceOptions o;
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*dmb, alici));
    ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*dmb, alici, 1));
    const QString eposta = QStringLiteral("can@posta.com.tr");
    auto kaydol = [&](const QString &nick, const QString &adres) {
        alici.temizle();
        const QString hata = YeniKayitUpdateAlanKontrolVeGonder(*dmb, ktYeniKayitNormal, QStringLiteral("Can"),
                                                                QStringLiteral("Demir"), nick, 0, QStringLiteral("25"),
                                                                QStringLiteral("Bursa"), adres, adres, QString(), true);
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        EXPECT_TRUE(bekle([&] { return alici.var(13); }));
        return alici.olaylar.back().str(0);
    };
    EXPECT_EQ(kaydol(QStringLiteral("candemir"), eposta), QStringLiteral("1"));
    const auto posta = servis->mailbox().lastTo(QStringLiteral("CAN@POSTA.COM.TR"));
    ASSERT_TRUE(posta.has_value());
    const QString sifre = posta->body.section(QStringLiteral("Şifre: "), 1).trimmed();
    ASSERT_EQ(sifre.size(), 8);
    EXPECT_EQ(servis->accounts().find(QStringLiteral("CANDEMIR"))->password, sifre);

    // Taken nick, scripted user's nick, taken address.
    EXPECT_EQ(kaydol(QStringLiteral("candemir"), QStringLiteral("baska@posta.com.tr")), QStringLiteral("2"));
    const QString senaryoNick = servis->gameServer(0).script().nicks().first();
    EXPECT_EQ(kaydol(senaryoNick, QStringLiteral("baska@posta.com.tr")), QStringLiteral("2"));
    EXPECT_EQ(kaydol(QStringLiteral("cemdemir"), eposta), QStringLiteral("3"));

    alici.temizle();
    KayitliGirisiGonder(*dmb, false, QStringLiteral("CANDEMIR"), sifre);
    ASSERT_TRUE(bekle([&] { return alici.odaListesiBitti() || alici.var(8); }));
    EXPECT_EQ(dmb->Nickim, QStringLiteral("CANDEMIR"));
}

TEST_F(ServisOturumu, UpdateLoginSendsTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*dmb, alici));
    ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*dmb, alici, 0));
    KayitliGirisiGonder(*dmb, true, QStringLiteral("AYSE"), QStringLiteral("AYSE2024"));
    ASSERT_TRUE(bekle([&] { return !alici.kayitlar.empty(); }));
    EXPECT_EQ(alici.kayitlar[0], (TKayitGucellemeKayitlar{QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"),
                                                           QStringLiteral("AYSE"), 27, 1, QStringLiteral("İzmir"),
                                                           QStringLiteral("AYSE@DEDO101.EXAMPLE"),
                                                           QStringLiteral("AYSE2024")}));
    EXPECT_FALSE(alici.var(7)); // no rooms on an update login
    // The update itself: a new password.
    alici.temizle();
    EXPECT_TRUE(YeniKayitUpdateAlanKontrolVeGonder(*dmb, ktGuncelle, QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                                   QStringLiteral("AYSE"), 1, QStringLiteral("28"), QStringLiteral("İzmir"),
                                                   QStringLiteral("AYSE@DEDO101.EXAMPLE"),
                                                   QStringLiteral("AYSE@DEDO101.EXAMPLE"), QStringLiteral("yeniparola"), true)
                    .isEmpty());
    ASSERT_TRUE(bekle([&] { return alici.var(13); }));
    EXPECT_EQ(alici.olaylar.back().str(0), QStringLiteral("1"));
    EXPECT_TRUE(servis->accounts().passwordMatches(QStringLiteral("AYSE"), QStringLiteral("YENIPAROLA")));
    EXPECT_EQ(servis->accounts().find(QStringLiteral("AYSE"))->surname, QStringLiteral("Kaya"));
}

TEST_F(ServisOturumu, SecondLoginOfANickEndsTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(1));
    ikinci = oturumKur(ikinciAlici);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*ikinci, ikinciAlici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_TRUE(bekle([&] { return alici.var(4); }));
    EXPECT_FALSE(ikinciAlici.var(4));
    EXPECT_FALSE(ikinciSunucu().roomNicks(1).contains(QStringLiteral("DENEME")));
    EXPECT_EQ(ikinciSunucu().client(QStringLiteral("DENEME")), servis->context().online(QStringLiteral("DENEME")));
}

TEST_F(ServisOturumu, KeepAlivesComeOnTheServiceClockAndStopWhenTheServerFallsSilent)
{
    for (const bool sessiz : {false, true}) {
        SCOPED_TRACE(sessiz ? "silent" : "talking");
        ServiceOptions o;
        o.gameSilentAfterLogin = sessiz;
        ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
        oturumAc();
        ASSERT_NO_FATAL_FAILURE(misafirGir());
        GameConnection *b = ikinciSunucu().client(dmb->Nickim);
        ASSERT_TRUE(b);
        const int once = b->framesSent();
        saat.advance(o.keepAliveMs);
        EXPECT_EQ(b->framesSent(), sessiz ? once : once + 1);
        if (sessiz) {
            // 17 s without a frame on the client's clock: the connection is given up.
            ileri += 17001;
            ASSERT_TRUE(bekle([&] { return alici.var(4); }));
            ileri = 0;
        }
        dmb.reset();
        servis.reset();
        alici.temizle();
    }
}

TEST_F(ServisOturumu, StoppingTheServiceDropsTheClient)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    servis->stop();
    ASSERT_TRUE(bekle([&] { return alici.var(4); }));
    EXPECT_FALSE(servis->running());
}

TEST_F(ServisOturumu, OtherRoomsListCarriesTheCaptions)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(2));
    alici.temizle();
    DigerOdalariVerPaketiGonder(*dmb);
    ASSERT_TRUE(bekle([&] {
        for (const auto &o : alici.olaylar)
            if (o.kod == 28 && o.str(1) == QLatin1String("2"))
                return true;
        return false;
    }));
    QStringList odalar;
    for (const auto &o : alici.olaylar)
        if (o.kod == 28 && o.str(1) == QLatin1String("0"))
            odalar << o.str(0);
    EXPECT_EQ(odalar, ikinciSunucu().roomCaptions());
}

TEST_F(ServisOturumu, QuickPlayFindsNoTableYet)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    dmb->HemenOynaOda = 5;
    HemenOynaPaketiGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return alici.var(73); }));
    EXPECT_EQ(dmb->HemenOynaOda, -1);
    EXPECT_EQ(dmb->HemenOynaMasa, -1);
}

TEST_F(ServisOturumu, RemoteSettingsComeOverPlainHttp)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    const QString adres = RemoteSettingsUrl();
    EXPECT_EQ(adres, servis->webHost().url(QString::fromLatin1(localsvc::kRemoteSettingsPath)));
    EXPECT_TRUE(adres.startsWith(QLatin1String("http://127.0.0.1:")));
    TWebdenAyarIndirici indirici;
    std::optional<std::optional<QByteArray>> sonuc;
    ASSERT_TRUE(indirici.Baslat(adres, [&](std::optional<QByteArray> govde) { sonuc = std::move(govde); }));
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    ASSERT_TRUE(sonuc->has_value());
    const TWebdenAyarSonucu ayar = ParseRemoteSettingsBytes(**sonuc, TWebdenAyarBaglami{});
    EXPECT_TRUE(ayar.tamam);
    EXPECT_EQ(ayar.odaSunucuDegistirebilir, std::optional<bool>(true));
    EXPECT_EQ(ayar.KayanYaziOlsun, std::optional<bool>(true));
    EXPECT_EQ(servis->webHost().requests().size(), 1);
}

// On request: a room of a chosen size (up to 10 000), members who arrive, leave, watch a table
// and talk; a notice to the room; a kick that throws the client out.
TEST_F(ServisOturumu, ARoomOfAChosenSizeWithNoticesAndKicksOnRequest)
{
    ServiceOptions o;
    o.roomCapacity = 20000; // bounded by the service to 10 000
    ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
    const int once = ikinciSunucu().roomNicks(1).size();
    EXPECT_EQ(ikinciSunucu().fillRoom(1, 12000), 10000 - once);
    EXPECT_EQ(ikinciSunucu().roomNicks(1).size(), 10000);
    EXPECT_EQ(ikinciSunucu().fillRoom(1, 1), 0);
    const int dolu = ikinciSunucu().crowdCount();
    // A smaller room of 300 in room 2, then the client enters it.
    EXPECT_EQ(ikinciSunucu().fillRoom(2, 300), 300);
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(2));
    const int listede = ikinciSunucu().roomNicks(2).size() - 1;
    ASSERT_TRUE(bekle([&] { return dmb->NickListesi()->ListeAdetVer() == listede; }));
    const QString uye = QStringLiteral("Uye%1").arg(dolu + 1, 5, 10, QLatin1Char('0'));
    EXPECT_TRUE(dmb->NickListesi()->KitleVeBul(uye).Bulundu()) << uye.toStdString();
    // Arrival, table, line, departure, as the client sees them.
    EXPECT_TRUE(ikinciSunucu().crowdArrives(2, QStringLiteral("GELEN"), 5100));
    EXPECT_FALSE(ikinciSunucu().crowdArrives(2, QStringLiteral("GELEN"), 1));
    ikinciSunucu().watchesTable(2, QStringLiteral("GELEN"), 9);
    ikinciSunucu().sayInRoom(2, QStringLiteral("GELEN"), QStringLiteral("merhaba"), 0xFF04840D);
    ASSERT_TRUE(bekle([&] { return !alici.genel.empty(); }));
    EXPECT_EQ(alici.genel.back().satir, QStringLiteral("GELEN") + kOthers + QStringLiteral("merhaba"));
    EXPECT_EQ(alici.genel.back().renk, 0xFF04840Du);
    bool oyuncu = true;
    EXPECT_EQ(dmb->NickListesi()->GetMasaNo(QStringLiteral("GELEN"), oyuncu), 9);
    EXPECT_FALSE(oyuncu);
    EXPECT_EQ(dmb->NickListesi()->GetPuan(QStringLiteral("GELEN")), 5100);
    EXPECT_TRUE(ikinciSunucu().crowdLeaves(QStringLiteral("GELEN")));
    EXPECT_FALSE(ikinciSunucu().crowdLeaves(QStringLiteral("GELEN")));
    ASSERT_TRUE(bekle([&] { return !dmb->NickListesi()->KitleVeBul(QStringLiteral("GELEN")).Bulundu(); }));
    // A notice, then the kick.
    ikinciSunucu().roomNotice(2, QStringLiteral("Bakım yarın"));
    ASSERT_TRUE(bekle([&] { return alici.var(21); }));
    EXPECT_TRUE(std::any_of(alici.olaylar.begin(), alici.olaylar.end(), [](const ServisOlayi &e) {
        return e.kod == 21 && e.str(0) == QStringLiteral("Bakım yarın");
    }));
    EXPECT_FALSE(ikinciSunucu().kickClient(QStringLiteral("YOKBOYLE")));
    EXPECT_TRUE(ikinciSunucu().kickClient(dmb->Nickim));
    ASSERT_TRUE(bekle([&] { return alici.var(32); }));
    EXPECT_FALSE(ikinciSunucu().roomNicks(2).contains(dmb->Nickim));
}


// A member whose connection drops mid-hand: his seat looks free to the room, the game waits for
// it (nobody plays it meanwhile) and nobody else may take it; when he logs in again and sits down
// there, the sit-down answer carries the running hand (his rack as the referee holds it, the
// piles, the scores) and his moves count again.
TEST_F(ServisOturumu, APlayerWhoDropsMidHandComesBackToHisSeatWithHisRack)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<std::vector<uint8_t>> gelen;
    oyunPaketi = toplayici(gelen);
    ASSERT_EQ(ikinciSunucu().openTable(0, QStringLiteral("DENEME")), 1);
    for (const char *n : {"UYE", "VELI", "ALI"})
        ASSERT_TRUE(ikinciSunucu().crowdArrives(0, QString::fromLatin1(n), 1000));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("UYE"), 1, 2));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("VELI"), 1, 1));
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    if (oyun->hakem().atilanlar(0).empty() && oyun->hakem().cekti()) {
        // He starts the hand: his first discard, then the others play up to him again.
        const TRakamRenk t = oyun->hakem().raf(0).front();
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{24, t.rakam, t.renk, 0, 0, 0}));
        ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() != 0; }));
        ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    }
    const bool cekti = oyun->hakem().cekti();

    // The drop at his turn: the seat is free in the table's list, nobody plays it.
    dmb.reset();
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableSeats(0, 1).value(0).isEmpty(); }));
    EXPECT_FALSE(oyun->bilgisayarMi(0));
    EXPECT_FALSE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 0)) << "the seat is kept for him";

    // Back: a new session, the same member, the same seat.
    std::vector<std::vector<uint8_t>> geri;
    ikinciOyunPaketi = toplayici(geri);
    ikinci = oturumKur(ikinciAlici, 3000, &ikinciOyunPaketi);
    MasaYuzeyiniBagla(*ikinci, &ikinciYuzey);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*ikinci, ikinciAlici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    OdayaGirisGonder(*ikinci, ikinciAlici.odalar().at(0), 0);
    ASSERT_TRUE(bekle([&] { return ikinciAlici.var(18); }));
    MasayaOturmaPaketiGonder(*ikinci, 1, 0);
    ASSERT_TRUE(bekle([&] { return !geri.empty(); }));
    ASSERT_EQ(geri[0][0], 7);
    EXPECT_EQ(ikinci->BenimMasaNo, 1);
    EXPECT_EQ(ikinci->MasadakiYerim, 0);
    EXPECT_FALSE(oyun->bilgisayarMi(0));
    TMemoryStream s(std::vector<uint8_t>(geri[0].begin() + 1, geri[0].end()));
    const std::optional<OkeyPaket::OyunDurumu> d = OkeyPaket::OturCevabiOku(s, OT101, false);
    ASSERT_TRUE(d.has_value());
    ASSERT_TRUE(d->istaka.has_value());
    EXPECT_EQ(sirali(d->istaka->taslar), sirali(oyun->hakem().raf(0)));
    EXPECT_EQ(d->durum.herElPuanlar.size(), size_t(oyun->hakem().kacinciEl()));
    size_t atilan = 0;
    for (const auto &p : d->atilanlar.taslar)
        atilan += p.size();
    EXPECT_GT(atilan, 0u);
    EXPECT_EQ(s.remaining(), 0u);

    // The turn waited for him; his moves count again.
    EXPECT_EQ(oyun->hakem().sirakimde(), 0);
    EXPECT_EQ(oyun->hakem().cekti(), cekti);
    if (!oyun->hakem().cekti())
        ikinci->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));
}

// A watcher of a running game: the watch answer carries the table as it lies (no rack), then
// every move reaches him as the other seats see it, and a new hand comes without any rack.
TEST_F(ServisOturumu, AWatcherSeesTheRunningGameAndItsMoves)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<std::vector<uint8_t>> gelen;
    oyunPaketi = toplayici(gelen);
    ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim), 1);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);

    std::vector<std::vector<uint8_t>> izleyen;
    ikinciOyunPaketi = toplayici(izleyen);
    ikinci = oturumKur(ikinciAlici, 3000, &ikinciOyunPaketi);
    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*ikinci, ikinciAlici));
    ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*ikinci, ikinciAlici, 1));
    MisafirGirisiGonder(*ikinci);
    ASSERT_TRUE(bekle([&] { return ikinciAlici.odaListesiBitti(); }));
    OdayaGirisGonder(*ikinci, ikinciAlici.odalar().at(0), 0);
    ASSERT_TRUE(bekle([&] { return ikinciAlici.var(18); }));
    izleyeBastimGonder(*ikinci, 1);
    ASSERT_TRUE(bekle([&] { return !izleyen.empty(); }));
    ASSERT_EQ(izleyen[0][0], 13);
    TMemoryStream s(std::vector<uint8_t>(izleyen[0].begin() + 1, izleyen[0].end()));
    const std::optional<OkeyPaket::OyunDurumu> d = OkeyPaket::IzleCevabiOku(s, OT101);
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->istaka.has_value());
    EXPECT_FALSE(d->cekilecek.taslar.empty());
    EXPECT_EQ(s.remaining(), 0u);

    // The owner plays on; the watcher hears his draw and discard like the other seats.
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    const size_t once = izleyen.size();
    if (!oyun->hakem().cekti())
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));
    const TRakamRenk t = oyun->hakem().raf(0).front();
    dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{24, t.rakam, t.renk, 0, 0, 0}));
    ASSERT_TRUE(bekle([&] {
        return std::any_of(izleyen.begin() + qsizetype(once), izleyen.end(),
                           [&](const auto &p) { return p.size() >= 3 && p[0] == 24 && p[1] == t.rakam && p[2] == t.renk; });
    }));
    for (const auto &p : izleyen)
        EXPECT_NE(p[0], 22) << "a watcher never gets a rack";
}

// The owner starts the game at a table where no other client sits: the service deals (his own
// rack, 21 tiles or 22 when he starts), the computer plays the three other seats, relays their
// turns to him, takes his draw and discard, and refuses a move out of turn without an answer.
TEST_F(ServisOturumu, TheOwnerStartsAGameAgainstThreeComputerSeats)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<std::vector<uint8_t>> gelen; // code byte, then the rest of the packet
    oyunPaketi = [&](bool oyunpaketi, uint8_t baslik, TStreamPtr s) {
        if (!oyunpaketi || !s)
            return;
        std::vector<uint8_t> p{baslik};
        p.insert(p.end(), s->bytes().begin() + qsizetype(s->position()), s->bytes().end());
        gelen.push_back(std::move(p));
    };
    // A move before any game: ignored.
    dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
    ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim), 1);
    // A generated member takes seat 2: he has no client, so the computer plays his seat too.
    ASSERT_TRUE(ikinciSunucu().crowdArrives(0, QStringLiteral("UYE"), 1000));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("UYE"), 1, 2));
    EXPECT_EQ(ikinciSunucu().tableGame(0, 1), nullptr);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return !gelen.empty(); }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    ASSERT_NE(oyun, nullptr);
    EXPECT_TRUE(oyun->bilgisayarMi(1) && oyun->bilgisayarMi(2) && oyun->bilgisayarMi(3));
    EXPECT_FALSE(oyun->bilgisayarMi(0));
    // The deal: starting seat, the own rack block, the draw pile block.
    ASSERT_EQ(gelen[0][0], 22);
    ASSERT_GE(gelen[0].size(), 3u);
    const uint8_t rafAdet = gelen[0][2];
    EXPECT_EQ(rafAdet, gelen[0][1] == 0 ? 22 : 21);
    EXPECT_EQ(oyun->hakem().raf(0).size(), rafAdet);
    // The computers play until the turn is the client's; each of their discards reaches him.
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    const size_t atislar = size_t(std::count_if(gelen.begin(), gelen.end(), [](const auto &p) { return p[0] == 24; }));
    EXPECT_EQ(atislar, size_t(gelen[0][1] == 0 ? 0 : 4 - gelen[0][1]));
    // His draw and discard go through the referee; the computers answer again.
    const size_t once = gelen.size();
    if (!oyun->hakem().cekti())
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));
    const TRakamRenk t = oyun->hakem().raf(0).front();
    dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{24, t.rakam, t.renk, 0, 0, 0}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() != 0; }));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0 || oyun->hakem().kacinciEl() > 1; }));
    EXPECT_GT(gelen.size(), once);
    // A discard before the draw and of a tile nobody has: refused, nothing changes; the draw
    // sent behind it is taken (the service reads them in order).
    if (oyun->hakem().sirakimde() == 0 && !oyun->hakem().cekti()) {
        const size_t raf = oyun->hakem().raf(0).size();
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{24, 99, 99, 0, 0, 0}));
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
        ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));
        EXPECT_EQ(oyun->hakem().raf(0).size(), raf + 1);
    }
}

namespace {

class MasaAktarimi : public ServisOturumu
{
protected:
    // DENEME and AYSE in room 0 of the second server; DENEME owns table 1, AYSE sits on seat 1.
    void ikisiMasada()
    {
        ASSERT_NO_FATAL_FAILURE(ikisiOdada());
        MasaYuzeyiniBagla(*dmb, &yuzey);
        MasaYuzeyiniBagla(*ikinci, &ikinciYuzey);
        ASSERT_EQ(ikinciSunucu().openTable(0, QStringLiteral("DENEME")), 1);
        ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("AYSE"), 1, 1));
    }
    // The table chat lines as each session hands them on.
    std::vector<TKayitliMasaYuzeyi::Satir> &satirlar = yuzey.satirlar;
    std::vector<TKayitliMasaYuzeyi::Satir> &ikinciSatirlar = ikinciYuzey.satirlar;
};

TEST_F(MasaAktarimi, TableChatAnimationsGiftsAndVotesReachTheTableOnlyFromThoseWhoMay)
{
    ASSERT_NO_FATAL_FAILURE(ikisiMasada());
    // Requests nobody may make: each would reach DENEME before the line that follows it.
    struct Durum
    {
        const char *ad;
        std::vector<uint8_t> paket;
    };
    const std::vector<Durum> reddedilen = {
            {"animation 0", {0x5d, 0}},
            {"animation 28", {0x5d, 28}},
            {"animation without its number", {0x5d}},
            {"gift kind 0", {0x00, 0x00, 0x07, 0, 0}},
            {"gift kind 5", {0x00, 0x00, 0x07, 5, 0}},
            {"gift to seat 9", {0x00, 0x00, 0x07, 1, 9}},
            {"gift to an empty seat", {0x00, 0x00, 0x07, 1, 2}},
            {"gift to herself", {0x00, 0x00, 0x07, 1, 1}},
            {"gift without a seat", {0x00, 0x00, 0x07, 1}},
            {"gift over her extra points", {0x00, 0x00, 0x07, 4, 0}},
            {"vote by a non-owner", {0x3a, 6, 'D', 'E', 'N', 'E', 'M', 'E'}},
            {"a vote's answer with no vote", {0x3c, 1}},
            {"a claimed vote", {0x3b, 6, 'D', 'E', 'N', 'E', 'M', 'E'}},
            {"chat line shorter than its style", {0x0f, 3, '1', '0', 'x'}},
            {"chat line of blanks", {0x0f, 7, '0', '0', 0, 0, 0, ' ', ' '}},
            {"chat line past its length", {0x0f, 40, '0', '0', 0, 0, 0, 'a'}},
    };
    for (const Durum &d : reddedilen)
        ikinci->Gonder(std::make_shared<TMemoryStream>(d.paket));
    // The owner may not start a vote before a game, nor claim one.
    OylamaileMasadanAtGonder(*dmb, QStringLiteral("AYSE"));
    OylamaylaMasadanAtildinGonder(*dmb, QStringLiteral("AYSE"));
    QString hata;
    ASSERT_TRUE(MasayaMesajKontrolEtGonder(*ikinci, QStringLiteral("son"), 1, 0, 0xFF008000, hata));
    ASSERT_TRUE(bekle([&] { return !satirlar.empty(); }));
    EXPECT_EQ(alici.sayi(62) + alici.sayi(80) + alici.sayi(58) + alici.sayi(59) + alici.sayi(55), 0);
    EXPECT_EQ(ikinciAlici.sayi(62) + ikinciAlici.sayi(80) + ikinciAlici.sayi(58) + ikinciAlici.sayi(55), 0);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].mesaj, QStringLiteral("AYSE > son"));
    EXPECT_EQ(satirlar[0].renk, 0xFF008000u);
    EXPECT_EQ(satirlar[0].koyu, 1);
    // The writer gets his own line back.
    ASSERT_TRUE(bekle([&] { return !ikinciSatirlar.empty(); }));
    EXPECT_EQ(ikinciSatirlar[0].mesaj, QStringLiteral("AYSE : son"));
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1), (QStringList{"DENEME", "AYSE", "", ""}));

    // What may go: an animation to the others only, a gift to both, paid by the buyer.
    AnimasyonPaketiGonder(*ikinci, 14);
    ikinciSunucu().client(QStringLiteral("AYSE"))->user.extraPoints = 100;
    HediyeyiGonder(*ikinci, 1, 0);
    ASSERT_TRUE(bekle([&] { return alici.var(80) && ikinciAlici.var(80); }));
    EXPECT_TRUE(alici.var(62));
    EXPECT_FALSE(ikinciAlici.var(62));
    for (const ServisOlayi &o : alici.olaylar)
        if (o.kod == 62) {
            EXPECT_EQ(o, (ServisOlayi{62, {"14", "AYSE", "", "", ""}}));
        } else if (o.kod == 80) {
            EXPECT_EQ(o, (ServisOlayi{80, {"AYSE", "1", "0", "", ""}}));
        }
    EXPECT_EQ(ikinciSunucu().client(QStringLiteral("AYSE"))->user.extraPoints, 70);
}

TEST_F(MasaAktarimi, ARemovalVoteCarriesOnlyWithTwoYesAnswers)
{
    ASSERT_NO_FATAL_FAILURE(ikisiMasada());
    for (const char *n : {"ALI", "VELI"}) {
        ASSERT_TRUE(ikinciSunucu().crowdArrives(0, QString::fromLatin1(n), 1000));
    }
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("ALI"), 1, 2));
    ASSERT_TRUE(ikinciSunucu().sitsAt(0, QStringLiteral("VELI"), 1, 3));
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableGame(0, 1) != nullptr; }));
    // A vote about ALI: AYSE is asked, VELI (no client) agrees at once.
    OylamaileMasadanAtGonder(*dmb, QStringLiteral("ALI"));
    ASSERT_TRUE(bekle([&] { return ikinciAlici.var(58) && alici.var(59); }));
    EXPECT_EQ(ikinciSunucu().tableVote(0, 1), (QStringList{"DENEME", "ALI"}));
    EXPECT_FALSE(alici.var(58));
    // One yes is not enough: the claim is ignored. (A table line behind it comes back once the
    // service has read the claim: AYSE answers only then, on her own connection.)
    OylamaylaMasadanAtildinGonder(*dmb, QStringLiteral("ALI"));
    QString hata;
    ASSERT_TRUE(MasayaMesajKontrolEtGonder(*dmb, QStringLiteral("sira"), 0, 0, 0xFF008000, hata));
    ASSERT_TRUE(bekle([&] { return !satirlar.empty(); }));
    // AYSE says no, then yes: both answers reach the owner; now two say yes.
    MasadanAtOylamaCevapGonder(*ikinci, 0);
    MasadanAtOylamaCevapGonder(*ikinci, 1);
    ASSERT_TRUE(bekle([&] { return alici.sayi(59) == 3; }));
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1), (QStringList{"DENEME", "AYSE", "ALI", "VELI"}));
    // A claim about someone else is ignored; the right one takes ALI off.
    OylamaylaMasadanAtildinGonder(*dmb, QStringLiteral("VELI"));
    OylamaylaMasadanAtildinGonder(*dmb, QStringLiteral("ALI"));
    ASSERT_TRUE(bekle([&] { return ikinciSunucu().tableSeats(0, 1).at(2).isEmpty(); }));
    EXPECT_EQ(ikinciSunucu().tableSeats(0, 1), (QStringList{"DENEME", "AYSE", "", "VELI"}));
    EXPECT_TRUE(ikinciSunucu().tableVote(0, 1).isEmpty());
}

} // namespace

namespace {

// A table of the Okey or VAT rules with the client at seat 0 and the computer on the others.
class VaryantMasasi : public ServisOturumu, public ::testing::WithParamInterface<TOkeyOyunTur>
{
};

// The first seed from 1 whose first deal gives seat 0 the indicator's twin.
uint64_t gostergeliTohum(TOkeyOyunTur tur)
{
    for (uint64_t t = 1; t < 500; ++t) {
        hakem::HakemAyarlar a;
        a.tur = tur;
        a.tohum = t;
        hakem::OkeyHakem h(a);
        h.OyunuBaslat();
        if (std::find(h.raf(0).begin(), h.raf(0).end(), h.gosterge()) != h.raf(0).end())
            return t;
    }
    return 0;
}

} // namespace

// A table's game follows its variant: the deal has the variant's counts (14 tiles, 15 for the
// starter, a pile of 49), the computer seats' discards carry the variant's layout (the tile;
// VAT: and the 32-bit rack penalty), and the client's indicator show (32) and finish (30) reach
// the table's game, which takes the show and checks the finish; a refused finish repeated a
// thousand times is logged rate-limited.
TEST_P(VaryantMasasi, TheTablesGameFollowsItsVariantAndTakesTheShowAndTheFinish)
{
    const TOkeyOyunTur tur = GetParam();
    const bool kdv = tur == OTVirovIzud;
    TLogYakalayici log(QStringLiteral("dedo.local_service"));
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(misafirGir());
    ASSERT_NO_FATAL_FAILURE(odayaGir(0));
    std::vector<std::vector<uint8_t>> gelen;
    oyunPaketi = toplayici(gelen);
    TableOptions to;
    to.game = tur;
    to.length = 5;
    to.seed = gostergeliTohum(tur);
    ASSERT_NE(to.seed, 0u);
    ASSERT_EQ(ikinciSunucu().openTable(0, dmb->Nickim, to), 1);
    OyunuBaslatGonder(*dmb);
    ASSERT_TRUE(bekle([&] { return !gelen.empty(); }));
    const MasaOyunu *oyun = ikinciSunucu().tableGame(0, 1);
    ASSERT_NE(oyun, nullptr);
    EXPECT_EQ(oyun->hakem().ayarlar().tur, tur);
    // 22: starter, rack block, draw pile block.
    ASSERT_EQ(gelen[0][0], 22);
    const uint8_t baslayan = gelen[0][1];
    ASSERT_EQ(gelen[0][2], baslayan == 0 ? 15 : 14);
    ASSERT_GT(gelen[0].size(), size_t(3 + 2 * gelen[0][2]));
    EXPECT_EQ(gelen[0][3 + 2 * gelen[0][2]], 49);
    const TRakamRenk gosterge{gelen[0][4 + 2 * gelen[0][2]], gelen[0][5 + 2 * gelen[0][2]]};
    EXPECT_EQ(gosterge, oyun->hakem().gosterge());

    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() == 0; }));
    // Every computer discard so far: 24, number, colour (VAT: four penalty bytes).
    for (const auto &p : gelen)
        if (p[0] == 24) {
            ASSERT_EQ(p.size(), kdv ? 7u : 3u);
            if (kdv) {
                const int32_t ceza = int32_t(p[3] | p[4] << 8 | p[5] << 16 | uint32_t(p[6]) << 24);
                EXPECT_GE(ceza, 0);
            }
        }
    // The show in the first circuit: Okey: 32 alone, VAT: 32 and the points.
    const int gosterilen = oyun->hakem().gostergeSayisi();
    const int32_t skor = oyun->hakem().skorlar()[0];
    const uint8_t puan = uint8_t(gosterge.renk < 3 ? 50 : 25);
    dmb->Gonder(std::make_shared<TMemoryStream>(kdv ? std::vector<uint8_t>{32, puan} : std::vector<uint8_t>{32}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().gostergeSayisi() == gosterilen + 1; }));
    // VAT: the points go to the shower; Okey: the others lose a point, the shower keeps his.
    EXPECT_EQ(oyun->hakem().skorlar()[0], kdv ? skor + puan : skor);
    // A finish whose rack holds nothing: it reaches the game, which refuses it.
    if (!oyun->hakem().cekti())
        dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{23}));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().cekti(); }));
    const TRakamRenk t = oyun->hakem().raf(0).front();
    std::vector<uint8_t> bitis = kdv ? std::vector<uint8_t>{30, 2, t.rakam, t.renk}
                                     : std::vector<uint8_t>{30, 0, 18, 18, 18, 18, t.rakam, t.renk};
    bitis.insert(bitis.end(), 28, 15);
    dmb->Gonder(std::make_shared<TMemoryStream>(bitis));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sonHata().contains(QStringLiteral("finish")); }));
    // The same refused finish 999 times more: the log grows by a line per power of ten of them
    // (the first five, then the 10th, 100th and 1000th), not by a line per move.
    const qsizetype hamleler = ikinciSunucu().movesSentBy(dmb->Nickim).size();
    for (int i = 0; i < 999; ++i)
        dmb->Gonder(std::make_shared<TMemoryStream>(bitis));
    ASSERT_TRUE(ilerledikceBekle([&] { return ikinciSunucu().movesSentBy(dmb->Nickim).size() >= hamleler + 999; },
                                 [&] { return size_t(ikinciSunucu().movesSentBy(dmb->Nickim).size()); }));
    EXPECT_EQ(log.icerenler(QStringLiteral("refused a move")).size(), 8)
        << log.icerenler(QStringLiteral("refused a move")).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(oyun->hakem().bitisSayisi(), 0);
    EXPECT_EQ(oyun->hakem().sirakimde(), 0);
    // The discard in the variant's layout; the turn passes.
    std::vector<uint8_t> at{24, t.rakam, t.renk};
    if (kdv)
        at.insert(at.end(), {12, 0, 0, 0});
    dmb->Gonder(std::make_shared<TMemoryStream>(at));
    ASSERT_TRUE(bekle([&] { return oyun->hakem().sirakimde() != 0 || oyun->hakem().kacinciEl() > 1; }));
    if (kdv) {
        EXPECT_EQ(oyun->hakem().cezalar()[0], 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Varyantlar, VaryantMasasi, ::testing::Values(OTOkey, OTVirovIzud),
                         [](const auto &i) { return i.param == OTOkey ? std::string("Okey") : std::string("Kdv"); });
