#pragma once

// Writing a whole small file safely (the settings files, the password store's key file): the
// bytes go to a new temporary file beside the target (mode 0600), every byte is written,
// synced to the disk and the file closed, each step checked; only then is the temporary file
// renamed over the target. Any failure (a full or read-only disk, an I/O error) removes the
// temporary file, leaves the old file untouched and returns false with the reason. The rename
// replaces a symbolic link itself, never the file it points to.
//
// The system calls go through TDosyaYazici, so tests can put in one that fails at a chosen
// step (a full disk at the write, the sync or the close). Owner: common. Any thread; the
// process-wide writer is swapped only by tests, before the files are written.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class TDosyaYazici
{
public:
    virtual ~TDosyaYazici() = default;
    // The POSIX calls, with their return values and errno.
    virtual int ac(const char *yol, int bayraklar, mode_t kip);
    virtual ssize_t yaz(int fd, const char *veri, size_t n);
    virtual int esitle(int fd); // fsync
    virtual int kapat(int fd);
    virtual int yenidenAdlandir(const char *eski, const char *yeni);
};

// The writer the program's files use (the plain system calls unless a test put in another).
TDosyaYazici &DosyaYazici();
// Puts in another writer (nullptr: back to the system calls); the caller keeps it alive.
void SetDosyaYazici(TDosyaYazici *yazici);

// Writes `bytes` as the whole file `yol` as above. `hata` (when given) gets the reason of a
// failure, in English, for the log.
bool DosyayiGuvenliYaz(const QString &yol, const QByteArray &bytes, QString *hata = nullptr);
