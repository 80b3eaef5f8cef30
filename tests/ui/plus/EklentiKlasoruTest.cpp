// Where the page viewer and the media module are looked for: the environment's folder, then the
// plugins folders beside the program, and nowhere else. A copy of a program (this test
// executable, copied to a folder of its own) finds no part of the build tree it was built in,
// and finds the parts put beside it.

#include "ui/plus/EklentiKlasoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace {

const char kCocuk[] = "DEDO_EKLENTI_KOPYASI";

// The copy's answer: where it found each part ("" when nowhere).
void bulduklariniYaz()
{
    std::printf("ortam=[%s]\nsayfa=[%s]\n",
                qPrintable(EklentiDosyasiBul(QStringLiteral("libdedo_ortam.so"), false)),
                qPrintable(EklentiDosyasiBul(QStringLiteral("dedo_sayfa"), true)));
    std::fflush(stdout);
}

// Runs `program` as this test alone, with `eklentiKlasoru` as DEDO_PLUGIN_DIR: the folders
// (canonical) where it found the media module and the page viewer, "" for none.
QStringList kopyaninBulduklari(const QString &program, const QString &eklentiKlasoru)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCocuk), QStringLiteral("1"));
    env.insert(QStringLiteral("DEDO_PLUGIN_DIR"), eklentiKlasoru);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, {QStringLiteral("--gtest_filter=EklentiKlasoru.ACopiedProgramFindsOnlyThePartsBesideIt")});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    QStringList out;
    for (const QByteArray &satir : p.readAllStandardOutput().split('\n')) {
        for (const char *onek : {"ortam=[", "sayfa=["}) {
            if (satir.startsWith(onek) && satir.endsWith(']')) {
                const QString yol = QString::fromUtf8(satir.mid(7, satir.size() - 8));
                out << (yol.isEmpty() ? QString() : QFileInfo(QFileInfo(yol).absolutePath()).canonicalFilePath());
            }
        }
    }
    return out;
}

TEST(EklentiKlasoru, ACopiedProgramFindsOnlyThePartsBesideIt)
{
    if (qEnvironmentVariableIsSet(kCocuk)) {
        bulduklariniYaz();
        return;
    }
    // The tests find the build's parts through the environment (the test main sets it).
    ASSERT_FALSE(EklentiDosyasiBul(QStringLiteral("libdedo_ortam.so"), false).isEmpty());

    // This program copied (or linked, on the same disk) into a folder of its own.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString kopya = QDir(bin).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
               QFile::encodeName(kopya).constData())
        != 0)
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), kopya));

    // No folder in the environment and none beside the copy: no part at all.
    EXPECT_EQ(kopyaninBulduklari(kopya, QString()), (QStringList{QString(), QString()}));

    // Parts beside the copy: the program's plugins folder first, then the one beside its folder;
    // the environment's folder before both.
    const auto parcaKoy = [](const QString &klasor) {
        EXPECT_TRUE(QDir().mkpath(klasor));
        for (const char *ad : {"libdedo_ortam.so", "dedo_sayfa"}) {
            QFile f(QDir(klasor).filePath(QString::fromLatin1(ad)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString gercek = QFileInfo(klasor).canonicalFilePath();
        return QStringList{gercek, gercek};
    };
    const QStringList yaninda = parcaKoy(dir.filePath(QStringLiteral("plugins")));
    EXPECT_EQ(kopyaninBulduklari(kopya, QString()), yaninda);
    const QStringList icinde = parcaKoy(QDir(bin).filePath(QStringLiteral("plugins")));
    EXPECT_EQ(kopyaninBulduklari(kopya, QString()), icinde);
    const QString ortam = dir.filePath(QStringLiteral("ortam"));
    const QStringList ortamda = parcaKoy(ortam);
    EXPECT_EQ(kopyaninBulduklari(kopya, ortam), ortamda);
}

} // namespace
