// The README's players' table names every environment variable the program reads: the keys the
// configuration looks up (DEDO_ + key) and the variables read directly, found in the program's
// own sources (not the tests' or the tools').

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(OrtamDegiskenleri, TheReadmeNamesEveryVariableTheProgramReads)
{
    const QString kok = QStringLiteral(DEDO_SOURCE_DIR);
    // Keys of the configuration: constants "k...Key[] = "KEY"" and literal keys given to value().
    const QRegularExpression anahtarSabiti(QStringLiteral(R"x(k\w*Key\[\]\s*=\s*"([A-Z0-9_]+)")x"));
    const QRegularExpression anahtarDegeri(QStringLiteral(R"x(ServiceConfig::value\(QStringLiteral\("([A-Z0-9_]+)"\))x"));
    const QRegularExpression dogrudan(QStringLiteral(R"x(qEnvironmentVariable\w*\("(DEDO_[A-Z0-9_]+)"\))x"));
    QSet<QString> degiskenler;
    for (const char *klasor : {"common", "protocol", "ui", "okey_core", "okey", "tables", "room", "messenger",
                               "camera", "shell", "app", "webview"}) {
        QDirIterator it(kok + QLatin1Char('/') + QLatin1String(klasor), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString metin = oku(it.next());
            for (const QRegularExpression *r : {&anahtarSabiti, &anahtarDegeri})
                for (auto m = r->globalMatch(metin); m.hasNext();)
                    degiskenler.insert(QStringLiteral("DEDO_") + m.next().captured(1));
            for (auto m = dogrudan.globalMatch(metin); m.hasNext();)
                degiskenler.insert(m.next().captured(1));
        }
    }
    // The fixed game hosts' prefix stands as DEDO_GAME_HOST_<GAME>.
    degiskenler.remove(QStringLiteral("DEDO_GAME_HOST_"));
    degiskenler.insert(QStringLiteral("DEDO_GAME_HOST_<GAME>"));
    ASSERT_GE(degiskenler.size(), 15);
    EXPECT_TRUE(degiskenler.contains(QStringLiteral("DEDO_MESSENGER_ADDRESS_PORT")));

    const QString readme = oku(kok + QStringLiteral("/README.md"));
    const qsizetype oyuncular = readme.indexOf(QStringLiteral("## Playing"));
    const qsizetype gelistiriciler = readme.indexOf(QStringLiteral("## For developers"));
    ASSERT_GE(oyuncular, 0);
    ASSERT_GT(gelistiriciler, oyuncular);
    const QString bolum = readme.mid(oyuncular, gelistiriciler - oyuncular);
    for (const QString &d : degiskenler)
        EXPECT_TRUE(bolum.contains(QLatin1Char('`') + d + QLatin1Char('`'))) << d.toStdString();
    for (const char *dugme : {"Seri Aç", "Çift Aç", "İşle", "Geri Topla", "Geri Al", "Geri Bırak"})
        EXPECT_TRUE(bolum.contains(QString::fromUtf8(dugme))) << dugme;
}
