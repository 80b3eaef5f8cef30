/*
 * Feeds hand-built packet bodies to the table packet readers and checks both the decoded values
 * and how many bytes each reader takes. Small helpers assemble a body, a TMemoryStream wraps it,
 * and the reader fills its output arguments while moving the stream position. Within one test the
 * same output variables often serve several calls in a row, so a value left over from an earlier
 * body shows up as a failure. The last two tests drop exact values and instead cut well-formed
 * bodies at each length or feed random ones, accepting only normal completion or EStreamError.
 */
#include <gtest/gtest.h>

#include "common/GameCatalogue.h"
#include "protocol/TableReaders.h"

#include "protocol/TableOptions.h"

#include <functional>
#include <random>
#include <vector>

namespace {

// Builds a string field: one length byte, then the raw bytes without a terminator, so text("ali")
// gives 03 61 6C 69 and text("") a single 00. The length is counted in bytes and must fit in one
// byte, so keep the argument at 255 bytes or fewer.
QByteArray text(const char *s)
{
    QByteArray b;
    b.append(char(qstrlen(s)));
    b.append(s);
    return b;
}

// Writes the lowest byte first: i32(-20) gives EC FF FF FF. The value goes through uint32_t so
// that the shift works on a plain bit pattern, whatever the sign.
QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

// Takes ints so that values such as 0xAA can be listed without a cast. Each is narrowed to its low
// eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(TableReaders, LeavePenalty)
{
    // The second argument is a factor, 2 here. For xxTavla and xxDama the points scale with it, 12
    // for each step, hence 24; other tests in this suite reach 12, 36 and 48 with factors 1, 3 and
    // 4. The 20 of xx101 is the same for factor 1 in the table-left test.
    const std::vector<std::pair<TOyunNo, int>> rows{
        {xxTavla, 24}, {xxDama, 24},  {xxBatak, 15},    {xxPisti, 15}, {xxDostKazigi, 15},
        {xxKing, 30},  {xxVasko, 10}, {xxCizAnlat, 25}, {xx101, 20},   {xxOkey, 20},
        {xx51, 20},    {xxChat, 20},  {xxZezOzoruze, 20}, {xxVirovIzud, 20}};
    for (const auto &[game, points] : rows)
        EXPECT_EQ(LeavePenaltyPoints(game, 2), points) << int(game);
}

TEST(TableReaders, PrivateRefusalFlag)
{
    struct Row {
        TOyunNo game;
        int byte;
        bool flag;
    };
    // The same byte means different things by game. For xx101, 0 clears the flag and both 1 and
    // 0x30 set it. For xxChat it is 0x30, the character '0', that clears the flag, while 0 and
    // 0x31 set it.
    const std::vector<Row> rows{{xx101, 0, false},  {xx101, 1, true},   {xx101, 0x30, true}, {xxVasko, 0, false},
                                {xxChat, 0x30, false}, {xxChat, 0, true}, {xxChat, 0x31, true}, {xxTavla, 0x30, false}};
    for (const Row &r : rows) {
        TMemoryStream s(bytes({r.byte}));
        EXPECT_EQ(ReadPrivateRefusalFlag(s, r.game), r.flag) << int(r.game) << " " << r.byte;
        EXPECT_EQ(s.remaining(), 0u);
    }
}

TEST(TableReaders, TableLeaver)
{
    uint8_t table = 0;
    QString nick, owner;
    int32_t points = -1;
    {
        // The extra 0x77 is not part of what xx101 reads. It must still be there afterwards, which
        // proves that the reader stops after the owner's name and looks for no further field.
        TMemoryStream s(bytes({3}) + text("ali") + text("veli") + bytes({0x77}));
        ReadTableLeaver(xx101, table, nick, owner, points, s);
        EXPECT_EQ(table, 3);
        EXPECT_EQ(nick, QStringLiteral("ali"));
        EXPECT_EQ(owner, QStringLiteral("veli"));
        EXPECT_EQ(points, 20);
        EXPECT_EQ(s.remaining(), 1u);
    }
    {
        // For xxTavla a factor byte sits between the table number and the nick: 2 × 12 gives the
        // 24 points. The empty owner must also replace the "veli" left by the block above.
        TMemoryStream s(bytes({4, 2}) + text("a") + text(""));
        ReadTableLeaver(xxTavla, table, nick, owner, points, s);
        EXPECT_EQ(points, 24);
        EXPECT_EQ(owner, QString());
    }
    // xxVasko has one more byte after the two names, and it works inversely: 1 means no penalty, 0
    // means the full 10 points.
    for (const auto &[b, expected] : std::vector<std::pair<int, int>>{{1, 0}, {0, 10}}) {
        TMemoryStream s(bytes({5}) + text("a") + text("b") + bytes({b}));
        ReadTableLeaver(xxVasko, table, nick, owner, points, s);
        EXPECT_EQ(points, expected);
        EXPECT_EQ(s.remaining(), 0u);
    }
}

TEST(TableReaders, SatDownAndSeatChange)
{
    QString nick;
    uint8_t table = 0, seat = 0;
    // After the nick come table, seat and a flag. The return value is the penalty: 20 for xx101
    // when the flag is 1, and 0 when it is 0, as the next body shows.
    TMemoryStream a(text("ali") + bytes({2, 3, 1}));
    EXPECT_EQ(ReadPlayerSatDown(xx101, nick, table, seat, a), 20);
    EXPECT_EQ(table, 2);
    EXPECT_EQ(seat, 3);
    TMemoryStream b(text("ali") + bytes({2, 3, 0}));
    EXPECT_EQ(ReadPlayerSatDown(xx101, nick, table, seat, b), 0);
    // xxDama carries a factor after the flag, so 3 × 12 = 36.
    TMemoryStream c(text("ali") + bytes({2, 1, 1, 3}));
    EXPECT_EQ(ReadPlayerSatDown(xxDama, nick, table, seat, c), 36);
    EXPECT_EQ(c.remaining(), 0u);

    // For xx101 a seat change ends after table and seat, with no flag, and so yields 0 points.
    TMemoryStream d(text("x") + bytes({1, 2}));
    EXPECT_EQ(ReadPlayerSeatChange(xx101, nick, table, seat, d), 0);
    EXPECT_EQ(d.remaining(), 0u);
    TMemoryStream e(text("x") + bytes({1, 2, 1, 2}));
    EXPECT_EQ(ReadPlayerSeatChange(xxTavla, nick, table, seat, e), 24);
    // With the flag 0 the penalty is 0, but the factor byte is still on the wire and has to be
    // consumed. Leaving it would shift whatever is read next.
    TMemoryStream f(text("x") + bytes({1, 2, 0, 2}));
    EXPECT_EQ(ReadPlayerSeatChange(xxTavla, nick, table, seat, f), 0);
    EXPECT_EQ(f.remaining(), 0u);
}

TEST(TableReaders, NewScores)
{
    uint8_t table;
    TYeniPuanlar yp;
    TKazanmaDurumlari kd;
    // Starts at a value other than 0, as does the word below, because a game that sends neither
    // must have both reset by the reader.
    int32_t puan = 5;
    QString kelime = QStringLiteral("x");
    // 101: 1 + 16 + 4 bytes.
    TMemoryStream s(bytes({7}) + i32(100) + i32(-20) + i32(0) + i32(70000) + bytes({1, 0, 1, 0}) + bytes({0xAA}));
    EXPECT_TRUE(ReadNewScores(xx101, table, yp, kd, puan, kelime, nullptr, s));
    // Position 21 means that the trailing 0xAA was left alone.
    EXPECT_EQ(s.position(), 21u);
    EXPECT_EQ(table, 7);
    EXPECT_EQ(yp, (TYeniPuanlar{100, -20, 0, 70000}));
    EXPECT_EQ(kd, (TKazanmaDurumlari{1, 0, 1, 0}));
    EXPECT_EQ(puan, 0);
    EXPECT_EQ(kelime, QString());
    // Two seats: the other seats stay 0.
    TMemoryStream t(bytes({2}) + i32(5) + i32(6) + bytes({1, 2}));
    EXPECT_TRUE(ReadNewScores(xxTavla, table, yp, kd, puan, kelime, nullptr, t));
    // Seat 3 held 70000 after the previous call, so this checks that the reader clears the whole
    // array before filling the two seats that were sent.
    EXPECT_EQ(yp, (TYeniPuanlar{5, 6, 0, 0}));
    EXPECT_EQ(kd, (TKazanmaDurumlari{1, 2, 0, 0}));
    EXPECT_EQ(t.remaining(), 0u);
    // CizAnlat: points and word first.
    TMemoryStream c(bytes({2}) + i32(9) + text("elma") + i32(1) + i32(2) + i32(3) + i32(4) + bytes({0, 0, 0, 1}));
    EXPECT_TRUE(ReadNewScores(xxCizAnlat, table, yp, kd, puan, kelime, nullptr, c));
    EXPECT_EQ(puan, 9);
    EXPECT_EQ(kelime, QStringLiteral("elma"));
    EXPECT_EQ(c.remaining(), 0u);
    // The quiz game: a list of nicks and scores.
    std::vector<std::pair<QString, int32_t>> seen;
    // Receives the entries one at a time as they are decoded. It captures by reference, so the
    // same vector is filled by the later call too and has to be cleared in between.
    const TNickScoreEntryProc collect = [&](const QString &n, int32_t p) { seen.emplace_back(n, p); };
    // This form has no table byte: a four-byte count comes first, then nick and score pairs. The
    // reader returns false here, where the seat-based forms return true.
    TMemoryStream z(i32(2) + text("a") + i32(10) + text("b") + i32(-1));
    EXPECT_FALSE(ReadNewScores(xxZezOzoruze, table, yp, kd, puan, kelime, collect, z));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(QStringLiteral("b"), -1));
    TMemoryStream z2(i32(2) + text("a") + i32(10));
    EXPECT_FALSE(ReadNewScores(xxZezOzoruze, table, yp, kd, puan, kelime, nullptr, z2));
    EXPECT_EQ(z2.position(), 4u); // without a receiver the entries are not read
    // A huge count is bounded by the bytes present.
    TMemoryStream z3(i32(INT32_MAX) + text("a") + i32(1));
    // The count promises INT32_MAX entries but only one is present. That entry reaches the
    // receiver before the second read raises EStreamError, so entries already delivered are not
    // taken back when the packet turns out short.
    seen.clear();
    EXPECT_THROW(ReadNewScores(xxZezOzoruze, table, yp, kd, puan, kelime, collect, z3), EStreamError);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(TableReaders, WatchAnswer)
{
    // The outputs start with recognisable old values, so that a refusal which merely left them
    // untouched would fail the checks below.
    QString msg = QStringLiteral("old");
    uint8_t table = 9, seat = 9, running = 9;
    TCaySimit gifts{};
    gifts[0][0] = 5;
    // Refused: only the result byte, table stays 0.
    TMemoryStream a(bytes({0, 4, 4, 4}));
    ReadWatchAnswer(xx101, msg, table, seat, running, a, gifts);
    EXPECT_EQ(a.position(), 1u);
    EXPECT_EQ(table, 0);
    EXPECT_EQ(msg, QString());
    EXPECT_EQ(gifts[0][0], 0);
    // Accepted: table, seat, four gift pairs (protocol level 2), running flag.
    TMemoryStream b(bytes({1, 6, 2, 1, 2, 3, 4, 5, 6, 7, 8, 1}));
    // The body is 3 + 8 + 1 = 12 bytes. The gift bytes fill the array pair by pair, so the last
    // one, 8, lands in gifts[3][1].
    ReadWatchAnswer(xx101, msg, table, seat, running, b, gifts);
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(table, 6);
    EXPECT_EQ(seat, 2);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(gifts[3][1], 8);
    // Level 0 (51): no gift pairs.
    TMemoryStream c(bytes({1, 6, 2, 0}));
    ReadWatchAnswer(xx51, msg, table, seat, running, c, gifts);
    EXPECT_EQ(c.remaining(), 0u);
    // The previous call left 8 here. A game that sends no gifts must still zero the array.
    EXPECT_EQ(gifts[3][1], 0);
    // Vasko.
    TMemoryStream d(bytes({0, 8}));
    // On a refusal the 8 in the body must not appear as the table number, and the 6 from the calls
    // above must be gone too. On acceptance, just below, the same byte is the table and the
    // message is emptied.
    ReadWatchAnswer(xxVasko, msg, table, seat, running, d, gifts);
    EXPECT_EQ(msg, QStringLiteral("Başlayan oyuna izleyici olarak katılamazsınız"));
    EXPECT_EQ(table, 0);
    TMemoryStream e(bytes({1, 8}));
    ReadWatchAnswer(xxVasko, msg, table, seat, running, e, gifts);
    EXPECT_EQ(msg, QString());
    EXPECT_EQ(table, 8);
}

TEST(TableReaders, TableLeftEntry)
{
    uint8_t a, b;
    QString nick;
    int32_t points = -1;
    // The second of the two leading bytes decides whether there is a penalty: 1 charges it, and 0,
    // as in the next body, gives 0 points. The factor is not in this packet. The caller passes it,
    // here 3, for 3 × 12 = 36.
    TMemoryStream s(bytes({1, 1}) + text("ali"));
    ReadTableLeftEntry(xxTavla, a, b, nick, points, 3, s);
    EXPECT_EQ(points, 36);
    TMemoryStream t(bytes({1, 0}) + text("ali"));
    ReadTableLeftEntry(xx101, a, b, nick, points, 1, t);
    EXPECT_EQ(points, 0);
    TMemoryStream u(bytes({1, 1}) + text("ali"));
    ReadTableLeftEntry(xx101, a, b, nick, points, 1, u);
    EXPECT_EQ(points, 20);
    EXPECT_EQ(nick, QStringLiteral("ali"));
}

TEST(TableReaders, SitDownAnswer)
{
    uint8_t table, code, running, turn, factor;
    TKameraIzlemeIzinleri cams;
    TCaySimit gifts;
    QString msg;
    // Refused with 6: nothing after the camera bytes is read.
    TMemoryStream a(bytes({3, 6, 1, 1, 1, 1, 0x55}));
    // The second byte is either the seat taken or a refusal code, here 6. The four camera bytes
    // are consumed even on a refusal, so only the 0x55 remains.
    EXPECT_EQ(ReadSitDownAnswer(xx101, true, table, code, running, turn, factor, cams, a, msg, gifts), 0);
    EXPECT_EQ(msg, QStringLiteral("Oturmak İstediğiniz Yere Sizden Önce Oturulmuş"));
    EXPECT_EQ(a.remaining(), 1u);
    // Accepted at seat 2: running flag, turn, eight gift bytes.
    TMemoryStream b(bytes({3, 2, 1, 0, 1, 0, 1, 3, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The sixteen bytes split into table, seat, four camera bytes, running flag, turn and eight
    // gift bytes. gifts[2][0] is therefore the fifth gift byte. xx101 sends no factor, and the
    // output must then be 1.
    EXPECT_EQ(ReadSitDownAnswer(xx101, true, table, code, running, turn, factor, cams, b, msg, gifts), 20);
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(msg, QString());
    EXPECT_EQ(code, 2);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(turn, 3);
    EXPECT_EQ(cams, (TKameraIzlemeIzinleri{1, 0, 1, 0}));
    EXPECT_EQ(gifts[2][0], 5);
    EXPECT_EQ(factor, 1);
    // Same bytes as before, with only the second argument changed to false: for xx101 the penalty
    // drops from 20 to 0.
    TMemoryStream b2(bytes({3, 2, 1, 0, 1, 0, 1, 3, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ReadSitDownAnswer(xx101, false, table, code, running, turn, factor, cams, b2, msg, gifts), 0);
    // Tavla: two seats, R and the factor.
    TMemoryStream c(bytes({1, 0, 1, 1, 1, 0, 1, 2, 3, 4, 1, 4}));
    // Two seats mean two camera bytes and four gift bytes. The last byte is the factor, so 4 × 12
    // = 48, and here the penalty applies although the second argument is false.
    EXPECT_EQ(ReadSitDownAnswer(xxTavla, false, table, code, running, turn, factor, cams, c, msg, gifts), 48);
    EXPECT_EQ(factor, 4);
    EXPECT_EQ(c.remaining(), 0u);
    // The byte after the camera bytes is 0 here and the body is one byte shorter. The factor must
    // come out as 1, not the 4 of the previous call, which gives 12 points.
    TMemoryStream c2(bytes({1, 0, 1, 1, 0, 0, 1, 2, 3, 4, 1}));
    EXPECT_EQ(ReadSitDownAnswer(xxTavla, false, table, code, running, turn, factor, cams, c2, msg, gifts), 12);
    EXPECT_EQ(factor, 1);
    EXPECT_EQ(c2.remaining(), 0u);

    struct Refusal {
        TOyunNo game;
        int code;
        const char *text;
    };
    // The text depends on game and code together: code 7 has three different texts in these rows.
    // A code without a text for that game gives "*".
    const std::vector<Refusal> refusals{
        {xx101, 5, "Oturmak İstediğiniz Masa Kapanmış"},
        {xx101, 7, "Aynı yerde bulunan oyuncular sadece EŞ olabilir"},
        {xxDama, 7, "Bağlantısı kopan oyuncunun gelmesi bekleniliyor"},
        {xxVasko, 7, "Aynı yerde bulunan oyuncular aynı masada oynayamazlar"},
        {xx101, 8, "Bağlantısı kopan oyuncunun gelmesi bekleniliyor"},
        {xxVasko, 9, "Başlamış olan oyuna oturamazsınız"},
        {xx101, 9, "*"},
        {xx101, 200, "*"},
    };
    for (const Refusal &r : refusals) {
        QByteArray body = bytes({1, r.code});
        // Pads with one camera byte per seat, because a refused answer still carries them.
        // SeatCount keeps the body exactly as long as the reader expects, so the check for zero
        // remaining bytes holds for each game.
        body.append(QByteArray(SeatCount(r.game), '\0'));
        TMemoryStream s(body);
        ReadSitDownAnswer(r.game, false, table, code, running, turn, factor, cams, s, msg, gifts);
        EXPECT_EQ(msg, QString::fromUtf8(r.text)) << int(r.game) << " " << r.code;
        EXPECT_EQ(s.remaining(), 0u);
    }
}

TEST(TableReaders, InTableSitDownAnswer)
{
    uint8_t table, running, turn;
    TKameraIzlemeIzinleri cams;
    TCaySimit gifts;
    QString msg;
    // Unlike the previous answer, this one opens with a separate result byte. The byte after it is
    // the table when the result is 1 and the refusal code when it is 0.
    TMemoryStream a(bytes({1, 2, 0, 0, 0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ReadInTableSitDownAnswer(xx101, true, table, running, turn, cams, a, msg, gifts), 20);
    EXPECT_EQ(table, 2);
    EXPECT_EQ(a.remaining(), 0u);
    struct Refusal {
        TOyunNo game;
        int code;
        const char *text;
    };
    const std::vector<Refusal> refusals{
        {xxVasko, 1, "Bağlantısı kopan oyuncunun gelmesi bekleniliyor"},
        {xxVasko, 2, "Başlamış olan oyuna oturamazsınız"},
        {xxTavla, 5, "Bağlantısı kopan oyuncunun gelmesi bekleniliyor"},
        {xxTavla, 1, "*"},
        {xx101, 1, "Bağlantısı kopan oyuncunun gelmesi bekleniliyor"},
        {xx101, 2, "*"},
    };
    for (const Refusal &r : refusals) {
        QByteArray body = bytes({0, r.code});
        body.append(QByteArray(SeatCount(r.game), '\0'));
        TMemoryStream s(body);
        EXPECT_EQ(ReadInTableSitDownAnswer(r.game, true, table, running, turn, cams, s, msg, gifts), 0);
        EXPECT_EQ(msg, QString::fromUtf8(r.text)) << int(r.game) << " " << r.code;
        EXPECT_EQ(s.remaining(), 0u);
    }
    // The two-seat form ends in a factor here as well: 2 × 12 = 24, even with the second argument
    // false.
    TMemoryStream d(bytes({1, 2, 0, 0, 1, 1, 1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(ReadInTableSitDownAnswer(xxDama, false, table, running, turn, cams, d, msg, gifts), 24);
    EXPECT_EQ(d.remaining(), 0u);
}

TEST(TableReaders, AnimationNumbers)
{
    // For xxTavla and xxDama numbers shift upwards: by nothing at 5, by one from 6 to 10, by two
    // at 11. xx101 keeps its numbers. At the top, 253 becomes 255 and 255 stays 255, where adding
    // two in a uint8_t would wrap to 1.
    const std::vector<std::tuple<TOyunNo, int, int>> rows{
        {xxTavla, 5, 5},  {xxTavla, 6, 7},  {xxTavla, 10, 11}, {xxTavla, 11, 13}, {xxDama, 20, 22},
        {xx101, 11, 11},  {xx101, 6, 6},    {xxTavla, 253, 255}, {xxTavla, 255, 255}};
    for (const auto &[game, in, out] : rows) {
        uint8_t n = uint8_t(in);
        AdjustAnimationNumber(game, n);
        EXPECT_EQ(int(n), out) << int(game) << " " << in;
    }
}

// Every reader, fed every prefix of a well-formed packet, either completes (when the prefix
// holds all it reads) or raises EStreamError; nothing else, and nothing out of bounds.
TEST(TableReaders, TruncatedPacketsRaiseOnlyTheStreamError)
{
    using Reader = std::function<void(TOyunNo, TMemoryStream &)>;
    // Each entry hides one reader's own output arguments behind a common signature, so that the
    // loops below can treat them alike. The name appears in failure messages and also selects the
    // special packet for the score list, so renaming "0x29" would break that choice.
    const std::vector<std::pair<const char *, Reader>> readers{
        {"0xa3", [](TOyunNo g, TMemoryStream &s) { ReadPrivateRefusalFlag(s, g); }},
        {"0x05", [](TOyunNo g, TMemoryStream &s) {
             uint8_t t;
             QString a, b;
             int32_t p;
             ReadTableLeaver(g, t, a, b, p, s);
         }},
        {"0x08", [](TOyunNo g, TMemoryStream &s) {
             QString n;
             uint8_t t, st;
             ReadPlayerSatDown(g, n, t, st, s);
         }},
        {"0x0b", [](TOyunNo g, TMemoryStream &s) {
             QString n;
             uint8_t t, st;
             ReadPlayerSeatChange(g, n, t, st, s);
         }},
        {"0x29", [](TOyunNo g, TMemoryStream &s) {
             uint8_t t;
             TYeniPuanlar yp;
             TKazanmaDurumlari kd;
             int32_t p;
             QString k;
             ReadNewScores(g, t, yp, kd, p, k, [](const QString &, int32_t) {}, s);
         }},
        {"0x0d", [](TOyunNo g, TMemoryStream &s) {
             QString m;
             uint8_t t, st, r;
             TCaySimit gp;
             ReadWatchAnswer(g, m, t, st, r, s, gp);
         }},
        {"0x04", [](TOyunNo g, TMemoryStream &s) {
             uint8_t a, b;
             QString n;
             int32_t p;
             ReadTableLeftEntry(g, a, b, n, p, 2, s);
         }},
        {"0x07", [](TOyunNo g, TMemoryStream &s) {
             uint8_t t, c, r, tr, f;
             TKameraIzlemeIzinleri k;
             QString m;
             TCaySimit gp;
             ReadSitDownAnswer(g, true, t, c, r, tr, f, k, s, m, gp);
         }},
        {"0x0a", [](TOyunNo g, TMemoryStream &s) {
             uint8_t t, r, tr;
             TKameraIzlemeIzinleri k;
             QString m;
             TCaySimit gp;
             ReadInTableSitDownAnswer(g, true, t, r, tr, k, s, m, gp);
         }},
    };
    // A packet long enough for any of them: flags 1 (accepted, running), long texts, a count of 3.
    QByteArray full = bytes({1, 1, 1, 1}) + text("nick-uzun") + text("sahibi") + bytes({1, 1, 1, 1});
    full.append(QByteArray(300, char(1))); // room for a word of up to 255 characters
    const std::vector<TOyunNo> games{xxChat,  xxOkey,  xxTavla,    xxDama,       xxBatak,     xxKing,
                                     xxVasko, xx101,   xx51,       xxCizAnlat,   xxZezOzoruze, xxPisti,
                                     xxDostKazigi, xxVirovIzud, xxHicbirOyun};
    // The refusing forms: result, accepted and running flags 0, a refusal code of 7.
    const QByteArray refused = bytes({0, 7, 0, 0}) + full.mid(4);
    for (const auto &[name, read] : readers) {
        for (TOyunNo g : games) {
          // For the quiz game the score reader gets its own packet instead of either base. Read as
          // a count, the four leading 1 bytes of the full packet would mean 16843009 entries, far
          // more than its bytes could hold, and the uncut read would never complete.
          for (const QByteArray &base : {full, refused}) {
            // The quiz game's score list counts its entries first.
            const QByteArray packet = (g == xxZezOzoruze && QByteArray(name) == "0x29")
                ? i32(2) + text("a") + i32(10) + text("bb") + i32(-1)
                : base;
            // How much the reader takes of the full packet.
            TMemoryStream whole(packet);
            // The uncut read on the next line has no message of its own, so this trace is what
            // tells which reader and game failed if it throws.
            SCOPED_TRACE(std::string(name) + " game " + std::to_string(int(g)));
            read(g, whole);
            // The expected length is measured from the reader itself, so no table of packet sizes
            // has to be kept by hand. It also means that this test cannot notice a reader that
            // takes too many or too few bytes; the exact checks in the earlier tests do that.
            const qsizetype needed = qsizetype(whole.position());
            // Runs from the empty packet to one byte short of what is needed. The bytes before the
            // cut are unchanged, so the reader follows the same path until it runs out and must
            // then raise.
            for (qsizetype n = 0; n < needed; ++n) {
                TMemoryStream cut(packet.left(n));
                EXPECT_THROW(read(g, cut), EStreamError) << name << " game " << int(g) << " cut at " << n;
            }
            // Exactly the needed bytes must be enough, so a reader may not demand anything beyond
            // the last field it uses.
            TMemoryStream exact(packet.left(needed));
            EXPECT_NO_THROW(read(g, exact)) << name << " game " << int(g);
          }
        }
    }
}

// Random bodies (fixed seed): every reader either completes or raises EStreamError.
TEST(TableReaders, RandomBodiesRaiseNothingButTheStreamError)
{
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may give other numbers elsewhere, which is why the end of the test asks only for counts
    // above zero.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    int completed = 0, raised = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray body;
        const int n = length(rng);
        for (int i = 0; i < n; ++i)
            body.append(char(byte(rng)));
        const auto game = TOyunNo(round % 16);
        // Each call opens a new stream on the same body, so one reader's progress or failure does
        // not affect the next. Only EStreamError is caught; another exception type escapes and
        // fails the test.
        auto attempt = [&](auto &&read) {
            TMemoryStream s(body);
            try {
                read(s);
                ++completed;
                EXPECT_LE(s.position(), s.size());
            } catch (const EStreamError &) {
                ++raised;
            }
        };
        attempt([&](TMemoryStream &s) { ReadPrivateRefusalFlag(s, game); });
        attempt([&](TMemoryStream &s) {
            uint8_t t;
            QString a, b;
            int32_t p;
            ReadTableLeaver(game, t, a, b, p, s);
        });
        // The second reader continues where the first one stopped, so it starts at varying
        // offsets. If either raises, the pair counts as one raised attempt.
        attempt([&](TMemoryStream &s) {
            QString nk;
            uint8_t t, st;
            ReadPlayerSatDown(game, nk, t, st, s);
            ReadPlayerSeatChange(game, nk, t, st, s);
        });
        attempt([&](TMemoryStream &s) {
            uint8_t t;
            TYeniPuanlar yp;
            TKazanmaDurumlari kd;
            int32_t p;
            QString k;
            ReadNewScores(game, t, yp, kd, p, k, [](const QString &, int32_t) {}, s);
        });
        attempt([&](TMemoryStream &s) {
            QString m;
            uint8_t t, st, r;
            TCaySimit gp;
            ReadWatchAnswer(game, m, t, st, r, s, gp);
        });
        attempt([&](TMemoryStream &s) {
            uint8_t a, b;
            QString nk;
            int32_t p;
            // The factor is drawn from the same generator as the bodies. Adding or removing a draw
            // here changes the bodies of all later rounds.
            ReadTableLeftEntry(game, a, b, nk, p, byte(rng), s);
        });
        attempt([&](TMemoryStream &s) {
            uint8_t t, c, r, tr, f;
            TKameraIzlemeIzinleri k;
            QString m;
            TCaySimit gp;
            ReadSitDownAnswer(game, round % 2 == 0, t, c, r, tr, f, k, s, m, gp);
        });
        attempt([&](TMemoryStream &s) {
            uint8_t t, r, tr;
            TKameraIzlemeIzinleri k;
            QString m;
            TCaySimit gp;
            ReadInTableSitDownAnswer(game, round % 2 == 0, t, r, tr, k, s, m, gp);
        });
        attempt([&](TMemoryStream &s) {
            TMasaRec o;
            ReadTableOptions(game, o, s);
        });
        attempt([&](TMemoryStream &s) {
            TMasaRec o;
            // The option bits come from the body itself, so an empty body already raises here,
            // inside the attempt, and is counted like any other short read.
            const uint8_t bits = s.readU8();
            TableOptionsFromBits(bits, uint8_t(round % 13), o, s);
        });
    }
    // Guards against an empty success: if all bodies were rejected, or none were, one half of the
    // promise would have gone untested.
    EXPECT_GT(completed, 0);
    EXPECT_GT(raised, 0);
}
