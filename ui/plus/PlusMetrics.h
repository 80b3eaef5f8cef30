#pragma once

// Sizes of the Plus dialogs as plain arithmetic (no widgets). X is the screen context's layout
// factor; every design size is multiplied by it, vertical ones too.

#include <QString>
#include <QVector>

#include <cstdint>

namespace PlusMetrics {

// Caption 1 "Tamam"/"OK", 2 "İptal"/"Cancel", 3 "Kapat"/"Close", 4 "Aç"/"Open" in language 1
// (Turkish) or 2 (English); anything else gives the empty text.
QString GetPlusDialogCaption(int numara, uint8_t dil);

// Default width fractions.
constexpr double kDarWOran = 0.71428573;   // landscape surface
constexpr double kDikeyWOran = 0.8888889;  // portrait main form
constexpr double kMesajHOran = 0.42857143;
constexpr double kInputWOran = 0.5714286;
constexpr double kRenkWOran = 0.7714286;
constexpr double kRenkHOran = 0.75;

// Left and right margin that make a box of fraction `oran` of a surface `zeminW` wide.
double YanBosluk(double zeminW, double oran);

// The message box over a surface.
struct MesajKutusu {
    double w = 0, h = 0;   // box size
    double yanBosluk = 0;  // left and right margins
    double mesajH = 0;     // height of the message area
};
// masaustu: the box is capped at 450 x 250 (unscaled).
MesajKutusu MesajKutusuOlc(double zeminW, double zeminH, double wOran, double hOran, bool masaustu);

// Band heights of the confirmation and the input (box height = sum + 10 x X).
struct Bantlar {
    double ust = 0, mesaj = 0, edit = 0, ara = 0, buton = 0, alt = 0;
    double kutuH = 0;
    double okW = 0, iptalW = 0, grupW = 0;
};
// B1Width/B2Width: when not 0, used unscaled.
Bantlar Onay(double X, double mdpiMesajAlaniH, double B1Width, double B2Width);
Bantlar Girdi(double X, bool iptalGorunur);
Bantlar MesajBantlari(double X); // the message box (its height comes from MesajKutusuOlc)

// The colour picker's grid.
struct RenkIzgarasi {
    double kutuw = 0;  // swatch side
    double bosluk = 0; // gap
    int sutun = 0;     // columns (at least 1)
    int satir = 0;     // rows for `adet` swatches
    double izgaraW = 0; // n x kutuw + (n + 1) x gap
    QVector<double> x, y; // position of each swatch
};
RenkIzgarasi RenkIzgarasiOlc(double sbW, double X, int adet = 12);

// The multiple-choice frame's height: title + bottom bar + rows; when that is less than the
// first height, it becomes the frame height (with a single row, room for rows + 1 more rows).
double CoktanSecimYuksekligi(double ilkH, double baslikH, double altH, int satirSayisi, double hh);

} // namespace PlusMetrics
