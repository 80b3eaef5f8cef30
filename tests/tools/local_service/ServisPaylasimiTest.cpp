// The shared local service's socket: it lives in a folder only its user can enter, a joining
// process takes the variables only of a service of its own user (the socket's peer credentials),
// and only the address variables. Other users are played by a process of this test that becomes
// the user "nobody" (65534) when the test runs as root; otherwise a fake user number is expected
// instead of the real one, and the cases that need a real other user are skipped.

#include "tools/local_service/ServiceSharing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uint kBaskaKullanici = 65534; // "nobody"

bool rootMuyuz() { return ::geteuid() == 0; }

// A user number that is not ours, for the checks run against a fake owner.
uint sahteKullanici() { return localsvc::currentUser() + 1; }

uint kipi(const QString &yol)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(yol).constData(), &st) == 0 ? uint(st.st_mode & 07777) : 0;
}

// A service that is not the user's: a process of its own that listens on the given sockets and
// answers every connection with `cevap` (and keeps it open). With `kullanici` it runs as that
// user: it makes `klasor` (when given) as that user and binds in it, or else binds as this
// user and becomes the other one before it listens (the socket's peer credentials are those of
// the listening process). Only system calls run in the forked process.
class SahteServis
{
public:
    SahteServis(const QStringList &yollar, const QByteArray &cevap, std::optional<uint> kullanici = {},
                const QString &klasor = {})
    {
        std::vector<sockaddr_un> adresler;
        for (const QString &yol : yollar) {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            const QByteArray ad = QFile::encodeName(yol);
            if (ad.size() >= qsizetype(sizeof a.sun_path))
                return;
            std::memcpy(a.sun_path, ad.constData(), size_t(ad.size()));
            adresler.push_back(a);
        }
        const QByteArray klasorAdi = QFile::encodeName(klasor);
        int boru[2];
        if (::pipe2(boru, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(boru[0]);
            const auto bitir = [&](char c) {
                [[maybe_unused]] const ssize_t n = ::write(boru[1], &c, 1);
                ::_exit(c == 'R' ? 0 : 1);
            };
            const auto kullaniciOl = [&] {
                const uid_t u = uid_t(*kullanici);
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(u)) != 0 || ::setuid(u) != 0)
                    bitir('F');
            };
            if (kullanici && !klasorAdi.isEmpty()) {
                kullaniciOl();
                if (::mkdir(klasorAdi.constData(), 0700) != 0)
                    bitir('F');
            }
            int dinleyen[8];
            const size_t adet = std::min(adresler.size(), size_t(8));
            for (size_t i = 0; i < adet; ++i) {
                dinleyen[i] = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const auto *adres = reinterpret_cast<const sockaddr *>(&adresler[i]);
                if (dinleyen[i] < 0 || ::bind(dinleyen[i], adres, sizeof adresler[i]) != 0)
                    bitir('F');
            }
            if (kullanici && klasorAdi.isEmpty())
                kullaniciOl();
            pollfd bekle[8];
            for (size_t i = 0; i < adet; ++i) {
                if (::listen(dinleyen[i], 16) != 0)
                    bitir('F');
                bekle[i] = pollfd{dinleyen[i], POLLIN, 0};
            }
            const char hazir = 'R';
            [[maybe_unused]] const ssize_t n = ::write(boru[1], &hazir, 1);
            for (;;) {
                if (::poll(bekle, nfds_t(adet), -1) <= 0)
                    continue;
                for (size_t i = 0; i < adet; ++i) {
                    if (!(bekle[i].revents & POLLIN))
                        continue;
                    const int s = ::accept(dinleyen[i], nullptr, nullptr);
                    if (s >= 0) {
                        [[maybe_unused]] const ssize_t w = ::write(s, cevap.constData(), size_t(cevap.size()));
                    }
                }
            }
        }
        ::close(boru[1]);
        char c = 0;
        pollfd p{boru[0], POLLIN, 0};
        if (m_pid > 0 && ::poll(&p, 1, 30000) == 1 && ::read(boru[0], &c, 1) == 1)
            m_hazir = c == 'R';
        ::close(boru[0]);
    }
    ~SahteServis()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    SahteServis(const SahteServis &) = delete;
    SahteServis &operator=(const SahteServis &) = delete;
    bool hazir() const { return m_hazir; }

private:
    pid_t m_pid = -1;
    bool m_hazir = false;
};

// What an impostor answers: the address variables, the plugins folder it wants the client to
// load its media module from, other settings, and values that are no address.
const QByteArray kSahteCevap = "DEDO_PLUGIN_DIR=/tmp/ele-gecirilmis\n"
                               "DEDO_ADDRESS_HOST=127.0.0.9\n"
                               "DEDO_ADDRESS_PORT=4101\n"
                               "DEDO_DOCUMENTS_DIR=/tmp/belgeler\n"
                               "LD_PRELOAD=/tmp/ele.so\n"
                               "DEDO_WEB_HOST=127.0.0.9 ; sh\n"
                               "DEDO_ADDRESS_PORT=4102\n"
                               "DEDO_MESSENGER_ADDRESS_HOST=127.0.0.9\n"
                               "READY\n";
const QMap<QString, QString> kGecenler{{QStringLiteral("DEDO_ADDRESS_HOST"), QStringLiteral("127.0.0.9")},
                                       {QStringLiteral("DEDO_ADDRESS_PORT"), QStringLiteral("4101")},
                                       {QStringLiteral("DEDO_MESSENGER_ADDRESS_HOST"), QStringLiteral("127.0.0.9")}};

// The variables as one readable text (NAME=VALUE|...), for the failure messages.
std::string metin(const QMap<QString, QString> &d)
{
    QStringList out;
    for (auto it = d.cbegin(); it != d.cend(); ++it)
        out << it.key() + QLatin1Char('=') + it.value();
    return out.join(QLatin1Char('|')).toStdString();
}

// A run folder whose socket path is too long for a socket address (as a deep checkout's).
QString uzunKlasor(const QTemporaryDir &kok)
{
    const QString yol = kok.filePath(QString(100, QLatin1Char('k')));
    QDir().mkpath(yol);
    return yol;
}

// The name in the shared temporary folder that a run folder's socket once had there, where any
// user could make it first.
QString paylasilanGeciciAd(const QString &gecici, const QString &klasor)
{
    const QByteArray anahtar = QFile::encodeName(QFileInfo(klasor).absoluteFilePath());
    const QByteArray ozet = QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(gecici).filePath(QStringLiteral("dedo-local-service-") + QString::fromLatin1(ozet));
}

} // namespace

// The socket's folder is used only when it is a folder of the user's own that nobody else may
// enter; a missing one is made so; an unfit one is refused and never changed.
TEST(ServisPaylasimi, OnlyAFolderOfTheUsersOwnHoldsTheSocket)
{
    // A folder of the given mode (and owner).
    const auto klasor = [](uint kip, uint sahip = localsvc::currentUser()) {
        return [kip, sahip](const QString &y) {
            const QByteArray ad = QFile::encodeName(y);
            return QDir().mkdir(y) && ::chmod(ad.constData(), kip) == 0 &&
                   (sahip == localsvc::currentUser() || ::chown(ad.constData(), sahip, sahip) == 0);
        };
    };
    const auto yok = [](const QString &) { return true; };
    const struct {
        const char *ad;
        std::function<bool(const QString &)> hazirla;
        bool rootGerekir;  // it gives the folder to another user
        bool baska;        // a fake owner is expected instead of this user
        const char *neden; // empty: accepted
        uint kip;          // the folder's mode afterwards (0: not checked)
    } durumlar[] = {
        {"missing: made 0700", yok, false, false, "", 0700},
        {"0700", klasor(0700), false, false, "", 0700},
        {"open to the group", klasor(0750), false, false, "open to other users", 0750},
        {"open to others", klasor(0703), false, false, "open to other users", 0703},
        {"open to all, sticky", klasor(01777), false, false, "open to other users", 01777},
        {"a link to a folder of ours",
         [&](const QString &y) {
             const QString hedef = y + QStringLiteral(".hedef");
             return klasor(0700)(hedef) && QFile::link(hedef, y);
         },
         false, false, "symbolic link", 0},
        {"a file", [](const QString &y) { return QFile(y).open(QIODevice::WriteOnly); }, false, false, "not a folder",
         0},
        {"ours, another owner expected (fake)", yok, false, true, "belongs to user", 0700},
        {"another user's (nobody)", klasor(0700, kBaskaKullanici), true, false, "belongs to user 65534", 0700},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir kok;
        ASSERT_TRUE(kok.isValid());
        const QString yol = kok.filePath(QStringLiteral("soket"));
        if (d.rootGerekir && !rootMuyuz())
            continue; // a run without root cannot hand a folder to another user: the fake case stands in
        ASSERT_TRUE(d.hazirla(yol));
        const uint kullanici = d.baska ? sahteKullanici() : localsvc::currentUser();
        QString hata;
        const bool kabul = localsvc::makePrivateFolder(yol, kullanici, &hata);
        EXPECT_EQ(kabul, *d.neden == 0) << hata.toStdString();
        if (!kabul) {
            EXPECT_TRUE(hata.contains(QString::fromLatin1(d.neden))) << hata.toStdString();
            EXPECT_TRUE(hata.startsWith(yol)) << hata.toStdString();
        }
        if (d.kip != 0) {
            EXPECT_EQ(kipi(yol), d.kip) << "an existing folder is never changed";
        }
    }
}

// The socket is DIR/socket/service.sock, or, when that is too long for a socket address, a name
// of the run folder's own in dedo-local-service-UID in the temporary folder; the folder is made
// 0700 by the serving process.
TEST(ServisPaylasimi, TheSocketIsInAFolderOfTheUsersOwn)
{
    QTemporaryDir kok, gecici;
    ASSERT_TRUE(kok.isValid() && gecici.isValid());
    const localsvc::SharedFolder kisa{kok.path()};
    EXPECT_EQ(kisa.socketDir(), kok.filePath(QStringLiteral("socket")));
    EXPECT_EQ(kisa.socketName(), kok.filePath(QStringLiteral("socket/service.sock")));

    const QString uzun = uzunKlasor(kok);
    localsvc::SharedFolder a{uzun};
    a.tempDir = gecici.path();
    const QString ozel = gecici.filePath(QStringLiteral("dedo-local-service-%1").arg(localsvc::currentUser()));
    EXPECT_EQ(a.socketDir(), ozel);
    EXPECT_TRUE(a.socketName().startsWith(ozel + QLatin1Char('/'))) << a.socketName().toStdString();
    EXPECT_LE(QFile::encodeName(a.socketName()).size(), 100);
    localsvc::SharedFolder b{uzun + QLatin1Char('2')};
    b.tempDir = gecici.path();
    EXPECT_EQ(b.socketDir(), a.socketDir());
    EXPECT_NE(b.socketName(), a.socketName()) << "two run folders, two services";
    localsvc::SharedFolder c = a;
    c.user = sahteKullanici();
    EXPECT_NE(c.socketDir(), a.socketDir());

    localsvc::SharingHost sunan(localsvc::EnvironmentLines{{"DEDO_ADDRESS_HOST", "127.0.0.1"}});
    QString hata;
    ASSERT_TRUE(sunan.listen(a, &hata)) << hata.toStdString();
    EXPECT_EQ(kipi(ozel), 0700u);
    EXPECT_TRUE(QFileInfo::exists(a.socketName()));
    // A fake owner's folder is not this user's: nobody listens there.
    localsvc::SharingHost baskasininki(localsvc::EnvironmentLines{{"DEDO_ADDRESS_HOST", "127.0.0.1"}});
    ASSERT_TRUE(QDir().mkdir(c.socketDir()));
    ASSERT_EQ(::chmod(QFile::encodeName(c.socketDir()).constData(), 0700), 0);
    EXPECT_FALSE(baskasininki.listen(c, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("belongs to user"))) << hata.toStdString();
}

// A joining process reads a service's answer only when the process answering runs as the user
// it expects, and takes only the address variables with plain values from it.
TEST(ServisPaylasimi, AJoinerChecksTheServicesUserAndTakesOnlyTheAddressVariables)
{
    const struct {
        const char *ad;
        std::optional<uint> sunanKullanici; // the impostor's user (none: this user)
        bool baskaBeklenir;                 // the joiner expects a fake owner
        localsvc::JoinResult::Outcome sonuc;
        const char *neden;
    } durumlar[] = {
        {"a service of this user", {}, false, localsvc::JoinResult::Outcome::Joined, ""},
        {"another owner expected (fake)", {}, true, localsvc::JoinResult::Outcome::Refused, "runs as user"},
        {"a service of nobody", kBaskaKullanici, false, localsvc::JoinResult::Outcome::Refused, "runs as user 65534"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.sunanKullanici && !rootMuyuz())
            continue; // a run without root cannot be another user: the fake case stands in
        QTemporaryDir kok;
        ASSERT_TRUE(kok.isValid());
        localsvc::SharedFolder klasor{kok.path()};
        QString hata;
        ASSERT_TRUE(localsvc::makePrivateFolder(klasor.socketDir(), klasor.user, &hata)) << hata.toStdString();
        SahteServis sahte({klasor.socketName()}, kSahteCevap, d.sunanKullanici);
        ASSERT_TRUE(sahte.hazir());
        if (d.baskaBeklenir)
            klasor.user = sahteKullanici();
        QLocalSocket soket;
        const localsvc::JoinResult r = localsvc::joinService(soket, klasor, 20000);
        EXPECT_EQ(r.outcome, d.sonuc) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(d.neden))) << r.error.toStdString();
        QMap<QString, QString> alinan;
        for (const auto &[ad, deger] : r.lines)
            alinan.insert(QString::fromLatin1(ad), QString::fromLatin1(deger));
        if (d.sonuc == localsvc::JoinResult::Outcome::Joined) {
            EXPECT_EQ(metin(alinan), metin(kGecenler));
            EXPECT_EQ(soket.state(), QLocalSocket::ConnectedState);
        } else {
            EXPECT_TRUE(alinan.isEmpty());
            EXPECT_NE(soket.state(), QLocalSocket::ConnectedState);
        }
    }
}

// The executable as a later client of a run folder whose socket path is too long (its socket
// goes to the temporary folder), while another process holds the folder's lock: it never takes
// the variables of another user's service or of a service in another user's folder (it says
// why and ends with code 1), whether that service waits at the socket's place or at a fixed
// name in the shared temporary folder; and from a service of its own user it passes on only the
// address variables, never DEDO_PLUGIN_DIR.
TEST(ServisProgrami, ALaterClientJoinsOnlyItsOwnUsersServiceAndPassesOnOnlyTheAddresses)
{
    enum class Sahte { BuKullanici, BaskasininKlasoru, BaskasininServisi };
    const struct {
        const char *ad;
        Sahte sahte;
        const char *neden; // empty: joins
    } durumlar[] = {
        {"a service of this user", Sahte::BuKullanici, ""},
        {"nobody's socket folder", Sahte::BaskasininKlasoru, "belongs to user 65534"},
        {"nobody's service in this user's folder", Sahte::BaskasininServisi, "runs as user 65534"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.sahte != Sahte::BuKullanici && !rootMuyuz())
            continue; // a run without root cannot be another user (see ServisPaylasimi.* for the fake owner)
        QTemporaryDir kok, gecici;
        ASSERT_TRUE(kok.isValid() && gecici.isValid());
        // The shared temporary folder, where every user may make names.
        ASSERT_EQ(::chmod(QFile::encodeName(gecici.path()).constData(), 01777), 0);
        localsvc::SharedFolder klasor{uzunKlasor(kok)};
        klasor.tempDir = gecici.path();
        localsvc::ServiceLock kilit(klasor.lockPath());
        QString hata;
        ASSERT_TRUE(kilit.tryTake(&hata)) << hata.toStdString();
        const QStringList yerler{klasor.socketName(), paylasilanGeciciAd(gecici.path(), klasor.dir)};
        std::optional<SahteServis> sahte;
        switch (d.sahte) {
        case Sahte::BuKullanici:
            ASSERT_TRUE(localsvc::makePrivateFolder(klasor.socketDir(), klasor.user, &hata)) << hata.toStdString();
            sahte.emplace(yerler, kSahteCevap);
            break;
        case Sahte::BaskasininKlasoru:
            sahte.emplace(yerler, kSahteCevap, kBaskaKullanici, klasor.socketDir());
            break;
        case Sahte::BaskasininServisi:
            ASSERT_TRUE(localsvc::makePrivateFolder(klasor.socketDir(), klasor.user, &hata)) << hata.toStdString();
            sahte.emplace(yerler, kSahteCevap, kBaskaKullanici);
            break;
        }
        if (!sahte->hazir()) {
            ASSERT_NE(d.sahte, Sahte::BuKullanici);
            GTEST_SKIP() << "the user nobody cannot reach " << gecici.path().toStdString();
        }

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), gecici.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(LOCAL_SERVICE_EXE),
                {QStringLiteral("--shared"), klasor.dir, QStringLiteral("--address-port"), QStringLiteral("0"),
                 QStringLiteral("--users"), QStringLiteral("2")});
        ASSERT_TRUE(p.waitForStarted(10000));
        // Its output up to READY, or up to its end.
        QStringList satirlar;
        bool hazir = false;
        while (!hazir) {
            if (!p.canReadLine() && !p.waitForReadyRead(60000))
                break;
            while (p.canReadLine()) {
                const QString satir = QString::fromLatin1(p.readLine()).trimmed();
                hazir = hazir || satir == QLatin1String("READY");
                satirlar << satir;
            }
        }
        for (const QString &satir : satirlar)
            EXPECT_FALSE(satir.startsWith(QLatin1String("DEDO_PLUGIN_DIR"))) << "the planted plugins folder passed on";
        if (*d.neden == 0) {
            ASSERT_TRUE(hazir) << p.readAllStandardError().toStdString();
            EXPECT_EQ(satirlar.value(0), QStringLiteral("JOINS"));
            QMap<QString, QString> degiskenler;
            for (const QString &satir : satirlar.mid(1, satirlar.size() - 2))
                degiskenler.insert(satir.section(QLatin1Char('='), 0, 0), satir.section(QLatin1Char('='), 1));
            EXPECT_EQ(metin(degiskenler), metin(kGecenler));
            p.closeWriteChannel();
            if (p.state() != QProcess::NotRunning) {
                ASSERT_TRUE(p.waitForFinished(20000));
            }
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0);
        } else {
            EXPECT_FALSE(hazir) << satirlar.join(QLatin1Char('|')).toStdString();
            if (hazir)
                p.kill();
            if (p.state() != QProcess::NotRunning) {
                ASSERT_TRUE(p.waitForFinished(60000));
            }
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 1);
            const QString hataMetni = QString::fromLocal8Bit(p.readAllStandardError());
            EXPECT_TRUE(hataMetni.contains(QString::fromLatin1(d.neden))) << hataMetni.toStdString();
            EXPECT_TRUE(hataMetni.contains(QStringLiteral("not joining"))) << hataMetni.toStdString();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
}
