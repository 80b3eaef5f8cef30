// The whole program in a chat room (the chat game set, as the build never offers it), offscreen,
// with the synthetic camera against the local service: the private panel's camera link with a
// scripted user (the offer after a short conversation, his acceptance, the link's lines, frames
// both ways, his frames in the panel, the cut by the user and by him), and the photo offer (the
// camera test for his nick captures one frame and sends it; his photo to the user shows in the
// panel until his next line).

#include "camera/KameraYonetici.h"
#include "tests/support/TestSabitleri.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/UiTexts.h"
#include "room/IOzelKameraBaglantisi.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/model/NickListesiModel.h"
#include "shell/KameraKabukAdaptoru.h"
#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/ChatRooms.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {


class OzelKameraProgramTest : public CanliProgramTesti
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("synthetic"));
    }
    TOyunNo oyun() const override { return xxChat; }
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.chatRooms = true;
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
        o.script.minReplyMs = 300;
        o.script.maxReplyMs = 500;
        ucretliUye(o);
    }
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

    // A chat game has no offline play: the program connects at once and shows the start screen
    // online; from there the registered login and the first room, as the user goes.
    void odayaGir(const QString &nick = QStringLiteral("deneme"), const QString &sifre = QStringLiteral("deneme1"))
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kBekleme));
        ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(1).center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kBekleme));
        ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(nick, sifre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kBekleme));
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(); }, kOdaBekleme));
    }
    // A scripted user in the first room.
    QString yazilan(int i = 0)
    {
        QStringList l;
        sunucuda([&](localsvc::GameServer &g) {
            for (const QString &n : g.roomNicks(0))
                if (g.script().isScripted(n))
                    l << n;
        });
        return l.value(i);
    }
    TfrOzelMesaj *panel(const QString &nick) const
    {
        return oda() && oda()->Ozeller() ? oda()->Ozeller()->Panel(nick) : nullptr;
    }
    // His panel, opened from his row of the room list as the user does it.
    TfrOzelMesaj *paneliAc(const QString &nick)
    {
        TNickListesi *n = oda()->NickListesi();
        n->Yenile();
        const int i = n->NickSirasi(nick);
        EXPECT_GE(i, 0) << nick.toStdString();
        n->SatiraKaydir(i);
        auto *r = qobject_cast<TMyButtonRect *>(n->NickSatiri(nick));
        EXPECT_TRUE(r) << nick.toStdString();
        if (!r)
            return nullptr;
        r->activate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel(nick) != nullptr; }, kCap));
        return panel(nick);
    }
    static int satirSayisi(TfrOzelMesaj *p, const QString &icinde)
    {
        int n = 0;
        for (const QString &s : p->YazismaAlani->TumYazilariVer())
            if (s.contains(icinde))
                ++n;
        return n;
    }
    // A hint with that text on any dialog layer.
    bool ipucu(int metin) const
    {
        for (int katman = 0; katman < 6; ++katman)
            if (auto *h = dynamic_cast<TfrHintDialog *>(dialog()->GetFrame(katman, false)); h && h->LMesaj
                && h->LMesaj->text() == GetUiText(metin))
                return true;
        return false;
    }
    static bool metinVar(TfrOzelMesaj *p, int metin) { return satirSayisi(p, GetUiText(metin)) > 0; }
    // A line typed and sent; his answer follows.
    void yazVeCevapBekle(TfrOzelMesaj *p, const QString &nick, const QString &metin)
    {
        const int once = satirSayisi(p, nick + QStringLiteral(" > "));
        p->EMesaj->setText(metin);
        p->MesajGonder();
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirSayisi(p, nick + QStringLiteral(" > ")) > once; }, kCap));
    }
    QStringList gorulenler()
    {
        QStringList l;
        sunucuda([&](localsvc::GameServer &) { l = kayit->seen(); });
        return l;
    }
    bool bagli(const QString &a, const QString &b)
    {
        bool v = false;
        sunucuda([&](localsvc::GameServer &g) { v = g.chatOffers().linked(a, b); });
        return v;
    }
    int benimKarelerim()
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &) { n = kayit->framesFrom(QStringLiteral("DENEME")); });
        return n;
    }
    int onunKareleri(const QString &nick)
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &) { n = kayit->scriptedFramesFrom(nick); });
        return n;
    }
    // His picture and the own preview in a panel's camera row (null when not there).
    static TfrKarsiKameraGosterici *onunKamerasi(TfrOzelMesaj *p) { return p->findChild<TfrKarsiKameraGosterici *>(); }
    static TfrKameraGosterici *benimKameram(TfrOzelMesaj *p) { return p->findChild<TfrKameraGosterici *>(); }
    TKameraYonetici *yonetici() const { return kabuk()->KameraYonetici()->Yonetici(); }
    // The link set up from the camera offer row after two lines each way.
    void baglan(TfrOzelMesaj *p, const QString &nick)
    {
        ASSERT_NO_FATAL_FAILURE(yazVeCevapBekle(p, nick, QStringLiteral("selam")));
        ASSERT_NO_FATAL_FAILURE(yazVeCevapBekle(p, nick, QStringLiteral("kameran var mı?")));
        ASSERT_GE(satirSayisi(p, QStringLiteral("DENEME")), 2);
        // A chat room's private line has no colour characters in front of its text.
        EXPECT_EQ(satirSayisi(p, nick + QStringLiteral(" > ") + QChar(0x20AC)), 0);
        p->Satir(TfrOzelMesaj::tgKameraTeklif)->activate();
        EXPECT_TRUE(metinVar(p, 232));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return gorulenler().contains(QStringLiteral("offer 1 3 DENEME>") + nick);
        }, kCap));
        ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 237); }, kCap));
    }
};

TEST_F(OzelKameraProgramTest, CameraLinkWithAScriptedUserFramesBothWaysAndCutsFromBothSides)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    const QString a = yazilan(0);
    ASSERT_FALSE(a.isEmpty());
    TfrOzelMesaj *p = paneliAc(a);
    ASSERT_TRUE(p);
    // A chat room's panel: the offer rows, his photo acceptance, the camera word in the header.
    ASSERT_TRUE(p->Satir(TfrOzelMesaj::tgKameraTeklif));
    EXPECT_TRUE(metinVar(p, 269));
    // At once the camera offer is refused: no conversation yet.
    p->Satir(TfrOzelMesaj::tgKameraTeklif)->activate();
    EXPECT_TRUE(ipucu(228));

    baglan(p, a);
    if (HasFatalFailure())
        return;
    // Linked: both lists hold him, the row shows his picture and the own preview.
    EXPECT_TRUE(p->KameraSatiriGorunuyor());
    EXPECT_TRUE(yonetici()->GetiletisimdeMiyim(iTikiside, a));
    EXPECT_TRUE(bagli(QStringLiteral("DENEME"), a));
    QPointer<TfrKarsiKameraGosterici> onun = onunKamerasi(p);
    ASSERT_TRUE(onun);
    ASSERT_TRUE(benimKameram(p));
    // Frames both ways: his generated pictures are drawn in his view, the user's reach the service.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onunKareleri(a) >= 3 && onun && onun->ResimCizildi(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return benimKarelerim() >= 3; }, kCap));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("chat_private_camera_link_online.png")));
    // Already linked: a second offer says so.
    p->Satir(TfrOzelMesaj::tgKameraTeklif)->activate();
    EXPECT_TRUE(ipucu(227));

    // His camera off and on again: the lines say so.
    sunucuda([&](localsvc::GameServer &g) { g.chatOffers().scriptedSwitchesCamera(a, QStringLiteral("DENEME"), false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 226); }, kCap));
    sunucuda([&](localsvc::GameServer &g) { g.chatOffers().scriptedSwitchesCamera(a, QStringLiteral("DENEME"), true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 225); }, kCap));

    // The user cuts from his view: the service is told, line 219, the row goes, frames stop.
    onun->BiletisimiKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gorulenler().contains(QStringLiteral("cut DENEME>") + a); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 219) && !p->KameraSatiriGorunuyor(); }, kCap));
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizleyenler, a));
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizlediklerim, a));
    EXPECT_FALSE(bagli(QStringLiteral("DENEME"), a));
    // The camera goes off with the views; his stream ends with the link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yonetici()->KameraAcik(); }, kCap));
    const int benim = benimKarelerim();
    const int onunSayisi = onunKareleri(a);

    // A second scripted user: linked, then he cuts (no packet back, line 219 all the same).
    const QString b = yazilan(1);
    ASSERT_FALSE(b.isEmpty());
    TfrOzelMesaj *q = paneliAc(b);
    ASSERT_TRUE(q);
    yazVeCevapBekle(q, b, QStringLiteral("merhaba"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(benimKarelerim(), benim + 1); // one may have been on its way
    EXPECT_LE(onunKareleri(a), onunSayisi + 1);
    baglan(q, b);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return onunKamerasi(q) != nullptr; }, kCap));
    const int kesmeler = int(gorulenler().filter(QStringLiteral("cut DENEME>")).size());
    sunucuda([&](localsvc::GameServer &g) { g.chatOffers().scriptedCuts(b, QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(q, 219) && !q->KameraSatiriGorunuyor(); }, kCap));
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizleyenler, b));
    EXPECT_EQ(int(gorulenler().filter(QStringLiteral("cut DENEME>")).size()), kesmeler);
    EXPECT_TRUE(oda()->isVisible());
}

TEST_F(OzelKameraProgramTest, PhotoOfferFromTheCameraTestAndHisPhotoUntilHisNextLine)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    const QString a = yazilan(0);
    ASSERT_FALSE(a.isEmpty());
    TfrOzelMesaj *p = paneliAc(a);
    ASSERT_TRUE(p);

    // The photo row opens the camera test for his nick; one frame taken and sent.
    p->Satir(TfrOzelMesaj::tgFotoGonder)->activate();
    TfrKameraTest *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (t = katmanda<TfrKameraTest>(1)) != nullptr; }, kCap));
    QPointer<TfrKameraTest> test(t);
    EXPECT_EQ(test->GetNick(), a);
    test->frKameraGosterici->BAcKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->frKameraGosterici->GetBmpSetEdildi(); }, kCap));
    test->BBirkareClick();
    ASSERT_TRUE(test->BirkareAlinmis());
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("chat_photo_offer_online.png")));
    test->BKaydetClick();
    // The question names him; OK sends.
    TfrMyMsgDialog *onay = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (onay = katmanda<TfrMyMsgDialog>(2)) != nullptr; }, kCap));
    EXPECT_TRUE(onay->LMesaj->text().startsWith(QStringLiteral("Nick:") + a));
    onay->BTamam->click();
    QByteArray foto;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sunucuda([&](localsvc::GameServer &) { foto = kayit->lastPhotoTo(a); });
        return !foto.isEmpty();
    }, kCap));
    EXPECT_TRUE(foto.startsWith("\xFF\xD8"));
    EXPECT_FALSE(QImage::fromData(foto, "JPG").isNull());
    EXPECT_TRUE(gorulenler().contains(QStringLiteral("offer 3 3 DENEME>") + a));
    // He opened it: line 239.
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 239); }, kCap));
    if (test)
        test->BKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test.isNull(); }, kCap));
    // At once again: too soon.
    p->Satir(TfrOzelMesaj::tgFotoGonder)->activate();
    EXPECT_TRUE(ipucu(231));

    // His photo to the user, with the room's photo switch on: shown in his panel without a link
    // (the header stays), gone with his next line.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRFotokabul"), nullptr);
    ASSERT_TRUE(oda()->FotoKabulAcik());
    sunucuda([&](localsvc::GameServer &g) {
        g.chatOffers().scriptedSendsPhoto(a, QStringLiteral("DENEME"), localsvc::CameraRelay::generatedFrame(7));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->KameraSatiriGorunuyor() && p->KameraBaglantisi()
                                             && p->KameraBaglantisi()->FotoGosteriliyor(); }, kCap));
    EXPECT_TRUE(p->LNickBilgi->isVisibleTo(p));
    EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizlediklerim, a));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("chat_private_photo_online.png")));
    sunucuda([&](localsvc::GameServer &g) { g.scriptedWhispers(a, QStringLiteral("DENEME"), QStringLiteral("beğendin mi?")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->KameraSatiriGorunuyor(); }, kCap));
    EXPECT_FALSE(p->KameraBaglantisi() && p->KameraBaglantisi()->FotoGosteriliyor());
    EXPECT_TRUE(oda()->isVisible());
}

TEST_F(OzelKameraProgramTest, TwoClientsLinkTheirCamerasAndSeeEachOthersFrames)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    ikinciAc();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] { odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")); });
    ASSERT_FALSE(HasFatalFailure());
    const QString ayse = QStringLiteral("AYSE"), deneme = QStringLiteral("DENEME");
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->NickListesi()->NickSirasi(ayse) >= 0; }, kCap));
    TfrOzelMesaj *p = paneliAc(ayse);
    ASSERT_TRUE(p);
    // Two lines each way; her panel opens with his first line.
    TfrOzelMesaj *q = nullptr;
    for (int i = 0; i < 2; ++i) {
        p->EMesaj->setText(QStringLiteral("selam %1").arg(i));
        p->MesajGonder();
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return (q = panel(deneme)) && satirSayisi(q, QStringLiteral("selam %1").arg(i)) > 0; }, kCap));
            q->EMesaj->setText(QStringLiteral("merhaba %1").arg(i));
            q->MesajGonder();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirSayisi(p, QStringLiteral("merhaba %1").arg(i)) > 0; }, kCap));
    }
    // His offer reaches her; she accepts (the game side's offer hook has no screen in this build,
    // so her panel's acceptance runs as that hook would run it).
    p->Satir(TfrOzelMesaj::tgKameraTeklif)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gorulenler().contains(QStringLiteral("offer 1 3 DENEME>AYSE")); }, kCap));
    ikincide([&] { q->KameraliIletisimKurulsunOrtak(true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 237) && p->KameraSatiriGorunuyor(); }, kCap));
    EXPECT_TRUE(bagli(deneme, ayse));
    // Frames both ways, each shown in the other side's panel.
    QPointer<TfrKarsiKameraGosterici> onun = onunKamerasi(p);
    ASSERT_TRUE(onun);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onun && onun->ResimCizildi(); }, kCap));
    ikincide([&] {
        EXPECT_TRUE(metinVar(q, 237));
        QPointer<TfrKarsiKameraGosterici> o = onunKamerasi(q);
        ASSERT_TRUE(o);
        ASSERT_TRUE(QTest::qWaitFor([&] { return o && o->ResimCizildi(); }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    int kareler = 0;
    sunucuda([&](localsvc::GameServer &) { kareler = kayit->framesTo(ayse) + kayit->framesTo(deneme); });
    EXPECT_GE(kareler, 2);
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("chat_private_camera_two_clients.png")));

    // He cuts from his own preview: both panels write line 219 and lose the row.
    ASSERT_TRUE(benimKameram(p));
    benimKameram(p)->BiletisimiKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(p, 219) && !p->KameraSatiriGorunuyor(); }, kCap));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(q, 219) && !q->KameraSatiriGorunuyor(); }, kCap));
        EXPECT_FALSE(yonetici()->GetiletisimdeMiyim(iTizleyenler, deneme));
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(bagli(deneme, ayse));

    // He opens his photo acceptance: her panel says so.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRFotokabul"), nullptr);
    ASSERT_TRUE(oda()->FotoKabulAcik());
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return metinVar(q, 265); }, kCap)); }));
    EXPECT_TRUE(gorulenler().contains(QStringLiteral("photos 1 DENEME")));
}

} // namespace
