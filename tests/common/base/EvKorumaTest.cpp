// The shared test main keeps the tests out of the real home folder.

#include "tests/support/HomeGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

TEST(EvKoruma, EveryStandardLocationIsUnderATemporaryHome)
{
    const passwd *pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const QString gercek = QDir(QString::fromLocal8Bit(pw->pw_dir)).canonicalPath();
    const QString ev = QDir::homePath();
    EXPECT_NE(QDir(ev).canonicalPath(), gercek);
    for (auto yer : {QStandardPaths::DocumentsLocation, QStandardPaths::AppDataLocation,
                     QStandardPaths::AppConfigLocation, QStandardPaths::GenericDataLocation,
                     QStandardPaths::CacheLocation, QStandardPaths::ConfigLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(yer).startsWith(ev)) << QStandardPaths::writableLocation(yer).toStdString();
}

TEST(EvKoruma, AWriteUnderAWatchedFolderIsSeen)
{
    QTemporaryDir sahteEv;
    ASSERT_TRUE(sahteEv.isValid());
    const QStringList izlenen = homeguard::WatchedFolders(sahteEv.path());
    ASSERT_TRUE(QDir().mkpath(izlenen.first()));
    ASSERT_TRUE(QDir().mkpath(izlenen.at(1) + QStringLiteral("/uygulama")));
    const homeguard::Snapshot once = homeguard::Take(izlenen);
    EXPECT_TRUE(homeguard::Changed(once, homeguard::Take(izlenen)).isEmpty());
    const QString yeni = izlenen.at(1) + QStringLiteral("/uygulama/parola.key");
    {
        QFile f(yeni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A file outside the watched folders is not the client's.
    {
        QFile f(sahteEv.filePath(QStringLiteral(".bash_history")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(homeguard::Changed(once, homeguard::Take(izlenen)), QStringList{yeni});
}

// Another program of the machine that rewrites its own settings under the watched configuration
// folder while a test runs (the compiler cache beside a build) fails no test; the client's
// writes beside it are still seen.
TEST(EvKoruma, AnotherProgramsSettingsBesideTheTestsAreNotTheClients)
{
    QTemporaryDir sahteEv;
    ASSERT_TRUE(sahteEv.isValid());
    const QStringList izlenen = homeguard::WatchedFolders(sahteEv.path());
    const QStringList baskalari = homeguard::OtherProgramsFolders(sahteEv.path());
    const QString onbellek = izlenen.at(2) + QStringLiteral("/ccache");
    ASSERT_TRUE(QDir().mkpath(onbellek));
    ASSERT_TRUE(QDir().mkpath(izlenen.at(2) + QStringLiteral("/Dedo")));
    const homeguard::Snapshot once = homeguard::Take(izlenen, 50000, baskalari);
    {
        QFile f(onbellek + QStringLiteral("/ccache.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("max_size = 8G\n");
    }
    const QString istemcinin = izlenen.at(2) + QStringLiteral("/Dedo/dedo101.conf");
    {
        QFile f(istemcinin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(homeguard::Changed(once, homeguard::Take(izlenen, 50000, baskalari)), QStringList{istemcinin});
}
