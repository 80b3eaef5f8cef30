// The program closed through its window after assistive technology has read it ends cleanly.
// Qt keeps every accessible interface it made in one cache and frees what is left of it, in hash
// order, when the application object goes; the client wraps Qt's own interface of a plain widget,
// so a wrapper that still reached into Qt's interface then would read freed memory. The program
// runs here as a copy of this test executable (the real main form with the real offline table
// factory, its own QApplication going with the process as the real program's does); the copy
// reads every object of the window as a screen reader does, at the start screen and at the
// offline table, closes the window, answers the table's leave question and returns from the
// event loop. Beside the form stands a window of plain Qt widgets that no one frees, read the
// same way (a window left to the application's end, as a test or a stray dialog leaves one): its
// wrappers are still in Qt's cache when the application object goes. The parent only checks
// that the copy ended with status 0: under the address sanitizer a read of freed memory ends it
// with another.

#include "tests/support/ErisimAraclari.h"
#include "tests/support/ProgramOrtami.h"

#include "okey/TasAdlari.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/ParolaKasasi.h"
#include "shell/frmOyun.h"
#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const char kKopya[] = "DEDO_ERISIM_KAPANISI_KOPYASI";

// Every object under i, made and read as a screen reader reads it (name, role, state, parent).
int hepsiniOku(QAccessibleInterface *i, int derinlik = 0)
{
    if (!i || !i->isValid() || derinlik > 60)
        return 0;
    int n = 1;
    (void)i->text(QAccessible::Name);
    (void)i->state();
    (void)i->parent();
    for (int k = 0; k < i->childCount(); ++k)
        n += hepsiniOku(i->child(k), derinlik + 1);
    return n;
}

// Plain Qt widgets among the objects the factory made interfaces for (their wrappers).
int sadeWidgetSayisi(QWidget *kok)
{
    int n = 0;
    for (QWidget *w : kok->findChildren<QWidget *>())
        if (!dynamic_cast<ui::IErisilebilir *>(w) && QAccessible::queryAccessibleInterface(w))
            ++n;
    return n;
}

class ErisimKapanisiKopyasi : public ProgramOrtamiTest
{
protected:
    void calistir()
    {
        TfrmOyunAyarlari a;
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur;
        // Ends the event loop as the real program's form does (QCoreApplication::quit).
        QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
        form->show();
        QApplication::setActiveWindow(form.data());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        QAccessibleInterface *kok = QAccessible::queryAccessibleInterface(form.data());

        QAccessibleInterface *tek = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (tek = erisimdeBul(kok, QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton)) != nullptr;
        }, 60000));
        EXPECT_GT(hepsiniOku(kok), 10);
        tek->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface *baslat = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (baslat = erisimdeBul(kok, QStringLiteral("Oyunu Başlat"), QAccessible::PushButton)) != nullptr;
        }, 60000));
        baslat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return erisimdeBul(kok, IstakaAdi(), QAccessible::List) != nullptr; }, 60000));
        hepsiniOku(kok);
        // Plain Qt widgets were read through the wrapper.
        EXPECT_GT(sadeWidgetSayisi(form.data()), 3);
        // A window of plain widgets left to the application's end, read as the form was.
        auto *kalan = new QWidget;
        auto *duzen = new QVBoxLayout(kalan);
        for (int k = 0; k < 16; ++k) {
            duzen->addWidget(new QPushButton(QStringLiteral("Düğme %1").arg(k)));
            duzen->addWidget(new QLabel(QStringLiteral("Yazı %1").arg(k)));
            duzen->addWidget(new QLineEdit);
            duzen->addWidget(new QCheckBox(QStringLiteral("Seçim %1").arg(k)));
        }
        kalan->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(kalan));
        EXPECT_GT(hepsiniOku(QAccessible::queryAccessibleInterface(kalan)), 60);
        EXPECT_EQ(sadeWidgetSayisi(kalan), 64);

        // Closed through its window, as the window manager closes it: the running game asks.
        ASSERT_TRUE(form->windowHandle());
        form->windowHandle()->close();
        QAccessibleInterface *tamam = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (!form)
                return true;
            return (tamam = erisimdeBul(kok, QStringLiteral("Tamam"), QAccessible::PushButton)) != nullptr;
        }, 60000));
        if (form && tamam) {
            hepsiniOku(kok);
            tamam->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // The closing path frees the form and ends the event loop.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(form.isNull());
    }
};

} // namespace

TEST_F(ErisimKapanisiKopyasi, Run)
{
    if (!qEnvironmentVariableIsSet(kKopya))
        GTEST_SKIP() << "run as a copy by ErisimKapanisi.TheProgramReadByAssistiveTechnologyEndsCleanly";
    calistir();
}

TEST(ErisimKapanisi, TheProgramReadByAssistiveTechnologyEndsCleanly)
{
    QProcess kopya;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kKopya), QStringLiteral("1"));
    kopya.setProcessEnvironment(env);
    kopya.setProcessChannelMode(QProcess::MergedChannels);
    kopya.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ErisimKapanisiKopyasi.Run"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(kopya.waitForStarted(60000));
    ASSERT_TRUE(kopya.waitForFinished(600000));
    const QByteArray cikti = kopya.readAll();
    EXPECT_EQ(kopya.exitStatus(), QProcess::NormalExit) << cikti.constData();
    EXPECT_EQ(kopya.exitCode(), 0) << cikti.constData();
}
