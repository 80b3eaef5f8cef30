/*
 * Probes a short list of folders afresh on each call, so a changed environment variable or a newly
 * copied file is seen by the next search.
 */
#include "ui/plus/EklentiKlasoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString EklentiDosyasiBul(const QString &ad, bool calistirilabilir)
{
    QStringList yerler;
    const QString ortam = qEnvironmentVariable("DEDO_PLUGIN_DIR");
    if (!ortam.isEmpty())
        yerler << ortam;
    // Needs a running application object, since Qt derives this path from it.
    const QString uygulama = QCoreApplication::applicationDirPath();
    yerler << uygulama + QStringLiteral("/plugins") << uygulama + QStringLiteral("/../plugins");
    for (const QString &yer : yerler) {
        const QFileInfo f(QDir(yer).filePath(ad));
        if (f.isFile() && (!calistirilabilir || f.isExecutable()))
            return f.absoluteFilePath();
    }
    return QString();
}
