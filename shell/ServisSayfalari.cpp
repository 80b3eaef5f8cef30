#include "shell/ServisSayfalari.h"

#include "common/ServiceConfig.h"
#include "shell/WebdenAyar.h"

#include <QUrl>

QString ServisSayfasiAdresi(const QString &path, bool guvenli)
{
    const QString ayarli = ServiceConfig::value(QString::fromLatin1(kRemoteSettingsUrlKey), QString());
    if (!ayarli.isEmpty()) {
        const QUrl u(ayarli);
        if (u.isValid() && !u.host().isEmpty() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"))) {
            QUrl s;
            s.setScheme(u.scheme());
            s.setHost(u.host());
            s.setPort(u.port());
            s.setPath(path);
            return s.toString();
        }
    }
    return (guvenli ? QStringLiteral("https://") : QStringLiteral("http://")) + ServiceConfig::webHost() + path;
}
