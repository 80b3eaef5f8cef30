#pragma once

#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>
#include <functional>

// Readers of the table packets whose bodies differ by game (seat count, protocol level, the
// factor of the two-seat board games). Each is called with the stream positioned after the
// command byte and reads exactly its own fields. A packet that ends early raises EStreamError
// (the dispatcher drops the rest of the packet); out-values set before that stay set.

// The points a player loses by leaving a running game (and gets back on return).
int32_t LeavePenaltyPoints(TOyunNo game, int factor);

// 0xa3: the one-byte private-refusal flag.
bool ReadPrivateRefusalFlag(TMemoryStream &stream, TOyunNo game);

// 0x05: a player left a table.
void ReadTableLeaver(TOyunNo game, uint8_t &table, QString &nick, QString &newOwnerNick, int32_t &points,
                     TMemoryStream &stream);

// 0x08: a player sat down; returns the points to credit.
int32_t ReadPlayerSatDown(TOyunNo game, QString &nick, uint8_t &table, uint8_t &seat, TMemoryStream &stream);

// 0x0b: a player changed seat; returns the points to credit.
int32_t ReadPlayerSeatChange(TOyunNo game, QString &nick, uint8_t &table, uint8_t &seat, TMemoryStream &stream);

// 0x29: new scores. Returns whether a table result was read (false for the quiz game's list,
// whose entries go to onEntry; without onEntry they are not read).
using TNickScoreEntryProc = std::function<void(const QString &nick, int32_t score)>;
bool ReadNewScores(TOyunNo game, uint8_t &table, TYeniPuanlar &YP, TKazanmaDurumlari &KD, int32_t &puan,
                   QString &kelime, const TNickScoreEntryProc &onEntry, TMemoryStream &stream);

// 0x0d: the answer to a watch request.
void ReadWatchAnswer(TOyunNo game, QString &text, uint8_t &table, uint8_t &seat, uint8_t &gameRunning,
                     TMemoryStream &stream, TCaySimit &giftPairs);

// 0x04: a table-left entry.
void ReadTableLeftEntry(TOyunNo game, uint8_t &flagA, uint8_t &flagB, QString &nick, int32_t &points, int factor,
                        TMemoryStream &stream);

// 0x07: the answer to a sit-down request from the table list; returns the points given back.
int32_t ReadSitDownAnswer(TOyunNo game, bool resuming, uint8_t &table, uint8_t &seatOrCode, uint8_t &gameRunning,
                          uint8_t &turn, uint8_t &factor, TKameraIzlemeIzinleri &cameraPermissions,
                          TMemoryStream &stream, QString &text, TCaySimit &giftPairs);

// 0x0a: the answer to a sit-down request from inside the watched table; returns the points.
// table gets the table-or-code byte.
int32_t ReadInTableSitDownAnswer(TOyunNo game, bool resuming, uint8_t &table, uint8_t &gameRunning, uint8_t &turn,
                                 TKameraIzlemeIzinleri &cameraPermissions, TMemoryStream &stream, QString &text,
                                 TCaySimit &giftPairs);

// 0x5d: the two-seat board games number their animations differently.
void AdjustAnimationNumber(TOyunNo game, uint8_t &number);
