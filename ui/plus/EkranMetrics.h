#pragma once

// The screen context's arithmetic, without widgets: platform tables, the device font rule and
// the settings file's date text (the test screen profiles are in common/TestProfili.h).

#include "ui/plus/PlusTypes.h"

#include <QDateTime>
#include <QString>

namespace EkranMetrics {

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
int MsnFontBoyutu(const FontGirdisi &g, int mdpiFontSize, bool pcMsnFormTipi);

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
