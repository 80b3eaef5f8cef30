#pragma once

// Checks of a group of adjacent tiles (raw pairs, left to right): sets, runs with okeys as
// wildcards, pairs, and the group kinds the opening area works with.
//
// Group kinds:
//   1 one cell (valid only when it is an okey)
//   2 two identical tiles (equal raw pairs)
//   3 two tiles of which at least one is an okey
//   4 a set: three or more cells, one number, different colours (okeys fill any place)
//   5 a run read upwards from left to right
//   6 a run read downwards from left to right
//
// Wrap-around: runs follow the numbers tile by tile. Under the point rules (101, 51) a run may
// not pass from 13 to 1 in either direction, whether by real tiles or by okeys standing in.
// Under the Okey rules 1 may follow 13 only as the run's high end (12 13 1, read either way).

#include "okey_core/model/Tile.h"

#include <span>

enum TGrupTuru : int {
    GrupYok = 0,
    GrupTekOkey = 1,
    GrupIkiAyni = 2,
    GrupIkiliOkeyli = 3,
    GrupSet = 4,
    GrupSeriYukari = 5,
    GrupSeriAsagi = 6,
};

// Set test: at least three cells; every two non-okey tiles have the same value number and
// different value colours.
bool setTesti(std::span<const TRakamRenk> ham, TRakamRenk okey);

// Run test: GrupSeriYukari, GrupSeriAsagi or GrupYok. At least two cells; the non-okey tiles
// share the value colour and follow one another by number (okeys fill the steps between and
// after them), with the wrap rule above. A group whose only non-okey tile is its last cell is
// not a run (so the rack's group check, GrupMu2, counts it). When the direction is not fixed by two
// non-okey tiles, upwards is taken when it fits, else downwards.
TGrupTuru seriTesti(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur);

// The group kinds of GrupMu2 on a list of raw pairs; false for an invalid group.
bool grupTuruVer(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur, int &xx);

// Finish test of one group under the Okey rules (one okey; a pair; a set or a run).
bool bitisGrubuUygunMu(std::span<const TRakamRenk> ham, TRakamRenk okey, TOkeyOyunTur tur);
