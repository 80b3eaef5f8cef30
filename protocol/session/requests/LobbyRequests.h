#pragma once

// The requests of the room's lobby screens: the own picture and another user's profile, the
// other rooms, when a nick last logged in, the friend list, offline messages, the two top lists
// and the own icon. Each request has a builder (...Paketi) that writes the whole packet, code
// byte first, and an operation (...Gonder) that builds it and hands it to the session's sender.
// The answers arrive as the lobby packets handled in handlers/LobbyHandlers.

#include "common/MemoryStream.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

class TDMBaglantiIsleri;

// ---- Dates on the wire: an 8-byte little-endian IEEE double, days since 1899-12-30 with the
// time of day as the fraction (a negative value keeps its time as a positive fraction). ----

// The wall-clock time of such a day count, in local time (a time the local zone skips keeps its
// wall-clock time at the offset before the skip, so it always exists); an invalid QDateTime for
// NaN, infinities and values outside the years 1..9999.
// For the screen only: a value that goes back to the server goes back as it came (TMesaj).
QDateTime DaysSince1899ToQDateTime(double deger);
void WriteDaysSince1899(double deger, TMemoryStream &stream);
double ReadDaysSince1899(TMemoryStream &stream);

// ---- Builders ----
TStreamPtr KayitliResmimiVerPaketi();                                 // 0x2c
TStreamPtr ProfilIncelePaketi(const QString &Nick);                    // 0x2e
TStreamPtr DigerOdalariVerPaketi();                                    // 0x48
TStreamPtr NezamanGirmisPaketi(const QString &Nick);                   // 0x3d
TStreamPtr ArkadasListemeEklePaketi(const QString &Nick);              // 0x2f
TStreamPtr ArkadasListemiGonderDePaketi();                             // 0x32
TStreamPtr ArkadasListemdenCikartPaketi(const QString &Nick);          // 0x34
// Nick as given (the operation trims and upper-cases it first).
TStreamPtr OfflineMesajPaketi(const QString &Nick, const QString &Mesaj); // 0x35
TStreamPtr OfflineMesajBasliklariniVerPaketi();                        // 0x38
// zaman: the header's time as it came (TMesaj::zamanDeger), written back bit for bit.
TStreamPtr OfflineMesajOkuPaketi(const QString &Nick, double zaman); // 0x39
TStreamPtr EnYuksekPuanlilariIstePaketi();                             // 0x40
TStreamPtr EnCokKazananlariIstePaketi();                               // 0x58
TStreamPtr IkonDegistirdimPaketi(uint8_t deger);                       // 0x23

// The checks of an offline message, first failing check wins: the refusal text, or an empty text
// when the message may go. Nick is the trimmed, upper-cased nick; listedeMi tells whether a nick
// is in the current room's list; uiText gives a UI text by number.
QString OfflineMesajDenetle(const QString &Nick, const QString &Mesaj,
                            const std::function<bool(const QString &)> &listedeMi,
                            const std::function<QString(int)> &uiText);

// ---- Operations of the session ----
void KayitliResmimiVerGonder(TDMBaglantiIsleri &dmb);
void ProfilInceleGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void DigerOdalariVerPaketiGonder(TDMBaglantiIsleri &dmb);
void NezamanGirmisGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void ArkadasListemeEkleGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void ArkadasListemiGonderDe(TDMBaglantiIsleri &dmb);
void ArkadasListemdenCikartGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
// Empty when sent, else the refusal text (nothing is sent then).
QString OfflineMesajGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &Mesaj);
void OfflineMesajBasliklariniVer(TDMBaglantiIsleri &dmb);
void OfflineMesajOkuGonder(TDMBaglantiIsleri &dmb, const QString &Nick, double zaman);
void EnYuksekPuanlilariIsteGonder(TDMBaglantiIsleri &dmb);
void EnCokKazananlariIsteGonder(TDMBaglantiIsleri &dmb);
// Stores the number in ImageNom, also when no connection is open, then sends.
void IkonDegistirdimGonder(TDMBaglantiIsleri &dmb, uint8_t deger);
