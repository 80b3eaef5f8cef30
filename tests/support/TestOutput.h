#pragma once

#include <QDir>
#include <QString>

// Where tests write files for a person to look at (screenshots): <build>/test-output.
inline QString testOutputPath(const QString &fileName)
{
    QString dir = qEnvironmentVariable("DEDO_TEST_OUTPUT");
#ifdef DEDO_TEST_OUTPUT_DIR
    if (dir.isEmpty())
        dir = QStringLiteral(DEDO_TEST_OUTPUT_DIR);
#endif
    if (dir.isEmpty())
        dir = QDir::currentPath() + QStringLiteral("/test-output");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + fileName;
}
