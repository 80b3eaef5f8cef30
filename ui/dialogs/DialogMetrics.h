#pragma once

// Sizes of the layered dialogs, in layout units, as plain arithmetic (no widgets), so they
// can be checked without a window. The dialog frames lay themselves out from these values.

#include <cstdint>

namespace DialogMetrics {

// Layers run from 1 to 10; every layer number passes through here (0 -> 1, above 10 -> 10).
int ClampDialogLayer(int katmanNumarasi);

// The screen the dialogs are laid out for: layout factors and portrait sizes.
struct Screen {
    double xcarpan = 1.0;
    double ycarpan = 1.0;
    int DikeyEkranW = 320;
    int DikeyEkranH = 480;
    bool yataycalis = true; // landscape
    double width() const { return yataycalis ? DikeyEkranH : DikeyEkranW; }
    double height() const { return yataycalis ? DikeyEkranW : DikeyEkranH; }
};

// Default width fractions.
constexpr double kMesajWOran = 0.71428573;
constexpr double kMesajHOran = 0.42857143;
constexpr double kOnayWOranDikey = 0.8;
constexpr double kInputWOran = 0.5714286;
constexpr double kInputWOranDikey = 0.6;
constexpr double kFrameWOran = 0.7714286;

// Side margin of a panel f x W wide centred on a screen W wide; f = 0 takes the default.
double SideMargin(const Screen &s, double ekrWOran, double defaultOran);

// The bands of a dialog panel, top to bottom, and the panel itself.
struct Bands {
    double ust = 0;      // top spacer
    double mesaj = 0;    // message band
    double edit = 0;     // edit band (input box only)
    double ara = 0;      // gap above the buttons
    double buton = 0;    // button band
    double alt = 0;      // bottom spacer
    double panelW = 0;   // panel width (screen width minus both side margins)
    double panelH = 0;   // panel height
    double sideMargin = 0;
    double labelMargin = 0; // left and right margin of the message label
    double okW = 0;         // width of OK (and of Cancel)
    double pairW = 0;       // width of the inner OK/Cancel layout (0: one centred OK)
    int fontSize = 0;       // message label and buttons
    int editFontSize = 0;   // input edit
};

Bands MessageBox(const Screen &s, double ekrWOran, double ekrHOran);
Bands Hint(const Screen &s, double ekrWOran);
Bands Confirmation(const Screen &s, double ekrWOran);
Bands Input(const Screen &s, double ekrWOran);

// The hosted-frame dialog: side margin and height of the panel (or of the hosted frame).
struct FrameBox {
    double sideMargin = 0;
    double height = 0;
};
// frameH is the height of the dialog frame (the form's height once it is parented).
FrameBox FrameDialog(const Screen &s, double frameH, double yukseklikorani, double ekrWOran,
                     int sabitW, int sabitH);
// A height ratio outside 0..1 becomes 0.5; 0 stays 0.
double NormalizeHeightRatio(double yukseklikorani);

} // namespace DialogMetrics
