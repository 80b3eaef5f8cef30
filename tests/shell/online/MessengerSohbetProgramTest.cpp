// The whole program against the local service, offscreen: the messenger's private chats. From
// the room menu's messenger row: a chat opened by a tap on a friend's row, messages both ways
// with the typing notices, a message from a contact with no open chat (the chat opens, its tab
// and the chats tab are marked, the arrival notice shows while another window is active), three
// chats in tabs and in their desktop forms, a contact removed and one removed and blocked from
// the row menu; bad input (10 000 characters pasted, control characters both ways); and a
// second client's friend going offline for the first when his messenger connection closes.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"
#include "tests/support/ZamanlayiciTaramasi.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "messenger/frmOzel.h"
#include "messenger/frProfilResimGoster.h"
#include "messenger/RecNickimBaslik.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frTabAnaOdaIci.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tests/tools/local_service/MessengerKaydi.h"
#include "tools/local_service/MessengerService.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frMsgDialogPlus.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QElapsedTimer>
#include <QTest>

#include <iostream>

namespace {


class MessengerSohbetProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        ucretliUye(o);
        o.roomCapacity = 100;
        o.messenger.book.steps.clear(); // presence is moved by the test
    }
    void hazirla() override
    {
        servisBaslat();
        // What the messenger relays and keeps nothing of, noted on the service's thread.
        mesenger([this](localsvc::MessengerService &m) { m.setObserver(kayit); });
    }
    // Read through mesenger(), on the service's thread.
    std::shared_ptr<MessengerKaydi> kayit = std::make_shared<MessengerKaydi>();


    // Login, room, the messenger from the room menu, the list filled.
    void messengerAc()
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        ASSERT_NO_FATAL_FAILURE(odayaGir());
        panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
        ASSERT_TRUE(panel) << "no messenger panel";
    }

    TMsnListeSatir *satir(const QString &nick) const { return panel ? panel->Oturum().Liste().BuKullaniciyiBul(nick) : nullptr; }

    // A tap on a contact's row, or on its menu icon, as the user makes it.
    void satiraDokun(const QString &nick, bool menuIkonu = false) { ASSERT_TRUE(kisiSatirinaDokun(panel, nick, menuIkonu)); }

    TLyOzel *sohbet(const QString &nick) const
    {
        return panel && panel->Ozeller() ? panel->Ozeller()->BuOzeliBulKullaniciAdi(nick) : nullptr;
    }
    static bool satirVar(TLyOzel *c, const QString &yazi)
    {
        return c && c->YazismaAlani()->TumYazilariVer().contains(yazi);
    }
    void yaz(TLyOzel *c, const QString &metin)
    {
        c->Edit()->setFocus();
        QTest::keyClicks(c->Edit(), metin);
    }
    void gonder(TLyOzel *c) { QTest::keyClick(c->Edit(), Qt::Key_Return); }

    template <class T>
    T *dialog(const QString &id) const
    {
        return qobject_cast<T *>(panel->Ekran()->getDialogYonetici()->BuidliyiVer(id));
    }
    void ekran(QWidget *w, const char *ad) { EXPECT_TRUE(w->grab().toImage().save(testOutputPath(ad))) << ad; }

    // Another application's window takes the focus (the user looks elsewhere).
    void baskaPencereEtkin()
    {
        baska = std::make_unique<QWidget>();
        baska->setObjectName(QStringLiteral("baska"));
        baska->setAccessibleName(QStringLiteral("Başka"));
        baska->resize(100, 100);
        baska->show();
        baska->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == baska.get(); }, kCap));
    }

    TKelvozTazuOrtak *panel = nullptr;
    std::unique_ptr<QWidget> baska;
};

} // namespace

TEST_F(MessengerSohbetProgramTest, ChatsBothWaysWithTypingArrivalNoticeTabsAndForms)
{
    mesenger([](localsvc::MessengerService &m) { m.setChatReplyDelays(300, 1500); });
    ASSERT_NO_FATAL_FAILURE(messengerAc());

    // A tap on an online friend opens his chat in its desktop form and the chats tab.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    TLyOzel *zeynep = sohbet(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(zeynep);
    ASSERT_TRUE(zeynep->Form());
    EXPECT_TRUE(zeynep->Form()->isVisible());
    EXPECT_EQ(zeynep->Form()->windowTitle(), QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(panel->OzellerSekmesi());
    EXPECT_TRUE(panel->OzellerSekmesi()->isVisible());
    EXPECT_EQ(zeynep->DurumYazisi(), QStringLiteral("[Online]"));
    EXPECT_TRUE(zeynep->AciklamaYazisi().startsWith(QStringLiteral("  ZEYNEP  Erkek  20  Ankara")));
    EXPECT_TRUE(zeynep->YildizGorunur());

    // Typing is told to the contact, then the message goes and is shown as the own line.
    yaz(zeynep, QStringLiteral("Merhaba Zeynep"));
    int yaziyor = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &) { yaziyor = kayit->typingOf("DENEME", "ZEYNEP"); });
        return yaziyor == 1;
    }, kCap));
    EXPECT_FALSE(satir(QStringLiteral("ZEYNEP"))->SonIletiZamani().isValid());
    const QDateTime gonderilirken = QDateTime::currentDateTime();
    gonder(zeynep);
    EXPECT_TRUE(zeynep->Edit()->text().isEmpty());
    EXPECT_TRUE(satirVar(zeynep, QStringLiteral("DENEME : Merhaba Zeynep")));
    // The contact's typing notice, then the reply; the notice turns into the reply's time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeynep->IletiYaziyorYazisi() == S("Mesaj yazıyor..."); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(zeynep, S("ZEYNEP > Aldım: Merhaba Zeynep")); }, kCap));
    EXPECT_EQ(zeynep->IletiYaziyorYazisi().size(), 8); // hh:mm:ss
    // Her row keeps the time of her last message.
    const QDateTime yazdigi = satir(QStringLiteral("ZEYNEP"))->SonIletiZamani();
    EXPECT_TRUE(yazdigi.isValid());
    EXPECT_GE(yazdigi, gonderilirken);
    EXPECT_LE(yazdigi, QDateTime::currentDateTime());
    QStringList giden;
    mesenger([&](localsvc::MessengerService &) { giden = kayit->messagesFrom("DENEME", "ZEYNEP"); });
    EXPECT_EQ(giden, QStringList{QStringLiteral("Merhaba Zeynep")});
    ekran(zeynep->Form(), "messenger_chat_both_ways.png");

    // A message from a contact with no open chat while another window is active: the chat
    // opens without taking the focus, its tab and the chats tab are marked, the notice shows.
    ASSERT_NO_FATAL_FAILURE(baskaPencereEtkin());
    // The offscreen platform activates every window it shows; the user keeps looking at the
    // other window, as a desktop's window manager keeps it for a window shown without focus.
    panel->Ozeller()->setAktifPencereProc([this] { return baska.get(); });
    mesenger([](localsvc::MessengerService &m) { m.sayFrom("EMRE", "DENEME", S("Selam, oyun var mı?")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet(QStringLiteral("EMRE")) != nullptr; }, kCap));
    TLyOzel *emre = sohbet(QStringLiteral("EMRE"));
    EXPECT_TRUE(satirVar(emre, S("EMRE > Selam, oyun var mı?")));
    EXPECT_TRUE(panel->Ozeller()->TabBaslik()->GetBaslikMesajGeldiId(QStringLiteral("EMRE")));
    EXPECT_TRUE(panel->OzellerSekmesi()->GetMesajGeldi());
    TfrmMesajGeldiYanSon *uyari = panel->Ozeller()->Uyari();
    ASSERT_TRUE(uyari);
    EXPECT_EQ(uyari->Mesaj(), S("Mesajınız var"));
    ekran(uyari, "messenger_arrival_notice.png");
    // A second line restarts the notice without blinking.
    mesenger([](localsvc::MessengerService &m) { m.sayFrom("EMRE", "DENEME", S("Cevap ver")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(emre, S("EMRE > Cevap ver")); }, kCap));
    EXPECT_EQ(panel->Ozeller()->Uyari(), uyari);
    EXPECT_FALSE(uyari->Yanipsonuyor());
    // The user comes back to EMRE's form: the marks go.
    panel->Ozeller()->setAktifPencereProc([] { return QApplication::activeWindow(); });
    emre->Form()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !panel->Ozeller()->TabBaslik()->GetBaslikMesajGeldiId(QStringLiteral("EMRE")) &&
               panel->Ozeller()->Ekrandaki() == emre;
    }, kCap));
    EXPECT_FALSE(panel->OzellerSekmesi()->GetMesajGeldi());

    // A third chat: three tabs, three forms; the chats tab of the panel shows the strip.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("HAKAN")));
    ASSERT_TRUE(sohbet(QStringLiteral("HAKAN")));
    EXPECT_EQ(panel->Ozeller()->Adet(), 3);
    EXPECT_EQ(panel->Ozeller()->TabBaslik()->GetBaslikAdet(), 3);
    for (const char *n : {"ZEYNEP", "EMRE", "HAKAN"}) {
        TLyOzel *c = sohbet(QString::fromLatin1(n));
        EXPECT_TRUE(c && c->Form() && c->Form()->isVisible()) << n;
    }
    panel->HandleMainTabSelected(3);
    EXPECT_TRUE(panel->Ozeller()->isVisible());
    form->activateWindow();
    ekran(form.data(), "messenger_chat_tabs.png");
    // A tap on a friend whose chat is open opens nothing new.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    EXPECT_EQ(panel->Ozeller()->Adet(), 3);

    // Closing a desktop form frees its chat and its tab.
    QPointer<TfrmOzel> hakanForm = sohbet(QStringLiteral("HAKAN"))->Form();
    hakanForm->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakanForm.isNull(); }, kCap));
    EXPECT_EQ(sohbet(QStringLiteral("HAKAN")), nullptr);
    EXPECT_EQ(panel->Ozeller()->TabBaslik()->GetBaslikAdet(), 2);

    // A message to a friend who is offline, from a paid member: held, sent as an offline
    // message, the input disabled until the service's answer, which frees it and writes the
    // message; the service keeps it for EMRE.
    mesenger([](localsvc::MessengerService &m) { m.setPresence(QStringLiteral("EMRE"), 0); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return emre->DurumYazisi() == QStringLiteral("[Offline]"); }, kCap));
    yaz(emre, QStringLiteral("Sonra konusalim"));
    gonder(emre);
    EXPECT_FALSE(emre->Edit()->isEnabled());
    EXPECT_EQ(emre->TutulanOfflineMesaj(), QStringLiteral("Sonra konusalim"));
    EXPECT_TRUE(dialog<QWidget>(QStringLiteral("OfflineHintEMRE")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return emre->Edit()->isEnabled(); }, kCap));
    EXPECT_TRUE(satirVar(emre, QStringLiteral("DENEME : Sonra konusalim")));
    QStringList tutulan;
    mesenger([&](localsvc::MessengerService &m) { tutulan = m.offlineHeldFor(QStringLiteral("EMRE")); });
    EXPECT_EQ(tutulan, QStringList{QStringLiteral("DENEME: Sonra konusalim")});
}

TEST_F(MessengerSohbetProgramTest, TheChatsTabAndAChatsHeaderThereBringItsFormForward)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    // A tap on CEREN opens her chat in its desktop form, which takes the focus.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("CEREN")));
    TLyOzel *ceren = sohbet(QStringLiteral("CEREN"));
    ASSERT_TRUE(ceren);
    QPointer<TfrmOzel> cerenFormu = ceren->Form();
    ASSERT_TRUE(cerenFormu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == cerenFormu.data(); }, kCap));
    TMyButtonRect *ozeller = panel->OzellerSekmesi();
    ASSERT_TRUE(ozeller && ozeller->isVisible());
    EXPECT_EQ(ozeller->GetMyText(), S("Özeller"));

    // A press as the user makes it, on a control of the main form.
    const auto bas = [](QWidget *w) {
        const QPoint m = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, m);
        QTest::mouseRelease(w, Qt::LeftButton, {}, m, 80);
    };
    // The user goes back to the main window: the chat's form is behind it.
    const auto anaPencereye = [&] {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.data(); }, kCap));
    };

    // Selecting "Özeller" brings the chat's form up in front, with the focus.
    ASSERT_NO_FATAL_FAILURE(anaPencereye());
    bas(ozeller);
    EXPECT_TRUE(panel->Ozeller()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == cerenFormu.data(); }, kCap))
        << "the chat's form stayed behind the main window";
    ekran(form.data(), "messenger_chats_tab_one_chat.png");

    // A press on CEREN's header under it (the selected one) does the same.
    ASSERT_NO_FATAL_FAILURE(anaPencereye());
    TfrTabBaslik *sekmeler = panel->Ozeller()->TabBaslik();
    ASSERT_EQ(sekmeler->GetBaslikAdet(), 1);
    TMyButtonRect *baslik = sekmeler->headers().value(0);
    ASSERT_TRUE(baslik);
    EXPECT_EQ(baslik->GetMyText(), QStringLiteral("CEREN"));
    EXPECT_EQ(sekmeler->selectedHeader(), baslik);
    bas(baslik);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == cerenFormu.data(); }, kCap))
        << "the header's press left the chat's form behind";

    // A minimised form comes back restored.
    cerenFormu->showMinimized();
    ASSERT_NO_FATAL_FAILURE(anaPencereye());
    bas(ozeller);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return cerenFormu && !cerenFormu->isMinimized() && QApplication::activeWindow() == cerenFormu.data();
    }, kCap));

    // So does it for a tap on CEREN's row in the contact list.
    cerenFormu->showMinimized();
    ASSERT_NO_FATAL_FAILURE(anaPencereye());
    panel->HandleMainTabSelected(1);
    ASSERT_TRUE(panel->Liste()->isVisible());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("CEREN")));
    EXPECT_EQ(panel->Ozeller()->Adet(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return cerenFormu && !cerenFormu->isMinimized() && QApplication::activeWindow() == cerenFormu.data();
    }, kCap)) << "the tap on her row left the chat's form minimised";
}

// The chat's menu is open when the user picks a main tab: the menu closes.
TEST_F(MessengerSohbetProgramTest, PickingAMainTabClosesTheChatsMenu)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("CEREN")));
    TLyOzel *ceren = sohbet(QStringLiteral("CEREN"));
    ASSERT_TRUE(ceren && ceren->Form());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Ozeller()->Ekrandaki() == ceren; }, kCap));
    ceren->MenuDugmesi()->click();
    ASSERT_TRUE(ceren->Popup());
    ekran(ceren->Form(), "messenger_chat_menu_open.png");
    TMyButtonRect *kisiEkle = panel->KisiEkleTabi();
    const QPoint m = kisiEkle->rect().center();
    QTest::mousePress(kisiEkle, Qt::LeftButton, {}, m);
    QTest::mouseRelease(kisiEkle, Qt::LeftButton, {}, m, 80);
    ASSERT_EQ(panel->TabEkranIndis(), 2);
    EXPECT_FALSE(ceren->Popup()) << "the chat's menu stayed open";
}

// Opening the messenger on a desktop moves the main form to the top right of the screen; the
// contact list's title bars show the hand cursor, and a press on a row that leaves it sideways
// opens nothing.
TEST_F(MessengerSohbetProgramTest, TheMessengerOnADesktopMovesTheFormAndItsListFollowsThePointer)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    const QScreen *ekranim = QGuiApplication::primaryScreen();
    ASSERT_TRUE(ekranim);
    // A form narrower than the screen (the test platform keeps a window's left edge on it), and
    // somewhere else first, so that the move shows.
    form->setFixedSize(ekranim->geometry().width() - 100, form->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == ekranim->geometry().width() - 100; }, kCap));
    const QPoint hedef(ekranim->geometry().width() - form->width() - 10, 45);
    form->move(hedef + QPoint(-40, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->pos() == hedef + QPoint(-40, 60); }, kCap));
    panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
    ASSERT_TRUE(panel);
    EXPECT_EQ(form->pos(), hedef);

    // The pointer over the friends' title bar, then over a row.
    TMsnListe *l = panel->Liste();
    l->KaydirmaAyarla(0);
    const QRect bolme = l->Bolme();
    const double H = l->Model().SatirH();
    const auto uzerinde = [&](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, l->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
        return l->cursor().shape();
    };
    EXPECT_EQ(uzerinde(QPoint(bolme.center().x(), int(H / 2))), Qt::PointingHandCursor);
    TMsnListeSatir *zeynep = satir(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(zeynep);
    // At the window's scale her row may stand below the list's edge: bring it to the top.
    l->KaydirmaAyarla(l->Model().SatirY(*zeynep));
    const int y = int(l->Model().SatirY(*zeynep) - l->Kaydirma() + H / 2);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, l->height());
    EXPECT_EQ(uzerinde(QPoint(bolme.center().x(), y)), Qt::ArrowCursor);

    // Pressed on ZEYNEP's nick, dragged off the row to the left, released: no chat.
    const QPoint nickte(bolme.x() + int(H * 2), y);
    QTest::mousePress(l, Qt::LeftButton, {}, nickte);
    QTest::mouseMove(l, QPoint(bolme.x() + 5, y));
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(bolme.x() + 5, y));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sohbet(QStringLiteral("ZEYNEP")));
    // The same press released where it started opens her chat.
    QTest::mousePress(l, Qt::LeftButton, {}, nickte);
    QTest::mouseRelease(l, Qt::LeftButton, {}, nickte);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet(QStringLiteral("ZEYNEP")) != nullptr; }, kCap));
}

TEST_F(MessengerSohbetProgramTest, ContactsRemovedAndBlockedFromTheRowMenu)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("HAKAN")));
    ASSERT_TRUE(sohbet(QStringLiteral("HAKAN")));

    // "Bu kişiyi sil": one confirmation; OK removes the row, closes the chat and tells the service.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("HAKAN"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    EXPECT_EQ(panel->Liste()->Popup()->Adet(), 4);
    ekran(form.data(), "messenger_row_menu_friend.png");
    panel->Liste()->Popup()->Eleman(202)->activate();
    auto *sil = dialog<TfrMsgDialogPlus>(QStringLiteral("MsgDlgKisiSil"));
    ASSERT_TRUE(sil);
    ekran(form.data(), "messenger_delete_confirmation.png");
    sil->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return satir(QStringLiteral("HAKAN")) == nullptr; }, kCap));
    EXPECT_EQ(sohbet(QStringLiteral("HAKAN")), nullptr);
    bool listede = true;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &m) { listede = m.listsContact("DENEME", "HAKAN"); });
        return !listede;
    }, kCap));
    // The last chat closed: the chats tab goes.
    EXPECT_FALSE(panel->OzellerSekmesi()->isVisible());

    // "Bu kişiyi sil ve blokla": cancelling the second confirmation keeps the contact.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("LEYLA"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    panel->Liste()->Popup()->Eleman(203)->activate();
    auto *b1 = dialog<TfrMsgDialogPlus>(QStringLiteral("MsgDlgKisiSilBlokla1"));
    ASSERT_TRUE(b1);
    b1->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla2")) != nullptr; }, kCap));
    dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla2"))->Cevapla(drIptal);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla2")) &&
               panel->Ekran()->getDialogYonetici()->bekleyenSayisi() == 0;
    }, kCap));
    EXPECT_TRUE(satir(QStringLiteral("LEYLA")));
    // Both confirmed: removed and blocked.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("LEYLA"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    panel->Liste()->Popup()->Eleman(203)->activate();
    ASSERT_TRUE(dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla1")));
    dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla1"))->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla2")) != nullptr; }, kCap));
    dialog<TfrMsgDialogPlus>(S("MsgDlgKisiSilBlokla2"))->Cevapla(drTamam);
    QStringList bloklu;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &m) { bloklu = m.blockedBy("DENEME"); });
        return bloklu.contains(QStringLiteral("LEYLA"));
    }, kCap));
    EXPECT_EQ(satir(QStringLiteral("LEYLA")), nullptr);

    // "Profil Resmi" of a paid friend without a picture: a waiting toast until the service's answer,
    // which frees it and says why there is no picture. (Only the service answers: a second
    // answer of the test's own would race the service's.)
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("OZAN"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    panel->Liste()->Popup()->Eleman(201)->activate();
    ASSERT_TRUE(dialog<QWidget>(S("ProfilResmiHint2")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<QWidget>(S("RBHHint")) != nullptr; }, kCap));
    EXPECT_EQ(dialog<QWidget>(S("ProfilResmiHint2")), nullptr);

    // A pending offer's row offers only the removal.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("TOLGA"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    EXPECT_EQ(panel->Liste()->Popup()->Adet(), 1);
    // A tap on a row while its menu is open only closes the menu.
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    EXPECT_EQ(panel->Liste()->Popup(), nullptr);
    EXPECT_EQ(sohbet(QStringLiteral("ZEYNEP")), nullptr);
}

// "Profil Resmi" from a chat window's menu: the picture opens in that window (its desktop form),
// and like the other answers' dialogs it holds its ground: a tap beside it leaves it open, its
// close button ends it.
TEST_F(MessengerSohbetProgramTest, APictureAskedFromAChatOpensInItsWindowAndATapBesideItKeepsIt)
{
    mesenger([](localsvc::MessengerService &m) {
        m.setPicture(QStringLiteral("ZEYNEP"), localsvc::MessengerService::samplePicture(0x3060C0));
    });
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    TLyOzel *zeynep = sohbet(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(zeynep && zeynep->Form());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Ozeller()->Ekrandaki() == zeynep; }, kCap));
    zeynep->MenuDugmesi()->click();
    TMyPopUp *menu = zeynep->Popup();
    ASSERT_TRUE(menu);
    TMyButtonRect *resim = nullptr;
    for (int i = 0; i < menu->Adet(); ++i)
        if (TMyButtonRect *e = menu->Eleman(200 + i); e && e->GetMyText() == Msn(45))
            resim = e;
    ASSERT_TRUE(resim);
    resim->activate();

    TfrProfilResimGoster *v = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        v = qobject_cast<TfrProfilResimGoster *>(
                panel->Ekran()->getDialogYonetici()->YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("frYuzeyDialogPlus")));
        return v != nullptr;
    }, kCap));
    EXPECT_TRUE(v->ResimVar());
    EXPECT_TRUE(zeynep->isAncestorOf(v)) << "the picture opened outside the chat it was asked from";
    EXPECT_EQ(v->window(), zeynep->Form());
    ekran(zeynep->Form(), "messenger_chat_picture.png");

    // A tap on the dimmed ground beside the viewer.
    QPointer<TfrProfilResimGoster> izle(v);
    QWidget *zemin = v->parentWidget();
    ASSERT_TRUE(zemin);
    const QPoint yan(2, 2);
    ASSERT_FALSE(v->geometry().contains(yan));
    QWidget *hedef = zemin->childAt(yan) ? zemin->childAt(yan) : zemin;
    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFrom(zemin, yan));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(izle);
    EXPECT_TRUE(zemin->isVisible());
    v->Bkapat->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, kCap));
}

TEST_F(MessengerSohbetProgramTest, LongAndControlCharacterMessagesBothWays)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    TLyOzel *c = sohbet(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(c);

    // 10 000 characters pasted: the input keeps 90 of them and they go out as one message.
    c->Edit()->insert(QString(10000, QLatin1Char('a')));
    EXPECT_EQ(c->Edit()->text().size(), 90);
    gonder(c);
    // Control characters typed or pasted never reach the wire.
    c->Edit()->insert(QStringLiteral("bir\ticki\x01\x7f"));
    gonder(c);
    QStringList giden;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mesenger([&](localsvc::MessengerService &) { giden = kayit->messagesFrom("DENEME", "ZEYNEP"); });
        return giden.size() == 2;
    }, kCap));
    EXPECT_EQ(giden.at(0), QString(90, QLatin1Char('a')));
    for (QChar ch : giden.at(1))
        EXPECT_GE(ch.unicode(), 32) << giden.at(1).toStdString();

    // The panel's own limit: 149 characters go, 150 and blank ones are dropped without a line.
    QString ben;
    EXPECT_TRUE(panel->SendChatMessage(c, c->Id(), c->KullaniciAdi(), QString(149, QLatin1Char('b')), 0xFF000000, ben));
    EXPECT_FALSE(panel->SendChatMessage(c, c->Id(), c->KullaniciAdi(), QString(150, QLatin1Char('b')), 0xFF000000, ben));
    EXPECT_FALSE(panel->SendChatMessage(c, c->Id(), c->KullaniciAdi(), QStringLiteral("   "), 0xFF000000, ben));
    EXPECT_EQ(ben, QStringLiteral("DENEME"));

    // From the contact: a longest text full of control characters is shown as one plain line.
    QByteArray uzun(255, 'x');
    for (int i = 0; i < uzun.size(); i += 7)
        uzun[i] = char(i % 32);
    QByteArray p("\x49\x00", 2);
    p += char(6) + QByteArray("ZEYNEP") + QByteArray("\x10\x20\x30", 3) + char(uzun.size()) + uzun;
    mesenger([&](localsvc::MessengerService &m) { m.sendRaw(QStringLiteral("DENEME"), p); });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QStringList l = c->YazismaAlani()->TumYazilariVer();
        return !l.isEmpty() && l.last().startsWith(QStringLiteral("ZEYNEP > "));
    }, kCap));
    const QString son = c->YazismaAlani()->TumYazilariVer().last();
    EXPECT_EQ(son.size(), 9 + 255);
    for (QChar ch : son)
        EXPECT_GE(ch.unicode(), 32);
    // A text sent as a line the window keeps at most 70 lines.
    for (int i = 0; i < 80; ++i)
        c->gelenMesajiEkle(QString::number(i), 0xFF000000, true);
    EXPECT_EQ(c->YazismaAlani()->GetSatirAdet(), 70);
    EXPECT_EQ(c->YazismaAlani()->TumYazilariVer().last(), QStringLiteral("ZEYNEP > 79"));
}

// Every duration of the room screen, the messenger and its chats runs on a precise timer: the
// typing signal, the arrival notice's slide and close, the chat forms', the connections', the
// room screen's and the shell's timers. The check walks the running program's timers rather
// than naming them, so a timer added later is covered too.
TEST_F(MessengerSohbetProgramTest, EveryTimerOfTheRoomAndTheMessengerChatsIsPrecise)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(QStringLiteral("ZEYNEP")));
    TLyOzel *zeynep = sohbet(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(zeynep);
    yaz(zeynep, QStringLiteral("Mer"));
    ASSERT_NO_FATAL_FAILURE(baskaPencereEtkin());
    panel->Ozeller()->setAktifPencereProc([this] { return baska.get(); });
    mesenger([](localsvc::MessengerService &m) { m.sayFrom("EMRE", "DENEME", S("Selam")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet(QStringLiteral("EMRE")) != nullptr; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmMesajGeldiYanSon *>(w) && w->isVisible())
                return true;
        return false;
    }, kCap));

    const ZamanlayiciTaramasi z = ZamanlayiciTaramasi::tara();
    EXPECT_TRUE(z.kaba.isEmpty()) << z.kaba.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(z.sureli, 10) << "the chats', the notice's, the connections' and the room's timers";
}

// A friend's messenger connection closes, when he closes his panel and when he goes back to the
// start screen with the panel open: the service tells his friends, and the other client's list
// shows him offline. Between the two he opens the panel again and shows online.
TEST_F(MessengerSohbetProgramTest, AFriendWhoseConnectionClosesShowsOfflineOnTheOtherClient)
{
    messengerAc();
    ASSERT_FALSE(HasFatalFailure());
    ikinciAc();
    ASSERT_FALSE(HasFatalFailure());
    const auto ayseAcar = [&] {
        ikincide([&] { ASSERT_TRUE(messengerPaneliAc([](TKelvozTazuOrtak &) { return true; })); });
    };
    ikincide([&] { odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")); });
    ASSERT_FALSE(HasFatalFailure());
    ayseAcar();
    ASSERT_FALSE(HasFatalFailure());
    const auto durum = [&] {
        TMsnListeSatir *s = satir(QStringLiteral("AYSE"));
        return s ? s->getOnlineDurum() : uint8_t(0);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return durum() == kDurumOnline; }, kCap));

    // Closed from its own header: the panel goes with its connection.
    ikincide([&] {
        QPointer<TKelvozTazuOrtak> p(form->findChild<TKelvozTazuOrtak *>());
        ASSERT_TRUE(p);
        p->NickimBaslik()->KapatIkonu()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p; }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return durum() == kDurumOffline; }, kCap));
    const qint64 kapatinca = t.elapsed();
    EXPECT_EQ(satir(QStringLiteral("AYSE"))->getGercekOffline(), 1);

    ayseAcar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return durum() == kDurumOnline; }, kCap));

    // Back to the start screen from the room's exit menu, the panel open.
    ikincide([&] {
        oda()->ResimDugmesi(QStringLiteral("iRCikis"))->activate();
        TfrOdaSunucuDegistirKapat *m = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (m = katmanda<TfrOdaSunucuDegistirKapat>(1)) != nullptr; }, kCap));
        ASSERT_EQ(m->Buton(2)->GetMyText(), S("Giriş Ekranına Dön"));
        m->Buton(2)->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !oda() && giris() && !giris()->onlineMod(); }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    t.restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return durum() == kDurumOffline; }, kCap));
    const qint64 donunce = t.elapsed();
    std::cout << "offline on the other client: " << kapatinca << " ms after the panel closed, " << donunce
              << " ms after the start screen" << std::endl;
    RecordProperty("offline_after_close_ms", int(kapatinca));
    RecordProperty("offline_after_start_screen_ms", int(donunce));
}
