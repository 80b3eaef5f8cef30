#pragma once

// The pieces both table surfaces build alike, the online one and the one against the computer:
// the score badges at their default places, the balloon alert (a white rounded box with one
// line of text) and the flat panels with a shadow that hold menus and bands. The surfaces own
// what these make (through the widget parent). Main thread only.

#include "tables/SkorNick.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>

class IAltYapiKabuk;
class QWidget;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

namespace yuzeyparcalari {

// Where the badges stand by screen seat until the game lays the table out. The own rack fills
// about the bottom 1/3.89 of the table: the own badge stands above it at the left edge, left of
// the discard area the game lays out 80 units in from the edge; the opposite badge is centred on
// the top edge; the side badges are centred in the band between the top icons (ustKenar high)
// and the rack.
std::array<QPointF, 4> VarsayilanRozetYerleri(double XCarpan, double YCarpan, float ekrW, float ekrH,
                                              float skorNickBoyutCarpan, float ustKenar);

// A badge for a screen seat, placed and shown.
TSkorNick *RozetKur(QWidget *zemin, IAltYapiKabuk *kabuk, uint8_t ekranYerNo, TSkorNickClicked tiklandi,
                    float skorNickBoyutCarpan, TSkorNickResimYukle resimYukle, QPointF yer);

// A flat panel without a border: its fill, rounded corners of the given radius (0: square), and
// the shell's shadow at the given distance and softness when there is a shell.
ui::RectWidget *DuzPanel(QWidget *ebeveyn, const QString &ad, TAlphaColor dolgu, double kose, IAltYapiKabuk *kabuk,
                         float golgeUzaklik, float golgeYumusaklik);

// The balloon alert: a white box of 230 x 25 units with rounded corners and a shadow, one
// centred, cut line of text in it, hidden and transparent for taps; read as status text.
struct TBalonUyari
{
    ui::RectWidget *kutu = nullptr;
    ui::LabelWidget *yazi = nullptr;
};
TBalonUyari BalonUyariKur(QWidget *ebeveyn, double XCarpan, double YCarpan, IAltYapiKabuk *kabuk);

} // namespace yuzeyparcalari
