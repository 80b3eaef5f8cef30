#pragma once

// Where the score badges and the chat icon go around the own rack, as plain numbers: the
// game manager reads the sizes from the game facade, asks these functions and moves the
// controls. Screen positions: 0 own (bottom), 1 top, 2 left, 3 right.

#include "okey_core/model/Tile.h"

namespace okeyyonetici {

struct RozetGirdisi
{
    float ekranW = 0, ekranH = 0; // the landscape table in screen units
    float xf = 1, yf = 1;         // layout factors
    float rafUst = 0;             // top of the own rack
    float yatayRozetW = 0;        // a horizontal badge (top and bottom) without its time bar
    float yatayRozetH = 0;
    float dikeyRozetH = 0;        // a vertical badge (left and right) without its time bar
    float golgeH = 0;             // the badge shadow
    float solUstH = 0;            // the top-left picture (it sits at the top edge)
    float ustRozetX = 0;          // X of the top badge (screen position 1)
    float altRozetX = 0;          // X of the own badge (screen position 0)
    float sohbetW = 0, sohbetH = 0; // the chat icon
    float sohbetRafMesafe = 0;    // gap between the chat icon and the rack
};

struct RozetYerleri
{
    float altY = 0;          // own (bottom) badge
    float yanY = 0;          // left and right badges
    bool sohbetYerlesir = false;
    float sohbetX = 0, sohbetY = 0;
};

// A seated player: the own badge right above the rack (its shadow overlapping one unit), the
// side badges centred in the band between the top-left picture and the rack, and on an
// online table the chat icon: at the top edge right of the top badge for the 101 and 51
// rules, else just above the rack left of the own badge.
RozetYerleri OyuncuRozetYerleri(const RozetGirdisi &g, TOkeyOyunTur tur, bool onlineMi);

// A spectator: the bottom badge on the screen's bottom edge, the side badges centred on the
// screen, the chat icon in the bottom-left corner.
RozetYerleri IzleyiciRozetYerleri(const RozetGirdisi &g);

// The chat icon's height after the piles are placed around the opening area: no taller than
// the bottom of the upper-left discard area less one vertical unit (never below 0). Returns
// the height to set, or a negative value when the icon stays as it is.
float SohbetIkonuSinirliYukseklik(float sohbetH, float ustSolAlanAlt, float yf);

} // namespace okeyyonetici
