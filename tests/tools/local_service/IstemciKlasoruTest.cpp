// The documents folder scripts/run.sh gives each client of the local service
// (scripts/client_documents.sh): the first free one, the user's own first, so a second client
// never finds the first one's remembered login; a folder comes free again when its client ends
// (the user's own too, whichever others still run), and a folder the user names is kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// One joining client as run.sh starts it: a shell that takes its folder and keeps it (with its
// lock) until its input closes.
struct KatilanIstemci
{
    QProcess p;
    QString klasor;
    QString soyledigi;

    void baslat(const QString &durum, const QString &kullanicininKlasoru = QString())
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.remove(QStringLiteral("DEDO_DOCUMENTS_DIR"));
        if (!kullanicininKlasoru.isEmpty())
            ortam.insert(QStringLiteral("DEDO_DOCUMENTS_DIR"), kullanicininKlasoru);
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("set -euo pipefail; source \"$0/client_documents.sh\"; own_documents_folder \"$1\"; "
                                "echo \"DIR=${DEDO_DOCUMENTS_DIR:-}\"; read -r _ || true"),
                 QStringLiteral(DEDO_SCRIPTS_DIR), durum});
    }
    // Reads what it printed up to its folder (empty: the user's own); false when it ended or said
    // nothing.
    bool klasorunuAl()
    {
        if (!p.waitForStarted(20000))
            return false;
        for (;;) {
            while (!p.canReadLine())
                if (!p.waitForReadyRead(30000))
                    return false;
            const QString satir = QString::fromUtf8(p.readLine()).trimmed();
            if (satir.startsWith(QLatin1String("DIR="))) {
                klasor = satir.mid(4);
                return true;
            }
            soyledigi += satir;
        }
    }
    void biter()
    {
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    ~KatilanIstemci()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

} // namespace

TEST(IstemciKlasoru, EveryClientKeepsAFolderOfItsOwnWhileItRunsTheUsersOwnFirst)
{
    QTemporaryDir durum;
    ASSERT_TRUE(durum.isValid());
    const QString kendi; // the user's own documents folder: DEDO_DOCUMENTS_DIR left unset
    const auto klasor = [&](int n) { return QDir(durum.filePath(QStringLiteral("clients/%1").arg(n))).absolutePath(); };
    std::vector<std::unique_ptr<KatilanIstemci>> istemciler;
    for (int i = 0; i < 3; ++i) {
        istemciler.push_back(std::make_unique<KatilanIstemci>());
        istemciler.back()->baslat(durum.path());
        ASSERT_TRUE(istemciler.back()->klasorunuAl()) << istemciler.back()->p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(istemciler[0]->klasor, kendi);
    EXPECT_EQ(istemciler[1]->klasor, klasor(2));
    EXPECT_EQ(istemciler[2]->klasor, klasor(3));
    EXPECT_TRUE(istemciler[0]->soyledigi.contains(QStringLiteral("your own documents folder"))) << "the script says where the settings are";
    EXPECT_TRUE(istemciler[1]->soyledigi.contains(klasor(2))) << "the script says where the settings are";
    for (int n : {2, 3})
        EXPECT_TRUE(QDir(klasor(n)).exists());

    // The first of them ends while the others run: the next client gets the user's own folder
    // back (and his remembered login there), not a folder of its own.
    istemciler[0]->biter();
    KatilanIstemci sonraki;
    sonraki.baslat(durum.path());
    ASSERT_TRUE(sonraki.klasorunuAl());
    EXPECT_EQ(sonraki.klasor, kendi);
    // Client 2 ends: the next one, with the user's own folder held, gets its folder.
    istemciler[1]->biter();
    KatilanIstemci dorduncu;
    dorduncu.baslat(durum.path());
    ASSERT_TRUE(dorduncu.klasorunuAl());
    EXPECT_EQ(dorduncu.klasor, klasor(2));
    EXPECT_FALSE(QDir(klasor(4)).exists());
    dorduncu.biter();
    sonraki.biter();
    istemciler[2]->biter();
}

TEST(IstemciKlasoru, AFolderTheUserNamesIsKept)
{
    QTemporaryDir durum, kendi;
    ASSERT_TRUE(durum.isValid() && kendi.isValid());
    KatilanIstemci istemci;
    istemci.baslat(durum.path(), kendi.path());
    ASSERT_TRUE(istemci.klasorunuAl());
    EXPECT_EQ(istemci.klasor, kendi.path());
    EXPECT_FALSE(QDir(durum.filePath(QStringLiteral("clients"))).exists());
    istemci.biter();
}
