/*
 * Forwards the table surface's calls to the session object, keeping no state of its own beyond the
 * reference. Getters read the session at the moment of the call, so their answers follow its
 * changes, and requests leave through the session's request functions. The session object must
 * therefore outlive this one.
 */
#include "tables/MasaYuzeyBaglantisi.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"

// The stream is moved on, so the caller gives it up.
void TMasaYuzeyBaglantisi::Gonder(TStreamPtr stream) { m_dmb.Gonder(std::move(stream)); }

void TMasaYuzeyBaglantisi::OturmaIstegiGonder(uint8_t masano, uint8_t yerno)
{
    OyunMasasindaOturaBastimGonder(m_dmb, masano, yerno);
}

bool TMasaYuzeyBaglantisi::MasayaMesajGonder(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor renk,
                                             QString &hata)
{
    // Both the verdict and the reason in hata come from this check.
    return MasayaMesajKontrolEtGonder(m_dmb, mesaj, koyu, yatik, renk, hata);
}

void TMasaYuzeyBaglantisi::MasaSikayetiGonder(const QStringList &satirlar)
{
    SikayetGonder(m_dmb, satirlar, m_dmb.GetServerOdaIsmicaption(1), m_dmb.GetServerOdaIsmicaption(2), 3);
}

QString TMasaYuzeyBaglantisi::Nickim() const { return m_dmb.Nickim; }
bool TMasaYuzeyBaglantisi::BenMisafirmiyim() const { return m_dmb.BenMisafirmiyim(); }
uint8_t TMasaYuzeyBaglantisi::OyuncuMuyum() const { return m_dmb.OyuncuMuyum; }
uint8_t TMasaYuzeyBaglantisi::MasadakiYerim() const { return m_dmb.MasadakiYerim; }
uint8_t TMasaYuzeyBaglantisi::MasaSahibimiyim() const { return m_dmb.MasaSahibimiyim; }
uint8_t TMasaYuzeyBaglantisi::ParaliCesitNom() const { return m_dmb.ParaliCesitNom; }
int32_t TMasaYuzeyBaglantisi::Puanim() const { return m_dmb.Puanim; }
int32_t TMasaYuzeyBaglantisi::OzelPuanim() const { return m_dmb.OzelPuanim; }

uint8_t TMasaYuzeyBaglantisi::Hediye(uint8_t gercekYerNo) const
{
    // A seat past the end of the gift array reads as 0, the same as no gift.
    return gercekYerNo < m_dmb.GercekYNoHediyeler.size() ? m_dmb.GercekYNoHediyeler[gercekYerNo] : 0;
}

void TMasaYuzeyBaglantisi::HediyeleriSifirla() { m_dmb.hediyeDiziSifirla(); }
bool TMasaYuzeyBaglantisi::ArkaPlandaMi() const { return m_dmb.GetArkaPlandaMiKritiksiz(); }
bool TMasaYuzeyBaglantisi::ArkaPlandaCalismayaDevamEtsin() const { return m_dmb.ArkaPlandaCalismayaDevamEtsin; }

uint8_t TMasaYuzeyBaglantisi::OpNoVer(const QString &nick) const
{
    // Without a nick list the level is 0, as for an unlisted nick.
    return m_dmb.NickListesi() ? m_dmb.NickListesi()->OpNoVer(nick) : 0;
}

void TMasaYuzeyBaglantisi::AyrilmaBilgisiVer(uint8_t katsayi, const QString &mesaj)
{
    // Nothing is sent here; the values only wait in the session, and a later call replaces them.
    m_dmb.GeciciKatsayi = katsayi;
    m_dmb.GeciciMesaj = mesaj;
}

bool TMasaYuzeyBaglantisi::DusupGeriGelmeVar(uint8_t masano, uint8_t yerno)
{
    // With a return pending for table 5, seat 2, only that pair gives true; table 5, seat 3 gives
    // false.
    return m_dmb.DusupKaldigiYerdenDevamEtmeDurumuVarmi() && m_dmb.tutDusupGeriGelmeMasano == masano &&
           m_dmb.tutDusupGeriGelmeYerNo == yerno;
}
