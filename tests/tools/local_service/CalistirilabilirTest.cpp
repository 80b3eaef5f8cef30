// The local_service executable as scripts/run.sh uses it: it prints the client's variables and
// READY, answers on the address port it printed, and ends when its standard input closes; a
// bad argument ends it with code 2 before anything listens. The clients of one run folder share
// one service: a later one joins it, and it ends with the last of them.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

TEST(ServisProgrami, PrintsTheVariablesServesAndEndsWithItsInput)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The service's own logging rules: no rules from the environment.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.remove(QStringLiteral("QT_LOGGING_RULES"));
    ortam.remove(QStringLiteral("QT_LOGGING_CONF"));
    p.setProcessEnvironment(ortam);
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
    // As the client does, the service logs warnings only by default: not its servers' starts,
    // nor the address request.
    const QString hatalar = QString::fromUtf8(p.readAllStandardError());
    EXPECT_FALSE(hatalar.contains(QStringLiteral("Game server"))) << hatalar.toStdString();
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

namespace {

// One process of a shared run folder as scripts/run.sh starts it, with what it printed up to
// READY: JOINS when it joined another, and the variables.
struct PaylasilanServis
{
    QProcess p;
    bool katildi = false;
    QMap<QString, QString> degiskenler;

    void baslat(const QString &klasor)
    {
        p.setProcessChannelMode(QProcess::SeparateChannels);
        // The log in the folder is looked at: its info lines are asked for.
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("dedo.local_service.info=true"));
        p.setProcessEnvironment(ortam);
        p.start(QStringLiteral(LOCAL_SERVICE_EXE),
                {QStringLiteral("--shared"), klasor, QStringLiteral("--address-port"), QStringLiteral("0"),
                 QStringLiteral("--users"), QStringLiteral("2")});
    }
    void hazirOlunca()
    {
        ASSERT_TRUE(p.waitForStarted(10000));
        for (;;) {
            while (!p.canReadLine())
                ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
            const QString satir = QString::fromLatin1(p.readLine()).trimmed();
            if (satir == QLatin1String("READY"))
                return;
            if (satir == QLatin1String("JOINS"))
                katildi = true;
            else
                degiskenler.insert(satir.section(QLatin1Char('='), 0, 0), satir.section(QLatin1Char('='), 1));
        }
    }
    // Its input closes: what it says then (STAYS, or nothing when it ends).
    QByteArray girdisiKapanir()
    {
        p.closeWriteChannel();
        if (!p.canReadLine())
            p.waitForReadyRead(20000);
        return p.readLine().trimmed();
    }
    void biter()
    {
        if (p.state() != QProcess::NotRunning) {
            ASSERT_TRUE(p.waitForFinished(20000));
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    ~PaylasilanServis()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

bool adresSunucusuCevaplar(const QMap<QString, QString> &d)
{
    QTcpSocket s;
    s.connectToHost(d.value(QStringLiteral("DEDO_ADDRESS_HOST")), quint16(d.value(QStringLiteral("DEDO_ADDRESS_PORT")).toUInt()));
    return s.waitForConnected(10000) && s.waitForReadyRead(10000) && uint8_t(s.read(1).at(0)) == 0xEA;
}

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Two clients on one machine: the second process of the run folder joins the running service and
// prints every variable the first printed (the messenger's and the remote settings' too); the
// service's log is not written over; when the first client ends the service stays (STAYS) and
// still answers; it ends with the second. A third then serves the folder afresh.
TEST(ServisProgrami, ASecondClientOfTheFolderJoinsTheRunningServiceWhichEndsWithTheLast)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString log = klasor.filePath(QStringLiteral("service.log"));
    PaylasilanServis ilk;
    ilk.baslat(klasor.path());
    ilk.hazirOlunca();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ilk.katildi);
    EXPECT_EQ(ilk.degiskenler.size(), 7) << ilk.degiskenler.keys().join(',').toStdString();
    const QByteArray ilkLog = oku(log);
    EXPECT_FALSE(ilkLog.isEmpty()) << "the service writes its log in the folder";

    PaylasilanServis ikinci;
    ikinci.baslat(klasor.path());
    ikinci.hazirOlunca();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ikinci.katildi);
    EXPECT_EQ(ikinci.degiskenler, ilk.degiskenler);
    for (const char *ad : {"DEDO_MESSENGER_ADDRESS_HOST", "DEDO_MESSENGER_ADDRESS_PORT", "DEDO_REMOTE_SETTINGS_URL"})
        EXPECT_FALSE(ikinci.degiskenler.value(QString::fromLatin1(ad)).isEmpty()) << ad;
    EXPECT_TRUE(oku(log).startsWith(ilkLog)) << "the first service's log was written over";

    // The first client ends: the service stays for the second and still serves.
    EXPECT_EQ(ilk.girdisiKapanir(), QByteArray("STAYS"));
    EXPECT_TRUE(adresSunucusuCevaplar(ikinci.degiskenler));
    EXPECT_EQ(ilk.p.state(), QProcess::Running);
    // The second ends: so does the service.
    EXPECT_EQ(ikinci.girdisiKapanir(), QByteArray());
    ikinci.biter();
    ilk.biter();
    EXPECT_TRUE(oku(log).startsWith(ilkLog));

    // Nobody serves the folder any more: the next process does, with a fresh log.
    PaylasilanServis ucuncu;
    ucuncu.baslat(klasor.path());
    ucuncu.hazirOlunca();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ucuncu.katildi);
    EXPECT_TRUE(adresSunucusuCevaplar(ucuncu.degiskenler));
    EXPECT_EQ(ucuncu.girdisiKapanir(), QByteArray());
    ucuncu.biter();
}

// Two processes of one folder started at once agree on one service.
TEST(ServisProgrami, TwoClientsStartedTogetherShareOneService)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    PaylasilanServis a, b;
    a.baslat(klasor.path());
    b.baslat(klasor.path());
    a.hazirOlunca();
    b.hazirOlunca();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(a.katildi, b.katildi);
    EXPECT_EQ(a.degiskenler, b.degiskenler);
    PaylasilanServis &katilan = a.katildi ? a : b;
    PaylasilanServis &sunan = a.katildi ? b : a;
    EXPECT_EQ(katilan.girdisiKapanir(), QByteArray());
    katilan.biter();
    EXPECT_EQ(sunan.girdisiKapanir(), QByteArray());
    sunan.biter();
}
