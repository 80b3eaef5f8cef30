// The remote settings file: the parser, its application and the download against a loopback
// HTTP server.

#include "tests/support/LoopbackHttpServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/frDigerUygulamalar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frOyunAltYapi.h"
#include "shell/WebdenAyar.h"
#include "shell/WebdenAyarIndirici.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The client that most parser cases speak for: game xx101 on xxMac, build kind TExeSDegil, version
// text "1.0". The selectors in each line are matched against these values, so "OSD xxWindows xx101
// 1" misses on the platform alone. Changing a value here changes what many rows of the table below
// must expect.
TWebdenAyarBaglami masaustu() { return TWebdenAyarBaglami{xx101, xxMac, TExeSDegil, QStringLiteral("1.0")}; }

// Takes raw bytes rather than a QString, so the code page decoding is part of what each case
// checks. The result is only returned; nothing reaches a settings record until a test passes it to
// ApplyRemoteSettings.
TWebdenAyarSonucu coz(const QByteArray &metin, TWebdenAyarBaglami b = masaustu())
{
    return ParseRemoteSettingsBytes(metin, b);
}

// One row of the keyword table. The check is a predicate because each keyword sets a different
// field of the result, and some rows look at two fields at once. metin may hold several lines, as
// the YU and line end rows do.
struct Satir
{
    const char *ad;
    const char *metin;
    // What the line must set (checked by the predicate).
    std::function<bool(const TWebdenAyarSonucu &)> beklenen;
};

TEST(WebdenAyarParser, EachKeywordWithTooFewExactAndTooManyFields)
{
    // An unset optional is not equal to true, so this holds only when the line was accepted and
    // its flag read as on.
    const auto osdAcik = [](const TWebdenAyarSonucu &r) { return r.odaSunucuDegistirebilir == true; };
    // Holds for unset as well as for false: a skipped line and a flag read as off both leave the
    // right off, and the OSD rows do not tell the two apart.
    const auto osdYok = [](const TWebdenAyarSonucu &r) { return !r.odaSunucuDegistirebilir.value_or(false); };
    // In the other rows "!r.X" means that the field was never set, while "== false" means that a
    // line set it to off. KAY shows both: with three fields the line is skipped and the value
    // stays unset, but "KAY xxMac xx101 1 2" has "1 2" as its flag, which is not "1", so the value
    // is set to false.
    const Satir satirlar[] = {
        // OSD: n = 4. Too few fields: skipped. Too many: the flag takes the rest and is not "1".
        {"OSD n-1", "OSD xxMac xx101", osdYok},
        {"OSD n", "OSD xxMac xx101 1", osdAcik},
        {"OSD n+1", "OSD xxMac xx101 1 fazla", osdYok},
        {"OSD other platform", "OSD xxWindows xx101 1", osdYok},
        {"OSD other game", "OSD xxMac xxTavla 1", osdYok},
        {"OSD mixed-case selectors", "OSD xxmAC XX101 1", osdAcik},
        {"OSD every platform and game", "OSD xxHepsi xxTumOyunlar 1", osdAcik},
        {"OSD no game", "OSD xxHepsi xxHicbirOyun 1", osdYok},
        {"OSD keyword case", "osd xxMac xx101 1", osdYok},
        {"OSD not at the start", " OSD xxMac xx101 1", osdYok},
        {"OSD flag 0", "OSD xxMac xx101 0", osdYok},
        // KAY, FACEDIS: n = 4.
        {"KAY n-1", "KAY xxMac xx101", [](const auto &r) { return !r.KayanYaziOlsun; }},
        {"KAY n", "KAY xxMac xx101 1", [](const auto &r) { return r.KayanYaziOlsun == true; }},
        {"KAY n+1", "KAY xxMac xx101 1 2", [](const auto &r) { return r.KayanYaziOlsun == false; }},
        {"FACEDIS n", "FACEDIS xxHepsi xx101 1",
         [](const auto &r) { return r.faceUyeligiUygulamaDisindaAc == true; }},
        {"FACEDIS n-1", "FACEDIS xxHepsi xx101", [](const auto &r) { return !r.faceUyeligiUygulamaDisindaAc; }},
        // BVY: n = 5, the message takes the rest of the line, double spaces kept.
        {"BVY n-1", "BVY xxHepsi xxTumOyunlar 1", [](const auto &r) { return r.mesajlar.isEmpty(); }},
        {"BVY n", "BVY xxHepsi xxTumOyunlar 1 Merhaba", [](const auto &r) {
             return r.mesajlar == QStringList{QStringLiteral("Merhaba")};
         }},
        {"BVY n+1 keeps double spaces", "BVY xxHepsi xxTumOyunlar 1 Yeni  s\xfcr\xfcm <b>geldi</b>",
         [](const auto &r) { return r.mesajlar == QStringList{QStringLiteral("Yeni  sürüm <b>geldi</b>")}; }},
        {"BVY flag off", "BVY xxHepsi xxTumOyunlar 0 Merhaba", [](const auto &r) { return r.mesajlar.isEmpty(); }},
        // GR: mobile only.
        {"GR on the desktop", "GR xxHepsi xx101 birim", [](const auto &r) { return !r.reklamYukle; }},
        // DU: n = 5.
        {"DU n-1", "DU xxHepsi xxTavla https://a.example/t", [](const auto &r) {
             // The line splits into four pieces, DU, platform, game and address, one short of
             // five. The missing label drops the line, though its address would be acceptable.
             return r.DigerUygulamalar.isEmpty();
         }},
        {"DU n", "DU xxHepsi xxTavla https://a.example/t Tavla oyna", [](const auto &r) {
             // The fourth field is the address and the rest of the line, "Tavla oyna", becomes the
             // label in one piece. The store address must stay unset, since the line names another
             // game.
             return r.DigerUygulamalar.size() == 1 && r.DigerUygulamalar[0].Adi == QStringLiteral("xxTavla")
                 && r.DigerUygulamalar[0].Yazi == QStringLiteral("Tavla oyna") && !r.StoreAdresim;
         }},
        {"DU for every game is this client's store", "DU xxHepsi xxTumOyunlar https://s.example/101 Biz",
         [](const auto &r) {
             // The wildcard game sends the address to StoreAdresim instead of the list, so the
             // client does not offer itself among the other apps.
             return r.DigerUygulamalar.isEmpty() && r.StoreAdresim == QStringLiteral("https://s.example/101");
         }},
        {"DU file address refused", "DU xxHepsi xxTavla file:///etc/passwd Tavla", [](const auto &r) {
             // The counter shows that the line was dropped for its address; an empty list alone
             // would look the same after a line with too few fields.
             return r.DigerUygulamalar.isEmpty() && r.reddedilenAdresler == 1;
         }},
        {"DU javascript address refused", "DU xxHepsi xxTumOyunlar javascript:alert(1) x", [](const auto &r) {
             // The address check covers the store address too, not just the entries of the list.
             return !r.StoreAdresim && r.reddedilenAdresler == 1;
         }},
        // YU: the game must not be this one; the first wins.
        {"YU this game", "YU xxHepsi xx101 https://a.example/y Yeni", [](const auto &r) { return !r.YeniUygulama; }},
        {"YU two lines", "YU xxHepsi xxBatak https://a.example/b Batak\nYU xxHepsi xxKing https://a.example/k King",
         [](const auto &r) { return r.YeniUygulama && r.YeniUygulama->Adi == QStringLiteral("xxBatak"); }},
        {"YU unsafe name", "YU xxHepsi xx/../x https://a.example/b B", [](const auto &r) { return !r.YeniUygulama; }},
        // USREK: n = 6; desktop plain build shows no top text bar.
        {"USREK n on the desktop", "USREK xxHepsi xx101 1 https://a.example/u Metin",
         [](const auto &r) { return r.ustReklamlar.isEmpty() && r.tamam; }},
        {"USREK n-1", "USREK xxHepsi xx101 1 https://a.example/u", [](const auto &r) { return r.tamam; }},
        // BELES: on does not apply to the Mac plain build; off does.
        {"BELES on", "BELES xxHepsi xx101 1", [](const auto &r) { return !r.Beles; }},
        {"BELES off", "BELES xxHepsi xx101 0", [](const auto &r) { return r.Beles == false; }},
        // OnayBekliyor: iOS only.
        {"OnayBekliyor desktop", "OnayBekliyor xx101 1.0 1", [](const auto &r) { return !r.UygulamaOnaybekliyor; }},
        // CR LF and CR line ends: no leftover carriage return turns a flag off.
        {"CR LF", "OSD xxMac xx101 1\r\nKAY xxMac xx101 1\r\n",
         [](const auto &r) { return r.odaSunucuDegistirebilir == true && r.KayanYaziOlsun == true; }},
        {"CR only", "OSD xxMac xx101 1\rKAY xxMac xx101 1",
         [](const auto &r) { return r.odaSunucuDegistirebilir == true && r.KayanYaziOlsun == true; }},
        {"unknown keyword", "XYZ xxMac xx101 1", [](const auto &r) { return r.tamam && r.listelerYenilendi; }},
    };
    for (const Satir &s : satirlar) {
        // Each row gets a fresh result, so the order of the rows does not matter and nothing
        // carries over from one to the next.
        const TWebdenAyarSonucu r = coz(QByteArray(s.metin));
        EXPECT_TRUE(s.beklenen(r)) << s.ad;
    }
}

// The same keywords under other clients: GR, top text adverts, OnayBekliyor and BELES on, which
// the desktop rows above see ignored, take effect once the platform or the build kind fits.
TEST(WebdenAyarParser, OtherPlatformsAndBuildKinds)
{
    TWebdenAyarBaglami android{xx101, xxAndroid, TExeSDegil, QStringLiteral("1.0")};
    TWebdenAyarSonucu r = coz("GR xxAndroid xx101 birim-1\nUSREK xxHepsi xxTumOyunlar 2 https://u.example Ust", android);
    EXPECT_TRUE(r.reklamYukle);
    EXPECT_EQ(r.reklamBirimId, QStringLiteral("birim-1"));
    ASSERT_EQ(r.ustReklamlar.size(), 1);
    EXPECT_EQ(r.ustReklamlar[0].slot, 2);
    TWebdenAyarBaglami ios{xx101, xxIOS, TExeSDegil, QStringLiteral("2.5")};
    // The second field is compared with the client's version text: "2.5" matches and sets the
    // flag, while "2.4" in the next case leaves it unset. The game selector matches in either
    // case, as XX101 shows.
    EXPECT_EQ(coz("OnayBekliyor XX101 2.5 1", ios).UygulamaOnaybekliyor, true);
    EXPECT_FALSE(coz("OnayBekliyor xx101 2.4 1", ios).UygulamaOnaybekliyor.has_value());
    // Only the build kind differs from masaustu(), which ties the change in the BELES result to it
    // and not to the platform.
    TWebdenAyarBaglami magaza{xx101, xxMac, TExeSGercekMacStore, QStringLiteral("1.0")};
    EXPECT_EQ(coz("BELES xxMac xx101 1", magaza).Beles, true);
}

TEST(WebdenAyarParser, ABadTopAdvertSlotEndsTheParse)
{
    // The slot "bir" in the third line is not a number. Lines are taken in order, so the OSD and
    // DU lines before it keep their effect and the KAY line after it is never read.
    const QByteArray metin = "OSD xxMac xx101 1\n"
                             "DU xxHepsi xxTavla https://a.example/t Tavla\n"
                             "USREK xxHepsi xx101 bir https://a.example/u Metin\n"
                             "KAY xxMac xx101 1\n";
    const TWebdenAyarSonucu r = coz(metin);
    EXPECT_FALSE(r.tamam);
    EXPECT_EQ(r.odaSunucuDegistirebilir, true);
    EXPECT_EQ(r.DigerUygulamalar.size(), 1);
    EXPECT_FALSE(r.KayanYaziOlsun.has_value());
    TWebdenAyar ayar;
    // Two different dates show which one the record ends up with. A parse that broke off still
    // hands over the values it read, but the record keeps 1 January and ayarlarAlindi stays false,
    // so it does not count as a completed fetch.
    InitRemoteSettingsRecord(ayar, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    ApplyRemoteSettings(ayar, r, QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    EXPECT_TRUE(ayar.odaSunucuDegistirebilir);
    EXPECT_EQ(ayar.DigerUygulamalarList.size(), 1);
    EXPECT_FALSE(ayar.ayarlarAlindi);
    EXPECT_EQ(ayar.zaman, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
}

TEST(WebdenAyarParser, ASecondParseReplacesTheOtherAppsList)
{
    TWebdenAyar ayar;
    InitRemoteSettingsRecord(ayar, QDateTime::currentDateTime());
    const QDateTime t = QDateTime::currentDateTime();
    ApplyRemoteSettings(ayar,
                        coz("DU xxHepsi xxTavla https://a.example/t Tavla\nDU xxHepsi xxBatak https://a.example/b B\n"
                            "YU xxHepsi xxKing https://a.example/k King"),
                        t);
    ASSERT_EQ(ayar.DigerUygulamalarList.size(), 2);
    ASSERT_TRUE(ayar.YeniUygulama);
    // The second file has one DU line and no YU line. The list is replaced rather than extended,
    // giving one entry and not three, and the earlier new app announcement is cleared.
    ApplyRemoteSettings(ayar, coz("DU xxHepsi xxDama https://a.example/d Dama\n"), t);
    ASSERT_EQ(ayar.DigerUygulamalarList.size(), 1);
    EXPECT_EQ(ayar.DigerUygulamalarList[0].Adi, QStringLiteral("xxDama"));
    EXPECT_FALSE(ayar.YeniUygulama);
    // A file with no lines changes nothing.
    ApplyRemoteSettings(ayar, coz(""), t);
    EXPECT_EQ(ayar.DigerUygulamalarList.size(), 1);
}

TEST(WebdenAyarParser, BytesAreTheTurkishCodePage)
{
    // These six bytes are the places where Windows-1254 differs from Latin-1. Decoding as Latin-1
    // would still give six letters, but the wrong ones, so other Turkish letters such as ü would
    // not reveal the mistake.
    const QByteArray metin = "BVY xxHepsi xxTumOyunlar 1 \xde\xfe\xdd\xfd\xd0\xf0";
    const TWebdenAyarSonucu r = coz(metin);
    ASSERT_EQ(r.mesajlar.size(), 1);
    EXPECT_EQ(r.mesajlar[0], QStringLiteral("ŞşİıĞğ"));
}

TEST(WebdenAyarParser, OnlyWebAddressesAreOpenable)
{
    EXPECT_TRUE(IsOpenableWebAddress(QStringLiteral("https://a.example/x?y=1")));
    EXPECT_TRUE(IsOpenableWebAddress(QStringLiteral("HTTP://a.example")));
    for (const char *a : {"file:///etc/passwd", "ftp://a.example", "javascript:alert(1)", "a.example/x", "http://",
                          "mailto:a@b.c", "smb://h/s"})
        EXPECT_FALSE(IsOpenableWebAddress(QLatin1String(a))) << a;
}

// ---------------------------------------------------------------- downloads

TEST(WebdenAyarIndirme, AFileAddressIsRefused)
{
    TWebdenAyarIndirici ind;
    bool cagrildi = false;
    // Starts with a value so that the empty result checked at the end can only have come from the
    // callback.
    std::optional<QByteArray> sonuc = QByteArray("x");
    // Baslat returns true even for an address it will not fetch; the refusal arrives through the
    // callback like other failures, which is why the test has to wait for it.
    ASSERT_TRUE(ind.Baslat(QStringLiteral("file:///etc/passwd"), [&](std::optional<QByteArray> g) {
        cagrildi = true;
        sonuc = std::move(g);
    }));
    QTRY_VERIFY_WITH_TIMEOUT(cagrildi, 5000);
    EXPECT_FALSE(sonuc.has_value());
}

TEST(WebdenAyarIndirme, BodySizeIsCappedAndErrorsGiveNothing)
{
    LoopbackHttpServer sunucu;
    ASSERT_TRUE(sunucu.baslat());
    sunucu.setGovde(QStringLiteral("/buyuk"), QByteArray(4096, 'a'));
    sunucu.setGovde(QStringLiteral("/iyi"), QByteArray("OSD xxMac xx101 1\n"));
    TWebdenAyarIndirici ind;
    // The cap is lowered to 1024 bytes, so the 4096 byte body is well past it and the short
    // settings line well within it.
    ind.setEnBuyukGovde(1024);
    // One downloader serves the three fetches in turn. The callback writes to locals of this
    // lambda by reference, so the lambda waits for it before returning; the wait also lets one
    // fetch end before the next begins.
    auto indir = [&](const QString &yol) {
        bool bitti = false;
        std::optional<QByteArray> sonuc;
        EXPECT_TRUE(ind.Baslat(sunucu.adres(yol), [&](std::optional<QByteArray> g) {
            bitti = true;
            sonuc = std::move(g);
        }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bitti; }, 5000));
        return sonuc;
    };
    // Going over the cap gives no body at all, not the first 1024 bytes, so a cut-off settings
    // file never reaches the parser.
    EXPECT_FALSE(indir(QStringLiteral("/buyuk")).has_value());
    EXPECT_FALSE(indir(QStringLiteral("/yok")).has_value()); // 404
    // Fetched last on purpose: it shows that a refused body and a 404 leave the downloader fit for
    // another fetch.
    const auto iyi = indir(QStringLiteral("/iyi"));
    ASSERT_TRUE(iyi.has_value());
    EXPECT_EQ(*iyi, QByteArray("OSD xxMac xx101 1\n"));
    EXPECT_TRUE(sunucu.istekler().last().startsWith(QStringLiteral("GET /iyi")));
}

TEST(WebdenAyarIndirme, AStalledServerIsAbortedWithoutCallback)
{
    LoopbackHttpServer sunucu;
    ASSERT_TRUE(sunucu.baslat());
    sunucu.setSessiz(true);
    auto ind = std::make_unique<TWebdenAyarIndirici>();
    bool cagrildi = false;
    ASSERT_TRUE(ind->Baslat(sunucu.adres(QStringLiteral("/x")), [&](std::optional<QByteArray>) { cagrildi = true; }));
    // Waits until the server has the connection, so that the downloader is destroyed with a
    // request in flight and not before it connected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.baglantiSayisi() == 1; }, 5000));
    ind.reset(); // the shell's teardown: no wait, no callback, no leak
    // Runs the event loop once, giving a callback that was queued during the destruction its
    // chance to show up.
    QTest::qWait(0);
    EXPECT_FALSE(cagrildi);
}

// The documents folder and the service settings are shared by the whole process. Each test
// therefore gets its own temporary folder and cleared entries, and both are put back afterwards so
// that later tests do not inherit them. Tests delete their shell in the body, before the folder is
// reset.
class KabukIndirmeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
    }
    void TearDown() override
    {
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    QTemporaryDir dir;
};

TEST_F(KabukIndirmeTest, ADownloadThatFailsAtStartIsRetriedOnTheNextRoomEntry)
{
    LoopbackHttpServer sunucu;
    ASSERT_TRUE(sunucu.baslat());
    // The server is started once just to obtain a port, then stopped. The same port is used again
    // for the restart below, because the shell keeps the address it was given.
    const quint16 port = sunucu.port();
    sunucu.durdur(); // the web site is down at start
    ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                    QStringLiteral("http://127.0.0.1:%1/zqmobil/mobilzqayarlar.htm").arg(port));
    QDateTime simdi(QDate(2024, 5, 1), QTime(10, 0));
    TKabukSecenekleri sec;
    // The clock captures simdi by reference, so moving simdi forward in the test moves the shell's
    // time without waiting.
    sec.saat = [&simdi] { return simdi; };
    sec.onbellekIsParcacigi = 1;
    sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    QWidget form;
    auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    // Building the shell starts the download itself. Its outcome is delivered through the event
    // loop, so a spy attached after the constructor still sees it. The first argument of the
    // signal tells whether the settings were taken.
    QSignalSpy uygulandi(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi);
    ASSERT_TRUE(uygulandi.wait(8000));
    EXPECT_FALSE(uygulandi.last().at(0).toBool());
    EXPECT_FALSE(kabuk->WebdenAyar.ayarlarAlindi);
    ASSERT_TRUE(kabuk->frGirisEkrani());
    // The form is never shown, so isVisible() would be false in either state. isVisibleTo asks
    // whether the part would show if the login screen did, which makes the check after the good
    // download meaningful.
    EXPECT_FALSE(kabuk->frGirisEkrani()->LyDigerUygulamalar()->isVisibleTo(kabuk->frGirisEkrani()));

    ASSERT_TRUE(sunucu.baslat(port));
    sunucu.setGovde(QString::fromLatin1(kRemoteSettingsPath),
                    "DU xxHepsi xxTavla https://a.example/t Tavla\r\nOSD xxMac xx101 1\r\n");
    // One minute is far inside the half day for which a good download is kept. The room entry
    // fetches again because the first attempt failed, not because the settings have aged.
    simdi = simdi.addSecs(60);
    kabuk->OdayaGirildiWebdenAyarKontrol();
    ASSERT_TRUE(kabuk->WebdenAyarIndiriliyor());
    ASSERT_TRUE(uygulandi.wait(8000));
    EXPECT_TRUE(uygulandi.last().at(0).toBool());
    EXPECT_TRUE(kabuk->WebdenAyar.ayarlarAlindi);
    EXPECT_TRUE(kabuk->WebdenAyar.odaSunucuDegistirebilir);
    EXPECT_EQ(kabuk->WebdenAyar.zaman, simdi);
    EXPECT_EQ(kabuk->GetDigerUygulamalarAdet(), 1);
    EXPECT_TRUE(kabuk->frGirisEkrani()->LyDigerUygulamalar()->isVisibleTo(kabuk->frGirisEkrani()));
    // The first attempt met a closed port and left no request here, so exactly one is recorded.
    EXPECT_EQ(sunucu.istekler().size(), 1);

    // A fresh download is not repeated within half a day; after it, it is.
    simdi = simdi.addSecs(11 * 3600);
    kabuk->OdayaGirildiWebdenAyarKontrol();
    EXPECT_FALSE(kabuk->WebdenAyarIndiriliyor());
    // The last good download is now 11 + 2 = 13 hours old, past the half day; at 11 hours the room
    // entry started nothing.
    simdi = simdi.addSecs(2 * 3600);
    kabuk->OdayaGirildiWebdenAyarKontrol();
    EXPECT_TRUE(kabuk->WebdenAyarIndiriliyor());
    delete kabuk; // teardown with a download running
}


// A file that carries a service message and announces a new app raises both: the announcement
// on layer 1, the message above it on a layer of its own, so neither takes the other's place.
TEST_F(KabukIndirmeTest, AServiceMessageAndANewAppAnnouncementOfOneFileAreBothShown)
{
    LoopbackHttpServer sunucu;
    ASSERT_TRUE(sunucu.baslat());
    sunucu.setGovde(QString::fromLatin1(kRemoteSettingsPath),
                    "BVY xxHepsi xxTumOyunlar 1 Bu gece bakim var\r\n"
                    "YU xxHepsi xxBatak https://a.example/b Batak\r\n");
    // Must be set before the shell is built, as the constructor starts the download from this
    // address.
    ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                    sunucu.adres(QString::fromLatin1(kRemoteSettingsPath)));
    TKabukSecenekleri sec;
    sec.onbellekIsParcacigi = 1;
    sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    TKabukServisleri servisler;
    // Only the advert service is taken from the real set; the others keep their default values.
    servisler.reklamlar = GercekKabukServisleri().reklamlar; // the program's own announcement
    QWidget form;
    form.resize(800, 480);
    auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, servisler, sec);
    QSignalSpy uygulandi(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi);
    ASSERT_TRUE(uygulandi.wait(8000));
    ASSERT_TRUE(uygulandi.last().at(0).toBool());
    ASSERT_TRUE(kabuk->WebdenAyar.YeniUygulama);

    TDmMyDialog *d = kabuk->MyDialog();
    ASSERT_TRUE(d);
    QStringList gorunen; // what each layer holds, for the failure message
    const TfrMyShowMsgDialog *mesaj = nullptr;
    const TfrMyFrameDialog *duyuru = nullptr;
    // Layers are numbered from 1. The test searches them instead of expecting fixed numbers, and
    // skips a layer that has no frame or a hidden one.
    for (int k = 1; k <= TDmMyDialog::kKatmanSayisi; ++k) {
        TMyDialogFrame *f = d->GetFrame(k, false);
        if (!f || !f->isVisibleTo(&form))
            continue;
        gorunen << QStringLiteral("%1:%2").arg(k).arg(QString::fromLatin1(f->metaObject()->className()));
        if (auto *m = qobject_cast<TfrMyShowMsgDialog *>(f))
            mesaj = m;
        // The announcement sits inside a general frame dialog, so the outer type alone would
        // accept other content as well; the inner frame decides.
        if (auto *c = qobject_cast<TfrMyFrameDialog *>(f); c && qobject_cast<TfrDigerUygulamalar *>(c->frame()))
            duyuru = c;
    }
    ASSERT_TRUE(mesaj) << gorunen.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(mesaj->LMesaj->text(), QStringLiteral("Bu gece bakim var"));
    ASSERT_TRUE(duyuru) << gorunen.join(QLatin1Char(' ')).toStdString();
    // The message lies above the announcement: it is read first.
    ASSERT_EQ(mesaj->parentWidget(), duyuru->parentWidget());
    // Qt keeps sibling widgets in stacking order in children(), with later ones on top, so the
    // higher index means lying above. This holds only between children of one parent, hence the
    // check before it.
    const QObjectList &sira = mesaj->parentWidget()->children();
    EXPECT_GT(sira.indexOf(mesaj), sira.indexOf(duyuru)) << gorunen.join(QLatin1Char(' ')).toStdString();
    // The shell goes before the form, which is a local of this test and still has to be alive
    // while the shell is taken down.
    delete kabuk;
}

} // namespace
