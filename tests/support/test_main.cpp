// The main of every test executable: the Turkish locale, the offscreen platform, and a home of
// its own (HOME and the XDG folders point into a temporary folder for the whole run), so no test
// reads or writes the real home folder. Built twice: with a QApplication for tests of widgets
// (DEDO_TEST_GUI) and with a QCoreApplication for the libraries without widgets.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#ifdef DEDO_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
#ifdef DEDO_TEST_GUI
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
