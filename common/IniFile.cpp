#include "common/IniFile.h"

#include "common/GameCatalogue.h"
#include "common/CodePage.h"
#include "common/CommonLog.h"
#include "common/DosyaYazici.h"
#include "common/HataMetni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <QStringDecoder>

#include <array>
#include <atomic>
#include <limits>
#include <optional>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

namespace {

// What identifies one version of a file on disk.
struct DiskStamp
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const DiskStamp &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec
            && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

std::optional<DiskStamp> stampOf(const QString &fileName)
{
    struct stat st{};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    DiskStamp d;
    d.dev = st.st_dev;
    d.ino = st.st_ino;
    d.size = st.st_size;
    d.mtime = st.st_mtim;
    d.ctime = st.st_ctim;
    return d;
}

// The parsed files, by path. A handful of settings files exist; the cache stays small.
constexpr qsizetype kCacheEntries = 16;

std::atomic<quint64> g_parseCount{0};

QMutex &saveFailureLock()
{
    static QMutex lock;
    return lock;
}

TAyarKaydiHatasiProc &saveFailureHandler()
{
    static TAyarKaydiHatasiProc proc;
    return proc;
}

} // namespace

namespace {

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

// The files whose refusal by the reader was logged, with the cause and the file's version then
// (under cacheLock): the same version refused again for the same cause is not logged again; a
// read that succeeds forgets the file.
struct LoggedRefusal
{
    TAyarKaydiHatasi cause;
    std::optional<DiskStamp> stamp;
};

QHash<QString, LoggedRefusal> &loggedRefusals()
{
    static QHash<QString, LoggedRefusal> files;
    return files;
}

// True when this refusal of the file is to be logged (the first for this version and cause).
bool firstRefusal(const QString &fileName, TAyarKaydiHatasi cause)
{
    const std::optional<DiskStamp> stamp = stampOf(fileName);
    QMutexLocker locker(&cacheLock());
    QHash<QString, LoggedRefusal> &files = loggedRefusals();
    const auto it = files.constFind(fileName);
    if (it != files.constEnd() && it->cause == cause && it->stamp == stamp)
        return false;
    if (files.size() >= kCacheEntries && it == files.constEnd())
        files.clear();
    files.insert(fileName, LoggedRefusal{cause, stamp});
    return true;
}

void readSucceeded(const QString &fileName)
{
    QMutexLocker locker(&cacheLock());
    loggedRefusals().remove(fileName);
}

} // namespace

// The cache keeps copies of the model (implicitly shared lists: a copy costs little).
struct TIniFile::CacheEntry
{
    DiskStamp stamp;
    QList<Section> sections;
    QHash<QString, qsizetype> sectionIndex;
};

QHash<QString, TIniFile::CacheEntry> &TIniFile::cache()
{
    static QHash<QString, CacheEntry> entries;
    return entries;
}

TIniFile::TIniFile(const QString &fileName) : m_fileName(fileName) { reload(); }

QString TIniFile::fold(const QString &text) { return text.toCaseFolded(); }

void TIniFile::reload() { refreshFromDisk(); }

quint64 TIniFile::parseCount() { return g_parseCount.load(); }

void TIniFile::parseBytes(const QByteArray &bytes)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_loadFailed = !parse(bytes);
    if (m_loadFailed) {
        m_sections.clear();
        m_sectionIndex.clear();
    }
}

bool TIniFile::refreshForWrite()
{
    if (refreshFromDisk())
        return true;
    // The user hears the reader's cause: a file past its size or its counts is not a disk fault.
    saveFailed(m_loadFailure == TAyarKaydiHatasi::Disk ? QStringLiteral("the file on disk could not be read")
                                                        : QStringLiteral("the file on disk is past the reader's bounds"),
               m_loadFailure);
    return false;
}

namespace {

// The file's bytes, at most `limit` + 1 (so a larger file shows as too large). Only a regular
// file is opened, checked before the open and again on the open file; the open never blocks
// (a named pipe or a device in the file's place is refused, not waited on).
std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 limit, QString &error)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st{};
    if (::stat(path.constData(), &st) != 0) {
        error = HataYazisi(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = HataYazisi(errno);
        return std::nullopt;
    }
    struct stat opened{};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(std::min<qint64>(std::max<off_t>(opened.st_size, 0), limit) + 1));
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit)
                break;
            bytes.resize(std::min<qsizetype>(have * 2 + 4096, qsizetype(limit) + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = HataYazisi(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        have += n;
    }
    ::close(fd);
    bytes.truncate(have);
    return bytes;
}

} // namespace

bool TIniFile::refreshFromDisk()
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_loadFailed = false;
    m_loadFailure = TAyarKaydiHatasi::Disk;
    struct stat st{};
    if (::stat(QFile::encodeName(m_fileName).constData(), &st) != 0 && errno == ENOENT) {
        QMutexLocker locker(&cacheLock());
        cache().remove(m_fileName);
        loggedRefusals().remove(m_fileName);
        return true;
    }
    const std::optional<DiskStamp> stamp = stampOf(m_fileName);
    if (stamp) {
        QMutexLocker locker(&cacheLock());
        const auto it = cache().constFind(m_fileName);
        if (it != cache().constEnd() && it->stamp == *stamp) {
            m_sections = it->sections;
            m_sectionIndex = it->sectionIndex;
            return true;
        }
    }
    // A refusal is logged once per version of the file and cause, not at every one of a
    // session's many reads.
    if (stamp && stamp->size > kEnBuyukDosya) {
        m_loadFailed = true;
        m_loadFailure = TAyarKaydiHatasi::Boyut;
        if (firstRefusal(m_fileName, m_loadFailure))
            qCWarning(lcCommon) << "Settings file too large, refused:" << m_fileName << stamp->size << "bytes";
        return false;
    }
    QString error;
    // Read at most one byte past the limit: a file that grew meanwhile is refused too.
    const std::optional<QByteArray> bytes = readRegularFile(m_fileName, kEnBuyukDosya, error);
    if (!bytes || bytes->size() > kEnBuyukDosya) {
        m_loadFailed = true;
        m_loadFailure = bytes ? TAyarKaydiHatasi::Boyut : TAyarKaydiHatasi::Disk;
        if (firstRefusal(m_fileName, m_loadFailure))
            qCWarning(lcCommon) << "Settings file cannot be read whole:" << m_fileName
                                << (bytes ? QStringLiteral("too large") : error);
        return false;
    }
    if (!parse(*bytes)) {
        m_sections.clear();
        m_sectionIndex.clear();
        m_loadFailed = true;
        m_loadFailure = TAyarKaydiHatasi::Sayi;
        if (firstRefusal(m_fileName, m_loadFailure))
            qCWarning(lcCommon) << "Settings file refused: more than" << kEnFazlaBolum << "sections or"
                                << kEnFazlaAnahtar << "keys:" << m_fileName;
        return false;
    }
    readSucceeded(m_fileName);
    // The stamp taken before the read: a change during the read shows as a new stamp next time.
    if (stamp) {
        QMutexLocker locker(&cacheLock());
        if (cache().size() >= kCacheEntries && !cache().contains(m_fileName))
            cache().erase(cache().begin());
        cache().insert(m_fileName, CacheEntry{*stamp, m_sections, m_sectionIndex});
    }
    return true;
}

void TIniFile::storeInCache() const
{
    const std::optional<DiskStamp> stamp = stampOf(m_fileName);
    QMutexLocker locker(&cacheLock());
    if (!stamp) {
        cache().remove(m_fileName);
        return;
    }
    if (cache().size() >= kCacheEntries && !cache().contains(m_fileName))
        cache().erase(cache().begin());
    cache().insert(m_fileName, CacheEntry{*stamp, m_sections, m_sectionIndex});
}

namespace {

// Older settings files are in the single-byte Turkish code page of the wire.
QString fromCodePage(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = CodePageByteToChar(uint8_t(bytes[i]));
    return out;
}

// A line as text: UTF-8 when it is valid UTF-8 (what this client writes), otherwise the older
// single-byte code page, so that no letter of a file written elsewhere is lost on the next write.
void appendDecodedLine(QString &text, QByteArrayView line)
{
    bool ascii = true;
    for (const char c : line) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        text += QLatin1StringView(line.data(), line.size());
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(line);
    if (!utf8.hasError())
        text += decoded;
    else
        text += fromCodePage(line);
}

QString decodeSettingsText(const QByteArray &raw)
{
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        appendDecodedLine(text, bytes.sliced(start, i - start));
        text += QChar(QLatin1Char(bytes[i]));
        start = i + 1;
    }
    appendDecodedLine(text, bytes.sliced(start));
    return text;
}

} // namespace

namespace {

// A name or a value without the blanks and byte-order marks (U+FEFF) at its ends. A mark left
// at the start of the file's first key would be taken for the file's own mark (and dropped) by
// the next read, so every read and every write trims them alike.
QStringView trimName(QStringView text)
{
    const auto blank = [](QChar c) { return c.isSpace() || c.unicode() == 0xFEFF; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.sliced(from, to - from);
}

} // namespace

bool TIniFile::parse(const QByteArray &bytes)
{
    g_parseCount.fetch_add(1);
    qsizetype keys = 0;
    if (!sinirlarIcinde(bytes.size(), 0, 0))
        return false;
    const QString text = decodeSettingsText(bytes);
    Section *current = nullptr;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView line = trimName(QStringView(text).mid(pos, end - pos));
        pos = end;
        while (pos < n && (text.at(pos) == QLatin1Char('\n') || text.at(pos) == QLatin1Char('\r')))
            ++pos;
        if (line.isEmpty() || line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close < 0)
                continue;
            current = &sectionFor(trimName(line.mid(1, close - 1)).toString());
            if (!sinirlarIcinde(bytes.size(), m_sections.size(), keys))
                return false;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = trimName(line.left(eq)).toString();
        if (key.isEmpty())
            continue;
        if (!current)
            current = &sectionFor(QString());
        if (!sinirlarIcinde(bytes.size(), m_sections.size(), ++keys))
            return false;
        const QString folded = fold(key);
        const QString value = trimName(line.mid(eq + 1)).toString();
        const auto it = current->index.constFind(folded);
        if (it != current->index.constEnd()) {
            current->entries[it.value()].value = value; // a repeated key: the last one holds
        } else {
            current->index.insert(folded, current->entries.size());
            current->entries.append({key, value});
        }
    }
    return true;
}

const TIniFile::Section *TIniFile::findSection(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(it.value());
}

TIniFile::Section &TIniFile::sectionFor(const QString &section)
{
    const QString folded = fold(section);
    const auto it = m_sectionIndex.constFind(folded);
    if (it != m_sectionIndex.constEnd())
        return m_sections[it.value()];
    m_sectionIndex.insert(folded, m_sections.size());
    m_sections.append(Section{section, {}, {}});
    return m_sections.last();
}

void TIniFile::rebuildSectionIndex()
{
    m_sectionIndex.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.insert(fold(m_sections.at(i).name), i);
}

QString TIniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = findSection(section);
    if (!s)
        return defaultValue;
    const auto it = s->index.constFind(fold(key));
    return it == s->index.constEnd() ? defaultValue : s->entries.at(it.value()).value;
}

int TIniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key, QString()).trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    qlonglong v;
    if (text.startsWith(QLatin1Char('$')))
        v = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = text.mid(2).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return defaultValue;
    return int(v);
}

bool TIniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

namespace {

QString singleLine(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return out;
}

// A key or section name may not hold the characters that end it in the file.
QString cleanName(const QString &text, bool section)
{
    QString out = trimName(singleLine(text)).toString();
    if (section)
        out.replace(QLatin1Char(']'), QLatin1Char(' '));
    else
        out.replace(QLatin1Char('='), QLatin1Char(' '));
    return out;
}

} // namespace

void TIniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionFor(cleanName(section, true));
    const QString k = cleanName(key, false);
    const QString folded = fold(k);
    const auto it = s.index.constFind(folded);
    if (it != s.index.constEnd()) {
        s.entries[it.value()].value = singleLine(value);
    } else {
        s.index.insert(folded, s.entries.size());
        s.entries.append({k, singleLine(value)});
    }
}

bool TIniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (cleanName(key, false).isEmpty())
        return false;
    if (!refreshForWrite())
        return false;
    setValue(section, key, value);
    return save();
}

bool TIniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool TIniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    if (!refreshForWrite())
        return false;
    for (const auto &[key, value] : values) {
        if (!cleanName(key, false).isEmpty())
            setValue(section, key, value);
    }
    return save();
}

bool TIniFile::sectionExists(const QString &section) const { return findSection(section) != nullptr; }

bool TIniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->index.contains(fold(key));
}

QStringList TIniFile::readSections() const
{
    QStringList out;
    out.reserve(m_sections.size());
    for (const Section &s : m_sections)
        out.append(s.name);
    return out;
}

QStringList TIniFile::readSection(const QString &section) const
{
    QStringList out;
    if (const Section *s = findSection(section)) {
        out.reserve(s->entries.size());
        for (const Entry &e : s->entries)
            out.append(e.key);
    }
    return out;
}

bool TIniFile::eraseSection(const QString &section)
{
    if (!refreshForWrite())
        return false;
    const auto it = m_sectionIndex.constFind(fold(section));
    if (it == m_sectionIndex.constEnd())
        return true;
    m_sections.removeAt(it.value());
    rebuildSectionIndex();
    return save();
}

bool TIniFile::replaceSections(const std::function<bool(const QString &)> &drop,
                               const QList<std::pair<QString, SectionValues>> &add)
{
    if (!refreshForWrite())
        return false;
    if (drop)
        m_sections.removeIf([&](const Section &sec) { return drop(sec.name); });
    rebuildSectionIndex();
    for (const auto &[section, values] : add) {
        for (const auto &[key, value] : values) {
            if (!cleanName(key, false).isEmpty())
                setValue(section, key, value);
        }
    }
    return save();
}

bool TIniFile::deleteKey(const QString &section, const QString &key)
{
    if (!refreshForWrite())
        return false;
    const auto sit = m_sectionIndex.constFind(fold(section));
    if (sit == m_sectionIndex.constEnd())
        return true;
    Section &s = m_sections[sit.value()];
    const auto kit = s.index.constFind(fold(key));
    if (kit == s.index.constEnd())
        return true;
    s.entries.removeAt(kit.value());
    s.index.clear();
    for (qsizetype i = 0; i < s.entries.size(); ++i)
        s.index.insert(fold(s.entries.at(i).key), i);
    return save();
}

QByteArray TIniFile::toBytes() const
{
    QString text;
    bool first = true;
    for (const Section &s : m_sections) {
        if (s.name.isEmpty() && first) {
            // Keys before any section: written first, without a header (nothing at all when
            // there are none: the next read would not see an empty section there).
            if (s.entries.isEmpty())
                continue;
        } else {
            if (!first)
                text += QLatin1Char('\n');
            text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        }
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        first = false;
    }
    return text.toUtf8();
}

bool TIniFile::save() const
{
    const QFileInfo info(m_fileName);
    if (!QDir().mkpath(info.absolutePath())) {
        saveFailed(QStringLiteral("the folder cannot be made"));
        return false;
    }
    const QByteArray bytes = toBytes();
    // Never a file this program would refuse to read back: the old file stays. Counted as the
    // reader counts what toBytes wrote (a leading empty section without keys is not written).
    qsizetype sections = m_sections.size();
    if (!m_sections.isEmpty() && m_sections.first().name.isEmpty() && m_sections.first().entries.isEmpty())
        --sections;
    qsizetype keys = 0;
    for (const Section &s : m_sections)
        keys += s.entries.size();
    if (!sinirlarIcinde(bytes.size(), sections, keys)) {
        // The user hears the cause: the size when the bytes pass their bound, else the count.
        saveFailed(QStringLiteral("it would pass the reader's bounds (%1 bytes, %2 sections, %3 keys)")
                       .arg(bytes.size())
                       .arg(sections)
                       .arg(keys),
                   sinirlarIcinde(bytes.size(), 0, 0) ? TAyarKaydiHatasi::Sayi : TAyarKaydiHatasi::Boyut);
        return false;
    }
    // A settings file that is a symbolic link is replaced by a file of our own: the rename
    // replaces the link itself, so no file outside the settings folder is written or changed.
    if (info.isSymLink())
        qCWarning(lcCommon) << "Settings file is a link; replaced by a file of its own:" << m_fileName;
    QString neden;
    if (!DosyayiGuvenliYaz(m_fileName, bytes, &neden)) {
        saveFailed(neden);
        return false;
    }
    storeInCache();
    return true;
}

void TIniFile::saveFailed(const QString &reason, TAyarKaydiHatasi kind) const
{
    qCWarning(lcCommon) << "Settings file not written, the old one is kept:" << m_fileName << reason;
    TAyarKaydiHatasiProc proc;
    {
        QMutexLocker locker(&saveFailureLock());
        proc = saveFailureHandler();
    }
    if (proc)
        proc(m_fileName, kind);
}

void SetAyarKaydiHatasiBildirimi(TAyarKaydiHatasiProc proc)
{
    QMutexLocker locker(&saveFailureLock());
    saveFailureHandler() = std::move(proc);
}

namespace {

QMutex &documentsLock()
{
    static QMutex lock;
    return lock;
}

QString &documentsOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString UserDocumentsFolder()
{
    {
        QMutexLocker locker(&documentsLock());
        if (!documentsOverride().isEmpty())
            return documentsOverride();
    }
    const QString env = qEnvironmentVariable("DEDO_DOCUMENTS_DIR");
    if (!env.isEmpty())
        return env;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

void SetUserDocumentsFolder(const QString &folder)
{
    QMutexLocker locker(&documentsLock());
    documentsOverride() = folder;
}

QString SettingsFilePath(TOyunNo game, TPlatForm platform)
{
    return QDir(UserDocumentsFolder()).filePath(SettingsIniFileName(game, platform));
}
