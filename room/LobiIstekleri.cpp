/*
 * Hands each lobby request straight on to the session module held by reference, so the object
 * keeps no state of its own and the tabs read the module's current values.
 */
#include "room/LobiIstekleri.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"

TServerlarBilgi TLobiIstekleri::GetServerlarBilgi() const { return m_dmb.GetServerlarBilgi(); }

void TLobiIstekleri::SetServerIsmicaption(const QString &text) { m_dmb.SetServerIsmicaption(text); }

uint8_t TLobiIstekleri::ParaliCesitNom() const { return m_dmb.ParaliCesitNom; }

bool TLobiIstekleri::BenMisafirmiyim() const { return m_dmb.BenMisafirmiyim(); }

QString TLobiIstekleri::OdaGirisKontroller(uint8_t odaindis, const QString &odaStr)
{
    // The leading :: reaches the free function; the bare name would find this two-argument member
    // first and not compile.
    return ::OdaGirisKontroller(m_dmb, odaindis, odaStr);
}

void TLobiIstekleri::OdayaGirisGonder(const QString &odaStr, uint8_t odano)
{
    ::OdayaGirisGonder(m_dmb, odaStr, odano);
}

bool TLobiIstekleri::DusupKaldigiYerdenDevamEtmeDurumuVarmi() { return m_dmb.DusupKaldigiYerdenDevamEtmeDurumuVarmi(); }

void TLobiIstekleri::DusupGeriGelmeyiUnut()
{
    // Table and seat are zeroed together, as they describe one remembered place.
    m_dmb.tutDusupGeriGelmeMasano = 0;
    m_dmb.tutDusupGeriGelmeYerNo = 0;
}
