// The whole program, offscreen, with two real clients at one scored table of the local service:
// closing DENEME's window (the title bar's close) at the running game is the table's own leave.
// It asks what "Masadan Ayrıl" asks, word for word (the note on his points first); Cancel and a
// question that runs out keep him at the table; OK sends the leave request, the service books a
// leave while his connection still stands (not a drop), and the program ends once the answer is
// in. A service that does not answer holds the program only for the close's wait. At a table
// without a game of his, the close asks the program's quit question and leaves the same way.

#include "tests/support/OnlineOyunOrtami.h"

#include "common/UiTexts.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QAccessible>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <semaphore>

namespace {

class PencereKapatmaProgramTest : public OnlineOyunTesti
{
protected:
    // What the service keeps of a nick: his points, whether he is logged in, and whether he
    // holds a seat of the user's table.
    struct Servisteki
    {
        int32_t puan = 0;
        bool bagli = false;
        bool oturuyor = false;
    };
    Servisteki servisteki(const QString &nick)
    {
        Servisteki s;
        sunucuda([&](localsvc::GameServer &g) {
            if (const localsvc::GameConnection *c = g.client(nick)) {
                s.bagli = true;
                s.puan = c->user.points;
            }
            s.oturuyor = g.tableSeats(0, m_masa).contains(nick);
        });
        return s;
    }

    // The leave question of a member at a scored table that more than two players hold.
    static QString uyeSorusu() { return QStringLiteral("( ") + GetUiText(470) + QStringLiteral("! ) ") + GetUiText(469); }
    // The confirmation on a dialog layer now (null when none), its text as shown and as a screen
    // reader reads it.
    TfrMyMsgDialog *onay(int katman) const { return katmanda<TfrMyMsgDialog>(katman); }
    static QString okunan(TfrMyMsgDialog *d)
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(d);
        return a ? a->text(QAccessible::Description) : QString();
    }
    // The dialog is gone and its answer has reached whoever asked.
    bool cevapVerildi() const
    {
        return !dialog()->ekrandaDialogVarMi() && dialog()->kuyruktakiGorevSayisi() == 0;
    }

    // The leave question of the table menu's "Masadan Ayrıl", as the user taps it.
    void menudenAyrilDokun()
    {
        yuzey()->AyarlarIkonuClick();
        auto *ayril = form->findChild<TMyButtonRect *>(QStringLiteral("MyBRAyril"));
        ASSERT_TRUE(ayril);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ayril->isVisible(); }, kCap));
        QTest::mouseClick(ayril, Qt::LeftButton, {}, ayril->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return onay(4) != nullptr; }, kCap));
    }

    // The window's close, as the title bar's button closes it: the question it asks over the
    // table, its text as shown and as a screen reader reads it checked.
    TfrMyMsgDialog *pencereyiKapat(const QString &soru, int katman = 4)
    {
        form->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return onay(katman) != nullptr; }, kCap));
        TfrMyMsgDialog *d = onay(katman);
        if (d) {
            EXPECT_EQ(d->LMesaj->text(), soru);
            EXPECT_EQ(okunan(d), soru);
        }
        return d;
    }
    // A tap on a key of the question, and its answer taken.
    void dokunVeBekle(QPushButton *tus)
    {
        QTest::mouseClick(tus, Qt::LeftButton, {}, tus->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevapVerildi(); }, kCap));
    }

    // OK on the question: the leave goes out, the table goes with the service's answer while the
    // program still runs and the service still holds his connection (a leave, not a drop), and
    // then the program ends. What the service kept of him then.
    Servisteki tamamaBas(TfrMyMsgDialog *d)
    {
        bool calisiyordu = false;
        Servisteki s;
        const QMetaObject::Connection gidis = QObject::connect(online(), &QObject::destroyed, form.data(), [&] {
            calisiyordu = sonlandirildi == 0 && form && form->frOyunAltYapi() && !kabuk()->programKapaniyor();
            s = servisteki(QStringLiteral("DENEME"));
        });
        kabuk()->ayrilisCevabiTimer().setInterval(10 * kCap);
        QTest::mouseClick(d->BTamam, Qt::LeftButton, {}, d->BTamam->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
        QObject::disconnect(gidis);
        EXPECT_EQ(sonlandirildi, 1);
        EXPECT_TRUE(calisiyordu) << "the program ended before the service answered the leave";
        EXPECT_TRUE(s.bagli);
        EXPECT_FALSE(s.oturuyor);
        return s;
    }

    // DENEME is still at his running table, his program runs and the service still seats him.
    void masadaKaldi()
    {
        ASSERT_TRUE(form);
        EXPECT_EQ(sonlandirildi, 0);
        EXPECT_FALSE(kabuk()->programKapaniyor());
        EXPECT_TRUE(yuzey());
        EXPECT_EQ(dmb()->BenimMasaNo, m_masa);
        EXPECT_TRUE(servisteki(QStringLiteral("DENEME")).oturuyor);
    }
};

TEST_F(PencereKapatmaProgramTest, TheWindowsCloseAtARunningScoredTableIsTheTablesOwnLeave)
{
    ikiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());
    const QString ben = QStringLiteral("DENEME");
    const int32_t once = servisteki(ben).puan;
    const QString soru = uyeSorusu();

    // "Masadan Ayrıl" from the table menu: the question a member gets at a scored table.
    menudenAyrilDokun();
    ASSERT_FALSE(HasFatalFailure());
    TfrMyMsgDialog *menudeki = onay(4);
    EXPECT_EQ(menudeki->LMesaj->text(), soru);
    EXPECT_EQ(okunan(menudeki), soru);
    // The window's close while it is open adds no second question: the open one is answered.
    form->close();
    EXPECT_EQ(onay(4), menudeki);
    EXPECT_EQ(dialog()->EnUsttekiKatmanNo(), 4);
    ASSERT_NO_FATAL_FAILURE(dokunVeBekle(menudeki->BIptal));
    ASSERT_NO_FATAL_FAILURE(masadaKaldi());

    // The window's close: the same question, Cancel focused; Cancel keeps him at the table.
    TfrMyMsgDialog *d = pencereyiKapat(soru);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->OdakHedefi(), static_cast<QWidget *>(d->BIptal));
    ASSERT_NO_FATAL_FAILURE(dokunVeBekle(d->BIptal));
    ASSERT_NO_FATAL_FAILURE(masadaKaldi());

    // A question that runs out (10 s) is a Cancel.
    d = pencereyiKapat(soru);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Timer1().interval(), 10000);
    ASSERT_TRUE(d->Timer1().isActive());
    d->Timer1().start(0); // its time is up now
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevapVerildi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(masadaKaldi());

    // OK: the leave, booked at the service with its points (no clock races the answer here: the
    // close's wait without one is a test of its own), and the end of the program.
    d = pencereyiKapat(soru);
    ASSERT_TRUE(d);
    EXPECT_EQ(tamamaBas(d).puan, once - localsvc::GameServer::kLeavePenalty);
    ASSERT_TRUE(form.isNull());
    // AYSE's table shows his seat empty; the game waits there for somebody to take it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servisteki(ben).bagli; }, kCap));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return yuzey() && yuzey()->NickEkranYerNoVer(ben) == TOyunMasasiYuzey::kYerYok; },
                                    kCap));
        masadanAyril();
    });
}

TEST_F(PencereKapatmaProgramTest, WithoutAnAnswerToTheLeaveTheProgramStillEndsAfterItsWait)
{
    ikiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());
    // The service stands still: it reads nothing until the test lets it go on.
    auto durdur = std::make_shared<std::binary_semaphore>(0);
    auto durdu = std::make_shared<std::binary_semaphore>(0);
    sunucuda([&](localsvc::GameServer &g) {
        QMetaObject::invokeMethod(&g, [durdur, durdu] {
            durdu->release();
            durdur->acquire();
        }, Qt::QueuedConnection);
    });
    durdu->acquire();
    auto birak = qScopeGuard([&] { durdur->release(); });

    TfrMyMsgDialog *d = pencereyiKapat(uyeSorusu());
    ASSERT_TRUE(d);
    QTest::mouseClick(d->BTamam, Qt::LeftButton, {}, d->BTamam->rect().center());
    // The leave is out and its answer awaited, for the close's wait; the window is still there,
    // "İşleminiz yapılıyor..." over the table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->ayrilisCevabiTimer().isActive(); }, kCap));
    EXPECT_EQ(kabuk()->ayrilisCevabiTimer().interval(), TfrOyunAltYapi::kAyrilisCevabiMs);
    EXPECT_EQ(katmanMetni(1), GetUiText(271));
    EXPECT_EQ(sonlandirildi, 0);
    ASSERT_TRUE(form);
    kabuk()->ayrilisCevabiTimer().start(0); // the wait is over now
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    EXPECT_EQ(sonlandirildi, 1);

    // The service goes on: it reads the leave that came before the close.
    birak.dismiss();
    durdur->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servisteki(QStringLiteral("DENEME")).bagli; }, kCap));
    EXPECT_FALSE(servisteki(QStringLiteral("DENEME")).oturuyor);
    ikincide([&] { masadanAyril(); });
}

// At his table before any game (nothing to leave half-played), the close asks the program's quit
// question; OK leaves the table through the same request and the program ends with its answer.
TEST_F(PencereKapatmaProgramTest, AtATableWithoutAGameTheQuitQuestionLeavesTheTableTheSameWay)
{
    servisBaslat();
    odadaMasaAc({"ALI"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(yuzey()->AyrilirkenSorulur());
    TfrMyMsgDialog *d = pencereyiKapat(GetUiText(274), 1);
    ASSERT_TRUE(d);
    tamamaBas(d);
}

} // namespace
