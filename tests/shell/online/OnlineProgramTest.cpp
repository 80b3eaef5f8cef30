// The whole program on the online road, offscreen: the real main form with its shell, the real
// event sink, session module, navigation and login screens, against the local service on
// loopback (three address hosts on 127.0.0.1, .2 and .3, game servers with rooms and accounts,
// the remote settings over HTTP). The client finds the service by configuration only, as the
// program does.

#include "tests/support/TestOutput.h"
#include "tests/support/fake/FakeAddressServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "room/frGenelMesaj.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "room/NickListesi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frmOyun.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/WebdenAyar.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr int kCap = 20000;

QString S(const char *s) { return QString::fromUtf8(s); }

const QStringList kOdalar{S("Genel Salon"), S("Acemiler"), S("Ustalar"), S("Süperler")};

class OnlineProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        localsvc::ClientEndpoints::clearEnvironment();
    }
    void TearDown() override
    {
        kapat();
        servis.reset();
        localsvc::ClientEndpoints::clearEnvironment();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }

    // The local service on its own thread; the client is pointed at it by the environment.
    void servisBaslat(localsvc::ServiceOptions o = {})
    {
        o.script.minStepMs = 60000; // the scripted users keep quiet during a test
        o.script.maxStepMs = 60000;
        servis = std::make_unique<localsvc::LocalServiceThread>(std::move(o));
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        servis->endpoints().applyToEnvironment();
    }
    static localsvc::ServiceOptions hata(const char *ad)
    {
        localsvc::ServiceOptions o;
        o.addressBehaviours = *localsvc::addressFaultPreset(QLatin1String(ad));
        return o;
    }

    // The session's short timers (where a test is not about them).
    static TOturumAyarlari kisaSureler()
    {
        TOturumAyarlari a;
        a.alinanIPyebaglanMs = 1;
        a.koparttimer2Ms = 1;
        a.waittimer2Ms = 1;
        a.anaBaglanmaMs = 3000;
        a.anaOkumaMs = 3000;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        return a;
    }

    void ac(TOturumAyarlari a = kisaSureler())
    {
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri(std::move(a));
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ay.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        form = new TfrmOyun(std::move(ay));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    void kapat()
    {
        if (!form)
            return;
        form->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    }

    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    TfrGirisEkrani *giris() const { return kabuk()->frGirisEkrani(); }
    TfrGriZemin *griZemin() const
    {
        auto *a = dynamic_cast<TGirisKonagiAdaptoru *>(kabuk()->Navigasyon().GirisKonagi());
        return a ? a->GriZemin() : nullptr;
    }
    TfrTabMesaj *mesajTabi() const { return griZemin() ? griZemin()->MesajTabi() : nullptr; }
    TfrTabSunucuOdaListesi *liste() const { return griZemin() ? griZemin()->SunucuOdaListesi() : nullptr; }
    TfrTabKayitliGiris *kayitliGiris() const { return griZemin() ? griZemin()->KayitliGiris() : nullptr; }
    QString mesaj() const { return mesajTabi() ? mesajTabi()->Mesaj() : QString(); }

    void dokun(const QPoint &formNoktasi)
    {
        QWidget *w = form->childAt(formNoktasi);
        ASSERT_TRUE(w) << formNoktasi.x() << "," << formNoktasi.y();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), formNoktasi));
    }
    void onlineOyna()
    {
        TMyButtonRect *b = giris()->SutunButonu(1);
        ASSERT_EQ(b->GetMyText(), QStringLiteral("Online Oyna"));
        dokun(b->mapTo(form.data(), b->rect().center()));
    }
    void bolgeyeDokun(int bolge) { dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(bolge).center())); }
    // A tap on a row of the server or room list, as the user makes it.
    void satiraDokun(int i)
    {
        TfrTabSunucuOdaListesi *t = liste();
        ASSERT_TRUE(t);
        ASSERT_LT(i, t->SatirAdet());
        ui::DockLayout::realign(t->LB->GetLyZemin());
        QWidget *r = t->Satir(i);
        const QPoint p = r->mapTo(t->LB, r->rect().center());
        QTest::mousePress(t->LB->surface(), Qt::LeftButton, {}, p);
        QTest::qWait(80);
        QTest::mouseRelease(t->LB->surface(), Qt::LeftButton, {}, p);
    }
    QStringList satirlar() const
    {
        QStringList l;
        if (TfrTabSunucuOdaListesi *t = liste())
            for (int i = 0; i < t->SatirAdet(); ++i)
                l << t->SatirBasligi(i);
        return l;
    }
    bool cevrimiciYuz() const { return form && giris() && giris()->onlineMod() && kabuk()->GetSanalTabindis() == 0; }
    bool sunucuListesi() const { return liste() && liste()->turno == 1 && kabuk()->GetSanalTabindis() == 1; }
    // The room list, complete: every room of the service (its caption carries the number of
    // users after the name).
    bool odaListesi() const
    {
        if (!liste() || liste()->turno != 2 || !liste()->LB->isEnabled())
            return false;
        const QStringList s = satirlar();
        if (s.size() != kOdalar.size())
            return false;
        for (int i = 0; i < s.size(); ++i)
            if (!s[i].startsWith(kOdalar[i]))
                return false;
        return true;
    }
    QString katmanMetni(int katman)
    {
        TMyDialogFrame *f = kabuk()->MyDialog()->GetFrame(katman, false);
        if (auto *m = dynamic_cast<TfrMyShowMsgDialog *>(f))
            return m->LMesaj->text();
        if (auto *h = dynamic_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        return QString();
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }

    // Registered login: type the nick and password and press OK.
    void kayitliGirisYap(const QString &nick, const QString &sifre)
    {
        TfrTabKayitliGiris *t = kayitliGiris();
        ASSERT_TRUE(t);
        t->ENick->setText(nick);
        t->EParola->setText(sifre);
        ASSERT_TRUE(t->TamamaBas());
    }

    // The room screen while there is one.
    TfrTabAnaOdaIci *oda() const { return form ? qobject_cast<TfrTabAnaOdaIci *>(kabuk()->frTabAnaOdaIci.data()) : nullptr; }
    // Everybody in a room of a game server, as the service keeps them.
    QStringList odadakiler(int sunucu, int odaNo)
    {
        QStringList l;
        servis->call([&](localsvc::LocalService &s) { l = s.gameServer(sunucu).roomNicks(odaNo); });
        return l;
    }
    // The room screen is up and its list holds everybody else in the room.
    bool odaHazir(int sunucu, int odaNo = 0)
    {
        if (!oda() || !oda()->isVisible() || kabuk()->MyDialog()->ekrandaDialogVarMi())
            return false;
        oda()->NickListesi()->Yenile();
        return oda()->NickListesi()->ListeAdetVer() == odadakiler(sunucu, odaNo).size() - 1;
    }
    void sunucuda(int sunucu, const std::function<void(localsvc::GameServer &)> &fn)
    {
        servis->call([&](localsvc::LocalService &s) { fn(s.gameServer(sunucu)); });
    }
    // Registered login of DENEME (a paid member here) into the first room of the first server.
    void uyeOlarakOdayaGir()
    {
        onlineOyna();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        bolgeyeDokun(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
        satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
        kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("deneme1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
        satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(0); }, 60000))
            << (oda() ? oda()->NickListesi()->ListeAdetVer() : -1) << " of " << odadakiler(0, 0).size();
    }
    static localsvc::ServiceOptions kalabalik(int kapasite)
    {
        localsvc::ServiceOptions o;
        o.roomCapacity = kapasite;
        for (localsvc::Account &a : o.accounts)
            if (a.nick == QLatin1String("DENEME"))
                a.paid = 1;
        return o;
    }
    void menu(int tag)
    {
        TMyButtonRect *b = oda()->TagDugmesi(tag);
        ASSERT_TRUE(b) << tag;
        b->activate();
    }
    void resim(const char *ad)
    {
        TIsikliResim *b = oda()->ResimDugmesi(QLatin1String(ad));
        ASSERT_TRUE(b) << ad;
        b->activate();
    }
    // The display order of the whole list.
    QStringList sira() const
    {
        QStringList l;
        TNickListesi *n = oda()->NickListesi();
        for (int i = 0; i < n->ListeAdetVer(); ++i)
            l << n->GorunenNick(i);
        return l;
    }

    QTemporaryDir dir;
    std::unique_ptr<localsvc::LocalServiceThread> servis;
    QPointer<TfrmOyun> form;
    int sonlandirildi = 0;
};

} // namespace

TEST_F(OnlineProgramTest, GuestFromTheStartScreenToTheRoomList)
{
    servisBaslat();
    ac();
    ASSERT_TRUE(giris());
    EXPECT_FALSE(giris()->onlineMod());

    QElapsedTimer sure;
    sure.start();
    onlineOyna();
    // At once (on the next turn of the event loop): the message tab says that the address
    // server is being tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() != nullptr; }, 200));
    EXPECT_TRUE(mesaj().startsWith(S("Ana Bilgisayara Bağlanılıyor...")));
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    ekran("online_message_connecting.png");
    // The server list arrived: the start screen's online face.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    const qint64 yuz = sure.elapsed();
    ekran("online_start_face.png");
    // Guest: the server list (two servers; a guest may not take the first one).
    bolgeyeDokun(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
    ekran("online_server_list.png");
    satiraDokun(0);
    EXPECT_EQ(katmanMetni(1), S("Birinci sunucuya misafirler giremezler"));
    sure.restart();
    satiraDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap))
        << satirlar().join('|').toStdString() << " " << (liste() ? int(liste()->turno) : -1) << " "
        << (liste() && liste()->LB->isEnabled());
    const qint64 liste = sure.elapsed();
    ekran("online_room_list.png");
    TDMBaglantiIsleri *dmb = kabuk()->Oturum().DMBaglantiIsleri();
    EXPECT_TRUE(IsGuestNick(dmb->Nickim)) << dmb->Nickim.toStdString();
    EXPECT_FALSE(dmb->TekSunucuVarmis);
    ASSERT_TRUE(griZemin()->LyHemenOyna);
    EXPECT_TRUE(griZemin()->LyHemenOyna->isVisible());
    // No login was saved for a guest.
    QList<TNickIni> kayitlar;
    kabuk()->Ayarlar().InidenNickListeOku(kayitlar);
    EXPECT_TRUE(kayitlar.isEmpty());
    // Entering a room: the room screen with the room's people in its nick list.
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(1); }, kCap));
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 2);
    EXPECT_EQ(oda()->NickListesi()->ListeAdetVer(), odadakiler(1, 0).size() - 1);
    ekran("online_room_entered.png");
    std::cout << "Online Oyna -> online face: " << yuz << " ms; server tap -> room list: " << liste << " ms"
              << std::endl;
    RecordProperty("online_face_ms", int(yuz));
    RecordProperty("server_tap_to_room_list_ms", int(liste));
}

// The time from "Online Oyna" to the room list with the service's own timer lengths (the taps
// of the user made at once), against the time with the session's timers shortened.
TEST_F(OnlineProgramTest, TimeFromOnlinePlayToTheRoomList)
{
    servisBaslat();
    for (bool kendiSureleri : {true, false}) {
        ac(kendiSureleri ? TOturumAyarlari{} : kisaSureler());
        QElapsedTimer sure;
        sure.start();
        onlineOyna();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        const qint64 yuz = sure.elapsed();
        bolgeyeDokun(5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
        const qint64 oncesi = sure.elapsed();
        liste()->HandleServerOrRoomRowClick(nullptr, 1, satirlar().value(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
        const qint64 toplam = sure.elapsed();
        std::cout << (kendiSureleri ? "service timers" : "short timers") << ": online face " << yuz
                  << " ms, room list " << toplam << " ms (server tap at " << oncesi << " ms)" << std::endl;
        RecordProperty(kendiSureleri ? "room_list_ms_service_timers" : "room_list_ms_short_timers", int(toplam));
        kapat();
    }
}

TEST_F(OnlineProgramTest, RegisteredLoginIsRememberedAndTheRestartLogsInAlone)
{
    servisBaslat();
    ac();
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    // "Remember me", then the registered login on the first server.
    bolgeyeDokun(3);
    ASSERT_TRUE(giris()->hatirla());
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    EXPECT_TRUE(kayitliGiris()->ENick->text().isEmpty());
    ekran("online_registered_login.png");
    kayitliGirisYap(QStringLiteral(" deneme "), QStringLiteral("deneme1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("DENEME"));
    QString nick, parola;
    kabuk()->Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    EXPECT_EQ(nick.toUpper(), QStringLiteral("DENEME"));
    EXPECT_EQ(parola, QStringLiteral("DENEME1"));
    // The password is in the protected store, not in the settings file.
    QFile ayar(SettingsFilePath(xx101, xxMac));
    ASSERT_TRUE(ayar.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ayar.readAll().contains("DENEME1"));
    ayar.close();
    kapat();
    EXPECT_EQ(sonlandirildi, 1);

    // The restart: nobody types the password.
    ac();
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    EXPECT_TRUE(giris()->hatirla());
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("DENEME"));
}

TEST_F(OnlineProgramTest, AWrongPasswordShowsTheTextAndKeepsTheNick)
{
    servisBaslat();
    ac();
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    QPointer<TfrTabKayitliGiris> ilk = kayitliGiris();
    kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("yanlis"));
    // The refusal brings a new login tab with the nick and an empty password.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilk.isNull() && kayitliGiris() != nullptr; }, kCap));
    EXPECT_EQ(kayitliGiris()->ENick->text(), QStringLiteral("deneme"));
    EXPECT_TRUE(kayitliGiris()->EParola->text().isEmpty());
    EXPECT_EQ(katmanMetni(1), S("Girdiğiniz Şifre veya Nick Hatalı!"));
    ekran("online_wrong_password.png");
    QList<TNickIni> kayitlar;
    kabuk()->Ayarlar().InidenNickListeOku(kayitlar);
    EXPECT_TRUE(kayitlar.isEmpty());
    // The right password gets in on the same connection.
    kabuk()->MyDialog()->frYokEtHepsi();
    kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("Deneme1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
}

TEST_F(OnlineProgramTest, TheNextAddressHostIsUsedWhenTheFirstRefuses)
{
    servisBaslat(hata("first-refuses"));
    ac();
    QStringList mesajlar;
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (mesajTabi() && (mesajlar.isEmpty() || mesajlar.last() != mesaj()))
            mesajlar << mesaj();
        return cevrimiciYuz();
    }, kCap));
    EXPECT_TRUE(mesajlar.contains(S("Ana Bilgisayara Bağlanılıyor...2"))) << mesajlar.join('|').toStdString();
}

TEST_F(OnlineProgramTest, AllAddressHostsRefusingOffersTheWayBack)
{
    servisBaslat(hata("all-refuse"));
    ac();
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() && mesajTabi()->TekrarBaglanGorunur(); }, kCap));
    EXPECT_EQ(mesaj(), S("Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin..."));
    EXPECT_TRUE(griZemin()->GeriEkrandaMi());
    ekran("online_message_failed.png");
    // The way back: the back button returns to the start screen's offline face.
    QWidget *geri = griZemin()->iGeri;
    dokun(geri->mapTo(form.data(), geri->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->GetSanalTabindis() == 0; }, kCap));
    EXPECT_FALSE(giris()->onlineMod());
    // And "Online Oyna" again tries again, failing the same way.
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->GetSanalTabindis() == 1; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() && mesajTabi()->TekrarBaglanGorunur(); }, kCap));
}

TEST_F(OnlineProgramTest, SilenceOfSeventeenSecondsDropsAndTheReconnectGoesBackOnline)
{
    localsvc::ServiceOptions o;
    o.gameSilentAfterLogin = true;
    servisBaslat(o);
    auto saat = std::make_shared<std::atomic<int64_t>>(1000000);
    TOturumAyarlari a = kisaSureler();
    a.tasima.saat = [saat] { return saat->load(); };
    ac(std::move(a));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    bolgeyeDokun(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
    satiraDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    // 16 s of silence change nothing; the 17th drops the connection.
    saat->fetch_add(16000);
    QTest::qWait(100);
    EXPECT_TRUE(odaListesi());
    saat->fetch_add(1001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() != nullptr; }, kCap));
    EXPECT_EQ(mesaj(), S("Ana Bilgisayarla Bağlantı Koptu..."));
    EXPECT_TRUE(mesajTabi()->TekrarBaglanGorunur());
    EXPECT_EQ(kabuk()->AmacHangiEkranaGitmek, ekrYok);
    // "Tekrar Bağlan": the address server again and the start screen's online face.
    QTest::mouseClick(mesajTabi()->BtekrarBaglan, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
}

TEST_F(OnlineProgramTest, ClosingTheWindowDuringAConnectQuitsCleanly)
{
    servisBaslat(hata("silence"));
    TOturumAyarlari a = kisaSureler();
    a.anaOkumaMs = 8000;
    ac(std::move(a));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->Oturum().DMBaglantiIsleri()->AnaClientThreadVarMi(); }, kCap));
    QTest::qWait(200); // the worker waits in its read
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    EXPECT_EQ(sonlandirildi, 1);
    EXPECT_LT(sure.elapsed(), 3000);
}

// Bad answers of the address server: the program ends on a screen that says what happened and
// offers the way back (or on the online face when a list could be read).
TEST_F(OnlineProgramTest, GarbledAddressAnswersNeverFreezeAScreen)
{
    struct Durum
    {
        const char *ad;
        fake::Bytes cevap;
    };
    fake::Bytes cop;
    for (int i = 0; i < 300; ++i)
        cop.push_back(uint8_t(i * 37));
    const fake::AddressEntry bir{"A", "127.0.0.1", 1, 1, 1, 1};
    const std::vector<Durum> durumlar = {
            {"count beyond the entries", fake::addressReply({bir}, 0xEA, 0xEB, 0xEC, 100000)},
            {"negative count", fake::addressReply({}, 0xEA, 0xEB, 0xEC, -5)},
            {"wrong list markers", fake::addressReply({bir}, 0xEA, 0x00, 0x00)},
            {"noise", cop},
            {"a name longer than its field", fake::addressReply({fake::AddressEntry{std::string(255, 'x'), "127.0.0.1", 1, 1, 1, 1}})},
            {"a port out of range", fake::addressReply({fake::AddressEntry{"A", "127.0.0.1", 70000, 1, 1, 1}})},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto ikinci = std::make_unique<fake::FakeAddressServer>(QStringLiteral("127.0.0.2"), 0);
        const uint16_t port = ikinci->port();
        fake::FakeAddressServer birinci(QStringLiteral("127.0.0.1"), port);
        fake::FakeAddressServer ucuncu(QStringLiteral("127.0.0.3"), port);
        ASSERT_TRUE(birinci.listening() && ikinci->listening() && ucuncu.listening());
        for (fake::FakeAddressServer *s : {&birinci, ikinci.get(), &ucuncu})
            s->setReply(d.cevap);
        TOturumAyarlari a = kisaSureler();
        a.anaOkumaMs = 1000;
        a.adresHostlari = std::array<TAdresHedefi, 3>{TAdresHedefi{QStringLiteral("127.0.0.1"), port},
                                                      TAdresHedefi{QStringLiteral("127.0.0.2"), port},
                                                      TAdresHedefi{QStringLiteral("127.0.0.3"), port}};
        ac(std::move(a));
        onlineOyna();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return cevrimiciYuz() || (mesajTabi() && mesajTabi()->TekrarBaglanGorunur());
        }, kCap));
        QCoreApplication::processEvents();
        ASSERT_TRUE(form);
        kapat();
    }
}

// "Yeni Hesap" leads to a server and then to the sign-up tab, which this build does not have
// yet: the message tab says so and offers the way back, never an empty screen.
TEST_F(OnlineProgramTest, TheMissingSignUpTabSaysSoAndOffersTheWayBack)
{
    servisBaslat();
    ac();
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    bolgeyeDokun(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesaj() == S("Üye olma ve kayıt güncelleme bu sürümde henüz yok."); }, kCap));
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    EXPECT_TRUE(griZemin()->GeriEkrandaMi());
    QWidget *geri = griZemin()->iGeri;
    dokun(geri->mapTo(form.data(), geri->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->GetSanalTabindis() == 0; }, kCap));
}

// The guest tab of the login host (used by the chat game; shown here for the record).
TEST_F(OnlineProgramTest, TheGuestTabOfTheLoginHost)
{
    servisBaslat();
    ac();
    kabuk()->Navigasyon().MisafirChatGirisEkraninaGec();
    ASSERT_TRUE(griZemin() && griZemin()->MisafirChatGiris());
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    ekran("online_guest_tab.png");
}

// A room of 5000: the list shows everybody, in the right order under each sort, with rows only
// for what is on screen; arrivals, departures and table seats follow; public chat goes both
// ways with its colours; a notice and a kick show their texts.
TEST_F(OnlineProgramTest, ARoomOfFiveThousandOnTheRoomScreen)
{
    servisBaslat(kalabalik(5200));
    int gelen = 0;
    sunucuda(0, [&](localsvc::GameServer &g) { gelen = g.fillRoom(0, 5000); });
    ASSERT_EQ(gelen, 5000);
    ac();
    QElapsedTimer sure;
    sure.start();
    uyeOlarakOdayaGir();
    const qint64 girisMs = sure.elapsed();
    TNickListesi *liste = oda()->NickListesi();
    const int n = liste->ListeAdetVer();
    EXPECT_GE(n, 5000);
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->ServerOdaBilgiStr() + QStringLiteral("(%1)").arg(n + 1));
    // Rows exist only for the visible part.
    EXPECT_LT(liste->SatirWidgetAdet(), 60);
    ekran("online_room_5000.png");

    TNickListesiModel *model = liste->Model();
    ASSERT_TRUE(model);
    QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Nick order after the entry: A to Z.
    QStringList s = sira();
    ASSERT_EQ(s.size(), n);
    for (int i = 1; i < n; ++i)
        ASSERT_LE(c.compare(s[i - 1], s[i]), 0) << i;
    // Score: lower first; table: no table first; nick again: Z to A.
    menu(-4);
    s = sira();
    for (int i = 1; i < n; ++i)
        ASSERT_LE(model->GetPuan(s[i - 1]), model->GetPuan(s[i])) << i;
    ekran("online_room_5000_by_score.png");
    menu(-5);
    s = sira();
    bool o = false;
    for (int i = 1; i < n; ++i)
        ASSERT_LE(model->GetMasaNo(s[i - 1], o), model->GetMasaNo(s[i], o)) << i;
    menu(-3);
    s = sira();
    for (int i = 1; i < n; ++i)
        ASSERT_GE(c.compare(s[i - 1], s[i]), 0) << i;
    EXPECT_LT(liste->SatirWidgetAdet(), 60);

    // Arrival, table seat, departure.
    sunucuda(0, [](localsvc::GameServer &g) { g.crowdArrives(0, QStringLiteral("YENIGELEN"), 4242); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->NickSirasi(QStringLiteral("YENIGELEN")) >= 0; }, kCap));
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->ServerOdaBilgiStr() + QStringLiteral("(%1)").arg(n + 2));
    sunucuda(0, [](localsvc::GameServer &g) { g.watchesTable(0, QStringLiteral("YENIGELEN"), 7); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->GetMasaNo(QStringLiteral("YENIGELEN"), o) == 7; }, kCap));
    liste->Yenile();
    liste->SatiraKaydir(liste->NickSirasi(QStringLiteral("YENIGELEN")));
    auto *satir = qobject_cast<TOyunSatir *>(liste->NickSatiri(QStringLiteral("YENIGELEN")));
    ASSERT_TRUE(satir);
    EXPECT_EQ(satir->LMasa->text(), QStringLiteral("7 i"));
    EXPECT_EQ(satir->LNick->text(), QStringLiteral("yenigelen"));
    EXPECT_EQ(satir->LPuan->text(), QStringLiteral("4242"));
    sunucuda(0, [](localsvc::GameServer &g) { g.crowdLeaves(QStringLiteral("YENIGELEN")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->NickSirasi(QStringLiteral("YENIGELEN")) < 0; }, kCap));
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->ServerOdaBilgiStr() + QStringLiteral("(%1)").arg(n + 1));

    // Public chat: the general chat tab, a line in from someone else with its colour and its
    // control characters and markup shown as plain text, and the own line out and back.
    resim("iRMenu");
    menu(-18);
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    EXPECT_EQ(oda()->AktifSanalTab(), 6);
    sunucuda(0, [](localsvc::GameServer &gs) {
        gs.sayInRoom(0, QStringLiteral("Uye00002"), QStringLiteral("selam <b>dostlar</b>\x01\n"), 0xFF04840D);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->YazismaAlani->GetSatirAdet() == 1; }, kCap));
    EXPECT_TRUE(g->YazismaAlani->TumYazilariVer().value(0).startsWith(QStringLiteral("Uye00002 > selam <b>dostlar</b>")))
        << g->YazismaAlani->TumYazilariVer().value(0).toStdString();
    EXPECT_FALSE(g->YazismaAlani->TumYazilariVer().value(0).contains(QLatin1Char('\n')));
    ASSERT_FALSE(g->YazismaAlani->model().at(0).runs.isEmpty());
    EXPECT_EQ(g->YazismaAlani->model().at(0).runs[0].color, 0xFF04840Du);
    g->ApplyGeneralTextColour(0xFFD1200B);
    g->EMesaj->setText(QStringLiteral("herkese merhaba"));
    g->SendGeneralChatMessage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->YazismaAlani->GetSatirAdet() == 2; }, kCap));
    EXPECT_TRUE(g->YazismaAlani->TumYazilariVer().value(1).startsWith(QStringLiteral("DENEME : ")));
    ekran("online_room_general_chat.png");

    // A notice shows its text (plain); a kick shows its text and drops the connection.
    sunucuda(0, [](localsvc::GameServer &gs) { gs.roomNotice(0, QStringLiteral("Bakım <i>yarın</i>")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->YazismaAlani->TumYazilariVer().contains(S("Bakım <i>yarın</i>")); }, kCap));
    sunucuda(0, [](localsvc::GameServer &gs) { gs.kickClient(QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1).startsWith(S("Uygunsuz Davranışlarda Bulunmayın Lütfen!")) || !oda(); }, kCap))
        << katmanMetni(1).toStdString();
    std::cout << "room of 5000: login tap to the full room screen " << girisMs << " ms" << std::endl;
    RecordProperty("room_5000_entry_ms", int(girisMs));
}

// Exit -> change room (the room list comes back); change -> another server; quit closes.
TEST_F(OnlineProgramTest, TheExitAndChangeMenuFromTheRoom)
{
    servisBaslat(kalabalik(100));
    ac();
    uyeOlarakOdayaGir();
    // The exit menu: change room and server, back to the start screen, close the program.
    resim("iRCikis");
    auto menuVar = [&]() -> TfrOdaSunucuDegistirKapat * {
        return dynamic_cast<TfrOdaSunucuDegistirKapat *>(kabuk()->MyDialog()->GetFrame(1, false)
                                                              ? kabuk()->MyDialog()->GetFrame(1, false)->findChild<TfrOdaSunucuDegistirKapat *>()
                                                              : nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() != nullptr; }, kCap));
    TfrOdaSunucuDegistirKapat *m = menuVar();
    ASSERT_EQ(m->ButonSayisi(), 3);
    EXPECT_EQ(m->Buton(1)->GetMyText(), S("Oda - Sunucu Değiştir"));
    EXPECT_EQ(m->Buton(2)->GetMyText(), S("Giriş Ekranına Dön"));
    EXPECT_EQ(m->Buton(3)->GetMyText(), S("Uygulamayı Kapat"));
    ekran("online_room_exit_menu.png");
    // Change: the change menu with room and server.
    m->Buton(1)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() && menuVar() != m && menuVar()->ButonSayisi() == 2; }, kCap));
    m = menuVar();
    EXPECT_EQ(m->Buton(1)->GetMyText(), S("Oda Değiştir"));
    EXPECT_EQ(m->Buton(2)->GetMyText(), S("Sunucu Değiştir"));
    // Change room: the other rooms of this server; a tap enters that room.
    m->Buton(1)->activate();
    auto listeVar = [&]() -> TfrOdaDegistirOdaListesi * {
        TMyDialogFrame *f = kabuk()->MyDialog()->GetFrame(1, false);
        return f ? f->findChild<TfrOdaDegistirOdaListesi *>() : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return listeVar() && listeVar()->OdaAdet() >= 3; }, kCap));
    ekran("online_room_change_list.png");
    int acemiler = -1;
    for (int i = 0; i < listeVar()->OdaAdet(); ++i)
        if (listeVar()->Oda(i)->GetMyLabel()->text().startsWith(S("Acemiler")))
            acemiler = i;
    ASSERT_GE(acemiler, 0);
    listeVar()->OdaTiklandi(acemiler);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && odaHazir(0, 1); }, kCap));
    EXPECT_TRUE(oda()->ServerOdaBilgiStr().endsWith(S("Acemiler")));
    ekran("online_room_changed.png");
    // Another server: exit, change, server; the status line, the drop and the server list again.
    resim("iRCikis");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() != nullptr; }, kCap));
    menuVar()->Buton(1)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() && menuVar()->ButonSayisi() == 2; }, kCap));
    m = menuVar();
    m->Buton(2)->activate();
    EXPECT_FALSE(m->Biptal->GetEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !oda(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi() || sunucuListesi() || kayitliGiris() != nullptr; }, kCap))
        << mesaj().toStdString();
    // Back into a room, then quit from the exit menu: the program closes cleanly.
    if (!odaListesi()) {
        if (sunucuListesi())
            satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi() || kayitliGiris() != nullptr; }, kCap));
        if (kayitliGiris())
            kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("deneme1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    }
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && odaHazir(0); }, kCap));
    resim("iRCikis");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() != nullptr; }, kCap));
    menuVar()->Buton(3)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull() || sonlandirildi > 0; }, kCap));
    EXPECT_EQ(sonlandirildi, 1);
}
