// The documents folder scripts/run.sh gives a client that joins the local service another client
// of the machine runs (scripts/client_documents.sh): each joining client gets a folder of its own
// while it runs, so a second client never finds the first one's remembered login; a folder comes
// free again when its client ends, and a folder the user names is kept.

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
                                "echo \"DIR=$DEDO_DOCUMENTS_DIR\"; read -r _ || true"),
                 QStringLiteral(DEDO_SCRIPTS_DIR), durum});
    }
    // Reads what it printed up to its folder; false when it ended or said nothing.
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

TEST(IstemciKlasoru, EveryJoiningClientKeepsAFolderOfItsOwnWhileItRuns)
{
    QTemporaryDir durum;
    ASSERT_TRUE(durum.isValid());
    std::vector<std::unique_ptr<KatilanIstemci>> istemciler;
    for (int i = 0; i < 3; ++i) {
        istemciler.push_back(std::make_unique<KatilanIstemci>());
        istemciler.back()->baslat(durum.path());
        ASSERT_TRUE(istemciler.back()->klasorunuAl()) << istemciler.back()->p.readAllStandardError().toStdString();
    }
    const QString ikinci = QDir(durum.filePath(QStringLiteral("clients/2"))).absolutePath();
    EXPECT_EQ(istemciler[0]->klasor, ikinci);
    EXPECT_EQ(istemciler[1]->klasor, QDir(durum.filePath(QStringLiteral("clients/3"))).absolutePath());
    EXPECT_EQ(istemciler[2]->klasor, QDir(durum.filePath(QStringLiteral("clients/4"))).absolutePath());
    EXPECT_TRUE(istemciler[0]->soyledigi.contains(ikinci)) << "the script says where the settings are";
    for (const auto &i : istemciler)
        EXPECT_TRUE(QDir(i->klasor).exists());

    // The first of them ends: the next client gets its folder (and the settings left there).
    istemciler[0]->biter();
    KatilanIstemci sonraki;
    sonraki.baslat(durum.path());
    ASSERT_TRUE(sonraki.klasorunuAl());
    EXPECT_EQ(sonraki.klasor, ikinci);
    sonraki.biter();
    for (std::size_t i = 1; i < istemciler.size(); ++i)
        istemciler[i]->biter();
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
