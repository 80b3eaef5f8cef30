/*
 * Resolves settings by name from the environment first, then from a process-wide map, then from
 * the caller's default. Map keys are folded to capitals on the way in and on lookup, so both sides
 * meet. The host and port getters are thin callers of the same lookup and cache nothing, so a
 * changed entry shows at the next call.
 */
#include "common/ServiceConfig.h"

#include "common/IniFile.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace ServiceConfig {
namespace {

QMutex &entriesLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, QString> &entries()
{
    static QHash<QString, QString> map;
    return map;
}

QString normalisedKey(const QString &key)
{
    QString k;
    k.reserve(key.size());
    for (QChar c : key) {
        // Only ASCII a to z is folded, whatever the locale: i becomes I, and letters such as ı
        // stay as they are.
        const char16_t u = c.unicode();
        k.append((u >= u'a' && u <= u'z') ? QChar(u - 32) : c);
    }
    return k;
}

} // namespace

QString value(const QString &key, const QString &defaultValue)
{
    const QString k = normalisedKey(key);
    const QString env = qEnvironmentVariable(("DEDO_" + k).toLatin1().constData());
    if (!env.isEmpty())
        return env;
    // Held until the return has copied the text out of the map, since another thread may change
    // the entry afterwards.
    QMutexLocker locker(&entriesLock());
    const auto it = entries().constFind(k);
    if (it != entries().constEnd() && !it.value().isEmpty())
        return it.value();
    return defaultValue;
}

void setSettingsEntry(const QString &key, const QString &val)
{
    QMutexLocker locker(&entriesLock());
    if (val.isEmpty())
        entries().remove(normalisedKey(key));
    else
        entries().insert(normalisedKey(key), val);
}

void clearSettingsEntries()
{
    QMutexLocker locker(&entriesLock());
    entries().clear();
}

void loadSettingsSection(const TIniFile &ini, const QString &section)
{
    const QStringList keys = ini.readSection(section);
    // The lock is taken per key inside the call; QMutex isn't recursive, so holding it around this
    // loop would deadlock. A blank value removes an earlier entry.
    for (const QString &key : keys)
        setSettingsEntry(key, ini.readString(section, key, QString()).trimmed());
}

// Placeholder hosts under the reserved .example domain: a real deployment sets its own.
QString webHost() { return value(QString::fromLatin1(kWebHostKey), QStringLiteral("www.dedo101.example")); }

QString addressHost()
{
    return value(QString::fromLatin1(kAddressHostKey), QStringLiteral("adres.dedo101.example"));
}

QString backupAddressHost()
{
    return value(QString::fromLatin1(kBackupAddressHostKey), QStringLiteral("adres2.dedo101.example"));
}

int addressPort(int catalogueDefault)
{
    bool ok = false;
    // With nothing set, the empty text fails to parse and ok stays false, so the catalogue's port
    // is used, as for 0 or 70000.
    const int port = value(QString::fromLatin1(kAddressPortKey), QString()).toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : catalogueDefault;
}

QString fixedGameHost(const QString &gameEnumName)
{
    // The key keeps the prefix that the default host drops: xxBatak looks up GAME_HOST_XXBATAK,
    // but its default host begins with batak.
    const QString key = QString::fromLatin1(kGameHostKeyPrefix) + normalisedKey(gameEnumName);
    QString lower = gameEnumName.toLower();
    if (lower.startsWith(QLatin1String("xx")))
        lower = lower.mid(2);
    return value(key, lower + QStringLiteral(".oyun.dedo101.example"));
}

} // namespace ServiceConfig
