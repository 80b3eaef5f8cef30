// The messenger panel against a chat server that logs it in and then answers nothing: every
// waiting note of the panel ends after its 30 s on the panel's clock, says that the operation
// could not be completed, gives back what it held (the contact list's taps, a chat's input line
// with the user's text, a contact's camera mark), and an answer that comes after that does
// nothing at all. Every packet is built by hand from the byte layouts.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/MyPopUp.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "tests/messenger/connection/SunucuyaBagliPanelTesti.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "ui/base/Clock.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using S = DusmanMessengerSunucusu;
constexpr int kBekleme = 20000;

class CevapsizSunucu : public SunucuyaBagliPanelTesti
{
public: // the table of waits below starts each of them on the fixture
    void SetUp() override
    {
        TKelvozTazuOrtak::Ayarlar a;
        a.saat = &saat;
        ASSERT_NO_FATAL_FAILURE(girisYap(std::move(a)));
        // ALI online with a camera, VELI offline, ZEKI only to mark the server's packets played.
        sunucu.gonder(S::nickListesi(60, {QStringLiteral("ALI"), QStringLiteral("VELI"), QStringLiteral("ZEKI")}));
        sunucu.gonder(QByteArray(1, char(56)) + S::yazi(QStringLiteral("ALI")) + QByteArray("\x1E\x00", 2) +
                      S::yazi(QStringLiteral("Ankara")) + QByteArray("\x00\x00\x01\x00\x02", 5));
        oynandi();
        ASSERT_EQ(satir("ALI")->getOnlineDurum(), kDurumOnline);
        ASSERT_EQ(satir("VELI")->getOnlineDurum(), kDurumOffline);
    }

    TMsnListeSatir *satir(const char *nick) const
    {
        return panel->Oturum().Liste().BuKullaniciyiBul(QString::fromLatin1(nick));
    }
    TDialogYonetici *dialoglar() const { return panel->Ekran()->getDialogYonetici(); }
    TPlusDialog *dialog(const QString &id) const { return dialoglar()->BuidliyiVer(id); }
    // A press and release where the user sees a contact's row, on whatever lies there.
    void satiraDokun(const char *nick)
    {
        TMsnListe *l = panel->Liste();
        QRect alan;
        for (int i = 0; i < l->erisimOgeSayisi(); ++i)
            if (l->erisimOgesi(i).ad.contains(QString::fromLatin1(nick), Qt::CaseInsensitive))
                alan = l->erisimOgesi(i).alan;
        ASSERT_FALSE(alan.isEmpty()) << nick;
        // Left of the menu icon, in the row's middle.
        const QPoint p = l->mapTo(&pencere, QPoint(alan.left() + alan.width() / 3, alan.center().y()));
        QWidget *w = pencere.childAt(p);
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&pencere, p));
    }
    TLyOzel *sohbet(const char *nick) const
    {
        return panel->Ozeller()->BuOzeliBulKullaniciAdi(QString::fromLatin1(nick));
    }
    TLyOzel *sohbetAc(const char *nick)
    {
        TMsnListeSatir *r = satir(nick);
        panel->OpenChat(r->getNick(), r->getId(), panel->AciklamaYazisiVer(*r), 1, false);
        return sohbet(nick);
    }

    ui::FakeClock saat;
};

// One waiting note of the panel: how the user starts it, where it lies, and the answer that
// comes too late with what it would show had it come in time.
struct Bekleme
{
    const char *ad;
    QString id;
    std::function<QWidget *(CevapsizSunucu &)> baslat; // starts the wait; its surface
    QByteArray gecCevap;
    QString cevapDialogu; // the id of what the answer shows in time
};

} // namespace

// Each of the panel's waits, against a server that answers nothing: the note holds its surface
// for 30 s less a millisecond, then goes; a note on the same surface says the operation could not
// be completed and leaves the surface usable; the answer that comes after that shows nothing.
TEST_F(CevapsizSunucu, EveryWaitingNoteEndsAfterItsTimeAndALateAnswerDoesNothing)
{
    const QString ali = QStringLiteral("ALI");
    const std::vector<Bekleme> beklemeler = {
        {"last login", QStringLiteral("NezamanGirMisHint1"),
         [](CevapsizSunucu &t) -> QWidget * {
             t.panel->HandleRowMenu(*t.satir("ALI"));
             TMyPopUp *menu = t.panel->Liste()->Popup();
             if (!menu || !menu->Eleman(200) || menu->Eleman(200)->GetMyText() != Msn(44))
                 return nullptr;
             menu->Eleman(200)->activate();
             // The menu goes on the next turn.
             if (!QTest::qWaitFor([&] { return !t.panel->Liste()->Popup(); }, kBekleme))
                 return nullptr;
             return t.panel->ListemTabi();
         },
         QByteArray(1, char(70)) + S::yazi(ali) + QByteArray("\x00\x01", 2) + S::yazi(QStringLiteral("dün")) +
             S::yazi(QStringLiteral("bugün")),
         QStringLiteral("NGHint")},
        {"privacy", QStringLiteral("GizlilikHint"),
         [](CevapsizSunucu &t) {
             t.panel->KendiMenuSecildi(Msn(50));
             return t.panel->ListemTabi();
         },
         QByteArray("\x44\x01\x00\x00", 4), QStringLiteral("frGYuzeyDialogPlus")},
        {"line check", QStringLiteral("HatKontrol"),
         [](CevapsizSunucu &t) {
             t.panel->KendiMenuSecildi(Msn(108));
             return t.panel->ListemTabi();
         },
         QByteArray(1, char(85)), QStringLiteral("HatKontrol")},
        {"own picture", QStringLiteral("ProfilResmiHint1"),
         [](CevapsizSunucu &t) {
             t.panel->KendiMenuSecildi(Msn(48));
             return t.panel->ListemTabi();
         },
         QByteArray(1, char(67)) + S::yazi(QStringLiteral("DENEME")) + QByteArray("\x01\x01", 2),
         QStringLiteral("RBHHint")},
        {"online count", QStringLiteral("OnlineBilgiHint"),
         [](CevapsizSunucu &t) -> QWidget * {
             t.panel->HandleMainTabSelected(2);
             t.panel->KisiEkle()->OnlineAraClick();
             return t.panel->KisiEkle();
         },
         QByteArray(1, char(71)) + S::i32(10) + S::i32(20) + S::i32(30) + S::i32(40) + S::i32(50),
         QStringLiteral("frOAraYuzeyDialogPlus")},
    };
    for (const Bekleme &b : beklemeler) {
        SCOPED_TRACE(b.ad);
        panel->HandleMainTabSelected(1);
        QWidget *zemin = b.baslat(*this);
        ASSERT_TRUE(zemin);
        TPlusDialog *not_ = dialog(b.id);
        ASSERT_TRUE(not_);
        EXPECT_EQ(not_->getZemin(), zemin);
        EXPECT_TRUE(not_->zeminiTutuyor());
        saat.advance(kIslemHintSuresiMs - 1);
        EXPECT_EQ(dialog(b.id), not_);
        saat.advance(1);
        EXPECT_FALSE(dialog(b.id));
        auto *son = qobject_cast<TfrHintDialogPlus *>(dialog(QStringLiteral("CevapYokHint")));
        ASSERT_TRUE(son);
        EXPECT_EQ(son->getZemin(), zemin);
        EXPECT_EQ(son->LMesaj->text(), CevapGelmediMetni());
        EXPECT_FALSE(son->zeminiTutuyor());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list takes a tap again: its friend's chat opens.
        if (zemin == panel->ListemTabi()) {
            if (TLyOzel *c = sohbet("ALI"))
                panel->Ozeller()->Kapat(c->Id(), true);
            satiraDokun("ALI");
            EXPECT_TRUE(sohbet("ALI"));
        }
        // The answer, late: nothing shows, nothing else goes.
        const int acik = dialoglar()->acikSayisi();
        sunucu.gonder(b.gecCevap);
        oynandi();
        EXPECT_FALSE(dialog(b.cevapDialogu));
        EXPECT_FALSE(dialog(b.id));
        EXPECT_EQ(dialoglar()->acikSayisi(), acik);
        saat.advance(6000 + 1); // the note that told it goes (the registry frees it 1 ms later)
        EXPECT_FALSE(dialog(QStringLiteral("CevapYokHint")));
    }
}

// An offline message to a friend who is away: the input waits for the server's confirmation; with
// none, after 30 s the line is back in the input, which takes keys and the keyboard again, and the
// note says it was not completed; the confirmation that comes after that writes nothing. A wait
// whose chat closed ends quietly.
TEST_F(CevapsizSunucu, AnUnconfirmedOfflineMessageGoesBackIntoTheInput)
{
    TLyOzel *c = sohbetAc("VELI");
    ASSERT_TRUE(c);
    const QString yazi = QStringLiteral("yarin gorusuruz");
    c->Edit()->setText(yazi);
    c->SendTypedMessage();
    EXPECT_FALSE(c->Edit()->isEnabled());
    ASSERT_TRUE(dialog(QStringLiteral("OfflineHintVELI")));
    EXPECT_EQ(dialog(QStringLiteral("OfflineHintVELI"))->getZemin(), c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.paketGeldi(74); }, kBekleme));
    const int satirlar = c->YazismaAlani()->GetSatirAdet();
    saat.advance(kIslemHintSuresiMs);
    EXPECT_FALSE(dialog(QStringLiteral("OfflineHintVELI")));
    auto *son = qobject_cast<TfrHintDialogPlus *>(dialog(QStringLiteral("CevapYokHint")));
    ASSERT_TRUE(son);
    EXPECT_EQ(son->getZemin(), c);
    EXPECT_EQ(son->LMesaj->text(), CevapGelmediMetni());
    EXPECT_TRUE(c->Edit()->isEnabled());
    EXPECT_EQ(c->Edit()->text(), yazi);
    EXPECT_TRUE(c->TutulanOfflineMesaj().isEmpty());
    // The keyboard that stayed in the chat is on the input again, to send the line or change it.
    EXPECT_EQ(c->window()->focusWidget(), c->Edit());
    QTest::keyClicks(c->Edit(), QStringLiteral("!"));
    EXPECT_EQ(c->Edit()->text(), yazi + QStringLiteral("!"));
    // Saved after all, but too late: no line, no second note, the input as the user left it.
    sunucu.gonder(QByteArray(1, char(75)) + S::yazi(QStringLiteral("VELI")) + QByteArray(1, '\0'));
    oynandi();
    EXPECT_EQ(c->YazismaAlani()->GetSatirAdet(), satirlar);
    EXPECT_FALSE(dialog(QStringLiteral("OfflineHataHint")));
    EXPECT_TRUE(c->Edit()->isEnabled());
    EXPECT_EQ(c->Edit()->text(), yazi + QStringLiteral("!"));

    // Sent again, and the chat closed while it waits: the wait ends without a word and without
    // touching the window that went.
    saat.advance(6000 + 1);
    c->SendTypedMessage();
    ASSERT_TRUE(dialog(QStringLiteral("OfflineHintVELI")));
    panel->Ozeller()->Kapat(c->Id(), true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(sohbet("VELI"));
    saat.advance(kIslemHintSuresiMs);
    EXPECT_FALSE(dialog(QStringLiteral("CevapYokHint")));
    EXPECT_FALSE(sohbet("VELI"));
}

// A camera offer nobody answers: after 30 s the note goes, the offer may be made again (the
// contact's waiting mark is gone), and an answer that comes after that does nothing.
TEST_F(CevapsizSunucu, AnUnansweredCameraOfferMayBeMadeAgainAndALateAnswerDoesNothing)
{
    TLyOzel *c = sohbetAc("ALI");
    ASSERT_TRUE(c);
    const QString id = QStringLiteral("camTeklifGonderALI");
    panel->HandleChatWindowEvent(c, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    ASSERT_TRUE(dialog(id));
    EXPECT_EQ(dialog(id)->getZemin(), c);
    EXPECT_TRUE(satir("ALI")->getkameraTeklifiCevabiBekliyorum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.paketGeldi(79); }, kBekleme));
    saat.advance(kIslemHintSuresiMs);
    EXPECT_FALSE(dialog(id));
    ASSERT_TRUE(dialog(QStringLiteral("CevapYokHint")));
    EXPECT_EQ(dialog(QStringLiteral("CevapYokHint"))->getZemin(), c);
    EXPECT_FALSE(satir("ALI")->getkameraTeklifiCevabiBekliyorum());
    // His refusal, late: no line in the chat.
    const int satirlar = c->YazismaAlani()->GetSatirAdet();
    const QByteArray ret = QByteArray(1, char(80)) + S::yazi(QStringLiteral("ALI")) + QByteArray(1, '\0');
    sunucu.gonder(ret);
    oynandi();
    EXPECT_EQ(c->YazismaAlani()->GetSatirAdet(), satirlar);
    EXPECT_FALSE(c->KameraSeridiGorunur());
    EXPECT_FALSE(satir("ALI")->getkameraTeklifiCevabiBekliyorum());
    // The offer goes again, and an answer in time is taken: the refusal's line.
    panel->HandleChatWindowEvent(c, TLyOzelGenelProcTur::lyOPopUpSecildi, 0, Msn(96));
    ASSERT_TRUE(dialog(id));
    sunucu.gonder(ret);
    oynandi();
    EXPECT_FALSE(dialog(id));
    EXPECT_EQ(c->YazismaAlani()->GetSatirAdet(), satirlar + 1);
    saat.advance(kIslemHintSuresiMs);
    EXPECT_FALSE(dialog(QStringLiteral("CevapYokHint")));
}
