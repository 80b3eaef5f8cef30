#pragma once

// The one rule for an address the client opens or shows as a page's: an absolute http or https
// address with a host. Nothing else (file:, javascript:, data:, a bare path) is loaded, nor taken
// as the address a page view is at. Header only, so the page viewer program shares it.
// Owner: common. Any thread.

#include <QLatin1String>
#include <QUrl>

inline bool AcilabilirWebAdresi(const QUrl &adres)
{
    if (!adres.isValid() || adres.isRelative())
        return false;
    const QString sema = adres.scheme().toLower();
    return (sema == QLatin1String("http") || sema == QLatin1String("https")) && !adres.host().isEmpty();
}
