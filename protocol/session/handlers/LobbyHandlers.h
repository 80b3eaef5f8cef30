#pragma once

// Handlers of the lobby answers of the room connection: the own stored picture, a nick's profile
// with picture, the other rooms, a nick's last login, the friend list and its edits, offline
// messages and the two top lists. Each reads its fields from the stream's position (behind the
// code byte); a packet that ends early raises a WireError, which ends that packet only.

#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>
#include <functional>

class TDMBaglantiIsleri;

// The other-rooms run stops after this many characters when it has no closing "||".
inline constexpr int kDigerOdalarEnFazlaKarakter = 1500;

void HandleOwnPicture(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);             // 0x2c
void HandleProfile(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);                // 0x2e
void HandleOtherRooms(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);             // 0x48
void HandleLastSeen(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);               // 0x3f
void HandleFriendAddResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);        // 0x30
void HandleFriendAdded(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);            // 0x31
void HandleOfflineMessageResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);   // 0x36
void HandleOfflineMessagesWaiting(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay); // 0x37
void HandleOfflineHeaders(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);         // 0x38
void HandleOfflineMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);         // 0x39
void HandleFriendList(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);             // 0x33
void HandleTopScores(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);              // 0x49
void HandleMostWins(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);               // 0x5c

// One row of a top list: the nick and his score (or wins, or likes).
struct TOkunanEnIyiSatir
{
    QString nick;
    int32_t deger = 0;
};
// A top list of kind "1" (scores), "2" (wins) or "3" (the most liked): every row is read before
// the screen hears of the list, then screen events 41 ("1", kind), 42 per row and 41 ("0", kind)
// follow. adet < 0: a count byte leads the rows. A list cut short shows no row: the end alone
// (41 "0") goes to the screen, which gives back the button that asked for it, and the read
// error goes on to the dispatcher.
void EnIyilerListesiOku(TDMBaglantiIsleri &dmb, TMemoryStream &s, const QString &tur, int adet,
                        const std::function<TOkunanEnIyiSatir(TMemoryStream &)> &satirOku);

// A length-prefixed payload (Int32 length, then the bytes) copied into a new stream positioned at
// atEnd ? its end : 0. The length is checked against the bytes left before anything is allocated
// (EStreamError when it does not fit); a length of 0 or less gives null.
TStreamPtr ReadPayloadStream(TMemoryStream &stream, bool atEnd);
