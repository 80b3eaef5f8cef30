/*
 * Builds the addresses of the service's pages and passes addresses to the system's browser.
 * AdresiAc tries the browser first and falls back to AdresAcilamadiBildir, which logs the failure
 * and shows a toast.
 */
#include "shell/ServisSayfalari.h"

#include "common/ServiceConfig.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QUrl>

QString ServisSayfasiAdresi(const QString &path, bool guvenli)
{
    const QString ayarli = ServiceConfig::value(QString::fromLatin1(kRemoteSettingsUrlKey), QString());
    if (!ayarli.isEmpty()) {
        const QUrl u(ayarli);
        // A configured address without a host or with another scheme is ignored, and the
        // configured web host is used.
        if (u.isValid() && !u.host().isEmpty() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"))) {
            QUrl s;
            s.setScheme(u.scheme());
            s.setHost(u.host());
            // QUrl gives -1 when no port is written, and setting -1 leaves the scheme's default
            // port.
            s.setPort(u.port());
            s.setPath(path);
            return s.toString();
        }
    }
    // The path is joined on directly, so it must begin with a slash.
    return (guvenli ? QStringLiteral("https://") : QStringLiteral("http://")) + ServiceConfig::webHost() + path;
}

namespace {

constexpr int kAdresUyariKatmani = 10;
constexpr int kAdresUyariSuresi = 5000;

} // namespace

void AdresAcilamadiBildir(TDmMyDialog *dialog)
{
    qCWarning(lcShell) << "an address could not be handed to the system's browser; the user is told";
    // Without a dialog the log line is the only trace of the failure.
    if (dialog)
        dialog->MyShowHint(AdresAcilamadiMetni(), kAdresUyariSuresi, ztZemineTiklanincaBeniYokEt, kAdresUyariKatmani);
}

bool AdresiAc(TDmMyDialog *dialog, const QString &adres)
{
    if (OpenUrlInBrowser(adres))
        return true;
    AdresAcilamadiBildir(dialog);
    return false;
}
