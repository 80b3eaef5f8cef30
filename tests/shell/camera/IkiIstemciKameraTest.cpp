// Two real clients' table cameras, offscreen: two main forms of the real program in one process,
// DENEME and AYSE, each with its own shell, camera manager and synthetic camera source, at one
// table of the local service. Both open their cameras to the table and each watches the other's
// tile (and a member the service plays, whose camera is generated frames); the service relays
// the frames from client to client and acknowledges each to its sender. Frames stop when nobody
// watches and resume when someone does, a watcher cancels, an unanswered frame holds the next
// ones back, and no seat changes while a camera conversation is on.

#include "tests/shell/camera/MasaKameraOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"

#include "camera/KameraResmi.h"
#include "camera/KamerasiniGoster.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/UiTexts.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "tools/local_service/CameraRelay.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kDeneme = QStringLiteral("DENEME");
const QString kAyse = QStringLiteral("AYSE");
const QString kMehmet = QStringLiteral("MEHMET");

class IkiIstemciKameraTest : public MasaKameraProgramTesti
{
protected:
    // The current client's camera part.
    TMasaKameralari *kameralar() const
    {
        return yuzey() ? dynamic_cast<TMasaKameralari *>(yuzey()->kameralar()) : nullptr;
    }
    // The current client's tile of a nick (null while none shows him).
    TKamerasiniGoster *karo(const QString &nick) const
    {
        return kameralar() ? kameralar()->FindCameraTileByNick(nick) : nullptr;
    }

    int kareler(const QString &kimden) { return kayittan([&](const KameraKaydi &k) { return k.framesFrom(kimden); }); }
    int izleyenSayisi(const QString &kimin)
    {
        return servis([&](localsvc::CameraRelay &c) { return int(c.tableWatchersOf(kimin).size()); });
    }

    // Both in the room; DENEME opens a table and AYSE sits at its seat 1; both open the table
    // chat (the camera areas are in it) and see each other's tile.
    void ikisiMasada()
    {
        servisBaslat();
        kaydet();
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        ikinciIstemci();
        ASSERT_FALSE(HasFatalFailure());
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(yuzey());
        masa = dmb()->BenimMasaNo;
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
            ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, 1));
            ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kDeneme) != nullptr; }, kCap));
            yuzey()->OpenTableChat();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kAyse) != nullptr; }, kCap));
        yuzey()->OpenTableChat();
    }
    // The current client opens his camera to the table with the own frame's button.
    void kamerasiniAcar()
    {
        kameralar()->MyBrMasadakilere()->activate();
        ASSERT_TRUE(kameralar()->MasadakilereAcik());
        EXPECT_EQ(kameralar()->MyBrMasadakilere()->GetMyText(), GetUiText(499));
        EXPECT_TRUE(kameralar()->Kameram()->AcikMi());
    }
    // The current client's tile of a nick offers watching his camera.
    void izlenebilir(const QString &nick)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return karo(nick) && karo(nick)->KameraDurum() == 2; }, kCap))
                << nick.toStdString();
        EXPECT_TRUE(karo(nick)->Kamerasi()->IzlemeyeActim());
    }
    // The current client's tile of a nick shows a picture and then a different one.
    void karoGuncellenir(const QString &nick)
    {
        TfrKarsiKameraGosterici *v = karo(nick)->Kamerasi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->ResimCizildi(); }, kCap)) << nick.toStdString();
        const QImage ilk = v->image->resim();
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->image->resim() != ilk; }, kCap)) << nick.toStdString();
    }

    uint8_t masa = 0;
};

TEST_F(IkiIstemciKameraTest, TwoClientsWatchEachOthersCamerasAtOneTable)
{
    ikisiMasada();
    ASSERT_FALSE(HasFatalFailure());

    // Both open their cameras to the table.
    kamerasiniAcar();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        ASSERT_NO_FATAL_FAILURE(izlenebilir(kDeneme));
        kamerasiniAcar();
    });
    ASSERT_FALSE(HasFatalFailure());
    izlenebilir(kAyse);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(servis([](localsvc::CameraRelay &c) { return int(c.tableCameraOpen(kDeneme) && c.tableCameraOpen(kAyse)); }),
              1);
    // Nobody watches yet: the previews run, no frame leaves either client.
    ASSERT_TRUE(QTest::qWaitFor([&] { return yonetici()->DagitilanOrnek() >= 3; }, kCap));
    EXPECT_EQ(yonetici()->GonderilenKare(), 0);
    EXPECT_EQ(kareler(kDeneme) + kareler(kAyse), 0);

    // DENEME watches AYSE: the service accepts, AYSE's tile of him says "Sizi İzliyor", her
    // client sends frames and his tile of her shows them, changing.
    karo(kAyse)->Kamerasi()->BiletisimiKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kAyse)->KameraDurum() == 3; }, kCap));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kDeneme)->Beniizliyor(); }, kCap));
        EXPECT_EQ(karo(kDeneme)->Lizliyor()->text(), GetUiText(501));
        EXPECT_TRUE(yonetici()->GetiletisimdeMiyim(iTizleyenler, kDeneme));
    });
    ASSERT_FALSE(HasFatalFailure());
    karoGuncellenir(kAyse);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(kareler(kAyse), 2);
    EXPECT_EQ(kareler(kDeneme), 0);

    // AYSE watches DENEME: now frames go both ways and her tile of him updates too.
    ikincide([&] {
        karo(kDeneme)->Kamerasi()->BiletisimiKapatClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kDeneme)->KameraDurum() == 3; }, kCap));
        karoGuncellenir(kDeneme);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kAyse)->Beniizliyor(); }, kCap));
    EXPECT_GE(kareler(kDeneme), 2);

    // A member the service plays sits at seat 2 with his camera open; DENEME watches him too:
    // two live tiles in his strip, one from the other real client and one generated.
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.crowdArrives(0, kMehmet, 1200));
        ASSERT_TRUE(g.sitsAt(0, kMehmet, masa, 2));
        g.camera().switchTableCamera(kMehmet, true);
    });
    ASSERT_FALSE(HasFatalFailure());
    izlenebilir(kMehmet);
    ASSERT_FALSE(HasFatalFailure());
    karo(kMehmet)->Kamerasi()->BiletisimiKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kMehmet)->KameraDurum() == 3; }, kCap));
    karoGuncellenir(kMehmet);
    ASSERT_FALSE(HasFatalFailure());
    ekran("online_table_camera_two_clients.png");
    ikincide([&] { ekran("online_table_camera_two_clients_second.png"); });
    // He is watched no more; the service stops his frames.
    karo(kMehmet)->Kamerasi()->BiletisimiKapatClick();
    EXPECT_EQ(karo(kMehmet)->KameraDurum(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return izleyenSayisi(kMehmet) == 0; }, kCap));

    // No seat change in the middle of it: DENEME taps an empty seat's badge.
    {
        uint8_t bos = TOyunMasasiYuzey::kYerYok;
        for (uint8_t e = 1; e < 4 && bos == TOyunMasasiYuzey::kYerYok; ++e)
            if (yuzey()->skorNick(e) && yuzey()->skorNick(e)->GetNick().isEmpty())
                bos = e;
        ASSERT_NE(bos, TOyunMasasiYuzey::kYerYok);
        TSkorNick *r = yuzey()->skorNick(bos);
        QTest::mouseClick(r, Qt::LeftButton, {}, r->rect().center());
        EXPECT_EQ(yuzey()->sonIpucu(), GetUiText(506));
        EXPECT_EQ(yuzey()->NickEkranYerNoVer(kDeneme), 0);
    }

    // AYSE cancels watching DENEME: the service drops her, his tile of her loses the mark and
    // his frames stop while his preview keeps running; hers still reach him.
    ikincide([&] {
        karo(kDeneme)->Kamerasi()->BiletisimiKapatClick();
        EXPECT_EQ(karo(kDeneme)->KameraDurum(), 2);
        EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizlediklerim, kDeneme));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return izleyenSayisi(kDeneme) == 0 && !karo(kAyse)->Beniizliyor(); }, kCap));
    EXPECT_EQ(yonetici()->GetiletisimdekilerinSayisi(iTizleyenler), 0);
    {
        const int gonderilen = yonetici()->GonderilenKare();
        const int dagitilan = yonetici()->DagitilanOrnek();
        const int ondan = kareler(kAyse);
        ASSERT_TRUE(QTest::qWaitFor([&] { return yonetici()->DagitilanOrnek() >= dagitilan + 5; }, kCap));
        EXPECT_EQ(yonetici()->GonderilenKare(), gonderilen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return kareler(kAyse) >= ondan + 3; }, kCap));
    }

    // She watches again: his frames resume and her tile updates again.
    {
        const int once = kareler(kDeneme);
        ikincide([&] {
            karo(kDeneme)->Kamerasi()->BiletisimiKapatClick();
            ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kDeneme)->KameraDurum() == 3; }, kCap));
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return kareler(kDeneme) >= once + 3; }, kCap));
        ikincide([&] { karoGuncellenir(kDeneme); });
        ASSERT_FALSE(HasFatalFailure());
    }

    // The acknowledgement gate: the service stops answering his frames; at most the frame
    // already cleared goes out while many samples pass, then the late answer lets one more go.
    sunucuda([](localsvc::GameServer &g) { g.camera().setAcknowledge(false); });
    {
        const int once = yonetici()->GonderilenKare();
        const int dagitilan = yonetici()->DagitilanOrnek();
        ASSERT_TRUE(QTest::qWaitFor([&] { return yonetici()->DagitilanOrnek() >= dagitilan + 8; }, kCap));
        const int tutulan = yonetici()->GonderilenKare();
        EXPECT_LE(tutulan, once + 1);
        EXPECT_FALSE(yonetici()->GetGonderebilirsin());
        const int iletilen = kareler(kDeneme);
        EXPECT_LE(iletilen, tutulan);
        sunucuda([](localsvc::GameServer &g) { EXPECT_GE(g.camera().releaseHeldAcks(), 1); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return yonetici()->GonderilenKare() > tutulan; }, kCap));
        // Answered again: the frames flow once more.
        sunucuda([](localsvc::GameServer &g) {
            g.camera().setAcknowledge(true);
            g.camera().releaseHeldAcks();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return kareler(kDeneme) >= iletilen + 4; }, kCap));
    }

    // DENEME closes his camera to the table: her tile of him offers nothing to watch any more
    // and the service forgets his watchers.
    kameralar()->MyBrMasadakilere()->activate();
    EXPECT_FALSE(kameralar()->MasadakilereAcik());
    EXPECT_EQ(yonetici()->GetiletisimdekilerinSayisi(iTizleyenler), 0);
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kDeneme)->KameraDurum() <= 1; }, kCap));
        EXPECT_FALSE(karo(kDeneme)->Kamerasi()->IzlemeyeActim());
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(izleyenSayisi(kDeneme), 0);
    EXPECT_EQ(servis([](localsvc::CameraRelay &c) { return c.dropped(); }), 0);

    // AYSE leaves while DENEME still watches her: his tile of her empties, his watch ends, and
    // both leave with nothing left in their cameras' lists.
    ikincide([&] { masadanKalk(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return karo(kAyse) == nullptr; }, kCap));
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizlediklerim, kAyse));
    masadanKalk();
}

} // namespace
