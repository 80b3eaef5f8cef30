// The layered dialog module and its frames, driven by a fake clock.

#include "common/Rounding.h"
#include "ui/base/Clock.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include "tests/support/DialogPenceresi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Olay
{
    QString id;
    int sonuc = -1; // -1: message/toast
    QString deger;
    qint64 zaman = 0;
};

class DmMyDialogTest : public DialogPenceresiTest
{
protected:
    void pencereyiDoldur(QWidget &w) override
    {
        w.setStyleSheet(QStringLiteral("#MainForm { background: #2E7D5B; }"));
        arkadaki = new QLineEdit(&w);
        arkadaki->setGeometry(20, 20, 200, 30);
        arkadakiDugme = new QPushButton(QStringLiteral("Arka"), &w);
        arkadakiDugme->setGeometry(300, 200, 200, 80);
        connect = [this] { ++arkaTiklama; };
        QObject::connect(arkadakiDugme, &QPushButton::clicked, [this] { connect(); });
    }
    void SetUp() override
    {
        DialogPenceresiTest::SetUp();
        arkadaki->setFocus();
    }

    // A press and release at a point of the window, hit-tested like a real click.
    void tikla(QPoint p) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, p); }

    // One turn: deferred closes and toasts run.
    void tur()
    {
        clock.advance(0);
        silinenleriSil();
    }

    TMyShowOkProc_ okKaydet()
    {
        return [this](const QString &id) { olaylar.push_back({id, -1, {}, clock.nowMs()}); };
    }
    TMyDialogResultProc_ sonucKaydet()
    {
        return [this](const QString &id, TDialogResult_ s) { olaylar.push_back({id, int(s), {}, clock.nowMs()}); };
    }
    TMyInputDialogResultProc_ inputKaydet()
    {
        return [this](const QString &id, TDialogResult_ s, const QString &d) {
            olaylar.push_back({id, int(s), d, clock.nowMs()});
        };
    }

    QLineEdit *arkadaki = nullptr;
    QPushButton *arkadakiDugme = nullptr;
    std::function<void()> connect;
    int arkaTiklama = 0;
    std::vector<Olay> olaylar;
};

} // namespace

TEST_F(DmMyDialogTest, LayerNumbersAreClamped)
{
    dm->MyShowHint(QStringLiteral("sıfır"), 0, ztZeminTiklanamaz, 0);
    ASSERT_NE(dm->GetFrame(1, false), nullptr);
    EXPECT_EQ(dm->GetFrame(1, false)->katmanNumarasi(), 1);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 1);
    dm->MyShowHint(QStringLiteral("on bir"), 0, ztZeminTiklanamaz, 11);
    auto *on = dm->GetFrame(10, false);
    ASSERT_NE(on, nullptr);
    dm->MyShowHint(QStringLiteral("iki yüz elli beş"), 0, ztZeminTiklanamaz, 255);
    EXPECT_NE(dm->GetFrame(10, false), on); // 255 replaced what 11 put on layer 10
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 10);
    EXPECT_EQ(dm->GetFrame(0, false), dm->GetFrame(1, false));
}

TEST_F(DmMyDialogTest, ReplacingFreesTheOldDialogAndQueuesItsCallbackFirst)
{
    dm->MyMsgdialog(QStringLiteral("Birinci?"), 0, QStringLiteral("bir"), nullptr, sonucKaydet(), 1);
    QPointer<TMyDialogFrame> eski = dm->GetFrame(1, false);
    ASSERT_TRUE(eski);
    dm->MyMsgdialog(QStringLiteral("İkinci?"), 0, QStringLiteral("iki"), nullptr, sonucKaydet(), 1);
    EXPECT_TRUE(eski->isHidden());
    EXPECT_NE(dm->GetFrame(1, false), eski.data());
    EXPECT_EQ(dm->kuyruktakiGorevSayisi(), 1);
    silinenleriSil();
    EXPECT_TRUE(eski.isNull());

    clock.advance(29);
    EXPECT_TRUE(olaylar.empty());
    clock.advance(1);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("bir"));
    // Replaced without an answer: Cancel, never OK.
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    // The new dialog is still up.
    ASSERT_NE(dm->GetFrame(1, false), nullptr);
    EXPECT_FALSE(dm->GetFrame(1, false)->isHidden());
}

TEST_F(DmMyDialogTest, CloseAllDeliversCallbacksThirtyMsApartInLayerOrder)
{
    dm->MyMsgdialog(QStringLiteral("beş"), 0, QStringLiteral("5"), nullptr, sonucKaydet(), 5);
    dm->MyShowMessage(QStringLiteral("2"), nullptr, okKaydet(), QStringLiteral("iki"), 0, 2);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 2);
    const qint64 t0 = clock.nowMs();
    dm->frYokEtHepsi();
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 0);
    EXPECT_FALSE(dm->ekrandaDialogVarMi());
    clock.advance(100);
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("2"));
    EXPECT_EQ(olaylar[1].id, QStringLiteral("5"));
    EXPECT_EQ(olaylar[1].sonuc, int(drIptal));
    EXPECT_EQ(olaylar[0].zaman - t0, 30);
    EXPECT_EQ(olaylar[1].zaman - olaylar[0].zaman, 30);
}

TEST_F(DmMyDialogTest, TopLayerBookkeeping)
{
    dm->MyShowHint(QStringLiteral("3"), 0, ztZeminTiklanamaz, 3);
    dm->MyShowHint(QStringLiteral("7"), 0, ztZeminTiklanamaz, 7);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 7);
    EXPECT_EQ(dm->GetEnUstFrame(), dm->GetFrame(7, false));
    dm->frYokEt(7);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 3);
    dm->frYokEtHepsi();
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 0);
    EXPECT_EQ(dm->GetEnUstFrame(), nullptr);

    // 7 first, 3 last: the top layer is the one shown last.
    dm->MyShowHint(QStringLiteral("7"), 0, ztZeminTiklanamaz, 7);
    dm->MyShowHint(QStringLiteral("3"), 0, ztZeminTiklanamaz, 3);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 3);
    dm->frYokEt(7);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 3);
    dm->MyShowHint(QStringLiteral("7"), 0, ztZeminTiklanamaz, 7);
    dm->MyShowHint(QStringLiteral("3"), 0, ztZeminTiklanamaz, 3);
    dm->frYokEt(3);
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 7);
}

TEST_F(DmMyDialogTest, DestroyingTheModuleRunsNoQueuedCallback)
{
    dm->MyShowMessage(QStringLiteral("a"), nullptr, okKaydet(), QStringLiteral("a"), 0, 1);
    dm->MyMsgdialog(QStringLiteral("b"), 0, QStringLiteral("b"), nullptr, sonucKaydet(), 2);
    dm->frYokEt(1);
    EXPECT_EQ(dm->kuyruktakiGorevSayisi(), 1);
    dm.reset(); // layer 2 is still open: its callback is queued and dropped too
    silinenleriSil();
    clock.advance(1000);
    EXPECT_TRUE(olaylar.empty());
    EXPECT_TRUE(window->findChildren<TMyDialogFrame *>().isEmpty());
}

TEST_F(DmMyDialogTest, TimedOutConfirmationAnswersCancel)
{
    dm->MyMsgdialog(QStringLiteral("Emin misiniz?"), 10000, QStringLiteral("t"), nullptr, sonucKaydet(), 1);
    const qint64 t0 = clock.nowMs();
    clock.advance(9999);
    EXPECT_FALSE(dm->GetFrame(1, false)->isHidden());
    QPointer<TMyDialogFrame> f = dm->GetFrame(1, false);
    clock.advance(1); // the time-out hides it; the close follows on the next turn (same instant)
    EXPECT_EQ(dm->GetFrame(1, false), nullptr);
    silinenleriSil();
    EXPECT_TRUE(f.isNull());
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    EXPECT_EQ(olaylar[0].zaman - t0, 10030);
}

// "Tamam" pressed just before the time runs out and let go just after it: the user's press is the
// answer (the close question of a table, for one, then ends the program), not the time-out's
// Cancel; the time-out alone still answers Cancel.
TEST_F(DmMyDialogTest, OkHeldDownWhenTheTimeRunsOutAnswersOkOnItsRelease)
{
    dm->MyMsgdialog(QStringLiteral("Çıkmak istiyor musunuz?"), 10000, QStringLiteral("kapat"), nullptr, sonucKaydet(), 1);
    auto *f = static_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false));
    clock.advance(9950);
    QTest::mousePress(f->BTamam, Qt::LeftButton);
    clock.advance(50 + 2 * TfrMyMsgDialog::kBasiliBeklemeMs); // the time runs out while it is held
    ASSERT_EQ(dm->GetFrame(1, false), f);
    EXPECT_FALSE(f->isHidden());
    EXPECT_TRUE(olaylar.empty());
    QTest::mouseRelease(f->BTamam, Qt::LeftButton);
    tur();
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("kapat"));
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
}

TEST_F(DmMyDialogTest, ConfirmationButtonsAnswerAfterTheDialogIsGone)
{
    dm->MyMsgdialog(QStringLiteral("Tamam mı?"), 0, QStringLiteral("ok"), nullptr, {}, 1);
    auto *f = static_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false));
    EXPECT_EQ(f->BTamam->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(f->BIptal->text(), QStringLiteral("İptal"));
    QPointer<TMyDialogFrame> zayif = f;
    bool cagrildi = false;
    TDialogResult_ alinan = drIptal;
    dm->MyMsgdialog(QStringLiteral("Tamam mı?"), 0, QStringLiteral("ok"), nullptr,
                    [&](const QString &, TDialogResult_ s) {
                        cagrildi = true;
                        alinan = s;
                        EXPECT_TRUE(zayif.isNull()); // the dialog is freed before its callback
                        EXPECT_EQ(dm->GetFrame(1, false), nullptr);
                    },
                    1);
    f = static_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false));
    zayif = f;
    QTest::mouseClick(f->BTamam, Qt::LeftButton);
    EXPECT_TRUE(f->isHidden());
    EXPECT_FALSE(cagrildi);
    clock.advance(0); // the close runs on the next turn; the frame is deleted later
    clock.advance(30);
    EXPECT_TRUE(cagrildi);
    EXPECT_EQ(alinan, drTamam);
}

TEST_F(DmMyDialogTest, InputBoxReportsTextAndTwoPressesOnTheBackgroundCancel)
{
    dm->MyInputDialog(QStringLiteral("Nick giriniz"), 0, QStringLiteral("in"), 5, false, true, nullptr,
                      inputKaydet(), 2);
    auto *f = static_cast<TfrMyInputDialog *>(dm->GetFrame(2, false));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(window->focusWidget(), f->EMesaj); // the keyboard goes into the dialog
    QTest::keyClicks(f->EMesaj, QStringLiteral("abcdefg"));
    EXPECT_EQ(f->EMesaj->text(), QStringLiteral("abcde")); // maxlen
    QTest::mouseClick(f->BTamam, Qt::LeftButton);
    tur();
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
    EXPECT_EQ(olaylar[0].deger, QStringLiteral("abcde"));

    // Desktop: the first press on the background lets go of the edit, the second cancels.
    dm->MyInputDialog(QStringLiteral("Nick giriniz"), 0, QStringLiteral("in2"), 15, false, true, nullptr,
                      inputKaydet(), 2);
    f = static_cast<TfrMyInputDialog *>(dm->GetFrame(2, false));
    QTest::keyClicks(f->EMesaj, QStringLiteral("xy"));
    ASSERT_TRUE(f->editOdakta());
    tikla(QPoint(20, 20));
    EXPECT_FALSE(f->isHidden());
    EXPECT_FALSE(f->editOdakta());
    EXPECT_TRUE(f->isAncestorOf(window->focusWidget()) || window->focusWidget() == f);
    tikla(QPoint(20, 20));
    EXPECT_TRUE(f->isHidden());
    tur();
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[1].sonuc, int(drIptal));
    EXPECT_EQ(olaylar[1].deger, QStringLiteral("xy"));
}

TEST_F(DmMyDialogTest, InputBoxFreedUnansweredReportsCancelAndEmptyText)
{
    dm->MyInputDialog(QStringLiteral("?"), 0, QStringLiteral("x"), 10, true, false, nullptr, inputKaydet(), 3);
    auto *f = static_cast<TfrMyInputDialog *>(dm->GetFrame(3, false));
    EXPECT_EQ(f->EMesaj->echoMode(), QLineEdit::Password);
    QTest::keyClicks(f->EMesaj, QStringLiteral("gizli"));
    dm->frYokEtHepsi();
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    EXPECT_EQ(olaylar[0].deger, QString());
}

TEST_F(DmMyDialogTest, CallbackIsSkippedWhenItsContextIsGone)
{
    auto *baglam = new QObject;
    dm->MyShowMessage(QStringLiteral("m"), baglam, okKaydet(), QStringLiteral("mesaj"), 0, 1);
    dm->MyShowMessage(QStringLiteral("n"), window.get(), okKaydet(), QStringLiteral("mesaj"), 0, 2);
    dm->frYokEtHepsi();
    delete baglam;
    clock.advance(100);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("n"));
}

TEST_F(DmMyDialogTest, FailingCallbackDoesNotStopTheQueue)
{
    dm->MyShowMessage(QStringLiteral("a"), nullptr, [](const QString &) { throw std::runtime_error("x"); },
                      QStringLiteral("a"), 0, 1);
    dm->MyShowMessage(QStringLiteral("b"), nullptr, okKaydet(), QStringLiteral("b"), 0, 2);
    dm->frYokEtHepsi();
    clock.advance(60);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("b"));
}

TEST_F(DmMyDialogTest, TwoClosesAndTwoToastsInOneTurnAreAllCarriedOut)
{
    dm->MyShowMessage(QStringLiteral("2"), nullptr, okKaydet(), QStringLiteral("iki"), 0, 2);
    dm->MyShowMessage(QStringLiteral("3"), nullptr, okKaydet(), QStringLiteral("üç"), 0, 3);
    static_cast<TfrMyShowMsgDialog *>(dm->GetFrame(2, false))->BTamamClick();
    static_cast<TfrMyShowMsgDialog *>(dm->GetFrame(3, false))->BTamamClick();
    dm->TimerMyShowHint(QStringLiteral("dört"), 0, ztZeminTiklanamaz, 4);
    dm->TimerMyShowHint(QStringLiteral("beş"), 0, ztZeminTiklanamaz, 5);
    tur();
    EXPECT_EQ(dm->GetFrame(2, false), nullptr);
    EXPECT_EQ(dm->GetFrame(3, false), nullptr);
    ASSERT_NE(dm->GetFrame(4, false), nullptr);
    ASSERT_NE(dm->GetFrame(5, false), nullptr);
    clock.advance(60);
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("2"));
    EXPECT_EQ(olaylar[1].id, QStringLiteral("3"));
}

TEST_F(DmMyDialogTest, DialogShownAfterACloseRequestSurvivesIt)
{
    dm->MyMsgdialog(QStringLiteral("?"), 0, QStringLiteral("eski"), nullptr, sonucKaydet(), 1);
    static_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false))->Cevapla(drTamam);
    // Inside the handler: a toast for the same layer, now and on the next turn.
    dm->MyShowHint(QStringLiteral("yeni"), 0, ztZeminTiklanamaz, 1);
    auto *yeni = dm->GetFrame(1, false);
    tur();
    EXPECT_EQ(dm->GetFrame(1, false), yeni);
    clock.advance(30);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
}

// A toast parked for the next turn is dropped by a newer dialog on its layer (the server's answer
// that came before the "sending" toast's turn stays up); other layers' toasts still come.
TEST_F(DmMyDialogTest, AParkedToastDoesNotCoverANewerDialogOnItsLayer)
{
    dm->TimerMyShowHint(QStringLiteral("gönderiliyor"), 3000, ztZeminTiklanamaz, 2);
    dm->TimerMyShowHint(QStringLiteral("başka"), 3000, ztZeminTiklanamaz, 3);
    dm->MyShowHint(QStringLiteral("gönderildi"), 3000, ztZeminTiklanamaz, 2);
    auto *cevap = dm->GetFrame(2, false);
    ASSERT_NE(cevap, nullptr);
    tur();
    EXPECT_EQ(dm->GetFrame(2, false), cevap);
    EXPECT_NE(dm->GetFrame(3, false), nullptr);
}

TEST_F(DmMyDialogTest, ToastClosesByTimeOrBackgroundAndKapatReportsNothing)
{
    dm->MyShowHint(QStringLiteral("h"), nullptr, okKaydet(), QStringLiteral("süreli"), 3000, ztZeminTiklanamaz, 1);
    clock.advance(3000);
    tur();
    EXPECT_EQ(dm->GetFrame(1, false), nullptr);
    auto *t = dm->MyShowHint(QStringLiteral("z"), nullptr, okKaydet(), QStringLiteral("dokun"), 0,
                             ztZemineTiklanincaBeniYokEt, 1);
    tikla(QPoint(10, 10));
    EXPECT_TRUE(t->isHidden());
    tur();
    t = dm->MyShowHint(QStringLiteral("k"), nullptr, okKaydet(), QStringLiteral("kapat"), 0, ztZeminTiklanamaz, 1);
    tikla(QPoint(10, 10));
    EXPECT_FALSE(t->isHidden()); // blocked background: nothing happens
    t->Kapat();
    tur();
    clock.advance(200);
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("h"));
    EXPECT_EQ(olaylar[1].id, QStringLiteral("z"));
    EXPECT_EQ(arkaTiklama, 0);
}

TEST_F(DmMyDialogTest, CoverBlocksMouseAndKeyboardButPassThroughToastDoesNot)
{
    dm->MyShowMessage(QStringLiteral("Engel"), 0, 1);
    tikla(QPoint(400, 210));
    tikla(QPoint(400, 400));
    EXPECT_EQ(arkaTiklama, 0);
    // The focus went into the dialog; a key sent to a field behind it is dropped.
    auto *f = static_cast<TfrMyShowMsgDialog *>(dm->GetFrame(1, false));
    EXPECT_EQ(window->focusWidget(), f->BTamam);
    QKeyEvent tus(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(arkadaki, &tus);
    EXPECT_TRUE(arkadaki->text().isEmpty());
    arkadaki->setFocus(); // focus cannot leave the dialog
    EXPECT_EQ(window->focusWidget(), f->BTamam);
    dm->frYokEt(1);
    EXPECT_EQ(window->focusWidget(), arkadaki); // given back
    QApplication::sendEvent(arkadaki, &tus);
    EXPECT_EQ(arkadaki->text(), QStringLiteral("a"));

    // A pass-through toast owns only its strip across the middle.
    auto *t = dm->MyShowHint(QString(), nullptr, nullptr, QStringLiteral("geç"), 0, ztZeminTiklanabilir, 1);
    EXPECT_EQ(t->geometry().left(), 114);
    EXPECT_EQ(t->geometry().width(), 800 - 2 * 114);
    EXPECT_EQ(t->height(), 78); // 45 x 1.5 + 10, rounded
    EXPECT_EQ(t->geometry().top(), (480 - 78) / 2);
    tikla(QPoint(400, 240)); // on the strip
    EXPECT_EQ(arkaTiklama, 0);
    arkadakiDugme->setGeometry(300, 380, 200, 60);
    tikla(QPoint(400, 400)); // below the strip
    EXPECT_EQ(arkaTiklama, 1);
    QApplication::sendEvent(arkadaki, &tus);
    EXPECT_EQ(arkadaki->text(), QStringLiteral("aa"));
}

TEST_F(DmMyDialogTest, ShortcutsOfTheScreenBehindDoNotFire)
{
    int tetiklendi = 0;
    auto *eylem = new QAction(window.get());
    eylem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    window->addAction(eylem);
    QObject::connect(eylem, &QAction::triggered, [&] { ++tetiklendi; });
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(tetiklendi, 1);
    dm->MyMsgdialog(QStringLiteral("?"), 0, QString(), nullptr, {}, 1);
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(tetiklendi, 1);
    dm->frYokEt(1);
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(tetiklendi, 2);
}

// A toast reads to its end: a message of several lines grows the strip (both kinds of toast), a
// short one keeps the usual strip, and the time it stays is the one asked for.
TEST_F(DmMyDialogTest, AToastsMessageFitsItsStrip)
{
    const QString uzun = QStringLiteral("Masaya oturmak için boş bir koltuğa dokunun. Oyun dört kişi olunca başlar; "
                                        "beklerken masadakilerle yazışabilir, kameranızı açabilir ya da masanın "
                                        "özelliklerini değiştirebilirsiniz.");
    const QString kisa = QStringLiteral("Masaya oturmak için boş bir koltuğa dokunun.");
    for (const TZeminTiklamaTur_ zemin : {ztZeminTiklanamaz, ztZeminTiklanabilir}) {
        int usulH = 0;
        for (const QString &m : {kisa, uzun}) {
            TfrHintDialog *t = dm->MyShowHint(QString(), nullptr, {}, m, 4000, zemin, 1);
            ASSERT_TRUE(t);
            QCoreApplication::processEvents();
            t->repaint();
            EXPECT_TRUE(t->LMesaj->metinSigiyor()) << m.size();
            EXPECT_TRUE(window->rect().contains(t->mapTo(window.get(), t->Rect2->geometry().topLeft())));
            if (m == kisa)
                usulH = t->Rect2->height();
            else
                EXPECT_GT(t->Rect2->height(), usulH);
            clock.advance(3999);
            EXPECT_EQ(dm->GetFrame(1, false), t);
            clock.advance(1);
            tur();
            EXPECT_EQ(dm->GetFrame(1, false), nullptr);
        }
    }
}

TEST_F(DmMyDialogTest, MessageBoxPanelIn800x480Window)
{
    dm->MyShowMessage(QStringLiteral("Bağlantı koptu"), 0, 1);
    auto *f = static_cast<TfrMyShowMsgDialog *>(dm->GetFrame(1, false));
    EXPECT_EQ(f->geometry(), QRect(0, 0, 800, 480));
    const QRect p = f->Rect2->geometry();
    EXPECT_NEAR(p.width(), 571.4, 1.0);
    EXPECT_NEAR(p.height(), 205.7, 1.0);
    EXPECT_NEAR(p.left(), 114.3, 1.0);
    EXPECT_NEAR(p.center().y(), 240, 1.0);
    EXPECT_EQ(f->LMesaj->fontSize(), 21);
    EXPECT_NEAR(f->BTamam->width(), 116.7, 1.0);
    EXPECT_EQ(f->objectName().left(17), QStringLiteral("frMyShowMsgDialog"));
    // Resizing the form keeps the cover over it.
    window->resize(900, 500);
    EXPECT_EQ(f->geometry(), QRect(0, 0, 900, 500));
}

TEST_F(DmMyDialogTest, FontsAtTwoScales)
{
    struct Case { double y; int mesaj, ipucu, onay, input, edit; };
    const Case cases[] = {{2.0, 26, 26, 26, 28, 32}, {1.5, 21, 20, 21, 21, 24}};
    for (const Case &c : cases) {
        TDmMyDialog d(window.get(), nullptr, 1.0, c.y, 480, 800, 1, true, clock);
        d.MyShowMessage(QStringLiteral("m"), 0, 1);
        d.MyShowHint(QStringLiteral("h"), 0, ztZeminTiklanamaz, 2);
        d.MyMsgdialog(QStringLiteral("c"), 0, QString(), nullptr, {}, 3);
        d.MyInputDialog(QStringLiteral("i"), 0, QString(), 10, false, true, nullptr, {}, 4);
        EXPECT_EQ(static_cast<TfrMyShowMsgDialog *>(d.GetFrame(1, false))->LMesaj->fontSize(), c.mesaj);
        EXPECT_EQ(static_cast<TfrHintDialog *>(d.GetFrame(2, false))->LMesaj->fontSize(), c.ipucu);
        auto *onay = static_cast<TfrMyMsgDialog *>(d.GetFrame(3, false));
        EXPECT_EQ(onay->LMesaj->fontSize(), c.onay);
        auto *input = static_cast<TfrMyInputDialog *>(d.GetFrame(4, false));
        EXPECT_EQ(input->LMesaj->fontSize(), c.input);
        EXPECT_EQ(input->EMesaj->fontPixelSize(), c.edit);
        EXPECT_EQ(input->EMesaj->height(), RoundToInt(34 * c.y));
    }
    silinenleriSil();
}

TEST_F(DmMyDialogTest, FrameNamesCountUpToOneHundredThousandThenZero)
{
    for (int i = 0; i < 100000; ++i)
        dm->TekilisimNumaraVer();
    dm->MyShowMessage(QStringLiteral("x"), 0, 1);
    EXPECT_EQ(dm->GetFrame(1, false)->objectName(), QStringLiteral("frMyShowMsgDialog0"));
    dm->MyShowHint(QStringLiteral("y"), 0, ztZeminTiklanamaz, 2);
    EXPECT_EQ(dm->GetFrame(2, false)->objectName(), QStringLiteral("frHintDialog1"));
}

TEST_F(DmMyDialogTest, FrameDialogHostsTheCallersFrame)
{
    QPointer<QWidget> icerik = new QWidget;
    auto *d = dm->MyFrameDialog(icerik, 0, 0, true, 4, 0, 0, 600, true);
    EXPECT_EQ(d->Rect2->height(), 476); // taller than the screen: screen height minus 4
    EXPECT_EQ(icerik->parentWidget(), d->Rect2);
    EXPECT_EQ(icerik->size(), d->Rect2->size());
    dm->GetFrame(4, true); // hidden by a caller while its request is on its way
    EXPECT_TRUE(d->isHidden());
    EXPECT_TRUE(dm->ekrandaDialogVarMi());

    auto *d2 = dm->MyFrameDialog(new QWidget, 0, 2.0, false, 4, 0, 0, 0, false);
    silinenleriSil();
    EXPECT_TRUE(icerik.isNull()); // freed with its dialog
    EXPECT_TRUE(d2->Rect2->isHidden());
    EXPECT_NEAR(d2->kutu.height, 240, 0.01); // ratio 2 became 0.5 of 480
    tikla(QPoint(5, 5));
    EXPECT_FALSE(d2->isHidden()); // no close on background press
    d2->Timer1().start(10);
    clock.advance(10);
    EXPECT_TRUE(d2->isHidden());
    tur();
    EXPECT_FALSE(dm->ekrandaDialogVarMi());
}

// A confirmation on layer 2 over a frame dialog on layer 1: answered (by either button, or by its
// time-out), the keyboard goes back to the frame's control the user was on, not to its first one;
// the frame closed too, the field behind both dialogs has it again.
TEST_F(DmMyDialogTest, AnsweringAConfirmationOverAFrameGivesTheFocusBackToTheFramesControl)
{
    struct Cevap
    {
        const char *ad;
        std::function<void(TfrMyMsgDialog &)> ver;
    };
    const std::vector<Cevap> cevaplar{
        {"OK", [](TfrMyMsgDialog &m) { m.BTamam->click(); }},
        {"Cancel", [](TfrMyMsgDialog &m) { m.BIptal->click(); }},
        {"time-out", [this](TfrMyMsgDialog &) { clock.advance(5000); }},
    };
    for (const Cevap &c : cevaplar) {
        SCOPED_TRACE(c.ad);
        arkadaki->setFocus();
        auto *icerik = new QWidget;
        std::array<QLineEdit *, 3> alanlar{};
        for (int i = 0; i < 3; ++i) {
            alanlar[size_t(i)] = new QLineEdit(icerik);
            alanlar[size_t(i)]->setGeometry(10, 10 + 40 * i, 150, 30);
        }
        dm->MyFrameDialog(icerik, 0, 0, false, 1, 0, 300, 200, true);
        ASSERT_EQ(window->focusWidget(), alanlar[0]);
        alanlar[2]->setFocus(); // the user is on the third field
        dm->MyMsgdialog(QStringLiteral("Emin misiniz?"), 5000, QStringLiteral("Onay"), nullptr, sonucKaydet(), 2);
        auto *m = static_cast<TfrMyMsgDialog *>(dm->GetFrame(2, false));
        ASSERT_TRUE(m);
        EXPECT_EQ(window->focusWidget(), m->BTamam);
        c.ver(*m);
        tur();
        EXPECT_EQ(window->focusWidget(), alanlar[2]);
        dm->frYokEt(1);
        tur();
        EXPECT_EQ(window->focusWidget(), arkadaki);
    }
}

// A hosted frame its owner frees first (a table that goes with its score table up) takes its
// dialog with it on the next turn: the layer is free again and nothing empty stays on screen.
TEST_F(DmMyDialogTest, AFrameDialogGoesWhenItsHostedFrameIsFreedByItsOwner)
{
    auto *icerik = new QWidget;
    QPointer<TfrMyFrameDialog> d = dm->MyFrameDialog(icerik, 0, 0, false, 6, 0, 300, 200, true);
    ASSERT_TRUE(d);
    delete icerik;
    EXPECT_TRUE(d->isHidden());
    tur();
    silinenleriSil();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(dm->GetFrame(6, false), nullptr);
    EXPECT_FALSE(dm->ekrandaDialogVarMi());
    EXPECT_EQ(dm->EnUsttekiKatmanNo(), 0);
}

// A dialog shows at exactly the size its caller computes (rounded on its own, halves to the even
// neighbour) and is centred by the same rounding: a 297-wide panel on an 800-wide form stands at
// 252 (251.5 rounded), not 296 wide. Sizes and places written out for the 800 x 480 form.
TEST_F(DmMyDialogTest, DialogsShowAtTheirComputedSizeCentredByTheSameRounding)
{
    struct Case {
        const char *ne;
        double oran;
        int sabitW, sabitH;
        bool rectUzerine;
        QRect beklenen;
    };
    const Case cases[] = {
        {"297 x 237", 0, 297, 237, true, QRect(252, 122, 297, 237)},
        {"383 x 333", 0, 383, 333, true, QRect(208, 74, 383, 333)},
        {"296 x 236", 0, 296, 236, true, QRect(252, 122, 296, 236)},
        {"270 x 387", 0, 270, 387, true, QRect(265, 46, 270, 387)},
        {"333 high on the hosted frame", 0, 220, 333, false, QRect(290, 74, 220, 333)},
        {"12/13 of the height, the default width", 12.0 / 13.0, 0, 0, true, QRect(91, 18, 617, 443)},
    };
    for (const Case &c : cases) {
        auto *icerik = new QWidget;
        TfrMyFrameDialog *d = dm->MyFrameDialog(icerik, 0, c.oran, true, 4, 0, c.sabitW, c.sabitH, c.rectUzerine);
        QCoreApplication::processEvents();
        QWidget *panel = c.rectUzerine ? static_cast<QWidget *>(d->Rect2) : icerik;
        EXPECT_EQ(QRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size()), c.beklenen) << c.ne;
        dm->GetFrame(4, true);
        tur();
    }
    // The built-in frames: the message box is 0.71428573 of the width and 0.42857143 of the
    // height (571.43 x 205.71), the confirmation 130 x 1.5 high.
    dm->MyShowMessage(QStringLiteral("m"), 0, 1);
    dm->MyMsgdialog(QStringLiteral("c"), 0, QString(), nullptr, {}, 2);
    QCoreApplication::processEvents();
    auto *mesaj = static_cast<TfrMyShowMsgDialog *>(dm->GetFrame(1, false));
    EXPECT_EQ(QRect(mesaj->Rect2->mapTo(window.get(), QPoint(0, 0)), mesaj->Rect2->size()), QRect(114, 137, 571, 206));
    auto *onay = static_cast<TfrMyMsgDialog *>(dm->GetFrame(2, false));
    EXPECT_EQ(QRect(onay->Rect2->mapTo(window.get(), QPoint(0, 0)), onay->Rect2->size()), QRect(114, 142, 571, 195));
}
