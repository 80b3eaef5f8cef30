/*
 * Builds the table's models in member order: racks and opening area point at m_piles, the manager
 * at rack 0.
 */
#include "okey_core/table/MasaModeli.h"

MasaModeli::MasaModeli(TOkeyOyunTur tur, bool onlineMi)
    : m_tur(tur), m_piles(tur),
      m_raflar{IstakaModel(tur, &m_piles), IstakaModel(tur, &m_piles), IstakaModel(tur, &m_piles),
               IstakaModel(tur, &m_piles)},
      m_alan(tur, &m_piles), m_yonetici(tur, onlineMi, m_raflar[0], m_piles)
{
}
