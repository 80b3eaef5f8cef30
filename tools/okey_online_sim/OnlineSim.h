#pragma once

// Online play without windows: many tables of the local service (in this process, on its own
// thread), each with four headless clients. A client is the real session module
// (TDMBaglantiIsleri with its reader and sender threads) feeding the real online table logic
// (OnlineMasaModeli) the packets the service relays; it plays its own turns with the game
// core's computer-player decisions (draw from the pile, arrange the rack, discard the tile the
// offline computer would) and applies its own moves to its table as the program does. Under
// 101 a client that has not opened lays its runs and sets once they reach the limit
// (offline::BilgisayarAcilisi, packet 144 for each tile). Under
// the Okey and VAT rules its game manager shows the indicator in its first circuit and
// finishes as soon as its rack allows it (packets 32 and 30, the finisher's rack laid out as
// the packet carries it) and sends the variant's discard (VAT: with the rack's penalty).
//
// After every move each client records what it shows (draw pile, discard piles by real seat,
// opening area, turn seat, hand, scores); the four records of one move must agree. Each client
// also keeps the offline simulator's invariants on what it can see (106 tiles with the hidden
// racks' counts, at most two copies of a value, racks within their size, no refused packet),
// and at the end of every game its rack and score grid (Okey and VAT: its badges) are compared
// with the referee's.
//
// The relay of a move is timed from the sender's send to the moment each of the other three
// clients has applied it to its table (the timed local steps run at once here).
//
// Everything but the service runs on the calling (main) thread; one run at a time.

#include "okey_core/model/Tile.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace onlinesim {

struct SimAyarlar
{
    int masalar = 4;       // tables
    int oyunlar = 1;       // games per table
    TOkeyOyunTur tur = OT101;
    int eller = 3;         // the game length: hands (101, 51, VAT), each badge's start points (Okey)
    uint64_t tohum = 1;
    int gonderBeklemeMs = 10; // the transport's sender pause
    int dusunmeMs = 0;        // a pause before each own turn (0: at once)
    int zamanAsimiSn = 600;   // the whole run gives up after this
    bool sessiz = false;
    // A check of the checks: the last client of this table drops the draw pile's top tile
    // from its own table after the first deal, as a lost packet would (-1: none).
    int bozulanMasa = -1;
};

struct SimSonuc
{
    int oyunlar = 0;          // finished games (all tables)
    int eller = 0;            // finished hands
    long hamleler = 0;        // moves (a draw or a discard; each counted once)
    long karsilastirmalar = 0; // moves whose four records were compared
    int bitisler = 0;         // Okey and VAT: finishes (packet 30) the referee took
    int gostergeler = 0;      // Okey and VAT: indicator shows (packet 32) the referee took
    int acilislar = 0;        // 101: openings with runs and sets
    long acilanTaslar = 0;    // 101: tiles laid for them (packet 144 each)
    std::vector<double> aktarimMs; // relay times (one per receiving client and move)
    double sureSn = 0;        // wall time of the games (after the set-up)
    double cpuSn = 0;         // process CPU time of the games
    std::vector<std::string> hatalar; // the first failures
    bool tamam() const { return hatalar.empty() && oyunlar > 0; }
    // The p-th percentile (0..100) of the relay times; 0 when none.
    double yuzdelik(double p) const;
};

// Runs the tables' games to the end; false (with the reason in hatalar) when the set-up failed.
SimSonuc Calistir(const SimAyarlar &ayar);

} // namespace onlinesim
