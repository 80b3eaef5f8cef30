#pragma once

// The screen context's arithmetic, without widgets: test screen profiles, platform tables, the
// device font rule, the unique-number counter and the settings file's date text.

#include "ui/plus/PlusTypes.h"

#include <QDateTime>
#include <QString>

namespace EkranMetrics {

// One test screen profile: portrait size and the stored layout factors (stored constants, some
// of them truncated decimals, not computed).
struct Profil {
    int w = 0;
    int h = 0;
    double xCarpan = 0;
    double yCarpan = 0;
};
// Profiles wtLDPI (0) to wtiPadAirEkranaSig (15). Values the context does not know (the iPad
// Pro profiles of the catalogue) take the wtYok row.
Profil TestProfili(TWindowsTestCozunurluk t);

// Platform codes: 1 Windows, 2 Mac, 3 iOS, 4 Android, 5 Linux, anything else "all".
TPlatForm PlatformFromBuildCode(int code);
// True unless the platform is Windows, Mac, Linux or "all".
bool PlatFormMobilMi(TPlatForm p);
bool LinuxVeyaMacMi(TPlatForm p);
// Windows 1, Mac 2, iOS 3, Android 4, Linux 5, any other 0.
quint8 OsNoVer(TPlatForm p);

// A device class name as the platform names it ("Tablet", "Phone", ...) is a tablet when it
// reads "TABLET" in upper case (ASCII).
bool IsTabletDevice(const QString &deviceClassName);

// The font rule of the messenger side, rounded half to even. desktop: the platform is not a
// phone platform; pcMsnFormTipi: the caller is a desktop-style form (the Plus dialogs).
struct FontGirdisi {
    double X = 1;            // the horizontal layout factor
    int dikeyEkranW = 320;   // portrait size
    int dikeyEkranH = 480;
    bool masaustu = true;
    bool farkliFontAyari = false;
};
int CihazaGoreFontVer(const FontGirdisi &g, int mdpiFontSize, bool pcMsnFormTipi);

// The unique numbers for component names: 1, 2, ... 900001, then 1 again.
class TekilSayac
{
public:
    static constexpr int kSinir = 900001;
    int Ver();
    int son() const { return son_; }
    void setSon(int n) { son_ = n; } // tests start near the wrap

private:
    int son_ = 0;
};

// The date text of the messenger's settings file: "d/M/yyyy H:m:s" (day/month/year, 24-hour
// time, no leading zeros), independent of the machine's locale.
QString TarihYazisi(const QDateTime &t);
// The text back to a date and time; an empty or unreadable text gives the default.
QDateTime TarihOku(const QString &yazi, const QDateTime &varsayilan);

// The settings file's path: fullIniName when given; otherwise the documents folder, joined with
// the sub-folder when set, joined with the file name.
QString IniYolu(const QString &belgeler, const QString &ekDizin, const QString &dosyaIsmi,
                const QString &fullIniName);
// The folder of the settings file, joined with the name when it is not empty.
QString IniDizini(const QString &belgeler, const QString &ekDizin, const QString &isim);

} // namespace EkranMetrics
