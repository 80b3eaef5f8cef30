// The real program's offline factory: "Tek Kişi Oyna" on the start screen opens the offline
// table (the human against three computer seats); leaving it and closing go the shell's way.

#include "LoopbackHttpServer.h"

#include "okey/table/TfrOffline.h"
#include "protocol/IniFile.h"
#include "protocol/ServiceConfig.h"
#include "shell/GirisEkrani.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/ButtonRect.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Clicks the start screen's first button in a shown main form, checks the offline table that
// appears, leaves it, opens another and closes the window while that game runs. The session and
// navigation handed to the form do nothing, except that the session counts connection attempts in
// an int owned by the test. Deletion is observed through QPointers, which turn null when the form
// or table is destroyed. Settings come from a loopback server, so its address must be registered
// before the form is built.
class SessizOturum : public IKabukOturumu
{
public:
    explicit SessizOturum(int &baglanti) : baglanti(baglanti) {}
    void BaglantiBaslangic() override { ++baglanti; }
    void BuServerSecildiBaglan(const QString &, int) override { ++baglanti; }
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    void SetMasayaMesajProc(TMasayaMesajProc) override {}
    void SetMasayaOturdumProc(TMasayaOturdumProc) override {}
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    // Refers to the test's own counter, so the total can still be read after the session object is
    // gone; that int has to outlive the session.
    int &baglanti;
};

class SessizNavigasyon : public IKabukNavigasyon
{
public:
    void MesajTabindaGoster(const QString &, bool) override {}
    void AmaclananEkranaGit(TGidilecekEkran) override {}
    void StartScreenProceed(TGidilecekEkran) override {}
    void NasilOynanirGoster() override {}
};

} // namespace

TEST(OfflineWiringTest, SinglePlayerOpensTheOfflineTableAndTheApplicationClosesInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetUserDocumentsFolder(dir.path());
    ServiceConfig::clearSettingsEntries();
    LoopbackHttpServer http;
    ASSERT_TRUE(http.baslat());
    http.setGovde(QString::fromLatin1(kRemoteSettingsPath), "OSD xxMac xx101 1\n");
    ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                    http.adres(QString::fromLatin1(kRemoteSettingsPath)));

    int baglanti = 0, sonlandirildi = 0;
    TfrmOyunAyarlari a;
    // The lambda captures the counter by reference, which is why the counters are declared before
    // the form that receives these factories.
    a.servisler.oturum = [&](TfrOyunAltYapi &) { return std::make_unique<SessizOturum>(baglanti); };
    a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<SessizNavigasyon>(); };
    a.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur; // the real program's factory
    a.uygulamayiSonlandir = [&] { ++sonlandirildi; };
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->SutunButonu(0)->GetMyText(), QStringLiteral("Tek Kişi Oyna"));

    // Clicks whichever widget childAt finds at the button's centre, not the button directly, so
    // something lying over the button would receive the click. A failed ASSERT_TRUE leaves only
    // this lambda; the caller's own check on the table then ends the test.
    auto dokun = [&](int indis) {
        TMyButtonRect *b = g->SutunButonu(indis);
        const QPoint p = b->mapTo(form.data(), b->rect().center());
        QWidget *w = form->childAt(p);
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
    };

    dokun(0);
    QPointer<QWidget> masa = form->frOffline();
    ASSERT_TRUE(masa);
    // The form hands the table out as a plain widget; the cast proves that the factory built a
    // real TfrOffline and gives access to its nicks.
    auto *offline = dynamic_cast<TfrOffline *>(masa.data());
    ASSERT_TRUE(offline);
    EXPECT_TRUE(masa->isVisible());
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(offline->nickler[1], QStringLiteral("Bilgisayar1"));
    // The facade's events reach the table without harm.
    form->ForwardFacadeEvent(TAltYapiEventTur{}, QString(), QString());

    // Leaving the game brings the start screen back.
    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    // The wait keeps the event loop running for up to 3 seconds, so a table deleted later from the
    // loop still counts as gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return masa.isNull(); }, 3000));
    EXPECT_EQ(form->frOffline(), nullptr);
    EXPECT_TRUE(g->isVisible());

    // Play again; closing the window with the game running goes through the orderly path,
    // which frees the table and the form.
    dokun(0);
    // The pointer went null with the first table, so it must be set again to follow the second
    // one.
    masa = form->frOffline();
    ASSERT_TRUE(masa);
    QTest::qWait(50); // let the game's first timers run
    form->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 3000));
    EXPECT_TRUE(masa.isNull());
    // Exactly one call: 0 would mean the close never reached the callback, 2 that it ended the
    // application twice.
    EXPECT_EQ(sonlandirildi, 1);
    // Neither of the session's two connecting methods ran during the whole offline round trip.
    EXPECT_EQ(baglanti, 0);

    delete form.data();
    // Settings entries are not tied to this test's locals, so they are cleared for whatever test
    // runs next in the process.
    ServiceConfig::clearSettingsEntries();
    SetUserDocumentsFolder(QString());
}
