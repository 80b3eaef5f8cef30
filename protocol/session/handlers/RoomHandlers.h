#pragma once

// Handlers of the room population: the user's own profile (0x56), the nick list of a room
// entered (0x59 entries, 0x5a end mark), users joining (0x61) and leaving (0xe1) and avatar
// changes (0x23). They fill the session's nick list and report table owners to the table list.
//
// Every entry is added only after all its fields were read, so a truncated entry is never
// listed. A seat value the game cannot have (not below its seat count) is never passed on as a
// seat: the user is listed as not seated and his table is not reported.

#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

class TDMBaglantiIsleri;
class TOdaTrafigiDurumu;

// Wire readers of the user records (a read past the end raises EStreamError).
TChatKisi ReadChatPerson(TMemoryStream &stream);
// The game-room user of a nick-list entry; options is set (and read from the wire) only for a
// table owner at a table. seatValid is false when the seat byte was out of range.
TOyunKisi ReadGameListPerson(TOyunNo game, TMemoryStream &stream, TMasaRec &options, bool &seatValid);
// The shorter game-room user of a join.
TOyunKisi ReadGameJoinPerson(TMemoryStream &stream);

void HandleOwnProfile(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool replay);
void HandleNickListEntry(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool replay);
void HandleNickListEnd(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool replay);
void HandleUserJoined(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleUserLeft(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleIconChanged(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
