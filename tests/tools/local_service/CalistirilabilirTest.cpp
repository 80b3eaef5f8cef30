// The local_service executable as scripts/run.sh uses it: it prints the client's variables and
// READY, answers on the address port it printed, and ends when its standard input closes; a
// bad argument ends it with code 2 before anything listens.

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QTcpSocket>

TEST(ServisProgrami, PrintsTheVariablesServesAndEndsWithItsInput)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(LOCAL_SERVICE_EXE),
            {QStringLiteral("--address-port"), QStringLiteral("0"), QStringLiteral("--users"), QStringLiteral("2"),
             QStringLiteral("--quit-on-stdin-close")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QMap<QString, QString> degiskenler;
    bool hazir = false;
    while (!hazir) {
        while (!p.canReadLine())
            ASSERT_TRUE(p.waitForReadyRead(20000)) << p.readAllStandardError().toStdString();
        const QString satir = QString::fromLatin1(p.readLine()).trimmed();
        if (satir == QLatin1String("READY"))
            hazir = true;
        else
            degiskenler.insert(satir.section(QLatin1Char('='), 0, 0), satir.section(QLatin1Char('='), 1));
    }
    EXPECT_EQ(degiskenler.keys(), (QStringList{QStringLiteral("DEDO_ADDRESS_BACKUP_HOST"), QStringLiteral("DEDO_ADDRESS_HOST"),
                                               QStringLiteral("DEDO_ADDRESS_PORT"), QStringLiteral("DEDO_MESSENGER_ADDRESS_HOST"),
                                               QStringLiteral("DEDO_MESSENGER_ADDRESS_PORT"),
                                               QStringLiteral("DEDO_REMOTE_SETTINGS_URL"), QStringLiteral("DEDO_WEB_HOST")}));
    EXPECT_EQ(degiskenler.value(QStringLiteral("DEDO_ADDRESS_HOST")), QStringLiteral("127.0.0.1"));

    QTcpSocket s;
    s.connectToHost(degiskenler.value(QStringLiteral("DEDO_ADDRESS_BACKUP_HOST")),
                    quint16(degiskenler.value(QStringLiteral("DEDO_ADDRESS_PORT")).toUInt()));
    ASSERT_TRUE(s.waitForConnected(10000));
    ASSERT_TRUE(s.waitForReadyRead(10000));
    EXPECT_EQ(uint8_t(s.read(1).at(0)), 0xEA);

    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(ServisProgrami, EndsOnTerminateAndRefusesBadArguments)
{
    QProcess p;
    p.start(QStringLiteral(LOCAL_SERVICE_EXE), {QStringLiteral("--address-port"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForStarted(10000));
    while (!p.readAllStandardOutput().contains("READY"))
        ASSERT_TRUE(p.waitForReadyRead(20000));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    QProcess kotu;
    kotu.start(QStringLiteral(LOCAL_SERVICE_EXE), {QStringLiteral("--address-fault"), QStringLiteral("bazen")});
    ASSERT_TRUE(kotu.waitForFinished(20000));
    EXPECT_EQ(kotu.exitCode(), 2);
    EXPECT_TRUE(kotu.readAllStandardError().contains("--address-fault"));
}
