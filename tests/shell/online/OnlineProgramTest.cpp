// The whole program on the online road, offscreen: the real main form with its shell, the real
// event sink, session module, navigation and login screens, against the local service on
// loopback (three address hosts on 127.0.0.1, .2 and .3, game servers with rooms and accounts,
// the remote settings over HTTP). The client finds the service by configuration only, as the
// program does.

#include "tests/support/TestOutput.h"
#include "tests/support/fake/FakeAddressServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/WebdenAyar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DialogFrames.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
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
    // Entering a room: this build has no room screen yet, so the login host says where the
    // user is and offers the way back.
    satiraDokun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesaj() == S("Odaya girildi, ancak oda ekranı bu sürümde henüz yok."); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi()
                                             || !katmanMetni(1).startsWith(S("Kişi listesi")); }, kCap));
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    EXPECT_TRUE(griZemin()->GeriEkrandaMi());
    ekran("online_room_entered_without_room_screen.png");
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
