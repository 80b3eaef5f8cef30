// The messenger's chat line with the keyboard, the whole program against the local service,
// offscreen: after a line the messenger refuses ("Bu kişi online değil...", "Bu kişiye, ancak
// size mesaj yazarsa yazabilirsiniz") and after the service keeps an offline message, the keyboard
// is in the chat's line again; a note that comes over a chat form while the user is in another
// window gives the keyboard back to that chat's line when he comes back and closes it. Each step
// is proved by typing into the window in front: the words arrive in the chat line.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/frmOzel.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

namespace {

class MessengerKlavyesiProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override { messengerServisi(o, m_ucretli); }

    // DENEME (a paid member or not) in the room with the messenger open and its list full.
    void messengerAc(bool ucretli)
    {
        m_ucretli = ucretli;
        servisBaslat();
        ASSERT_FALSE(HasFatalFailure());
        odadaMessengerAc(panel);
    }
    // A friend's chat opened with a tap on his row: its form in front, the keyboard in its line.
    TLyOzel *sohbetiAc(const QString &nick)
    {
        if (!kisiSatirinaDokun(panel, nick))
            return nullptr;
        TLyOzel *c = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (c = panel->Ozeller()->BuOzeliBulKullaniciAdi(nick)) != nullptr; }, kCap));
        if (!c || !c->Form())
            return nullptr;
        QApplication::setActiveWindow(c->Form());
        c->Edit()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), c->Edit()) << kim(QApplication::focusWidget());
        return c;
    }
    // The friend's state changes at the service, and his chat shows it.
    void durumu(TLyOzel *c, uint8_t durum, const QString &yazi)
    {
        const QString nick = c->KullaniciAdi();
        mesenger([&](localsvc::MessengerService &m) { m.setPresence(nick, durum); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->DurumYazisi() == yazi; }, kCap)) << c->DurumYazisi().toStdString();
    }
    // In the chat of a friend in that state, a line typed and Return pressed, as the user does.
    TLyOzel *yazipGonder(const char *nick, uint8_t durum, const char *durumYazisi, const QString &metin)
    {
        TLyOzel *c = sohbetiAc(QString::fromLatin1(nick));
        EXPECT_TRUE(c);
        if (!c)
            return nullptr;
        durumu(c, durum, QString::fromUtf8(durumYazisi));
        if (HasFatalFailure())
            return nullptr;
        yaz(metin);
        if (HasFatalFailure())
            return nullptr;
        bas(Qt::Key_Return);
        if (HasFatalFailure())
            return nullptr;
        return c;
    }
    // The service's answer to an offline message came: the line is usable, the note says so.
    TfrHintDialogPlus *saklandi(TLyOzel *c)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return c->Edit()->isEnabled() && not_(QStringLiteral("OfflineHataHint")); }, kCap));
        TfrHintDialogPlus *t = not_(QStringLiteral("OfflineHataHint"));
        EXPECT_EQ(yazisi(t), Msn(92));
        return t;
    }
    // Keys as the user types them: into the control that has the keyboard in the window in front.
    static void yaz(const QString &metin)
    {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "nothing has the keyboard";
        QTest::keyClicks(w, metin);
    }
    static void bas(Qt::Key k)
    {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "nothing has the keyboard";
        QTest::keyClick(w, k);
    }
    TfrHintDialogPlus *not_(const QString &id) const
    {
        return qobject_cast<TfrHintDialogPlus *>(panel->Ekran()->getDialogYonetici()->BuidliyiVer(id));
    }
    static QString yazisi(TfrHintDialogPlus *t) { return t && t->LMesaj ? t->LMesaj->text() : QString(); }
    // The note closed as a tap on it closes it.
    void kapat(const QString &id)
    {
        TfrHintDialogPlus *t = not_(id);
        ASSERT_TRUE(t) << id.toStdString();
        t->Kapat();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !not_(id); }, kCap)) << id.toStdString();
    }
    // What typing into the window in front does now: the words arrive in the chat's line.
    void yazilanSatiraGelir(TLyOzel *c, const char *nerede)
    {
        SCOPED_TRACE(nerede);
        EXPECT_EQ(QApplication::focusWidget(), c->Edit()) << kim(QApplication::focusWidget());
        const QString once = c->Edit()->text();
        ASSERT_NO_FATAL_FAILURE(yaz(QStringLiteral("yeniden yaziyorum")));
        EXPECT_EQ(c->Edit()->text(), once + QStringLiteral("yeniden yaziyorum"));
    }
    static std::string kim(QWidget *w)
    {
        if (!w)
            return "(none)";
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        return (w->objectName() + QLatin1Char('=') + (i ? i->text(QAccessible::Name) : QString())).toStdString();
    }

    bool m_ucretli = false;
    TKelvozTazuOrtak *panel = nullptr;
};

} // namespace

// A member who is not paid writes to a friend who is offline, and anybody to a friend who takes
// no messages and has not written to him: the note says why, and once it is closed the keyboard
// is in the chat's line (Qt left it on the greyed line's "Gönder", where typing went nowhere).
TEST_F(MessengerKlavyesiProgramTest, AfterARefusedLineTheKeyboardIsInTheChatLineAgain)
{
    messengerAc(false);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char *nick;
        uint8_t durum;
        const char *durumYazisi;
        int metin;
    } durumlar[] = {{"EMRE", 0, "[Offline]", 81}, {"ZEYNEP", 5, "[Mesaj Almıyor]", 82}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.nick);
        TLyOzel *c = yazipGonder(d.nick, d.durum, d.durumYazisi, QStringLiteral("merhaba"));
        ASSERT_TRUE(c);
        EXPECT_EQ(yazisi(not_(QStringLiteral("OMHataHint"))), Msn(d.metin));
        kapat(QStringLiteral("OMHataHint"));
        ASSERT_FALSE(HasFatalFailure());
        yazilanSatiraGelir(c, "after the refusal's note");
    }
}

// A paid member writes to a friend who is offline: the line is grey while the service keeps the
// message; its answer writes the line and says it was kept, and once that note is closed the
// keyboard is in the chat's line.
TEST_F(MessengerKlavyesiProgramTest, AfterTheServiceKeepsAnOfflineMessageTheKeyboardIsInTheChatLineAgain)
{
    messengerAc(true);
    ASSERT_FALSE(HasFatalFailure());
    TLyOzel *c = yazipGonder("EMRE", 0, "[Offline]", QStringLiteral("sonra konusalim"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->Edit()->isEnabled());
    ASSERT_TRUE(saklandi(c));
    kapat(QStringLiteral("OfflineHataHint"));
    ASSERT_FALSE(HasFatalFailure());
    yazilanSatiraGelir(c, "after the kept message's note");
}

// The same answer comes while the user is in the main window: the note over the chat keeps the
// chat's keyboard, not the main window's. Back in the chat, the note closed, the keyboard is in
// the chat's line, and the main window's keyboard is where the user left it.
TEST_F(MessengerKlavyesiProgramTest, ANoteOverAChatTheUserIsNotInGivesTheKeyboardBackToThatChatsLine)
{
    messengerAc(true);
    ASSERT_FALSE(HasFatalFailure());
    TLyOzel *c = yazipGonder("EMRE", 0, "[Offline]", QStringLiteral("sonra konusalim"));
    ASSERT_TRUE(c);
    // The user goes to the main window before the service answers (no event runs in between).
    QApplication::setActiveWindow(form.data());
    QWidget *anaOdak = QApplication::focusWidget();
    ASSERT_TRUE(anaOdak && anaOdak->window() == form.data()) << kim(anaOdak);
    TfrHintDialogPlus *not2 = saklandi(c);
    ASSERT_TRUE(not2);
    EXPECT_EQ(not2->window(), c->Form());
    EXPECT_EQ(QApplication::focusWidget(), anaOdak) << kim(QApplication::focusWidget());

    // Back in the chat: the note holds its keyboard until it is closed, then the line has it.
    QApplication::setActiveWindow(c->Form());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QWidget *w = QApplication::focusWidget();
        return w && (w == not2 || not2->isAncestorOf(w));
    }, kCap)) << kim(QApplication::focusWidget());
    kapat(QStringLiteral("OfflineHataHint"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(yazilanSatiraGelir(c, "back in the chat, the note closed"));
    // The main window's keyboard stayed where the user left it.
    EXPECT_EQ(form->focusWidget(), anaOdak) << kim(form->focusWidget());
}
