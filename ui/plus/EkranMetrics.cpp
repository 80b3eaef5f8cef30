#include "ui/plus/EkranMetrics.h"

#include "common/Rounding.h"

#include <QDir>

#include <array>

namespace EkranMetrics {

namespace {

constexpr std::array<Profil, 16> kProfiller{{
    {240, 360, 0.75, 0.75},      // wtLDPI
    {320, 480, 1, 1},            // wtMDPI
    {480, 800, 1.5, 1.6666},     // wtHDPI
    {720, 1280, 2.25, 2.6666},   // wtXHDPI
    {1080, 1920, 3.375, 4},      // wtXXHDPI
    {1440, 2560, 4.5, 5.3333},   // wtXXXHDPI
    {720, 1280, 2.25, 2.6666},   // wtYok
    {320, 480, 1, 1},            // wtiPhone3
    {640, 960, 2, 2},            // wtiPhone4
    {640, 1136, 2, 2.366},       // wtiPhone5
    {768, 1024, 2.4, 2.133},     // wtiPad
    {1536, 2048, 4.8, 4.266},    // wtiPadAir
    {750, 1334, 2.343, 2.779},   // wtiPhone6
    {1242, 2208, 3.88125, 4.6},  // wtiPhone6Plus
    {1080, 1920, 3.375, 4},      // wtiPhone6PlusEkranaSig
    {1080, 1440, 3.375, 3},      // wtiPadAirEkranaSig
}};

} // namespace

Profil TestProfili(TWindowsTestCozunurluk t)
{
    const auto i = size_t(t);
    if (i < kProfiller.size())
        return kProfiller[i];
    return kProfiller[size_t(wtYok)];
}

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
        return xxHepsi;
    }
}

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
    for (QChar &c : u)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return u == QLatin1String("TABLET");
}

int CihazaGoreFontVer(const FontGirdisi &g, int mdpiFontSize, bool pcMsnFormTipi)
{
    const double X = g.X;
    const double size = mdpiFontSize;
    if (g.farkliFontAyari) {
        if (g.masaustu && pcMsnFormTipi)
            return RoundToInt(size * X * 0.5);
        return RoundToInt(0.7 * X * size);
    }
    if (g.masaustu && pcMsnFormTipi)
        return RoundToInt(size * X * 1.2);
    const bool uzun = g.dikeyEkranW > 0 && double(g.dikeyEkranH) / double(g.dikeyEkranW) > 1.5;
    if (uzun)
        return RoundToInt(size * X);
    // The factor is taken in single precision, as the client always has.
    const float f = float(X - 0.27 * X);
    return RoundToInt(size * double(f));
}

int TekilSayac::Ver()
{
    ++son_;
    const int n = son_;
    if (son_ >= kSinir)
        son_ = 0;
    return n;
}

QString TarihYazisi(const QDateTime &t)
{
    return t.toString(QStringLiteral("d/M/yyyy H:m:s"));
}

QDateTime TarihOku(const QString &yazi, const QDateTime &varsayilan)
{
    const QString s = yazi.trimmed();
    if (s.isEmpty())
        return varsayilan;
    QDateTime t = QDateTime::fromString(s, QStringLiteral("d/M/yyyy H:m:s"));
    if (!t.isValid()) // a date written without a time
        t = QDateTime(QDate::fromString(s, QStringLiteral("d/M/yyyy")), QTime(0, 0));
    return t.isValid() ? t : varsayilan;
}

QString IniDizini(const QString &belgeler, const QString &ekDizin, const QString &isim)
{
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
    if (!fullIniName.isEmpty())
        return fullIniName;
    return IniDizini(belgeler, ekDizin, dosyaIsmi);
}

} // namespace EkranMetrics
