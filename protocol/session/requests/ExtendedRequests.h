#pragma once

// The extended requests (code 0x00, then a game byte and a sub-code: 0 for the general
// functions, the chat game's wire byte 1 for the chat-room functions) and the requests that carry
// byte payloads: the own camera state, the stored profile picture, camera frames for the
// watchers, sound buffers, picture complaints and the device number. Each request has a builder
// (...Paketi) writing the whole packet and an operation (...Gonder) that hands it to the
// session's sender. A payload stream given by the caller is copied from its first byte to its
// end, whatever its position, and stays the caller's.

#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

class TDMBaglantiIsleri;
class IIstekGonderici;

// The watcher count of a frame is one byte: at most this many watchers get a frame.
inline constexpr int kMaxKareIzleyici = 255;

// ---- General sub-codes (game byte 0) ----
TStreamPtr SuperlikBitisTarihiIstePaketi(const QString &mobilnostr, const QString &oyunnostr); // 0x00
TStreamPtr HemenOynaPaketi();                                                                 // 0x02
TStreamPtr YazmaIstegiPaketi(const QString &Nicki);                                           // 0x05
TStreamPtr HediyeyiPaketi(uint8_t hediyeNo, uint8_t GYerno);                                  // 0x07
TStreamPtr EkstraPuanDonusturPaketi(uint8_t puana, int32_t deger);                            // 0x09
TStreamPtr BegenBegenmePaketi(const QString &Nicki, uint8_t deger);                           // 0x0a
TStreamPtr EnPopulerleriIstePaketi();                                                         // 0x0b

// ---- Chat sub-codes (game byte 1) ----
TStreamPtr ChatSoruYanitladimPaketi(uint8_t secenek);                       // 0x03
TStreamPtr ChatOnlineDurumDegistiPaketi(uint8_t deger);                     // 0x04
TStreamPtr ChatKameraSesliIletisimKopartPaketi(const QString &Nick);        // 0x05
TStreamPtr ChatKamerasiniActiKapattiPaketi(const QString &Nick, uint8_t deger); // 0x06
// The picture (size, then its bytes) goes only with offer kind 3 and answer 3; a missing stream
// sends the size 0.
TStreamPtr ChatTeklifGondermeCevaplamaPaketi(const QString &Nick, uint8_t teklifturno, uint8_t cevapmino,
                                             const TMemoryStream *jpgstream);  // 0x07
TStreamPtr ChatFotoGonderebilirPaketi(uint8_t deger);                       // 0x08

// ---- Camera, sound and device ----
TStreamPtr KameraDurumDegistiPaketi(uint8_t varmi);                         // 0xc5
TStreamPtr ResimKaydetPaketi(const TMemoryStream &jpgStream);               // 0x2b
// Null when the list is empty; only the first kMaxKareIzleyici watchers are addressed.
TStreamPtr BirKareGoruntuPaketi(const QStringList &Nickler, const TMemoryStream &jpgStream); // 0xbb
// A null buffer or a negative size sends the size 0 and no bytes.
TStreamPtr SesBufferPaketi(const QString &Nick, const uint8_t *Buffer, int32_t size); // 0xc1
// The picture is saved as PNG; null when it saves to nothing (an empty image).
TStreamPtr GoruntuSikayetiPaketi(TOyunNo oyunNo, const QString &Nick, const QByteArray &png); // PictureComplaintCode
TStreamPtr TekilNoBildirPaketi(const QString &tekil1, const QString &tekil2); // 0x5e

// ---- Operations of the session ----
void SuperlikBitisTarihiIsteGonder(TDMBaglantiIsleri &dmb, const QString &mobilnostr, const QString &oyunnostr);
void HemenOynaPaketiGonder(TDMBaglantiIsleri &dmb);
void YazmaIstegiGonder(TDMBaglantiIsleri &dmb, const QString &Nicki);
// Any sender: the session, or the online table surface's connection.
void HediyeyiGonder(IIstekGonderici &dmb, uint8_t hediyeNo, uint8_t GYerno);
void EkstraPuanDonusturGonder(TDMBaglantiIsleri &dmb, uint8_t puana, int32_t deger);
void BegenBegenmeGonder(TDMBaglantiIsleri &dmb, const QString &Nicki, uint8_t deger);
void EnPopulerleriIsteGonder(TDMBaglantiIsleri &dmb);
void ChatSoruYanitladimGonder(TDMBaglantiIsleri &dmb, uint8_t secenek);
void ChatOnlineDurumDegistiGonder(TDMBaglantiIsleri &dmb, uint8_t deger);
void ChatKameraSesliIletisimKopartGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void ChatKamerasiniActiKapattiGonder(TDMBaglantiIsleri &dmb, const QString &Nick, uint8_t deger);
void ChatTeklifGondermeCevaplamaGonder(TDMBaglantiIsleri &dmb, const QString &Nick, uint8_t teklifturno,
                                       uint8_t cevapmino, const TMemoryStream *jpgstream);
void ChatFotoGonderebilirGonder(TDMBaglantiIsleri &dmb, uint8_t deger);
void KameraDurumDegistiGonder(TDMBaglantiIsleri &dmb, uint8_t varmi);
void ResimKaydetGonder(TDMBaglantiIsleri &dmb, const TMemoryStream &jpgStream);
void BirKareGoruntuGonder(TDMBaglantiIsleri &dmb, const QStringList &Nickler, const TMemoryStream &jpgStream);
void SesBufferGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const uint8_t *Buffer, int32_t size);
void GoruntuSikayetiGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QByteArray &png);
void TekilNoBildir(TDMBaglantiIsleri &dmb, const QString &tekil1, const QString &tekil2);
