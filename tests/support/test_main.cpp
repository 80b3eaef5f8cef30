// The main of every test executable: the Turkish locale, the offscreen platform, the build's
// plugin folder (tests/support/TestEklentiKlasoru.h), and a home of
// its own: every standard location points into a temporary folder, and a test that writes under
// the real home fails. Built twice: with a QApplication for tests of widgets (DEDO_TEST_GUI) and
// with a QCoreApplication for the libraries without widgets.

#include "tests/support/HomeGuard.h"
#include "tests/support/TestEklentiKlasoru.h"

#include <gtest/gtest.h>

#include <QLocale>
#ifdef DEDO_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEklentiKlasorunuKur();
    const QString realHome = homeguard::RedirectHome();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    int rc = 0;
    {
        TestApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        homeguard::InstallListener(realHome);
        rc = RUN_ALL_TESTS();
    }
    homeguard::RemoveTemporaryHome();
    return rc;
}
