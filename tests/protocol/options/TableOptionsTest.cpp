/*
 * Checks how a table's options pass between their forms: the TMasaRec record, the open-table
 * packet, the packed bits of a nick entry, the description text and the editor items. Records come
 * from DefaultTableOptions or from distinctOptions, and what they turn into is compared with
 * literal bytes, texts or tables that have a row per game, because games differ in the fields they
 * use. The option number in an editor item's PaketNo is the one ApplyTableOptionChange takes, so
 * those expectations must stay in step. The last tests cover move times and the decision on a
 * time-out, which depends on two counters that the caller keeps between calls and resets itself.
 */
#include <gtest/gtest.h>

#include "common/GameCatalogue.h"
#include "common/IniFile.h"
#include "protocol/TableOptions.h"
#include "common/UiTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// The two selectors at the end, xxHicbirOyun and xxTumOyunlar, go through the same loops as the
// real games, so the packet builder and reader must handle them too.
const std::vector<TOyunNo> kAllGames{xxChat, xxOkey, xxTavla, xxDama, xxBatak, xxKing, xxVasko, xx101,
                                     xx51, xxCizAnlat, xxZezOzoruze, xxPisti, xxDostKazigi, xxVirovIzud,
                                     xxHicbirOyun, xxTumOyunlar};

QByteArray bytesOf(const TStreamPtr &s) { return s->toByteArray(); }

// fromBytes takes the bytes in the field order listed in the Defaults test. The leading 0 is
// oyunbasladi, which the open-table layouts do not carry; the 13 fields after it get 21 to 33.
TMasaRec distinctOptions()
{
    // Every field a different value, so a field read into the wrong place shows.
    return TMasaRec::fromBytes({0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33});
}

} // namespace

TEST(TableOptions, OpenTablePacketOf101WithDefaultsByteForByte)
{
    // 0x01, puanli, esli, cezali, bitisleIlgili, sessizIzleyici, izleyiciyeAcik, ozelmasa,
    // puansinir, konusmayok.
    const QByteArray expected("\x01\x01\x01\x01\x03\x00\x01\x00\x00\x00", 10);
    // The length 10 given with the literal matters: the bytes contain zeros, and a QByteArray
    // built from the bare literal would stop at the first one. Here the 3 is the default
    // bitisleIlgili and the later 1 is izleyiciyeAcik.
    EXPECT_EQ(bytesOf(BuildOpenTablePacket(xx101, DefaultTableOptions(xx101, true))), expected);

    TMasaRec o = DefaultTableOptions(xx101, true);
    // Each field on 101's wire now gets a value other than its default, so a builder that sent
    // defaults instead of the record would fail here.
    o.puanli = 0;
    o.esli = 0;
    o.cezali = 0;
    o.bitisleIlgili = 11;
    o.sessizIzleyici = 1;
    o.izleyiciyeAcik = 0;
    o.ozelmasa = 1;
    o.puansinir = 3;
    o.konusmayok = 1;
    o.gostergeli = 1; // not 101's: never on the wire
    EXPECT_EQ(bytesOf(BuildOpenTablePacket(xx101, o)), QByteArray("\x01\x00\x00\x00\x0b\x01\x00\x01\x03\x01", 10));
}

// Fixes the order of bytes on the wire for each game. Since each field holds its own number, a
// failing row shows at once which field moved: in Okey's row 29 before 27 means gostergeli goes
// before bitisleIlgili.
TEST(TableOptions, OpenTablePacketLayoutsOfEveryGame)
{
    const TMasaRec o = distinctOptions();
    // Field values: izleyiciyeAcik 21, sessizIzleyici 22, ozelmasa 23, puanli 24, puansinir 25,
    // konusmayok 26, bitisleIlgili 27, esli 28, gostergeli 29, cezali 30, yanbatar 31, ihaleli 32,
    // bloflu 33.
    const std::vector<std::pair<TOyunNo, std::vector<int>>> layouts{
        {xxChat, {1, 24, 22, 21, 23, 25, 26}},
        {xxOkey, {1, 24, 28, 29, 27, 22, 21, 23, 25, 26}},
        {xxTavla, {1, 24, 27, 22, 21, 23, 25, 26}},
        {xxDama, {1, 24, 27, 22, 21, 23, 25, 26}},
        {xxBatak, {1, 24, 28, 27, 31, 22, 21, 23, 25, 26, 32}},
        {xxKing, {1, 24, 22, 21, 23, 27, 25, 26}},
        {xxVasko, {1, 24, 28, 22, 21, 23, 25, 26}},
        {xx101, {1, 24, 28, 30, 27, 22, 21, 23, 25, 26}},
        {xx51, {1, 24, 28, 30, 27, 22, 21, 23, 25, 26}},
        {xxCizAnlat, {1, 24, 22, 21, 23, 27, 25, 26}},
        {xxZezOzoruze, {1, 24, 22, 21, 23, 25, 26}},
        {xxPisti, {1, 24, 27, 22, 21, 23, 25, 26, 33}},
        {xxDostKazigi, {1, 24, 27, 22, 21, 23, 25, 26}},
        {xxVirovIzud, {1, 24, 28, 29, 27, 22, 21, 23, 25, 26}},
        {xxHicbirOyun, {1, 24, 22, 21, 23, 25, 26}},
        {xxTumOyunlar, {1, 24, 22, 21, 23, 25, 26}},
    };
    // Builds the expected packet from the numbers of the row, including the leading 1, and prints
    // the game number on failure, since all rows share one assertion.
    for (const auto &[game, layout] : layouts) {
        QByteArray expected;
        for (int b : layout)
            expected.append(char(b));
        EXPECT_EQ(bytesOf(BuildOpenTablePacket(game, o)), expected) << int(game);
    }
}

// The records cannot be compared directly, because a game sends only some of the fields and the
// others never reach the reader. Instead the record that was read is packed again, and the two
// packets must be equal.
TEST(TableOptions, ReadTableOptionsRoundTripsEveryGame)
{
    for (TOyunNo game : kAllGames) {
        const TMasaRec sent = distinctOptions();
        TStreamPtr packet = BuildOpenTablePacket(game, sent);
        // Byte 0 is the packet's own number, and ReadTableOptions expects the stream to stand on
        // the first option byte. Without this seek each field would take the value of its
        // neighbour.
        packet->seek(1);
        TMasaRec got;
        got.oyunbasladi = 99; // the reader leaves fields it does not carry alone
        ReadTableOptions(game, got, *packet);
        // The reader must use up exactly what the builder wrote; a leftover byte would mean that
        // the two disagree on the game's layout.
        EXPECT_EQ(packet->remaining(), 0u) << int(game);
        EXPECT_EQ(got.oyunbasladi, 99);
        // Every field on this game's wire came back.
        TMasaRec blank;
        // A field that the reader dropped or swapped would carry another value than in the sent
        // record, whose fields all differ, so the second packet would not match the first.
        TStreamPtr again = BuildOpenTablePacket(game, got);
        EXPECT_EQ(again->toByteArray(), packet->toByteArray()) << int(game);
        EXPECT_NE(got.toBytes(), blank.toBytes());
    }
}

// Cuts the option bytes at each length from nothing up to one short of complete. For xxChat, with
// six option bytes, that is 0 to 5 bytes, and each cut must throw rather than leave a half-read
// record unnoticed.
TEST(TableOptions, TruncatedOptionPacketsRaiseTheStreamError)
{
    for (TOyunNo game : kAllGames) {
        // The packet number is taken off with mid(1), so that the cut streams start where
        // ReadTableOptions starts reading.
        const QByteArray full = BuildOpenTablePacket(game, distinctOptions())->toByteArray().mid(1);
        for (qsizetype n = 0; n < full.size(); ++n) {
            TMemoryStream s(full.left(n));
            TMasaRec o;
            EXPECT_THROW(ReadTableOptions(game, o, s), EStreamError) << int(game) << " cut at " << n;
        }
    }
}

// A nick entry holds the yes/no options as bits of one byte and the rest as bytes that follow. The
// format number decides which bit feeds which field and how many bytes are read, so each format is
// checked with its own row.
TEST(TableOptions, PackedBitsOfNickEntries)
{
    // 0x3F for 101 (format 3): bits 1..6 set; then four bytes.
    TMemoryStream s(QByteArray("\x0b\x01\x02\x01\xEE", 5));
    TMasaRec o;
    // The bits come in as an argument and only the further bytes come from the stream: 0x0b goes
    // to bitisleIlgili, then 1 to oyunbasladi, 2 to puansinir and 1 to konusmayok.
    TableOptionsFromBits(0x3F, NickEntryFormat(xx101), o, s);
    EXPECT_EQ(o.izleyiciyeAcik, 1);
    EXPECT_EQ(o.sessizIzleyici, 1);
    EXPECT_EQ(o.puanli, 1);
    EXPECT_EQ(o.esli, 1);
    EXPECT_EQ(o.cezali, 1);
    EXPECT_EQ(o.ozelmasa, 1);
    // All six low bits were set, yet gostergeli stays 0, because 101's format has cezali and no
    // gostergeli.
    EXPECT_EQ(o.gostergeli, 0);
    EXPECT_EQ(o.bitisleIlgili, 11);
    EXPECT_EQ(o.oyunbasladi, 1);
    EXPECT_EQ(o.puansinir, 2);
    EXPECT_EQ(o.konusmayok, 1);
    // The 0xEE after the four bytes must still be there: reading one byte too many would shift
    // whatever follows the options in the stream.
    EXPECT_EQ(s.remaining(), 1u);

    struct Row {
        uint8_t format;
        uint8_t bits;
        // Number of bytes the format takes from the stream, used both to check the position and to
        // make the input that is one byte short.
        size_t bytesRead;
        TMasaRec expected;
    };
    // Fields that a row does not name keep the values of a new TMasaRec. As whole records are
    // compared, a format that writes a field it should leave alone fails as well.
    auto rec = [](std::initializer_list<std::pair<uint8_t TMasaRec::*, uint8_t>> fields) {
        TMasaRec r;
        for (const auto &[f, v] : fields)
            r.*f = v;
        return r;
    };
    // Bytes fed: 7, 8, 9, 10, 11, 12 (as many as the format reads).
    const std::vector<Row> rows{
        {2, 0x1B, 4, rec({{&TMasaRec::izleyiciyeAcik, 1}, {&TMasaRec::sessizIzleyici, 1}, {&TMasaRec::esli, 1},
                          {&TMasaRec::gostergeli, 1}, {&TMasaRec::bitisleIlgili, 7}, {&TMasaRec::oyunbasladi, 8},
                          {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}})},
        {4, 0x24, 4, rec({{&TMasaRec::puanli, 1}, {&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7},
                          {&TMasaRec::oyunbasladi, 8}, {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}})},
        {9, 0x3F, 4, rec({{&TMasaRec::izleyiciyeAcik, 1}, {&TMasaRec::sessizIzleyici, 1}, {&TMasaRec::puanli, 1},
                          {&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7}, {&TMasaRec::oyunbasladi, 8},
                          {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}})},
        {5, 0x18, 6, rec({{&TMasaRec::esli, 1}, {&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7},
                          {&TMasaRec::yanbatar, 8}, {&TMasaRec::oyunbasladi, 9}, {&TMasaRec::puansinir, 10},
                          {&TMasaRec::konusmayok, 11}, {&TMasaRec::ihaleli, 12}})},
        {6, 0x18, 3, rec({{&TMasaRec::bitisleIlgili, 1}, {&TMasaRec::ozelmasa, 1}, {&TMasaRec::oyunbasladi, 7},
                          {&TMasaRec::puansinir, 8}, {&TMasaRec::konusmayok, 9}})},
        {7, 0x28, 3, rec({{&TMasaRec::esli, 1}, {&TMasaRec::ozelmasa, 1}, {&TMasaRec::oyunbasladi, 7},
                          {&TMasaRec::puansinir, 8}, {&TMasaRec::konusmayok, 9}})},
        {8, 0x08, 4, rec({{&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7}, {&TMasaRec::oyunbasladi, 8},
                          {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}})},
        {10, 0x08, 5, rec({{&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7}, {&TMasaRec::oyunbasladi, 8},
                           {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}, {&TMasaRec::bloflu, 11}})},
        {11, 0x10, 4, rec({{&TMasaRec::ozelmasa, 1}, {&TMasaRec::bitisleIlgili, 7}, {&TMasaRec::oyunbasladi, 8},
                           {&TMasaRec::puansinir, 9}, {&TMasaRec::konusmayok, 10}})},
        {1, 0xFF, 0, TMasaRec()},
        {0, 0xFF, 0, TMasaRec()},
        {12, 0xFF, 0, TMasaRec()},
    };
    // The same bit can mean different things: 0x08 sets ozelmasa in format 8, but esli in format
    // 7. Formats 0, 1 and 12 get all bits set and must still leave the record as it was and read
    // nothing.
    for (const Row &r : rows) {
        // Seven bytes are fed while the longest format takes six, so reading too much shows up as
        // a wrong position instead of an exception.
        TMemoryStream in(QByteArray("\x07\x08\x09\x0a\x0b\x0c\x0d", 7));
        TMasaRec got;
        TableOptionsFromBits(r.bits, r.format, got, in);
        EXPECT_EQ(in.position(), r.bytesRead) << int(r.format);
        EXPECT_EQ(got, r.expected) << int(r.format);
        // One byte short raises the stream error.
        if (r.bytesRead > 0) {
            // For format 5, which takes six bytes, this stream holds five. Formats that read
            // nothing are skipped, as they have no shorter input.
            TMemoryStream cut(QByteArray("\x07\x08\x09\x0a\x0b\x0c\x0d", qsizetype(r.bytesRead - 1)));
            TMasaRec o2;
            EXPECT_THROW(TableOptionsFromBits(r.bits, r.format, o2, cut), EStreamError) << int(r.format);
        }
    }
}

// The description strings together only the parts that apply to the game and are switched on. The
// exact text is compared, with its commas and the double space that King and CizAnlat have before
// their count.
TEST(TableOptions, Descriptions)
{
    TMasaRec o = DefaultTableOptions(xx101, true);
    o.puanli = 0;
    o.esli = 0;
    o.cezali = 0;
    o.bitisleIlgili = 3;
    o.puansinir = 2;
    EXPECT_EQ(DescribeTableOptions(xx101, o, true), QStringLiteral("P.sız, B:3, 3000+"));
    // The same record without the last argument set loses only the limit at the end. In the next
    // check the argument is set, but puansinir is 0, and again no limit is written.
    EXPECT_EQ(DescribeTableOptions(xx101, o, false), QStringLiteral("P.sız, B:3"));
    o.puanli = 1;
    o.esli = 1;
    o.cezali = 1;
    o.bitisleIlgili = 11;
    o.puansinir = 0;
    EXPECT_EQ(DescribeTableOptions(xx101, o, true), QStringLiteral("P.lı, eşli, cezalı, B:11"));

    struct Row {
        TOyunNo game;
        TMasaRec options;
        bool withLimit;
        QString text;
    };
    // Starts from the game's defaults, so a row names only what it changes. An empty list, as in
    // one of King's rows, describes the defaults themselves.
    auto with = [](TOyunNo g, std::initializer_list<std::pair<uint8_t TMasaRec::*, uint8_t>> fields) {
        TMasaRec r = DefaultTableOptions(g, true);
        for (const auto &[f, v] : fields)
            r.*f = v;
        return r;
    };
    // Rows also cover options a game does not show: cezali is absent from Okey's text and
    // gostergeli from that of 51. In Batak partners and bidding together become one leading phrase
    // and drop the side bid. For King the stored 0 and 1 read as 12 and 20, and CizAnlat's 0, 1
    // and 4 read as 6, 10 and 4.
    const std::vector<Row> rows{
        {xxOkey, with(xxOkey, {{&TMasaRec::gostergeli, 1}}), false, "P.lı, eşli, göst., B:6"},
        {xxOkey, with(xxOkey, {{&TMasaRec::cezali, 1}, {&TMasaRec::esli, 0}}), false, "P.lı, B:6"},
        {xx51, with(xx51, {{&TMasaRec::gostergeli, 1}}), false, "P.lı, eşli, cezalı, B:3"},
        {xxTavla, with(xxTavla, {{&TMasaRec::puansinir, 1}}), true, "P.lı, B:1, 1500+"},
        {xxBatak, with(xxBatak, {{&TMasaRec::ihaleli, 1}}), false, "EŞLİ İhl., P.lı, 5 el"},
        {xxBatak, with(xxBatak, {{&TMasaRec::ihaleli, 1}, {&TMasaRec::esli, 0}}), false, "İhl., P.lı, 2 yan b., 5 el"},
        {xxBatak, with(xxBatak, {{&TMasaRec::puanli, 0}}), false, "P.sız, eşli, 2 yan b., 5 el"},
        {xxBatak, with(xxBatak, {{&TMasaRec::esli, 0}, {&TMasaRec::puansinir, 3}}), true, "P.lı, 2 yan b., 5 el, 5000+"},
        {xxKing, with(xxKing, {{&TMasaRec::bitisleIlgili, 0}}), false, "P.lı  Kaç El: 12"},
        {xxKing, with(xxKing, {}), false, "P.lı  Kaç El: 20"},
        {xxVasko, with(xxVasko, {}), false, "P.lı"},
        {xxVasko, with(xxVasko, {{&TMasaRec::esli, 1}}), false, "P.lı, eşli"},
        {xxCizAnlat, with(xxCizAnlat, {{&TMasaRec::bitisleIlgili, 0}}), false, "P.lı  Kaç Tur: 6"},
        {xxCizAnlat, with(xxCizAnlat, {{&TMasaRec::bitisleIlgili, 1}}), false, "P.lı  Kaç Tur: 10"},
        {xxCizAnlat, with(xxCizAnlat, {}), false, "P.lı  Kaç Tur: 4"},
        {xxPisti, with(xxPisti, {}), false, "P.lı, 101, blöflü"},
        {xxPisti, with(xxPisti, {{&TMasaRec::bloflu, 0}, {&TMasaRec::puanli, 0}}), false, "P.sız, 101"},
        {xxDostKazigi, with(xxDostKazigi, {}), false, "P.lı, 5 el"},
        {xxChat, with(xxChat, {{&TMasaRec::puansinir, 7}}), true, "P.lı"},
        {xxZezOzoruze, with(xxZezOzoruze, {{&TMasaRec::puanli, 0}}), false, "P.sız"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DescribeTableOptions(r.game, r.options, r.withLimit), r.text) << int(r.game);
}

// Only bitisleIlgili, and esli for xxVasko, vary between games when the flag is true. The numbers
// are stored values, not always what the player sees: King's 1 stands for 20 hands, while Pisti's
// 101 is shown as it is.
TEST(TableOptions, Defaults)
{
    // oyunbasladi, izleyiciyeAcik, sessizIzleyici, ozelmasa, puanli, puansinir, konusmayok,
    // bitisleIlgili, esli, gostergeli, cezali, yanbatar, ihaleli, bloflu
    const std::vector<std::pair<TOyunNo, int>> lengths{
        {xxChat, 1}, {xxOkey, 6}, {xxTavla, 1},   {xxDama, 1},      {xxBatak, 5},  {xxKing, 1},
        {xxVasko, 1}, {xx101, 3}, {xx51, 3},      {xxCizAnlat, 4},  {xxZezOzoruze, 1}, {xxPisti, 101},
        {xxDostKazigi, 5}, {xxVirovIzud, 5}, {xxHicbirOyun, 1}, {xxTumOyunlar, 1}};
    for (const auto &[game, length] : lengths) {
        const TMasaRec d = DefaultTableOptions(game, true);
        const uint8_t esli = game == xxVasko ? 0 : 1;
        EXPECT_EQ(d, TMasaRec::fromBytes({0, 1, 0, 0, 1, 0, 0, uint8_t(length), esli, 0, 1, 2, 0, 1})) << int(game);
    }
    // With the flag false, 101 and 51 start without partners. Okey and Vasko keep the same esli
    // either way.
    EXPECT_EQ(DefaultTableOptions(xx101, false), TMasaRec::fromBytes({0, 1, 0, 0, 1, 0, 0, 3, 0, 0, 1, 2, 0, 1}));
    EXPECT_EQ(DefaultTableOptions(xx51, false).esli, 0);
    // Here the flag turns bidding on and lowers yanbatar from 2 to 1, in keeping with the Batak
    // rule that the side bid is 1 while partners and bidding are both on.
    EXPECT_EQ(DefaultTableOptions(xxBatak, false), TMasaRec::fromBytes({0, 1, 0, 0, 1, 0, 0, 5, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(DefaultTableOptions(xxOkey, false), DefaultTableOptions(xxOkey, true));
    EXPECT_EQ(DefaultTableOptions(xxVasko, false).esli, 0);
}

// The comparison must take in the whole record, oyunbasladi at index 0 included. Changing one byte
// at a time shows which one is ignored.
TEST(TableOptions, DifferOnAnyOfTheFourteenBytes)
{
    const TMasaRec a = distinctOptions();
    EXPECT_FALSE(TableOptionsDiffer(a, a));
    for (size_t i = 0; i < TMasaRec::kByteCount; ++i) {
        auto bytes = a.toBytes();
        // Flipping a bit always gives another value, whatever the byte held: the 0 at index 0
        // becomes 64 and the 21 at index 1 becomes 85.
        bytes[i] ^= 0x40;
        EXPECT_TRUE(TableOptionsDiffer(a, TMasaRec::fromBytes(bytes))) << i;
    }
}

// Follows the options into the editor's items and back. cezali and bitisleIlgili are moved off
// their defaults first, so that the items must come from the given record and not from the
// defaults.
TEST(TableOptions, EditorItemsOf101)
{
    TMasaRec current = DefaultTableOptions(xx101, true);
    current.cezali = 0;
    current.bitisleIlgili = 7;
    const auto items = BuildTableOptionItems(xx101, current);
    // Stops the test when the count is wrong, because the loop and the checks below index the
    // items directly. The row count must agree with the list actually built.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(int(items.size()), TableOptionRowCount(xx101));
    struct Expect {
        // In these rows kind 1 is an option that is on or off and kind 2 one with a list of
        // choices. The option number and the field number are separate: cezali is option 3 but
        // field 5.
        uint8_t kind, option, field;
        const char *caption;
        const char *shown;
        bool checked;
    };
    const std::vector<Expect> expected{
        {1, 1, 1, "Puanlı", "Puanlı", true},
        {1, 2, 2, "Eşli", "Eşli", true},
        {1, 3, 5, "Cezalı", "Cezalı", false},
        {2, 4, 3, "Bitiş", "Bitiş: 7", false},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items[i].NesneTur, expected[i].kind) << i;
        EXPECT_EQ(items[i].PaketNo, expected[i].option) << i;
        EXPECT_EQ(items[i].degiskenNo, expected[i].field) << i;
        EXPECT_EQ(items[i].baslikYazi, QString::fromUtf8(expected[i].caption)) << i;
        EXPECT_EQ(items[i].ekrandakiYazi, QString::fromUtf8(expected[i].shown)) << i;
        EXPECT_EQ(items[i].secili, expected[i].checked) << i;
        EXPECT_EQ(items[i].ozeldurum, 0);
        EXPECT_TRUE(items[i].gorunur);
    }
    // The choice is held as the value itself, 7, and not as its place in the list, which would be
    // 2.
    EXPECT_EQ(items[3].seciliPopUpDeger, 7);
    EXPECT_EQ(items[3].popUpElemanlari, (QStringList{"3", "5", "7", "9", "11"}));
    EXPECT_TRUE(items[0].popUpElemanlari.isEmpty());

    // Back to options: the items' values, the table settings at their starting values.
    auto edited = items;
    edited[2].secili = true;
    edited[3].seciliPopUpDeger = 11;
    // Only fields that have an item come from the items. The rest get fixed starting values, which
    // are not those of DefaultTableOptions: yanbatar and bloflu are 0 here, against 2 and 1 there.
    const TMasaRec back = TableOptionsFromItems(xx101, edited);
    EXPECT_EQ(back, TMasaRec::fromBytes({0, 1, 0, 0, 1, 0, 0, 11, 1, 0, 1, 0, 0, 0}));
}

// An option number has a meaning only together with its game: 2 is partners in Okey but the number
// of hands in King, and 10 is bidding in Batak but bluffing in Pisti.
TEST(TableOptions, EditorItemsOfTheOtherGames)
{
    struct Row {
        TOyunNo game;
        std::vector<int> options; // PaketNo of each item
        // Popup texts of each item in the same order as the option numbers; an empty list means
        // that the item has no popup.
        std::vector<QStringList> choices;
    };
    const std::vector<Row> rows{
        {xxOkey, {1, 2, 3, 4}, {{}, {}, {}, {"6", "10", "20", "30", "40"}}},
        {xxVirovIzud, {1, 2, 3, 4}, {{}, {}, {}, {"5", "6", "7", "8", "9", "10"}}},
        {xxTavla, {1, 4}, {{}, {"1", "3", "5", "7", "11"}}},
        {xxDama, {1, 4}, {{}, {"1", "3", "5"}}},
        {xxBatak, {1, 2, 10, 3, 4}, {{}, {}, {}, {"1", "2", "3"}, {"5", "7", "11", "15", "21"}}},
        {xxKing, {1, 2}, {{}, {"12", "20"}}},
        {xxVasko, {1, 2}, {{}, {}}},
        {xxCizAnlat, {1, 2}, {{}, {"6", "10", "4"}}},
        {xxPisti, {1, 10, 4}, {{}, {}, {"51", "101", "151", "201"}}},
        {xxDostKazigi, {2}, {{"3", "5", "7", "9", "11"}}},
        {xxChat, {1}, {{}}},
        {xxZezOzoruze, {1}, {{}}},
        {xxHicbirOyun, {1}, {{}}},
    };
    for (const Row &r : rows) {
        const auto items = BuildTableOptionItems(r.game, DefaultTableOptions(r.game, true));
        // Both lists of the row are indexed by the item's position below, so a different number of
        // items must end the test here.
        ASSERT_EQ(items.size(), r.options.size()) << int(r.game);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].PaketNo, r.options[i]) << int(r.game) << " item " << i;
            EXPECT_EQ(items[i].popUpElemanlari, r.choices[i]) << int(r.game) << " item " << i;
        }
        // Items built from options give the same option values back.
        const TMasaRec back = TableOptionsFromItems(r.game, items);
        const TMasaRec d = DefaultTableOptions(r.game, true);
        for (const auto &item : items) {
            // Field 3 is bitisleIlgili. Only that field is compared, since an option without an
            // item does not come back: DostKazigi defaults to puanli 1, but its items give 0.
            if (item.degiskenNo == 3) {
                EXPECT_EQ(back.bitisleIlgili, d.bitisleIlgili) << int(r.game);
            }
        }
    }
    // King shows 12 or 20 and stores 0 or 1.
    TMasaRec king = DefaultTableOptions(xxKing, true);
    king.bitisleIlgili = 0;
    auto kingItems = BuildTableOptionItems(xxKing, king);
    EXPECT_EQ(kingItems[1].seciliPopUpDeger, 12);
    EXPECT_EQ(kingItems[1].ekrandakiYazi, QStringLiteral("Kaç El: 12"));
    // The editor changes the shown number, and the way back must turn 20 into the stored 1.
    // Storing 20 itself would not fit the 0 or 1 that the description and the items start from.
    kingItems[1].seciliPopUpDeger = 20;
    EXPECT_EQ(TableOptionsFromItems(xxKing, kingItems).bitisleIlgili, 1);
    // Batak's partners and bidding items are special; the side bid hides when both are on.
    TMasaRec batak = DefaultTableOptions(xxBatak, false);
    // These defaults have partners and bidding both on, so the side bid at index 3 starts hidden
    // but still holds its place; the hand count stays at index 4.
    const auto batakItems = BuildTableOptionItems(xxBatak, batak);
    EXPECT_EQ(batakItems[1].ozeldurum, 1);
    EXPECT_EQ(batakItems[2].ozeldurum, 1);
    EXPECT_FALSE(batakItems[3].gorunur);
    EXPECT_EQ(batakItems[4].baslikYazi, QStringLiteral("Kaç El"));
    // DostKazigi has no scored item.
    EXPECT_EQ(TableOptionsFromItems(xxDostKazigi, BuildTableOptionItems(xxDostKazigi, DefaultTableOptions(xxDostKazigi, true))).puanli, 0);
}

// One change reports three things: the return value asks for a refresh, gameRule tells rules of
// the game from settings of the table, and changed says whether the record differs now. Options 5
// to 9 are table settings, and of these only 8, the point limit, asks for a refresh.
TEST(TableOptions, ApplyOneChange)
{
    struct Row {
        TOyunNo game;
        uint8_t option;
        uint8_t value;
        uint8_t TMasaRec::*field; // nullptr: no field
        bool gameRule;
        bool refresh;
    };
    const std::vector<Row> rows{
        {xx101, 1, 0, &TMasaRec::puanli, true, true},
        {xx101, 2, 0, &TMasaRec::esli, true, true},
        {xx101, 3, 0, &TMasaRec::cezali, true, true},
        {xx101, 4, 9, &TMasaRec::bitisleIlgili, true, true},
        {xx101, 5, 1, &TMasaRec::sessizIzleyici, false, false},
        {xx101, 6, 0, &TMasaRec::izleyiciyeAcik, false, false},
        {xx101, 7, 1, &TMasaRec::ozelmasa, false, false},
        {xx101, 8, 2, &TMasaRec::puansinir, false, true},
        {xx101, 9, 1, &TMasaRec::konusmayok, false, false},
        {xx101, 10, 1, nullptr, true, true},
        {xx101, 11, 1, nullptr, true, true},
        {xxOkey, 3, 1, &TMasaRec::gostergeli, true, true},
        {xxKing, 2, 0, &TMasaRec::bitisleIlgili, true, true},
        {xxCizAnlat, 2, 0, &TMasaRec::bitisleIlgili, true, true},
        {xxDostKazigi, 2, 7, &TMasaRec::bitisleIlgili, true, true},
        {xxTavla, 2, 0, nullptr, true, true},
        {xxTavla, 4, 5, &TMasaRec::bitisleIlgili, true, true},
        {xxKing, 4, 5, nullptr, true, true},
        {xxPisti, 10, 0, &TMasaRec::bloflu, true, true},
        {xxBatak, 3, 3, &TMasaRec::yanbatar, true, true},
        {xxVasko, 2, 1, &TMasaRec::esli, true, true},
    };
    for (const Row &r : rows) {
        TMasaRec rec = DefaultTableOptions(r.game, true);
        const TMasaRec before = rec;
        // Both start opposite to what a row without a field expects, so there the function has to
        // write them even though it finds nothing to store.
        bool rule = false, changed = true;
        const bool refresh = ApplyTableOptionChange(r.game, r.option, r.value, rec, rule, changed, false);
        EXPECT_EQ(refresh, r.refresh) << int(r.game) << " option " << int(r.option);
        if (r.field) {
            EXPECT_EQ(rec.*(r.field), r.value) << int(r.game) << " option " << int(r.option);
            EXPECT_EQ(rule, r.gameRule) << int(r.game) << " option " << int(r.option);
            // The expected answer comes from the record before the call: Batak's side bid goes
            // from 2 to 3, so it counts as changed.
            EXPECT_EQ(changed, before.*(r.field) != r.value);
        } else {
            // An option number that the game does not use, such as 2 in Tavla, must leave the
            // whole record alone, yet it is still reported as a game rule and still asks for a
            // refresh.
            EXPECT_EQ(rec, before);
            EXPECT_FALSE(changed);
            EXPECT_TRUE(rule);
        }
    }
    // The same value again: not changed.
    TMasaRec rec = DefaultTableOptions(xx101, true);
    bool rule, changed;
    ApplyTableOptionChange(xx101, 1, 1, rec, rule, changed, false);
    EXPECT_FALSE(changed);
}

// In Batak yanbatar depends on two other options: with esli and ihaleli both on it must be 1. The
// last argument, the link, decides only whether it goes back to 2 once one of them is switched
// off.
TEST(TableOptions, BatakLinksPartnersBiddingAndSideBid)
{
    bool rule, changed;
    TMasaRec rec = DefaultTableOptions(xxBatak, true); // esli 1, ihaleli 0, yanbatar 2
    // Partners are already on, so switching bidding on completes the pair and brings the side bid
    // from 2 down to 1, even though the link is off.
    ApplyTableOptionChange(xxBatak, 10, 1, rec, rule, changed, false);
    EXPECT_EQ(rec.ihaleli, 1);
    EXPECT_EQ(rec.yanbatar, 1);
    EXPECT_TRUE(changed);
    // Partners off again with the link: the side bid returns to 2.
    ApplyTableOptionChange(xxBatak, 2, 0, rec, rule, changed, true);
    EXPECT_EQ(rec.esli, 0);
    EXPECT_EQ(rec.yanbatar, 2);
    // Without the link it stays.
    rec = DefaultTableOptions(xxBatak, false); // esli 1, ihaleli 1, yanbatar 1
    // Bidding goes off, so the pair is broken just as above, but with the link off yanbatar keeps
    // its 1.
    ApplyTableOptionChange(xxBatak, 10, 0, rec, rule, changed, false);
    EXPECT_EQ(rec.yanbatar, 1);
    // Both already on and yanbatar already 1: setting partners to 1 again changes nothing.
    rec = DefaultTableOptions(xxBatak, false);
    ApplyTableOptionChange(xxBatak, 2, 1, rec, rule, changed, true);
    EXPECT_FALSE(changed);

    // The editor items.
    auto items = BuildTableOptionItems(xxBatak, DefaultTableOptions(xxBatak, true));
    ASSERT_EQ(items.size(), 5u);
    QObject control;
    // The item keeps only the address, so control has to live as long as the items are used, here
    // to the end of the test.
    items[3].Nesne = &control;
    items[2].secili = true; // bidding on, partners on
    // The second argument is the position of the item that was changed, not its option number:
    // bidding is at index 2 but has option number 10. The item must hold its new value before the
    // call.
    AdjustBatakOptionItems(xxBatak, 2, items, true);
    EXPECT_FALSE(items[3].gorunur);
    EXPECT_EQ(items[3].seciliPopUpDeger, 1);
    EXPECT_EQ(items[3].ekrandakiYazi, QStringLiteral("Yan batar: 1"));
    items[1].secili = false; // partners off while bidding is on, offline
    // Bidding is still on, so partners alone decide. The item appears again and, offline, its
    // value and its text both go back to 2.
    AdjustBatakOptionItems(xxBatak, 1, items, true);
    EXPECT_TRUE(items[3].gorunur);
    EXPECT_EQ(items[3].seciliPopUpDeger, 2);
    EXPECT_EQ(items[3].ekrandakiYazi, QStringLiteral("Yan batar: 2"));
    // Online nothing but the visibility changes.
    items[1].secili = true;
    // Partners and bidding are both on for this call, so the side bid is hidden again and the next
    // call has something to show.
    AdjustBatakOptionItems(xxBatak, 1, items, false);
    items[1].secili = false;
    // A value other than 1 or 2 makes any rewrite visible: offline, the next call would set it to
    // 2, but online the 3 must stay.
    items[3].seciliPopUpDeger = 3;
    AdjustBatakOptionItems(xxBatak, 1, items, false);
    EXPECT_TRUE(items[3].gorunur);
    EXPECT_EQ(items[3].seciliPopUpDeger, 3);
    // Other games are left alone.
    auto okey = BuildTableOptionItems(xxOkey, DefaultTableOptions(xxOkey, true));
    const auto okeyBefore = okey.size();
    AdjustBatakOptionItems(xxOkey, 1, okey, true);
    EXPECT_EQ(okey.size(), okeyBefore);
}

// puansinir is an index into the list of choices: 0 is no limit and 1 to 3 are 1500, 3000 and 5000
// points. An index outside it, on either side, gives an empty text.
TEST(TableOptions, PointLimit)
{
    EXPECT_EQ(PointLimitText(0), QStringLiteral("Puan Sınırlaması Yok"));
    EXPECT_EQ(PointLimitText(1), QStringLiteral("1500+"));
    EXPECT_EQ(PointLimitText(3), QStringLiteral("5000+"));
    EXPECT_EQ(PointLimitText(4), QString());
    EXPECT_EQ(PointLimitText(-1), QString());
    EXPECT_EQ(PointLimitChoices(), (QStringList{"Puan Sınırlaması Yok", "1500+", "3000+", "5000+"}));

    struct Row {
        int32_t points;
        int limit;
        bool ok;
        // The refusal shown to the player, or nullptr where the player may sit down.
        const char *text;
    };
    // The limit itself is not enough: 1500 points are refused at limit 1 and 1501 pass. Negative
    // points are refused like any low number, and an index beyond the list, such as 4, refuses
    // nobody.
    const std::vector<Row> rows{
        {1500, 1, false, "Bu masaya 1500 puanın üzerindeki oyuncular oturabilir"},
        {1501, 1, true, nullptr},
        {0, 0, true, nullptr},
        {3000, 2, false, "Bu masaya 3000 puanın üzerindeki oyuncular oturabilir"},
        {3001, 2, true, nullptr},
        {-20, 3, false, "Bu masaya 5000 puanın üzerindeki oyuncular oturabilir"},
        {5001, 3, true, nullptr},
        {0, 4, true, nullptr},
    };
    for (const Row &r : rows) {
        // The text is an output only on refusal. Starting from a known word shows that a player
        // who passes leaves the caller's text as it was.
        QString text = QStringLiteral("keep");
        EXPECT_EQ(CheckPointLimit(r.points, text, r.limit), r.ok) << r.points << " " << r.limit;
        EXPECT_EQ(text, r.text ? QString::fromUtf8(r.text) : QStringLiteral("keep"));
    }
}

TEST(TableOptions, MoveTimes)
{
    // The six columns follow the numeric values of TOynamaSureTur, so reordering that enum would
    // break the rows. Games without a time of their own for a kind get 10 seconds: column 4 is 17
    // for King and 10 for the others listed.
    const std::vector<std::pair<TOyunNo, std::array<int, 6>>> rows{
        {xxOkey, {45, 10, 10, 10, 10, 10}},    {xxVirovIzud, {45, 10, 10, 10, 10, 10}},
        {xxTavla, {39, 10, 10, 10, 10, 10}},   {xxDama, {60, 10, 10, 10, 10, 10}},
        {xx101, {60, 10, 10, 10, 10, 10}},     {xx51, {60, 10, 10, 10, 10, 10}},
        {xxBatak, {13, 16, 16, 10, 10, 10}},   {xxKing, {13, 10, 10, 10, 17, 10}},
        {xxCizAnlat, {90, 10, 10, 10, 10, 10}}, {xxPisti, {10, 10, 10, 10, 10, 12}},
        {xxChat, {10, 10, 10, 10, 10, 10}},    {xxDostKazigi, {10, 10, 10, 10, 10, 10}},
        {xxHicbirOyun, {10, 10, 10, 10, 10, 10}},
    };
    for (const auto &[game, secs] : rows)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(MoveTimeSeconds(game, TOynamaSureTur(k)), secs[size_t(k)]) << int(game) << " kind " << k;
}

// Plays through the two counters as a caller would. lateTurns belongs to one turn and is set back
// to 0 by the caller when a new turn starts; lateCount runs on through the game. Either of them
// can lead to removal in 101.
TEST(TableOptions, MoveTimeoutSequenceOf101)
{
    int lateTurns = 0, lateCount = 0;
    QString msg;
    // Starts as true so that the check for false proves that the call wrote it.
    bool hint = true;
    // A time-out, then a second one in the extra time of the same turn: removed.
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, true, lateTurns, lateCount, msg, hint, false), mtExtraTime);
    EXPECT_EQ(msg, QStringLiteral("Ek süre içerisinde oynamazsanız masadan atılacaksınız!"));
    EXPECT_FALSE(hint);
    // lateTurns is left as the first call set it, which marks this as the same turn, so the extra
    // time has run out and the player is removed at only the second delay.
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, true, lateTurns, lateCount, msg, hint, false), mtRemoveFromTable);
    EXPECT_EQ(msg, QString());

    // The player moves in the extra time; the second delay of the game in a later turn warns,
    // the third removes.
    lateTurns = 0;
    lateCount = 0;
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, true, lateTurns, lateCount, msg, hint, false), mtExtraTime);
    // Only the turn counter goes back. lateCount keeps the first delay, and that is why the next
    // call gives the last warning instead of the ordinary one.
    lateTurns = 0; // a new turn's time starts
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, true, lateTurns, lateCount, msg, hint, false), mtExtraTime);
    EXPECT_EQ(msg, QStringLiteral("Sonraki ilk gecikmede masadan atılacaksınız!"));
    lateTurns = 0;
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, true, lateTurns, lateCount, msg, hint, false), mtRemoveFromTable);

    // Somebody else's time-out: extra time, no counting, no message.
    lateTurns = 0;
    lateCount = 0;
    // An old message must be cleared, or the player would go on seeing a warning that belongs to
    // an earlier time-out.
    msg = QStringLiteral("old");
    EXPECT_EQ(DecideMoveTimeout(xx101, osHamle, false, lateTurns, lateCount, msg, hint, false), mtExtraTime);
    EXPECT_EQ(msg, QString());
    EXPECT_EQ(lateCount, 0);
    EXPECT_EQ(lateTurns, 0);
}

// Each row is a run of time-outs for one game and kind of move, with the counters carried from
// step to step. Result 4 is the removal. Tavla warns once and then removes, Okey warns twice, and
// CizAnlat gives 3 each time without a warning.
TEST(TableOptions, MoveTimeoutsOfTheOtherGames)
{
    const QString w3_1 = QStringLiteral("Gecikme adet: 1  3. gecikmede masadan atılırsınız!");
    const QString w3_2 = QStringLiteral("Gecikme adet: 2  3. gecikmede masadan atılırsınız!");
    const QString w5_3 = QStringLiteral("Gecikme adet: 3  5. gecikmede masadan atılırsınız!");
    const QString w5_4 = QStringLiteral("Gecikme adet: 4  5. gecikmede masadan atılırsınız!");
    struct Step {
        int result;
        QString message;
        bool hint;
    };
    struct Row {
        TOyunNo game;
        TOynamaSureTur kind;
        // Passed on as the last argument. For King it moves the removal from the third delay to
        // the fifth; the first two warnings still name the third.
        bool extended;
        bool newTurnEachTime; // lateTurns reset before each call
        std::vector<Step> steps;
    };
    // Kinds that do not belong to the game, such as osKingSecim in 101, give 1 with no message.
    // osBatakTahmin is the one row that stays in the same turn: its first time-out gives ten more
    // seconds and the hint, its second gives 3.
    const std::vector<Row> rows{
        {xxOkey, osHamle, false, true, {{2, w3_1, false}, {2, w3_2, false}, {4, "", false}}},
        {xxTavla, osHamle, false, true,
         {{2, QStringLiteral("Sonraki ilk gecikmede masadan atılacaksınız"), false}, {4, "", false}}},
        {xxBatak, osHamle, false, true, {{2, w3_1, false}, {2, w3_2, false}, {4, "", false}}},
        {xxKing, osHamle, true, true,
         {{2, w3_1, false}, {2, w3_2, false}, {2, w5_3, false}, {2, w5_4, false}, {4, "", false}}},
        {xxCizAnlat, osHamle, false, true, {{3, "", false}, {3, "", false}}},
        {xxPisti, osHamle, false, true,
         {{3, "", false}, {3, "", false}, {3, w5_3, false}, {3, w5_4, false}, {4, "", false}}},
        {xxBatak, osBatakIhaleSec, false, true, {{3, "", false}}},
        {xxBatak, osBatakKozSec, false, true, {{3, "", false}}},
        {xxBatak, osBatakTahmin, false, false,
         {{2, QStringLiteral("10 sn. içerisinde listeden seçiminizi yapınız!"), true}, {3, "", false}}},
        {xxKing, osKingSecim, false, true, {{2, w3_1, true}, {2, w3_2, true}, {4, "", false}}},
        {xxPisti, osPistiBlof, false, true, {{3, "", false}}},
        {xxChat, osHamle, false, true, {{1, "", false}}},
        {xx101, osKingSecim, false, true, {{1, "", false}}},
        {xxKing, osBatakTahmin, false, true, {{1, "", false}}},
    };
    for (const Row &r : rows) {
        int lateTurns = 0, lateCount = 0;
        for (size_t i = 0; i < r.steps.size(); ++i) {
            if (r.newTurnEachTime)
                lateTurns = 0;
            QString msg = QStringLiteral("stale");
            // Set to the opposite of what the step expects, so that a call which does not write it
            // fails; the message starts as stale for the same reason.
            bool hint = !r.steps[i].hint;
            EXPECT_EQ(DecideMoveTimeout(r.game, r.kind, true, lateTurns, lateCount, msg, hint, r.extended),
                      r.steps[i].result)
                << int(r.game) << " kind " << int(r.kind) << " step " << i;
            EXPECT_EQ(msg, r.steps[i].message) << int(r.game) << " step " << i;
            EXPECT_EQ(hint, r.steps[i].hint) << int(r.game) << " step " << i;
        }
        // Not my move: 2 where delays are counted, 1 elsewhere.
        int t = 0, c = 0;
        QString msg;
        bool hint;
        const int notMine = DecideMoveTimeout(r.game, r.kind, false, t, c, msg, hint, r.extended);
        // A first result of 2 marks the rows that count delays. Pisti needs its own condition, as
        // its player's delays give 3 from the start although they are counted up to removal at the
        // fifth.
        const bool counts = r.steps.front().result == 2 || (r.game == xxPisti && r.kind == osHamle);
        EXPECT_EQ(notMine, counts ? 2 : 1) << int(r.game) << " kind " << int(r.kind);
    }
    // Batak without the special state removes at the third delay; with it at the fifth.
    int t = 0, c = 0;
    QString msg;
    bool hint;
    // Two delays are used up first, and their results are already covered by the rows above. t is
    // not reset between the calls, yet unlike in 101 this does not remove the player at the second
    // one.
    for (int i = 0; i < 2; ++i)
        DecideMoveTimeout(xxBatak, osHamle, true, t, c, msg, hint, true);
    EXPECT_EQ(DecideMoveTimeout(xxBatak, osHamle, true, t, c, msg, hint, true), 2);
    EXPECT_EQ(msg, w5_3);
}
