// The whole program with the camera, offscreen: the real main form, shell and room screen
// against the local service on loopback, the camera being the synthetic source chosen by
// configuration. The camera test opens from the room menu, captures a frame and stores it as
// the profile picture; the shell's camera manager sends frames through the real connection,
// held back by the acknowledgement gate, and stops when nobody watches; bad camera packets from
// the service change nothing.

#include "camera/KameraYonetici.h"
#include "tests/support/TestSabitleri.h"
#include "camera/KameraResmi.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/NickListesi.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/KameraKabukAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {


class KameraProgramTest : public CanliProgramTesti
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("synthetic"));
    }
    void servisSecenekleri(localsvc::ServiceOptions &o) override { ucretliUye(o); }
    void hazirla() override
    {
        servisBaslat();
        // What the first game server's camera relay and chat rooms relay and keep nothing of,
        // noted on the service's thread.
        sunucuda([this](localsvc::GameServer &g) { g.setCameraObserver(kayit); });
        if (!HasFatalFailure())
            ac();
    }
    // Read through sunucuda(), on the service's thread.
    std::shared_ptr<KameraKaydi> kayit = std::make_shared<KameraKaydi>();

    localsvc::CameraRelay *kamera()
    {
        localsvc::CameraRelay *k = nullptr;
        sunucuda([&](localsvc::GameServer &g) { k = &g.camera(); });
        return k;
    }
    int gelenKare(const QString &nick)
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &) { n = kayit->framesFrom(nick); });
        return n;
    }
    QString katmanMetni(int katman)
    {
        auto *h = dynamic_cast<TfrHintDialog *>(kabuk()->MyDialog()->GetFrame(katman, false));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
};

TEST_F(KameraProgramTest, TheCameraTestStoresAProfilePictureFromTheRoomMenu)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    TMyButtonRect *menu = oda()->TagDugmesi(-20);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetMyText(), GetUiText(332));
    menu->activate();
    TfrKameraTest *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (t = katmanda<TfrKameraTest>(1)) != nullptr; }, kCap));
    EXPECT_FALSE(oda()->RecKayanYazi->Kayiyor());
    // As wide as its two 160 x 120 pictures need, centred, whatever the window's scale.
    EXPECT_GT(kabuk()->XCarpanVer(), 1.5);
    EXPECT_EQ(t->width(), kKameraTestGenislik);
    EXPECT_EQ(t->mapTo(form.data(), QPoint()).x(), (form->width() - kKameraTestGenislik) / 2);
    QPointer<TfrKameraTest> test(t);
    test->BBirkareClick();
    EXPECT_EQ(katmanMetni(2), GetUiText(346));
    test->frKameraGosterici->BAcKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->frKameraGosterici->GetBmpSetEdildi(); }, kCap));
    test->BBirkareClick();
    EXPECT_TRUE(test->BirkareAlinmis());
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("online_camera_test.png")));
    test->BKaydetClick();
    TfrMyMsgDialog *onay = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        onay = dynamic_cast<TfrMyMsgDialog *>(kabuk()->MyDialog()->GetFrame(2, false));
        return onay != nullptr;
    }, kCap));
    onay->BTamam->click();
    QByteArray profil;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sunucuda([&](localsvc::GameServer &g) { profil = g.camera().profilePicture(QStringLiteral("DENEME")); });
        return !profil.isEmpty();
    }, kCap));
    EXPECT_TRUE(profil.startsWith("\xFF\xD8"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(2) == GetUiText(217); }, kCap));
    ASSERT_TRUE(test);
    EXPECT_TRUE(test->BKaydet->isHidden());
    test->BKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test.isNull(); }, kCap));
    TKameraYonetici *y = kabuk()->KameraYonetici()->Yonetici();
    EXPECT_FALSE(y->KameraAcik());
}

TEST_F(KameraProgramTest, FramesFlowThroughTheGateAndStopWhenNobodyWatches)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    ASSERT_TRUE(kabuk()->KameraYonetici());
    TKameraYonetici *y = kabuk()->KameraYonetici()->Yonetici();
    ASSERT_TRUE(y);
    // The login told the server that a camera is there (the synthetic one).
    EXPECT_TRUE(kabuk()->Oturum().DMBaglantiIsleri()->KameramVarMi);
    // A preview of the shell's manager, as the table surface keeps one.
    QWidget zemin;
    TfrKameraGosterici p(&zemin, QString(), y, 0xFF000000, 1, QString(), nullptr, nullptr, true);
    ASSERT_TRUE(p.KapaliiseOtomatikAc());
    QString izleyen;
    sunucuda([&](localsvc::GameServer &g) { izleyen = g.script().nicks().value(0); });
    ASSERT_FALSE(izleyen.isEmpty());
    // Nobody watches: samples reach the preview, nothing leaves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->DagitilanOrnek() >= 3; }, kCap));
    EXPECT_EQ(y->GonderilenKare(), 0);
    // A watcher: each acknowledgement lets the next frame go (far more than one per 10 s).
    y->iletisimdekilereEkle(iTizleyenler, izleyen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gelenKare(QStringLiteral("DENEME")) >= 5; }, kCap));
    // No acknowledgements: the gate holds the frames back.
    sunucuda([](localsvc::GameServer &g) { g.camera().setAcknowledge(false); });
    const int once = y->GonderilenKare();
    const int dagitilan = y->DagitilanOrnek();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->DagitilanOrnek() >= dagitilan + 8; }, kCap));
    EXPECT_LE(y->GonderilenKare(), once + 1);
    // Acknowledged again and the watcher cancels: frames stop.
    sunucuda([](localsvc::GameServer &g) { g.camera().setAcknowledge(true); });
    y->SetGonderebilirsin(true);
    y->iletisimdekilerdenCikart(iTizleyenler, izleyen);
    const int sonra = y->GonderilenKare();
    const int dagitilan2 = y->DagitilanOrnek();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->DagitilanOrnek() >= dagitilan2 + 5; }, kCap));
    EXPECT_EQ(y->GonderilenKare(), sonra);
    // ... and resume when someone watches again.
    y->iletisimdekilereEkle(iTizleyenler, izleyen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->GonderilenKare() > sonra + 2; }, kCap));
    const QByteArray son = [&] {
        QByteArray b;
        sunucuda([&](localsvc::GameServer &) { b = kayit->lastFrameFrom(QStringLiteral("DENEME")); });
        return b;
    }();
    EXPECT_EQ(QImage::fromData(son, "JPG").size(), QSize(160, 120));
    p.AciksaOtomatikKapat();
    EXPECT_FALSE(y->KameraAcik());
}

TEST_F(KameraProgramTest, BadCameraPacketsFromTheServiceChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    auto gonder = [&](const QByteArray &p) {
        sunucuda([&](localsvc::GameServer &g) {
            if (localsvc::GameConnection *c = g.client(QStringLiteral("DENEME")))
                c->send(p);
        });
    };
    const QByteArray jpeg = localsvc::CameraRelay::generatedFrame(3);
    auto kare = [](const QByteArray &nick, qint32 uzunluk, const QByteArray &govde) {
        QByteArray b(1, char(0xBB));
        b.append(char(nick.size())).append(nick);
        for (int i = 0; i < 4; ++i)
            b.append(char((quint32(uzunluk) >> (8 * i)) & 0xFF));
        return b + govde;
    };
    const QByteArray kotuler[] = {
        kare("Biri", qint32(jpeg.size()), jpeg),             // from a nick nobody watches
        kare("Biri", 12, QByteArray("not a jpeg!!")),         // not a JPEG
        kare("Biri", 70000, QByteArray(70000, '\xFF')),       // larger than the limit
        kare("Biri", -5, QByteArray()),                       // negative length
        kare("Biri", 4000, jpeg.left(10)),                    // more than the packet holds
        QByteArray(1, char(0xA2)),                            // an acknowledgement without a frame
        QByteArray(1, char(0xBB)),                            // nothing after the code
    };
    for (const QByteArray &p : kotuler)
        gonder(p);
    // A scripted user's camera plays too; the program stays in the room and answers.
    sunucuda([](localsvc::GameServer &g) { g.camera().playScriptedCamera(QStringLiteral("Biri"), QStringLiteral("DENEME"), 3, 20); });
    QString cevap;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int n = 0;
        sunucuda([&](localsvc::GameServer &) { n = kayit->framesTo(QStringLiteral("DENEME")); });
        return n >= 3;
    }, kCap));
    EXPECT_TRUE(QTest::qWaitFor([&] { return odaHazir(); }, kCap));
    EXPECT_TRUE(oda()->isVisible());
}

// The camera test from the room menu: the preview's "Aç", still there after the buttons' five
// seconds, pressed by the pointer and then by assistive technology; either opens the synthetic camera, its picture
// fills the preview and "1 Kare" takes a frame of it.
TEST_F(KameraProgramTest, OpeningTheCameraInTheCameraTestByPointerAndByAssistiveTechnology)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    struct Yol
    {
        const char *ad;
        std::function<void(QWidget *)> bas;
    };
    const Yol yollar[] = {
        {"pointer", [&](QWidget *w) { dokun(w->mapTo(form.data(), w->rect().center())); }},
        {"accessibility", [](QWidget *w) {
             QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
             ASSERT_TRUE(i && i->actionInterface());
             i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Yol &y : yollar) {
        SCOPED_TRACE(y.ad);
        // The room menu's "Kamera Test" row.
        TMyButtonRect *satir = oda()->TagDugmesi(-20);
        ASSERT_TRUE(satir);
        satir->activate();
        TfrKameraTest *t = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (t = katmanda<TfrKameraTest>(1)) != nullptr && t->isVisible(); }, kCap));
        QPointer<TfrKameraTest> test(t);
        TfrKameraGosterici *g = test->frKameraGosterici;
        // The user reads the screen for longer than the preview's five seconds: "Aç" is still
        // there to press.
        g->GizleTimerTimer();
        ASSERT_TRUE(g->BAcKapat->isVisible());
        EXPECT_EQ(g->BAcKapat->GetMyText(), QStringLiteral("Aç"));
        y.bas(g->BAcKapat);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->AcikMi() && g->GetBmpSetEdildi(); }, kCap)) << y.ad;
        // The picture is the camera's, not the black ground, and nothing says there is none.
        const QImage resim = g->image->resim();
        ASSERT_FALSE(resim.isNull());
        EXPECT_NE(resim.pixel(resim.width() / 4, resim.height() / 4), QColor(Qt::black).rgb());
        EXPECT_FALSE(g->LDurum->isVisible());
        if (std::string(y.ad) == "pointer") {
            EXPECT_TRUE(form->grab().toImage().save(testOutputPath("camera_test_synthetic_open.png")));
        }
        // "1 Kare" takes a frame of it.
        ASSERT_NO_FATAL_FAILURE(dokun(test->BBirkare->mapTo(form.data(), test->BBirkare->rect().center())));
        EXPECT_TRUE(test->BirkareAlinmis());
        EXPECT_NE(katmanMetni(2), GetUiText(346));
        test->BKapatClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return test.isNull(); }, kCap));
        EXPECT_FALSE(kabuk()->KameraYonetici()->Yonetici()->KameraAcik());
    }
}

// A machine without a camera: the camera test's "Aç" says "Kamera Yok" in the preview and "1 Kare"
// says that no picture came.
class KameraYokProgramTest : public KameraProgramTest
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("none"));
    }
};

TEST_F(KameraYokProgramTest, TheCameraTestSaysThereIsNoCamera)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    EXPECT_FALSE(kabuk()->Oturum().DMBaglantiIsleri()->KameramVarMi);
    oda()->TagDugmesi(-20)->activate();
    TfrKameraTest *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (t = katmanda<TfrKameraTest>(1)) != nullptr && t->isVisible(); }, kCap));
    QPointer<TfrKameraTest> test(t);
    TfrKameraGosterici *g = test->frKameraGosterici;
    g->GizleTimerTimer();
    ASSERT_NO_FATAL_FAILURE(dokun(g->BAcKapat->mapTo(form.data(), g->BAcKapat->rect().center())));
    EXPECT_TRUE(g->AcikMi());
    EXPECT_TRUE(g->LDurum->isVisible());
    EXPECT_EQ(g->LDurum->text(), GetUiText(145));
    ASSERT_NO_FATAL_FAILURE(dokun(test->BBirkare->mapTo(form.data(), test->BBirkare->rect().center())));
    EXPECT_FALSE(test->BirkareAlinmis());
    EXPECT_EQ(katmanMetni(2), GetUiText(349));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("camera_test_no_camera.png")));
    // "Kaydet" pressed at once, with that refusal still on show and no picture taken: it says
    // what is missing (the press is not spent on closing the last refusal).
    ASSERT_NO_FATAL_FAILURE(dokun(test->BKaydet->mapTo(form.data(), test->BKaydet->rect().center())));
    EXPECT_EQ(katmanMetni(2), GetUiText(347));
    QWidget *ipucu = kabuk()->MyDialog()->GetFrame(2, false);
    ASSERT_TRUE(ipucu);
    EXPECT_TRUE(ipucu->isVisible());
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("camera_test_save_without_picture.png")));
    // The test stays usable under it: "1 Kare" answers again.
    ASSERT_NO_FATAL_FAILURE(dokun(test->BBirkare->mapTo(form.data(), test->BBirkare->rect().center())));
    EXPECT_EQ(katmanMetni(2), GetUiText(349));
    test->BKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test.isNull(); }, kCap));
}

} // namespace
