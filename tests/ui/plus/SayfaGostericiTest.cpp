// The page viewer program itself (webview/, dedo_sayfa, the real web engine), driven over its
// line channel as the client drives it, with its pages served from loopback: a page that opens
// dialogs (alert, confirm, prompt, a javascript: address) goes on past them and the viewer then
// quits cleanly; a window size past the screen is kept to the screen, so the viewer's memory
// stays that of a normal window.

#include "tests/support/LoopbackHttpServer.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kCap = 60000;

// The viewer as a process of the test: its events collected line by line.
class SayfaGostericiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The web engine refuses its sandbox as root and in some containers.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        ASSERT_TRUE(sunucu.baslat());
        gosterici.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&gosterici, &QProcess::readyReadStandardOutput, [this] {
            while (gosterici.canReadLine())
                olaylar << QString::fromUtf8(gosterici.readLine()).trimmed();
        });
    }
    void TearDown() override
    {
        if (gosterici.state() != QProcess::NotRunning) {
            gosterici.kill();
            gosterici.waitForFinished(kCap);
        }
    }

    void baslat()
    {
        gosterici.start(QStringLiteral(DEDO_TEST_PLUGIN_DIR "/dedo_sayfa"), {});
        ASSERT_TRUE(gosterici.waitForStarted(kCap));
        ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar.contains(QStringLiteral("hazir")); }, kCap));
    }
    void komut(const QByteArray &satir) { gosterici.write(satir + '\n'); }
    // An HTML page at `yol`.
    void sayfa(const QString &yol, const QByteArray &govde)
    {
        sunucu.setHamYanit(yol, {"HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                                     + QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde,
                                 {}});
    }
    QString bitti(const QString &yol) const { return QStringLiteral("bitti 1 ") + sunucu.adres(yol); }
    // Told to quit: it ends by itself, without a crash.
    void temizCikar()
    {
        komut("son");
        ASSERT_TRUE(gosterici.waitForFinished(kCap));
        EXPECT_EQ(gosterici.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(gosterici.exitCode(), 0);
    }
    // The most memory the viewer has held so far, in KiB.
    qint64 enCokBellek() const
    {
        QFile f(QStringLiteral("/proc/%1/status").arg(gosterici.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &satir : f.readAll().split('\n'))
            if (satir.startsWith("VmHWM:"))
                return satir.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    LoopbackHttpServer sunucu;
    QProcess gosterici;
    QStringList olaylar;
};

} // namespace

// Each dialog of a page is answered at once (alert goes on, confirm and prompt as cancelled), so
// the page's script goes on to the next address; the viewer then quits with no crash.
TEST_F(SayfaGostericiTest, APageThatOpensDialogsGoesOnAndTheViewerQuitsCleanly)
{
    struct Durum {
        const char *ad;
        QByteArray betik;
        QString sonraki; // where the script goes after its dialog
    };
    const Durum durumlar[] = {
        {"alert", "alert('merhaba'); location = '/son?alert';", QStringLiteral("/son?alert")},
        {"confirm", "location = '/son?' + confirm('emin misin?');", QStringLiteral("/son?false")},
        {"prompt", "location = '/son?' + prompt('adin?', 'x');", QStringLiteral("/son?null")},
        {"javascript address", "location = \"javascript:alert(1);location.replace('/son?js');void 0\";",
         QStringLiteral("/son?js")},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        olaylar.clear();
        sayfa(QStringLiteral("/diyalog"), "<html><body>sayfa<script>" + d.betik + "</script></body></html>");
        sayfa(d.sonraki, "<html><body>bitti</body></html>");
        baslat();
        komut("yer 10 10 300 200");
        komut("goster");
        komut("yukle " + sunucu.adres(QStringLiteral("/diyalog")).toUtf8());
        EXPECT_TRUE(QTest::qWaitFor([&] { return olaylar.contains(bitti(d.sonraki)); }, kCap))
            << olaylar.join(QLatin1Char('|')).toStdString();
        temizCikar();
        gosterici.close();
    }
}

// A window size far past the screen is kept to the screen: the viewer's memory stays that of a
// normal window (about 100 MB here; a 16384 pixel square window took it past 2 GB).
TEST_F(SayfaGostericiTest, AHugeWindowIsKeptToTheScreen)
{
    sayfa(QStringLiteral("/"), "<html><body><h1>merhaba</h1></body></html>");
    for (const QByteArray yer : {QByteArray("yer 0 0 16384 16384"), QByteArray("yer -20000 -20000 32767 32767"),
                                 QByteArray("yer 0 0 99999999999 99999999999")}) {
        SCOPED_TRACE(yer.constData());
        olaylar.clear();
        baslat();
        komut(yer);
        komut("goster");
        komut("yukle " + sunucu.adres(QStringLiteral("/")).toUtf8());
        ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar.contains(bitti(QStringLiteral("/"))); }, kCap))
            << olaylar.join(QLatin1Char('|')).toStdString();
        const qint64 kib = enCokBellek();
        EXPECT_GT(kib, 0);
        EXPECT_LT(kib, 1024 * 1024) << "KiB at most";
        temizCikar();
        gosterici.close();
    }
}
