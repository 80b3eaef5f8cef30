// A settings file that is a symbolic link: replaced by a file of our own, its target untouched.

#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "tests/common/base/IniDosyalari.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(IniBaglanti, ALinkedSettingsFileIsReplacedAndItsTargetLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ayarlar")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("disari")));
    const QString hedef = dir.filePath(QStringLiteral("disari/hedef.ini"));
    const QString yol = dir.filePath(QStringLiteral("ayarlar/ayar.ini"));
    const QByteArray hedefMetni = "[A]\nk=1\n";
    dosyaYaz(hedef, hedefMetni);
    const QFileDevice::Permissions mod = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(hedef, mod));
    const QFileDevice::Permissions onceki = QFile::permissions(hedef);
    ASSERT_TRUE(QFile::link(QStringLiteral("../disari/hedef.ini"), yol));
    TIniFile ini(yol);
    EXPECT_EQ(ini.readString("A", "k", QString()), QStringLiteral("1"));
    ASSERT_TRUE(ini.writeString("A", "k2", "2"));
    // The target outside the folder: neither written nor its mode changed.
    EXPECT_EQ(dosyaOku(hedef), hedefMetni);
    EXPECT_EQ(QFile::permissions(hedef), onceki);
    // The settings file is now a file of its own with both values, owner-only.
    const QFileInfo info(yol);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(QFile::permissions(yol) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    const TIniFile yeni(yol);
    EXPECT_EQ(yeni.readString("A", "k", QString()), QStringLiteral("1"));
    EXPECT_EQ(yeni.readString("A", "k2", QString()), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(yol + QStringLiteral(".yeni")));
}
