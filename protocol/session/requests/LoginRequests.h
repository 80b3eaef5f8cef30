#pragma once

// The requests with which a user enters the room and game service or manages an account: the
// guest and registered logins, the password and nick reminders, the e-mail change, the sign-up
// and registration update with their form checks, the social sign-up and the question whether an
// e-mail address already has an account.
//
// Each request has a pure builder that returns the packet (first byte = command code), so its
// bytes can be checked without a connection, and a sender that takes the session's fields,
// updates them where the request says so and hands the packet to TDMBaglantiIsleri::Gonder.
//
// Passwords travel only in the form the server requires (scrambled in the registered login,
// upper-cased in the forms) and are never written to any log.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>
#include <functional>

class TDMBaglantiIsleri;

// TKayitYapGuncelleTur (ktGuncelle update, ktYeniKayitNormal sign-up, ktYeniKayitFace social
// sign-up) comes from the game catalogue.

// ---- Login packet sizes (code byte included) ----
inline constexpr size_t kGuestLoginSize = 122;
inline constexpr size_t kGuestChatLoginSize = 139;
inline constexpr size_t kRegisteredLoginSize = 138;

// ---- Pure builders ----
// The nick a guest login carries: the session's nick when it is a guest nick, else empty (a
// registered nick left from an earlier login is never sent with a guest login).
QString GuestLoginNick(const QString &Nickim);
// 0xde, protocol version (fixed 70), nick, local address, computer name (fixed 15 each).
void WriteGuestLoginHeader(TMemoryStream &stream, TOyunNo game, const QString &nick, const QString &localIP,
                           const QString &computerName);
// The guest login of the games other than Chat (122 bytes).
TStreamPtr BuildGuestLoginPacket(TOyunNo game, const QString &nick, const QString &localIP,
                                 const QString &computerName, bool camera, bool sound);
// The guest login of the Chat game (139 bytes).
TStreamPtr BuildGuestChatLoginPacket(TOyunNo game, const QString &nick, const QString &localIP,
                                     const QString &computerName, uint8_t gender, uint8_t age,
                                     const QString &city, bool camera, bool sound);
// The registered login (138 bytes): 0x6f, or 0xf3 when it opens a registration update. Nick and
// password are taken exactly as passed; the password travels scrambled (SwapEndsShiftUp).
TStreamPtr BuildRegisteredLoginPacket(TOyunNo game, bool update, const QString &nick, const QString &localIP,
                                      const QString &computerName, const QString &password, bool camera,
                                      bool sound);
TStreamPtr BuildPasswordReminderPacket(const QString &nick);   // 0xc2
TStreamPtr BuildNickReminderPacket(const QString &mailAdres);  // 0x4f
TStreamPtr BuildEmailChangePacket(const QString &nick, const QString &mail, const QString &password,
                                  const QString &surname, const QString &grandfather, const QString &father,
                                  uint8_t day, uint8_t month, int32_t year, const QString &cityInitials); // 0x70
TStreamPtr BuildEmailQuestionPacket(const QString &email); // 0x00 0x00 0x0d

// ---- Form checks ----
// True when the text holds a blank, one of the Turkish letters ı İ ö Ö ü Ü ç Ç ş Ş ğ Ğ, "/", ",",
// "'", the double quote, or (only with sondakiVar) ">".
bool TurkceKarakterBoslukVarMi(const QString &Str, bool sondakiVar);
int CountAtSigns(const QString &text);
// The blocked fragments, domain and prefix match in any case.
bool EmailAdresiUygunMu(const QString &email);
bool IsDigitHeavyNick(const QString &nick);
bool HasThreeLetters(const QString &nick);

// The outcome of a sign-up or update form: the refusal text, or (text empty) the packet to send.
struct TKayitFormSonucu
{
    QString hata;
    TStreamPtr paket;
};
// Normalises and checks the form in the fixed order and builds the packet when all checks pass.
TKayitFormSonucu KayitFormunuKontrolEt(TOyunNo game, TKayitYapGuncelleTur kayitTur, const QString &Ad,
                                       const QString &Soyad, const QString &Nick, int cinsiyetsecim,
                                       const QString &yasstr, const QString &sehir, const QString &email,
                                       const QString &tekraremail, const QString &sifre, bool sozlesmesecildi);

// ---- Senders on the session ----
// The camera probe of the logins (true when a default video capture device exists). The shell
// sets it where the camera library is available; unset, the session's KameramVarMi is kept.
void SetDefaultCameraProbe(std::function<bool()> probe);

void MisafirGirisiGonder(TDMBaglantiIsleri &dmb);
void MisafirGirisiGonder(TDMBaglantiIsleri &dmb, uint8_t Cinsiyet, uint8_t yas, const QString &Sehir);
void KayitliGirisiGonder(TDMBaglantiIsleri &dmb, bool kayitguncelleme, const QString &Nick, const QString &Sifre);
void SifreyiTekrarGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
void NickiMaileGonder(TDMBaglantiIsleri &dmb, const QString &mailadres);
void GuvenlikleMailDegisGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &Mail,
                               const QString &Sifre, const QString &soyad, const QString &dede,
                               const QString &baba, uint8_t gun, uint8_t ay, int32_t yil,
                               const QString &sehirucharf);
// Empty when the packet was sent, else the refusal text (nothing sent).
QString YeniKayitUpdateAlanKontrolVeGonder(TDMBaglantiIsleri &dmb, TKayitYapGuncelleTur kayitTur, const QString &Ad,
                                           const QString &Soyad, const QString &Nick, int cinsiyetsecim,
                                           const QString &yasstr, const QString &sehir, const QString &email,
                                           const QString &tekraremail, const QString &sifre,
                                           bool sozlesmesecildi);
void EmailAdresiVarmiPaketiGonder(TDMBaglantiIsleri &dmb, const QString &Email);
