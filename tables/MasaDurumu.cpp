#include "tables/MasaDurumu.h"

#include "protocol/TableOptions.h"
#include "tables/TablesLog.h"

TMasaDurumu::TMasaDurumu(QObject *parent) : QObject(parent) {}

void TMasaDurumu::MasaAcildi(TOyunNo oyun, uint8_t masaNo, const TMasaRec &secenekler, uint8_t oyunBasladi)
{
    m_oyun = oyun;
    m_masaNo = masaNo;
    m_secenekler = secenekler;
    m_secenekler.oyunbasladi = oyunBasladi;
    qCDebug(lcTables) << "table" << masaNo << "opened; penalty" << m_secenekler.cezali << "partners"
                      << m_secenekler.esli << "length" << m_secenekler.bitisleIlgili;
    emit degisti();
}

bool TMasaDurumu::SecenekDegistir(uint8_t ozellikNo, uint8_t deger, bool &kural, bool &degistiMi)
{
    kural = false;
    degistiMi = false;
    const bool yazi = ApplyTableOptionChange(m_oyun, ozellikNo, deger, m_secenekler, kural, degistiMi, false);
    if (degistiMi)
        emit degisti();
    return yazi;
}

void TMasaDurumu::SetOyunBasladi(bool basladi)
{
    const uint8_t yeni = basladi ? 1 : 0;
    if (m_secenekler.oyunbasladi == yeni)
        return;
    m_secenekler.oyunbasladi = yeni;
    emit degisti();
}
