// A damaged password key file: said in the log, kept aside, never replaced silently.

#include "shell/ParolaKasasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList *g_uyarilar = nullptr;

void uyariTopla(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (g_uyarilar && tur == QtWarningMsg && QByteArray(baglam.category) == "dedo.shell")
        g_uyarilar->append(metin);
}

} // namespace

TEST(ParolaKasasiBozuk, ADamagedKeyFileIsLoggedAndKeptAside)
{
    QTemporaryDir dir;
    const QString anahtar = dir.filePath(QStringLiteral("parola.key"));
    {
        QFile f(anahtar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bozuk anahtar");
    }
    QStringList uyarilar;
    g_uyarilar = &uyarilar;
    const QtMessageHandler onceki = qInstallMessageHandler(uyariTopla);
    TDosyaAnahtarliParolaKasasi kasa(anahtar);
    // A value stored under the lost key: it cannot be opened, and that is said.
    EXPECT_TRUE(kasa.Ac(QStringLiteral("ALI"), QStringLiteral("v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")).isEmpty());
    EXPECT_FALSE(uyarilar.isEmpty());
    // Storing a new password makes a new key; the damaged file is kept aside, not replaced.
    const QString deger = kasa.Sakla(QStringLiteral("ALI"), QStringLiteral("parola"));
    qInstallMessageHandler(onceki);
    g_uyarilar = nullptr;
    EXPECT_FALSE(deger.isEmpty());
    EXPECT_EQ(kasa.Ac(QStringLiteral("ALI"), deger), QStringLiteral("parola"));
    const QStringList kenar = QDir(dir.path()).entryList({QStringLiteral("parola.key.bozuk-*")}, QDir::Files);
    ASSERT_EQ(kenar.size(), 1);
    QFile eski(dir.filePath(kenar.first()));
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("bozuk anahtar"));
    EXPECT_GE(uyarilar.size(), 2);
}
