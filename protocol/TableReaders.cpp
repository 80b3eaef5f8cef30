/*
 * Decodes the table packets whose bodies vary by game, such as sit-downs, leaves, scores and watch
 * answers. The stream has no field tags, so each reader takes its bytes in a fixed order, and one
 * byte too many or too few would shift the fields that follow. Seat count, protocol level and the
 * backgammon and draughts branch decide which fields are present. The two sit-down answers share
 * the clearing step and the reader of a granted seat, and the point amounts come from one penalty
 * table or from 12 times the stake's factor. Nothing is kept between calls; results go out through
 * references and return values.
 */
#include "protocol/TableReaders.h"

#include "common/GameCatalogue.h"
#include "protocol/TableOptions.h"
#include "common/UiTexts.h"
#include "protocol/WireEncoding.h"

namespace {

QString okuyucuMetni(int n) { return GetUiText(n); }

int seatsOf(TOyunNo game)
{
    // The per-seat arrays hold four seats; the catalogue never gives more.
    const int n = SeatCount(game);
    // The result is a loop bound for both the arrays and the stream: it says how many per-seat
    // entries are taken from the packet. A negative count reads none.
    return n < 0 ? 0 : n > int(kSeatArraySize) ? int(kSeatArraySize) : n;
}

void readCameraPermissions(TOyunNo game, TKameraIzlemeIzinleri &perms, TMemoryStream &stream)
{
    for (int i = 0; i < seatsOf(game); ++i)
        perms[size_t(i)] = stream.readU8();
}

void readGiftPairs(TOyunNo game, TCaySimit &gifts, TMemoryStream &stream)
{
    // At protocol level 1 or below the pairs are not in the packet, so nothing may be read here;
    // the caller's pairs keep the zeros they were cleared to.
    if (GameProtocolLevel(game) <= 1)
        return;
    // Two bytes per seat, seat by seat: four seats take eight bytes.
    for (int i = 0; i < seatsOf(game); ++i) {
        gifts[size_t(i)][0] = stream.readU8();
        gifts[size_t(i)][1] = stream.readU8();
    }
}

// What a sit-down answer sets, cleared before it is read.
void clearSitDown(QString &text, uint8_t &gameRunning, uint8_t &turn, TKameraIzlemeIzinleri &cameraPermissions,
                  TCaySimit &giftPairs)
{
    // Clearing comes before the first read because a short packet raises in the middle; the caller
    // then finds zeros in the unread fields instead of values from an earlier answer.
    text.clear();
    gameRunning = 0;
    turn = 0;
    cameraPermissions.fill(0);
    for (auto &pair : giftPairs)
        pair.fill(0);
}

// The rest of an answer that gave the seat: the game's state, whose turn it is, the gift pairs
// and, for backgammon and draughts, the stake's factor; returns the points a leave would cost.
int32_t readSeatTaken(TOyunNo game, bool resuming, uint8_t &gameRunning, uint8_t &turn, uint8_t &factor,
                      TCaySimit &giftPairs, TMemoryStream &stream)
{
    gameRunning = stream.readU8();
    turn = stream.readU8();
    readGiftPairs(game, giftPairs, stream);
    // The first byte tells whether points are due, and the factor byte follows only while a game
    // is running. Otherwise factor keeps the 1 its caller set. With r = 1, a running game and
    // factor 3, the result is 36.
    if (IsTavlaOrDama(game)) {
        const uint8_t r = stream.readU8();
        if (gameRunning == 1)
            factor = stream.readU8();
        return r == 1 ? 12 * factor : 0;
    }
    // The other games have no such byte in the packet, so the caller's resuming flag decides
    // whether the leave penalty is returned.
    return resuming ? LeavePenaltyPoints(game, 1) : 0;
}

} // namespace

// Only backgammon and draughts use the factor, for example 12 * 2 = 24; for the other games it is
// ignored and callers may pass 1.
int32_t LeavePenaltyPoints(TOyunNo game, int factor)
{
    switch (game) {
    case xxTavla:
    case xxDama: return 12 * factor;
    case xxBatak:
    case xxPisti:
    case xxDostKazigi: return 15;
    case xxKing: return 30;
    case xxVasko: return 10;
    case xxCizAnlat: return 25;
    default: return 20;
    }
}

bool ReadPrivateRefusalFlag(TMemoryStream &stream, TOyunNo game)
{
    const uint8_t b = stream.readU8();
    // In the raw form any nonzero byte is true. In the other form the byte is compared with the
    // character '0' (0x30), so a binary 0 counts as true there.
    if (PrivateRefusalFlagKind(game) == TPrivateRefusalFlagKind::Raw)
        return b != 0;
    return b != 0x30;
}

// The two nicks are in all three forms; what differs is the byte that settles the points. Vasko
// has it after the nicks, backgammon and draughts have the factor before them, and the other games
// have none.
void ReadTableLeaver(TOyunNo game, uint8_t &table, QString &nick, QString &newOwnerNick, int32_t &points,
                     TMemoryStream &stream)
{
    points = 0;
    table = stream.readU8();
    if (game == xxVasko) {
        nick = ReadByteLengthString(stream);
        newOwnerNick = ReadByteLengthString(stream);
        // Here zero is the value that costs points: a 0 byte gives 10, any other value leaves 0.
        if (stream.readU8() == 0)
            points = 10;
    } else if (IsTavlaOrDama(game)) {
        const uint8_t factor = stream.readU8();
        nick = ReadByteLengthString(stream);
        newOwnerNick = ReadByteLengthString(stream);
        points = 12 * factor;
    } else {
        nick = ReadByteLengthString(stream);
        newOwnerNick = ReadByteLengthString(stream);
        points = LeavePenaltyPoints(game, 1);
    }
}

int32_t ReadPlayerSatDown(TOyunNo game, QString &nick, uint8_t &table, uint8_t &seat, TMemoryStream &stream)
{
    nick = ReadByteLengthString(stream);
    table = stream.readU8();
    seat = stream.readU8();
    const uint8_t running = stream.readU8();
    // The factor byte is taken even when no game is running, so the stream ends up behind the
    // whole record. For other games the 1 is only a filler that LeavePenaltyPoints does not use.
    int factor = 1;
    if (IsTavlaOrDama(game))
        factor = stream.readU8();
    return running == 1 ? LeavePenaltyPoints(game, factor) : 0;
}

int32_t ReadPlayerSeatChange(TOyunNo game, QString &nick, uint8_t &table, uint8_t &seat, TMemoryStream &stream)
{
    nick = ReadByteLengthString(stream);
    table = stream.readU8();
    seat = stream.readU8();
    // For other games the record ends with the seat, so reading on would eat into whatever
    // follows.
    if (!IsTavlaOrDama(game))
        return 0;
    const uint8_t running = stream.readU8();
    const uint8_t factor = stream.readU8();
    return running == 1 ? 12 * factor : 0;
}

bool ReadNewScores(TOyunNo game, uint8_t &table, TYeniPuanlar &YP, TKazanmaDurumlari &KD, int32_t &puan,
                   QString &kelime, const TNickScoreEntryProc &onEntry, TMemoryStream &stream)
{
    // All outputs are reset first, because the list form returns without touching them again and a
    // short packet may leave some unread.
    table = 0;
    puan = 0;
    kelime.clear();
    YP.fill(0);
    KD.fill(0);
    if (game == xxZezOzoruze) {
        const int32_t count = stream.readI32();
        // A zero or negative count yields no entries. The stream is read on only if there is a
        // receiver for the entries.
        if (count > 0 && onEntry) {
            // Each entry takes at least five bytes; the reads stop the loop at the packet's end.
            for (int32_t i = 0; i < count; ++i) {
                const QString nick = ReadByteLengthString(stream);
                const int32_t score = stream.readI32();
                onEntry(nick, score);
            }
        }
        return false;
    }
    table = stream.readU8();
    if (game == xxCizAnlat) {
        puan = stream.readI32();
        kelime = ReadByteLengthString(stream);
    }
    // The scores of all seats come first and the win states after them, so the two loops cannot be
    // merged. With four seats that is 16 bytes of scores, then 4 bytes of states.
    for (int i = 0; i < seatsOf(game); ++i)
        YP[size_t(i)] = stream.readI32();
    for (int i = 0; i < seatsOf(game); ++i)
        KD[size_t(i)] = stream.readU8();
    return true;
}

void ReadWatchAnswer(TOyunNo game, QString &text, uint8_t &table, uint8_t &seat, uint8_t &gameRunning,
                     TMemoryStream &stream, TCaySimit &giftPairs)
{
    text.clear();
    table = 0;
    seat = 0;
    gameRunning = 0;
    for (auto &pair : giftPairs)
        pair.fill(0);
    const uint8_t result = stream.readU8();
    if (game == xxVasko) {
        table = stream.readU8();
        // When the result is 0, the second byte is a reason code and not a table. Code 8 selects a
        // text, and the field is then zeroed so that the caller does not take the code for a table
        // number.
        if (result == 0) {
            if (table == 8)
                text = okuyucuMetni(392);
            table = 0;
        }
        return;
    }
    // A refusal in the other games consists of the result byte alone; table and seat stay 0 and
    // the text stays empty.
    if (result != 1)
        return;
    table = stream.readU8();
    seat = stream.readU8();
    readGiftPairs(game, giftPairs, stream);
    gameRunning = stream.readU8();
}

void ReadTableLeftEntry(TOyunNo game, uint8_t &flagA, uint8_t &flagB, QString &nick, int32_t &points, int factor,
                        TMemoryStream &stream)
{
    points = 0;
    flagA = stream.readU8();
    flagB = stream.readU8();
    nick = ReadByteLengthString(stream);
    // Both flags must be exactly 1 for points to be due; any other pair leaves the 0 set above.
    if (flagA == 1 && flagB == 1)
        points = LeavePenaltyPoints(game, factor);
}

int32_t ReadSitDownAnswer(TOyunNo game, bool resuming, uint8_t &table, uint8_t &seatOrCode, uint8_t &gameRunning,
                          uint8_t &turn, uint8_t &factor, TKameraIzlemeIzinleri &cameraPermissions,
                          TMemoryStream &stream, QString &text, TCaySimit &giftPairs)
{
    clearSitDown(text, gameRunning, turn, cameraPermissions, giftPairs);
    factor = 1;
    table = stream.readU8();
    seatOrCode = stream.readU8();
    // The permissions stand before the outcome is looked at: a refusal carries them too.
    readCameraPermissions(game, cameraPermissions, stream);
    // One byte serves as seat or refusal code: 0 to 4 grant the seat, 5 and above refuse it.
    if (seatOrCode < 5)
        return readSeatTaken(game, resuming, gameRunning, turn, factor, giftPairs, stream);
    // The asterisk remains for a refusal without a text of its own, such as code 9 outside Vasko
    // or any code above 9.
    text = QStringLiteral("*");
    switch (seatOrCode) {
    case 5: text = okuyucuMetni(443); break;
    case 6: text = okuyucuMetni(444); break;
    case 7:
        text = IsTavlaOrDama(game) ? okuyucuMetni(445) : game == xxVasko ? okuyucuMetni(448) : okuyucuMetni(446);
        break;
    case 8: text = okuyucuMetni(445); break;
    case 9:
        if (game == xxVasko)
            text = okuyucuMetni(447);
        break;
    default: break;
    }
    return 0;
}

int32_t ReadInTableSitDownAnswer(TOyunNo game, bool resuming, uint8_t &table, uint8_t &gameRunning, uint8_t &turn,
                                 TKameraIzlemeIzinleri &cameraPermissions, TMemoryStream &stream, QString &text,
                                 TCaySimit &giftPairs)
{
    clearSitDown(text, gameRunning, turn, cameraPermissions, giftPairs);
    uint8_t factor = 1;
    const uint8_t accepted = stream.readU8();
    table = stream.readU8();
    readCameraPermissions(game, cameraPermissions, stream);
    // Unlike the answer to the table list, acceptance has its own byte here. On a refusal the
    // table byte holds the reason code, which the branches below read differently per game.
    if (accepted != 0)
        return readSeatTaken(game, resuming, gameRunning, turn, factor, giftPairs, stream);
    text = QStringLiteral("*");
    if (game == xxVasko) {
        if (table == 1)
            text = okuyucuMetni(445);
        else if (table == 2)
            text = okuyucuMetni(447);
    } else if (IsTavlaOrDama(game)) {
        if (table == 5)
            text = okuyucuMetni(445);
    } else if (table == 1) {
        text = okuyucuMetni(445);
    }
    return 0;
}

void AdjustAnimationNumber(TOyunNo game, uint8_t &number)
{
    if (!IsTavlaOrDama(game))
        return;
    // Numbers up to 5 stay, 6 to 10 move up by one and higher ones by two: 6 becomes 7, 10 becomes
    // 11 and 11 becomes 13. The results 6 and 12 therefore never occur for these games. From 253
    // on the result is held at 255.
    if (number >= 6 && number <= 10)
        number = uint8_t(number + 1);
    else if (number > 10)
        number = number >= 253 ? uint8_t(255) : uint8_t(number + 2); // no wrap to a low number
}
