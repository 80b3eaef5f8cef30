#include "common/DosyaYazici.h"
#include "common/HataMetni.h"

#include "common/CommonLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int TDosyaYazici::ac(const char *yol, int bayraklar, mode_t kip) { return ::open(yol, bayraklar, kip); }
ssize_t TDosyaYazici::yaz(int fd, const char *veri, size_t n) { return ::write(fd, veri, n); }
int TDosyaYazici::esitle(int fd) { return ::fsync(fd); }
int TDosyaYazici::kapat(int fd) { return ::close(fd); }
int TDosyaYazici::yenidenAdlandir(const char *eski, const char *yeni) { return ::rename(eski, yeni); }

namespace {

std::atomic<TDosyaYazici *> g_yazici{nullptr};

const QLatin1String kGeciciSonu(".tmp");

// The temporary file of one save of `yol`: ".<name>.<hex>.tmp" beside it.
QString geciciAd(const QFileInfo &info, quint32 sayi)
{
    return QLatin1Char('.') + info.fileName() + QLatin1Char('.') + QString::number(sayi, 16) + kGeciciSonu;
}

QString sistemHatasi(const char *adim)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(adim), HataYazisi(errno));
}

} // namespace

TDosyaYazici &DosyaYazici()
{
    static TDosyaYazici sistem;
    TDosyaYazici *y = g_yazici.load();
    return y ? *y : sistem;
}

void SetDosyaYazici(TDosyaYazici *yazici) { g_yazici.store(yazici); }

bool DosyayiGuvenliYaz(const QString &yol, const QByteArray &bytes, QString *hata)
{
    TDosyaYazici &y = DosyaYazici();
    auto basarisiz = [&](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    const QFileInfo info(yol);
    const QString klasor = info.absolutePath();
    // A new name beside the target, so the rename stays on one file system.
    QByteArray gecici;
    int fd = -1;
    for (int deneme = 0; deneme < 8 && fd < 0; ++deneme) {
        gecici = QFile::encodeName(QDir(klasor).filePath(geciciAd(info, QRandomGenerator::global()->generate())));
        fd = y.ac(gecici.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            return basarisiz(sistemHatasi("open"));
    }
    if (fd < 0)
        return basarisiz(QStringLiteral("open: no free temporary name"));
    // Locked until the rename is done (on a descriptor of its own, so the checked close of the
    // file keeps it): the start's clean-up never takes the file of a save still running. Best
    // effort: a file system without locks leaves the clean-up the file's age alone.
    int kilit = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    const auto kilidiBirak = [&kilit] {
        if (kilit >= 0)
            ::close(kilit);
        kilit = -1;
    };
    auto birak = [&](const QString &neden) {
        y.kapat(fd);
        ::unlink(gecici.constData());
        kilidiBirak();
        return basarisiz(neden);
    };
    const char *p = bytes.constData();
    size_t kalan = size_t(bytes.size());
    while (kalan > 0) {
        const ssize_t n = y.yaz(fd, p, kalan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return birak(sistemHatasi("write"));
        if (n == 0)
            return birak(QStringLiteral("write: nothing written"));
        p += n;
        kalan -= size_t(n);
    }
    if (y.esitle(fd) != 0)
        return birak(sistemHatasi("fsync"));
    if (y.kapat(fd) != 0) {
        const QString neden = sistemHatasi("close");
        ::unlink(gecici.constData());
        kilidiBirak();
        return basarisiz(neden);
    }
    if (y.yenidenAdlandir(gecici.constData(), QFile::encodeName(yol).constData()) != 0) {
        const QString neden = sistemHatasi("rename");
        ::unlink(gecici.constData());
        kilidiBirak();
        return basarisiz(neden);
    }
    kilidiBirak();
    // The rename itself on the disk (best effort: some file systems cannot sync a folder).
    const int dfd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool GeciciDosyaAdiMi(const QString &yol, const QString &ad)
{
    const QString ad0 = QFileInfo(yol).fileName();
    // "." + name + "." + 1 to 8 hexadecimal digits + ".tmp"
    const qsizetype bas = 1 + ad0.size() + 1;
    if (ad0.isEmpty() || !ad.startsWith(QLatin1Char('.')) || !ad.endsWith(kGeciciSonu)
        || ad.size() < bas + 1 + kGeciciSonu.size() || QStringView(ad).sliced(1, ad0.size()) != ad0
        || ad.at(bas - 1) != QLatin1Char('.'))
        return false;
    const QStringView sayi = QStringView(ad).sliced(bas, ad.size() - bas - kGeciciSonu.size());
    if (sayi.size() > 8)
        return false;
    for (const QChar c : sayi) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

int EskiGeciciDosyalariSil(const QString &yol, const QDateTime &eskiSinir)
{
    const QFileInfo info(yol);
    const QDir klasor(info.absolutePath());
    const qint64 sinir = eskiSinir.toSecsSinceEpoch();
    int silinen = 0;
    const QStringList adlar = klasor.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*") + kGeciciSonu},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &ad : adlar) {
        if (!GeciciDosyaAdiMi(yol, ad))
            continue;
        const QByteArray dosya = QFile::encodeName(klasor.filePath(ad));
        // Never follows a link and never waits on a pipe; the checks are on the open file.
        const int fd = ::open(dosya.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st{};
        bool sil = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && qint64(st.st_mtim.tv_sec) < sinir && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Still the same file under that name (not renamed into place or replaced meanwhile).
        struct stat simdi{};
        sil = sil && ::lstat(dosya.constData(), &simdi) == 0 && simdi.st_dev == st.st_dev && simdi.st_ino == st.st_ino;
        if (sil) {
            if (::unlink(dosya.constData()) == 0)
                ++silinen;
            else
                qCWarning(lcCommon) << "A temporary file of an interrupted save could not be removed:"
                                    << klasor.filePath(ad) << std::strerror(errno);
        }
        ::close(fd);
    }
    if (silinen > 0)
        qCInfo(lcCommon) << "Removed" << silinen << "temporary files of interrupted saves of" << yol;
    return silinen;
}
