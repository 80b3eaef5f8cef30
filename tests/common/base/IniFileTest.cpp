/*
 * Runs TIniFile against files in temporary folders and checks how it parses, saves, restricts and
 * merges settings. A typical test lays down bytes with dosyaYaz or writes through one object, then
 * compares the raw bytes from dosyaOku or opens a second object on the same path, so the answer
 * does not rest on what the first object holds. The round-trip cases use parseBytes and toBytes on
 * objects without a path. The files belong to one test each, but the documents folder is shared
 * state, so the test that sets it must reset it.
 */
#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "tests/common/base/IniDosyalari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(IniFile, MissingFileReadsDefaults)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("none.ini")));
    EXPECT_EQ(ini.readString("a", "b", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.readInteger("a", "b", -1), -1);
    EXPECT_FALSE(ini.sectionExists("a"));
    EXPECT_TRUE(ini.readSections().isEmpty());
    EXPECT_FALSE(QFile::exists(ini.fileName())); // reading writes nothing
}

TEST(IniFile, WritesAreOnDiskAtOnceAndOwnerOnly)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the first write has to create it as well as the
    // file.
    const QString path = dir.filePath(QStringLiteral("sub/ayarxx101.ini"));
    {
        TIniFile ini(path);
        ASSERT_TRUE(ini.writeInteger(QStringLiteral("offlineOyunOzellik"), QStringLiteral("O1"), 1));
        // On disk before the object goes away.
        EXPECT_EQ(dosyaOku(path), QByteArray("[offlineOyunOzellik]\nO1=1\n"));
        // The mask keeps just the group and other bits; comparing with an empty set fails if even
        // one of them is on. The owner's own bits are not looked at.
        EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                    | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        ASSERT_TRUE(ini.writeString(QStringLiteral("Genel"), QStringLiteral("nick"), QStringLiteral("Şükrü")));
    }
    TIniFile again(path);
    EXPECT_EQ(again.readInteger("OFFLINEOYUNOZELLIK", "o1", -1), 1);
    EXPECT_EQ(again.readString("genel", "NICK", ""), QStringLiteral("Şükrü"));
    // No temporary files are left next to it.
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList{QStringLiteral("ayarxx101.ini")});
}

TEST(IniFile, AnOlderWorldReadableFileBecomesOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.ini"));
    dosyaYaz(path, "[s]\nk=v\n");
    // The mode is set explicitly, so the starting point is readable by group and others whatever
    // the umask is. The save below must tighten it and not carry it over.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                    | QFileDevice::ReadGroup);
    TIniFile ini(path);
    ASSERT_TRUE(ini.writeString("s", "k", "w"));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST(IniFile, CaseInsensitiveSectionsAndKeysKeepTheirFirstSpelling)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.ini"));
    TIniFile ini(path);
    ASSERT_TRUE(ini.writeString("Nickler", "Nick1", "ali"));
    ASSERT_TRUE(ini.writeString("NICKLER", "nick1", "veli"));
    ASSERT_TRUE(ini.writeString("nickler", "Nick2", "can"));
    // The second write finds Nick1 under another spelling and replaces ali with veli in place. A
    // case-sensitive lookup would have left a second section and a second key here.
    EXPECT_EQ(dosyaOku(path), QByteArray("[Nickler]\nNick1=veli\nNick2=can\n"));
    EXPECT_EQ(ini.readSections(), QStringList{QStringLiteral("Nickler")});
    EXPECT_EQ(ini.readSection("nICKLER"), (QStringList{QStringLiteral("Nick1"), QStringLiteral("Nick2")}));
    EXPECT_TRUE(ini.valueExists("nickler", "NICK2"));
}

TEST(IniFile, ParsesHandWrittenFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.ini"));
    // One file mixes a byte-order mark, CRLF and LF endings, a comment, stray blanks and malformed
    // lines. A bad line must cost only itself, and the lines after it must still be read.
    dosyaYaz(path,
             "\xEF\xBB\xBF"
             "top=1\r\n"
             "; a comment\r\n"
             "[ A ]\r\n"
             "  key one = value with = sign \r\n"
             "junk line\r\n"
             "=novalue\r\n"
             "[B]\n"
             "x=1\n"
             "x=2\n"
             "num= 42 \n"
             "hex=$1F\n"
             "bad=12abc\n"
             "big=99999999999\n"
             "[unterminated\n"
             "y=3\n");
    TIniFile ini(path);
    // A key above the first header belongs to the section with the empty name.
    EXPECT_EQ(ini.readInteger(QString(), "top", 0), 1);
    // Blanks around the header name, key and value are trimmed, and only the first "=" splits the
    // line, so the later one stays in the value.
    EXPECT_EQ(ini.readString("a", "KEY ONE", ""), QStringLiteral("value with = sign"));
    // When a key is repeated in a section, the last value wins.
    EXPECT_EQ(ini.readString("B", "x", ""), QStringLiteral("2"));
    EXPECT_EQ(ini.readInteger("B", "num", 0), 42);
    // A "$" prefix means hexadecimal: 1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.readInteger("B", "hex", 0), 31);
    // A number must be valid as a whole: 12abc is not cut to 12 but gives the default.
    EXPECT_EQ(ini.readInteger("B", "bad", -1), -1);
    // 99999999999 is above the 32-bit maximum of 2147483647, so the default comes back and not a
    // wrapped value.
    EXPECT_EQ(ini.readInteger("B", "big", -1), -1);
    EXPECT_EQ(ini.readString("B", "y", ""), QStringLiteral("3")); // a broken header line is skipped
    EXPECT_FALSE(ini.valueExists("A", "junk line"));
}

TEST(IniFile, WhatASaveWritesReadsBackToItself)
{
    // save(load(x)) == save(load(save(load(x)))): the first save may drop junk, a second
    // changes nothing. `ilk` is what the first save writes.
    const QByteArray bom = "\xEF\xBB\xBF";
    // Each row has a name for the trace, the input bytes and the expected first save. In the last
    // row the empty header has to be kept after [A]: without it, j=2 would read back as a key of
    // A. An empty section with no keys, as in the row before it, can be dropped.
    const struct {
        const char *ad;
        QByteArray dosya;
        QByteArray ilk;
    } durumlar[] = {
        {"a first key that starts with byte-order marks", bom + bom + bom + "key=1\n[A]\nb=2\n",
         "key=1\n\n[A]\nb=2\n"},
        {"a mark and blanks before the first key", bom + " \xEF\xBB\xBF key=1\n", "key=1\n"},
        {"a mark before a comment", bom + bom + ";key=1\n[A]\nb=2\n", "[A]\nb=2\n"},
        {"a mark before a section", "\n" + bom + "[A]\nb=2\n", "[A]\nb=2\n"},
        {"marks around a key and a value in a section", "[A]\n" + bom + "b" + bom + "=" + bom + "2" + bom + "\n",
         "[A]\nb=2\n"},
        {"a key that is only marks", bom + bom + "=1\n", ""},
        {"an empty section before the first", "[]\n[A]\nk=1\n", "[A]\nk=1\n"},
        {"an empty section after another", "[A]\nk=1\n[]\nj=2\n", "[A]\nk=1\n\n[]\nj=2\n"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TIniFile ini(QString{});
        ini.parseBytes(d.dosya);
        const QByteArray ilk = ini.toBytes();
        EXPECT_EQ(ilk, d.ilk);
        // A fresh object takes the saved bytes, so nothing left from the first parse can make the
        // second save look stable.
        TIniFile tekrar(QString{});
        tekrar.parseBytes(ilk);
        EXPECT_EQ(tekrar.toBytes(), ilk);
    }
    // A written key keeps no mark at its start either.
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("b.ini"));
    TIniFile ini(yol);
    // U+FEFF in UTF-8 is the same three bytes as the byte-order mark. Kept at the start of the
    // file, it would be taken for a mark on the next load and the key would change its name.
    ASSERT_TRUE(ini.writeString(QString(), QString(QChar(0xFEFF)) + QStringLiteral("ilk"), QStringLiteral("1")));
    const QByteArray yazilan = dosyaOku(yol);
    EXPECT_EQ(yazilan, QByteArray("ilk=1\n"));
    // This save loads the file through a new object and rewrites it, so the key without a section
    // must survive a full load and save.
    ASSERT_TRUE(TIniFile(yol).writeString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("2")));
    EXPECT_EQ(TIniFile(yol).readString(QString(), QStringLiteral("ilk"), QString()), QStringLiteral("1"));
}

TEST(IniFile, ValuesCannotInjectLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("i.ini"));
    TIniFile ini(path);
    // Line breaks in a value become blanks. Written raw, the second line would open a section
    // named evil on the next load.
    ASSERT_TRUE(ini.writeString("s", "k", "a\n[evil]\nk=1"));
    // "]" would end the header early and "=" would split the key too soon, so both turn into
    // blanks: the names read back as "s x" and "k 2".
    ASSERT_TRUE(ini.writeString("s]x", "k=2", "v"));
    TIniFile again(path);
    EXPECT_FALSE(again.sectionExists("evil"));
    EXPECT_EQ(again.readString("s", "k", ""), QStringLiteral("a [evil] k=1"));
    EXPECT_EQ(again.readString("s x", "k 2", ""), QStringLiteral("v"));
}

TEST(IniFile, EraseAndDelete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.ini"));
    TIniFile ini(path);
    ASSERT_TRUE(ini.writeStrings("s1", {{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    ASSERT_TRUE(ini.writeString("s2", "x", "y"));
    // Removing the middle key moves c from third to second place, and it must still be found by
    // its name.
    ASSERT_TRUE(ini.deleteKey("S1", "B"));
    EXPECT_EQ(ini.readSection("s1"), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(ini.readString("s1", "c", ""), QStringLiteral("3"));
    ASSERT_TRUE(ini.eraseSection("S1"));
    EXPECT_FALSE(ini.sectionExists("s1"));
    EXPECT_EQ(ini.readString("s2", "x", ""), QStringLiteral("y"));
    EXPECT_EQ(dosyaOku(path), QByteArray("[s2]\nx=y\n"));
    // Deleting what is not there counts as success: true means the key or section is absent
    // afterwards, not that something was removed.
    ASSERT_TRUE(ini.deleteKey("nope", "x"));
    ASSERT_TRUE(ini.eraseSection("nope"));
}

TEST(IniFile, AFailedWriteReportsFalse)
{
    QTemporaryDir dir;
    // The file's folder is a plain file: nothing can be written there.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    dosyaYaz(blocker, "x");
    // A plain file in the folder's place stops even a user whom permission bits do not, so the
    // failure does not depend on who runs the test.
    TIniFile ini(blocker + QStringLiteral("/ayar.ini"));
    EXPECT_FALSE(ini.writeString("s", "k", "v"));
}

TEST(IniFile, ThousandsOfLinesStayQuick)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.ini"));
    QByteArray bytes = "[Nickler]\n";
    for (int i = 0; i < 3000; ++i)
        bytes += "Nick" + QByteArray::number(i) + "=value" + QByteArray::number(i) + "\n";
    dosyaYaz(path, bytes);
    TIniFile ini(path);
    EXPECT_EQ(ini.readSection("nickler").size(), 3000);
    for (int i = 0; i < 3000; i += 7)
        EXPECT_EQ(ini.readString("NICKLER", "nick" + QString::number(i), ""), "value" + QString::number(i));
    // Each call is a save of its own, on keys from Nick0 to Nick1900 in steps of 100.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(ini.writeInteger("Nickler", "Nick" + QString::number(i * 100), i));
    // The last round wrote 19 to Nick1900. Its old text, value1900, is no integer and would give
    // -1.
    EXPECT_EQ(TIniFile(path).readInteger("nickler", "Nick1900", -1), 19);
}

TEST(IniFile, DocumentsFolderIsInjectable)
{
    QTemporaryDir dir;
    SetUserDocumentsFolder(dir.path());
    EXPECT_EQ(UserDocumentsFolder(), dir.path());
    // An empty path brings the default folder back. Without this, later tests would be pointed at
    // a folder that is deleted when this one ends.
    SetUserDocumentsFolder(QString());
    EXPECT_FALSE(UserDocumentsFolder().isEmpty());
}

TEST(IniFile, TwoObjectsOnOneFileKeepEachOthersWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.ini"));
    // Both objects are opened before the file exists, so neither starts with the other's keys.
    // Each save must therefore build on what is on disk at that moment; writing out only its own
    // copy, shell's second save would drop O1.
    TIniFile shell(path);
    TIniFile options(path);
    ASSERT_TRUE(shell.writeString("Genel", "nick", "ali"));
    ASSERT_TRUE(options.writeInteger("offlineOyunOzellik", "O1", 0));
    ASSERT_TRUE(shell.writeString("Genel", "ses", "1"));
    TIniFile check(path);
    EXPECT_EQ(check.readInteger("offlineOyunOzellik", "O1", -1), 0);
    EXPECT_EQ(check.readString("Genel", "nick", ""), QStringLiteral("ali"));
    EXPECT_EQ(check.readString("Genel", "ses", ""), QStringLiteral("1"));
}

TEST(IniFile, AnUnreadableFileIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.ini"));
    dosyaYaz(path, "[s]\nk=v\n");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    // Some users, such as root, can read the file whatever its mode, and then the refusal cannot
    // be provoked.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    TIniFile ini(path);
    EXPECT_FALSE(ini.writeString("s", "x", "1"));
    // Reading must be allowed again first, because dosyaOku returns empty bytes for a file it
    // cannot open.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(dosyaOku(path), QByteArray("[s]\nk=v\n"));
}
