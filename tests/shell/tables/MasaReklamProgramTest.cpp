// The adverts around the online table in the whole program, offscreen, from the start screen
// against the local service, for a user without a paid membership. Sitting at a table switches
// the top text bar to its table slot and leaving switches it back; every leave is counted, and
// the banner with its close bar comes at the N-th one. This build keeps the banner and the top
// bar of the settings file to the mobile builds (whose start screen does not fit the test's
// window), so the test loads them as a mobile build's settings download would.

#include "tests/shell/tables/MasaProgramOrtami.h"

#include "shell/ReklamBanner.h"
#include "shell/Reklamlar.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasaReklamProgramTest : public MasaProgramTesti
{
protected:
    // DENEME without a paid membership (the leave banner is never shown to a paid member).
    void servisSecenekleri(localsvc::ServiceOptions &o) override { o.roomCapacity = 200; }
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c;
        c.masaYuzeyi = &OnlineMasaYuzeyiOlustur; // the real program's factory
        return c;
    }
    TReklamlar *reklamlar() const { return dynamic_cast<TReklamlar *>(kabuk()->Reklamlar()); }
    TOyunMasasiYuzey *yuzey() const { return dynamic_cast<TOyunMasasiYuzey *>(kabuk()->OyunMasasiYuzey()); }
    bool ustBarGorunur() const { return reklamlar()->UstReklam && reklamlar()->UstReklam->isVisible(); }
    bool bannerGorunur() const { return reklamlar()->ReklamBanner && reklamlar()->ReklamBanner->isVisible(); }
    QString ustBarYazisi() const { return reklamlar()->UstReklamLabel ? reklamlar()->UstReklamLabel->text() : QString(); }

    // Sits at table 1 through the room's table list.
    void otur()
    {
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(1, 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() != nullptr && dmb()->BenimMasaNo == 1; }, kCap));
    }
    // Leaves through the surface's own leave (the table's close button) and waits for the
    // service's answer to close the table.
    void kalk()
    {
        QPointer<TOyunMasasiYuzey> giden(yuzey());
        ASSERT_TRUE(giden);
        giden->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    }
};

TEST_F(MasaReklamProgramTest, TheTableSwitchesTheTopBarAndEveryLeaveCountsTowardsTheBanner)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("MEHMET"), 1200));
        ASSERT_EQ(g.openTable(0, "MEHMET"), 1);
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(dmb()->ParaliCesitNom, 0);
    TReklamlar *r = reklamlar();
    ASSERT_TRUE(r);
    // What a mobile build's settings download does with the service's file: the two slots of
    // the top bar and the banner's load.
    const QString oda = QString::fromUtf8("Bu hafta sonu 101 turnuvası!");
    const QString masa = QString::fromUtf8("Süper kullanıcı olun, reklamsız oynayın");
    r->UstReklamYaziAdresEkle(1, QStringLiteral("https://www.dedo101.example/turnuva"), oda);
    r->UstReklamYaziAdresEkle(2, QStringLiteral("https://www.dedo101.example/super"), masa);
    r->ReklamBannerBaslangicAyarla(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->WebdenAyar.reklamvar && masalar()->GetMasaSayisi() == 1; }, kCap));
    ASSERT_TRUE(ustBarGorunur());
    EXPECT_EQ(ustBarYazisi(), oda);

    // The program chose 1 to 4 leaves before the first banner; the test takes 2 to see one
    // leave counted without a banner and the next one with it.
    r->masadanAyrilmaSay = 0;
    r->KacAyrilmadaReklam = 2;
    r->ReklamGosterGosterme(false, false);

    // First visit: the table's slot while seated, the room's once the table is gone; the leave
    // is counted and nothing shows yet.
    otur();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ustBarGorunur());
    EXPECT_EQ(ustBarYazisi(), masa);
    ekran("online_table_top_advert.png");
    kalk();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ustBarGorunur());
    EXPECT_EQ(ustBarYazisi(), oda);
    EXPECT_EQ(r->masadanAyrilmaSay, 1);
    EXPECT_FALSE(bannerGorunur());
    EXPECT_FALSE(r->KapatmaCubuguGorunur());

    // The user closes the table's slot: the bar hides at the table and comes back in the room.
    otur();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ustBarGorunur());
    QTest::mouseClick(r->UstReklamButon, Qt::LeftButton);
    EXPECT_FALSE(ustBarGorunur());
    EXPECT_FALSE(r->UstReklamGorunur[2]);
    // Second leave: the banner with its close bar, the count starts again, every seventh next.
    kalk();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ustBarGorunur());
    EXPECT_EQ(ustBarYazisi(), oda);
    EXPECT_EQ(r->masadanAyrilmaSay, 0);
    EXPECT_EQ(r->KacAyrilmadaReklam, 7);
    EXPECT_TRUE(bannerGorunur());
    EXPECT_TRUE(r->KapatmaCubuguGorunur());
    QCoreApplication::processEvents();
    ekran("online_table_leave_banner.png");

    // A third visit keeps the closed table slot hidden; the leave counts while the close bar is
    // away only.
    QTest::mouseClick(r->ReklamKapatButonu, Qt::LeftButton);
    EXPECT_FALSE(bannerGorunur());
    otur();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ustBarGorunur());
    kalk();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ustBarGorunur());
    EXPECT_EQ(ustBarYazisi(), oda);
    EXPECT_EQ(r->masadanAyrilmaSay, 1);
}

} // namespace
