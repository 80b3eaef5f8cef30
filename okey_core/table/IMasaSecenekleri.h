#pragma once

// The options of the open online table as its game reads them: the classic penalty ("cezalı"),
// partners ("eşli") and the game length ("bitişle ilgili"). The table state of the table side
// (TMasaDurumu, tables/MasaDurumu.h) implements it and owns the values; the game reads them at
// each use and never keeps a copy, so an option the table's owner changes before the game starts
// reaches the rules at once. Owned by okey_core (the table side above implements it); main
// thread only.

#include <cstdint>

class IMasaSecenekleri
{
public:
    virtual ~IMasaSecenekleri() = default;

    // The table plays with the classic penalty.
    virtual bool cezali() const = 0;
    // The table plays with partners (seats 0 with 1, 2 with 3).
    virtual bool esli() const = 0;
    // The game-length value as the table's options store it (101 and 51: the hands of a game;
    // Okey: the badges' start points).
    virtual uint8_t bitisleIlgili() const = 0;
};
