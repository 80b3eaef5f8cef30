#include "common/HomeGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test touches the real home folder: every standard location points into a temporary
    // folder, and a test that writes under the real one fails.
    const QString realHome = homeguard::RedirectHome();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int rc = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        homeguard::InstallListener(realHome);
        rc = RUN_ALL_TESTS();
    }
    homeguard::RemoveTemporaryHome();
    return rc;
}
