#pragma once

// The requests about game tables that the table list and the table surfaces send: watch, sit
// down, leave, start, new game, options, the table chat filter, removing a player directly or by
// vote, animations, invitations and the camera-watching requests of a table. Each request has a
// builder (...Paketi) writing the whole packet, code byte first, and an operation (...Gonder)
// that builds it and hands it to the session's sender. The requests of the online table surface
// (start, new game, leave, an option change, removing a player, the vote and its answers, an
// animation) take any sender (IIstekGonderici: the session, or the surface's connection); the
// others need the session itself. None checks its arguments. (The open-table request comes
// from BuildOpenTablePacket of the table options.)

#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>

class TDMBaglantiIsleri;
class IIstekGonderici;

// ---- Builders ----
TStreamPtr izleyeBastimPaketi(uint8_t masano);                                 // 0x0c
TStreamPtr masadanAyriliyorumPaketi();                                         // 0x04
TStreamPtr MasayaOturmaPaketi(uint8_t masano, uint8_t yerno);                  // 0x06
TStreamPtr OyunMasasindaOturaBastimPaketi(uint8_t masano, uint8_t yerno);      // 0x09
TStreamPtr OyunuBaslatPaketi();                                                // 0x14
TStreamPtr YeniOyunaBastimPaketi();                                            // 0x1f
TStreamPtr MasaOzellikDegistirPaketi(uint8_t ozellikNo, uint8_t deger);        // 0x22
TStreamPtr MasaFiltresizOlsunPaketi(TOyunNo oyunNo);                           // FilterOffCode
TStreamPtr MasadanAtPaketi(const QString &Nick);                               // 0x26
TStreamPtr OylamaileMasadanAtPaketi(const QString &Nick);                      // 0x3a
TStreamPtr OylamaylaMasadanAtildinPaketi(const QString &Nick);                 // 0x3b
TStreamPtr MasadanAtOylamaCevapPaketi(uint8_t cevap);                          // 0x3c
TStreamPtr AnimasyonPaketi(uint8_t gifNo);                                     // 0x5d
TStreamPtr DavetTeklifPaketi(const QString &Nick);                             // 0x27
TStreamPtr DavetRedPaketi(const QString &Nick);                                // 0x28
TStreamPtr KameraizlemeyeAcKapaPaketi(uint8_t Ac);                             // 0x10
TStreamPtr KameraIzleyeBastiPaketi(const QString &Nicki, uint8_t YerNosu);     // 0x11
TStreamPtr KameraIzlemeIptalPaketi(const QString &Nicki);                      // 0x13

// ---- Operations of the session ----
void izleyeBastimGonder(TDMBaglantiIsleri &dmb, uint8_t masano);
void masadanAyriliyorumGonder(IIstekGonderici &dmb);
// The two sit-down requests set HMesajdaOlanDialogUcur first, also when nothing can go out.
void MasayaOturmaPaketiGonder(TDMBaglantiIsleri &dmb, uint8_t masano, uint8_t yerno);
void OyunMasasindaOturaBastimGonder(TDMBaglantiIsleri &dmb, uint8_t masano, uint8_t yerno);
void OyunuBaslatGonder(IIstekGonderici &dmb);
void YeniOyunaBastimGonder(IIstekGonderici &dmb);
void MasaOzellikDegistirGonder(IIstekGonderici &dmb, uint8_t ozellikNo, uint8_t deger);
void MasaFiltresizOlsunGonder(IIstekGonderici &dmb, TOyunNo oyunNo); // the given game's code
void MasadanAtGonder(IIstekGonderici &dmb, const QString &Nick);
void OylamaileMasadanAtGonder(IIstekGonderici &dmb, const QString &Nick);
void OylamaylaMasadanAtildinGonder(IIstekGonderici &dmb, const QString &Nick);
void MasadanAtOylamaCevapGonder(IIstekGonderici &dmb, uint8_t cevap);
void AnimasyonPaketiGonder(IIstekGonderici &dmb, uint8_t gifNo);
void DavetTeklifGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void DavetRedGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void KameraizlemeyeAcKapaGonder(TDMBaglantiIsleri &dmb, uint8_t Ac);
void KameraIzleyeBastiPaketiGonder(TDMBaglantiIsleri &dmb, const QString &Nicki, uint8_t YerNosu);
void KameraIzlemeIptalGonder(TDMBaglantiIsleri &dmb, const QString &Nicki);
