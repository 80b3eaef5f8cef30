// Saving logins never overwrites a settings file that could not be read.

#include "common/IniFile.h"
#include "shell/AyarDosyasi.h"
#include "shell/ParolaKasasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Checks that saving logins leaves a settings file byte for byte unchanged when its contents
// cannot be read. Each test writes a known file with yaz, makes it unreadable by size or by
// permission, runs girisleriKaydet and compares dosyaMetni with the original bytes. SetUp builds a
// fresh directory, password store and settings object for each test, so nothing carries over.
class AyarDosyasiSaldiriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        kasa = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("anahtar/parola.key")));
        ayar = std::make_unique<TAyarDosyasi>(dir.filePath(QStringLiteral("ayarxx101.ini")), dir.path(), kasa);
    }
    QByteArray dosyaMetni() const
    {
        QFile f(ayar->dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void yaz(const QByteArray &metin) const
    {
        QFile f(ayar->dosya());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(metin);
    }
    // Every path that writes saved logins, one after the other.
    void girisleriKaydet() const
    {
        ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("ali"), QStringLiteral("parola"));
        ayar->IniyeNickListesiniYaz({TNickIni{QStringLiteral("VELI"), QStringLiteral("p"), 1}});
        ayar->NickIniyeKaydedilecekVeyasilinecekMi(false, false, QStringLiteral("ali"), QString());
        ayar->InidenTumNickleriSil(5);
        ayar->BuNickInideVarsaParolasiniGuncelle(QStringLiteral("ALI"), QStringLiteral("yeni"), false);
    }

    QTemporaryDir dir;
    std::shared_ptr<TDosyaAnahtarliParolaKasasi> kasa;
    std::unique_ptr<TAyarDosyasi> ayar;
};

} // namespace

TEST_F(AyarDosyasiSaldiriTest, SavingLoginsNeverOverwritesAFileThatCouldNotBeRead)
{
    // Too large to be read: refused like an unreadable file.
    QByteArray icerik = "[Ayarlar]\nSes=1\n[Nick1]\nNick=ALI\nSonGiren=1\n";
    // Each round adds a 1024-byte line, 1023 semicolons and a newline, so the text ends past the
    // limit by at most 1024 bytes.
    while (icerik.size() <= TIniFile::kEnBuyukDosya)
        icerik += QByteArray(1023, ';') + '\n';
    yaz(icerik);
    girisleriKaydet();
    EXPECT_EQ(dosyaMetni(), icerik);
    EXPECT_FALSE(ayar->DosyayaYazInt(QStringLiteral("Ayarlar"), QStringLiteral("Ses"), 0));
    EXPECT_EQ(dosyaMetni(), icerik);
}

TEST_F(AyarDosyasiSaldiriTest, SavingLoginsNeverOverwritesAWriteOnlyFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file: the size case above covers the same path";
    const QByteArray icerik = "[Ayarlar]\nSes=1\n[Nick1]\nNick=ALI\nSonGiren=1\n";
    yaz(icerik);
    // Only reading is blocked: the owner may still write, so unchanged contents cannot be put down
    // to the system refusing a write.
    ASSERT_TRUE(QFile::setPermissions(ayar->dosya(), QFileDevice::WriteOwner));
    girisleriKaydet();
    // Read access has to come back first, because dosyaMetni returns empty bytes when the open
    // fails and the comparison would then fail.
    ASSERT_TRUE(QFile::setPermissions(ayar->dosya(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(dosyaMetni(), icerik);
}
