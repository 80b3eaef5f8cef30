// The page view that drives the page viewer program, against a stand-in viewer (a shell script
// speaking the viewer's line protocol): loads and their end with the address after a redirect,
// the window placement commands, refused addresses, a viewer that is missing or ends half way,
// over-long lines and forged events, and a viewer that hangs when the view is freed.

#include "ui/plus/SayfaSureci.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

class SayfaSureciTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Every viewer let go has ended (and been freed) before its folder goes.
    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return QCoreApplication::instance()->findChildren<QProcess *>(Qt::FindDirectChildrenOnly).isEmpty(); },
            10000));
    }

    // A stand-in viewer: logs every command to komutlar.txt and answers with `cevap` (shell text
    // run for "yukle"; $a is the address).
    QString betik(const QByteArray &cevap)
    {
        const QString yol = dir.filePath(QStringLiteral("viewer.sh"));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho hazir\nwhile read c a; do\n  echo \"$c $a\" >> '" + dir.path().toUtf8()
                + "/komutlar.txt'\n  case \"$c\" in\n    yukle) " + cevap + " ;;\n    son) exit 0 ;;\n  esac\ndone\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return yol;
    }
    // A stand-in viewer that says it is ready and then hangs: it reads nothing and never quits.
    QString asiliBetik()
    {
        const QString yol = dir.filePath(QStringLiteral("asili.sh"));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho hazir\nexec sleep 100000\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return yol;
    }
    // The process is gone and reaped (a zombie still answers a signal 0).
    static bool surecYok(qint64 no) { return ::kill(pid_t(no), 0) != 0 && errno == ESRCH; }
    QStringList komutlar()
    {
        QFile f(dir.filePath(QStringLiteral("komutlar.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SayfaSureciTest, ALoadEndsWithTheAddressAfterTheRedirectAndTheWindowFollowsTheView)
{
    QWidget form;
    form.resize(400, 300);
    auto *v = new TSayfaSureci(betik("echo \"adres $a\"; echo \"bitti 1 ${a}son#t=1\""), &form);
    v->setGeometry(10, 20, 200, 100);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
    v->setUrl(QUrl(QStringLiteral("http://127.0.0.1:9/giris")));
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_TRUE(bitti.at(0).at(0).toBool());
    EXPECT_EQ(v->url(), QUrl(QStringLiteral("http://127.0.0.1:9/girisson#t=1")));
    EXPECT_EQ(v->property("url").toUrl(), v->url());
    EXPECT_TRUE(v->calisiyor());
    const QPoint p = v->mapToGlobal(QPoint(0, 0));
    const QString yer = QStringLiteral("yer %1 %2 200 100").arg(p.x()).arg(p.y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return komutlar().contains(QStringLiteral("yukle http://127.0.0.1:9/giris")); }, 10000));
    // The view's place on the screen, as last told (the form may have been placed after the load).
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QStringList yerler = komutlar().filter(QStringLiteral("yer "));
        return !yerler.isEmpty() && yerler.constLast() == yer;
    }, 10000))
        << komutlar().join(QLatin1Char('|')).toStdString() << " / " << yer.toStdString();
    EXPECT_TRUE(komutlar().contains(QStringLiteral("goster ")));
    // Moved and hidden: the viewer is told.
    v->move(30, 40);
    v->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return komutlar().contains(QStringLiteral("gizle ")); }, 10000));
    // Addresses that are not web addresses never reach the viewer.
    v->setUrl(QUrl(QStringLiteral("file:///etc/passwd")));
    v->setUrl(QUrl(QStringLiteral("javascript:alert(1)")));
    delete v; // tells the viewer to end, without waiting for it
    for (const QString &k : komutlar())
        EXPECT_FALSE(k.contains(QLatin1String("passwd")) || k.contains(QLatin1String("javascript"))) << k.toStdString();
    EXPECT_EQ(komutlar().filter(QStringLiteral("yukle")).size(), 1);
}

TEST_F(SayfaSureciTest, AMissingViewerOrOneThatEndsHalfWayShowsTheNoticeAndTheLoadFails)
{
    struct Durum {
        const char *ad;
        QByteArray cevap; // empty: no viewer at all
    };
    for (const Durum &d : {Durum{"missing", {}}, Durum{"ends", "exit 3"}, Durum{"long line", "printf '%0200000d\\n' 0; exit 0"}}) {
        SCOPED_TRACE(d.ad);
        QWidget form;
        const QString program = d.cevap.isEmpty() ? dir.filePath(QStringLiteral("yok")) : betik(d.cevap);
        auto *v = new TSayfaSureci(program, &form);
        form.show();
        QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
        if (!d.cevap.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return komutlar().isEmpty() && v->calisiyor(); }, 10000));
        }
        v->setUrl(QUrl(QStringLiteral("https://ornek.example/")));
        ASSERT_TRUE(bitti.count() > 0 || bitti.wait(10000));
        EXPECT_FALSE(bitti.at(0).at(0).toBool());
        EXPECT_EQ(bitti.count(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v->calisiyor(); }, 10000));
        auto *uyari = v->findChild<QLabel *>();
        ASSERT_TRUE(uyari);
        EXPECT_TRUE(uyari->isVisible());
        EXPECT_EQ(uyari->text(), QStringLiteral("Sayfa gösterilemiyor."));
        QFile::remove(dir.filePath(QStringLiteral("komutlar.txt")));
    }
}

TEST_F(SayfaSureciTest, TheViewerIsFoundInThePluginFolderOfTheEnvironment)
{
    const QString yol = betik("true");
    QFile::rename(yol, dir.filePath(QStringLiteral("dedo_sayfa")));
    const QByteArray onceki = qgetenv("DEDO_PLUGIN_DIR");
    qputenv("DEDO_PLUGIN_DIR", dir.path().toUtf8());
    EXPECT_EQ(TSayfaSureci::GostericiYolu(), QFileInfo(dir.filePath(QStringLiteral("dedo_sayfa"))).absoluteFilePath());
    qputenv("DEDO_PLUGIN_DIR", onceki); // the build's plugin folder again, for the tests after this one
}

// An over-long event line is dropped whole, up to its newline: its tail, which reads as a load
// that finished well at a forged address, is no event. The viewer sends the line's head, waits
// until the view has dropped it (the view then sends "temizle"), then the tail and the real end
// of the load.
TEST_F(SayfaSureciTest, TheTailOfAnOverLongLineIsNoEvent)
{
    QWidget form;
    auto *v = new TSayfaSureci(
        betik("printf '%070000d' 0; while read x y && [ \"$x\" != temizle ]; do :; done;"
              " echo 'bitti 1 http://sahte.example/'; echo \"bitti 0 $a\""),
        &form);
    form.show();
    QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
    const QUrl adres(QStringLiteral("https://ornek.example/"));
    v->setUrl(adres);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->dusenSatir() >= 1; }, 10000));
    v->temizle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() > 0; }, 10000));
    EXPECT_FALSE(bitti.at(0).at(0).toBool());
    EXPECT_EQ(v->url(), adres);
    EXPECT_EQ(bitti.count(), 1);
}

// An address that is not http or https, named by the viewer as where the page is (after a load or
// with its end), is not taken as the page's address.
TEST_F(SayfaSureciTest, OnlyWebAddressesFromTheViewerAreThePagesAddress)
{
    const QUrl adres(QStringLiteral("https://ornek.example/"));
    for (const char *cevap : {"echo 'adres file:///etc/passwd'; echo 'bitti 1 '",
                              "echo 'adres javascript:alert(1)'; echo 'bitti 1 '",
                              "echo 'bitti 1 file:///etc/passwd'", "echo 'bitti 1 javascript:alert(1)'",
                              "echo 'adres data:text/html,x'; echo 'bitti 1 '"}) {
        SCOPED_TRACE(cevap);
        QWidget form;
        auto *v = new TSayfaSureci(betik(cevap), &form);
        form.show();
        QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
        v->setUrl(adres);
        ASSERT_TRUE(bitti.wait(10000));
        EXPECT_TRUE(bitti.at(0).at(0).toBool());
        EXPECT_EQ(v->url(), adres);
    }
}

// Freeing the view never waits for the viewer. One that hangs is still running when the view is
// gone (so nothing waited for it), and is killed after the grace (none here) and reaped; one that
// behaves quits at the quit command, long before its grace (an hour here), and is reaped too.
TEST_F(SayfaSureciTest, FreeingTheViewNeverWaitsForTheViewerAndLeavesNoProcess)
{
    {
        QWidget form;
        auto *v = new TSayfaSureci(asiliBetik(), &form, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->calisiyor() && v->surecNo() > 0; }, 10000));
        const qint64 no = v->surecNo();
        delete v;
        EXPECT_EQ(::kill(pid_t(no), 0), 0) << "the viewer was waited for";
        EXPECT_TRUE(QTest::qWaitFor([&] { return surecYok(no); }, 10000));
    }
    {
        QWidget form;
        auto *v = new TSayfaSureci(betik("true"), &form, 3600 * 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->calisiyor() && v->surecNo() > 0; }, 10000));
        const qint64 no = v->surecNo();
        delete v;
        EXPECT_TRUE(QTest::qWaitFor([&] { return surecYok(no); }, 10000));
        EXPECT_TRUE(komutlar().contains(QStringLiteral("son ")));
    }
}

// A viewer that stops reading its commands (one flooding "hazir" first, one quiet) costs the
// client no more than the bound: its repeated "hazir" asks for nothing, and once the commands the
// view still has to give (loads, places) pass the bound the viewer is ended, what waited for it
// is freed, the notice shows and the pending load fails once.
TEST_F(SayfaSureciTest, AViewerThatStopsReadingIsEndedAndWhatWaitedIsFreed)
{
    struct Durum {
        const char *ad;
        QByteArray betik; // ends with the address "/okundu" once all it wrote is written
    };
    const QByteArray son = "echo 'adres http://127.0.0.1:9/okundu'; exec sleep 100000\n";
    for (const Durum &d : {Durum{"floods hazir", "#!/bin/sh\nyes hazir | head -n 300000\n" + son},
                           Durum{"quiet", "#!/bin/sh\necho hazir\n" + son}}) {
        SCOPED_TRACE(d.ad);
        const QString yol = dir.filePath(QStringLiteral("okumaz.sh"));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.betik);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QWidget form;
        form.resize(400, 300);
        auto *v = new TSayfaSureci(yol, &form, 0);
        v->setGeometry(10, 20, 200, 100);
        form.show();
        QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
        const QUrl okundu(QStringLiteral("http://127.0.0.1:9/okundu"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->url() == okundu; }, 30000));
        EXPECT_LE(v->bekleyenYazi(), 4096) << "the viewer's ready lines asked for commands";
        // The view keeps moving and loading pages the viewer never reads about.
        const QByteArray uzun(4000, 'a');
        qint64 enCok = 0;
        for (int i = 0; v->calisiyor() && enCok <= TSayfaSureci::kEnCokBekleyenYazi && i < 100000; ++i) {
            v->move(10 + i % 2, 20);
            v->setUrl(QUrl(QStringLiteral("http://127.0.0.1:9/") + QString::fromLatin1(uzun) + QString::number(i)));
            enCok = std::max(enCok, v->bekleyenYazi());
            QCoreApplication::processEvents();
        }
        EXPECT_LE(enCok, TSayfaSureci::kEnCokBekleyenYazi);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v->calisiyor(); }, 10000)) << "the viewer was not ended";
        EXPECT_EQ(v->bekleyenYazi(), 0);
        EXPECT_TRUE(v->findChild<QLabel *>()->isVisible());
        EXPECT_EQ(bitti.count(), 1);
        EXPECT_FALSE(bitti.value(0).value(0).toBool());
    }
}

// However often the viewer says a load ended, each load the view asked for or the viewer said
// began ends with one loadFinished: a flood of ends after the view's load gives one, the page's
// own load (begun and ended after the view's "temizle") one more, and the ends that follow none.
TEST_F(SayfaSureciTest, ALoadEndsWithOneSignalHoweverOftenTheViewerSaysSo)
{
    QWidget form;
    auto *v = new TSayfaSureci(
        betik("yes \"bitti 1 $a\" | head -n 200000; while read x y && [ \"$x\" != temizle ]; do :; done;"
              " echo basladi; echo \"bitti 0 ${a}iki\"; yes \"bitti 1 ${a}uc\" | head -n 20000; echo \"adres ${a}son\""),
        &form);
    form.show();
    QSignalSpy bitti(v, &TSayfaSureci::loadFinished);
    v->setUrl(QUrl(QStringLiteral("https://ornek.example/")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() > 0; }, 30000));
    v->temizle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->url() == QUrl(QStringLiteral("https://ornek.example/son")); }, 60000));
    ASSERT_EQ(bitti.count(), 2);
    EXPECT_TRUE(bitti.at(0).at(0).toBool());
    EXPECT_FALSE(bitti.at(1).at(0).toBool());
}
