#pragma once

// How a tile, the place it lies in and the table's picture buttons are read out to a screen
// reader: the colour name and the number ("kırmızı 7"), "sahte okey" for the false joker, "okey"
// for the okey a rack holds face down, "kapalı taş" for the draw pile's hidden tiles, and the
// place ("ıstakada", "atılan taşlarda"...). Plain functions, any thread.

#include "okey_core/model/Tile.h"

#include <QString>

// The colour names by colour number: 1 red, 2 black, 3 blue, 4 yellow; "" for any other.
QString TasRenkAdi(uint8_t renk);
// The value of a tile as read out; ters: the tile lies face down.
QString TasAdi(uint8_t rakam, uint8_t renk, bool ters = false);
// The same where the tile lies: face down on a rack or in the opening area a tile is the okey
// (a rack turns its okeys over) and is read as "okey"; face down on the draw pile it is a
// hidden tile, "kapalı taş".
QString TasAdi(uint8_t rakam, uint8_t renk, bool ters, TTasTuru turu);
// The okey as read out.
QString OkeyAdi();
// Where a tile of this kind lies.
QString TasYeriAdi(TTasTuru turu);
// The own rack, as a list of tiles.
QString IstakaAdi();
// A place of the own rack: row 1 is the upper row, cells count from 0 at the left
// ("üst sıra, 3. yer"); "" for a place outside the rack.
QString IstakaYeriAdi(int satir, int sutun);
// The side buttons of the 101 table (1..6), named as their pictures read; "" for any other.
QString YanButonAdi(int n);
// The score image that opens the score table.
QString PuanTablosuAdi();
// The places of the table's middle: a discard area by the screen position of the seat that
// discards onto it (0 own, 1 across, 2 left, 3 right), a slot of the middle (0 the indicator,
// 1 the draw pile) and the opening area; "" for any other number.
QString AtilanlarAlaniAdi(int ekranYer);
QString CekilenlerAlaniAdi(int slot);
QString AcmaAlaniAdi();
