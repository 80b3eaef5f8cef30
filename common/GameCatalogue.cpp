/*
 * Answers questions about a game from constant tables with one row per game: connection values,
 * command codes, features and names. A getter turns the game into a row number with rowOf, which
 * sends the pseudo-games and anything beyond them to a shared last row, so the lookup stays inside
 * the table. Smaller groups of games are tested by direct comparison, and page addresses are
 * joined from a path and the host that ServiceConfig gives. The rank functions take their limits
 * from bandRowOf. The nick, text and bit helpers at the end use none of these tables.
 */
#include "common/GameCatalogue.h"

#include "common/AsciiText.h"
#include "common/CodePage.h"
#include "common/ServiceConfig.h"

#include <algorithm>
#include <array>

namespace {

// Row index of the tables below: the 14 games in catalogue order, then one row shared by the
// pseudo-games (and by any value beyond them).
constexpr int kPseudoRow = 14;
// The game's number is the row index, so a new game needs its row at the same place in each table,
// and this count and kPseudoRow move with it. A forgotten row does not stop the build: std::array
// fills the rest with zeros and null pointers.
constexpr int kRows = 15;

// For example xx101 gives row 7, while xxHicbirOyun and xxTumOyunlar both give row 14.
int rowOf(TOyunNo game) { return game < xxHicbirOyun ? int(game) : kPseudoRow; }

// A game uses either the address server or a fixed port. Rows with usesAddressServer fill the main
// and backup ports and leave fixedPort at 0, the other games do the reverse, and the pseudo row
// has 0 in all three.
struct ConnectionRow {
    bool usesAddressServer;
    uint8_t replyKind;
    uint8_t threadMode;
    int gamePortMain;  // 0: none
    int gamePortBackup;
    int fixedPort;     // 0: none
    uint8_t keyCode;
    uint8_t kindByte;  // 0: none
    bool sendsAppVersion;
    // Filled for games that do not send it as well: Vasko has "1.0" with sendsAppVersion false. A
    // text here is no sign that it is sent; SendsAppVersion tells that.
    const char *appVersion;
    const char *protocolVersion;
    uint8_t protocolLevel;
};

constexpr std::array<ConnectionRow, kRows> kConnection{{
    /* Chat       */ {true, 1, 1, 1863, 1963, 0, 0xED, 0xE3, true, "1.1.9", "V_1.0", 0},
    /* Okey       */ {true, 4, 4, 5190, 5190, 0, 0xED, 0xE3, true, "1.1.7", "V_7.5", 2},
    /* Tavla      */ {true, 2, 3, 5191, 5191, 0, 0xED, 0xE3, true, "2.0", "V_5.1", 2},
    /* Dama       */ {true, 3, 2, 5192, 5192, 0, 0xED, 0xE3, true, "2.0", "V_3.2", 2},
    /* Batak      */ {false, 4, 0, 0, 0, 1863, 0xED, 0xE3, true, "1.2.1", "V_4.4", 2},
    /* King       */ {false, 4, 0, 0, 0, 1630, 0xED, 0x00, true, "1.1.4", "V_4.6", 2},
    /* Vasko      */ {false, 4, 0, 0, 0, 80, 0xED, 0xE3, false, "1.0", "V_2.6", 0},
    /* 101        */ {true, 4, 4, 5189, 5189, 0, 0xED, 0xE3, true, "1.1.5", "V_2.5", 2},
    /* 51         */ {true, 4, 4, 6196, 6196, 0, 0xED, 0xE3, true, "1.1.0", "V_1.0", 0},
    /* CizAnlat   */ {false, 4, 0, 0, 0, 80, 0xED, 0x00, false, "1.0", "V_1.9", 0},
    /* ZezOzoruze */ {false, 4, 0, 0, 0, 1863, 0x6E, 0xE3, false, "1.0", "V_1.3", 0},
    /* Pisti      */ {false, 4, 0, 0, 0, 1963, 0xED, 0xE3, true, "1.2.0", "V_1.0", 2},
    /* DostKazigi */ {false, 4, 0, 0, 0, 1763, 0xED, 0xE3, false, "1.0", "V_1.0", 0},
    /* VirovIzud  */ {true, 4, 4, 6195, 6195, 0, 0xED, 0xE3, true, "2.2", "V_1.0", 0},
    /* pseudo     */ {false, 4, 0, 0, 0, 0, 0xED, 0xE3, false, "", "", 0},
}};

// The rows are filled by position and the first eleven fields share one type, so two swapped
// values compile without a word. Check a changed row against this order.
struct CodeRow {
    uint8_t serverTime, event30, event31, ignored, friendPrivate, pictureComplaint, filterOff;
    uint8_t wireByte, roomListFormat, ownProfileFormat, nickEntryFormat;
    TPrivateRefusalFlagKind refusalKind;
    bool guestsMayEnterFirstRoom;
};

constexpr auto R = TPrivateRefusalFlagKind::Raw;
constexpr auto C = TPrivateRefusalFlagKind::Character;

constexpr std::array<CodeRow, kRows> kCodes{{
    /* Chat       */ {0x73, 0x76, 0x77, 0x90, 0x81, 0x84, 0xF0, 1, 2, 1, 1, C, true},
    /* Okey       */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF0, 2, 1, 3, 2, R, true},
    /* Tavla      */ {0x73, 0x76, 0x77, 0x71, 0x81, 0x84, 0xF0, 3, 2, 2, 4, C, false},
    /* Dama       */ {0x73, 0x76, 0x77, 0x90, 0x81, 0x84, 0xF0, 4, 2, 2, 4, C, true},
    /* Batak      */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF0, 5, 2, 3, 5, C, false},
    /* King       */ {0x71, 0x74, 0x75, 0x90, 0x82, 0x84, 0xF0, 6, 2, 3, 6, C, true},
    /* Vasko      */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF0, 7, 2, 3, 7, R, true},
    /* 101        */ {0x73, 0x76, 0x77, 0x71, 0x84, 0x87, 0xF0, 8, 1, 3, 3, R, true},
    /* 51         */ {0x73, 0x76, 0x77, 0x71, 0x84, 0x87, 0xF0, 8, 1, 3, 3, R, true},
    /* CizAnlat   */ {0x71, 0x74, 0x75, 0x90, 0x82, 0x84, 0xF0, 9, 2, 3, 8, C, false},
    /* ZezOzoruze */ {0x73, 0x76, 0x77, 0x71, 0x81, 0x84, 0xF0, 10, 2, 3, 9, C, true},
    /* Pisti      */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF7, 11, 2, 3, 10, C, false},
    /* DostKazigi */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF0, 12, 2, 3, 11, C, false},
    /* VirovIzud  */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x87, 0xF0, 2, 1, 3, 2, R, true},
    /* pseudo     */ {0x71, 0x74, 0x75, 0x90, 0x84, 0x84, 0xF0, 0, 2, 3, 0, C, false},
}};

// Single-player: 0 none; 1 "1, 0 on Android"; 2 "always 1"; 3 "always 0".
enum SinglePlayer : uint8_t { spNone, spAndroidZero, spAlwaysOne, spAlwaysZero };

// Also filled by position. The signUpApp numbers are a numbering of their own: 101 has row 7, wire
// byte 8 and sign-up number 9.
struct FeatureRow {
    bool okeyFamily;
    bool tableGame;
    int seats;
    bool colouredMessages;
    bool ownerCamera;
    bool patternBackground;
    bool classicCandidate; // false for Chat, Vasko, ZezOzoruze; else SendsAppVersion decides
    SinglePlayer singlePlayer;
    int optionRows;
    bool bigRack; // "kucuk_istaka" rather than "kucuk_istaka_2"
    int signUpApp;
};

constexpr std::array<FeatureRow, kRows> kFeatures{{
    /* Chat       */ {false, false, 4, false, true, false, false, spNone, 2, false, 1},
    /* Okey       */ {true, true, 4, true, true, true, true, spAndroidZero, 4, true, 3},
    /* Tavla      */ {false, true, 2, false, true, true, true, spNone, 2, false, 4},
    /* Dama       */ {false, true, 2, false, true, true, true, spNone, 2, false, 5},
    /* Batak      */ {false, true, 4, false, true, true, true, spAndroidZero, 5, false, 6},
    /* King       */ {false, true, 4, false, true, true, true, spAlwaysOne, 2, false, 7},
    /* Vasko      */ {false, true, 4, true, false, false, false, spNone, 2, false, 8},
    /* 101        */ {true, true, 4, true, true, true, true, spAndroidZero, 4, true, 9},
    /* 51         */ {true, true, 4, true, true, true, true, spAlwaysZero, 4, true, 15},
    /* CizAnlat   */ {false, true, 4, false, false, false, true, spNone, 2, false, 14},
    /* ZezOzoruze */ {false, false, 4, false, false, false, false, spNone, 2, false, 11},
    /* Pisti      */ {false, true, 2, false, true, true, true, spAndroidZero, 3, false, 12},
    /* DostKazigi */ {false, true, 4, false, true, true, true, spAndroidZero, 2, false, 13},
    /* VirovIzud  */ {true, true, 4, true, true, true, true, spAndroidZero, 4, true, 10},
    /* pseudo     */ {false, true, 4, false, true, false, true, spNone, 2, false, 0},
}};

// Indexed by the enumeration value itself, so the two pseudo-games have entries of their own here.
// The texts are more than labels: selectors are compared with them, the desktop settings file is
// named after them and the fixed host is looked up by them.
constexpr std::array<const char *, 16> kGameNames{
    "xxChat", "xxOkey", "xxTavla", "xxDama", "xxBatak", "xxKing", "xxVasko", "xx101",
    "xx51", "xxCizAnlat", "xxZezOzoruze", "xxPisti", "xxDostKazigi", "xxVirovIzud",
    "xxHicbirOyun", "xxTumOyunlar"};

constexpr std::array<const char *, 7> kPlatformNames{
    "xxWindows", "xxMac", "xxLinux", "xxIOS", "xxAndroid", "xxWinPhone", "xxHepsi"};

constexpr std::array<const char *, 6> kMoveKindNames{
    "osHamle", "osBatakIhaleSec", "osBatakKozSec", "osBatakTahmin", "osKingSecim", "osPistiBlof"};

constexpr std::array<const char *, kRows> kProductNames{
    "Quenta", "Brisel", "Sorvik", "Felune", "Garvel", "Hevra", "Kastol",
    "Melodan", "Lemvar", "Dorvane", "Savrell", "Jundel", "Munelo", "Tarvin", ""};

// Trimmed (codes up to the blank removed at both ends), ASCII letters upper-cased.
QString selectorForm(const QString &text) { return AsciiUpperCase(TrimControl(text)); }

} // namespace

// ---- Connection and protocol values ----

bool UsesAddressServer(TOyunNo game) { return kConnection[rowOf(game)].usesAddressServer; }
uint8_t AddressServerReplyKind(TOyunNo game) { return kConnection[rowOf(game)].replyKind; }
uint8_t AddressThreadMode(TOyunNo game) { return kConnection[rowOf(game)].threadMode; }

// Leaves port as it was when the game has no port in the table, so the caller must set a value
// beforehand. Chat gives 1863 for the main host and 1963 for the backup; Batak changes nothing.
void GetGamePort(bool mainHost, TOyunNo game, int &port)
{
    const ConnectionRow &r = kConnection[rowOf(game)];
    if (const int p = mainHost ? r.gamePortMain : r.gamePortBackup; p != 0)
        port = p;
}

bool GetFixedGameHost(TOyunNo game, QString &host, int &port)
{
    const ConnectionRow &r = kConnection[rowOf(game)];
    // Pseudo-games have no fixed port and end here too. On false neither host nor port has been
    // written.
    if (r.usesAddressServer || r.fixedPort == 0)
        return false;
    host = ServiceConfig::fixedGameHost(GameEnumName(game));
    port = r.fixedPort;
    return true;
}

THandshakeCodes GetHandshakeCodes(TOyunNo game)
{
    const ConnectionRow &r = kConnection[rowOf(game)];
    // Filled by position, key code first. A kindByte of 0 means that there is none, as for King
    // and CizAnlat.
    return {r.keyCode, r.kindByte};
}

bool SendsAppVersion(TOyunNo game) { return kConnection[rowOf(game)].sendsAppVersion; }
QString GetAppVersionString(TOyunNo game) { return QString::fromLatin1(kConnection[rowOf(game)].appVersion); }
QString GetProtocolVersionString(TOyunNo game)
{
    return QString::fromLatin1(kConnection[rowOf(game)].protocolVersion);
}
uint8_t GameProtocolLevel(TOyunNo game) { return kConnection[rowOf(game)].protocolLevel; }

// ---- Command codes ----

uint8_t ServerTimeCode(TOyunNo game) { return kCodes[rowOf(game)].serverTime; }
uint8_t Event30Code(TOyunNo game) { return kCodes[rowOf(game)].event30; }
uint8_t Event31Code(TOyunNo game) { return kCodes[rowOf(game)].event31; }
uint8_t IgnoredCode(TOyunNo game) { return kCodes[rowOf(game)].ignored; }
uint8_t FriendPrivateCode(TOyunNo game) { return kCodes[rowOf(game)].friendPrivate; }
uint8_t PictureComplaintCode(TOyunNo game) { return kCodes[rowOf(game)].pictureComplaint; }
uint8_t FilterOffCode(TOyunNo game) { return kCodes[rowOf(game)].filterOff; }
// Not reversible for each game: 51 shares byte 8 with 101, and VirovIzud shares byte 2 with Okey.
// GameFromWireByte turns these bytes into xx101 and xxOkey.
uint8_t GameToWireByte(TOyunNo game) { return kCodes[rowOf(game)].wireByte; }

TOyunNo GameFromWireByte(uint8_t b)
{
    switch (b) {
    case 1: return xxChat;
    case 2: return xxOkey;
    case 3: return xxTavla;
    case 4: return xxDama;
    case 5: return xxBatak;
    case 6: return xxKing;
    case 7: return xxVasko;
    case 8: return xx101;
    case 9: return xxCizAnlat;
    case 10: return xxZezOzoruze;
    case 11: return xxPisti;
    case 12: return xxDostKazigi;
    // Byte 0, which GameToWireByte gives for the pseudo-games, ends here together with the values
    // from 13 up.
    default: return xxHicbirOyun;
    }
}

uint8_t RoomListFormat(TOyunNo game) { return kCodes[rowOf(game)].roomListFormat; }
uint8_t OwnProfileFormat(TOyunNo game) { return kCodes[rowOf(game)].ownProfileFormat; }
uint8_t NickEntryFormat(TOyunNo game) { return kCodes[rowOf(game)].nickEntryFormat; }
TPrivateRefusalFlagKind PrivateRefusalFlagKind(TOyunNo game) { return kCodes[rowOf(game)].refusalKind; }
bool GuestsMayEnterFirstRoom(TOyunNo game) { return kCodes[rowOf(game)].guestsMayEnterFirstRoom; }

// ---- Features ----

bool IsOkeyFamily(TOyunNo game) { return kFeatures[rowOf(game)].okeyFamily; }
// False only for Chat and ZezOzoruze. The pseudo-games count as table games, because their shared
// row says so.
bool IsTableGame(TOyunNo game) { return kFeatures[rowOf(game)].tableGame; }
bool IsTableGameForRoomMenu(TOyunNo game) { return IsTableGame(game); }
bool IsTableGameForTableSurface(TOyunNo game) { return IsTableGame(game); }
// Compares the value itself and not a table row, so it is true for the pseudo-games as well.
bool IsNotChatGame(TOyunNo game) { return game != xxChat; }
bool IsChatGame(TOyunNo game) { return game == xxChat; }
bool IsChatGameForIcons(TOyunNo game) { return game == xxChat; }
// Chat and ZezOzoruze also answer 4, so the number alone does not show that a game has tables; ask
// IsTableGame for that.
int SeatCount(TOyunNo game) { return kFeatures[rowOf(game)].seats; }
bool UsesColouredMessages(TOyunNo game) { return kFeatures[rowOf(game)].colouredMessages; }
bool HasTableOwnerCamera(TOyunNo game) { return kFeatures[rowOf(game)].ownerCamera; }
bool UsesPatternTableBackground(TOyunNo game) { return kFeatures[rowOf(game)].patternBackground; }

bool IsClassicTableGame(TOyunNo game)
{
    // Both conditions are needed: Chat sends its version but is no candidate, while CizAnlat and
    // DostKazigi are candidates that do not send one. All three give false.
    return kFeatures[rowOf(game)].classicCandidate && SendsAppVersion(game);
}

// offlineLayout is written only when the result is true; on false the caller's value stays.
bool GetSinglePlayerMode(TOyunNo game, TPlatForm platform, uint8_t &offlineLayout)
{
    switch (kFeatures[rowOf(game)].singlePlayer) {
    case spNone:
        return false;
    case spAndroidZero:
        // Okey, for example, gets layout 0 on Android and 1 on the other platforms.
        offlineLayout = platform == xxAndroid ? 0 : 1;
        return true;
    case spAlwaysOne:
        offlineLayout = 1;
        return true;
    case spAlwaysZero:
        offlineLayout = 0;
        return true;
    }
    // The cases above cover each value of the enumeration; this return serves a value outside it.
    return false;
}

bool HasSinglePlayerMode(TOyunNo game, TPlatForm platform)
{
    uint8_t layout = 0;
    // The platform affects only the layout, which is dropped here, so the answer depends on the
    // game alone.
    return GetSinglePlayerMode(game, platform, layout);
}

int TableOptionRowCount(TOyunNo game) { return kFeatures[rowOf(game)].optionRows; }

QString RackImageName(TOyunNo game)
{
    return kFeatures[rowOf(game)].bigRack ? QStringLiteral("kucuk_istaka") : QStringLiteral("kucuk_istaka_2");
}

int SignUpAppNumber(TOyunNo game) { return kFeatures[rowOf(game)].signUpApp; }

// ---- Small-set tests ----

bool IsOkeyOr101(TOyunNo game) { return game == xxOkey || game == xx101; }
bool IsOkeyOr101ForPublicChat(TOyunNo game) { return IsOkeyOr101(game); }
bool IsKdvliOr51ForServerList(TOyunNo game) { return game == xx51 || game == xxVirovIzud; }
bool IsKdvliOr51ForStartScreen(TOyunNo game) { return IsKdvliOr51ForServerList(game); }
bool IsTavlaOrDama(TOyunNo game) { return game == xxTavla || game == xxDama; }
bool IsCizAnlatOrDostKazigi(TOyunNo game) { return game == xxCizAnlat || game == xxDostKazigi; }
bool IsNotVaskoGame(TOyunNo game) { return game != xxVasko; }
bool IsNotPistiGame(TOyunNo game) { return game != xxPisti; }
// Either condition is enough for false: Okey on Android gives false, and so does Pisti on Windows.
bool IsNotPistiNorAndroid(TOyunNo game, TPlatForm platform) { return platform != xxAndroid && game != xxPisti; }

bool IsReleaseBuild(TExeSurumu kind)
{
    return kind == TExeSGercek || kind == TExeSGercekWinStore || kind == TExeSGercekMacStore;
}

bool IsMobilePlatform(TPlatForm platform)
{
    // xxHepsi counts as mobile too, so SettingsIniFileName and GetSignUpPageUrl give it the mobile
    // variant.
    return platform == xxIOS || platform == xxAndroid || platform == xxWinPhone || platform == xxHepsi;
}

bool MembershipOfferHidden(TOyunNo game, TPlatForm platform, TExeSurumu kind)
{
    // Tested first, because this build kind hides the offer for any game and platform. Otherwise
    // only three games on iOS hide it.
    if (kind == TExeSGercekWinStore)
        return true;
    return platform == xxIOS && (game == xxTavla || game == xxDama || game == xx51);
}

bool ShowsHowToPlayButton(TOyunNo game, TPlatForm platform, TExeSurumu kind)
{
    if (game == xxVirovIzud)
        return true;
    // The six games below are the ones for which HowToPlayPageUrl has a desktop page, so both
    // lists should change together.
    if (!IsMobilePlatform(platform) && kind != TExeSDegil) {
        switch (game) {
        case xxBatak:
        case xxKing:
        case xx101:
        case xx51:
        case xxPisti:
        case xxDostKazigi:
            return true;
        default:
            return false;
        }
    }
    // Reached on mobile platforms and, on desktop ones, with the kind TExeSDegil. So xx101 on
    // xxMac shows the button with TExeSGercek but not with TExeSDegil.
    return game == xx51;
}

// ---- Names and selectors ----

QString GameEnumName(TOyunNo game)
{
    // Tested against the array's own size, as this table has more entries than the row tables. A
    // value beyond it gives a null string rather than a read past the end.
    return game < kGameNames.size() ? QString::fromLatin1(kGameNames[game]) : QString();
}

QString PlatformEnumName(TPlatForm platform)
{
    return platform < kPlatformNames.size() ? QString::fromLatin1(kPlatformNames[platform]) : QString();
}

QString MoveTimeKindName(TOynamaSureTur kind)
{
    return kind < kMoveKindNames.size() ? QString::fromLatin1(kMoveKindNames[kind]) : QString();
}

bool GameSelectorMatches(TOyunNo game, const QString &selector)
{
    // Both sides go through selectorForm, so blanks around the selector and the case of its ASCII
    // letters do not matter: " XXOKEY " matches xxOkey.
    const QString sel = selectorForm(selector);
    // Stands before the pseudo-game test below, so the selector for all games also matches when
    // game itself is a pseudo-game.
    if (sel == selectorForm(QString::fromLatin1(kGameNames[xxTumOyunlar])))
        return true;
    // The selector "xxHicbirOyun" matches no game, itself included.
    if (game >= xxHicbirOyun)
        return false;
    return sel == selectorForm(GameEnumName(game));
}

bool PlatformSelectorMatches(TPlatForm platform, const QString &selector)
{
    const QString sel = selectorForm(selector);
    if (sel == selectorForm(QString::fromLatin1(kPlatformNames[xxHepsi])))
        return true;
    const QString own = PlatformEnumName(platform);
    // A platform outside the table has an empty name, which would equal a blank selector; the
    // first condition rules that match out.
    return !own.isEmpty() && sel == selectorForm(own);
}

QString SettingsIniFileName(TOyunNo game, TPlatForm platform)
{
    // Mobile platforms use one name for all games, desktop ones a name per game, such as
    // ayarxx101.ini. Changing either rule makes the client look for its saved settings under
    // another name.
    if (IsMobilePlatform(platform))
        return QStringLiteral("ayarlar.ini");
    return QStringLiteral("ayar") + GameEnumName(game) + QStringLiteral(".ini");
}

QString ProductDisplayName(TOyunNo game) { return QString::fromLatin1(kProductNames[rowOf(game)]); }

QString GetSignUpPageUrl(TOyunNo game, TPlatForm platform)
{
    // The two paths differ only in the mobil value. For xx101 on a desktop platform the address
    // ends in mobil=0 and app=9.
    const QString path = IsMobilePlatform(platform)
        ? QStringLiteral("/kelvozfaceconnect/faceconnect.php?mobil=1&app=")
        : QStringLiteral("/kelvozfaceconnect/faceconnect.php?mobil=0&app=");
    return QStringLiteral("http://") + ServiceConfig::webHost() + path + QString::number(SignUpAppNumber(game));
}

QString HowToPlayPageUrl(TOyunNo game, TPlatForm platform, bool &inApp)
{
    // Written before anything else, so the caller gets a defined value even when there is no page.
    // It becomes true only for 51 on a mobile platform.
    inApp = false;
    const char *path = nullptr;
    if (IsMobilePlatform(platform)) {
        if (game == xx51) {
            path = "nasiloynanir/51okey/ellibir_okey_oyunu.htm";
            inApp = true;
        }
    } else {
        switch (game) {
        case xxBatak: path = "nasiloynanir/batak/BatakOyunu.htm"; break;
        case xxKing: path = "kingyardim.htm"; break;
        case xx101: path = "nasiloynanir/101okey/yuzbir_okey_oyunu.htm"; break;
        case xx51: path = "nasiloynanir/51okey/ellibir_okey_oyunu.htm"; break;
        case xxPisti: path = "nasiloynanir/pisti/PistiOyunu.htm"; break;
        case xxDostKazigi: path = "nasiloynanir/dostkazigi/dostkazigioyunu.htm"; break;
        default: break;
        }
    }
    // A game without a page gives a null string, which callers must expect.
    if (!path)
        return QString();
    return QStringLiteral("https://") + ServiceConfig::webHost() + QLatin1Char('/') + QString::fromLatin1(path);
}

// ---- Ranks ----

namespace {

// Each limit is the highest score still below its band: a score must exceed above6 to reach band
// 6. The texts spell out the same limits by hand, so a new limit needs new texts on both sides of
// it.
struct BandRow {
    int32_t above6, above7, above8, above9;
    const char *texts[5]; // bands 5..9
};

const BandRow &bandRowOf(TOyunNo game)
{
    static const BandRow okey{50000, 150000, 500000, 1000000,
                              {"7001 - 50.000", "50.001 - 150.000", "150.001 - 500.000", "500.001 - 1 milyon",
                               "1 milyon +"}};
    static const BandRow tavla{50000, 300000, 800000, 1500000,
                               {"7001 - 50.000", "50.001 - 300.000", "300.001 - 800.000",
                                "800.001 - 1.5 milyon", "1.5 milyon +"}};
    static const BandRow dama{50000, 150000, 350000, 750000,
                              {"7001 - 50.000", "50.001 - 150.000", "150.001 - 350.000", "350.001 - 750.000",
                               "750.000+"}};
    static const BandRow batak{50000, 120000, 200000, 300000,
                               {"7001 - 50.000", "50.001 - 120.000", "120.001 - 200.000", "200.001 - 300.000",
                                "300.000+"}};
    static const BandRow king{50000, 100000, 150000, 200000,
                              {"7001 - 50.000", "50.001 - 100.000", "100.001 - 150.000", "150.001 - 200.000",
                               "200.000+"}};
    static const BandRow other{20000, 60000, 100000, 150000,
                               {"7001 - 20.000", "20.001 - 60.000", "60.001 - 100.000", "100.001 - 150.000",
                                "150.000+"}};
    switch (game) {
    case xxOkey:
    case xx101:
        return okey;
    case xxTavla:
    // ZezOzoruze has no limits of its own and shares those of Tavla.
    case xxZezOzoruze:
        return tavla;
    case xxDama:
        return dama;
    case xxBatak:
        return batak;
    case xxKing:
        return king;
    // Takes the remaining games, 51 and VirovIzud among them although they belong to the Okey
    // family, and the pseudo-games.
    default:
        return other;
    }
}

} // namespace

int ScoreRankBand(TOyunNo game, int32_t score)
{
    const BandRow &r = bandRowOf(game);
    // Goes from the highest limit down, so the first match is the right band and the order must
    // stay. In Okey 50000 does not exceed above6 and falls through to band 5, while 50001 gives
    // band 6.
    if (score > r.above9)
        return 9;
    if (score > r.above8)
        return 8;
    if (score > r.above7)
        return 7;
    if (score > r.above6)
        return 6;
    // From here down the limits are the same for each game.
    if (score > 7000)
        return 5;
    if (score > 4500)
        return 4;
    if (score > 1500)
        return 3;
    // The lowest band; zero and negative scores end here too.
    return 2;
}

QString ScoreRankRangeText(TOyunNo game, int band)
{
    switch (band) {
    case 2: return QStringLiteral("0 - 1500");
    case 3: return QStringLiteral("1501 - 4500");
    case 4: return QStringLiteral("4501 - 7000");
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // The texts start at band 5: band 7 of Dama reads texts[2], "150.001 - 350.000".
        return QString::fromLatin1(bandRowOf(game).texts[band - 5]);
    default:
        return QString();
    }
}

QString ScoreRankImageName(TOyunNo game, int32_t score)
{
    switch (ScoreRankBand(game, score)) {
    case 3: return QStringLiteral("puan_yesil");
    case 4: return QStringLiteral("puan_K_turuncu");
    case 5: return QStringLiteral("puan_turuncu");
    case 6: return QStringLiteral("puan_K_mor");
    case 7: return QStringLiteral("puan_mor");
    case 8: return QStringLiteral("puan_K_kirmizi");
    case 9: return QStringLiteral("puan_kirmizi");
    // Band 2, the only band that ScoreRankBand returns without a case here.
    default: return QStringLiteral("puan_mavi");
    }
}

// Accepts only the ASCII digits; QChar::isDigit would also take the digits of other scripts.
bool IsDigitChar(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool IsGuestNick(const QString &nick)
{
    // The length test comes first, so the reads up to index 3 stay inside the text. What follows
    // the three digits does not matter: "M123" and "M123abc" pass, "m123" and "M12" do not.
    return nick.size() > 3 && nick.at(0) == QLatin1Char('M') && IsDigitChar(nick.at(1)) && IsDigitChar(nick.at(2))
        && IsDigitChar(nick.at(3));
}

QString NickToDigitString(const QString &nick)
{
    // The length counts modulo 256: 260 characters give the digits of the first 4, and 256 give an
    // empty text.
    const qsizetype m = nick.size() % 256;
    QString out;
    out.reserve(m * 3);
    // Joins the decimal code page values without padding or separators, so "AB1" becomes "656649"
    // and the result cannot be split back with certainty.
    for (qsizetype i = 0; i < m; ++i)
        out += QString::number(CharToCodePageByte(nick.at(i)));
    return out;
}

QString ShortenLowerWithDots(const QString &text, bool lowerFirst, uint8_t maximum)
{
    // The length wraps at 256 as in NickToDigitString.
    const qsizetype m = text.size() % 256;
    const qsizetype n = std::min<qsizetype>(m, maximum);
    QString out;
    out.reserve(n + 2);
    // Without this test n = 0 would call mid(1, -1), which returns the whole rest of the text.
    // With lowerFirst false the first character keeps its case: "KAPTAN" with a maximum of 4
    // becomes "Kapt..".
    if (n > 0)
        out = lowerFirst ? AsciiLowerCase(text.left(n)) : text.left(1) + AsciiLowerCase(text.mid(1, n - 1));
    // The dots come on top of the maximum, so the result can be maximum + 2 characters long. A
    // text that fits gets none.
    if (m > maximum)
        out += QStringLiteral("..");
    return out;
}

// Bits count from 1: n = 1 gives 1, n = 4 gives 8 and n = 8 gives 128. Zero and negative numbers
// also give the lowest bit, and numbers above 8 give an empty mask.
uint8_t BitMaskOf(int n) { return n <= 1 ? 1 : n > 8 ? 0 : uint8_t(1u << (n - 1)); }

// With n above 8 the mask is 0 and the answer is false for any value. For the value 6, bits 2 and
// 3 are set and bit 1 is not.
bool IsBitSet(uint8_t value, int n) { return (value & BitMaskOf(n)) != 0; }
