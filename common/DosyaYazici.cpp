#include "common/DosyaYazici.h"
#include "common/HataMetni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

int TDosyaYazici::ac(const char *yol, int bayraklar, mode_t kip) { return ::open(yol, bayraklar, kip); }
ssize_t TDosyaYazici::yaz(int fd, const char *veri, size_t n) { return ::write(fd, veri, n); }
int TDosyaYazici::esitle(int fd) { return ::fsync(fd); }
int TDosyaYazici::kapat(int fd) { return ::close(fd); }
int TDosyaYazici::yenidenAdlandir(const char *eski, const char *yeni) { return ::rename(eski, yeni); }

namespace {

std::atomic<TDosyaYazici *> g_yazici{nullptr};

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
        gecici = QFile::encodeName(QDir(klasor).filePath(
            QLatin1Char('.') + info.fileName() + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1String(".tmp")));
        fd = y.ac(gecici.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            return basarisiz(sistemHatasi("open"));
    }
    if (fd < 0)
        return basarisiz(QStringLiteral("open: no free temporary name"));
    auto birak = [&](const QString &neden) {
        y.kapat(fd);
        ::unlink(gecici.constData());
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
        return basarisiz(neden);
    }
    if (y.yenidenAdlandir(gecici.constData(), QFile::encodeName(yol).constData()) != 0) {
        const QString neden = sistemHatasi("rename");
        ::unlink(gecici.constData());
        return basarisiz(neden);
    }
    // The rename itself on the disk (best effort: some file systems cannot sync a folder).
    const int dfd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
