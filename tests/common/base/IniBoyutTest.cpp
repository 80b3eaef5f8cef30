// The settings file's size limit and its parse cache: a huge file is refused and never
// overwritten; a file is parsed again only when it changed on disk.

#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "tests/common/base/IniDosyalari.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(IniSinirlari, AFilePastTheSizeLimitIsRefusedAndNeverOverwritten)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("buyuk.ini"));
    QByteArray icerik = "[A]\nk=v\n";
    const QByteArray dolgu(1023, ';');
    while (icerik.size() <= TIniFile::kEnBuyukDosya)
        icerik += dolgu + '\n';
    dosyaYaz(yol, icerik);
    TIniFile ini(yol);
    EXPECT_TRUE(ini.loadFailed());
    EXPECT_EQ(ini.readString("A", "k", "yok"), QStringLiteral("yok"));
    EXPECT_FALSE(ini.writeString("A", "k2", "w"));
    EXPECT_FALSE(ini.writeStrings("A", {{"k3", "w"}}));
    EXPECT_FALSE(ini.eraseSection("A"));
    EXPECT_EQ(dosyaOku(yol), icerik);
    // Once the file is back to a sane size it is read again.
    dosyaYaz(yol, "[A]\nk=v\n");
    ini.reload();
    EXPECT_FALSE(ini.loadFailed());
    EXPECT_EQ(ini.readString("A", "k", "yok"), QStringLiteral("v"));
}

TEST(IniSinirlari, ReadsAreParsedOnceUntilTheFileChangesOnDisk)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("ayar.ini"));
    {
        TIniFile ini(yol);
        ASSERT_TRUE(ini.writeString("A", "k", "1"));
    }
    const quint64 once = TIniFile::parseCount();
    for (int i = 0; i < 200; ++i) {
        const TIniFile ini(yol);
        ASSERT_EQ(ini.readString("A", "k", QString()), QStringLiteral("1"));
    }
    EXPECT_EQ(TIniFile::parseCount() - once, 0u); // the write left the parsed file behind
    // Another program rewrites the file in place (same inode, other size).
    dosyaYaz(yol, "[A]\nk=22\n");
    EXPECT_EQ(TIniFile(yol).readString("A", "k", QString()), QStringLiteral("22"));
    // The same size, only the modification time differs.
    dosyaYaz(yol, "[A]\nk=33\n");
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(TIniFile(yol).readString("A", "k", QString()), QStringLiteral("33"));
    // Removed: defaults again.
    ASSERT_TRUE(QFile::remove(yol));
    EXPECT_EQ(TIniFile(yol).readString("A", "k", QStringLiteral("yok")), QStringLiteral("yok"));
    const quint64 sonra = TIniFile::parseCount();
    for (int i = 0; i < 50; ++i)
        (void)TIniFile(yol).readString("A", "k", QString());
    EXPECT_EQ(TIniFile::parseCount(), sonra);
}
