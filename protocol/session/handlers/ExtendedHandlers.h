#pragma once

// The extended packets (code 0x00): a game byte, then for the chat-room family (game byte 1) and
// the family common to all games (game byte 0 or any byte that names no game) a sub-code handled
// here; the byte of a real game hands the rest of the packet to the running game.

#include "common/MemoryStream.h"

class TDMBaglantiIsleri;
class ITableTrafficTargets;

// hedefler sends the blocked notice of a chat offer; null: the session's own private-notice
// sender (OzelOlarakOzelGonder) sends it.
void HandleExtendedPacketWith(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay,
                              ITableTrafficTargets *hedefler);
// The dispatcher's form, with the session's own notice sender.
void HandleExtendedPacket(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);

// The two families, with the stream behind the game byte.
void HandleChatFamily(TDMBaglantiIsleri &dmb, TMemoryStream &stream, bool replay, ITableTrafficTargets *hedefler);
void HandleCommonFamily(TDMBaglantiIsleri &dmb, TMemoryStream &stream, bool replay);
