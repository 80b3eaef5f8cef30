// The whole program on the online road, offscreen: the real main form with its shell, the real
// event sink, session module and navigation, against a loopback service (address hosts on
// 127.0.0.1, .2 and .3, a game server with accounts and rooms). The login host is the tests'
// recording one, which plays the list taps and the registered login the way the real tabs do.

#include "tests/support/KabukDublorleri.h"
#include "tests/support/TestOutput.h"

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/fake/FakeCodec.h"
#include "tests/support/fake/FakeGameServer.h"
#include "tests/support/fake/FakeServer.h"
#include "common/IniFile.h"
#include "protocol/ProtocolConstants.h"
#include "common/ServiceConfig.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/frGirisEkrani.h"
#include "shell/frOyunAltYapi.h"
#include "shell/WebdenAyar.h"
#include "shell/frmOyun.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DialogFrames.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

using fake::Bytes;

namespace {

constexpr int kCap = 20000;
const QString kHost1 = QStringLiteral("127.0.0.1");
const QString kHost2 = QStringLiteral("127.0.0.2");
const QString kHost3 = QStringLiteral("127.0.0.3");

QString S(const char *s) { return QString::fromUtf8(s); }

} // namespace
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
namespace {

// The game server of these tests, written from the byte layouts: the handshake (key
// announcement, connection kind 0xE3 answered by the challenge 0x54), the guest login 0xDE and
// the registered login 0x6F checked against its accounts (refused with 0xE2), and the login
// answer 0xEE with the room list. After that it says nothing, which the silence tests use.
class OyunSunucusu
{
public:
    OyunSunucusu()
    {
        m_server.setOnAccept([this](fake::FakePeer &peer) {
            fake::Framing f;
            f.width = fake::LengthWidth::Four;
            f.numbered = true;
            f.rawPrefix = 34;
            f.keyFromPrefix = [](const Bytes &prefix) -> std::optional<fake::AesKey> {
                auto key = fake::FakeGameServer::keyFromAnnouncement(prefix);
                if (!key)
                    return std::nullopt;
                return fake::keyFromText(QString::fromLatin1(key->data(), qsizetype(key->size())));
            };
            peer.setFraming(f);
            peer.setOnFrame([this](fake::FakePeer &p, const fake::DecodedFrame &fr) { cerceve(p, fr); });
        });
    }
    ~OyunSunucusu() { m_server.stop(); }

    uint16_t port() const { return m_server.port(); }
    void hesapEkle(const std::string &nick, const std::string &parola)
    {
        std::lock_guard l(m_kilit);
        m_hesaplar[nick] = parola;
    }
    void setOdalar(std::vector<std::string> o)
    {
        std::lock_guard l(m_kilit);
        m_odalar = std::move(o);
    }

    std::atomic<int> misafir{0};
    std::atomic<int> kayitli{0};
    std::atomic<int> reddedilen{0};
    std::atomic<int> cihazNo{0};

    // A fixed-width text of the login: a length byte and 15 bytes.
    static std::string sabit(const Bytes &p, size_t at)
    {
        if (at + 16 > p.size())
            return {};
        const size_t n = std::min<size_t>(p[at], 15);
        return std::string(p.begin() + long(at + 1), p.begin() + long(at + 1 + n));
    }
    // The password as the client scrambles it: every byte moved up, then the ends swapped.
    static std::string parolaCoz(std::string s)
    {
        for (char &c : s)
            c = char(uint8_t(c) - ProtocolConstants::kSwapEndsShift);
        if (s.size() >= 2)
            std::swap(s.front(), s.back());
        return s;
    }

private:
    void cerceve(fake::FakePeer &peer, const fake::DecodedFrame &frame)
    {
        if (!frame.decoded || frame.payload.empty())
            return;
        const Bytes &p = frame.payload;
        switch (p[0]) {
        case 0xE3: {
            Bytes b{0x54};
            const std::string c = "12345\\67";
            b.push_back(uint8_t(c.size()));
            b.insert(b.end(), c.begin(), c.end());
            peer.sendFrame(b);
            return;
        }
        case 0xDE:
            ++misafir;
            girisCevabi(peer, "M1234");
            return;
        case 0x6F: {
            ++kayitli;
            const std::string nick = sabit(p, 1);
            const std::string parola = parolaCoz(sabit(p, 1 + 3 * 16));
            bool tamam = false;
            {
                std::lock_guard l(m_kilit);
                auto it = m_hesaplar.find(nick);
                tamam = it != m_hesaplar.end() && it->second == parola;
            }
            if (!tamam) {
                ++reddedilen;
                peer.sendFrame(Bytes{0xE2});
                return;
            }
            girisCevabi(peer, nick);
            return;
        }
        case 0x5E:
            ++cihazNo;
            return;
        default:
            return;
        }
    }
    void girisCevabi(fake::FakePeer &peer, const std::string &nick)
    {
        std::vector<std::string> odalar;
        {
            std::lock_guard l(m_kilit);
            odalar = m_odalar;
        }
        Bytes b{0xEE};
        std::string run = nick;
        for (const std::string &o : odalar)
            run += "," + o;
        run += "||";
        b.insert(b.end(), run.begin(), run.end());
        peer.sendFrame(b);
    }

    fake::LoopbackServer m_server;
    std::mutex m_kilit;
    std::map<std::string, std::string> m_hesaplar;
    std::vector<std::string> m_odalar{"Oda 1", "Oda 2"};
};

// The three address hosts on one port.
struct AdresSunuculari
{
    explicit AdresSunuculari(const Bytes &cevap, bool birinciVar = true)
    {
        ikinci = std::make_unique<fake::FakeAddressServer>(kHost2, 0);
        port = ikinci->port();
        if (birinciVar)
            birinci = std::make_unique<fake::FakeAddressServer>(kHost1, port);
        ucuncu = std::make_unique<fake::FakeAddressServer>(kHost3, port);
        for (auto *s : {birinci.get(), ikinci.get(), ucuncu.get()})
            if (s)
                s->setReply(cevap);
    }
    bool hazir() const { return ikinci->listening() && ucuncu->listening() && (!birinci || birinci->listening()); }
    uint16_t port = 0;
    std::unique_ptr<fake::FakeAddressServer> birinci, ikinci, ucuncu;
};

Bytes tekSunucu(uint16_t oyunPortu)
{
    return fake::addressReply({fake::AddressEntry{"Sunucu 1", "127.0.0.1", oyunPortu, 12, 500, 1}});
}

class OnlineProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey), QStringLiteral("http://127.0.0.1:1/x"));
    }
    void TearDown() override
    {
        kapat();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }

    // Short timers of the session (the service's lengths where a test is about them) and the
    // three address hosts on the loopback port.
    TOturumAyarlari ayarlar(uint16_t adresPortu)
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
        a.adresHostlari = std::array<TAdresHedefi, 3>{TAdresHedefi{kHost1, adresPortu}, TAdresHedefi{kHost2, adresPortu},
                                                      TAdresHedefi{kHost3, adresPortu}};
        return a;
    }

    void ac(TOturumAyarlari a)
    {
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri(std::move(a));
        ay.servisler.girisKonagi = [this](TfrOyunAltYapi &k) -> std::unique_ptr<IGirisKonagi> {
            auto p = std::make_unique<TKaydedenGirisKonagi>(k);
            konak = p.get();
            return p;
        };
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ay.secenekler.uzaktanAyarIndir = false;
        ay.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        form = new TfrmOyun(std::move(ay));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    // The orderly close through the window's close.
    void kapat()
    {
        if (!form)
            return;
        form->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    }

    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    TfrGirisEkrani *giris() const { return kabuk()->frGirisEkrani(); }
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
    bool cevrimiciYuz() const
    {
        return form && giris() && giris()->onlineMod() && kabuk()->GetSanalTabindis() == 0;
    }
    bool odaListesi(const QStringList &odalar) const
    {
        return konak && konak->AktifTab() == TGirisTabi::OdaListesi && konak->listeEtkin && konak->satirlar == odalar;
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

    QTemporaryDir dir;
    QPointer<TfrmOyun> form;
    QPointer<TKaydedenGirisKonagi> konak;
    int sonlandirildi = 0;
};

const QStringList kOdalar{QStringLiteral("Oda 1"), QStringLiteral("Oda 2")};

} // namespace

TEST_F(OnlineProgramTest, GuestFromTheStartScreenToTheRoomList)
{
    OyunSunucusu oyun;
    AdresSunuculari adres(tekSunucu(oyun.port()));
    ASSERT_TRUE(adres.hazir());
    ac(ayarlar(adres.port));
    ASSERT_TRUE(giris());
    EXPECT_FALSE(giris()->onlineMod());

    QElapsedTimer sure;
    sure.start();
    onlineOyna();
    // At once (on the next turn of the event loop): the message tab says that the address
    // server is being tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(konak); }, 100));
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    EXPECT_TRUE(konak->MesajTabiMetni().startsWith(S("Ana Bilgisayara Bağlanılıyor...")));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("online_connecting.png")));
    // The server list arrived: the start screen's online face.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    const qint64 yuz = sure.elapsed();
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("online_face.png")));
    // Guest: the single server is taken at once, the guest login follows the challenge.
    sure.restart();
    bolgeyeDokun(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(kOdalar); }, kCap));
    const qint64 liste = sure.elapsed();
    EXPECT_EQ(oyun.misafir.load(), 1);
    EXPECT_EQ(oyun.kayitli.load(), 0);
    EXPECT_TRUE(konak->hemenOyna);
    EXPECT_TRUE(kabuk()->Oturum().DMBaglantiIsleri()->TekSunucuVarmis);
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("M1234"));
    // The device number went out at the end of the list; no login was saved for a guest.
    EXPECT_TRUE(fake::waitFor([&] { return oyun.cihazNo.load() == 1; }, kCap));
    QList<TNickIni> kayitlar;
    kabuk()->Ayarlar().InidenNickListeOku(kayitlar);
    EXPECT_TRUE(kayitlar.isEmpty());
    EXPECT_TRUE(konak->kayit.contains(S("mesaj:Ana Bilgisayardan Oda İsimleri Alınıyor...|0")));
    const QString not_ = QStringLiteral("Online Oyna -> online face: %1 ms; guest tap -> room list: %2 ms").arg(yuz).arg(liste);
    std::cout << not_.toStdString() << std::endl;
    RecordProperty("online_to_room_list_ms", int(yuz + liste));
}

TEST_F(OnlineProgramTest, RegisteredLoginIsRememberedAndTheRestartLogsInAlone)
{
    OyunSunucusu oyun;
    oyun.hesapEkle("ALI", "SIFRE1");
    AdresSunuculari adres(tekSunucu(oyun.port()));
    ASSERT_TRUE(adres.hazir());
    ac(ayarlar(adres.port));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    // "Remember me", then the registered login.
    bolgeyeDokun(3);
    ASSERT_TRUE(giris()->hatirla());
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak && konak->AktifTab() == TGirisTabi::KayitliGiris; }, kCap));
    EXPECT_TRUE(konak->nickEdit.isEmpty());
    konak->KayitliGirisYap(QStringLiteral(" ali "), QStringLiteral("sifre1"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(kOdalar); }, kCap));
    EXPECT_EQ(oyun.kayitli.load(), 1);
    QString nick, parola;
    kabuk()->Ayarlar().InidenSonGirilenNickiVer(nick, parola);
    EXPECT_EQ(nick, QStringLiteral("ALI"));
    EXPECT_EQ(parola, QStringLiteral("SIFRE1"));
    // The password is in the protected store, not in the settings file.
    QFile ayar(SettingsFilePath(xx101, xxMac));
    ASSERT_TRUE(ayar.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ayar.readAll().contains("SIFRE1"));
    ayar.close();
    kapat();
    EXPECT_EQ(sonlandirildi, 1);

    // The restart: nobody types the password.
    ac(ayarlar(adres.port));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    EXPECT_TRUE(giris()->hatirla());
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(kOdalar); }, kCap));
    EXPECT_EQ(oyun.kayitli.load(), 2);
    EXPECT_EQ(oyun.reddedilen.load(), 0);
    EXPECT_EQ(kabuk()->Oturum().DMBaglantiIsleri()->Nickim, QStringLiteral("ALI"));
}

TEST_F(OnlineProgramTest, AWrongPasswordShowsTheTextAndKeepsTheNick)
{
    OyunSunucusu oyun;
    oyun.hesapEkle("ALI", "SIFRE1");
    AdresSunuculari adres(tekSunucu(oyun.port()));
    ASSERT_TRUE(adres.hazir());
    ac(ayarlar(adres.port));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    bolgeyeDokun(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak && konak->AktifTab() == TGirisTabi::KayitliGiris; }, kCap));
    konak->KayitliGirisYap(QStringLiteral("ali"), QStringLiteral("yanlis"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oyun.reddedilen.load() == 1 && konak->kayit.contains(QStringLiteral("parolabos")); }, kCap));
    EXPECT_EQ(konak->AktifTab(), TGirisTabi::KayitliGiris);
    EXPECT_EQ(konak->nickEdit, QStringLiteral("ali"));
    EXPECT_TRUE(konak->parolaEdit.isEmpty());
    EXPECT_EQ(katmanMetni(1), S("Girdiğiniz Şifre veya Nick Hatalı!"));
    QList<TNickIni> kayitlar;
    kabuk()->Ayarlar().InidenNickListeOku(kayitlar);
    EXPECT_TRUE(kayitlar.isEmpty());
    // A second try with the right password gets in on the same connection.
    konak->KayitliGirisYap(QStringLiteral("ali"), QStringLiteral("Sifre1"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(kOdalar); }, kCap));
}

TEST_F(OnlineProgramTest, TheNextAddressHostIsUsedWhenTheFirstRefuses)
{
    OyunSunucusu oyun;
    AdresSunuculari adres(tekSunucu(oyun.port()), false);
    ASSERT_TRUE(adres.hazir());
    ac(ayarlar(adres.port));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    EXPECT_TRUE(konak->kayit.contains(S("mesaj:Ana Bilgisayara Bağlanılıyor...2|0")));
    EXPECT_EQ(adres.ikinci->acceptedCount(), 1u);
    EXPECT_EQ(adres.ucuncu->acceptedCount(), 0u);
}

TEST_F(OnlineProgramTest, AllAddressHostsRefusingOffersTheWayBack)
{
    const uint16_t port = fake::unusedLoopbackPort();
    ac(ayarlar(port));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak && konak->tekrarBaglanButonu; }, kCap));
    EXPECT_EQ(konak->MesajTabiMetni(), S("Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin..."));
    EXPECT_TRUE(konak->geri);
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 1);
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("online_failed.png")));
    // The reconnect button tries again (and fails again the same way).
    konak->kayit.clear();
    kabuk()->Navigasyon().TekrarBaglan();
    EXPECT_FALSE(konak->geri);
    const QString basarisiz = S("mesaj:Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin...|1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak->kayit.contains(basarisiz); }, kCap));
    EXPECT_TRUE(konak->kayit.contains(S("mesaj:Ana Bilgisayara Bağlanılıyor...3|0")));
}

TEST_F(OnlineProgramTest, SilenceOfSeventeenSecondsDropsAndTheReconnectGoesBackOnline)
{
    OyunSunucusu oyun;
    AdresSunuculari adres(tekSunucu(oyun.port()));
    ASSERT_TRUE(adres.hazir());
    auto saat = std::make_shared<std::atomic<int64_t>>(1000000);
    TOturumAyarlari a = ayarlar(adres.port);
    a.tasima.saat = [saat] { return saat->load(); };
    ac(std::move(a));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    bolgeyeDokun(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(kOdalar); }, kCap));
    // 16 s of silence change nothing; the 17th drops the connection.
    saat->fetch_add(16000);
    QTest::qWait(100);
    EXPECT_TRUE(odaListesi(kOdalar));
    saat->fetch_add(1001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return konak->AktifTab() == TGirisTabi::Mesaj; }, kCap));
    EXPECT_EQ(konak->MesajTabiMetni(), S("Ana Bilgisayarla Bağlantı Koptu..."));
    EXPECT_TRUE(konak->tekrarBaglanButonu);
    EXPECT_EQ(kabuk()->AmacHangiEkranaGitmek, ekrYok);
    // "Tekrar Bağlan": the address server again and the start screen's online face.
    kabuk()->Navigasyon().TekrarBaglan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
}

TEST_F(OnlineProgramTest, ClosingTheWindowDuringAConnectQuitsCleanly)
{
    // An address host that takes the connection and never answers.
    AdresSunuculari adres(Bytes{});
    ASSERT_TRUE(adres.hazir());
    TOturumAyarlari a = ayarlar(adres.port);
    a.anaOkumaMs = 8000;
    ac(std::move(a));
    onlineOyna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return adres.birinci->acceptedCount() == 1; }, kCap));
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    EXPECT_EQ(sonlandirildi, 1);
    EXPECT_LT(sure.elapsed(), 3000);
}

// Bad answers of the address server: the program ends on a screen that says what happened.
TEST_F(OnlineProgramTest, GarbledAddressAnswersNeverFreezeAScreen)
{
    struct Durum
    {
        const char *ad;
        Bytes cevap;
    };
    Bytes cop;
    for (int i = 0; i < 300; ++i)
        cop.push_back(uint8_t(i * 37));
    const std::vector<Durum> durumlar = {
            {"count beyond the entries", fake::addressReply({fake::AddressEntry{"A", "127.0.0.1", 1, 1, 1, 1}}, 0xEA, 0xEB,
                                                           0xEC, 100000)},
            {"negative count", fake::addressReply({}, 0xEA, 0xEB, 0xEC, -5)},
            {"wrong list markers", fake::addressReply({fake::AddressEntry{"A", "127.0.0.1", 1, 1, 1, 1}}, 0xEA, 0x00, 0x00)},
            {"noise", cop},
            {"a name longer than its field", fake::addressReply({fake::AddressEntry{std::string(255, 'x'), "127.0.0.1", 1, 1, 1, 1}})},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        AdresSunuculari adres(d.cevap);
        ASSERT_TRUE(adres.hazir());
        TOturumAyarlari a = ayarlar(adres.port);
        a.anaOkumaMs = 1000;
        ac(std::move(a));
        onlineOyna();
        // Either the online face (a list was read) or the message tab with its way back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz() || (konak && konak->tekrarBaglanButonu); }, kCap));
        QCoreApplication::processEvents();
        ASSERT_TRUE(form);
        kapat();
    }
}
