/*
 * Stateless rules for platform codes, font sizes, date texts and settings paths, with all input
 * passed as arguments so that they work without a form or a screen.
 */
#include "ui/plus/EkranMetrics.h"

#include "common/Rounding.h"

#include <QDir>


namespace EkranMetrics {

TPlatForm PlatformFromBuildCode(int code)
{
    switch (code) {
    case 1:
        return xxWindows;
    case 2:
        return xxMac;
    case 3:
        return xxIOS;
    case 4:
        return xxAndroid;
    case 5:
        return xxLinux;
    default:
        // An unknown code ends as xxHepsi, which PlatFormMobilMi treats as desktop and OsNoVer
        // turns into 0.
        return xxHepsi;
    }
}

// Defined by exclusion: a platform added to the enum counts as mobile until it is listed here.
bool PlatFormMobilMi(TPlatForm p) { return !(p == xxWindows || p == xxMac || p == xxLinux || p == xxHepsi); }

bool LinuxVeyaMacMi(TPlatForm p) { return p == xxMac || p == xxLinux; }

quint8 OsNoVer(TPlatForm p)
{
    switch (p) {
    case xxWindows:
        return 1;
    case xxMac:
        return 2;
    case xxIOS:
        return 3;
    case xxAndroid:
        return 4;
    case xxLinux:
        return 5;
    default:
        return 0;
    }
}

bool IsTabletDevice(const QString &deviceClassName)
{
    QString u = deviceClassName;
    // Folds ASCII letters only; the whole name must match, so "tablet" passes and "Tablet 10"
    // doesn't.
    for (QChar &c : u)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return u == QLatin1String("TABLET");
}

int MsnFontBoyutu(const FontGirdisi &g, int mdpiFontSize, bool pcMsnFormTipi)
{
    const double X = g.X;
    const double size = mdpiFontSize;
    if (g.farkliFontAyari) {
        if (g.masaustu && pcMsnFormTipi)
            return RoundToInt(size * X * 0.5);
        return RoundToInt(0.7 * X * size);
    }
    // Size 14 at factor 1.25 gives 21 here.
    if (g.masaustu && pcMsnFormTipi)
        return RoundToInt(size * X * 1.2);
    // Exactly 1.5 isn't tall: 320 x 480 at factor 1 turns size 14 into 10.22, so 10, while 360 x
    // 800 at 1.125 gives 15.75, so 16. A zero width skips the division and counts as not tall.
    const bool uzun = g.dikeyEkranW > 0 && double(g.dikeyEkranH) / double(g.dikeyEkranW) > 1.5;
    if (uzun)
        return RoundToInt(size * X);
    // The factor is taken in single precision, as the client always has.
    const float f = float(X - 0.27 * X);
    return RoundToInt(size * double(f));
}

QString TarihYazisi(const QDateTime &t)
{
    // No zero padding (9:7:0) and no milliseconds; TarihOku must keep the same pattern. An invalid
    // time gives an empty text, which reads back as the default.
    return t.toString(QStringLiteral("d/M/yyyy H:m:s"));
}

QDateTime TarihOku(const QString &yazi, const QDateTime &varsayilan)
{
    const QString s = yazi.trimmed();
    if (s.isEmpty())
        return varsayilan;
    QDateTime t = QDateTime::fromString(s, QStringLiteral("d/M/yyyy H:m:s"));
    // Midnight is filled in; if the date fails as well, the result stays invalid and the default
    // is returned.
    if (!t.isValid()) // a date written without a time
        t = QDateTime(QDate::fromString(s, QStringLiteral("d/M/yyyy")), QTime(0, 0));
    return t.isValid() ? t : varsayilan;
}

QString IniDizini(const QString &belgeler, const QString &ekDizin, const QString &isim)
{
    // Empty parts are skipped. QDir::filePath returns an absolute argument unchanged, so an
    // absolute sub-folder replaces the documents folder.
    QString yol = belgeler;
    if (!ekDizin.isEmpty())
        yol = QDir(yol).filePath(ekDizin);
    if (!isim.isEmpty())
        yol = QDir(yol).filePath(isim);
    return yol;
}

QString IniYolu(const QString &belgeler, const QString &ekDizin, const QString &dosyaIsmi,
                const QString &fullIniName)
{
    // Taken as it stands, without joining either folder.
    if (!fullIniName.isEmpty())
        return fullIniName;
    return IniDizini(belgeler, ekDizin, dosyaIsmi);
}

} // namespace EkranMetrics
