// Settings text that is not UTF-8 (the older single-byte Turkish code page) survives a write.

#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "tests/common/base/IniDosyalari.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(IniKodSayfasi, TextInTheOldCodePageSurvivesAWrite)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("eski.ini"));
    // "Şığ İçöü" in windows-1254 on one line, UTF-8 Turkish letters on another.
    dosyaYaz(yol, "[Ayarlar]\r\nIsim=\xDE\xFD\xF0 \xDD\xE7\xF6\xFC\r\nUtf=\xC5\x9F\xC4\xB1\r\nSayi=5\r\n");
    {
        TIniFile ini(yol);
        EXPECT_EQ(ini.readString("Ayarlar", "Isim", QString()), QStringLiteral("Şığ İçöü"));
        EXPECT_EQ(ini.readString("Ayarlar", "Utf", QString()), QStringLiteral("şı"));
        ASSERT_TRUE(ini.writeString("Ayarlar", "Yeni", QStringLiteral("ğ")));
    }
    const QByteArray sonra = dosyaOku(yol);
    EXPECT_FALSE(sonra.contains("\xEF\xBF\xBD")); // no replacement character was written
    EXPECT_TRUE(sonra.contains("Isim=\xC5\x9E\xC4\xB1\xC4\x9F \xC4\xB0\xC3\xA7\xC3\xB6\xC3\xBC\n"));
    const TIniFile ini(yol);
    EXPECT_EQ(ini.readString("Ayarlar", "Isim", QString()), QStringLiteral("Şığ İçöü"));
    EXPECT_EQ(ini.readString("Ayarlar", "Utf", QString()), QStringLiteral("şı"));
    EXPECT_EQ(ini.readString("Ayarlar", "Yeni", QString()), QStringLiteral("ğ"));
    EXPECT_EQ(ini.readInteger("Ayarlar", "Sayi", 0), 5);
}
