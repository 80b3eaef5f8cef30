#pragma once

// Screen metrics and layout factors of the room-and-game side. Every screen is designed for a
// portrait reference screen of 320 x 480 units; the window is that screen turned on its side.
// Horizontal design sizes are multiplied by XCarpan, vertical ones by YCarpan. Also: the
// resolution suffix of image names, device font sizes, the table-menu factor cap and the list of
// tables the user was kicked from. No widgets.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/TestProfili.h"
#include "protocol/SharedRecords.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <mutex>


struct TEkranMetrikleri
{
    int DikeyEkranW = 0; // portrait width in units (the landscape window's height)
    int DikeyEkranH = 0; // portrait height in units (the landscape window's width)
    int DikeyCozunurlukW = 0;
    int DikeyCozunurlukH = 0;
    float scale = 1;
    double XCarpan = 1;
    double YCarpan = 1;
    QString kaynakStr;  // "_480_320" or "_960_640"
    QString kaynakStr2; // "_480_320" or "_960_640"
    TMyPointInt KaynakWH; // x = height, y = width of the chosen resource resolution
};

// The metrics of a platform, build kind and profile. ekranBirim: the screen's size in units
// (used by release kinds on the desktop and by other platforms), olcek: pixels per unit.
void ComputeScreenMetrics(TEkranMetrikleri &m, TPlatForm platform, TExeSurumu exeSurumu,
                          TWindowsTestCozunurluk profil, QSize ekranBirim = QSize(), double olcek = 1.0);
// Where the main window's frame goes (its top-left corner) so that the window with its frame
// stands in the middle of the work area `alan`: `istemci` is the client area's size, `cerceve` the
// window manager's frame around it (none before the window is framed). Halves round to even; a
// window larger than the area keeps to the area's top-left corner.
QPoint CerceveliPencereYeri(const QRect &alan, const QSize &istemci, const QMargins &cerceve);

// Chooses kaynakStr, kaynakStr2 and KaynakWH from the pixel size.
void ChooseResourceSuffix(TEkranMetrikleri &m);

// A font or element size for the screen's proportions: when the longer side over the shorter
// exceeds 1.5, factor x size; otherwise factor x 0.73 (kept in single precision, as the sizes
// were always computed) times size. Rounded, halves to even. A side of 0 or less counts as the
// squarer screen.
int ScaleForAspectRatio(int sideA, int sideB, int size, double factor);

// The room-and-game side's device font size: ScaleForAspectRatio of the portrait screen's sides
// with the size and YCarpan.
double OyunFontBoyutu(const TEkranMetrikleri &m, int mdpiFontSize);

// Caps the table-menu factors (see the table menu). True when they were changed.
bool ExeMasaMenuCarpanKucult(double XCarpan, TPlatForm platform, TExeSurumu exeSurumu, double &yeniXCarp,
                             double &yeniYCarp, bool tumplatformlarda);

// One table the user was kicked from.
struct TAtildigimMasa
{
    QString sunucustr;
    QString odastr;
    uint8_t masano = 0;
};

// The kicked-table list. Thread-safe.
class TAtildigimMasalar
{
public:
    bool BuMasadanAtilmismiyim(const QString &sunucu, const QString &oda, uint8_t masano) const;
    void MasadanAtildiklarimaEkle(const QString &sunucu, const QString &oda, uint8_t masano);
    void AtildigimMasalardanCikart(const QString &sunucu, const QString &oda, uint8_t masano);
    void temizle();

private:
    mutable std::mutex m_kilit;
    QList<TAtildigimMasa> m_liste;
};
