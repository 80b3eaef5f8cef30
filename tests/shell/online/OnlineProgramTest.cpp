// The whole program on the online road, offscreen: the real main form with its shell, the real
// event sink, session module, navigation and login screens, against the local service on
// loopback (three address hosts on 127.0.0.1, .2 and .3, game servers with rooms and accounts,
// the remote settings over HTTP). The client finds the service by configuration only, as the
// program does.

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "ui/dialogs/frMyInputDialog.h"

#include "common/IniFile.h"
#include "common/UiTexts.h"
#include "common/ServiceConfig.h"
#include "room/frGenelMesaj.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "tables/NickListesi.h"
#include "ui/base/TextMetrics.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frmOyun.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/WebdenAyar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "shell/frSuperOlun.h"
#include "shell/SayfaGorunumu.h"
#include "shell/dmFaceConnect.h"
#include "shell/frFaceConnectUyelik.h"
#include "shell/frUyeOlSecimi.h"
#include "ui/plus/SayfaSureci.h"
#include "tools/local_service/SettingsWebHost.h"
#include "tools/local_service/SocialProvider.h"
#include "shell/KabukKaynaklari.h"
#include "shell/MyImageLayout.h"
#include "shell/Navigasyon.h"
#include "shell/ReklamBanner.h"
#include "shell/Reklamlar.h"
#include "shell/frBesYildizTesvik.h"
#include "shell/frDigerUygulamalar.h"
#include "ui/controls/ImageButtons.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "shell/frSuperlikAvantajlari.h"
#include "shell/frSuperlikBilgi.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/frmOyun.h"
#include "tools/local_service/LocalServiceThread.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyBaglantiMesajlari.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/MsnDugme.h"
#include "messenger/frGizlilik.h"
#include "messenger/MsnDugme.h"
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
#include "ui/controls/PlatformServices.h"
#include "tests/support/ErisimAraclari.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {




class OnlineProgramTest : public CanliProgramTesti
{
protected:
    static localsvc::ServiceOptions hata(const char *ad)
    {
        localsvc::ServiceOptions o;
        o.addressBehaviours = *localsvc::addressFaultPreset(QLatin1String(ad));
        return o;
    }

    TfrTabMesaj *mesajTabi() const { return griZemin() ? griZemin()->MesajTabi() : nullptr; }
    QString mesaj() const { return mesajTabi() ? mesajTabi()->Mesaj() : QString(); }

    void onlineOyna()
    {
        TMyButtonRect *b = giris()->SutunButonu(1);
        ASSERT_EQ(b->GetMyText(), QStringLiteral("Online Oyna"));
        dokun(b->mapTo(form.data(), b->rect().center()));
    }
    void bolgeyeDokun(int bolge) { dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(bolge).center())); }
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

    // Registered login of DENEME (a paid member here) into the first room of the first server.
    void uyeOlarakOdayaGir() { odayaGir(); }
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
};

} // namespace

TEST_F(OnlineProgramTest, GuestFromTheStartScreenToTheRoomList)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_TRUE(giris());
    EXPECT_FALSE(giris()->onlineMod());

    QElapsedTimer sure;
    sure.start();
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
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
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
    ekran("online_server_list.png");
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    EXPECT_EQ(katmanMetni(1), S("Birinci sunucuya misafirler giremezler"));
    sure.restart();
    ASSERT_NO_FATAL_FAILURE(satiraDokun(1));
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
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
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
        ASSERT_NO_FATAL_FAILURE(ac(kendiSureleri ? TOturumAyarlari{} : kisaSureler()));
        QElapsedTimer sure;
        sure.start();
        ASSERT_NO_FATAL_FAILURE(onlineOyna());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        const qint64 yuz = sure.elapsed();
        ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(5));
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
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    // "Remember me", then the registered login on the first server.
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(3));
    ASSERT_TRUE(giris()->hatirla());
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    EXPECT_TRUE(kayitliGiris()->ENick->text().isEmpty());
    ekran("online_registered_login.png");
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral(" deneme "), QStringLiteral("deneme1")));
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
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    EXPECT_TRUE(giris()->hatirla());
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("DENEME"));
}

TEST_F(OnlineProgramTest, AWrongPasswordShowsTheTextAndKeepsTheNick)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    QPointer<TfrTabKayitliGiris> ilk = kayitliGiris();
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("yanlis")));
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
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("Deneme1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
}

TEST_F(OnlineProgramTest, EnterAfterTheWrongPasswordMessageClosesItAndSendsNothing)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    // Typed and sent with Enter in the password field, as a user does.
    QPointer<TfrTabKayitliGiris> ilk = kayitliGiris();
    ilk->ENick->setText(QStringLiteral("deneme"));
    ilk->EParola->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(ilk->EParola, QStringLiteral("yanlis"));
    QTest::keyClick(ilk->EParola, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilk.isNull() && kayitliGiris() != nullptr; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == S("Girdiğiniz Şifre veya Nick Hatalı!"); }, kCap));
    QPointer<TfrTabKayitliGiris> ikinci = kayitliGiris();
    QTest::qWait(100); // whatever takes the focus after the message has taken it
    // Enter where the keyboard focus is: the message closes, nothing else happens.
    QWidget *odak = QApplication::focusWidget();
    ASSERT_TRUE(odak);
    QTest::keyClick(odak, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap))
        << katmanMetni(1).toStdString();
    QTest::qWait(300);
    EXPECT_FALSE(kabuk()->MyDialog()->ekrandaDialogVarMi()) << katmanMetni(1).toStdString();
    EXPECT_EQ(kayitliGiris(), ikinci.data());
    EXPECT_EQ(ikinci->ENick->text(), QStringLiteral("deneme"));
    // A second Enter in the empty password field is the user's own: it asks for the password.
    ikinci->EParola->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(ikinci->EParola, Qt::Key_Return);
    EXPECT_TRUE(katmanMetni(1).startsWith(GetUiText(76))) << katmanMetni(1).toStdString();
}

TEST_F(OnlineProgramTest, TheNextAddressHostIsUsedWhenTheFirstRefuses)
{
    servisBaslat(hata("first-refuses"));
    ASSERT_NO_FATAL_FAILURE(ac());
    QStringList mesajlar;
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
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
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() && mesajTabi()->TekrarBaglanGorunur(); }, kCap));
    EXPECT_EQ(mesaj(), S("Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin..."));
    EXPECT_TRUE(griZemin()->GeriEkrandaMi());
    ekran("online_message_failed.png");
    // The way back: the back button returns to the start screen's offline face.
    QWidget *geri = griZemin()->iGeri;
    ASSERT_NO_FATAL_FAILURE(dokun(geri->mapTo(form.data(), geri->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->GetSanalTabindis() == 0; }, kCap));
    EXPECT_FALSE(giris()->onlineMod());
    // And "Online Oyna" again tries again, failing the same way.
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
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
    ASSERT_NO_FATAL_FAILURE(ac(std::move(a)));
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(1));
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
    ASSERT_NO_FATAL_FAILURE(ac(std::move(a)));
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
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
        // One port on three loopback addresses: the port the second host got may be taken on
        // another address by a test running beside this one, so a few ports are tried.
        std::unique_ptr<fake::FakeAddressServer> birinciSunucu, ikinci, ucuncuSunucu;
        uint16_t port = 0;
        for (int deneme = 0; deneme < 20; ++deneme) {
            ikinci = std::make_unique<fake::FakeAddressServer>(QStringLiteral("127.0.0.2"), 0);
            port = ikinci->port();
            birinciSunucu = std::make_unique<fake::FakeAddressServer>(QStringLiteral("127.0.0.1"), port);
            ucuncuSunucu = std::make_unique<fake::FakeAddressServer>(QStringLiteral("127.0.0.3"), port);
            if (birinciSunucu->listening() && ikinci->listening() && ucuncuSunucu->listening())
                break;
        }
        fake::FakeAddressServer &birinci = *birinciSunucu;
        fake::FakeAddressServer &ucuncu = *ucuncuSunucu;
        ASSERT_TRUE(birinci.listening() && ikinci->listening() && ucuncu.listening());
        for (fake::FakeAddressServer *s : {&birinci, ikinci.get(), &ucuncu})
            s->setReply(d.cevap);
        TOturumAyarlari a = kisaSureler();
        a.anaOkumaMs = 1000;
        a.adresHostlari = std::array<TAdresHedefi, 3>{TAdresHedefi{QStringLiteral("127.0.0.1"), port},
                                                      TAdresHedefi{QStringLiteral("127.0.0.2"), port},
                                                      TAdresHedefi{QStringLiteral("127.0.0.3"), port}};
        ASSERT_NO_FATAL_FAILURE(ac(std::move(a)));
        ASSERT_NO_FATAL_FAILURE(onlineOyna());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return cevrimiciYuz() || (mesajTabi() && mesajTabi()->TekrarBaglanGorunur());
        }, kCap));
        QCoreApplication::processEvents();
        ASSERT_TRUE(form);
        kapat();
    }
}

// ---------------------------------------------------------------- sign-up and update

namespace {

class UyeOlTest : public OnlineProgramTest
{
protected:
    TfrTabUyeOlGuncelle *uyeOl() const { return griZemin() ? griZemin()->UyeOlGuncelle() : nullptr; }
    // "Yeni Hesap" on the start screen's online face: a server is picked and the form opens.
    void yeniHesap()
    {
        ASSERT_NO_FATAL_FAILURE(onlineOyna());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() != nullptr; }, kCap));
        EXPECT_EQ(uyeOl()->kayitTur(), ktYeniKayitNormal);
        EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    }
    // "Kayıt Güncelle" as AYSE: the service, the start screen's fourth row, the first server and
    // the login with the update flag, until the form is filled from the server's record.
    void kayitGuncellemesi()
    {
        servisBaslat();
        ASSERT_NO_FATAL_FAILURE(ac());
        ASSERT_NO_FATAL_FAILURE(onlineOyna());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
        ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("ayse"), QStringLiteral("ayse2024")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() != nullptr && !uyeOl()->ENick->text().isEmpty(); }, kCap));
    }
    // A tap on a control of the form, through the overlay as the user makes it.
    void formaDokun(QWidget *hedef)
    {
        TfrTabUyeOlGuncelle *t = uyeOl();
        ASSERT_TRUE(t && hedef);
        t->SB->ensureWidgetVisible(hedef, 0, 0);
        const QPoint p = hedef->mapTo(t->SBIcerik, hedef->rect().center());
        QTest::mousePress(t->LyEnUstYuzey, Qt::LeftButton, {}, p);
        QTest::mouseRelease(t->LyEnUstYuzey, Qt::LeftButton, {}, p);
    }
    struct Form
    {
        QString ad = QStringLiteral("Ali");
        QString soyad = QStringLiteral("Veli");
        QString nick = QStringLiteral("yenioyuncu");
        QString yas = QStringLiteral("30");
        int sehir = 0; // İstanbul
        QString email = QStringLiteral("yeni.oyuncu@ornek.com");
        QString tekrar = QStringLiteral("yeni.oyuncu@ornek.com");
        bool sozlesme = true;
    };
    void doldur(const Form &f)
    {
        TfrTabUyeOlGuncelle *t = uyeOl();
        ASSERT_TRUE(t);
        t->EAd->setText(f.ad);
        t->Esoyad->setText(f.soyad);
        t->ENick->setText(f.nick);
        t->EYas->setText(f.yas);
        ASSERT_NO_FATAL_FAILURE(formaDokun(t->ESehirler));
        ASSERT_TRUE(t->CbSehirgizli->isVisible());
        t->CbSehirgizli->hidePopup();
        t->CbSehirgizliChange(f.sehir);
        t->EEMail->setText(f.email);
        t->EEMailTekrar->setText(f.tekrar);
        if (f.sozlesme != t->sozlesmekabul)
            ASSERT_NO_FATAL_FAILURE(formaDokun(t->isozlesme));
        ASSERT_EQ(t->sozlesmekabul, f.sozlesme);
    }
    void kaydet()
    {
        TMyImageButton *b = uyeOl()->iKaydet;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // What the form holds (to check that nothing typed was lost).
    QStringList alanlar() const
    {
        TfrTabUyeOlGuncelle *t = uyeOl();
        return {t->EAd->text(), t->Esoyad->text(), t->ENick->text(), t->EYas->text(), t->ESehirler->text(),
                t->EEMail->text(), t->EEMailTekrar->text()};
    }
    void mesajOnayla(int katman)
    {
        auto *m = dynamic_cast<TfrMyShowMsgDialog *>(kabuk()->MyDialog()->GetFrame(katman, false));
        ASSERT_TRUE(m);
        QTest::mouseClick(m->BTamam, Qt::LeftButton);
    }
};

} // namespace

// A new account from the start screen: the form goes out, the service mails the password, the
// two messages lead back to the start, and the nick logs in with the mailed password.
TEST_F(UyeOlTest, ANewRegistrationLandsInTheRoomList)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(yeniHesap());
    EXPECT_FALSE(griZemin()->GeriEkrandaMi()); // the form has its own back button
    Form f;
    ASSERT_NO_FATAL_FAILURE(doldur(f));
    EXPECT_EQ(uyeOl()->ESehirler->text(), S("İstanbul"));
    ekran("signup_form.png");
    kaydet();
    EXPECT_EQ(katmanMetni(1), S("Kayıt Bilgileriniz Sisteme Gönderiliyor"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return katmanMetni(1) == S("Şifreniz Email adresinize gönderildi. Gereksiz postalar(spam,junk) bölümünü de kontrol ediniz");
    }, kCap));
    ekran("signup_done.png");
    EXPECT_EQ(uyeOl()->uyeOlunanNick(), QStringLiteral("YENIOYUNCU"));
    // The nick is saved on the device without a password.
    QString nick, parola;
    kabuk()->Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    EXPECT_EQ(nick.toUpper(), QStringLiteral("YENIOYUNCU"));
    EXPECT_TRUE(parola.isEmpty());
    ASSERT_NO_FATAL_FAILURE(mesajOnayla(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1).startsWith(S("Email henüz gelmediyse")); }, kCap));
    ASSERT_NO_FATAL_FAILURE(mesajOnayla(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));

    // The mailed password.
    QString sifre;
    servis->call([&](localsvc::LocalService &s) {
        const auto m = s.mailbox().lastTo(QStringLiteral("YENI.OYUNCU@ORNEK.COM"));
        if (m)
            sifre = m->body.section(S("Şifre: "), 1).trimmed();
        const localsvc::Account *a = s.accounts().find(QStringLiteral("YENIOYUNCU"));
        EXPECT_TRUE(a);
        if (a) {
            EXPECT_EQ(a->firstName, QStringLiteral("Ali"));
            EXPECT_EQ(a->city, S("İstanbul"));
        }
    });
    ASSERT_FALSE(sifre.isEmpty());
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    EXPECT_EQ(kayitliGiris()->ENick->text().toUpper(), QStringLiteral("YENIOYUNCU"));
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("yenioyuncu"), sifre));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("YENIOYUNCU"));
}

// Each field error of the form and each refusal of the service shows its text, sends nothing
// or sends again only when asked, and keeps everything the user typed (a taken e-mail address
// empties only its repeat field, as the service asks for it again).
// The city list opens inside the window (it opened as tall as the screen, past the window's
// bottom); it still holds every city and a choice still fills the field.
TEST_F(UyeOlTest, TheCityListOpensInsideTheWindow)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(yeniHesap());
    TfrTabUyeOlGuncelle *t = uyeOl();
    ASSERT_TRUE(t);
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->ESehirler));
    ASSERT_TRUE(t->CbSehirgizli->isVisible());
    QWidget *liste = t->CbSehirgizli->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, kCap));
    QWidget *pencere = t->window();
    const QRect alan(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    EXPECT_LE(liste->height(), pencere->height());
    EXPECT_TRUE(alan.contains(liste->geometry()))
            << liste->geometry().y() << "+" << liste->height() << " in " << alan.y() << "+" << alan.height();
    EXPECT_EQ(t->CbSehirgizli->count(), 84);
    ekran("signup_city_list.png");
    t->CbSehirgizli->hidePopup();
    t->CbSehirgizliChange(t->CbSehirgizli->findText(S("İzmir")));
    EXPECT_EQ(t->ESehirler->text(), S("İzmir"));
    EXPECT_FALSE(t->CbSehirgizli->isVisible());
}

// The city list as a person and assistive technology meet it, on the new account's form and on
// the account update's: the row that has the keyboard is highlighted as the list opens, every row
// lies inside the list (the first one not cut at the top edge, none wider than the list, the list
// inside the window), and pressing a row through the accessibility interface chooses it as a tap
// does: the field takes the city and the list closes.
static void sehirListesiniDene(TfrTabUyeOlGuncelle *t, const QString &sehir)
{
    QComboBox *kutu = t->CbSehirgizli;
    QAbstractItemView *gorunum = kutu->view();
    QWidget *liste = gorunum->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, kCap));
    QCoreApplication::processEvents();
    EXPECT_TRUE(gorunum->currentIndex().isValid());
    EXPECT_TRUE(gorunum->selectionModel()->isSelected(gorunum->currentIndex()));
    const QRect gorunen = gorunum->viewport()->rect();
    const QFontMetrics fm(gorunum->font());
    for (int i = 0; i < kutu->count(); ++i) {
        const QRect r = gorunum->visualRect(kutu->model()->index(i, kutu->modelColumn()));
        if (!r.intersects(gorunen))
            continue;
        EXPECT_LE(r.width(), gorunen.width()) << i;
        EXPECT_GE(r.left(), gorunen.left()) << i;
        // Room above the capitals' accents: the line's full height and a margin.
        EXPECT_GE(r.height(), fm.height() + 2) << i;
    }
    // The first row on show (the list's first, or the registered city's neighbour where the list
    // opens on that city) is not cut at the top edge.
    int ilk = -1;
    for (int i = 0; i < kutu->count() && ilk < 0; ++i)
        if (gorunum->visualRect(kutu->model()->index(i, kutu->modelColumn())).intersects(gorunen))
            ilk = i;
    ASSERT_GE(ilk, 0);
    EXPECT_GE(gorunum->visualRect(kutu->model()->index(ilk, kutu->modelColumn())).top(), 0) << ilk;
    QWidget *pencere = t->window();
    const QRect alan(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    EXPECT_TRUE(alan.contains(liste->geometry()));
    EXPECT_TRUE(alan.contains(QRect(gorunum->viewport()->mapToGlobal(QPoint(0, 0)), gorunum->viewport()->size())));

    QAccessibleInterface *li = QAccessible::queryAccessibleInterface(gorunum);
    ASSERT_TRUE(li);
    EXPECT_EQ(li->role(), QAccessible::List);
    QAccessibleInterface *satir = erisimdeBul(li, sehir, QAccessible::ListItem);
    ASSERT_TRUE(satir) << sehir.toStdString();
    ASSERT_TRUE(satir->actionInterface());
    ASSERT_TRUE(satir->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    satir->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t->ESehirler->text(), sehir);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible(); }, kCap));
    EXPECT_FALSE(kutu->isVisible());
}

TEST_F(UyeOlTest, TheNewAccountsCityListIsChosenFromAsATapDoes)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(yeniHesap());
    TfrTabUyeOlGuncelle *t = uyeOl();
    ASSERT_TRUE(t);
    t->ESehirler->clear();
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->ESehirler));
    sehirListesiniDene(t, S("Ankara"));
}

TEST_F(UyeOlTest, TheAccountUpdatesCityListIsChosenFromAsATapDoes)
{
    ASSERT_NO_FATAL_FAILURE(kayitGuncellemesi());
    TfrTabUyeOlGuncelle *t = uyeOl();
    ASSERT_EQ(t->kayitTur(), ktGuncelle);
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->ESehirler));
    QCoreApplication::processEvents();
    ekran("update_city_list_form.png");
    sehirListesiniDene(t, S("Kahramanmaraş"));
}

TEST_F(UyeOlTest, FieldErrorsAndRefusalsShowTheirTextAndKeepWhatWasTyped)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(yeniHesap());
    struct Durum
    {
        const char *ad;
        std::function<void(Form &)> degistir;
        const char *metin;
        bool servisten;
    };
    const std::vector<Durum> durumlar = {
        {"empty name", [](Form &f) { f.ad.clear(); }, "Bütün Alanları Doldurun.Boş Alan Bırakmayın!", false},
        {"quote in the nick", [](Form &f) { f.nick = QStringLiteral("ab\"cd"); }, "Alanlarda tırnak işareti( \" ) kullanmayınız!", false},
        {"e-mails differ", [](Form &f) { f.tekrar = QStringLiteral("baska@ornek.com"); }, "İki kere girdiğiniz mail adresleri birbiri ile aynı değil!", false},
        {"short nick", [](Form &f) { f.nick = QStringLiteral("ab"); }, "Min. Nick boyundan az!", false},
        {"digit-heavy nick", [](Form &f) { f.nick = QStringLiteral("12ab"); }, "Nick uygun değil! ( rakam ağırlıklı )", false},
        {"Turkish letter", [](Form &f) { f.nick = S("ALİCAN"); }, "Nick içerisinde türkçe karakterler ve boşluk olamaz!", false},
        {"guest form", [](Form &f) { f.nick = QStringLiteral("M123ABC"); }, "Geçersiz Nick", false},
        {"bad e-mail", [](Form &f) { f.email = f.tekrar = QStringLiteral("ali@ornek"); }, "Geçersiz Mail Adresi!", false},
        // (The field itself takes digits only, so only an empty age reaches the form's check.)
        {"age", [](Form &f) { f.yas.clear(); }, "Yaş hatalı!", false},
        {"control character", [](Form &f) { f.ad = QStringLiteral("Al\x01i"); }, "Alanlarda görünmeyen (kontrol) karakter kullanmayınız!", false},
        {"control character in the e-mail", [](Form &f) { f.email = f.tekrar = QStringLiteral("ali@ornek.com\t"); }, "Alanlarda görünmeyen (kontrol) karakter kullanmayınız!", false},
        {"agreement", [](Form &f) { f.sozlesme = false; }, "Kullanıcı sözleşmesini kabul etmemişsiniz", false},
        {"taken nick", [](Form &f) { f.nick = QStringLiteral("deneme"); }, "Bu Nick başka kullanıcıya ait.Başka bir tane giriniz", true},
        {"refused nick", [](Form &f) { f.nick = QStringLiteral("ali_veli"); }, "Nick uygun değil. Filtreden geçmedi!", true},
        {"taken e-mail", [](Form &f) { f.nick = QStringLiteral("baskaoyuncu"); f.email = f.tekrar = QStringLiteral("ayse@ornek.com"); }, "Bu mail adresi başka kullanıcıya ait", true},
    };
    // The e-mail address the seeded member AYSE has.
    QString ayseEmail;
    servis->call([&](localsvc::LocalService &s) { ayseEmail = s.accounts().find(QStringLiteral("AYSE"))->email; });
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        kabuk()->MyDialog()->frYokEtHepsi();
        Form f;
        d.degistir(f);
        if (QLatin1String(d.ad) == QLatin1String("taken e-mail"))
            f.email = f.tekrar = ayseEmail.toLower();
        ASSERT_NO_FATAL_FAILURE(doldur(f));
        const QStringList once = alanlar();
        kaydet();
        if (d.servisten) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !uyeOl()->butonbasildi; }, kCap));
        }
        EXPECT_EQ(katmanMetni(1), S(d.metin));
        EXPECT_FALSE(uyeOl()->butonbasildi);
        QStringList sonra = once;
        if (QLatin1String(d.ad) == QLatin1String("taken e-mail"))
            sonra[6].clear();
        EXPECT_EQ(alanlar(), sonra);
    }
    ekran("signup_refused.png");
    // Over-long text is cut at each field's length.
    uyeOl()->EAd->setText(QString(40, QLatin1Char('a')));
    uyeOl()->ENick->setText(QString(40, QLatin1Char('b')));
    uyeOl()->EEMail->setText(QString(80, QLatin1Char('c')));
    EXPECT_EQ(uyeOl()->EAd->text().size(), 30);
    EXPECT_EQ(uyeOl()->ENick->text().size(), 15);
    EXPECT_EQ(uyeOl()->EEMail->text().size(), 35);
    // Nothing of it became an account.
    servis->call([&](localsvc::LocalService &s) {
        EXPECT_FALSE(s.accounts().find(QStringLiteral("YENIOYUNCU")));
        EXPECT_FALSE(s.accounts().find(QStringLiteral("BASKAOYUNCU")));
    });
    // The form's back button returns to the start screen.
    TMyImageButton *geri = uyeOl()->iGeri;
    kabuk()->MyDialog()->frYokEtHepsi();
    QTest::mouseClick(geri, Qt::LeftButton, {}, geri->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
}

// "Kayıt Güncelle": the login with the update flag brings the form filled from the server's
// record; nick and e-mail are fixed; a new password needs two equal entries; the update is
// stored by the service and the saved password follows.
TEST_F(UyeOlTest, AnUpdateOfAnExistingRegistration)
{
    ASSERT_NO_FATAL_FAILURE(kayitGuncellemesi());
    TfrTabUyeOlGuncelle *t = uyeOl();
    EXPECT_EQ(t->kayitTur(), ktGuncelle);
    EXPECT_EQ(t->ENick->text(), QStringLiteral("AYSE"));
    EXPECT_FALSE(t->ENick->isEnabled());
    EXPECT_FALSE(t->EEMailTekrar->isEnabled());
    EXPECT_FALSE(t->Lysozlesme->isVisibleTo(t));
    EXPECT_EQ(t->EEMail->text(), QStringLiteral("AYSE2024"));
    EXPECT_EQ(t->EEMail->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(t->EEMailTekrar->text().isEmpty());
    ekran("update_form.png");

    // A new password: two different entries change nothing, two equal ones replace it.
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->EEMail));
    // Types into the input box on layer 1 and presses OK; waits for the box to go.
    auto giris = [&](const QString &deger) {
        TfrMyInputDialog *g = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            g = dynamic_cast<TfrMyInputDialog *>(kabuk()->MyDialog()->GetFrame(1, false));
            return g && g->isVisible();
        }, kCap));
        QPointer<TfrMyInputDialog> p(g);
        g->EMesaj->setText(deger);
        QTest::mouseClick(g->BTamam, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.isNull() || !p->isVisible(); }, kCap));
    };
    ASSERT_NO_FATAL_FAILURE(giris(QStringLiteral("yenisifre1")));
    ASSERT_NO_FATAL_FAILURE(giris(QStringLiteral("baskasifre")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == S("İki defa Girdiğiniz Şifreler birbirinden Farklı! Tekrar Deneyiniz"); }, kCap));
    EXPECT_EQ(t->EEMail->text(), QStringLiteral("AYSE2024"));
    kabuk()->MyDialog()->frYokEtHepsi();
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->EEMail));
    ASSERT_NO_FATAL_FAILURE(giris(QStringLiteral("yenisifre1")));
    ASSERT_NO_FATAL_FAILURE(giris(QStringLiteral("yenisifre1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->EEMail->text() == QStringLiteral("yenisifre1"); }, kCap));

    t->ESehirler->setText(S("İzmir"));
    ASSERT_NO_FATAL_FAILURE(formaDokun(t->iBay));
    EXPECT_EQ(t->cinsiyet, 0);
    kaydet();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == S("Kayıt Güncelleme İşleminiz Yapıldı"); }, kCap));
    servis->call([&](localsvc::LocalService &s) {
        const localsvc::Account *a = s.accounts().find(QStringLiteral("AYSE"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->city, S("İzmir"));
        EXPECT_EQ(a->gender, 0);
        EXPECT_EQ(a->password, QStringLiteral("YENISIFRE1"));
    });
    ASSERT_NO_FATAL_FAILURE(mesajOnayla(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
}

// ---------------------------------------------------------------- membership

namespace {

template <class T>
T *katmanCercevesi(TfrOyunAltYapi *k, int katman)
{
    auto *f = dynamic_cast<TfrMyFrameDialog *>(k->MyDialog()->GetFrame(katman, false));
    return f ? qobject_cast<T *>(f->frame()) : nullptr;
}

} // namespace

// A member without a paid membership picks a members-only option: the gate shows the prompt,
// "Bilgi Al" the membership screen, its advantages row the page from the service's web site.
TEST_F(UyeOlTest, TheMembershipPromptFromTheGate)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(bolgeyeDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    TDMBaglantiIsleri *dmb = kabuk()->Oturum().DMBaglantiIsleri();
    ASSERT_EQ(dmb->ParaliCesitNom, 0);

    EXPECT_FALSE(kabuk()->Navigasyon().SuperlikVeMisafirKontrol(1, false));
    TfrSuperOlun *istem = katmanCercevesi<TfrSuperOlun>(kabuk(), 1);
    ASSERT_TRUE(istem);
    EXPECT_EQ(istem->LBaslik->text(), S("Süper kullanıcı olun"));
    EXPECT_EQ(istem->LYazi1->text(), S("Bu Seçeneği Kullanabilmeniz İçin Süper Kullanıcı Olmanız Gerekiyor!"));
    EXPECT_EQ(istem->Bbilgi->text(), S("Bilgi Al"));
    EXPECT_EQ(istem->Biptal->text(), S("Vazgeç"));
    QCoreApplication::processEvents();
    ekran("membership_prompt.png");
    QTest::mouseClick(istem->Bbilgi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrSuperlikBilgi>(kabuk(), 1) != nullptr; }, kCap));
    TfrSuperlikBilgi *bilgi = katmanCercevesi<TfrSuperlikBilgi>(kabuk(), 1);
    EXPECT_FALSE(bilgi->bitistarihi); // only the first membership kind asks for its end date
    EXPECT_FALSE(bilgi->Ly0->isVisibleTo(bilgi));
    QCoreApplication::processEvents();
    ekran("membership_status.png");
    TMyButtonRect *b = bilgi->bilgial;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *a = katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1);
        return a && !a->M1->toPlainText().isEmpty(); // the page, or the failure's text
    }, kCap));
    TfrSuperlikAvantajlari *sayfa = katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1);
    EXPECT_TRUE(sayfa->M1->toPlainText().startsWith(S("Süper kullanıcı avantajları"))) << sayfa->M1->toPlainText().toStdString();
    EXPECT_TRUE(sayfa->M1->isReadOnly());
    ekran("membership_advantages.png");
    // A tap beside the page leaves it open; its own button closes it.
    const QPoint yan(3, form->height() / 2);
    ASSERT_FALSE(sayfa->rect().contains(sayfa->mapFrom(form.data(), yan)));
    ASSERT_NO_FATAL_FAILURE(dokun(yan));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sayfa->isVisible());
    EXPECT_EQ(katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1), sayfa);
    QTest::mouseClick(sayfa->Btamam, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));

    // A member of the first kind also gets the end-date row, which asks the server and closes.
    dmb->ParaliCesitNom = 1;
    EXPECT_TRUE(kabuk()->Navigasyon().SuperlikVeMisafirKontrol(1, false));
    kabuk()->Navigasyon().AmaclananEkranaGit(ekrSuperlikBilgi);
    bilgi = katmanCercevesi<TfrSuperlikBilgi>(kabuk(), 1);
    ASSERT_TRUE(bilgi && bilgi->bitistarihi);
    QCoreApplication::processEvents();
    ekran("membership_status_member.png");
    QTest::mouseClick(bilgi->bitistarihi, Qt::LeftButton, {}, bilgi->bitistarihi->rect().center());
    EXPECT_FALSE(bilgi->bilgial->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrSuperlikBilgi>(kabuk(), 1) == nullptr; }, kCap));
}

// The page reader when the service's web site does not answer: it says so, never stays blank.
TEST_F(UyeOlTest, ThePageReaderSaysSoWhenThePageCannotBeLoaded)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ServiceConfig::setSettingsEntry(QStringLiteral("REMOTE_SETTINGS_URL"), QStringLiteral("http://127.0.0.1:1/x"));
    qunsetenv("DEDO_REMOTE_SETTINGS_URL");
    kabuk()->Navigasyon().AmaclananEkranaGit(ekrSuperlikAvantajlari);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *a = katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1);
        return a && !a->M1->toPlainText().isEmpty(); // the page, or the failure's text
    }, kCap));
    EXPECT_TRUE(katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1)->M1->toPlainText().startsWith(S("Sayfa yüklenemedi")));
}

// ---------------------------------------------------------------- adverts and other apps

namespace {

class ReklamTest : public OnlineProgramTest
{
protected:
    // The program as the build of this platform, against the local service with this settings
    // file (empty: the service's default file).
    void basla(TPlatForm platform, QByteArray ayarlar = QByteArray(), TOyunNo oyun = BuildIdentity::kOyun)
    {
        localsvc::ServiceOptions o;
        o.remoteSettings = std::move(ayarlar);
        servisBaslat(std::move(o));
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri(kisaSureler());
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ay.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        ay.platform = platform;
        ay.oyun = oyun;
        form = new TfrmOyun(std::move(ay));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->WebdenAyar.ayarlarAlindi; }, kCap));
        reklamlar()->adresAc = [this](const QString &a) {
            acilanlar << a;
            return true;
        };
    }
    TReklamlar *reklamlar() const { return dynamic_cast<TReklamlar *>(kabuk()->Reklamlar()); }
    bool bannerGorunur() const { return reklamlar()->ReklamBanner && reklamlar()->ReklamBanner->isVisible(); }
    bool ustBarGorunur() const { return reklamlar()->UstReklam && reklamlar()->UstReklam->isVisible(); }
    QStringList acilanlar;
};

} // namespace

// How to play opens what the catalogue names for the game and the platform: no address, the
// page reader on layer 1; an address to show in the program, the page view on layer 2; any
// other address, the browser (caught here), with no frame.
namespace {

class TarayiciYakalayici : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> acilanlar;
public slots:
    void open(const QUrl &u) { acilanlar << u; }
};

} // namespace

TEST_F(ReklamTest, HowToPlayOpensWhatTheCatalogueNamesForTheGameAndPlatform)
{
    struct Durum
    {
        TPlatForm platform;
        TOyunNo oyun;
        int katman; // the frame's layer, 0 for the browser
    };
    for (const Durum &d : {Durum{xxAndroid, xx101, 1}, Durum{xxAndroid, xx51, 2}, Durum{xxMac, xx101, 0}}) {
        SCOPED_TRACE(GameEnumName(d.oyun).toStdString() + " " + std::to_string(int(d.platform)));
        ASSERT_NO_FATAL_FAILURE(basla(d.platform, QByteArray(), d.oyun));
        TarayiciYakalayici tarayici;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &tarayici, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &tarayici, "open");
        bool icinde = false;
        const QString adres = HowToPlayPageUrl(d.oyun, d.platform, icinde);
        // The start screen's row asks the navigation for the page.
        kabuk()->Navigasyon().NasilOynanirGoster();
        QCoreApplication::processEvents();
        if (d.katman == 1) {
            EXPECT_TRUE(adres.isEmpty());
            EXPECT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1) != nullptr; }, kCap));
            EXPECT_TRUE(tarayici.acilanlar.isEmpty());
        } else if (d.katman == 2) {
            EXPECT_TRUE(icinde);
            EXPECT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2) != nullptr; }, kCap));
            EXPECT_EQ(katmanCercevesi<TfrSuperlikAvantajlari>(kabuk(), 1), nullptr);
            EXPECT_TRUE(tarayici.acilanlar.isEmpty());
        } else {
            EXPECT_FALSE(icinde);
            ASSERT_FALSE(adres.isEmpty());
            EXPECT_EQ(tarayici.acilanlar, QList<QUrl>{QUrl(adres)});
            EXPECT_EQ(kabuk()->MyDialog()->GetFrame(1, false), nullptr);
            EXPECT_EQ(kabuk()->MyDialog()->GetFrame(2, false), nullptr);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        kabuk()->MyDialog()->frYokEtHepsi();
        delete form.data();
        QCoreApplication::processEvents();
    }
}

// This desktop build: the other-apps row of the start screen lists the service's other games
// (never this one) and opens a tile's store address; the banner and the top text bar belong to
// the mobile builds and stay away although the file names them.
TEST_F(ReklamTest, TheOtherAppsListOpensAStoreAddressOnTheDesktop)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxMac));
    EXPECT_TRUE(QTest::qWaitFor([&] { return giris()->LyDigerUygulamalar()->isVisible(); }, kCap));
    EXPECT_FALSE(kabuk()->WebdenAyar.reklamvar);
    EXPECT_FALSE(bannerGorunur());
    EXPECT_FALSE(reklamlar()->UstReklam);
    TMyButtonRect *satir = nullptr;
    for (int i = 0; i < 5; ++i)
        if (giris()->SutunButonu(i) && giris()->SutunButonu(i)->GetMyText() == S("Diğer Oyunlarımız"))
            satir = giris()->SutunButonu(i);
    if (!satir)
        satir = giris()->LyDigerUygulamalar()->findChild<TMyButtonRect *>();
    ASSERT_TRUE(satir);
    ASSERT_NO_FATAL_FAILURE(dokun(satir->mapTo(form.data(), satir->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) != nullptr; }, kCap));
    TfrDigerUygulamalar *f = katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1);
    QStringList adlar;
    for (TMyImageLayout *t : f->kutucuklar)
        adlar << GameEnumName(t->oyunNo);
    EXPECT_EQ(adlar, (QStringList{"xxBatak", "xxOkey", "xxKing", "xx51", "xxDama", "xxTavla", "xxVirovIzud", "xxPisti", "xxChat"}));
    EXPECT_EQ(f->LBaslik->text(), S("Diğer Uygulamalarımız"));
    QCoreApplication::processEvents();
    ekran("other_apps.png");
    // A game without an entry opens nothing and closes the frame.
    TMyImageLayout *king = f->kutucuklar[2];
    QTest::mouseClick(king, Qt::LeftButton, {}, king->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));
    EXPECT_TRUE(acilanlar.isEmpty());
    // Batak's tile opens its store address.
    reklamlar()->DigerUygulamalarGoster();
    f = katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1);
    ASSERT_TRUE(f);
    TMyImageLayout *batak = f->kutucuklar[0];
    QTest::mouseClick(batak, Qt::LeftButton, {}, batak->rect().center());
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("https://magaza.example/batak")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));
    // The leave rule never shows a banner that never loaded.
    for (int i = 0; i < 10; ++i)
        kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_FALSE(bannerGorunur());

    // The surfaces of the mobile builds as they look at this build's layout (for the record).
    TReklamBanner banner(nullptr, kabuk()->XCarpanVer(), kabuk()->YCarpanVer());
    banner.Yukle(kabuk()->WebdenAyar.DigerUygulamalarList, std::nullopt);
    ASSERT_TRUE(banner.yuklendi());
    EXPECT_TRUE(banner.grab().save(testOutputPath("advert_banner.png")));
    auto *oy = new TfrBesYildizTesvik(*kabuk());
    kabuk()->MyDialog()->MyFrameDialog(oy, 0, 0, false, 1, 0, RoundToInt(270 * kabuk()->XCarpanVer()),
                                       RoundToInt(232 * kabuk()->YCarpanVer()));
    QCoreApplication::processEvents();
    ekran("rate_the_app.png");
    kabuk()->MyDialog()->frYokEtHepsi();
    reklamlar()->UstReklamYaziAdresEkle(1, QStringLiteral("https://www.dedo101.example/turnuva"), S("Bu hafta sonu 101 turnuvası!"));
    QCoreApplication::processEvents();
    ekran("advert_top_bar.png");
}

// Assistive technology finds the nine tiles of the other-apps frame as buttons, each named after
// its game, and presses one as a tap does; an address the system cannot open (no browser here)
// is told to the user over every dialog instead of failing silently.
TEST_F(ReklamTest, TheOtherAppsTilesArePressableAndAFailedOpenIsTold)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxMac));
    reklamlar()->adresAc = [this](const QString &a) {
        acilanlar << a;
        return false;
    };
    reklamlar()->DigerUygulamalarGoster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) != nullptr; }, kCap));
    TfrDigerUygulamalar *f = katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1);
    ASSERT_EQ(f->kutucuklar.size(), 9);
    QAccessibleInterface *kok = QAccessible::queryAccessibleInterface(f);
    QSet<QString> adlar;
    for (TMyImageLayout *t : f->kutucuklar) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(t);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::Button) << GameEnumName(t->oyunNo).toStdString();
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << GameEnumName(t->oyunNo).toStdString();
        EXPECT_EQ(erisimdeBul(kok, i->text(QAccessible::Name), QAccessible::Button), i);
        adlar.insert(i->text(QAccessible::Name));
        // Read as its picture writes it.
        QFile svg(KabukKaynakYolu(QStringLiteral("DigerO") + GameEnumName(t->oyunNo)));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName().toStdString();
        const QRegularExpressionMatch yazi =
                QRegularExpression(QStringLiteral("<text[^>]*>([^<]+)</text>")).match(QString::fromUtf8(svg.readAll()));
        ASSERT_TRUE(yazi.hasMatch()) << svg.fileName().toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), yazi.captured(1).trimmed());
    }
    EXPECT_EQ(adlar.size(), 9); // one name per tile
    EXPECT_EQ(adsizlar(f), std::string());
    QAccessibleInterface *batak = QAccessible::queryAccessibleInterface(f->kutucuklar[0]);
    ASSERT_TRUE(batak->actionInterface());
    batak->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("https://magaza.example/batak")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(10) == AdresAcilamadiMetni(); }, kCap));
    QCoreApplication::processEvents();
    ekran("address_not_opened.png");
}

// When the banner and the top text bar both show on the desktop (the banner at the top), the bar
// stands under the banner: neither covers the other, and a tap on the bar's text reaches the text;
// with the banner gone the bar goes back to the top.
TEST_F(ReklamTest, TheBannerDoesNotCoverTheTopBarOnTheDesktop)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxMac));
    TReklamlar *r = reklamlar();
    r->ReklamBannerBaslangicAyarla(QString());
    r->ReklamGosterGosterme(true, true);
    r->UstReklamYaziAdresEkle(1, QStringLiteral("https://www.dedo101.example/turnuva"), S("Bu hafta sonu 101 turnuvası!"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(bannerGorunur());
    ASSERT_TRUE(ustBarGorunur());
    EXPECT_FALSE(r->ReklamBanner->geometry().intersects(r->UstReklam->geometry()))
        << r->UstReklam->y() << " under " << r->ReklamBanner->geometry().bottom();
    // What a tap on the bar's text reaches is the text, not the banner.
    QWidget *d = r->UstReklamLabel;
    QWidget *ust = form->childAt(d->mapTo(form.data(), d->rect().center()));
    EXPECT_TRUE(ust == d || d->isAncestorOf(ust)) << (ust ? ust->metaObject()->className() : "-");
    ekran("adverts_desktop.png");
    r->ReklamGosterGosterme(false, false);
    EXPECT_FALSE(bannerGorunur());
    EXPECT_EQ(r->UstReklam->y(), 0);
}

// The mobile build (here as Android) with the service's file: the banner from its other-apps
// entries, the top bar with its two slots, the leave rule with the close bar.
TEST_F(ReklamTest, TheBannerAndTheTopBarOfTheMobileBuild)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxAndroid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->WebdenAyar.reklamvar; }, kCap));
    TReklamlar *r = reklamlar();
    ASSERT_TRUE(r->ReklamBanner->yuklendi());
    EXPECT_EQ(r->ReklamBanner->icerik()->Adres, QStringLiteral("https://magaza.example/batak"));
    EXPECT_TRUE(bannerGorunur()); // the start screen shows it without its close bar
    EXPECT_FALSE(r->KapatmaCubuguGorunur());
    // The top bar: slot 1's text; its click opens slot 1's address; slot 2 when the table asks.
    ASSERT_TRUE(ustBarGorunur());
    EXPECT_EQ(r->UstReklamLabel->text(), S("Bu hafta sonu 101 turnuvası!"));
    QCoreApplication::processEvents();
    ekran("adverts_mobile.png");
    QTest::mouseClick(r->UstReklamLabel, Qt::LeftButton, {}, r->UstReklamLabel->rect().center());
    EXPECT_EQ(acilanlar.value(0), QStringLiteral("https://www.dedo101.example/turnuva"));
    r->UstReklamYaziDegistir(2);
    EXPECT_EQ(r->UstReklamLabel->text(), S("Süper kullanıcı olun, reklamsız oynayın"));
    QTest::mouseClick(r->UstReklamButon, Qt::LeftButton);
    EXPECT_FALSE(ustBarGorunur());
    r->UstReklamYaziDegistir(1);
    EXPECT_TRUE(ustBarGorunur());
    r->UstReklamYaziDegistir(2);
    EXPECT_FALSE(ustBarGorunur()); // slot 2 was closed
    r->UstReklamYaziAdresEkle(3, QStringLiteral("https://x.example"), QStringLiteral("yok"));
    EXPECT_EQ(r->UstReklamYazi[1], S("Bu hafta sonu 101 turnuvası!"));
    // A click on the banner opens its address.
    r->ReklamBanner->Tiklandi();
    EXPECT_EQ(acilanlar.value(1), QStringLiteral("https://magaza.example/batak"));

    // Leaving tables: the banner with its close bar at the N-th leave, then every seventh.
    kabuk()->ReklamGosterGosterme(false, false);
    EXPECT_FALSE(bannerGorunur());
    const int n = r->KacAyrilmadaReklam;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    for (int i = 1; i < n; ++i)
        kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_FALSE(bannerGorunur());
    kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_TRUE(bannerGorunur());
    EXPECT_TRUE(r->KapatmaCubuguGorunur());
    QCoreApplication::processEvents();
    ekran("advert_banner_close_bar.png");
    QTest::mouseClick(r->ReklamKapatButonu, Qt::LeftButton);
    EXPECT_FALSE(bannerGorunur());
    EXPECT_FALSE(r->KapatmaCubuguGorunur());
    EXPECT_EQ(r->KacAyrilmadaReklam, 7);
    for (int i = 1; i < 7; ++i)
        kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_FALSE(bannerGorunur());
    // A paid member never gets it.
    kabuk()->Oturum().DMBaglantiIsleri()->ParaliCesitNom = 2;
    kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_FALSE(bannerGorunur());
    kabuk()->Oturum().DMBaglantiIsleri()->ParaliCesitNom = 0;
    kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_TRUE(bannerGorunur());

    // The rate-the-app prompt once the program was started nine times.
    kabuk()->MyDialog()->frYokEtHepsi();
    kabuk()->DosyayaYazInt(QStringLiteral("BesYildiz"), QStringLiteral("GirisAdet"), 9);
    ASSERT_TRUE(r->BesYildizKontrolOrtak());
    TfrBesYildizTesvik *b = katmanCercevesi<TfrBesYildizTesvik>(kabuk(), 1);
    ASSERT_TRUE(b);
    b->secenekler[0]->activate();
    EXPECT_EQ(acilanlar.last(), QStringLiteral("https://magaza.example/dedo101"));
    EXPECT_EQ(kabuk()->DosyadanOkuInt(QStringLiteral("BesYildiz"), QStringLiteral("Secim"), 0), 1);
    EXPECT_FALSE(r->BesYildizKontrolOrtak()); // never again
}

// With nothing in the settings file, no surface shows, on the mobile build either.
// The room's brand mark opens the same other-apps list as the start screen's row.
TEST_F(ReklamTest, TheRoomsBrandMarkOpensTheOtherAppsList)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxMac));
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->LyDigerUygulamalar()->isVisible(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    // The first room entry only notes the day: nothing pops up.
    EXPECT_FALSE(katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1));
    EXPECT_TRUE(kabuk()->DosyadanTarihOku(QStringLiteral("DigerUygulamalar"), QStringLiteral("Tarih"), QDateTime()).isValid());
    auto *ikon = oda()->findChild<QWidget *>(QStringLiteral("iKelvozIkon"));
    ASSERT_TRUE(ikon);
    // The bar places the mark once the room screen has its size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikon->isVisible() && ikon->width() > 0; }, kCap));
    // To a screen reader it is a button read as it shows, reached with Tab after the own nick as
    // it is seen, and its press opens the list as a tap does.
    {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(ikon);
        EXPECT_EQ(i->role(), QAccessible::Button);
        EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("101"));
        EXPECT_EQ(i->text(QAccessible::Description), S("Diğer Uygulamalarımız"));
        QWidget *nick = oda()->findChild<QWidget *>(QStringLiteral("MyBRNick"));
        ASSERT_TRUE(nick);
        nick->setFocus(Qt::TabFocusReason);
        QTest::keyClick(nick, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ikon);
        ASSERT_TRUE(ui::erisimleBas(ikon));
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) != nullptr; }, kCap));
        kabuk()->MyDialog()->frYokEt(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) == nullptr; }, kCap));
    }
    QTest::mouseClick(ikon, Qt::LeftButton, {}, ikon->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) != nullptr; }, kCap));
    TfrDigerUygulamalar *f = katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1);
    EXPECT_TRUE(f->digeruygulamalar);
    EXPECT_EQ(f->LBaslik->text(), S("Diğer Uygulamalarımız"));
    EXPECT_EQ(f->kutucuklar.size(), 9);
    QCoreApplication::processEvents();
    ekran("room_other_apps.png");
    // Its fixed size; a tap beside it leaves it open.
    const double X = kabuk()->XCarpanVer(), Y = kabuk()->YCarpanVer();
    EXPECT_EQ(f->width(), RoundToInt(230 * X));
    EXPECT_EQ(f->height(), RoundToInt(175 * X + 60 * Y));
    auto *kutu = dynamic_cast<TfrMyFrameDialog *>(kabuk()->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(kutu);
    const QPoint yan = f->mapTo(form.data(), QPoint(0, 0)) - QPoint(10, 0);
    ASSERT_FALSE(f->geometry().contains(f->parentWidget()->mapFrom(form.data(), yan)));
    ASSERT_NO_FATAL_FAILURE(dokun(yan));
    QCoreApplication::processEvents();
    EXPECT_TRUE(kutu->isVisible());
    EXPECT_EQ(katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1), f);
    TMyImageLayout *batak = f->kutucuklar[0];
    QTest::mouseClick(batak, Qt::LeftButton, {}, batak->rect().center());
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("https://magaza.example/batak")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));
}

TEST_F(ReklamTest, NothingIsShownWhenTheSettingsHaveNone)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxAndroid, QByteArrayLiteral("OSD xxHepsi xx101 1\r\n")));
    QTest::qWait(50);
    EXPECT_FALSE(kabuk()->WebdenAyar.reklamvar);
    EXPECT_FALSE(bannerGorunur());
    EXPECT_FALSE(reklamlar()->UstReklam);
    EXPECT_FALSE(giris()->LyDigerUygulamalar()->isVisible());
    EXPECT_FALSE(reklamlar()->YeniUygulamaCiktiKontrolOrtak());
    for (int i = 0; i < 10; ++i)
        kabuk()->MasadanAyrildimReklamGostericekMiyim();
    EXPECT_FALSE(bannerGorunur());
    reklamlar()->DigerUygulamalarGoster();
    EXPECT_FALSE(kabuk()->MyDialog()->GetFrame(1, false));
}

// The new-app announcement of the sample settings file: once at start, its button opens the
// store page, and it never comes back once opened.
TEST_F(ReklamTest, TheNewAppAnnouncementComesOnceAndOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(basla(xxMac, localsvc::sampleRemoteSettings()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1) != nullptr; }, kCap));
    TfrDigerUygulamalar *f = katmanCercevesi<TfrDigerUygulamalar>(kabuk(), 1);
    EXPECT_FALSE(f->digeruygulamalar);
    EXPECT_EQ(f->LBaslik->text(), S("Yeni Uygulamamızı Denediniz mi?"));
    ASSERT_TRUE(f->YeniButon);
    QCoreApplication::processEvents();
    ekran("new_app.png");
    f->YeniButon->activate();
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("https://magaza.example/king")});
    EXPECT_EQ(kabuk()->DosyadanOkuInt(QStringLiteral("YeniOyunxxKing"), QStringLiteral("inceledim"), -1), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));
    EXPECT_FALSE(reklamlar()->YeniUygulamaCiktiKontrolOrtak());
}

// Bad settings: addresses of other schemes never reach a tile, a bar, a banner or the browser.
TEST_F(ReklamTest, AddressesThatAreNotWebAddressesAreNeverShownOrOpened)
{
    basla(xxAndroid, QByteArrayLiteral("DU xxHepsi xxBatak file:///etc/passwd Batak\r\n"
                                       "DU xxHepsi xxOkey javascript:alert(1) Okey\r\n"
                                       "YU xxHepsi xxKing smb://sunucu/pay King\r\n"
                                       "GR xxHepsi xx101 birim\r\n"
                                       "USREK xxHepsi xx101 1 file:///tmp/x Tikla\r\n"
                                       "DU xxHepsi xxTavla https://magaza.example/tavla \x01\x02Tavla\r\n"));
    QTest::qWait(50);
    EXPECT_FALSE(reklamlar()->UstReklam);
    for (const TDigerUygulamalar &u : kabuk()->WebdenAyar.DigerUygulamalarList)
        EXPECT_TRUE(IsOpenableWebAddress(u.Adres)) << u.Adres.toStdString();
    EXPECT_FALSE(kabuk()->WebdenAyar.YeniUygulama);
    // The banner shows the one entry that is a web address, its text as plain text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->WebdenAyar.reklamvar; }, kCap));
    EXPECT_EQ(reklamlar()->ReklamBanner->icerik()->Adres, QStringLiteral("https://magaza.example/tavla"));
    // Asked to open another scheme directly, the adverts refuse.
    reklamlar()->UstReklamYaziAdresEkle(1, QStringLiteral("file:///etc/passwd"), QStringLiteral("x"));
    reklamlar()->UstReklamYaziTiklandi();
    EXPECT_TRUE(acilanlar.isEmpty());
}

// ---------------------------------------------------------------- social sign-up

namespace {

// A page view that loads over HTTP and follows the provider's redirect as a browser would,
// without a web engine. With dur set it stays on the provider's page (the user has not signed
// in yet).
class TYonlendirenSayfa : public ISayfaGorunumu
{
public:
    explicit TYonlendirenSayfa(QWidget *parent, bool dur) : m_dur(dur)
    {
        m_widget = new QLabel(QStringLiteral("sayfa"), parent);
    }
    QWidget *Widget() override { return m_widget; }
    bool Yukle(const QUrl &adres) override
    {
        if (!IsOpenableWebAddress(adres.toString()))
            return false;
        ++yuklemeler;
        m_adres = adres;
        if (m_dur) {
            QTimer::singleShot(0, this, [this] { emit yuklemeBitti(true); });
            return true;
        }
        QNetworkRequest r(adres);
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *c = m_ag.get(r);
        connect(c, &QNetworkReply::finished, this, [this, c] {
            c->deleteLater();
            const QUrl hedef = c->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (hedef.isValid())
                m_adres = c->url().resolved(hedef);
            emit yuklemeBitti(c->error() == QNetworkReply::NoError || hedef.isValid());
        });
        return true;
    }
    QUrl Adres() const override { return m_adres; }
    void Temizle() override {}
    int yuklemeler = 0;

private:
    bool m_dur = false;
    QLabel *m_widget = nullptr;
    QUrl m_adres;
    QNetworkAccessManager m_ag;
};

class SosyalTest : public UyeOlTest
{
protected:
    void SetUp() override
    {
        UyeOlTest::SetUp();
    }
    // The provider's addresses on the local service's web host.
    void saglayiciAyarla()
    {
        const QUrl ayar(servis->endpoints().remoteSettingsUrl);
        koken = ayar.scheme() + QStringLiteral("://") + ayar.host() + QLatin1Char(':') + QString::number(ayar.port());
        ServiceConfig::setSettingsEntry(QStringLiteral("SOCIAL_AUTH_URL"), koken + QStringLiteral("/dialog/oauth"));
        ServiceConfig::setSettingsEntry(QStringLiteral("SOCIAL_REDIRECT_URL"), koken + QStringLiteral("/connect/login_success.html"));
        ServiceConfig::setSettingsEntry(QStringLiteral("SOCIAL_PROFILE_URL"), koken + QStringLiteral("/me"));
        ServiceConfig::setSettingsEntry(QStringLiteral("SOCIAL_APP_ID"), QStringLiteral("123456"));
    }
    TSayfaGorunumuFabrikasi fabrika(bool dur)
    {
        return [this, dur](QWidget *parent) -> std::unique_ptr<ISayfaGorunumu> {
            auto s = std::make_unique<TYonlendirenSayfa>(parent, dur);
            sayfa = s.get();
            return s;
        };
    }
    QStringList webIstekleri()
    {
        QStringList l;
        servis->call([&](localsvc::LocalService &s) { l = s.webHost().requests(); });
        return l;
    }
    QString koken;
    QPointer<TYonlendirenSayfa> sayfa;
};

} // namespace

// The social sign-up end to end: the choice, the provider's page (the local stand-in) that
// redirects with a token, the profile, the server's answer that the address is new, the sign-up
// form in its social kind filled from the profile, and the new account.
TEST_F(SosyalTest, ASocialSignUpThroughTheStandInProvider)
{
    servisBaslat();
    saglayiciAyarla();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    TfrUyeOlSecimi *secim = TfrUyeOlSecimi::Goster(*kabuk(), fabrika(false));
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->LBaslik1->text(), S("Facebook Girişi ile Üye Ol"));
    QCoreApplication::processEvents();
    ekran("signup_choice.png");
    const QPoint p = secim->RecUst->rect().center();
    QTest::mousePress(secim->RecUst, Qt::LeftButton, {}, p);
    QTest::mouseRelease(secim->RecUst, Qt::LeftButton, {}, p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() != nullptr; }, kCap));
    TfrTabUyeOlGuncelle *t = uyeOl();
    EXPECT_EQ(t->kayitTur(), ktYeniKayitFace);
    EXPECT_EQ(t->EAd->text(), QStringLiteral("Deniz"));
    EXPECT_EQ(t->Esoyad->text(), S("Yıldız"));
    EXPECT_EQ(t->cinsiyet, 1);
    EXPECT_EQ(t->EEMail->echoMode(), QLineEdit::Password);
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->GEmail, QStringLiteral("deniz.sosyal@ornek.com"));
    // The token went in a header only: no request line of the web host carries it.
    for (const QString &r : webIstekleri())
        EXPECT_FALSE(r.contains(QLatin1String(localsvc::kSocialToken))) << r.toStdString();
    t->ENick->setText(QStringLiteral("denizsosyal"));
    t->EYas->setText(QStringLiteral("27"));
    t->ESehirler->setText(S("İzmir"));
    if (!t->sozlesmekabul)
        ASSERT_NO_FATAL_FAILURE(formaDokun(t->isozlesme));
    // Two different passwords are refused before anything is sent.
    t->EEMail->setText(QStringLiteral("gizli123"));
    t->EEMailTekrar->setText(QStringLiteral("gizli124"));
    kaydet();
    EXPECT_EQ(katmanMetni(1), S("İki defa Girdiğiniz Şifreler birbirinden Farklı! Tekrar Deneyiniz"));
    EXPECT_FALSE(t->butonbasildi);
    t->EEMailTekrar->setText(QStringLiteral("gizli123"));
    ekran("signup_social_form.png");
    kaydet();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return katmanMetni(1) == S("Kaydınız yapılmıştır. Üye girişi bölümünden nick ve şifrenizle giriş yapabilirsiniz.");
    }, kCap)) << katmanMetni(1).toStdString();
    servis->call([&](localsvc::LocalService &s) {
        const localsvc::Account *a = s.accounts().find(QStringLiteral("DENIZSOSYAL"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->email, QStringLiteral("DENIZ.SOSYAL@ORNEK.COM"));
        EXPECT_EQ(a->password, QStringLiteral("GIZLI123"));
        EXPECT_EQ(a->gender, 1);
    });
    ASSERT_NO_FATAL_FAILURE(mesajOnayla(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
}

// The same sign-up through the program's own page view: the page viewer program (the web engine
// in a process of its own, started when the provider's page is shown) loads the stand-in
// provider's page, follows its redirect and reports the address with the token; the form comes
// filled from the profile. The client itself never maps the web engine.
TEST_F(SosyalTest, ASocialSignUpThroughTheRealPageViewer)
{
    ASSERT_FALSE(TSayfaSureci::GostericiYolu().isEmpty()) << "the page viewer program is built with the tests";
    // The web engine refuses its sandbox as root and in some containers.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    servisBaslat();
    saglayiciAyarla();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    TfrUyeOlSecimi *secim = TfrUyeOlSecimi::Goster(*kabuk());
    ASSERT_TRUE(secim);
    const QPoint p = secim->RecUst->rect().center();
    QTest::mousePress(secim->RecUst, Qt::LeftButton, {}, p);
    QTest::mouseRelease(secim->RecUst, Qt::LeftButton, {}, p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2) != nullptr || uyeOl(); }, kCap));
    if (TfrFaceConnectUyelik *v = katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2)) {
        auto *gorunum = v->findChild<TSayfaSureci *>();
        ASSERT_TRUE(gorunum) << "the provider's page is in the page viewer";
        EXPECT_TRUE(gorunum->calisiyor());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() != nullptr; }, 60000)) << webIstekleri().join(QLatin1Char('\n')).toStdString();
    TfrTabUyeOlGuncelle *t = uyeOl();
    EXPECT_EQ(t->kayitTur(), ktYeniKayitFace);
    EXPECT_EQ(t->EAd->text(), QStringLiteral("Deniz"));
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->GEmail, QStringLiteral("deniz.sosyal@ornek.com"));
    // The provider's page was asked for by the viewer (the web engine), not by the client.
    bool saglayiciIstendi = false;
    for (const QString &r : webIstekleri())
        saglayiciIstendi = saglayiciIstendi || r.contains(QLatin1String("/dialog/oauth"));
    EXPECT_TRUE(saglayiciIstendi);
    // The client process has not mapped the web engine or a GL driver.
    QFile haritalar(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(haritalar.open(QIODevice::ReadOnly));
    const QByteArray h = haritalar.readAll();
    EXPECT_FALSE(h.contains("libQt6WebEngineCore"));
}

// The user closes the provider's page half way: back to the choice, nothing was asked of the
// provider's profile or of the server, the callback never ran.
TEST_F(SosyalTest, ClosingTheProviderPageHalfWayGoesBackToTheChoice)
{
    servisBaslat();
    saglayiciAyarla();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(onlineOyna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    TfrUyeOlSecimi *secim = TfrUyeOlSecimi::Goster(*kabuk(), fabrika(true));
    secim->UstSecildi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2) != nullptr; }, kCap));
    TfrFaceConnectUyelik *v = katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2);
    ASSERT_TRUE(sayfa);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa && sayfa->yuklemeler == 1; }, kCap));
    const QUrl istek = sayfa->Adres();
    EXPECT_EQ(istek.path(), QStringLiteral("/dialog/oauth"));
    const QUrlQuery q(istek.query());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("client_id")), QStringLiteral("123456"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("response_type")), QStringLiteral("token"));
    EXPECT_GE(q.queryItemValue(QStringLiteral("state")).size(), 16);
    QCoreApplication::processEvents();
    ekran("social_viewer.png");
    QTest::mouseClick(v->BKapat, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrFaceConnectUyelik>(kabuk(), 2) == nullptr; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanCercevesi<TfrUyeOlSecimi>(kabuk(), 1) != nullptr; }, kCap));
    QTest::qWait(50);
    EXPECT_TRUE(kabuk()->Oturum().DMBaglantiIsleri()->GEmail.isEmpty());
    EXPECT_FALSE(uyeOl());
    for (const QString &r : webIstekleri())
        EXPECT_FALSE(r.contains(QLatin1String("/me"))) << r.toStdString();
}

// A provider answer without the fields: the address is asked for by hand, the names become "_",
// a cancel closes the viewer; a failed sign-in says so on its layer.
TEST_F(SosyalTest, AProviderAnswerWithoutTheFieldsAsksForTheAddress)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    TfrFaceConnectUyelik *v = TfrFaceConnectUyelik::Goster(*kabuk(), QString(), fabrika(true));
    ASSERT_TRUE(v);
    v->ProfilGeldi(0, QString(), QString(), QString(), 0);
    EXPECT_EQ(v->Gfirst_name, QStringLiteral("_"));
    EXPECT_EQ(v->Glast_name, QStringLiteral("_"));
    auto *g = dynamic_cast<TfrMyInputDialog *>(kabuk()->MyDialog()->GetFrame(3, false));
    ASSERT_TRUE(g);
    QCoreApplication::processEvents();
    ekran("social_email_by_hand.png");
    QTest::mouseClick(g->BIptal, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(2, false) == nullptr; }, kCap));
    EXPECT_TRUE(kabuk()->Oturum().DMBaglantiIsleri()->GEmail.isEmpty());

    v = TfrFaceConnectUyelik::Goster(*kabuk(), QString(), fabrika(true));
    v->ProfilGeldi(TdmFaceConnect::kTokenBos, QStringLiteral("Token Boş"), QString(), QString(), 0);
    EXPECT_EQ(katmanMetni(3), S("Hata: Token Boş"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->GetFrame(2, false) == nullptr; }, kCap));
    // The page viewer loads only web addresses.
    v = TfrFaceConnectUyelik::Goster(*kabuk(), QStringLiteral("file:///etc/passwd"), fabrika(false));
    EXPECT_EQ(sayfa->yuklemeler, 0);
    kabuk()->MyDialog()->frYokEtHepsi();
}

// The stand-in provider over HTTP: it redirects only to its own success page, answers the
// profile only to its token.
TEST_F(SosyalTest, TheStandInProviderOverHttp)
{
    servisBaslat();
    saglayiciAyarla();
    QNetworkAccessManager ag;
    auto al = [&](const QString &yol, const QByteArray &yetki, int &durum, QByteArray &konum) {
        QNetworkRequest r{QUrl(koken + yol)};
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (!yetki.isEmpty())
            r.setRawHeader("Authorization", yetki);
        QNetworkReply *c = ag.get(r);
        EXPECT_TRUE(QTest::qWaitFor([&] { return c->isFinished(); }, kCap));
        durum = c->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        konum = c->rawHeader("Location");
        const QByteArray govde = c->readAll();
        c->deleteLater();
        return govde;
    };
    int durum = 0;
    QByteArray konum;
    const QString donus = QString::fromLatin1(QUrl::toPercentEncoding(koken + QStringLiteral("/connect/login_success.html")));
    al(QStringLiteral("/dialog/oauth?client_id=1&response_type=token&state=XY&redirect_uri=") + donus, {}, durum, konum);
    EXPECT_EQ(durum, 302);
    const QUrl hedef(QString::fromLatin1(konum));
    EXPECT_EQ(TdmFaceConnect::TokenAl(hedef, QUrl(koken + QStringLiteral("/connect/login_success.html")), QStringLiteral("XY")),
              QString::fromLatin1(localsvc::kSocialToken));
    al(QStringLiteral("/dialog/oauth?client_id=1&response_type=token&state=XY&redirect_uri=https%3A%2F%2Fevil.example%2F"), {},
       durum, konum);
    EXPECT_EQ(durum, 400);
    EXPECT_TRUE(konum.isEmpty());
    al(QStringLiteral("/me?fields=email"), {}, durum, konum);
    EXPECT_EQ(durum, 401);
    const QByteArray profil = al(QStringLiteral("/me?fields=email"), QByteArray("Bearer ") + localsvc::kSocialToken, durum, konum);
    EXPECT_EQ(durum, 200);
    EXPECT_EQ(TdmFaceConnect::ProfilCoz(profil).email, QStringLiteral("deniz.sosyal@ornek.com"));
}

// The token and profile readers, as pure functions.
TEST(SosyalOkuyucular, TokenAndProfile)
{
    const QUrl donus(QStringLiteral("https://p.example/connect/login_success.html"));
    struct T
    {
        const char *adres;
        std::optional<QString> token;
    };
    const std::vector<T> tablo = {
        {"https://p.example/connect/login_success.html#access_token=ABC&expires_in=5&state=S1", QStringLiteral("ABC")},
        {"https://p.example/connect/login_success.html#state=S1&access_token=A%2BB", QStringLiteral("A+B")},
        {"https://p.example/connect/login_success.html#access_token=&state=S1", QString()},
        {"https://p.example/connect/login_success.html#access_token=ABC&state=OTHER", QString()},
        {"https://p.example/connect/login_success.html#access_token=ABC", QString()},
        {"https://p.example/dialog/oauth?x=1#access_token=ABC&state=S1", std::nullopt},
        {"https://evil.example/connect/login_success.html#access_token=ABC&state=S1", std::nullopt},
        {"http://p.example/connect/login_success.html#access_token=ABC&state=S1", std::nullopt},
    };
    for (const T &t : tablo) {
        SCOPED_TRACE(t.adres);
        EXPECT_EQ(TdmFaceConnect::TokenAl(QUrl(QString::fromLatin1(t.adres)), donus, QStringLiteral("S1")), t.token);
    }
    auto p = TdmFaceConnect::ProfilCoz(R"({ "email" : "a@b.com", "first_name": "Ay\u015fe", "last_name": "K", "gender": "female" })");
    EXPECT_EQ(p.email, QStringLiteral("a@b.com"));
    EXPECT_EQ(p.first_name, S("Ayşe"));
    EXPECT_EQ(p.gender, 1);
    EXPECT_EQ(TdmFaceConnect::ProfilCoz(R"({"gender":"Female"})").gender, 0);
    EXPECT_EQ(TdmFaceConnect::ProfilCoz(R"({"gender":"male"})").gender, 0);
    p = TdmFaceConnect::ProfilCoz("not json \"email\":\"x@y.com\"");
    EXPECT_TRUE(p.email.isEmpty());
    p = TdmFaceConnect::ProfilCoz(R"({"email": 5, "first_name": ["x"]})");
    EXPECT_TRUE(p.email.isEmpty());
    EXPECT_TRUE(p.first_name.isEmpty());
}

// The guest tab of the login host (the chat game's guest target; shown here for the record).
TEST_F(OnlineProgramTest, TheGuestTabOfTheLoginHost)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    auto *nav = dynamic_cast<TNavigasyon *>(&kabuk()->Navigasyon());
    ASSERT_TRUE(nav);
    nav->MisafirChatGirisEkraninaGec();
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
    ASSERT_NO_FATAL_FAILURE(ac());
    QElapsedTimer sure;
    sure.start();
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    const qint64 girisMs = sure.elapsed();
    TNickListesi *liste = oda()->NickListesi();
    const int n = liste->ListeAdetVer();
    EXPECT_GE(n, 5000);
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->RecKisiListesi->ServerOdaBilgi() + QStringLiteral("(%1)").arg(n + 1));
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
    ASSERT_NO_FATAL_FAILURE(menu(-4));
    s = sira();
    for (int i = 1; i < n; ++i)
        ASSERT_LE(model->GetPuan(s[i - 1]), model->GetPuan(s[i])) << i;
    ekran("online_room_5000_by_score.png");
    ASSERT_NO_FATAL_FAILURE(menu(-5));
    s = sira();
    bool o = false;
    for (int i = 1; i < n; ++i)
        ASSERT_LE(model->GetMasaNo(s[i - 1], o), model->GetMasaNo(s[i], o)) << i;
    ASSERT_NO_FATAL_FAILURE(menu(-3));
    s = sira();
    for (int i = 1; i < n; ++i)
        ASSERT_GE(c.compare(s[i - 1], s[i]), 0) << i;
    EXPECT_LT(liste->SatirWidgetAdet(), 60);

    // Arrival, table seat, departure.
    sunucuda(0, [](localsvc::GameServer &g) { g.crowdArrives(0, QStringLiteral("YENIGELEN"), 4242); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->NickSirasi(QStringLiteral("YENIGELEN")) >= 0; }, kCap));
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->RecKisiListesi->ServerOdaBilgi() + QStringLiteral("(%1)").arg(n + 2));
    sunucuda(0, [](localsvc::GameServer &g) { g.watchesTable(0, QStringLiteral("YENIGELEN"), 7); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->GetMasaNo(QStringLiteral("YENIGELEN"), o) == 7; }, kCap));
    liste->Yenile();
    liste->SatiraKaydir(liste->NickSirasi(QStringLiteral("YENIGELEN")));
    auto *satir = qobject_cast<TOyunSatir *>(liste->NickSatiri(QStringLiteral("YENIGELEN")));
    ASSERT_TRUE(satir);
    EXPECT_EQ(satir->LMasa->text(), QStringLiteral("7 i"));
    EXPECT_EQ(satir->LNick->text(), QStringLiteral("yenigelen")); // as its owner typed it: I back to i
    EXPECT_EQ(satir->LPuan->text(), QStringLiteral("4242"));
    // The room's rows take the shell's desktop cap, forced on this build too: font 12 x the capped
    // vertical factor, the nick column 82 and the table column 46 x the capped horizontal
    // factor, rows 26 x the capped vertical factor; the score mark is the band's icon (3 for 4242).
    double cx = kabuk()->XCarpanVer(), cy = kabuk()->YCarpanVer();
    ASSERT_TRUE(kabuk()->ExeMasaMenuCarpanKucult(cx, cy, true));
    EXPECT_EQ(satir->LNick->fontSize(), CapFontSize(RoundToInt(12 * cy)));
    EXPECT_EQ(satir->LPuan->fontSize(), CapFontSize(RoundToInt(12 * cy)));
    EXPECT_EQ(satir->LNick->x() + satir->LNick->width(), RoundToInt(82 * cx));
    EXPECT_EQ(satir->LMasa->width(), RoundToInt(46 * cx));
    EXPECT_DOUBLE_EQ(liste->SatirH(), 26 * cy);
    // At this build's screen figures: font 13, columns 98 and 55, rows 28 high.
    EXPECT_EQ(satir->LNick->fontSize(), 13);
    EXPECT_EQ(satir->LNick->x() + satir->LNick->width(), 98);
    EXPECT_EQ(satir->LMasa->width(), 55);
    EXPECT_EQ(satir->height(), 28);
    EXPECT_EQ(satir->iPuan->property("ikonNo").toInt(), 3);
    EXPECT_TRUE(satir->iPuan->hasImage());
    EXPECT_FALSE(satir->iPuan->isHidden());
    if (oda()->RecKisiListesi->isHidden())
        oda()->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    QCoreApplication::processEvents();
    liste->SatiraKaydir(liste->NickSirasi(QStringLiteral("YENIGELEN")));
    ekran("online_room_row_sizes.png");
    sunucuda(0, [](localsvc::GameServer &g) { g.crowdLeaves(QStringLiteral("YENIGELEN")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->NickSirasi(QStringLiteral("YENIGELEN")) < 0; }, kCap));
    EXPECT_EQ(oda()->TagDugmesi(-2)->GetMyText(), oda()->RecKisiListesi->ServerOdaBilgi() + QStringLiteral("(%1)").arg(n + 1));

    // Public chat: the general chat tab, a line in from someone else with its colour and its
    // control characters and markup shown as plain text, and the own line out and back.
    ASSERT_NO_FATAL_FAILURE(resim("iRMenu"));
    ASSERT_NO_FATAL_FAILURE(menu(-18));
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
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    // The exit menu: change room and server, back to the start screen, close the program.
    ASSERT_NO_FATAL_FAILURE(resim("iRCikis"));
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
    EXPECT_TRUE(oda()->RecKisiListesi->ServerOdaBilgi().endsWith(S("Acemiler")));
    ekran("online_room_changed.png");
    // Another server: exit, change, server; the status line, the drop and the server list again.
    ASSERT_NO_FATAL_FAILURE(resim("iRCikis"));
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
            ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi() || kayitliGiris() != nullptr; }, kCap));
        if (kayitliGiris())
            ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("deneme"), QStringLiteral("deneme1")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    }
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && odaHazir(0); }, kCap));
    ASSERT_NO_FATAL_FAILURE(resim("iRCikis"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuVar() != nullptr; }, kCap));
    menuVar()->Buton(3)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull() || sonlandirildi > 0; }, kCap));
    EXPECT_EQ(sonlandirildi, 1);
}

// The messenger from the room menu: its own connection, the own-nick header, the contact list
// with groups and counts, a contact coming online, the own state and privacy reaching the
// service, and the status screen during a drop and after the reconnect.
TEST_F(OnlineProgramTest, TheMessengerFromTheRoomMenu)
{
    localsvc::ServiceOptions o = kalabalik(100);
    o.messenger.book.steps.clear(); // presence is moved by the test
    servisBaslat(o);
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    auto mesenger = [&](const std::function<void(localsvc::MessengerService &)> &fn) {
        servis->call([&](localsvc::LocalService &s) { fn(*s.messenger()); });
    };
    ASSERT_NO_FATAL_FAILURE(menu(-26));
    TKelvozTazuOrtak *panel = form->findChild<TKelvozTazuOrtak *>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().GirisYapildi(); }, kCap));
    TMsnListeModel &liste = panel->Oturum().Liste();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.getBaslik(1)->OnlineSayisi() == 7; }, kCap));
    EXPECT_FALSE(panel->DurumEkraniGorunur());
    EXPECT_EQ(liste.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (16) (7)"));
    EXPECT_EQ(liste.getBaslik(2)->Baslik(), QStringLiteral("Cevap Beklediklerim (2) (0)"));
    EXPECT_TRUE(panel->NickimBaslik()->Baslik().startsWith(QStringLiteral("Deneme   ( ")));
    EXPECT_TRUE(panel->NickimBaslik()->YildizGorunur());
    ekran("messenger_in_room.png");

    // A contact comes online and moves up among the available ones.
    mesenger([](localsvc::MessengerService &m) { m.setPresence(QStringLiteral("BURAK"), 1); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.getBaslik(1)->OnlineSayisi() == 8; }, kCap));
    const TMsnListeBaslik *g = liste.getBaslik(1);
    int burak = -1;
    for (int i = 0; i < g->getSatirListCount(); ++i)
        if (g->Satir(i)->getNick() == QLatin1String("BURAK"))
            burak = i;
    ASSERT_GE(burak, 0);
    EXPECT_LT(burak, 8);

    // The own state from the own-nick menu reaches the service.
    panel->NickimBaslik()->MenuIkonu()->click();
    ASSERT_TRUE(panel->NickimBaslik()->Popup());
    panel->NickimBaslik()->Popup()->Eleman(800)->activate(); // "Durum Değiştir"
    ASSERT_TRUE(QTest::qWaitFor([&] {
        TMyPopUp *p = panel->NickimBaslik()->Popup();
        return p && p->isVisible() && p->Adet() == 4;
    }, kCap));
    panel->NickimBaslik()->Popup()->Eleman(802)->activate(); // "Meşgul"
    uint8_t durum = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &m) { durum = m.ownState(QStringLiteral("DENEME")); });
        return durum == 4;
    }, kCap));

    // The privacy settings: asked for, changed, saved.
    panel->KendiMenuSecildi(GetMessengerText(50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Gizlilik() != nullptr; }, kCap));
    panel->Gizlilik()->Satir(QStringLiteral("Rb2"))->click();
    panel->Gizlilik()->Satir(QStringLiteral("CbGozukme"))->click();
    panel->Gizlilik()->BKaydetClick();
    QByteArray gizlilik;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &m) { gizlilik = m.privacy(QStringLiteral("DENEME")); });
        return gizlilik == QByteArray("\x02\x01\x00", 3);
    }, kCap));

    // A drop: the status screen with text 12 and the reconnect button; the button logs in again.
    mesenger([](localsvc::MessengerService &m) { m.dropAll(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->DurumEkraniGorunur(); }, kCap));
    EXPECT_EQ(panel->BaglantiMesajlari()->Mesaj(), GetMessengerText(12) + QStringLiteral("..."));
    ASSERT_TRUE(panel->BaglantiMesajlari()->TekrarBaglanGorunur());
    EXPECT_EQ(liste.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (0) (0)"));
    ekran("messenger_dropped.png");
    panel->BaglantiMesajlari()->TekrarBaglanDugmesi()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().GirisYapildi() && !panel->DurumEkraniGorunur(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.getBaslik(1)->KisiSayisi() == 16; }, kCap));
}

#include "OnlineProgramTest.moc"
