#pragma once

// Keeps the tests away from the real home folder. The shared test main points HOME and the XDG
// folders at a temporary folder before anything starts, and a listener fails any test after
// which something under the real home's client folders changed (documents, application data,
// configuration, cache), so a test that writes through a fixed path is caught. Folders there
// that other programs of the machine write while the tests run (the compiler cache's settings,
// rewritten beside a build) are not the client's and are left out.
// Main thread of the test executable.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace homeguard {

// What a folder tree held: path -> modification time (ms) and size.
struct Snapshot
{
    QHash<QString, QPair<qint64, qint64>> files;
};

// The files under the given folders (at most maxEntries; hidden folders included), those under
// `skipped` left out.
Snapshot Take(const QStringList &roots, int maxEntries = 50000, const QStringList &skipped = {});
// Paths that are new or changed in `after`.
QStringList Changed(const Snapshot &before, const Snapshot &after);

// The folders of the real home that the client and Qt write to.
QStringList WatchedFolders(const QString &realHome);
// The folders under them that belong to other programs of the machine.
QStringList OtherProgramsFolders(const QString &realHome);

// Redirects HOME and the XDG folders to a new temporary folder; returns the real home.
// The temporary folder is removed by RemoveTemporaryHome().
QString RedirectHome();
void RemoveTemporaryHome();

// Installs the listener that fails a test that changed anything under the watched folders.
void InstallListener(const QString &realHome);

} // namespace homeguard
