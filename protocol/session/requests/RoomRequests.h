#pragma once

// The requests of a user inside a room: entering a room, moving to another room, the private
// traffic (messages with their checks, typing state, refusing private messages, blocking, a
// friend's private chat, the program's own notices), public and table chat, the operator's kick
// and ban, and complaints; with them the text filters every chat text passes before it is sent.
//
// As with the login requests, each packet has a pure builder, and the checks are pure functions
// of the values they look at; the senders take those values from the session and hand the packet
// to TDMBaglantiIsleri::Gonder. The server must still enforce every rule checked here.

#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TDMBaglantiIsleri;

inline constexpr int kPrivateLineLimit = 120; // private and table chat: refused above
inline constexpr int kPublicLineLimit = 150;  // public chat: cut above
inline constexpr uint8_t kKickFromPrivateRoom = 188;
inline constexpr int kComplaintLineLimit = 20;

// ---- Text filters ----
bool IsAllowedChatChar(QChar c);
// Replaces each disallowed character by a blank and trims (codes up to 32) both ends.
void baskakaraktervarmi(QString &Str, bool tireyok, bool chatgenel);
bool ReklamVarMi(const QString &Str);
QChar TurkishLowerChar(QChar c);
// The first character and each character after a blank stay; all others are lowered the Turkish
// way. Texts shorter than 2 characters stay as they are.
QString LowerExceptWordStarts(const QString &text);

// ---- Pure builders ----
TStreamPtr BuildRoomEntryPacket(uint8_t odano);         // 0x63: the room number only
TStreamPtr BuildMoveToRoomPacket(uint8_t odaindis);     // 0x4a
TStreamPtr BuildNoPrivateMessagesPacket(uint8_t deger); // 0xa3
// 0xf8: target, then "0" + (R, G, B as characters for games with coloured messages) + message.
TStreamPtr BuildPrivateMessagePacket(TOyunNo game, const QString &hedefNick, const QString &mesaj,
                                     TAlphaColor rengi);
TStreamPtr BuildTypingStatePacket(uint8_t yaziyorum, const QString &nick);  // 0xa5
TStreamPtr BuildBlockPacket(const QString &nick, uint8_t engelledim);       // 0x2a
TStreamPtr BuildFriendPrivatePacket(TOyunNo game, const QString &nick);     // FriendPrivateCode
TStreamPtr BuildPublicMessagePacket(const QString &mesaj, TAlphaColor rengi); // 0xa7 (text as given)
TStreamPtr BuildPublicWindowPacket(bool ac);                                 // 0xf5
TStreamPtr BuildTableChatPacket(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor rengi); // 0x0f
TStreamPtr BuildKickPacket(uint8_t odanoOr188, const QString &nick);         // 0x44
TStreamPtr BuildBanListPacket(const QString &Nick, const QString &IP, const QString &LocalIP,
                              const QString &Bilgisayar);                    // 0x7b
// The header and the reported lines of a complaint (the last 20 lines); empty when there is
// nothing to report.
QStringList BuildComplaintLines(const QStringList &yazilar, const QString &serverismi, const QString &odaismi,
                                uint8_t YazismaTuru);
TStreamPtr BuildComplaintPacket(const QStringList &lines); // 0x24: count, then each line
// The control text of a private notice kind (1 granted, 2 revoked, 3 blocked); empty otherwise.
QString PrivateNoticeText(uint8_t Tur);

// ---- Pure checks ----
// Room gate: empty when the user may enter, else the refusal text.
QString OdaGirisKontrol(TOyunNo game, bool misafir, uint8_t OpNom, uint8_t ParaliCesitNom, uint8_t odaindis,
                        const QString &odaStr);

struct TOzelMesajKontrolGirdisi
{
    TOyunNo oyunNo = xx101;
    bool misafir = false;        // own nick is a guest nick
    uint8_t OpNom = 0;
    bool gonderebilirim = false;
    int linescount = 0;
    bool hedefOzelIstemiyor = false; // the target refuses private messages (or is not in the room)
};
enum class TKontrolSonucu : uint8_t { Gonder, Sessiz, Hata };
// The private-message check. On Gonder, mesaj holds the filtered text to send; on Hata, hata
// holds the refusal text; on Sessiz nothing is sent and hata is left alone. A line holding a
// word the receiving client acts on (the notice phrase, the echo marker, the permission and
// block words) is refused with "Bu Mesajı Yazamazsınız!"; only the program's automatic answer
// (gonderebilirim) may carry the notice phrase or the echo marker.
TKontrolSonucu OzelMesajKontrol(const TOzelMesajKontrolGirdisi &g, QString &mesaj, QString &hata);
// The table-chat check (same outcomes).
TKontrolSonucu MasaMesajKontrol(uint8_t OpNom, QString &mesaj, QString &hata);
// The public-message check of the variant with its own checks; on Gonder mesaj is filtered, cut
// and lowered.
TKontrolSonucu GenelMesajKontrol(TOyunNo game, uint8_t ParaliCesitNom, int nickAdet, QString &mesaj,
                                 QString &hata);

// ---- Senders on the session ----
QString OdaGirisKontroller(TDMBaglantiIsleri &dmb, uint8_t odaindis, const QString &odaStr);
void OdayaGirisGonder(TDMBaglantiIsleri &dmb, const QString &odaStr, uint8_t odano);
void BaskaOdayaGiriyorumGonder(TDMBaglantiIsleri &dmb, const QString &odaStr, uint8_t odaindis);

bool OzelMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &HedefNick, const QString &Mesaj,
                              TAlphaColor rengi, QString &hata, bool gonderebilirim, int linescount);
void SendPrivateMessage(TDMBaglantiIsleri &dmb, const QString &hedefNick, const QString &mesaj, TAlphaColor rengi);
void OzelOlarakOzelGonder(TDMBaglantiIsleri &dmb, uint8_t Tur, const QString &hedefNick);
void OzelIstemiyorumGonder(TDMBaglantiIsleri &dmb, uint8_t deger);
void iletiyazmaDurumuGonder(TDMBaglantiIsleri &dmb, uint8_t yaziyorum, const QString &nick);
void EngellemePaketiGonder(TDMBaglantiIsleri &dmb, const QString &nick, uint8_t engelledim);
void ArkadasiyimOzeliniAcGonder(TDMBaglantiIsleri &dmb, const QString &Nick);
QString SoniletiZamaniStrVer(TDMBaglantiIsleri &dmb, const QString &nick);

void oyunGenelMesajGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, TAlphaColor rengi);
bool GenelMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, TAlphaColor rengi, QString &hata);
void GenelAcKapatPaketiGonder(TDMBaglantiIsleri &dmb, bool ac);
bool MasayaMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, uint8_t koyu, uint8_t yatik,
                                TAlphaColor rengi, QString &hata);

void DisariAtGonder(TDMBaglantiIsleri &dmb, const QString &Nick, bool ozelden, uint8_t odano);
void BanlisteEkleGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &IP, const QString &LocalIP,
                        const QString &Bilgisayar);
// Sends the complaint and returns its header and lines (empty, nothing sent, when yazilar is).
QStringList SikayetGonder(TDMBaglantiIsleri &dmb, const QStringList &yazilar, const QString &serverismi,
                          const QString &odaismi, uint8_t YazismaTuru);
