// The whole program with the synthetic camera against the local service, offscreen: the
// messenger's chat window and its camera strip. From the room menu's messenger row, a chat
// with a friend whose camera is present: the offer from the chat's menu, the contact's
// acceptance, his generated frames in the remote view and the own frames reaching the service
// through the acknowledgement gate; the cut from the view's button; his own offer accepted in
// the chat's dialog, his camera switched off and his cut; frames of a nick not in a link and
// broken frames change nothing; the messenger's camera test from the own-nick menu; two clients
// whose offers cross end both waits with the link; his offer not answered by the keys meant for
// the chat.

#include "camera/KameraYonetici.h"
#include "tests/support/TestSabitleri.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest_.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/ServiceConfig.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyBaglantiMesajlari.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/MsnKameraKancasi.h"
#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/tools/local_service/MessengerKaydi.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {


class MessengerKameraProgramTest : public CanliProgramTesti
{
public:
    bool parasiz = false; // neither side a paid member

protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("synthetic"));
    }
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        if (!parasiz) {
            ucretliUye(o);
            ucretliUye(o, QStringLiteral("AYSE"));
        }
        o.roomCapacity = 100;
        o.messenger.book.steps.clear();
        o.messenger.book.scripted[QStringLiteral("ZEYNEP")].camera = 1;
        o.messenger.book.scripted[QStringLiteral("EMRE")].camera = 1;
    }
    void hazirla() override
    {
        servisBaslat();
        // What the messenger relays and keeps nothing of, noted on the service's thread.
        mesenger([this](localsvc::MessengerService &m) { m.setObserver(kayit); });
    }
    // Read through mesenger(), on the service's thread.
    std::shared_ptr<MessengerKaydi> kayit = std::make_shared<MessengerKaydi>();

    template <class T> T mesengerden(const std::function<T(localsvc::MessengerService &)> &fn)
    {
        T t{};
        mesenger([&](localsvc::MessengerService &m) { t = fn(m); });
        return t;
    }
    QStringList kameraKaydi()
    {
        return mesengerden<QStringList>([this](auto &) { return kayit->cameraLog(QStringLiteral("DENEME")); });
    }

    void messengerAc()
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        ASSERT_NO_FATAL_FAILURE(odayaGir());
        panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
        ASSERT_TRUE(panel);
        kanca = dynamic_cast<TMsnKameraKancasi *>(panel->KameraBaglantisi());
        ASSERT_TRUE(kanca);
        y = kanca->Yonetici();
    }

    // The messenger of the client in `form`, logged in (for the second client, inside ikincide()).
    TKelvozTazuOrtak *messengeriAc()
    {
        return messengerPaneliAc([](TKelvozTazuOrtak &) { return true; });
    }
    // DENEME's messenger in `form` and AYSE's in a second client, each logged in to the room.
    void ikisininMessengeri(TKelvozTazuOrtak *&d, TKelvozTazuOrtak *&a)
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        ASSERT_NO_FATAL_FAILURE(odayaGir());
        d = messengeriAc();
        ASSERT_TRUE(d);
        ASSERT_NO_FATAL_FAILURE(ikinciAc());
        ikincide([&] {
            ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")));
            a = messengeriAc();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(a);
    }
    // DENEME's and AYSE's messengers each draw the other's camera picture (so the frames went
    // through the service both ways); their camera links in `kd` and `ka`.
    void birbiriniGorur(TKelvozTazuOrtak *d, TKelvozTazuOrtak *a, TMsnKameraKancasi *&kd, TMsnKameraKancasi *&ka)
    {
        kd = dynamic_cast<TMsnKameraKancasi *>(d->KameraBaglantisi());
        ka = dynamic_cast<TMsnKameraKancasi *>(a->KameraBaglantisi());
        ASSERT_TRUE(kd && ka);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return kd->KarsiKamera(QStringLiteral("AYSE"))->ResimCizildi() && ka->KarsiKamera(QStringLiteral("DENEME"))->ResimCizildi();
        }, kCap));
    }
    // The messenger's row for a nick says he is online with his camera.
    static bool kameraliSatir(TKelvozTazuOrtak *p, const QString &nick)
    {
        const TMsnListeSatir *r = p->Oturum().Liste().BuKullaniciyiBul(nick);
        return r && r->getOnlineDurum() == 1 && r->getEkNesne() && r->getEkNesne()->kamera == 1;
    }
    static TLyOzel *sohbetiAc(TKelvozTazuOrtak *p, const QString &nick)
    {
        const TMsnListeSatir *r = p->Oturum().Liste().BuKullaniciyiBul(nick);
        if (!r)
            return nullptr;
        p->OpenChat(r->getNick(), r->getId(), p->AciklamaYazisiVer(*r), 1, true);
        return p->Ozeller()->BuOzeliBulKullaniciAdi(nick);
    }

    void sohbetAc(const QString &nick)
    {
        ASSERT_TRUE(kisiSatirinaDokun(panel, nick));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet(nick) != nullptr; }, kCap));
    }
    TLyOzel *sohbet(const QString &nick) const
    {
        return panel->Ozeller() ? panel->Ozeller()->BuOzeliBulKullaniciAdi(nick) : nullptr;
    }
    static bool satirVar(TLyOzel *c, const QString &bas)
    {
        for (const QString &s : c->YazismaAlani()->TumYazilariVer())
            if (s.startsWith(bas))
                return true;
        return false;
    }
    template <class T> T *dialog(const QString &id) const
    {
        return qobject_cast<T *>(panel->Ekran()->getDialogYonetici()->BuidliyiVer(id));
    }

    TKelvozTazuOrtak *panel = nullptr;
    TMsnKameraKancasi *kanca = nullptr;
    TKameraYonetici *y = nullptr;
};

// Neither DENEME nor EMRE is a paid member.
class MessengerKameraParasizTest : public MessengerKameraProgramTest
{
protected:
    MessengerKameraParasizTest() { parasiz = true; }
};

// A machine without a camera, and a camera that never gives a picture.
class MessengerKamerasizTest : public MessengerKameraProgramTest
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("none"));
    }
};
class MessengerSessizKameraTest : public MessengerKameraProgramTest
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("silent"));
    }
};

// Two non-members, DENEME in the room with the messenger open and two chat windows (BURAK,
// EMRE); the camera link with EMRE from his window's "Menü". Whatever then happens to the link or
// to the messenger's own connection, the game session stays as it was: the same room screen on
// show with its messenger tab, the main form's caption, the same game connection at the service
// (no new one, no new login) and no page of the login screens over the room.
class MessengerKameraOdaTest : public MessengerKameraParasizTest
{
protected:
    void baglantiKur()
    {
        messengerAc();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(sohbetAc(QStringLiteral("BURAK")));
        ASSERT_NO_FATAL_FAILURE(sohbetAc(QStringLiteral("EMRE")));
        b = sohbet(QStringLiteral("BURAK"));
        c = sohbet(QStringLiteral("EMRE"));
        ASSERT_TRUE(b && c);
        bPencere = b->Form();
        cPencere = c->Form();
        odaEkrani = oda();
        panelim = panel;
        baslik = form->windowTitle();
        ASSERT_EQ(kabuk()->GetSanalTabindis(), 2);
        baglanti = oyunBaglantisi();
        ASSERT_GT(baglanti, 0);

        // "Menü" on EMRE's window, then its camera-offer row; EMRE accepts.
        c->MenuDugmesi()->click();
        ASSERT_TRUE(c->Popup());
        TMyButtonRect *teklif = nullptr;
        for (int id = 0; id <= c->Popup()->SonId(); ++id)
            if (TMyButtonRect *r = c->Popup()->Eleman(id); r && r->GetMyText() == Msn(96))
                teklif = r;
        ASSERT_TRUE(teklif);
        teklif->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->KameraSeridiGorunur(); }, kCap));
        ASSERT_TRUE(c->KameraKopartTimer().isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return kanca->KarsiKamera(QStringLiteral("EMRE")) && kanca->KarsiKamera(QStringLiteral("EMRE"))->ResimCizildi();
        }, kCap));
    }
    int oyunBaglantisi()
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &g) { n = g.connectionCount(); });
        return n;
    }
    // The game session and the room as they were before the link.
    void oturumAyni()
    {
        EXPECT_EQ(oda(), odaEkrani.data());
        EXPECT_TRUE(odaEkrani && odaEkrani->isVisible());
        EXPECT_EQ(kabuk()->GetSanalTabindis(), 2);
        EXPECT_FALSE(griZemin()) << "a page of the login screens was raised over the room";
        EXPECT_FALSE(giris()) << "the start face was raised over the room";
        EXPECT_EQ(form->windowTitle(), baslik);
        EXPECT_TRUE(panelim && panelim->isVisible());
        EXPECT_TRUE(dmb()->DMTcpClient().HasReaderThread());
        EXPECT_FALSE(dmb()->DMTcpClient().DisconnectTimerActive());
        EXPECT_EQ(oyunBaglantisi(), baglanti);
        EXPECT_TRUE(odadakiler(0, 0).contains(QStringLiteral("DENEME")));
    }

    TLyOzel *b = nullptr;
    TLyOzel *c = nullptr;
    QPointer<TfrmOzel> bPencere, cPencere;
    QPointer<QWidget> odaEkrani;
    QPointer<TKelvozTazuOrtak> panelim;
    QString baslik;
    int baglanti = 0;
};

} // namespace

TEST_F(MessengerKameraProgramTest, OfferAcceptFramesBothWaysAndTheCut)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    // The login told the messenger that a camera is there (the synthetic one).
    EXPECT_TRUE(kanca->KameraVar());
    const QString Z = QStringLiteral("ZEYNEP");
    ASSERT_NO_FATAL_FAILURE(sohbetAc(Z));
    TLyOzel *c = sohbet(Z);
    EXPECT_TRUE(c->AciklamaYazisi().endsWith(S("Kamera Var")));
    EXPECT_FALSE(c->KameraSeridiGorunur());
    ASSERT_TRUE(kanca->KarsiKamera(Z));
    ASSERT_TRUE(kanca->BenimKamera(Z));
    const int formH = c->Form()->height();

    // The chat's menu: the camera offer is its first row; the contact accepts after a moment.
    c->MenuDugmesi()->click();
    ASSERT_TRUE(c->Popup());
    TMyButtonRect *teklif = c->Popup()->Eleman(c->Popup()->SonId() - 2);
    ASSERT_TRUE(teklif);
    ASSERT_EQ(teklif->GetMyText(), Msn(96));
    teklif->activate();
    EXPECT_TRUE(dialog<QWidget>(QStringLiteral("camTeklifGonder") + Z));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->KameraSeridiGorunur(); }, kCap));
    EXPECT_EQ(kameraKaydi().value(0), QStringLiteral("offer ZEYNEP"));
    EXPECT_FALSE(dialog<QWidget>(QStringLiteral("camTeklifGonder") + Z));
    EXPECT_TRUE(satirVar(c, S("Kameralı iletişim kuruldu ")));
    EXPECT_EQ(c->Form()->height(), formH + 125);
    EXPECT_TRUE(y->GetiletisimdeMiyim(iTizleyenler, Z));
    EXPECT_TRUE(y->GetiletisimdeMiyim(iTizlediklerim, Z));
    // A paid member's link has no time limit.
    EXPECT_FALSE(c->KameraKopartTimer().isActive());

    // His generated frames show; the own preview runs and its frames reach the service, one
    // after each acknowledgement.
    TfrKarsiKameraGosterici *onun = kanca->KarsiKamera(Z);
    TfrKameraGosterici *benim = kanca->BenimKamera(Z);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onun->ResimCizildi(); }, kCap));
    EXPECT_TRUE(benim->AcikMi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return benim->GetBmpSetEdildi(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mesengerden<int>([this](auto &) { return kayit->cameraFramesFrom(QStringLiteral("DENEME")); }) >= 4;
    }, kCap));
    const QByteArray son = mesengerden<QByteArray>([this](auto &) { return kayit->lastCameraFrameFrom(QStringLiteral("DENEME")); });
    EXPECT_EQ(QImage::fromData(son, "JPG").size(), QSize(160, 120));
    // The camera's presence was told as its first picture came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("presence 1")); }, kCap));
    EXPECT_TRUE(c->Form()->grab().toImage().save(testOutputPath("messenger_camera_strip.png")));

    // The remote view's cut button: the cut goes out, the strip closes, the preview stops.
    onun->BiletisimiKapatClick();
    EXPECT_FALSE(c->KameraSeridiGorunur());
    EXPECT_EQ(c->Form()->height(), formH);
    EXPECT_TRUE(satirVar(c, S("Kameralı iletişim kopartıldı ")));
    EXPECT_FALSE(y->IzledigimveyaIzleyenVarMi());
    EXPECT_FALSE(benim->AcikMi());
    EXPECT_FALSE(y->KameraAcik());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("cut ZEYNEP")); }, kCap));
    // A frame of his that still comes after the cut is not shown.
    EXPECT_FALSE(c->JpgStreamGoster(localsvc::CameraRelay::generatedFrame(1), true));
}

TEST_F(MessengerKameraProgramTest, HisOfferAcceptedThenHisCameraOffAndHisCut)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    const QString Z = QStringLiteral("ZEYNEP");
    // His offer opens the chat and its question.
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet(Z) != nullptr; }, kCap));
    TLyOzel *c = sohbet(Z);
    TfrMsgDialogPlus *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + Z)) != nullptr;
    }, kCap));
    soru->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->KameraSeridiGorunur(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("answer ZEYNEP 1")); }, kCap));
    TfrKarsiKameraGosterici *onun = kanca->KarsiKamera(Z);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onun->ResimCizildi(); }, kCap));

    // Frames of a nick not in a link, and a broken frame of his: nothing breaks.
    auto ham = [&](const QByteArray &nick, qint32 n, const QByteArray &govde) {
        QByteArray p(1, char(84));
        p.append(char(nick.size())).append(nick);
        for (int i = 0; i < 4; ++i)
            p.append(char((quint32(n) >> (8 * i)) & 0xFF));
        p.append(govde);
        mesenger([&](localsvc::MessengerService &m) { m.sendRaw(QStringLiteral("DENEME"), p); });
    };
    const QByteArray jpg = localsvc::CameraRelay::generatedFrame(7);
    ham("EMRE", qint32(jpg.size()), jpg);
    ham("ZEYNEP", 12, QByteArray("not a jpeg!!"));
    ham("ZEYNEP", -3, QByteArray());
    ham("ZEYNEP", 5000, jpg.left(10));
    EXPECT_FALSE(kanca->KarsiKamera(QStringLiteral("EMRE")));

    // He switches his camera off: the blue/red line and his picture cleared.
    mesenger([](auto &m) { m.cameraSwitchFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"), false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(c, Msn(104)); }, kCap));
    EXPECT_TRUE(c->KameraSeridiGorunur());

    // His cut: the strip closes with its line, nothing is sent back.
    mesenger([](auto &m) { m.cameraCutFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->KameraSeridiGorunur(); }, kCap));
    EXPECT_TRUE(satirVar(c, S("Kameralı iletişim kopartıldı ")));
    EXPECT_FALSE(y->IzledigimveyaIzleyenVarMi());
    EXPECT_FALSE(y->KameraAcik());
    EXPECT_FALSE(kameraKaydi().contains(QStringLiteral("cut ZEYNEP")));
    // The program still answers: a line goes out and back.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MessengerKameraProgramTest, TheCameraTestFromTheOwnNickMenu)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    panel->KendiMenuSecildi(Msn(95));
    TfrYuzeyDialogPlus *d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (d = dialog<TfrYuzeyDialogPlus>(QStringLiteral("KameraDialogPlus"))) != nullptr;
    }, kCap));
    auto *test = qobject_cast<TfrKameraTest_ *>(d->getGorselNesne());
    ASSERT_TRUE(test);
    // Centred on the panel's list page, as the panel's other dialogs, not at its top-left corner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isVisible(); }, kCap));
    {
        const QPoint testMerkezi = test->mapTo(panel, test->rect().center());
        const QPoint zeminMerkezi = d->mapTo(panel, d->rect().center());
        EXPECT_LE(std::abs(testMerkezi.x() - zeminMerkezi.x()), 1);
        EXPECT_LE(std::abs(testMerkezi.y() - zeminMerkezi.y()), 1) << test->y() << " in " << d->height();
        EXPECT_TRUE(form->grab().toImage().save(testOutputPath("messenger_camera_test.png")));
    }
    // A second choice keeps the one open.
    panel->KendiMenuSecildi(Msn(95));
    EXPECT_EQ(dialog<TfrYuzeyDialogPlus>(QStringLiteral("KameraDialogPlus")), d);
    test->frKameraGosterici->BAcKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->frKameraGosterici->GetBmpSetEdildi(); }, kCap));
    EXPECT_TRUE(y->KameraAcik());
    QPointer<TfrKameraTest_> t(test);
    test->BKapatClick();
    EXPECT_FALSE(y->KameraAcik());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.isNull(); }, kCap));
}

// His camera offer arrives while DENEME writes in their chat, the keyboard in its line: the
// question takes the keyboard on its text (read out as the question), and the Return and Space he
// meant for the chat, sent to the chat's window, answer nothing (a yes would send his picture).
// Tab reaches its keys and Shift+Tab comes back; Escape declines, and the service hears no.
TEST_F(MessengerKameraProgramTest, HisOfferIsNotAnsweredByKeysMeantForTheChat)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    const QString Z = QStringLiteral("ZEYNEP");
    ASSERT_NO_FATAL_FAILURE(sohbetAc(Z));
    TLyOzel *c = sohbet(Z);
    QWidget *pencere = c->window();
    QApplication::setActiveWindow(pencere);
    c->Edit()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(c->Edit()));
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    QPointer<TfrMsgDialogPlus> soru;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + Z)) != nullptr;
    }, kCap));
    QWidget *metin = ui::sorulmamisSoruMetni(soru);
    ASSERT_EQ(metin, static_cast<QWidget *>(soru->LMesaj));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == metin; }, kCap));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(metin);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->state().focused);
    EXPECT_EQ(a->text(QAccessible::Name), soru->LMesaj->text());
    EXPECT_EQ(a->text(QAccessible::Description), ui::sorulmamisSoruIpucu());
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_S, Qt::Key_Return}) {
        QTest::keyClick(pencere->windowHandle(), k);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(soru);
    EXPECT_TRUE(soru->isVisible());
    EXPECT_TRUE(soru->BTamam->isEnabled()) << "answered";
    EXPECT_EQ(QApplication::focusWidget(), metin);
    EXPECT_TRUE(c->Edit()->text().isEmpty());
    EXPECT_FALSE(c->KameraSeridiGorunur());
    QTest::keyClick(pencere->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(soru->BTamam));
    QTest::keyClick(pencere->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), metin);
    QTest::keyClick(pencere->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("answer ZEYNEP 0")); }, kCap))
            << kameraKaydi().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(kameraKaydi().contains(QStringLiteral("answer ZEYNEP 1")));
    EXPECT_FALSE(c->KameraSeridiGorunur());
}

TEST_F(MessengerKameraProgramTest, TwoClientsSeeEachOtherThroughTheService)
{
    TKelvozTazuOrtak *d = nullptr, *a = nullptr;
    ASSERT_NO_FATAL_FAILURE(ikisininMessengeri(d, a));
    const QString D = QStringLiteral("DENEME"), A = QStringLiteral("AYSE");
    // She logged in with her camera: DENEME's row for her says so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraliSatir(d, A); }, kCap));

    // DENEME offers from the chat's menu; her program asks her, she accepts.
    TLyOzel *cd = sohbetiAc(d, A);
    ASSERT_TRUE(cd);
    d->HandleChatWindowEvent(cd, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    TfrMsgDialogPlus *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        soru = qobject_cast<TfrMsgDialogPlus *>(a->Ekran()->getDialogYonetici()->BuidliyiVer(QStringLiteral("camTeklifGeldi") + D));
        return soru != nullptr;
    }, kCap));
    TLyOzel *ca = a->Ozeller()->BuOzeliBulKullaniciAdi(D);
    ASSERT_TRUE(ca);
    soru->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ca->KameraSeridiGorunur() && cd->KameraSeridiGorunur(); }, kCap));

    // Each sees the other's camera: the frames go through the service both ways.
    TMsnKameraKancasi *kd = nullptr, *ka = nullptr;
    ASSERT_NO_FATAL_FAILURE(birbiriniGorur(d, a, kd, ka));
    EXPECT_GT(mesengerden<int>([this](auto &) { return kayit->cameraFramesTo(QStringLiteral("AYSE")); }), 0);
    EXPECT_GT(mesengerden<int>([this](auto &) { return kayit->cameraFramesTo(QStringLiteral("DENEME")); }), 0);

    // She switches her camera off, then cuts: his window follows with its lines.
    ka->BenimKamera(D)->BAcKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(cd, Msn(104)); }, kCap));
    ka->KarsiKamera(D)->BiletisimiKapatClick();
    EXPECT_FALSE(ca->KameraSeridiGorunur());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cd->KameraSeridiGorunur(); }, kCap));
    EXPECT_TRUE(satirVar(cd, S("Kameralı iletişim kopartıldı ")));
    EXPECT_FALSE(kd->Yonetici()->KameraAcik());
    EXPECT_FALSE(ka->Yonetici()->KameraAcik());
}

// DENEME and AYSE offer each other their camera at the same moment; AYSE accepts his offer in
// her chat's question. The link is up on both sides, and neither keeps waiting for an answer to
// his own offer: "Kamera teklifi gönderildi.Cevap bekleniyor" goes from both chats (so no
// "Sunucudan cevap gelmedi" follows), both may offer again later, and the service keeps no offer
// between them.
TEST_F(MessengerKameraProgramTest, OffersThatCrossEndWithTheLinkOnBothSides)
{
    TKelvozTazuOrtak *d = nullptr, *a = nullptr;
    ASSERT_NO_FATAL_FAILURE(ikisininMessengeri(d, a));
    const QString D = QStringLiteral("DENEME"), A = QStringLiteral("AYSE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraliSatir(d, A) && kameraliSatir(a, D); }, kCap));
    TLyOzel *cd = sohbetiAc(d, A);
    TLyOzel *ca = sohbetiAc(a, D);
    ASSERT_TRUE(cd && ca);
    const auto not_ = [](TKelvozTazuOrtak *p, const QString &id) { return p->Ekran()->getDialogYonetici()->BuidliyiVer(id); };
    const auto bekliyor = [](TKelvozTazuOrtak *p, const QString &nick) {
        const TMsnListeSatir *r = p->Oturum().Liste().BuKullaniciyiBul(nick);
        return r && r->getkameraTeklifiCevabiBekliyorum();
    };

    // Both offers go out before either arrives.
    d->HandleChatWindowEvent(cd, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    a->HandleChatWindowEvent(ca, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    EXPECT_TRUE(not_(d, QStringLiteral("camTeklifGonder") + A));
    EXPECT_TRUE(not_(a, QStringLiteral("camTeklifGonder") + D));
    TfrMsgDialogPlus *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        soru = qobject_cast<TfrMsgDialogPlus *>(not_(a, QStringLiteral("camTeklifGeldi") + D));
        return soru != nullptr;
    }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mesengerden<bool>([](auto &m) { return m.cameraOffered(QStringLiteral("AYSE"), QStringLiteral("DENEME")); });
    }, kCap));

    // She accepts his.
    soru->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ca->KameraSeridiGorunur() && cd->KameraSeridiGorunur(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !not_(a, QStringLiteral("camTeklifGonder") + D) && !not_(d, QStringLiteral("camTeklifGonder") + A);
    }, kCap)) << "a wait for an answer stayed over a chat";
    EXPECT_FALSE(not_(d, QStringLiteral("camTeklifGeldi") + A));
    EXPECT_FALSE(bekliyor(a, D));
    EXPECT_FALSE(bekliyor(d, A));
    EXPECT_FALSE(not_(a, QStringLiteral("CevapYokHint")));
    EXPECT_FALSE(not_(d, QStringLiteral("CevapYokHint")));
    EXPECT_TRUE(mesengerden<bool>([](auto &m) {
        return m.cameraLinked(QStringLiteral("AYSE"), QStringLiteral("DENEME")) &&
               !m.cameraOffered(QStringLiteral("AYSE"), QStringLiteral("DENEME")) &&
               !m.cameraOffered(QStringLiteral("DENEME"), QStringLiteral("AYSE"));
    }));
    // Pictures flow both ways.
    TMsnKameraKancasi *kd = nullptr, *ka = nullptr;
    ASSERT_NO_FATAL_FAILURE(birbiriniGorur(d, a, kd, ka));
}

TEST_F(MessengerKameraParasizTest, BetweenTwoNonMembersTheLinkEndsAfterItsTimeAndNoNewOfferGoes)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    const QString E = QStringLiteral("EMRE");
    ASSERT_NO_FATAL_FAILURE(sohbetAc(E));
    TLyOzel *c = sohbet(E);
    panel->HandleChatWindowEvent(c, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->KameraSeridiGorunur(); }, kCap));
    // The time limit runs (40 000 ms); its end is driven here rather than waited for.
    ASSERT_TRUE(c->KameraKopartTimer().isActive());
    EXPECT_EQ(c->KameraKopartTimer().interval(), TLyOzel::kCameraCutMs);
    c->CameraCutTimerTick();
    EXPECT_FALSE(c->KameraSeridiGorunur());
    EXPECT_TRUE(satirVar(c, S("Kameralı iletişim kopartıldı ")));
    EXPECT_FALSE(y->IzledigimveyaIzleyenVarMi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("cut EMRE")); }, kCap));
    // A new offer to him is refused with its toast; nothing goes out.
    panel->HandleChatWindowEvent(c, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    EXPECT_TRUE(dialog<QWidget>(QStringLiteral("yok")));
    EXPECT_EQ(kameraKaydi().count(QStringLiteral("offer EMRE")), 1);

    // He goes offline during a link he offered: the window cuts it without sending anything.
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("EMRE"), QStringLiteral("DENEME")); });
    TfrMsgDialogPlus *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + E)) != nullptr;
    }, kCap));
    soru->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->KameraSeridiGorunur(); }, kCap));
    mesenger([](auto &m) { m.setPresence(QStringLiteral("EMRE"), 0); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->KameraSeridiGorunur(); }, kCap));
    EXPECT_FALSE(y->KameraAcik());
    EXPECT_EQ(kameraKaydi().count(QStringLiteral("cut EMRE")), 1);
}

// The link runs, then its time runs out (its end is driven, not waited for).
TEST_F(MessengerKameraOdaTest, ALinkFromAChatWindowAndItsTimeLimitLeaveTheRoomAndTheGameSession)
{
    baglantiKur();
    if (HasFatalFailure())
        return;
    const bool pencereli = bPencere && cPencere; // the desktop's chats have windows of their own
    QTest::qWait(1000);
    oturumAyni();
    c->CameraCutTimerTick();
    EXPECT_FALSE(c->KameraSeridiGorunur());
    EXPECT_TRUE(satirVar(c, S("Kameralı iletişim kopartıldı ")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().contains(QStringLiteral("cut EMRE")); }, kCap));
    QTest::qWait(300);
    oturumAyni();
    EXPECT_EQ(bool(bPencere), pencereli);
    EXPECT_EQ(bool(cPencere), pencereli);
    EXPECT_TRUE(sohbet(QStringLiteral("BURAK")) == b && sohbet(QStringLiteral("EMRE")) == c);
}

// The messenger's own connection drops during the link: only the messenger shows it (its own
// status text and its reconnect); its reconnect brings the list back over the same game session.
TEST_F(MessengerKameraOdaTest, TheMessengersOwnDropDuringALinkLeavesTheRoomAndTheGameSession)
{
    baglantiKur();
    if (HasFatalFailure())
        return;
    mesenger([](localsvc::MessengerService &m) { m.dropAll(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->DurumEkraniGorunur(); }, kCap));
    EXPECT_EQ(panel->BaglantiMesajlari()->Mesaj(), GetMessengerText(12) + QStringLiteral("..."));
    EXPECT_TRUE(panel->BaglantiMesajlari()->TekrarBaglanGorunur());
    EXPECT_FALSE(y->IzledigimveyaIzleyenVarMi());
    QTest::qWait(600);
    oturumAyni();
    panel->BaglantiMesajlari()->TekrarBaglanDugmesi()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().GirisYapildi() && !panel->DurumEkraniGorunur(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel && cevrimiciArkadaslar(*panel) > 0; }, kCap));
    oturumAyni();
}

// The messenger panel closed from its own header during the link: the panel, its chat windows
// and the link go (the caption is the form's own again); the room and the game session stay.
TEST_F(MessengerKameraOdaTest, ThePanelsCloseDuringALinkLeavesTheRoomAndTheGameSession)
{
    baglantiKur();
    if (HasFatalFailure())
        return;
    const QString mesengerBasligi = baslik;
    panel->NickimBaslik()->KapatIkonu()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panelim; }, kCap));
    EXPECT_FALSE(bPencere);
    EXPECT_FALSE(cPencere);
    EXPECT_NE(form->windowTitle(), mesengerBasligi);
    QTest::qWait(300);
    EXPECT_EQ(oda(), odaEkrani.data());
    EXPECT_TRUE(odaEkrani && odaEkrani->isVisible());
    EXPECT_EQ(kabuk()->GetSanalTabindis(), 2);
    EXPECT_FALSE(griZemin());
    EXPECT_FALSE(giris());
    EXPECT_TRUE(dmb()->DMTcpClient().HasReaderThread());
    EXPECT_EQ(oyunBaglantisi(), baglanti);
}

// His camera link accepted; the own preview starts and no picture comes: 3000 ms after the
// start (at once without a camera at all) the messenger tells the service there is no camera
// (78 with 0).
void kameraYokBildirilir(const std::function<void()> &teklifKabul, const std::function<QStringList()> &kayit,
                         int enAzMs)
{
    // Timed from before the acceptance: the preview's wait starts after it, however late the
    // service's record of the answer reaches the test.
    QElapsedTimer z;
    z.start();
    teklifKabul();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayit().contains(QStringLiteral("answer ZEYNEP 1")); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayit().contains(QStringLiteral("presence 0")); }, kCap));
    EXPECT_GE(z.elapsed(), enAzMs);
    EXPECT_FALSE(kayit().contains(QStringLiteral("presence 1")));
}

TEST_F(MessengerKamerasizTest, WithNoCameraThePresenceIsToldAsNone)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    EXPECT_FALSE(kanca->KameraVar());
    const QString Z = QStringLiteral("ZEYNEP");
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    kameraYokBildirilir([&] {
        TfrMsgDialogPlus *soru = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + Z)) != nullptr;
        }, kCap));
        soru->Cevapla(drTamam);
    }, [&] { return kameraKaydi(); }, 0);
}

TEST_F(MessengerSessizKameraTest, ACameraWithNoPictureIsToldAsNoneAfterItsTime)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    EXPECT_TRUE(kanca->KameraVar());
    const QString Z = QStringLiteral("ZEYNEP");
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    kameraYokBildirilir([&] {
        TfrMsgDialogPlus *soru = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + Z)) != nullptr;
        }, kCap));
        soru->Cevapla(drTamam);
    }, [&] { return kameraKaydi(); }, 2500);
    // A second start tells it again: the messenger sends on every report.
    TLyOzel *c = sohbet(Z);
    ASSERT_TRUE(c);
    c->KameraKopartOrtak(true, true);
    mesenger([](auto &m) { m.cameraOfferFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME")); });
    TfrMsgDialogPlus *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (soru = dialog<TfrMsgDialogPlus>(QStringLiteral("camTeklifGeldi") + Z)) != nullptr;
    }, kCap));
    soru->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kameraKaydi().count(QStringLiteral("presence 0")) == 2; }, kCap));
}

namespace {

// The camera test opened with the keyboard from the own-nick "Menü" (Space on it, Down to "Kamera
// Testi", Space) and closed with Escape gives the keyboard back to "Menü", not to the window's
// first control (the room's "Oda" tab).
TEST_F(MessengerKameraProgramTest, TheCameraTestClosedWithEscapeGivesTheKeyboardBackToMenu)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    QApplication::setActiveWindow(form.data());
    // The window's own keyboard (the window need not be the active one for the test's keys).
    const auto odak = [this] { return form->focusWidget(); };
    const auto kim = [](QWidget *w) {
        return w ? (w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className())).toStdString()
                 : std::string("(none)");
    };
    QWidget *menu = panel->NickimBaslik()->MenuIkonu();
    menu->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), menu) << kim(odak());
    QTest::keyClick(menu, Qt::Key_Space);
    TMyPopUp *p = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        p = panel->NickimBaslik()->Popup();
        return p && p->isVisible() && odak() && p->isAncestorOf(odak());
    }, kCap)) << kim(odak());
    QWidget *satir = p->Eleman(800 + int(panel->KendiMenuSecenekleri().indexOf(Msn(95))));
    ASSERT_TRUE(satir);
    for (int n = 0; n < 20 && odak() != satir; ++n)
        QTest::keyClick(odak(), Qt::Key_Down);
    ASSERT_EQ(odak(), satir) << kim(odak());
    QTest::keyClick(satir, Qt::Key_Space);
    TfrYuzeyDialogPlus *d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        d = dialog<TfrYuzeyDialogPlus>(QStringLiteral("KameraDialogPlus"));
        return d && d->isVisible() && odak() && d->isAncestorOf(odak());
    }, kCap)) << kim(odak());
    QTest::keyClick(odak(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog<TfrYuzeyDialogPlus>(QStringLiteral("KameraDialogPlus")); }, kCap));
    EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == menu; }, kCap)) << kim(odak());
}

} // namespace
