// The whole program against the local service, offscreen: the messenger's answers and its
// window's life. From the start screen through the login and the room to the room menu's
// messenger row: the line check (its waiting toast, then the round trip in milliseconds), a
// message kept for me by someone who is not my friend (a message box) and by a friend (his
// chat), the privacy page in its surface dialog after its waiting toast, the chat lines in
// their own colours, the main form's caption (its own again once the panel closes or the room is
// left), and the panel closed (its tab goes, the room shows) and opened again at the same scale.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frGizlilik.h"
#include "messenger/frmOzel.h"
#include "messenger/model/MsnListeModel.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frTabAnaOdaIci.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "common/ServiceConfig.h"
#include "ui/base/LabelWidget.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {


class MessengerCevaplariProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override { messengerServisi(o); }
    void hazirla() override { servisBaslat(); }

    void messengerAc() { odadaMessengerAc(panel); }
    template <class T> T mesengerden(const std::function<T(localsvc::MessengerService &)> &fn)
    {
        T t{};
        mesenger([&](localsvc::MessengerService &m) { t = fn(m); });
        return t;
    }
    TDialogYonetici *dialoglar() const { return panel->Ekran()->getDialogYonetici(); }
    template <class T> T *dialog(const QString &id) const { return qobject_cast<T *>(dialoglar()->BuidliyiVer(id)); }
    // The own-nick menu as the user opens it, and one of its rows by text.
    void kendiMenudenSec(const QString &yazi)
    {
        panel->NickimBaslik()->MenuIkonu()->click();
        TMyPopUp *p = panel->NickimBaslik()->Popup();
        ASSERT_TRUE(p);
        const int i = panel->KendiMenuSecenekleri().indexOf(yazi);
        ASSERT_GE(i, 0) << yazi.toStdString();
        ASSERT_TRUE(p->Eleman(800 + i));
        p->Eleman(800 + i)->activate();
    }
    static QString tostYazisi(TfrHintDialogPlus *t) { return t && t->LMesaj ? t->LMesaj->text() : QString(); }
    void ekran(QWidget *w, const char *ad) { EXPECT_TRUE(w->grab().toImage().save(testOutputPath(ad))) << ad; }

    TKelvozTazuOrtak *panel = nullptr;
};

TEST_F(MessengerCevaplariProgramTest, LineCheckShowsItsWaitingToastThenTheRoundTrip)
{
    mesenger([](localsvc::MessengerService &m) { m.setLineCheckDelay(400); });
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(kendiMenudenSec(Msn(108)));
    // The waiting toast blocks the list until the answer.
    TfrHintDialogPlus *bekle = dialog<TfrHintDialogPlus>(QStringLiteral("HatKontrol"));
    ASSERT_TRUE(bekle);
    EXPECT_EQ(tostYazisi(bekle), Msn(22) + QStringLiteral("..."));
    EXPECT_EQ(bekle->ZeminTikTur, ztZeminTiklanamaz);
    EXPECT_EQ(bekle->getZemin(), panel->ListemTabi());
    // The answer replaces it: the time the packet took, in whole milliseconds.
    const QRegularExpression bicim(QStringLiteral("^") + QRegularExpression::escape(Msn(109)) +
                                   QStringLiteral(":(\\d+) ") + QRegularExpression::escape(Msn(110)) +
                                   QStringLiteral("$"));
    QRegularExpressionMatch m;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        m = bicim.match(tostYazisi(dialog<TfrHintDialogPlus>(QStringLiteral("HatKontrol"))));
        return m.hasMatch();
    }, kCap));
    EXPECT_GE(m.captured(1).toInt(), 400);
    EXPECT_LT(m.captured(1).toInt(), kCap);
    TfrHintDialogPlus *cevap = dialog<TfrHintDialogPlus>(QStringLiteral("HatKontrol"));
    EXPECT_EQ(cevap->Timer1().interval(), 7000);
    EXPECT_EQ(cevap->ZeminTikTur, ztZemineTiklanincaBeniYokEt);
    EXPECT_EQ(dialoglar()->acikSayisi(), 1);
    EXPECT_EQ(mesengerden<int>([](auto &s) { return s.lineChecks(); }), 1);
    ekran(form.data(), "messenger_line_check.png");
    // An answer nobody waits for shows nothing.
    cevap->Kapat();
    QByteArray p(1, char(85));
    mesenger([&](localsvc::MessengerService &s) { s.sendRaw(QStringLiteral("DENEME"), p); });
    QTest::qWait(300);
    EXPECT_FALSE(dialog<TfrHintDialogPlus>(QStringLiteral("HatKontrol")));
}

TEST_F(MessengerCevaplariProgramTest, KeptMessagesFromAStrangerShowABoxAndFromAFriendHisChat)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    mesenger([](localsvc::MessengerService &m) {
        m.offlineFrom(QStringLiteral("YABANCI"), QStringLiteral("DENEME"), S("Merhaba, tanışalım mı?"),
                      QStringLiteral("14.12.2026 21:40"));
    });
    TfrShowMsgDialogPlus *kutu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (TPlusDialog *d : dialoglar()->dialogListesi())
            if (d->id().startsWith(QStringLiteral("xHint")))
                kutu = qobject_cast<TfrShowMsgDialogPlus *>(d);
        return kutu != nullptr;
    }, kCap));
    const QString sayi = kutu->id().mid(5);
    bool ok = false;
    EXPECT_TRUE(sayi.toInt(&ok) >= 0 && sayi.toInt() <= 9999 && ok) << sayi.toStdString();
    EXPECT_EQ(kutu->LMesaj->text(), S("YABANCI : Merhaba, tanışalım mı?  14.12.2026 21:40"));
    EXPECT_EQ(kutu->getZemin(), panel->ListemTabi());
    EXPECT_EQ(kutu->Timer1().interval(), 29000);
    ASSERT_TRUE(kutu->BTamam);
    EXPECT_FALSE(panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("YABANCI")));
    ekran(form.data(), "messenger_stranger_offline.png");
    QPointer<TfrShowMsgDialogPlus> k(kutu);
    kutu->BTamam->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !k; }, kCap));

    // A friend's kept message opens his chat, with the time it was sent; no box.
    mesenger([](localsvc::MessengerService &m) {
        m.offlineFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"), S("Akşam oynayalım"),
                      QStringLiteral("14.12.2026 22:05"));
    });
    TLyOzel *c = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (c = panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ZEYNEP"))); },
                                kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return c->YazismaAlani()->TumYazilariVer().join(QLatin1Char('\n')).contains(S("Akşam oynayalım 14.12.2026 22:05"));
    }, kCap));
    for (TPlusDialog *d : dialoglar()->dialogListesi())
        EXPECT_FALSE(d->id().startsWith(QStringLiteral("xHint")));
}

TEST_F(MessengerCevaplariProgramTest, PrivacyPageComesInItsSurfaceDialogAfterItsWaitingToast)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(kendiMenudenSec(Msn(50)));
    TfrHintDialogPlus *bekle = dialog<TfrHintDialogPlus>(QStringLiteral("GizlilikHint"));
    ASSERT_TRUE(bekle);
    EXPECT_EQ(tostYazisi(bekle), Msn(22) + QStringLiteral("..."));
    EXPECT_EQ(bekle->ZeminTikTur, ztZeminTiklanamaz);
    TfrYuzeyDialogPlus *yuzey = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (yuzey = dialog<TfrYuzeyDialogPlus>(QStringLiteral("frGYuzeyDialogPlus"))) != nullptr;
    }, kCap));
    EXPECT_FALSE(dialog<TfrHintDialogPlus>(QStringLiteral("GizlilikHint")));
    auto *g = qobject_cast<TfrGizlilik *>(yuzey->getGorselNesne());
    ASSERT_TRUE(g);
    EXPECT_EQ(g, panel->Gizlilik());
    EXPECT_EQ(yuzey->getZemin(), panel->ListemTabi());
    EXPECT_EQ(yuzey->ZeminTikTur, ztZeminTiklanamaz);
    // The page's size: six rows of 38 with their margins, the portrait width (each rounded to
    // whole pixels at the panel's scale); centred.
    EXPECT_NEAR(g->height(), g->width() * 260.0 / 320.0, 1.0);
    const QPoint merkez = g->mapTo(yuzey, g->rect().center());
    EXPECT_LE(std::abs(merkez.x() - yuzey->width() / 2), 1);
    EXPECT_LE(std::abs(merkez.y() - yuzey->height() / 2), 1);
    ekran(form.data(), "messenger_privacy_in_room.png");
    // A tap beside the page does nothing; "Kapat" closes it without sending.
    QTest::mouseClick(yuzey, Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog<TfrYuzeyDialogPlus>(QStringLiteral("frGYuzeyDialogPlus")));
    g->BKapatClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog<TfrYuzeyDialogPlus>(QStringLiteral("frGYuzeyDialogPlus")); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Gizlilik() == nullptr; }, kCap));
}

TEST_F(MessengerCevaplariProgramTest, ChatLinesKeepTheirOwnColours)
{
    mesenger([](localsvc::MessengerService &m) { m.setChatReplyDelays(100, 200); });
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    mesenger([](localsvc::MessengerService &m) {
        m.sayFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"), S("Lacivert bir selam"), 0x000080);
    });
    TLyOzel *c = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (c = panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ZEYNEP"))); },
                                kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->YazismaAlani()->GetSatirAdet() >= 1; }, kCap));
    // A camera line in red, as the cut writes it.
    c->SistemSatiri(S("Kırmızı bir satır"), 0xFFFF0000);
    QCoreApplication::processEvents();
    auto renkVar = [&](QRgb hedef) {
        const QImage im = c->YazismaAlani()->grab().toImage();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) == (hedef & 0xFFFFFF))
                    return true;
        return false;
    };
    EXPECT_TRUE(renkVar(qRgb(0, 0, 0x80))) << "the navy line";
    EXPECT_TRUE(renkVar(qRgb(0xFF, 0, 0))) << "the red line";
    ASSERT_TRUE(c->Form());
    ekran(c->Form(), "messenger_coloured_chat.png");
}

// A line the service could not deliver and an answer to a camera offer are told in the friend's
// chat, which opens for them when it is not open; the answer also closes the friend's own camera
// offer that was waiting for me, and so does a second offer of his. Neither opens anything for
// someone who is not a friend.
TEST_F(MessengerCevaplariProgramTest, UndeliveredLinesAndCameraAnswersOpenTheFriendsChat)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    const auto gonder = [&](QByteArray p) {
        mesenger([&](localsvc::MessengerService &m) { m.sendRaw(QStringLiteral("DENEME"), p); });
    };
    const auto nickli = [](char kod, const char *nick) {
        return QByteArray(1, kod) + char(strlen(nick)) + QByteArray(nick);
    };
    const auto sohbet = [&](const char *nick) { return panel->Ozeller()->BuOzeliBulKullaniciAdi(QString::fromLatin1(nick)); };
    const auto sonSatir = [](TLyOzel *c) {
        const QStringList l = c ? c->YazismaAlani()->TumYazilariVer() : QStringList();
        return l.isEmpty() ? QString() : l.last();
    };
    const auto sonRenk = [](TLyOzel *c) {
        auto *a = c->YazismaAlani();
        auto *sat = a->Satir(a->GetSatirAdet() - 1);
        return sat && sat->GetilkLabel() ? ui::toQColor(sat->GetilkLabel()->color) : QColor();
    };
    ASSERT_FALSE(sohbet("ZEYNEP"));
    ASSERT_FALSE(sohbet("EMRE"));

    // 73 with the failed byte: "not delivered" in red, without the sender, in a chat that opens.
    gonder(QByteArray("\x49\x01", 2) + char(6) + QByteArray("ZEYNEP"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir(sohbet("ZEYNEP")) == Msn(83); }, kCap));
    EXPECT_EQ(sonRenk(sohbet("ZEYNEP")), QColor(0xFF, 0, 0));
    EXPECT_TRUE(panel->OzellerSekmesi()->isVisible());
    ASSERT_TRUE(sohbet("ZEYNEP")->Form());
    ekran(sohbet("ZEYNEP")->Form(), "messenger_undelivered_opens_chat.png");

    // 80 refused: the refusal and its time in red, in a chat that opens.
    gonder(nickli('\x50', "EMRE") + char(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir(sohbet("EMRE")).startsWith(Msn(101) + QLatin1Char(' ')); }, kCap));
    EXPECT_EQ(sonSatir(sohbet("EMRE")).size(), Msn(101).size() + 6) << "the time as hh:mm";
    EXPECT_EQ(sonRenk(sohbet("EMRE")), QColor(0xFF, 0, 0));

    // HAKAN's camera offer waits for my answer when his answer to mine comes: both go.
    mesenger([](localsvc::MessengerService &m) { m.cameraOfferFrom(QStringLiteral("HAKAN"), QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<QWidget>(QStringLiteral("camTeklifGeldiHAKAN")) != nullptr; }, kCap));
    gonder(nickli('\x50', "HAKAN") + char(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir(sohbet("HAKAN")).startsWith(Msn(101)); }, kCap));
    EXPECT_FALSE(dialog<QWidget>(QStringLiteral("camTeklifGeldiHAKAN")));

    // EMRE offers his camera twice before I answer: the second offer takes the first back.
    mesenger([](localsvc::MessengerService &m) { m.cameraOfferFrom(QStringLiteral("EMRE"), QStringLiteral("DENEME")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<QWidget>(QStringLiteral("camTeklifGeldiEMRE")) != nullptr; }, kCap));
    mesenger([](localsvc::MessengerService &m) {
        m.cameraOfferFrom(QStringLiteral("EMRE"), QStringLiteral("DENEME"));
        m.sayFrom(QStringLiteral("EMRE"), QStringLiteral("DENEME"), S("ikinci"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir(sohbet("EMRE")) == S("EMRE > ikinci"); }, kCap));
    EXPECT_FALSE(dialog<QWidget>(QStringLiteral("camTeklifGeldiEMRE"))) << "a new offer came up in its place";

    // Someone in the waiting group is no friend: nothing opens for him.
    const int acik = panel->Ozeller()->Adet();
    gonder(QByteArray("\x49\x01", 2) + char(5) + QByteArray("TOLGA"));
    gonder(nickli('\x50', "TOLGA") + char(0));
    mesenger([](localsvc::MessengerService &m) { m.sayFrom(QStringLiteral("ZEYNEP"), QStringLiteral("DENEME"), S("son")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir(sohbet("ZEYNEP")) == S("ZEYNEP > son"); }, kCap));
    EXPECT_EQ(panel->Ozeller()->Adet(), acik);
    EXPECT_FALSE(sohbet("TOLGA"));
}

TEST_F(MessengerCevaplariProgramTest, ClosedPanelTakesItsTabAwayAndReopensAtTheSameScale)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    // Desktops: the main form's caption names the messenger and the web address.
    EXPECT_EQ(form->windowTitle(), Msn(37) + QStringLiteral(" - ") + ServiceConfig::webHost());
    EXPECT_EQ(oda()->AktifSanalTab(), 7);
    const double satirH = panel->Oturum().Liste().SatirH();
    QPointer<TKelvozTazuOrtak> eski(panel);
    panel->NickimBaslik()->KapatIkonu()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !eski; }, kCap));
    // The tab went with it and the room shows again.
    EXPECT_EQ(oda()->AktifSanalTab(), 0);
    EXPECT_NE(form->windowTitle(), Msn(37) + QStringLiteral(" - ") + ServiceConfig::webHost());

    panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
    ASSERT_TRUE(panel);
    EXPECT_EQ(oda()->AktifSanalTab(), 7);
    EXPECT_DOUBLE_EQ(panel->Oturum().Liste().SatirH(), satirH);
    ekran(form.data(), "messenger_reopened.png");
}

// The room left for the start screen with the messenger open: the panel goes with the room
// screen and the main form's caption is its own again.
TEST_F(MessengerCevaplariProgramTest, LeavingTheRoomWithTheMessengerOpenGivesTheFormItsOwnCaptionBack)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    const QString kendi = form->windowTitle();
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
    ASSERT_TRUE(panel);
    ASSERT_EQ(form->windowTitle(), Msn(37) + QStringLiteral(" - ") + ServiceConfig::webHost());
    QPointer<TKelvozTazuOrtak> acik(panel);
    // "Giriş Ekranına Dön" from the room's exit menu.
    oda()->ResimDugmesi(QStringLiteral("iRCikis"))->activate();
    TfrOdaSunucuDegistirKapat *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = katmanda<TfrOdaSunucuDegistirKapat>(1)) != nullptr; }, kCap));
    ASSERT_TRUE(menu->Buton(2));
    ASSERT_EQ(menu->Buton(2)->GetMyText(), QString::fromUtf8("Giriş Ekranına Dön"));
    menu->Buton(2)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !oda() && kabuk()->GetSanalTabindis() == 0 && giris(); }, kCap));
    EXPECT_FALSE(acik);
    EXPECT_EQ(form->windowTitle(), kendi);
}

} // namespace
