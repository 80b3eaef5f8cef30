/*
 * Pins the catalogue's per-game and per-platform features, from menus and layouts to page
 * addresses, score bands and the way nicks are shown. Yes-or-no features are written as small sets
 * of games, which members and allBut spread into columns in the order of kFeatureGames;
 * expectFeatureColumn then compares them with the catalogue function. Features that depend on a
 * platform, a score or a text have tables of rows with their edge cases. The tests share the
 * Catalogue suite with CatalogueConnectionTest.cpp, so a new test name must differ from those in
 * both.
 */
#include <gtest/gtest.h>

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/ServiceConfig.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Position links a game to its expected value in each column, so this order and the written-out
// columns must change together. The pseudo-games at the end are part of each column.
const std::vector<TOyunNo> kFeatureGames{xxChat, xxOkey, xxTavla, xxDama, xxBatak, xxKing, xxVasko, xx101,
                                     xx51, xxCizAnlat, xxZezOzoruze, xxPisti, xxDostKazigi, xxVirovIzud,
                                     xxHicbirOyun, xxTumOyunlar};
// EnumerationNames pairs this list with its names by index, so the order matters there.
const std::vector<TPlatForm> kAllPlatforms{xxWindows, xxMac, xxLinux, xxIOS, xxAndroid, xxWinPhone, xxHepsi};

// The sizes are compared first, since a column that is too short would otherwise be read past its
// end. That failure ends the helper only, and the remaining columns of the test are still checked.
template <class T>
void expectFeatureColumn(const char *column, const std::vector<T> &expected, T (*fn)(TOyunNo))
{
    ASSERT_EQ(expected.size(), kFeatureGames.size()) << column;
    for (size_t i = 0; i < kFeatureGames.size(); ++i)
        EXPECT_EQ(fn(kFeatureGames[i]), expected[i]) << column << " of game " << int(kFeatureGames[i]);
}

// The games of a small set, as a membership column.
std::vector<bool> members(std::initializer_list<TOyunNo> set)
{
    // The result has one flag per entry of kFeatureGames, whatever the order of the set: {xxOkey,
    // xx101} gives true at positions 1 and 7 and false at the other fourteen.
    std::vector<bool> out;
    for (TOyunNo g : kFeatureGames)
        out.push_back(std::find(set.begin(), set.end(), g) != set.end());
    return out;
}

// The complement runs over the whole list, so the pseudo-games come out true unless the set names
// them. A feature they must not have needs them listed here, as the pattern background does.
std::vector<bool> allBut(std::initializer_list<TOyunNo> set)
{
    std::vector<bool> out = members(set);
    out.flip();
    return out;
}

} // namespace

TEST(Catalogue, FeatureColumns)
{
    //                    Chat Okey Tavla Dama Batak King Vasko 101 51 Ciz Zez Pisti Dost Virov Hic Tum
    expectFeatureColumn<bool>("IsOkeyFamily", members({xxOkey, xx101, xx51, xxVirovIzud}), IsOkeyFamily);
    // xxHicbirOyun and xxTumOyunlar count as table games, so a true answer does not mean that a
    // real game was given.
    expectFeatureColumn<bool>("IsTableGame", allBut({xxChat, xxZezOzoruze}), IsTableGame);
    expectFeatureColumn<bool>("IsTableGameForRoomMenu", allBut({xxChat, xxZezOzoruze}), IsTableGameForRoomMenu);
    expectFeatureColumn<bool>("IsTableGameForTableSurface", allBut({xxChat, xxZezOzoruze}), IsTableGameForTableSurface);
    // Differs from IsTableGame in ZezOzoruze alone, which is neither the chat game nor a table
    // game.
    expectFeatureColumn<bool>("IsNotChatGame", allBut({xxChat}), IsNotChatGame);
    expectFeatureColumn<bool>("IsChatGame", members({xxChat}), IsChatGame);
    expectFeatureColumn<bool>("IsChatGameForIcons", members({xxChat}), IsChatGameForIcons);
    // Tavla, Dama and Pisti seat two; four is the answer for the rest, pseudo-games included.
    expectFeatureColumn<int>("SeatCount", {4, 4, 2, 2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 4, 4}, SeatCount);
    expectFeatureColumn<bool>("UsesColouredMessages", members({xxOkey, xxVasko, xx101, xx51, xxVirovIzud}),
                       UsesColouredMessages);
    expectFeatureColumn<bool>("HasTableOwnerCamera", allBut({xxVasko, xxCizAnlat, xxZezOzoruze}), HasTableOwnerCamera);
    expectFeatureColumn<bool>("UsesPatternTableBackground",
                       allBut({xxChat, xxVasko, xxCizAnlat, xxZezOzoruze, xxHicbirOyun, xxTumOyunlar}),
                       UsesPatternTableBackground);
    // The games of the pattern background less DostKazigi, so the two functions are not
    // interchangeable.
    expectFeatureColumn<bool>("IsClassicTableGame",
                       members({xxOkey, xxTavla, xxDama, xxBatak, xxKing, xx101, xx51, xxPisti, xxVirovIzud}),
                       IsClassicTableGame);
    // The Okey family has 4 rows, Batak 5 and Pisti 3; the others have 2.
    expectFeatureColumn<int>("TableOptionRowCount", {2, 4, 2, 2, 5, 2, 2, 4, 4, 2, 2, 3, 2, 4, 2, 2}, TableOptionRowCount);
    expectFeatureColumn<QString>("RackImageName",
                          {"kucuk_istaka_2", "kucuk_istaka", "kucuk_istaka_2", "kucuk_istaka_2", "kucuk_istaka_2",
                           "kucuk_istaka_2", "kucuk_istaka_2", "kucuk_istaka", "kucuk_istaka", "kucuk_istaka_2",
                           "kucuk_istaka_2", "kucuk_istaka_2", "kucuk_istaka_2", "kucuk_istaka", "kucuk_istaka_2",
                           "kucuk_istaka_2"},
                          RackImageName);
    // A numbering of its own, not to be mixed with the wire byte: 101 is 9 here but 8 on the wire,
    // and 51, which borrows 101's wire byte, has its own 15. The pseudo-games get 0.
    expectFeatureColumn<int>("sign-up app number", {1, 3, 4, 5, 6, 7, 8, 9, 15, 14, 11, 12, 13, 10, 0, 0}, SignUpAppNumber);
}

TEST(Catalogue, SinglePlayerModeAndLayout)
{
    // -1: no single-player (layout untouched); else the layout off Android / on Android.
    struct Row {
        // Android changes the layout from 1 to 0 except for King, which stays at 1, and 51, which
        // is 0 everywhere.
        TOyunNo game;
        int layout;
        int androidLayout;
    };
    const std::vector<Row> rows{
        {xxChat, -1, -1}, {xxOkey, 1, 0},      {xxTavla, -1, -1},     {xxDama, -1, -1},
        {xxBatak, 1, 0},  {xxKing, 1, 1},      {xxVasko, -1, -1},     {xx101, 1, 0},
        {xx51, 0, 0},     {xxCizAnlat, -1, -1}, {xxZezOzoruze, -1, -1}, {xxPisti, 1, 0},
        {xxDostKazigi, 1, 0}, {xxVirovIzud, 1, 0}, {xxHicbirOyun, -1, -1}, {xxTumOyunlar, -1, -1},
    };
    for (const Row &r : rows) {
        for (TPlatForm p : kAllPlatforms) {
            // 77 is no real layout, so it shows whether the function wrote. Chat leaves 77 on each
            // platform; Batak gives 0 on Android and 1 on the others.
            uint8_t layout = 77;
            const bool has = GetSinglePlayerMode(r.game, p, layout);
            // Whether the mode exists depends on the game alone; the platform changes just the
            // layout.
            EXPECT_EQ(has, r.layout >= 0) << int(r.game);
            EXPECT_EQ(HasSinglePlayerMode(r.game, p), has);
            const int expected = r.layout < 0 ? 77 : (p == xxAndroid ? r.androidLayout : r.layout);
            EXPECT_EQ(int(layout), expected) << int(r.game) << " platform " << int(p);
        }
    }
}

TEST(Catalogue, SmallSetTests)
{
    expectFeatureColumn<bool>("IsOkeyOr101", members({xxOkey, xx101}), IsOkeyOr101);
    expectFeatureColumn<bool>("IsOkeyOr101ForPublicChat", members({xxOkey, xx101}), IsOkeyOr101ForPublicChat);
    // Both Kdvli tests cover the same pair, 51 and VirovIzud.
    expectFeatureColumn<bool>("IsKdvliOr51ForServerList", members({xx51, xxVirovIzud}), IsKdvliOr51ForServerList);
    expectFeatureColumn<bool>("IsKdvliOr51ForStartScreen", members({xx51, xxVirovIzud}), IsKdvliOr51ForStartScreen);
    expectFeatureColumn<bool>("IsTavlaOrDama", members({xxTavla, xxDama}), IsTavlaOrDama);
    expectFeatureColumn<bool>("IsCizAnlatOrDostKazigi", members({xxCizAnlat, xxDostKazigi}), IsCizAnlatOrDostKazigi);
    expectFeatureColumn<bool>("IsNotVaskoGame", allBut({xxVasko}), IsNotVaskoGame);
    expectFeatureColumn<bool>("IsNotPistiGame", allBut({xxPisti}), IsNotPistiGame);

    // Both conditions must hold: 101 passes on the Mac, but Android or Pisti by itself is enough
    // to fail.
    EXPECT_TRUE(IsNotPistiNorAndroid(xx101, xxMac));
    EXPECT_FALSE(IsNotPistiNorAndroid(xx101, xxAndroid));
    EXPECT_FALSE(IsNotPistiNorAndroid(xxPisti, xxMac));

    // The two store builds count as release builds, while both test kinds do not.
    const std::vector<std::pair<TExeSurumu, bool>> release{
        {TExeSDegil, false}, {TExeSTest, false}, {TExeSTestBoyutEkranaGore, false},
        {TExeSGercek, true}, {TExeSGercekWinStore, true}, {TExeSGercekMacStore, true}};
    for (const auto &[k, r] : release)
        EXPECT_EQ(IsReleaseBuild(k), r) << int(k);

    // xxHepsi counts as mobile. This matters because PlatformFromCode returns it for unknown
    // codes, which are then treated as mobile too.
    const std::vector<std::pair<TPlatForm, bool>> mobile{{xxWindows, false}, {xxMac, false}, {xxLinux, false},
                                                         {xxIOS, true},      {xxAndroid, true}, {xxWinPhone, true},
                                                         {xxHepsi, true}};
    for (const auto &[p, m] : mobile)
        EXPECT_EQ(IsMobilePlatform(p), m) << int(p);
}

TEST(Catalogue, MembershipOfferAndHowToPlayButton)
{
    // The Windows store build hides the offer even when the platform given is the Mac, so the
    // build kind can decide without the platform.
    EXPECT_TRUE(MembershipOfferHidden(xx101, xxMac, TExeSGercekWinStore));
    EXPECT_FALSE(MembershipOfferHidden(xx101, xxMac, TExeSDegil));
    EXPECT_FALSE(MembershipOfferHidden(xx101, xxIOS, TExeSDegil));
    // For these three games iOS hides the offer and Android does not, although both are mobile and
    // the build kind is the same.
    for (TOyunNo g : {xxTavla, xxDama, xx51}) {
        EXPECT_TRUE(MembershipOfferHidden(g, xxIOS, TExeSGercek)) << int(g);
        EXPECT_FALSE(MembershipOfferHidden(g, xxAndroid, TExeSGercek)) << int(g);
    }

    // This build (desktop, TExeSDegil): only 51 and VirovIzud.
    for (TOyunNo g : kFeatureGames)
        EXPECT_EQ(ShowsHowToPlayButton(g, xxMac, TExeSDegil), g == xx51 || g == xxVirovIzud) << int(g);
    // A desktop release build: the games with a page.
    const std::vector<bool> desktopRelease =
        members({xxBatak, xxKing, xx101, xx51, xxPisti, xxDostKazigi, xxVirovIzud});
    // The index goes through both lists at once because members keeps the order of kFeatureGames.
    // VirovIzud shows the button, yet the WebPages test expects an empty page address for it, so a
    // visible button does not promise a page.
    for (size_t i = 0; i < kFeatureGames.size(); ++i)
        EXPECT_EQ(ShowsHowToPlayButton(kFeatureGames[i], xxWindows, TExeSGercek), bool(desktopRelease[i])) << i;
    // Mobile, whatever the build kind: 51 and VirovIzud.
    for (TOyunNo g : kFeatureGames)
        EXPECT_EQ(ShowsHowToPlayButton(g, xxIOS, TExeSGercek), g == xx51 || g == xxVirovIzud) << int(g);
}

TEST(Catalogue, EnumerationNames)
{
    expectFeatureColumn<QString>("GameEnumName",
                          {"xxChat", "xxOkey", "xxTavla", "xxDama", "xxBatak", "xxKing", "xxVasko", "xx101", "xx51",
                           "xxCizAnlat", "xxZezOzoruze", "xxPisti", "xxDostKazigi", "xxVirovIzud", "xxHicbirOyun",
                           "xxTumOyunlar"},
                          GameEnumName);
    // 16 is the first value after the sixteen names, the place where a lookup without a range
    // check would leave the table.
    EXPECT_EQ(GameEnumName(static_cast<TOyunNo>(16)), QString());
    const std::vector<QString> platforms{"xxWindows", "xxMac", "xxLinux", "xxIOS", "xxAndroid", "xxWinPhone",
                                         "xxHepsi"};
    for (size_t i = 0; i < kAllPlatforms.size(); ++i)
        EXPECT_EQ(PlatformEnumName(kAllPlatforms[i]), platforms[i]);
    EXPECT_EQ(PlatformEnumName(static_cast<TPlatForm>(7)), QString());
    const std::vector<QString> kinds{"osHamle", "osBatakIhaleSec", "osBatakKozSec", "osBatakTahmin", "osKingSecim",
                                     "osPistiBlof"};
    // The names are compared by ordinal, so a new kind has to be added at its own position in this
    // list, and the out-of-range check on 6 moves with it.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(MoveTimeKindName(static_cast<TOynamaSureTur>(k)), kinds[size_t(k)]);
    EXPECT_EQ(MoveTimeKindName(static_cast<TOynamaSureTur>(6)), QString());
    EXPECT_EQ(MoveTimeKindName(static_cast<TOynamaSureTur>(255)), QString());
    // The pseudo-games have an enumeration name but no product name, so callers must be ready for
    // an empty text.
    expectFeatureColumn<QString>("ProductDisplayName",
                          {"Quenta", "Brisel", "Sorvik", "Felune", "Garvel", "Hevra", "Kastol", "Melodan", "Lemvar",
                           "Dorvane", "Savrell", "Jundel", "Munelo", "Tarvin", "", ""},
                          ProductDisplayName);
}

TEST(Catalogue, PlatformFromCode)
{
    // The code is not the ordinal of the platform: 3 is iOS, although xxLinux stands third in
    // kAllPlatforms, and none of the codes tried here gives xxLinux. Zero, negative and unknown
    // codes fall back to xxHepsi instead of failing.
    const std::vector<std::pair<int, TPlatForm>> rows{{1, xxWindows}, {2, xxMac},    {3, xxIOS},  {4, xxAndroid},
                                                      {0, xxHepsi},   {5, xxHepsi},  {6, xxHepsi}, {255, xxHepsi},
                                                      {-1, xxHepsi}};
    for (const auto &[code, p] : rows)
        EXPECT_EQ(PlatformFromCode(code), p) << code;
}

TEST(Catalogue, Selectors)
{
    struct GameRow {
        TOyunNo game;
        const char *selector;
        bool matches;
    };
    // Blanks, tabs and carriage returns around a selector are dropped and case is ignored, but the
    // rest must match whole: xx1010 is not xx101, and a blank inside the name spoils it.
    // xxTumOyunlar matches any game tried, even xxHicbirOyun, whereas xxHicbirOyun as a selector
    // does not match even itself.
    const std::vector<GameRow> games{
        {xx101, "  XX101  ", true},
        {xx101, "\txx101\r", true},
        {xx101, "xx101", true},
        {xx101, "xx51", false},
        {xx101, "xx1010", false},
        {xx101, "", false},
        {xxHicbirOyun, "xxHicbirOyun", false},
        {xx101, "xxHicbirOyun", false},
        {xxVasko, "xxVasko", true},
        {xxVasko, "xxtumoyunlar", true},
        {xx101, " XXTUMOYUNLAR ", true},
        {xxHicbirOyun, "xxTumOyunlar", true},
        {xxOkey, "xx Okey", false},
    };
    // The selector is printed between quotes so that blanks around it can be seen in a failure.
    for (const GameRow &r : games)
        EXPECT_EQ(GameSelectorMatches(r.game, QString::fromLatin1(r.selector)), r.matches)
            << int(r.game) << " '" << r.selector << "'";

    struct PlatformRow {
        TPlatForm platform;
        const char *selector;
        bool matches;
    };
    // xxHepsi is a wildcard only as the selector. As the platform it does not match xxMac, so the
    // two arguments cannot be swapped.
    const std::vector<PlatformRow> platforms{
        {xxMac, "xxhepsi", true}, {xxMac, "xxIOS", false}, {xxMac, " XXMAC ", true},
        {xxIOS, "xxIOS", true},   {xxHepsi, "xxMac", false}, {xxWindows, "xxwindows", true},
    };
    for (const PlatformRow &r : platforms)
        EXPECT_EQ(PlatformSelectorMatches(r.platform, QString::fromLatin1(r.selector)), r.matches)
            << int(r.platform) << " '" << r.selector << "'";
}

TEST(Catalogue, SettingsFileNames)
{
    // On the three desktop platforms the name is built from the enumeration name with its capitals
    // kept, which gives each game its own file. Renaming an enumerator's text would therefore make
    // existing settings files go unread.
    EXPECT_EQ(SettingsIniFileName(xx101, xxMac), QStringLiteral("ayarxx101.ini"));
    EXPECT_EQ(SettingsIniFileName(xx101, xxWindows), QStringLiteral("ayarxx101.ini"));
    EXPECT_EQ(SettingsIniFileName(xx101, xxLinux), QStringLiteral("ayarxx101.ini"));
    EXPECT_EQ(SettingsIniFileName(xxOkey, xxMac), QStringLiteral("ayarxxOkey.ini"));
    // The mobile platforms use one fixed name without the game in it.
    for (TPlatForm p : {xxIOS, xxAndroid, xxWinPhone, xxHepsi})
        EXPECT_EQ(SettingsIniFileName(xx101, p), QStringLiteral("ayarlar.ini")) << int(p);
    // A platform code the catalogue does not know counts as mobile.
    EXPECT_EQ(SettingsIniFileName(xx101, PlatformFromCode(5)), QStringLiteral("ayarlar.ini"));
}

TEST(Catalogue, WebPages)
{
    qputenv("DEDO_WEB_HOST", "127.0.0.1:8080");
    // The host override may carry a port, which goes into the address unchanged. The mobil
    // parameter follows the platform and app is the game's sign-up number, 9 for 101.
    EXPECT_EQ(GetSignUpPageUrl(xx101, xxMac),
              QStringLiteral("http://127.0.0.1:8080/kelvozfaceconnect/faceconnect.php?mobil=0&app=9"));
    EXPECT_EQ(GetSignUpPageUrl(xx51, xxAndroid),
              QStringLiteral("http://127.0.0.1:8080/kelvozfaceconnect/faceconnect.php?mobil=1&app=15"));
    // A pseudo-game still gets a complete address, with app=0, and not an empty one.
    EXPECT_EQ(GetSignUpPageUrl(xxHicbirOyun, xxMac),
              QStringLiteral("http://127.0.0.1:8080/kelvozfaceconnect/faceconnect.php?mobil=0&app=0"));

    struct Row {
        TOyunNo game;
        const char *path; // desktop page; nullptr: none
    };
    const std::vector<Row> rows{
        {xxBatak, "nasiloynanir/batak/BatakOyunu.htm"},
        {xxKing, "kingyardim.htm"},
        {xx101, "nasiloynanir/101okey/yuzbir_okey_oyunu.htm"},
        {xx51, "nasiloynanir/51okey/ellibir_okey_oyunu.htm"},
        {xxPisti, "nasiloynanir/pisti/PistiOyunu.htm"},
        {xxDostKazigi, "nasiloynanir/dostkazigi/dostkazigioyunu.htm"},
        {xxVirovIzud, nullptr},
        {xxOkey, nullptr},
        {xxChat, nullptr},
        {xxTumOyunlar, nullptr},
    };
    for (const Row &r : rows) {
        // Starts as true so that the check for false proves the function sets it, even when there
        // is no page.
        bool inApp = true;
        const QString url = HowToPlayPageUrl(r.game, xxMac, inApp);
        EXPECT_FALSE(inApp);
        // These pages use https while the sign-up page uses http, with the same configured host. A
        // game without a page gives an empty string.
        EXPECT_EQ(url, r.path ? QStringLiteral("https://127.0.0.1:8080/") + QString::fromLatin1(r.path) : QString())
            << int(r.game);
        const QString mobileUrl = HowToPlayPageUrl(r.game, xxIOS, inApp);
        // On mobile, 51 alone has a page among these rows: the same address as on the desktop, but
        // flagged to open inside the application.
        if (r.game == xx51) {
            EXPECT_TRUE(inApp);
            EXPECT_EQ(mobileUrl, url);
        } else {
            EXPECT_FALSE(inApp);
            EXPECT_TRUE(mobileUrl.isEmpty()) << int(r.game);
        }
    }
    // Left set, the variable would override the web host in tests that run later in the same
    // process.
    qunsetenv("DEDO_WEB_HOST");
}

TEST(Catalogue, ScoreBandsAtTheirEdges)
{
    struct Row {
        TOyunNo game;
        int32_t score;
        int band;
    };
    // Each band includes its upper edge: for Okey 1500 is still band 2 and 1501 is band 3. Scores
    // below zero, down to INT32_MIN, stay in band 2, and band 9 has no upper end. From band 5
    // upwards the edges depend on the game: 50000 is band 5 in Okey, but in 51 that band ends at
    // 20000. Chat and xxHicbirOyun follow the edges of 51 in the rows given here.
    const std::vector<Row> rows{
        {xxOkey, INT32_MIN, 2}, {xxOkey, -5, 2},        {xxOkey, 0, 2},         {xxOkey, 1500, 2},
        {xxOkey, 1501, 3},      {xxOkey, 4500, 3},      {xxOkey, 4501, 4},      {xxOkey, 7000, 4},
        {xxOkey, 7001, 5},      {xxOkey, 50000, 5},     {xxOkey, 50001, 6},     {xxOkey, 150000, 6},
        {xxOkey, 150001, 7},    {xxOkey, 500000, 7},    {xxOkey, 500001, 8},    {xxOkey, 1000000, 8},
        {xxOkey, 1000001, 9},   {xxOkey, INT32_MAX, 9}, {xx101, 1000001, 9},    {xx101, 50000, 5},
        {xxTavla, 300000, 6},   {xxTavla, 300001, 7},   {xxTavla, 800001, 8},   {xxTavla, 1500001, 9},
        {xxZezOzoruze, 1500000, 8}, {xxDama, 350001, 8}, {xxDama, 750000, 8},   {xxDama, 750001, 9},
        {xxBatak, 120000, 6},   {xxBatak, 120001, 7},   {xxBatak, 200001, 8},   {xxBatak, 300001, 9},
        {xxKing, 100001, 7},    {xxKing, 150001, 8},    {xxKing, 200000, 8},    {xxKing, 200001, 9},
        {xx51, 20000, 5},       {xx51, 20001, 6},       {xx51, 60001, 7},       {xx51, 100001, 8},
        {xx51, 150000, 8},      {xx51, 150001, 9},      {xxChat, 20001, 6},     {xxHicbirOyun, 150001, 9},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ScoreRankBand(r.game, r.score), r.band) << int(r.game) << " " << r.score;
}

TEST(Catalogue, ScoreRangeTextsAndImages)
{
    // Bands run from 2 to 9, so 1 and 10 are the nearest numbers outside and give an empty text.
    EXPECT_EQ(ScoreRankRangeText(xx101, 1), QString());
    EXPECT_EQ(ScoreRankRangeText(xx101, 10), QString());
    EXPECT_EQ(ScoreRankRangeText(xx101, 2), QStringLiteral("0 - 1500"));
    EXPECT_EQ(ScoreRankRangeText(xxKing, 3), QStringLiteral("1501 - 4500"));
    EXPECT_EQ(ScoreRankRangeText(xxDama, 4), QStringLiteral("4501 - 7000"));
    // Each list holds bands 5 to 9, where the games part. The texts are compared letter by letter,
    // uneven forms included: 7001 has no dot, and the top band reads "1 milyon +" in one game and
    // "750.000+" in another.
    const std::vector<std::pair<TOyunNo, std::vector<QString>>> texts{
        {xx101, {"7001 - 50.000", "50.001 - 150.000", "150.001 - 500.000", "500.001 - 1 milyon", "1 milyon +"}},
        {xxTavla, {"7001 - 50.000", "50.001 - 300.000", "300.001 - 800.000", "800.001 - 1.5 milyon", "1.5 milyon +"}},
        {xxDama, {"7001 - 50.000", "50.001 - 150.000", "150.001 - 350.000", "350.001 - 750.000", "750.000+"}},
        {xxBatak, {"7001 - 50.000", "50.001 - 120.000", "120.001 - 200.000", "200.001 - 300.000", "300.000+"}},
        {xxKing, {"7001 - 50.000", "50.001 - 100.000", "100.001 - 150.000", "150.001 - 200.000", "200.000+"}},
        {xxPisti, {"7001 - 20.000", "20.001 - 60.000", "60.001 - 100.000", "100.001 - 150.000", "150.000+"}},
    };
    for (const auto &[game, bands] : texts)
        for (int b = 5; b <= 9; ++b)
            EXPECT_EQ(ScoreRankRangeText(game, b), bands[size_t(b - 5)]) << int(game) << " band " << b;

    // One score for each of the eight bands; apart from the first they are the lowest of their
    // band, so a shifted edge would bring up the neighbouring image.
    const std::vector<std::pair<int32_t, const char *>> images{
        {-3, "puan_mavi"},          {1501, "puan_yesil"},   {4501, "puan_K_turuncu"}, {7001, "puan_turuncu"},
        {50001, "puan_K_mor"},      {150001, "puan_mor"},   {500001, "puan_K_kirmizi"}, {1000001, "puan_kirmizi"}};
    for (const auto &[score, name] : images)
        EXPECT_EQ(ScoreRankImageName(xx101, score), QString::fromLatin1(name)) << score;
}

TEST(Catalogue, GuestNicks)
{
    // A guest nick is a capital M followed at once by at least three digits, and anything may come
    // after them. M12a fails with two digits, and MA123 because a letter comes first.
    const std::vector<std::pair<QString, bool>> rows{
        {"M12", false},    {"M123", true},  {"M123abc", true}, {"m123", false},
        {"M12a", false},   {"", false},     {"M", false},      {"MA123", false},
        {"M١٢٣٤", false}, // Arabic-Indic digits are not digits here
    };
    for (const auto &[nick, guest] : rows)
        EXPECT_EQ(IsGuestNick(nick), guest) << nick.toStdString();
}

// The server upper-cases nicks A to Z only, and every nick shown in small letters is lowered back
// A to Z only: "ALI" reads "ali" again, never "alı"; Turkish letters stay as their owner typed them.
// The columns: the whole nick lowered, then the three cuts the screens use (a balloon's 4 and a
// badge's 7 characters, all lowered; the room bar's 15 with the first character kept).
TEST(Catalogue, NicksAreLoweredAToZOnly)
{
    struct Satir
    {
        // The numbers in the names are the cut lengths in characters, without the two dots that a
        // cut adds.
        const char *nick, *kucuk, *balon4, *rozet7, *bar15;
    };
    // İ and Ş are outside A to Z and stay capital even in the middle of a word, so "İSMAİL"
    // becomes "İsmaİl". The 17 letters of the last long nick are there to pass the 15 limit as
    // well.
    const Satir satirlar[] = {
        {"ALI", "ali", "ali", "ali", "Ali"},
        {"ELIF44", "elif44", "elif..", "elif44", "Elif44"},
        {"SELIN", "selin", "seli..", "selin", "Selin"},
        {"IIKLMNOP", "iiklmnop", "iikl..", "iiklmno..", "Iiklmnop"},
        {"İSMAİL", "İsmaİl", "İsma..", "İsmaİl", "İsmaİl"},
        {"ŞENOL", "Şenol", "Şeno..", "Şenol", "Şenol"},
        {"ışıK", "ışık", "ışık", "ışık", "ışık"},
        {"DENEME", "deneme", "dene..", "deneme", "Deneme"},
        {"BILGISAYARIMIZIN1", "bilgisayarimizin1", "bilg..", "bilgisa..", "Bilgisayarimizi.."},
        {"", "", "", "", ""},
    };
    for (const Satir &s : satirlar) {
        // Decoding first makes the limits count characters and not UTF-8 bytes: the four of
        // "ŞENOL" are "Şeno", although Ş takes two bytes.
        const QString nick = QString::fromUtf8(s.nick);
        EXPECT_EQ(AsciiLowerCase(nick), QString::fromUtf8(s.kucuk)) << s.nick;
        // With true the first character is lowered like the rest; with false it is kept as typed,
        // which is what the 15-character form needs.
        EXPECT_EQ(ShortenLowerWithDots(nick, true, 4), QString::fromUtf8(s.balon4)) << s.nick;
        EXPECT_EQ(ShortenLowerWithDots(nick, true, 7), QString::fromUtf8(s.rozet7)) << s.nick;
        EXPECT_EQ(ShortenLowerWithDots(nick, false, 15), QString::fromUtf8(s.bar15)) << s.nick;
        // Without the lower-first flag only the first character differs from the flagged form.
        const QString hepsi = ShortenLowerWithDots(nick, true, 255);
        // 255 is longer than any nick in the table, so nothing is cut and the effect of the flag
        // can be seen alone.
        const QString ilkiKalir = ShortenLowerWithDots(nick, false, 255);
        EXPECT_EQ(hepsi, AsciiLowerCase(nick)) << s.nick;
        // Holds for the empty nick too, since left and mid then both return empty strings.
        EXPECT_EQ(ilkiKalir, nick.left(1) + hepsi.mid(1)) << s.nick;
    }
}

TEST(Catalogue, NickTextsAndBits)
{
    // The byte values are joined in decimal without a separator: A is 65 and b is 98. The result
    // cannot be split back with certainty.
    EXPECT_EQ(NickToDigitString(QStringLiteral("Ab")), QStringLiteral("6598"));
    EXPECT_EQ(NickToDigitString(QString()), QString());
    EXPECT_EQ(NickToDigitString(QStringLiteral("ğ")), QStringLiteral("240")); // code page byte 0xF0
    // Only the first (length modulo 256) characters count.
    EXPECT_EQ(NickToDigitString(QString(256, QLatin1Char('A'))), QString());
    // 257 modulo 256 is 1, so a single A is converted, while the 256 letters above leave none.
    EXPECT_EQ(NickToDigitString(QString(257, QLatin1Char('A'))), QStringLiteral("65"));

    // The limit counts the kept characters and the dots come on top, so a limit of 3 gives a text
    // of five.
    EXPECT_EQ(ShortenLowerWithDots(QStringLiteral("Ahmet"), false, 3), QStringLiteral("Ahm.."));
    EXPECT_EQ(ShortenLowerWithDots(QStringLiteral("Ahmet"), true, 3), QStringLiteral("ahm.."));
    // A nick exactly as long as the limit is not cut; dots appear from one character more.
    EXPECT_EQ(ShortenLowerWithDots(QStringLiteral("Ahmet"), false, 5), QStringLiteral("Ahmet"));
    EXPECT_EQ(ShortenLowerWithDots(QStringLiteral("Ahmet"), true, 9), QStringLiteral("ahmet"));
    // With limit 0 nothing of the nick is left but the dots still come, whereas an empty nick
    // stays empty.
    EXPECT_EQ(ShortenLowerWithDots(QStringLiteral("Ab"), false, 0), QStringLiteral(".."));

    // Bits are numbered from 1, so bit n has the mask 1 shifted left by n - 1: 3 gives 4 and 8
    // gives 0x80. Number 0 gives the same mask as 1, not an empty one.
    EXPECT_EQ(BitMaskOf(0), 1);
    EXPECT_EQ(BitMaskOf(1), 1);
    EXPECT_EQ(BitMaskOf(3), 4);
    EXPECT_EQ(BitMaskOf(8), 0x80);
    // 0x3F has bits 1 to 6 set, so 6 is the last true one and 7 the first false.
    EXPECT_TRUE(IsBitSet(0x3F, 6));
    EXPECT_FALSE(IsBitSet(0x3F, 7));
    // Bit 9 lies outside a byte and reads as not set, even when the eight bits are all on.
    EXPECT_FALSE(IsBitSet(0xFF, 9));
}
