#pragma once

// Handlers of the room's messages: private messages with the notices clients exchange inside
// them (0xf8), public messages (0xa7), a nick's private refusal (0xa3), typing state (0xa5),
// being blocked or unblocked (0x2a), the friend private-chat answer, the rejection of an own
// message (0x46) and complaints (0x24).
//
// Lines built here from other users' texts are handed to the callbacks as plain text; the
// screens must show them as plain text. A private line acts as a notice (permission, block,
// automatic answer) only in the program's own form; a line that merely holds a notice word is
// shown as a line and acts on nothing.

#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>

class TDMBaglantiIsleri;
class TOdaTrafigiDurumu;

inline constexpr TAlphaColor kRenkSiyah = 0xFF000000u;
inline constexpr TAlphaColor kRenkLacivert = 0xFF000080u;
inline constexpr TAlphaColor kRenkMavi = 0xFF0000FFu;
inline constexpr TAlphaColor kRenkKirmizi = 0xFFFF0000u;

// The colour and message text of a private message's raw text. Missing colour characters count
// as 0 and a text shorter than its prefix gives an empty message.
void SplitPrivateRawText(const QString &raw, bool coloured, TAlphaColor &renk, QString &metin);

void HandlePrivateRefusal(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleTypingState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandlePrivateMessage(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool replay);
void HandleBlockState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleFriendPrivate(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleMessageRejected(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandlePublicMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleComplaint(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
