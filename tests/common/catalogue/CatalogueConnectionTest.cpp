/*
 * Pins what the game catalogue answers about connecting: ports, hosts, handshake bytes, version
 * strings and command codes, game by game. Most checks hold a column of expected values, one per
 * entry of kAllGames, and expectColumn calls the catalogue function for each game and compares by
 * position. Ports and hosts are checked row by row instead, because those functions write through
 * reference arguments and may leave them alone. The host tests change state shared by the whole
 * process, namely environment variables and the ServiceConfig entries, so they clear it before and
 * after use.
 */
#include <gtest/gtest.h>

#include "common/BuildIdentity.h"
#include "common/GameCatalogue.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"

#include <QTemporaryDir>

#include <vector>

namespace {

// The order here is the column order of the tables below: a value belongs to the game at the same
// position. Adding or moving a game means changing each column too. The last two entries are
// pseudo-games, which the catalogue must also answer for.
const std::vector<TOyunNo> kAllGames{xxChat, xxOkey, xxTavla, xxDama, xxBatak, xxKing, xxVasko, xx101,
                                     xx51, xxCizAnlat, xxZezOzoruze, xxPisti, xxDostKazigi, xxVirovIzud,
                                     xxHicbirOyun, xxTumOyunlar};

// T is given explicitly at the calls because some pass a lambda, and a captureless lambda converts
// to the function pointer only when T need not be deduced from it.
template <class T>
void expectColumn(const char *column, const std::vector<T> &expected, T (*fn)(TOyunNo))
{
    // A failed ASSERT leaves this helper, not the calling test, so a column of the wrong length is
    // reported without indexing past its end and the next columns still run.
    ASSERT_EQ(expected.size(), kAllGames.size()) << column;
    for (size_t i = 0; i < kAllGames.size(); ++i)
        EXPECT_EQ(fn(kAllGames[i]), expected[i]) << column << " of game " << int(kAllGames[i]);
}

} // namespace

TEST(Catalogue, BuildIdentityIs101OnMacDesktop)
{
    EXPECT_EQ(BuildIdentity::kOyun, xx101);
    // The platform comes from the client's platform code through the catalogue.
    EXPECT_EQ(BuildIdentity::kPlatformCode, 2);
    // Code 2 stands for xxMac; a build for another game or platform fails here, while the column
    // tests name their game themselves.
    EXPECT_EQ(BuildIdentity::kPlatform, xxMac);
    EXPECT_EQ(BuildIdentity::kExeSurumu, TExeSDegil);
}

TEST(Catalogue, AddressServerColumns)
{
    //                 Chat  Okey  Tavla Dama  Batak King  Vasko 101  51   Ciz   Zez   Pisti Dost  Virov Hic   Tum
    expectColumn<bool>("UsesAddressServer",
                       {true, true, true, true, false, false, false, true, true, false, false, false, false, true,
                        false, false},
                       UsesAddressServer);
    // Reply kind and thread mode are separate numberings: Tavla is 2 here and 3 below, Dama 3 here
    // and 2 below.
    expectColumn<uint8_t>("AddressServerReplyKind", {1, 4, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                          AddressServerReplyKind);
    // Mode 0 falls on the games that UsesAddressServer denies, so the two columns have to change
    // together.
    expectColumn<uint8_t>("AddressThreadMode", {1, 4, 3, 2, 0, 0, 0, 4, 4, 0, 0, 0, 0, 4, 0, 0},
                          AddressThreadMode);
}

TEST(Catalogue, GamePortsAndFixedHosts)
{
    // A real game has either its own pair of ports or a fixed host, not both; the two pseudo-games
    // have neither.
    struct Row {
        TOyunNo game;
        int mainPort;   // -1: port left untouched
        int backupPort;
        int fixedPort;  // -1: no fixed host
    };
    const std::vector<Row> rows{
        {xxChat, 1863, 1963, -1},      {xxOkey, 5190, 5190, -1},      {xxTavla, 5191, 5191, -1},
        {xxDama, 5192, 5192, -1},      {xxBatak, -1, -1, 1863},       {xxKing, -1, -1, 1630},
        {xxVasko, -1, -1, 80},         {xx101, 5189, 5189, -1},       {xx51, 6196, 6196, -1},
        {xxCizAnlat, -1, -1, 80},      {xxZezOzoruze, -1, -1, 1863},  {xxPisti, -1, -1, 1963},
        {xxDostKazigi, -1, -1, 1763},  {xxVirovIzud, 6195, 6195, -1}, {xxHicbirOyun, -1, -1, -1},
        {xxTumOyunlar, -1, -1, -1},
    };
    for (const Row &r : rows) {
        // 4242 appears in no row, so finding it afterwards proves that the function did not write.
        // For Batak the port stays 4242, for Chat it becomes 1863.
        int port = 4242;
        GetGamePort(true, r.game, port);
        EXPECT_EQ(port, r.mainPort < 0 ? 4242 : r.mainPort) << int(r.game);
        // Chat is the one row whose backup port differs from its main port, so it alone shows that
        // the flag is honoured.
        port = 4242;
        GetGamePort(false, r.game, port);
        EXPECT_EQ(port, r.backupPort < 0 ? 4242 : r.backupPort) << int(r.game);

        QString host = QStringLiteral("untouched");
        port = 4242;
        const bool fixed = GetFixedGameHost(r.game, host, port);
        EXPECT_EQ(fixed, r.fixedPort >= 0) << int(r.game);
        if (fixed) {
            EXPECT_EQ(port, r.fixedPort);
            // The host is checked just for being present, because its text depends on
            // configuration.
            EXPECT_FALSE(host.isEmpty());
        } else {
            EXPECT_EQ(host, QStringLiteral("untouched"));
            EXPECT_EQ(port, 4242);
        }
    }
}

TEST(Catalogue, HostsComeFromConfigurationAndEnvironmentWins)
{
    ServiceConfig::clearSettingsEntries();
    // A value inherited from the shell would win over the default and fail the first host check.
    qunsetenv("DEDO_GAME_HOST_XXBATAK");
    qunsetenv("DEDO_WEB_HOST");
    QString host;
    int port = 0;
    ASSERT_TRUE(GetFixedGameHost(xxBatak, host, port));
    EXPECT_TRUE(host.endsWith(QLatin1String(".example"))) << host.toStdString(); // placeholder default

    // The key is the environment name without its prefix, in small letters. Each stage adds a
    // stronger source over the one before: default, settings entry, environment.
    ServiceConfig::setSettingsEntry(QStringLiteral("game_host_xxbatak"), QStringLiteral("10.0.0.9"));
    ASSERT_TRUE(GetFixedGameHost(xxBatak, host, port));
    EXPECT_EQ(host, QStringLiteral("10.0.0.9"));

    qputenv("DEDO_GAME_HOST_XXBATAK", "127.0.0.1");
    ASSERT_TRUE(GetFixedGameHost(xxBatak, host, port));
    EXPECT_EQ(host, QStringLiteral("127.0.0.1"));
    // An override replaces the host alone; the port still comes from the catalogue.
    EXPECT_EQ(port, 1863);
    qunsetenv("DEDO_GAME_HOST_XXBATAK");
    ServiceConfig::clearSettingsEntries();

    qputenv("DEDO_ADDRESS_HOST", "127.0.0.2");
    EXPECT_EQ(ServiceConfig::addressHost(), QStringLiteral("127.0.0.2"));
    qunsetenv("DEDO_ADDRESS_HOST");
    // The host is looked up again on each call, so removing the variable takes effect at once.
    EXPECT_NE(ServiceConfig::addressHost(), QStringLiteral("127.0.0.2"));
    EXPECT_NE(ServiceConfig::backupAddressHost(), ServiceConfig::addressHost());
}

TEST(Catalogue, HandshakeAndVersionColumns)
{
    // ZezOzoruze is the exception with 0x6E.
    expectColumn<uint8_t>("key-announcement code",
                          {0xED, 0xED, 0xED, 0xED, 0xED, 0xED, 0xED, 0xED, 0xED, 0xED, 0x6E, 0xED, 0xED, 0xED,
                           0xED, 0xED},
                          [](TOyunNo g) { return GetHandshakeCodes(g).keyAnnouncementCode; });
    // King and CizAnlat are the exceptions with 0x00.
    expectColumn<uint8_t>("connection-kind byte",
                          {0xE3, 0xE3, 0xE3, 0xE3, 0xE3, 0x00, 0xE3, 0xE3, 0xE3, 0x00, 0xE3, 0xE3, 0xE3, 0xE3,
                           0xE3, 0xE3},
                          [](TOyunNo g) { return GetHandshakeCodes(g).connectionKindByte; });
    expectColumn<bool>("SendsAppVersion",
                       {true, true, true, true, true, true, false, true, true, false, false, true, false, true,
                        false, false},
                       SendsAppVersion);
    // Games that do not send their version, such as Vasko, still have one; the pseudo-games return
    // an empty string.
    expectColumn<QString>("GetAppVersionString",
                          {"1.1.9", "1.1.7", "2.0", "2.0", "1.2.1", "1.1.4", "1.0", "1.1.5", "1.1.0", "1.0", "1.0",
                           "1.2.0", "1.0", "2.2", "", ""},
                          GetAppVersionString);
    expectColumn<QString>("GetProtocolVersionString",
                          {"V_1.0", "V_7.5", "V_5.1", "V_3.2", "V_4.4", "V_4.6", "V_2.6", "V_2.5", "V_1.0", "V_1.9",
                           "V_1.3", "V_1.0", "V_1.0", "V_1.0", "", ""},
                          GetProtocolVersionString);
    // Level 2 cannot be derived from SendsAppVersion: Chat, 51 and VirovIzud send a version and
    // yet have level 0.
    expectColumn<uint8_t>("GameProtocolLevel", {0, 2, 2, 2, 2, 2, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0}, GameProtocolLevel);
}

TEST(Catalogue, CommandCodeColumns)
{
    // Chat, Tavla, Dama, 101, 51 and ZezOzoruze use codes two higher than the other games, here
    // and in the next two columns.
    expectColumn<uint8_t>("ServerTimeCode",
                          {0x73, 0x71, 0x73, 0x73, 0x71, 0x71, 0x71, 0x73, 0x73, 0x71, 0x73, 0x71, 0x71, 0x71,
                           0x71, 0x71},
                          ServerTimeCode);
    expectColumn<uint8_t>("Event30Code",
                          {0x76, 0x74, 0x76, 0x76, 0x74, 0x74, 0x74, 0x76, 0x76, 0x74, 0x76, 0x74, 0x74, 0x74,
                           0x74, 0x74},
                          Event30Code);
    expectColumn<uint8_t>("Event31Code",
                          {0x77, 0x75, 0x77, 0x77, 0x75, 0x75, 0x75, 0x77, 0x77, 0x75, 0x77, 0x75, 0x75, 0x75,
                           0x75, 0x75},
                          Event31Code);
    // 0x71 is the server time code of other games. The four games that ignore it have 0x73 for the
    // time, so the two never clash within one game.
    expectColumn<uint8_t>("IgnoredCode",
                          {0x90, 0x90, 0x71, 0x90, 0x90, 0x90, 0x90, 0x71, 0x71, 0x90, 0x71, 0x90, 0x90, 0x90,
                           0x90, 0x90},
                          IgnoredCode);
    // A code has meaning only together with its game: 0x84 is a friend's private message in Okey
    // but a picture complaint in Chat.
    expectColumn<uint8_t>("FriendPrivateCode",
                          {0x81, 0x84, 0x81, 0x81, 0x84, 0x82, 0x84, 0x84, 0x84, 0x82, 0x81, 0x84, 0x84, 0x84,
                           0x84, 0x84},
                          FriendPrivateCode);
    expectColumn<uint8_t>("PictureComplaintCode",
                          {0x84, 0x87, 0x84, 0x84, 0x87, 0x84, 0x87, 0x87, 0x87, 0x84, 0x84, 0x87, 0x87, 0x87,
                           0x84, 0x84},
                          PictureComplaintCode);
    expectColumn<uint8_t>("FilterOffCode",
                          {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF7, 0xF0, 0xF0,
                           0xF0, 0xF0},
                          FilterOffCode);
    expectColumn<uint8_t>("GameToWireByte", {1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 10, 11, 12, 2, 0, 0}, GameToWireByte);
    expectColumn<uint8_t>("RoomListFormat", {2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 1, 2, 2}, RoomListFormat);
    expectColumn<uint8_t>("OwnProfileFormat", {1, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, OwnProfileFormat);
    // Not the wire byte: 101 is 3 here and 8 there, and Tavla and Dama share 4.
    expectColumn<uint8_t>("NickEntryFormat", {1, 2, 4, 4, 5, 6, 7, 3, 3, 8, 9, 10, 11, 2, 0, 0}, NickEntryFormat);
    const auto Rw = TPrivateRefusalFlagKind::Raw;
    const auto Ch = TPrivateRefusalFlagKind::Character;
    expectColumn<TPrivateRefusalFlagKind>("private-refusal flag byte",
                                          {Ch, Rw, Ch, Ch, Ch, Ch, Rw, Rw, Rw, Ch, Ch, Ch, Ch, Rw, Ch, Ch},
                                          PrivateRefusalFlagKind);
    expectColumn<bool>("GuestsMayEnterFirstRoom",
                       {true, true, false, true, false, true, true, true, true, false, true, false, false, true,
                        false, false},
                       GuestsMayEnterFirstRoom);
}

TEST(Catalogue, WireByteOfAGameDiffersFromItsOrdinal)
{
    // 101 is ordinal 7 but travels as 8; 51 and VirovIzud borrow the bytes of 101 and Okey.
    EXPECT_EQ(int(xx101), 7);
    EXPECT_EQ(GameToWireByte(xx101), 8);
    // Reading back loses the borrowers: byte 8 gives 101 even when 51 wrote it.
    EXPECT_EQ(GameFromWireByte(8), xx101);
    EXPECT_EQ(GameFromWireByte(GameToWireByte(xx51)), xx101);
    EXPECT_EQ(GameFromWireByte(GameToWireByte(xxVirovIzud)), xxOkey);
    // Bytes 0 and 13 upwards give xxHicbirOyun. VirovIzud, at position 13 of the table, has no
    // byte of its own.
    const std::vector<std::pair<int, TOyunNo>> inverse{
        {0, xxHicbirOyun}, {1, xxChat},        {2, xxOkey},       {3, xxTavla},       {4, xxDama},
        {5, xxBatak},      {6, xxKing},        {7, xxVasko},      {8, xx101},         {9, xxCizAnlat},
        {10, xxZezOzoruze}, {11, xxPisti},     {12, xxDostKazigi}, {13, xxHicbirOyun}, {14, xxHicbirOyun},
        {200, xxHicbirOyun}, {255, xxHicbirOyun}};
    for (const auto &[b, g] : inverse)
        EXPECT_EQ(GameFromWireByte(uint8_t(b)), g) << b;
    // Every real game but 51 and VirovIzud reads its own byte back.
    for (TOyunNo g : kAllGames) {
        // The comparison relies on both pseudo-games standing last in the enumeration. They are
        // skipped because both write 0, which cannot tell them apart.
        if (g == xx51 || g == xxVirovIzud || g >= xxHicbirOyun)
            continue;
        EXPECT_EQ(GameFromWireByte(GameToWireByte(g)), g) << int(g);
    }
}

TEST(Catalogue, ValuesBeyondTheEnumerationActLikePseudoGames)
{
    // Unlike the pseudo-games, which have enumeration names, an unknown value has none.
    const auto beyond = static_cast<TOyunNo>(40);
    EXPECT_EQ(GameEnumName(beyond), QString());
    EXPECT_EQ(GameToWireByte(beyond), 0);
    EXPECT_EQ(SeatCount(beyond), 4);
    EXPECT_EQ(GetAppVersionString(beyond), QString());
    EXPECT_FALSE(UsesAddressServer(beyond));
    EXPECT_EQ(ProductDisplayName(beyond), QString());
}

TEST(Catalogue, SettingsSectionOverridesHosts)
{
    ServiceConfig::clearSettingsEntries();
    qunsetenv("DEDO_WEB_HOST");
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("ayarxx101.ini")));
    // One key is in capitals and its value has blanks around it; the lookups below must still find
    // it and return it trimmed.
    ASSERT_TRUE(ini.writeStrings(QStringLiteral("Servis"), {{QStringLiteral("web_host"), QStringLiteral("127.0.0.1")},
                                                            {QStringLiteral("ADDRESS_HOST"), QStringLiteral(" 127.0.0.3 ")}}));
    ServiceConfig::loadSettingsSection(ini);
    EXPECT_EQ(ServiceConfig::webHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ServiceConfig::addressHost(), QStringLiteral("127.0.0.3"));
    ServiceConfig::clearSettingsEntries();
    // Clearing the entries drops the loaded value, so later tests do not inherit it.
    EXPECT_NE(ServiceConfig::webHost(), QStringLiteral("127.0.0.1"));
}
