#pragma once

#include <cstdint>

// Turn order of the four real seats: 0 -> 3 -> 1 -> 2 -> 0. Any other value comes back
// unchanged.
constexpr uint8_t BirSonrasiVer(uint8_t yer)
{
    switch (yer) {
    case 0: return 3;
    case 3: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return yer;
    }
}

constexpr uint8_t BirOncesiVer(uint8_t yer)
{
    switch (yer) {
    case 0: return 2;
    case 2: return 1;
    case 1: return 3;
    case 3: return 0;
    default: return yer;
    }
}
