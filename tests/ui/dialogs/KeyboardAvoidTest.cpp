// Keyboard avoidance (lifting the top dialog or the main layout) and deferred freeing.

#include "ui/base/Clock.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/SonradanFreeEdici.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

class KeyboardAvoidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->resize(800, 480);
        mainFrame = new QWidget(form.get());
        mainFrame->setGeometry(0, 0, 800, 480);
        alttaki = new QLineEdit(mainFrame);
        alttaki->setGeometry(10, 390, 200, 10); // bottom at 400
        ustteki = new QLineEdit(mainFrame);
        ustteki->setGeometry(10, 100, 200, 30); // bottom at 130
        form->show();
        QApplication::setActiveWindow(form.get());
        klavye = std::make_unique<TMyKlavyeYokEtFrame>(form.get(), mainFrame, 480, 1.5, nullptr, clock);
        klavye->setAnimasyonMs(0);
    }
    void TearDown() override
    {
        dm.reset();
        klavye.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form.reset();
    }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> form;
    QWidget *mainFrame = nullptr;
    QLineEdit *alttaki = nullptr;
    QLineEdit *ustteki = nullptr;
    std::unique_ptr<TMyKlavyeYokEtFrame> klavye;
    std::unique_ptr<TDmMyDialog> dm;
};

const QRectF kKlavye(0, 380, 800, 100); // reported 100 high: taken as 168

} // namespace

TEST_F(KeyboardAvoidTest, LiftsTheMainLayoutJustEnoughAndPutsItBack)
{
    alttaki->setFocus();
    klavye->KlavyeGosterildi(kKlavye);
    EXPECT_TRUE(klavye->KlavyeGosterimdeMi());
    EXPECT_EQ(mainFrame->y(), -86); // 480 - 168 - 400 + 2
    // A second report while lifted lifts on from there (the field now rests in place).
    klavye->KlavyeGosterildi(kKlavye);
    EXPECT_EQ(mainFrame->y(), -86);
    klavye->KlavyeGizlendi();
    EXPECT_FALSE(klavye->KlavyeGosterimdeMi());
    EXPECT_EQ(mainFrame->y(), 0);

    ustteki->setFocus();
    klavye->KlavyeGosterildi(kKlavye);
    EXPECT_EQ(mainFrame->y(), 0); // high enough: nothing moves
    // The next field comes into view.
    klavye->sonrakiEditSetFocus(alttaki);
    EXPECT_EQ(form->focusWidget(), alttaki);
    EXPECT_EQ(mainFrame->y(), -86);
    // Hiding on demand: the focus is dropped and the layout goes back.
    EXPECT_TRUE(klavye->KlavyeYokEtFrame());
    EXPECT_FALSE(alttaki->hasFocus());
    EXPECT_EQ(mainFrame->y(), 0);
    EXPECT_FALSE(klavye->KlavyeYokEtFrame()); // no keyboard: nothing to do
}

TEST_F(KeyboardAvoidTest, LiftsTheTopDialogAndRestoresBeforeItIsFreed)
{
    dm = std::make_unique<TDmMyDialog>(form.get(), klavye.get(), 800.0 / 480.0, 1.5, 480, 800, 1, true, clock,
                                       xxAndroid);
    klavye->SetDmMyDialog(dm.get());
    dm->MyInputDialog(QStringLiteral("Mesaj"), 0, QStringLiteral("i"), 20, false, true, nullptr, {}, 3);
    auto *f = static_cast<TfrMyInputDialog *>(dm->GetFrame(3, false));
    ASSERT_TRUE(f->editOdakta());
    const int editAlt = f->EMesaj->mapTo(form.get(), QPoint(0, f->EMesaj->height())).y();
    klavye->KlavyeGosterildi(kKlavye);
    EXPECT_EQ(klavye->kaldirilan(), f);
    const int beklenen = std::min(0, 480 - 168 - editAlt + 2);
    EXPECT_EQ(f->y(), beklenen);
    EXPECT_EQ(mainFrame->y(), 0);
    // Mobile: a press on the background with the edit focused only hides the keyboard.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(klavye->KlavyeGosterimdeMi());
    EXPECT_FALSE(f->isHidden());
    EXPECT_EQ(f->y(), 0);
    // With the keyboard up again the module hides it before freeing the dialog.
    f->EMesaj->setFocus();
    klavye->KlavyeGosterildi(kKlavye);
    dm->frYokEt(3);
    EXPECT_FALSE(klavye->KlavyeGosterimdeMi());
    EXPECT_EQ(klavye->kaldirilan(), nullptr);
}

TEST_F(KeyboardAvoidTest, DestroyingDisconnectsOnlyItsOwnHandlers)
{
    // Two keyboard objects on the same input method (the room side and the messenger side):
    // freeing one leaves the other working.
    QInputMethod *im = QGuiApplication::inputMethod();
    klavye.reset();
    auto oda = std::make_unique<TMyKlavyeYokEtFrame>(form.get(), mainFrame, 480, 1.5, im, clock);
    auto messenger = std::make_unique<TMyKlavyeYokEtFrame>(form.get(), mainFrame, 480, 1.5, im, clock);
    oda->setAnimasyonMs(0);
    alttaki->setFocus();
    oda->KlavyeGosterildi(kKlavye);
    EXPECT_EQ(mainFrame->y(), -86);
    messenger.reset();
    // The input method reports the keyboard gone: the room side still hears it.
    ASSERT_FALSE(im->isVisible());
    emit im->visibleChanged();
    EXPECT_FALSE(oda->KlavyeGosterimdeMi());
    EXPECT_EQ(mainFrame->y(), 0);
}

TEST(DeferredFree, SweepFreesBetweenTheDelayAndOneSweepLater)
{
    ui::FakeClock clock;
    QWidget ana;
    TSonradanFreeEdici edici(&ana, 5000, clock);
    QPointer<QLineEdit> edit = new QLineEdit(&ana);
    edit->setText(QStringLiteral("gizli"));
    int yazildi = 0;
    QObject::connect(edit, &QLineEdit::textChanged, [&] { ++yazildi; });
    clock.advance(1000); // queued 1 s after the sweep timer started
    edici.ListeyeEkle(edit, 15000);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(edit->parentWidget(), nullptr);
    EXPECT_TRUE(edit->text().isEmpty());
    edit->setText(QStringLiteral("x"));
    EXPECT_EQ(yazildi, 0); // nothing reaches the former owner
    clock.advance(15000);  // sweeps at 5, 10, 15 s: 14 s elapsed
    EXPECT_TRUE(edit);
    clock.advance(4000); // sweep at 20 s: 19 s elapsed > 15 s
    EXPECT_FALSE(edit);
    EXPECT_EQ(edici.bekleyenSayisi(), 0);
}

TEST(DeferredFree, ExactlyTheDelayIsNotYetEnoughAndDestroyFreesAll)
{
    ui::FakeClock clock;
    QWidget ana;
    QPointer<QWidget> a = new QWidget(&ana);
    QPointer<QWidget> b = new QWidget(&ana);
    QPointer<QWidget> c = new QWidget(&ana);
    {
        TSonradanFreeEdici edici(&ana, 5000, clock);
        edici.ListeyeEkle(a, 5000);
        edici.ListeyeEkle(b, 60000);
        edici.ListeyeEkle(c, 60000);
        delete c.data(); // freed elsewhere meanwhile: not freed twice
        clock.advance(5000);
        EXPECT_TRUE(a); // 5000 is not more than 5000
        clock.advance(5000);
        EXPECT_FALSE(a);
        EXPECT_TRUE(b);
    }
    EXPECT_FALSE(b); // the service went: everything queued is freed at once
}
