/*
 * Moves the process to a temporary home and checks around each test that the files in the real
 * home's watched folders keep their times and sizes. RedirectHome() has to run first: it returns
 * the real home, which InstallListener() needs and compares with the home now in force. The
 * listener then takes a snapshot at each test's start and compares it with a second one at its
 * end. RemoveTemporaryHome() finds the folder to delete through the path that RedirectHome()
 * stored.
 */
#include "tests/support/HomeGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace homeguard {

namespace {

// A function-local static is built on first use, so the path is ready even if the redirect runs
// during static initialisation.
QString &temporaryHome()
{
    static QString folder;
    return folder;
}

class Listener : public ::testing::EmptyTestEventListener
{
public:
    Listener(QStringList roots, QStringList skipped) : m_roots(std::move(roots)), m_skipped(std::move(skipped)) {}

    void OnTestStart(const ::testing::TestInfo &) override { m_before = Take(m_roots, kEntries, m_skipped); }
    // End events run listeners in reverse order: this one before the result printer, so the
    // failure shows on the test that wrote.
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // Uses the same roots, limit and skipped folders as the first snapshot; a difference in
        // those would itself look like a change.
        const QStringList changed = Changed(m_before, Take(m_roots, kEntries, m_skipped));
        if (!changed.isEmpty())
            ADD_FAILURE() << "The test wrote under the real home folder: "
                          << changed.join(QStringLiteral(", ")).toStdString();
    }

private:
    static constexpr int kEntries = 50000;
    QStringList m_roots;
    QStringList m_skipped;
    Snapshot m_before;
};

} // namespace

Snapshot Take(const QStringList &roots, int maxEntries, const QStringList &skipped)
{
    Snapshot s;
    // The added slash keeps the match to whole folder names: skipping ".config/ccache" covers
    // ".config/ccache/x" but not ".config/ccache2".
    const auto isSkipped = [&](const QString &path) {
        for (const QString &folder : skipped)
            if (path == folder || path.startsWith(folder + QLatin1Char('/')))
                return true;
        return false;
    };
    for (const QString &root : roots) {
        // A missing folder adds nothing, so if a test creates it, its files count as new in the
        // next snapshot.
        if (!QFileInfo(root).isDir())
            continue;
        QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // The limit covers all roots together and counts recorded entries, not folders or skipped
        // paths.
        while (it.hasNext() && s.files.size() < maxEntries) {
            it.next();
            const QFileInfo fi = it.fileInfo();
            if (isSkipped(fi.filePath()))
                continue;
            // Folders are left out because their times change with their contents; a link to a
            // folder is kept as an entry and not entered.
            if (fi.isDir() && !fi.isSymLink())
                continue;
            s.files.insert(fi.filePath(), {fi.lastModified().toMSecsSinceEpoch(), fi.size()});
        }
    }
    return s;
}

// Walks `after` only, so a deleted file is not reported. With a at (100, 5) before, and a at (100,
// 6) plus a new b after, the result is a and b.
QStringList Changed(const Snapshot &before, const Snapshot &after)
{
    QStringList out;
    for (auto it = after.files.cbegin(); it != after.files.cend(); ++it) {
        const auto was = before.files.constFind(it.key());
        if (was == before.files.cend() || was.value() != it.value())
            out.append(it.key());
    }
    // QHash has no fixed order; sorting keeps the failure message stable.
    out.sort();
    return out;
}

QStringList WatchedFolders(const QString &realHome)
{
    const QDir h(realHome);
    return {h.filePath(QStringLiteral("Documents")), h.filePath(QStringLiteral(".local/share")),
            h.filePath(QStringLiteral(".config")), h.filePath(QStringLiteral(".dedo101"))};
}

QStringList OtherProgramsFolders(const QString &realHome)
{
    // The compiler cache: the machine's build setup rewrites its settings while builds and
    // tests run beside each other.
    return {QDir(realHome).filePath(QStringLiteral(".config/ccache"))};
}

QString RedirectHome()
{
    // The user database comes first because HOME may already point elsewhere; HOME is only the
    // fallback.
    QString real;
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        real = QString::fromLocal8Bit(pw->pw_dir);
    if (real.isEmpty())
        real = qEnvironmentVariable("HOME");
    // mkdtemp replaces the X characters in place, so this buffer holds the real path afterwards.
    QByteArray templ = QDir::tempPath().toLocal8Bit() + "/dedo-test-home-XXXXXX";
    // On failure the environment stays untouched and no path is stored, so the later removal does
    // nothing.
    if (!::mkdtemp(templ.data()))
        return real;
    const QString home = QString::fromLocal8Bit(templ);
    temporaryHome() = home;
    const QDir d(home);
    for (const char *sub : {"Documents", ".config", ".local/share", ".cache", ".local/state", "run"})
        d.mkpath(QString::fromLatin1(sub));
    ::chmod(QFile::encodeName(d.filePath(QStringLiteral("run"))).constData(), 0700);
    // Set after the subfolders exist, so code that looks them up finds them ready.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", d.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", d.filePath(QStringLiteral(".cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", d.filePath(QStringLiteral(".local/state")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", d.filePath(QStringLiteral("run")).toLocal8Bit());
    return real;
}

void RemoveTemporaryHome()
{
    // An empty path would make QDir mean the current directory, and the recursive removal would
    // then hit that.
    if (!temporaryHome().isEmpty())
        QDir(temporaryHome()).removeRecursively();
    temporaryHome().clear();
}

void InstallListener(const QString &realHome)
{
    // Without a redirect in force the tests' own home is the real one, and ordinary writes would
    // fail them. Otherwise GoogleTest takes ownership of the appended listener.
    if (realHome.isEmpty() || QDir(realHome) == QDir(QDir::homePath()))
        return;
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new Listener(WatchedFolders(realHome), OtherProgramsFolders(realHome)));
}

} // namespace homeguard
