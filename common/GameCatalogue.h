#pragma once

#include "common/GameTypes.h"

#include <QString>

#include <cstdint>

// The catalogue of the service's games. Every decision that differs between games (servers and
// ports, version texts, command codes, packet layouts, seats, screen features, file and image
// names) is a pure function of the game, sometimes together with the platform or the build kind.
// The functions hold no state, never fail and may be called from any thread. A game value above
// xxTumOyunlar is treated like the two pseudo-games (xxHicbirOyun, xxTumOyunlar).

// The kind of a timed move.
enum TOynamaSureTur : uint8_t {
    osHamle,
    osBatakIhaleSec,
    osBatakKozSec,
    osBatakTahmin,
    osKingSecim,
    osPistiBlof,
};

// The sort keys of a nick list.
enum TSiralamaNo : uint8_t { ssNick, ssPuan, ssMasa, ssYas, sscinsiyet };

// The modes of the sign-up form.
enum TKayitYapGuncelleTur : uint8_t { ktGuncelle, ktYeniKayitNormal, ktYeniKayitFace };

// The test screen profiles of desktop test builds.
enum TWindowsTestCozunurluk : uint8_t {
    wtLDPI,
    wtMDPI,
    wtHDPI,
    wtXHDPI,
    wtXXHDPI,
    wtXXXHDPI,
    wtYok,
    wtiPhone3,
    wtiPhone4,
    wtiPhone5,
    wtiPad,
    wtiPadAir,
    wtiPhone6,
    wtiPhone6Plus,
    wtiPhone6PlusEkranaSig,
    wtiPadAirEkranaSig,
    wtiPadPro,
    wtiPadProEkranaSig,
};

// The events raised between a game and the game facade.
enum TAltYapiEventTur : uint8_t {
    aeOyunMasasiDegiskeniNullOldu,
    aeOyunYuzeyOlustu,
    aeYarimdiOyunSifirlandi,
    aeIzleyiciIkenMasaSahibiOldum,
    aeOyuncuIkenMasaSahibiOldum,
    aeSirabendeykenYarimKaldi,
    aeYarimdiOyuncuGeldiSirabende,
    aeOtomatikOyna,
    aeMasadakiYeniPuanlarGeldi,
    aeOyunuBaslataBastim,
    aeAndroidArkayaOneGectim,
    aeOfflineOyunYuzeyOlustu,
    aeOfflineFrameNullOldu,
    aeOfflineOyunuBaslat,
    aeOfflineYenidenBaslat,
    aeOfflineCikisMenusuEkranaGeldi,
    aeOfflineOyunaDonuldu,
    aeOfflineYeniOyun,
    aeOfflineAndroidArkayaOneGectim,
};

// ---- Connection and protocol values ----

bool UsesAddressServer(TOyunNo game);
uint8_t AddressServerReplyKind(TOyunNo game);
uint8_t AddressThreadMode(TOyunNo game);
// Sets port to the game's port on the address server (mainHost true) or on its backup host;
// leaves it untouched for games without an address server.
void GetGamePort(bool mainHost, TOyunNo game, int &port);
// The fixed game host and port of a game that does not use the address server. Returns false
// (host and port untouched) for the others. The host is configuration (ServiceConfig).
bool GetFixedGameHost(TOyunNo game, QString &host, int &port);

struct THandshakeCodes {
    uint8_t keyAnnouncementCode; // the raw session-key announcement
    uint8_t connectionKindByte;  // sent framed after it; 0 = not sent
};
THandshakeCodes GetHandshakeCodes(TOyunNo game);

bool SendsAppVersion(TOyunNo game);
QString GetAppVersionString(TOyunNo game);
QString GetProtocolVersionString(TOyunNo game);
uint8_t GameProtocolLevel(TOyunNo game);

// ---- Command codes and packet layouts that differ by game ----

uint8_t ServerTimeCode(TOyunNo game);
uint8_t Event30Code(TOyunNo game);
uint8_t Event31Code(TOyunNo game);
uint8_t IgnoredCode(TOyunNo game);
uint8_t FriendPrivateCode(TOyunNo game);
uint8_t PictureComplaintCode(TOyunNo game);
uint8_t FilterOffCode(TOyunNo game);
// The game byte of the extended packet family (0 = the general family) and its inverse.
uint8_t GameToWireByte(TOyunNo game);
TOyunNo GameFromWireByte(uint8_t b);
uint8_t RoomListFormat(TOyunNo game);
uint8_t OwnProfileFormat(TOyunNo game);
uint8_t NickEntryFormat(TOyunNo game);

// How the one-byte private-refusal flag is read: the raw byte 0/1, or the character "0" as false.
enum class TPrivateRefusalFlagKind : uint8_t { Raw, Character };
TPrivateRefusalFlagKind PrivateRefusalFlagKind(TOyunNo game);
bool GuestsMayEnterFirstRoom(TOyunNo game);

// ---- Features of the screens and tables ----

bool IsOkeyFamily(TOyunNo game);
bool IsTableGame(TOyunNo game);
bool IsTableGameForRoomMenu(TOyunNo game);
bool IsTableGameForTableSurface(TOyunNo game);
bool IsNotChatGame(TOyunNo game);
bool IsChatGame(TOyunNo game);
bool IsChatGameForIcons(TOyunNo game);
int SeatCount(TOyunNo game);
bool UsesColouredMessages(TOyunNo game);
bool HasTableOwnerCamera(TOyunNo game);
bool UsesPatternTableBackground(TOyunNo game);
bool IsClassicTableGame(TOyunNo game);
// Whether the game offers play against computer players; when it does, offlineLayout gets the
// start screen's offline-area layout (1, or 0 on Android; always 0 for 51, always 1 for King).
// For games without single-player, offlineLayout is left unchanged.
bool GetSinglePlayerMode(TOyunNo game, TPlatForm platform, uint8_t &offlineLayout);
bool HasSinglePlayerMode(TOyunNo game, TPlatForm platform);
int TableOptionRowCount(TOyunNo game);
QString RackImageName(TOyunNo game);
int SignUpAppNumber(TOyunNo game);

// ---- Single-game and small-set tests ----

bool IsOkeyOr101(TOyunNo game);
bool IsOkeyOr101ForPublicChat(TOyunNo game);
bool IsKdvliOr51ForServerList(TOyunNo game);
bool IsKdvliOr51ForStartScreen(TOyunNo game);
// Tavla and Dama, the two-seat board games.
bool IsTavlaOrDama(TOyunNo game);
bool IsCizAnlatOrDostKazigi(TOyunNo game);
bool IsNotVaskoGame(TOyunNo game);
bool IsNotPistiGame(TOyunNo game);
bool IsNotPistiNorAndroid(TOyunNo game, TPlatForm platform);
bool IsReleaseBuild(TExeSurumu kind);
bool IsMobilePlatform(TPlatForm platform);
bool MembershipOfferHidden(TOyunNo game, TPlatForm platform, TExeSurumu kind);
bool ShowsHowToPlayButton(TOyunNo game, TPlatForm platform, TExeSurumu kind);

// ---- Names and selectors ----

QString GameEnumName(TOyunNo game);         // empty above xxTumOyunlar
QString PlatformEnumName(TPlatForm platform); // empty above xxHepsi
QString MoveTimeKindName(TOynamaSureTur kind); // empty above osPistiBlof
// The platform of a platform code: 1 Windows, 2 Mac, 3 iOS, 4 Android, any other xxHepsi.
constexpr TPlatForm PlatformFromCode(int code)
{
    switch (code) {
    case 1: return xxWindows;
    case 2: return xxMac;
    case 3: return xxIOS;
    case 4: return xxAndroid;
    default: return xxHepsi;
    }
}
bool GameSelectorMatches(TOyunNo game, const QString &selector);
bool PlatformSelectorMatches(TPlatForm platform, const QString &selector);
QString SettingsIniFileName(TOyunNo game, TPlatForm platform);
QString ProductDisplayName(TOyunNo game);
QString GetSignUpPageUrl(TOyunNo game, TPlatForm platform);
QString HowToPlayPageUrl(TOyunNo game, TPlatForm platform, bool &inApp);

// ---- Player ranks and nick texts ----

int ScoreRankBand(TOyunNo game, int32_t score);
QString ScoreRankRangeText(TOyunNo game, int band);
QString ScoreRankImageName(TOyunNo game, int32_t score);
bool IsDigitChar(QChar c);
bool IsGuestNick(const QString &nick);
QString NickToDigitString(const QString &nick);
// The first `maximum` characters of a nick with A to Z lowered (the first kept as it is unless
// lowerFirst; Turkish letters always as typed), with ".." after it when the nick was longer.
QString ShortenLowerWithDots(const QString &text, bool lowerFirst, uint8_t maximum);

// ---- Bits of a packed byte (bit numbers from 1 at the least significant bit) ----

uint8_t BitMaskOf(int n);
bool IsBitSet(uint8_t value, int n);
