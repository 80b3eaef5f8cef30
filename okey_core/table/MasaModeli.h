#pragma once

// The models of one Okey table in one place: the piles, the four racks (seat 0 is the local
// player's own rack, seats 1..3 the other seats' racks where the table keeps them, as the
// offline game does), the 101 opening area and the game manager's state. The table frame
// (TfrOyunOrtak) owns one and hands its models to the widgets, which observe them; the offline
// game (and the online table) drive it. Without a frame (the simulator, the rule tests) the
// offline game owns its own. The models point at one another (the racks and the opening area
// read the okey from the piles, the game manager works on rack 0 and the piles), so the owner
// is neither copied nor moved. Main thread only; no widget headers.

#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"

#include <array>
#include <cstdint>

class MasaModeli
{
public:
    // onlineMi: the game manager's online flag (the manager sends the moves' packets).
    MasaModeli(TOkeyOyunTur tur, bool onlineMi);
    MasaModeli(const MasaModeli &) = delete;
    MasaModeli &operator=(const MasaModeli &) = delete;

    TOkeyOyunTur getOyunTur() const { return m_tur; }

    CekilecekVeAtilanTaslarModel &piles() { return m_piles; }
    const CekilecekVeAtilanTaslarModel &piles() const { return m_piles; }
    // Seat 0: the own rack; the seat is taken modulo 4.
    IstakaModel &raf(uint8_t seat) { return m_raflar[seat & 3]; }
    const IstakaModel &raf(uint8_t seat) const { return m_raflar[seat & 3]; }
    std::array<IstakaModel *, 4> raflar() { return {&m_raflar[0], &m_raflar[1], &m_raflar[2], &m_raflar[3]}; }
    acma::AcmaAlaniModel &alan() { return m_alan; }
    const acma::AcmaAlaniModel &alan() const { return m_alan; }
    okeyyonetici::OkeyYoneticiModel &yonetici() { return m_yonetici; }

private:
    TOkeyOyunTur m_tur;
    CekilecekVeAtilanTaslarModel m_piles;
    std::array<IstakaModel, 4> m_raflar;
    acma::AcmaAlaniModel m_alan;
    okeyyonetici::OkeyYoneticiModel m_yonetici;
};
