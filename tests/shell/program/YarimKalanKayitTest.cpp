// A run killed in the middle of a settings save leaves its temporary file beside the settings
// file; the next start removes it, but never the file of a save another running client is still
// writing. The saving clients are copies of this test executable, stopped inside their save
// (at the sync) and killed there, as a crash or a power cut would.

#include "common/DosyaYazici.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/frOyunAltYapi.h"
#include "shell/MessengerKabukAdaptoru.h"
#include "shell/ParolaKasasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kKaydeden[] = "DEDO_KAYDEDEN_DOSYA";

// A disk whose sync never returns: the saving process says so and waits to be killed.
class TDuranDisk : public TDosyaYazici
{
public:
    int esitle(int) override
    {
        std::printf("KAYDEDIYOR\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
};

// Another client saving `dosya`, stopped inside its save (its temporary file written, locked).
class KaydedenIstemci
{
public:
    explicit KaydedenIstemci(const QString &dosya)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKaydeden), dosya);
        m_surec.setProcessEnvironment(env);
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_surec.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=YarimKalanKayit.TheStartRemovesWhatKilledSavesLeftButNotARunningSave")});
        while (!m_cikti.contains("KAYDEDIYOR") && m_surec.waitForReadyRead(60000))
            m_cikti += m_surec.readAllStandardOutput();
        EXPECT_TRUE(m_cikti.contains("KAYDEDIYOR")) << m_cikti.constData();
    }
    ~KaydedenIstemci() { oldur(); }
    // As a crash: no clean-up of its own runs.
    void oldur()
    {
        if (m_surec.state() == QProcess::NotRunning)
            return;
        m_surec.kill();
        m_surec.waitForFinished(60000);
    }

private:
    QProcess m_surec;
    QByteArray m_cikti;
};

QStringList geciciler(const QString &klasor)
{
    QStringList out;
    for (const QString &ad : QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ad.endsWith(QLatin1String(".tmp")))
            out << ad;
    }
    return out;
}

void eskit(const QString &klasor, const QString &ad, const QDateTime &t)
{
    const timespec ts[2] = {{time_t(t.toSecsSinceEpoch()), 0}, {time_t(t.toSecsSinceEpoch()), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(QDir(klasor).filePath(ad)).constData(), ts, 0), 0);
}

} // namespace

TEST(YarimKalanKayit, TheStartRemovesWhatKilledSavesLeftButNotARunningSave)
{
    // Run as another client: a save that stops at the sync.
    if (const QString dosya = qEnvironmentVariable(kKaydeden); !dosya.isEmpty()) {
        TDuranDisk disk;
        SetDosyaYazici(&disk);
        TIniFile(dosya).writeString(QStringLiteral("Nick1"), QStringLiteral("Nick"), QStringLiteral("MEHMET"));
        FAIL() << "the save was to stop at the sync";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetUserDocumentsFolder(dir.path());
    ServiceConfig::clearSettingsEntries();
    const QString ayar = SettingsFilePath(xx101, xxMac);
    {
        QFile f(ayar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Nick1]\nNick=AYSE\n");
    }
    // The clock of the runs below; the temporary files are an hour older.
    const QDateTime simdi(QDate(2024, 5, 1), QTime(10, 0));
    const QDateTime saatOnce = simdi.addSecs(-3600);

    // Three clients killed in their saves, one still saving.
    for (int i = 0; i < 3; ++i)
        KaydedenIstemci(ayar).oldur();
    const QStringList olu = geciciler(dir.path());
    ASSERT_EQ(olu.size(), 3) << "a killed save leaves its temporary file";
    auto calisan = std::make_unique<KaydedenIstemci>(ayar);
    QStringList hepsi = geciciler(dir.path());
    ASSERT_EQ(hepsi.size(), 4);
    for (const QString &ad : hepsi)
        eskit(dir.path(), ad, saatOnce);
    QString calisaninki;
    for (const QString &ad : hepsi) {
        if (!olu.contains(ad))
            calisaninki = ad;
    }
    // A file beside them that only looks alike, and a fresh leftover of a save a moment ago.
    {
        QFile f(dir.filePath(QStringLiteral(".ayarxx101.ini.yedek.tmp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    eskit(dir.path(), QStringLiteral(".ayarxx101.ini.yedek.tmp"), saatOnce);
    {
        KaydedenIstemci(ayar).oldur();
    }
    hepsi = geciciler(dir.path());
    ASSERT_EQ(hepsi.size(), 6);

    const auto baslat = [&] {
        TKabukSecenekleri sec;
        sec.saat = [simdi] { return simdi; };
        sec.onbellekIsParcacigi = 1;
        sec.uzaktanAyarIndir = false;
        sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        QWidget form;
        auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
        delete kabuk;
    };
    baslat();
    // The killed saves' files went; the running save's, the look-alike and the fresh one stay.
    QStringList kalan = geciciler(dir.path());
    kalan.sort();
    QStringList beklenen;
    for (const QString &ad : hepsi) {
        if (!olu.contains(ad))
            beklenen << ad;
    }
    beklenen.sort();
    EXPECT_EQ(kalan, beklenen);
    EXPECT_TRUE(kalan.contains(calisaninki));
    EXPECT_EQ(TIniFile(ayar).readString(QStringLiteral("Nick1"), QStringLiteral("Nick"), QString()),
              QStringLiteral("AYSE"));

    // Once that client is killed too, the next start takes its file as well.
    calisan.reset();
    baslat();
    kalan = geciciler(dir.path());
    EXPECT_FALSE(kalan.contains(calisaninki));
    EXPECT_TRUE(kalan.contains(QStringLiteral(".ayarxx101.ini.yedek.tmp")));
    EXPECT_EQ(kalan.size(), 2);
    SetUserDocumentsFolder(QString());
}

// The messenger's own settings file follows the documents folder the other settings files use
// (DEDO_DOCUMENTS_DIR here), and the start removes what killed saves of it left, as it does for
// theirs: an old leftover goes; a fresh one and a look-alike stay.
TEST(YarimKalanKayit, TheMessengersFileIsInTheDocumentsFolderAndItsLeftoversGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetUserDocumentsFolder(QString());
    ServiceConfig::clearSettingsEntries();
    struct BelgelerDegiskeni
    {
        const QByteArray onceki = qgetenv("DEDO_DOCUMENTS_DIR");
        explicit BelgelerDegiskeni(const QString &klasor) { qputenv("DEDO_DOCUMENTS_DIR", QFile::encodeName(klasor)); }
        ~BelgelerDegiskeni()
        {
            if (onceki.isNull())
                qunsetenv("DEDO_DOCUMENTS_DIR");
            else
                qputenv("DEDO_DOCUMENTS_DIR", onceki);
        }
    } belgeler(dir.path());
    const QString platformunki =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("KelvozListem.ini"));
    QFile::remove(platformunki);

    const QString dosya = dir.filePath(QStringLiteral("KelvozListem.ini"));
    EXPECT_EQ(TMessengerKabukAdaptoru::AyarDosyasi(), dosya);
    TMessengerKabukAdaptoru::DosyayaYaz(QStringLiteral("KameraYon"), QStringLiteral("Front"), 7);
    EXPECT_EQ(TIniFile(dosya).readInteger(QStringLiteral("KameraYon"), QStringLiteral("Front"), 0), 7);
    EXPECT_EQ(TMessengerKabukAdaptoru::DosyadanOku(QStringLiteral("KameraYon"), QStringLiteral("Front"), 0), 7);
    EXPECT_FALSE(QFile::exists(platformunki)) << "written outside the documents folder";

    const QDateTime simdi(QDate(2024, 5, 1), QTime(10, 0));
    const struct {
        const char *ad;
        QDateTime degisti;
        bool kalir;
    } durumlar[] = {
        {".KelvozListem.ini.abc.tmp", simdi.addSecs(-3600), false},
        {".KelvozListem.ini.5f3e09.tmp", simdi.addSecs(-120), false},
        {".KelvozListem.ini.abd.tmp", simdi.addSecs(-10), true},
        {".KelvozListem.ini.yedek.tmp", simdi.addSecs(-3600), true},
    };
    for (const auto &d : durumlar) {
        QFile f(dir.filePath(QString::fromLatin1(d.ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[KameraYon]\nFront=0\n");
        f.close();
        eskit(dir.path(), QString::fromLatin1(d.ad), d.degisti);
    }
    {
        TKabukSecenekleri sec;
        sec.saat = [simdi] { return simdi; };
        sec.onbellekIsParcacigi = 1;
        sec.uzaktanAyarIndir = false;
        QWidget form;
        auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
        delete kabuk;
    }
    const QStringList kalan = geciciler(dir.path());
    for (const auto &d : durumlar)
        EXPECT_EQ(kalan.contains(QString::fromLatin1(d.ad)), d.kalir) << d.ad;
    EXPECT_EQ(TMessengerKabukAdaptoru::DosyadanOku(QStringLiteral("KameraYon"), QStringLiteral("Front"), 0), 7);
}
