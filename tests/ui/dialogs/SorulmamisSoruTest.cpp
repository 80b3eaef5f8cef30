// A question that arrives unasked, in each kind of dialog that carries one (a confirmation and a
// hosted screen of the layered dialogs, a Plus confirmation): the keyboard was on a row of the
// screen behind; the question takes it on its text, read out as the question with a word on how
// to answer; Return, Space and the other keys the user meant for the row answer nothing and
// reach nothing; Tab is the step to its keys, where Return answers; Escape declines.

#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frMsgDialogPlus.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr const char *kSoru = "BORA sizi masasına çağırıyor";

enum class Tur { Onay, Cerceve, Plus };

std::string turAdi(const ::testing::TestParamInfo<Tur> &i)
{
    switch (i.param) {
    case Tur::Onay:
        return "Confirmation";
    case Tur::Cerceve:
        return "HostedScreen";
    case Tur::Plus:
        return "PlusConfirmation";
    }
    return "?";
}

class SorulmamisSoruTest : public ::testing::TestWithParam<Tur>
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("MainForm"));
        window->resize(800, 480);
        zemin = new QWidget(window.get());
        zemin->setObjectName(QStringLiteral("zemin"));
        zemin->setGeometry(0, 0, 800, 480);
        satir = new QPushButton(QStringLiteral("DENEME"), zemin);
        satir->setGeometry(20, 20, 200, 30);
        satir->setAutoDefault(true); // Return presses it, as it presses a row of the nick list
        QObject::connect(satir, &QPushButton::clicked, [this] { ++satirBasildi; });
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        dm = std::make_unique<TDmMyDialog>(window.get(), nullptr, 800.0 / 480.0, 480.0 / 320.0, 480, 800, 1, true,
                                           clock);
        TEkranOrtam o;
        o.clock = &clock;
        o.uygulamaKlavyesi = false;
        ekran = std::make_unique<TEkran>(window.get(), zemin, ptExeTest, wtXHDPI, 800, 480, nullptr, nullptr,
                                         nullptr, nullptr, false, false, QStringLiteral("KelvozListem"), nullptr, 1,
                                         nullptr, nullptr, o);
        satir->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir);
    }
    void TearDown() override
    {
        ekran.reset();
        dm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
    }

    // The question of the kind under test arrives; its keys are known afterwards.
    void soruGelsin()
    {
        switch (GetParam()) {
        case Tur::Onay:
            dm->MyMsgdialog(QString::fromUtf8(kSoru), 0, QStringLiteral("soru"), nullptr,
                            [this](const QString &, TDialogResult_ s) { cevaplar.push_back(s == drTamam); }, 1);
            SorulmamisOnay(dm.get(), 1);
            if (auto *f = dynamic_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false))) {
                soru = f;
                tamam = f->BTamam;
            }
            break;
        case Tur::Cerceve: {
            auto *f = new QWidget;
            f->resize(300, 160);
            auto *metin = new ui::LabelWidget(QString::fromUtf8(kSoru), f);
            metin->setGeometry(10, 10, 280, 40);
            auto *t = new QPushButton(QStringLiteral("Tamam"), f);
            t->setGeometry(20, 110, 100, 30);
            auto *i = new QPushButton(QStringLiteral("İptal"), f);
            i->setGeometry(180, 110, 100, 30);
            for (QPushButton *b : {t, i})
                b->setAutoDefault(true);
            const auto cevap = [this](bool evet) {
                cevaplar.push_back(evet);
                dm->frYokEtTimer(1);
            };
            QObject::connect(t, &QPushButton::clicked, [cevap] { cevap(true); });
            QObject::connect(i, &QPushButton::clicked, [cevap] { cevap(false); });
            ui::sorulmamisSoru(f, metin);
            soru = dm->MyFrameDialog(f, 0, 0, false, 1, 0, 300, 160, true);
            tamam = t;
            break;
        }
        case Tur::Plus: {
            auto *d = new TfrMsgDialogPlus(
                    zemin, QStringLiteral("soru"), ekran.get(), QString::fromUtf8(kSoru), 0,
                    [this](const QString &, TDialogResult s) { cevaplar.push_back(s == drTamam); });
            ui::sorulmamisSoru(d, d->LMesaj);
            soru = d;
            tamam = d->BTamam;
            break;
        }
        }
        tur();
    }
    // The deferred steps of both dialog families run (closes, results, the Plus focus).
    void tur()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            clock.advance(40);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void tus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), k, m);
        tur();
    }
    bool acik() const { return soru && soru->isVisible(); }
    static QWidget *odak() { return QApplication::focusWidget(); }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> window;
    QWidget *zemin = nullptr;
    QPushButton *satir = nullptr;
    int satirBasildi = 0;
    std::unique_ptr<TDmMyDialog> dm;
    std::unique_ptr<TEkran> ekran;
    QPointer<QWidget> soru;
    QPointer<QWidget> tamam;
    std::vector<bool> cevaplar;
};

} // namespace

TEST_P(SorulmamisSoruTest, KeysMeantForTheRowAnswerNothingAndEscapeDeclines)
{
    soruGelsin();
    ASSERT_TRUE(acik());
    // The keyboard is on the question's text, which a screen reader reads as the question.
    QWidget *metin = ui::sorulmamisSoruMetni(soru);
    ASSERT_TRUE(metin);
    ASSERT_EQ(odak(), metin);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(metin);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->text(QAccessible::Name).contains(QString::fromUtf8(kSoru)));
    EXPECT_EQ(a->text(QAccessible::Description), ui::sorulmamisSoruIpucu());
    EXPECT_TRUE(a->state().focused);
    EXPECT_TRUE(a->state().focusable);

    struct Tus
    {
        Qt::Key k;
        Qt::KeyboardModifiers m;
    };
    for (const Tus t : {Tus{Qt::Key_Return, {}}, Tus{Qt::Key_Enter, Qt::KeypadModifier}, Tus{Qt::Key_Space, {}},
                        Tus{Qt::Key_Down, {}}, Tus{Qt::Key_Right, {}}, Tus{Qt::Key_E, {}},
                        Tus{Qt::Key_Return, Qt::ControlModifier}}) {
        SCOPED_TRACE(QKeySequence(t.k | t.m).toString().toStdString());
        tus(t.k, t.m);
        EXPECT_TRUE(cevaplar.empty());
        EXPECT_TRUE(acik());
        EXPECT_EQ(odak(), metin);
    }
    EXPECT_EQ(satirBasildi, 0);

    // Tab and Shift+Tab move between the text and its keys.
    tus(Qt::Key_Tab);
    EXPECT_EQ(odak(), tamam.data());
    tus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(odak(), metin);
    EXPECT_TRUE(cevaplar.empty());

    // Escape on the text declines.
    tus(Qt::Key_Escape);
    EXPECT_FALSE(acik());
    EXPECT_EQ(cevaplar, std::vector<bool>{false});
    EXPECT_EQ(satirBasildi, 0);
}

TEST_P(SorulmamisSoruTest, AStepToItsKeyAnswers)
{
    soruGelsin();
    ASSERT_TRUE(acik());
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), tamam.data());
    tus(Qt::Key_Return);
    EXPECT_FALSE(acik());
    EXPECT_EQ(cevaplar, std::vector<bool>{true});
    EXPECT_EQ(satirBasildi, 0);
}

// The question comes while the user is in another window of the program (a chat window): when
// he comes back, the keyboard is on its text, and his Return answers nothing.
TEST_P(SorulmamisSoruTest, InAWindowTheUserIsNotInItWaitsOnItsText)
{
    QWidget baska;
    baska.setObjectName(QStringLiteral("Baska"));
    baska.resize(200, 100);
    auto *cizgi = new QPushButton(QStringLiteral("Gönder"), &baska);
    cizgi->setGeometry(10, 10, 100, 30);
    baska.show();
    QApplication::setActiveWindow(&baska);
    cizgi->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), cizgi);
    soruGelsin();
    ASSERT_TRUE(acik());
    EXPECT_EQ(odak(), cizgi);
    QApplication::setActiveWindow(window.get());
    tur();
    QWidget *metin = ui::sorulmamisSoruMetni(soru);
    ASSERT_TRUE(metin);
    EXPECT_EQ(odak(), metin);
    tus(Qt::Key_Return);
    EXPECT_TRUE(cevaplar.empty());
    EXPECT_TRUE(acik());
}

INSTANTIATE_TEST_SUITE_P(Turler, SorulmamisSoruTest, ::testing::Values(Tur::Onay, Tur::Cerceve, Tur::Plus), turAdi);
