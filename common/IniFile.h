#pragma once

#include "common/GameTypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Why a settings write failed: the disk (full, read-only, an I/O error, a file that cannot be
// read), the size (the file would grow past kEnBuyukDosya bytes) or the count (past
// kEnFazlaBolum sections or kEnFazlaAnahtar keys): the reader would refuse such a file.
enum class TAyarKaydiHatasi { Disk, Boyut, Sayi };

// The client's settings file: a plain INI file ("[section]" lines and "key=value" lines) held
// in memory and written whole on every change.
//
// - Sections and keys compare case-insensitively; the spelling of the first write is kept.
// - Every write is on disk when the call returns: the whole file is written to a temporary file,
//   synced and renamed over the old one (DosyayiGuvenliYaz: a crash or a full disk leaves the
//   old file), readable and writable by the user only (0600). A failed write returns false, the
//   in-memory value stays, and the save-failure handler hears of it. A write that would make
//   a file the reader refuses (past the bounds of sinirlarIcinde: the size, the sections, the
//   keys) is refused the same way, so a save never costs the user the file it was made on.
// - Only a regular file is read (a named pipe or a device in its place is refused, never
//   waited on); a file with more than kEnFazlaBolum sections or kEnFazlaAnahtar keys is
//   refused like an unreadable one.
// - Every change first re-reads the file, so two objects on one file (the shell's and the saved
//   table options') never undo each other's writes. A file that exists but cannot be read is
//   never overwritten: the write fails, reported with the reader's cause (a file past its size
//   or its counts as such, not as a disk fault). The reader logs its refusal of a file once
//   (per version on disk and cause), not at every read.
// - The parsed file is kept in a small process-wide cache and parsed again only when the file
//   changed on disk (device, inode, size, modification or change time), so the many reads of a
//   session cost a stat each. A file larger than kEnBuyukDosya is refused like an unreadable
//   one (defaults read, nothing written).
// - Values are single lines: line breaks in a written value become blanks.
// - Lines that are neither a section nor a key line (comments, junk) are dropped on the next
//   write; keys before the first section are kept under the empty section name.
// - Names and values lose their blanks and byte-order marks (U+FEFF) at both ends, so what a
//   save writes reads back to itself: save(load(x)) == save(load(save(load(x)))).
//
// Not thread-safe: one object is used by one thread (all settings access is on the main thread).
class TIniFile
{
public:
    // Reads the file when it exists; a missing or unreadable file gives an empty model.
    explicit TIniFile(const QString &fileName);

    // The largest settings file read (a settings file is a few kilobytes).
    static constexpr qint64 kEnBuyukDosya = 4 * 1024 * 1024;
    // The most sections and keys (all sections together) a settings file may hold; the
    // program writes a few hundred. A file with more is refused like a too large one.
    static constexpr qsizetype kEnFazlaBolum = 4096;
    static constexpr qsizetype kEnFazlaAnahtar = 65536;
    // The one definition of those bounds, for the reader and the writer alike: a file of this
    // many bytes, sections and keys (all sections together) is read.
    static constexpr bool sinirlarIcinde(qint64 bayt, qsizetype bolum, qsizetype anahtar)
    {
        return bayt <= kEnBuyukDosya && bolum <= kEnFazlaBolum && anahtar <= kEnFazlaAnahtar;
    }

    const QString &fileName() const { return m_fileName; }
    // Re-reads the file from disk (from the cache when it did not change), dropping the
    // in-memory model.
    void reload();
    // True when the last read found a file that could not be read (or was too large): the
    // model is empty and every write fails until a read succeeds.
    bool loadFailed() const { return m_loadFailed; }
    // How many times any object parsed a file's bytes (for tests of the cache).
    static quint64 parseCount();
    // Replaces the model with the parse of these bytes; the file is neither read nor written
    // (the reader on its own, for tests and the fuzzer). Past the bounds the model is empty and
    // loadFailed() is true.
    void parseBytes(const QByteArray &bytes);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The value as a decimal integer (leading/trailing blanks allowed, "$" hexadecimal too);
    // the default when the key is missing or the value is not a number in range.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    // Several keys of one section in one write of the file.
    bool writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSections() const;
    QStringList readSection(const QString &section) const; // the keys, in file order
    bool eraseSection(const QString &section);
    // Many sections in one write: drops every section whose name `drop` accepts, then appends
    // the given sections with their keys. False, and nothing written, when the file cannot be
    // read.
    using SectionValues = QList<std::pair<QString, QString>>;
    bool replaceSections(const std::function<bool(const QString &)> &drop,
                         const QList<std::pair<QString, SectionValues>> &add);
    bool deleteKey(const QString &section, const QString &key);

    // The whole file as it is written.
    QByteArray toBytes() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> index; // folded key -> position in entries
    };

    static QString fold(const QString &text);
    bool parse(const QByteArray &bytes); // false past the bounds on sections and keys
    bool refreshFromDisk();
    bool refreshForWrite(); // refreshFromDisk; a failure is a failed save
    const Section *findSection(const QString &section) const;
    Section &sectionFor(const QString &section);
    void setValue(const QString &section, const QString &key, const QString &value);
    void rebuildSectionIndex();
    bool save() const;
    void saveFailed(const QString &reason, TAyarKaydiHatasi kind = TAyarKaydiHatasi::Disk) const;
    void storeInCache() const;

    struct CacheEntry;
    static QHash<QString, CacheEntry> &cache();

    QString m_fileName;
    bool m_loadFailed = false;
    // Why the last read failed: the file's size or its counts past the reader's bounds, or
    // anything else (a file that cannot be read: Disk). A save on it names that cause.
    TAyarKaydiHatasi m_loadFailure = TAyarKaydiHatasi::Disk;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // folded name -> position in m_sections
};

// Called after every settings write that failed (with the file's name), on the writing thread;
// the shell tells the user. Empty: nobody is told (the failure is logged either way).
using TAyarKaydiHatasiProc = std::function<void(const QString &dosya, TAyarKaydiHatasi neden)>;
void SetAyarKaydiHatasiBildirimi(TAyarKaydiHatasiProc proc);

// The user's documents folder, where the settings files live. Tests point it elsewhere with
// SetUserDocumentsFolder (or the environment variable DEDO_DOCUMENTS_DIR); an empty text goes
// back to the platform's folder.
QString UserDocumentsFolder();
void SetUserDocumentsFolder(const QString &folder);

// The settings file of a game on a platform: SettingsIniFileName in the user's documents folder.
// Every settings access of the client opens this file.
QString SettingsFilePath(TOyunNo game, TPlatForm platform);
