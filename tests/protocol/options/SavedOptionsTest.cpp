/*
 * Checks how table options are saved to and loaded from an INI settings file, and how values
 * outside a game's choices are brought back to permitted ones. The fixture points the documents
 * folder at a temporary one, SaveLastTableOptions writes keys O1 to O8 there, and
 * LoadLastTableOptions reads them into a record that already holds defaults, changing only fields
 * with a usable value. The folder setting outlives a single test, so it is set before and cleared
 * after each fixture test. The clamping and game length conversions are also tested directly,
 * without a file.
 */
#include <gtest/gtest.h>

#include "common/GameCatalogue.h"
#include "common/IniFile.h"
#include "protocol/TableOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tuple>
#include <vector>

namespace {

// Points the documents folder at a fresh temporary folder for one test.
class SavedOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetUserDocumentsFolder(m_dir.path());
    }
    // Runs after a failed test too, so later tests do not keep the path of a temporary folder that
    // is gone.
    void TearDown() override { SetUserDocumentsFolder(QString()); }

    QString settingsFile(TOyunNo game = xx101, TPlatForm platform = xxMac) const
    {
        return m_dir.filePath(SettingsIniFileName(game, platform));
    }

    // Truncating means a second call leaves only the new keys. The file closes when the function
    // returns, so a load that follows sees the complete text.
    void writeFile(const QByteArray &bytes) const
    {
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

const QString kSection = QString::fromLatin1(kOfflineOptionsSection);

} // namespace

TEST_F(SavedOptions, RoundTripThroughTheSettingsFile)
{
    TMasaRec saved = DefaultTableOptions(xx101, false);
    saved.puanli = 0;
    saved.esli = 1;
    saved.bitisleIlgili = 9;
    saved.cezali = 0;
    ASSERT_TRUE(SaveLastTableOptions(saved, kSection, xx101, xxMac));

    // The file is ayarxx101.ini in the documents folder, with the eight keys, user-only.
    QFile f(settingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares the whole file, so key order and line ends count too. O1, O2, O3 and O5 carry the
    // four changed fields; the others show the defaults.
    EXPECT_EQ(f.readAll(), QByteArray("[offlineOyunOzellik]\nO1=0\nO2=1\nO3=9\nO4=2\nO5=0\nO6=0\nO7=1\nO8=0\n"));
    EXPECT_EQ(QFileInfo(settingsFile()).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    TMasaRec loaded = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(loaded, kSection, xx101, xxMac);
    EXPECT_EQ(loaded, saved);
}

TEST_F(SavedOptions, OtherSettingsInTheFileSurvive)
{
    writeFile("[Genel]\nnick=ali\n");
    ASSERT_TRUE(SaveLastTableOptions(DefaultTableOptions(xx101, false), kSection, xx101, xxMac));
    TIniFile ini(settingsFile());
    // Section and key are written in another case than in the file, so the lookup has to ignore
    // case.
    EXPECT_EQ(ini.readString("genel", "NICK", ""), QStringLiteral("ali"));
    EXPECT_EQ(ini.readInteger(kSection, "o3", -1), 3);
}

TEST_F(SavedOptions, AFileWithoutTheSectionLeavesTheOptions)
{
    // The same key name in a foreign section must not be picked up: the default for O1 is 1, so a
    // wrongly read 0 would show.
    writeFile("[Genel]\nO1=0\n");
    TMasaRec o = DefaultTableOptions(xx101, false);
    const TMasaRec before = o;
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o, before);
    // No file at all: the same.
    QFile::remove(settingsFile());
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o, before);
}

TEST_F(SavedOptions, OnlyPresentKeysReplaceFields)
{
    writeFile("[OFFLINEOYUNOZELLIK]\no3=11\nO5=0\nO1=-1\nO2=abc\n");
    TMasaRec o = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o.bitisleIlgili, 11);
    EXPECT_EQ(o.cezali, 0);
    EXPECT_EQ(o.puanli, 1); // -1 means not saved
    EXPECT_EQ(o.esli, 0);   // not a number: the default -1, left alone
}

TEST_F(SavedOptions, HandEditedOutOfRangeValuesComeBackClamped)
{
    // -5 and -2 are clamped to 0, unlike -1, which stands for a value that was not saved.
    writeFile("[offlineOyunOzellik]\nO1=7\nO2=-5\nO3=200\nO4=99\nO5=300\nO6=2\nO7=-2\nO8=1000000\n");
    TMasaRec o = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o.puanli, 1);
    EXPECT_EQ(o.esli, 0);
    EXPECT_EQ(o.bitisleIlgili, 11); // the nearest of 3, 5, 7, 9, 11
    EXPECT_EQ(o.yanbatar, 3);
    EXPECT_EQ(o.cezali, 1);
    EXPECT_EQ(o.gostergeli, 1);
    EXPECT_EQ(o.bloflu, 0);
    EXPECT_EQ(o.ihaleli, 1);

    // The record still holds 11 from the load above, so a result of 3 proves that the new value
    // was applied.
    writeFile("[offlineOyunOzellik]\nO3=4\n");
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o.bitisleIlgili, 3); // 4 lies between 3 and 5: the lower
    writeFile("[offlineOyunOzellik]\nO3=-30\n");
    LoadLastTableOptions(o, kSection, xx101, xxMac);
    EXPECT_EQ(o.bitisleIlgili, 3);
}

TEST(SavedOptionChoices, ClampPerGame)
{
    struct Row {
        TOyunNo game;
        int key;
        int value;
        int clamped;
    };
    // The choices differ per game and can have gaps: for xxCizAnlat 2 goes down to 1 but 3 goes up
    // to 4, the nearer choice. O4 starts at 1 for xxBatak and at 0 for xx101.
    const std::vector<Row> rows{
        {xxOkey, 3, 7, 6},      {xxOkey, 3, 100, 40},   {xxVirovIzud, 3, 0, 5}, {xxTavla, 3, 9, 7},
        {xxDama, 3, 100, 5},    {xxBatak, 3, 13, 11},   {xxKing, 3, 5, 1},     {xxKing, 3, 0, 0},
        {xxCizAnlat, 3, 2, 1},  {xxCizAnlat, 3, 3, 4},  {xxPisti, 3, 120, 101}, {xxDostKazigi, 3, 12, 11},
        {xxChat, 3, 300, 255},  {xxBatak, 4, 0, 1},     {xxBatak, 4, 9, 3},    {xx101, 4, -3, 0},
        {xx101, 1, 1, 1},       {xx101, 8, 2, 1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ClampSavedOption(r.game, r.key, r.value), r.clamped)
            << int(r.game) << " O" << r.key << "=" << r.value;
}

TEST_F(SavedOptions, AnUnwritableFolderReportsFailure)
{
    // The documents folder is a plain file: nothing can be saved.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A path below a plain file cannot be opened whatever rights the user has, so the failure does
    // not depend on permission bits.
    SetUserDocumentsFolder(blocker);
    EXPECT_FALSE(SaveLastTableOptions(DefaultTableOptions(xx101, false), kSection, xx101, xxMac));
}

TEST_F(SavedOptions, SettingsFileOf101IsInTheDocumentsFolder)
{
    EXPECT_EQ(SettingsFilePath(xx101, xxMac), QDir(m_dir.path()).filePath(QStringLiteral("ayarxx101.ini")));
    // The platform alone changes the file name here; game and folder are the same.
    EXPECT_EQ(SettingsFilePath(xx101, xxAndroid), QDir(m_dir.path()).filePath(QStringLiteral("ayarlar.ini")));
}

TEST(GameLength, ShownAndStoredValues)
{
    // Each row is game, shown length and stored value. xxKing stores 12 and 20 as 0 and 1, while
    // lengths such as 11 or 201 are stored unchanged and fit in one byte.
    const std::vector<std::tuple<TOyunNo, int, int>> rows{
        {xxKing, 12, 0}, {xxKing, 20, 1}, {xxCizAnlat, 6, 0}, {xxCizAnlat, 10, 1},
        {xxCizAnlat, 4, 4}, {xx101, 11, 11}, {xxPisti, 201, 201}};
    for (const auto &[game, shown, stored] : rows) {
        EXPECT_EQ(StoredGameLength(game, shown), stored) << int(game) << " " << shown;
        EXPECT_EQ(ShownGameLength(game, uint8_t(stored)), shown) << int(game) << " " << stored;
    }
    // CizAnlat's editor and description agree for every choice.
    for (int shown : {6, 10, 4}) {
        TMasaRec o = DefaultTableOptions(xxCizAnlat, true);
        // The record holds the stored form, so the description has to convert it back: 10 is
        // stored as 1 and must appear as 10.
        o.bitisleIlgili = StoredGameLength(xxCizAnlat, shown);
        EXPECT_EQ(DescribeTableOptions(xxCizAnlat, o, false), QStringLiteral("P.lı  Kaç Tur: ") + QString::number(shown));
    }
}
