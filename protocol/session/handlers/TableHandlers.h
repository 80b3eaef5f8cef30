#pragma once

// Handlers of the table traffic of the room connection: tables opened, players sitting down,
// changing seat or leaving, spectators, option changes and scores; the answers to the user's own
// watch, sit-down and leave requests; table chat, removal from a table and removal votes,
// animations, invitations and the camera watching at tables. They keep the user's own table
// fields of the session, update the nick list, call the table callbacks (MasaAcProc,
// YeniPuanlarProc), tell the open table's surface (IMasaYuzeyiHedefi) the user's seat and the
// chat lines and, for a running game, hand the rest of a seat answer to the game's packet
// procedure.

#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <optional>

class TDMBaglantiIsleri;

void HandleTableOpened(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);          // 0x03
void HandlePlayerLeftTable(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);      // 0x05
void HandleTableOptionChanged(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);   // 0x22
void HandleSpectatorJoined(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);      // 0x0e
void HandlePlayerSatDown(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);        // 0x08
void HandlePlayerChangedSeat(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0x0b
void HandleNewScores(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);            // 0x29
void HandleWatchAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);          // 0x0d
void HandleLeftTable(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);            // 0x04
void HandleSitDownAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);        // 0x07
void HandleInTableSitDownAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay); // 0x0a
void HandleTableOpenedForMe(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);     // 0x02

void HandleTableChat(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);            // 0x0f
void HandleKickedFromTable1(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);     // 0x26
void HandleKickedFromTable2(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);     // 0x3b
void HandleVoteQuestion(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);         // 0x3a
void HandleVoteAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);           // 0x3c
void HandleAnimation(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);            // 0x5d
void HandleInvitation(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);           // 0x27
void HandleInvitationRefused(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0x28
void HandleTableCameraSwitch(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);    // 0x10
void HandleCameraWatchAccepted(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);  // 0x12
void HandleCameraWatchStart(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);     // 0x11
void HandleCameraWatchStop(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);      // 0x13

// One table chat line taken apart: the five-character style prefix (bold digit, italic digit,
// red, green and blue as code-page characters) and the text behind it.
struct TMasaSohbetSatiri
{
    uint8_t koyu = 0;
    uint8_t yatik = 0;
    TAlphaColor renk = 0xFF000000;
    QString metin;
};
// Nothing when the raw text is shorter than its prefix or a style mark is not a decimal digit
// (the line is dropped then).
std::optional<TMasaSohbetSatiri> MasaSohbetSatiriniAyir(const QString &hamMetin);
