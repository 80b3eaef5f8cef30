#pragma once

// Handlers of the login answers, the room list and the server's notices. Each reads its fields
// from the stream's position (behind the code byte); a field that runs past the packet's end
// raises EStreamError, which ends the handling of that packet only.

#include "common/MemoryStream.h"

#include <QDateTime>
#include <QString>

class TDMBaglantiIsleri;

// The room list of 0xee (rights flag off) and 0xa9 (rights flag on).
void ReadRoomList(TDMBaglantiIsleri &dmb, TMemoryStream &stream, bool yetkiler);

void HandleServerTime(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleOldVersionNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleLoginAccepted(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleRightsAndRoomList(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleLoginRefused(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleServerErrorNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandlePasswordResendResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleNickReminderResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleRegistrationResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleRegistrationRecord(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleRoomFull(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleLoginBanned(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleServerMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleRoomNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleKickedFromRoom(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
void HandleBannerText(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
