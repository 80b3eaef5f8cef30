#pragma once

// The lobby tabs' requests over the real session module of the room and game connection: the
// server table, the room entry and its checks, and the user's state that the tabs read. The
// session module must outlive this object. Main thread only.

#include "room/LobiArayuzleri.h"

class TDMBaglantiIsleri;

class TLobiIstekleri : public ILobiIstekleri
{
public:
    explicit TLobiIstekleri(TDMBaglantiIsleri &dmb) : m_dmb(dmb) {}

    TServerlarBilgi GetServerlarBilgi() const override;
    void SetServerIsmicaption(const QString &text) override;
    uint8_t ParaliCesitNom() const override;
    bool BenMisafirmiyim() const override;
    QString OdaGirisKontroller(uint8_t odaindis, const QString &odaStr) override;
    void OdayaGirisGonder(const QString &odaStr, uint8_t odano) override;
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() override;
    void DusupGeriGelmeyiUnut() override;

private:
    TDMBaglantiIsleri &m_dmb;
};
