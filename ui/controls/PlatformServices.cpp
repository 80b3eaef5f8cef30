/*
 * Applies drop shadows to widgets and hands web addresses to the system browser. An address is
 * checked by IsBrowsableUrl before OpenUrlInBrowser passes it on, and a false return covers both a
 * refusal here and a failure of the system.
 */
#include "ui/controls/PlatformServices.h"

#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

bool IsHardwareAccelerationOn() { return true; }

void AddShadowEffect(QWidget *control, double direction, double distance, double opacity, double softness)
{
    if (!control || !IsHardwareAccelerationOn())
        return;
    auto *fx = new QGraphicsDropShadowEffect(control);
    const double rad = direction * M_PI / 180.0;
    // Screen y grows downwards, so 90 degrees puts the shadow straight below and 0 degrees to the
    // right.
    fx->setOffset(distance * std::cos(rad), distance * std::sin(rad));
    QColor c(0, 0, 0);
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    fx->setColor(c);
    // Softness 1.5 gives a blur radius of 45; values above 3 stay at 90.
    fx->setBlurRadius(std::clamp(softness, 0.0, 3.0) * 30.0);
    control->setGraphicsEffect(fx); // the control owns the effect from now on
}

bool IsBrowsableUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Strict parsing rejects a malformed address instead of correcting it.
    const QUrl u(trimmed, QUrl::StrictMode);
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !u.host().isEmpty();
}

bool OpenUrlInBrowser(const QString &url)
{
    if (!IsBrowsableUrl(url))
        return false;
    return QDesktopServices::openUrl(QUrl(url.trimmed(), QUrl::StrictMode));
}

QString AdresAcilamadiMetni()
{
    return QStringLiteral("Bağlantı açılamadı. Bu bilgisayarda adresi açacak bir internet tarayıcısı bulunamadı.");
}
