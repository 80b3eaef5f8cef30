// Saving the settings file when the disk says no: a write, sync, close or rename that fails
// (a full disk, an I/O error) leaves the old file as it was, reports the failure and leaves no
// temporary file; a save that would grow the file past the read limit is refused the same way;
// a file of too many sections or keys, a named pipe or a device in the file's place is refused
// without blocking.

#include <gtest/gtest.h>

#include "common/DosyaYazici.h"
#include "common/IniFile.h"
#include "tests/common/base/IniDosyalari.h"
#include "tests/support/UyariSayaci.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system calls with one step made to fail as a full or broken disk would.
enum class Adim { Ac, Yaz, KisaYazSonraDolu, Esitle, Kapat, Adlandir };

class TBozukYazici : public TDosyaYazici
{
public:
    explicit TBozukYazici(Adim adim) : m_adim(adim) {}
    int ac(const char *yol, int bayraklar, mode_t kip) override
    {
        if (m_adim == Adim::Ac) {
            errno = ENOSPC;
            return -1;
        }
        return TDosyaYazici::ac(yol, bayraklar, kip);
    }
    ssize_t yaz(int fd, const char *veri, size_t n) override
    {
        if (m_adim == Adim::Yaz) {
            errno = ENOSPC;
            return -1;
        }
        if (m_adim == Adim::KisaYazSonraDolu) {
            // A few bytes fit, then the disk is full.
            if (m_yazilan >= 5) {
                errno = ENOSPC;
                return -1;
            }
            const size_t k = std::min<size_t>(n, 5 - m_yazilan);
            m_yazilan += k;
            return TDosyaYazici::yaz(fd, veri, k);
        }
        return TDosyaYazici::yaz(fd, veri, n);
    }
    int esitle(int fd) override
    {
        if (m_adim == Adim::Esitle) {
            errno = EIO; // the delayed write error shows at the sync
            return -1;
        }
        return TDosyaYazici::esitle(fd);
    }
    int kapat(int fd) override
    {
        const int r = TDosyaYazici::kapat(fd);
        if (m_adim == Adim::Kapat) {
            errno = ENOSPC; // network file systems report a full disk at the close
            return -1;
        }
        return r;
    }
    int yenidenAdlandir(const char *eski, const char *yeni) override
    {
        if (m_adim == Adim::Adlandir) {
            errno = EROFS;
            return -1;
        }
        return TDosyaYazici::yenidenAdlandir(eski, yeni);
    }

private:
    Adim m_adim;
    size_t m_yazilan = 0;
};

// Puts a writer in for one test and the system calls back afterwards.
struct YaziciYerlestir
{
    explicit YaziciYerlestir(TDosyaYazici *y) { SetDosyaYazici(y); }
    ~YaziciYerlestir() { SetDosyaYazici(nullptr); }
};

// Counts the save-failure reports for one test.
struct BildirimSayaci
{
    int sayi = 0;
    QString dosya;
    TAyarKaydiHatasi neden = TAyarKaydiHatasi::Disk;
    BildirimSayaci()
    {
        SetAyarKaydiHatasiBildirimi([this](const QString &d, TAyarKaydiHatasi n) {
            ++sayi;
            dosya = d;
            neden = n;
        });
    }
    ~BildirimSayaci() { SetAyarKaydiHatasiBildirimi(nullptr); }
};

QStringList klasordekiler(const QString &klasor)
{
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(IniKayitHatasi, AFailedStepLeavesTheOldFileAndIsReported)
{
    const struct {
        const char *ad;
        Adim adim;
    } durumlar[] = {
        {"open", Adim::Ac},       {"write", Adim::Yaz},   {"short write, then full", Adim::KisaYazSonraDolu},
        {"fsync", Adim::Esitle},  {"close", Adim::Kapat}, {"rename", Adim::Adlandir},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("ayarxx101.ini"));
        const QByteArray eski = "[Giris]\nNick=AYSE\n\n[Nick1]\nNick=AYSE\nPw=v1:abc\n";
        dosyaYaz(yol, eski);
        BildirimSayaci bildirim;
        TBozukYazici bozuk(d.adim);
        {
            YaziciYerlestir y(&bozuk);
            TIniFile ini(yol);
            EXPECT_FALSE(ini.writeString("Giris", "Nick", "MEHMET"));
            EXPECT_FALSE(ini.writeStrings("Yeni", {{"a", "1"}, {"b", "2"}}));
            EXPECT_FALSE(ini.eraseSection("Nick1"));
        }
        EXPECT_EQ(dosyaOku(yol), eski);
        EXPECT_EQ(bildirim.sayi, 3);
        EXPECT_EQ(bildirim.dosya, yol);
        EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("ayarxx101.ini")}); // no temporary left
        // The disk works again: the next save goes through and reads back.
        TIniFile ini(yol);
        EXPECT_EQ(ini.readString("Giris", "Nick", QString()), QStringLiteral("AYSE"));
        ASSERT_TRUE(ini.writeString("Giris", "Nick", "MEHMET"));
        EXPECT_EQ(TIniFile(yol).readString("Giris", "Nick", QString()), QStringLiteral("MEHMET"));
        EXPECT_EQ(TIniFile(yol).readString("Nick1", "Pw", QString()), QStringLiteral("v1:abc"));
        EXPECT_EQ(bildirim.sayi, 3);
    }
}

TEST(IniKayitHatasi, TheSafeWriterReportsEachFailedStep)
{
    const Adim adimlar[] = {Adim::Ac, Adim::Yaz, Adim::KisaYazSonraDolu, Adim::Esitle, Adim::Kapat, Adim::Adlandir};
    for (Adim adim : adimlar) {
        SCOPED_TRACE(int(adim));
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("parola.key"));
        dosyaYaz(yol, "eski");
        TBozukYazici bozuk(adim);
        YaziciYerlestir y(&bozuk);
        QString neden;
        EXPECT_FALSE(DosyayiGuvenliYaz(yol, QByteArray(64, 'a'), &neden));
        EXPECT_FALSE(neden.isEmpty());
        EXPECT_EQ(dosyaOku(yol), QByteArray("eski"));
        EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("parola.key")});
    }
    // With the system calls the file is replaced, mode 0600.
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("parola.key"));
    dosyaYaz(yol, "eski");
    ASSERT_TRUE(DosyayiGuvenliYaz(yol, "yeni"));
    EXPECT_EQ(dosyaOku(yol), QByteArray("yeni"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(yol).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(IniKayitHatasi, ASaveNeverGrowsTheFilePastTheReadLimit)
{
    // Just under the limit, in the older single-byte code page: each letter "ş" is one byte
    // here and two in the UTF-8 the program writes, so the next save would pass the limit.
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("ayarxx101.ini"));
    QByteArray eski = "[Giris]\nNick=AYSE\n[Notlar]\n";
    const QByteArray satir = "n=" + QByteArray(1000, '\xFE') + "\n";
    for (int i = 0; eski.size() + satir.size() + 16 < TIniFile::kEnBuyukDosya; ++i)
        eski += QByteArray("k") + QByteArray::number(i) + satir;
    ASSERT_LE(eski.size(), TIniFile::kEnBuyukDosya);
    dosyaYaz(yol, eski);
    BildirimSayaci bildirim;
    TIniFile ini(yol);
    ASSERT_FALSE(ini.loadFailed());
    EXPECT_EQ(ini.readString("Giris", "Nick", QString()), QStringLiteral("AYSE"));
    EXPECT_FALSE(ini.writeString("Giris", "Nick", "MEHMET"));
    EXPECT_EQ(bildirim.sayi, 1);
    EXPECT_EQ(bildirim.neden, TAyarKaydiHatasi::Boyut) << "the size is named, not the count of keys";
    EXPECT_EQ(dosyaOku(yol), eski);
    // The file is still read, the saved login still there.
    EXPECT_EQ(TIniFile(yol).readString("Giris", "Nick", QString()), QStringLiteral("AYSE"));

    // A save that stays under the limit writes, and what it wrote is read back.
    const QString kucuk = dir.filePath(QStringLiteral("kucuk.ini"));
    TIniFile k(kucuk);
    ASSERT_TRUE(k.writeString("A", "b", QString(1000, QChar(0x15F))));
    EXPECT_FALSE(TIniFile(kucuk).loadFailed());
}

TEST(IniKayitHatasi, TooManySectionsOrKeysAreRefusedAndNeverOverwritten)
{
    const struct {
        const char *ad;
        qsizetype bolum;
        qsizetype anahtarHer;
        bool kabul;
    } durumlar[] = {
        {"100 000 one-key sections", 100000, 1, false},
        {"the section bound", TIniFile::kEnFazlaBolum, 1, true},
        {"one past the section bound", TIniFile::kEnFazlaBolum + 1, 1, false},
        {"one section of too many keys", 1, TIniFile::kEnFazlaAnahtar + 1, false},
        {"many keys under the bound", 16, 1000, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QByteArray icerik;
        for (qsizetype b = 0; b < d.bolum; ++b) {
            icerik += "[S" + QByteArray::number(b) + "]\n";
            for (qsizetype a = 0; a < d.anahtarHer; ++a)
                icerik += "k" + QByteArray::number(a) + "=1\n";
        }
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("ayar.ini"));
        dosyaYaz(yol, icerik);
        TIniFile ini(yol);
        EXPECT_EQ(ini.loadFailed(), !d.kabul);
        EXPECT_EQ(ini.sectionExists("S0"), d.kabul);
        if (!d.kabul) {
            EXPECT_FALSE(ini.writeString("S0", "k0", "2"));
            EXPECT_EQ(dosyaOku(yol), icerik);
        } else {
            EXPECT_TRUE(ini.writeString("S0", "k0", "2"));
            EXPECT_EQ(TIniFile(yol).readString("S0", "k0", QString()), QStringLiteral("2"));
        }
        TIniFile ayri(QString{});
        ayri.parseBytes(icerik);
        EXPECT_EQ(ayri.loadFailed(), !d.kabul);
        EXPECT_EQ(ayri.sectionExists("S0"), d.kabul);
    }
}

TEST(IniKayitHatasi, ASaveNeverPassesTheReadersSectionOrKeyCounts)
{
    // A file at a bound, read as it is; a save that adds one more section or key is refused
    // (the old file stays and still reads), one that adds nothing goes through.
    const auto dosyaYap = [](qsizetype bolum, qsizetype anahtarHer) {
        QByteArray b = "[Giris]\nNick=AYSE\n";
        for (qsizetype i = 1; i < bolum; ++i) {
            b += "[S" + QByteArray::number(i) + "]\n";
            for (qsizetype a = 0; a < anahtarHer; ++a)
                b += "k" + QByteArray::number(a) + "=1\n";
        }
        return b;
    };
    const struct {
        const char *ad;
        QByteArray icerik;
        std::function<bool(TIniFile &)> yaz;
        bool kabul;
    } durumlar[] = {
        {"a new section past the section bound", dosyaYap(TIniFile::kEnFazlaBolum, 1),
         [](TIniFile &i) { return i.writeString("Nick1", "Nick", "MEHMET"); }, false},
        {"new sections in one write past the section bound", dosyaYap(TIniFile::kEnFazlaBolum - 1, 1),
         [](TIniFile &i) {
             return i.replaceSections(nullptr, {{"Nick1", {{"Nick", "A"}}}, {"Nick2", {{"Nick", "B"}}}});
         },
         false},
        {"a new key past the key bound", dosyaYap(2, TIniFile::kEnFazlaAnahtar - 1),
         [](TIniFile &i) { return i.writeString("Giris", "Son", "1"); }, false},
        {"a changed value at the section bound", dosyaYap(TIniFile::kEnFazlaBolum, 1),
         [](TIniFile &i) { return i.writeString("Giris", "Nick", "MEHMET"); }, true},
        {"a changed value at the key bound", dosyaYap(2, TIniFile::kEnFazlaAnahtar - 1),
         [](TIniFile &i) { return i.writeString("S1", "k0", "2"); }, true},
        {"a section up to the section bound", dosyaYap(TIniFile::kEnFazlaBolum - 1, 1),
         [](TIniFile &i) { return i.writeString("Nick1", "Nick", "MEHMET"); }, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("ayarxx101.ini"));
        dosyaYaz(yol, d.icerik);
        BildirimSayaci bildirim;
        TIniFile ini(yol);
        ASSERT_FALSE(ini.loadFailed());
        EXPECT_EQ(d.yaz(ini), d.kabul);
        const TIniFile sonra(yol);
        EXPECT_FALSE(sonra.loadFailed()) << "the file on disk still reads";
        EXPECT_TRUE(sonra.sectionExists("Giris"));
        if (d.kabul) {
            EXPECT_EQ(bildirim.sayi, 0);
            EXPECT_NE(dosyaOku(yol), d.icerik);
        } else {
            EXPECT_EQ(bildirim.sayi, 1);
            EXPECT_EQ(bildirim.neden, TAyarKaydiHatasi::Sayi);
            EXPECT_EQ(dosyaOku(yol), d.icerik);
            EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("ayarxx101.ini")});
        }
    }
}

TEST(IniKayitHatasi, AFileTheReaderRefusesIsNamedByItsCauseAndItsRefusalLoggedOnce)
{
    // A file past the reader's bounds (its size or its counts) as a session meets it: read and
    // saved again and again. Every save is refused, the file kept, and the cause reported is the
    // reader's (the size or the count), never the disk; the reader's refusal is logged once.
    const auto bolumler = [](qsizetype n) {
        QByteArray b;
        for (qsizetype i = 0; i < n; ++i)
            b += "[S" + QByteArray::number(i) + "]\n";
        return b;
    };
    const auto anahtarlar = [](qsizetype n) {
        QByteArray b = "[S0]\n";
        for (qsizetype i = 0; i < n; ++i)
            b += "k" + QByteArray::number(i) + "=1\n";
        return b;
    };
    const struct {
        const char *ad;
        QByteArray icerik;
        TAyarKaydiHatasi neden;
    } durumlar[] = {
        {"one past the section bound", bolumler(TIniFile::kEnFazlaBolum + 1), TAyarKaydiHatasi::Sayi},
        {"one past the key bound", anahtarlar(TIniFile::kEnFazlaAnahtar + 1), TAyarKaydiHatasi::Sayi},
        {"a byte past 4 MiB", "[S0]\nk=" + QByteArray(TIniFile::kEnBuyukDosya - 6 + 1, 'x'), TAyarKaydiHatasi::Boyut},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("ayarxx101.ini"));
        dosyaYaz(yol, d.icerik);
        BildirimSayaci bildirim;
        const TUyariSayaci okuyucu({QStringLiteral("Settings file too large, refused"),
                                    QStringLiteral("Settings file refused"),
                                    QStringLiteral("Settings file cannot be read whole")});
        for (int i = 0; i < 8; ++i) {
            TIniFile ini(yol);
            EXPECT_TRUE(ini.loadFailed());
            EXPECT_FALSE(ini.writeString("Giris", "Nick", "MEHMET"));
        }
        EXPECT_EQ(bildirim.sayi, 8);
        EXPECT_EQ(bildirim.neden, d.neden);
        EXPECT_EQ(dosyaOku(yol), d.icerik);
        EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("ayarxx101.ini")});
        EXPECT_EQ(okuyucu.satir(), 1u);
        // Once the file reads again its refusal is forgotten: a new refusal is logged anew.
        dosyaYaz(yol, "[Giris]\nNick=AYSE\n");
        EXPECT_FALSE(TIniFile(yol).loadFailed());
        dosyaYaz(yol, d.icerik);
        EXPECT_TRUE(TIniFile(yol).loadFailed());
        EXPECT_EQ(okuyucu.satir(), 2u);
    }
}

TEST(IniKayitHatasi, OnlyARegularFileIsReadAndNothingBlocks)
{
    QTemporaryDir dir;
    const QString boru = dir.filePath(QStringLiteral("boru.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    const QString aygit = dir.filePath(QStringLiteral("aygit.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), aygit));
    const QString klasor = dir.filePath(QStringLiteral("klasor.ini"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    for (const QString &yol : {boru, aygit, klasor}) {
        SCOPED_TRACE(yol.toStdString());
        BildirimSayaci bildirim;
        TIniFile ini(yol); // returns at once: a pipe without a writer is never waited on
        EXPECT_TRUE(ini.loadFailed());
        EXPECT_EQ(ini.readString("A", "b", QStringLiteral("yok")), QStringLiteral("yok"));
        EXPECT_FALSE(ini.writeString("A", "b", "1"));
        EXPECT_EQ(bildirim.sayi, 1);
    }
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(boru).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)); // never replaced
}

TEST(IniKayitHatasi, TemporaryFilesOfKilledSavesGoOnlyTheirOwn)
{
    // The clock of the clean-up and the files' ages are fixed: files changed before `sinir`
    // are old, after it fresh.
    const QDateTime sinir(QDate(2024, 5, 1), QTime(10, 0));
    const auto zamanla = [](const QString &yol, const QDateTime &t) {
        const timespec ts[2] = {{time_t(t.toSecsSinceEpoch()), 0}, {time_t(t.toSecsSinceEpoch()), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(yol).constData(), ts, AT_SYMLINK_NOFOLLOW), 0) << qPrintable(yol);
    };
    const QDateTime eski = sinir.addSecs(-3600);
    const QDateTime taze = sinir.addSecs(30);
    QTemporaryDir dir;
    const QString ayar = dir.filePath(QStringLiteral("ayarxx101.ini"));
    dosyaYaz(ayar, "[Giris]\nNick=AYSE\n");
    const QString disari = dir.filePath(QStringLiteral("disaridaki.txt"));
    dosyaYaz(disari, "dokunulmaz");
    enum class Tur { Dosya, Kilitli, Bag, Klasor, Boru };
    const struct {
        const char *ad;
        Tur tur;
        bool eskiMi;
        bool gider;
    } durumlar[] = {
        {".ayarxx101.ini.1a2b3c4d.tmp", Tur::Dosya, true, true},
        {".ayarxx101.ini.0.tmp", Tur::Dosya, true, true},
        {".ayarxx101.ini.5.tmp", Tur::Dosya, false, false},             // a save of a moment ago
        {".ayarxx101.ini.abc.tmp", Tur::Kilitli, true, false},          // a save still running
        {".ayarxx101.ini.def.tmp", Tur::Bag, true, false},              // a link, never followed
        {".ayarxx101.ini.123.tmp", Tur::Klasor, true, false},
        {".ayarxx101.ini.fe.tmp", Tur::Boru, true, false},              // never waited on either
        {".ayarxx101.ini.xyz.tmp", Tur::Dosya, true, false},            // not our number
        {".ayarxx101.ini.123456789.tmp", Tur::Dosya, true, false},      // more than 32 bits
        {".ayarxx101.ini.ABC.tmp", Tur::Dosya, true, false},            // we write small digits
        {".ayarxx101.ini.1.tmp.bak", Tur::Dosya, true, false},
        {"ayarxx101.ini.1.tmp", Tur::Dosya, true, false},
        {".xxHepsi.ini.1.tmp", Tur::Dosya, true, false},                // another file's
        {".ayarxx101.ini..tmp", Tur::Dosya, true, false},
    };
    int kilitFd = -1;
    for (const auto &d : durumlar) {
        const QString yol = dir.filePath(QString::fromLatin1(d.ad));
        switch (d.tur) {
        case Tur::Dosya:
        case Tur::Kilitli:
            dosyaYaz(yol, QByteArray(1000, 'x'));
            break;
        case Tur::Bag:
            ASSERT_TRUE(QFile::link(disari, yol));
            break;
        case Tur::Klasor:
            ASSERT_TRUE(QDir().mkpath(yol));
            break;
        case Tur::Boru:
            ASSERT_EQ(::mkfifo(QFile::encodeName(yol).constData(), 0600), 0);
            break;
        }
        if (d.tur == Tur::Kilitli) {
            kilitFd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(kilitFd, 0);
            ASSERT_EQ(::flock(kilitFd, LOCK_EX | LOCK_NB), 0);
        }
        zamanla(yol, d.eskiMi ? eski : taze);
    }
    EXPECT_EQ(EskiGeciciDosyalariSil(ayar, sinir), 2);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        struct stat st{};
        EXPECT_EQ(::lstat(QFile::encodeName(dir.filePath(QString::fromLatin1(d.ad))).constData(), &st) == 0, !d.gider);
    }
    EXPECT_EQ(dosyaOku(ayar), QByteArray("[Giris]\nNick=AYSE\n"));
    EXPECT_EQ(dosyaOku(disari), QByteArray("dokunulmaz"));
    // Once the running save's process is gone (its lock with it), its file goes too.
    ::close(kilitFd);
    EXPECT_EQ(EskiGeciciDosyalariSil(ayar, sinir), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral(".ayarxx101.ini.abc.tmp"))));
    // The writer's own names are of the pattern it cleans.
    EXPECT_TRUE(GeciciDosyaAdiMi(ayar, QStringLiteral(".ayarxx101.ini.ffffffff.tmp")));
    EXPECT_FALSE(GeciciDosyaAdiMi(ayar, QStringLiteral(".ayarxx101.ini.ffffffff.tmp~")));
}
