// The whole program against the local service, offscreen: the paid member BORA's messenger asks
// what only the service can answer. "Ne zaman giriş yapmış?" from a friend's row menu covers the
// list with its waiting toast until the service's answer replaces it with the two dates; a
// message to a friend who is offline greys the chat's input until the service's answer frees it
// and writes the message into the chat, and the service keeps it for the friend.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "messenger/model/MsnListeModel.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QRegularExpression>
#include <QTest>

namespace {

class MessengerBekleyenCevaplarProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.roomCapacity = 100;
        o.messenger.book.steps.clear(); // presence stays as seeded
    }
    void hazirla() override { servisBaslat(); }

    // BORA, the seeded paid member: login, room, the messenger with his list (seven friends
    // online).
    void messengerAc()
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        odayaGir(QStringLiteral("bora"), QStringLiteral("bora2026"));
        ASSERT_FALSE(HasFatalFailure());
        panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
        ASSERT_TRUE(panel);
    }
    TMsnListeSatir *satir(const QString &nick) const { return panel->Oturum().Liste().BuKullaniciyiBul(nick); }
    // A tap on a contact's row, or on its menu icon, as the user makes it.
    void kisiyeDokun(const QString &nick, bool menuIkonu = false) { ASSERT_TRUE(kisiSatirinaDokun(panel, nick, menuIkonu)); }
    TDialogYonetici *dialoglar() const { return panel->Ekran()->getDialogYonetici(); }
    template <class T> T *dialog(const QString &id) const { return qobject_cast<T *>(dialoglar()->BuidliyiVer(id)); }
    static QString tostYazisi(TfrHintDialogPlus *t) { return t && t->LMesaj ? t->LMesaj->text() : QString(); }
    void ekran(QWidget *w, const char *ad) { EXPECT_TRUE(w->grab().toImage().save(testOutputPath(ad))) << ad; }

    TKelvozTazuOrtak *panel = nullptr;
};

} // namespace

TEST_F(MessengerBekleyenCevaplarProgramTest, TheLastLoginQuestionFreesTheListWithTheServicesAnswer)
{
    messengerAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(kisiyeDokun(QStringLiteral("ZEYNEP"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    // The first row of a friend's menu: "Ne zaman giriş yapmış?".
    ASSERT_TRUE(panel->Liste()->Popup()->Eleman(200));
    panel->Liste()->Popup()->Eleman(200)->activate();
    TfrHintDialogPlus *bekle = dialog<TfrHintDialogPlus>(QStringLiteral("NezamanGirMisHint1"));
    ASSERT_TRUE(bekle) << "the waiting toast covers the list";
    EXPECT_EQ(bekle->ZeminTikTur, ztZeminTiklanamaz);
    // The service's answer takes the waiting toast away and shows the two dates.
    const QRegularExpression bicim(QStringLiteral("^") + QRegularExpression::escape(Msn(62)) +
                                   QStringLiteral(": \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d \\*\\*\\* ") +
                                   QRegularExpression::escape(Msn(63)) + QStringLiteral(": \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bicim.match(tostYazisi(dialog<TfrHintDialogPlus>(QStringLiteral("NGHint")))).hasMatch(); },
                                kCap))
        << tostYazisi(dialog<TfrHintDialogPlus>(QStringLiteral("NGHint"))).toStdString();
    EXPECT_FALSE(dialog<TfrHintDialogPlus>(QStringLiteral("NezamanGirMisHint1")));
    TfrHintDialogPlus *cevap = dialog<TfrHintDialogPlus>(QStringLiteral("NGHint"));
    EXPECT_EQ(cevap->Timer1().interval(), 19000);
    ekran(form.data(), "messenger_last_login_answer.png");
    // The list is free again: a tap on the toast's background closes it, and a friend's row
    // opens his chat.
    cevap->Kapat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog<TfrHintDialogPlus>(QStringLiteral("NGHint")); }, kCap));
    ASSERT_NO_FATAL_FAILURE(kisiyeDokun(QStringLiteral("EMRE")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("EMRE")) != nullptr; }, kCap));

    // A nick asked again after he hid his login date answers with the privacy text.
    mesenger([](localsvc::MessengerService &m) { m.setPrivacyOf(QStringLiteral("ZEYNEP"), 1); });
    ASSERT_NO_FATAL_FAILURE(kisiyeDokun(QStringLiteral("ZEYNEP"), true));
    ASSERT_TRUE(panel->Liste()->Popup());
    panel->Liste()->Popup()->Eleman(200)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return tostYazisi(dialog<TfrHintDialogPlus>(QStringLiteral("NGHHint"))) == QStringLiteral("ZEYNEP : ") + Msn(61);
    }, kCap));
    EXPECT_FALSE(dialog<TfrHintDialogPlus>(QStringLiteral("NezamanGirMisHint1")));
}

TEST_F(MessengerBekleyenCevaplarProgramTest, AMessageToAnOfflineFriendIsWrittenOnceTheServiceKeepsIt)
{
    messengerAc();
    ASSERT_FALSE(HasFatalFailure());
    // GOKHAN is offline.
    ASSERT_TRUE(satir(QStringLiteral("GOKHAN")));
    ASSERT_EQ(satir(QStringLiteral("GOKHAN"))->getOnlineDurum(), 2);
    ASSERT_NO_FATAL_FAILURE(kisiyeDokun(QStringLiteral("GOKHAN")));
    TLyOzel *c = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (c = panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("GOKHAN"))); }, kCap));
    c->Edit()->setFocus();
    QTest::keyClicks(c->Edit(), QStringLiteral("Yarin oynayalim"));
    QTest::keyClick(c->Edit(), Qt::Key_Return);
    // Held while the service answers.
    EXPECT_FALSE(c->Edit()->isEnabled());
    EXPECT_TRUE(dialog<QWidget>(QStringLiteral("OfflineHintGOKHAN")));
    // The service's answer: the input is free, the message is written as the user's own line
    // and the toast says it was kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->Edit()->isEnabled(); }, kCap));
    EXPECT_TRUE(c->YazismaAlani()->TumYazilariVer().contains(QStringLiteral("BORA : Yarin oynayalim")))
        << c->YazismaAlani()->TumYazilariVer().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(dialog<QWidget>(QStringLiteral("OfflineHintGOKHAN")));
    EXPECT_EQ(tostYazisi(dialog<TfrHintDialogPlus>(QStringLiteral("OfflineHataHint"))), Msn(92));
    ASSERT_TRUE(c->Form());
    ekran(c->Form(), "messenger_offline_message_kept.png");
    QStringList tutulan;
    mesenger([&](localsvc::MessengerService &m) { tutulan = m.offlineHeldFor(QStringLiteral("GOKHAN")); });
    EXPECT_EQ(tutulan, QStringList{QStringLiteral("BORA: Yarin oynayalim")});
}
