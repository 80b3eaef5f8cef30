#pragma once

// Writing a whole small file safely (the settings files, the password store's key file): the
// bytes go to a new temporary file beside the target (".<name>.<hex>.tmp", mode 0600, locked
// with flock while the save runs), every byte is written, synced to the disk and the file
// closed, each step checked; only then is the temporary file renamed over the target. Any
// failure (a full or read-only disk, an I/O error) removes the temporary file, leaves the old
// file untouched and returns false with the reason. The rename replaces a symbolic link
// itself, never the file it points to. A process killed during a save leaves its temporary
// file behind: EskiGeciciDosyalariSil removes those at the next start.
//
// The system calls go through TDosyaYazici, so tests can put in one that fails at a chosen
// step (a full disk at the write, the sync or the close). Owner: common. Any thread; the
// process-wide writer is swapped only by tests, before the files are written.

#include <QByteArray>
#include <QDateTime>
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

// Whether `ad` (a bare file name) is the name of a temporary file of a save of `yol`.
bool GeciciDosyaAdiMi(const QString &yol, const QString &ad);
// Removes the temporary files that saves of `yol` left behind when their process died: only
// names of that pattern, only regular files of this user (never a link, a folder or a pipe),
// last changed before `eskiSinir`, and not locked by a save that is still running (another
// client's). Returns how many went; logs each one it could not remove.
int EskiGeciciDosyalariSil(const QString &yol, const QDateTime &eskiSinir);
