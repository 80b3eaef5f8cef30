// The whole program's table cameras, offscreen: the real main form with the real online table
// surface and its camera part, the synthetic camera source, against the local service. The
// other player at the table is a member the service plays: his camera is generated frames, and
// he opens, watches and cancels through the service's own calls.

#include "tests/shell/camera/MasaKameraOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/ProgramCerceveleri.h"
#include "tests/support/TestOutput.h"
#include "tests/support/ErisimYuruyusu.h"

#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "camera/KamerasiniGoster.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "camera/frKameraTest.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "shell/KabukArayuzleri.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/GameServer.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kMasadakiMehmet = QStringLiteral("MEHMET");
const QString kBen = QStringLiteral("DENEME");

class MasaKameraProgramTest : public MasaKameraProgramTesti
{
protected:
    int bizeGelen() { return kayittan([](const KameraKaydi &k) { return k.framesTo(kBen); }); }
    int bizden() { return kayittan([](const KameraKaydi &k) { return k.framesFrom(kBen); }); }

    // MEHMET owns table 1 with his camera open to it; the user sits at seat 2 and opens the
    // table chat, where the camera areas are.
    TMasaKameralari *masayaOtur()
    {
        servisBaslat();
        kaydet();
        sunucuda([&](localsvc::GameServer &g) {
            EXPECT_TRUE(g.crowdArrives(0, kMasadakiMehmet, 1200));
            EXPECT_EQ(g.openTable(0, kMasadakiMehmet), 1);
        });
        ac();
        if (HasFatalFailure())
            return nullptr;
        uyeOlarakOdayaGir();
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 1; }, kCap));
        koltugaDokun(1, 2);
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->BenimMasaNo == 1; }, kCap));
        TOyunMasasiYuzey *y = yuzey();
        if (!y)
            return nullptr;
        y->OpenTableChat();
        return dynamic_cast<TMasaKameralari *>(y->kameralar());
    }
};

// The table chat opened from its icon shows the user's own camera frame with its "Aç" button
// while his camera is off, so the closed frame offers what opens it; once the buttons have hidden
// again, the next opening of the chat offers them again.
TEST_F(MasaKameraProgramTest, OpeningTheTableChatOffersTheOwnCamerasOpenButtonWhileItIsOff)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        EXPECT_TRUE(g.crowdArrives(0, kMasadakiMehmet, 1200));
        EXPECT_EQ(g.openTable(0, kMasadakiMehmet), 1);
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 1; }, kCap));
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(1, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->BenimMasaNo == 1; }, kCap));
    TOyunMasasiYuzey *y = yuzey();
    auto *k = dynamic_cast<TMasaKameralari *>(y->kameralar());
    ASSERT_TRUE(k && k->Kameram());
    TfrKameraGosterici *kameram = k->Kameram();
    ASSERT_FALSE(kameram->AcikMi());
    ASSERT_TRUE(kameram->BAcKapat->isHidden());

    const auto sohbetiAc = [&] {
        QWidget *ikon = y->sohbeteGecIkonu();
        ASSERT_TRUE(ikon && ikon->isVisible());
        QTest::mouseClick(ikon, Qt::LeftButton, {}, ikon->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(y->sohbetAcik());
    };
    sohbetiAc();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(kameram->isVisible());
    EXPECT_TRUE(kameram->BAcKapat->isVisible());
    EXPECT_EQ(kameram->BAcKapat->GetMyText(), QStringLiteral("Aç"));
    // The button lies inside the frame, where a tap reaches it.
    const QPoint orta = kameram->BAcKapat->mapTo(form, kameram->BAcKapat->rect().center());
    QWidget *burada = form->childAt(orta);
    EXPECT_TRUE(burada == kameram->BAcKapat || kameram->BAcKapat->isAncestorOf(burada));
    ekran("online_table_chat_camera_buttons.png");

    // Hidden when their time is up; the chat closed and opened again offers them again.
    kameram->GizleTimerTimer();
    ASSERT_TRUE(kameram->BAcKapat->isHidden());
    y->CloseTableChat(true);
    sohbetiAc();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(kameram->BAcKapat->isVisible());
    y->CloseTableChat(true);
    masadanKalk();
}

TEST_F(MasaKameraProgramTest, TheUserWatchesAPlayersCameraAtTheTableAndCancels)
{
    TMasaKameralari *k = masayaOtur();
    ASSERT_TRUE(k);
    // MEHMET's tile: the room's list says he has no camera.
    TKamerasiniGoster *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (t = k->FindCameraTileByNick(kMasadakiMehmet)) != nullptr; }, kCap));
    EXPECT_EQ(t->KameraDurum(), 0);
    EXPECT_EQ(t->Kamerasi()->LAciklama->text(), GetUiText(504));
    EXPECT_TRUE(t->isVisible());
    ekran("online_table_camera_strip.png");
    // He opens his camera to the table: the tile offers "İzle" and the table is told.
    sunucuda([&](localsvc::GameServer &g) { g.camera().switchTableCamera(kMasadakiMehmet, true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->KameraDurum() == 2; }, kCap));
    EXPECT_EQ(yuzey()->uyarilar()->BalonYazisi(), kMasadakiMehmet + QStringLiteral(" ") + GetUiText(502));
    EXPECT_TRUE(t->Kamerasi()->LAciklama->isHidden());
    EXPECT_TRUE(t->Kamerasi()->IzlemeyeActim());
    QPointer<TfrKarsiKameraGosterici> v = t->Kamerasi();

    // Watching: the service accepts, the tile turns red-brown and shows his frames, which change.
    v->BiletisimiKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->KameraDurum() == 3; }, kCap));
    EXPECT_EQ(v->BiletisimiKapat->GetMyText(), GetUiText(319));
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->ResimCizildi(); }, kCap));
    const QImage ilk = v->image->resim();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->image->resim() != ilk; }, kCap));
    EXPECT_GE(bizeGelen(), 2);
    ekran("online_table_camera_watching.png");

    // Cancelling: the service stops his frames and the tile is open for watching again.
    v->BiletisimiKapatClick();
    EXPECT_EQ(t->KameraDurum(), 2);
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizlediklerim, kMasadakiMehmet));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return servis([](localsvc::CameraRelay &c) { return int(c.tableWatchersOf(kMasadakiMehmet).size()); }) == 0;
    }, kCap));
    // A frame still on its way is not shown: nobody is watched.
    yuzey()->OyunKameraIzlemeProc(kMasadakiMehmet, std::make_shared<TMemoryStream>(localsvc::CameraRelay::generatedFrame(3)));
    EXPECT_FALSE(v->ResimCizildi());

    // He closes his camera to the table: the tile says so and offers nothing to watch.
    sunucuda([&](localsvc::GameServer &g) { g.camera().switchTableCamera(kMasadakiMehmet, false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->KameraDurum() <= 1; }, kCap));
    EXPECT_FALSE(v->IzlemeyeActim());
    EXPECT_EQ(yuzey()->uyarilar()->BalonYazisi(), kMasadakiMehmet + QStringLiteral(" ") + GetUiText(503));

    // He leaves the table: his tile is free again.
    sunucuda([&](localsvc::GameServer &g) { EXPECT_TRUE(g.leavesTable(0, kMasadakiMehmet)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->FindCameraTileByNick(kMasadakiMehmet) == nullptr; }, kCap));
    EXPECT_EQ(k->Kamera(1)->GetNick(), QString());
    masadanKalk();
}

// At a table of four the chat's strip holds three tiles: each is whole within the strip as the
// window shows it, the third's right edge included.
TEST_F(MasaKameraProgramTest, TheThreeTilesOfAFourSeatTableFitTheChatsStrip)
{
    TMasaKameralari *k = masayaOtur();
    ASSERT_TRUE(k);
    ASSERT_EQ(k->KameraAdet(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->Kamera(3) && k->Kamera(3)->isVisible(); }, kCap));
    QWidget *serit = form->findChild<QWidget *>(QStringLiteral("KameraSeridi"));
    ASSERT_TRUE(serit);
    auto *kaydirma = qobject_cast<QAbstractScrollArea *>(serit);
    ASSERT_TRUE(kaydirma);
    const QRect gorunen = kaydirma->viewport()->rect();
    for (int i = 1; i <= 3; ++i) {
        TKamerasiniGoster *t = k->Kamera(i);
        const QRect r(t->mapTo(kaydirma->viewport(), QPoint(0, 0)), t->size());
        EXPECT_TRUE(gorunen.contains(r)) << "tile " << i << " at " << r.x() << "," << r.y() << " " << r.width()
                                         << "x" << r.height() << " in " << gorunen.width() << "x"
                                         << gorunen.height();
    }
    ekran("online_table_camera_three_tiles.png");
    masadanKalk();
}

TEST_F(MasaKameraProgramTest, APlayerWatchesTheUsersCameraFramesStopAndResume)
{
    TMasaKameralari *k = masayaOtur();
    ASSERT_TRUE(k);
    TKamerasiniGoster *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (t = k->FindCameraTileByNick(kMasadakiMehmet)) != nullptr; }, kCap));

    // The user opens his camera to the table.
    k->MyBrMasadakilere()->activate();
    ASSERT_TRUE(k->MasadakilereAcik());
    EXPECT_EQ(k->MyBrMasadakilere()->GetMyText(), GetUiText(499));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return servis([](localsvc::CameraRelay &c) { return int(c.tableCameraOpen(kBen)); }) == 1;
    }, kCap));
    EXPECT_TRUE(k->Kameram()->AcikMi());

    // MEHMET watches: his tile says "Sizi İzliyor" and frames go out to him.
    bool izledi = false;
    sunucuda([&](localsvc::GameServer &g) { izledi = g.camera().watchTableCamera(kMasadakiMehmet, kBen, true); });
    ASSERT_TRUE(izledi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->Beniizliyor(); }, kCap));
    EXPECT_EQ(t->Lizliyor()->text(), GetUiText(501));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bizden() >= 3; }, kCap));
    ekran("online_table_camera_watched.png");

    // He cancels: the mark goes and the manager hands out no more frames while the preview
    // keeps showing the camera.
    sunucuda([&](localsvc::GameServer &g) { g.camera().watchTableCamera(kMasadakiMehmet, kBen, false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t->Beniizliyor(); }, kCap));
    EXPECT_EQ(yonetici()->GetiletisimdekilerinSayisi(iTizleyenler), 0);
    const int gonderilen = yonetici()->GonderilenKare();
    const int dagitilan = yonetici()->DagitilanOrnek();
    ASSERT_TRUE(QTest::qWaitFor([&] { return yonetici()->DagitilanOrnek() >= dagitilan + 5; }, kCap));
    EXPECT_EQ(yonetici()->GonderilenKare(), gonderilen);

    // He watches again: frames resume.
    const int once = bizden();
    sunucuda([&](localsvc::GameServer &g) { g.camera().watchTableCamera(kMasadakiMehmet, kBen, true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bizden() >= once + 3; }, kCap));

    // Camera events that do not fit change nothing: a bad state number, nicks without a tile,
    // empty nicks.
    struct Olay
    {
        uint8_t no;
        QString s1, s2;
    };
    const Olay bozuklar[] = {
        {33, kMasadakiMehmet, QStringLiteral("x")}, {33, kMasadakiMehmet, QStringLiteral("9")}, {66, QString(), QStringLiteral("1")},
        {66, QStringLiteral("KIMSE"), QStringLiteral("1")}, {67, QStringLiteral("KIMSE"), {}},
        {67, QString(), {}}, {68, QString(), {}}, {69, QStringLiteral("KIMSE"), {}},
    };
    for (const Olay &o : bozuklar)
        parcalar()->HandleTableEvent(o.no, o.s1, o.s2, {}, {}, {});
    EXPECT_TRUE(t->Beniizliyor());
    EXPECT_EQ(t->KameraDurum(), 0); // the list says he has no camera
    EXPECT_EQ(yonetici()->GetiletisimdekilerinSayisi(iTizlediklerim), 0);

    // The user closes his camera to the table: the watcher list empties, the mark goes, the
    // service learns it.
    k->MyBrMasadakilere()->activate();
    EXPECT_FALSE(k->MasadakilereAcik());
    EXPECT_FALSE(t->Beniizliyor());
    EXPECT_EQ(yonetici()->GetiletisimdekilerinSayisi(iTizleyenler), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return servis([](localsvc::CameraRelay &c) { return int(c.tableCameraOpen(kBen)); }) == 0;
    }, kCap));

    // The server's request to close the camera to the table (event 70) when it is open.
    k->MyBrMasadakilere()->activate();
    ASSERT_TRUE(k->MasadakilereAcik());
    parcalar()->HandleTableEvent(70, {}, {}, {}, {}, {});
    EXPECT_FALSE(k->MasadakilereAcik());
    EXPECT_FALSE(k->Kameram()->AcikMi());
    masadanKalk();
}

} // namespace

// At the table with its chat open, "Profile Resim Ekle" pressed the way a screen reader presses
// it opens the camera test over the table: while it is up, "Masadakilere Aç" behind it reports
// itself not showing and pressing it from there does nothing; with the test closed it works.
TEST_F(MasaKameraProgramTest, TheCameraButtonsBehindTheCameraTestCannotBePressedThroughIt)
{
    TMasaKameralari *k = masayaOtur();
    ASSERT_TRUE(k);
    QPointer<TMyButtonRect> masadakilere = k->MyBrMasadakilere();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masadakilere && masadakilere->isVisible(); }, kCap));
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(masadakilere.data());
    ASSERT_TRUE(ai && ai->actionInterface());
    EXPECT_TRUE(erisim_yuruyusu::gosteriliyor(ai));
    EXPECT_EQ(erisim_yuruyusu::gorunenKontrolAdlari(form.data()).value(GetUiText(498)), 1);

    ASSERT_TRUE(ui::erisimleBas(k->MyBRResimEkle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrKameraTest>(1) && katmanda<TfrKameraTest>(1)->isVisible(); },
                                kCap));
    QApplication::processEvents();
    // Nothing outside the camera test that a person operates reports itself on show.
    QWidget *cerceve = dialog()->GetFrame(1, false);
    ASSERT_TRUE(cerceve);
    QStringList arkada;
    std::function<void(QAccessibleInterface *, int)> topla = [&](QAccessibleInterface *i, int derinlik) {
        if (!i || derinlik > erisim_yuruyusu::kEnFazlaDerinlik || !erisim_yuruyusu::gosteriliyor(i))
            return;
        auto *w = qobject_cast<QWidget *>(i->object());
        if (w && (w == cerceve || cerceve->isAncestorOf(w)))
            return;
        if (erisim_yuruyusu::kontrolMu(i))
            arkada << erisim_yuruyusu::parcaAdi(i) + QStringLiteral(" = ") + i->text(QAccessible::Name);
        for (int k = 0; k < i->childCount(); ++k)
            topla(i->child(k), derinlik + 1);
    };
    topla(QAccessible::queryAccessibleInterface(form.data()), 0);
    EXPECT_EQ(arkada.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_FALSE(erisim_yuruyusu::gosteriliyor(ai));
    EXPECT_EQ(erisim_yuruyusu::gorunenKontrolAdlari(form.data()).value(GetUiText(498)), 0);
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_FALSE(k->MasadakilereAcik());
    EXPECT_EQ(masadakilere->GetMyText(), GetUiText(498));
    ekran("online_table_camera_test_over_chat.png");

    dialog()->frYokEt(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrKameraTest>(1); }, kCap));
    EXPECT_TRUE(erisim_yuruyusu::gosteriliyor(ai));
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->MasadakilereAcik(); }, kCap));
    EXPECT_EQ(masadakilere->GetMyText(), GetUiText(499));
    masadanKalk();
}
