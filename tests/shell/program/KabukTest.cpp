// The shell frame on its own: the order of its start-up, the first connect of games without
// offline play, the online-frame teardown and the unique names.

#include "tests/support/KabukOrtami.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/frGirisEkrani.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/OyunIsleriSahtesi.h"
#include "tests/support/SessizOlayOkuyucu.h"
#include "shell/KabukKaynaklari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/WebdenAyar.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/ImageWidget.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A session that counts connect attempts and otherwise does nothing or gives a neutral answer. The
// count goes into an int the test owns, so it can be compared across frames and outlives the
// session the frame holds.
class SayanOturum : public IKabukOturumu
{
public:
    explicit SayanOturum(int &baglanti) : baglanti(baglanti) {}
    void BaglantiBaslangic() override { ++baglanti; }
    void BuServerSecildiBaglan(const QString &, int) override {}
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return nullptr; }
    int &baglanti;
};

// An event sink that shows nothing.
using BosOlayOkuyucu = SessizOlayOkuyucu<IKabukOlayOkuyucu>;
using BosKamera = TBosKamera;

using KabukTest = KabukOrtami;

// Each factory notes its name and looks at the half-built frame, which pins how far construction
// has come at that moment: no dialog module for the event sink, neither dialog module nor keyboard
// frame for the session, both for the camera.
TEST_F(KabukTest, ServicesStartInOrder)
{
    QStringList sira;
    TKabukServisleri s;
    s.olayOkuyucu = [&](TfrOyunAltYapi &k) {
        sira << QStringLiteral("olay");
        EXPECT_EQ(k.MyDialog(), nullptr);
        return std::make_unique<BosOlayOkuyucu>();
    };
    s.oturum = [&](TfrOyunAltYapi &k) {
        sira << QStringLiteral("oturum");
        EXPECT_EQ(k.MyDialog(), nullptr);
        EXPECT_EQ(k.MyKlavyeYokEtFrame(), nullptr);
        // Static because the session keeps a reference to it after this factory has returned; a
        // plain local would leave that reference dangling.
        static int b = 0;
        return std::make_unique<SayanOturum>(b);
    };
    s.kamera = [&](TfrOyunAltYapi &k, bool on) {
        sira << QStringLiteral("kamera");
        EXPECT_TRUE(on);
        EXPECT_NE(k.MyKlavyeYokEtFrame(), nullptr);
        EXPECT_NE(k.MyDialog(), nullptr);
        return std::make_unique<BosKamera>();
    };
    auto *k = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, s, sec);
    // Checked with no turn of the event loop in between, so all three factories must run inside
    // the constructor.
    EXPECT_EQ(sira, (QStringList{QStringLiteral("olay"), QStringLiteral("oturum"), QStringLiteral("kamera")}));
    EXPECT_EQ(form.size(), QSize(800, 480));
    // The factor is the four-digit constant itself: 800 / 480 = 1.66666... would fail this
    // comparison.
    EXPECT_DOUBLE_EQ(k->XCarpanVer(), 1.6666);
    EXPECT_GE(k->KacAyrilmadaReklam(), 1);
    EXPECT_LE(k->KacAyrilmadaReklam(), 4);
    EXPECT_EQ(k->ResimOnbellegi().adet(), OnbellekKaynakAdlari(xx101, QStringLiteral("_960_640")).size());
    EXPECT_FALSE(k->ResimOnbellegi().NickIkonu(135).isNull());
    ASSERT_TRUE(k->frGirisEkrani());
    EXPECT_FALSE(k->frGirisEkrani()->onlineMod());
    // The stored camera direction is read at start.
    delete k;
    k = nullptr;
    TIniFile(SettingsFilePath(xx101, xxMac)).writeInteger(QStringLiteral("KameraYon"), QStringLiteral("Front"), 0);
    // Starts as true, the opposite of what is expected, so the test also fails if the camera
    // factory is never called.
    bool onKamera = true;
    s.kamera = [&](TfrOyunAltYapi &, bool on) {
        onKamera = on;
        return std::make_unique<BosKamera>();
    };
    delete new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, s, sec);
    EXPECT_FALSE(onKamera);
}

TEST_F(KabukTest, AGameWithoutOfflinePlayConnectsAfterTheFirstDelay)
{
    int baglanti = 0;
    TKabukServisleri s;
    s.oturum = [&](TfrOyunAltYapi &) { return std::make_unique<SayanOturum>(baglanti); };
    // Set before the frame is built, since the constructor arms the timer with it. It also holds
    // for the second frame of this test.
    sec.ilkBaglanmaMs = 5;
    auto *k = new TfrOyunAltYapi(&form, xxChat, xxMac, wtHDPI, TExeSDegil, s, sec);
    EXPECT_EQ(k->frGirisEkrani(), nullptr);
    EXPECT_TRUE(k->baglanmayaBaslaTimer().isActive());
    EXPECT_EQ(k->baglanmayaBaslaTimer().interval(), 5);
    // The timer is only armed so far; the connect needs the event loop, which first runs in the
    // wait below.
    EXPECT_EQ(baglanti, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return baglanti == 1; }, 2000));
    // The first delay is used once: the interval goes from 5 to 0 when the timer has fired.
    EXPECT_EQ(k->baglanmayaBaslaTimer().interval(), 0);
    delete k;

    // 101 shows the start screen and does not connect.
    baglanti = 0;
    k = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, s, sec);
    EXPECT_FALSE(k->baglanmayaBaslaTimer().isActive());
    // Four times the 5 ms delay, so a connect wrongly scheduled by the constructor would have been
    // counted by now.
    QTest::qWait(20);
    EXPECT_EQ(baglanti, 0);
    // Leaving online mode by the disconnect path comes back to the offline face.
    k->kopuncaGirisEkraninaOfflineModdaGec = true;
    k->BaglanmayaBasla(0);
    // The cleared flag is the sign that the timer's work has run. The connect count cannot serve
    // for that, as it has to stay 0 on this path.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !k->kopuncaGirisEkraninaOfflineModdaGec; }, 2000));
    EXPECT_EQ(baglanti, 0);
    EXPECT_FALSE(k->frGirisEkrani()->onlineMod());
    delete k;
}

// Tears down a game frame twice, once in normal running and once while the program closes, and
// compares what reaches the game: the event is held back the second time, the packet thread's
// release is not.
TEST_F(KabukTest, FreeingTheOnlineFrameRaisesEventZeroUnlessClosing)
{
    SahteOyunIsleri isler;
    auto *k = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    QList<int> olaylar;
    QList<bool> dispose;
    isler.oyunOlayi = [&](TAltYapiEventTur e, const QString &, const QString &) { olaylar << int(e); };
    isler.paketThreadBirak = [&](bool Thden) { dispose << Thden; };
    k->OyunIsleriniBagla(&isler);
    // Becomes null when the widget is destroyed, which shows that the teardown deletes the frame
    // before it returns and does not leave it for the event loop.
    QPointer<QWidget> frm = new QWidget(k);
    k->setOyunGelistirenFrm(frm, nullptr);
    k->OyunMasasiUcurmaOrtak(true);
    EXPECT_TRUE(frm.isNull());
    EXPECT_EQ(k->oyunGelistirenFrm(), nullptr);
    EXPECT_EQ(olaylar, QList<int>{aeOyunMasasiDegiskeniNullOldu});
    // The teardown's argument is handed on unchanged to the packet thread's release.
    EXPECT_EQ(dispose, QList<bool>{true});
    // While closing no event reaches the game.
    k->setKapatmaProc([] {});
    k->UygulamayiKapat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->programKapaniyor(); }, 2000));
    // The first teardown left no frame, so a new one is needed for the closing case.
    k->setOyunGelistirenFrm(new QWidget(k), nullptr);
    k->OyunMasasiUcurmaOrtak(false);
    EXPECT_EQ(olaylar.size(), 1);
    // The release ran again, so the second teardown did its work and the event count of 1 is not
    // the result of an early return.
    EXPECT_EQ(dispose.size(), 2);
    delete k;
}

TEST_F(KabukTest, UniqueNamesAndPartnerSeats)
{
    auto *k = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    const int a = k->TekilIsimNumaraVer();
    EXPECT_EQ(k->TekilIsimNumaraVer(), a + 1);
    EXPECT_EQ(k->EsiminGercekYerNosunuVer(), 20); // not a player at a table
    // Seat 2 is paired with seat 3. A seat number with no partner, such as 9, gives 0, unlike the
    // 20 given above for the user's own partner.
    EXPECT_EQ(k->EsininGercekYerNosunuVer(2), 3);
    EXPECT_EQ(k->EsininGercekYerNosunuVer(9), 0);
    // A missing resource leaves the picture as it was.
    ui::ImageWidget img;
    EXPECT_FALSE(k->KaynaktanImageyeYukle(QStringLiteral("yok_boyle"), &img, true));
    EXPECT_FALSE(img.hasImage());
    // Icon 0 does not exist. It has to be tried before 135, because afterwards the widget would
    // hold a picture either way.
    k->NickIkonYukle(&img, 0);
    EXPECT_FALSE(img.hasImage());
    k->NickIkonYukle(&img, 135);
    EXPECT_TRUE(img.hasImage());
    delete k;
}

} // namespace
